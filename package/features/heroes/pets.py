"""The pets and their skills: tables, texts and icons."""

from features.config._economy import LEVELS
from kit.art import frames
from kit.data import strings, table
from kit.painters import icon, icons

# Name, description, colour, zeus, stars, and the skills that each grade opens. Type 4 wears the
# pictures of type 6.
PETS = [
    ("Biscuit", "A loyal hound with a nose for other people's purses.", 1, 0, 9,
     [[1, 16], [6], [11], [21]]),
    ("Cinder", "Naps in the forge, and brings some of it to every fight.", 2, 300, 18,
     [[2, 17], [7], [12], [22]]),
    ("Tremor", "A small dragon with very heavy feet.", 3, 600, 27, [[3, 18], [8], [13], [23]]),
    ("Sage", "Knows a cure for everything, and likes to be asked.", 3, 900, 33,
     [[4, 19], [9], [14], [24]]),
    ("Rascal", "Nobody can stand still while this fox is about.", 4, 1500, 42,
     [[5, 20], [10], [15], [25]]),
]

# Name, icon, description, cool-down, and each value as (at level 1, more for each level).
SKILLS = [
    ("Pickpocket", "🪙", "Strikes an enemy for %s damage. A kill steals %s coins.", 8,
     [(60, 14), (10, 2)]),
    ("Ember Rain", "🔥", "Burns the ground within %s: %s damage, then for %s seconds %s a second.",
     12, [(90, 1), (40, 9), (3.0, 0.05), (10, 2)]),
    ("Stomp", "🪨", "Shakes the field within %s for %s damage.", 14, [(120, 1), (50, 11)]),
    ("Balm", "🌿", "Heals allies within %s by %s, and for %s seconds raises their defence by %s.",
     12, [(90, 1), (60, 12), (4.0, 0.05), (0.2, 0.01)]),
    ("War Dance", "🥁", "Allies within %s gain, for %s seconds, %s attack, %s%% attack speed and "
     "%s%% speed.", 14, [(90, 1), (5.0, 0.05), (5, 2), (15, 1), (15, 1)]),
    ("Eagerness", "⏱", "The pet's skill is ready %s%% sooner.", 0, [(5, 1)]),
    ("Sharp Eyes", "🎯", "The hero's critical hits do %s%% more, and the hero resists ailments "
     "%s%% better.", 0, [(10, 2), (5, 1)]),
    ("Scales", "🛡", "Spells hurt the hero %s%% less.", 0, [(5, 1)]),
    ("Second Wind", "💗", "The hero rises once with %s%% health and %s mana.", 0,
     [(10, 1), (10, 1)]),
    ("Sweet Tooth", "🍯", "Potions restore %s%% more.", 0, [(10, 2)]),
    ("Mortar", "🧱", "The wall has %s more health.", 0, [(200, 60)]),
    ("Masonry", "🔨", "The wall has %s more health, and mends %s a second.", 0,
     [(150, 45), (4, 1)]),
    ("Spikes", "🌵", "The wall has %s more health, and hurts attackers for %s.", 0,
     [(150, 45), (10, 3)]),
    ("Hot Oil", "♨", "The wall has %s more health, and scalds attackers for %s.", 0,
     [(150, 45), (12, 3)]),
    ("Loose Stones", "💫", "The wall has %s more health, and stuns attackers with a force of %s.",
     0, [(150, 45), (10, 1)]),
    *[(name, "⛏", "Its mine yields %s%% more.", 0, [(5 + rank, 1)]) for rank, name in
      enumerate(["Digger", "Smelter", "Hoarder", "Surveyor", "Prospector"])],
    *[(name, "⏳", "Its mine is worked %s%% sooner.", 0, [(5 + rank, 1)]) for rank, name in
      enumerate(["Fetch", "Night Shift", "Tunneller", "Early Bird", "Short Cut"])],
]


def pet_entry(kind, color, zeus, stars, skills):
    return {"type": kind, "color": color, "cost_zeus": zeus, "unlock_stars": stars,
            "level_exp": [40 * level * level for level in LEVELS],
            "grade_level": [10, 20, 30], "skills": skills}


def skill_entry(name, cooldown, values):
    return {"desc": name, "cd": cooldown, "unlock_cost": 2000, "unlock_cost_soul": 10,
            "level_money": [[200 * level, 1 + level // 2] for level in LEVELS],
            "effect": [[round(first + step * (level - 1), 2) for first, step in values]
                       for level in LEVELS]}


table("configs/pet.conf", {"pet_conf": {
    "pets": [pet_entry(kind, *pet[2:]) for kind, pet in enumerate(PETS, 1)],
    "skills": {str(number): skill_entry(name, cooldown, values)
               for number, (name, _, _, cooldown, values) in enumerate(SKILLS, 1)},
    "conf": {"client_refresh_interval": 86400},
}})

# The stand-alone fight has no server to send the player's pets, so it takes these.
table("configs/test.conf", [{"id": 1, "pet_type": 2, "level": 5, "exp": 0, "equipped": True,
                             "skills": [{"type": 2, "level": 3}, {"type": 17, "level": 3}]}])

for kind, (name, description, *_) in enumerate(PETS, 1):
    strings({f"pet_{kind}_name": name, f"pet_{kind}_desc": description})

for number, (name, picture, description, *_) in enumerate(SKILLS, 1):
    strings({f"pet_skill_{number}_name": name, f"pet_skill_{number}_des": description})
    frames({f"icon_pet_skill_{number}.png": icon(picture, 64)}, "pets")

frames(icons(40, {"ui_pet_exp": "⭐", "ui_pet_product_troops.png": "🪖",
                  "ui_pet_product_item.png": "🧪",
                  " ".join(f"ui_pet_product_treasure_{chest}.png" for chest in range(131, 136)): "🎁"}))

strings({
    "unlock_pet_skill_ensure_title": "Teach a Skill",
    "unlock_pet_skill_ensure_content": "Teach your pet this skill?",
    "pets_skill_lv_is_full": "Your pet must gain a level first.",
    "pet_convert_to_zeus": "You have this pet already, so you receive gems instead.",

    "damage_value": "Damage", "convert_coin": "Coins stolen", "range": "Range",
    "first_damge": "First damage", "persist_time": "Duration", "damge_per_second": "Damage a second",
    "recover": "Healing", "promote_defense": "Defence", "promote_attack_power_percent": "Attack",
    "promote_attack_speed_percent": "Attack speed", "promote_move_speed_percent": "Speed",
    "reduce_cd_percent": "Cool-down saved", "promote_crit_percent": "Critical damage",
    "promote_unusual_stock_percent": "Resistance", "reduce_spell_damage_percent": "Spell shield",
    "revive_life": "Health on rising", "revive_mana": "Mana on rising",
    "promote_item_recover": "Potion strength", "promote_wall_life": "Wall health",
    "stun_stock": "Stunning force",
    "promote_mine_produce": "Yield", "reduce_mining_time": "Time saved",
})
