"""The league's lists: the player's own row stands out in the colours of the own side."""

from kit.art import DEFAULT_SHEET, frames, move_frames
from kit.colors import BLACK, BLUE, RED, alpha
from kit.painters import board, button, icon, plate, well

frames({
    "ui_board1012": board(21, 21, BLUE, 8, 2),
    "rank_split1012": plate(5, 5, alpha(BLACK, 0.4), 0),
    "dark_area_1012": well(31, 17, 7),
    "rank_bg_1012": icon("🏅", 40),
}, sheet=DEFAULT_SHEET)

frames({"ui_button_longboard_red": button(121, 60, RED)}, sheet="ui_atlas3")

# A list of members draws its rows from one sheet, the one that the heads are in too.
move_frames(" ".join(("ui_board1010 rank_split dark_area rank_bg ui_item_medal ui_mainboard_expstar",
                      "ui_enemyhead_orc_big ui_enemyhead_undead_big ui_enemyhead_elf_big",
                      *(f"player_rank_{rank}" for rank in range(1, 11)))), DEFAULT_SHEET)

# The league war's marks.
frames({
    "ui_war_attack": icon("🏹", 36),
    "ui_war_defense": icon("🏰", 36),
    "ui_war_win": icon("🏆", 26),
    "ui_war_lose": icon("💀", 26),
    "ui_mapbuttoninfo": icon("📜", 48),
}, sheet="ui_atlas3")
