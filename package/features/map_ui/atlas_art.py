"""The mini map: its book, the small drawing of a map, and the marks on the overview."""

from features.base import _cast as cast
from kit.art import frames
from kit.colors import (BLACK, BLUE, CREAM, DARK_WOOD, GOLD, GREEN, ORANGE, PARCHMENT, PURPLE, RED, STONE,
                        TAN, WELL, WOOD, alpha)
from kit.drawing import Box, Oval, Shape, drawing, stroke
from kit.painters import (bar, board, button, disc, icon, icons, medallion, on, plate, rays, sign,
                          star, triangle, well)
from kit.rigs.figures import face
from kit.skeleton import Skeleton, fade, grow, move, skeletons, turn

CELL = (26, 28)
UP, DOWN, LEFT, RIGHT = 1, 2, 4, 8
ARMS = {UP: (0, -15), DOWN: (0, 15), LEFT: (-14, 0), RIGHT: (14, 0)}
ROAD, VERGE = "#d9a95e", "#7a5230"


def road_cell(passages, bend=0):
    """`bend` bows a straight piece."""
    ends = [end for bit, end in ARMS.items() if passages & bit]
    if len(ends) == 2:
        (x1, y1), (x2, y2) = ends
        path = f"M{x1} {y1} Q{bend} {bend} {x2} {y2}"
    else:
        path = " ".join(f"M0 0 L{x} {y}" for x, y in ends)
    return drawing(stroke(path, VERGE, 13), stroke(path, ROAD, 9), size=CELL)


STRAIGHT = (UP | DOWN, LEFT | RIGHT)
frames({f"minimap_{passages}": road_cell(passages) for passages in range(1, 16) if passages not in STRAIGHT})
frames({f"minimap_{passages}_{look}": road_cell(passages, 3 * look) for passages in STRAIGHT for look in (0, 1)})


def raised(picture, width, height):
    """On a canvas that leaves room above it for its name."""
    return drawing(picture, size=(width, height))


def boss_head(outfit):
    return on(disc(76, RED), face(outfit, 72), 0.84)


ogre, giant, medusa, death_knight = cast.BOSSES.values()
frames({
    "mm_small_star": star(24),
    "mm_small_stargray": star(24, STONE),
    "mm_big_star": star(34),
    "mm_locked": icon("🔒", 28),
    "mm_heading": plate(21, 21, alpha("#b8935a", 0.3)),
    "mini_map_button": button(120, 48, GREEN),
    "map_coner1": drawing(Shape("M-32 -8 L22 -8 Q30 -8 30 0 L30 54 L16 40 L16 6 L-18 6 Z", GOLD), size=(64, 112)),
    "ui_eye_opened": on(button(60, 60, BLUE), "👁"),
    "notify_28_28 notify_28_28.png": on(disc(28, RED), sign("alert"), 0.66),

    "minimap_point0.png": on(disc(48, ORANGE), "⚔"),
    "minimap_point3.png": on(disc(48, GREEN), sign("check"), 0.62),
    "minimap_point1.png": drawing(Oval(0, 0, 5, 5, alpha("#4a2120", 0.4), 0), size=(18, 18)),
    "minimap_point2.png": drawing(Oval(0, 0, 6.5, 6.5, GOLD, 2), size=(18, 18)),
    "minimap_abattoir_color.png": raised(icon("🏟", 78), 80, 160),
    "minimap_portal_color.png": raised(medallion("👹", PURPLE, 72), 112, 186),
    "minimap_pvp_color.png": raised(icon("⚔", 72), 180, 120),

    "strategicmap_boss": boss_head(cast.SMITH),
    "strategicmap_boss_2": boss_head(cast.enraged(cast.SMITH)),
    "strategicmap_boss2": boss_head(ogre),
    "strategicmap_boss2_2": boss_head(cast.enraged(ogre)),
    "strategicmap_boss3": boss_head(giant),
    "strategicmap_medusa": boss_head(medusa),
    "strategicmap_medusa_2": boss_head(cast.enraged(medusa)),
    "strategicmap_deathknight": boss_head(death_knight),
    "ui_mapbosshp_bg": well(80, 16),
    "ui_mapbosshp": bar(74, 10, RED),

    "maptipbackground": board(61, 61, (CREAM, CREAM), 16),
    "maptipbackgroundarrow": triangle(20, 14, CREAM, 180),
    **icons(44, {"maptiparmy": "🛡", "maptipdetify": "🔨", "maptipmoney": "🪙", "maptipmoneymax": "💰"}),

    # The targets of a map. Each is placed by its corner, and has its middle at the same point.
    "ic_destroy_camp.png": drawing(icon("🏰", 120, "🔥"), size=(150, 130)),
    "ic_find_tool.png": drawing(icon("🏺", 120, "🔍"), size=(150, 130)),
    "ic_destroy_army.png": drawing(icon("⚔", 120, "💀"), size=(150, 130)),
    "ic_destroy_boss.png": drawing(icon("👹", 120, "👑"), size=(230, 150)),
    "ic_weekly_fight.png": drawing(icon("🏆", 112), size=(330, 120)),
    "mm_empty_star": star(72, WELL),
}, sheet="map_mini2")


def atlas():
    pages = drawing(Box(0, 0, 924, 600, 24, WOOD, 3), Box(0, 0, 900, 576, 16, DARK_WOOD, 0),
                    Box(-247, 0, 392, 560, 12, PARCHMENT), Box(199, 0, 488, 560, 12, TAN),
                    Box(200, -6, 466, 523, 3, WELL, 0),
                    [Box(-48, y, 26, 10, 5, GOLD, 2) for y in range(-220, 221, 88)])

    rig = Skeleton(924, 600, detail=0.75).bone("shade", drawing(Box(0, 0, 16, 16, 0, alpha(BLACK, 0.5), 0)), scale=160)
    rig.bone("book", pages, at=(0, 11))
    # The buttons are placed by these.
    rig.bone("bone4", at=(311, -240)).bone("bone5", at=(483, 306))

    rig.animate("open", 0.5, book=grow({0: (0.02, 0.9), 0.75: 1, 1: 1}, smooth=True), shade=fade(0, 1))
    rig.animate("stand", 1)
    return rig.animate("close", 0.3, book=grow(1, (0, 0.9), smooth=True), shade=fade(1, 0))


def pointing_finger():
    """The game puts it 50 to the right of the place that it means, and plays it twice as fast."""
    rig = Skeleton(70, 70).bone("hand", icon("👈", 60), at=(0, 14))
    return rig.animate("action", 4, hand=move(*[(20, 0), (0, 0)] * 4, (20, 0), smooth=True))


def earned_star():
    """It stays, in the place of the empty star."""
    rig = Skeleton(140, 140).bone("light", rays(130)).bone("star", star(72))
    return rig.animate("animation", 0.9, light=[fade(0, 1, 0), turn(0, 80)],
                       star=[grow({0: 3, 0.3: 0.9, 0.45: 1.1, 0.6: 1, 1: 1}), fade({0: 0, 0.2: 1, 1: 1})])


skeletons({"ui_bookmap": atlas(), "map_mini_finger": pointing_finger(), "star_levefinished": earned_star()})
