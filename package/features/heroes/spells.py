"""The hero's spell book: his spells under three tabs, the eight slots that he wears them in, a
picture of the chosen spell, and what it does."""

from kit.data import strings
from kit.layout import area, column, layout, row, camp_dialog

SLOT = 96

# Slots 4 and 5 stand on the third and the second passive rectangle, in that order.
layout("datas/ui_spell_dialog.json", camp_dialog(
    "spell", 950, 630,
    row(area("left", 460, 402,
             column(area("image", 400, 186),
                    row(*(area(f"activeSkill{n}", SLOT, SLOT) for n in (1, 2, 3, 6)), gap=16,
                        height=SLOT),
                    row(*(area(f"passiveSkill{n}", SLOT, SLOT) for n in (1, 2, 3, 7)), gap=16,
                        height=SLOT),
                    gap=8, pad=4)),
        area("right", 428, 402),
        height=402, gap=10),
    area("lower", 898, 110,
         area("bottom", 898, 110, area("btn", 150, 56).at("right", -12, 0)),
         area("bottom2", 898, 110, area("select_null", 600, 60)))))

strings({
    "spell": "Spells",
    "no_skill_selected": "Choose a spell to read what it does.",
    "how_can_unlock": "learnt at level %d",
    "how_can_update": "the next level at level %d",
    "level_no_enough": "Your hero's level is too low for that.",
    "putoff_then_sell": "Take this scroll out of its slot before you sell it.",
})
