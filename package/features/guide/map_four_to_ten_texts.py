"""What is said in the lessons of maps 4 to 6 and in the legend suit's trial at level 10."""

from kit.data import strings

# Map 4: the gates lead to the stronger troops
strings({
    "guide_highUnit_1_0": "This gate was built to bring you here. See the troops camped along the road?",
    "guide_highUnit_1_1": "Stronger than any I have. Ours would not last a minute against them.",
    "guide_highUnit_1_2": "Then fight beside mine for a while, and see what better troops can do.",
    "guide_highUnit_1_3": "And when the loan is over?",
    "guide_highUnit_1_4": "Unlock them in your camp, and troops like these are yours to keep.",
    "guide_highUnit_2_0": "The last gate. Beyond it, the marsh is yours to clear.",
    "guide_highUnit_2_1": "With troops like those, it will not take long.",
    "guide_highUnit_2_2": "Remember them once you are home. Your barracks can train them too.",
})

# Map 6: a soldier gem, set on a troop
strings({
    "get_gem_in_guide": "A soldier gem! Set on a troop, it lends every soldier of it its power.",
    "guide_gem_soldier_1": "Let us set it at once. Tap your portrait, up in the corner.",
    "guide_gem_soldier_2": "These are your troops. Tap this one.",
    "guide_gem_soldier_3": "Tap here to set a gem on it.",
    "guide_gem_soldier_4": "There is the gem. Confirm it.",
    "guide_gem_soldier_5": "Done! Every soldier of that troop now carries the gem.",
})

# Level 10: a legend suit, lent for two fights
strings({
    "purchase_map_1_0": "Two riders block the road, and they do not look friendly.",
    "purchase_map_1_1": "The raider brothers. My escort goes with you: take them on together!",
    "purchase_map_2_0": "They nearly had us.",
    "purchase_map_2_1": "They would not, with a hero in proper armour. I have left something in your bag.",
    "purchase_map_2_2": "For me?",
    "purchase_map_2_3": "For a while. Open your bag and have a look.",
    "purchase_map_3_0": "In this suit I could take on their elder brother himself!",
    "purchase_map_4_0": "Well fought! But the suit goes back to my forge now.",
    "purchase_map_4_1": "Already? I was just getting used to it.",
    "purchase_map_4_2": "How do I get a suit like that for good?",
    "purchase_map_4_3": "Legend suits are forged piece by piece. Earn the pieces, or find them in the shop.",
    "purchase_map_4_4": "Then I know where I am going next.",
})
