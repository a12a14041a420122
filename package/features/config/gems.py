"""Gems for equipment and for troops, in nine grades each."""

from features.config._economy import ARMOR, BOOTS, HELMET, LEGS, MINUTE, RING, WEAPON, numbered
from features.config._units import TROOPS
from kit.data import strings, table

GRADES = range(1, 10)
BODY = [HELMET, ARMOR, LEGS, BOOTS]

# Family: name, description, the values of grade 1, where it fits.
FAMILIES = {
    300: ("Venom Jade", "Each blow builds up %d poison.", (8, 0), [WEAPON, RING]),
    400: ("Heart Ruby", "Adds %d health.", (150, 0), BODY + [RING]),
    500: ("Deep Sapphire", "Adds %d mana.", (8, 0), BODY + [RING]),
    600: ("Keen Topaz", "Critical blows deal %d more damage.", (40, 0), [WEAPON, RING]),
    700: ("Gale Crystal", "Nearby troops strike %0.1f%% faster.", (2.5, 0), [HELMET, BOOTS, RING]),
    800: ("War Amethyst", "Adds %d attack.", (12, 0), [WEAPON, RING]),
    900: ("Ember Opal", "Each blow builds up %d fire.", (8, 0), [WEAPON, RING]),
    1000: ("Rose Quartz", "Nearby troops recover %d health a second.", (5, 0), BODY),
    1100: ("Blood Onyx", "Nearby troops gain %d health with each blow.", (6, 0), BODY),
    1200: ("Frost Pearl", "Nearby foes strike %d%% slower.", (2, 0), [ARMOR, LEGS, RING]),
    2100: ("Blast Badge", "The troop explodes as it falls, for %d damage.", (100, 0), list(TROOPS)),
    2200: ("Thorn Badge", "The troop gives %d damage back when hit.", (10, 0), list(TROOPS)),
    2300: ("Tribute Badge", "Now and then the troop gives the hero %d health and %d mana.", (20, 1),
           list(TROOPS)),
    2400: ("Frenzy Badge", "The troop strikes %0.0f%% faster but loses %0.1f%% health a second.",
           (10, 0.3), list(TROOPS)),
    2500: ("Ward Badge", "The troop takes %0.0f%% less harm from special attacks.", (5, 0), list(TROOPS)),
}


def worth(grade):
    """Two gems make one of the next grade."""
    return 200 * 2 ** grade


def work(grade):
    return {"compose_silver": worth(grade) // 8, "compose_time": MINUTE * grade ** 2,
            "decompose_silver": worth(grade) // 8, "decompose_time": 30 * grade,
            "decorate_silver": worth(grade) // 8, "decorate_time": 10 * grade, "price": worth(grade)}


for family, (name, text, (value, second), fits) in FAMILIES.items():
    strings({f"{family}_gem_name": name, f"{family}_gem_dis": text})
    for grade in GRADES:
        growth = 1 + 0.6 * (grade - 1) + 0.05 * (grade - 1) ** 2
        strings({f"{family + grade}_gem_name": f"{name} {grade}"})
        table("configs/gem.conf", {"gem_type": {str(family + grade): {
            "name": name, "property_name": f"{family}_gem_dis", "price": 5 * 2 ** grade,
            "property_id": round(value * growth, 1), "property_id_ex": round(second * growth, 1),
            "inlay_pos": fits}}})

table("configs/gem.conf", {
    "gem_grade": numbered(GRADES, work),
    "soldier_gem_grade": numbered(GRADES, work),
    "decompose_retain_both_cost": {"param1": 0.2, "param2": 0.3,
                                   "param3": numbered(GRADES, lambda grade: 0.5 + grade / 10)},
})

strings({
    "gem_added": "Gem: ",
    "poison_accumlate": "Poison per blow", "hp_add": "Health", "mp_add": "Mana",
    "critical_strike": "Critical damage", "teammate_attack_speed": "Allies' attack speed",
    "attack_value": "Attack", "burning_accumlate": "Fire per blow",
    "teammate_recover_hp": "Allies' recovery", "teammate_attack_blood": "Allies' life drain",
    "enemy_attack_speed": "Foes slowed", "burning_hurt": "Blast damage", "bounce_hurt": "Damage returned",
    "hp_recover_speed": "Health recovery", "mp_recover_speed": "Mana recovery",
    "attack_speed_add": "Attack speed", "lose_blood_speed": "Health lost", "unit_spdefend": "Harm warded off",
})
