"""The real-time link: a gate that names the connector, and the connector, which pushes."""

import json
import logging
import math
import select
import socket
import threading
import time
from collections import deque
from contextlib import suppress
from socketserver import BaseRequestHandler, ThreadingTCPServer

from base import pomelo
from base.fields import Fields, Refusal
from base.journal import Journal
from base.listener import Listener
from base.pomelo import Package

log = logging.getLogger(__name__)

HEARTBEAT_SECONDS = 10
SEND_TIMEOUT_SECONDS = 5

# What a test can do to the answer of the next request, on the gate or on the connector.
FAULTS = ("dropped", "garbage")
# How much of a refused request's body the record of refusals keeps. It comes from the client.
SHOWN = 2000
# The connector's entry, whose body is the player's token.
ENTRY = "connector.entryHandler.connect"


class RealtimeLink:
    def __init__(self, game, gate_port=0):
        self.game = game
        self.gate = _Listener(self, _GatePeer, gate_port)
        self.connector = _Listener(self, _ConnectorPeer)
        self.entered = set()
        self.faults = deque()
        # What the link refused, as a test reads it: the latest, since anybody can send anything.
        self.refusals = deque(maxlen=100)
        # The requests of players who have entered. The entry itself, which carries the token, is
        # left out.
        self.journal = Journal()

    def push(self, event, content, players):
        """An event of None closes the players' links instead."""
        for peer in self.entered.copy():
            if peer.player_id not in players:
                continue
            if event is None:
                self.entered.discard(peer)
                peer.hang_up()
            else:
                peer.send(pomelo.push(event, content))

    def drop_connections(self):
        for peer in self.entered.copy():
            peer.hang_up()

    def note_refusal(self, peer, route, text, error):
        """`error` is the answer's "err", or the `Refusal` that kicked the client."""
        code = error.code if isinstance(error, Refusal) else None
        if isinstance(error, dict):
            code, reason = error.get("code"), error.get("msg", "")
        else:
            reason = str(error)
        body = "" if route == ENTRY else text[:SHOWN].decode(errors="replace")
        self.refusals.append({"player_id": peer.player_id, "route": route, "code": code,
                              "reason": reason[:SHOWN], "body": body})

    def next_fault(self):
        try:
            return self.faults.popleft()
        except IndexError:
            return None


class _Listener(Listener, ThreadingTCPServer):
    daemon_threads = True
    # The gate keeps its port over a restart, as clients learn it only when they log in.
    allow_reuse_address = True

    def __init__(self, link, peer_class, port=0):
        super().__init__(("127.0.0.1", port), peer_class)
        self.link = link

    @property
    def address(self):
        host, port = self.server_address
        return {"host": host, "port": port}


class _Peer(BaseRequestHandler):
    """One connection. A subclass says how messages are answered; a `Refusal` kicks the client."""

    player_id = None

    def setup(self):
        self.link = self.server.link
        self.request.settimeout(SEND_TIMEOUT_SECONDS)
        self.request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
        self._sending = threading.Lock()
        self._expected = {Package.HANDSHAKE}
        self._next_beat = time.monotonic() + HEARTBEAT_SECONDS

    def handle(self):
        buffer = bytearray()
        try:
            while received := self._receive():
                buffer += received
                while package := pomelo.take_package(buffer):
                    self._on_package(*package)
        except (Refusal, ValueError, IndexError) as error:
            log.warning("kicking a real-time client: %s", error)
            self.send(pomelo.package(Package.KICK))
        except OSError:
            pass  # The client has gone.

    def send(self, data):
        try:
            with self._sending:
                self.request.sendall(data)
        except OSError:
            self.hang_up()

    def hang_up(self):
        with suppress(OSError):
            self.request.shutdown(socket.SHUT_RDWR)

    def _receive(self):
        """Waits for bytes, keeping up the heartbeat meanwhile."""
        while (wait := self._next_beat - time.monotonic()) <= 0 or not self._is_readable(wait):
            self._next_beat = time.monotonic() + HEARTBEAT_SECONDS
            self.send(pomelo.package(Package.HEARTBEAT))
        return self.request.recv(1 << 16)

    def _is_readable(self, seconds):
        # A poll, which takes descriptors of any number, where a select refuses those past 1023.
        poller = select.poll()
        poller.register(self.request, select.POLLIN)
        return bool(poller.poll(math.ceil(seconds * 1000)))

    def _on_package(self, kind, body):
        if kind not in self._expected:
            raise ValueError(f"{kind.name} out of turn")

        if kind == Package.HANDSHAKE:
            terms = {"code": 200, "sys": {"heartbeat": HEARTBEAT_SECONDS}}
            self.send(pomelo.package(Package.HANDSHAKE, json.dumps(terms).encode()))
            self._expected = {Package.HANDSHAKE_ACK}
        elif kind == Package.HANDSHAKE_ACK:
            self._expected = {Package.HEARTBEAT, Package.DATA}
        elif kind == Package.DATA:
            request_id, route, text = pomelo.read_message(body)
            try:
                content = self.answer(route, text)
            except Refusal as refusal:
                self.link.note_refusal(self, route, text, refusal)
                raise
            if content.get("err") is not None:
                self.link.note_refusal(self, route, text, content["err"])
            if request_id is None:
                return
            fault = self.link.next_fault()
            if fault == "garbage":
                self.send(b"<b>Fatal error</b>")
            elif fault != "dropped":
                self.send(pomelo.response(request_id, content))


def _refused(refusal):
    return {"err": {"code": refusal.code, "msg": str(refusal)}}


class _GatePeer(_Peer):
    def answer(self, route, text):
        try:
            Fields.parse(text)
        except Refusal as refusal:
            return _refused(refusal)
        if route != "gate.gateHandler.getConnector":
            return {"err": "unknown route"}
        return {"data": self.link.connector.address}


class _ConnectorPeer(_Peer):
    _token = None

    def answer(self, route, text):
        # The client takes any answer to its entry for a welcome, so a bad token, or a body that
        # cannot be read, must kick it.
        if route == ENTRY:
            body = Fields.parse(text)
            self.player_id = self.link.game.enter_connector(body)
            self._token = body["token"]
            self.link.entered.add(self)
            return {"data": {}}

        if self.player_id is None:
            raise Refusal("the client has not entered")
        try:
            body = Fields.parse(text)
            self.link.journal.keep({"player_id": self.player_id, "route": route}, text)
            return {"data": self.link.game.answer_route(route, body, self._token)}
        except Refusal as refusal:
            return _refused(refusal)

    def finish(self):
        self.link.entered.discard(self)
