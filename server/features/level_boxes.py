"""Level boxes: gifts in the bag that open once the hero reaches their level, with what the server
draws for them."""

from base import Refusal, request
from features import _hero, _payouts, _purse, _tables
from features._items import (BLUE, GREEN, MATERIAL, MP_POTION, HP_POTION, WEAPON, RING, Bag,
                             equipment, new_guid, stack)
from features._spells import add_scrolls, first_spell

OPENED = 76
BOXES = range(1701, 1799)


def unlock_level(call, box_type):
    conf = _tables.camp_table(call)["other"]["box"]["level_box_conf"].get(str(box_type))
    if conf is None:
        raise Refusal(f"{box_type} is no level box")
    return conf["unlock_lv"]


def contents(call, level):
    """What a box of that level holds: the bigger the box, the more, and the same every time."""
    items = [stack(HP_POTION, 2 + level // 5), stack(MP_POTION, 1 + level // 10),
             stack(MATERIAL, 2 * level),
             equipment(WEAPON if level % 10 else RING, level, BLUE if level >= 20 else GREEN)]
    return {"items": items, "scrolls": {first_spell(call): 1 + level // 10},
            "money": 200 * level, "zeus": level // 5}


@request("OpenLevelBox", ack=OPENED)
def open_box(call):
    bag = Bag(call)
    guid = bag.resolve(call.body.text("item_guid"), lambda item: item["item_type"] in BOXES)
    box = bag.items[guid]
    if box["item_type"] not in BOXES:
        raise Refusal("that is no level box")
    level = unlock_level(call, box["item_type"])
    if _hero.level(call) < level:
        raise Refusal(f"the box opens at level {level}")

    bag.remove(guid, 1)
    gift = contents(call, level)
    placed = bag.give(gift["items"])
    for spell_id, count in gift["scrolls"].items():
        add_scrolls(call, spell_id, count)
    # The box shows its coins in full, so those that the purse cannot hold come by mail.
    _purse.gain(call, zeus=gift["zeus"])
    _payouts.gain_or_mail(call, coins=gift["money"], mail=0, title=f"Level {level} Gift",
                          content="The coins of your gift that your purse could not hold.")

    scrolls = {str(spell_id): count for spell_id, count in gift["scrolls"].items()}
    # What came out, as the box shows it; where it went is in "item_ops" and "remain_items".
    shown = {new_guid(): item for item in gift["items"]}
    return {"content": {"item": shown,
                        "scroll": scrolls, "money": gift["money"], "zeus": gift["zeus"]},
            "result": {**_purse.balances(call), "item_ops": placed["item_ops"],
                       "scroll": scrolls, "remain_items": placed["remain_items"]}}
