"""The frames that the camp's HUD, the map's menu and the heroes' name plates show side by side.

They share the sheet that is always loaded, so that a bar of buttons takes one draw call rather
than one for each change between sheets. The boards of buttons and the diamond stay in ui_atlas0:
dialogs with tabs show them too, and draw that sheet without smoothing once a tab has been shown.
"""

from kit.art import DEFAULT_SHEET, move_frames
from kit.skeleton import refine

move_frames("""
    ui_shortcut_bg ui_campbutton_info ui_mapbuttonnew ui_backtownbutton added_value_box
    ui_mini_map spread ui_smallicon_addstuff walksystem_board.png walksystem_icon.png
    ui_resources_board ui_process_blue ui_process_green ui_mana ui_hp
    ui_campheronamebg ui_campheronamearrow
    """, DEFAULT_SHEET)

for name in ("ui_button", "ui_highclasslight", "ui_head_orc", "ui_head_elf", "ui_head_undead"):
    refine(name).sheet = DEFAULT_SHEET
