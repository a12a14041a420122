"""What the mascot says at the level gifts, when the action points run out, and in the first fights."""

from kit.data import strings

strings({
    "levelup_3_1": "Level 3 already! You are learning fast.",
    "levelup_3_2": "Here is a gift for the road: a new weapon for your hero.",
    "levelup_6_1": "Level 6! The wilds have noticed you.",
    "levelup_6_2": "Take this helmet. Identify it at the blacksmith to see what it hides.",
    "guide_13_1": "Your hero is out of action points, and every step costs one.",
    "guide_13_2": "They come back with time, but you need not wait.",
    "guide_13_4": "Tap your action points to fill them up again.",
    "guide_22_1": "An enemy army! Fights are won by placing your troops well.",
    "guide_22_2": "These are your troops, waiting for orders.",
    "guide_22_3": "Drag them onto the field, right here, and the fight begins.",
    "guide_42_1": "Your army can grow: open the list of your troops here.",
    "guide_15_1": "This fight needs the marked unit alive at the end. Keep it out of harm's way!",
})
