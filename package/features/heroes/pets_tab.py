"""The backpack's pets page: the grid of pets, the five grades of the chosen one and its skills."""

from kit.art import frames
from kit.data import strings
from kit.layout import area, column, row, shared
from kit.painters import well

frames({"pets_bg": well(570, 196, 18)}, "pets")

shared(
    area("pets_tab_item", 920, 300,
         row(area("pets_list", 340, 268),
             column(area("image", 570, 196,
                         row(*(area(f"pets_pos{grade}", 110, 150) for grade in range(5)),
                             gap=2).at("bottom", 0, 8)),
                    row(*(area(f"spell{slot}", 66, 66) for slot in range(8)), height=80, gap=5),
                    gap=10),
             gap=10)),
)

strings({
    "pet_equip": "Take along",
    "pet_equip_success": "Your pet marches with you now.",
    "pet_is_work": "This pet guards a mine.",
    "complete_task_unlock_pet": "Win stars on the maps to meet it.",
    "can_not_unlock_pet_skill": "Your pet is not old enough for this skill.",
})
