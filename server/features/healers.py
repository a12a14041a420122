"""Healer points, and the healers that players share in the chat."""

from base import Refusal, login_members, request, seed
from features import _chat, _maps, _tally

DAY = 86400
CLAIMS_PER_PLAYER, CLAIMERS_PER_HEALER = 5, 3
CLAIMED, GONE = 0, 1

# In place of the cost of the lesson's exchange.
FREE = -1
# The client's day number, which it writes as it writes an int.
LONGEST_DAY = len(str(-2**31))


@seed("new")
def healers_closed(call):
    call.account["healer"] = {"count": 0, "client_updated_at": "", "get_shared": []}


@seed("veteran")
def healers_open(call):
    call.account["healer"] |= {"count": 3, "client_updated_at": str(call.now // DAY)}


@login_members
def healer_points(call):
    return {"player_info": {"healer": _describe(call)}}


@request("GetSharedHealer")
def claim_shared_healer(call):
    """A healer is shared by its player's line in the world chat, and claimed while the chat keeps
    it: an id that no line shares is gone, and leaves nothing behind."""
    shared_id, healer = call.body.int("shared_id"), call.account["healer"]
    seq = call.body.int("msg_seq")
    if not any(line["msgType"] == _chat.HEALER and line["from"] == shared_id and line["seq"] == seq
               for line in _chat.history(call, _chat.WORLD)):
        return {"code": GONE}
    claimers = call.world("shared_healers").setdefault(str(shared_id), [])
    if (call.player_id in claimers or len(claimers) >= CLAIMERS_PER_HEALER
            or len(healer["get_shared"]) >= CLAIMS_PER_PLAYER):
        return {"code": GONE}

    claimers.append(call.player_id)
    healer["get_shared"].append(shared_id)
    _tally.add(healer, "count")
    return {"code": CLAIMED, "healer": _describe(call)}


@request("UpdateHealerPoint")
def start_a_day(call):
    day = call.body.text("client_updated_at")
    if len(day) > LONGEST_DAY:
        raise Refusal("the client's day is too long")
    call.account["healer"] |= {"count": call.body.int("healer_point", low=0), "get_shared": [],
                               "client_updated_at": day}


@request("ExchangeAP")
def exchange_for_action_points(call):
    healer, cost = call.account["healer"], call.body.int("cost_healer_point", low=FREE)
    if cost > healer["count"]:
        raise Refusal("too few healer points")

    healer["count"] -= max(cost, 0)
    _maps.set_action_points(call, call.body.int("player_ap", low=0))


def _describe(call):
    return {**call.account["healer"], "get_share_count_max": CLAIMS_PER_PLAYER,
            "share_get_count": CLAIMERS_PER_HEALER, "share_prob": 0.1, "change_ap_prob": 0.5}
