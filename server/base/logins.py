"""When the server last heard from each login plainly: how long a request that arrives now can have
been kept back on the game by failed transfers.

The game sends one request at a time, in the order of its queue, and tells with each how long failed
transfers kept it ("kept"). A request so kept was queued after the last one that went through
plainly had gone, so the game cannot have held it for longer than the server has not heard from it
plainly, but for that request's way to the server.
The moment is kept by the player and the digest of the login's token, in a table beside `players`
rather than in a column of it: an earlier version's server on the folder adds players by that
table's columns in order, and would fail on one more."""

TABLE = """
    CREATE TABLE IF NOT EXISTS plain_contacts (
        player INTEGER PRIMARY KEY, token TEXT NOT NULL, heard_at INTEGER NOT NULL)
"""


def begin(db, player_id, token, now):
    """A new login: everything that it sends is made after its answer, so it is heard from now."""
    _heard(db, player_id, token, now)


def _heard(db, player_id, token, now):
    # Within one second of the clock nothing changes, and a request that reads writes nothing.
    db.execute("INSERT INTO plain_contacts VALUES (?, ?, ?) ON CONFLICT (player) DO UPDATE"
               " SET token = excluded.token, heard_at = excluded.heard_at"
               " WHERE token <> excluded.token OR heard_at <> excluded.heard_at",
               (player_id, token, now))


def end(db, player_id):
    db.execute("DELETE FROM plain_contacts WHERE player = ?", (player_id,))


def confirmed_kept(db, player_id, token, claimed, now):
    """The seconds of `claimed` that the server believes: none further back than the login's last
    request that came with nothing kept. A request that claims nothing is that request from now on.
    A login that this version did not begin, nor hear from plainly since, is believed in nothing.
    The moment goes with the request's other changes, so a refused request leaves the one before
    it, which believes no less."""
    if claimed <= 0:
        _heard(db, player_id, token, now)
        return 0
    row = db.execute("SELECT heard_at FROM plain_contacts WHERE player = ? AND token = ?",
                     (player_id, token)).fetchone()
    return 0 if row is None else min(claimed, max(now - row[0], 0))
