"""A feature for the tests of the server link: how long the server believes that failed transfers
kept a request back on the game."""

from base import request


@request("HeldBack")
def held_back(call):
    return {"kept": call.kept}
