"""What a test can ask of the server: one JSON line in, one out. It is not on the network."""

import json

from base.call import merge
from base import realtime_link
from base.http_link import FAULTS


class Control:
    """Each public method but `serve` is a command."""

    def __init__(self, game, http):
        self._game = game
        self._http = http

    def serve(self, lines, output):
        for line in lines:
            arguments = json.loads(line)
            result = getattr(self, arguments.pop("command"))(**arguments)
            print(json.dumps(result), file=output, flush=True)

    def fault(self, kind):
        if kind not in FAULTS:
            raise ValueError(f"unknown fault {kind}")
        self._http.faults.append(kind)

    def release_late_reply(self):
        self._http.late_replies.release()

    def keep_requests(self):
        """From now on, for `take_requests` and `take_realtime_requests`."""
        self._http.journal.start()
        self._game.realtime.journal.start()

    def take_requests(self):
        return self._http.journal.take()

    def take_realtime_requests(self):
        return self._game.realtime.journal.take()

    def take_realtime_refusals(self):
        """What the real-time link refused or kicked a client for since the last call."""
        return _drain(self._game.realtime.refusals)

    def take_defects(self):
        return _drain(self._game.defects)

    def account(self, player_id, patch=None):
        with self._game.transaction("account") as call:
            return merge(call.store.account(player_id), patch)

    def world(self, name, patch=None):
        """A document that all players share, such as the leagues by their ids."""
        with self._game.transaction("world") as call:
            return merge(call.world(name), patch)

    def set_clock(self, seconds):
        self._game.clock = lambda: seconds

    def advance_clock(self, seconds):
        self._game.clock_offset += seconds

    def push(self, player_id, event, body):
        self._game.realtime.push(event, body, [player_id])

    def drop_connections(self):
        self._game.realtime.drop_connections()

    def realtime_fault(self, kind):
        if kind not in realtime_link.FAULTS:
            raise ValueError(f"unknown real-time fault {kind}")
        self._game.realtime.faults.append(kind)


def _drain(queue):
    return [queue.popleft() for _ in range(len(queue))]
