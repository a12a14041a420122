"""The card game of the world map. The rewards come in a fixed order, whichever card is turned."""

import random

from base import Refusal, operation, request
from features import _hero, _items, _map_tables, _maps, _tables
from features._rewards import Kind, as_item
from features.session import before_login

OPEN_CARD = 5
CARD_PICKUP = "pickup_card"
FINE, RARE, EPIC = 2, 3, 4

TOOLS = (203, 216, 217, 218)
GEM_FAMILIES = (300, 400, 500)


def _draw(level):
    """(rarity, reward) for each card."""
    def stack(kind, item_type, count):
        return {"type": kind, "item_type": item_type, "num": count}

    piece = _items.equipment(random.randint(_items.WEAPON, _items.RING), level, _items.BLUE)
    return [(FINE, stack(Kind.USED, random.choice((_items.HP_POTION, _items.MP_POTION)), 2)),
            (FINE, stack(Kind.USED, random.choice(TOOLS), 1)),
            (RARE, stack(Kind.GEM, random.choice(GEM_FAMILIES) + 2, 1)),
            (EPIC, {"type": Kind.EQUIPMENT, **piece})]


@_maps.map_members
def new_map(call, _map_id):
    call.account.pop("cards_dealt", None)
    return {}


@before_login
def new_login(call):
    call.account.pop("cards_dealt", None)


def _deals_of_a_visit(call, map_id):
    """The game deals once for a won visit of a campaign's map, and once more for each card that
    lies on the map to be picked up, which deals whether or not the map is won."""
    if map_id in _map_tables.SPECIAL_MAPS:
        return 0
    records = _map_tables.objects(call, map_id).values() if _map_tables.map_record(call, map_id) else ()
    return 1 + sum(record["unittype"] == CARD_PICKUP for record in records)


@request("GeneratePlayingCards")
def deal(call):
    """As often as the game deals on each visit of a map, and again after a new login."""
    dealt = int(call.account.get("cards_dealt", 0))
    if dealt >= _deals_of_a_visit(call, _maps.current_id(call)):
        raise Refusal("the cards of this map have been dealt")
    call.account["cards_dealt"] = dealt + 1
    cards = _draw(_hero.level(call))
    random.shuffle(cards)

    call.account["cards"] = {str(index): reward for index, (_, reward) in enumerate(cards, 1)}
    return {"cards": [{**reward, "index": index, "rarity_group": rarity}
                      for index, (rarity, reward) in enumerate(cards, 1)]}


@operation("CommitShopOps", OPEN_CARD)
def open_card(call, op):
    """The payment is in the operation's totals."""
    index, cards = str(op.int("index")), call.account.get("cards", {})
    if index != min(cards, default=None):
        raise Refusal(f"card {index} is not the next one")
    if op.int("cost") != _tables.camp_table(call)["playing_cards"]["cards"][index]["price"]:
        raise Refusal(f"card {index} has another price")

    item_ops = op.objects("item_ops")
    if len(item_ops) != 1:
        raise Refusal("one item operation was expected")
    _items.Bag(call).accept(as_item(cards.pop(index)), item_ops[0])
