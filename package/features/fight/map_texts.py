"""What is said in the fights of the world map, above all by the bosses."""

from kit.data import strings

strings({
    "keepfight_title": "Fight on?",
    "keepfight_content": "The enemy is weakened. Send in fresh troops and finish those who are left!",
    "keepfight_ok": "Fight on",

    "boss_guide_1": "A boss! Luckily we have three lines of defence.",
    "boss_guide_2": "If he breaks through, we meet him at this wall.",
    "boss_guide_3": "This one is the last. He keeps his wounds, so wear him down!",
    "boss_guide_lost": "He heals slowly. Come back soon with fresh troops!",
})

# A boss has ten lines for each state of his health: four of his own, and these.
COMMON_LINES = {
    80: ("Is that all you brought?", "Run while you can!", "That tickled.", "Who is next?",
         "You are in my way.", "Go home, little hero."),
    50: ("Now I am angry.", "You will pay for that!", "A lucky blow.", "Stand still!",
         "Enough of this game!", "I have had worse."),
    10: ("This cannot be!", "I will not fall!", "Keep away from me!", "Guards! Guards!",
         "Just... a scratch.", "You are coming with me!"),
}

# His class ids, his first words, his last words, and his own lines from hale to dying.
BOSSES = (
    ((900, 910), "Who dares enter my forge?", "My fire... goes out.",
     ("Onto the anvil!", "Such shoddy armour.", "Feel the heat!", "I bend iron for fun."),
     ("You dented my apron!", "More coal!", "Hammer and tongs!", "Sparks will fly!"),
     ("My hammer grows heavy.", "I am... cracking.", "The bellows, quick!", "One last blow!")),
    ((901, 911), "Dinner has walked in!", "Still... hungry...",
     ("You go in the pot!", "Crunchy ones first.", "My swamp! Mine!", "Needs more salt."),
     ("Dinner bites back!", "My belly hurts!", "Clan, to me!", "Drink this!"),
     ("I lost my appetite.", "Bad food! Bad!", "The mud is cold.", "No more, no more!")),
    ((902, 912), "I see you, little ones.", "All goes... dark.",
     ("I have my eye on you.", "Catch this rock!", "The mountain wakes!", "Ants. Only ants."),
     ("Not the eye!", "The ground will shake!", "I will bury you!", "Stop wriggling!"),
     ("Everything is blurred.", "Where did you go?", "Mountains do not fall!", "My knees...")),
    ((903, 913), "New statues for my garden!", "Cold... as stone.",
     ("Look at me, darling.", "Hold that pose.", "My snakes are hungry.", "You will look fine in marble."),
     ("Mind the hair!", "Such rude guests!", "Taste my venom!", "Open your eyes!"),
     ("My beauty! Ruined!", "Do not look at me!", "Hush, my darlings.", "Sisters, avenge me!")),
    ((904,), "Kneel. Death has come.", "At last... rest.",
     ("Your grave is dug.", "All roads lead to me.", "Rise, my legion!", "I do not tire."),
     ("I remember pain.", "A worthy foe.", "The cold takes all.", "Your fallen are mine."),
     ("My oath still binds me!", "I have died before.", "The dawn... so near.", "Break, then, blade!")),
)

for class_ids, prologue, last_words, *own_lines in BOSSES:
    for class_id in class_ids:
        strings({f"{class_id}_prologue": prologue, f"{class_id}_dead": last_words})
        for (band, common), own in zip(COMMON_LINES.items(), own_lines):
            strings({f"{class_id}_{band}_{index}": line for index, line in enumerate(own + common)})
