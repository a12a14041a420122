"""The camp and the mines: ground, buildings and the people who live there."""

from features.base import _cast as cast
from features.base.items import MINE_ORES
from kit import anatomy, scenery
from kit.art import frames, image_files
from kit.colors import (BLUE, BONE, CYAN, DARK_WOOD, GOLD, GREEN, IRON, LEATHER, NIGHT, ORANGE,
                        PURPLE, RED,
                        STONE, WOOD)
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing, rod
from kit.painters import chest, cloud, disc, glow, icon, label, shadow, sparkle
from kit.rigs.effects import falling, rising
from kit.rigs.figures import add_spells, full_length, walker
from kit.rigs.props import SWAY, add_flame, add_smoke, prop, standing
from kit.skeleton import grow, skeletons, turn

image_files({
    "image/camp_back.jpg": scenery.landscape(scenery.MEADOW._replace(trees="🌲🌳🌳")),
    "image/camp_edge.jpg": scenery.landscape(scenery.MEADOW._replace(trees="🌲🌳🌳"), 475),
    "image/camp_army_house.png": scenery.tent(200, BLUE),
    "image/camp_pumpkincar.png": scenery.cart(220, "🎃", "🎃"),
    # Atlases whose frames live in other sheets.
    "image/camp_pumpkin.png": full_length(cast.PUMPKIN),
    "image/camp_union.png": scenery.house(200, PURPLE, "🍺"),
})

SMOKE = cloud(44, "#e4e0d8")
DOOR = scenery.doorway(76, 92, LEATHER)
HEARTH = drawing(Oval(0, 0, 42, 16, DARK_WOOD), rod("M-24 4 L22 -8 M-22 -8 L24 4", WOOD[0], 8),
                 [Oval(x, y, 9, 6.5, STONE)
                  for x, y in ((-40, 0), (40, 0), (-29, 11), (29, 11), (-10, 16), (10, 16))])
TORCH = drawing(rod("M0 0 L0 -62", WOOD[0], 6), Shape("M-11 -70 L11 -70 L6 -56 L-6 -56 Z", IRON))
DUMMY = drawing(rod("M0 0 L0 -70 M-24 -52 L24 -52", LEATHER[0], 7), Oval(0, -78, 13, 13, BONE),
                Emoji("🎯", 42, 0, -44))
STATUES = [drawing(scenery.plinth(96), Stamp(full_length(cast.HEROES["orc"]).tinted(metal), 0, -26))
           for metal in ("#a8a196", "#c08552", "#b4c2d0", "#f0b838", "#6fd4e8")]

frames({
    "camp_barrackbase": scenery.masonry(160, 70),
    "camp_barrackdoor": DOOR,
    "camp_barrackdoorbc": scenery.doorway(76, 92),
    "camp_barrackfence camp_fences": scenery.fence(120),
    "camp_fences2": scenery.fence(60),
    "camp_barracktarget": icon("🎯", 48),
    "camp_barrackweapon": anatomy.spear(),
    "camp_barrackwood": DUMMY,
    "camp_barrackwoodleaf": icon("🍃", 20),
    "camp_campfirebase": HEARTH,
    "camp_campsmoke": SMOKE,
    "sp_blacksmoke": cloud(44, "#55505a"),
    **{f"camp_flag{number}": scenery.pennant(fill)
       for number, fill in enumerate((BLUE, RED, GOLD), 1)},
    "camp_flagbase": scenery.pole(110),
    "camp_flagsymble": icon("⚜", 24),
    "sp_campshadow sp_shadowcampfire": shadow(120),
    "sp_npcshadow": shadow(60),
    "camp_torchbase": TORCH,
    "camp_torchfire": icon("🔥", 36, outlined=False),
    **{f"camp_torchfire{step}": icon("🔥", 36, outlined=False, flip=step % 2 == 0)
       for step in range(1, 7)},
    "camp_torchfiredots": sparkle(12, ORANGE),
    **{f"camp_unionstatue{stage + 1 if stage else ''}": statue.scaled(0.6)
       for stage, statue in enumerate(STATUES)},
    "npc_newquestsign": label("!", 44, GOLD),
    "npc_newquestsignboard": disc(52, BONE),
    "npc_sleepsign": icon("💤", 40),
    "npc_pumpkinhead": cast.PUMPKIN_HEAD,
    "npc_pumpkinbody": anatomy.torso(PURPLE),
    "npc_pumpkinleptie": icon("🎀", 20),
})

# The pumpkin's limbs as frames of their own; its skeleton draws the same parts.
for parts, picture in (("armdown armup lepdown lepup rlepdown rlepup", anatomy.leg(NIGHT)),
                       ("finger1 finger2 rfinger1 rfinger2 hand hand3 handel rhand rhand1",
                        anatomy.hand(BONE)),
                       ("foot rfoot toe rtoe", anatomy.boot(NIGHT)),
                       ("jaw", drawing(anatomy.GRIN))):
    frames({f"npc_pumpkin{part}": picture for part in parts.split()})


def barracks():
    """The keep stands behind three gates, 128 apart, with a weapon rack for each troop family."""
    keep = drawing(Stamp(scenery.house(230, BLUE, "⚔"), 0, -92),
                   [Stamp(scenery.tower(72, 180, BLUE), x) for x in (-226, 226)],
                   scenery.masonry(400, 118),
                   [Stamp(scenery.doorway(82, 96), x) for x in (-128, 0, 128)])
    rig = prop(keep, idle=turn(0), grounded=False)
    racks = {"orc": anatomy.club(), "pike1": anatomy.spear(), "gun": anatomy.bow(),
             "magic": anatomy.staff(ORANGE),
             "goblin1": icon("🧨", 34), "knight1": anatomy.sword(), "nightmare": icon("🔥", 34),
             "kinri": icon("🐲", 34), "viking": anatomy.hammer()}
    for index, (bone, picture) in enumerate(racks.items()):
        rig.bone(bone, picture.fitted(34), parent="bone", at=(40 * index - 160, 142))

    rig.points("pike2", "pike3", "goblin2", "knight2", "knight3", "knight4")
    rig.points(*(f"chain{gate}_{link}" for gate in (1, 2) for link in range(1, 6)))
    return rig.alias("training hurt unitout", "stand")


def barracks_door():
    rig = prop(DOOR, idle=turn(0), grounded=False)
    rig.bone("camp_barracklocker", icon("🔒", 38), at=(0, 44))
    rig.alias("training", "stand")
    return rig.animate("unitout opendoor", 1.2,
                       bone=grow({0: 1, 0.25: (0.1, 1), 0.75: (0.1, 1), 1: 1}))


def gate():
    arch = drawing([Stamp(scenery.tower(62, 130, BLUE), x) for x in (-88, 88)],
                   scenery.masonry(130, 128),
                   scenery.doorway(92, 104))
    rig = prop(arch, idle=turn(0), grounded=False)
    rig.bone("door", scenery.doorway(88, 101, LEATHER), parent="bone")
    return rig.animate("opendoor", 1.6, door=grow({0: 1, 0.25: (0.05, 1), 0.75: (0.05, 1), 1: 1}))


def army_tents():
    """The player's level adds tents."""
    rig = prop(scenery.tent(190, BLUE))
    for bone, x, fill in (("tent2", -150, GREEN), ("tent3", 150, GOLD), ("tent4", 255, RED)):
        rig.bone(bone, scenery.tent(120, fill), at=(x, 26), z=-1)
    return rig


def pumpkin():
    rig = add_spells(walker({"pumpkin": cast.PUMPKIN}, "cast", 130))
    rig.bone("holdstuff", drawing(size=(1, 1)), icon("🎁", 28), icon("💰", 30), parent="shield", z=5)
    rig.alias("animation holdgift standplay_1", "stand").alias("giftgone standplay_2", "spell_1")
    return rig.animate("sleep", 2.4, head=turn(16, 22, 16, smooth=True), weapon=turn(40))


def pumpkin_cart():
    """The stall grows with the maps that have been won."""
    rig = prop(scenery.stall(190, ORANGE, "🧪🍖📜"), bone="tent1")
    rig.points("tent2")
    for bone, picture, at in (("slot", standing("🎰", 84), (-140, 0)),
                              ("chest", chest(56), (112, 16)),
                              ("pumpkin1", standing("🎃", 44), (-78, -14)),
                              ("pumkin2", standing("🎃", 34), (66, -14)),
                              ("eyeball", standing("🔮", 44), (0, 158)),
                              ("car", scenery.cart(110, "🎃", "🎃"), (200, 10))):
        rig.bone(bone, picture, at=at)
    return rig


def smithy():
    rig = add_smoke(prop(scenery.house(220, RED, "⚒")), "smoke", (60, 205), SMOKE)
    for number, (char, x) in enumerate((("🛡", -130), ("🪵", 135), ("🗡", -160), ("💎", 172)), 1):
        rig.bone(f"part{number}", standing(char, 42), at=(x, 0))
    return rig.points(*(f"point{number}" for number in range(1, 5)))


def anvil():
    iron = drawing(Box(0, -12, 44, 24, 3, WOOD),
                   Shape("M-40 -52 L30 -52 L30 -40 L12 -34 L18 -24 L-18 -24 L-12 -36 "
                         "Q-32 -38 -40 -52 Z", IRON))
    rig = prop(iron, idle=turn(0)).bone("spark", sparkle(48, ORANGE), at=(0, 56), scale=0)
    return rig.alias("stnd", "stand").animate("indenfifing", 0.8,
                                              spark=grow({0.45: 1, 0.55: 2.2, 0.9: 1}))


def tavern():
    rig = prop(scenery.house(240, PURPLE, "🍺")).bone("bone3", at=(0, 210))
    return add_smoke(rig, "smoke", (65, 225), SMOKE).alias("unitin sunmmon", "click", 0.8)


def league_flag():
    rig = prop(scenery.pole(120), idle=SWAY)
    return (rig.bone("flagchange", "alliance_flag_cloth", parent="bone", at=(31, 94))
            .bone("iconchange", "hp_up", parent="flagchange", at=(-6, 0)))


skeletons({
    "camp_barrack": barracks(),
    "camp_barrackdoor": barracks_door(),
    "camp_barracksmoke": rising(SMOKE, width=16, seconds=2.4, names="animation stand training"),
    "camp_barrackwood": prop(DUMMY).animate("hurt training", 0.5, bone=turn(0, -14, 8, 0)),
    "spine_camp_gate": gate(),
    "camp_fieldboard": prop(scenery.signpost(84, "🛡")).alias("stnd", "stand"),
}, "camp_building_1")

skeletons({
    "camp_army": army_tents(),
    "camp_fire": add_flame(prop(HEARTH, idle=turn(0), seconds=0.8), "flame", (0, 2), 66),
    "camp_flag": prop(scenery.flag(150, BLUE), idle=SWAY, grounded=False),
    "camp_torch": add_flame(prop(TORCH, idle=turn(0), seconds=0.8).points("bone1"), "flame",
                            (0, 66), 36),
    "camp_union": tavern(),
    "camp_statue": prop(*STATUES, idle=turn(0)).alias("unitin sunmmon", "click", 0.8),
}, "camp_building_2")

skeletons({
    "camp_npc_pumpkin": pumpkin(),
    "sp_pumpkincar": pumpkin_cart(),
    "camp_blacksmithstuff": smithy(),
    "camp_npc_smith_stuff": anvil(),
}, "camp_building_3")

skeletons({
    **{f"mine_{name}": prop(scenery.mine(ore), idle=turn(0)) for name, ore in MINE_ORES.items()},
    "mine_ruins": prop(drawing([Emoji("🪨", size, x, -size * 0.4)
                                for x, size in ((0, 124), (-68, 80), (70, 76))],
                               Emoji("🪵", 54, 20, -18)), idle=turn(0)),
    "spell_changemine": falling(glow(70, CYAN, 170), glow(150, CYAN), 1, 0.4, (0, 320),
                                "down animation"),
}, "ui_mine")

frames({"alliance_flag_cloth": scenery.pennant(PURPLE, 62), "hp_up": icon("❤", 24)})
skeletons({"alliance_flag": league_flag(), "camp_unitcoinup": rising(icon("🪙", 44), seconds=0.9)})
