"""What the mascot says when it calls a beginner home: to recruit when the army has dwindled, and
to the blacksmith's dialogs; and the arrow that swings towards the way home."""

from kit.art import frames
from kit.data import strings
from kit.painters import arrow

frames({"left_arrow.png": arrow(56, angle=270)})

strings({
    "guide_createunit_map": "Your army has dwindled! Head home to the camp and recruit new troops.",
    "guide_createunit_camp": "Pick a troop and recruit. Fresh soldiers wait for you on the map.",
})

strings({
    "Guide_IDentifyDlg_0": "Welcome to the blacksmith! Found equipment hides its powers until he identifies it.",
    "Guide_IDentifyDlg_1": "Tap a piece in the bag to have it identified. The work takes a while.",
    "Guide_IDentifyDlg_2": "Once identified, the piece shows its true strength, and your hero can wear it.",
    "Guide_IDentifyDlg_3": "The marked tab holds more: recycle the pieces you no longer need.",
})

strings({
    "Guide_GemDlg_0": "Gems make equipment stronger. The blacksmith sets them for you.",
    "Guide_GemDlg_1": "Tap a piece and choose a gem to set into it.",
    "Guide_GemDlg_2": "A gem in place adds its power to the piece at once.",
    "Guide_GemDlg_3": "The marked tabs hold more: set gems, and take them out again.",
})
