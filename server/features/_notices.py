"""Push notices: `notify(call, player_id, Notice.NEW_REPORT)`."""

import enum


class Notice(enum.IntEnum):
    ANNOUNCEMENT, NEW_REPORT, NEW_DONATION, GIFT, FRIEND = 2, 8, 16, 32, 64


# These light a badge, so they are kept until the client says that they were read; the latest few
# of them, since other players' requests raise them too.
KEPT = (Notice.ANNOUNCEMENT, Notice.GIFT, Notice.FRIEND)
KEPT_UNREAD = 50


def mailbox(call, player_id):
    return call.store.account(player_id).setdefault("notices", {"last_seq": 0, "unread": []})


def notify(call, player_id, kind, **params):
    box = mailbox(call, player_id)
    box["last_seq"] += 1
    notice = {"seq": box["last_seq"], "dt": call.now, "content": {"type": int(kind), "params": params}}
    if kind in KEPT:
        box["unread"][:] = [*box["unread"], notice][-KEPT_UNREAD:]
    call.push("push.msg", notice, [player_id])
