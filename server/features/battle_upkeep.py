"""Troops that are hired before a fight, and those that are revived after it."""

from base import Refusal, login_members, request
from features import _army, _purse, _queues, _tally, recruiting


def _soldiers(call, member):
    """Class id, its recruit price and count of each class that the member names, by class id."""
    counts, found = call.body.object(member), []
    for key in counts:
        config = _queues.recruit_config(call, int(key)) if key.isdecimal() else None
        if not config:
            raise Refusal(f"{key} is no class of troops")
        found.append((int(key), config, counts.int(key, low=0)))
    return sorted(found, key=lambda each: each[0])


def _add_soldiers(call, member, pool):
    for class_id, _, count in _soldiers(call, member):
        _army.bring(call, class_id, count, pool)


def _add_within(call, member, pool, room):
    """As the client gives its fallen back, class by class, as many of each as the population that
    is left has room for; what does not fit is not revived."""
    for class_id, config, count in _soldiers(call, member):
        fits = min(count, max(room, 0) // config["popu"]) if config["popu"] > 0 else count
        room -= fits * config["popu"]
        _army.add(call, class_id, fits, pool)


@request("PurchaseSoldierInBattle")
def hire(call):
    _add_soldiers(call, "soldiers", _army.BOUGHT)
    _purse.accept_totals(call, call.body)
    return _purse.balances(call)


@request("SoldierRevive")
def revive(call):
    own_room = recruiting.population_limit(call) - _army.population(call) - recruiting.queued_population(call)
    _add_within(call, "self_killed", _army.OWN, own_room)
    # The client gives the league's fallen back whole, whatever room its soldiers have now: a
    # member keeps those he had when he leaves a league whose skill gave them more room.
    _add_soldiers(call, "league_killed", _army.LEAGUE)
    _add_soldiers(call, "gift_killed", _army.GIFT)
    _add_soldiers(call, "purchase_killed", _army.BOUGHT)

    _purse.pay(call, zeus=call.body.int("cost_zeus", low=1))
    _tally.add(call.account, "revivals")
    return _purse.balances(call)


@login_members
def revivals(call):
    return {"revive_killed_times": call.account.get("revivals", 0)}
