"""Once a day, a shared post shortens a piece of work."""

from base import Refusal, login_members, request

SECONDS_SAVED = 3600
TROOP_UPGRADE = 4


def today(call):
    return int(call.now // 86400)


def has_shared(call):
    return call.account.get("shared_on") == today(call)


@login_members
def share_speedup(call):
    return {"player_info": {"share_speedup": {"time": SECONDS_SAVED, "is_today_shared": has_shared(call)}}}


def shorten_troop_upgrade(call):
    running = call.account["soldier_upgrade"]
    if not running or running["id"] != call.body.int("soldier_id"):
        raise Refusal("the class is not being upgraded")
    running["ends_at"] = max(running["ends_at"] - SECONDS_SAVED, call.now + 1)


SHORTENERS = {TROOP_UPGRADE: shorten_troop_upgrade}


@request("ShareSpeedup")
def speed_up(call):
    shorten = SHORTENERS.get(call.body.int("target_type"))
    if not shorten or has_shared(call):
        raise Refusal("nothing can be shortened by sharing")

    shorten(call)
    call.account["shared_on"] = today(call)
