"""The activities dialog: its list of activities, the login calendar and the reward pages."""

from kit.art import frames
from kit.builder import backed, caption, document, image, text, text_button, window
from kit.colors import GOLD, GREEN, PARCHMENT, RED
from kit.data import strings
from kit.layout import area, column, row, space
from kit.painters import board, button, icon, label, on, sign

document("auto_datas/dialog/dg_new_activities.json", window(
    920, 600, "activities_title",
    row(backed(None, "ui_boardnew", 230, None, area("listview"), pad=8), area("content"), gap=12)))

document("auto_datas/widget/wg_activity_bt.json", area(
    None, 214, 66,
    backed(None, "ui_button_longboard_green", 214, 66),
    image("selected", "ui_button__backlight", 214, 66).hidden(),
    caption("text", "", 24, 190, 40),
    image("notify", "notify", 28, 28).at("top-right", 2, 2)))


def day(number):
    return area(None, 84, 150,
                backed(None, "ui_boardnew", 84, 150),
                caption(f"day{number}", "the_7_day", 20, 80, 26).at("top", 0, -6),
                area(f"imageCount{number}1", 70, 44).at("center", 0, 14),
                area(f"imageCount{number}2", 70, 44).at("center", 0, -30),
                image(f"check{number}", "ui_gou", 40, 40).at("bottom-right", -2, 2))


document("auto_datas/widget/wg_daily_reward_first7day.json", area(
    None, 640, 480,
    caption("title", "", 28, 600, 40).at("top", 0, -10),
    row(*(day(number) for number in range(1, 8)), gap=6, height=150).at("center", 0, 50),
    area("pumpkin", 120, 120).at("bottom-left", 20, 20),
    area("arrow", 40, 40).at("top-left"),
    caption("value", "", 22, 300, 30).at("bottom", 0, 110),
    caption("gain", "", 24, 300, 30).at("bottom", 0, 80),
    text_button("scaleBtn", "fetch_reward", 200, 64).at("bottom", 0, 10)))

document("auto_datas/widget/wg_purchase_accum.json", area(
    None, 640, 480,
    row(area("spine_node", 150, 120),
        column(caption("title", "", 28, 440, 34), text("descr", "", 18, 440, 44),
               caption("dis", "", 20, 440, 24), area("time", 200, 28)),
        height=130, gap=10).at("top", 0, -4),
    area("list_view", 630, 340).at("bottom")))

# The maps' page shows the hero in the suit that it leads to, tall enough for the plate and the
# texts above him to be read.
document("auto_datas/widget/wg_upgrade_map_activity.json", area(
    None, 640, 480,
    row(area("spine_node", 200, 250),
        column(caption("title", "", 28, 400, 34), area("time", 200, 28)),
        height=250, gap=10).at("top", 0, -2),
    area("list_view", 630, 226).at("bottom")))

document("auto_datas/widget/wg_purchase_accum_item.json", area(
    None, 620, 110,
    backed(None, "ui_boardnew", 620, 110),
    caption("item_title", "", 22, 250, 30, align="left").at("top-left", 14, -8),
    caption("value", "", 18, 250, 24, align="left").at("top-left", 14, -40),
    area("zeus_num_node", 200, 30, caption("zeus_num", "2000/2000", 20, 200, 30, align="left")).at(
        "bottom-left", 14, 10),
    row(*(area(f"item{slot}", 70, 70) for slot in range(4)), gap=6).at("center", 40, 0),
    caption("purchase", "", 18, 120, 24).at("top-right", -16, -8),
    text_button("gainBtn", "gain_reward", 120, 52).at("bottom-right", -12, 10)))

document("auto_datas/widget/wg_accu_purch_sub_item.json", area(
    None, 70, 70,
    image("bg", "ui_button_smallboard", 70, 70),
    caption("num", "", 18, 60, 22).at("bottom", 0, 2),
    image("rate", "ui_gou", 28, 28).at("top-right").hidden(),
    area("lvl_node", 28, 28, caption("lvl", "", 16, 28, 28)).at("top-left")))

document("auto_datas/widget/wg_update_public_notice.json", area(
    None, 640, 480,
    backed(None, "ui_boardnew", 620, 460,
           column(caption(None, "update_public_notice", 30, 580, 50),
                  text(None, "update_public_notice_text", 20, 560, 340, valign="top"), pad=14))))

frames({"ui_gou": icon("✅", 40)})

strings({
    "activities_title": "Events",
    "the_n_day": "Day %d",
    "the_7_day": "Day 7",
    "login_to_get_super_reward1": "Today is day %d: take its gift, and come back tomorrow.",
    "login_to_get_super_reward2": "Come back tomorrow for the grand gift.",
    "7_day_reward_value": "Seven days, seven gifts",
    "gain_n_day_reward": "Take the gift of day %d",
    "already_gain": "Taken",
    "fetch_reward": "Take",
    "gain_reward": "Take",
    "daily_reward_already_gained": "You have taken today's gift.",
    "accum_purchase": "Buy ",
    "accum_consume": "Spend ",
    "finish_lvl_reward": "Reach level %d",
    "finish_map_reward": "Clear %s",
    "already_picked": "Taken",
    "gain_achieve": "Collect",
    "had_got_reward": "Yours at your next login. Coins that do not fit come by mail.",
    "had_send_to_bag": "The rewards are in your bag.",
    "consume_accum_title": "Big Spender",
    "consume_accum_descr": "Spend diamonds and claim a reward at each step.",
    "upgrade_lvl_title": "Level Rewards",
    "upgrade_lvl_descr": "Each level that your hero reaches brings a reward.",
    "can_gain_one_time_111": "Each reward can be taken once a day.",
    "purchase_accum_descr_111": "Buy diamonds today and claim a reward at each step.",
    "update_public_notice_text": "New in this version: the shop, its offers and the lucky wheel.",
    "random_purple_name": "A random purple piece",
})


def candidate(number):
    return area(f"node{number}", 180, 220,
                backed(None, "ui_boardnew", 180, 220),
                image(f"select{number}", "ui_button__backlight", 180, 220),
                area(f"item{number}", 160, 130).at("top", 0, -14),
                caption(f"text{number}", "", 20, 170, 30).at("bottom", 0, 16))


document("auto_datas/widget/wg_daily_reward_week_later.json", area(
    None, 640, 480,
    caption(None, "daily_reward_name", 30, 600, 44).at("top", 0, -10),
    row(*(candidate(number) for number in range(1, 4)), gap=20, height=220).at("center", 0, 30),
    caption("gain", "", 24, 300, 30).at("bottom", 0, 80),
    text_button("scaleBtn", "fetch_reward", 200, 64).at("bottom", 0, 10)))

strings({"gain_today_reward": "Choose one gift and take it"})


def offer_page(path, countdown):
    document(path, area(
        None, 640, 480,
        area("image", 300, 300).at("left", 14, 30),
        column(caption("sale_str", "", 30, 300, 40),
               row(caption(None, "original_price", 20, 120, 28), caption("orig_price", "", 22, 120, 28),
                   height=28),
               row(caption(None, "current_price", 22, 120, 30), caption("cur_price", "", 26, 120, 30),
                   height=30),
               *([area("time", 220, 30)] if countdown else []),
               backed(None, "ui_boardnew", 300, 200, area("items", 290, 190)), width=300,
               gap=6).at("right", -10, 20),
        text_button("pruchaseBtn", "purchase", 200, 64).at("bottom", 0, 10)))


offer_page("auto_datas/widget/wg_first_purchase.json", True)
offer_page("auto_datas/widget/wg_weekly_pruchase.json", False)

document("auto_datas/widget/wg_purchase_bonous_item.json", area(
    None, 290, 48,
    image("icon", "ui_item_zeus", 44, 44).at("left", 4),
    caption("num", "", 18, 60, 24).at("left", 50),
    caption("str", "", 20, 220, 30, align="left").at("left", 56)))

# The sample package draws the banner's words in English for every language.
frames({f"activition_cncharge_{code}": on(board(220, 60, RED, 14), label("First Purchase!", 30), 0.9)
        for code in ("en", "cn", "kr")})

strings({
    "can_not_purchase": "This offer cannot be bought now.",
    "first_purchase_short_title": "First Purchase",
    "original_price": "Was",
    "current_price": "Now",
})
