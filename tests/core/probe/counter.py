"""A feature for the tests of the server link: a counter, reached in every way there is."""

import json

from base import Refusal, login_members, operation, request, route, seed


@seed("new")
def start_at_zero(call):
    call.account["counter"] = 0


@seed("veteran")
def add_head_start(call):
    call.account["counter"] += 100


@login_members
def report_counter(call):
    return {"probe": {"counter": call.account["counter"], "kept": call.account.get("kept")}}


@request("Count", ack=1)
def count(call):
    call.account["counter"] += call.body.int("by", 1)
    call.push("probe.counted", {"counter": call.account["counter"]})
    if call.account["counter"] > 1000:
        raise Refusal("too high", code=7)
    return {"counter": call.account["counter"], "echo": call.body.get("echo")}


@request("Keep")
def keep(call):
    """Keeps any number, times "times", in the account, or only tells it in the reply."""
    kept = call.body.number("value") * call.body.number("times", 1)
    if call.body.bool("told", False):
        return {"kept": kept}
    call.account["kept"] = kept
    return None


@request("Spoil")
def spoil(call):
    """Leaves NaN and a number too large for a double in the account, and NaN and a lone half of a
    surrogate pair in the replies kept for its retries, as the store once let them be kept."""
    name = f"account/{call.player_id}"
    spoilt = json.dumps(call.store.document(name)).replace('"counter": ', '"kept": NaN, "counter": ' + "9" * 400)
    call.store._open_documents.pop(name)
    call.store._db.execute("UPDATE documents SET content = ? WHERE name = ?", (spoilt, name))
    call.store._db.execute("UPDATE replies SET reply = ? WHERE player = ?",
                           ('{"ack_code": 0, "kept": NaN, "note": "a\\ud800"}', call.player_id))


@request("Written")
def written(call):
    """How many rows the server has written so far."""
    return {"rows": call.store._db.total_changes}


@request("KeptReplies")
def kept_replies(call):
    """The bytes of the replies kept for the retries of the player's requests."""
    (kept,), = call.store._db.execute(
        "SELECT TOTAL(LENGTH(CAST(reply AS BLOB))) FROM replies WHERE player = ?", (call.player_id,))
    return {"bytes": int(kept)}


@request("KeepHalf")
def keep_half(call):
    """Makes a lone half of a surrogate pair, which no client can send, and keeps it "in" the
    account, as a key of it, in the reply or in a push."""
    half, place = "x\ud800", call.body.text("in")
    if place == "reply":
        return {"kept": half}
    if place == "push":
        call.push("probe.counted", {"counter": half})
    elif place == "key":
        call.account[half] = 1
    else:
        call.account["kept"] = half
    return None


@request("SpoilText")
def spoil_text(call):
    """Leaves lone halves of surrogate pairs in a value and in a key of the account, as the store
    once let them be kept."""
    name = f"account/{call.player_id}"
    spoilt = json.dumps(call.store.document(name)).replace(
        '"counter": ', '"kept": "a\\ud800b", "\\udc00": 1, "counter": ')
    call.store._open_documents.pop(name)
    call.store._db.execute("UPDATE documents SET content = ? WHERE name = ?", (spoilt, name))


@operation("CountOps", 0, 1)
def count_operation(call, op):
    call.account["counter"] += op.int("num")


@route("probe.counterHandler.get")
def get_counter(call):
    return {"counter": call.account["counter"]}
