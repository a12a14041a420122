"""Rewards and overflow that the client has put into the bag."""

from base import Refusal, operation
from features._items import Bag
from features._rewards import claim, take_rewards

OPS = "CommitBagOps"

OFFER_KEYS = {7: ("mail", "mail_serial"), 29: ("level", "level"), 30: ("map", "map_id")}


@operation(OPS, 6)
def open_treasure(call, op):
    bag = Bag(call)
    _, chest = bag.take(bag.named(op.object("consume"), "item_guid", lambda item: "content" in item))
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
