"""The screens and boards that lie over a battlefield."""

from kit.layout import area, column, dialog, layout, row, shared, space

# The field begins 115 points above the bottom edge; the controls keep below it.
layout("datas/ui_war_prepare.json", area(
    "war_prepare", 960, 640,
    area("switch_layout", 84, 84).xy(8, 12),
    row(*(area(f"drag_{slot}", 104, 108) for slot in range(1, 6)),
        name="dragui_layout", width=536, height=108, gap=4).xy(100, 4),
    area("save_layout", 84, 84).xy(729, 12),
    area("confirm_layout", 127, 143).at("bottom-right", -10, 8)))

layout("datas/ui_war_fight.json", area("war_fight", 960, 640, area(
    "hero_layout", 960, 112,
    area("head_layout", 90, 90).xy(14, 8),
    area("hp_layout", 180, 20).xy(140, 60), area("hp_icon", 30, 30, z=1).xy(108, 55),
    area("mp_layout", 180, 20).xy(140, 26), area("mp_icon", 30, 30, z=1).xy(108, 21),
    area("reditem_layer", 84, 84).xy(346, 10), area("blueitem_layer", 84, 84).xy(434, 10),
    *(area(f"spell{n + 1}_layout", 104, 104).xy(528 + 107 * n, 6) for n in range(4))).at("bottom")))

shared(
    area("warriorUI", 104, 108,
         area("light_bg", 104, 108), area("button", 96, 104, z=1),
         area("level", 36, 36, z=2).at("top-left", -2, 2),
         area("gem", 30, 30, z=2).at("top-right", -2, -2),
         area("attachUI", 38, 38, z=2).at("bottom-right", 1, 0),
         area("price", 96, 28, z=2).at("bottom", 0, 5),
         area("popuUI", 46, 46, z=3).at("bottom-right", 1, 0)),

    area("item80_layout", 84, 84,
         area("face", 84, 84),
         area("attach_layer", 38, 38, z=2).at("bottom-right", 4, -4),
         area("price", 76, 28, z=2).at("bottom", 0, 2)),

    area("spellctrl_layer", 104, 104,
         area("face", 104, 104), area("arrow_layer", 40, 40, z=2).at("top", 0, 14),
         area("badge", 50, 34, z=2).at("bottom-right", 1, -2)),
)


def heading(*extras):
    return row(area("level", 38, 38), area("name"), *extras, height=40, gap=8)


def class_strip(name):
    return [area(f"{name}_title", None, 24), row(area(f"{name}_face", 36), area(f"{name}s"), height=50, gap=8)]


def type_line(name):
    return [area(f"{name}_tip", None, 26),
            row(area(f"{name}_own", 44, 44), area(f"{name}_face", 40), area(f"{name}_other", 44, 44),
                height=52, gap=20)]


def cells(*names):
    return row(*(area(name, 55, 55) for name in names), space(), height=58, gap=4)


shared(
    column(heading(area("gem", 44, 40)), area("unlock", None, 26), *class_strip("victim"),
           *class_strip("counter"), name="enemy_info", width=300, height=270, gap=3, pad=18),

    column(*type_line("attack"), *type_line("defence"),
           name="enemy_hero_info", width=300, height=200, gap=3, pad=16),

    column(heading(), cells("active", "wall"), cells(*(f"passive{n}" for n in range(1, 6))),
           name="war_pet_info", width=335, height=205, gap=6, pad=16),
)


def enemy_board(name, *details):
    return area(name, 310, 88,
                area("exp", 50, 50).at("left", 8), area("name", 230, 28).at("top-left", 66, -9),
                row(*details, width=232, height=40, gap=3).at("bottom-left", 66, 9))


shared(
    row(area("caption"), area("icon", 44, 44), area("number", 84),
        name="lead_power_tip", width=260, height=60, gap=4, pad=(4, 12)),

    # Narrow enough to stand between the auto button and the opponent's board at 960.
    row(area("icon", 50, 50), area("text"), name="drag_tip", width=390, height=70, gap=10, pad=(4, 14)),

    enemy_board("enemy_player_board", area("coin", 96),
                column(row(area("win"), area("winMetal", 70), gap=4),
                       row(area("lose"), area("loseMetal", 70), gap=4))),
    enemy_board("enemy_mine_board", area("caption", 100), area("coin")),
    enemy_board("enemy_hero_board", area("health", 74, 16), area("head", 32, 32),
                *(area(f"spell{n}", 38, 38) for n in (1, 2, 3))),

    row(area("random", 54, 54), column(area("text"), area("cost")),
        name="lefttop_layout", width=230, height=84, gap=8, pad=(12, 14)),
)

layout("datas/league_army_dialog.json", dialog("league_army_dialog", 920, 580, area("Panel")))

shared(row(column(row(area("caption", 84), area("name"), height=34),
                  area(None, None, 88, area("troops"), area("empty"))),
           area("loadBtn", 150), area("saveBtn", 150),
           name="formation_save", width=850, height=136, gap=10, pad=(7, 16)))

# The pumpkin stands on the board, above its stars. The board holds the buttons too, in a column
# on either side of what the fight brought.
BUTTONS = 120
shared(area(
    "warResult", 940, 600,
    area("head", 2, 2, z=-1).xy(470, 398),
    area("fire1", 60, 60, z=-1).xy(200, 420), area("fire2", 60, 60, z=-1).xy(680, 420),
    area("spoilPanel", 700 + 2 * BUTTONS, 440,
         row(*(area(f"score{n}", 60, 60) for n in (1, 2, 3)),
             name="pumpkin_bindingbox", width=220, height=64, gap=14).at("top", 0, -8),
         area("rewardLabel", 300, 30).xy(BUTTONS + 34, 326),
         area("middle", 644, 136, area("rewardlist", 624, 126)).xy(BUTTONS + 28, 188),
         area("lose_left", 220, 136).xy(BUTTONS + 28, 188),
         area("lose_reinforce_title", 410, 30).xy(BUTTONS + 262, 326),
         area("lose_btn1", 200, 136).xy(BUTTONS + 262, 188),
         area("lose_btn2", 200, 136).xy(BUTTONS + 472, 188),
         area("loseLabel", 300, 30).xy(BUTTONS + 34, 146),
         area("bottom", 644, 116,
              area("losePanel", 440, 100).at("left", 10), area("notice", 600, 60),
              area("oneKeyQuipRecruitBtn", 84, 84).at("right", -100),
              area("oneKeyLiveBtn", 84, 84).at("right", -10)).xy(BUTTONS + 28, 28)).at("bottom"),
    area("replayBtn", 104, 104).at("bottom-left", 28, 28),
    area("closeBtn", 104, 104).at("bottom-right", -28, 28),
    area("retryBtn", 104, 104).at("bottom-right", -28, 142)))
