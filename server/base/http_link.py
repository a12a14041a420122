"""The game's requests over HTTP, and the faults that a test can order for them."""

import json
import logging
import re
import threading
from collections import deque
from contextlib import suppress
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from base.fields import Fields, Refusal
from base.journal import Journal
from base.listener import Listener
from base.wire import MAX_BODY_BYTES, Envelope

log = logging.getLogger(__name__)

REQUEST_PATH = "/VarnhollowServer_PHP/Connection/userRequest.php"

# A late or dropped request is applied all the same; the others are not.
FAULTS = ("late", "dropped", "502", "negative", "garbage", "null")


class HttpLink(Listener, ThreadingHTTPServer):
    def __init__(self, game, port):
        super().__init__(("127.0.0.1", port), _Exchange)
        self.game = game
        self.phrase = game.package.settings["cipher.sign_phrase"]

        self.faults = deque()
        self.late_replies = threading.Semaphore(0)
        self.journal = Journal()

    def next_fault(self):
        try:
            return self.faults.popleft()
        except IndexError:
            return None


class _Exchange(BaseHTTPRequestHandler):
    # Version 1.1 lets a client ask before it sends a long body. The connection is closed after
    # each reply even so, or the client's library would quietly resend a dropped request.
    protocol_version = "HTTP/1.1"
    timeout = 30

    def do_POST(self):
        self.close_connection = True
        if self.path != REQUEST_PATH:
            return self.send_error(HTTPStatus.NOT_FOUND)

        try:
            envelope, length, kept = self._read_headers()
        except ValueError:
            return self.send_error(HTTPStatus.BAD_REQUEST)

        # A body that ends early is refused even when what came reads as a whole request. Its
        # client has hung up, or has stopped sending and waits for the answer.
        body = self.rfile.read(length)
        if len(body) < length:
            log.warning("a request's body ended after %d of its %d bytes", len(body), length)
            with suppress(OSError):
                self.send_error(HTTPStatus.BAD_REQUEST)
            return

        fault = self.server.next_fault()
        if fault == "502":
            return self.send_error(HTTPStatus.BAD_GATEWAY)
        if fault == "garbage":
            return self._reply(envelope.uuid, False, b"<b>Fatal error</b>")
        if fault == "null":
            return self._reply(envelope.uuid, envelope.encrypted, b"null")

        reply = self._answer(envelope, body, kept, refuse=fault == "negative")
        if fault == "late":
            self.server.late_replies.acquire()
        if fault != "dropped":
            self._reply(envelope.uuid, envelope.encrypted, json.dumps(reply).encode())

    def _read_headers(self):
        length = int(self.headers.get("Content-Length", ""))
        uuid = self.headers.get("uuid", "")
        if not 0 <= length <= MAX_BODY_BYTES or not re.fullmatch(r"[!-~]{0,128}", uuid):
            raise ValueError("unfit header")

        envelope = Envelope(int(self.headers.get("timestamp", "0")), uuid,
                            int(self.headers.get("encrypted", "0")) != 0)
        # The whole seconds that failed transfers held the request back on the game; none if it
        # does not say.
        kept = int(self.headers.get("kept", "0"))
        if kept < 0:
            raise ValueError("unfit header")
        return envelope, length, kept

    def _answer(self, envelope, body, kept, refuse):
        try:
            text = envelope.open(body, self.server.phrase)
            fields = Fields.parse(text)
            self.server.journal.keep({"uuid": envelope.uuid, "encrypted": envelope.encrypted, "kept": kept},
                                     text)
            if refuse:
                raise Refusal("refused on order")
            return self.server.game.answer_request(fields, envelope.uuid, kept)
        except Refusal as refusal:
            return {"ack_code": refusal.code, "error": str(refusal)}

    def _reply(self, uuid, encrypted, text):
        envelope = Envelope(self.server.game.now(), uuid, encrypted)
        body = envelope.seal(text, self.server.phrase)

        # The client looks for these three names in lower case.
        self.send_response(HTTPStatus.OK)
        self.send_header("timestamp", envelope.timestamp)
        self.send_header("encrypted", int(encrypted))
        self.send_header("uuid", uuid)
        self.send_header("Content-Length", len(body))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        """The game logs each request by its name instead."""
