"""Starting, cancelling and hurrying the blacksmith's work. A piece at work has a "finish_at"."""

from base import Refusal, login_members, operation
from features import _achievements, _daily, _purse
from features._achievements import Achievement
from features._daily import Daily
from features._items import (COMPOSED, COMPOSING, CORE_MATERIAL, IDENTIFIED, IDENTIFYING, MATERIAL,
                             PURPLE, RECYCLED, RECYCLING, RING, UNIDENTIFIED, WEAPON, Bag, Pack,
                             is_equipment, stack)
from features._tables import camp_table

OPS = "CommitEvaluationOps"

SLOT_LIMIT = 10
TRIAL_SLOTS = [-2, -1]
TRIAL_SECONDS = 24 * 3600
# A work's time as the client counts it from the tables: the prices of hurrying reach thirty days.
LONGEST_WORK = 30 * 24 * 3600

DONE = {IDENTIFYING: IDENTIFIED, RECYCLING: RECYCLED, COMPOSING: COMPOSED}


class WorkSlots(Pack):
    def __init__(self, call):
        bought = range(call.account["inventory"]["evaluation_num"])
        super().__init__(call, "identify", [*TRIAL_SLOTS, *bought])

    def taken_places(self):
        forging = self.account["items"]["equip_compose"]
        return super().taken_places() | {int(slot) for slot in forging}


def progress(call, state, finish_at):
    """The state of a work by now, and the seconds that it still takes."""
    left = max(finish_at - call.now, 0)
    return (state if left else DONE[state]), left


@login_members
def work_in_progress(call):
    pieces, forging = {}, {}
    for guid, piece in call.account["items"]["identify"].items():
        state, left = progress(call, piece["work"], piece["finish_at"])
        pieces[guid] = piece | {"operate_state": state, "remain_operate_time": left}

    for slot, work in call.account["items"]["equip_compose"].items():
        state, left = progress(call, COMPOSING, work["finish_at"])
        forging[slot] = {"info": work | {"operate": {"state": state, "remain_time": left}}}

    trial_left = max(call.account.get("smithy_trial_end", 0) - call.now, 0)
    return {"items": {"identify": pieces, "equip_compose": forging},
            "inventory": {"evaluation_trial": {"trial_time": TRIAL_SECONDS,
                                               "remain_time": trial_left}}}


def fits_work(piece, work):
    """Whether the blacksmith takes a piece for that work: only one that is unidentified is
    identified."""
    return is_equipment(piece["item_type"]) and (
        work != IDENTIFYING or piece.get("operate_state") == UNIDENTIFIED)


def at_work(work):
    return lambda piece: piece.get("work") == work


@operation(OPS, 0, 19)
def start(call, op):
    work, slot = (IDENTIFYING, "evaluation_grid") if op["op"] == 0 else (RECYCLING, "pos_index")
    bag = Bag(call)
    guid, piece = bag.take(bag.named(op, "equip_guid", lambda item: fits_work(item, work)))
    if not is_equipment(piece["item_type"]):
        raise Refusal("the blacksmith works on equipment only")

    piece |= {"work": work, "finish_at": call.now + op.int("remain_time", low=0, high=LONGEST_WORK)}
    WorkSlots(call).put(guid, piece, op.int(slot))
    if work == IDENTIFYING:
        _daily.count(call, Daily.IDENTIFY)


@operation(OPS, 1, 20)
def cancel(call, op):
    work = IDENTIFYING if op["op"] == 1 else RECYCLING
    slots = WorkSlots(call)
    guid, piece = slots.take(slots.named(op, "equip_guid", at_work(work)))
    del piece["work"], piece["finish_at"]
    Bag(call).put(guid, piece, op.int("bag_index" if op["op"] == 1 else "pos_index"))


@operation(OPS, 2, 21)
def hurry(call, op):
    slots = WorkSlots(call)
    guid = slots.named(op, "equip_guid" if op["op"] == 2 else "item_guid",
                       at_work(IDENTIFYING if op["op"] == 2 else RECYCLING))
    slots.items[guid]["finish_at"] = call.now


@operation(OPS, 3)
def unlock_slot(call, op):
    """A slot costs the zeus that the camp's table asks for the slots open so far."""
    inventory, prices = call.account["inventory"], camp_table(call)["bag_open_price"]
    if inventory["evaluation_num"] >= min(SLOT_LIMIT, len(prices)):
        raise Refusal("all work slots are open")
    _purse.must_pay(call, op, zeus=prices[inventory["evaluation_num"]]["zeus"])
    inventory["evaluation_num"] += 1
    _achievements.add(call, Achievement.WORK_SLOTS_BOUGHT)


@operation(OPS, 35)
def start_forging(call, op):
    if op.int("grid") not in WorkSlots(call).free_places():
        raise Refusal("the work slot is not free")

    # What is paid is what a cancel gives back, so the totals must show it paid.
    costs = {key: op.int(f"cost_{key}", low=0) for key in ("money", "material", "adv_material")}
    _purse.must_pay(call, op, coins=costs["money"],
                    items={MATERIAL: costs["material"], CORE_MATERIAL: costs["adv_material"]})

    call.account["items"]["equip_compose"][str(op["grid"])] = {
        "produce": {"item_type": op.int("item_type", low=WEAPON, high=RING),
                    "color": op.int("color", low=0, high=PURPLE),
                    "level": call.account["hero"]["level"]},
        "consume": costs,
        "finish_at": call.now + op.number("remain_time", low=0, high=LONGEST_WORK)}


def forging_of(call, op):
    work = call.account["items"]["equip_compose"].get(str(op.int("grid")))
    if work is None:
        raise Refusal("nothing is being forged there")
    return work


@operation(OPS, 36)
def cancel_forging(call, op):
    paid = forging_of(call, op)["consume"]
    for item_type, key, side in ((MATERIAL, "material", "produce"),
                                 (CORE_MATERIAL, "adv_material", "produce_adv")):
        refund, item_op = op.int(f"add_{key}", low=0, high=paid[key]), op.object(side)
        if item_op.get("item_op"):
            Bag(call).accept(stack(item_type, refund), item_op.object("item_op"))

    del call.account["items"]["equip_compose"][str(op["grid"])]


@operation(OPS, 37)
def hurry_forging(call, op):
    forging_of(call, op)["finish_at"] = call.now
