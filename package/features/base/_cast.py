"""What every troop class, monster, hero, boss and townsman looks like."""

from kit.anatomy import (FAIR, GOBLIN, GRIN, HUMAN, MOUSTACHE, ONE_EYE, ORC, PALE, SMILE, TUSKS,
                         axe,
                         beard, bow, buckler, cap, claws, club, crest, crown, eyes, feathers,
                         goggles, great_helm, gun, hair, halberd, hammer, head, held, helmet, hood,
                         jackal, kite, launcher, mask, pointed_hat, skull, snakes, spear, staff,
                         sword, trident)
from kit.colors import (BLUE, BONE, CYAN, GOLD, GREEN, IRON, LEATHER, NIGHT, ORANGE, OUTLINE, PINK,
                        PURPLE, RED, STEEL, STONE, WOOD, shaded)
from kit.drawing import Box, Oval, Shape, drawing
from kit.rigs.figures import Mount, Outfit

_ORC = head(ORC, eyes(fierce=True), TUSKS, ears=9)
_SOLDIER = head(HUMAN, eyes(), MOUSTACHE)
_VETERAN = head(HUMAN, eyes(fierce=True), beard("#7a4a26"))
_RANGER = head(FAIR, eyes(), SMILE, ears=8)
_GOBLIN = head(GOBLIN, eyes("#a8281e", fierce=True), GRIN, ears=17)
_DARK = shaded("#6b4a3a")

# Each family in the order of its class ids.
OGRES = {
    "orge_none": Outfit(ORC, _ORC, crest("#3d2620"), club()),
    "orge_steal": Outfit(ORC, _ORC, hood(LEATHER), sword(length=32), held("💰", 24)),
    "orge_shield": Outfit(ORC, _ORC, helmet(IRON), club(), buckler(), IRON),
    "orge_claw": Outfit(ORC, _ORC, crest("#e0502f"), claws(), claws()),
    "orge_rogue": Outfit(ORC, _ORC, hood(NIGHT), axe(), armor=NIGHT),
    "orge_hammer": Outfit(ORC, _ORC, helmet(GOLD, horns=True), hammer(), armor=GOLD),
}
PIKEMEN = {
    "pikeman_none": Outfit(HUMAN, _SOLDIER, helmet(brim=True), spear()),
    "pikeman_shield": Outfit(HUMAN, _SOLDIER, helmet(), spear(), kite()),
    "pikeman_sting": Outfit(HUMAN, _VETERAN, helmet(IRON, GREEN), trident()),
    "pikeman_royal": Outfit(HUMAN, _SOLDIER, helmet(GOLD, RED), halberd(GOLD), kite(GOLD), GOLD),
    "pikeman_armor": Outfit(STEEL, _SOLDIER, great_helm(), halberd(), buckler(IRON), STEEL),
    "pikeman_pike": Outfit(HUMAN, _VETERAN, helmet(STEEL, PURPLE, brim=True), spear(CYAN, 58),
                           armor=STEEL),
}
SHOOTERS = {
    "shooter_none": Outfit(FAIR, _RANGER, cap(LEATHER), gun()),
    "shooter_sting": Outfit(FAIR, _RANGER, helmet(IRON, brim=True), gun(STEEL, 40)),
    "shooter_arrow": Outfit(FAIR, _RANGER, cap(GREEN), bow()),
    "shooter_shit": Outfit(FAIR, _RANGER, hair("#b5562a"), held("💩", 24)),
    "shooter_handgun": Outfit(FAIR, _RANGER, cap(NIGHT, BONE), gun(GOLD, 22), gun(GOLD, 22)),
    "shooter_poison": Outfit(FAIR, _RANGER, hood(PURPLE), gun(GREEN)),
}
MASKS = {
    name: Outfit(_DARK, mask(fill, paint), feathers(light), staff(light), robe=True)
    for name, fill, paint, light in (
        ("mask_none", LEATHER, "#f6e7c1", ORANGE), ("mask_heal", BONE, "#45a238", GREEN),
        ("mask_speed", GOLD, "#2f6fc0", CYAN), ("mask_timer", STEEL, "#7d49c6", BLUE),
        ("mask_saga", BONE, "#bf3a2f", PINK), ("mask_master", NIGHT, "#ffd65e", PURPLE))
}
GOBLINS = {
    "goblin_none": Outfit(GOBLIN, _GOBLIN, goggles(), launcher()),
    "goblin_multi": Outfit(GOBLIN, _GOBLIN, goggles(IRON), launcher(BLUE), held("🧨", 24)),
    "goblin_crazy": Outfit(GOBLIN, _GOBLIN, crest("#ff7a2f"), launcher(ORANGE), held("💣", 26)),
    "goblin_nipple": Outfit(GOBLIN, _GOBLIN, cap(PINK, BONE), launcher(PINK)),
    "goblin_incisor": Outfit(GOBLIN, _GOBLIN, helmet(IRON, horns=True), launcher(GREEN),
                             armor=IRON),
    "goblin_missile": Outfit(GOBLIN, _GOBLIN, goggles(GOLD), launcher(PURPLE), armor=GOLD),
}
KNIGHTS = {
    "knight_none": Outfit(STEEL, _SOLDIER, great_helm(STEEL, BONE), sword(), armor=STEEL),
    "knight_dizzy": Outfit(STEEL, _SOLDIER, great_helm(STEEL, GOLD), hammer(), armor=STEEL),
    "knight_shield": Outfit(STEEL, _SOLDIER, great_helm(GOLD, BLUE), sword(), kite(GOLD), GOLD),
    "knight_storm": Outfit(IRON, _SOLDIER, great_helm(IRON, CYAN, light="#8ceaf0"), sword(CYAN),
                           armor=IRON),
    "knight_blade": Outfit(IRON, _SOLDIER, great_helm(NIGHT, RED, light="#f0705a"), sword(RED, 56),
                           armor=NIGHT),
    "knight_barbarian": Outfit(HUMAN, _VETERAN, helmet(IRON, horns=True), axe(double=True),
                               buckler(), LEATHER),
}
VIKING = Outfit(HUMAN, head(HUMAN, eyes(fierce=True), beard("#e8802f")), helmet(horns=True),
                hammer(STEEL), buckler(), LEATHER)

HORSE = Mount("🐴", "#c98a58", "#6b4428")
NIGHTMARE = Mount("🐴", "#54467c", "#ff7a2f", tint="#54467c")
KIRIN = Mount("🐲", "#58b868", "#ffd65e")
BEAR = Mount("🐻", "#8d6450", "#6b4a3a", saddled=False)

_SLATE = shaded("#4a4a66")
_ROTTEN = shaded("#93b58a")
MONSTERS = {
    "anubis": Outfit(_SLATE, jackal(_SLATE), None, halberd(GOLD), armor=GOLD, legs=_SLATE),
    "skull": Outfit(BONE, skull("#f0705a"), helmet(IRON), sword(), buckler(), legs=BONE),
    "zombie": Outfit(_ROTTEN, head(_ROTTEN, eyes("#bf3a2f"), GRIN), hair("#5a3a4a"), held("🦴")),
    "skull_basic": Outfit(STONE, skull("#ff9a2f", STONE), None, hammer(STONE), buckler(STONE),
                          STONE, legs=STONE),
    "skull_arrow": Outfit(PALE, skull("#8ceaf0", PALE), hood(CYAN), bow(CYAN), robe=True,
                          legs=PALE),
}

HEROES = {
    "undead": Outfit(PALE, skull("#5fe0ff"), hood(NIGHT), sword(), None, IRON, PURPLE, legs=IRON),
    "orc": Outfit(ORC, head(ORC, eyes("#a8281e", fierce=True), beard("#3d2620"), TUSKS, ears=11),
                  crest("#d8402f"), axe(), buckler(), IRON, ORANGE),
    "elf": Outfit(FAIR, head(FAIR, eyes("#2a7a55"), SMILE, ears=14), hair("#ffd970", long=True),
                  staff(CYAN), None, GOLD, GREEN),
}
# How portraits show the heroes. A hero's looks put their own headgear and arms in place of his
# hood or crest and his weapon, so a portrait leaves those off and shows the face that every look of
# his shares (the elf's bare staff beside the bow she fights with was one of them); the elf keeps
# her hair, which she would hardly be recognised without.
HERO_FACES = {race: outfit._replace(weapon=None, shield=None,
                                    **({} if race == "elf" else {"hat": None}))
              for race, outfit in HEROES.items()}

STONE_ORC = Outfit(STONE, head(STONE, eyes("#ff9a2f", fierce=True), TUSKS), armor=STONE,
                   cloth=STONE,
                   legs=STONE)

SMITH = Outfit(HUMAN, head(HUMAN, eyes(fierce=True), beard("#e4e0d8")), goggles(), hammer(),
               cloth=LEATHER, legs=IRON)

_BRUTE, _GIANT, _SERPENT = shaded("#d9694f"), shaded("#d9a566"), shaded("#8fd0b0")
BOSSES = {
    "orge": Outfit(_BRUTE, head(_BRUTE, eyes(fierce=True), TUSKS, ears=9), helmet(IRON, horns=True),
                   club(), armor=IRON, cloth=WOOD),
    "oneeye": Outfit(_GIANT, head(_GIANT, ONE_EYE, TUSKS), crest("#6b4428"), hammer(STONE),
                     armor=BONE, cloth=LEATHER),
    "medusa": Outfit(_SERPENT, head(_SERPENT, eyes("#c9a400", fierce=True), SMILE), snakes(GREEN),
                     bow(GOLD), armor=GOLD, cloth=PURPLE, robe=True, legs=GREEN),
    "deathknight": Outfit(IRON, skull("#5fe0ff"), great_helm(NIGHT, horns=True, light="#5fe0ff"),
                          sword(CYAN, 58), kite(IRON), IRON, NIGHT, legs=IRON),
}


def enraged(outfit):
    """A boss at its second level."""
    return outfit._replace(hat=drawing(outfit.hat, crown()), cloth=RED, armor=GOLD)


PUMPKIN_HEAD = drawing(
    Box(2, -23, 7, 12, 2, GREEN), Oval(0, 0, 26, 21, ORANGE),
    Oval(0, 0, 13, 21, None, 1.4, "#c2560f"),
    Shape("M-17 0 L-11 -10 L-5 0 Z M1 0 L7 -10 L13 0 Z", "#fff3a0", 1.8),
    Shape("M-17 6 L-9 9 L-6 6 L-2 10 L3 6 L6 9 L14 6 Q-2 25 -17 6 Z", OUTLINE, 1))
PUMPKIN = Outfit(BONE, PUMPKIN_HEAD, None, held("💰", 26), cloth=PURPLE, legs=NIGHT)

SAGE = Outfit(HUMAN, head(HUMAN, eyes(), beard("#f0ece4")), pointed_hat(BLUE), staff(GOLD),
              cloth=BLUE)
