"""The bag: what the login says of the player's items, and housekeeping."""

from base import Refusal, login_members, operation, seed
from features import _achievements, _purse, double_experience
from features._items import GRID_LIMIT, Bag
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
    bag.put(*bag.take(op.text("from_guid")), op.int("to_index"))


@operation(OPS, 1)
def exchange(call, op):
    bag = Bag(call)
    first, second = bag.get(op.text("from_guid")), bag.get(op.text("to_guid"))
    first["pos_index"], second["pos_index"] = second["pos_index"], first["pos_index"]


@operation(OPS, 2)
def sort(call, op):
    bag, places = Bag(call), op.object("items")
    lifted = [(*bag.take(guid), places.int(guid)) for guid in places]
    for guid, item, place in lifted:
        bag.put(guid, item, place)


@operation(OPS, 3)
def sell(call, op):
    Bag(call).remove(op.text("item_guid"), op.int("num"))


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
# state that it uploads; the bag gives up one of them. The tome's time is kept here too, since the
# fights that it doubles are paid here.
DOUBLE_EXPERIENCE = 9
USED_TYPES = {DOUBLE_EXPERIENCE: range(207, 210), 10: range(210, 213), 12: range(213, 216),
              13: range(219, 222), 14: range(1800, 1900)}


@operation(OPS, *USED_TYPES)
def use_item(call, op):
    bag = Bag(call)
    guid = op.text("item_guid")
    item_type = bag.get(guid)["item_type"]
    if item_type not in USED_TYPES[op["op"]]:
        raise Refusal(f"that item cannot be used by op {op['op']}")
    bag.remove(guid, 1)
    if op["op"] == DOUBLE_EXPERIENCE:
        double_experience.lengthen(call, item_type)
    elif op["op"] == 13:
        set_action_points(call, min(op.int("action_point", low=0), max_action_points(call)))
    elif op["op"] == 14:
        op.int("formation_id")
