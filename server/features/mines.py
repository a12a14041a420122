"""The player's four mine sites: searching, looking, collecting, attacking and robbing.

A stored mine is what the client reads, with a few members of the server's own that start with
"_": when its owner took it ("_taken_at"), when it runs out ("_ends_at", none while monsters hold
it), when its products were last collected ("_collected_at"), and till when and by whom it is fought
("_fought_until", "_fought_by").
"""

import random

from base import Refusal, login_members, request, seed
from features import _fights, _people, _purse, _tally, pets
from features._items import Bag
from features._rewards import COINS, ZEUS, Kind, as_item

FIRST_TYPES = (11, 21, 32, 41)
MONSTER_FORMATIONS = 100  # Plus a level.
PET_TABLE = "configs/pet.conf"

DONE, LIST_CHANGED, FOUGHT_BY_OTHERS, TRUCE, CHANGED_HANDS = 0, -1, 1, 2, 3
TRUCE_SECONDS = 1800
HOUR = 3600
FIGHT_SECONDS = 300
NO_PLAYER = -1


def config(call):
    return call.package.table(PET_TABLE)["mine_conf"]


def mine_type(call, kind):
    return next(row for row in config(call)["mines"] if row["type"] == kind)


def creep_mine(call, mine_id, kind, robbed_times=0):
    """A mine that monsters hold; its time does not run until a player takes it."""
    row = mine_type(call, kind)
    return {"id": mine_id, "mine_type": kind, "player": None, "pet": None, "formation": [],
            "creep_formation_id": MONSTER_FORMATIONS + row["creep_base_level"],
            "defender_formation_base_id": row["creep_base_level"],
            "left_time": row["product_time"], "taken_time": 0, "product_count": 0,
            "robbed_times": robbed_times, "_taken_at": None, "_ends_at": None}


def occupy(call, mine, owner, pet, formation, held_for=0):
    """Hands the mine to a player, who took it `held_for` seconds ago."""
    row = mine_type(call, mine["mine_type"])
    taken_at = call.now - held_for
    mine.update(player=owner, pet=pet, formation=formation, _taken_at=taken_at,
                _ends_at=taken_at + row["product_time"], _collected_at=taken_at, _fought_until=0)


def townsman_mine(call, mine_id, kind, person, held_for):
    mine = creep_mine(call, mine_id, kind)
    owner = _people.defence(call, person)
    pet = owner.pop("pet")
    occupy(call, mine, owner, pet, owner["hero_formation"], held_for)
    return mine


def produced(call, mine):
    """What the mine has made since it was last collected: whole periods of its rate."""
    if mine.get("_ends_at") is None:
        return 0
    row = mine_type(call, mine["mine_type"])
    worked = min(call.now, mine["_ends_at"]) - mine["_collected_at"]
    return max(0, int(worked // row["product_rate"])) * row["product_min"]


def describe(call, mine):
    """The mine as the client reads it."""
    shown = {key: value for key, value in mine.items() if not key.startswith("_")}
    if mine.get("_ends_at") is not None:
        shown["left_time"] = max(0, mine["_ends_at"] - call.now)
        shown["taken_time"] = call.now - mine["_taken_at"]
        shown["product_count"] = produced(call, mine)
    return shown


def mine_data(call):
    data = call.account["mine_data"]
    return {"search_times": data["search_times"], "mines": [describe(call, mine) for mine in data["mines"]]}


def find(call):
    """The page and the mine of the request's "mine_id", or None."""
    wanted = call.body.int("mine_id")
    return next(((page, mine) for page, mine in enumerate(call.account["mine_data"]["mines"])
                 if mine["id"] == wanted), None)


def stale(call):
    return {"code": LIST_CHANGED, "mine_data": mine_data(call)}


def is_own(call, mine):
    return (mine["player"] or {}).get("player_id") == call.player_id


def reward(call, mine, count):
    """The mine's product as the client reads a reward."""
    product = mine_type(call, mine["mine_type"])["product"]
    if product["t0"] == Kind.CURRENCY:
        return {"type": Kind.CURRENCY, "money_type": product["t1"], "num": count}
    return {"type": product["t0"], "item_type": product["t1"], "num": count}


def products(call, mine, count):
    return {"main": [reward(call, mine, count)] if count > 0 else [], "sub": []}


def credit(call, rewards):
    """Places what a mine or a pet yields, and returns the "add_result" that tells the client."""
    items = []
    for each in rewards:
        if each["type"] == Kind.CURRENCY and each.get("money_type", COINS) in (COINS, ZEUS):
            currency = "zeus" if each.get("money_type") == ZEUS else "coins"
            _purse.gain(call, **{currency: each["num"]})
        else:
            items.append(as_item(each))
    return {**_purse.balances(call), "item": Bag(call).give(items) if items else {}}


def product_left_time(call, mine):
    """Seconds until the next period's product, or 0 once the mine has run out."""
    if mine.get("_ends_at") is None or call.now >= mine["_ends_at"]:
        return 0
    rate = mine_type(call, mine["mine_type"])["product_rate"]
    return rate - (call.now - mine["_collected_at"]) % rate


def lose_pet_products(call, mine):
    """A robbed mine's pet comes home with what it had gathered, for the player to claim."""
    pet = pets.find(call, id=(mine["pet"] or {}).get("id"))
    if pet is not None:
        pet["products"] = products(call, mine, produced(call, mine))
        mine["_lost_pet"] = pet["id"]


@seed("new")
def untouched_mines(call):
    mines = [creep_mine(call, mine_id, kind) for mine_id, kind in enumerate(FIRST_TYPES, 1)]
    call.account["mine_data"] = {"search_times": 0, "mines": mines}


@login_members
def login_mine_data(call):
    return {"mine_data": mine_data(call), "has_mine": 1}


# Searching


def search_price(call, searches):
    """Coins, doubled each time, and then zeus; the same rule as the client's."""
    table = config(call)
    if searches <= table["search_times_money"]:
        return {"coins": int(table["search_money_base"] * 2.0 ** (searches - 1))}
    paid = searches - table["search_times_money"] - 1
    return {"zeus": min(table["search_zeus_max"], table["search_zeus_base"] + table["search_zeus_plus"] * paid)}


def new_mine(call, mine_id, searches):
    """What a search finds. The first is always a townsman's old mine; then chance decides, the
    same for the same account and count."""
    dice = random.Random(f"{call.player_id}/{searches}")
    kinds = [row["type"] for row in config(call)["mines"]]
    weights = [row["refresh_prob"] for row in config(call)["mines"]]
    kind = dice.choices(kinds, weights)[0]
    person = dice.choice(list(_people.TOWNSFOLK))

    if searches <= 1:
        # Held long enough to have produced, and to be open to attack.
        return townsman_mine(call, mine_id, kind, person, 3 * HOUR + 600)
    found = dice.randrange(3)
    if found == 0:
        return creep_mine(call, mine_id, kind, robbed_times=dice.randrange(4))
    held_for = TRUCE_SECONDS + 900 if found == 1 else TRUCE_SECONDS // 3
    return townsman_mine(call, mine_id, kind, person, held_for)


@request("SearchMine")
def search(call):
    found = find(call)
    if found is None:
        return stale(call)

    page, mine = found
    data = call.account["mine_data"]
    # A worked-out mine is left for nothing. The game offers to pay in zeus what the coins of a
    # search do not cover, and sends the search as it is: the server takes the rest so.
    if describe(call, mine)["left_time"] > 0:
        price = search_price(call, data["search_times"])
        if "coins" in price:
            _purse.pay_coins_or_zeus(call, price["coins"])
        else:
            _purse.pay(call, **price)
        _tally.add(data, "search_times")

    next_id = max(each["id"] for each in data["mines"]) + 1
    data["mines"][page] = new_mine(call, next_id, data["search_times"])
    return {"code": DONE, "mine": describe(call, data["mines"][page]), **_purse.balances(call)}


@request("QueryMine")
def query(call):
    found = find(call)
    if found is None:
        return stale(call)
    return {"code": DONE, "mine": describe(call, found[1])}


@request("QueryMineProduct")
def query_products(call):
    found = find(call)
    if found is None:
        return stale(call)

    mine = found[1]
    count = produced(call, mine)
    if not is_own(call, mine):
        count = int(count * config(call)["robbed_rate"])
    return {"code": DONE, "mine": describe(call, mine), "products": products(call, mine, count),
            "product_left_time": product_left_time(call, mine)}


@request("ReceiveMineProduct")
def collect(call):
    found = find(call)
    if found is None:
        return stale(call)

    mine = found[1]
    if not is_own(call, mine):
        return {"code": CHANGED_HANDS, "mine": describe(call, mine),
                "products": pets.named_products(call, call.body.int("pre_pet_id", -1))}

    yielded = products(call, mine, produced(call, mine))
    # What is collected is counted from the last whole period.
    rate = mine_type(call, mine["mine_type"])["product_rate"]
    mine["_collected_at"] += (min(call.now, mine["_ends_at"]) - mine["_collected_at"]) // rate * rate
    return {"code": DONE, "mine": describe(call, mine), "products": yielded,
            "add_result": credit(call, yielded["main"] + yielded["sub"]),
            "product_left_time": product_left_time(call, mine)}


# Attacking


@request("LockMine")
def lock(call):
    found = find(call)
    if found is None:
        return stale(call)

    mine = found[1]
    if is_own(call, mine):
        raise Refusal("the player holds that mine")
    # A lock of his own is a fight that his game gave up, closed or cut off before its result: the
    # new one takes its place. A mine that he lists is his alone to fight, so a lock kept from
    # before its holder was noted is his too.
    if mine.get("_fought_until", 0) > call.now and mine.get("_fought_by", call.player_id) != call.player_id:
        return {"code": FOUGHT_BY_OTHERS}
    if mine["player"] is not None and call.now - mine["_taken_at"] < TRUCE_SECONDS:
        return {"code": TRUCE}
    mine["_fought_until"], mine["_fought_by"] = call.now + FIGHT_SECONDS, call.player_id
    return {"code": DONE}


@request("RobMineBattle")
def rob(call):
    found = find(call)
    if found is None:
        return stale(call)

    mine = found[1]
    # A fight for a mine begins with its lock, which the fight's result ends.
    if is_own(call, mine) or not mine.get("_fought_until"):
        raise Refusal("the mine was not locked for a fight")
    _fights.take_costs(call)
    mine["_fought_until"] = 0
    if _fights.result(call) != _fights.WON:
        return {"code": DONE, "mine": describe(call, mine), **_purse.balances(call)}

    _fights.count_kills(call)
    loot = int(produced(call, mine) * config(call)["robbed_rate"]) if mine["player"] else 0
    won = products(call, mine, loot)
    added = credit(call, won["main"])

    pet = pets.find(call, id=call.body.int("pet_id"))
    hero = call.account["hero"]
    owner = {"player_id": call.player_id, "hero_id": hero["hero_id"], "hero_name": hero["name"],
             "level": hero["level"], "country": call.account["player_info"].get("country", ""),
             "hero_formation": _people.one_a_cell(hero.get("formation", []))}
    guard = {key: pet[key] for key in ("id", "level", "exp", "pet_type")} if pet else None
    if mine["player"] is None:
        _tally.add(mine, "robbed_times")
    occupy(call, mine, owner, guard, owner["hero_formation"])
    return {"code": DONE, "mine": describe(call, mine), "products": won, "add_result": added,
            **_purse.balances(call)}


@request("ReceivePetProducts")
def hand_over_products(call):
    """A pet brings home what it gathered at a mine that was taken from it."""
    pet = pets.named_pet(call)
    yielded, pet["products"] = pets.named_products(call, pet["id"]), None
    reply = {"products": yielded, "add_result": credit(call, yielded["main"] + yielded["sub"])}
    lost = next((mine for mine in call.account["mine_data"]["mines"] if mine.get("_lost_pet") == pet["id"]),
                None)
    if lost is not None:
        del lost["_lost_pet"]
        reply["mine"] = describe(call, lost)
    # The pets' own screen reads the members under "data".
    return {**reply, "data": dict(reply)}
