"""The discount badge that gift packs and limited sales pin on their boards."""

from kit.art import frames
from kit.builder import caption, document, image
from kit.colors import GOLD, RED
from kit.data import strings
from kit.drawing import Shape, drawing
from kit.layout import area
from kit.painters import star_path

BADGE = drawing(Shape(star_path(16, 60, 50), GOLD), Shape(star_path(16, 54, 45), RED), size=(124, 124))

frames({"ui_discount_badge": BADGE})

document("auto_datas/widget/wg_discount.json", area(
    None, 100, 100,
    image(None, "ui_discount_badge", 100, 100),
    caption("discount_label", "discount_badge", 28, 88, 40)))

strings({"discount_badge": "Sale"})
