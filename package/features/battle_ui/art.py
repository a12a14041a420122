"""The pictures and figures that only the battle screens use."""

from kit.art import frames
from kit.colors import DARK_WOOD, GOLD, WOOD
from kit.painters import board, button, icon, label
from kit.rigs.props import prop
from kit.skeleton import Skeleton, grow, refine, skeletons, turn

frames({"icon_doubletimes": label("x2", 24, GOLD),
        "ui_strength_hero": icon("💪", 64),
        "ui_trans_formation": icon("🛡", 64)})


def hero_board():
    """Unfolds under the hero's head and bars."""
    rig = Skeleton(330, 92).bone("board", button(330, 92, WOOD, 18), at=(-52, 12))
    return rig.animate("animation", 0.35, board=grow(0, 1.1, 1))


skeletons({"ui_fight_born": hero_board(),
           "ui_war_battleTipBorad": prop(board(470, 72, DARK_WOOD, 16), idle=turn(0), grounded=False)})

refine("ui_war_battleTipBorad").alias("disappear", "gone").bones["bone"].at = (0, 36)
refine("ui_war_crazytom").alias("PVPwin", "victory").alias("PVPwinstand", "victorystand")

for race in ("undead", "orc", "elf"):
    refine(f"ui_head_{race}").animate("wounded", 0.8, bone=turn(6, 12, 6, smooth=True))
