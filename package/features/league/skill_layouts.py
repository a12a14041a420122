"""The league's skills: the dialog, a skill's card and the choice of how to pay a speed-up."""

from kit.art import frames
from kit.builder import backed, caption, document, image, pressable, text, text_button, window
from kit.colors import DARK_WOOD, PARCHMENT
from kit.data import strings
from kit.layout import area, camp_dialog, column, row, shared, space
from kit.painters import board

shared(camp_dialog("league_spell", 920, 620,
    area("left", None, 104, row(
        area("league_banner", 90, 96),
        column(area("league_name", None, 40),
               row(area("league_icon", 32, 32), area("league_wealth_label", 150, 32), area("league_wealth", 90, 32),
                   area("member_icon", 32, 32), area("member_contribution_label", 180, 32),
                   area("member_contribution", 70, 32), height=36, gap=4)),
        area("donate_btn", 150, 60), gap=10, pad=(4, 10))),
    area("content", None, None, area("league_spell_list"), pad=(4, 0, 0, 0)),
    gap=8))

shared(area("league_spell_item", 250, 418, column(
    area("title", None, 34),
    area("icon", 110, 96, area("level_bg", 40, 36, z=2).at("top-left", 0, 0)),
    area("desc", None, 96, column(area("desc_text"), pad=(6, 14))),
    area("upgrade_label", None, 30),
    area("honor", None, 30),
    row(area("progress", 120, 24), area("time", 90, 28), height=30, gap=6),
    row(space(), area("btn", 160, 60), space(), height=62),
    gap=4, pad=(8, 10))))


def option(side, title_key, currency):
    return area(None, 270, 250,
                backed(f"{side}_focus", "ui_board_tabup1815", 262, 242),
                pressable(f"{side}_btn", 240, 220, backed(None, "ui_boardnew")),
                column(caption(None, title_key, 24, height=40),
                       row(caption(None, "speedup_price", 20, align="right"), area(f"{side}_cost", 100, 40),
                           height=44, gap=6),
                       row(caption(None, "speedup_gain", 20, align="right"), area(f"{side}_coin", 100, 40),
                           height=44, gap=6),
                       row(caption(None, "speedup_time", 20, align="right"),
                           text(f"{side}_time", "", 20, width=100, align="left"), height=44, gap=6),
                       width=224, height=200, gap=4))


document("auto_datas/dialog/dg_league_spell_speedup.json", window(
    640, 450, "league_speedup_title",
    row(option("left", "speedup_in_zeus", "zeus"), option("right", "speedup_in_coins", "coin"), height=260,
        gap=20),
    row(space(), text_button("ok_btn", "ok", 180, 64), space(), height=70)))

frames({
    "achievement_item_bg": board(141, 141, DARK_WOOD, 24),
    "achivemet_desc_bg": board(61, 61, PARCHMENT, 14),
}, sheet="ui_atlas3")

strings({
    "league_spell": "League skills",
    "league_wealth": "League's wealth:",
    "memeber_ontribution": "Your contribution:",
    "league_donate": "Donate",
    "confirm_to_donate": "Donate",
    "donate_money_reach_max": "The league takes no more coins from you today.",
    "not_join_league": "Join a league to share in its skills.",
    "honor_not_enough": "The league needs more",
    "update": "Upgrade",
    "update_league_spell": "Upgrade a skill",
    "sure_to_update_league_spell": "Spend the league's contribution on this skill?",
    "speedup_once_every_day": "You have sped the league up today already.",
    "league_speedup_title": "Speed up the upgrade",
    "speedup_in_zeus": "With diamonds",
    "speedup_in_coins": "With coins",
    "speedup_price": "Costs",
    "speedup_gain": "Earns",
    "speedup_time": "Saves",
})
