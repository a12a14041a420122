"""Heads, hats, clothes and arms of the figures. All face left; a figure is about 100 units tall.

Heads and hats share the middle of the head as their origin, and arms have theirs at the grip.
"""

from kit.colors import (BONE, GOLD, IRON, LEATHER, OUTLINE, RED, STEEL, WHITE, WOOD, alpha, darker,
                        middle, shaded)
from kit.drawing import Box, Emoji, Oval, Shape, Stamp, drawing, rod, stroke
from kit.painters import glow, orb

HUMAN = shaded("#f7c596")
FAIR = shaded("#ffdcb8")
ORC = shaded("#7fb84a")
GOBLIN = shaded("#b4cf4a")
PALE = shaded("#a9c4cf")

_GLEAM = alpha(WHITE, 0.55)


def eyes(color=OUTLINE, fierce=False):
    brows = "M-16 -7 L-7 -4 M8 -7 L-1 -4" if fierce else "M-15 -6 L-8 -7 M0 -7 L7 -6"
    return [[Oval(x, 1, 3, 4.2, color, 0), Oval(x - 1, -0.6, 1.1, 1.4, WHITE, 0)]
            for x in (-11, 3)] + [stroke(brows, OUTLINE, 2)]


def sockets(light):
    return [[Oval(x, 0, 5.2, 5.8, OUTLINE, 0), Oval(x - 0.5, 0.5, 2.2, 2.2, light, 0)]
            for x in (-11, 4)]


def beard(color):
    return [Shape("M-19 5 Q-5 12 4 7 Q14 9 19 2 C20 22 4 29 -5 30 C-14 27 -21 19 -19 5 Z",
                  shaded(color)), stroke("M-8 15 L-1 15", OUTLINE, 2)]


ONE_EYE = [Oval(-4, -2, 9, 8, WHITE, 2), Oval(-6, -1, 4, 4.5, "#c0392b", 0),
           Oval(-6, -1, 1.8, 2, OUTLINE, 0), stroke("M-15 -11 L-4 -9 L8 -12", OUTLINE, 3)]
SMILE = stroke("M-8 10 Q-4 14 1 10", OUTLINE, 2)
GRIN = Shape("M-13 8 L7 8 Q-3 20 -13 8 Z", WHITE, 1.8)
TUSKS = [stroke("M-13 13 L6 13", OUTLINE, 2),
         Shape("M-15 13 L-14 4 L-9 13 Z M2 13 L7 4 L8 13 Z", WHITE, 1.5)]
MOUSTACHE = Shape("M-4 7 Q-12 5 -16 13 Q-8 14 -4 10 Q0 14 8 13 Q4 5 -4 7 Z", "#7a4a26", 1.2)


def head(skin, *features, ears=0):
    """`ears` is the length of pointed ears."""
    ear = drawing(Shape(f"M16 -5 L{20 + ears} -9 Q{20 + ears / 2} 7 16 8 Z", skin))
    pair = [ear, Stamp(ear, 3, flip=True)] if ears else Oval(20, 3, 4, 5, skin)
    return drawing(pair, Box(0, 0, 41, 38, 17, skin), list(features))


def skull(light, fill=BONE):
    return drawing(Box(-3, 13, 24, 15, 5, fill), Box(0, -3, 41, 33, 16, fill), sockets(light),
                   Shape("M-4 6 L-6 10 L-2 10 Z", OUTLINE, 1),
                   stroke("M-9 15 L-9 20 M-3 15 L-3 20 M3 15 L3 20", OUTLINE, 1.5))


def mask(fill, paint):
    return drawing(Shape("M-20 -18 Q0 -27 20 -18 C24 8 12 24 -2 26 C-16 24 -24 8 -20 -18 Z", fill),
                   stroke("M-15 -13 L-8 -10 M11 -13 L4 -10 M-2 -19 L-2 -11", paint, 3.5),
                   sockets("#fff3a0"), Box(-3, 15, 15, 6, 3, paint, 1.5))


def jackal(fill):
    return drawing(Shape("M-14 -12 L-13 -40 L-1 -16 Z M3 -16 L15 -40 L17 -10 Z", fill),
                   Shape("M4 -14 L22 -10 L26 24 L6 24 Z", GOLD),
                   Shape("M-14 -14 Q6 -24 16 -8 Q18 14 -2 15 L-29 13 Q-34 5 -16 -1 Z", fill),
                   Oval(-6, -3, 4, 2.6, "#ffd65e", 0), Oval(-29, 7, 3, 2.6, OUTLINE, 0))


def hair(color, long=False):
    back = "L25 22 Q18 24 15 18 L14 -4" if long else "L21 0 L14 -6"
    return drawing(Shape(f"M-22 -4 C-25 -30 24 -31 23 -6 {back} Q4 -8 -3 -14 Q-10 -8 -22 -4 Z",
                         shaded(color)))


def crest(color):
    return drawing(Shape("M-9 -16 L-13 -29 L-4 -25 L-1 -37 L5 -26 L14 -32 L12 -21 L20 -21 "
                         "L13 -13 Q2 -19 -9 -16 Z", shaded(color)))


def helmet(fill=STEEL, plume=None, horns=False, brim=False):
    horn = drawing(Shape("M16 -20 Q27 -22 27 -37 Q39 -16 20 -10 Z", BONE))
    return drawing(plume and Shape("M-2 -26 C-4 -42 20 -42 27 -22 Q14 -30 6 -24 Z", plume),
                   [horn, Stamp(horn, flip=True)] if horns else None,
                   Shape("M-21 -9 C-22 -34 22 -34 21 -9 Z", fill),
                   stroke("M-13 -17 Q-10 -23 -3 -24", _GLEAM, 2.5),
                   Box(0, -10, 56 if brim else 45, 6.5, 3, darker(fill, 0.12)))


def great_helm(fill=STEEL, plume=None, horns=False, light=OUTLINE):
    return drawing(helmet(fill, plume, horns),
                   Shape("M-21 -7 L21 -7 L21 14 Q0 25 -22 14 Z", fill),
                   Box(-5, 0, 27, 6, 3, OUTLINE, 0),
                   [Oval(x, 0, 2.4, 1.8, light, 0) for x in (-12, 1)],
                   stroke("M-12 8 L-12 13 M-6 9 L-6 15 M0 9 L0 15", OUTLINE, 1.6))


def hood(fill):
    return drawing(Shape("M-23 8 C-30 -28 4 -34 28 -29 Q22 -20 25 4 Q25 20 12 21 "
                         "C20 -4 8 -14 -4 -13 Q-19 -12 -23 8 Z", fill))


def cap(fill, feather=RED):
    return drawing(Shape("M8 -20 Q14 -40 30 -37 Q27 -22 12 -16 Z", feather),
                   Shape("M-29 -9 Q-6 -36 16 -24 L24 -7 Q0 -14 -29 -9 Z", fill))


def pointed_hat(fill):
    return drawing(Oval(0, -12, 30, 6.5, darker(fill, 0.1)),
                   Shape("M-17 -14 Q-8 -38 18 -44 Q10 -32 17 -14 Q0 -8 -17 -14 Z", fill),
                   stroke("M-14 -17 Q0 -13 14 -17", middle(GOLD), 3.5))


def feathers(fill):
    feather = drawing(Shape("M0 -16 Q-10 -30 0 -43 Q10 -30 0 -16 Z", fill))
    return drawing([Stamp(feather, angle=angle) for angle in (-44, 44, -22, 22, 0)],
                   Shape("M-20 -16 Q0 -25 20 -16 L19 -21 Q0 -30 -19 -21 Z", GOLD, 2))


def crown(fill=GOLD):
    return drawing(Shape("M-16 -14 L-19 -33 L-8 -24 L0 -37 L8 -24 L19 -33 L16 -14 Z", fill),
                   Oval(0, -20, 3, 3, RED, 1.2))


def goggles(fill=LEATHER):
    return drawing(Shape("M-21 -8 C-22 -31 22 -31 21 -8 Z", fill),
                   [Oval(x, -15, 6.5, 6, ("#d8f6ff", "#5aa9f0")) for x in (-11, 4)])


def snakes(fill):
    snake = drawing(rod("M0 -14 C-9 -24 8 -28 0 -36", middle(fill), 5), Oval(-2, -37, 5.5, 4, fill),
                    Oval(-4, -38, 1, 1, OUTLINE, 0))
    return drawing([Stamp(snake, angle=angle) for angle in (-70, 105, 70, -35, 35, 0)],
                   hair(middle(fill)))


def torso(fill, armor=None, robe=False):
    """The origin is at the hips."""
    hem, flare = (13, 19) if robe else (3, 16)
    return drawing(Shape(f"M-12 -33 L12 -33 Q17 -28 {flare} {hem} Q0 {hem + 4} {-flare} {hem} "
                         "Q-17 -28 -12 -33 Z", fill),
                   Box(0, -6, 31, 5.5, 1, darker(LEATHER), 1.5), Box(-4, -6, 7, 7, 2, GOLD, 1.5),
                   armor and [Oval(x, -26, 8, 6.5, armor) for x in (-13, 13)])


def leg(fill=LEATHER):
    """The origin is at the hip."""
    return drawing(Box(0, 7, 9, 18, 4, fill))


def boot(fill=darker(LEATHER)):
    return drawing(Shape("M5 10 L5 19 L-9 19 Q-10 13 -4 13 L-4 10 Z", fill))


def hand(skin):
    return drawing(Oval(0, 0, 5.2, 5.2, skin, 2))


def _shaft(top, bottom=14):
    return rod(f"M0 {bottom} L0 {top}", middle(LEATHER), 3.2)


def spear(tip=STEEL, length=46):
    return drawing(_shaft(-length, 24),
                   Stamp(drawing(Shape("M0 -20 L6.5 -4 L0 3 L-6.5 -4 Z", tip)), 0, -length))


def trident(tip=GOLD):
    return drawing(_shaft(-40, 24),
                   rod("M-8 -58 L-8 -47 Q0 -36 8 -47 L8 -58 M0 -41 L0 -63", middle(tip), 3))


def halberd(tip=STEEL):
    return drawing(Shape("M0 -40 L-14 -46 Q-20 -35 -14 -25 L0 -31 Z", tip), spear(tip))


def sword(blade=STEEL, length=44):
    return drawing(_shaft(-6, 8),
                   Shape(f"M-5 -8 L-5 {9 - length} L0 {-length} L5 {9 - length} L5 -8 Z", blade),
                   stroke(f"M0 -11 L0 {10 - length}", _GLEAM, 1.5), Box(0, -8, 20, 5, 2.5, GOLD, 2))


def axe(blade=STEEL, double=False):
    edge = drawing(Shape("M0 -34 Q-9 -34 -16 -43 Q-27 -28 -16 -14 Q-9 -23 0 -23 Z", blade))
    return drawing(edge, Stamp(edge, flip=True) if double else None, _shaft(-38))


def hammer(fill=IRON):
    return drawing(_shaft(-30), Box(0, -33, 31, 18, 4, fill),
                   stroke("M-9 -41 L-9 -25 M9 -41 L9 -25", OUTLINE, 1.5))


def club(fill=WOOD):
    return drawing(Shape("M-8 -36 L-15 -33 L-7 -28 Z M8 -32 L15 -28 L6 -24 Z", STEEL, 1.5),
                   Shape("M-3 10 L-9 -34 C-9 -48 9 -48 9 -34 L3 10 Z", fill))


def claws(fill=STEEL):
    talon = drawing(Shape("M-2.5 0 Q-7 -18 -3 -30 Q4 -16 2.5 0 Z", fill, 2))
    return drawing([Stamp(talon, angle=angle) for angle in (-24, 24, 0)])


def staff(light):
    return drawing(_shaft(-38, 24), Stamp(glow(36, light), 0, -45), Stamp(orb(19, light), 0, -45))


def bow(fill=LEATHER, strung=True):
    return drawing(BOW_STRING if strung else None,
                   rod("M9 -27 C-7 -16 -7 16 9 27", middle(fill), 3.5))


BOW_STRING = drawing(stroke("M9 -27 L9 27", "#f6ecd4", 1.3))


def gun(fill=IRON, length=30):
    return drawing(Shape("M-8 -7 L10 -7 L19 5 L11 8 L5 0 L-8 0 Z", WOOD),
                   Shape(f"M2 -9 L{8 - length} -9 L{-length} -13 L{-length} 1 L{8 - length} -3 "
                         "L2 -3 Z", fill))


def rocket(fill=RED):
    """Points left."""
    return drawing(Shape("M10 -5 L23 -12 L20 0 L23 12 L10 5 Z", GOLD, 2),
                   Box(0, 0, 36, 14, 4, fill),
                   Shape("M-16 -8 L-31 0 L-16 8 Z", STEEL))


def launcher(fill=RED):
    return drawing(Stamp(rocket(fill), -10, -10), Box(4, -10, 34, 17, 3, IRON),
                   [Box(x, -10, 5, 20, 2, GOLD, 1.5) for x in (-11, 19)])


def held(char, size=30):
    return drawing(Emoji(char, size, -3, -size * 0.4))


def buckler(fill=WOOD):
    return drawing(Oval(0, 0, 13, 14, STEEL), Oval(0, 0, 9.5, 10.5, fill, 1.2),
                   Oval(0, 0, 3.2, 3.2, STEEL, 1.2))


def kite(fill=STEEL):
    return drawing(Shape("M-12 -14 Q0 -19 12 -14 C13 4 8 13 0 19 C-8 13 -13 4 -12 -14 Z", fill),
                   stroke("M0 -11 L0 11 M-7 -4 L7 -4", middle(RED if fill == GOLD else GOLD), 3))
