"""The league's lists: the player's own row stands out in the colours of the own side."""

from kit.art import frames
from kit.colors import BLACK, BLUE, RED, alpha
from kit.painters import board, button, icon, plate, well

frames({
    "ui_board1012": board(21, 21, BLUE, 8, 2),
    "rank_split1012": plate(5, 5, alpha(BLACK, 0.4), 0),
    "dark_area_1012": well(31, 17, 7),
    "rank_bg_1012": icon("🏅", 40),
    "ui_button_longboard_red": button(121, 60, RED),
}, sheet="ui_atlas3")

# The league war's marks.
frames({
    "ui_war_attack": icon("🏹", 36),
    "ui_war_defense": icon("🏰", 36),
    "ui_war_win": icon("🏆", 26),
    "ui_war_lose": icon("💀", 26),
    "ui_mapbuttoninfo": icon("📜", 48),
}, sheet="ui_atlas3")
