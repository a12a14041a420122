"""The world map's panels and boxes, and the pictures that only they show."""

from kit.art import frame, frames, image_files
from kit.builder import backed, caption, document, image, pressable, text, text_button, window
from kit.colors import BLUE, DARK_WOOD, GREEN, RED
from kit.layout import area, column, layout, row, shared, space
from kit.painters import arrow, bar, board, icon, well
from kit.skeleton import refine

frames({"btn_like.png": icon("👍", 56),
        "ui_monsterbox.png": icon("🎁", 26),
        "ui_backpack_tab3": icon("🧰", 72),
        "notify_28_28": frame("notify").sized(28),
        "walksystem_board.png": board(310, 104, DARK_WOOD, 18),
        "walksystem_icon.png": icon("👢", 72),
        "ui_mapitemboard.png": board(84, 96),
        "ui_mapitemclearfog.png": icon("🔭", 68),
        "ui_war_score_well": well(130, 22),
        "ui_war_score_own": bar(124, 16, BLUE),
        "ui_war_score_enemy": bar(124, 16, RED)})
image_files({"image/spIcon/ui_spelltoe.png": arrow(48, GREEN, 180)})
refine("ui_newunit").retime(animation=1)

shared(area("MapWalkPanel", 310, 104,
            area("main", z=-1),
            area("icon", 76, 76, z=1).at("left", 10),
            area("name", 200, 26).xy(94, 68),
            area("progress", 180, 20).xy(104, 44),
            area("object", 200, 26).xy(94, 10)))


def war_side(side, number, bar_frame):
    score = area(f"{side}_process_node", 130, 24,
                 image(None, "ui_war_score_well"), image(f"{side}_process", bar_frame),
                 caption(f"{side}_process_value", size=18))
    return column(area(f"{side}_flag", height=62), text(f"league_name{number}", size=17, height=24),
                  score, width=136)


document("auto_datas/widget/wg_league_war_vs_board.json", backed(
    None, "ui_boardnew", 400, 160,
    column(row(war_side("left", 1, "ui_war_score_own"),
               column(text("war_state", size=18, height=48), caption("time", size=22, height=30)),
               war_side("right", 2, "ui_war_score_enemy")),
           text("tips", size=18, height=28, color="#ffffff"), pad=8)))

# Boxes


def blank_button(name):
    return pressable(name, 190, 68, backed(None, "ui_button_longboard_green"))


document("auto_datas/messagebox/mg_health.json", window(
    580, 360, "purchase_power_title",
    space(16), area("content", height=70),
    area("note", None, 56, row(area("stock_caption"), area("stock"), gap=8)),
    row(blank_button("left_btn"), blank_button("right_btn"), gap=40, height=76)))

document("auto_datas/messagebox/mg_health_insure.json", window(
    560, 320, "",
    text("get_way", size=22), row(text_button("ok_btn", "ok"), height=70),
    title=None, extras=area("title", 380, 56).at("top", 0, -14)))

document("auto_datas/messagebox/mg_ads_box_buff.json", window(
    540, 370, "ads_buff_title",
    area(None, None, 110, image("buff_icon", "special_used_1901.png")),
    text("buff_desc", size=22),
    area(None, None, 70,
         text_button("middleBtn", "ads_buff_claim"),
         text_button("leftBtn", "ads_buff_claim").at("center", -110),
         text_button("rightBtn", "ads_buff_double").at("center", 110))))

document("auto_datas/messagebox/mg_go_to_map.json", window(
    600, 350, "network_title",
    text("content", size=22),
    row(space(220), area("zues_panel", 220), gap=30, height=36),
    row(text_button("leftBtn", "", 220, label="left_label"),
        text_button("rightBtn", "", 220, label="right_label"), gap=30, height=70)))

document("auto_datas/dialog/dg_package_arrange.json", window(
    640, 390, "package_arrange_title",
    backed(None, "ui_boardnew", None, 116, area("items_display"), pad=10),
    text("reach_limit", size=22),
    area(None, None, 70,
         area("coin_get", 200),
         text_button("arrangeBtn", "package_arrange", 200).at("center", -120),
         text_button("sellBtn", "package_sell", 200).at("center", 120))))

# A new level


def growth_row(number):
    return row(area(f"{number}1", 220), area(f"{number}2", 36), area(f"{number}3", 120), gap=8)


layout("datas/ui_levelup.json", area(
    "levelup", 700, 440,
    area("head_Clone", 1, 1).at("top", 0, -8),
    area("fire1_Clone", 1, 1, z=2).at("top", -250, -8),
    area("fire2_Clone", 1, 1, z=2).at("top", 250, -8),
    area("centerup", 500, 50).at("top", 0, -16),
    column(column(*(growth_row(number) for number in range(1, 5))),
           area("unlock", 648, 156,
                area("unlock_left", 300, z=1).at("left"), area("arrow", 48, z=1),
                area("unlock_right", 300, z=1).at("right")),
           gap=8, pad=(88, 26, 22, 26))).at("center", 0, -70))

shared(area("icon_text_pair", 140, 136, column(area("icon", height=106), area("text"))),
       area("level_reward", 520, 380,
            area("glory", 1, 1).at("center", -110, 10),
            area("figure", 120, 150, z=1).at("center", -110, 86),
            area("portrait", 104, 104).at("center", -110, -46),
            area("greeting", 180, 120).at("center", 150, 0),
            area("hint", 480, 36).at("center", 0, -146)))
