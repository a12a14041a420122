"""Troops that are hired before a fight, and those that are revived after it."""

from base import Refusal, login_members, request
from features import _army, _purse, _queues, _tally

REVIVED_POOLS = {"self_killed": _army.OWN, "league_killed": _army.LEAGUE,
                 "gift_killed": _army.GIFT, "purchase_killed": _army.BOUGHT}


def _add_soldiers(call, member, pool):
    counts = call.body.object(member)
    for key in counts:
        if not key.isdecimal() or not _queues.recruit_config(call, int(key)):
            raise Refusal(f"{key} is no class of troops")
        _army.add(call, int(key), counts.int(key, low=0), pool)


@request("PurchaseSoldierInBattle")
def hire(call):
    _add_soldiers(call, "soldiers", _army.BOUGHT)
    _purse.accept_totals(call, call.body)
    return _purse.balances(call)


@request("SoldierRevive")
def revive(call):
    for member, pool in REVIVED_POOLS.items():
        _add_soldiers(call, member, pool)

    _purse.pay(call, zeus=call.body.int("cost_zeus", low=1))
    _tally.add(call.account, "revivals")
    return _purse.balances(call)


@login_members
def revivals(call):
    return {"revive_killed_times": call.account.get("revivals", 0)}
