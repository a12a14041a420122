"""A player's coins and zeus. The account keeps them in "player_info", as the login sends it."""

import math

from base import Refusal
from features import _achievements, _daily, _tally
from features._items import CORE_MATERIAL, MATERIAL, PET_SOUL, SOLDIER_SOUL, SPELL_SOUL, Bag
from features._tables import camp_table

# What a price may lie above a whole number and still round down to it.
ROUNDING_SLACK = 0.0019
# The camp's tables that price in zeus what the game buys for a player whose bag lacks it.
_ZEUS_RATES = {SOLDIER_SOUL: "soldier_soul", MATERIAL: "material", CORE_MATERIAL: "material",
               SPELL_SOUL: "spell_soul", PET_SOUL: "pet_skill_soul"}


def coin_limit(call):
    info = call.account["player_info"]
    raised = camp_table(call)["silver_max_ex"].get(str(info["money_max_lv"]), {})
    return info["money_max"] + raised.get("value", 0)


def balances(call):
    """The two members by which a reply tells the totals."""
    info = call.account["player_info"]
    return {"player_money": info["money"], "player_zeus": info["zeus"]}


def gain(call, *, coins=0, zeus=0):
    """Coins above the limit are lost, as on the client."""
    info = call.account["player_info"]
    if coins:
        _set_coins(call, min(info["money"] + coins, coin_limit(call)))
    _tally.add(info, "zeus", zeus)


def pay(call, *, coins=0, zeus=0):
    """For a price that the server knows. Refuses the request of a player who is short."""
    info = call.account["player_info"]
    if coins > info["money"] or zeus > info["zeus"]:
        raise Refusal("the player cannot afford it")

    info["money"] -= coins
    _set_zeus(call, info["zeus"] - zeus)


def pay_coins_or_zeus(call, coins):
    """A price in coins, for which the game pays what the coins do not cover in zeus, at the camp's
    rate, rounded up as it rounds a price; the change of the last zeus comes back as coins. Refuses
    the request of a player who is short of both."""
    info, per_zeus = call.account["player_info"], camp_table(call).get("zeus_2_money_basic", 100)
    zeus = _rounded_up((coins - info["money"]) / per_zeus)
    pay(call, zeus=zeus)
    info["money"] = info["money"] - coins + zeus * per_zeus


def must_pay(call, fields, *, coins=0, zeus=0, items=None):
    """For a price that the client has paid itself: the totals that `fields` carry show it paid.
    That is the zeus, the coins in coins or in zeus that bought the coins missing, at the camp's
    rate, and the items of `items` ({item type: count}), what the bag lacks of each bought with
    zeus, rounded up as the client rounds a price. The items are then taken from the bag."""
    bag, items = Bag(call), {kind: count for kind, count in (items or {}).items() if count > 0}
    zeus += sum(_zeus_for(call, kind, count - bag.count(kind)) for kind, count in items.items())

    # Totals that are not sent are unchanged: nothing was paid.
    info = call.account["player_info"]
    money = fields.int("player_money", info["money"], low=0)
    left = fields.int("player_zeus", info["zeus"], low=0)
    rate = camp_table(call).get("zeus_2_money_basic", 100)
    zeus_paid = info["zeus"] - left - zeus
    if zeus_paid < 0 or (info["money"] - money) + zeus_paid * rate < coins:
        raise Refusal("the totals do not pay the price")
    for kind, count in items.items():
        bag.spend_up_to(kind, count)


def _zeus_for(call, item_type, count):
    if count <= 0:
        return 0
    rate = camp_table(call)["other"][_ZEUS_RATES[item_type]][str(item_type)]["price"]
    return _rounded_up(count * rate)


def _rounded_up(zeus):
    """A price in zeus as the game rounds it; none for what costs nothing."""
    return max(math.ceil(zeus - ROUNDING_SLACK), 0)


def accept_totals(call, fields):
    """For a change that the client has made already: takes the "player_money" and "player_zeus"
    that a body carries. Those of operations are taken without asking."""
    info = call.account["player_info"]
    _set_coins(call, fields.int("player_money", info["money"], low=0))
    _set_zeus(call, fields.int("player_zeus", info["zeus"], low=0))


def _set_coins(call, coins):
    info = call.account["player_info"]
    _achievements.add(call, _achievements.Achievement.COINS_GAINED, coins - info["money"])
    _daily.count(call, _daily.Daily.EARN_COINS, coins - info["money"])
    info["money"] = coins


def _set_zeus(call, zeus):
    info = call.account["player_info"]
    _tally.add(call.account["consume_accum"], "sum", max(info["zeus"] - zeus, 0))
    info["zeus"] = zeus
