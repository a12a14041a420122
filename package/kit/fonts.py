"""The notation for fonts: TrueType faces as they are, and bitmap fonts drawn from them."""

import string
from functools import partial
from pathlib import Path, PurePosixPath

from kit import cache, packing
from kit.art import image_cipher
from kit.build import Job
from kit.colors import OUTLINE, WHITE
from kit.data import characters_of
from kit.sources import SourceError, code_digest, emitter

GAME_FACE = Path("/usr/share/fonts/opentype/cabin/Cabin-Bold.otf")
WIDE_FACE = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")

ASCII = string.digits + string.ascii_letters + string.punctuation + " "

# The code's sizes are line heights; letters of this share fill such a line.
_LETTER_SHARE = 0.86
_CODE = code_digest("fonts", "packing", "render")
_faces = {}
_bitmap_fonts = {}


def true_type(path, face):
    _faces[path] = face


def bitmap_font(path, size, characters=ASCII, color=WHITE, language=None, outline=1.0):
    """Adds or replaces a ".fnt" file and its picture: outlined letters on lines `size` high.

    With a `language`, it also holds every character of that language's strings. `outline`
    thickens the edge, for a colour that would otherwise melt into the boards behind it.
    """
    _bitmap_fonts[path] = (size, characters, color, language, outline)


def _draw_glyph(char, face, size, color, outline):
    """Returns the image, its offset from the pen at the top of the line, and the advance."""
    from PIL import Image, ImageDraw

    edge = round(size * outline / 14)
    left, top, right, bottom = face.getbbox(char, anchor="ls", stroke_width=edge)
    image = Image.new("RGBA", (max(1, right - left), max(1, bottom - top)), OUTLINE + "00")
    ImageDraw.Draw(image).text((-left, -top), char, color, face, anchor="ls", stroke_width=edge,
                               stroke_fill=OUTLINE)
    return image, (left + edge // 2,
                   top + round(size * 0.79)), round(face.getlength(char)) + edge // 2


def _draw_glyphs(characters, size, color, outline):
    from PIL import ImageFont

    game, wide = (ImageFont.truetype(str(face), round(size * _LETTER_SHARE))
                  for face in (GAME_FACE, WIDE_FACE))
    absent = bytes(game.getmask("\uffff"))
    return {char: _draw_glyph(char, wide if bytes(game.getmask(char)) == absent and char != " "
                              else game, size, color, outline) for char in characters}


def _make_bitmap_font(picture_path, size, characters, color, outline):
    from kit import render

    glyphs = _draw_glyphs(characters, size, color, outline)
    layout = packing.pack({char: glyph[0].size for char, glyph in glyphs.items()})
    if not layout:
        raise SourceError(f"{picture_path} cannot hold {len(glyphs)} characters")

    (width, height), positions = layout
    name = PurePosixPath(picture_path)
    lines = [f'info face="{name.stem}" size={size} padding=0,0,0,0 spacing=2,2',
             f"common lineHeight={size} base={round(size * 0.79)} scaleW={width} scaleH={height} "
             "pages=1 packed=0", f'page id=0 file="{name.name}"', f"chars count={len(glyphs)}"]
    for char, (image, offset, advance) in glyphs.items():
        x, y = positions[char]
        lines.append(f"char id={ord(char)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={offset[0]} yoffset={offset[1]} xadvance={advance} page=0 chnl=15")

    placed = [(glyph[0], *positions[char]) for char, glyph in glyphs.items()]
    picture = render.encode(render.compose_sheet((width, height), placed), ".png", image_cipher())
    return ("\n".join(lines) + "\n").encode(), picture


@emitter
def _emit():
    for path, face in _faces.items():
        key = cache.digest(str(face), face.stat().st_size)
        yield Job((path,), key, lambda face=face: (face.read_bytes(),), slow=False)

    for path, (size, characters, color, language, outline) in _bitmap_fonts.items():
        characters = sorted(set(characters) | (characters_of(language) if language else set()))
        recipe = (path.replace(".fnt", ".png"), size, characters, color, outline)
        yield Job((path, recipe[0]), cache.digest(_CODE, image_cipher(), recipe),
                  partial(_make_bitmap_font, *recipe))
