"""The blacksmith's boxes: the confirmations of a work, its results and the gem chooser."""

from kit.data import strings
from kit.layout import area, column, dialog, row, shared, space


def ok_button():
    return area("ok", 104, 104)


def cell(name):
    return area(name, 110, 110)


shared(
    dialog("ms_identify_complete", 560, 540,
           cell("Icon"), area("text", 480, 34), area("text1", 480, 28), area("text2", 480, 170),
           gap=8, title="titile",
           extras=(area("cancel", 60, 60).at("top-right"), ok_button().at("bottom", 0, -10))),

    dialog("ms_dismantle_complete", 600, 400,
           space(10),
           row(column(cell("Icon"), area("text", 240, 34), gap=8),
               column(cell("Icon2"), area("text2", 240, 34), gap=8), gap=40),
           title="titile", extras=(ok_button().at("bottom", 0, -30),)),

    dialog("ms_recycle_complete", 560, 460,
           space(10), area("Icon", 110, 110), space(24), area("text", 480, 64), ok_button(),
           gap=8, title="titile"),

    dialog("ms_identify_choose_gem", 850, 560,
           row(area("content", 460, 336),
               column(area("name", 310, 0), area("describe", 310, 0), area("Icon", 310, 0),
                      area("buttonPanel", 310, 336)), gap=12),
           ok_button(), gap=6, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),
)

strings({
    "identify_complete": "Done!",
    "choose_gem": "Choose",
    "no_item_selected": "Tap an item to choose it.",
    "recycle_complete_text": "The smith melted it down. These are yours.",
})
