"""The chat: its window of two tabs, the row of a line, and what a row may carry: a request for
soldiers, a shared replay, shared healer points, a call for help at the smithy or with a league
skill. The donation pop-ups point at a row's button."""

from kit.art import frames
from kit.builder import backed, document, image
from kit.colors import GOLD
from kit.data import strings
from kit.layout import area, column, dialog, layout, row, shared, space
from kit.painters import board, on

ROW_WIDTH = 500

# The window stands at the left, so that the camp or the map shows beside it.
layout("datas/ui_CoalitionChat_1.json",
       area("chat", 560, 630, area("myTap", 540, 600)).at("left", 6, 0))

shared(
    # One line of the chat. The row grows upwards with its text; the donate area at the bottom is
    # shown only for a request for soldiers, and the carried rows lie where it would be.
    area("new_chat_message", ROW_WIDTH, 132,
         area("back", ROW_WIDTH, 132),
         area("icon", 64, 64).at("top-left", 8, -6),
         area("name", 190, 30).at("top-left", 80, -6),
         # "28 min ago" needs the time's whole width; the title stands clear of it.
         area("position", 90, 26).at("top-right", -140, -8),
         area("time", 124, 26).at("top-right", -8, -8),
         area("message", 404, 30).at("top-left", 80, -42),
         area("donate", ROW_WIDTH, 56,
              row(area("popu", 220, 30), space(), area("button", 150, 50), pad=(0, 16, 0, 80)))
         .at("bottom-left", 0, 4),
         area("speedup_item", 404, 56).at("bottom-left", 80, 6),
         area("share_war_report", 404, 56).at("bottom-left", 80, 6),
         area("split", ROW_WIDTH, 6).at("bottom", 0, 0)),

    # A tab: the list above, a line of the league's or the world's signs, and the input.
    area("new_coalition_chat", 520, 516, column(
        area("Messagelist", 520, 386),
        row(area("InputIconArea", 56, 52), area("InputLableArea", 220, 40), space(),
            area("DonateButton", 52, 52), area("DonateLabel", 110, 40), height=54, gap=8, pad=(0, 6)),
        area("InputArea", 520, 56,
             row(area("InputFocus", 430, 44), area("InputButton", 64, 56), gap=14, pad=(0, 6))),
        gap=6)),

    # A shared replay or shared healer points: the buttons above, who liked or claimed below.
    area("share_war_report", 404, 96,
         area("symbols", 404, 56, row(area("icon", 56, 52), space(), area("button", 150, 52)))
         .at("top-left", 0, 0),
         area("label", 404, 24).at("bottom", 0, 6)),

    area("donate_pop_dialog", 440, 380,
         area("bg", 440, 380),
         area("donateLabel", 180, 36).at("top-left", 20, -14),
         area("progressLabel", 120, 36).at("top-right", -20, -14),
         area("content", 410, 310).at("bottom", 0, 12),
         area("left_point", 20, 20).at("left", -12, 0),
         area("bottom_point", 20, 20).at("bottom", 0, -12)),

    dialog("ms_share_replay", 460, 400, area("league", 276, 96), area("world", 276, 96),
           gap=24, title="titile"),

    area("no_donate_pop_dialog", 320, 110,
         area("bg", 320, 110),
         area("content", 296, 90),
         area("bottom_point", 20, 20).at("bottom", 0, -12)),
)

document("auto_datas/widget/wg_chat_league_skill.json", area(None, 404, 120,
    backed(None, "ui_boardnew", 404, 120),
    row(area("skill_board", 90, 90),
        column(area("label_helper", 180, 36), area("progress", 180, 40), gap=6),
        area("level_board", 40, 40),
        area("speedup_btn", 64, 64),
        gap=6, pad=(0, 10))))

frames({
    "ic_world_chat": on(board(52, 52, GOLD, radius=12), "🌍"),
})

strings({
    "Chat": "Chat",
    "league_chat": "League",
    "global_chat": "World",
    "chat_placeholder": "Say something",
    "donate": "Send troops",
    "replay_not_exist": "This replay is no longer kept.",
    "world_chat_not_bought": "The wait goes on. Your diamonds are back in your purse.",

    "favorite": "Like",
    "now_none_favorite": "Nobody has liked it yet.",
    "x_people_favorited": "Liked by %d:",
    "had_favorited": "%s liked it",
    "you_had_favorited": "You have liked it already.",
    "healer_get_it": "Take",
    "chat_healer_got": "%s took %d",
    "x_people_get": "Shared out to %d, %d healer points in all:",
    "chat_healer_share": "Take a share of the healer's blessing!",
    "share_replay": "Share the replay",
    "share_to_league": "With the league",
    "share_to_world": "With the world",
    "shared_replay_to_league": "Your league can watch it now.",
    "shared_replay_to_world": "The whole world can watch it now.",

    "coming_to_help": "%s helps: %d%% quicker",
    "now_none_to_help": "Nobody has helped yet.",
    "speed_up_done": "Done",
    "watting_to_help": "Waiting for help",
    "cannot_speedup_yourself": "You cannot help yourself.",
    "you_had_speeded_up": "You have helped already.",
    "beyond_limit_people": "Enough people have helped.",
    "chat_league_spell_speedup_des": "Helped by %d",
})

# Asking to be friends, from any roster of players
strings({
    "level_message": "Leave a message",
    "no_add_self_as_friend": "You cannot be your own friend.",
    "have_added_friend": "You are friends already.",
})
