"""The title screen and the transitions between scenes."""

from features.base import _cast as cast
from kit import scenery
from kit.art import frames, image_files
from kit.colors import BLUE, CREAM, CYAN, GOLD, NIGHT, RED, WHITE, WOOD
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, Text, drawing, rod
from kit.painters import cloud, glow, label, plate, ribbon, ring, sparkle, well
from kit.rigs.effects import DIGITS, FLASH, burst, fading, twinkling
from kit.rigs.figures import full_length
from kit.rigs.props import BOB
from kit.skeleton import Skeleton, fade, grow, move, skeletons, turn

REGIONS = ("", "_tra", "_cn", "_kr", "_ma")

LOGO = drawing(Emoji("⚔", 130, 0, -44), Stamp(ribbon(560, 116, RED), 0, 22),
               Text("Varnhollow", 78, 0, 16, GOLD))


def title_screen():
    castle = drawing([Stamp(scenery.tower(62, 130, BLUE), x) for x in (-120, 120)],
                     Stamp(scenery.tower(84, 140, BLUE)), scenery.masonry(210, 84),
                     scenery.doorway(54, 64))
    allies = ((cast.PIKEMEN["pikeman_royal"], 345, 420, 1.05),
              (cast.HEROES["undead"], 70, 425, 1.4),
              (cast.HEROES["elf"], 265, 440, 1.4), (cast.HEROES["orc"], 140, 520, 1.5))
    foes = ((cast.MONSTERS["skull"], 635, 420, 1.05), (cast.BOSSES["orge"], 865, 490, 2.0),
            (cast.GOBLINS["goblin_crazy"], 730, 440, 1.3))

    def figure(outfit, x, y, scale, friendly):
        picture = full_length(outfit._replace(cloth=outfit.cloth or (BLUE if friendly else RED)))
        return [Oval(x, y, 28 * scale, 8 * scale, "#00000038", 0),
                Stamp(picture, x, y, scale, flip=friendly)]

    return drawing(scenery.landscape(scenery.MEADOW, 962, 642, 330), Stamp(castle, 481, 385, 0.85),
                   [figure(*ally, True) for ally in allies], [figure(*foe, False) for foe in foes],
                   Stamp(LOGO, 481, 125), view=(0, 0, 962, 642))


image_files({f"image/ui_openning{region}.jpg": title_screen() for region in REGIONS})
frames({
    "ss_logo": LOGO.scaled(0.5),
    "ss_bluecloud1": cloud(180, "#cfe6f7"),
    "ss_bluecloud2": cloud(130, "#cfe6f7"),
    "ss_camp_upcloud2": cloud(300),
    "ss_camp_upcloud3": cloud(210),
})


def curtain():
    """Clouds close over the widest screen. "gp" and "ss_loadingboard" place the progress bar."""
    rig = Skeleton(1600, 640)
    rig.bone("sky", plate(16, 16, ("#5ab4e0", "#3f86c0"), 0),
                                               scale=110)
    tracks = {"sky": fade(0, 0.3, 1, 1)}
    puff = cloud(420)
    for index, (x, y) in enumerate(((-520, 250), (520, 270), (-400, -320), (430, -310), (-720, -90),
                                    (720, -60))):
        rig.bone(f"cloud{index}", puff, at=(x, y), scale=1.4)
        tracks[f"cloud{index}"] = move((x * 1.6, 0), (0, 0), smooth=True)

    rig.bone("groove", well(492, 39), at=(0, -90))
    tracks["groove"] = fade({0: 0, 0.8: 0, 1: 1})
    rig.bone("logo", LOGO, at=(0, 70)).bone("gp", at=(-240, -90)).bone("ss_loadingboard",
                                                                       at=(0, -110))
    return rig.animate("born animation", 0.6, logo=[grow({0.4: 0, 0.85: 1.1, 1: 1})], **tracks)


def airship():
    ship = drawing(rod("M-70 -20 L-56 56 M70 -20 L56 56 M0 0 L0 56", CREAM, 2),
                   Shape("M-120 -70 L-180 -116 L-168 -70 L-180 -24 Z", RED),
                   Oval(0, -70, 150, 68, RED),
                   Oval(0, -70, 150, 30, CREAM), Stamp(cast.PUMPKIN_HEAD, 30, 36, flip=True),
                   Shape("M-90 52 L104 52 Q80 104 40 104 L-56 104 Q-86 94 -90 52 Z", WOOD),
                   Box(6, 54, 200, 10, 4, GOLD))
    rig = Skeleton(360, 280).bone("ship", ship, at=(0, 40)).bone("gp", at=(-240, -130))
    return rig.animate("animation", 2.4, ship=[BOB, turn(-2, 2, -2, smooth=True)])


def round_banner():
    """Shows "Round", then "bone" and "bone2" as tens and units, and "bone4" after the stroke."""
    rig = Skeleton(420, 90).bone("board", ribbon(440, 90, NIGHT))
    rig.bone("word", label("Round", 48), parent="board", at=(-64, 4))
    for bone, x in (("bone", 28), ("bone2", 56), ("bone7", 146), ("bone4", 116)):
        rig.bone(bone, *DIGITS, parent="board", at=(x, 4), scale=1.3)
    rig.bone("bone3", label("/", 44, GOLD), parent="board", at=(86, 4))
    tracks = fading(rig) | {"board": [grow({0: 0.3, 0.15: 1.15, 0.25: 1}), FLASH]}
    return rig.animate("animation", 1.6, **tracks)


def spotlight():
    rig = Skeleton(160, 64).bone("ring", ring(170, GOLD, 68))
    rig.bone("light", glow(150, GOLD, 240), at=(0, 70))
    return rig.animate("animation", 1.4, ring=grow(1, 1.1, 1, smooth=True),
                       light=fade(0.3, 0.6, 0.3))


def logo():
    rig = Skeleton(560, 200, detail=1.3).bone("logo", LOGO)
    return rig.animate("animation", 1.8,
                       logo=[grow({0: 0.7, 0.2: 1.05, 0.3: 1}), fade({0: 0, 0.2: 1})])


skeletons({
    **{f"{name}{region}": curtain() for name in ("transistion_clouds", "transition_common")
       for region in REGIONS},
    "transition_airship": airship(),
    "transition_battle_round": round_banner(),
    "map_screenswitch": burst(ring(240, WHITE), sparkle(40, GOLD), 220, 0.6),
    "hero_select": spotlight(),
}, "guide_effect")

skeletons({"ui_login_logo": logo(), "ui_login_dy": logo(),
           "ui_login_logoIces": twinkling(sparkle(40, CYAN), 320)},
          "ui_login")
