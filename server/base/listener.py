"""What both links' listeners share: room for a crowd, and calm when a client goes."""

import errno
import logging
import socket
import sys
import time

log = logging.getLogger(__name__)

OUT_OF_DESCRIPTORS_REST = 0.1


class Listener:
    """Mixed in before a threading socket server."""

    # A crowded moment brings hundreds of clients at once. The socket server's default queue of five
    # turns most of them away, to knock again seconds later or never to be answered.
    request_queue_size = socket.SOMAXCONN
    _out_of_descriptors = False

    def get_request(self):
        """With every descriptor of the process taken, a client that knocks cannot be taken in, and
        goes on knocking: a short rest, rather than a loop that takes the whole processor from the
        requests under way, which free descriptors as they end."""
        try:
            taken = super().get_request()
        except OSError as error:
            if error.errno in (errno.EMFILE, errno.ENFILE):
                if not self._out_of_descriptors:
                    log.warning("no descriptor left for a new client: %s", error)
                self._out_of_descriptors = True
                time.sleep(OUT_OF_DESCRIPTORS_REST)
            raise
        self._out_of_descriptors = False
        return taken

    def handle_error(self, request, client_address):
        """A client that hangs up or falls silent is no fault of the server's: one line does."""
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError)):
            log.warning("the link to a client broke: %s", error)
        else:
            super().handle_error(request, client_address)
