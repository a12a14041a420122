"""The blacksmith's dialog: his work slots, the lists of what he can work on, and their texts."""

from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, shared

layout("datas/ui_identify.json", camp_dialog(
    "identify", 950, 630,
    row(area("left", 300, 524),
        column(area("right", 590, 352),
               area("lower", 590, 164,
                    area("bottom", 590, 164, area("btn", 150, 56).at("right", -12)),
                    area("bottom2", 590, 164, area("select_null", 520, 60))),
               gap=8),
        gap=8)))

shared(
    area("identifying_item", 300, 104,
         area("lightWidget", 296, 102),
         area("bg", 96, 96, area("content", 76, 76), area("topmost", 96, 96)).at("left", 4),
         area("level", 56, 30,
              area("level_start", 24, 24).at("left", 3, 1), area("level_label", 26, 26).at("right", -4),
              z=2).at("bottom-left", 8, 6),
         area("gem", 32, 32, z=2).at("top-left", 70, -6),
         area("countdown_bg", 134, 30, area("countdown", 124, 22)).at("top-left", 106, -10),
         area("cancel", 44, 44).at("top-right", -6, -2),
         area("speedup", 176, 52).at("bottom-left", 108, 6),
         area("freeTry", 220, 30).at("center", 0, 14),
         area("tryRemain", 220, 26).at("center", 0, -16)),
)

strings({
    "black_smith": "Blacksmith",
    "identify": "Identify",
    "compose": "Forge",
    "no_identify_item_selected": "Choose a piece on the right.",
    "pick_up": "Collect",
    "free_try": "Free trial",
    "identify_cancel": "Stop the work",
    "notify_for_cancel_identify": "Stop this work? 70% of what it cost comes back to you.",
    "no_slot_for_cancel": "Your bag is full. Make room first.",
    "unlocker": "More room",
    "unlock_identify_grid_need_zeus": "Open %d more work slot for %d diamonds?",
    "no_slot_available_for_identify": "Every work slot is busy.",
    "no_empty_slot_for_identify": "Every work slot is busy. Buy another below the last.",
    "dismantle_gem_first": "Take its gem out first.",
    "smith_pick_up_failed": "The smith could not hand this over. Try again in a moment.",
})
