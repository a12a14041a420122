"""The league war's screens: signing up, the rules, both sides' fighters, swaps and the fights."""

from kit.builder import backed, caption, document, image, pressable, text, text_button, window
from kit.data import strings
from kit.layout import area, column, row, space

ROW = 820

# Signing up, and the last war's outcome

document("auto_datas/dialog/dg_alliance_war.json", window(
    760, 560, "alliance_war_title",
    area(None, None, 330,
         text("alliance_war_descr", "alliance_war_descr", 22),
         backed("show_achieve", "ui_boardnew", None, None, column(
             row(column(area("win_flag", 80, 80), caption("win_name", "", 22, height=30), caption(None, "war_winner", 20, height=26)),
                 caption("both_side_value", "", 30, width=200),
                 column(area("lose_flag", 80, 80), caption("lose_name", "", 22, height=30), caption(None, "war_loser", 20, height=26)),
                 height=150, gap=10),
             row(caption(None, "league_contrib", 20, align="right"), caption("league_contrib_value", "", 22, width=90, align="left"), height=34, gap=8),
             row(caption(None, "battled_contri", 20, align="right"), caption("battled_contri_value", "", 22, width=90, align="left"), height=34, gap=8),
             row(caption(None, "no_battled_contri", 20, align="right"), caption("no_battled_contri_value", "", 22, width=90, align="left"), height=34, gap=8),
             pad=(10, 20))).hidden()),
    row(pressable("info_btn", 64, 64, image(None, "ui_mapbuttoninfo")), space(),
        caption("is_matching", "is_matching_short", 24, width=300).hidden(),
        text_button("applyforBtn", "apply_for_war", 200, 64), height=70, gap=12)))

# The war information dialog and its rules page

document("auto_datas/dialog/dg_alliance_info.json", window(
    900, 600, "alliance_info_title", area("tab_node", 850, 480)))

document("auto_datas/widget/wg_alliance_bt.json", area(None, 180, 60,
    backed("selected", "ui_button_longboard", 180, 60).hidden(),
    backed(None, "ui_board1010", 170, 52),
    caption("text", "", 22)))

document("auto_datas/widget/wg_alliance_war_rule.json", area(None, 830, 400, column(
    row(area("alliance_banner", 90, 96), column(caption("alliance_name", "", 26, height=40, align="left"),
                                                text("war_time", "", 20, height=32, align="left")),
        height=100, gap=12),
    row(*(area(f"wiget{n}", 190, 64) for n in range(1, 5)), height=66, gap=10),
    area(None, None, 20, image("arrow", "ui_jumpboardtriangle", 34, 20).at("left", 95, 0)),
    backed(None, "ui_boardnew", None, None, column(caption("alliance_title", "", 26, height=36),
                                                 text("alliance_descr", "", 20), pad=(6, 14))),
    gap=6, pad=(6, 10))))

# One league's side

document("auto_datas/widget/wg_league_tab_item.json", area(None, 830, 400, column(
    backed(None, "input_bg", None, 110, row(
        area("banner", 90, 100),
        column(caption("league_name", "", 26, height=36, align="left"),
               row(area("league_panel"), area("member_panel"), area("medal_panel"), height=30, gap=6),
               text("league_declaration", "", 18, height=34, align="left")),
        gap=10, pad=(4, 10))),
    area("listview"), gap=8)))

document("auto_datas/widget/wg_league_item.json", backed("bg", "ui_board1010", ROW, 70, row(
    area(None, 40, 54, image("rank_bg", "rank_bg", 40, 54), caption("rank", "1", 24)),
    backed("split", "rank_split", 3, 54), area("icon", 60, 60), area("name", 147, 40),
    caption("title", "", 20, width=80),
    column(caption(None, "first_attack", 18, height=22),
           area("attack1Node", 110, 30, caption("attack1Label", "attack_not_made_yet", 18)), width=120),
    column(caption(None, "second_attack", 18, height=22),
           area("attack2Node", 110, 30, caption("attack2Label", "attack_not_made_yet", 18)), width=120),
    column(caption(None, "_defense", 18, height=22), area("defendNode", 110, 30), width=120),
    caption("defend_count", "0/2", 22, width=60),
    gap=6, pad=(4, 8))))

document("auto_datas/messagebox/mg_league_war_chg_mem.json", window(
    700, 530, "change_war_memeber",
    text(None, "choose_reserve", 20, height=30),
    area("listview", None, 300),
    row(space(), text_button("confirmBtn", "ok", 180, 64), space(), height=70)))

document("auto_datas/widget/wg_league_war_chge_mem.json", area(None, 640, 74,
    backed("light", "ui_button__backlight", 640, 74),
    backed(None, "ui_board1010", 630, 66, row(
        caption("rank", "1", 24, width=44), area("icon", 60, 60), area("name", 220, 40),
        caption("title", "", 20, width=100), image(None, "ui_item_medal", 30, 30),
        caption("medal", "200", 22, width=80, align="left"), gap=6, pad=(2, 8)))))

# How the war stands

document("auto_datas/widget/wg_league_war_situation.json", area(None, 830, 400, column(
    backed("title_node", "ui_boardnew", None, 130, column(
        row(caption(None, "", 20, width=150), *(caption(None, key, 20) for key in
            ("attack_used", "attack_won", "attack_lost", "attack_left")), height=34),
        *(row(caption(None, side, 22, width=150, align="left"),
              *(caption(f"attack_{what}{n}", "0", 24) for what in ("used", "won", "lost", "left")), height=36)
          for n, side in ((1, "our_side"), (2, "their_side"))),
        pad=(6, 12))),
    area("records"), gap=8)))

document("auto_datas/widget/wg_league_war_situation_item.json", backed(None, "ui_board1010", ROW, 84, row(
    area(None, 40, 40, image("attack_icon", "ui_war_attack", 40, 40), image("defense_icon", "ui_war_defense", 40, 40).hidden()),
    area("banner2", 50, 56),
    column(caption("name1", "", 20, height=30, align="left"),
           row(image("win1", "ui_war_win", 60, 28), image("lose1", "ui_war_lose", 60, 28).hidden(),
               area("score_node1", 70, 28), height=30, gap=4), width=200),
    column(caption("atta_defen1", "_defense", 22, height=30), caption("atta_defen2", "_defense", 22, height=30).hidden(), width=100),
    area("banner1", 50, 56),
    column(caption("name2", "", 20, height=30, align="left"),
           row(image("win2", "ui_war_win", 60, 28).hidden(), image("lose2", "ui_war_lose", 60, 28),
               area("score_node2", 70, 28), height=30, gap=4), width=200),
    text_button("replayBtn", "replay", 110, 56),
    gap=6, pad=(4, 8))))

strings({
    "alliance_war_title": "League war",
    "alliance_war_descr": "A league that signs up is matched with another. While preparing, leaders choose who "
                          "fights; then every fighter may attack two enemy camps, and the league with more stars "
                          "wins.",
    "war_winner": "Won",
    "war_loser": "Lost",
    "league_contrib": "For the league:",
    "battled_contri": "For each fighter:",
    "no_battled_contri": "For those who stayed:",
    "is_matching_short": "Looking for an opponent...",
    "apply_for_war": "Sign up",
    "no_join_union": "Join a league first.",
    "league_war_min_count": "A league needs at least five members to go to war.",
    "alliance_info_title": "League war",
    "opp_league": "Their league",
    "war_situation": "The fights",
    "_rule": "Rules",
    "_outline": "Outline",
    "_prepare": "Preparation",
    "_war": "War",
    "_result": "Result",
    "outline_descr": "A leader signs the league up. When an opponent is found, both leagues prepare, then fight.",
    "prepare_descr": "Leaders and elders swap fighters for members who stayed behind. Nobody attacks yet.",
    "war_descr": "Each fighter attacks up to two enemy camps. A camp can be attacked twice and loses up to three stars.",
    "result_descr": "The league with more stars wins. Everybody earns contribution, fighters the most.",
    "no_announcement": "No notice yet.",
    "first_attack": "Attack 1",
    "second_attack": "Attack 2",
    "attack_not_made_yet": "Not yet",
    "change_war_memeber": "Swap in",
    "choose_reserve": "Who fights in that member's place?",
    "change_war_mem_successful": "The fighters have been swapped.",
    "war_mem_already_changed": "That swap has been made already.",
    "battling_day_no_change_member": "Fighters cannot be swapped once the war has begun.",
    "attack_used": "Used",
    "attack_won": "Won",
    "attack_lost": "Lost",
    "attack_left": "Left",
    "our_side": "Us",
    "their_side": "Them",
    "replay": "Replay",
    "_defense": "Defence",
})
