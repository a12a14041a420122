"""Logging in and out. What the login reply says about the account comes from the features."""

from base import Refusal, login_members, request

_login_preparers = []

MAX_DEVICE_LENGTH = 128


def before_login(function):
    """`function(call)` may change the account before the login reply is made from it."""
    _login_preparers.append(function)
    return function


@request("GetUnixTimestamp", anonymous=True)
def check_for_update(call):
    return {"timestamp": call.now, "need_update": False}


@request("AccountLogin", anonymous=True)
def log_in(call):
    # A device has one account of each profile, so trying the veteran costs nobody their own game.
    device = call.body.text("device_id")
    if len(device) > MAX_DEVICE_LENGTH:
        raise Refusal("that is no device")
    call.enter_account(f"{call.game.profile}:{device}")
    for prepare in _login_preparers:
        prepare(call)

    return {**call.login_reply(), "session_id": call.store.issue_token(call.player_id, call.now),
            "res_update": _files_to_update(call)}


def _files_to_update(call):
    """An account's "resource_files" are given as {path: {"content": ..., "timestamp": ...}}."""
    known = call.body.get("res_timestamp")
    known = known if isinstance(known, dict) else {}
    return {path: file for path, file in call.account.get("resource_files", {}).items()
            if known.get(path) != file["timestamp"]}


@login_members
def whereabouts(call):
    return {"player_id": call.player_id, "pvp_server": call.game.realtime.gate.address}


@request("Logout")
def log_out(_call):
    """Only a courtesy: the token stays good, since the player may be back in a moment."""
