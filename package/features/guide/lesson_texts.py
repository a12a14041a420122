"""What the mascot and the hero say in the lessons of the maps, the camp's features, the fights
against players, the pets and the equipment."""

from kit.data import strings

# The first two maps
strings({
    "guide_entermap_2": "That tower across the meadow is our goal. Clear the road and take it!",
    "enter_finishMap": "Meadow won! Tap the next land to march on.",
    "guide_17_1": "Enemies bar the road. Beat them to get through.",
    "guide_17_2": "Tap the enemy to see who they are.",
    "guide_17_3": "Now tap the flag, and your hero marches to battle.",
    "guide_18_1": "Footprints mark the way. Walk there to pick up what lies on it.",
})

# Fights against other players
strings({
    "guide_10_2_1": "Other commanders are out there too. Time to test your army against theirs!",
    "guide_10_2_2": "Tap the fight button.",
    "guide_10_1": "Another player's army! Beat it to win medals and their coins.",
    "guide_camp_7": "Rivals will attack you too. This is the line-up that defends your camp.",
    "guide_camp_9": "Keep it strong, and your camp keeps its coins.",
    "guide_camp_10": "Now back to the map!",
})
