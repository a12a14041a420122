"""The marks on the battlefield's grid, and the bars over its fighters."""

from kit.art import frames, image_files
from kit.colors import GOLD, GREEN, PURPLE, RED, WHITE, alpha
from kit.drawing import Shape, Stamp, drawing, stroke
from kit.painters import bar, border, well
from kit.skeleton import refine

CELL = 61

# The game hangs a bar at 0.6 of a figure's height. Empty room below lifts it off the face.
# The pet's power bar raises its label by the same room (kBarPictureRoom in unit_bars.cpp).
BAR_LIFT = 17


def mark(size, color, opacity, *details):
    return drawing(border(size - 3, size - 3, alpha(color, min(opacity + 0.45, 1)), 8, 2.5,
                          alpha(color, opacity)), *details, size=(size, size))


def chevrons(fill):
    """The arrow that flies over a fighter's reach. It leaves most of its picture empty."""
    shape = drawing(Shape("M-10 -15 L2 -15 L15 0 L2 15 L-10 15 L2 0 Z", fill, 2))
    return drawing(Stamp(shape.faded(0.6), -26, 0), Stamp(shape, -8, 0), size=(126, 126))


def lifted(picture, width, height):
    return drawing(Stamp(picture, 0, -BAR_LIFT / 2), size=(width, height + BAR_LIFT))


frames({
    "war_grid_1": mark(CELL, WHITE, 0.26),
    "war_grid_task": mark(CELL, "#3a2a28", 0.22,
                          stroke("M-11 -11 L11 11 M11 -11 L-11 11", alpha("#3a2a28", 0.4), 4)),
    "war_grid_red": mark(CELL, RED[0], 0.22),
    # The game scales this one as a square of two cells.
    "war_grid_cover": mark(2 * CELL, GOLD[0], 0.55),

    # A bar lies 5 pixels from its board's left edge and 10 from its lower one.
    "ui_battlehpboard": lifted(well(46, 12), 50, 27),
    "ui_battlehpbar": lifted(bar(40, 7, GREEN), 40, 7),
    "ui_battlehpbarenemy": lifted(bar(40, 7, RED), 40, 7),
    "ui_battlebosshp": lifted(bar(40, 7, PURPLE), 40, 7),
    "ui_battlepetbar": lifted(bar(40, 7, GOLD), 40, 7),
})
image_files({"image/ui_battlerangarrow.png": chevrons(RED),
             "image/ui_battlerangarrowgreen.png": chevrons(GREEN)})

# The game lowers the bars of the first two by a cell. With this much headroom all three clear
# their heads; the medusa's lies at her feet.
for boss, headroom in {"orge": 1.95, "oneeye": 1.95, "deathknight": 1.45}.items():
    refine(f"war_boss_{boss}").height *= headroom
