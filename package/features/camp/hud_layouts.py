"""The camp's HUD and its information dialog."""

from kit.layout import area, column, dialog, layout, row, shared

# The HUD moves the bar and the right corner for a wider screen. The bar's buttons are centred on
# the ends of "toggleBtns", and "toggleDock" rises with it when the menu unfolds.
layout("datas/ui_camp.json", area(
    "camp", 960, 640,
    area("resourceBar", 470, 180).at("top-left", 10, -10),
    area("toggleDock", 960, 120, area("toggleBtns", 291, 120).xy(381, 0)).xy(0, 0),
    area("chatBtn", 100, 100).xy(0, 0),
    area("pvpBtn", 104, 104).at("bottom-right", -124, 10),
    area("tomapBtn", 104, 104).at("bottom-right", -10, 10)))

layout("datas/ui_campinfo.json", dialog(
    "campInfo", 900, 590,
    row(area("left", 416, None, area("imageBg", 396, 464),
             area("imageContent", 396, 194).at("bottom", 0, 120)),
        column(area("btnlist", None, 280), area("brieflist"), name="right", gap=12),
        gap=16),
    title="brieflabel"))

shared(area(
    "campinfo_btn_listitem", 416, 70,
    area("listitemlight", 416, 70),
    area("listitem_txt", 330, 54, area("listitem_label", 300, 40)).at("right", -10, 0),
    area("listitembg", 62, 62).at("left", 8, 0),
    area("listitemicon", 46, 46).at("left", 16, 0)))
