"""Composing gems, and setting them into equipment, legend pieces and troops."""

from base import Refusal, operation
from features import _army, _daily
from features._items import PLAIN, Bag, bag_or_worn, is_gem, stack
from features._legends import named_piece

OPS = "CommitBagOps"

# Each has three numbers: for equipment, for a legend piece and for a troop class.
SET, REMOVE, REPLACE = range(18, 21), range(21, 24), range(24, 27)

TOP_GRADE = 9


def socket_of(call, op):
    """The object whose "gem" the operation changes."""
    wearer = (op["op"] - SET.start) % len(SET)
    if wearer == 0:
        return bag_or_worn(call, op.int("equip_pos") == 1).get(op.text("equip_guid"))
    if wearer == 1:
        return named_piece(call, op)["info"]

    troop = _army.entry(call, op.int("soldier_id", low=10, high=99))
    return troop.setdefault("info", {"info": {"gem": 0, "operate": {"state": PLAIN}}})["info"]


def gem_type(op, side):
    item_type = op.object(side).int("item_type")
    if not is_gem(item_type):
        raise Refusal(f"item {item_type} is no gem")
    return item_type


def receive(call, op, item_type):
    Bag(call).accept(stack(item_type), op.object("produce").object("item_op"))


@operation(OPS, 17)
def compose(call, op):
    source, target = gem_type(op, "consume"), gem_type(op, "produce")
    if not source < target <= source // 100 * 100 + TOP_GRADE:
        raise Refusal(f"gem {source} does not make gem {target}")

    Bag(call).spend(source, 2 ** (target - source))
    receive(call, op, target)
    _daily.count(call, _daily.Daily.COMPOSE_GEM)


@operation(OPS, *SET)
def set_gem(call, op):
    gem = gem_type(op, "consume")
    if not op.int("is_guide", 0):
        Bag(call).spend(gem, 1)
    socket_of(call, op)["gem"] = gem


@operation(OPS, *REMOVE, *REPLACE)
def change_gem(call, op):
    socket = socket_of(call, op)
    old, new = socket.get("gem", 0), 0
    if not is_gem(old):
        raise Refusal("no gem is set")

    if op["op"] in REPLACE:
        new = gem_type(op, "consume")
        Bag(call).spend(new, 1)
    receive(call, op, old)
    socket["gem"] = new
