"""The small things of the camp, and the mines. The camp's buildings are in features/camp/."""

from features.base import _cast as cast
from features.base.items import MINE_ORES
from kit import anatomy, scenery
from kit.art import frames, image_files
from kit.colors import (BLUE, BONE, CYAN, DARK_WOOD, GOLD, IRON, LEATHER, NIGHT, ORANGE, PURPLE,
                        RED, STONE, WOOD)
from kit.drawing import Emoji, Oval, Shape, Stamp, drawing, rod
from kit.painters import cloud, disc, glow, icon, label, shadow, sparkle
from kit.rigs.effects import falling, rising
from kit.rigs.figures import full_length
from kit.rigs.props import SWAY, add_flame, prop
from kit.skeleton import skeletons, turn

image_files({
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
    "camp_barrackfence": scenery.fence(740, 64),
    "camp_fences": scenery.fence(176),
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


def league_flag():
    rig = prop(scenery.pole(120), idle=SWAY)
    return (rig.bone("flagchange", "alliance_flag_cloth", parent="bone", at=(31, 94))
            .bone("iconchange", "hp_up", parent="flagchange", at=(-6, 0)))


skeletons({
    "camp_barrackwood": prop(DUMMY.scaled(1.25)).animate("hurt training", 0.5,
                                                         bone=turn(0, 14, -8, 0)),
    "camp_fieldboard": prop(scenery.signpost(124, "🛡")).alias("stnd", "stand"),
}, "camp_building_1")

skeletons({
    "camp_fire": add_flame(prop(HEARTH, idle=turn(0), seconds=0.8), "flame", (0, 2), 66),
    "camp_flag": prop(scenery.flag(150, BLUE), idle=SWAY, grounded=False),
    "camp_torch": add_flame(prop(TORCH, idle=turn(0), seconds=0.8, bone="bone1", grounded=False),
                            "flame", (0, 66), 36),
    "camp_statue": prop(*STATUES, idle=turn(0)).alias("unitin sunmmon", "click", 0.8),
}, "camp_building_2")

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
