"""The dialog that raises an item a level, or to the top, and its list of attributes."""

from kit.data import strings
from kit.layout import area, column, dialog, row, shared

shared(
    dialog("lengend_update_dailog", 720, 600,
           area("name", 600, 30),
           row(column(area("from_equip", 110, 110), area("lvfrom", 160, 28), gap=4),
               area("toArrow", 70, 70),
               column(area("to_equip", 110, 110), area("lvto", 160, 28), gap=4),
               area("lvtop", 140, 28), gap=24, height=146),
           area("attribute_title", 640, 36, area("attr_name", 300, 30).at("left", 14)),
           area("list_view", 640, 150),
           row(area("bottom", 330, 64), area("res_panel", 190, 64), area("confirm", 104, 90),
               gap=12),
           gap=6, title="title"),

    row(area("name", 250, 30), area("lvfrom", 90, 30), area("lv_arrow", 40, 30),
        area("lvto", 90, 30), area("lvtop", 100, 30), name="attribute_item", width=630, height=36,
        gap=6, pad=(0, 12)),
)

strings({
    "_attribute": "What it gains",
    "update_gem_tips": "Two gems become one of the next grade.",
    "equip_updae": "Upgrade",
    "lengend_updae": "Upgrade the legend",
    "update": "Upgrade",
})
