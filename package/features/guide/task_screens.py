"""The tasks dialog: the growth and daily tabs with their cards and the bar of chests, the
achievement tab, and the toast that a collected achievement slides down."""

from kit.art import frames, image_files
from kit.colors import GREEN
from kit.data import strings
from kit.layout import area, camp_dialog, column, layout, row, shared, space
from kit.painters import button, gem, on

layout("datas/ui_tasks.json", camp_dialog("tasks", 920, 620, area("panel"),
                                          extras=area("notify", 400, 40).at("center", 0, -40)))

CARD = (206, 300)


def reward_row(name, *pairs):
    return row(area("award_label", 64, 32), *pairs, name=name, height=34, gap=4)


shared(
    area("daily_task_tab_item", 856, 426, column(
        area("content", None, 300),
        area("bottom", None, 104, row(
            area("icon", 64, 64),
            *(area(f"progress{n}", 68, 68) for n in range(1, 11)),
            gap=9, pad=(0, 10))),
        gap=12, pad=(4, 0))),

    area("daily_task_item", *CARD,
         area("bg", *CARD),
         column(
             area("title_bg", 190, 40, area("title", 170, 34)),
             area("desc", 190, 82, pad=(4, 8)),
             row(area("process_label", 64, 30), area("progress", 112, 26), height=32, gap=4),
             row(area("award_label", 56, 32), area("coin_pair", 130, 34), height=34, gap=4),
             area(None, 190, 60, area("reward_btn", 150, 56), area("finish_state", 180, 40)),
             gap=6, pad=(10, 8)),
         area("rewarded", 64, 64, z=3).at("top-right", -2, -44)),

    area("daily_task_progress1", 44, 44),
    area("daily_task_progress2", 64, 64,
         area("num", 30, 26, z=2).at("bottom-right", 4, -4),
         area("check", 32, 32, z=3).at("top-right", 4, 4)),

    area("achievement_info", 856, 426, row(
        area("left", 200, 416, column(
            area("achieve_text", 184, 150),
            area("all_achievement", 184, 40),
            area("game_center_btn", 70, 70),
            area("Mr_pumkin", 184, 120),
            gap=6, pad=(8, 8))),
        area("achievement_list"),
        gap=10, pad=(4, 0))),

    area("achievement_info_item", 206, 414,
         area("achieve_bg", 206, 414),
         column(
             # The badge's pumpkins stand above its ribbon.
             space(14),
             area("achieve_pumpkin", 150, 46),
             area("achieve_target", 190, 30),
             area("achieve_desc", 190, 100, pad=(4, 8)),
             row(area("process_label", 64, 30),
                 area(None, 120, 30, area("progress", 112, 26), area("progress_finished", 120, 30)),
                 height=32, gap=4),
             area("award_label", 190, 30),
             row(area("zenus_pair", 90, 34), area("achieve_pair", 90, 34), height=36, gap=6),
             space(),
             area("reward_btn", 150, 56),
             gap=6, pad=(10, 8))),

    area("achievement_notification", 440, 96, row(
        area("icon", 72, 72),
        column(area("name", 320, 36), area("describe", 320, 40), gap=2),
        gap=12, pad=(0, 16)),
        area("bg", 440, 96, z=-1)),
)

frames({
    "ui_gemgreen": gem(40, GREEN),
})
image_files({"image/spIcon/account_googleplay1.png": on(button(59, 59, GREEN), "🎮")})

strings({
    "growth_task": "Growth",
    "daily_task": "Daily",
    "my_achievement": "Achievements",
    "no_rank_yet": "Nothing here yet.",
    "_process": "Done:",
    "_reward": "Earns:",
    "achievement_finished": "Complete!",
    "achievement_in_google": "Collect rewards here, and compare your achievements with your friends'.",
    "daily_task_wait_refresh": "Updating...",
    "daily_task_unfinished": "Not done yet",
    "daily_task_finished": "Collected",
    **{f"daily_task_zeus_{n}": f"Chest {n}: finish enough of today's tasks to open it."
       for n in range(1, 4)},
})
