"""The chat's channels. A channel is a league, or `WORLD`."""

from features import _leagues, _people

WORLD = None
WORLD_TYPE, LEAGUE_TYPE = 1, 3
KEPT_MESSAGES = 100

# "msgType"
TEXT, SOLDIER_REQUEST, JOINED, LEVEL_UP = 0, 2, 100, 110


def history(call, channel):
    """Oldest first."""
    return call.world("chat").setdefault(str(channel["league_id"]) if channel else "world", [])


def post(call, channel, sender_id, content="", *, kind=TEXT, params=None):
    """Stores and pushes a message, and returns its "seq"."""
    messages, sender = history(call, channel), _people.describe(call, sender_id)
    league = _leagues.of(call, sender_id)
    message = {
        "channelType": LEAGUE_TYPE if channel else WORLD_TYPE, "msgType": kind,
        "seq": messages[-1]["seq"] + 1 if messages else 1, "dt": call.now,
        "content": content, "params": params or {}, "from": sender_id,
        "fromPlayer": {"hero_name": sender["name"], "hero_id": sender["hero_id"], "country": sender["country"],
                       "title": league["members"][str(sender_id)]["title"] if league else 0},
    }
    messages[:] = [*messages, message][-KEPT_MESSAGES:]
    call.push("chat.msg", message, _audience(call, channel))
    return message["seq"]


def show_country(call, player_id, country):
    """A player's flag is his own, not his lines': the lines that he has in the chat show the one
    that he shows now, like those he writes from now on."""
    for messages in call.world("chat").values():
        for message in messages:
            if message["from"] == player_id:
                message["fromPlayer"]["country"] = country


def alter(call, channel, seq, **params):
    """Changes the parameters of a message, if it is still kept."""
    for message in history(call, channel):
        if message["seq"] == seq:
            message["params"] |= params
            call.push("chat.alterHistory", message, _audience(call, channel))


def _audience(call, channel):
    return _leagues.member_ids(channel) if channel else call.store.player_ids()
