"""The shop: goods, spells, coins for zeus, the purse's size and the shop whose goods change.

The server prices every purchase itself. An operation's totals are replaced by what the account
holds after paying, so that the totals that every operation carries cannot set a price. Only where
a sale began or ended while the report may have been on its way (`_reports.window`) does the price
that the game tells choose between the prices of those seconds.
"""

import math
import random

from base import Refusal, login_members, operation, request, seed
from features import _goods, _hero, _items, _purse, _tables
from features._items import Bag, stack
from features._reports import window
from features._rewards import Kind
from features._spells import add_scrolls, learn, spell_config

REFRESHED, COIN_GOODS, GEM, ZEUS_GOODS = range(4)
FRESH_SHOP = 7  # the live operation that changes the shop's prices
LAST_CAPACITY = 5
REFRESHED_GOODS = 10
FREE_REFRESHES = 1
# As many scrolls of a spell as the player may hold.
SCROLL_LIMIT = 20
REFRESH_REPLY = 9

# The goods of the shop whose price is fixed, by the section of the camp's table that has it.
FIXED_PRICES = ("item_exp_double", "item_pvp_protected", "item_action_point", "item_map_eye")
LEVELLED_PRICES = {"item_cannon": ("base", "add"), "item_map_hide": ("base", "add"),
                   "modify_name": ("price", "add"), "summon_boss": ("price_base", "price_add")}


@seed("new")
def empty_shop(call):
    call.account.update({"first_buy_silver": [], "shop_refresh": {"free": FREE_REFRESHES, "items": []},
                         "promotion": {}})


@login_members
def shop(call):
    account = call.account
    if not account["shop_refresh"]["items"]:
        _restock(call)
    return {"first_buy_silver": account["first_buy_silver"], "promotion": account["promotion"],
            "inventory": {"shop_refresh": account["shop_refresh"]}}


# Prices, as the client works them out

def _round_up(amount, at_least=1):
    return max(math.ceil(amount - _purse.ROUNDING_SLACK), at_least)


def _camp(call):
    return _tables.camp_table(call)


def _sales(call):
    """The parameters of the operation that changes the shop's prices, as they stood in each of
    the last seconds in which a report that arrives now may have been made: those of now first."""
    return [sale or {} for sale in _goods.operations_since(call, FRESH_SHOP, window(call))]


def priced_as_paid(call, paid, price_in):
    """What the shop takes or gives for a report, `price_in(sale)` under the shop's sale of now. A
    report held back across the start or the end of a sale, by the commit queue or by a failed
    transfer, was priced by the game under the sale of its own moment: when what the game says that it paid (or got) is the price
    under one of the last seconds' sales, that is the price."""
    prices = [price_in(sale) for sale in _sales(call)]
    return paid if type(paid) is int and paid in prices else prices[0]


def goods_price(call, item_type, sale):
    """One of the shop's goods, today, under a sale of the shop, with the player's discount."""
    camp = _camp(call)
    other = camp["other"]
    if _items.is_gem(item_type):
        # The gems' numbers leave gaps, and a number in one is no gem that the shop knows.
        if not (gem := call.package.table("configs/gem.conf")["gem_type"].get(str(item_type))):
            raise Refusal(f"the shop does not sell item {item_type}")
        price = gem["price"]
    elif item_type == _items.SLOT_COIN:
        price = camp["zeus2coin"]
    elif fixed := next((other[section][str(item_type)] for section in FIXED_PRICES
                        if str(item_type) in other.get(section, {})), None):
        price = fixed["price"]
    else:
        price = _levelled_price(call, item_type)

    price = on_sale(price, sale)
    if discount := call.account["promotion"].get(str(item_type)):
        price = _round_up(price * (100 - discount) / 100)
    return price


def on_sale(price, sale):
    """A price of the shop's goods, spells and scrolls alike, under the parameters of a sale."""
    if change := sale.get("price"):
        return _round_up(price * (1 + change / 100))
    return price


def _levelled_price(call, item_type):
    camp = _camp(call)
    sections = {"tool_sold_price": ("base", "add"), **LEVELLED_PRICES}
    for section, (base, add) in sections.items():
        table = camp.get(section) or camp["other"].get(section, {})
        if entry := table.get(str(item_type)):
            return int(entry[base] + (_hero.level(call) - 1) * entry[add] + 0.5)
    raise Refusal(f"the shop does not sell item {item_type}")


def zeus_priced(item_type):
    if 200 <= item_type <= 227:
        return item_type > 206 or item_type in (_items.HP_POTION, _items.MP_POTION)
    return _items.is_gem(item_type) or 1800 <= item_type <= 1949


def _settle(call, op):
    """The operation's totals become the server's own."""
    op.update(_purse.balances(call))


# Goods and spells

def _buy_goods(call, op, in_zeus):
    item_type = op.int("item_type")
    count = op.int("num", low=1, high=_items.ENDLESS_STACK)
    if zeus_priced(item_type) != in_zeus:
        raise Refusal(f"item {item_type} is not priced so")
    item_ops = op.objects("item_ops")
    if len(item_ops) != 1:
        raise Refusal("one item operation was expected")

    cost = priced_as_paid(call, op.get("cost" if in_zeus else "cost_money"),
                          lambda sale: goods_price(call, item_type, sale) * count)
    if in_zeus:
        _purse.pay(call, zeus=cost)
    else:
        _purse.pay_coins_or_zeus(call, cost)
    Bag(call).accept(stack(item_type, count), item_ops[0])
    _settle(call, op)


@operation("CommitShopOps", COIN_GOODS)
def buy_coin_goods(call, op):
    _buy_goods(call, op, in_zeus=False)


@operation("CommitShopOps", GEM)
def buy_gem(call, op):
    if not _items.is_gem(op.int("item_type")):
        raise Refusal("that is no gem")
    _buy_goods(call, op, in_zeus=True)


@operation("CommitShopOps", ZEUS_GOODS)
def buy_zeus_goods(call, op):
    _buy_goods(call, op, in_zeus=True)


@request("BuySpell")
def buy_spell(call):
    spell_id = call.body.int("spell_id")
    config = spell_config(call, spell_id)
    if not config.get("skill_cansell") or str(spell_id) in call.account["spells"]:
        raise Refusal(f"spell {spell_id} is not for sale")
    _purse.pay(call, zeus=priced_as_paid(call, call.body.get("cost_zeus"),
                                         lambda sale: on_sale(config["skill_price_zeus"], sale)))
    learn(call, spell_id)
    return _purse.balances(call)


@request("BuySpellScroll")
def buy_scrolls(call):
    spell_id = call.body.int("spell_id")
    count = call.body.int("num", low=1, high=20)
    config = spell_config(call, spell_id)
    if not config.get("scroll_price"):
        raise Refusal(f"spell {spell_id} has no scrolls")
    if call.account["spell_scrolls"].get(str(spell_id), {}).get("count", 0) + count > SCROLL_LIMIT:
        raise Refusal(f"the player may hold no more scrolls of spell {spell_id}")
    price = _hero.level(call) * config["scroll_price"]
    _purse.pay_coins_or_zeus(
        call, priced_as_paid(call, call.body.get("cost"), lambda sale: on_sale(price, sale) * count))
    add_scrolls(call, spell_id, count)
    return _purse.balances(call)


# Coins and the purse

@request("ExchangeMoney")
def exchange_money(call):
    zeus = call.body.int("cost_zeus")
    coins = _camp(call)["zeus_2_money"].get(str(zeus))
    if coins is None:
        raise Refusal(f"no pack costs {zeus} zeus")
    if zeus not in call.account["first_buy_silver"]:
        call.account["first_buy_silver"].append(zeus)
        coins *= 2
    _purse.pay(call, zeus=zeus)
    _purse.gain(call, coins=coins)
    return _purse.balances(call)


@request("SilverMaxUpgrade")
def raise_coin_capacity(call):
    info = call.account["player_info"]
    level = call.body.int("level")
    if level != info["money_max_lv"] + 1 or level > LAST_CAPACITY:
        raise Refusal(f"the purse cannot go to level {level}")
    _purse.pay(call, zeus=_camp(call)["silver_max_ex"][str(level)]["cost"])
    info["money_max_lv"] = level
    return _purse.balances(call)


# The refreshed shop

def _refresh_price(call, sale):
    camp = _camp(call)
    if call.account["shop_refresh"]["free"] > 0:
        return 0
    price = camp["shop_refresh_price"] + camp["shop_refresh_add"] * (_hero.level(call) - 1)
    if change := sale.get("refresh"):
        price = _round_up(price * (1 + change / 100), 0)
    return price


def _restock(call):
    # Each restock of a player draws goods of its own, and the same ones when it is played again.
    restocks = call.account.get("shop_restocks", 0)
    call.account["shop_restocks"] = restocks + 1
    dice = random.Random(f"{call.player_id}/{restocks}")
    level = _hero.level(call)
    goods = []
    for index in range(REFRESHED_GOODS):
        if index < 4:
            piece = _items.equipment(dice.choice(range(_items.WEAPON, _items.RING + 1)), level,
                                     dice.randint(_items.GREEN, _items.GOLD), identified=False)
            entry = {"type": Kind.EQUIPMENT, **piece, "num": 1}
            price = {"v": 40 + 10 * level * (piece["color"] + 1), "use_zeus": int(piece["color"] >= _items.GOLD)}
        else:
            item_type = dice.choice((_items.HP_POTION, _items.MP_POTION, 203, 216, 217, _items.MATERIAL,
                                     _items.SOLDIER_SOUL, 302, 303, 402))
            kind = Kind.GEM if _items.is_gem(item_type) else Kind.SPECIAL if item_type > 1900 else Kind.USED
            entry = {"type": kind, "item_type": item_type, "num": dice.randint(1, 5)}
            price = {"v": 2 + dice.randint(0, 10), "use_zeus": 1}
        goods.append({**entry, "index": index, "price": price})
    call.account["shop_refresh"]["items"] = goods


@request("RefreshShopEquips", ack=REFRESH_REPLY)
def refresh_goods(call):
    price = call.body.int("cost")
    priced = price in [_refresh_price(call, sale) for sale in _sales(call)]
    if not priced or call.body.bool("free") != (price < 1):
        raise Refusal("the refresh is priced otherwise")
    _purse.pay(call, zeus=price)
    call.account["shop_refresh"]["free"] = 0
    _restock(call)
    return {"shop_equips": call.account["shop_refresh"]["items"], **_purse.balances(call)}


@operation("CommitShopOps", REFRESHED)
def buy_refreshed(call, op):
    index = op.int("index")
    count = op.int("num", low=1)
    goods = next((each for each in call.account["shop_refresh"]["items"] if each["index"] == index), None)
    if goods is None or goods["num"] < count:
        raise Refusal(f"the shop has no {count} of its goods {index}")
    item_ops = op.objects("item_ops")
    if len(item_ops) != 1:
        raise Refusal("one item operation was expected")

    cost = goods["price"]["v"] * count
    if goods["price"]["use_zeus"]:
        _purse.pay(call, zeus=cost)
    else:
        _purse.pay_coins_or_zeus(call, cost)

    item = {key: value for key, value in goods.items() if key not in ("type", "num", "index", "price")}
    Bag(call).accept({**item, "count": count} if "item_type" in item and goods["type"] != Kind.EQUIPMENT
                     else item, item_ops[0])
    goods["num"] -= count
    if goods["num"] == 0:
        call.account["shop_refresh"]["items"].remove(goods)
    _settle(call, op)
