"""How late a report of the game may reach the server after the moment that the game made it.

The game's commit queue (`AsynchManager`) holds what the player does in the camp for up to
QUEUE_DELAY seconds before it sends the batch, and sends all that it holds as the game leaves. The
game's clock of the server counts whole seconds from the stamp of the reply that it read last, so
it may stand up to CLOCK_SLACK behind this one. A check that judges a report by its arrival against
a time that the game keeps too (the end of a countdown, of a sale, of an event or of a day) lets
it be HELD that long. It imports nothing, so that any helper may read it."""

QUEUE_DELAY = 10
CLOCK_SLACK = 1
HELD = QUEUE_DELAY + CLOCK_SLACK
