"""The requests that arrived, for a test that reads them."""

import json
import threading
from collections import deque

# A test reads what a few of its steps sent: a few kilobytes each.
KEPT_BYTES = 4 << 20


class Journal:
    """Keeps nothing until a test asks for it, since anybody who reaches the server can send bodies
    of megabytes; then the latest bodies, as they came, within `KEPT_BYTES`."""

    def __init__(self):
        self._kept_bytes = 0
        self._entries = deque()
        self._bytes = 0
        self._lock = threading.Lock()

    def start(self):
        self._kept_bytes = KEPT_BYTES

    def keep(self, entry, body):
        """`entry` with the bytes of the body, which become its "body" when it is taken."""
        if not self._kept_bytes or len(body) > self._kept_bytes:
            return
        with self._lock:
            self._entries.append((entry, body))
            self._bytes += len(body)
            while self._bytes > self._kept_bytes:
                self._bytes -= len(self._entries.popleft()[1])

    def take(self):
        """What was kept since the last time, oldest first."""
        with self._lock:
            taken, self._entries, self._bytes = self._entries, deque(), 0
        return [{**entry, "body": json.loads(body)} for entry, body in taken]
