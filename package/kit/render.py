"""Paints a Picture. Slow to import and to run, so only out-of-date jobs come here."""

import io
import math
from functools import lru_cache

import cairo
from Cryptodome.Cipher import DES
from Cryptodome.Util.Padding import pad
from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

from kit import colors
from kit.drawing import Box, Emoji, Light, Oval, Shape, Stamp, Text, parse_path
from kit.sources import SourceError

EMOJI_FACE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_STRIKE = 109  # The only size that the face holds.
EMOJI_MARGIN = 6


def render(picture):
    """The picture as an RGBA image."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, picture.width, picture.height)
    context = cairo.Context(surface)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    left, top, width, height = picture.view
    context.scale(picture.width / width, picture.height / height)
    context.translate(-left, -top)
    _paint_layers(context, picture)

    size = (picture.width, picture.height)
    image = Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa")
    for name, argument in picture.filters:
        image = _FILTERS[name](image, argument)
    return image


def encode(image, path, cipher):
    """The bytes of an image file as the game reads it: PNG or JPEG, then DES-CBC."""
    stream = io.BytesIO()
    if path.endswith(".jpg"):
        image.convert("RGB").save(stream, "JPEG", quality=90, subsampling=0)
    else:
        image.save(stream, "PNG")

    key, iv = cipher
    return DES.new(key, DES.MODE_CBC, iv).encrypt(pad(stream.getvalue(), DES.block_size))


def compose_sheet(size, placed):
    """`placed` holds (image, x, y). Edge pixels are repeated once, so that tiles show no seams."""
    sheet = Image.new("RGBA", size)
    for image, x, y in placed:
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1),
                       (0, 0)):
            sheet.paste(image, (x + dx, y + dy))
    return sheet


def _tint(image, color):
    dark, light = colors.mix(color, "#1a0c10", 0.85), colors.mix(color, colors.WHITE, 0.85)
    tinted = ImageOps.colorize(image.convert("L"), dark[:7], light[:7], color[:7], midpoint=140)
    tinted.putalpha(image.getchannel("A"))
    return tinted


def _fade(image, opacity):
    image.putalpha(image.getchannel("A").point(lambda value: round(value * opacity)))
    return image


_FILTERS = {"tint": _tint, "fade": _fade}


def _rgba(color):
    return [channel / 255 for channel in colors.channels(color)]


def _fill(context, fill):
    if isinstance(fill, str):
        context.set_source_rgba(*_rgba(fill))
    else:
        _, top, _, bottom = context.path_extents()
        gradient = cairo.LinearGradient(0, top, 0, bottom)
        for index, color in enumerate(fill):
            gradient.add_color_stop_rgba(index / (len(fill) - 1), *_rgba(color))
        context.set_source(gradient)
    context.fill_preserve()


def _fill_and_outline(context, layer):
    if layer.fill:
        _fill(context, layer.fill)
    context.set_source_rgba(*_rgba(layer.edge))
    context.set_line_width(layer.line)
    context.stroke()


def _paint_shape(context, shape):
    for command, values in parse_path(shape.path):
        if command == "Q":
            (x0, y0), (cx, cy, x, y) = context.get_current_point(), values
            context.curve_to((x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3,
                             (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y)
        else:
            {"M": context.move_to, "L": context.line_to, "C": context.curve_to,
             "Z": context.close_path}[command](*values)
    _fill_and_outline(context, shape)


def _paint_box(context, box):
    radius = max(0, min(box.radius, box.width / 2, box.height / 2))
    dx, dy = box.width / 2 - radius, box.height / 2 - radius
    for quarter, (x, y) in enumerate(((dx, dy), (-dx, dy), (-dx, -dy), (dx, -dy))):
        start = quarter * math.pi / 2
        context.arc(box.x + x, box.y + y, radius, start, start + math.pi / 2)
    context.close_path()
    _fill_and_outline(context, box)


def _paint_oval(context, oval):
    context.save()
    context.translate(oval.x, oval.y)
    context.scale(oval.rx, oval.ry)
    context.arc(0, 0, 1, 0, 2 * math.pi)
    context.restore()
    _fill_and_outline(context, oval)


def _paint_light(context, light):
    context.translate(light.x, light.y)
    context.scale(light.rx, light.ry)
    gradient = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    for share, color in light.stops:
        gradient.add_color_stop_rgba(share, *_rgba(color))
    context.set_source(gradient)
    context.arc(0, 0, 1, 0, 2 * math.pi)
    context.fill()


def _paint_text(context, text):
    context.select_font_face("Cabin", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(text.size)
    extents = context.text_extents(text.text)
    context.move_to(text.x - extents.width / 2 - extents.x_bearing, text.y + text.size * 0.35)
    context.text_path(text.text)
    context.set_source_rgba(*_rgba(colors.OUTLINE))
    context.set_line_width(2 + text.size * 0.13)
    context.stroke_preserve()
    _fill(context, text.fill)
    context.new_path()


def _surface_of(image):
    data = bytearray(image.tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *image.size)


@lru_cache(maxsize=None)
def _emoji_face():
    return ImageFont.truetype(EMOJI_FACE, EMOJI_STRIKE)


@lru_cache(maxsize=None)
def _emoji_surface(char, tint, outlined):
    image = Image.new("RGBA", (160, 160))
    ImageDraw.Draw(image).text((10, 10), char, font=_emoji_face(), embedded_color=True)
    if not image.getbbox():
        raise SourceError(f"the emoji face has no {char!r}")

    image = ImageOps.expand(image.crop(image.getbbox()), EMOJI_MARGIN)
    if tint:
        image = _tint(image, tint)
    if outlined:
        halo = image.getchannel("A").filter(ImageFilter.GaussianBlur(2.4))
        backing = Image.new("RGBA", image.size, colors.OUTLINE)
        backing.putalpha(halo.point(lambda value: max(0, min(255, (value - 8) * 9))))
        image = Image.alpha_composite(backing, image)
    return _surface_of(image)


def _place(context, layer, scale):
    context.translate(layer.x, layer.y)
    context.rotate(math.radians(layer.angle))
    context.scale(-scale if layer.flip else scale, scale)


def _paint_emoji(context, emoji):
    surface = _emoji_surface(emoji.char, emoji.tint, emoji.outlined)
    width, height = surface.get_width(), surface.get_height()
    _place(context, emoji, emoji.size / max(width, height))
    context.set_source_surface(surface, -width / 2, -height / 2)
    context.paint()


def _paint_stamp(context, stamp):
    picture = stamp.picture
    left, top, width, height = picture.view
    _place(context, stamp, stamp.scale)
    context.scale(picture.width / width, picture.height / height)

    if not picture.filters:
        context.rectangle(*picture.view)
        context.clip()
        _paint_layers(context, picture)
        return

    # Filters work on pixels, so the picture is painted apart, finely enough to be enlarged.
    image = render(picture.scaled(2))
    context.translate(left, top)
    context.scale(width / image.width, height / image.height)
    context.set_source_surface(_surface_of(image))
    context.paint()


_PAINTERS = {Shape: _paint_shape, Box: _paint_box, Oval: _paint_oval, Light: _paint_light,
             Text: _paint_text, Emoji: _paint_emoji, Stamp: _paint_stamp}


def _paint_layers(context, picture):
    for layer in picture.layers:
        context.save()
        _PAINTERS[type(layer)](context, layer)
        context.restore()
