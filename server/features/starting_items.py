"""What a new hero and the veteran own."""

from base import seed
from features._hero import on_hero_created
from features._items import (BLUE, BOOTS, CHEST, CORE_MATERIAL, GOLD, GREEN, HELMET, HP_POTION, LEGS,
                             MATERIAL, MP_POTION, PURPLE, RING, SLOT_COIN, SOLDIER_SOUL, SPELL_SOUL,
                             WEAPON, Bag, Worn, equipment, new_guid, stack, treasure)
from features._legends import fragments_of, gain_piece
from features._rewards import COINS, Kind
from features._spells import NO_SLOT, add_scrolls, first_spell, learn

SPYGLASS, HOMEWARD_BOTTLE = 203, 204
HEALTH_GEM, ATTACK_GEM, TROOP_GEM = 401, 801, 2101
OGRE_SCROLL, ARCHER_SCROLL = 1401, 1402


@seed("new")
def first_belongings(call):
    Bag(call).give([stack(HP_POTION, 3), stack(MP_POTION, 3)])
    Worn(call).put(new_guid(), equipment(WEAPON, look=2), 0)

    gifts = {2: equipment(CHEST, 2, GREEN, look=2),
             3: equipment(WEAPON, 3, GREEN),
             6: equipment(HELMET, 6, GOLD, identified=False)}
    call.account["level_bonuses"] = {str(level): {new_guid(): gift} for level, gift in gifts.items()}


@on_hero_created
def first_lesson(call):
    learn(call, first_spell(call)).update(state=0, defence_state=0)


@seed("veteran", order=10)
def veteran_equipment(call):
    call.account["level_bonuses"] = {}
    call.account["inventory"].update(bag_num=36, evaluation_num=2)

    worn = Worn(call)
    worn.items.clear()
    for slot, piece in enumerate([equipment(WEAPON, 14, GOLD, look=30, gem=ATTACK_GEM + 1),
                                  equipment(HELMET, 12, BLUE, look=30),
                                  equipment(CHEST, 13, BLUE, look=30),
                                  equipment(LEGS, 12, GREEN, look=30),
                                  equipment(BOOTS, 11, BLUE, look=30),
                                  equipment(RING, 12, BLUE, look=20)]):
        worn.put(new_guid(), piece, slot)

    # A start on the first legend suit: its weapon and rings, and fragments enough for the helmet.
    for part in (1, 6, 7):
        gain_piece(call, 1, part)
    fragments_of(call, 1, 2)["count"] = 26
    fragments_of(call, 2, 1)["count"] = 7


@seed("veteran", order=10)
def veteran_bag(call):
    Bag(call).give([
        stack(HP_POTION, 9), stack(MP_POTION, 5), stack(SPYGLASS, 2), stack(HOMEWARD_BOTTLE, 3),
        stack(SOLDIER_SOUL, 60), stack(SPELL_SOUL, 40), stack(MATERIAL, 180), stack(CORE_MATERIAL, 12),
        stack(SLOT_COIN, 5), stack(HEALTH_GEM, 9), stack(ATTACK_GEM, 4), stack(TROOP_GEM, 3),
        equipment(WEAPON, 10, BLUE, look=20), equipment(HELMET, 8, GREEN), equipment(BOOTS, 5),
        equipment(RING, 10, GREEN), equipment(CHEST, 15, GOLD, look=40, identified=False),
        equipment(WEAPON, 15, PURPLE, look=50, identified=False),
        treasure([{"type": Kind.CURRENCY, "money_type": COINS, "num": 1500},
                  {"type": Kind.GEM, "item_type": HEALTH_GEM + 1, "num": 1},
                  {"type": Kind.EQUIPMENT, **equipment(LEGS, 14, BLUE, look=40)}])])


@seed("veteran", order=10)
def veteran_spells(call):
    # By place in the race's list: level and slot. The first four are active, the next passive.
    for offset, (level, slot) in {0: (3, 0), 1: (3, 1), 2: (1, 2), 4: (2, 3), 5: (1, NO_SLOT)}.items():
        learn(call, first_spell(call) + offset, level).update(state=slot, defence_state=slot)

    add_scrolls(call, OGRE_SCROLL, 4)
    add_scrolls(call, ARCHER_SCROLL, 2)
