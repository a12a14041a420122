"""The legend suits: the hero on his stage, the compose box and the suit's information."""

from features.config._units import HEROES
from kit.art import frames
from kit.colors import GOLD, NIGHT, alpha
from kit.data import strings
from kit.drawing import Light, Oval, Stamp, drawing
from kit.layout import area, column, dialog, row, shared
from kit.painters import icon, ring


def stage(width, height):
    """A pool of light on a dark floor, for a hero to stand in."""
    floor = drawing(Oval(0, height * 0.32, width * 0.42, height * 0.1, NIGHT, 2),
                    size=(width, height))
    beam = drawing(Light(0, 0, width / 2, height / 2,
                         ((0, alpha("#fff3c0", 0.55)), (0.6, alpha("#ffd65e", 0.22)),
                          (1, alpha("#ffd65e", 0)))), size=(width, height))
    return drawing(beam, floor, Stamp(ring(width * 0.8, GOLD, height * 0.22), 0, height * 0.32),
                   size=(width, height))


frames({"legend_hero_bg": stage(260, 250)})

shared(
    area("legend_hero_bg", 260, 320,
         area("hero_bg", 260, 250).at("bottom"),
         area("hero", 160, 200).at("bottom", 0, 30),
         area("name", 250, 46).at("top", 0, -2),
         area("finalReward", 250, 28).at("top", 0, -52),
         area("clickView", 250, 20).at("top", 0, -80)),
)

strings({
    "click_view": "Tap to have a look",
})


def cell(name, *children):
    return area(name, 110, 110, *children)


shared(
    dialog("ms_legend_compose", 640, 520,
           area("text", 560, 30),
           row(cell("Icon"), area("arrow", 60, 60),
               cell("Icon2", area("text2", 110, 30).at("bottom", 0, -30)),
               cell("Icon3", area("text3", 110, 30).at("bottom", 0, -30)), gap=30, height=150),
           area("tip", 560, 50), area("tipBtn", 260, 70), area("ok", 10, 10),
           gap=8, title="titile", extras=(area("cancel", 60, 60).at("top-right"),)),
)

strings({
    "legend_compose_title": "Legend piece",
    "legend_compose_gettip": "Find fragments",
    "legend_compose_change": "Spare fragments become these materials.",
    "legend_compose_notenough": "You need more fragments to make this piece.",
    "legend_compose_success": "Forged! The piece is yours now.",
})

# The mark of what the hero wears, on the cells of legend parts and of pets.
frames({"ui_equipsign ui_equipsign.png": icon("✅", 34)}, "pets")

# The suit's information: the hero in the suit or his finer numbers, his main numbers, the seven
# parts at their best, and what the suit says of itself.
shared(
    # The hero stands a little smaller than elsewhere, so that the info button keeps clear of his
    # name.
    area("legend_info_dialog", 900, 600, column(
         row(area("legend_hero_panel", 300, 390,
                  area("hero_panel", 234, 288).at("bottom"), area("legend_info_panel", 300, 390)),
             area("hero_quip_panel", 200, 270),
             area("detail_panel", None, 390),
             gap=10, height=390),
         row(*(area(f"equip{part}", 100, 100) for part in range(7)), gap=12, height=100),
         area("tips", 820, 30),
         gap=8, pad=(50, 24, 14, 24))),

    # The bonuses' area grows with them, and what lies below it stays where it is. The panel is
    # narrower than its scroll view, whose bar runs down the right.
    column(area("title", 306, 40), area("desc_title", 306, 30), area("desc_content", 306, 64),
           area("extern_title", 306, 30), area("extern_content", 306, 150),
           area("how_to_get_tile", 306, 30), area("how_to_get_des", 306, 64),
           area("buttons_panel", 306, 90), name="legend_info_panel", width=306, height=540, gap=6),
)

strings({
    "legend_equip_tip": "The parts are shown at the highest level, as the suit can become.",
    "equip_descr": "About the suit",
    "extern_equip_attr": "Worn together",
    "equip_get": "Where to find it",
})

WHERE = {1: "The daily rewards give this suit, a part a week.",
         2: "Sold in the market, and won from the bosses.",
         3: "Sold in the market, and won from the bosses.",
         4: "Sold in the market, and won from the bosses.",
         5: "Sold in the market, and won from the bosses."}
for class_id in HEROES:
    strings({f"{class_id}_{suit}_get": text for suit, text in WHERE.items()})
