"""The advice above the field, and what is said of a troop or a spell in the player's hand."""

from features.config._units import TROOPS
from kit.data import strings

USES = {
    1: "Ogres are cheap, and dent armour. Put them in front.",
    2: "Foot soldiers hold the line. Put them in front.",
    3: "Shooters hit from afar. Keep them behind the front line.",
    4: "Shamans do their work from the second rank.",
    5: "Bombers reach the enemy's back rows. Shield them well.",
    6: "Riders are fast and strong. Give them a clear lane.",
}
BIG_BEAST = "A giant that takes much room and much leadership."

strings({f"dis_use_{class_id}": USES.get(class_id // 10, BIG_BEAST) for class_id in TROOPS})
strings({f"dis_use_{hero}": "Your hero casts the spells. Keep it behind the troops."
         for hero in (500, 510, 520)})

# One for arranging the army and one for the fight, in turn by the enemy's formation.
ADVICE = (
    ("Drag troops from their cards onto your half.", "Tap a glowing spell; drag one with an arrow onto its target."),
    ("Hold a troop above the grid to fill a column.", "Tap the orbs that the fallen leave behind."),
    ("Tap an enemy to learn what beats it.", "A red potion heals your hero."),
    ("Put shooters behind those who fight up close.", "A blue potion restores your hero's mana."),
)
FORMATIONS = (*range(1, 51), *range(101, 151))

for formation in FORMATIONS:
    before, during = ADVICE[(formation - 1) % len(ADVICE)]
    strings({f"arrange_{formation}": before, f"battle_{formation}": during})
