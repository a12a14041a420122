"""For the tests of what a store kept before it refused text that is not whole Unicode."""

from base import request


@request("KeepAsBefore", anonymous=True)
def keep_as_before(call):
    """Makes the "marker" a lone half of a surrogate pair wherever a document holds it, escaped as
    the store once let it be kept."""
    marker, db = call.body.text("marker"), call.store._db
    for name, content in db.execute("SELECT name, content FROM documents").fetchall():
        if marker in content:
            db.execute("UPDATE documents SET content = ? WHERE name = ?",
                       (content.replace(marker, "\\ud800"), name))
