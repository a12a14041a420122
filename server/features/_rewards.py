"""Rewards that the client places by itself.

Its operation says where each went but not what it was, so whoever shows the player a list of
rewards leaves it here first: `offer(call, f"mail/{serial}", rewards)`. The keys are "mail/SERIAL",
"adsbox", "level/LEVEL" and "map/ID". A reward is the object that the client reads:
"type", "num" and the members of its kind. Coins and zeus arrive with the operation's totals.
"""

import enum
import re

from base import Refusal
from base.fields import INT32_MAX
from features import _army, _tally
from features._items import CORE_MATERIAL, ENDLESS_STACK, MATERIAL, SLOT_COIN, Bag, stack
from features._legends import find_piece, fragment_config, fragments_of, gain_piece, materials_for
from features._spells import add_scrolls
from features._tables import camp_table


class Kind(enum.IntEnum):
    USED, SCROLL, EQUIPMENT, CURRENCY, GEM, TREASURE, SOLDIER = range(7)
    LEGEND, PET, BOSS_TOKEN, SPECIAL, FRAGMENT = range(7, 12)


# "money_type"
COINS, ZEUS, SLOT_COINS = 0, 1, 3

_takers = {}


def takes(*kinds):
    """`function(call, reward, entry)` credits a reward of these kinds, of which the client has
    reported `entry`. The kind of a currency is `(Kind.CURRENCY, money_type)`."""
    def register(function):
        _takers.update(dict.fromkeys(kinds, function))
        return function
    return register


def offer(call, key, rewards):
    call.account["reward_offers"][key] = rewards


def claim(call, key):
    """Withdraws an offer, and returns its rewards."""
    if key not in call.account["reward_offers"]:
        raise Refusal(f"nothing is on offer for {key}")
    return call.account["reward_offers"].pop(key)


def take_rewards(call, rewards, produce):
    """Credits a list. `produce` has the client's entry for each, by position."""
    for position, reward in enumerate(rewards):
        kind = reward["type"]
        if kind == Kind.CURRENCY:
            kind = (kind, reward.get("money_type", COINS))
        if kind not in _takers:
            raise Refusal(f"no feature keeps rewards of kind {kind}")

        _takers[kind](call, reward, produce.object(str(position)))


def take_mission_rewards(call, rewards, op):
    """What did not fit was sold or dropped, so the operation says how much of the list arrived."""
    bag = Bag(call)

    stacks = op.object("item_ops", {})
    for key in stacks:
        item_type = _named_number(key)
        for item_op in stacks.objects(key):
            count = item_op.int("added" if "added" in item_op else "count", low=1, high=ENDLESS_STACK)
            bag.accept(stack(item_type, count), item_op)

    pieces = [as_item(reward) for reward in rewards if reward["type"] == Kind.EQUIPMENT]
    for piece, item_op in zip(pieces, op.objects("equip_ops", [])):
        bag.accept(piece, item_op)

    spells = op.object("add_spells", {})
    for kind in spells:
        add_scrolls(call, _named_number(kind), spells.int(kind, low=0))
    # The soldiers that the operation names are a request's, as a map's bonus is: a troop class,
    # refused past what a pool holds.
    soldiers = op.object("add_soldiers", {})
    classes = {str(row["armsID"]) for row in camp_table(call)["arms_create_conf"]}
    for kind in soldiers:
        if kind not in classes:
            raise Refusal(f"there is no class {kind}")
        _army.bring(call, int(kind), soldiers.int(kind, low=0), _army.GIFT)


def _named_number(key):
    """An item type, a spell or a troop class, by which the client names a member."""
    if not re.fullmatch(r"[0-9]{1,10}", key) or int(key) > INT32_MAX:
        raise Refusal(f'"{key}" names no item, spell or troop')
    return int(key)


def as_item(reward):
    """The reward as it lies in the bag."""
    if reward["type"] in (Kind.EQUIPMENT, Kind.TREASURE):
        return {key: value for key, value in reward.items() if key not in ("type", "num")}
    return stack(reward.get("item_type", SLOT_COIN), reward.get("num", 1))


def add_gift_soldiers(call, class_id, count):
    _army.add(call, class_id, count, _army.GIFT)


def _accept(call, item, entry):
    item_ops = entry.objects("item_ops")
    if len(item_ops) != 1:
        raise Refusal("one item operation was expected")
    Bag(call).accept(item, item_ops[0])


@takes((Kind.CURRENCY, COINS), (Kind.CURRENCY, ZEUS))
def _take_money(_call, _reward, _entry):
    """It is in the totals already."""


@takes(Kind.USED, Kind.EQUIPMENT, Kind.GEM, Kind.TREASURE, Kind.BOSS_TOKEN, Kind.SPECIAL,
       (Kind.CURRENCY, SLOT_COINS))
def _take_item(call, reward, entry):
    _accept(call, as_item(reward), entry)


@takes(Kind.SCROLL)
def _take_scrolls(call, reward, _entry):
    add_scrolls(call, reward["spell_id"], reward.get("num", 1))


@takes(Kind.SOLDIER)
def _take_soldiers(call, reward, _entry):
    add_gift_soldiers(call, reward["id"], reward.get("num", 1))


@takes(Kind.FRAGMENT)
def _take_fragments(call, reward, _entry):
    _tally.add(fragments_of(call, reward["suit_id"], reward["sub_id"]), "count", reward.get("num", 1))


@takes(Kind.LEGEND)
def _take_legend_piece(call, reward, entry):
    if not find_piece(call, reward["suit_id"], reward["sub_id"]):
        gain_piece(call, reward["suit_id"], reward["sub_id"])
        return

    # A piece owned already comes as the materials that its fragments would make, as the game gives
    # them.
    config = fragment_config(call, reward["suit_id"], reward["sub_id"])
    worth = {each["item_type"]: each["count"]
             for each in (materials_for(config, config["fragment_count"]) if config else [])}
    for key, item_type in (("replace_material", MATERIAL), ("replace_adv_material", CORE_MATERIAL)):
        replacement = entry.object(key)
        if count := replacement.int("add_num", low=0, high=worth.get(item_type, 0)):
            _accept(call, stack(item_type, count), replacement)
