"""The publisher's picture, the loading board, and the texts on the way into the game."""

from kit.art import frames, image_files
from kit.colors import CREAM, DARK_WOOD, GOLD, NIGHT, WOOD
from kit.data import strings
from kit.drawing import Box, Emoji, Stamp, Text, drawing
from kit.layout import area, shared
from kit.painters import board, glow, plate, sparkle, well

image_files({"dorva/brisven_loading.png": drawing(
    Stamp(plate(1320, 760, NIGHT, 0), 640, 360), Stamp(glow(520, "#ffc86070"), 640, 290),
    [Stamp(sparkle(size, CREAM), x, y) for x, y, size in
     ((300, 150, 26), (420, 330, 16), (880, 130, 18), (980, 300, 28), (190, 470, 18), (1100, 520, 16))],
    Emoji("🏮", 190, 640, 280), Text("BRISVEN", 92, 640, 460, GOLD), Text("presents", 34, 640, 545),
    view=(0, 0, 1280, 720))})

frames({"ss_loadingboard": drawing(board(560, 124, WOOD, 20), Stamp(well(492, 39), 0, -30),
                                   Box(0, 22, 524, 54, 10, DARK_WOOD), size=(560, 124))})

shared(area("loadingBoard", 560, 124, area("gp", 2, 2).xy(40, 92), area("tipText", 490, 46).xy(35, 10)))

GENERAL_TIPS = (
    "Put sturdy troops in front, and archers behind them.",
    "Coins gather in your camp while you are away.",
    "Every step on the map costs action points. They come back with time.",
    "Tap an enemy on the map to size up their army before you attack.",
    "Recruits keep training while your hero is out exploring.",
    "Each kind of attack does best against one kind of armour.",
    "A spell at the right moment can turn a whole battle.",
)
ADVANCED_TIPS = (
    "The blacksmith can tell what unidentified equipment is worth.",
    "Gems make equipment stronger, and can be combined into finer ones.",
    "Members of a league can lend each other troops.",
    "Save a formation that works, and call it up before the next fight.",
    "Your defence formation guards the camp while you are away.",
)

strings({
    **{f"tip{number}": tip for number, tip in enumerate(GENERAL_TIPS, 1)},
    **{f"tipLV5-{number}": tip for number, tip in enumerate(ADVANCED_TIPS, 1)},
    "wait": "Please wait...",
    "login_questServer": "Reaching the server...",
    "login_questlogin": "Logging in...",
    "login_updateFile": "Updating file %d of %d",
    "login_loadResource": "Loading %d%%",
    "file_save_err": "An update could not be saved.",
    "updateTitle": "New version",
    "kakao_consideration_title": "Account deletion",
    "kakao_consideration_content": "This account is about to be deleted. Keep it and play on?",
})
