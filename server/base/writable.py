"""Whether the store's folder and database can be written, proven before the server starts."""

import secrets
import sqlite3


class NotWritable(Exception):
    """The store's folder or database cannot be written."""


def prove_writable(db, path):
    """A folder or a database that cannot be written would answer every request with a failure,
    the login too: better not to start."""
    try:
        probe = path.parent / f".written-{secrets.token_hex(4)}"
        probe.write_bytes(b"")
        probe.unlink()
        # Another server that is writing, or has stopped while it was, proves it writable.
        db.execute("PRAGMA busy_timeout = 0")
        db.execute("BEGIN IMMEDIATE")
        db.execute("CREATE TABLE written (x)")
        db.execute("ROLLBACK")
    except sqlite3.OperationalError as error:
        if db.in_transaction:
            db.execute("ROLLBACK")
        if error.sqlite_errorname not in ("SQLITE_BUSY", "SQLITE_LOCKED"):
            raise NotWritable(f"the accounts cannot be kept, for {path} cannot be written: {error}") from None
    except OSError as error:
        reason = error.strerror or error
        raise NotWritable(f"the accounts cannot be kept, for {path.parent} cannot be written: {reason}") from None
