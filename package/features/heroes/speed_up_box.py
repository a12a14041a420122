"""The choice between paying and sharing, to hurry work on."""

from kit.builder import backed, document, pressable, text, text_button, window
from kit.data import strings
from kit.layout import row

document("auto_datas/messagebox/mg_speed_up.json", window(
    560, 340, "speed_up_box_title",
    text(None, "speed_up_box_text", 22),
    row(text_button("left_btn", "speed_up_box_share"),
        pressable("right_btn", 180, 64, backed(None, "ui_button_longboard_green")),
        height=84, gap=50)))

strings({"speed_up_box_title": "Speed Up",
         "speed_up_box_text": "Share a post to shorten the wait, or pay to finish at once.",
         "speed_up_box_share": "Share"})
