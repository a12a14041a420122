"""The animated parts of the interface: mascots, pointers, glows and prizes."""

from features.base import _cast as cast
from kit.colors import (BLUE, CYAN, DARK_WOOD, GOLD, GREEN, IRON, NIGHT, ORANGE, PURPLE, RED, WHITE,
                        WOOD, middle)
from kit.drawing import Emoji, Stamp, drawing, rod
from kit.painters import (arrow, board, border, button, chest, cloud, icon, label, orb, panel, pile,
                          rays,
                          ring, sparkle, star)
from kit.rigs.effects import (FLASH, SHRINK, SPIN, burst, pulsing, rising, spinning, twinkling)
from kit.rigs.figures import add_spells, walker
from kit.rigs.props import BOB, SQUASH, banner, pointer, prop, standing
from kit.skeleton import Skeleton, fade, grow, move, skeletons, turn

SPARK = sparkle(28, GOLD)


def mascot(weapon, height=200):
    """The pumpkin, who guides the player and comments on every result."""
    rig = add_spells(walker({"mascot": cast.PUMPKIN._replace(weapon=weapon)}, "swing", height))
    rig.detail = 1
    rig.animate("speak animation", 0.9,
                head=[turn(0, 5, -3, 0), grow(1, (1, 1.06), 1, (1, 1.06), 1)],
                weapon=turn(0, 18, 0))
    rig.animate("gone", 0.3, unit_bone=SHRINK, shadow=SHRINK)
    rig.alias("hit_1 hit_2 hit_3", "attack_1", 0.5).alias("victory levlup playcard", "spell_2")
    return rig.alias("victorystand levelupstand", "clickon", 0.8)


def sulking_mascot():
    rig = mascot(drawing(Emoji("🏳", 40, 12, -18)))
    return rig.animate("stand animation", 2.4, head=turn(14, 20, 14, smooth=True),
                       weapon=turn(-8, 8, -8))


def finger():
    """The fingertip is at the origin. "bone3" is the arrow that asks for a drag."""
    rig = Skeleton(70, 90).bone("bone1", ring(70, WHITE)).bone("bone2",
                                                               drawing(Emoji("👆", 76, 8, 38)))
    rig.bone("bone3", arrow(44), at=(0, 48))
    rig.animate("animation stand", 0.9, bone1=[grow(0.2, 0.2, 1.3), fade(0, 1, 0)],
                bone2=move((8, -14), (0, 0), (8, -14), smooth=True), bone3=BOB)
    return rig.animate("slide", 1.4, bone1=fade(0),
                       bone2=[move((140, 0), (-140, 0), smooth=True), FLASH])


def drag_hint():
    rig = Skeleton(80, 340).bone("hand", drawing(Emoji("👆", 76, 8, 38)))
    return rig.animate("dragspell dragtroops animation", 1.6,
                       hand=[move({0.15: (0, 0), 0.8: (88, 328)}), FLASH])


def page_button():
    """Bone 2 shows the button's picture. The animation brings it in, and out when reversed."""
    rig = Skeleton(96, 104)
    rig.bone("board", button(96, 104, BLUE))
    rig.bone("picture", icon("⭐", 64), parent="board")
    return rig.animate("animation", 0.25, board=grow(0, 1.15, 1))


def drum():
    rig = prop(icon("🥁", 96), seconds=1, idle=grow(1, 1.05, 1), grounded=False)
    return rig.animate("starfight", 0.9, bone=grow(1, 1.2, 0.95, 1.2, 0.95, 1.3, 1))


def tip_board(width):
    rig = prop(board(width, 64, DARK_WOOD, 16), idle=turn(0), grounded=False)
    return rig.alias("disappear", "gone")


def book():
    rig = Skeleton(900, 580, detail=0.6).bone("book", panel(900, 580, rim=22))
    rig.animate("open", 0.5, book=grow((0.02, 0.9), 1, smooth=True)).animate("stand", 1)
    return rig.animate("close", 0.35, book=grow(1, (0, 0.9), smooth=True))


def prize(picture):
    rig = Skeleton(220, 220).bone("light", rays(130), scale=2).bone("prize", picture)
    return rig.animate("animation stand", 6, light=SPIN,
                       prize=grow(1, 1.06, 1, 1.06, 1, smooth=True))


def opening_chest():
    rig = Skeleton(160, 160).bone("light", rays(130), scale=2, opacity=0).bone("chest", chest(150))
    rig.animate("stand animation", 1.2, chest=SQUASH)
    return rig.animate("open", 1.2,
                       chest=[turn(0, 8, -8, 8, -8, 0, 0, 0), grow({0.6: 1, 0.75: 1.3, 1: 1})],
                       light=[fade({0.55: 0, 0.7: 1}), turn(0, -60)])


def workbench(name, tool, *gems):
    """The smith's work on a slot. The game puts gems' pictures on the bones `gems`."""
    rig = Skeleton(100, 100).bone("tool", icon(tool, 52), at=(22, 22), z=1)
    tracks = {}
    for index, bone in enumerate(gems):
        x = 30 * index - 15 * (len(gems) - 1)
        rig.bone(bone, "gem_icon_400_big", at=(x, -12), scale=0.5)
        tracks[bone] = move((0, 0), (-x, 8), (0, 0))
    return rig.animate(f"{name} animation", 0.9, tool=turn({0: 0, 0.5: -35, 0.65: 30, 1: 0}),
                       **tracks)


def charm():
    """Centred on a cell, the rune lands on the cell's gem corner at the top right: the top left
    holds a troop's level circle."""
    rig = Skeleton(76, 76).bone("rune", "gem_icon_400", at=(34, 34))
    rig.bone("star_3", "ui_button_spelllv", at=(46, 24), scale=0.55)
    rig.bone("number", *(f"ui_number_{digit}" for digit in range(10)), at=(46, 24), scale=0.4)
    return rig.animate("animation", 1.6, rune=grow(1, 1.12, 1, smooth=True))


def suit_glow(rig):
    """A legend suit's effect has an animation for each race."""
    return rig.alias("undead orc elf", "animation")


def wings():
    wing = drawing(Emoji("🪶", 70, 30, -18))
    rig = Skeleton(120, 80).bone("left", drawing(Stamp(wing, flip=True))).bone("right", wing)
    return rig.animate("animation", 1.2, left=turn(0, 18, 0, smooth=True),
                       right=turn(0, -18, 0, smooth=True))


def lever():
    # The machine takes hold of the lever in its lowest 100 points: the knob is drawn within them.
    rig = Skeleton(60, 100).bone("lever", drawing(rod("M0 0 L0 -70", middle(IRON), 9),
                                                  Stamp(orb(46, RED), 0, -76)))
    return rig.animate("handle animation", 0.6, lever=grow(1, (1, -0.6), 1, smooth=True))


def shelf():
    rig = Skeleton(560, 300, detail=0.5).bone("frame", border(560, 300, GOLD[0], 26, 10))
    return rig.animate("shelf00", 1).animate("shelf animation", 0.4, frame=fade(1, 0.4, 1))


def fight_call():
    rig = banner(drawing(Emoji("⚔", 170), label("Fight!", 84, GOLD)), 1.2, "animation born")
    return rig.animate("end", 0.2, banner=fade(0))


def target():
    return prop(standing("🎯", 80), idle=turn(0)).animate("behit", 0.3, bone=turn(0, -14, 6, 0))


# Shown from the login screen onwards.
skeletons({
    "ui_loading": target(),
    "ui_guide_finger": finger(),
    "ui_guide_arrow": drag_hint(),
    "ui_guide_pumkin": mascot(cast.PUMPKIN.weapon, 260),
    "ui_slidescreen": pointer(arrow(80, GOLD, -90)).alias("slide", "stand"),
}, "guide_effect")

CHEERING = drawing(Emoji("🏆", 36, 0, -14))
skeletons({
    "ui_war_crazytom": mascot(CHEERING), "war_crazytom": mascot(CHEERING),
    "ui_leveluptom": mascot(CHEERING), "ui_war_multpvp_pumkin": mascot(CHEERING),
    "ui_war_losetom": sulking_mascot(), "war_losetom": sulking_mascot(),
    "war_pk_score": prop(icon("🎃", 64), idle=grow({0: 3, 0.5: 0.9, 0.7: 1}), seconds=0.5,
                         grounded=False),
    "star_levefinished": burst(star(80), SPARK, 110),
    "sp_catchfire": rising(icon("🔥", 56, outlined=False), width=40, height=50),
    "ui_sp_blacksmoke": rising("sp_blacksmoke", width=30, seconds=1.8),
    "ui_drum": drum(),
    "ui_fight_born": fight_call(),
    "ui_war_battleTipBorad": tip_board(380),
    "ui_war_battleLeadPowerTipBorad": tip_board(260),
    "ui_button": page_button(),
    "ui_button_click": burst(ring(110, WHITE), seconds=0.35),
    "ui_button_dragSpellTip": pointer(arrow(44, RED), arrow(44, GREEN)),
    "ui_itemready": pulsing(border(92, 92, GOLD[0], 18, 5)).alias("ready", "animation"),
    "ui_locker": prop(icon("🔒", 56), grounded=False).alias("unlock", "gone", 0.6),
    "ui_arrowup": pointer(arrow(44, GREEN), lift=0),
    "ui_newunit": spinning(rays(340), 340, 8),
    "ui_speedup": burst(ring(130, CYAN), sparkle(30, CYAN), 120),
    "ui_coin_fly": burst(None, icon("🪙", 40), 240, 0.8, count=8),
    "ui_zeus_fly": burst(None, icon("💎", 40), 240, 0.8, count=8),
    "ui_openbox": opening_chest(),
    "ui_bookmap": book(),
    "ui_yellowlight": twinkling(SPARK),
    "ui_highclasslight": twinkling(sparkle(32, PURPLE)).alias("gone", "animation"),
    "sp_buttonlight": spinning(rays(220), 220, 6),
    "sp_item_ready": burst(ring(150, GOLD), SPARK, 150, 0.8),
    "appraisal": workbench("appraisal", "🔍"),
    "combine": workbench("combine", "✨", "diamond2", "diamond3", "diamond4"),
    "inlay": workbench("inlay", "🔨", "diamond"),
    "teardown": workbench("teardown", "⛏"),
    "slots_handle": lever(),
    "slots_shelf": shelf(),
    "slots_lock": prop(icon("🔒", 56), grounded=False),
    "slots_machine": prop(standing("🎰", 120)),
}, "ui_atlas4")

skeletons({
    "equip_effect_fire": rising(icon("🔥", 20, outlined=False), width=26, height=30),
    "equip_effect_ice": rising(icon("❄", 18, outlined=False), width=26, height=30),
    "equip_effect_poision": rising(orb(13, GREEN), width=26, height=30),
    "equip_effect_flash": twinkling(icon("⚡", 22, outlined=False), 40, 0.9),
    "equip_effect_legend": twinkling(sparkle(34, ORANGE)),
    "equip_effect_charm": charm(),
    "spine_lengend_itemeffect": spinning(rays(150, ORANGE)),
    **{f"lengend_effect_{suit}": suit_glow(rising(sparkle(24, fill), ring(100, fill, 40), 70, 100,
                                                  1.8))
       for suit, fill in ((1, GOLD), (2, RED), (3, GREEN), (4, CYAN), (7, PURPLE))},
    "lengend_effect_5": suit_glow(wings()),
    "lengend_effect_6": suit_glow(pulsing(cloud(110, NIGHT))),
}, "lengend_effect")


def crate(char, fill=WOOD):
    return drawing(Stamp(pile(char, 5, 110), 0, -42), Stamp(chest(140, fill), 0, 18))


PRIZES = {
    "activitionbox_stonepack": crate("💎", RED), "activitionbox_unitskill": crate("🏅", BLUE),
    "activitionbox_fragmentpack": crate("🧱"), "activitionbox_skullheadpack": crate("👻", NIGHT),
    "activitionbox_crystalbluepack": crate("💠", BLUE), "activitionbox_dogfoodpack": crate("🍖"),
    "activitionbox_allinone": crate("🎁", PURPLE), "activitionbox_coin": crate("🪙"),
    "purcha_box_image": crate("🎁", RED), "consume_accum_image": crate("💠", PURPLE),
    "purcha_accum_iamge": crate("💎", PURPLE), "added_value_image": crate("💎", BLUE),
    "bundle_sale_image": crate("🪙", GREEN),
}
skeletons({name: prize(picture) for name, picture in PRIZES.items()}, "ui_activition_atlas")
skeletons({"first_purchase_image": prize(crate("💎", RED)).points("insteadbone_1", at=(0, -100))},
          "ui_activition_atlas")
