"""What a handler is given."""

import copy
import time

from base import registry
from base.documents import standard_json
from base.fields import Code, Refusal


def merge(target, members):
    """Adds `members` to `target`, going into the objects that both have."""
    for key, value in (members or {}).items():
        if isinstance(value, dict) and isinstance(target.get(key), dict):
            merge(target[key], value)
        else:
            target[key] = copy.deepcopy(value)
    return target


class Call:
    """One request under way: its body, its player, and the stored state that it may change."""

    def __init__(self, game, name, body, player_id=None):
        self.game = game
        self.name = name
        self.body = body
        self.player_id = player_id
        self.package = game.package
        self.store = game.store
        self.now = game.now()
        # The seconds that failed transfers kept the request on the game, as far as the server
        # confirms them (`base/logins.py`); 0 on the real-time link and for a request of no login.
        self.kept = 0
        self.pushes = []

    @property
    def account(self):
        """The player's stored document. Each feature keeps its state under keys of its own."""
        return self.store.account(self.player_id)

    def world(self, name):
        """A stored document that all players share, such as the leagues."""
        return self.store.document(f"world/{name}")

    def time_text(self, seconds=None):
        """A time, by default now, as the GMT text that the client converts."""
        return time.strftime("%Y-%m-%d %H:%M:%S",
                             time.gmtime(self.now if seconds is None else seconds))

    def push(self, event, body, to=None):
        """Once this request has succeeded, sends an event to those of the players `to` who are
        connected; by default to the caller. One that the client could not read fails the request
        here, as a document would."""
        standard_json(body)
        self.pushes.append((event, body, [self.player_id] if to is None else list(to)))

    def end_links(self, player_id):
        """Once this request has succeeded, closes the player's real-time links, which would go on
        hearing what is pushed to him: for an account that is gone."""
        self.pushes.append((None, None, [player_id]))

    def apply_operations(self):
        """Runs the body's "operations" in order, and returns the reply members that they give."""
        reply = {}
        for op in self.body.objects("operations", []):
            apply = registry.operations.get(self.name, {}).get(op.int("op"))
            if apply is None:
                raise Refusal(f"unknown operation {op['op']}", Code.UNKNOWN_REQUEST)

            merge(reply, apply(self, op))
            for follow in registry.operation_followers:
                follow(self, op)
        return reply

    def enter_account(self, identity):
        """Makes this the call of the player with that identity, who is created if need be."""
        self.player_id = self.store.find_player(identity)
        if self.player_id is not None:
            return

        self.player_id = self.store.add_player(identity)
        profile = self.game.profile
        for profile in dict.fromkeys(["new", *registry.PROFILE_BASES.get(profile, ()), profile]):
            for _, fill in registry.seeds[profile]:
                fill(self)

    def login_reply(self):
        """The whole account as the client loads it, gathered from all features."""
        reply = {}
        for source in registry.login_sources:
            merge(reply, source(self))
        return reply
