"""The player's pieces of legend suits, and their fragments."""

from base import Refusal
from features._hero import hero_class
from features._items import CORE_MATERIAL, MATERIAL, stack

OUTFITS = "configs/outfit.conf"


def part_config(call, suit_id, sub_id):
    suits = call.package.table(OUTFITS)["outfits"][str(hero_class(call))]
    config = suits.get(str(suit_id), {}).get("equips", {}).get(str(sub_id))
    if config is None:
        raise Refusal(f"suit {suit_id} has no part {sub_id}")
    return config


def fragment_config(call, suit_id, sub_id):
    rows = call.package.table(OUTFITS)["suit_fragments"]["conf"]
    return next((row for row in rows if (row["suit_id"], row["sub_id"]) == (suit_id, sub_id)), None)


def find_piece(call, suit_id, sub_id):
    return call.account["items"]["suit"].get(str(suit_id), {}).get(str(sub_id))


def named_piece(call, op, suffix="", prefix=""):
    """The piece that an operation names, which the player must have."""
    piece = find_piece(call, op.int(f"{prefix}suit_id{suffix}"), op.int(f"{prefix}sub_id{suffix}"))
    if piece is None:
        raise Refusal("the legend piece is locked")
    return piece


def gain_piece(call, suit_id, sub_id):
    if find_piece(call, suit_id, sub_id):
        raise Refusal("the legend piece is owned already")

    level = part_config(call, suit_id, sub_id)["default_grade"]
    piece = {"equipped": 0, "info": {"level": level, "gem": 0, "equip_grid": -1}}
    call.account["items"]["suit"].setdefault(str(suit_id), {})[str(sub_id)] = piece
    return piece


def fragments_of(call, suit_id, sub_id):
    """The entry whose "count" may be changed."""
    entries = call.account["suit_fragments"]
    for entry in entries:
        if (entry["suit_id"], entry["sub_id"]) == (suit_id, sub_id):
            return entry

    entries.append({"suit_id": suit_id, "sub_id": sub_id, "count": 0})
    return entries[-1]


def materials_for(config, fragments):
    """The stacks that so many fragments break into."""
    stacks = [stack(MATERIAL, int(fragments * config["material"])),
              stack(CORE_MATERIAL, int(fragments * config["adv_material"]))]
    return [each for each in stacks if each["count"] > 0]
