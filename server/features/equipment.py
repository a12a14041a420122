"""Wearing and upgrading equipment, and gaining legend pieces."""

from base import Refusal, operation, request
from features._items import (CORE_MATERIAL, MATERIAL, RING, Bag, Worn, bag_or_worn, is_equipment,
                             worn_type)
from features._legends import (find_piece, fragment_config, fragments_of, gain_piece,
                               materials_for, named_piece, part_config)
from features._purse import must_pay, pay
from features._tables import camp_table

OPS = "CommitEquipOps"


def take_equipment(bag, op, slot):
    """The piece of the bag that the hero puts on in that slot."""
    guid = bag.named(op, "item_guid", lambda item: item["item_type"] == worn_type(slot))
    if not is_equipment(bag.items[guid]["item_type"]):
        raise Refusal("that cannot be worn")
    return bag.take(guid)


def is_ring(item):
    return item["item_type"] == RING


@operation(OPS, 0)
def put_on(call, op):
    slot = op.int("equip_index")
    Worn(call).put(*take_equipment(Bag(call), op, slot), slot)


@operation(OPS, 1)
def take_off(call, op):
    worn = Worn(call)
    Bag(call).put(*worn.take(worn.named(op, "equip_guid")), op.int("bag_index"))


@operation(OPS, 2)
def exchange(call, op):
    """Either piece may be one that the client knows by the empty GUID; the two are of a kind."""
    bag, worn = Bag(call), Worn(call)
    told = op.text("item_guid") or op.int("item_grid", None) is not None
    kinds = {bag.items[each]["item_type"] for each in ([bag.named(op, "item_guid")] if told else bag.unnamed())}
    old_guid = worn.named(op, "equip_guid", lambda item: item["item_type"] in kinds)
    new_guid, new = take_equipment(bag, op, worn.items[old_guid]["pos_index"])
    old = worn.items.pop(old_guid)
    worn.put(new_guid, new, old["pos_index"])
    bag.put(old_guid, old, new["pos_index"])


@operation(OPS, 3)
def move_ring(call, op):
    worn = Worn(call)
    worn.put(*worn.take(op.text("equip_guid"), is_ring), op.int("equip_index", low=5))


@operation(OPS, 4)
def exchange_rings(call, op):
    worn = Worn(call)
    first = worn.resolve(op.text("equip_guid0"), is_ring)
    second = worn.resolve(op.text("equip_guid1"), is_ring, besides=(first,))
    first, second = worn.items[first], worn.items[second]
    first["pos_index"], second["pos_index"] = second["pos_index"], first["pos_index"]


@operation(OPS, 5)
def put_on_legend(call, op):
    piece, slot = named_piece(call, op), op.int("equip_index")
    if slot not in Worn(call).free_places():
        raise Refusal(f"slot {slot} is not free")
    piece["equipped"], piece["info"]["equip_grid"] = 1, slot


@operation(OPS, 6)
def take_off_legend(call, op):
    piece = named_piece(call, op)
    piece["equipped"], piece["info"]["equip_grid"] = 0, -1


@operation(OPS, 7)
def exchange_legend_rings(call, op):
    first, second = (named_piece(call, op, hand)["info"] for hand in "01")
    first["equip_grid"], second["equip_grid"] = second["equip_grid"], first["equip_grid"]


# Moving a look. The target keeps its attributes and level, and the client shows the template's
# look and name; the template stays in the bag. The price is the client's to reckon.

PLAIN_LOOK, LEGEND_LOOK = 2, 7  # The "t" of a "transmogrification".


def migration_target(call, op, legend):
    """The object that holds the target's "transmogrification"."""
    if legend:
        return named_piece(call, op, prefix="target_")["info"]
    piece = Worn(call).get(op.text("target_guid"), lambda item: is_equipment(item["item_type"]))
    if not is_equipment(piece["item_type"]):
        raise Refusal("that cannot change its look")
    return piece


def lends_its_look(piece):
    return is_equipment(piece["item_type"]) and "transmogrification" not in piece


def migration_template(call, op, legend):
    if legend:
        suit_id, sub_id = op.int("template_suit_id"), op.int("template_sub_id")
        named_piece(call, op, prefix="template_")
        return {"t": LEGEND_LOOK, "template": {"suit_id": suit_id, "sub_id": sub_id}}

    piece = Bag(call).get(op.text("template_guid"), lends_its_look)
    if not lends_its_look(piece):
        raise Refusal("that cannot lend its look")
    return {"t": PLAIN_LOOK, "template": {member: piece.get(member, 0)
                                          for member in ("look_id", "main_attr", "color")}}


@operation(OPS, 8, 9, 10, 11)
def migrate(call, op):
    legend_template, legend_target = (op["op"] - 8) & 1, (op["op"] - 8) & 2
    target = migration_target(call, op, legend_target)
    look = migration_template(call, op, legend_template)
    must_pay(call, op, coins=op.int("cost_money", 0, low=0),
             items={MATERIAL: op.int("cost_material", 0, low=0)})
    target["transmogrification"] = look


@operation(OPS, 12, 13)
def restore_look(call, op):
    migration_target(call, op, op["op"] == 13).pop("transmogrification", None)


def upgrade(call, op, piece, steps):
    """`steps` has the cost of leaving each level, which the client pays as the op's totals show."""
    level = op.int("level", low=piece["level"] + 1, high=50)
    costs = [steps.get(str(each), {}) for each in range(piece["level"], level)]

    def total(key):
        return sum(max(cost.get(key, 0), 0) for cost in costs)

    must_pay(call, op, coins=total("silver"), zeus=total("zeus"),
             items={MATERIAL: total("chip"), CORE_MATERIAL: total("adv_chip")})
    piece["level"] = level


@operation("CommitEvaluationOps", 48)
def upgrade_equipment(call, op):
    pack = bag_or_worn(call, op.int("pos") == 1)
    piece = pack.items[pack.named(op, "item_guid", lambda item: is_equipment(item["item_type"]))]
    if not is_equipment(piece["item_type"]):
        raise Refusal("that cannot be upgraded")
    upgrade(call, op, piece, camp_table(call)["common_equip_upgrade_cost"].get(str(piece["color"]), {}))


@operation("CommitEvaluationOps", 34)
def upgrade_legend(call, op):
    upgrade(call, op, named_piece(call, op)["info"], camp_table(call)["equip_upgrade_cost"])


@request("BuySuit")
def buy_legend_piece(call):
    suit_id, sub_id = call.body.int("suit_id"), call.body.int("sub_id")
    price = part_config(call, suit_id, sub_id).get("price_zeus", -1)
    if price < 0:
        raise Refusal("the piece is not for sale")

    pay(call, zeus=price)
    gain_piece(call, suit_id, sub_id)


@request("ExchangeSuitOfFragment")
def exchange_fragments(call):
    suit_id, sub_id = call.body.int("suit_id"), call.body.int("sub_id")
    config, fragments = fragment_config(call, suit_id, sub_id), fragments_of(call, suit_id, sub_id)
    if config is None or fragments["count"] < config["fragment_count"]:
        raise Refusal("too few fragments")

    # The fragments beyond the need, or all of them once the piece is owned, are of no more use,
    # and turn into materials.
    spent = 0 if find_piece(call, suit_id, sub_id) else config["fragment_count"]
    if spent:
        gain_piece(call, suit_id, sub_id)
    surplus, fragments["count"] = fragments["count"] - spent, 0
    return Bag(call).give(materials_for(config, surplus))
