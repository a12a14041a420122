"""What the result of any fight does to the account."""

import logging

from base import Refusal
from base.documents import standard_json
from base.fields import INT32_MAX, INT32_MIN
from features import (_achievements, _army, _daily, _goods, _hero, _purse, _spells, _tables,
                      double_experience, pets)
from features._achievements import Achievement
from features._daily import Daily
from features._items import HP_POTION, MP_POTION, Bag
from features._reports import window

WON, LOST, RETREATED = range(3)

FALLEN = {"soldiers_killed": _army.OWN, "league_killed": _army.LEAGUE, "gift_killed": _army.GIFT,
          "purchase_killed": _army.BOUGHT}

DOUBLE_EXPERIENCE, DOUBLE_COINS = 16, 17
# Up to this level a fight pays its coins twice over; the result shows them as half the sum, times two.
LAST_DOUBLE_COIN_LEVEL = 8

# The gift that comes with a level that unlocks a class.
STARTER_CLASSES, STARTER_GIFT, USUAL_GIFT = ("10", "20", "30"), 60, 3

# The most of a replay that is kept, as its JSON text. Each side of a battle has at most the 42
# cells of its half of the field, its heroes, a pet and a wall, and each unit a few numbers and ten
# points of health, so the game's own replays take some kilobytes and a full field some tens. A
# replay is kept where others read it: in the defender's reports, and in the league war's
# document, which every player's requests load.
MOST_REPLAY_BYTES = 64 << 10

log = logging.getLogger(__name__)


def result(call):
    return call.body.int("result", low=WON, high=RETREATED)


def take_costs(call):
    """The fallen, and what was drunk, read, bought and stolen in the battle."""
    for member, pool in FALLEN.items():
        for class_id, count in _counts(call, member):
            if class_id in call.account[pool]:
                _army.add(call, class_id, -count, pool)

    for spell_id, count in _counts(call, "spell_consume"):
        owned = call.account["spell_scrolls"].get(spell_id, {}).get("count", 0)
        if used := min(count, owned):
            _spells.add_scrolls(call, int(spell_id), -used)

    _take_potions(call)

    stolen = call.body.int("steal_money", 0, low=0)
    _achievements.add(call, Achievement.COINS_STOLEN, stolen)
    _purse.gain(call, coins=stolen)
    _purse.pay(call, coins=min(call.body.int("stolen_money", 0, low=0), call.account["player_info"]["money"]))


def replay(call):
    """The replay that a result carries, kept for those who watch it later, or None. Only the members
    that a replay has are kept, each of its kind: the side's rows of numbers, the health of its
    units over time, and the looks and attributes of its heroes."""
    record = call.body.object("record", {})
    if not record:
        return None

    kept = {key: record.int(key) for key in ("sd", "v") if key in record}
    for key in (key for key in REPLAY_MEMBERS if key in record):
        value = record[key]
        if not REPLAY_MEMBERS[key](value):
            raise Refusal(f'the replay\'s "{key}" is unfit')
        kept[key] = value
    if len(standard_json(kept)) > MOST_REPLAY_BYTES:
        # The fight counts all the same: only its replay is not kept, as for a client that sent none.
        log.warning("a replay of %s is not kept: it is larger than any battle writes", call.name)
        return None
    return kept


def _whole(value):
    return type(value) is int and INT32_MIN <= value <= INT32_MAX


def _real(value):
    return type(value) is float or _whole(value)


def _rows(value):
    return isinstance(value, list) and all(isinstance(row, list) and all(map(_whole, row)) for row in value)


def _by_number(value):
    return isinstance(value, dict) and all(key.isascii() and key.isdigit() and _real(each)
                                           for key, each in value.items())


def _health(value):
    return isinstance(value, list) and all(map(_by_number, value))


def _replay_hero(value):
    """Its looks, and its attributes by their numbers or in a list."""
    if not isinstance(value, dict) or not value.keys() <= {"lookID", "equipAttrs"}:
        return False
    looks, attributes = value.get("lookID", []), value.get("equipAttrs", {})
    return (isinstance(looks, list) and all(map(_whole, looks))
            and (_by_number(attributes) or isinstance(attributes, list) and all(map(_real, attributes))))


def _heroes(value):
    """One hero, or in later versions the heroes by their places."""
    return isinstance(value, dict) and (_replay_hero(value) or all(map(_replay_hero, value.values())))


REPLAY_MEMBERS = {**dict.fromkeys(("la", "lad", "ra", "rad", "input"), _rows),
                  **dict.fromkeys(("lads", "rads"), _health), **dict.fromkeys(("lh", "rh"), _heroes)}


def count_kills(call):
    classes = [row[0] for row in call.body.list("oppo_formation", [])
               if isinstance(row, list) and row and type(row[0]) is int]
    _achievements.add(call, Achievement.UNITS_KILLED, sum(each in range(1, 500) for each in classes))
    _achievements.add(call, Achievement.HEROES_KILLED,
                      int(any(each in range(500, 600) or each in range(900, 1000) for each in classes)))


def grant(call, *, exp=0, money=0, zeus=0, gvg_medal=0):
    """Returns the members that tell the client."""
    # The event and a tome each double it, as the result shows, and together they double it once.
    # A result that failed transfers held back was made by a fight that the game fought under the
    # tome and the events of its own moment, which may have ended since.
    late = window(call)
    doubled = double_experience.ran_within(call, late) or \
        _goods.current_operation(call, DOUBLE_EXPERIENCE, late=late) is not None
    exp *= 2 if doubled else 1
    money *= 2 if _goods.current_operation(call, DOUBLE_COINS, late=late) is not None else 1

    old_level = _hero.level(call)
    _hero.gain_exp(call, exp)
    # The result reads the level that the fight has brought, so the doubling does too.
    money *= 2 if _hero.level(call) <= LAST_DOUBLE_COIN_LEVEL else 1
    # The result shows only the coins that the purse took: what lies above its limit is lost.
    before = call.account["player_info"]["money"]
    _purse.gain(call, coins=money, zeus=zeus)
    money = max(call.account["player_info"]["money"] - before, 0)

    return {"bonus_exp": exp, "bonus_money": money, "bonus_zeus": zeus, "bonus_gvg_medal": gvg_medal,
            "hero_exp": call.account["hero"]["exp"], "hero_level": _hero.level(call),
            **_train_pet(call, exp), **_welcome_troops(call, old_level)}


def give_spoils(call, items):
    """Returns the members that tell the client."""
    shown = {str(index): {"count": 1, **item} for index, item in enumerate(items)}
    return {**Bag(call).give(items), "bonus_items": shown}


def _counts(call, member):
    counts = call.body.object(member, {})
    return [(key, counts.int(key, low=0)) for key in counts]


def _take_potions(call):
    health, mana = call.body.int("hp_consume", 0, low=0), call.body.int("mp_consume", 0, low=0)
    Bag(call).spend(HP_POTION, health)
    Bag(call).spend(MP_POTION, mana)
    _daily.count(call, Daily.DRINK_HP, health)
    _achievements.add(call, Achievement.POTIONS_USED, health + mana)

    price = sum(_battle_price(call, item) * count for item, count in _counts(call, "items_overspend"))
    _purse.pay(call, zeus=min(price, call.account["player_info"]["zeus"]))


def _battle_price(call, item_type):
    return _tables.camp_table(call)["battle_consume_price"].get(item_type, {}).get("cost", 1)


def _train_pet(call, exp):
    pet = pets.find(call, equipped=True)
    if pet is None or exp == 0:
        return {}

    pets.gain_experience(call, pet, exp)
    return {"bonus_pet_exp": exp, "pet_data": {key: pet[key] for key in ("id", "level", "exp")}}


def _welcome_troops(call, old_level):
    unlocks = _tables.camp_table(call)["arms_open_conf"][str(_hero.hero_class(call))]
    for class_id, unlock in unlocks.items():
        if old_level < unlock["levels"]["1"]["upgrade_hero_lv"] <= _hero.level(call):
            count = STARTER_GIFT if class_id in STARTER_CLASSES else USUAL_GIFT
            _army.add(call, class_id, count, _army.GIFT)
            return {"bonus_soldier": {"add": {class_id: count}, "remain": {}}}
    return {}
