"""What the others see of each account, kept by the store in a table of its own, so that a listing
of players, a search by name or a check of names reads no account."""

import json

from base.documents import ACCOUNT, Unreadable, is_utf8, read, whole_account_in_sql

# The table, built anew in these columns from the accounts when a store's version is lower: kept
# before it had one, or by a version that kept it otherwise.
TABLE = """
    CREATE TABLE IF NOT EXISTS people (
        player INTEGER PRIMARY KEY, folded_name TEXT, hero_id, name, level, medal, country);
    CREATE INDEX IF NOT EXISTS people_by_name ON people (folded_name)
"""
VERSION = 3
# Whatever writes an account, this server or another on the folder, an earlier version's among
# them, which knows nothing of the table, leaves its id behind for the table to catch up with. The
# triggers live in the database, so that they fire for every writer.
WATCH = """
    CREATE TABLE IF NOT EXISTS people_behind (player INTEGER PRIMARY KEY);
    CREATE TRIGGER IF NOT EXISTS account_added AFTER INSERT ON documents
        WHEN NEW.name GLOB 'account/[0-9]*'
        BEGIN INSERT OR IGNORE INTO people_behind VALUES (CAST(substr(NEW.name, 9) AS INTEGER)); END;
    CREATE TRIGGER IF NOT EXISTS account_changed AFTER UPDATE ON documents
        WHEN NEW.name GLOB 'account/[0-9]*'
        BEGIN INSERT OR IGNORE INTO people_behind VALUES (CAST(substr(NEW.name, 9) AS INTEGER)); END;
"""

# What the table keeps of each account, in its columns' order.
PERSON = ("hero_id", "name", "level", "medal", "country")
_PERSON = ", ".join(f"people.{key}" for key in PERSON)


def _column(value):
    """A value as a column holds it: what no account has in these members but a number or a text,
    such as a list, as its JSON."""
    return value if value is None or type(value) in (int, float, str) else json.dumps(value)


def person_of(document):
    """The members of an account by which the others see its player, or None for an account that
    has none to show, as a retired one."""
    hero, info = document.get("hero"), document.get("player_info")
    if not isinstance(hero, dict) or not isinstance(info, dict):
        return None
    return {"hero_id": hero.get("hero_id"), "name": str(hero.get("name", "")), "level": hero.get("level"),
            "medal": info.get("medal"), "country": info.get("country")}


class People:
    """The store's part that keeps the table. It shares the store's connection, the documents that
    a block has open and the names of those that cannot be read."""

    def _open_people(self):
        self._db.create_function("is_utf8", 1, is_utf8, deterministic=True)
        if self._one("PRAGMA user_version") < VERSION:
            self._index_people()

    def person(self, player_id):
        """What the others see of a player who can log in: "hero_id", "name", "level", "medal" and
        "country", as his account has them now. None for an id that is nobody's who can, and for an
        account that cannot be read, which is warned of."""
        name = f"account/{player_id}"
        if name in self._open_documents:
            return person_of(self._open_documents[name]) if self._can_log_in(player_id) else None
        if self._people is not None and player_id in self._people:
            return self._people[player_id]
        if player_id not in self._persons:
            self._catch_up()
            # Once a block: damage on disk may come at any time, and SQLite weighs a whole account
            # in microseconds. What it does not take for whole is read in full.
            row = self._db.execute(
                f"SELECT {_PERSON}, {whole_account_in_sql('content')} FROM people"
                " JOIN players ON id = player LEFT JOIN documents ON documents.name = ?"
                " WHERE player = ? AND identity IS NOT NULL", (name, player_id)).fetchone()
            self._persons[player_id] = row and self._readable_person(player_id, row[:-1], row[-1])
        return self._persons[player_id]

    def people(self):
        """`person` of everybody who can log in and has an account to show, by id, for a listing.
        This reads no account: one whose damage a request has met before is left out."""
        if self._people is None:
            self._catch_up()
            rows = self._db.execute(f"SELECT player, {_PERSON} FROM people JOIN players ON id = player"
                                    " WHERE identity IS NOT NULL ORDER BY player")
            self._people = {player_id: dict(zip(PERSON, person)) for player_id, *person in rows.fetchall()
                            if f"account/{player_id}" not in self._unreadable}
        everybody = dict(self._people)
        for name, document in self._open_documents.items():
            if not (player := ACCOUNT.fullmatch(name)):
                continue
            player_id = int(player[1])
            if (person := person_of(document) if self._can_log_in(player_id) else None) is None:
                everybody.pop(player_id, None)
            else:
                everybody[player_id] = person
        return dict(sorted(everybody.items()))

    def search_people(self, keyword, no_hero, most):
        """The ids of at most `most` players who can log in, have a hero (whose "hero_id" is not
        `no_hero`) and are called so or have that id, by id: `keyword` in the name, in any case of
        letters, or the id's text. This reads no account."""
        self._catch_up()
        folded, found = keyword.casefold(), {}
        open_ids = {int(player[1]) for name in self._open_documents if (player := ACCOUNT.fullmatch(name))}
        # Rows passed over below leave their places to the next: whoever asks for more when fewer
        # come back takes it that no more match.
        passed_over = len(open_ids) + sum(1 for name in self._unreadable if ACCOUNT.fullmatch(name))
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

    def is_name_taken(self, name, player_id):
        """Whether another player who can log in has a hero called so, in any case of letters."""
        self._catch_up()
        folded = name.casefold()
        rows = self._db.execute(
            "SELECT player FROM people JOIN players ON id = player"
            " WHERE folded_name = ? AND identity IS NOT NULL AND player != ?", (folded, player_id))
        if any(f"account/{other}" not in self._open_documents for other, in rows.fetchall()):
            return True
        return any((person := person_of(document)) and person["name"].casefold() == folded
                   for name, document in self._open_documents.items()
                   if (other := ACCOUNT.fullmatch(name)) and int(other[1]) != player_id
                   and self._can_log_in(int(other[1])))

    def _readable_person(self, player_id, person, whole):
        if whole:
            self._unreadable.discard(f"account/{player_id}")
            return dict(zip(PERSON, person))
        # What SQLite does not take for whole may still be an account that reads repaired.
        try:
            return person_of(self.document(f"account/{player_id}"))
        except Unreadable:
            return None

    def _keep_people(self, accounts):
        """Rows of the accounts that this block writes, by id."""
        for player_id, document in accounts.items():
            self._keep_person(player_id, document)
            self._db.execute("DELETE FROM people_behind WHERE player = ?", (player_id,))

    def _keep_person(self, player_id, document):
        if (person := person_of(document)) is None:
            self._db.execute("DELETE FROM people WHERE player = ?", (player_id,))
        else:
            self._db.execute("INSERT OR REPLACE INTO people VALUES (?, ?, ?, ?, ?, ?, ?)",
                             (player_id, person["name"].casefold(), *(_column(person[key]) for key in PERSON)))

    def _index_account(self, player_id, stored):
        """The row of an account as it is stored: none for one that cannot be read, which is warned
        of, until it is written again."""
        name = f"account/{player_id}"
        try:
            document = {} if stored is None else read(name, stored)[1]
        except Unreadable as error:
            self._warn_unreadable(name, error)
            document = {}
        else:
            self._unreadable.discard(name)
        self._keep_person(player_id, document)

    def _catch_up(self):
        """Once a block, the rows of the accounts written since by other means than this server's
        blocks are made again from what those accounts hold now."""
        if self._caught_up:
            return
        self._caught_up = True
        behind = self._db.execute("SELECT player, CAST(content AS BLOB) FROM people_behind"
                                  " LEFT JOIN documents ON documents.name = 'account/' || player").fetchall()
        for player_id, stored in behind:
            self._index_account(player_id, stored)
        if behind:
            self._db.execute("DELETE FROM people_behind")

    def _index_people(self):
        """Builds the table from the accounts, in one pass, once for a store. Another server that
        opens it at the same moment waits, and then finds it built."""
        self._db.execute(f"PRAGMA busy_timeout = {self._wait * 1000}")
        self._db.execute("BEGIN IMMEDIATE")
        try:
            if self._one("PRAGMA user_version") < VERSION:
                self._db.execute("DROP TABLE IF EXISTS people")
                for statement in TABLE.split(";"):
                    self._db.execute(statement)
                for name, stored in self._db.execute(
                        "SELECT name, CAST(content AS BLOB) FROM documents WHERE name GLOB 'account/[0-9]*'"):
                    if player := ACCOUNT.fullmatch(name):
                        self._index_account(int(player[1]), stored)
                self._db.execute("DELETE FROM people_behind")
                self._db.execute(f"PRAGMA user_version = {VERSION}")
            self._db.execute("COMMIT")
        finally:
            if self._db.in_transaction:
                self._db.execute("ROLLBACK")
