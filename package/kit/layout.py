"""The notation for layouts: named rectangles, arranged in rows, columns and by anchors."""

from dataclasses import dataclass, replace

from kit import catalogue
from kit.data import placeholder, table
from kit.sources import SourceError, finisher

SCREEN = (960, 640)
SHARED_DOCUMENT = "datas/ui_common.json"

# As fractions of a rectangle, with y upwards.
ANCHORS = {"top-left": (0, 1), "top": (0.5, 1), "top-right": (1, 1),
           "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
           "bottom-left": (0, 0), "bottom": (0.5, 0), "bottom-right": (1, 0)}

X, Y = 0, 1

_DOCUMENTS = [path for path in catalogue.paths_of_type("json") if path.startswith("datas/")]
_screens = {}
_shared = {}


@dataclass(frozen=True)
class Area:
    """A rectangle and what lies in it. A side of None takes the room that there is."""

    name: str = None
    size: tuple = (None, None)
    children: tuple = ()
    axis: int = None  # Of a row or a column; otherwise every child finds its own place.
    gap: float = 0
    pad: tuple = (0, 0, 0, 0)  # Top, right, bottom, left.
    anchor: str = None
    offset: tuple = (0, 0)
    tag: int = 0
    z: int = 0

    def at(self, anchor, dx=0, dy=0):
        """Lies against that point of its parent, and is then moved right and up."""
        if anchor not in ANCHORS:
            raise SourceError(f"{anchor} is none of {', '.join(ANCHORS)}")
        return replace(self, anchor=anchor, offset=(dx, dy))

    def xy(self, x, y):
        """Has its bottom left corner there."""
        return self.at("bottom-left", x, y)


def area(name, width=None, height=None, *children, pad=0, tag=0, z=0):
    """A named rectangle. Its children are centred in it, unless they say otherwise."""
    return Area(name, (width, height), _flat(children), pad=_sides(pad), tag=tag, z=z)


def row(*children, name=None, width=None, height=None, gap=0, pad=0):
    """From left to right. Children without a width share what is left."""
    return Area(name, (width, height), _flat(children), X, gap, _sides(pad))


def column(*children, name=None, width=None, height=None, gap=0, pad=0):
    """From the top down. Children without a height share what is left."""
    return Area(name, (width, height), _flat(children), Y, gap, _sides(pad))


def grid(cells, columns, gap=0, **options):
    """Rows of `columns` cells each, in reading order."""
    cells = list(cells)
    cells += [Area(size=cells[0].size)] * (-len(cells) % columns)
    rows = [row(cells[first:first + columns], gap=gap, height=cells[0].size[Y])
            for first in range(0, len(cells), columns)]
    return column(rows, gap=gap, **options)


def space(length=None):
    """An empty stretch of a row or a column; without a length it pushes its neighbours apart."""
    return Area(size=(length, length))


def dialog(name, width, height, *rows, gap=10, title="titleText", extras=()):
    """A board with a title line, clear of the close button, above a column of `rows`.

    `extras` are placed on the whole board by their anchors.
    """
    heading = area(title, width - 2 * 84, 56).at("top", 0, -12)
    return area(name, width, height, heading, column(*rows, gap=gap, pad=(84, 26, 22, 26)), extras)


def camp_dialog(name, width, height, *rows, extras=(), **options):
    """A `dialog` with the player's purse at the right of its title line."""
    purse = area("resourcePanel", 320, 44).at("top-right", -82, -18)
    return dialog(name, width, height, *rows, extras=(purse, extras), **options)


def layout(path, screen, *others):
    """The document at `path`: the screen that it holds, and any further ones after it."""
    if path not in _DOCUMENTS:
        raise SourceError(f"the game reads no layout {path}")
    if path in _screens:
        raise SourceError(f"the layout {path} is declared twice")
    _screens[path] = (screen, *others)


def shared(*widgets):
    """Widgets, cells and boxes that the code asks for by their bare names."""
    for widget in widgets:
        if widget.name in _shared:
            raise SourceError(f"the shared layout {widget.name} is declared twice")
        _shared[widget.name] = widget


def _flat(children):
    """Lists and generators may stand among the children."""
    return tuple(each for child in children
                 for each in ((child,) if isinstance(child, Area) else _flat(child)))


def _sides(pad):
    """One number, (vertical, horizontal), or (top, right, bottom, left)."""
    sides = pad if isinstance(pad, tuple) else (pad,)
    return sides * (4 // len(sides))


def _anchored(child, origin, room):
    """The origin and size of a child that has `room` to itself."""
    size = [room[axis] if child.size[axis] is None else child.size[axis] for axis in (X, Y)]
    anchor = ANCHORS[child.anchor or "center"]
    return [origin[axis] + (room[axis] - size[axis]) * anchor[axis] + child.offset[axis]
            for axis in (X, Y)], size


def _slots(line, origin, room):
    """The stretch of a row or a column that each child gets. They are centred as a group."""
    axis = line.axis
    lengths = [child.size[axis] for child in line.children]
    spare = room[axis] - sum(filter(None, lengths)) - line.gap * (len(lengths) - 1)
    if spare < -0.5:
        names = ", ".join(child.name or "..." for child in line.children)
        raise SourceError(f"the row or column of {names} is {-spare:g} too long")

    flexible = lengths.count(None)
    done = 0 if flexible else spare / 2
    for length in lengths:
        slot_origin, slot = list(origin), list(room)
        slot[axis] = spare / flexible if length is None else length
        slot_origin[axis] += done if axis == X else room[Y] - done - slot[Y]
        yield slot_origin, slot
        done += slot[axis] + line.gap


def arranged(parent, origin, size):
    """Each child of a rectangle with its own origin and size."""
    top, right, bottom, left = parent.pad
    origin = (origin[X] + left, origin[Y] + bottom)
    room = (size[X] - left - right, size[Y] - top - bottom)

    if parent.axis is None:
        slots = [(origin, room)] * len(parent.children)
    else:
        slots = _slots(parent, origin, room)

    return [(child, *_anchored(child, *slot)) for child, slot in zip(parent.children, slots)]


def _child_nodes(parent, origin, size):
    return [node for placed in arranged(parent, origin, size) for node in _nodes(*placed)]


def _nodes(item, origin, size):
    """What has no name only arranges: its children go to the nearest parent that has one."""
    if not item.name:
        return _child_nodes(item, origin, size)

    options = {"name": item.name, "tag": item.tag, "ZOrder": item.z,
               "x": round(origin[X]), "y": round(origin[Y]),
               "width": round(size[X]), "height": round(size[Y])}
    return [{"classname": "Panel", "options": options,
             "children": _child_nodes(item, (0, 0), size)}]


def _document(screens):
    return {"widgetTree": _nodes(area("root", *SCREEN, screens), (0, 0), SCREEN)[0]}


@finisher
def _finish():
    for path, screens in (_screens | {SHARED_DOCUMENT: _shared.values()}).items():
        table(path, _document(screens))

    # The game reads every document at launch, wanted or not.
    for path in _DOCUMENTS:
        placeholder(path, '{"widgetTree": {}}\n')
