"""The timed buffs that the world map's advertisement boxes hold."""

from base import login_members, request

SECONDS = 1800


@login_members
def running_blessings(call):
    return {"player_info": {"state_buff": [
        {"buff_id": int(buff_id), "left_time": buff["until"] - call.now, "doubled": buff["doubled"]}
        for buff_id, buff in call.account.get("blessings", {}).items() if buff["until"] > call.now]}}


@request("ClaimAdsboxStateBuff")
def claim_blessing(call):
    buff_id = call.body.int("buff_id", low=1, high=4)
    call.account.setdefault("blessings", {})[str(buff_id)] = {
        "until": call.now + SECONDS, "doubled": int(call.body.bool("doubled"))}
