"""Life in the mines: the ore glints, the cart creaks, and the ruins still smoke."""

from features.base.items import MINE_ORES
from kit.colors import GOLD, WHITE
from kit.painters import cloud, sparkle
from kit.skeleton import fade, grow, move, refine, turn

GLINT = [grow(0.3, 0.3, 1.15, 0.3, 0.3, smooth=True), fade(0, 0, 1, 0, 0)]
LATE_GLINT = [grow(0.3, 1.1, 0.3, 0.3, 0.3, smooth=True), fade(0, 1, 0, 0, 0)]
CREAK = turn(0, -1.2, 0, 1.2, 0, smooth=True)

# The ore over the shaft's door and the load of the cart, in the picture's own places.
for name in MINE_ORES:
    (refine(f"mine_{name}")
     .bone("glint", sparkle(30, GOLD), at=(-2, 128), z=2)
     .bone("cart_glint", sparkle(22, WHITE), at=(66, 34), z=2)
     .animate("animation stand", 2.4, bone=CREAK, glint=GLINT, cart_glint=LATE_GLINT))

SMOKE = [move((0, 0), (6, 40), (12, 80)), grow(0.5, 0.9, 1.3), fade(0, 0.8, 0)]
(refine("mine_ruins")
 .bone("smoke", cloud(40, "#8a8478"), at=(10, 70), z=2)
 .bone("smoke2", cloud(32, "#8a8478"), at=(-50, 40), z=2)
 .animate("animation stand", 3, smoke=SMOKE, smoke2=[move((0, 0), (0, 0), (-6, 50)),
                                                     grow(0.4, 0.4, 1.1), fade(0, 0, 0.7)]))
