"""What the folk of the camp say when they are tapped, by class id or pet type."""

from kit.data import strings


def family(first):
    return range(first, first + 6)


LINES = [
    (family(10), "Who needs smashing?", "Is it dinner yet?", "Helmet too small again."),
    (family(20), "Pointy end forward. I remember.", "We hold the line!", "My feet ache."),
    (family(30), "I never miss. Hardly ever.", "Has anyone seen my arrows?", "Stand in front, please."),
    (family(40), "The spirits say hello.", "No, the mask does not come off.", "I foresee a battle."),
    (family(50), "Is something ticking?", "Eyebrows grow back.", "Hold this for a moment."),
    (family(60), "Sound the charge!", "The horse does most of it.", "Mind the polish."),
    ((70,), "Sleep well tonight.", "The grass here burns nicely."),
    ((80,), "A storm follows where I walk.", "I have waited an age for a worthy foe."),
    ((90,), "Which way is the sea?", "They will sing of this. Loudly."),
    ((400, 401), "Your heart seems heavy.", "I miss the sand."),
    ((410,), "Grrr. Honey?", "Wake me in spring."),
    ((420,), "Do step closer.", "Eight boots to clean, every day."),
    ((430,), "Not so near the fire.", "Is it warm, or is it me?"),
    ((440,), "I feel it in my bones.", "The wind goes right through me."),
    ((450,), "Braaains. Please.", "Has anyone found an ear?"),
    ((500,), "Death was only a setback.", "The night is young, and I am not."),
    ((510,), "Strength first. Plans later.", "My axe grows restless."),
    ((520,), "The forest remembers.", "Tread lightly, strike truly."),
    ((700,), "Your salary is safe with me.", "Come back later, and there will be more."),
    ((800,), "Bring me something to hammer.", "Good steel takes time."),
    (range(1, 6), "Take me along!", "Is that a treat?", "I can help. I can!"),
]

for speakers, *lines in LINES:
    strings({f"message_{speaker}_{number}": line
             for speaker in speakers for number, line in enumerate(lines, 1)})
