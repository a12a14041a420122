"""A player's hero. The account keeps it in "hero", as the login sends it."""

from features import _tally
from features._tables import camp_table

NO_HERO = -1
HERO_CLASSES = (500, 510, 520)  # By "hero_id": undead, orc, elf.

_creation_followers = []


def on_hero_created(function):
    """`function(call)` runs in "CreateHero", once the race is known and before the reply."""
    _creation_followers.append(function)
    return function


def create(call, hero_id, name):
    call.account["hero"] |= {"hero_id": hero_id, "name": name}
    for follow in _creation_followers:
        follow(call)


def level(call):
    return call.account["hero"]["level"]


def hero_class(call):
    return HERO_CLASSES[max(call.account["hero"]["hero_id"], 0)]


def set_level(call, new_level):
    """Also sets the two capacities that go with the level."""
    row = _camp_levels(call)[new_level]
    call.account["hero"] |= {"level": new_level, "population": row["popuLimit"]}
    call.account["player_info"]["money_max"] = row["coinLimit"]


def gain_exp(call, amount):
    """Raises the level as far as the experience reaches, and keeps the rest."""
    hero, levels = call.account["hero"], _camp_levels(call)
    _tally.add(hero, "exp", amount)
    while hero["level"] + 1 in levels and hero["exp"] >= levels[hero["level"]]["exUp"]:
        hero["exp"] -= levels[hero["level"]]["exUp"]
        set_level(call, hero["level"] + 1)


def is_name_taken(call, name):
    """Whether another player's hero is called so, in any case of letters."""
    return call.store.is_name_taken(name, call.player_id)


def _camp_levels(call):
    return {row["heroLv"]: row for row in camp_table(call)["camp_level_conf"]}
