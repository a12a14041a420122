"""Chat and push notices, on the real-time link."""

from base import Refusal, login_members, route, seed
from features import _chat, _leagues, _notices, chat_shares
from features._people import GARRICK, ISOLDE

# As long as the chat's box lets one type, in characters (code points), as the box counts them.
MAX_LINE_LENGTH = 256
MAX_PAGE = 50


@seed("new")
def small_talk(call):
    if not _chat.history(call, _chat.WORLD):
        _chat.post(call, _chat.WORLD, ISOLDE, "Does anybody know a way past the ogre?")
        _chat.post(call, _chat.WORLD, GARRICK, "Shields in front, archers behind. And bring potions!")


@login_members
def cooldown(call):
    return {"world_chat_cd": max(call.account.get("world_chat_ready_at", 0) - call.now, 0)}


@route("chat.chatHandler.send")
def send_line(call):
    line = call.body.text("content")
    if call.body.int("msgType") != _chat.TEXT or not 0 < len(line) <= MAX_LINE_LENGTH:
        raise Refusal("players send short lines of text only")
    channel = _channel(call)
    if channel is _chat.WORLD:
        chat_shares.start_world_wait(call)
    return {"seq": _chat.post(call, channel, call.player_id, line)}


@route("chat.chatHandler.getHistory")
def latest_lines(call):
    count = call.body.int("count", low=1, high=MAX_PAGE)
    return {"msgs": _chat.history(call, _channel(call))[::-1][:count]}


@route("push.pushHandler.getMsgs")
def unread_notices(call):
    return {"msgs": _notices.mailbox(call, call.player_id)["unread"][::-1]}


@route("push.pushHandler.setReadMsgs")
def mark_notices_read(call):
    box, read = _notices.mailbox(call, call.player_id), call.body.list("seqs")
    if not all(type(seq) is int for seq in read):
        raise Refusal("a notice is named by its seq")
    box["unread"] = [notice for notice in box["unread"] if notice["seq"] not in read]
    return {}


def _channel(call):
    kind = call.body.int("channelType")
    if kind == _chat.WORLD_TYPE:
        return _chat.WORLD

    league = _leagues.own(call)
    if kind != _chat.LEAGUE_TYPE or call.body.int("channelId") != league["league_id"]:
        raise Refusal("the player is not in that channel")
    return league
