"""The cells that show an item, a spell or a number, and what the detail panels say of them."""

from kit.art import frames
from kit.colors import DARK_WOOD, NIGHT, PURPLE
from kit.data import strings
from kit.layout import area, row, shared
from kit.painters import board, icon, label, medallion, star, triangle


def level_plate():
    return area("level", 56, 30,
                area("level_start", 24, 24).at("left", 3, 1), area("level_label", 26, 26).at("right", -4),
                z=2)


shared(
    area("myItemUI", 108, 108,
         area("header", 96, 24).at("top", 0, -4), area("level", 56, 30).at("bottom-right")),

    area("unidentified_item", 112, 112,
         area("bg", 104, 104), area("content", 76, 76),
         level_plate().at("bottom-left", 4, 4),
         area("money", 92, 24).at("bottom", 0, 12),
         area("count", 38, 38).at("bottom-right", -2, 2),
         area("gem", 32, 32).at("top-right", -6, -6)),

    area("spellinfo", 118, 118,
         area("bg", 104, 104), area("content", 76, 76),
         area("title", 96, 30,
              area("title_icon", 26, 26).at("left", 4), area("title_label", 90, 26)).at("top"),
         level_plate().at("bottom-right", -2, 2),
         # Where a shop shows how many are in stock, and by how much they are reduced.
         area("count", 34, 34).at("bottom-right", -4, 4),
         area("sales", 46, 46, area("sales_label", 40, 20).at("center", 4, 4)).at("top-right", 0, -18)),

    area("pop_dialog", 470, 132,
         area("top_point", 34, 22).at("top"),
         area("bg", 470, 114, area("content", 440, 100)).at("bottom")),

    row(area("icon", 40), area("count"), name="heroInfoItem", width=190, height=44, gap=6, pad=(2, 6)),
)

frames({"ui_tinyboard": board(56, 56, DARK_WOOD, 22),
        "ui_skillboard": board(104, 104, NIGHT, 18),
        "ui_button_spelllv": star(24),
        "ui_symble_mp": icon("💧", 30),
        "ui_jumpboardtriangle": triangle(34, 22, DARK_WOOD, 180),
        "ic_unkown": medallion(label("?", 24), PURPLE, 32)})

strings({
    "item_level": "Level %d",
    "Template": "Looks like: ",
    "charm_before_dis1": "The smith can set it for one class of your troops.",
    "charm_before_dis2": "The smith can set it into a piece of equipment.",
    "can_unlock": "Learn",
    "can_update": "Upgrade",
    "hp_value": "Health",
    "mp_value": "Mana",
    "speed": "Speed",
    "slow_speed": "Slow",
    "mid_speed": "Medium",
    "fast_speed": "Fast",
    "quick_speed": "Very fast",
})
