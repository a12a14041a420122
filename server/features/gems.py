"""Composing gems, and setting them into equipment, legend pieces and troops."""

from base import Refusal, operation
from features import _army, _daily
from features._items import PLAIN, Bag, bag_or_worn, is_equipment, is_gem, stack
from features._legends import named_piece

OPS = "CommitBagOps"

# Each has three numbers: for equipment, for a legend piece and for a troop class.
SET, REMOVE, REPLACE = range(18, 21), range(21, 24), range(24, 27)

TOP_GRADE = 9

# The first inlay lesson sets a gem of its own, which the bag never held, into a worn piece: the
# weapon's or the armour's. It runs once, and the client's document names it while it does.
LESSON_GEMS = (301, 401)
INLAY_LESSON_TYPE = 28


def socket_of(call, op):
    """The object whose "gem" the operation changes."""
    wearer = (op["op"] - SET.start) % len(SET)
    if wearer == 0:
        pack = bag_or_worn(call, op.int("equip_pos") == 1)
        return pack.items[pack.named(op, "equip_guid", lambda item: is_equipment(item["item_type"]))]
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
    gem, socket = gem_type(op, "consume"), socket_of(call, op)
    if op.int("is_guide", 0, low=0, high=1):
        _take_lesson_gem(call, op, gem, socket)
    else:
        Bag(call).spend(gem, 1)
    socket["gem"] = gem


def _take_lesson_gem(call, op, gem, socket):
    """The lesson's gem costs nothing, once, while the lesson runs."""
    save = call.account["save"]
    lesson_on = save.get("guideType") == INLAY_LESSON_TYPE and not save.get("guideIsDecorate")
    worn_and_plain = op["op"] == SET.start and op.int("equip_pos") == 0 and not is_gem(socket.get("gem", 0))
    if not (lesson_on and worn_and_plain and gem in LESSON_GEMS):
        raise Refusal("only the inlay lesson sets a gem that the bag does not hold")
    if call.account.get("lesson_gem_set"):
        raise Refusal("the inlay lesson has set its gem")
    call.account["lesson_gem_set"] = 1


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
