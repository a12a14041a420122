"""The buildings of the camp's pages. Most have parts that the game shows as they are earned."""

from features.base import _cast as cast
from features.camp._pieces import (SEAM, barrel, building, bunting, crate, shade, window, yard)
from kit import anatomy, scenery
from kit.colors import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, IRON, LEATHER, ORANGE, PARCHMENT,
                        PURPLE, RED, STEEL, STONE, WELL, WOOD, darker)
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing, rod, stroke
from kit.painters import chest, cloud, disc, glow, icon, on, sparkle
from kit.rigs.effects import rising
from kit.rigs.figures import add_spells, walker
from kit.rigs.props import add_motion, add_smoke, standing
from kit.skeleton import Skeleton, fade, grow, move, skeletons, turn

SMOKE = cloud(44, "#e4e0d8")

# The barracks

WALL_DROP = 70
GATES = (-130, -2, 126)


def barracks():
    """The doors are drawn behind the wall, so it is built around three openings."""
    piers = [Stamp(scenery.masonry(46, 112, battlements=False), x) for x in (-194, -66, 62, 190)]
    towers = [Stamp(drawing(scenery.tower(78, 172, BLUE),
                            Shape("M-17 -72 L17 -72 L17 -28 L0 -16 L-17 -28 Z", BLUE),
                            Emoji("⚔", 24, 0, -50)), x) for x in (-250, 246)]
    rig = building(piers, Stamp(scenery.masonry(430, 54), -2, -108),
                   [Box(x, -108, 100, 10, 3, WOOD) for x in GATES], towers,
                   Stamp(barrel(), -306, 6), drop=WALL_DROP)

    racks = {"orc": anatomy.club(), "pike1": anatomy.spear(), "gun": anatomy.bow(),
             "magic": anatomy.staff(ORANGE), "goblin1": icon("🧨", 34), "knight1": anatomy.sword(),
             "nightmare": icon("🔥", 34), "kinri": icon("🐲", 34), "viking": anatomy.hammer()}
    for index, (bone, weapon) in enumerate(racks.items()):
        rig.bone(bone, on(disc(38, BLUE), weapon), at=(44 * index - 178, 137 - WALL_DROP))

    link = drawing(Oval(0, 0, 12, 6, None, 6), Oval(0, 0, 12, 6, None, 3, STEEL[1]))
    for chain, x in (("chain2_", GATES[0]), ("chain1_", GATES[2])):
        for step in range(-2, 3):
            rig.bone(f"{chain}{step + 3}", link, angle=8 * step,
                     at=(x + 18 * step, 66 + 1.5 * step * step - WALL_DROP))

    return rig.alias("training unitout", "stand", 1.2)


def barracks_door():
    rig = building(scenery.masonry(92, 110, darker(STONE, 0.15), battlements=False),
                   scenery.doorway(74, 96), drop=WALL_DROP)

    leaf = drawing(scenery.doorway(72, 94, LEATHER),
                   stroke("M-12 0 L-12 -88 M12 0 L12 -88", SEAM, 2), Box(0, -22, 70, 6, 1, IRON, 1.5))
    rig.bone("door", drawing(Stamp(leaf, 36)), at=(-36, -WALL_DROP))
    rig.bone("camp_barracklocker", icon("🔒", 36), at=(0, 44 - WALL_DROP))

    rig.animate("stand", 0.8, door=grow(1))
    rig.animate("training", 0.8, door=grow(1, (0.94, 1), 1, (0.97, 1), 1))
    return rig.animate("unitout", 1.4, door=grow({0: 1, 0.22: (0.1, 1), 0.8: (0.1, 1), 1: 1}))


def drill_dust():
    rig = rising(cloud(34, "#efe4c8"), width=90, height=26, seconds=1.2, names="training unitout",
                 lift=6 - WALL_DROP)
    for bone in rig.bones.values():
        bone.opacity = 0 if bone.pictures else 1
    return rig.animate("animation stand", 0.8)


# The pumpkin's fair


def pumpkin():
    rig = add_spells(walker({"pumpkin": cast.PUMPKIN._replace(weapon=None)}, "cast", 136))
    rig.bone("holdstuff", icon("💰", 46), icon("🎁", 46), icon("💸", 46), parent="body", at=(-40, 34),
             opacity=0, z=5)
    rig.bone("snore", icon("💤", 26), parent="body", at=(26, 76), opacity=0, z=5)

    rig.alias("animation", "stand").alias("standplay_1", "spell_2")
    rig.animate("standplay_2", 1.4, head=[move((0, 0), (0, 34), (0, 0), smooth=True),
                                          turn(0, 120, 240, 360)])
    rig.animate("holdgift", 1, weapon=move((-6, 4)),
                holdstuff=[fade(1, 1), move((0, 0), (0, 7), (0, 0), smooth=True)])
    rig.animate("giftgone", 1.2, body=turn(0, -10, 12, 0),
                holdstuff=[move({0.25: (6, -6), 0.6: (-40, 44)}), fade({0: 1, 0.55: 1, 0.65: 0})])
    return rig.animate("sleep", 2.4, head=turn(16, 22, 16, smooth=True),
                       snore=[fade(0, 1, 0), move((0, 0), (8, 16))])


def fair():
    wheels = [Stamp(drawing(Oval(0, 0, 30, 30, LEATHER), Oval(0, 0, 22, 22, DARK_WOOD, 2),
                            stroke("M-22 0 L22 0 M0 -22 L0 22", LEATHER[0], 4)), x, -28)
              for x in (-66, 66)]
    coach = drawing(shade(240), Box(0, -196, 16, 30, 5, GREEN), Oval(0, -112, 104, 78, ORANGE),
                    Oval(0, -112, 60, 78, None, 2, "#c2560f"), window(0, -118, 48, 54), wheels)
    masts = drawing([Stamp(scenery.pole(200), x) for x in (-300, 300)],
                    bunting(-300, 0, -194, (ORANGE, PURPLE)), bunting(0, 300, -194, (ORANGE, PURPLE)),
                    Stamp(scenery.pole(200)))

    rig = Skeleton(600, 240).animate("animation", 2)
    rig.bone("slot", drawing(shade(130), crate(64), Stamp(standing("🎰", 84), 0, -60)), at=(185, -40))
    rig.bone("yard", drawing(yard(700, 190, 50)), parent="slot", at=(-185, 40), z=-3)
    for bone, picture, at, z in (
            ("tent2", masts, (0, 10), -2),
            ("car", coach, (70, 14), -1),
            ("tent1", drawing(shade(270), scenery.stall(220, PURPLE, "🧪🍖📜")), (-110, -30), 0),
            ("chest", drawing(Stamp(chest(66), 0, -26)), (272, -62), 1),
            ("pumpkin1", standing("🎃", 66), (-250, -50), 1),
            ("pumkin2", standing("🎃", 42), (-204, -66), 1),
            ("eyeball", drawing(scenery.plinth(60), Stamp(standing("🔮", 50), 0, -16)), (96, -74), 1)):
        rig.bone(bone, picture, at=at, z=z)
    return rig


# The smithy


def smithy():
    foot = -60
    rig = building(yard(680, 170, 30), shade(380), scenery.masonry(300, 120, battlements=False),
                   Stamp(scenery.doorway(64, 90, DARK_WOOD), -86), window(104, -66),
                   Stamp(scenery.roof(350, 92, RED, 0.66), 0, -116), Stamp(on(disc(54, WOOD),
                                                                             icon("⚒", 40)), 0, -160),
                   Stamp(barrel(), -176, 8), drop=-foot)

    # The game lights the forge's fire at (25, -64).
    forge = drawing(Shape("M-46 -66 L-26 -122 L26 -122 L46 -66 Z", IRON),
                    scenery.masonry(100, 72, darker(STONE), battlements=False),
                    Stamp(scenery.doorway(62, 48, WELL), 0, -14), Stamp(glow(80, ORANGE), 0, -30))
    rig.bone("part1", forge, at=(25, -82), z=2)
    for number in range(1, 5):
        rig.bone(f"point{number}", sparkle(12, ORANGE), at=(12 * number - 5, -40), opacity=0, z=3)
        start = 0.14 * number
        add_motion(rig, "animation stand", **{f"point{number}": [
            move({start: (0, 0), start + 0.4: (4, 44)}),
            fade({start: 0, start + 0.1: 1, start + 0.4: 0})]})

    rig.bone("part2", scenery.masonry(46, 90), at=(100, 92), z=-1)
    add_smoke(rig, "smoke1", (100, 196), SMOKE)

    arms = (anatomy.sword(), anatomy.axe(), anatomy.halberd())
    rack = drawing(shade(130), [Box(x, -36, 8, 72, 2, WOOD) for x in (-48, 48)],
                   [Box(0, y, 108, 8, 2, WOOD) for y in (-18, -58)],
                   [Stamp(arm, 30 * index - 30, -22, 1.3) for index, arm in enumerate(arms)])
    rig.bone("part3", rack, at=(240, -76), z=2)
    return rig.bone("part4", scenery.tower(84, 170, RED), at=(-170, -44), z=-1)


def workbench():
    """The anvil is off to the right, within the smith's reach."""
    table = drawing([Box(x, -18, 9, 36, 2, WOOD) for x in (-46, 46)], Box(0, -40, 116, 12, 3, LEATHER),
                    Emoji("🛡", 36, -28, -62), Emoji("🔨", 32, 22, -60))
    anvil = drawing(Box(0, -16, 56, 32, 4, WOOD),
                    Shape("M-52 -68 L40 -68 L40 -52 L16 -45 L24 -32 L-24 -32 L-16 -47 "
                          "Q-42 -50 -52 -68 Z", IRON))
    rig = building(Stamp(drawing(shade(150), table), -100, -14),
                   Stamp(drawing(shade(110), anvil), 96, -30), size=(300, 100))
    rig.bone("spark", sparkle(52, ORANGE), at=(100, 104), opacity=0)
    return rig.alias("stnd", "stand").animate(
        "indenfifing", 0.8, spark=[grow({0.45: 0.4, 0.6: 1.4}), fade({0.45: 0, 0.5: 1, 0.85: 0})])


# The tents and the league's house


def army_tents():
    """The game writes the population on the sign, at (-105, 56)."""
    sign = drawing(rod("M0 0 L0 -130", WOOD[0], 6), Box(0, -128, 104, 34, 8, DARK_WOOD))
    rig = building(Stamp(sign, -105), shade(280, 30), Stamp(scenery.tent(220, BLUE), 30),
                   Stamp(crate(), -140, 4), Stamp(barrel(42), 156, 8), drop=72)

    rig.bone("yard", drawing(yard(760, 230, 120)), z=-3)
    for bone, width, at, fill in (("tent2", 160, (-250, -50), GREEN), ("tent3", 160, (290, -50), GOLD),
                                  ("tent4", 130, (170, 0), RED)):
        rig.bone(bone, drawing(shade(width * 1.25), scenery.tent(width, fill)), at=at,
                 z=-1 if at[1] else -2)
    return rig


def league_house():
    """The game writes the league's name on the sign, at the bone "bone3"."""
    beams = [Box(x, -128, 9, 70, 1, WOOD, 2) for x in (-176, -126, 126, 176)]
    drape = drawing(Shape("M-16 0 L16 0 L16 52 L0 40 L-16 52 Z", PURPLE), Emoji("⚜", 20, 0, 20))
    rig = building(yard(700, 170, 30), shade(430), scenery.masonry(340, 96, battlements=False),
                   Stamp(scenery.doorway(76, 84, DARK_WOOD), -40), window(-122, -52), window(48, -52),
                   window(120, -52), Box(0, -128, 364, 70, 2, (CREAM, PARCHMENT[1])), beams,
                   Stamp(scenery.roof(410, 76, PURPLE, 0.66), 0, -160), Emoji("🍺", 48, 0, -198),
                   Box(0, -128, 236, 42, 10, DARK_WOOD), [Stamp(drape, x, -156) for x in (-151, 151)],
                   Stamp(barrel(), -196, 6), Stamp(barrel(40), -230, 14), drop=124)

    rig.bone("bone3", at=(0, 0))
    rig.bone("chimney", scenery.masonry(36, 60, battlements=False), at=(110, 74), z=-1)
    add_smoke(rig, "smoke", (110, 136), SMOKE)

    rig.bone("call", glow(150, GOLD), at=(-40, -84), opacity=0, z=1)
    rig.animate("sunmmon", 1.6, call=fade(0.2, 0.9, 0.2))
    return rig.animate("unitin", 0.8, call=fade(0, 1, 0))


skeletons({"camp_barrack": barracks(), "camp_barrackdoor": barracks_door(),
           "camp_barracksmoke": drill_dust()}, "camp_building_1")
skeletons({"camp_army": army_tents(), "camp_union": league_house()}, "camp_building_2")
skeletons({"camp_npc_pumpkin": pumpkin(), "sp_pumpkincar": fair(), "camp_blacksmithstuff": smithy(),
           "camp_npc_smith_stuff": workbench()}, "camp_building_3")
