"""Makes each figure's blow land when the battle deals its damage."""

from features.config._units import ELF, ORC, UNDEAD, UNITS
from features.config.battle_tables import BOSSES, HERO_BUILDS, build
from kit.skeleton import refine

# The class that sets the pace of each skeleton.
CLASSES = {
    "war_unit_orge": 10, "war_unit_pikeman": 20, "war_unit_shooter": 30, "war_unit_mask": 40,
    "war_unit_goblin": 50, "war_unit_knight": 60, "war_unit_nightmare": 70, "war_unit_kirin": 80,
    "war_unit_viking": 90, "war_unit_anubis": 400, "war_unit_bear": 410, "war_unit_spider": 420,
    "war_unit_snowman": 430, "war_unit_skull": 440, "war_unit_zombie": 450,
    "war_unit_skull_basic": 460, "war_unit_skull_arrow": 470,
    "war_hero_undead": UNDEAD, "war_hero_orc": ORC, "war_hero_elf": ELF,
    "camp_npc_smith": 900, "war_boss_orge": 901, "war_boss_oneeye": 902, "war_boss_medusa": 903,
    "war_boss_deathknight": 904,
}
FIGHTERS = UNITS | HERO_BUILDS | {class_id: boss[0] for class_id, boss in BOSSES.items()}

for skeleton, class_id in CLASSES.items():
    refine(skeleton).strike_after(build(FIGHTERS[class_id])["ak_timing"])
