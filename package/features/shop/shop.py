"""The shop: its goods, spells and premium packs, and the refreshed shop."""

from kit.data import strings
from kit.layout import area, camp_dialog, dialog, layout, row, shared

# The premium tab's packs reach 60 points below the tabs, over the board of the description, whose
# row therefore leaves the purchase button room on the right.
layout("datas/ui_shop.json", camp_dialog(
    "shop", 940, 620,
    area("myTab"),
    row(area("bottom", None, 116), area("checkBtn", 180, 70),
        height=116, gap=12),
    extras=(area("refreshBtn", 300, 50).at("top-right", -36, -90),
            area("refreshLabel", 200, 40).at("top-right", -340, -95),
            area("zeus_describe", 660, 116, area("describe", 630, 100)).at("bottom-left", 30, 26),
            area("firstPurchase", 300, 120).at("bottom-left", 30, 26),
            area("firstTitle", 280, 30).at("bottom-left", 40, 110),
            area("firstDescribe", 280, 60).at("bottom-left", 40, 40))))

shared(
    dialog("first_purchase_dialog", 820, 600, area("page", 640, 480), title="titleText"),

    area("shop_zues_item", 170, 236,
         area("bg", 170, 236),
         area("content", 116, 96).at("top", 0, -26),
         area("title", 150, 56).at("center", 0, -38),
         area("bottom", 150, 40).at("bottom", 0, 8),
         area("sales", 64, 64, area("sales_label", 54, 24).at("center", 5, 5)).at("top-right", 6, 6),
         area("pet_icon", 80, 56).at("top-left", 0, 0)),
)

strings({
    "purchase_all": "Buy all",
    "free": "Free",
    "spell_required_level": "You can learn this spell at level %d.",
    "spell_already_buyed": "You know this spell already.",
    "scroll_spell_count_limit": "You cannot carry any more of these scrolls.",
    "not_enough_zeus": "You do not have enough diamonds.",
    "sean_alread_purchased": "Your season pass is still running.",
    "coin_beyond_max": "Your purse is full",
    "coin_beyond_max_dis": "These coins would not fit in your purse. Make it bigger?",
    "buy_coin_overflow": "Your purse cannot grow any bigger.",
    "you_get_coin_limit": "Your purse now holds %d more coins.",
    "use_after_lv10": "You can use this from level 10.",
    "season_purchase_title": "Season Pass",
    "num_of_zeus": "%d diamonds",
    "num_of_coin": "%d coins",
    "zeus_purchase_describe": "For $%.2f: %d diamonds, that is %d and a bonus of %d.",
    "season_purchase_describe": "30 days of the season pass: 100 diamonds a day, by mail.",
    "season_purchase_describe_remain": "Your season pass is running. Come back when it ends.",
    "first_purchase_reward_desc": " Your first purchase of it brings a pet.",
    "season_purchase_remain": "%d days left",
    "first_purchase_reward": "First buy!",
    "first_purchase_pet": "+ a pet",
    "material_pack_name": "Forge Supplies",
    "material_pack_dis": "Fifty pieces of material for the smith.",
    "material_core_pack_name": "Core Supplies",
    "material_core_pack_dis": "Fifty cores for the smith's best work.",
    "shop_reflash_cost": "New goods for:",
    "refresh_shop": "New Goods",
    "confirm_to_refresh_weapon": "Bring in new goods?",
    "free_this_fresh": "This time the new goods are free. Bring them in?",
    "shop_refresh_failed": "The merchant could not bring new goods. Try again later.",
})
