"""The player's spell book, for the features that sell spells or use up scrolls."""

from base import Refusal
from features import _tally

NO_SLOT = -1


def _unslotted(**members):
    # To the client an absent slot means slot 0.
    return {"state": NO_SLOT, "defence_state": NO_SLOT, **members}


def spell_config(call, spell_id):
    for config in call.package.table("configs/new_warconfig.conf")["spell_l"]:
        if config["t"] == spell_id:
            return config
    raise Refusal(f"there is no spell {spell_id}")


def first_spell(call):
    """The id of the first spell of the hero's race."""
    return 1000 + 100 * call.account["hero"]["hero_id"]


def learn(call, spell_id, level=1):
    """Returns the spell's entry."""
    if level > len(spell_config(call, spell_id)["v"]):
        raise Refusal(f"spell {spell_id} has no level {level}")

    entry = call.account["spells"].setdefault(str(spell_id), _unslotted())
    entry["level"] = level
    return entry


def add_scrolls(call, spell_id, count):
    """A negative count takes some away. Returns the scroll's entry."""
    entry = call.account["spell_scrolls"].setdefault(str(spell_id), _unslotted(count=0))
    if entry["count"] + count < 0:
        raise Refusal(f"too few scrolls of spell {spell_id}")

    _tally.add(entry, "count", count)
    return entry
