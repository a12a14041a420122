"""How often a player may enter the arena, the boss rush and PvP, and what more entries cost."""

from base import Refusal, login_members, request, seed
from features import _hero, _purse, _tables, _tally

DAY = 86400
ARENA, BOSS_RUSH = "wpve", "wboss"
IDLE, MATCHED, WON, LOST = range(4)
MAX_COUNTED_RETRIES = 4


@seed("new")
def no_entries_yet(call):
    for mode in (ARENA, BOSS_RUSH):
        call.account[mode] = {"is_map_valid": False, "map_data": {"limit_times": 2, "buy_cost_base": 50}}
    call.account[BOSS_RUSH]["boss_info"] = {}

    # A fight leaves its "enemy", "enemy_id" and "result" here, for a retry.
    call.account["pvp"] = {"state": IDLE, "round": 0, "revenge": 0, "retry_times": 0}
    _start_day(call)


@login_members
def entries(call):
    if call.account["entries_day"] != call.now // DAY:
        _start_day(call)
    return {mode: call.account[mode] for mode in (ARENA, BOSS_RUSH, "pvp")}


@request("BuyWPVEEnterTime")
def buy_arena_entry(call):
    counters = call.account[ARENA]["map_data"]
    return _buy_entry(call, ARENA, _extra_entry_price(call, counters["buy_cost_base"], counters["buy_times"]))


@request("BuyBossrushEnterTime")
def buy_boss_rush_entry(call):
    rush = call.account[BOSS_RUSH]
    rush["boss_info"] = {}
    rush["map_data"]["boss_id"] = -1

    nth = rush["map_data"]["buy_times"] + 1
    return _buy_entry(call, BOSS_RUSH, 100 * int(nth ** (0.13 * nth + 1.9)))


@request("BuyPVPPlayTimes")
def buy_pvp_attempts(call):
    pvp, prices = call.account["pvp"], _tables.camp_table(call)["other"]
    _purse.pay(call, zeus=_extra_entry_price(call, prices["pvp_play_times_buy_cost"], pvp["buy_play_times"]))
    _tally.add(pvp, "buy_play_times")
    pvp["remain_play_times"] = prices["pvp_play_times_buy"]


@request("PVPLoseRetry")
def retry_lost_fight(call):
    pvp = call.account["pvp"]
    if pvp["state"] != LOST:
        raise Refusal("no fight was lost")

    _purse.pay(call, coins=(pvp["retry_times"] + 1) * _hero.level(call) * 100)
    pvp |= {"state": MATCHED, "retry_times": min(pvp["retry_times"] + 1, MAX_COUNTED_RETRIES)}
    return {member: pvp.get(member) for member in ("enemy", "enemy_id", "result")}


@request("PVPLoseNotRetry")
def accept_defeat(call):
    """A fight may have left the reports and items that end its run under "on_defeat"."""
    pvp = call.account["pvp"]
    pvp |= {"state": IDLE, "round": 0, "revenge": 0, "retry_times": 0}
    return pvp.pop("on_defeat", None)


def _start_day(call):
    call.account["entries_day"] = call.now // DAY
    for mode in (ARENA, BOSS_RUSH):
        call.account[mode]["map_data"] |= {"enter_times": 0, "buy_times": 0}
    call.account["pvp"] |= {"change_times": 0, "buy_play_times": 0,
                            "remain_play_times": _tables.camp_table(call)["other"]["pvp_play_times_buy"]}


def _extra_entry_price(call, base, bought):
    return int((base + 3 * _hero.level(call)) * min(1 + 0.5 * bought, 5) + 0.999999)


def _buy_entry(call, mode, price):
    _purse.pay(call, zeus=price)
    call.account[mode]["is_map_valid"] = False
    counters = call.account[mode]["map_data"]
    _tally.add(counters, "buy_times")
    # The client goes in only while an entry is left.
    counters["enter_times"] = min(counters["enter_times"], counters["limit_times"] - 1)
    return {**_purse.balances(call), f"{mode}_map_data": call.account[mode]["map_data"]}
