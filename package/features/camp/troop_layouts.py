"""The troop screens: recruiting, a class's information, upgrades, transfers and material sources."""

from kit.builder import backed, caption, document, image, pressable, text, window
from kit.layout import area, camp_dialog, column, layout, row, shared, space


def card(name, width, height, picture, *extras):
    """What a TroopCard needs. The price or state goes in "header", along the bottom."""
    return area(name, width, height,
                area("face", width - 6, height - 9).at("top", 0, -3),
                area("name", width - 44, 24, z=2).at("top", 0, -6),
                area("iconImg", picture, picture, z=1).at("center", 0, 1),
                area("locker", 44, 44, z=2),
                area("level", 36, 36, z=3).at("left", 8, 0),
                extras)


def queue_entry(name, width, *extras):
    return area(name, width, 86,
                area("iconImg", 66, 66).at("left", 10, 1),
                area("minusBtn", 32, 32, z=1).at("top-right", -2, -2),
                area("count", 36, 36, z=1).at("bottom-left", 50, 3),
                extras)


# Recruiting

layout("datas/ui_recruit.json", camp_dialog(
    "recruit", 920, 630,
    area("left", None, 174,
         area("totalTimeLabel", 220, 30, z=1).at("top-right", -176, -22),
         area("totalTimeText", 150, 30, z=1).at("top-right", -18, -22),
         area("warriorsCallingList", 636, 86, z=1).at("bottom-left", 8, 11),
         area("toFinishCallingBtn", 200, 72,
              area("finishedCallLabel", 92, 32, z=1).at("left", 12, 2),
              area("finishPrice", 84, 36, z=1).at("right", -10, 2), z=1).at("bottom-right", -14, 18)),
    area("right", None, 254, area("warriorsCostGrid"), pad=(2, 6, 8, 6)),
    row(column(area("finishedWarriorLabel", None, 28), area("population", None, 40), width=160),
        area("trools_warrior"), name="finishedWarriors", height=88, pad=(0, 12)),
    gap=4))

shared(
    card("warriorCost", 158, 116, 62,
         area("state", 40, 40, z=3).at("right", -6, 0),
         area("header", 132, 28, area("coinImg", 26, 26).at("left", 2), area("coinText", 112, 24),
              z=2).at("bottom", 0, 8)),
    area("warriorCostRow", 856, 122),

    queue_entry("warriorWaitToCall", 104),
    queue_entry("warriorCalling", 270,
                area("timeRemaining", 148, 40, area("timeRemainingProgress", 136, 20)).at("left", 92, -4)),

    row(column(area("stage", None, 230, area("image", 200, 160).at("bottom", 0, 26),
                    area("level", 36, 36).at("top-left", 10, -10)),
               area("unitPanel"), gap=10),
        column(space(56), area("unit_panel"), width=200),
        name="unit_info", width=680, height=540, gap=18, pad=22).at("center"),
)

# Unlocking and upgrading

layout("datas/unlock_update_unit.json", camp_dialog(
    "unlock_update", 920, 630, area("sheet", None, None, area("content"), pad=(4, 6))))

shared(
    card("unit_unlock_update", 156, 152, 84,
         area("header", 140, 30, z=2).at("bottom", 0, 8),
         area("time", 130, 24, z=3).at("bottom", 0, 38),
         area("arrowUp", 40, 40, z=3).at("right", -4, -8),
         area("bottomArrow", 30, 30, z=4).at("bottom", 0, -24)),
    column(*(area(f"item{line}", 156, 152, z=4 - line) for line in (1, 2, 3)),
           name="unlock_update_group", width=156, height=504, gap=18),
)

BUTTON = (300, 66)

layout("datas/unlock_unit.json", camp_dialog(
    "unlock_unit", 900, 620,
    row(column(
            row(area("stage", 330, None,
                     area("levelUp", 150, 150, z=1).at("bottom", 0, 30),
                     area("image", 150, 150, z=2).at("bottom", 0, 40),
                     area("fromImage", 130, 140, z=2).at("bottom-left", 14, 40),
                     area("toImage", 130, 140, z=2).at("bottom-right", -14, 40),
                     area("arrow", 44, 44, z=3).at("center", 0, -20),
                     area("new1", 60, 30, z=3).at("top", 0, -30),
                     area("new2", 60, 30, z=3).at("top-right", -50, -30)),
                area("unit_descr_panel"), gap=14),
            row(column(area("iconbg", 104, 104, area("icon", 84, 84), area("lock", 50, 50, z=1),
                            area("level", 36, 36, z=2).at("bottom-left", -6, -6)),
                       area("name", None, 34), area("lvl_panel", None, 36), width=210, gap=4),
                area(None, None, None,
                     area("describe", 380, 84).at("top", 0, -4),
                     row(area("timeLabel"), area("time"), name="timer", width=380, height=36,
                         gap=10).at("bottom", 0, 82),
                     row(area("soul_text"), area("soul_num"), name="soldier_soul_panel", width=380,
                         height=44, gap=10).at("bottom", 0, 92),
                     *(area(name, *BUTTON).at("bottom", 0, 10)
                       for name in ("unlock_or_update", "zeusUnlock", "speedup"))),
                name="bottom", height=214, pad=10),
            gap=10),
        area("unit_panel", 200), gap=14)))

# Transferring

layout("datas/ui_units_transfer.json", camp_dialog(
    "units_transfer", 940, 620,
    row(column(area("stage", None, 146, area("image_animation", None, None, z=1)),
               area("multy_dialog"), name="left", width=230, pad=4),
        column(area("right", None, 340), area("unit_descr_panel"), gap=10),
        gap=14)))

shared(area("transfer_info_dialog", 610, 320,
            area("close", 60, 60, z=1).at("top-right", -4, -4),
            area("grid", 500, 160).at("top", -10, -34),
            area("just_label", 540, 80).at("bottom", 0, 24),
            area("left_label", 200, 40).at("bottom", -190, 44),
            area("btn", 160, 64).at("bottom", 0, 32)))

# Where materials come from


def way_button(name, picture, frame, *extras):
    return pressable(name, 84, 84, backed(None, "ui_button_smallboard"), image(picture, frame, 68, 68), *extras)


document("auto_datas/messagebox/mg_solder_update_info.json", window(
    620, 440, "",
    row(area(None, 120, None, image("fodder_frame", "reward_color_5", 106, 106).hidden(),
             image("fodder_image", "special_used_1901", 90, 90)),
        text("use", size=22, align="left"), gap=14, height=120),
    caption("get_way_title", "get_way_title", 24, height=32, align="left"),
    text("get_way", size=22, align="left", valign="top"),
    area(None, None, 88,
         caption("getnow", "getnow", 24, 170, 32, align="right").at("left", 10),
         way_button("shopBtn", None, "blackmarket_icon").at("right", -250, -2).hidden(),
         way_button("vsBtn", "image_content", "ui_campbutton_pvp").at("right", -120),
         caption("num_limit", "", 24, 100, 32, align="left").at("right", -10))))

document("auto_datas/widget/wg_get_legenditem.json", area(
    None, 190, 90,
    way_button("goDailyRewardBtn", None, "banner_freezeus").at("right"),
    way_button("goBackpackBtn", "image_content1", "blackmarket_icon").at("right"),
    way_button("goBossRushBtn", None, "minimap_portal_color",
               caption("bossRussNum", "", 20, 70, 24).at("bottom", 0, 2)).at("left")))
