"""What the login says of the daily reward, the gift packs and the accumulations."""

from base import Refusal, login_members, request, seed
from features import _goods

FIRST_WEEK, LATER_WEEKS = 10, 14
DAYS_IN_A_WEEK = 7

# A limited sale runs for a day, and may be offered again after a week.
SHOW_TIME = _goods.DAY
REST_TIME = 7 * _goods.DAY
LIMITED_PRIORITY = 18


@seed("new")
def no_offers_taken(call):
    call.account.update({"daily_award": {"taken": 0, "last_day": None},
                         "giftpacks": {},
                         "activity_info": {"23": {"accepted": []}, "24": {"accepted": []}}})


def pack_records(call):
    sections = call.package.table("configs/giftpack.conf")["giftpacks"]
    return {key: record for section in sections.values() for key, record in section.items()}


def pack_state(call, key):
    return call.account["giftpacks"].setdefault(key, {"shown_at": None, "buy_count": 0})


def _describe_pack(call, key):
    state = pack_state(call, key)
    since = REST_TIME if state["shown_at"] is None else call.now - state["shown_at"]
    unbought = state["buy_count"] == 0
    return {"isTimeAvail": unbought and since >= REST_TIME,
            "leftShowTime": max(SHOW_TIME - since, 0) if unbought else 0,
            "totalShowTime": SHOW_TIME, "priority": LIMITED_PRIORITY,
            "stat": {"buy_count": state["buy_count"]}}


def _daily_award(call):
    state = call.account["daily_award"]
    accepted = state["last_day"] == _goods.today(call)
    week, day = divmod(state["taken"] - accepted, DAYS_IN_A_WEEK)

    operation = _goods.current_operation(call, LATER_WEEKS if week else FIRST_WEEK)
    if operation is None:
        return {"daily_award": {"over": 0, "accepted": 1}}

    rewards = [_goods.as_reward(each) for each in operation["days"][str(day + 1)]]
    award = {"accepted": int(accepted), "day": day + 1}
    if week:
        return {"daily_award": {"over": 1}, "daily_award_loop": {**award, "candidates": rewards}}
    return {"daily_award": {**award, "over": 0, "content": rewards}}


@login_members
def offers(call):
    return {"giftpack": {key: _describe_pack(call, key) for key in pack_records(call)},
            "activity_info": {**call.account["activity_info"], str(FIRST_WEEK): {"priority": 20}},
            **_daily_award(call)}


@request("OnShowGiftpack")
def start_offer(call):
    key = call.body.text("pack_id")
    if key not in pack_records(call):
        raise Refusal("there is no such gift pack")
    pack_state(call, key)["shown_at"] = call.now
