"""Every spell: its numbers, its name and its description."""

from kit.data import strings, table

LEVELS = 10
TAP, DRAG = 0, 1


def value_at(value, level):
    """A pair is (first level's value, gain per level); anything else is the same at all levels."""
    return round(value[0] + value[1] * (level - 1), 4) if isinstance(value, tuple) else value


def add(spell_id, name, text, settings, unlock, levels, values):
    rows = []
    for level in range(1, levels + 1):
        hero_level = unlock + (50 - unlock) * (level - 1) // LEVELS
        costs = {"unlock_lv": hero_level, "lv_up_silver": 60 * hero_level * level,
                 "lv_up_zeus": 0, "lv_up_soul": 5 * max(level - 3, 0)}
        rows.append(costs | {key: value_at(value, level) for key, value in values.items()})

    table("configs/new_warconfig.conf", {"spell_l": [{"t": spell_id, **settings, "v": rows}]})
    how = "Drag it onto the field." if settings.get("lt") else "A tap casts it."
    strings({f"{spell_id}_name": name, f"{spell_id}_dis": text, f"dis_use_{spell_id}": f"{name}\n{how}"})


def cast(launch, cool_down, frames=30, timing=15):
    """`frames` and `timing`, in thirtieths of a second: the cast's length and its effect's moment."""
    return {"is_positive": True, "lt": launch, "cd": cool_down, "dura": frames, "ak_timing": timing,
            "invincible_time": 0}


def sold(zeus):
    return {"skill_cansell": 1, "skill_price_zeus": zeus}


def active(spell_id, name, text, settings, unlock, /, **values):
    add(spell_id, name, text, settings, unlock, LEVELS, values)


def passive(spell_id, name, text, unlock, /, **values):
    add(spell_id, name, text, {"is_positive": False, "cd": 0}, unlock, LEVELS, values)


def scroll(spell_id, name, troops, class_id, price, unlock):
    settings = cast(TAP, 25) | {"scroll_price": price, "scroll_unlock_lv": unlock}
    add(spell_id, name, f"Calls a line of {troops} to fight for %d seconds.", settings, unlock, 1,
        {"arm_id": class_id, "ratio": 0.6, "cd": 12})


def boss(spell_id, name, text, settings, /, **values):
    add(spell_id, name, text, settings, 1, 1, values)
    strings({f"boss_spell_{spell_id}_name": name, f"boss_spell_{spell_id}": text})


# The undead hero.
active(1000, "Ember Smash", "Shares %d damage among the foes ahead and burns them for %0.1f seconds.",
       cast(TAP, 8), 1, mp=(20, 3), rg_x=1.5, ap=(900, 420), attach=(30, 15), dura=(3, 0.2))
active(1001, "Grave Cross", "Graves burst open in a cross, dealing %d damage to each foe on them.",
       cast(DRAG, 12), 3, mp=(30, 4), rg_x=2, rg_y=2, ap=(360, 150))
active(1002, "Blood Tithe",
       "Drains %d health from each foe in the area. A hero stays cursed for %0.1f seconds.",
       cast(DRAG, 16), 10, mp=(35, 5), rg_r=1.0, ap=(260, 90), dura=(3, 0.3))
active(1003, "Reaping Wave", "Sends a blade down the line, dealing %d damage to every foe it meets.",
       cast(TAP, 14), 16, mp=(40, 5), rg_x=6.0, ap=(520, 160))
passive(1004, "Wraith Step", "Gives a %0.1f%% chance to dodge a blow.", 3, odd=(0.05, 0.015))
passive(1005, "Burning Edge", "Each blow has a %0.1f%% chance to burn for %0.1f damage a second.",
        12, odd=0.25, ap=(80, 30))
passive(1006, "Red Thirst", "Each blow has a %0.1f%% chance to restore %0.1f health.",
        20, odd=0.2, ap=(220, 70))
passive(1007, "Black Night", "Each spell has a %d%% chance to strike a random foe for %d damage.",
        28, odd=0.5, ap=(900, 220))
active(1008, "Three Tolls", "Charges the nearest foe and strikes three times for %d damage each.",
       cast(TAP, 18), 24, mp=(50, 6), attack_percent=(800, 200))

# The orc hero.
active(1100, "Boulder Toss", "Stuns the foes in the area for %0.1f seconds and deals %d damage.",
       cast(DRAG, 9), 1, mp=(20, 3), rg_r=1.0, ap=(300, 130), dura=(1.5, 0.1))
active(1101, "Earthshock", "Stuns the foes ahead for %0.1f seconds and deals %d damage.",
       cast(TAP, 12, 36, 24), 3, mp=(30, 4), rg_r=2.5, ap=(380, 150), dura=(1.5, 0.15))
active(1102, "War Roar",
       "Quickens the hero and nearby troops and adds %0.1f%% defence for %0.2f seconds.",
       cast(TAP, 16), 10, mp=(35, 4), rg_r=1.5, dp=(0.5, 0.1), ap=(0.25, 0.03), dura=(6, 0.4))
active(1103, "Beast Within", "Becomes a beast that takes %0.1f%% less damage for %0.1f seconds.",
       cast(TAP, 26, 48, 3), 16, mp=(50, 5), rg_r=1.0, dp=(0.3, 0.03), dura=(8, 0.5))
passive(1104, "Skull Ringer", "Each blow has a %0.1f%% chance to stun for %0.2f seconds.",
        3, odd=(0.05, 0.012), ap=2.0)
passive(1105, "Thick Hide", "When hit, has a %0.1f%% chance to gain %0.1f defence for a while.",
        12, odd=0.2, ap=(30, 10))
passive(1106, "Brute Force", "Each stun has a %0.1f%% chance to last %0.1f seconds longer.",
        20, odd=(0.3, 0.04), ap=(0.8, 0.1))
passive(1107, "Last Stand", "Below %d%% health, takes %d%% less damage.",
        28, odd=0.3, ap=(0.2, 0.03))
active(1108, "Charging Horn", "The whole army gains %d attack and %0.1f%% speed for %d seconds.",
       cast(TAP, 24), 24, mp=(55, 6), attack=(30, 10), speed=(0.4, 0.03), dura=(5, 1))

# The elf hero.
active(1200, "Falling Star", "Calls down a star that deals %d damage to each foe in the area.",
       cast(DRAG, 8), 1, mp=(20, 3), rg_r=1.0, ap=(380, 160), dura=1.0)
active(1201, "Piglet Hex", "Turns the foes in the area into pigs for %0.1f seconds.",
       cast(DRAG, 14), 3, mp=(30, 3), rg_r=1.0, dura=(3.5, 0.35))
active(1202, "Healing Grove", "Heals friends in the area by %d a second for %0.1f seconds.",
       cast(DRAG, 16), 10, mp=(35, 5), rg_r=1.5, ap=(90, 35), dura=(5, 0.2), interval=1.0)
active(1203, "Winter's Grip", "Deals %d damage in the area and freezes for %0.1f seconds.",
       cast(DRAG, 18), 16, mp=(45, 5), rg_r=1.3, ap=(420, 130), dura=(2.5, 0.15))
passive(1204, "Phantom Volley", "Each shot has a %0.1f%% chance to fly at three foes.",
        3, odd=(0.1, 0.025))
passive(1205, "Quick Study", "Each spell has a %0.1f%% chance to make the next one free.",
        12, odd=(0.1, 0.025))
passive(1206, "Nature's Gift", "Each spell heals the troops beside the hero by %d.",
        20, ap=(220, 70))
passive(1207, "Sap Spring", "Each hit has a %d%% chance to restore %0.2f mana.",
        28, odd=0.3, ap=(5, 1))
active(1208, "Forked Lightning", "Strikes four foes at random for %d damage each.",
       cast(TAP, 16), 24, mp=(50, 6), num=4, ratio=(900, 220))

# Spells that any hero can buy, and scrolls.
active(1400, "Cleansing Light", "Frees the whole army from ill effects and restores %d mana.",
       cast(TAP, 30) | sold(300), 12, cost_mp=0, mp=(30, 8), time=1.0)
active(1407, "Anvil Rain", "Anvils fall twice on the area, dealing %d damage each time.",
       cast(DRAG, 20) | sold(600), 18, mp=(50, 6), rg_r=1.3, damage_persecond=(450, 140))
CONJURED = "for %d seconds. Each has %d attack, %d defence and %d health."
active(1597, "Stone Guard", f"Raises stone guards {CONJURED}",
       cast(TAP, 28) | sold(500), 15, mp=(55, 5), arm_id=460, ratio=1.0, cd=(10, 1))
active(1598, "Spirit Archers", f"Calls spirit archers {CONJURED}",
       cast(TAP, 28) | sold(800), 20, mp=(55, 5), arm_id=470, ratio=1.0, cd=(10, 1))
add(1599, "Reinforcements", "Calls a line of knights to fight for %d seconds.", cast(TAP, 30), 1, 1,
    {"arm_id": 60, "ratio": 1.0, "cd": 20})
scroll(1401, "Ogre Mob", "ogres", 10, price=20, unlock=5)
scroll(1402, "Arrow Line", "archers", 30, price=25, unlock=8)
scroll(1403, "Cavalry Call", "knights", 60, price=35, unlock=12)
scroll(1404, "Bomb Squad", "goblins", 50, price=45, unlock=16)
scroll(1405, "Bad Dreams", "nightmares", 70, price=60, unlock=22)
scroll(1406, "Thunder Herd", "kirins", 80, price=80, unlock=28)

# Bosses. Their damage is a multiple of their attack.
boss(1500, "Forge Blow", "A red-hot blow that is shared among the foes ahead and sets them alight.",
     cast(TAP, 11), dura=3, share_damage=3.0, damage_persecond=40)
boss(1501, "Hammerfall", "Brings the hammer down on a single foe.",
     cast(TAP, 8), single_damage_ratio=3.0)
boss(1502, "Anvil Storm", "Anvils fall twice on one spot.",
     cast(DRAG, 16), rg_r=1.2, single_damage_ratio=0.8, damage_persecond=240)
boss(1510, "Swamp Brew", "Spills a poison that eats at everyone in it.",
     cast(DRAG, 14), rg_r=1.3, dura=5, damage_persecond=0.2)
boss(1511, "Frost Belch", "Freezes and hurts the foes in an area.",
     cast(DRAG, 12), rg_r=1.2, dura=2.5, single_damage_ratio=0.9)
boss(1512, "Rally the Clan", "Bellows for the clan.", cast(TAP, 30), call_arms=10)
boss(1520, "Rockfall", "Rocks fall all over the field and stun whoever they hit.",
     cast(TAP, 14), attack_time=6, dura=1.5, rg_r=1.0, single_damage_ratio=0.9)
boss(1521, "Fire Rain", "Blasts strike the field at random and leave foes burning.",
     cast(TAP, 17), attack_time=6, damage_persecond=60, dura=3, rg_r=1.0, single_damage_ratio=0.7)
boss(1522, "Tremor", "Shakes the ground under every foe ahead.",
     cast(TAP, 20), dura=1.5, single_damage_ratio=0.5)
boss(1523, "Call of the Crags", "Bellows into the mountains.", cast(TAP, 30), call_arms=10)
boss(1524, "Baleful Eye", "Stuns the whole army and weakens its defence.",
     cast(TAP, 26), dura=6, special=25)
boss(1531, "Serpent Fury", "Shoots faster, and at several foes at once.",
     cast(TAP, 18), num=3, cd=6, ratio=0.5)
boss(1532, "Stone Glare", "Lightning from her eyes strikes foes at random.",
     cast(TAP, 12), num=4, ratio=1.2)
boss(1541, "Raise Dead", "Slays a troop outright and raises it as a skeleton.", cast(TAP, 14), lv=5)
boss(1542, "Withering Curse", "Slows the foes in an area and rots their armour.",
     cast(DRAG, 16), range=1.5, cut_attack_speed=-0.3, cut_dp=-0.5, dura=6)
boss(1543, "Bone Shield", "A shield that bursts over the whole army when it is broken.",
     cast(TAP, 24), absorb_hurt=4000, ratio=0.05, dura=8)
boss(1549, "Rising Fury", "Hits harder the longer the fight lasts.",
     {"is_positive": False, "cd": 0}, interval=10, ratio=0.05)

strings({
    "positive": "Active", "passive": "Passive", "cd": "Cooldown %ds", "Mana": "Mana %d",
    "scroll_spell": "Scroll", "next_level_colon": "next: ",
    "damage_value": "Damage", "extra_damage": "Burn time", "suck_blood": "Health drained",
    "persist_time": "Duration", "probability": "Chance", "once_damage": "Damage per hit",
    "promote_defense_percent": "Defence bonus", "reduce_damage_percent": "Damage reduction",
    "promote_defense": "Defence", "recover_per_second": "Healing per second", "recover": "Healing",
    "recover_magic": "Mana restored", "conjure_level": "Summon level",
})
