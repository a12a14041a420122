"""The marks on the battlefield's grid, and the bars over its fighters."""

from kit.art import frames, image_files
from kit.colors import GOLD, GREEN, PURPLE, RED, WHITE, alpha
from kit.drawing import Shape, Stamp, drawing, stroke
from kit.painters import bar, border, well

CELL = 61


def mark(size, color, opacity, *details):
    return drawing(border(size - 3, size - 3, alpha(color, min(opacity + 0.45, 1)), 8, 2.5,
                          alpha(color, opacity)), *details, size=(size, size))


def chevrons(fill):
    """The arrow that flies over a fighter's reach. It leaves most of its picture empty."""
    shape = drawing(Shape("M-10 -15 L2 -15 L15 0 L2 15 L-10 15 L2 0 Z", fill, 2))
    return drawing(Stamp(shape.faded(0.6), -26, 0), Stamp(shape, -8, 0), size=(126, 126))


frames({
    "war_grid_1": mark(CELL, WHITE, 0.26),
    "war_grid_task": mark(CELL, "#3a2a28", 0.22,
                          stroke("M-11 -11 L11 11 M11 -11 L-11 11", alpha("#3a2a28", 0.4), 4)),
    "war_grid_red": mark(CELL, RED[0], 0.4),
    # The game scales this one as a square of two cells.
    "war_grid_cover": mark(2 * CELL, GOLD[0], 0.55),

    # A bar lies 5 pixels from its board's left edge and 10 from its lower one.
    "ui_battlehpboard": drawing(well(46, 12), size=(50, 27)),
    "ui_battlehpbar": bar(40, 7, GREEN),
    "ui_battlehpbarenemy": bar(40, 7, RED),
    "ui_battlebosshp": bar(40, 7, PURPLE),
    "ui_battlepetbar": bar(40, 7, GOLD),
})
image_files({"image/ui_battlerangarrow.png": chevrons(RED),
             "image/ui_battlerangarrowgreen.png": chevrons(GREEN)})
