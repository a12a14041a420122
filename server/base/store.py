"""Accounts, tokens, shared documents and answered requests, in SQLite."""

import hashlib
import logging
import secrets
import sqlite3

from base import logins, people, replies
from base.documents import ACCOUNT, FIRST_PLAYER_ID, Unreadable, read, standard_json
from base.fields import Code, Refusal
from base.writable import prove_writable

log = logging.getLogger(__name__)

# How long a request waits in all for its turn at the store, behind this server's other requests
# and another server's on the same folder. A block takes milliseconds, so this is only ever reached
# behind a server that has stopped in the middle of one; it ends well before the game gives up on
# the request, which is then refused, never applied.
WAIT_SECONDS = 10

SCHEMA = """
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, identity TEXT UNIQUE, token TEXT);
    CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, content TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        player INTEGER, uuid TEXT, request TEXT, reply TEXT, UNIQUE (player, uuid, request));
""" + logins.TABLE + ";" + people.TABLE + ";" + people.WATCH


def _digest(token):
    return hashlib.sha256(token.encode(errors="replace")).hexdigest()


class Store(people.People):
    """Use it as a context: what a block changes is kept as a whole, or, if it raises, not at all.
    One thread at a time.

    Each block is one write transaction, begun before its first read, so that several servers can
    share one folder: another server's block waits until this one has ended, and what this one
    read is still so when it writes. Nothing read is kept from one block to the next, but the names
    of documents that cannot be read, each warned of once."""

    def __init__(self, path):
        # The transactions are begun and ended here, not by the module at the first write.
        self._db = sqlite3.connect(path, timeout=WAIT_SECONDS, isolation_level=None,
                                   check_same_thread=False)
        self._db.executescript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;" + SCHEMA)
        self._wait = WAIT_SECONDS
        self._unreadable = set()
        self._forget_block()
        prove_writable(self._db, path)
        self._open_people()

    def within(self, seconds):
        """The next block waits no longer than that for another server's to end, and is refused
        with SERVER_ERROR if it has to, having read and changed nothing."""
        self._wait = max(seconds, 0)
        return self

    def __enter__(self):
        wait, self._wait = self._wait, WAIT_SECONDS
        self._db.execute(f"PRAGMA busy_timeout = {int(wait * 1000)}")
        try:
            self._db.execute("BEGIN IMMEDIATE")
        except sqlite3.OperationalError as error:
            if self._db.in_transaction:
                self._db.execute("ROLLBACK")
            raise Refusal(f"the store is held by another process: {error}", Code.SERVER_ERROR) from None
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
            self._forget_block()

    def _forget_block(self):
        self._open_documents = {}
        self._texts_read = {}
        self._people = None
        self._persons = {}
        self._caught_up = False

    def document(self, name):
        """A dictionary to change in place; empty at first. Being JSON, it keeps keys as text. One
        that cannot be read raises `Unreadable`."""
        if name not in self._open_documents:
            stored = self._one("SELECT CAST(content AS BLOB) FROM documents WHERE name = ?", name)
            try:
                text, document = read(name, b"{}" if stored is None else stored)
            except Unreadable as error:
                self._warn_unreadable(name, error)
                raise Unreadable(f"{name} cannot be read") from None
            self._unreadable.discard(name)
            self._texts_read[name] = text
            self._open_documents[name] = document
        return self._open_documents[name]

    def account(self, player_id):
        return self.document(f"account/{player_id}")

    def is_unreadable(self, name):
        """Whether the document cannot be read, which is warned of."""
        try:
            self.document(name)
        except Unreadable:
            return True
        return False

    def accounts_mentioning(self, player_id):
        """The ids of the accounts whose text holds the player's id, by id, as every one that keeps
        him as a friend or keeps what he wrote does: those are all that need be read for him. Those
        that this block has changed are among them."""
        found = {int(player[1]) for name, _ in self._db.execute(
                     "SELECT name, 0 FROM documents WHERE name GLOB 'account/[0-9]*'"
                     " AND instr(CAST(content AS BLOB), ?) > 0", (str(player_id).encode(),))
                 if (player := ACCOUNT.fullmatch(name))}
        found.update(int(player[1]) for name in self._open_documents if (player := ACCOUNT.fullmatch(name)))
        return sorted(found)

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
        logins.end(self._db, player_id)
        self.account(player_id).clear()

    def issue_token(self, player_id, now):
        """Ends the player's earlier login. Only a digest of the token is stored."""
        token = secrets.token_hex(16)
        self._db.execute("UPDATE players SET token = ? WHERE id = ?", (_digest(token), player_id))
        logins.begin(self._db, player_id, _digest(token), now)
        return token

    def player_of_token(self, token):
        return self._one("SELECT id FROM players WHERE token = ?", _digest(token))

    def confirmed_kept(self, player_id, token, claimed, now):
        """How many of the seconds that the request says failed transfers kept it are believed
        (`logins`)."""
        return logins.confirmed_kept(self._db, player_id, _digest(token), claimed, now)

    def earlier_reply(self, player_id, uuid, request):
        return replies.earlier_reply(self._db, player_id, uuid, request)

    def keep_reply(self, player_id, uuid, request, reply):
        replies.keep_reply(self._db, player_id, uuid, request, reply)

    def _can_log_in(self, player_id):
        return self._one("SELECT 1 FROM players WHERE id = ? AND identity IS NOT NULL", player_id) is not None

    def _warn_unreadable(self, name, error):
        if name not in self._unreadable:
            self._unreadable.add(name)
            log.warning("%s cannot be read: %s", name, error)

    def _save_documents(self):
        """Writes back only the documents that the block changed: a listing reads every account,
        and a request that only reads writes nothing."""
        rows = [(name, text) for name, content in self._open_documents.items()
                if (text := standard_json(content)) != self._texts_read[name]]
        self._db.executemany("INSERT OR REPLACE INTO documents VALUES (?, ?)", rows)
        self._keep_people({int(player[1]): self._open_documents[name]
                           for name, _ in rows if (player := ACCOUNT.fullmatch(name))})

    def _one(self, query, *arguments):
        row = self._db.execute(query, arguments).fetchone()
        return row and row[0]
