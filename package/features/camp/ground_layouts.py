"""The places around the camp fire, and the boards that stand in the camp."""

from kit.art import frames
from kit.colors import DARK_WOOD, WOOD
from kit.layout import area, layout, row, shared
from kit.painters import board, icon

# The first four soldiers face left. The league's page uses the same places, without the fifth.
PLACES = {
    "fire": (490, 265), "hero": (395, 275), "flag": (690, 335),
    "unit_1": (590, 280), "unit_2": (675, 255), "unit_3": (600, 190), "unit_4": (750, 205),
    "unit_5": (480, 170),
    "unit_6": (295, 285), "unit_7": (210, 255), "unit_8": (355, 185), "unit_9": (260, 180),
}

layout("datas/ui_campfire.json", *(area(name, 0, 0).xy(*point) for name, point in PLACES.items()))

shared(area("barrackBoard", 190, 64,
            area("timerUI", 190, 64, row(area("unit", 48, 48), area("timeText", 118, 22), gap=8)),
            area("cupcoffee", 64, 64).at("left")))

frames({"ui_barrackboardback": board(190, 64, DARK_WOOD), "ui_barrackboard": board(64, 64, WOOD),
        "camp_fencesicon": icon("🛡", 64)})
