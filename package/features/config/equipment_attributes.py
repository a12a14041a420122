"""The attributes of equipment: how they drop and grow, their lines, and the epithets they give."""

from features.config._economy import ARMOR, BOOTS, COLORS, EQUIP_TYPES, HELMET, LEGS, RING, WEAPON
from kit.data import strings, table

ANY, ARMS, BODY = list(EQUIP_TYPES), [WEAPON, RING], [HELMET, ARMOR, LEGS, BOOTS]
DEGREES = ("", "", "Very ", "Truly ", "Supremely ", "Fabled ")  # By colour.


def describe(attr, key, line, epithet):
    strings({key: line} | {f"attr_{attr}_{color}": DEGREES[color] + epithet for color in COLORS[1:]})


def row(group, attr, **values):
    table("configs/equip_attr.conf", {"attrs": {group: {str(attr): {
        "level_lower": 1, "level_upper": 50, "40_50_fix": 1.2, **values}}}})


def growing(group, attr, key, line, epithet, low, step, fits):
    """The server rolls from `low` to half as much again; each level adds `step` of the roll."""
    describe(attr, key, line, epithet)
    row(group, attr, value_lower=low, value_upper=low * 1.5, value_step=step, pos=fits)


def special(attr, key, line, epithet, gold, fits=ANY):
    """Only gold and purple pieces have these."""
    describe(attr, key, line, epithet)
    row("special", attr, value_gold=gold, value_purple=gold * 1.6, pos=fits)


growing("base", 31, "attack_plus", "Attack +%d", "Mighty", 20, 0.15, ARMS)
growing("base", 32, "defence_plus", "Defence +%d", "Sturdy", 3, 0.08, BODY)

for entry in (
        (0, "hp_plus", "Health +%d", "Hearty", 100, 0.12, ANY),
        (1, "mp_plus", "Mana +%d", "Wise", 6, 0.06, ANY),
        (2, "attack_speed_plus", "Attack speed +%0.1f%%", "Swift", 3, 0.03, ARMS),
        (3, "move_speed_plus", "Move speed +%0.1f%%", "Fleet", 4, 0.03, [LEGS, BOOTS]),
        (4, "energy_resistance_plus", "Energy resistance +%0.1f%%", "Warded", 2, 0.03, []),
        (5, "explosion_resistance_plus", "Blast resistance +%0.1f%%", "Padded", 2, 0.03, []),
        (6, "sword_resistance_plus", "Blade resistance +%0.1f%%", "Plated", 2, 0.03, []),
        (7, "critical_srike_plus", "Critical chance +%0.1f%%", "Keen", 2, 0.03, ARMS),
        (8, "attack_range_plus", "Reach +%0.1f", "Long", 0.1, 0.02, [WEAPON]),
        (9, "frozen_plus", "Frost per blow +%d", "Icy", 8, 0.04, [WEAPON]),
        (10, "dizziness_plus", "Stun per blow +%d", "Heavy", 8, 0.04, [WEAPON]),
        (11, "poisoning_plus", "Poison per blow +%d", "Venomous", 10, 0.04, [WEAPON]),
        (12, "burning_plus", "Fire per blow +%d", "Fiery", 10, 0.04, [WEAPON]),
        (13, "seize_hp_plus", "Health per blow +%d", "Thirsty", 10, 0.12, ARMS),
        (14, "seize_mp_plus", "Mana per blow +%d", "Greedy", 1, 0.04, ARMS),
        (15, "corrosion_plus", "Target's defence %d", "Biting", -5, 0.08, []),
        (16, "regenerate_hp_plus", "Health per second +%d", "Mending", 4, 0.12, BODY),
        (17, "splash_damage_plus", "Splash damage +%d%%", "Sweeping", 6, 0.03, [WEAPON]),
        (18, "gain_money_plus", "Chance to steal %d coins", "Lucky", 10, 0.1, [RING]),
        (28, "fur_damage_plus", "Damage to fur +%0.1f%%", "Savage", 3, 0.03, []),
        (29, "metal_damage_plus", "Damage to metal +%0.1f%%", "Piercing", 3, 0.03, []),
        (30, "element_damage_plus", "Damage to elementals +%0.1f%%", "Banishing", 3, 0.03, []),
        (33, "leader_plus", "Leadership +%d", "Noble", 4, 0.05, [HELMET, RING]),
        (34, "thorns_plus", "Attackers take %d damage", "Thorny", 6, 0.12, [ARMOR, LEGS])):
    growing("common", *entry)

for entry in (
        (19, "defence_nearby_plus", "Nearby troops block %d%% of blows", "Guarding", 8),
        (20, "attack_nearby_plus", "Nearby troops shake off %d%% of stuns", "Bracing", 20),
        (21, "regenerate_hp_nearby_plus", "Nearby troops heal %d a second", "Soothing", 15),
        (22, "seize_hp_nearby_plus", "Nearby troops drain %d a blow", "Hungry", 12),
        (23, "attack_speed_nearby_plus", "Nearby troops strike %d%% faster", "Rousing", 10),
        (24, "move_speed_nearby_plus", "Nearby troops move %d%% faster", "Urgent", 15),
        (25, "reduce_attack_nearby_plus", "Nearby foes lose %d attack", "Chilling", 15),
        (26, "reduce_defence_nearby_plus", "Nearby foes lose %d defence", "Rotting", 15),
        (27, "reduce_attack_speed_nearby_plus", "Nearby foes strike %d%% slower", "Dreadful", 10),
        (35, "addHPLimit_plus", "All troops' health +%d%%", "Inspiring", 5),
        (92, "reduce_cd_point_plus", "Spells recharge %d%% sooner", "Restless", 5)):
    special(*entry)

# These come from gems only.
describe(88, "seize_hp_point_plus", "Health per blow +%d", "Thirsty")
describe(89, "burning_point_plus", "Fire per blow +%d", "Fiery")
describe(90, "poisoning_point_plus", "Poison per blow +%d", "Venomous")
describe(91, "critical_srike_point_plus", "Critical damage +%d", "Cruel")

TROOP_GROUPS = ("Ogres", "Pikemen", "Archers", "Shamans", "Bombers", "Knights", "Nightmares", "Kirins",
                "Vikings", "Small troops", "Medium troops", "Large troops", "Melee troops",
                "Ranged troops")
for index, group in enumerate(TROOP_GROUPS):
    for attr, stat in enumerate(("attack", "health"), 36 + 2 * index):
        special(attr, f"extra_attr{attr}_plus", f"{group}: {stat} +%d%%", "Commanding",
                10 if index < 9 else 6)

STRONGER, CHEAPER = "is %d%% stronger", "costs %d%% less mana"
SPELL_BONUSES = (
    ("Ember Smash", STRONGER), ("Grave Cross", STRONGER), ("Blood Tithe", STRONGER),
    ("Blood Tithe", CHEAPER), ("Reaping Wave", STRONGER), ("Reaping Wave", CHEAPER),
    ("Three Tolls", STRONGER), ("Three Tolls", CHEAPER), ("Boulder Toss", STRONGER),
    ("Earthshock", STRONGER), ("War Roar", CHEAPER), ("Beast Within", CHEAPER),
    ("Charging Horn", CHEAPER), ("Falling Star", STRONGER), ("Healing Grove", STRONGER),
    ("Healing Grove", CHEAPER), ("Winter's Grip", STRONGER), ("Winter's Grip", CHEAPER),
    ("Forked Lightning", STRONGER), ("Forked Lightning", CHEAPER), ("Cleansing Light", STRONGER),
    ("Anvil Rain", STRONGER), ("Stone Guard", CHEAPER), ("Spirit Archers", CHEAPER))
for attr, (spell, effect) in enumerate(SPELL_BONUSES, 64):
    special(attr, f"extra_attr{attr}_plus", f"{spell} {effect}", "Arcane", 15, [HELMET, RING])

table("configs/equip_attr.conf",
      {"color": {str(color): {"fix_value": round(1 + 0.2 * color, 1)} for color in COLORS}})

strings({"not_identified": "Not identified"})
