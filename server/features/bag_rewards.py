"""Rewards and overflow that the client has put into the bag."""

from base import Refusal, operation
from features._items import Bag, stack
from features._rewards import Kind, as_item, claim, take_rewards
from features._spells import add_scrolls

OPS = "CommitBagOps"

OFFER_KEYS = {7: ("mail", "mail_serial"), 29: ("level", "level"), 30: ("map", "map_id")}


@operation(OPS, 6)
def open_treasure(call, op):
    _, chest = Bag(call).take(op.object("consume").text("item_guid"))
    if "content" not in chest:
        raise Refusal("that is no treasure")
    take_rewards(call, chest["content"], op.object("produce", {}))


@operation(OPS, *OFFER_KEYS)
def take_offer(call, op):
    source, number = OFFER_KEYS[op["op"]]
    take_rewards(call, claim(call, f"{source}/{op.int(number)}"), op.object("produce", {}))


@operation(OPS, 16)
def take_ads_box(call, op):
    take_rewards(call, claim(call, "adsbox"), op.object("produce", {}))


def place_waiting(call, waiting, op):
    entries = op.object("item_ops")
    for key in entries:
        if key not in waiting:
            raise Refusal(f'no item "{key}" is waiting')

        item, entry = waiting.pop(key), entries.object(key)
        if entry.get("sell") is None:
            Bag(call).accept(item, entry.object("item_op"))


@operation(OPS, 8)
def place_overflow(call, op):
    place_waiting(call, call.account["remain_items"], op)


@operation(OPS, 11)
def place_level_bonus(call, op):
    place_waiting(call, call.account["level_bonuses"].pop(str(op.int("level")), {}), op)


@operation("CommitMapOps", 23)
def take_mission_rewards(call, op):
    """What did not fit was sold or dropped, so the operation says how much of the offer arrived."""
    bag, offered = Bag(call), claim(call, "map_task")

    stacks = op.object("item_ops", {})
    for item_type in stacks:
        for item_op in stacks.objects(item_type):
            count = item_op.int("added" if "added" in item_op else "count", low=1)
            bag.accept(stack(int(item_type), count), item_op)

    pieces = [as_item(reward) for reward in offered if reward["type"] == Kind.EQUIPMENT]
    for piece, item_op in zip(pieces, op.objects("equip_ops", [])):
        bag.accept(piece, item_op)

    for key, add in (("add_spells", add_scrolls), ("add_soldiers", add_gift_soldiers)):
        counts = op.object(key, {})
        for kind in counts:
            add(call, int(kind), counts.int(kind, low=0))
