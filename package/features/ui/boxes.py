"""The message boxes and the event notices."""

from kit.art import frames, image_files
from kit.colors import BLUE, CYAN, DARK_WOOD, GOLD, GREEN, ORANGE, QUALITIES, WOOD
from kit.data import strings
from kit.drawing import Box, drawing
from kit.layout import area, dialog, row, shared, space
from kit.painters import board, button, medallion, on, rays

OK = area("ok", 104, 104)


def confirm_box(name, width, height):
    # The two worded buttons of the Kakao edition stand 85 to either side of "ok".
    buttons = area("buttonPanel", None, 104, OK, area("cancel", 100, 60).at("center", 85, 0))
    return dialog(name, width, height, area("content", None, None, area("text", width - 80)),
                  buttons, title="titile")


shared(
    confirm_box("confirmbox", 560, 380),
    confirm_box("confirmbox_big", 720, 540),

    dialog("server_message_dialog", 680, 540, area("content"), OK, title="title"),

    dialog("activity_message_dialog", 700, 500,
           area("content"),
           row(area("start_time"), area("end_time"), height=32),
           area("time_zone", height=32), title="title"),

    dialog("version_update_dialog", 660, 500,
           area("content", 588),
           row(area("updata_later", 200, 68), area("ok", 200, 68), name="bottom", height=96, gap=50),
           title="title"),

    dialog("comfirm_with_tips", 580, 440,
           area("content"), area("tip", height=76), OK, title="title"),

    dialog("msg_rankstage", 560, 470,
           row(area("fromStage", 160), area("arrow", 80), area("toStage", 160)),
           area("tip", height=60), OK, title="title"),

    dialog("slot_reward", 500, 420,
           area("title_tip", height=48), space(), area("item_tips", height=80), title="title",
           extras=area("item_panel", 300, 140, z=2)),

    dialog("net_error_dialog", 600, 440,
           area("text"),
           row(area("contact_label"), (area(name, 76, 76) for name in ("email", "facebook", "twitter")),
               name="feedbackBg", height=110, gap=10, pad=16),
           title="titile"),
)

# Stretched through its middle row: the wooden title band above the dark sheet keeps its height.
TITLED_BOARD = drawing(board(81, 181, WOOD, 20), Box(0, 31, 57, 95, 10, DARK_WOOD), size=(81, 181))

frames({"ui_board_background49 ui_board_background50": TITLED_BOARD,
        "ui_button_54_54": button(55, 73, GREEN),
        "ui_button_biger_longboard": button(151, 83, GREEN),
        "ui_halo": rays(480, GOLD),
        **{f"ui_cups{stage}": medallion("🏆", fill, 104) for stage, fill in enumerate(QUALITIES)}})

image_files({f"image/spIcon/{name}.png": on(button(72, 72, fill), sign, 0.6) for name, fill, sign in
             (("email", ORANGE, "✉"), ("facebook", BLUE, "👥"), ("twitter", CYAN, "💬"))})

strings({
    "ok": "OK",
    "cancel": "Cancel",
    "are_you_want_to_exit": "Do you want to leave the game?",
    "network_conten": "The server did not answer. Please check your connection.",
    "contact_us2": "Still in trouble? Get in touch with us.",
    "update_now": "Update now",
    "update_later": "Later",
    "start_time": "Starts: %s",
    "end_time": "Ends: %s",
    "time_zone": "Time zone: %s",

    "event_notify_identify": "The blacksmith has identified %s.",
    "event_notify_recycle": "The blacksmith has recycled %s.",
    "event_notify_unlock_unit": "%s can now be recruited.",
    "event_notify_upgrade_unit": "%s has been upgraded.",
    "event_notify_recruit_complete": "Training complete: %s",
    "event_notify_salary_full": "Your salary is ready to collect.",
    "event_notify_common_task_progress": "Task %s: %d/%d",
    "event_notify_common_task_complete": "Task %s is complete!",
    "event_notify_daily_task_progress": "Daily task %s: %d/%d",
    "event_notify_daily_task_complete": "Daily task %s is complete!",
    "event_notify_achievement_progress": "Achievement %s: %d/%d",
    "event_notify_achievement_complete": "Achievement %s earned!",
})
