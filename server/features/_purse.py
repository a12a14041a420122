"""A player's coins and zeus. The account keeps them in "player_info", as the login sends it."""

from base import Refusal
from features import _achievements, _daily, _tally
from features._tables import camp_table


def coin_limit(call):
    info = call.account["player_info"]
    raised = camp_table(call)["silver_max_ex"].get(str(info["money_max_lv"]), {})
    return info["money_max"] + raised.get("value", 0)


def balances(call):
    """The two members by which a reply tells the totals."""
    info = call.account["player_info"]
    return {"player_money": info["money"], "player_zeus": info["zeus"]}


def gain(call, *, coins=0, zeus=0):
    """Coins above the limit are lost, as on the client."""
    info = call.account["player_info"]
    if coins:
        _set_coins(call, min(info["money"] + coins, coin_limit(call)))
    _tally.add(info, "zeus", zeus)


def pay(call, *, coins=0, zeus=0):
    """For a price that the server knows. Refuses the request of a player who is short."""
    info = call.account["player_info"]
    if coins > info["money"] or zeus > info["zeus"]:
        raise Refusal("the player cannot afford it")

    info["money"] -= coins
    _set_zeus(call, info["zeus"] - zeus)


def accept_totals(call, fields):
    """For a change that the client has made already: takes the "player_money" and "player_zeus"
    that a body carries. Those of operations are taken without asking."""
    info = call.account["player_info"]
    _set_coins(call, fields.int("player_money", info["money"], low=0))
    _set_zeus(call, fields.int("player_zeus", info["zeus"], low=0))


def _set_coins(call, coins):
    info = call.account["player_info"]
    _achievements.add(call, _achievements.Achievement.COINS_GAINED, coins - info["money"])
    _daily.count(call, _daily.Daily.EARN_COINS, coins - info["money"])
    info["money"] = coins


def _set_zeus(call, zeus):
    info = call.account["player_info"]
    _tally.add(call.account["consume_accum"], "sum", max(info["zeus"] - zeus, 0))
    info["zeus"] = zeus
