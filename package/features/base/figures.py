"""The skeletons of everyone who fights, their skins and their portraits."""

from features.base import _cast as cast
from features.base import _looks as looks
from kit import anatomy
from kit.art import frames
from kit.colors import BLUE, CYAN, GOLD, GREEN, PURPLE, QUALITIES, STONE, darker
from kit.data import table
from kit.drawing import Emoji, Stamp, drawing
from kit.painters import glow, icon, label, ring, shadow, sparkle
from kit.rigs.figures import (add_spells, beast, creature, face, full_length, portrait, rider,
                              walker,
                              walker_parts)
from kit.rigs.props import BOB, prop, standing
from kit.skeleton import Variants, move, refine, skeletons
from kit.sources import finisher

# All troops share one sheet, so that an army is one draw call.
TROOP_SHEET = "war_unit"

# The id of each family's first class, and its rig.
TROOPS = {
    "orge": (10, walker(cast.OGRES, "swing", 76)),
    "pikeman": (20, walker(cast.PIKEMEN, "thrust", 74)),
    "shooter": (30, walker(cast.SHOOTERS, "shoot", 72)),
    "mask": (40, walker(cast.MASKS, "cast", 72)),
    "goblin": (50, walker(cast.GOBLINS, "shoot", 100)),
    "knight": (60, rider(cast.KNIGHTS, cast.HORSE, "swing", 112)),
    "nightmare": (70, beast("nightmare_none", cast.NIGHTMARE, 108)),
    "kirin": (80, beast("kirin_none", cast.KIRIN, 108)),
    "viking": (90, walker({"viking_none": cast.VIKING}, "swing", 136)),
}

# Each hero's class id, the first item type of its race, its manner, and its own animations.
HEROES = {
    "undead": (500, 1000, "swing", {"spell_2": "firesmashattack shockwaveattack threestrike",
                                    "run": "dash"}),
    "orc": (510, 1100, "swing", {"attack_2": "throwstone", "spell_2": "earthshock",
                                 "spell_3": "warroar stoneman stonemangone"}),
    "elf": (520, 1200, "cast", {"attack_1": "attack_5 attack_6"}),
}

# The bones that each equipment slot dresses.
SLOT_BONES = (("weapon", "shield", "r_finger"), ("head", "hair"), ("body",), ("leg1", "leg2"),
              ("foot1", "foot2"))
BARE_LOOKS = (0, 1)
STONE_LOOK = 99

# Hidden on every mask, until the game switches them on for the time mage.
MAGE_LIGHTS = {"bone15": "unit_mask_flash3speedup2", "bone16": "unit_mask_flashspeedup"}

PETS = "🐶🐱🐲🐧🦊🦉"


@finisher
def add_class_skins():
    """Last of all, so that the skins take in the bones that other features add."""
    first_ids = {f"war_unit_{family}": row[0] for family, row in TROOPS.items()}
    first_ids |= {f"war_hero_{race}": row[0] for race, row in HEROES.items()}
    skins = [{"t": class_id, "v": skin} for name, first_id in first_ids.items()
             for class_id, skin in enumerate(refine(name).class_skins(), first_id)]
    table("configs/warconfig.conf", {"classEquip_l": skins})


def add_troops():
    skeletons({f"war_unit_{family}": rig for family, (_, rig) in TROOPS.items()}, TROOP_SHEET)

    masks = refine("war_unit_mask")
    for bone, light in MAGE_LIGHTS.items():
        masks.bone(bone, light, parent="weaponeffect", at=(0, 19), z=5)
    for name in cast.MASKS:
        masks.add_outfit(name, dict.fromkeys(MAGE_LIGHTS))


def add_monsters():
    rigs = {name: walker({name: cast.MONSTERS[name]}, manner, height) for name, manner, height in (
        ("anubis", "swing", 124), ("skull", "swing", 74), ("zombie", "swing", 76),
        ("skull_basic", "swing", 104), ("skull_arrow", "shoot", 100))}
    rigs["bear"] = beast("bear", cast.BEAR, 92)
    rigs["spider"] = creature(standing("🕷", 80, tint="#7d5aa6"), 100)
    rigs["snowman"] = creature(standing("⛄", 90), 110)
    skeletons({f"war_unit_{name}": rig for name, rig in rigs.items()}, TROOP_SHEET)


def add_look(rig, first_type, look, outfit):
    parts = walker_parts(outfit)
    pieces = [{"t": first_type + slot, "g_id": look, "equip_t": looks.SLOTS[slot],
               "v": rig.skin({bone: parts[bone] for bone in bones})}
              for slot, bones in enumerate(SLOT_BONES)]
    table("configs/warconfig.conf", {"equipSkin_l": [pieces]})


def add_hero(race):
    _, first_type, manner, own_animations = HEROES[race]
    bare = cast.HEROES[race]
    rig = add_spells(walker({}, manner, 124))
    rig.folder, rig.detail = f"war_hero_{race}", 1.8
    for original, names in own_animations.items():
        rig.alias(names, original)

    rig.points("weapon_death", "unit_elf_arrowstring2", parent="weapon")
    rig.bone("unit_elf_arrowstring", *([anatomy.BOW_STRING] if race == "elf" else []),
             parent="weapon", z=3)
    rig.add_outfit(race, walker_parts(bare))

    for look in BARE_LOOKS:
        add_look(rig, first_type, look, bare)
    for look in looks.LOOKS:
        add_look(rig, first_type, look, looks.dressed(race, bare, look))
    if race == "orc":
        add_look(rig, first_type, STONE_LOOK, cast.STONE_ORC)

    head = prop(face(cast.HERO_FACES[race], 96), idle=move((0, 0), (0, 2), (0, 0), smooth=True),
                grounded=False)
    skeletons({f"war_hero_{race}": rig, f"ui_head_{race}": head}, "war_hero_head")


def boss(outfit, manner, height, second_level="level2"):
    """The game dresses a boss for its second level by the endings of its pictures' names."""
    rig = add_spells(walker({"boss": outfit}, manner, height))
    first, second = walker_parts(outfit), walker_parts(cast.enraged(outfit))
    for bone in ("hair", "body"):
        rig.bones[bone].pictures = [Variants({"level1": first[bone], second_level: second[bone]})]
    return rig


def add_bosses():
    for name, manner, height in (("orge", "swing", 190), ("oneeye", "swing", 200),
                                 ("medusa", "shoot", 184), ("deathknight", "swing", 210)):
        rig = boss(cast.BOSSES[name], manner, height)
        rig.folder = f"war_boss_{name}"
        skeletons({rig.folder: rig})

    smith = boss(cast.SMITH, "swing", 160, "level6").points("bone27", "bone28")
    smith.alias("indenfifing", "attack_1").alias("stnd animation standplay_1 standplay_2", "stand")
    skeletons({"camp_npc_smith": smith}, TROOP_SHEET)


def add_pets():
    """A pet grows with its grade, and earns a glow and then a crown."""
    for kind, char in enumerate(PETS, 1):
        frames({f"pet_icon_{kind}.png": icon(char, 76)}, "pets")
        for grade in range(1, 6):
            picture = drawing(Stamp(glow(96, QUALITIES[grade - 1]), 0, -32) if grade > 1 else None,
                              standing(char, 70), Emoji("👑", 30, 0, -70) if grade == 5 else None)
            rig = prop(picture, idle=BOB, seconds=1.4, size=(70, 70)).resize(64 + 6 * grade)
            skeletons({f"pet_{kind}_{grade}": rig.alias("walk", "stand", 0.5)}, "pets")


def add_portraits():
    troops = (cast.OGRES | cast.PIKEMEN | cast.SHOOTERS | cast.MASKS | cast.GOBLINS | cast.KNIGHTS
              | {f"{name}_none": cast.MONSTERS[name] for name in ("anubis", "skull", "zombie")}
              | {f"hero_{race}_none": outfit for race, outfit in cast.HERO_FACES.items()}
              | {"viking_none": cast.VIKING})
    frames({f"ui_button_{name}": portrait(outfit) for name, outfit in troops.items()})
    frames({f"ui_button_{name}_none": icon(char, 76, tint=tint) for name, char, tint in (
        ("nightmare", "🐴", cast.NIGHTMARE.tint), ("kirin", "🐲", None), ("bear", "🐻", None),
        ("spider", "🕷", "#7d5aa6"), ("snowman", "⛄", None))})
    nobody = portrait(cast.PIKEMEN["pikeman_none"]).tinted("#40302c").faded(0.6)
    frames({"ui_button_xboy": drawing(nobody, label("?", 44), size=(84, 84)),
            "ui_button_xx": portrait(cast.SAGE)})

    for name, outfit in (cast.HERO_FACES | {"pumpkin": cast.PUMPKIN}).items():
        frames({f"ui_enemyhead_{name}": face(outfit, 72),
                f"ui_enemyhead_{name}_big": portrait(outfit, 128)})
    frames({"ui_enemyhead_elf.png": face(cast.HERO_FACES["elf"], 72),
            "ui_enemyhead_orc_big.png": portrait(cast.HERO_FACES["orc"], 128),
            "ui_enemyhead_undead_big.png": portrait(cast.HERO_FACES["undead"], 128)}, "ui_war")

    orge, oneeye, medusa, deathknight = cast.BOSSES.values()
    for name, outfit in (("5", cast.SMITH), ("boss2", orge), ("boss3", oneeye), ("903", medusa)):
        frames({f"ui_enemyhead_{name}": face(outfit, 72),
                f"ui_enemyhead_{name}_2": face(cast.enraged(outfit), 72)})
    frames({"ui_enemyhead_904": face(deathknight, 72)})

    # Story speakers, by number.
    speakers = {
        2: cast.PUMPKIN, 3: cast.SMITH, 4: cast.PIKEMEN["pikeman_royal"], 5: cast.SMITH,
        6: cast.GOBLINS["goblin_none"], 7: orge, 8: cast.MONSTERS["skull"],
        9: cast.MASKS["mask_master"],
        10: cast.SHOOTERS["shooter_arrow"], 11: cast.MONSTERS["anubis"], 12: oneeye,
        13: cast.VIKING,
        14: medusa, "5_2": cast.enraged(cast.SMITH), "7_2": cast.enraged(orge),
        "903_2": cast.enraged(medusa), 904: deathknight}
    frames({f"ui_button_{number}": portrait(outfit) for number, outfit in speakers.items()},
           "ui_war")


def statue(outfit, anchor):
    """A hero in stone, with its feet at the anchor that the game stands it on."""
    figure = Stamp(full_length(outfit).tinted("#a8a196"), scale=1.2)
    base = Stamp(ring(100, darker(STONE), 34))
    return drawing(base, figure, view=(-170 * anchor[0], -170 * (1 - anchor[1]), 170, 170))


add_troops()
add_monsters()
add_bosses()
add_pets()
add_portraits()
for hero_race in HEROES:
    add_hero(hero_race)

frames({
    "battle_udstatue": statue(cast.HEROES["undead"], (0.65, 0.14)),
    "battle_orcstatue": statue(cast.HEROES["orc"], (0.55, 0.13)),
    "battle_elfstatue": statue(cast.HEROES["elf"], (0.49, 0.13)),
})

frames({
    "sp_unit_shadow": shadow(40),
    "sp_haloyellow": ring(76, GOLD, 32),
    "sp_haloperpul": ring(76, PURPLE, 32),
    "sp_halogreen": ring(76, GREEN, 32),
    "unit_mask_flash3speedup2": glow(40, BLUE),
    "unit_mask_flashspeedup": sparkle(34, CYAN),
}, TROOP_SHEET)
