"""Badges, bubbles, the choice sheet and the text input dialog."""

from kit.art import frames, image_files
from kit.builder import backed, close_button, document, image
from kit.colors import BLUE, GOLD, GREEN, PARCHMENT
from kit.data import strings
from kit.layout import area, dialog, layout, row, shared, space
from kit.painters import bar, board, icon, sign, star, triangle

shared(
    area("counter", 38, 38, area("countText")),
    area("xp", 40, 40, area("level")),
    area("descri_view", 420, 130),
    row(area("costImg", 40), area("countText"), name="rectCostBtn", width=121, height=60, pad=8),

    area("pumpkinScore", 136, 56,
         area("hole1", 40, 40).at("bottom-left"), area("hole2", 40, 40).at("top", 0, -5),
         area("hole3", 40, 40).at("bottom-right")),

    area("rank_icon", 96, 88,
         area("avater", 76, 76), area("crown", 36, 36).at("top-right", 0, 6),
         area("level", 40, 40).at("bottom-left", 7, -2)),

    area("forceItem", 88, 88,
         area("avatar", 76, 76), area("count", 38, 38, z=1).at("bottom-right", -1, 1)),
)

layout("datas/ui_mapDialog.json",
       area("mapDialog", 790, 170,
            area("wrapContent", z=-1),
            row(area("avter1", 150, 170), area("dialog1", 600, 135), gap=40),
            # Only a story has a second speaker, who stands above the first.
            row(area("dialog2", 600, 135), area("avter2", 150, 170), width=790, height=170,
                gap=40).xy(0, 180)).at("bottom", 0, 24))

layout("datas/ui_union_request_solider.json",
       dialog("request_dialog", 640, 340,
              area("text", 540),
              row(area("cancel", 140), space(60), area("ok", 140), height=84)).at("top", 0, -40))

document("auto_datas/widget/wg_dialog_bg.json",
         area(None, 400, 320, backed("dialog_bg", "ui_board_background49"), close_button()))

document("auto_datas/widget/wg_pumpkin_score.json",
         row((area(None, 40, 40, image(None, "ui_smallpumpkinhole"), image(f"score{i}", "twoPink"))
              for i in range(3)), width=120, height=40))

frames({
    "ui_mainboard_expstar": star(44, BLUE, waist=0.68),  # Plump enough to hold a level.
    "twoPink": icon("🎃", 40),
    # It reaches from 40 below the bubble to just inside it.
    "ui_clickunitboardtri2": triangle(34, 46, PARCHMENT),
    # Stretched, and never narrower than it is.
    "ss_loadingbar": bar(49, 29, GOLD),
})

COUNTRIES = """ar at au be br ca ch cn cz de dk eg es fi fr gb gr hk hu id ie il in it jp kr mx my nl
               no nz ph pl pt ro ru sa se sg th tr tw ua us vn za""".split()


def flag(code):
    return icon("".join(chr(ord("🇦") + ord(letter) - ord("a")) for letter in code), 24)


image_files({
    "image/check_box.png": board(48, 48, PARCHMENT, 10),
    "image/check_tick.png": sign("check", 44, GREEN[0]),
    "image/country/alian.png": icon("🌐", 24),
    **{f"image/country/{spelling}.png": flag(code) for code in COUNTRIES
       for spelling in (code, code.upper())},
})

strings({
    "ask_reinforce": "Ask for Troops",
    "ask_reinforce_placeholder": "I need reinforcements!",
})
