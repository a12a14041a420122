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

    # The panel is wide enough for a worn piece's long name.
    dialog("ms_identify_choose_gem", 910, 560,
           row(area("content", 460, 336),
               column(area("name", 370, 0), area("describe", 370, 0), area("Icon", 370, 0),
                      area("buttonPanel", 370, 336)), gap=12),
           ok_button(), gap=6, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),
)

strings({
    "identify_complete": "Done!",
    "choose_gem": "Choose",
    "no_item_selected": "Tap an item to choose it.",
    "recycle_complete_text": "The smith melted it down. These are yours.",
})


def counted_cell(name, count):
    """A cell with the number that it stands for beneath it."""
    return area(name, 110, 110, area(count, 110, 30).at("bottom", 0, -30))


shared(
    dialog("ms_identify_identify", 560, 470,
           area("text", 480, 34), cell("Icon"), area("content", 480, 30),
           row(area("coinpanel", 150, 44), area("timepanel", 150, 44), gap=30), ok_button(),
           gap=8, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),

    dialog("ms_identify_compose_equip", 640, 500,
           row(counted_cell("Icon", "text"), counted_cell("Icon2", "text2"), area("arrow", 60, 60),
               cell("Icon3"), gap=24, height=150),
           area("caption", 560, 30),
           row(area("coinpanel", 150, 44), area("timepanel", 150, 44), gap=30), ok_button(),
           gap=8, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),

    dialog("ms_identify_recycle", 640, 520,
           area("text", 560, 30),
           row(cell("Icon"), area("arrow", 60, 60), counted_cell("Icon2", "text2"),
               counted_cell("Icon3", "text3"), gap=24, height=150),
           area("caption", 560, 30),
           row(area("coinpanel", 150, 44), area("timepanel", 150, 44), gap=30), ok_button(),
           gap=8, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),
)

strings({
    "equip_identify": "Identify",
    "identify_cost": "The smith asks for this, and needs this long:",
    "equip_compose": "Forge",
    "compose_equip_cost": "Forging takes these materials, coins and time:",
    "equip_recycle": "Melt down",
    "recycle_cost": "Melting it down costs:",
})


shared(
    dialog("ms_treasure_box", 520, 480, area("content", 380, 240), ok_button(),
           gap=12, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),
)

strings({"pick": "Collect"})

strings({
    "reset_equip_tip": "Take it back to the level at which you found it? Some materials come back.",
    "reset_equip_no_grid": "Make room in your bag for the materials first.",
})
