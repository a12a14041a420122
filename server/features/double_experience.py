"""The tomes of double experience: the server keeps their time, so that a fight pays what its
result shows, and a new login counts down from what is left."""

from base import login_members
from features import _tables, _tally

FIRST_TOME, LAST_TOME = 207, 209


def lengthen(call, item_type):
    """A tome read now adds its hours to what is left of the last one."""
    tomes = _tables.camp_table(call)["other"]["item_exp_double"]
    seconds = tomes.get(str(item_type), {}).get("cd", 0)
    call.account["exp_double_until"] = call.now + _tally.capped(seconds_left(call), seconds)


def seconds_left(call):
    return max(call.account.get("exp_double_until", 0) - call.now, 0)


def ran_within(call, seconds):
    """Whether a tome's time ran at any of the last `seconds`."""
    return call.account.get("exp_double_until", 0) > call.now - seconds


@login_members
def time_left(call):
    return {"exp_double_cd": seconds_left(call)}
