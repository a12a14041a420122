"""The league screen and its tabs, the banner editor and the viewer of another league."""

from kit.builder import backed, caption, document, text, text_button
from kit.layout import area, camp_dialog, column, layout, row, shared, space

TAB = (850, 425)      # what a tab of the tabbed dialogs holds
ROW = 826             # a row of the lists in them

# The tabbed dialog of the league, of another league and of the war reports.
layout("datas/ui_war_report.json", camp_dialog("war_report", 920, 620, area("content")))

# The player's league, and any other in the viewer.
shared(area("my_league", *TAB, column(
    area("head", None, 150, row(
        area("left_img", 110, 130),
        column(area("name_label", None, 40),
               row(area("league_label"), area("member_label"), area("medal_label"), height=32, gap=8),
               area("text", None, 56), gap=4),
        gap=12, pad=(6, 10))),
    area("bottom", None, 200),
    row(space(), area("button2", 200, 56), height=56),
    gap=8)))

shared(area("my_league_item", ROW, 64, row(
    area("rank", 56, 48), area("split", 3, 48), area("icon", 70, 64), area("name", 150, 40),
    area("position", 84, 40), area("medal", 100, 40), area("give", 91, 40), area("give_label", 64, 40),
    area("get", 92, 40), area("get_label", 64, 40), gap=4, pad=(2, 8))))

shared(area("view_league_member_item", ROW, 64, row(
    area("rank", 56, 48), area("split", 3, 48), area("icon", 70, 64), area("name", 180, 40),
    area("league", 170, 40), area("position", 110, 40), area("medal", 130, 40), gap=6, pad=(2, 8))))

# Finding and founding

shared(area("search_league", *TAB, column(
    row(space(), area("name", 420, 56), area("button", 170, 56), space(), height=60, gap=12),
    area("buttom"), gap=10)))

shared(area("search_league_item", ROW, 70, row(
    area("serial", 56, 56), area("rank", 56, 40), area("icon", 64, 64),
    column(area("name", None, 32), area("level", None, 26), width=190),
    area("split1", 3, 54), area("join", 150, 40), area("split2", 3, 54),
    area("member", 80, 40), area("member_text", 64, 40), area("medal", 90, 40), gap=4, pad=(2, 8))))

# The founding's refusals are toasts, and the newest stands in the upper third of the screen: the
# name, which the player types again next, starts below it.
shared(area("create_league", *TAB, column(
    row(area("name_label", 220, 56), area("name", 420, 56), space(), height=60, gap=10),
    row(area("banner_label", 220, 60), area("banner", 430, 140, z=5), space(), height=140, gap=10),
    row(area("announce_label", 220, 56), area("announce", 560, 56), space(), height=60, gap=10),
    row(space(), area("button", 200, 60), height=64),
    gap=10, pad=(50, 20, 6, 20))))

# The banner: a cloth and an emblem, and the strip that each is chosen from.

shared(area("league_banner", 430, 130, row(
    area("bg", 110, 110), area("plus", 40, 40), area("icon", 110, 110), area("equal", 40, 40),
    area("banner_bg", 100, 124, area("banner", 90, 110)), gap=6)))

shared(area("choose_banner_pop", 790, 110,
            area("topArrow1", 30, 20).at("top-left", 90, 0),
            area("topArrow2", 30, 20).at("top-left", 330, 0),
            area("content", 760, 72).at("bottom", 0, 10)))

shared(area("ms_change_league_banner", 560, 420, column(
    area("titile", None, 56), area("content", 460, 240), row(space(), area("ok", 180, 64), space(), height=70),
    pad=(16, 30, 24, 30), gap=6), area("cancel", 60, 60).at("top-right", -10, -10)))

# The soldiers that the league gave

shared(area("league_army", *TAB, column(
    row(area("image_animation", 240, 265), area("multy_dialog", 280, 265), area("unit_descr_panel"), gap=8,
        height=265),
    area("bottom", None, 150), gap=10),
    area("resourcePanel", 200, 40).at("top-left", 10, 0)))

shared(area("league_army_item", 120, 130, area("header", 100, 26).at("top", 0, -4), area("level", 36, 36)))

# The leader's applicants

document("auto_datas/widget/wg_league_deal_ask_join.json", area(None, *TAB, column(
    row(caption(None, "league_free_join", 24, align="right"), area("switch_bar", 140, 56), space(),
        height=60, gap=16),
    area("listView"), gap=8)))

document("auto_datas/widget/wg_league_deal_ask_join_item.json", backed(None, "ui_board1010", ROW, 96, row(
    caption("order", "", 26, width=44), area("head", 80, 80), area("name", 220, 44), area("medal", 120, 44),
    space(), text_button("leftBtn", "accept", 140, 60), text_button("rightBtn", "refuse", 140, 60, frame="ui_button_longboard_red"),
    gap=8, pad=(8, 12))))
