"""What the player has done on the map. Coins and zeus follow from the totals of each operation."""

from base import Refusal, operation, request
from features import _army, _daily, _hero, _items, _map_tables, _maps, _purse, _spells, _tables, _tally, pets
from features._daily import Daily

COMMIT = "CommitMapOps"

BIG_GOLD, SMALL_GOLD, ZEUS, HEALTH, MANA, BUY_USABLE, HIRE, TOOL, WEAPON, ARMOR, RING, POINTS = range(1, 13)
SCOPE, GO_HOME = 14, 15
BACK_TO_CAMP, CLEARED, TOMB_TELEPORT, BUY_EQUIPMENT, SCROLL = range(17, 22)
SHOT, NAVIGATION, INVISIBILITY, REST, WALK_END, FOG = range(24, 30)

BOTTLES = {"pickup_hp": _items.HP_POTION, "pickup_mana": _items.MP_POTION}
TOOL_ITEMS = {SCOPE: 203, GO_HOME: 204, TOMB_TELEPORT: 206, NAVIGATION: 222, INVISIBILITY: 225}


@request(COMMIT)
def commit(call):
    _maps.take_progress(call)
    return call.apply_operations()


@operation(COMMIT, BIG_GOLD, SMALL_GOLD, ZEUS, POINTS)
def pick_up(call, op):
    """Each can be taken once."""
    object_id, taken = op.int("obj_id"), _maps.current(call)["taken"]
    if object_id in taken:
        raise Refusal(f"object {object_id} has been taken")

    _maps.defeat(call, object_id)
    taken.append(object_id)


@operation(COMMIT, HEALTH, MANA, TOOL)
def pick_up_stack(call, op):
    pick_up(call, op)
    if "sell" in op:
        return _take_sale(call, op)
    item_type, count = _held(call, op, "item_type")
    _store(call, _items.stack(item_type, count), op)


@operation(COMMIT, SCROLL)
def pick_up_scrolls(call, op):
    pick_up(call, op)
    if "sell" in op:
        return _take_sale(call, op)
    _spells.add_scrolls(call, *_held(call, op, "spell_id"))


def _held(call, op, member):
    """The kind and the count that the operation takes, which must be what its pick-up holds as the
    game draws it: a bottle one potion, a box what the map's tables drew for it, a tool's pick-up
    what they drew or one of the tools that it lists."""
    taken = (op.int(member), op.int("num", low=1))
    key = str(op.int("obj_id"))
    record = _maps.find_object(call, op.int("obj_id"))
    drawn = _maps.current(call)["tables"]["map_common"].get(key)
    if isinstance(drawn, list) and len(drawn) == 3 and drawn[0] != _map_tables.EQUIPMENT:
        held = {(drawn[1], drawn[2])}
    elif record["unittype"] == "randompickup_tool":
        held = {(tool["id"], 1) for tool in record["ex"].get("units", [])}
    else:
        held = {(BOTTLES[record["unittype"]], 1)} if record["unittype"] in BOTTLES else set()
    if taken not in held:
        raise Refusal(f"object {key} holds no {taken[1]} of {taken[0]}")
    return taken


@operation(COMMIT, WEAPON, ARMOR, RING)
def pick_up_equipment(call, op):
    pick_up(call, op)
    tables, key = _maps.current(call)["tables"], str(op["obj_id"])
    kind, boxed, *_ = tables["map_common"].get(key, (None, None))
    piece = boxed if kind == _map_tables.EQUIPMENT else tables["map_items"].get(key)
    if piece is None:
        raise Refusal(f"object {key} holds no equipment")

    if "sell" in op:
        return _take_sale(call, op)
    _store(call, piece, op)


@operation(COMMIT, BUY_USABLE)
def buy_usable(call, op):
    # The client names the type only for a new stack.
    change, sold = _only_item_op(op), _shop_table(call, "shop_items", op)
    bag = _items.Bag(call)
    item_type = op.int("item_type", None) or change.int("item_type", None)
    if item_type is None:
        held = bag.named(change, "item_guid", lambda item: item["item_type"] in sold)
        item_type = bag.items[held]["item_type"]
    if item_type not in sold:
        raise Refusal(f"the shop does not sell item {item_type}")
    _store(call, _items.stack(item_type), op)


@operation(COMMIT, BUY_EQUIPMENT)
def buy_equipment(call, op):
    piece = _shop_table(call, "shop_equips", op).pop(str(op.int("index")), None)
    if piece is None:
        raise Refusal("the piece is sold out")

    state = _items.PLAIN if piece["color"] == _items.WHITE else _items.UNIDENTIFIED
    _store(call, {**piece, "operate_state": state}, op)


@operation(COMMIT, HIRE)
def hire_troops(call, op):
    barrack = _maps.find_object(call, op.int("obj_id"))
    soldiers = op.object("soldiers")

    # A barrack offers a line of troops; the class within it is the one that the player has reached.
    offer = [(unit["id"] // 10, unit["num"]) for unit in barrack["ex"].get("units", [])]
    hired = [(int(key) // 10 if key.isdecimal() else None, soldiers.int(key)) for key in soldiers]
    if barrack["unittype"] != "barrack" or hired != offer:
        raise Refusal("the barrack has no such troops")
    _give_soldiers(call, soldiers)


@operation(COMMIT, *TOOL_ITEMS)
def use_tool(call, op):
    # A lesson's tool is free, and changes nothing in the bag.
    if op.list("item_ops", []):
        _items.Bag(call).spend(TOOL_ITEMS[op["op"]], 1)
    if op["op"] == GO_HOME:
        _maps.return_to_camp(call)


@operation(COMMIT, BACK_TO_CAMP)
def return_to_camp(call, _op):
    _maps.return_to_camp(call)


@operation(COMMIT, SHOT)
def shoot(call, op):
    _items.Bag(call).spend(op.int("item_type"), 1)
    _take_experience(call, op)
    # The pet in battle learns the whole gain of what the shot kills, as on the client: "add_exp" is
    # what the hero's level rule left of it.
    exp = op.int("pet_exp", None, low=0)
    if exp is None:
        exp = op.int("add_exp", 0, low=0)
    if exp and (pet := pets.find(call, equipped=True)):
        pets.gain_experience(call, pet, exp)

    health = op.int("left_hp")
    for target in [op.int("obj_id")] if "obj_id" in op else _object_ids(op):
        _maps.find_object(call, target)
        _maps.current(call)["injured_npc"][str(target)] = max(health, 0)
        if health < 1:
            _maps.defeat(call, target)


@operation(COMMIT, CLEARED)
def clear_map(call, op):
    _take_experience(call, op)
    _daily.count(call, Daily.CLEAR_MAP)
    finished = _maps.world(call)["finished"]
    if _maps.current_id(call) not in (*finished, *_map_tables.SPECIAL_MAPS):
        finished.append(_maps.current_id(call))


@operation(COMMIT, REST)
def rest(call, op):
    """The faster recovery shows in the action points that the client reports."""
    _maps.find_object(call, op.int("obj_id"))
    _daily.count(call, Daily.REST)


@operation(COMMIT, WALK_END)
def end_walk(call, op):
    world = _maps.world(call)
    _tally.add(world, "walked", op.int("count", low=0))
    _daily.count(call, Daily.SPEND_ACTION_POINTS, op["count"])


@operation(COMMIT, FOG)
def share_fog(call, op):
    fog = op.text("fog")
    if not _maps.is_fog(fog):
        raise Refusal('"fog" is not the fog of a map')
    _maps.current(call)["fog"] = fog


def _only_item_op(op):
    changes = op.objects("item_ops")
    if len(changes) != 1:
        raise Refusal("one change of the bag was expected")
    return changes[0]


def _store(call, item, op):
    _items.Bag(call).accept({key: value for key, value in item.items() if key != "item_id"}, _only_item_op(op))


def _take_sale(call, op):
    _purse.accept_totals(call, op.object("sell"))


def _shop_table(call, name, op):
    table = _maps.current(call)["tables"][name].get(str(op.int("obj_id")))
    if table is None:
        raise Refusal(f"object {op['obj_id']} is no shop")
    return table


def _take_experience(call, op):
    """The client gives at most one level at a time."""
    level, levels = _hero.level(call), _tables.camp_table(call)["camp_level_conf"]
    new_level = op.int("player_level", low=level, high=min(level + 1, len(levels)))
    if new_level != level:
        _hero.set_level(call, new_level)
    call.account["hero"]["exp"] = op.int("player_exp", low=0)
    _give_soldiers(call, op.object("bonus_soldier", {}))


def _give_soldiers(call, soldiers):
    classes = {str(row["armsID"]) for row in _tables.camp_table(call)["arms_create_conf"]}
    for class_id in soldiers:
        if class_id not in classes:
            raise Refusal(f"there is no class {class_id}")
        _army.bring(call, class_id, soldiers.int(class_id, low=0), _army.GIFT)


def _object_ids(op):
    ids = op.list("obj_ids", [])
    if not all(type(each) is int for each in ids):
        raise Refusal('"obj_ids" holds something other than ids')
    return ids
