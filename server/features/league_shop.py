"""The league's shop: goods that a member pays for with contribution, restocked once a day for free."""

from base import Refusal, login_members, operation, request, seed
from features import _hero, _items, _leagues, _tally
from features._items import HP_POTION, LEAGUE_COIN, MP_POTION

RESTOCKED = 9
BUY_LEAGUE_GOODS = 4
FREE_RESTOCKS_A_DAY = 1
DAY = 86400
SHOP_SKILL = 6

# item type, pieces, price of one, shop grade needed
GOODS = (
    (HP_POTION, 5, 20, 0), (MP_POTION, 5, 20, 0), (203, 2, 60, 1), (204, 1, 90, 1),
    (205, 3, 40, 0), (206, 1, 120, 2), (HP_POTION, 10, 18, 2), (203, 1, 55, 3),
)


def _stock(call, turn):
    """Each restock turns the goods one place on."""
    goods = GOODS[turn % len(GOODS):] + GOODS[:turn % len(GOODS)]
    return [{"type": 0, "item_type": item_type, "num": num, "index": index,
             "price": {"v": price, "level": grade}}
            for index, (item_type, num, price, grade) in enumerate(goods[:6])]


@seed("new")
def open_the_shop(call):
    call.account["league_shop"] = {"turn": 0, "items": _stock(call, 0), "restocked_day": call.now // DAY,
                                   "free": FREE_RESTOCKS_A_DAY}


def _shop(call):
    shop = call.account.setdefault("league_shop", {"turn": 0, "items": _stock(call, 0), "restocked_day": -1,
                                                   "free": FREE_RESTOCKS_A_DAY})
    if shop["restocked_day"] != call.now // DAY:
        shop.update(restocked_day=call.now // DAY, free=FREE_RESTOCKS_A_DAY)
    return shop


@login_members
def shop_at_login(call):
    shop = _shop(call)
    return {"inventory": {"league_shop_refresh": {"free": shop["free"], "items": shop["items"]}}}


@request("RefreshLeagueShop", ack=RESTOCKED)
def restock(call):
    _leagues.own(call)
    shop, settings = _shop(call), _leagues.config(call)
    free = call.body.int("free", low=0, high=1)
    price = 0 if free else settings["shop_refresh_price"] + settings["shop_refresh_price_add"] * (_hero.level(call) - 1)
    if free and not shop["free"]:
        raise Refusal("the free restock has been used today")
    if call.body.int("cost", low=0) != price:
        raise Refusal("the price differs")

    _items.Bag(call).spend(LEAGUE_COIN, price)
    shop["free"] = 0
    _tally.add(shop, "turn")
    shop["items"] = _stock(call, shop["turn"])
    return {"shop_equips": shop["items"]}


@operation("CommitShopOps", BUY_LEAGUE_GOODS)
def buy(call, op):
    league, shop = _leagues.own(call), _shop(call)
    index, count = op.int("index"), op.int("num", low=1)
    offer = next((each for each in shop["items"] if each["index"] == index), None)
    if not offer or offer["num"] < count:
        raise Refusal("the shop has no such goods")
    if _leagues.league_skill_value(call, league, SHOP_SKILL, as_counted=True) < offer["price"]["level"]:
        raise Refusal("the league's shop is not grand enough")
    if op.int("cost") != offer["price"]["v"] * count:
        raise Refusal("the price differs")

    bag = _items.Bag(call)
    bag.spend(LEAGUE_COIN, offer["price"]["v"] * count)
    item_ops = op.objects("item_ops")
    if len(item_ops) != 1:
        raise Refusal("the goods need their place in the bag")
    bag.accept(_items.stack(offer["item_type"], count), item_ops[0])
    offer["num"] -= count
    shop["items"] = [each for each in shop["items"] if each["num"]]
