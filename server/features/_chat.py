"""The chat's channels. A channel is a league, or `WORLD`."""

from features import _leagues, _people

WORLD = None
WORLD_TYPE, LEAGUE_TYPE = 1, 3
KEPT_MESSAGES = 100
# The world's lines of one sender that it keeps. A young hero ends the world's wait for nothing, as
# the game lets him, so one sender could still push everybody else's lines out: his oldest go first.
KEPT_FROM_ONE = 20

# "msgType"
TEXT, SOLDIER_REQUEST, JOINED, LEVEL_UP, HEALER = 0, 2, 100, 110, 135


def history(call, channel):
    """Oldest first."""
    return call.world("chat").setdefault(_key(channel), [])


def post(call, channel, sender_id, content="", *, kind=TEXT, params=None):
    """Stores and pushes a message, and returns its "seq"."""
    messages, sender = history(call, channel), _people.describe(call, sender_id)
    league = _leagues.of(call, sender_id)
    message = {
        "channelType": LEAGUE_TYPE if channel else WORLD_TYPE, "msgType": kind,
        "seq": last_seq(call, channel) + 1, "dt": call.now,
        "content": content, "params": params or {}, "from": sender_id,
        "fromPlayer": {"hero_name": sender["name"], "hero_id": sender["hero_id"], "country": sender["country"],
                       "title": league["members"][str(sender_id)]["title"] if league else 0},
    }
    kept = [*messages, message]
    if not channel:
        own = [each["seq"] for each in kept if each["from"] == sender_id]
        kept = [each for each in kept if each["seq"] not in own[:-KEPT_FROM_ONE]]
    messages[:] = kept[-KEPT_MESSAGES:]
    call.push("chat.msg", message, _audience(call, channel))
    return message["seq"]


def last_seq(call, channel):
    """The "seq" that the channel gave last, whether it still keeps that message or not."""
    messages = history(call, channel)
    return max(messages[-1]["seq"] if messages else 0, call.world("chat_seqs").get(_key(channel), 0))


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


@_people.on_account_deleted
def forget_sender(call, player_id):
    """A deleted player's messages leave every channel. A channel remembers the last "seq" that it
    gave, since a client that still shows his last message would take the next one for it."""
    last_seqs = call.world("chat_seqs")
    for key, messages in call.world("chat").items():
        if messages and messages[-1].get("from") == player_id:
            last_seqs[key] = messages[-1]["seq"]
        messages[:] = [message for message in messages if message.get("from") != player_id]


@_leagues.on_league_gone
def close_channel(call, league_id):
    """A league's channel goes with it."""
    for kept in (call.world("chat"), call.world("chat_seqs")):
        kept.pop(str(league_id), None)


def _key(channel):
    return str(channel["league_id"]) if channel else "world"


def _audience(call, channel):
    return _leagues.member_ids(channel) if channel else call.store.player_ids()
