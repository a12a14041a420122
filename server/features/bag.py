"""The bag: what the login says of the player's items, and housekeeping."""

from base import Refusal, login_members, operation, seed
from features import _achievements, _purse, _queues, double_experience
from features._items import (CORE_MATERIAL, GRID_LIMIT, MATERIAL, SOLDIER_SOUL, SPELL_SOUL, Bag,
                             is_equipment)
from features._maps import max_action_points, set_action_points

OPS = "CommitBagOps"
FIRST_GRIDS = 24
GRID_PRICES = "configs/backgridprice.conf"


@seed("new", order=-10)
def empty_packs(call):
    call.account.update({
        "items": {"bag": {}, "equip": {}, "identify": {}, "equip_compose": {}, "suit": {}},
        "inventory": {"bag_num": FIRST_GRIDS, "evaluation_num": 1},
        "suit_fragments": [], "level_bonuses": {}, "remain_items": {}, "reward_offers": {},
        "unnamed_items": []})


@login_members
def packs(call):
    account = call.account
    account["unnamed_items"] = []

    items = {name: account["items"][name] for name in ("bag", "equip", "suit")}
    bonuses = {f"level_bonus_{level}": gift for level, gift in account["level_bonuses"].items()}
    return {"items": items | bonuses, "inventory": account["inventory"],
            "player_info": {"suit_fragments": account["suit_fragments"]}}


@operation(OPS, 0)
def move(call, op):
    bag = Bag(call)
    bag.put(*bag.take(bag.named(op, "from_guid")), op.int("to_index"))


@operation(OPS, 1)
def exchange(call, op):
    bag = Bag(call)
    first = bag.named(op, "from_guid")
    second = bag.named(op, "to_guid", besides=(first,))
    first, second = bag.items[first], bag.items[second]
    first["pos_index"], second["pos_index"] = second["pos_index"], first["pos_index"]


# The counters that a sorted bag starts with, in the client's order.
COUNTERS = (SOLDIER_SOUL, SPELL_SOUL, MATERIAL, CORE_MATERIAL)


def _sort_key(item):
    """Where the client's sort puts an item that it knows by the empty GUID, among the others that
    it knows so: the counters, the other goods by type, then equipment by type, level and colour."""
    item_type = item["item_type"]
    counter = COUNTERS.index(item_type) if item_type in COUNTERS else len(COUNTERS)
    level_and_color = (item["level"], item["color"]) if is_equipment(item_type) else (0, 0)
    return is_equipment(item_type), counter, item_type, level_and_color, item["pos_index"]


@operation(OPS, 2)
def sort(call, op):
    """The client lays its items out from the first place on, and names those that moved. All of
    those that it knows by the empty GUID are one name to it, so it names one of them, if any: they
    take the places that the others leave, in the order of its sort."""
    bag, places = Bag(call), op.object("items")
    named = [(*bag.take(guid), places.int(guid)) for guid in places if guid]
    unnamed = sorted(((guid, bag.items.pop(guid)) for guid in bag.unnamed()),
                     key=lambda pair: _sort_key(pair[1]))
    if "" in places and not unnamed:
        raise Refusal('no item "" in bag')
    for guid, item, place in named:
        bag.put(guid, item, place)

    laid_out = len(bag.items) + len(unnamed)
    left = [place for place in bag.free_places() if place < laid_out]
    if len(left) < len(unnamed):
        raise Refusal("the client's bag differs from its sort")
    for (guid, item), place in zip(unnamed, left):
        bag.put(guid, item, place)


@operation(OPS, 3)
def sell(call, op):
    bag = Bag(call)
    bag.remove(op.text("item_guid"), op.int("num"), op.int("item_grid", None))


@operation(OPS, 4)
def open_grids(call, op):
    """Each grid costs the zeus that the package's table asks for it, by its number from 1."""
    inventory, grids = call.account["inventory"], op.int("add_grid_num", low=1)
    prices = call.package.table(GRID_PRICES)
    opened = range(inventory["bag_num"] + 1, inventory["bag_num"] + grids + 1)
    inventory["bag_num"] += grids
    if inventory["bag_num"] > GRID_LIMIT:
        raise Refusal("the bag cannot grow that far")
    _purse.must_pay(call, op, zeus=sum(prices.get(str(grid), 0) for grid in opened))
    _achievements.add(call, _achievements.Achievement.BAG_GRIDS_BOUGHT, grids)


# Consumables used from the bag. Their effects run on the client, which keeps the timers in the
# state that it uploads; the bag gives up one of them. The tomes' time is kept here too, since the
# fights that one doubles are paid here, and the queues that the other speeds up are caught up here
# between two logins.
DOUBLE_EXPERIENCE, QUICK_RECRUITING = 9, 12
USED_TYPES = {DOUBLE_EXPERIENCE: range(207, 210), 10: range(210, 213), QUICK_RECRUITING: range(213, 216),
              13: range(219, 222), 14: range(1800, 1900)}


@operation(OPS, *USED_TYPES)
def use_item(call, op):
    bag, types = Bag(call), USED_TYPES[op["op"]]
    guid = bag.named(op, "item_guid", lambda item: item["item_type"] in types)
    item_type = bag.items[guid]["item_type"]
    if item_type not in types:
        raise Refusal(f"that item cannot be used by op {op['op']}")
    bag.remove(guid, 1)
    if op["op"] == DOUBLE_EXPERIENCE:
        double_experience.lengthen(call, item_type)
    elif op["op"] == QUICK_RECRUITING:
        _queues.lengthen_tome(call, item_type)
    elif op["op"] == 13:
        set_action_points(call, min(op.int("action_point", low=0), max_action_points(call)))
    elif op["op"] == 14:
        op.int("formation_id")
