"""Accounts, tokens, shared documents and answered requests, in SQLite."""

import hashlib
import json
import logging
import re
import secrets
import sqlite3
import sys

from base.fields import SURROGATE, SURROGATE_ESCAPE, Code, Refusal, is_whole_unicode

log = logging.getLogger(__name__)

FIRST_PLAYER_ID = 10001
# The replies kept for a retry, the newest of a player's first, as many as fit in the bytes; the
# newest is kept whatever its size. The largest that the game asks for carry a whole account or a
# mailbox of reports with their replays, and take some hundreds of kilobytes at the most.
KEPT_REPLIES, KEPT_REPLY_BYTES = 100, 4 << 20
# How long a request waits in all for its turn at the store, behind this server's other requests
# and another server's on the same folder. A block takes milliseconds, so this is only ever reached
# behind a server that has stopped in the middle of one; it ends well before the game gives up on
# the request, which is then refused, never applied.
WAIT_SECONDS = 10

_PEOPLE_SCHEMA = """
    CREATE TABLE IF NOT EXISTS people (
        player INTEGER PRIMARY KEY, folded_name TEXT, hero_id, name, level, medal, country);
    CREATE INDEX IF NOT EXISTS people_by_name ON people (folded_name);
"""
SCHEMA = """
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, identity TEXT UNIQUE, token TEXT);
    CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, content TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS replies (
        player INTEGER, uuid TEXT, request TEXT, reply TEXT, UNIQUE (player, uuid, request));
""" + _PEOPLE_SCHEMA
# Of "people": what the others see of each account, kept in step with it by every block that
# changes it, so that a listing of players or a check of names reads no account. A store whose
# version is lower, kept before it had the table or filled by other means, has it built again.
PEOPLE_VERSION = 2
_ACCOUNT = re.compile(r"account/(\d+)")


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


# What "people" keeps of each account, in its columns' order.
PERSON = ("hero_id", "name", "level", "medal", "country")
_PERSON = ", ".join(f"people.{key}" for key in PERSON)


def _column(value):
    """A value as a column holds it: what no account has in these members but a number or a text,
    such as a list, as its JSON."""
    return value if value is None or type(value) in (int, float, str) else json.dumps(value)


def _person(document):
    """The members of an account by which the others see its player, or None for an account that
    has none to show, as a retired one."""
    hero, info = document.get("hero"), document.get("player_info")
    if not isinstance(hero, dict) or not isinstance(info, dict):
        return None
    return {"hero_id": hero.get("hero_id"), "name": str(hero.get("name", "")), "level": hero.get("level"),
            "medal": info.get("medal"), "country": info.get("country")}


class Unreadable(ValueError):
    """A stored document that damage has left unreadable."""


class NotWritable(Exception):
    """The store's folder or database cannot be written."""


def _digest(token):
    return hashlib.sha256(token.encode(errors="replace")).hexdigest()


class Store:
    """Use it as a context: what a block changes is kept as a whole, or, if it raises, not at all.
    One thread at a time.

    Each block is one write transaction, begun before its first read, so that several servers can
    share one folder: another server's block waits until this one has ended, and what this one
    read is still so when it writes. Nothing read is kept from one block to the next, but the names
    of documents that damage has left unreadable, each warned of once."""

    def __init__(self, path):
        # The transactions are begun and ended here, not by the module at the first write.
        self._db = sqlite3.connect(path, timeout=WAIT_SECONDS, isolation_level=None,
                                   check_same_thread=False)
        self._db.executescript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;" + SCHEMA)
        self._wait = WAIT_SECONDS
        self._open_documents = {}
        self._texts_read = {}
        self._people = None
        self._persons = {}
        self._unreadable = set()
        self._prove_writable(path)
        if self._one("PRAGMA user_version") < PEOPLE_VERSION:
            self._index_people()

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
            self._open_documents = {}
            self._texts_read = {}
            self._people = None
            self._persons = {}

    def document(self, name):
        """A dictionary to change in place; empty at first. Being JSON, it keeps keys as text. One
        that damage has left unreadable raises `Unreadable`."""
        if name not in self._open_documents:
            content = self._one("SELECT content FROM documents WHERE name = ?", name) or "{}"
            try:
                document = _read_document(name, content)
            except (ValueError, RecursionError) as error:
                if name not in self._unreadable:
                    self._unreadable.add(name)
                    log.warning("%s cannot be read: %s", name, error)
                raise Unreadable(f"{name} cannot be read") from None
            self._unreadable.discard(name)
            self._texts_read[name] = content
            self._open_documents[name] = document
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

    def person(self, player_id):
        """What the others see of a player who can log in: "hero_id", "name", "level", "medal" and
        "country", as his account has them now. None for an id that is nobody's who can, and for an
        account that damage has left unreadable, which is warned of."""
        name = f"account/{player_id}"
        if name in self._open_documents:
            return _person(self._open_documents[name]) if self._can_log_in(player_id) else None
        if self._people is not None and player_id in self._people:
            return self._people[player_id]
        if player_id not in self._persons:
            # Once a block: damage on disk may come at any time, and SQLite weighs a whole account
            # in microseconds.
            row = self._db.execute(
                f"SELECT {_PERSON}, json_valid(content) FROM people"
                " JOIN players ON id = player LEFT JOIN documents ON documents.name = ?"
                " WHERE player = ? AND identity IS NOT NULL", (name, player_id)).fetchone()
            self._persons[player_id] = row and self._readable_person(player_id, row[:-1], row[-1])
        return self._persons[player_id]

    def people(self):
        """`person` of everybody who can log in and has an account to show, by id, for a listing.
        This reads no account: one whose damage a request has met before is left out."""
        if self._people is None:
            rows = self._db.execute(f"SELECT player, {_PERSON} FROM people JOIN players ON id = player"
                                    " WHERE identity IS NOT NULL ORDER BY player")
            self._people = {player_id: dict(zip(PERSON, person)) for player_id, *person in rows.fetchall()
                            if f"account/{player_id}" not in self._unreadable}
        everybody = dict(self._people)
        for name, document in self._open_documents.items():
            if not (player := _ACCOUNT.fullmatch(name)):
                continue
            player_id = int(player[1])
            if (person := _person(document) if self._can_log_in(player_id) else None) is None:
                everybody.pop(player_id, None)
            else:
                everybody[player_id] = person
        return dict(sorted(everybody.items()))

    def search_people(self, keyword, no_hero, most):
        """The ids of at most `most` players who can log in, have a hero (whose "hero_id" is not
        `no_hero`) and are called so or have that id, by id: `keyword` in the name, in any case of
        letters, or the id's text. This reads no account."""
        folded, found = keyword.casefold(), {}
        open_ids = {int(player[1]) for name in self._open_documents if (player := _ACCOUNT.fullmatch(name))}
        # Rows passed over below leave their places to the next: whoever asks for more when fewer
        # come back takes it that no more match.
        passed_over = len(open_ids) + sum(1 for name in self._unreadable if _ACCOUNT.fullmatch(name))
        rows = self._db.execute(
            "SELECT player FROM people JOIN players ON id = player WHERE identity IS NOT NULL"
            " AND (instr(folded_name, ?) > 0 OR CAST(player AS TEXT) = ?) AND hero_id IS NOT NULL"
            " AND hero_id != ? ORDER BY player LIMIT ?", (folded, folded, no_hero, most + passed_over))
        for player_id, in rows.fetchall():
            if player_id not in open_ids and f"account/{player_id}" not in self._unreadable:
                found[player_id] = True
        for player_id in open_ids:
            person = self.person(player_id)
            if person and person["hero_id"] not in (None, no_hero) \
                    and (folded in person["name"].casefold() or folded == str(player_id)):
                found[player_id] = True
        return sorted(found)[:most]

    def is_unreadable(self, name):
        """Whether damage has left the document unreadable, which is warned of."""
        try:
            self.document(name)
        except Unreadable:
            return True
        return False

    def is_name_taken(self, name, player_id):
        """Whether another player who can log in has a hero called so, in any case of letters."""
        folded = name.casefold()
        rows = self._db.execute(
            "SELECT player FROM people JOIN players ON id = player"
            " WHERE folded_name = ? AND identity IS NOT NULL AND player != ?", (folded, player_id))
        if any(f"account/{other}" not in self._open_documents for other, in rows.fetchall()):
            return True
        return any((person := _person(document)) and person["name"].casefold() == folded
                   for name, document in self._open_documents.items()
                   if (other := _ACCOUNT.fullmatch(name)) and int(other[1]) != player_id
                   and self._can_log_in(int(other[1])))

    def _can_log_in(self, player_id):
        return self._one("SELECT 1 FROM players WHERE id = ? AND identity IS NOT NULL", player_id) is not None

    def _readable_person(self, player_id, person, valid):
        # What SQLite takes for no JSON may still be a document that reads repaired.
        if valid:
            self._unreadable.discard(f"account/{player_id}")
        else:
            try:
                self.document(f"account/{player_id}")
            except Unreadable:
                return None
        return dict(zip(PERSON, person))

    def _save_documents(self):
        """Writes back only the documents that the block changed: a listing reads every account,
        and a request that only reads writes nothing."""
        rows = [(name, text) for name, content in self._open_documents.items()
                if (text := standard_json(content)) != self._texts_read[name]]
        self._db.executemany("INSERT OR REPLACE INTO documents VALUES (?, ?)", rows)
        for name, _ in rows:
            if player := _ACCOUNT.fullmatch(name):
                self._keep_person(int(player[1]), self._open_documents[name])

    def _keep_person(self, player_id, document):
        if (person := _person(document)) is None:
            self._db.execute("DELETE FROM people WHERE player = ?", (player_id,))
        else:
            self._db.execute("INSERT OR REPLACE INTO people VALUES (?, ?, ?, ?, ?, ?, ?)",
                             (player_id, person["name"].casefold(), *(_column(person[key]) for key in PERSON)))

    def _index_people(self):
        """Builds "people" from the accounts, in one pass, once for a store. Another server that
        opens it at the same moment waits, and then finds it built."""
        self._db.execute(f"PRAGMA busy_timeout = {WAIT_SECONDS * 1000}")
        self._db.execute("BEGIN IMMEDIATE")
        try:
            if self._one("PRAGMA user_version") < PEOPLE_VERSION:
                # Built anew, in the columns of this version.
                self._db.execute("DROP TABLE people")
                for statement in filter(str.strip, _PEOPLE_SCHEMA.split(";")):
                    self._db.execute(statement)
                for name, content in self._db.execute(
                        "SELECT name, content FROM documents WHERE name LIKE 'account/%'").fetchall():
                    if player := _ACCOUNT.fullmatch(name):
                        try:
                            self._keep_person(int(player[1]), _read_document(name, content))
                        except (ValueError, RecursionError) as error:
                            log.warning("%s cannot be read: %s", name, error)
                self._db.execute(f"PRAGMA user_version = {PEOPLE_VERSION}")
            self._db.execute("COMMIT")
        finally:
            if self._db.in_transaction:
                self._db.execute("ROLLBACK")

    def _prove_writable(self, path):
        """A folder or a database that cannot be written would answer every request with a
        failure, the login too: better not to start."""
        try:
            probe = path.parent / f".written-{secrets.token_hex(4)}"
            probe.write_bytes(b"")
            probe.unlink()
            # Another server that is writing, or has stopped while it was, proves it writable.
            self._db.execute("PRAGMA busy_timeout = 0")
            self._db.execute("BEGIN IMMEDIATE")
            self._db.execute("CREATE TABLE written (x)")
            self._db.execute("ROLLBACK")
        except sqlite3.OperationalError as error:
            if self._db.in_transaction:
                self._db.execute("ROLLBACK")
            if error.sqlite_errorname not in ("SQLITE_BUSY", "SQLITE_LOCKED"):
                raise NotWritable(f"the accounts cannot be kept, for {path} cannot be written: {error}") from None
        except OSError as error:
            reason = error.strerror or error
            raise NotWritable(f"the accounts cannot be kept, for {path.parent} cannot be written: {reason}") from None

    def _one(self, query, *arguments):
        row = self._db.execute(query, arguments).fetchone()
        return row and row[0]
