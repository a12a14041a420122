"""Everyday pictures: boards, buttons, bars, icons and lights. Each is centred on its origin."""

from kit.colors import (BLACK, CREAM, GOLD, OUTLINE, PARCHMENT, WELL, WHITE, WOOD, alpha, darker,
                        middle, mix)
from kit.drawing import (Box, Emoji, Light, Oval, Shape, Stamp, Text, around, drawing, polygon, rod,
                         stroke)

SHEEN = alpha(WHITE, 0.3)


def board(width, height, fill=WOOD, radius=12, line=3):
    """An outlined board with an inner highlight. Cap insets should exceed `radius`."""
    inset = 2 * line + 2
    return drawing(Box(0, 0, width - line, height - line, radius, fill, line),
                   Box(0, 0, width - inset, height - inset, radius - line, None, 1.5, SHEEN),
                   size=(width, height))


def plate(width, height, fill=WELL, radius=8):
    """A flat area without an outline."""
    return drawing(Box(0, 0, width, height, radius, fill, 0), size=(width, height))


def well(width, height, radius=None):
    """The dark hollow behind a number or a bar."""
    return board(width, height, WELL, radius or height / 2, 2)


def panel(width, height, inner=PARCHMENT, rim=12):
    """A wooden frame around a sheet."""
    return drawing(board(width, height, WOOD, 20),
                   Box(0, 0, width - 2 * rim, height - 2 * rim, 10, inner), size=(width, height))


def button(width, height, fill, radius=14):
    """A board that stands out: it has a lip below and a gleam above."""
    return drawing(Box(0, 0, width - 3, height - 3, radius, darker(fill, 0.35), 0),
                   Box(0, -2, width - 3, height - 7, radius, fill, 0),
                   Box(0, -2, width - 9, height - 12, radius - 3, None, 1.5, SHEEN),
                   Box(0, 0, width - 3, height - 3, radius, None, 3), size=(width, height))


def disc(size, fill):
    return board(size, size, fill, size / 2, 3 if size > 32 else 2)


def bar(width, height, fill):
    """The filling of a progress bar."""
    return drawing(Box(0, 0, width, height, height / 2, fill, 0),
                   Box(0, -height * 0.22, width - height * 0.6, height * 0.24, height, SHEEN, 0),
                   size=(width, height))


def border(width, height, color, radius=12, line=4, fill=None):
    """A hollow frame, to mark a choice."""
    return drawing(Box(0, 0, width - line, height - line, radius, fill, line, color),
                   size=(width, height))


def icon(char, size=64, badge=None, **style):
    """An outlined emoji, with a small second one in its corner if `badge` is given.

    `style` is any of Emoji's angle, flip, tint and outlined.
    """
    corner = size * 0.25
    main = Emoji(char, size * (0.8 if style.get("angle") else 1), **style)
    return drawing(main, badge and Emoji(badge, size * 0.5, corner, corner), size=(size, size))


def icons(size, emoji_by_name):
    """An icon for each name, from one emoji or from two separated by a space."""
    def paint(char, badge=None):
        return icon(char, size, badge)

    return {name: paint(*chars.split()) for name, chars in emoji_by_name.items()}


def on(backing, content, share=0.74):
    """`content`, an emoji or a picture, in the middle of `backing`."""
    size = min(backing.width, backing.height) * share
    face = Emoji(content, size) if isinstance(content, str) else content.fitted(size)
    return drawing(backing, face, size=(backing.width, backing.height))


def tile(content, fill, size=76):
    return on(board(size, size, fill), content)


def medallion(content, fill, size=64):
    return on(disc(size, fill), content, 0.64)


def pile(char, count, size=96):
    """A heap of up to six of one thing."""
    spots = ((0, 12), (-22, 16), (22, 18), (-12, -8), (14, -6), (0, -26))[:count]
    return drawing([Emoji(char, 48, x, y) for x, y in reversed(spots)]).fitted(size)


def label(text, size, fill=CREAM):
    return drawing(Text(text, size, fill=fill))


_SIGNS = {
    "cross": "M-12 -12 L12 12 M12 -12 L-12 12",
    "check": "M-14 1 L-4 12 L15 -12",
    "plus": "M-14 0 L14 0 M0 -14 L0 14",
    "minus": "M-14 0 L14 0",
    "equal": "M-13 -7 L13 -7 M-13 7 L13 7",
    "pause": "M-8 -13 L-8 13 M8 -13 L8 13",
    "menu": "M-14 -12 L14 -12 M-14 0 L14 0 M-14 12 L14 12",
    "back": "M-5 -15 L-15 -6 L-5 3 M-14 -6 L4 -6 C19 -6 19 14 4 14 L-4 14",
    "again": "M13 6 C6 22 -16 14 -14 -2 C-12 -16 6 -18 13 -6 M15 -16 L14 -4 L3 -4",
    "swap": "M-14 -8 L14 -8 L7 -15 M14 8 L-14 8 L-7 15",
    "info": "M0 -2 L0 14 M0 -14 L0 -13.5",
    "alert": "M0 -14 L0 2 M0 14 L0 13.5",
}


def sign(name, size=40, color=CREAM):
    """A drawn symbol: cross, check, plus, minus, equal, pause, menu, back, again, swap..."""
    return drawing(rod(_SIGNS[name], middle(color), 6.5), size=(44, 44)).sized(size)


def arrow(size, fill=GOLD, angle=0):
    """Points up, or `angle` degrees clockwise from there."""
    shape = drawing(Shape("M0 -21 L19 1 L9 1 L9 20 L-9 20 L-9 1 L-19 1 Z", fill))
    return drawing(Stamp(shape, angle=angle), size=(46, 46)).sized(size)


def triangle(width, height, fill, angle=0):
    """Points down before it is turned: the tail of a bubble."""
    x, y = width / 2 - 2, height / 2 - 2
    shape = drawing(Shape(polygon([(-x, -y), (x, -y), (0, y)]), fill))
    size = (height, width) if angle % 180 else (width, height)
    return drawing(Stamp(shape, angle=angle), size=size)


def star_path(points, outer, inner):
    tips, dents = around(points, outer), around(points, inner, -90 + 180 / points)
    return polygon(corner for pair in zip(tips, dents) for corner in pair)


def star(size, fill=GOLD, points=5, waist=0.52):
    return drawing(Shape(star_path(points, 22, 22 * waist), fill),
                   Shape(star_path(points, 16, 16 * waist), alpha(WHITE, 0.22), 0),
                   size=(48, 48)).sized(size)


def sparkle(size, color=WHITE):
    return drawing(glow(size, color).faded(0.6),
                   Shape(star_path(4, size / 2, size / 9), mix(middle(color), WHITE, 0.7), 0),
                   size=(size, size))


def glow(width, color=GOLD, height=None):
    color, height = middle(color), height or width
    stops = ((0, mix(color, WHITE, 0.6)), (0.35, alpha(color, 0.7)), (1, alpha(color, 0)))
    return drawing(Light(0, 0, width / 2, height / 2, stops), size=(width, height))


def ring(width, color=GOLD, height=None):
    """A ring of light; give a `height` to lay it on the ground."""
    color, height = middle(color), height or width
    stops = ((0.45, alpha(color, 0)), (0.76, alpha(color, 0.75)), (0.84, mix(color, WHITE, 0.5)),
             (1, alpha(color, 0)))
    return drawing(Light(0, 0, width / 2, height / 2, stops), size=(width, height))


def rays(size, color=GOLD):
    color = middle(color)
    beam = drawing(Shape("M0 0 L-9 -49 L9 -49 Z", (alpha(color, 0), alpha(color, 0.95)), 0))
    beams = [Stamp(beam, angle=angle) for angle in range(0, 360, 36)]
    return drawing(beams, glow(64, color), size=(100, 100)).sized(size)


def shadow(width, height=None):
    height = height or width * 0.36
    return drawing(Oval(0, 0, width / 2, height / 2, alpha(BLACK, 0.24), 0), size=(width, height))


def cloud(width, color=WHITE):
    lumps = ((-28, 7, 19), (28, 8, 18), (-9, -8, 23), (14, -4, 20), (0, 13, 18))
    shade = mix(middle(color), "#506080", 0.22)
    return drawing([Oval(x, y + 2, r, r * 0.9, shade, 0) for x, y, r in lumps],
                   [Oval(x, y - 1, r - 1, r * 0.84, middle(color), 0) for x, y, r in lumps],
                   size=(100, 66)).sized(width)


def orb(size, fill, content=None):
    ball = drawing(Oval(0, 0, 22, 22, fill), Oval(-7, -10, 8, 5, alpha(WHITE, 0.55), 0),
                   size=(48, 48)).sized(size)
    return on(ball, content, 0.6) if content else ball


def gem(size, fill):
    return drawing(Shape("M-12 -17 L12 -17 L22 -5 L0 21 L-22 -5 Z", fill),
                   Shape("M-11 -15 L11 -15 L7 -5 L-7 -5 Z", alpha(WHITE, 0.45), 0),
                   stroke("M-20 -5 L20 -5 M-7 -5 L0 18 L7 -5", alpha(WHITE, 0.5), 1.2),
                   size=(48, 48)).sized(size)


def potion(size, fill):
    flask = "M-6 -16 L-6 -8 C-25 -1 -21 22 0 22 C21 22 25 -1 6 -8 L6 -16 Z"
    return drawing(Shape(flask, "#e4f3f7", 0),
                   Shape("M-16 2 C-21 14 -11 22 0 22 C11 22 21 14 16 2 Z", fill, 0),
                   stroke(flask, OUTLINE, 2.5), Box(0, -18, 17, 8, 3, WOOD),
                   Oval(-8, 7, 2.5, 4.5, alpha(WHITE, 0.7), 0), size=(48, 48)).sized(size)


def chest(size, fill=WOOD, trim=GOLD):
    return drawing(Box(0, 10, 42, 20, 3, darker(fill, 0.12)),
                   Shape("M-21 1 C-23 -22 23 -22 21 1 Z", fill),
                   [Box(x, 3, 6, 33, 2, trim, 2) for x in (-13, 13)],
                   Box(0, 2, 9, 11, 3, trim, 2), Oval(0, 2, 1.4, 2, OUTLINE, 0),
                   size=(48, 48)).sized(size)


def scroll(content, size=76):
    paper = drawing(Box(0, 0, 54, 60, 3, PARCHMENT),
                    [Box(0, y, 68, 11, 5, darker(PARCHMENT, 0.12)) for y in (-30, 30)],
                    size=(76, 76)).sized(size)
    return on(paper, content, 0.6)


def ribbon(width, height, fill):
    """A title banner with swallow tails."""
    x, y = width / 2 - 2, height / 2 - 2
    tail = drawing(Shape(polygon([(x - height, 10 - y), (x, 10 - y), (x - 12, 5), (x, y),
                                  (x - height, y)]), darker(fill)))
    return drawing(tail, Stamp(tail, flip=True),
                   Stamp(board(width - height * 0.9, height - 8, fill, 8), 0, -4),
                   size=(width, height))


def flip_book(width, height, columns, pictures):
    """Pictures in a grid, left to right and then downwards."""
    rows = -(-len(pictures) // columns)
    cell_width, cell_height = width // columns, height // rows
    cells = [Stamp(picture.fitted(cell_width - 2, cell_height - 2),
                   (index % columns + 0.5) * cell_width, (index // columns + 0.5) * cell_height)
             for index, picture in enumerate(pictures)]
    return drawing(cells, view=(0, 0, width, height))
