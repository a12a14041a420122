"""Accounts, tokens, shared documents and answered requests, in SQLite."""

import hashlib
import json
import logging
import secrets
import sqlite3
import sys

from base.fields import SURROGATE, SURROGATE_ESCAPE, is_whole_unicode

log = logging.getLogger(__name__)

FIRST_PLAYER_ID = 10001
# The replies kept for a retry, the newest of a player's first, as many as fit in the bytes; the
# newest is kept whatever its size. The largest that the game asks for carry a whole account or a
# mailbox of reports with their replays, and take some hundreds of kilobytes at the most.
KEPT_REPLIES, KEPT_REPLY_BYTES = 100, 4 << 20
# How long a block waits for another server on the same folder to end its own. A block takes
# milliseconds, so this is only ever reached by a server that has stopped in the middle of one.
WAIT_SECONDS = 60

_SCHEMA = """
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, identity TEXT UNIQUE, token TEXT);
    CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, content TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        player INTEGER, uuid TEXT, request TEXT, reply TEXT, UNIQUE (player, uuid, request));
"""


def standard_json(content):
    """Refuses NaN, the infinities and text that is not whole Unicode, which would make every later
    reply that carries them unreadable to the client: the block that stored one fails and is rolled
    back instead. Escaped as ASCII, as it is kept, a lone surrogate would pass unseen."""
    text = json.dumps(content, allow_nan=False)
    if SURROGATE_ESCAPE.search(text) and not is_whole_unicode(content):
        raise ValueError("text that is not whole Unicode")
    return text


def _read_document(name, content):
    """A number that is not finite, or too large for a double, can only have been stored before
    the store refused them. It reads as 0, so that the document is standard JSON again and the
    replies that carry it are readable: otherwise its player could never log in."""
    def repaired(text):
        log.warning("%s held the number %.20s, which now reads 0", name, text)
        return 0

    def whole(text):
        value = int(text)
        return value if abs(value) <= sys.float_info.max else repaired(text)

    document = json.loads(content, parse_constant=repaired, parse_int=whole)
    return _whole_text(name, document) if SURROGATE_ESCAPE.search(content) else document


def _whole_text(name, document):
    """A lone surrogate, in a value or in a key, can only have been stored before the store refused
    them. It reads as U+FFFD, as the client shows any text that it cannot decode."""
    text, count = SURROGATE.subn("\ufffd", json.dumps(document, ensure_ascii=False))
    if not count:
        return document
    log.warning("%s held %d lone surrogates, which now read U+FFFD", name, count)
    return json.loads(text)


def _digest(token):
    return hashlib.sha256(token.encode(errors="replace")).hexdigest()


class Store:
    """Use it as a context: what a block changes is kept as a whole, or, if it raises, not at all.
    One thread at a time.

    Each block is one write transaction, begun before its first read, so that several servers can
    share one folder: another server's block waits until this one has ended, and what this one
    read is still so when it writes. Nothing read is kept from one block to the next."""

    def __init__(self, path):
        # The transactions are begun and ended here, not by the module at the first write.
        self._db = sqlite3.connect(path, timeout=WAIT_SECONDS, isolation_level=None,
                                   check_same_thread=False)
        self._db.executescript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;" + _SCHEMA)
        self._open_documents = {}
        self._texts_read = {}

    def __enter__(self):
        self._db.execute("BEGIN IMMEDIATE")
        return self

    def __exit__(self, error_type, *_):
        try:
            if error_type is None:
                self._save_documents()
                self._db.execute("COMMIT")
        finally:
            if self._db.in_transaction:
                self._db.execute("ROLLBACK")
            # Let go of them once the other servers may go on.
            self._open_documents = {}
            self._texts_read = {}

    def document(self, name):
        """A dictionary to change in place; empty at first. Being JSON, it keeps keys as text."""
        if name not in self._open_documents:
            content = self._one("SELECT content FROM documents WHERE name = ?", name) or "{}"
            self._texts_read[name] = content
            self._open_documents[name] = _read_document(name, content)
        return self._open_documents[name]

    def account(self, player_id):
        return self.document(f"account/{player_id}")

    def player_ids(self):
        """The accounts that can still log in: a retired one keeps its row only so that its id is
        never given again."""
        return [row[0] for row in
                self._db.execute("SELECT id FROM players WHERE identity IS NOT NULL ORDER BY id")]

    def is_retired(self, player_id):
        """Whether the id was an account's that can no longer log in."""
        return self._one("SELECT 1 FROM players WHERE id = ? AND identity IS NULL", player_id) is not None

    def find_player(self, identity):
        return self._one("SELECT id FROM players WHERE identity = ?", identity)

    def add_player(self, identity):
        player_id = self._one("SELECT MAX(id) + 1 FROM players") or FIRST_PLAYER_ID
        self._db.execute("INSERT INTO players VALUES (?, ?, NULL)", (player_id, identity))
        return player_id

    def retire_player(self, player_id):
        """Nobody can log in to the account again, and its id is never reused."""
        self._db.execute("UPDATE players SET identity = NULL, token = NULL WHERE id = ?",
                         (player_id,))
        self.account(player_id).clear()

    def issue_token(self, player_id):
        """Ends the player's earlier login. Only a digest of the token is stored."""
        token = secrets.token_hex(16)
        self._db.execute("UPDATE players SET token = ? WHERE id = ?", (_digest(token), player_id))
        return token

    def player_of_token(self, token):
        return self._one("SELECT id FROM players WHERE token = ?", _digest(token))

    def earlier_reply(self, player_id, uuid, request):
        reply = self._one("SELECT reply FROM replies WHERE player = ? AND uuid = ? AND request = ?",
                          player_id, uuid, request)
        return reply and _read_document(f"the kept reply of {player_id} to {request}", reply)

    def keep_reply(self, player_id, uuid, request, reply):
        self._db.execute("INSERT INTO replies VALUES (?, ?, ?, ?)",
                         (player_id, uuid, request, standard_json(reply)))
        self._db.execute(
            "DELETE FROM replies WHERE rowid IN (SELECT rowid FROM ("
            " SELECT rowid, ROW_NUMBER() OVER newest AS place,"
            " SUM(LENGTH(CAST(reply AS BLOB))) OVER newest AS bytes"
            " FROM replies WHERE player = ? WINDOW newest AS (ORDER BY rowid DESC))"
            " WHERE place > ? OR (place > 1 AND bytes > ?))",
            (player_id, KEPT_REPLIES, KEPT_REPLY_BYTES))

    def _save_documents(self):
        """Writes back only the documents that the block changed: a listing reads every account,
        and a request that only reads writes nothing."""
        rows = [(name, text) for name, content in self._open_documents.items()
                if (text := standard_json(content)) != self._texts_read[name]]
        self._db.executemany("INSERT OR REPLACE INTO documents VALUES (?, ?)", rows)

    def _one(self, query, *arguments):
        row = self._db.execute(query, arguments).fetchone()
        return row and row[0]
