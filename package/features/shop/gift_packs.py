"""The gift packs and limited sales, with their texts."""

from features.shop._goods import (CORE_MATERIAL, HP_POTION, MATERIAL, PET_FOOD, SLOT_COIN, SOLDIER_SOUL,
                                  SPELL_SOUL, coins, gems, potion, stock)
from kit.data import strings, table

# The dollar prices of the store's gift products.
DOLLARS = {9: 1.99, 10: 4.99, 11: 14.99, 12: 29.99}

# key: name, and the main reward at a size of 1 to 3
RESOURCES = {
    "money": ("Coin Chest", lambda size: coins(12000 * size)),
    "material_limit": ("Forge Supplies", lambda size: stock(MATERIAL, 60 * size)),
    "soldier_soul": ("Soldier Souls", lambda size: stock(SOLDIER_SOUL, 40 * size)),
    "spell_soul": ("Spell Souls", lambda size: stock(SPELL_SOUL, 40 * size)),
    "pet_skill_soul": ("Pet Treats", lambda size: stock(PET_FOOD, 40 * size)),
    "gem": ("Jeweller's Case", lambda size: gems(302 + size)),
    "soldier_gem": ("War Gems", lambda size: gems(2102 + size)),
}
SIZES = {"": 1, "_1": 2, "_2": 3}


def offer(key, name, product, **members):
    strings({f"purchase_{key}": name, f"sales_{key}": "50% off",
             f"ori_price_{key}": f"{2 * DOLLARS[product] + 0.01:.2f}"})
    return {key: {"product_id": str(product), "min_level": 8, "trigger_days": 7, "bought_days": 3, **members}}


def pack(key, resource, size, **members):
    name, main = RESOURCES[resource]
    return offer(key, name, 8 + size, max=1, gem_level=2 + size, pack_main=[main(size)],
                 pack_minor=[potion(HP_POTION, size), stock(SLOT_COIN, size)], **members)


def suit_sale(key, name, suit):
    return offer(key, name, 12, times=3, pack_main_client=suit,
                 pack_minor=[stock(MATERIAL, 100), stock(CORE_MATERIAL, 20)])


def troop_sale(key, name, product, classes):
    soldiers = [{"levelL": low, "levelU": high, "soldier_id": class_id, "count": count}
                for low, high, count in ((1, 19, 8), (20, 50, 16)) for class_id in classes]
    return offer(key, name, product, soldier=soldiers,
                 pack_minor=[stock(SOLDIER_SOUL, 30), potion(HP_POTION, 3)])


def merged(offers):
    return {key: record for each in offers for key, record in each.items()}


table("configs/giftpack.conf", {"giftpacks": {
    "timelimitpack": merged([*(pack(key, key, 2) for key in ("gem", "soldier_gem")),
                             *(pack(f"money{suffix}", "money", size) for suffix, size in SIZES.items())]),
    "onetimepack": merged([suit_sale("defeated_in_map", "Wanderer's Legend", 1),
                           suit_sale("pvp_defend", "Defender's Legend", 2),
                           suit_sale("pvp_attack", "Raider's Legend", 3)]),
    "limitpack": merged([troop_sale("limit1", "Reinforcements", 9, (10, 60)),
                         troop_sale("limit2", "Elite Company", 10, (60, 70)),
                         *(pack(key, key, 2) for key in RESOURCES if key.endswith(("soul", "limit")))]),
}})

# Each day of the week offers one resource, in three sizes.
table("configs/giftpack_daily.conf", {
    "data": merged(pack(f"daily_{resource}{suffix}", resource, size, zeus_price=60 * size)
                   for resource in RESOURCES for suffix, size in SIZES.items()),
    **{f"day{day}": [f"daily_{resource}{suffix}" for suffix in SIZES]
       for day, resource in enumerate(RESOURCES, 1)},
})

strings({
    "usd_x": "$%.2f",
    "limited_every_day_gift_1": "Daily Pouch",
    "limited_every_day_gift_2": "Daily Sack",
    "limited_every_day_gift_3": "Daily Cartload",
    "first_purchase_name": "First Purchase",
    "first_purchase_sales": "80% off",
    "ori_price_first_purchase": "4.99",
    "weekly_purchase": "Weekly Diamonds",
    "weekly_purchase_sales": "75% off",
    "ori_price_weekly_purchase": "7.99",
    "weekly_first_zeus": "At once",
    "weekly_zeus_every_day": "Every day",
})
