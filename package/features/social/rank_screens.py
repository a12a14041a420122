"""The player's profile: his information and signature, and the weekly rankings of players and
of leagues with their rewards."""

from kit.art import frames, image_files
from kit.colors import BLUE, GOLD, GREEN, ORANGE, PURPLE, STEEL
from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, shared, space
from kit.painters import board, icon, label, medallion, on, plate

ROW_WIDTH, ROW_HEIGHT = 820, 84

layout("datas/ui_playerInfo.json", camp_dialog("player_info", 920, 620, area("panel"),
       extras=area("notify", 500, 40).at("center", 0, -40)))

shared(
    area("rank_tab_tem", 860, 440, column(
        row(area("stage", 380, 84),
            column(area("where_is_stage", 300, 46),
                   row(area("time_label", 150, 30), area("time", 150, 30)), width=300, gap=4),
            area("infoBtn", 64, 64), height=92, gap=16),
        area("content", 860, 334),
        gap=10),
        area("btn1", 170, 60).at("top-left", 20, -14),
        area("btn2", 170, 60).at("top-left", 210, -14)),

    area("rank_item", ROW_WIDTH, ROW_HEIGHT, row(
        area("rank", 64, 64), area("change", 64, 40), area("split1", 4, 70), area("icon", 76, 76),
        column(area("name", 190, 36), area("league", 190, 24), gap=4),
        area("medal", 100, 40), area("split2", 4, 70), area("rank_bonus", 250, 76),
        gap=8, pad=(0, 12))),

    area("rank_bonus_item2", 250, 76, row(
        area("bonus", 60, 40), area("zues_panel", 44, 60), area("fragment_panel", 40, 60),
        area("box_panel", 40, 40), area("random_panel", 40, 60), gap=4)),

    area("league_rank_item", ROW_WIDTH, ROW_HEIGHT, row(
        area("rank", 64, 64), area("change", 64, 40), area("split1", 4, 70), area("icon", 70, 76),
        column(area("name", 220, 36), area("name_label", 220, 24), gap=4),
        area("medal", 90, 40), area("split2", 4, 70), area("rank_bonus", 220, 76),
        gap=8, pad=(0, 12))),

    area("rank_bonus_item", 220, 76, row(
        area("bonus", 56, 40), area("coin_icon", 100, 40), area("equip_icon", 52, 52), gap=4)),

    area("playinfo_item", 860, 440, row(
        area("hero_icon", 240, 340),
        column(
            row(area("t_name", 150, 36), area("desc_name", 300, 36), gap=10),
            row(area("t_id", 150, 36), area("desc_id", 300, 36), gap=10),
            row(area("t_alliance", 150, 36), area("desc_alliance", 300, 36), gap=10),
            area("level", 460, 36),
            row(area("next_open", 200, 40), area("army", 80, 80), area("skill", 80, 80), space(),
                height=84, gap=10),
            area("input_signature", 470, 120,
                 area("signature_bg", 460, 120),
                 area("signature", 440, 100),
                 area("signature_arrow", 30, 30).at("left", -22, 0)),
            width=480, gap=8),
        gap=40, pad=(0, 30))),
)

frames({
    "ic_gold": medallion(label("", 20), GOLD, 44),
    "ic_silver": medallion(label("", 20), STEEL, 44),
    "ic_bronze": medallion(label("", 20), ORANGE, 44),
    "ui_littletriangle": icon("🔻", 24),
    "ui_campheronamebgboard": plate(31, 31),
    "random_gem": icon("💎", 36),
})

image_files({
    "image/spIcon/playinfo_orc.png": on(board(220, 320, GREEN, radius=18), "👹", 0.6),
    "image/spIcon/playinfo_undead.png": on(board(220, 320, PURPLE, radius=18), "💀", 0.6),
    "image/spIcon/playinfo_elf.png": on(board(220, 320, BLUE, radius=18), "🧝", 0.6),
})

strings({
    "player_detailed_info": "Hero",
    "player_info": "Profile",
    "high_scores": "Ranking",
    "top_league_rank": "Leagues",
    "frien_tab": "Friends",

    "account_time": "Settled in",
    "last_week": "Last week",
    "this_week": "This week",
    "where_is_stage": "You fight for the %s. %s",
    "in_which_cup": "Win medals to rise to the %s.",
    "in_top_cups": "No cup stands higher.",
    "congratulation_to_high_stage": "You have risen to the %s!",
    "PVP_information_name": "The weekly ranking",
    "PVP_information_dis": "Raids win medals, and medals win places. At the end of each week the "
                           "best of every cup are rewarded, and the cups are shared out anew.",
    "_fight": "Challenge",
    "weekly_award": "This week's reward",
    "weekly_award_desc": "Hold this place until the week is settled, and the reward is yours.",
    "member_count_fmt": "Members: %d/%d",
    "bonus": "Reward",

    "league_colon": "League: ",
    "exp_colon": "Experience: ",
    "signature_here": "Tap here to write something about yourself.",
})
