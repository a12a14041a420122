"""Builder documents: layouts that also carry their pictures, texts and buttons.

They are arranged with the areas, rows and columns of kit.layout, among which these pieces stand.
"""

from dataclasses import dataclass, replace
from pathlib import PurePosixPath
from typing import Callable

from kit import art
from kit.colors import CREAM, channels
from kit.data import table
from kit.layout import Area, area, arranged, column
from kit.sources import SourceError, finisher

BITMAP_FONT = "fonts/font_en_hd.fnt"  # The game puts the player's language in its place.
BITMAP_FONT_SIZE = 50
TRUE_TYPE_FONT = "fonts/Varnhollow.ttf"

ALIGNMENTS = ("left", "center", "right")
VERTICAL_ALIGNMENTS = ("top", "center", "bottom")
BUTTON_WORDS = ("btn", "button", "Btn")

_documents = {}


@dataclass(frozen=True)
class Piece(Area):
    """An area that shows something."""

    kind: str = "Layer"
    properties: Callable = None  # From its width and height.
    pivot: tuple = (0, 0)  # The point of the area at which the node is anchored.
    pressable: bool = False
    visible: bool = True

    def hidden(self):
        """Until the code shows it. A button has to be hidden by the code."""
        return replace(self, visible=False)


def _piece(base, **look):
    return Piece(**vars(base), **look)


def _frame(name):
    return [art.sheet_file(name), name]


def _size(frame):
    picture = art.frame(frame)
    return picture.width, picture.height


def backed(name, frame, width=None, height=None, *children, pad=0):
    """An area on a board, which is stretched about its middle."""
    def properties(*size):
        across, down = ((side - 1) // 2 for side in _size(frame))
        return {"spriteFrame": _frame(frame), "preferedSize": size, "insetLeft": across,
                "insetRight": across, "insetTop": down, "insetBottom": down}

    return _piece(area(name, width, height, *children, pad=pad), kind="NineSlice",
                  properties=properties)


def image(name, frame, width=None, height=None):
    """A picture in the middle of its area, scaled down if it does not fit."""
    def properties(*room):
        scale = min(1, *(side / own for side, own in zip(room, _size(frame))))
        return {"displayFrame": _frame(frame), "scale": [scale, scale]}

    return _piece(area(name, width, height), kind="Sprite", properties=properties, pivot=(0.5, 0.5))


def caption(name, key="", size=24, width=None, height=None, align="center", color="#ffffff"):
    """One outlined line in the language's bitmap font; `key` names its string."""
    scale = size / BITMAP_FONT_SIZE
    properties = {"fntFile": BITMAP_FONT, "string": key, "scale": [scale, scale],
                  "color": channels(color)[:3]}
    return _piece(area(name, width, height), kind="BitmapLabel", properties=lambda *_: properties,
                  pivot=(ALIGNMENTS.index(align) / 2, 0.5))


def text(name, key="", size=20, width=None, height=None, align="center", valign="center",
         color=CREAM):
    """Running text in TrueType, wrapped in its area."""
    def properties(*box):
        return {"fontName": TRUE_TYPE_FONT, "fontSize": [size], "dimensions": box,
                "horizontalAlignment": ALIGNMENTS.index(align),
                "verticalAlignment": VERTICAL_ALIGNMENTS.index(valign),
                "color": channels(color)[:3], "string": key}

    return _piece(area(name, width, height), kind="TtfLabel", properties=properties,
                  pivot=(0.5, 0.5))


def pressable(name, width, height, *face):
    """A button that looks like the pieces in it. The game knows a button by its name."""
    if not any(word in name for word in BUTTON_WORDS):
        raise SourceError(f"the button {name} needs one of {', '.join(BUTTON_WORDS)} in its name")
    return _piece(area(name, width, height, *face), pressable=True)


def text_button(name, key, width=180, height=64, label=None, frame="ui_button_longboard_green"):
    """A button with a caption, which the code knows as `label`."""
    return pressable(name, width, height, backed(None, frame), caption(label, key, 26))


def close_button():
    return pressable("closeBtn", 60, 60, image(None, "ui_button_close")).at("top-right", -10, -10)


def included(name, path, width, height):
    """Another document, whose members join those of this one."""
    return _piece(area(name, width, height), kind="Document",
                  properties=lambda *_: {"document": path})


def scrolling(name, path, width=None, height=None, horizontal=False):
    """A window on another document."""
    return _piece(area(name, width, height), kind="ScrollView", properties=lambda *size: {
        "contentSize": size, "direction": 0 if horizontal else 1, "container": path})


def window(width, height, title_key, *rows, gap=10, title="title", frame="ui_board_background49",
           extras=()):
    """A board with a title and "closeBtn", above a column of `rows`."""
    return area(None, width, height,
                backed("dialog_bg", frame),
                caption(title, title_key, 38, height=56).at("top", 0, -16),
                column(*rows, gap=gap, pad=(82, 26, 24, 26)), extras, close_button())


def document(path, root):
    """The document at `path`, as large as `root`."""
    if PurePosixPath(path).parts[0] != "auto_datas":
        raise SourceError(f"the game reads no builder document {path}")
    if path in _documents:
        raise SourceError(f"the document {path} is declared twice")
    _documents[path] = root


def _entry(item, origin, size):
    piece = item if isinstance(item, Piece) else _piece(item)
    size = [round(side) for side in size]
    position = [round(start + side * share) for start, side, share in zip(origin, size, piece.pivot)]

    properties = piece.properties(*size) if piece.properties else {"contentSize": size}
    properties = {**properties, "anchorPoint": piece.pivot, "position": position}
    if not piece.visible:
        properties["visible"] = False

    return {"baseClass": piece.kind,
            "customClass" if piece.pressable else "memberVarAssignmentName": piece.name or "",
            "properties": [{"name": name, "value": value} for name, value in properties.items()],
            "children": _child_entries(piece, (0, 0), size)}


def _child_entries(parent, origin, size):
    """An area without a name only arranges: its children go to the nearest node."""
    entries = []
    for child, *place in arranged(parent, origin, size):
        is_node = child.name or isinstance(child, Piece)
        entries += [_entry(child, *place)] if is_node else _child_entries(child, *place)
    return entries


@finisher
def _finish():
    for path, root in _documents.items():
        table(path, {"nodeGraph": _entry(area(None, *root.size, root), (0, 0), root.size)})
