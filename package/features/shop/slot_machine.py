"""The slot machine's prizes. Only the server reads "weight"."""

from features.shop._goods import (CORE_MATERIAL, HP_POTION, MATERIAL, MP_POTION, SOLDIER_SOUL, SPELL_SOUL,
                                  coins, gems, legend, potion, scrolls, stock, troops, zeus)
from kit.data import strings, table

RARE = 2


def prize(reward, weight, per_level=0):
    return {**reward, "count_ratio": per_level, "color": RARE if weight <= 3 else 0, "weight": weight}


table("configs/slot_machine.conf", {"slot_machine": {"pools": {"0": {"coin": 1, "free_cd": 86400, "items": [
    prize(legend(1, 3), 1), prize(zeus(100), 2), prize(gems(304), 3), prize(stock(CORE_MATERIAL, 3), 3),
    prize(coins(1000), 20, 100), prize(coins(3000), 8, 200), prize(zeus(15), 10), prize(gems(402), 8),
    prize(potion(HP_POTION, 2), 10), prize(potion(MP_POTION, 2), 10), prize(stock(MATERIAL, 10), 10, 0.5),
    prize(stock(SOLDIER_SOUL, 8), 8, 0.4), prize(stock(SPELL_SOUL, 8), 8, 0.4), prize(scrolls(1401, 1), 6),
    prize(troops(30, 2), 6, 0.1),
]}}}})

strings({
    "purchase_coin_title": "Buy Tickets",
    "purchase_coin_content": "Each ticket is good for one spin.",
    "slots_ensure_use_with_zeus": "You have no tickets left. Pay for this spin in diamonds?",
    "gain_bonus_lack_grid": "There is no room in your bag.",
})
