"""The notation for pictures: frames of sheets, and image files of their own."""

import plistlib
from functools import partial
from pathlib import PurePosixPath

from kit import cache, catalogue, packing
from kit.build import Job
from kit.data import setting
from kit.drawing import drawing
from kit.sources import SourceError, code_digest, emitter

# Loaded from the login screen onwards, so its frames can show anywhere.
DEFAULT_SHEET = "ui_camp"

# A frame is found by its name alone, so it can live in another sheet than the catalogue says.
_MOVED_ATLASES = {
    # No asset group loads these.
    "ui_camp_atlas0": DEFAULT_SHEET, "camp_pumpkin": DEFAULT_SHEET, "camp_union": DEFAULT_SHEET,
    "map_path": "map_common",
    # Only some scenes load these, yet their frames show in others too.
    "campinfo": "ui_atlas1", "ui_war_1": "ui_atlas1", "war_tom": "ui_atlas1",
    "camp_building_2": "ui_atlas1", "map_skeleton": "map_mini2",
}

_CODE = code_digest("art", "colors", "drawing", "packing", "render")
_ATLASES = {root.symbol: PurePosixPath(root.path).stem for root in catalogue.ROOT_IMAGES}
_SHEETS = sorted({PurePosixPath(path).stem for path in catalogue.paths_of_type("plist")}
                 & set(_ATLASES.values()))

_pictures = {}
_sheet_of = {record.name: _MOVED_ATLASES.get(_ATLASES[record.parent], _ATLASES[record.parent])
             for record in catalogue.CUT_IMAGES + catalogue.SEQUENCES}
_files = {}
_folder_sheets = {}


def frames(pictures, sheet=None):
    """Adds or replaces frames, by name. A key may hold several names, separated by spaces.

    Without `sheet`, a frame stays where it is or where the catalogue puts it; a new one goes to
    the default sheet.
    """
    if sheet and sheet not in _SHEETS:
        raise SourceError(f"there is no sheet {sheet}; the game knows {', '.join(_SHEETS)}")

    for names, picture in pictures.items():
        for name in names.split():
            _pictures[name] = picture
            _sheet_of[name] = sheet or _sheet_of.get(name, DEFAULT_SHEET)


def move_frames(names, sheet):
    """Puts frames, of the catalogue or declared before, in another sheet; their pictures stay.
    Pictures that show together draw in one call only if they lie in one sheet.
    """
    if sheet not in _SHEETS:
        raise SourceError(f"there is no sheet {sheet}; the game knows {', '.join(_SHEETS)}")
    for name in names.split():
        if name not in _sheet_of:
            raise SourceError(f"there is no frame {name}")
        _sheet_of[name] = sheet


def frame(name):
    """The picture of a frame that has been declared, to build another from."""
    if name not in _pictures:
        raise SourceError(f"there is no frame {name}")
    return _pictures[name]


def sheet_file(name):
    """The path of the sheet that holds a frame."""
    return next(path for path in catalogue.paths_of_type("plist")
                if PurePosixPath(path).stem == _sheet_of[name])


def image_files(pictures):
    """Adds or replaces ".png" and ".jpg" files, by path."""
    _files.update(pictures)


def folder_sheet(folder, pictures):
    """Adds pictures to the sheet image/<folder>.plist, which stands for a folder of single
    pictures: each frame is named by the path that its file would have, image/<folder>/<name>.png.
    A figure that takes its pictures from that folder then draws them all from one texture.
    """
    _folder_sheets.setdefault(folder, {}).update(
        {f"image/{folder}/{name}.png": picture for name, picture in pictures.items()})


def image_cipher():
    """The key and IV with which the game deciphers every packaged image."""
    return setting("cipher.file_key").encode(), setting("cipher.file_iv").encode()


def _make_file(path, picture):
    from kit import render
    return (render.encode(render.render(picture), path, image_cipher()),)


def _pinned_positions(pictures):
    """The catalogue fixes where flip-books lie. Where it gives several the same place, the first
    has it; the game reads the others' from the sheet.
    """
    pinned = {}
    for record in catalogue.SEQUENCES:
        if record.name in pictures and (record.x, record.y) not in pinned.values():
            pinned[pictures[record.name].key] = (record.x, record.y)
    return pinned


def _describe_sheet(sheet, pictures, positions):
    def entry(picture):
        x, y = positions[picture.key]
        size = f"{{{picture.width},{picture.height}}}"
        return {"frame": f"{{{{{x},{y}}},{size}}}", "offset": "{0,0}", "sourceSize": size}

    return plistlib.dumps({"frames": {name: entry(picture) for name, picture in pictures.items()},
                           "metadata": {"format": 2, "textureFileName": f"{sheet}.png"}})


def _make_sheet(sheet, pictures):
    from kit import render

    # Frames that show the same picture share its pixels. An empty sheet still needs a texture.
    distinct = {picture.key: picture for picture in pictures.values() or [drawing(size=(1, 1))]}
    sizes = {key: (picture.width, picture.height) for key, picture in distinct.items()}
    layout = packing.pack(sizes, _pinned_positions(pictures))
    if not layout:
        raise SourceError(f"the sheet {sheet} is full")

    size, positions = layout
    placed = [(cache.fetch(cache.digest(_CODE, key), partial(render.render, picture)),
               *positions[key]) for key, picture in distinct.items()]
    image = render.encode(render.compose_sheet(size, placed), ".png", image_cipher())
    return image, _describe_sheet(sheet, pictures, positions)


def _check_coverage():
    records = catalogue.CUT_IMAGES + catalogue.LOOSE_IMAGES + catalogue.SEQUENCES
    if missing := sorted({record.name for record in records} - _pictures.keys()):
        raise SourceError(f"frames of the catalogue have no picture: {' '.join(missing)}")


@emitter
def _emit():
    _check_coverage()
    common = cache.digest(_CODE, image_cipher())

    for path, picture in _files.items():
        yield Job((path,), cache.digest(common, path, picture), partial(_make_file, path, picture))

    if clashes := sorted(_folder_sheets.keys() & set(_SHEETS)):
        raise SourceError(f"picture folders named like sheets: {' '.join(clashes)}")

    contents = {sheet: {} for sheet in _SHEETS} | _folder_sheets
    for name in sorted(_pictures):
        contents[_sheet_of[name]][name] = _pictures[name]

    for sheet, pictures in contents.items():
        key = cache.digest(common, sheet, pictures, _pinned_positions(pictures))
        yield Job((f"image/{sheet}.png", f"image/{sheet}.plist"), key,
                  partial(_make_sheet, sheet, pictures))
