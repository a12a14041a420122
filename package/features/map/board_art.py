"""What lies over the ground of the world map: fog, shade, and the marks of a walk."""

from kit.art import frames, image_files
from kit.colors import BLACK, GOLD, RED, WHITE, alpha
from kit.data import strings
from kit.drawing import Box, Light, Oval, Shape, Stamp, drawing, stroke
from kit.painters import glow, sign
from kit.rigs.effects import POP
from kit.skeleton import Skeleton, move, skeletons

# The game leaves out the outermost pixels of a fog picture.
FOG_CELL, FOG_BLEED = 64, 1
FOG, FOG_RIM, FOG_WISP = "#9db0dc", "#f2f6ff", "#cdd9f5"
LOWER_LEFT, LOWER_RIGHT, UPPER_RIGHT, UPPER_LEFT = CORNERS = ((-1, 1), (1, 1), (1, -1), (-1, -1))

SIGHT = 128


def fog(*clear_corners, wisps=None):
    """A round cloud on every corner that is hidden. Four cells share each, so they meet without a
    seam, and four of them just cover the cell between."""
    puffs = [[side * FOG_CELL / 2 for side in corner] for corner in CORNERS if corner not in clear_corners]
    return drawing([Light(*at, 63, 63, ((0.7, alpha(BLACK, 0.3)), (1, alpha(BLACK, 0)))) for at in puffs],
                   [Oval(*at, 54, 54, FOG_RIM, 0) for at in puffs],
                   [Light(*at, 52, 52, ((0.88, FOG), (1, alpha(FOG, 0)))) for at in puffs],
                   wisps, size=(FOG_CELL + 2 * FOG_BLEED,) * 2)


def billow(x, y, size):
    outline = stroke("M-20 0 Q-20 -16 -6 -11 Q6 -24 12 -8 Q20 -8 20 0", FOG_WISP, 2.5)
    return Stamp(drawing(outline), x, y, size / 20)


frames({
    "fog_0_0.png": fog(),
    "fog_0_1.png": fog(wisps=Light(0, 0, 31, 22, ((0, alpha(FOG_WISP, 0.3)), (1, alpha(FOG_WISP, 0))))),
    "fog_0_2.png": fog(wisps=billow(-4, 12, 14)),
    "fog_0_3.png": fog(wisps=billow(0, 8, 26)),
    "fog_1_0.png fog_1_1.png fog_1_2.png": fog(LOWER_LEFT),
    "fog_2_0.png fog_2_1.png fog_2_2.png": fog(LOWER_LEFT, LOWER_RIGHT),
    "fog_2_3.png fog_2_4.png fog_2_5.png": fog(LOWER_LEFT, UPPER_LEFT),
    "fog_2_6.png": fog(LOWER_LEFT, UPPER_RIGHT),
    "fog_3_0.png fog_3_1.png fog_3_2.png": fog(LOWER_LEFT, LOWER_RIGHT, UPPER_LEFT),

    # The upper left quarter of a sight circle: the shade stays where it is opaque.
    "eye_shot": drawing(Light(0, 0, 2 * SIGHT, 2 * SIGHT, ((0.3, alpha(WHITE, 0)), (0.49, WHITE), (1, WHITE))),
                        view=(-SIGHT, -SIGHT, SIGHT, SIGHT)),
})

# How much of the full shade lies outside the sight circles.
image_files({"image/minifix.png": drawing(Box(0, 0, 8, 8, 0, alpha(WHITE, 0.38), 0), size=(4, 4))})


def footprint():
    rig = Skeleton(24, 24).bone("path_point", sign("cross", 24, RED), drawing(Oval(0, 0, 8, 6.5, WHITE, 2)))
    return rig.animate("animation", 0.25, path_point=POP)


def trail_arrow():
    """Points up; the game turns it along the road. Large, outlined and lit from below, so that a
    trail reads at a glance on a sandy road."""
    chevron = Shape("M0 -16 L20 4 L12 13 L0 2 L-12 13 L-20 4 Z", GOLD, 3)
    rig = Skeleton(48, 48).bone("bone", drawing(Stamp(glow(52, GOLD), 0, 0), chevron))
    return rig.animate("animation", 0.9, bone=move((0, -5), (0, 5), (0, -5), smooth=True))


skeletons({"map_path_point": footprint(), "map_guidearrow": trail_arrow()}, "war_map_spine")

strings({
    "map_power_over": "Out of action points!",
    "map_power_recover_acc": "Resting: action points return twice as fast",
    "rated_info": "Thanks for rating Varnhollow! 200 gems are yours.",
    "guide_inlay_1": "That is a fine stone you picked up. A pity to leave it in your bag.",
    "guide_inlay_2": "What else would I do with it?",
    "guide_inlay_3": "Set it in your gear, of course! It will lend you its strength.",
    "guide_inlay_4": "Show me how.",
    "guide_gem_soldier_6": "Did you see how those troops fought? That was their gems at work.",
    "guide_gem_soldier_7": "Could my own soldiers carry gems like that?",
    "guide_gem_soldier_8": "They could. Take this one, and choose a troop for it.",
    "guide_gem_soldier_9": "Then let us not keep them waiting.",
})
