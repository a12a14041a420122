"""The rewards of the activities: the login calendar, levels, maps and the sums bought or spent."""

import functools

from base import Refusal, before_request, operation, request
from features import _goods, _hero, _payouts, _tally
from features._reports import window
from features._rewards import offer, take_rewards
from features.offers import DAYS_IN_A_WEEK, FIRST_WEEK, LATER_WEEKS
from features.store import bought_today

TAKE_DAILY, TAKE_LEVEL, TAKE_MAP, TAKE_CANDIDATE = 28, 29, 30, 31
PURCHASES, SPENDING, DAILY_PURCHASES, MAPS, LEVELS = 11, 12, 19, 23, 24
# The occasions of the mails that bring the coins of a claimed sum that the purse cannot hold.
SUM_MAILS = {PURCHASES: _payouts.PURCHASES_MAIL, DAILY_PURCHASES: _payouts.PURCHASES_MAIL,
             SPENDING: _payouts.SPENDING_MAIL}


def _operation(call, type_id):
    """The claims come through the commit queue, and the game makes none once its operation ends."""
    attr = _goods.current_operation(call, type_id, late=window(call))
    if attr is None:
        raise Refusal(f"operation {type_id} does not run")
    return attr


def _as_rewards(triples):
    return [_goods.as_reward(each) for each in triples]


def _daily_state(call):
    """The day of the reward that waits, counted from 1 in its week, and whether it is later weeks."""
    state = call.account["daily_award"]
    if state["last_day"] == _goods.today(call):
        raise Refusal("today's reward is taken")
    week, day = divmod(state["taken"], DAYS_IN_A_WEEK)
    return week > 0, day + 1


def _note_daily(call):
    state = call.account["daily_award"]
    _tally.add(state, "taken")
    state["last_day"] = _goods.day_of_claim(
        call, lambda yesterday: state["last_day"] is None or state["last_day"] < yesterday)


@operation("CommitBagOps", TAKE_DAILY)
def take_daily_reward(call, op):
    later, day = _daily_state(call)
    if later or op.int("day") != day:
        raise Refusal(f"day {op['day']} is not the day of the reward")
    rewards = _as_rewards(_operation(call, FIRST_WEEK)["days"][str(day)])
    take_rewards(call, rewards, op.object("produce"))
    _note_daily(call)


@operation("CommitBagOps", TAKE_CANDIDATE)
def take_daily_candidate(call, op):
    later, day = _daily_state(call)
    candidates = _operation(call, LATER_WEEKS)["days"][str(day)]
    index = op.int("index", low=0, high=len(candidates) - 1)
    if not later:
        raise Refusal("the first week has no candidates")
    produce = op.object("produce")
    entry = {"0": produce[str(index)] if str(index) in produce else produce.get("0")}
    take_rewards(call, [_goods.as_reward(candidates[index])], type(produce)(entry))
    _note_daily(call)


@before_request
def offer_due_milestones(call):
    """The bag's operations 29 and 30 take rewards that are on offer: those of a level reached or a
    map cleared are offered as they are claimed, once."""
    if call.name != "CommitBagOps":
        return
    for op in call.body.objects("operations", []):
        kind = op.int("op")
        if kind == TAKE_LEVEL:
            key = op.int("level")
            _offer(call, LEVELS, key, f"level/{key}", _hero.level(call) >= key)
        elif kind == TAKE_MAP:
            key = op.int("map_id")
            _offer(call, MAPS, key, f"map/{key}", key in call.account["world"].get("finished", []))


def _offer(call, type_id, key, offer_key, reached):
    taken = call.account["activity_info"][str(type_id)]["accepted"]
    entry = (_goods.current_operation(call, type_id, late=window(call)) or {}).get(str(key))
    if entry is None or key in taken or not reached:
        return
    taken.append(key)
    offer(call, offer_key, _as_rewards(entry["content"]))


def _accept_sum(call, type_id, stored, levels):
    key = call.body.int("accum_id")
    rewards = levels.get(str(key))
    if rewards is None or stored["sum"] < key or key in stored["accepted"]:
        raise Refusal(f"sum {key} is not reached")
    stored["accepted"].append(key)
    _give_claimed(call, rewards, type_id)


@request("AcceptPurchaseAccum")
def accept_purchase_sum(call):
    _accept_sum(call, PURCHASES, call.account["purchase_accum"], _operation(call, PURCHASES)["details"])


@request("AcceptConsumeAccum")
def accept_spending_sum(call):
    _accept_sum(call, SPENDING, call.account["consume_accum"], _operation(call, SPENDING)["details"])


@request("AcceptPurchaseAccumDay")
def accept_daily_sum(call):
    key = call.body.int("accum_id")
    stored = call.account["purchase_accum_day"]
    # A claim of the day's last seconds that was held back past midnight is of that day.
    day = _goods.day_of_claim(call, lambda yesterday: stored["dt"] // _goods.DAY == yesterday
                              and stored["sum"] >= key and key not in stored["accum_list"])
    today = stored if day < _goods.today(call) else bought_today(call)
    days = _operation(call, DAILY_PURCHASES)
    # Monday first, as the client counts; the epoch was a Thursday.
    rewards = days[(day + 3) % 7]["details"].get(str(key))
    if rewards is None or today["sum"] < key or key in today["accum_list"]:
        raise Refusal(f"today's sum {key} is not reached")
    # As the client does, the level and the one below it are recorded.
    today["accum_list"] += [key, key - 1]
    _give_claimed(call, rewards, DAILY_PURCHASES)


def _give_claimed(call, rewards, type_id):
    """The client adds nothing for a claimed sum and awaits no reply: it hears of the reward when it
    next logs in, and of the coins that its purse cannot hold then by a mail."""
    _goods.give(call, rewards, gain=functools.partial(_payouts.gain_at_next_login, mail=SUM_MAILS[type_id]))
