"""Once a day, a shared post shortens a piece of work."""

from base import Refusal, login_members, request
from features._items import IDENTIFYING, RECYCLING
from features.smithy import WorkSlots

SECONDS_SAVED = 3600
IDENTIFY, RECYCLE, FORGE, TROOP_UPGRADE = 1, 2, 3, 4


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
    return shorten(call, running, "ends_at")


def shorten(call, work, end="finish_at"):
    """Whether the work still ran. The game counts its time down by itself, and may share for work
    that has ended here a moment before: nothing is shortened then, and the day's share is not
    spent, where a refusal would send the game to the login."""
    if work[end] <= call.now:
        return False
    work[end] = max(work[end] - SECONDS_SAVED, call.now + 1)
    return True


def smithy_work(kind):
    def shorten_work(call):
        slots = WorkSlots(call)
        piece = slots.items[slots.named(call.body, "equip_guid", lambda work: work.get("work") == kind)]
        if piece.get("work") != kind:
            raise Refusal("the piece is not at that work")
        return shorten(call, piece)
    return shorten_work


def shorten_forging(call):
    work = call.account["items"]["equip_compose"].get(str(call.body.int("equip_grid")))
    if work is None:
        raise Refusal("nothing is being forged there")
    return shorten(call, work)


SHORTENERS = {IDENTIFY: smithy_work(IDENTIFYING), RECYCLE: smithy_work(RECYCLING),
              FORGE: shorten_forging, TROOP_UPGRADE: shorten_troop_upgrade}


@request("ShareSpeedup")
def speed_up(call):
    shorten = SHORTENERS.get(call.body.int("target_type"))
    if not shorten or has_shared(call):
        raise Refusal("nothing can be shortened by sharing")

    if shorten(call):
        call.account["shared_on"] = today(call)
