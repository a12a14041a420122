"""The coins that the camp hands out: the salary, and those that soldiers carry about."""

from base import Refusal, login_members, request
from features import _achievements, _daily, _purse

PICK_UPS_A_DAY = 600

# Half an hour, less the time for which the report of the last salary may have waited.
SECONDS_BETWEEN_SALARIES = 1800 - 60


def picked_up_today(call):
    day = call.now // _daily.DAY
    if call.account.get("pick_ups", {}).get("day") != day:
        call.account["pick_ups"] = {"day": day, "coins": 0}
    return call.account["pick_ups"]


@login_members
def pick_up_budget(call):
    return {"player_info": {"pickup_money": PICK_UPS_A_DAY - picked_up_today(call)["coins"]}}


@request("PickUpMoney")
def pick_up_money(call):
    today = picked_up_today(call)
    today["coins"] += call.body.int("add_money", low=0, high=PICK_UPS_A_DAY - today["coins"])
    _purse.accept_totals(call, call.body)


@request("GetSalary")
def get_salary(call):
    if call.now - call.account["salary_taken_at"] < SECONDS_BETWEEN_SALARIES:
        raise Refusal("no salary is due yet")

    call.account["salary_taken_at"] = call.now
    call.account["player_info"]["salary_delta"] = 0
    _purse.accept_totals(call, call.body)
    _achievements.add(call, _achievements.Achievement.SALARY_HITS, 1)
