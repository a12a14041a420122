"""What the camp's ground and buildings are put together from. Origins are at the foot."""

from kit.colors import (BLACK, CREAM, DARK_WOOD, GOLD, IRON, LEATHER, OUTLINE, TAN, WOOD, alpha,
                        darker)
from kit.drawing import Box, Light, Oval, Shape, Stamp, drawing, polygon, stroke
from kit.rigs.props import prop
from kit.skeleton import turn

EARTH = ("#dcbd84", "#c9a468")
LEAVES = ("#6fbf4f", "#3f8a3c")
SEAM = alpha(OUTLINE, 0.35)


def building(*layers, drop=0, shift=0, size=None):
    """A skeleton that keeps still. Its foot lies `drop` below the point where the game puts it."""
    picture = drawing(Stamp(drawing(*layers), shift, drop))
    return prop(picture, idle=turn(0), grounded=False, size=size)


def shade(width, x=0):
    stops = ((0, alpha(BLACK, 0.3)), (0.7, alpha(BLACK, 0.2)), (1, alpha(BLACK, 0)))
    return Light(x, 0, width / 2, min(width / 8, 26), stops)


def yard(width, depth, y=0):
    """Trodden earth that fades into the grass."""
    stops = ((0, alpha(EARTH[0], 0.95)), (0.72, alpha(EARTH[0], 0.85)), (1, alpha(EARTH[0], 0)))
    return Light(0, y, width / 2, depth / 2, stops)


def stake(height):
    outline = polygon([(-12, 0), (-12, 14 - height), (0, -height), (12, 14 - height), (12, 0)])
    return drawing(Shape(outline, LEATHER, 2), stroke(f"M4 -4 L4 {18 - height}", SEAM, 1.4),
                   stroke("M-12 -18 L12 -18", DARK_WOOD[0], 3))


def bush(width):
    lumps = ((-30, -16, 22), (30, -15, 21), (0, -26, 29))
    return drawing([Oval(x, y, radius, radius * 0.85, LEAVES, 2) for x, y, radius in lumps],
                   [Oval(x, y, 3, 3, "#f0705a", 0) for x, y in ((-28, -20), (6, -34), (26, -14))]
                   ).scaled(width / 100)


def barrel(height=48):
    return drawing(Shape("M-15 0 Q-24 -24 -15 -48 L15 -48 Q24 -24 15 0 Z", LEATHER),
                   stroke("M-18 -12 L18 -12 M-18 -36 L18 -36", IRON[1], 3.5),
                   Oval(0, -48, 15, 4, darker(WOOD), 2)).scaled(height / 48)


def crate(size=40):
    return drawing(Box(0, -20, 40, 40, 2, TAN), stroke("M-17 -3 L17 -37", SEAM, 5),
                   Box(0, -20, 31, 31, 1, None, 1.5, SEAM)).scaled(size / 40)


def window(x, y, width=34, height=38):
    return [Box(x, y, width, height, 4, GOLD),
            stroke(f"M{x} {y - height / 2} L{x} {y + height / 2} "
                   f"M{x - width / 2} {y} L{x + width / 2} {y}", OUTLINE, 2),
            Box(x, y + height / 2 + 2, width + 10, 6, 2, WOOD, 2)]


def bunting(left, right, y, fills):
    """A line of little flags that sags between two points."""
    count, middle = int((right - left) // 26), (left + right) / 2
    spots = [(left + (right - left) * share, y + 88 * share * (1 - share))
             for share in ((index + 0.5) / count for index in range(count))]
    return [stroke(f"M{left} {y} Q{middle} {y + 44} {right} {y}", OUTLINE, 2),
            [Shape(polygon([(x - 9, top), (x + 9, top), (x, top + 20)]),
                   (*fills, CREAM)[index % (len(fills) + 1)], 1.6)
             for index, (x, top) in enumerate(spots)]]
