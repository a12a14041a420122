"""The spell book, and its slots for battles ("state") and for the formation ("defence_state")."""

from base import Refusal, login_members, operation, request, seed
from features import _achievements, _daily, _hero, _purse
from features._items import SPELL_SOUL
from features._spells import NO_SLOT, add_scrolls, first_spell, learn, spell_config
from features._tables import camp_table
from features.shop import on_sale, priced_as_paid

OPS = "CommitSpellOps"

FORMATION_OPS = (5, 6, 7)
BOOKS = ("spells", "spell_scrolls")  # By an operation's "type".
# Each race's spells, and the common ones, have the ids of a hundred from their first.
RACE_SPELLS = 99
COMMON_SPELLS = 1400


@seed("new", order=-10)
def empty_book(call):
    call.account.update({"spells": {}, "spell_scrolls": {}, "unlocked_spell": []})


@login_members
def spell_book(call):
    return {key: call.account[key] for key in (*BOOKS, "unlocked_spell")}


def slot_key(op):
    return "defence_state" if op["op"] in FORMATION_OPS else "state"


def entry_of(call, op, suffix=""):
    book = call.account[BOOKS[op.int(f"type{suffix}", low=0, high=1)]]
    entry = book.get(str(op.int(f"spell_id{suffix}")))
    if entry is None:
        raise Refusal("the hero does not have that spell")
    return entry


@operation(OPS, 0, 5)
def put(call, op):
    key, slot = slot_key(op), op.int("spell_index", low=0, high=7)
    if any(entry[key] == slot for book in BOOKS for entry in call.account[book].values()):
        raise Refusal(f"spell slot {slot} is taken")
    entry_of(call, op)[key] = slot


@operation(OPS, 1, 6)
def replace(call, op):
    key, old, new = slot_key(op), entry_of(call, op, "_old"), entry_of(call, op, "_new")
    new[key], old[key] = old[key], NO_SLOT


@operation(OPS, 3, 7)
def take_out(call, op):
    entry_of(call, op)[slot_key(op)] = NO_SLOT


@operation(OPS, 2)
def upgrade(call, op):
    """A spell that the game lists for the hero, of his race, the common ones or those for sale, is
    learnt as it is raised, for the price of its levels; another race's spell is never his."""
    spell_id = op.int("spell_id")
    known = call.account["spells"].get(str(spell_id), {}).get("level", 0)
    level = op.int("spell_level", low=known + 1)
    config = spell_config(call, spell_id)
    listed = any(0 <= spell_id - first < RACE_SPELLS for first in (first_spell(call), COMMON_SPELLS))
    if not known and not listed and not config.get("skill_cansell"):
        raise Refusal(f"the hero cannot learn spell {spell_id}")

    steps = config["v"][known:level]
    learn(call, spell_id, level)
    _purse.must_pay(call, op, coins=sum(step["lv_up_silver"] for step in steps),
                    items={SPELL_SOUL: sum(step["lv_up_soul"] for step in steps)})
    _achievements.add(call, _achievements.Achievement.SPELL_UPGRADES)
    _daily.count(call, _daily.Daily.UPGRADE_SPELL)


@operation(OPS, 4)
def unlock_slot(call, op):
    """Only the slots that the camp's table prices are bought, for their zeus; the others are open."""
    slot = op.int("spell_index", low=0, high=7)
    price = camp_table(call)["spell_unlock"].get(str(slot))
    if slot in call.account["unlocked_spell"] or price is None:
        raise Refusal(f"spell slot {slot} is not for sale")
    _purse.must_pay(call, op, zeus=price["price"])
    call.account["unlocked_spell"].append(slot)


@request("SellSpellScroll")
def sell_scrolls(call):
    """A tenth of the scroll's price in the shop at the hero's level, for each, whole. The server
    prices the sale itself: the client's "add_money" only tells a sale of the shop that began or
    ended while the report was held back."""
    spell_id = call.body.int("spell_id")
    count = call.body.int("num", low=1)
    if call.account["spell_scrolls"].get(str(spell_id), {}).get("state", NO_SLOT) != NO_SLOT:
        raise Refusal("a worn scroll cannot be sold")
    price = spell_config(call, spell_id).get("scroll_price", 0) * _hero.level(call)
    takings = priced_as_paid(call, call.body.get("add_money"),
                             lambda sale: on_sale(price, sale) // 10 * count)
    add_scrolls(call, spell_id, -count)
    _purse.gain(call, coins=takings)
    return _purse.balances(call)
