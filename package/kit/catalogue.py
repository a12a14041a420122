"""The game's asset catalogue, read from the same table that the C++ includes."""

import re
from collections import namedtuple

from kit.sources import ROOT

TABLE = ROOT.parent / "src" / "assets" / "catalogue" / "records.def"

RootImage = namedtuple("RootImage", "symbol name path width height")
LooseImage = namedtuple("LooseImage", "symbol name")
CutImage = namedtuple("CutImage", "symbol type name parent")
SequenceImage = namedtuple("SequenceImage", "symbol name parent x y width height frames")
FileRecord = namedtuple("FileRecord", "symbol type path")


def _records(macro, kind):
    def value(field):
        return int(field) if field.isdigit() else field.strip('"')

    rows = re.findall(rf"^{macro}\((.*)\)$", TABLE.read_text(), re.MULTILINE)
    return [kind(*map(value, row.split(", "))) for row in rows]


ROOT_IMAGES = _records("ROOT_IMAGE", RootImage)
LOOSE_IMAGES = _records("LOOSE_IMAGE", LooseImage)
CUT_IMAGES = _records("CUT_IMAGE", CutImage)
SEQUENCES = _records("SEQUENCE_IMAGE", SequenceImage)
FILES = _records("FILE_RECORD", FileRecord)


def paths_of_type(type_word):
    return [record.path for record in FILES if record.type == type_word]
