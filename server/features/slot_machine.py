"""The slot machine, and the purchase of its coins."""

import random

from base import Refusal, login_members, request, seed
from features import _goods, _hero, _purse, _tables
from features._items import SLOT_COIN, Bag
from features._legends import find_piece
from features._rewards import Kind

REEL_LENGTH = 10
BIG_PRIZE = 0
ZEUS_FOR_A_REPEATED_PIECE = 100


def _pool(call):
    return call.package.table("configs/slot_machine.conf")["slot_machine"]["pools"]["0"]


def _new_reel(call):
    others = [index for index in range(len(_pool(call)["items"])) if index != BIG_PRIZE]
    return [BIG_PRIZE, *random.sample(others, REEL_LENGTH - 1)]


def _weights(call):
    return [_pool(call)["items"][index]["weight"] for index in call.account["slots"]["reel"]]


def _prize_info(call):
    weights = _weights(call)
    return {"prize_index": BIG_PRIZE, "possibility": weights[0] / sum(weights),
            "next_prize_time": _goods.DAY - call.now % _goods.DAY,
            "last_winner": call.world("slots").get("last_winner")}


@seed("new")
def first_reel(call):
    call.account["slots"] = {"free_at": 0, "reel": _new_reel(call)}


@login_members
def machine(call):
    state = call.account["slots"]
    return {"slot_machine": [{"free_cd": max(state["free_at"] - call.now, 0), "candidates": state["reel"],
                              "prize_info": _prize_info(call)}]}


@request("SlotMachineGetPoolInfo")
def pool_info(call):
    return machine(call)


@request("PlaySlotMachine")
def play(call):
    state = call.account["slots"]
    _pay_for_spin(call, state)

    [won] = random.choices(state["reel"], _weights(call))
    if won == BIG_PRIZE:
        hero = call.account["hero"]
        call.world("slots")["last_winner"] = {"name": hero["name"], "hero_id": hero["hero_id"]}

    produce = _produce(call, _pool(call)["items"][won])
    state["reel"] = _new_reel(call)
    return {"slot_index": won, "candidates": state["reel"], "prize_info": _prize_info(call),
            "produce": {**produce, **_purse.balances(call)}}


def _pay_for_spin(call, state):
    zeus_before = call.account["player_info"]["zeus"]
    _purse.accept_totals(call, call.body)

    if call.body.int("free"):
        # The client's clock may be a moment ahead.
        if call.now < state["free_at"] - 5:
            raise Refusal("the free spin is not ready")
        state["free_at"] = call.now + _pool(call)["free_cd"]
    # Without a coin, the totals show the coin's price paid in zeus.
    elif Bag(call).count(SLOT_COIN) or zeus_before - call.account["player_info"]["zeus"] < _spin_price(call):
        Bag(call).spend(SLOT_COIN, 1)


def _spin_price(call):
    return _tables.camp_table(call)["zeus2coin"]


def _produce(call, prize):
    kind, which = prize["t0"], prize["t1"]
    amount = int(prize["t2"] + _hero.level(call) * prize["count_ratio"])

    if kind == Kind.LEGEND and find_piece(call, which, amount):
        _purse.gain(call, zeus=ZEUS_FOR_A_REPEATED_PIECE)
        return {"item": {"common_replace": {"zeus": ZEUS_FOR_A_REPEATED_PIECE}}}

    placed = _goods.give(call, [{**prize, "t2": amount}])
    return {Kind.CURRENCY: {},
            Kind.SCROLL: {"scroll": {which: amount}},
            Kind.SOLDIER: {"soldier": {which: amount}},
            Kind.LEGEND: {"suit": [{"suit_id": which, "sub_id": amount}]}}.get(kind, {"item": placed})
