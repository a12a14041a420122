"""The mailbox's rows and the box of a mail's whole text. The box of rewards shares the level
box's layout."""

from kit.data import strings
from kit.layout import area, column, dialog, row, shared, space

ROW_WIDTH, ROW_HEIGHT = 860, 104
PANEL = ROW_WIDTH - 130


def panel(name, *children):
    return area(name, PANEL, ROW_HEIGHT - 12, row(*children, gap=10))


# The three panels lie over one another; the row shows the one of its mail's kind.
shared(
    area("activityItem", ROW_WIDTH, ROW_HEIGHT,
         row(area("icon", 96, 96),
             area(None, PANEL, ROW_HEIGHT - 12,
                  panel("style1",
                        column(row(area("1_name", 250), area("1_league"), height=36, gap=10),
                               area("1_splite", None, 4),
                               row(area("1_addme", 230), area("1_content"), height=40, gap=8),
                               gap=4),
                        area("1_buttons", 270, 64,
                             row(area("1_button_1", 126, 60), area("1_button_2", 126, 60),
                                 gap=10))),
                  panel("style2", area("2_content"), area("2_button", 150, 60)),
                  panel("style3",
                        column(area("3_name", None, 36), area("3_content", None, 40), gap=6),
                        area("3_button", 150, 60))),
             gap=14, pad=(0, 10))),

    dialog("mail_content_box", 600, 400,
           area("text"),
           row(area("ok", 104, 80), area("cancel", 104, 80), area("icon", 60, 60), height=80),
           title="titile", extras=area("content", 1, 1).at("bottom-left")),

)

strings({
    "level_message_placeholder": "Write your message here",
    "reply": "Reply",
    "leave_msg": "Leave a message",
    "add_me_friend": "asks to be friends:",
    "already_refuse": "Refused",
    "already_agree": "Accepted",
    "agree": "Accept",
    "no_include_union": "No league",
    "chat_format": "%s: %s",
    "system_notice": "Notice",
    "system_activity": "Event",
    "detail": "Details",
    "pickup": "Take",
    "already_picked": "Taken",
})
