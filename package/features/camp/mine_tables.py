"""The types of mine: six kinds of product, each in three sizes."""

from features.config._economy import (COIN, CORE, CURRENCY, HOUR, MATERIAL, PET_FOOD, SOLDIER_SOUL, SPECIAL,
                                      SPELL_SOUL, ZEUS, triple)
from kit.data import table

# In the order of the main kinds: the product, an hour's yield of the smallest mine, how often it is found.
KINDS = (((SPECIAL, PET_FOOD), 2, 25), ((CURRENCY, COIN), 300, 30), ((SPECIAL, MATERIAL), 3, 18),
         ((SPECIAL, SOLDIER_SOUL), 1, 12), ((SPECIAL, SPELL_SOUL), 1, 10), ((CURRENCY, ZEUS), 1, 5))
SIZES = (1, 2, 3)


def mine(kind, size, product, hourly, frequency):
    return {"type": 10 * kind + size, "mine_item_type": kind, "mine_item_num": size,
            "refresh_prob": frequency * (4 - size), "product": triple(*product, 1),
            "product_time": 4 * size * HOUR, "product_rate": HOUR,
            "product_min": hourly * size, "product_max": 2 * hourly * size,
            "mine_sub_group": size, "mine_sub_product_prob": 10 * size, "creep_base_level": 5 + 5 * size}


def by_product(group, item, weight):
    return {"group_id": group, "product": triple(SPECIAL, item, 1), "product_prob": weight,
            "product_min": 1, "product_max": group}


table("configs/pet.conf", {"mine_conf": {
    "mines": [mine(kind, size, *row) for kind, row in enumerate(KINDS, 1) for size in SIZES],
    "mine_subs": [by_product(size, *row) for size in SIZES for row in ((MATERIAL, 80), (CORE, 20))],
    "search_times_money": 3, "search_money_base": 100,
    "search_zeus_base": 10, "search_zeus_plus": 5, "search_zeus_max": 30,
    "robbed_rate": 0.3,
}})
