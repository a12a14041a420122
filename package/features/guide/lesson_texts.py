"""What the mascot and the hero say in the lessons of the maps, the camp's features, the fights
against players, the pets and the equipment."""

from kit.data import strings

# The first two maps
strings({
    "guide_entermap_2": "The raiders' tent across the meadow is our goal. Clear the road and take it!",
    "enter_finishMap": "Meadow won! Tap the next land to march on.",
    "guide_17_1": "Enemies bar the road. Beat them to get through.",
    "guide_17_2": "Tap the enemy to see who they are.",
    "guide_17_3": "Now tap the flag, and your hero marches to battle.",
    "guide_18_1": "Finds lie along the roads. Walk onto one to take it.",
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

# The camp's features
strings({
    "guide_enter_pumpkin_1": "The pumpkin merchant has set up shop in your camp!",
    "guide_enter_pumpkin_2": "Come back whenever you need supplies. His stock changes every day.",
    "guide_enter_arena_1": "The arena is open! Fight other commanders' armies for glory.",
    "guide_enter_arena_2": "Tap a rival's banner to challenge it.",
    "guide_enter_arena_3": "Tap the atlas to come back to the arena at any time.",
    "guide_enter_bossrush_1": "A monster lair has been found! Its bosses guard great treasure.",
    "guide_enter_bossrush_2": "There is the first boss. Tap it.",
    "guide_enter_bossrush_3": "Tap it again, and your hero marches to battle.",
    "guide_enter_bossrush_4": "Each boss beaten brings you closer to the lair's heart.",
    "guide_enter_bossrush_5": "Tap the atlas to come back to the lair at any time.",
})

# A lost fight
strings({"guide_12_1": "That fight was lost. Recruit more troops here, and try again!"})

# The first unlock, after map 3 ("guide_42_1" is the bench's, in the task lessons)
strings({
    "guide_camp_13": "Welcome home! This is your camp, where your army lives.",
    "guide_camp_14": "Swipe across the ground to walk left, back to the barracks.",
    "guide_camp_2001": "A new kind of troop is ready to join you. Tap its line.",
    "guide_42_2": "Unlock it here.",
    "guide_42_3": "Confirm, and the new troops are yours to recruit.",
    "guide_camp_2": "Now recruit some of them: tap the recruit button.",
    "guide_camp_3": "Tap the new troop to recruit twenty of them.",
    "guide_camp_11": "They are on their way. Recruits take a while to arrive...",
    "guide_camp_4": "...but there is no time to lose. Finish them at once!",
    "guide_camp_5": "Confirm, and they join the army right now.",
    "guide_camp_12": "Your army is stronger. Back to the map, to the next land!",
})

# Transfers, once the classes of levels 9 and 12 are both in the army
strings({
    "guide_transfer_1": "Your new troops can take the place of old ones: train a family anew!",
    "guide_transfer_2": "Tap the transfer button.",
    "guide_transfer_3": "Choose the family to train anew.",
    "guide_transfer_4": "Then the class it becomes.",
    "guide_transfer_5": "The choice is yours. Transfer whenever your army needs it.",
})

# The hero's second spell
strings({
    "guide_9_3": "Your hero can learn spells. Open the spell book here.",
    "guide_9_4": "This spell is within your means. Tap it.",
    "guide_9_5": "Learn it!",
    "guide_9_6": "Confirm, and it is your hero's for good.",
    "guide_9_7": "A spell must be worn to be cast. Tap this free slot.",
    "guide_9_8": "Now choose the new spell for it.",
})

# The first pet
strings({
    "guide_petequip_1": "A pet has joined you! Open your bag to meet it.",
    "guide_petequip_2": "Your pets live here.",
    "guide_petequip_3": "Tap your new pet.",
    "guide_petequip_4": "Take it into battle: it fights beside your hero.",
    "guide_petequip_5": "Done! Close the bag.",
})

# The mines, once a pet is free to fight
strings({
    "guide_petmine_1": "Your free pet can raid the mines for treasure. Tap the mines.",
    "guide_petmine_2": "This mine belongs to someone else. Tap here to send your pet to take it!",
})

# The first piece identified and worn, after map 3
strings({
    "guide_11_1": "You found a piece of equipment! The blacksmith can tell what it is worth.",
    "guide_11_2": "Tap the blacksmith's button.",
    "guide_11_3": "Tap the piece you found, then identify it.",
    "guide_11_3_2": "Confirm, and the blacksmith sets to work.",
    "guide_11_4": "Good work takes time, but you can hurry it. This once it is free!",
    "guide_11_5": "Pay the gems, and the work is done at once.",
    "guide_11_6": "Finished! Collect the piece.",
    "guide_11_7": "Here it is. Close this to take it along.",
    "guide_11_8": "Now let your hero wear it. Let us go and see how it looks.",
    "guide_11_9": "Tap the equipment button.",
    "guide_11_10": "Tap the new piece, and put it on.",
})

# The first gem set in a worn piece, on the way out of map 6
strings({
    "guide_inlay_5": "Tap your hero's portrait to see all that your hero wears.",
    "guide_inlay_6_1": "Your weapon has room for a gem. Tap it.",
    "guide_inlay_6_2": "This piece has room for a gem. Tap it.",
    "guide_inlay_7": "Set a gem in it.",
    "guide_inlay_8": "Choose the gem, and confirm.",
    "guide_inlay_9": "It shines with the gem's strength now!",
})
