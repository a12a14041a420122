"""What both links' listeners share: room for a crowd, and calm when a client goes."""

import logging
import socket
import sys

log = logging.getLogger(__name__)


class Listener:
    """Mixed in before a threading socket server."""

    # A crowded moment brings hundreds of clients at once. The socket server's default queue of five
    # turns most of them away, to knock again seconds later or never to be answered.
    request_queue_size = socket.SOMAXCONN

    def handle_error(self, request, client_address):
        """A client that hangs up or falls silent is no fault of the server's: one line does."""
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError)):
            log.warning("the link to a client broke: %s", error)
        else:
            super().handle_error(request, client_address)
