"""The card game, and the dialog of a find."""

from kit.art import frames
from kit.colors import BLUE, GOLD, PURPLE, RED, middle
from kit.data import strings, table
from kit.drawing import Shape, Stamp, drawing
from kit.layout import area, camp_dialog, dialog, shared
from kit.painters import board, border, icon

table("configs/camp.conf", {"camp": {"playing_cards": {"cards": {
    str(opening): {"price": zeus} for opening, zeus in enumerate((0, 10, 25, 50), 1)}}}})

frames({
    "card_back": drawing(Stamp(board(203, 290, PURPLE, 20)), Stamp(border(177, 264, middle(GOLD), 12, 3)),
                         Stamp(icon("🎃", 104), 0, -32), size=(203, 290)),
    "ui_blue_bg_title": board(300, 72, BLUE, 26, 5),
    # Across a bottom right corner.
    "ui_sales_bg": drawing(Shape("M-24 55 L62 -31 L62 17 L24 55 Z", RED), size=(128, 114)),
})

shared(
    camp_dialog("card_dialog", 940, 600, extras=(area("myTab", 900, 410).at("bottom", 0, 105),
                                                 area("bottom2", 890, 70).at("bottom", 0, 25))),
    dialog("pickup_dialog", 560, 460, title="title", extras=(
        area("text", 480, 60).at("top", 0, -84), area("icon", 110, 110).at("top", 0, -170),
        area("use_bg", 480, 76).at("bottom", 0, 94), area("ok", 180, 64).at("bottom", 0, 22))))

strings({
    "card_dlg_title": "Lucky Cards",
    "card_dlg_top1": "Have a good look at the prizes, then tap to shuffle.",
    "card_dlg_top2": "Round and round they go...",
    "card_dlg_top3": "Pick a card!",
    "card_dlg_bottomTip": "The first card is free. Each one after it costs a little more.",
    "card_start_2": "Fine", "card_start_3": "Rare", "card_start_4": "Epic",
    "card_high_value": "Best",
    "card_bag_nogrid": "Your bag is full. Make some room first.",
    "card_get_title": "You won!",
    "card_get_label": "Your prize is in your bag.",
    "card_get_ok": "Great",
})
