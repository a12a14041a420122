"""The player's items, for every feature that gives or takes some.

    bag = Bag(call)
    bag.spend(MATERIAL, 20)                                  # refuses when there are fewer
    return {"items": bag.give([stack(HP_POTION, 2), equipment(WEAPON, level=5, color=BLUE)])}

An item is the object that the client reads: "item_type", "count" or the members of equipment, and
"pos_index" once it lies in a pack. Packs are objects by GUID.
"""

import uuid

from base import Refusal
from features import _achievements, _daily
from features._achievements import Achievement

WEAPON, HELMET, CHEST, LEGS, BOOTS, RING = range(101, 107)
HP_POTION, MP_POTION = 201, 202
WOODEN_CHEST = 1631
SOLDIER_SOUL, MATERIAL, CORE_MATERIAL, SLOT_COIN, SPELL_SOUL, PET_SOUL, LEAGUE_COIN = range(1901, 1908)

WHITE, GREEN, BLUE, GOLD, PURPLE = range(5)

# "operate_state"
UNIDENTIFIED, IDENTIFYING, IDENTIFIED, PLAIN = range(4)
RECYCLING, RECYCLED, COMPOSING, COMPOSED = range(10, 14)

GRID_LIMIT = 120
# Ours have 32 characters, those that the client makes 35.
LONGEST_GUID = 64
SMALL_STACK, ENDLESS_STACK = 20, 99_999_999

HEALTH, ATTACK, DEFENCE, TROOP_HEALTH = 0, 31, 32, 35


def is_equipment(item_type):
    return WEAPON <= item_type <= RING


def worn_type(slot):
    """The type of equipment that the hero wears in that slot."""
    return RING if slot >= 5 else WEAPON + slot


def is_gem(item_type):
    return 300 <= item_type <= 1210 or 2100 <= item_type <= 2510


def stack_limit(item_type):
    """1 for what does not stack."""
    if 200 <= item_type <= 227 or 1800 <= item_type <= 1899:
        return SMALL_STACK
    return ENDLESS_STACK if is_gem(item_type) or 1900 <= item_type <= 1949 else 1


def stack(item_type, count=1):
    return {"item_type": item_type, "count": count}


def treasure(rewards, item_type=WOODEN_CHEST):
    return {"item_type": item_type, "content": rewards}


def equipment(item_type, level=1, color=WHITE, look=10, *, identified=True, gem=0):
    """A piece with the attributes of its type. They are raw: the client scales them by level."""
    base = (ATTACK, 24) if item_type in (WEAPON, RING) else (DEFENCE, 4)
    attrs = {"base": [base],
             "common": [(HEALTH, 120)] if color >= GREEN else [],
             "special": [(TROOP_HEALTH, 5)] if color >= GOLD else []}

    return {"item_type": item_type, "level": level, "init_level": level, "color": color,
            "look_id": look, "gem": gem,
            "operate_state": PLAIN if identified or color <= BLUE else UNIDENTIFIED,
            "attrs": {group: [{"id": attr, "value": value} for attr, value in pairs]
                      for group, pairs in attrs.items()}}


def new_guid():
    return uuid.uuid4().hex


class Pack:
    """One of the account's packs. Its methods refuse the request when they cannot act."""

    def __init__(self, call, name, places):
        self.account = call.account
        self.name = name
        self.items = self.account["items"][name]
        self.places = places

    def resolve(self, guid, fits=None, besides=(), place=None):
        """The GUID of the item that an operation names. The client calls each item that it has
        placed itself, and that we named, by the empty GUID until its next login, however many of
        them it holds. Of those, the operation means the one at `place` where it tells one, else
        one that `fits` it, if any does, and none of `besides`, which it names too; of several,
        the first gained."""
        if guid:
            if guid not in self.items:
                raise Refusal(f'no item "{guid}" in {self.name}')
            return guid
        found = [each for each in self.unnamed() if each not in besides]
        there = [each for each in found if self.items[each]["pos_index"] == place]
        fitting = [each for each in found if fits is None or fits(self.items[each])]
        if not found:
            raise Refusal(f'no item "" in {self.name}')
        return (there or fitting or found)[0]

    def named(self, fields, key, fits=None, besides=()):
        """The GUID of the item that an operation names under `key`, a member ending in "_guid";
        for one that the client knows by the empty GUID, it may tell where the item lies under the
        same key ending in "_grid"."""
        place = fields.int(key.removesuffix("_guid") + "_grid", None)
        return self.resolve(fields.text(key), fits, besides, place)

    def unnamed(self):
        """The GUIDs of the items that the client knows by the empty one, in the order gained."""
        return [each for each in self.account["unnamed_items"] if each in self.items]

    def get(self, guid, fits=None):
        return self.items[self.resolve(guid, fits)]

    def take(self, guid, fits=None):
        """Removes an item, and returns its GUID and itself."""
        guid = self.resolve(guid, fits)
        return guid, self.items.pop(guid)

    def taken_places(self):
        return {item["pos_index"] for item in self.items.values()}

    def free_places(self):
        taken = self.taken_places()
        return [place for place in self.places if place not in taken]

    def put(self, guid, item, place):
        if place not in self.free_places() or guid in self.items:
            raise Refusal(f"place {place} of {self.name} cannot take the item")
        if not guid:
            guid = new_guid()
            self.account["unnamed_items"].append(guid)
        self.items[guid] = {**item, "pos_index": place}


class Bag(Pack):
    def __init__(self, call):
        super().__init__(call, "bag", range(call.account["inventory"]["bag_num"]))
        self.call = call

    def find(self, item_type):
        """The GUID of the type's stack, or None."""
        return next((guid for guid, item in self.items.items() if item["item_type"] == item_type),
                    None)

    def count(self, item_type):
        guid = self.find(item_type)
        return self.items[guid].get("count", 1) if guid else 0

    def remove(self, guid, count, place=None):
        """Of a stack, or of an item that does not stack, whose count is 1."""
        guid = self.resolve(guid, lambda item: item.get("count", 1) >= count, place=place)
        item = self.items[guid]
        left = item.get("count", 1) - count
        if count < 0 or left < 0:
            raise Refusal(f"too few of item {item['item_type']}")
        if left == 0:
            self.take(guid)
        elif count:
            item["count"] = left

    def spend(self, item_type, count):
        if count > self.count(item_type):
            raise Refusal(f"too few of item {item_type}")
        self.spend_up_to(item_type, count)

    def spend_up_to(self, item_type, count):
        """For a price whose shortfall the client has bought with zeus."""
        if used := min(count, self.count(item_type)):
            self.remove(self.find(item_type), used)

    def give(self, items):
        """Places items, and returns the "item_ops" and "remain_items" that tell the client. What
        does not fit waits for the player to make room."""
        item_ops, remain = [], {}
        for item in items:
            if placed := self._place(item):
                item_ops.append(placed)
            else:
                remain[new_guid()] = item

        self.account["remain_items"].update(remain)
        return {"item_ops": item_ops, "remain_items": remain}

    def accept(self, item, item_op):
        """Follows the client, which has placed `item` itself and says where in `item_op`."""
        item_type = item["item_type"]
        limit = stack_limit(item_type)
        held = self.find(item_type) if limit > 1 else None

        if item_op.text("op") != ("update" if held else "insert"):
            raise Refusal(f"the client's bag differs in item {item_type}")
        if held:
            self.items[held]["count"] = min(self.count(item_type) + item["count"], limit)
        else:
            guid = item_op.text("item_guid")
            if len(guid) > LONGEST_GUID:
                raise Refusal("the item's GUID is too long")
            self.put(guid, item, item_op.int("pos_index"))
            self._count_find(item)

    def _count_find(self, item):
        if is_equipment(item["item_type"]):
            _achievements.add(self.call, Achievement.EQUIPMENT_FOUND)
            _achievements.add(self.call, Achievement.PURPLE_EQUIPMENT_FOUND, int(item["color"] == PURPLE))
            _daily.count(self.call, _daily.Daily.GET_EQUIPMENT)

    def _place(self, item):
        limit = stack_limit(item["item_type"])
        if limit > 1 and (guid := self.find(item["item_type"])):
            count = self.items[guid]["count"] + item["count"]
            if count > limit:
                return None
            self.items[guid]["count"] = count
            if guid in self.account["unnamed_items"]:
                # The client knows a stack that it placed itself by the empty GUID, as it knows
                # every such item, and tells it from the others by its type.
                return {"op": "update", "item_guid": "", "item_type": item["item_type"], "count": count}
            return {"op": "update", "item_guid": guid, "count": count}

        free = self.free_places()
        if not free:
            return None
        guid = new_guid()
        self.put(guid, item, free[0])
        self._count_find(item)
        return {"op": "insert", "item_guid": guid, **self.items[guid]}


class Worn(Pack):
    """The plain equipment that the hero wears. Legend pieces take slots too."""

    def __init__(self, call):
        super().__init__(call, "equip", range(7))

    def taken_places(self):
        pieces = [piece for suit in self.account["items"]["suit"].values() for piece in suit.values()]
        return super().taken_places() | {
            piece["info"]["equip_grid"] for piece in pieces if piece["equipped"]}


def bag_or_worn(call, in_bag):
    return Bag(call) if in_bag else Worn(call)
