"""The friends' tab of the profile: the friends, today's gifts and the search for players, with
their rows and the picker of a gift."""

from kit.art import image_files
from kit.colors import BLUE
from kit.data import strings
from kit.layout import area, column, row, shared, space
from kit.painters import board, on

ROW_WIDTH, ROW_HEIGHT = 820, 84


def split(number):
    return area(f"split{number}", 4, 70)


shared(
    # The lists stand in "content", which the code lifts clear of the bottom bar.
    area("friend_tab_item", 860, 440,
         column(
             row(area("btn1", 140, 56), area("btn2", 140, 56), area("btn3", 140, 56), space(),
                 area("Label2", 160, 40), area("Label", 210, 40), height=60, gap=10, pad=(0, 8)),
             area("content", 860, 330),
             space(50)),
         area("search_input", 460, 56).at("top-left", 60, -72),
         area("search_btn", 170, 56).at("top-left", 540, -72),
         area("search_content", 860, 300).at("bottom", 0, 0),
         area("bottom_bg", 860, 90).at("bottom", 0, 0),
         area("btn4", 240, 64).at("bottom-right", -16, 13)),

    area("friend_manage_item", ROW_WIDTH, ROW_HEIGHT, row(
        area("number", 50, 60), split(1), area("avatar", 72, 76), area("fbhead", 100, 62), split(2),
        column(area("name", 180, 36), area("medal", 180, 30), gap=6), split(3),
        area("state", 190, 40), split(4), area("btn", 160, 56),
        gap=4, pad=(0, 4))),

    area("friend_item", ROW_WIDTH, ROW_HEIGHT, row(
        area("number", 50, 60), split(1), area("avatar", 72, 76), area("fbhead", 100, 62), split(2),
        column(area("name", 180, 36), area("medal", 180, 30), gap=6), split(3),
        column(area("state", 160, 36), area("time", 160, 30), gap=6), split(4),
        area("giftIcon", 60, 60), area("giftbtn", 140, 56),
        gap=3, pad=(0, 4))),

    # The slots lie where the code puts them. The arrow points up at the gift button, and stands
    # to the right, so that the strip hangs to the left of the buttons at the rows' right end.
    area("friend_giftlist", 380, 96,
         row(*(area(f"gift{n}", 64, 64) for n in range(1, 6)), gap=8),
         area("popArrow", 34, 22).at("top-right", -60, 18)),
)

image_files({"image/spIcon/facebook_default.jpg": on(board(100, 62, BLUE, radius=8), "🙂", 0.8)})

strings({
    "friend_manage_page": "Friends",
    "friend_contact_page": "Gifts",
    "friend_search_page": "Find",
    "friend_have_count": "Friends:",
    "friend_sent_count": "Sent today:",
    "receive_count": "Taken today:",
    "no_friend_now": "No friends yet. Find some on the third page!",
    "no_gift_now": "No gifts have come today.",
    "google_friends": "Play Games",

    "friend_sendgift_btn": "Send a gift",
    "friend_nogiftsend": "Gift sent",
    "friend_noleague": "No league",
    "friend_manage_message_btn": "Message",
    "friend_manage_delete_btn": "Remove",
    "friend_deltefriend_content": "Part ways with this friend?",
    "friend_gift_sendmax": "You have sent all of today's gifts.",
    "friend_gift_zeus": "On its way: %d gems for your friend.",
    "friend_gift_movepoint": "On its way: %d action points for your friend.",
    "friend_gift_notfriend": "You are no longer friends with this player.",

    "today": "Today",
    "friend_giftback": "Thank",
    "friend_giftback_zeus": "Thanked with %d gems.",
    "friend_giftback_movepoint": "Thanked with %d action points.",
    "friend_allreceive_btn": "Take and thank all",
    "friend_aotureceiveandback": "Take every gift of today, and thank each friend with one of the same?",
    "friend_receive_countmax": "You have taken all the gifts you may today.",
    "friend_gift_receivemax": "You may take no more gifts today.",

    "friend_search_intput": "A name or a player id",
    "friend_search_btn": "Search",
})
