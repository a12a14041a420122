"""The top bar with its buffs, and the purses of the dialogs."""

from kit.art import frames
from kit.colors import BLUE, WELL, WOOD
from kit.data import strings
from kit.layout import area, row, shared
from kit.painters import board, disc, plate, well


def counter(name, width):
    """A picture over the left end of the well that holds its number."""
    return area(None, width, 44,
                area(f"{name}Text", width - 22, 34).at("right"),
                area(f"{name}Img", 40, 40, z=1).at("left"))


shared(
    row(counter("coin", 172), counter("zeus", 138), name="resourcePanelNew",
        width=320, height=44, gap=10),
    row(counter("coin", 170), counter("zeus", 130), counter("popu", 140), name="resourcePanel",
        width=460, height=44, gap=10),

    area("resourceBar", 470, 180,
         area("resourceInfo", 410, 100).xy(56, 76),
         area("heroIcon", 104, 104, z=1).xy(4, 74),
         area("name", 200, 28, z=1).xy(112, 142),
         area("exp", 170, 20, z=1).xy(134, 117), area("xpImg", 40, 40, z=2).xy(102, 107),
         area("coin", 170, 20, z=1).xy(134, 87), area("coinImg", 36, 36, z=2).xy(104, 78),
         area("metalImg", 110, 40, z=1).xy(316, 128),
         area("zeusImg", 106, 40, z=1).xy(316, 84), area("addZenus", 40, 40, z=1).xy(420, 84),
         area("buffs", 460, 72).xy(6, 0)),
    area("bufferItem", 70, 70),
    # A third of a battle report's spoils.
    area("rewardPair", 86, 44),
)

frames({"ui_purse_well": well(37, 33),
        "ui_top_bar_well": plate(21, 21, WELL),
        "ui_top_bar_medallion": disc(100, BLUE),
        "ui_resources_board": board(160, 38, WOOD, 14)})

strings({
    "silver_coins": "Coins",
    "silver_coins_desc": "Coins pay for troops, spells and the smith's work.\n"
                         "Salary waiting: %d\nIn your purse: %d of %d",
    "honer_points": "Medals",
    "honer_points_desc": "Beat other players to win medals. They decide your rank and your salary.",
    "_lvl": "Level %d",
    "lvl_desc": "Next level's troops: %s\nNext level's spell: %s\nExperience: %d of %d",
    "no_next_lvl_unlock": "none",

    "lv1-lv5": "Lv 1-5",
    "rookie_shield": "Newcomer's Shield",
    "rookie_shield_desc": "Nobody can raid your camp until you pass level 5.",
    "double_exp": "Double Experience",
    "double_exp_desc": "Your hero learns twice as much from every battle.",
    "camp_shield": "Camp Shield",
    "camp_shield_des": "Nobody can raid your camp while the shield holds.",
    "recruit_speed_up": "Quick Recruiting",
    "recruit_speed_up_desc": "Your troops finish their training sooner.",
})

EVENTS = {
    "recruit": ("Call to Arms", "Troops train faster"),
    "exp": ("Days of Learning", "Battles give double experience"),
    "drop": ("Rich Pickings", "Enemies drop twice as much"),
    "coin": ("Gold Rush", "Battles give double coins"),
    "recovery": ("Second Wind", "Action points come back faster"),
}
for event, (title, effect) in EVENTS.items():
    strings({f"operate_double_{event}": title,
             f"operate_double_{event}_desc": f"{effect} for another %s."})

BLESSINGS = [
    ("solider_soul_title", "solider_soul_title_desc", "Soldier Souls", "soldier souls for another %s"),
    ("skill_soul_title", "skill_soul_title_desc", "Spell Souls", "spell souls for another %s"),
    ("exp_soul_title", "exp_desc", "Wisdom", "experience"),
    ("equip_title", "equip_desc", "Plenty", "equipment"),
]
for title_key, text_key, name, gain in BLESSINGS:
    strings({f"buff_extra_{title_key}": f"Blessing of {name}",
             f"buff_extra_{text_key}": f"Battles give extra {gain}.",
             f"buff_extra_{text_key}_2": f"Doubled! Battles give far more {gain}."})
