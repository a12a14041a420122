"""Pictures of the camp's HUD and its information dialog."""

from kit import scenery
from kit.art import frames
from kit.colors import DARK_WOOD, GOLD, GREEN, LEATHER, STONE, WOOD, darker
from kit.drawing import Box, Shape, Stamp, drawing
from kit.painters import board, cloud, disc, icon, on, sign


def meadow():
    """Behind the building that the dialog explains."""
    return drawing(Box(0, 0, 396, 464, 4, ("#74c4e6", "#f2f0cf"), 0),
                   Stamp(cloud(110, "#ffffff"), -100, -160), Stamp(cloud(76, "#ffffff"), 110, -110),
                   Box(0, 126, 396, 212, 4, ("#a3cf68", "#6da546"), 0),
                   Stamp(icon("🌲", 84), -150, -8), Stamp(icon("🌳", 70), -84, -4),
                   Stamp(icon("🌲", 72), 150, -4), Stamp(icon("🌼", 24), -130, 190),
                   Stamp(icon("🍄", 28), 140, 180))


frames({
    "ui_shortcut_bg": drawing(Shape("M-44 0 L-22 -28 L44 -28 L44 28 L-22 28 Z", WOOD)),
    "spread": sign("plus").sized(44),
    "activition_zeus_btn": drawing(Stamp(icon("💎", 76), 0, 12),
                                   Stamp(on(disc(34, GREEN), sign("plus"), 0.6), 24, 34)),
    "added_value_box": drawing(Stamp(icon("🎉", 60), 0, -6)),
    "ui_campbutton_pvp": icon("⚔", 76),
    "ui_campbutton_tomap": icon("🗺", 80),
    "ui_backtownbutton": icon("⛺", 80),
    "campinfo_left_bg": board(24, 24, DARK_WOOD, 5, 2),
    "campinfo_imge_bg": meadow(),
    "camp_barrackdoor": drawing(
        Stamp(scenery.masonry(92, 110, darker(STONE, 0.15), battlements=False), 0, 55),
        Stamp(scenery.doorway(74, 96, LEATHER), 0, 55)),
})
frames({"campinfo_focus": drawing(Box(0, 0, 410, 66, 16, GOLD, 0))}, sheet="campinfo")
