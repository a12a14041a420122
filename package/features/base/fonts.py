"""The faces and bitmap fonts of every language."""

from kit.colors import CREAM, WHITE
from kit.fonts import ASCII, GAME_FACE, WIDE_FACE, bitmap_font, true_type

TEXT_SIZE = 50
NUMBER_SIZE = 40
PALE_GREEN = "#b9f08a"

LATIN = ASCII + "".join(map(chr, range(0xA1, 0x100))) + "–—‘’“”…•"
CYRILLIC = "".join(map(chr, range(0x410, 0x450))) + "Ёё"

true_type("fonts/Varnhollow.ttf", GAME_FACE)
true_type("fonts/default.ttf", GAME_FACE)
true_type("fonts/fallback.ttf", WIDE_FACE)

for language, characters in (("en", LATIN), ("vi", LATIN), ("ru", ASCII + CYRILLIC), ("cn", ASCII),
                             ("cnt", ASCII), ("kr", ASCII)):
    bitmap_font(f"fonts/font_{language}_hd.fnt", TEXT_SIZE, characters, language=language)

for name, color in (("num", CREAM), ("num_white", WHITE), ("test_font", CREAM)):
    bitmap_font(f"fonts/{name}.fnt", NUMBER_SIZE, color=color)

# The atlas's captions scale this face by their size over 50, so its lines are 50 high: on lines
# of 40 every caption came out a fifth smaller than asked.
bitmap_font("fonts/fnt_minimap_hd.fnt", TEXT_SIZE, color=CREAM)

# The shop's bonus amounts stand on wooden cards, where the plain green and its thin edge fade into
# the wood: a paler green, edged twice as thick, reads at a glance.
bitmap_font("fonts/num_green.fnt", NUMBER_SIZE, color=PALE_GREEN, outline=2)
