"""The five kinds of ground, and the order of the tiles in their pictures."""

from collections import namedtuple
from itertools import combinations

from kit import scenery

TILE = 128

# `trees` and `shrubs` are emoji that become sprites; `living` are the game's animated decorations.
Ground = namedtuple("Ground", "kind land soil road verge water trees shrubs living")

MEADOW = Ground(1, scenery.MEADOW, "#8cc05a", "#e0c48a", "#b8975c", "#62b8e6", "🌳🌲🌳🌲", "🌿🪨🍄🌻",
                ("static_tree1", "static_tree3", "static_trees", "static_grass"))
GRAVEYARD = Ground(2, scenery.GRAVEYARD, "#66765e", "#a69c94", "#6f6672", "#6c5fa0", "🌲🌳🌲🌲", "🪦🪨🍄🪦",
                   ("static_map2_tree1", "static_map2_tree2", "static_map2_lamp", "static_map2_grass",
                    "static_map2_hand1", "static_map2_hand2", "static_map2_hand4", "static_map2_candel"))
DESERT = Ground(3, scenery.DESERT, "#ecce88", "#cf9c60", "#b07e48", "#4cc4cc", "🌵🌴🌵🪨", "🦴🪨🌾🏺", ())
TUNDRA = Ground(4, scenery.TUNDRA, "#e2eef7", "#b4c4d8", "#8fa3c0", "#8cd0ee", "🌲🌲🌲🌲", "🧊🪨⛄🪵", ())
SHORE = Ground(5, scenery.SHORE, "#8ccb98", "#f4e4b0", "#d2b87c", "#3fb0dc", "🌴🌴🌳🌴", "🐚🌿🪨🌺",
               ("static_grass",))
GROUNDS = (MEADOW, GRAVEYARD, DESERT, TUNDRA, SHORE)

# `passages` are the letters of "pathinfo": T, B, L and R lead out, and t, b, l and r arch the road.
Tile = namedtuple("Tile", "look passages variant", defaults=("", 0))

SOIL_VARIANTS = 7
_JUNCTIONS = ["".join(exits) for count in range(1, 5) for exits in combinations("TBLR", count)]
TILES = [*(Tile("soil", variant=variant) for variant in range(SOIL_VARIANTS)), Tile("pond"),
         *(Tile("road", passages) for passages in (*_JUNCTIONS, "LRt", "LRb", "TBl", "TBr")),
         *(Tile("clearing", passages) for passages in _JUNCTIONS)]

# Roads run on into the gap between two tiles, so that they meet without a seam.
TILES_PER_ROW = 7
TILE_MARGIN = 32

TREE_SIZES = (128, 112, 96, 84)
SHRUB_SIZE = 44


def tileset_file(ground):
    return f"ground{ground.kind}.png"


def decorations(ground):
    """(frame name, emoji, size) of the trees, and then of the shrubs."""
    sizes = (*TREE_SIZES, *[SHRUB_SIZE] * len(ground.shrubs))
    return [(f"ground{ground.kind}_decoration{number}.png", char, size)
            for number, (char, size) in enumerate(zip(ground.trees + ground.shrubs, sizes))]
