"""Logging in and out. What the login reply says about the account comes from the features."""

from base import login_members, request


@request("GetUnixTimestamp", anonymous=True)
def check_for_update(call):
    return {"timestamp": call.now, "need_update": False}


@request("AccountLogin", anonymous=True)
def log_in(call):
    # A device has one account of each profile, so trying the veteran costs nobody their own game.
    call.enter_account(f"{call.game.profile}:{call.body.text('device_id')}")
    return {**call.login_reply(), "session_id": call.store.issue_token(call.player_id)}


@login_members
def whereabouts(call):
    return {"player_id": call.player_id, "pvp_server": call.game.realtime.gate.address}


@request("Logout")
def log_out(_call):
    """Only a courtesy: the token stays good, since the player may be back in a moment."""
