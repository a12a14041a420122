"""Orders for real money, of which none moves here.

A real store would tell the server of a payment. The shell's pretend store writes it into a ledger in
the game's directory instead: a line of the order's id and the seconds that the news takes to arrive.
"""

import logging
import re
import uuid

from base import Refusal, login_members, request, seed
from base.fields import INT32_MAX
from features import _goods, _hero, _mail, _payouts, _purse, _tally, pets
from features._rewards import COINS, ZEUS, Kind
from features.offers import pack_records, pack_state
from features.session import before_login

LEDGER = "pretend_payments.txt"
UNPAID, PAID = 0, 1
REFUSED = 1
BUNDLE_MAIL = 7
PET_MAIL = 14
SEASON_FIRST_DAY_MAIL, SEASON_DAY_MAIL = 12, 13
SEASON_DAYS = 30
SEASON_DAY_ZEUS = 100
# Orders that nobody has paid, kept for a payment that the polls miss: more than a player opens
# while one payment's news is on its way.
KEPT_UNPAID = 10

PREFIX = "com.brisven.vhlw."
ZEUS_PACKS = {f"{PREFIX}rd{zeus}": zeus for zeus in (200, 400, 1000, 2000, 3000, 6000, 10000, 18000)}
SEASON = f"{PREFIX}gift"
GIFT_PRODUCTS = {f"{PREFIX}vp{number}": 8 + number for number in range(1, 8)}
SEASON_TIME = SEASON_DAYS * _goods.DAY
# A line of the ledger: the order's id and the whole seconds that the payment's news takes.
LEDGER_LINE = re.compile(r"(\S+)\s+([0-9]{1,10})")

log = logging.getLogger(__name__)


@seed("new")
def nothing_bought(call):
    call.account.update({"orders": {}, "purchased_product": {}, "season_ends_at": 0,
                         "purchase_accum": {"sum": 0, "accepted": []},
                         "purchase_accum_day": {"sum": 0, "dt": 0, "accum_list": []}})


def bought_today(call):
    stored = call.account["purchase_accum_day"]
    if stored["dt"] // _goods.DAY != _goods.today(call):
        stored.update({"sum": 0, "dt": call.now, "accum_list": []})
    return stored


@login_members
def purchases(call):
    return {"purchased_product": call.account["purchased_product"],
            "purchase_accum": call.account["purchase_accum"],
            "purchase_accum_day": bought_today(call),
            "month_card": {"remaim_time": max(call.account["season_ends_at"] - call.now, 0)}}


def _gift_record(call, key):
    daily = call.package.table("configs/giftpack_daily.conf")["data"]
    return pack_records(call).get(key) or daily.get(key)


@request("CreateOrder")
def create_order(call):
    product, pack = call.body.text("product_id"), call.body.text("giftpack_id", "")
    if product in GIFT_PRODUCTS:
        record = _gift_record(call, pack)
        if not record or int(record["product_id"]) != GIFT_PRODUCTS[product]:
            raise Refusal("that product does not buy that pack", REFUSED)
    elif product != SEASON and product not in ZEUS_PACKS:
        raise Refusal("there is no such product", REFUSED)

    order_id = uuid.uuid4().hex
    pack = pack if product in GIFT_PRODUCTS else ""
    _let_go_of_unpaid_orders(call)
    call.account["orders"][order_id] = {"product": product, "pack": pack, "paid_at": None, "delivery": None}
    return {"order_id": order_id}


def _let_go_of_unpaid_orders(call):
    """The client pays and polls one order at a time, and gives up polling after a few seconds; a
    payment that comes later is credited at the next login. Of the orders that nobody has paid, the
    latest few are kept for that, the oldest going first, so that orders that are never paid cannot
    grow the account. An order that the ledger names is paid, and never goes."""
    orders, ledger = call.account["orders"], _payments(call)
    unpaid = [order_id for order_id, order in orders.items()
              if order["paid_at"] is None and order_id not in ledger]
    for order_id in unpaid[:max(len(unpaid) - KEPT_UNPAID + 1, 0)]:
        del orders[order_id]


@request("OrderStatus")
def order_status(call):
    order_id = call.body.text("order_id")
    order = call.account["orders"].get(order_id)
    if order is None:
        raise Refusal("there is no such order", REFUSED)

    if not _is_paid(call, order_id, order, _payments(call)):
        return {"order_status": UNPAID}

    # However often it is asked for, an order is credited once.
    if order["delivery"] is None:
        order["delivery"] = _deliver(call, order)
    return {"order_status": PAID, "is_sandbox": 1, **order["delivery"], **_purse.balances(call),
            "accum_sum": call.account["purchase_accum"]["sum"], "accum_sum_day": bought_today(call)["sum"]}


@before_login
def credit_paid_orders(call):
    """A payment that the polls missed is credited when the player comes back, once. The ledger is
    read once for all his open orders, however many the player has left."""
    open_orders = [(order_id, order) for order_id, order in call.account["orders"].items()
                   if order["delivery"] is None]
    payments = _payments(call) if open_orders else {}
    for order_id, order in open_orders:
        if _is_paid(call, order_id, order, payments):
            order["delivery"] = _deliver(call, order)


@before_login
def season_days(call):
    """Each day of a season pass brings its diamonds by mail, those that the player was away for
    too, at the next login."""
    pass_days = call.account.get("season_days")
    if not pass_days:
        return
    first, last_given = pass_days
    for day in range(last_given + 1, min(_goods.today(call), first + SEASON_DAYS - 1) + 1):
        _send_season_day(call, SEASON_DAY_MAIL)
        pass_days[1] = day


def _send_season_day(call, occasion):
    _mail.send_gift(call, [{"type": Kind.CURRENCY, "money_type": ZEUS, "num": SEASON_DAY_ZEUS}],
                    occasion=occasion)


def _is_paid(call, order_id, order, payments):
    if order["paid_at"] is None and (delay := payments.get(order_id)) is not None:
        order["paid_at"] = call.now + delay
    return order["paid_at"] is not None and call.now >= order["paid_at"]


def _payments(call):
    """The delays of the orders that the ledger names."""
    directory = call.game.payments_directory
    if not directory or not (directory / LEDGER).exists():
        return {}
    return _read_ledger(directory / LEDGER)


def _read_ledger(path):
    """The delays by order. The store writes a line at a time, and a line that is blank, cut short
    or otherwise unreadable is passed over: it would fail the login of every player with an open
    order, at each login."""
    try:
        lines = path.read_text(errors="replace").splitlines()
    except OSError as error:
        log.warning("the pretend store's ledger cannot be read: %s", error)
        return {}

    payments = {}
    for number, line in enumerate(lines, 1):
        match = LEDGER_LINE.fullmatch(line.strip())
        if match and int(match[2]) <= INT32_MAX:
            payments[match[1]] = int(match[2])
        else:
            log.warning("line %d of the pretend store's ledger is no order and delay: %.40r", number, line)
    return payments


def _deliver(call, order):
    product = order["product"]
    first = product not in call.account["purchased_product"]
    call.account["purchased_product"][product] = 1

    if product == SEASON:
        call.account["season_ends_at"] = call.now + SEASON_TIME
        call.account["season_days"] = [_goods.today(call)] * 2
        _send_season_day(call, SEASON_FIRST_DAY_MAIL)
        return {"mail": 1}
    elif product in ZEUS_PACKS:
        _purse.gain(call, zeus=ZEUS_PACKS[product])
        for accumulation in (call.account["purchase_accum"], bought_today(call)):
            _tally.add(accumulation, "sum", ZEUS_PACKS[product])
        if first:
            return _gift_pet(call)
    else:
        _tally.add(pack_state(call, order["pack"]), "buy_count")
        return _deliver_pack(call, _contents(call, _gift_record(call, order["pack"])))
    return {}


def _gift_pet(call):
    """The first purchase of each diamond pack brings a pet, one that the player has not had or been
    sent yet while there is such a kind. The reply cannot carry a pet, so it comes by mail."""
    kinds = range(1, len(call.package.table(pets.PET_TABLE)["pet_conf"]["pets"]) + 1)
    waiting = {reward["pet_type"] for rewards in call.account["reward_offers"].values()
               for reward in rewards if reward["type"] == Kind.PET}
    kind = next((kind for kind in kinds if kind not in waiting and not pets.find(call, pet_type=kind)),
                kinds[-1])
    _mail.send_gift(call, [{"type": Kind.PET, "num": 1, "pet_type": kind, "pet_id": kind}],
                    occasion=PET_MAIL)
    return {"mail": 1}


def _deliver_pack(call, goods):
    """The reply can carry only what goes into the bag, so troops and legend pieces come by mail, and
    so do the coins that the purse cannot hold."""
    mailed = [each for each in goods if each["t0"] in (Kind.SOLDIER, Kind.LEGEND)]
    coins = [each for each in goods if (each["t0"], each["t1"]) == (Kind.CURRENCY, COINS)]
    delivery = {"bonus": _goods.give(call, [each for each in goods if each not in mailed + coins])}
    coins_mailed = _payouts.gain_or_mail(call, coins=sum(each["t2"] for each in coins), mail=BUNDLE_MAIL)
    if mailed:
        _mail.send_gift(call, [_goods.as_reward(each) for each in mailed], occasion=BUNDLE_MAIL)
    if mailed or coins_mailed:
        delivery["mail"] = 1
    return delivery


def _contents(call, record):
    goods = record.get("pack_main", []) + record.get("pack_minor", [])
    goods += [{"t0": Kind.SOLDIER, "t1": row["soldier_id"], "t2": row["count"]}
              for row in record.get("soldier", []) if row["levelL"] <= _hero.level(call) <= row["levelU"]]

    if suit := record.get("pack_main_client"):
        suits = call.package.table("configs/outfit.conf")["outfits"][str(_hero.hero_class(call))]
        goods += [{"t0": Kind.LEGEND, "t1": suit, "t2": int(part)} for part in suits[str(suit)]["equips"]]
    return goods
