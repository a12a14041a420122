"""The speaker's portrait, and the pages about soldier gems."""

from features.base import _cast as cast
from kit.art import frames, image_files
from kit.builder import document, image, text, window
from kit.colors import BLUE, GREEN, PARCHMENT
from kit.data import strings
from kit.drawing import Emoji, Stamp, drawing
from kit.layout import area, column, row, shared
from kit.painters import board, ribbon
from kit.rigs.figures import full_length

shared(area("selectHeroIcon", 150, 170,
            area("avater", 127, 143).at("top"),
            area("flag", 150, 44, area("heroName", 120, 30).at("center", 0, 3), z=1).at("bottom")))

frames({"ui_name_ribbon": ribbon(150, 44, PARCHMENT)})

SOLDIER = full_length(cast.PIKEMEN["pikeman_royal"]._replace(cloth=BLUE))


def scene(*things):
    return drawing(board(200, 170, GREEN, 14), Stamp(SOLDIER, -34, 66, 1.1, flip=True), *things,
                   size=(200, 170))


PAGES = {
    "boom": ("💥", "A soldier who falls takes nobody along.",
             "Give the troop a bomb gem...", "...and each one goes out with a blast."),
    "shied": ("🛡", "The front line takes the first and hardest blows.",
              "Give the troop a shield gem...", "...and a shield takes them instead."),
    "heart": ("💖", "A long fight wears every soldier down.",
              "Give the troop a heart gem...", "...and they stay on their feet far longer."),
}

for word, (effect, *captions) in PAGES.items():
    image_files({f"image/spIcon/tutorial_{word}1.png": scene(Emoji("💀", 64, 52, 14)),
                 f"image/spIcon/tutorial_{word}2.png": scene(Emoji(effect, 84, 46, 6))})
    strings({f"guide_tutorial_{word}_text_{step}": line for step, line in enumerate(captions, 1)})

document("auto_datas/dialog/dg_tutorial_boom.json", window(
    780, 430, "guide_soldier_gems",
    row((column(area(None, None, 190, image(f"image{step}", "ui_button_confirm")),
                text(f"text{step}", size=22)) for step in (1, 2, 3)), gap=16, pad=10)))

strings({"guide_soldier_gems": "Soldier gems", "fight_guide_name": "Captain"})
