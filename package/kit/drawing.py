"""Pictures as plain data: layers of shapes, emoji and text around an origin, with y downwards.

Nothing is painted here. A picture is rendered only when a file that holds it is out of date.
"""

import math
import re
from collections import namedtuple
from functools import lru_cache

from kit import cache
from kit.colors import CREAM, OUTLINE

LINE = 2.5

# `path` is in SVG notation: absolute M, L, Q, C and Z. `fill` is a colour, a gradient or None.
Shape = namedtuple("Shape", "path fill line edge", defaults=(LINE, OUTLINE))
Box = namedtuple("Box", "x y width height radius fill line edge", defaults=(LINE, OUTLINE))
Oval = namedtuple("Oval", "x y rx ry fill line edge", defaults=(LINE, OUTLINE))

# A soft light. `stops` are (share of the radius, colour), from the centre outwards.
Light = namedtuple("Light", "x y rx ry stops")
Emoji = namedtuple("Emoji", "char size x y angle flip tint outlined",
                   defaults=(0, 0, 0, False, None, True))
Text = namedtuple("Text", "text size x y fill", defaults=(0, 0, CREAM))

# Another picture, with its origin at (x, y). `angle` is clockwise, in degrees.
Stamp = namedtuple("Stamp", "picture x y scale angle flip", defaults=(0, 0, 1, 0, False))


class Picture:
    """`view` (left, top, width, height) is the part of the layers that shows."""

    def __init__(self, layers, view, size=None, filters=()):
        self.layers = layers
        self.view = view
        self.width, self.height = (max(1, round(side)) for side in size or view[2:])
        self.filters = filters
        self.key = cache.digest(layers, view, self.width, self.height, filters)

    def __repr__(self):
        return self.key

    def sized(self, width, height=None):
        """The same drawing on `width` x `height` pixels; in proportion if only one is given."""
        height = height or width * self.view[3] / self.view[2]
        return Picture(self.layers, self.view, (width, height), self.filters)

    def scaled(self, factor):
        return self.sized(self.width * factor, self.height * factor)

    def tinted(self, color):
        """Keeps light and shade, and replaces every hue with `color`."""
        return self._filtered("tint", color)

    def gray(self):
        return self.tinted("#8a8a8a")

    def faded(self, opacity):
        return self._filtered("fade", opacity)

    def fitted(self, width, height=None):
        """Centred on a canvas of this size, as large as fits."""
        height = height or width
        scale = min(width / self.width, height / self.height)
        x, y = self.center()
        return drawing(Stamp(self, -x * scale, -y * scale, scale), size=(width, height))

    def center(self):
        """Where the middle of the picture lies from its origin, in pixels."""
        left, top, width, height = self.view
        return (left / width + 0.5) * self.width, (top / height + 0.5) * self.height

    def _filtered(self, name, argument):
        filters = self.filters + ((name, argument),)
        return Picture(self.layers, self.view, (self.width, self.height), filters)


def drawing(*layers, size=None, view=None):
    """A picture of `layers`, back to front. Lists are flattened, None is skipped, and a picture
    is stamped at the origin.

    The canvas is `size` around the origin, or `view`, or else just holds the layers.
    """
    layers = tuple(_flatten(layers))
    if size:
        view = (-size[0] / 2, -size[1] / 2, *size)
    return Picture(layers, view or _bounds_of_all(layers))


def stroke(path, color, width):
    return Shape(path, None, width, color)


def rod(path, color, width):
    """An outlined stroke: a shaft, a rope, a limb."""
    return [stroke(path, OUTLINE, width + 2 * LINE - 1), stroke(path, color, width)]


def polygon(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def around(count, radius, start=-90):
    """`count` points on a circle, clockwise from the angle `start`."""
    angles = (math.radians(start + 360 * index / count) for index in range(count))
    return [(round(radius * math.cos(a), 1), round(radius * math.sin(a), 1)) for a in angles]


@lru_cache(maxsize=None)
def parse_path(path):
    return [(command, [float(number) for number in numbers.split()])
            for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", path)]


def _flatten(layers):
    for layer in layers:
        if isinstance(layer, list):
            yield from _flatten(layer)
        elif isinstance(layer, Picture):
            yield Stamp(layer)
        elif layer is not None:
            yield layer


def _bounds_of_all(layers):
    lefts, tops, rights, bottoms = zip(*map(_bounds, layers))
    left, top = math.floor(min(lefts)) - 1, math.floor(min(tops)) - 1
    return left, top, math.ceil(max(rights)) + 1 - left, math.ceil(max(bottoms)) + 1 - top


def _bounds(layer):
    """Left, top, right and bottom; never too small, sometimes generous."""
    def centered(rx, ry):
        return layer.x - rx, layer.y - ry, layer.x + rx, layer.y + ry

    match layer:
        case Shape():
            numbers = [number for _, values in parse_path(layer.path) for number in values]
            xs, ys, edge = numbers[0::2], numbers[1::2], layer.line / 2
            return min(xs) - edge, min(ys) - edge, max(xs) + edge, max(ys) + edge
        case Box():
            return centered((layer.width + layer.line) / 2, (layer.height + layer.line) / 2)
        case Oval():
            return centered(layer.rx + layer.line / 2, layer.ry + layer.line / 2)
        case Light():
            return centered(layer.rx, layer.ry)
        case Emoji():
            radius = layer.size * (0.7 if layer.angle else 0.5)
            return centered(radius, radius)
        case Text():
            return centered(layer.size * (0.3 * len(layer.text) + 0.15), layer.size * 0.6)
    return _stamp_bounds(layer)


def _stamp_bounds(stamp):
    picture = stamp.picture
    middle = complex(*picture.center())
    corners = [middle + complex(x * picture.width, y * picture.height)
               for x in (-0.5, 0.5) for y in (-0.5, 0.5)]
    if stamp.flip:
        corners = [-corner.conjugate() for corner in corners]

    angle = math.radians(stamp.angle)
    turn = complex(math.cos(angle), math.sin(angle)) * stamp.scale
    corners = [corner * turn + complex(stamp.x, stamp.y) for corner in corners]
    xs, ys = [corner.real for corner in corners], [corner.imag for corner in corners]
    return min(xs), min(ys), max(xs), max(ys)
