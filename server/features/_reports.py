"""How late a report of the game may reach the server after the moment that the game made it.

The game's commit queue (`AsynchManager`) holds what the player does in the camp for up to
QUEUE_DELAY seconds before it sends the batch, and sends all that it holds as the game leaves. The
game's clock of the server counts whole seconds from the stamp of the reply that it read last, so
it may stand up to CLOCK_SLACK behind this one. A countdown that the server starts as a report
arrives lets it be HELD that long: the game runs its own countdown longer by whatever failed
transfers kept the report. Whatever else the server judges by a report's arrival against a time that
the game keeps too (the end of a sale, of an event or of a day) looks back over `window(call)`. It
imports nothing, so that any helper may read it."""

QUEUE_DELAY = 10
CLOCK_SLACK = 1
HELD = QUEUE_DELAY + CLOCK_SLACK


def window(call):
    """How many seconds before its arrival the reports of the call may have been made: HELD, and
    the time that failed transfers kept the request on the game, which may be minutes while its
    retry box stands or the game is away.

    The server believes a kept time only back to the last request of the login that came with
    none (`base/logins.py`). A dishonest game can so price a purchase, claim an event's reward or
    book a day's gift as of any moment since its last plain request, and no earlier: one that says
    of every request that it was kept is believed back to its login. The server cannot tell it from
    an honest game whose every first attempt failed, since it hears nothing of what failed."""
    return HELD + call.kept
