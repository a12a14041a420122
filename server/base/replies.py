"""The replies that the store keeps, so that a request sent again is answered as the first time."""

from base.documents import repaired, standard_json

# The replies kept for a retry, the newest of a player's first, as many as fit in the bytes; the
# newest is kept whatever its size. The largest that the game asks for carry a whole account or a
# mailbox of reports with their replays, and take some hundreds of kilobytes at the most.
KEPT_REPLIES, KEPT_REPLY_BYTES = 100, 4 << 20


def earlier_reply(db, player_id, uuid, request):
    row = db.execute("SELECT reply FROM replies WHERE player = ? AND uuid = ? AND request = ?",
                     (player_id, uuid, request)).fetchone()
    return row and repaired(f"the kept reply of {player_id} to {request}", row[0])


def keep_reply(db, player_id, uuid, request, reply):
    db.execute("INSERT INTO replies VALUES (?, ?, ?, ?)", (player_id, uuid, request, standard_json(reply)))
    db.execute(
        "DELETE FROM replies WHERE rowid IN (SELECT rowid FROM ("
        " SELECT rowid, ROW_NUMBER() OVER newest AS place,"
        " SUM(LENGTH(CAST(reply AS BLOB))) OVER newest AS bytes"
        " FROM replies WHERE player = ? WINDOW newest AS (ORDER BY rowid DESC))"
        " WHERE place > ? OR (place > 1 AND bytes > ?))",
        (player_id, KEPT_REPLIES, KEPT_REPLY_BYTES))
