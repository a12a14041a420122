"""Takes a request to its handler, whichever link it came by."""

import logging
import threading
import time
from collections import deque
from contextlib import contextmanager

from base import registry
from base.call import Call
from base.documents import standard_json
from base.fields import Code, Refusal
from base.store import WAIT_SECONDS

log = logging.getLogger(__name__)

# A client whose shell cannot make uuids sends this one with everything, so it marks no repeat.
PLACEHOLDER_UUID = "12345678-1234-1234-1212-121212121212"
# How much of a request's name, and of what went wrong, a log line or a defect shows. Both come from
# the client, and may be megabytes long: the defects are kept, for a test to read.
SHOWN = 200

_OPERATIONS_ONLY = registry.Handler(Call.apply_operations)


class Game:
    def __init__(self, package, store, profile):
        self.package = package
        self.store = store
        self.profile = profile
        self.clock = time.time
        self.clock_offset = 0
        self.realtime = None
        self.payments_directory = None

        # Unknown requests and crashed handlers: the server's faults rather than the client's.
        self.defects = deque(maxlen=100)
        # The threads of one server share the store's connection, so they take turns; another
        # server on the same folder waits in the store instead.
        self._lock = threading.Lock()

    def now(self):
        return int(self.clock() + self.clock_offset)

    @contextmanager
    def transaction(self, name, body=None):
        """A call that has the store to itself. Whatever goes wrong in it leaves as a `Refusal`."""
        try:
            with self._turn_at_the_store():
                call = Call(self, name, body)
                yield call
        except Refusal as refusal:
            log.log(logging.WARNING if refusal.code < 0 else logging.INFO,
                    "%.*r refused: %.*s", SHOWN, name, SHOWN, refusal)
            if refusal.code == Code.UNKNOWN_REQUEST:
                self.defects.append(f"{name:.{SHOWN}}: {refusal!s:.{SHOWN}}")
            raise
        except Exception as error:
            log.exception("%.*r failed", SHOWN, name)
            self.defects.append(f"{name:.{SHOWN}}: {error!r:.{SHOWN}}")
            raise Refusal("the server failed", Code.SERVER_ERROR) from None

        for event, content, players in call.pushes:
            self.realtime.push(event, content, players)

    @contextmanager
    def _turn_at_the_store(self):
        """Waits behind this server's other requests and then another server's, within the store's
        bound in all: one that waited longer is refused, having read and changed nothing, rather
        than applied after the game has given up on it."""
        deadline = time.monotonic() + WAIT_SECONDS
        if not self._lock.acquire(timeout=WAIT_SECONDS):
            raise Refusal("the store is busy with an earlier request", Code.SERVER_ERROR)
        try:
            with self.store.within(deadline - time.monotonic()):
                yield
        finally:
            self._lock.release()

    def answer_request(self, body, uuid, kept=0):
        """`kept`: the seconds that the game says failed transfers held the request back."""
        with self.transaction(body.text("req_code"), body) as call:
            handler = _find_handler(call.name)
            if handler.anonymous:
                return _run(handler, call)

            token = body.text("auth_info", "")
            call.player_id = self._authenticate(token)
            if body.int("player_id", call.player_id) != call.player_id:
                raise Refusal("the token is another player's", Code.BAD_TOKEN)
            call.kept = self.store.confirmed_kept(call.player_id, token, kept, call.now)
            return self._run_once(handler, call, uuid)

    def enter_connector(self, body):
        with self.transaction("connect", body):
            return self._authenticate(body.text("token", ""))

    def answer_route(self, name, body, token):
        with self.transaction(name, body) as call:
            call.player_id = self._authenticate(token)
            if name not in registry.routes:
                raise Refusal("unknown route", Code.UNKNOWN_REQUEST)
            return _readable(registry.routes[name](call))

    def _authenticate(self, token):
        player_id = self.store.player_of_token(token)
        if player_id is None:
            raise Refusal("the login has ended", Code.BAD_TOKEN)
        return player_id

    def _run_once(self, handler, call, uuid):
        """A client that missed the reply sends the request again, with the same uuid."""
        if uuid in ("", PLACEHOLDER_UUID):
            return _run(handler, call)

        reply = self.store.earlier_reply(call.player_id, uuid, call.name)
        if reply is None:
            reply = _run(handler, call)
            self.store.keep_reply(call.player_id, uuid, call.name, reply)
        return reply


def _find_handler(name):
    if name in registry.requests:
        return registry.requests[name]
    if name in registry.operations:
        return _OPERATIONS_ONLY
    raise Refusal("unknown request", Code.UNKNOWN_REQUEST)


def _run(handler, call):
    log.info("%s", call.name)
    if not handler.anonymous:
        for prepare in registry.request_preparers:
            prepare(call)
    return _readable({"ack_code": handler.ack, **(handler.function(call) or {})})


def _readable(reply):
    """A reply that is not standard JSON fails its request, kept or not, as a document would."""
    standard_json(reply)
    return reply
