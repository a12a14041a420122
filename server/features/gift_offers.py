"""The packs of the day bought for zeus, and the boxes of the value sales.

Both are priced here from the package's tables: the totals in a body never set what is paid.
"""

from base import Refusal, login_members, request, seed
from features import _goods, _mail, _purse
from features._items import Bag, treasure
from features._reports import window
from features._rewards import Kind

DAILY_FILE = "configs/giftpack_daily.conf"
BUNDLE_MAIL = 7
PURCHASE_BOXES = 13
BOX_BOUGHT = 81
# The box's page stays open past its operation's end, and the game reads any other code than a sale
# as a box not bought.
BOX_NOT_SOLD = 1

GEM_FAMILY = 100
# As the client lists them: ordinary gems of kind 3 up to a fixed bound, troop gems of kinds 21 to 24.
ORDINARY_GEMS, ORDINARY_BOUND = 300, 1009
SOLDIER_GEMS, SOLDIER_SPAN = 2100, 301


@seed("new")
def nothing_bought_today(call):
    call.account["giftpack_daily"] = {"day": None, "bought": []}


def _bought_today(call):
    stored = call.account["giftpack_daily"]
    if stored["day"] != _goods.today(call):
        stored.update({"day": _goods.today(call), "bought": []})
    return stored["bought"]


def _bought_on(call, key):
    """The packs bought on the day that the game sold this one. One that was held back past
    midnight counts on the day before, if it was not bought then."""
    stored, today = call.account["giftpack_daily"], _goods.today(call)
    day = _goods.day_of_claim(call, lambda yesterday: stored["day"] != today and (
        stored["day"] != yesterday or key not in stored["bought"]))
    if day == today:
        return _bought_today(call)
    if stored["day"] != day:
        stored.update({"day": day, "bought": []})
    return stored["bought"]


@login_members
def daily_packs(call):
    return {"giftpack_daily": _bought_today(call)}


def _choosable_gems(key, level):
    first = level + (SOLDIER_GEMS if "soldier_gem" in key else ORDINARY_GEMS)
    end = first + SOLDIER_SPAN if "soldier_gem" in key else ORDINARY_BOUND
    return range(first, end, GEM_FAMILY)


def _chosen_gem(call, key, record):
    """The gem that a gem pack grants in place of its own, or None for another pack."""
    item = call.body.get("item")
    if item is None:
        return None
    if "gem" not in key:
        raise Refusal("only a gem pack lets the player choose")
    chosen = call.body.object("item")
    if chosen.int("t0") != Kind.GEM or chosen.int("t1") not in _choosable_gems(key, record.get("gem_level", 5)):
        raise Refusal("that gem is not in the pack")
    return chosen.int("t1")


@request("GiftpackDaily")
def buy_daily_pack(call):
    key = call.body.text("gift_id")
    record = call.package.table(DAILY_FILE)["data"].get(key)
    if record is None or record.get("zeus_price", -1) <= 0:
        raise Refusal("that pack is not sold for zeus")
    bought = _bought_on(call, key)
    if key in bought:
        raise Refusal("that pack was bought today")

    gem = _chosen_gem(call, key, record)
    _purse.pay(call, zeus=record["zeus_price"])
    bought.append(key)

    goods = record.get("pack_main", []) + record.get("pack_minor", [])
    if gem is not None:
        goods = [{**each, "t1": gem} if each["t0"] == Kind.GEM else each for each in goods]
    _mail.send_gift(call, [_goods.as_reward(each) for each in goods], occasion=BUNDLE_MAIL)


@request("BuyActivityBox", ack=BOX_BOUGHT)
def buy_activity_box(call):
    # A purchase of the sale's last seconds that failed transfers held past its end was made while
    # the game showed the box on sale: it is sold as the game offered it.
    operation = _goods.current_operation(call, PURCHASE_BOXES, late=window(call))
    if operation is None:
        raise Refusal("no boxes are sold now", BOX_NOT_SOLD)
    boxes = operation.get("box", [])
    index = call.body.int("index", low=0, high=max(len(boxes) - 1, 0))
    if index >= len(boxes):
        raise Refusal("no boxes are sold now")

    box = boxes[index]
    _purse.pay(call, zeus=box["price"])
    chest = treasure([_goods.as_reward(each) for each in box["items"]], box["item_type"])
    return {**Bag(call).give([chest]), "player_zeus": call.account["player_info"]["zeus"]}
