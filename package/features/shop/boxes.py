"""The confirmations of a price, the quantity box and the store's notices."""

from kit.art import frames
from kit.colors import GREEN, RED
from kit.data import strings
from kit.layout import area, dialog, row, shared, space
from kit.painters import button, on, sign


def ok_button(name):
    return area(name, 104, 104)


shared(
    # The code moves both price lines to the left when there are two, and up for a note.
    dialog("ms_identify_speedup", 600, 440, space(), ok_button("cancel"), title="titile", extras=(
        area("content", 540, 100, area("text", 540, 100)).at("center", 0, 62),
        area("zeusText", 260, 44, row(area("costText", 110), area("costImage"), gap=10)).at("center", 0, -28),
        area("coinText", 130, 44, area("coinImage")).at("center", 275, -28),
        area("buttonPanel", 540, 58).at("center", 0, -56))),

    dialog("consume2box", 560, 360, area("content", 488), area("comfire", 280, 84), title="title"),

    dialog("consume3box", 560, 520,
           area("content", None, 90, area("text", 500, 90)),
           row(area("costText", 200, 36), area("costItems", 260), name="costs"),
           ok_button("cancel"), title="titile"),

    dialog("buy_success_dialog", 560, 500, space(), area("buy_what", height=32),
           area("buy_how_much", height=44), ok_button("confirm_btn"), title="title",
           extras=(area("image", 220, 220).at("center", 0, 70), area("sales", 460, 200).at("center", 0, 30))),

    dialog("buy_nums_stuff", 600, 500,
           area("stuff_num_label", height=36), space(26),
           row(area("minus", 84), area("stuff_num", 280), area("plus", 84), height=90),
           area("cost_label", height=32), area("cost", height=40), ok_button("comfire"),
           gap=8, title="title"),
)

frames({"ic_plus": on(button(68, 68, GREEN), sign("plus"), 0.7),
        "minus": on(button(68, 68, RED), sign("minus"), 0.7)})

strings({
    "cost": "Cost",
    "gem": "Gem",
    "purchase": "Purchase",
    "pay_for_zenus": "You are a little short. Make up the rest with diamonds?",
    "goto_shop_buyzeus": "You need diamonds for this. Pay with them, or get more in the shop?",
    "upgrade_soldier_payfor_zenus": "You lack what this upgrade takes. Pay the rest in diamonds?",
    "upgrade_petskill_payfor_zenus": "You lack what this skill takes. Pay the rest in diamonds?",
    "updateLengend_payfor_zenus": "You lack what this upgrade needs. Pay the rest in diamonds?",
    "contribution_not_enough": "You do not have enough contribution.",

    "buy_nums": "How many will you buy?",
    "sell_nums": "How many will you sell?",
    "cost_money": "%d x %s costs",
    "get_money": "%d x %s brings",
    "item_reach_limit": "You cannot carry any more of these.",
    "item_reach_sell_limit": "There are no more of these.",
    "league_donate_description": "Donate %d %s",
    "league_donate_silver_remain": "Up to %d today, in steps of %d",

    "buy_success": "Thank You!",
    "success_buy_coin": "The coins are in your purse.",
    "success_buy_zenus": "The diamonds are in your purse.",
    "items_buyed_sended_to_mail": "Your purchase is on its way to you.",
    "items_mlm_sended_to_mail": "Your goods are waiting in the mailbox.",
    "purchase_failed": "The purchase did not go through.",
    "danji_1": "You have bought this already.",
})
