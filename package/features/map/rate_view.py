"""The box that asks for a rating."""

from kit.art import frames
from kit.builder import document, image, pressable, text, window
from kit.layout import area, row
from kit.painters import star

frames({"ui_rate_star": star(64), "ui_rate_star_off": star(64).gray().faded(0.8)})


def star_button(number):
    return pressable(f"star{number}Btn", 72, 72, image(None, "ui_rate_star_off", 64, 64),
                     image(f"star{number}", "ui_rate_star", 64, 64).hidden())


document("auto_datas/messagebox/mg_rate_view.json", window(
    560, 380, "",
    text("content", "", 24),
    row(*(star_button(number) for number in range(1, 6)), height=90, gap=12)))
