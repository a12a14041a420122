"""Collecting the blacksmith's finished work, and undoing a piece's upgrades."""

import random

from base import Refusal, operation, request
from features import _achievements
from features._reports import HELD
from features._achievements import Achievement
from features._items import (CORE_MATERIAL, IDENTIFYING, MATERIAL, PLAIN, RECYCLING,
                             UNIDENTIFIED, Bag, bag_or_worn, equipment, is_equipment, stack)
from features._legends import named_piece
from features._tables import camp_table
from features.smithy import OPS, WorkSlots

RECYCLE_PICKED_UP = 77
COMPOSE_PICKED_UP = 78

# The looks that forged pieces may take.
FORGED_LOOKS = (10, 20, 30, 40, 50)



def _is_over(call, work):
    # The game counts a work from the moment that it starts it, but sends the start through its
    # commit queue, which may hold it first, and the pick-up, when it joins a batch begun earlier
    # or asks for its reply, sooner: a pick-up that early is let through.
    return work["finish_at"] - HELD <= call.now


def finished(call, work, kind):
    if work.get("work", kind) != kind or not _is_over(call, work):
        raise Refusal("the work is not finished")


def done(call, kind):
    return lambda work: work.get("work") == kind and _is_over(call, work)


@operation(OPS, 46)
def collect_identified(call, op):
    slots = WorkSlots(call)
    guid = slots.named(op, "equip_guid", done(call, IDENTIFYING))
    finished(call, slots.get(guid), IDENTIFYING)

    _, piece = slots.take(guid)
    del piece["work"], piece["finish_at"]
    piece["operate_state"] = PLAIN
    Bag(call).put(guid, piece, op.int("bag_index"))
    # The game counts the work toward its achievement as the piece is picked up.
    _achievements.add(call, Achievement.BLACKSMITH_WORKS)


def melting_yield(call, piece):
    """The materials that a recycled piece gives: between the table's least and most."""
    table = camp_table(call)["equip_decompos"]
    side = "unidentify" if piece.get("operate_state") == UNIDENTIFIED else "identify"
    row = table[side].get(str(piece["color"]), {}).get(str(piece["level"]))
    if row is None:
        raise Refusal("the piece cannot be melted down")

    dice = random.Random(f"{call.player_id}/{piece['level']}/{call.now}")
    return dice.randint(row["min"], row["max"]), dice.randint(row["adv_min"], row["adv_max"])


@request("EnsureDismantle", ack=RECYCLE_PICKED_UP)
def collect_recycled(call):
    slots, named = WorkSlots(call), call.body.text("equip_guid")
    guid = slots.named(call.body, "equip_guid", done(call, RECYCLING))
    finished(call, slots.get(guid), RECYCLING)

    _, piece = slots.take(guid)
    normal, core = melting_yield(call, piece)
    given = Bag(call).give([stack(MATERIAL, normal)] + ([stack(CORE_MATERIAL, core)] if core else []))
    # The piece as the client knows it, which is by the empty GUID if it placed the piece itself.
    return {"equip_guid": named, "add_material": normal, "add_adv_material": core,
            "produce": {"item": {"item_ops": given["item_ops"]}},
            "remain_items": given["remain_items"]}


@request("EnsureEquipCompose", ack=COMPOSE_PICKED_UP)
def collect_forged(call):
    forging = call.account["items"]["equip_compose"]
    slot = str(call.body.int("grid"))
    work = forging.get(slot)
    if work is None:
        raise Refusal("nothing is being forged there")
    finished(call, work, "forging")

    del forging[slot]
    made = work["produce"]
    look = random.Random(f"{call.player_id}/{slot}/{call.now}").choice(FORGED_LOOKS)
    piece = equipment(made["item_type"], made["level"], made["color"], look)
    return Bag(call).give([piece])


def reset_costs(call, steps, start, level):
    """The materials spent on the upgrades from `start` to `level`, and the share that comes back."""
    spent = [steps.get(str(each), {}) for each in range(start, level)]
    rate = float(camp_table(call)["other"].get("equip_lv_reset_res_back_rate", 0))
    return tuple(int(sum(max(cost.get(key, 0), 0) for cost in spent) * rate)
                 for key in ("chip", "adv_chip"))


def reset(call, op, piece, steps, start):
    if op.int("level") != start or piece["level"] <= start:
        raise Refusal("the piece is at its first level")

    normal, core = reset_costs(call, steps, start, piece["level"])
    returned = (op.int("add_chip", low=0, high=normal), op.int("add_adv_chip", low=0, high=core))
    item_ops = op.objects("item_ops", [])
    if len(item_ops) != sum(1 for amount in returned if amount > 0):
        raise Refusal("the materials returned differ")

    bag = Bag(call)
    for item_op in item_ops:
        item_type = item_op.int("item_type")
        amount = dict(zip((MATERIAL, CORE_MATERIAL), returned)).get(item_type)
        if not amount:
            raise Refusal(f"item {item_type} is not returned")
        bag.accept(stack(item_type, amount), item_op)
    piece["level"] = start


@operation(OPS, 49)
def reset_equipment(call, op):
    pack = bag_or_worn(call, op.int("pos", low=0, high=1) == 1)
    piece = pack.items[pack.named(
        op, "item_guid", lambda item: is_equipment(item["item_type"]) and item["level"] > item["init_level"])]
    if not is_equipment(piece["item_type"]):
        raise Refusal("that cannot be reset")
    steps = camp_table(call)["common_equip_upgrade_cost"].get(str(piece["color"]), {})
    reset(call, op, piece, steps, piece["init_level"])


@operation(OPS, 50)
def reset_legend(call, op):
    piece = named_piece(call, op)["info"]
    reset(call, op, piece, camp_table(call)["equip_upgrade_cost"], piece.get("init_level", 1))
