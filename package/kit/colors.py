"""The palette. A colour is "#rrggbb" or "#rrggbbaa"; a pair of them is a gradient, top first."""

OUTLINE = "#4a2120"
CREAM = "#fff6e0"
WHITE = "#ffffff"
BLACK = "#000000"

WOOD = ("#9a6a40", "#6b4428")
DARK_WOOD = ("#5c3a24", "#4a2c1b")
PARCHMENT = ("#f6e7c1", "#e6cf9c")
TAN = ("#dcc48e", "#cdb075")
WELL = ("#3d2620", "#2f1b17")
GREEN = ("#8fdc5e", "#45a238")
RED = ("#f0705a", "#bf3a2f")
BLUE = ("#5aa9f0", "#2f6fc0")
GOLD = ("#ffd65e", "#e8962a")
ORANGE = ("#ffa94d", "#dd6418")
PURPLE = ("#b98af2", "#7d49c6")
CYAN = ("#8ceaf0", "#2fa9c4")
PINK = ("#ffb8c8", "#ee7f9d")
NIGHT = ("#57448a", "#352a5c")
STONE = ("#c4bdb0", "#8d857a")
STEEL = ("#eef3f7", "#98a6b5")
IRON = ("#7c8494", "#474d5c")
BONE = ("#fbf7ec", "#d5ccb8")
LEATHER = ("#b98450", "#855430")

# An item's quality, from common upwards.
QUALITIES = (STONE, GREEN, BLUE, GOLD, PURPLE, RED, CYAN)

TEAMS = {"blue": BLUE, "red": RED}


def channels(color):
    """Red, green, blue and alpha, each 0 to 255."""
    return tuple(bytes.fromhex(color[1:].ljust(8, "f")))


def mix(color, other, share):
    pairs = zip(channels(color), channels(other))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def alpha(color, opacity):
    return f"{color[:7]}{round(opacity * 255):02x}"


def shaded(color):
    """The gradient of something in this colour, lit from above."""
    return mix(color, WHITE, 0.2), mix(color, BLACK, 0.16)


def darker(gradient, share=0.22):
    return tuple(mix(color, "#201020", share) for color in gradient)


def middle(fill):
    """The one colour that stands for a colour or a gradient."""
    return fill if isinstance(fill, str) else mix(fill[0], fill[-1], 0.5)
