"""The local game and chat server. Once it listens, it prints its ports as one line of JSON."""

import argparse
import json
import logging
import sqlite3
import sys
import threading
from contextlib import suppress
from pathlib import Path

sys.dont_write_bytecode = True

from base import registry
from base.control import Control
from base.fields import Fields
from base.game import Game
from base.http_link import HttpLink
from base.package import Package
from base.realtime_link import RealtimeLink
from base.store import Store
from base.writable import NotWritable


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--package", type=Path, required=True, help="the resource package")
    parser.add_argument("--data", type=Path, required=True, help="the folder for the accounts")
    parser.add_argument("--port", type=int, default=0, help="for HTTP; by default a free one")
    parser.add_argument("--gate-port", type=int, default=0,
                        help="for the real-time link's gate; by default a free one")
    parser.add_argument("--account", choices=registry.PROFILES, default="new",
                        help="the kind of account that a device logs in to")
    parser.add_argument("--payments", type=Path, metavar="DIR",
                        help="where the pretend store keeps its ledger; by default the client's directory")
    parser.add_argument("--client", type=Path, metavar="DIR",
                        help="a game's writable directory, to be pointed at this server")
    parser.add_argument("--features", type=Path, action="append", default=[], metavar="DIR",
                        help="a further folder of features")
    parser.add_argument("--controlled", action="store_true",
                        help="take a test's commands from standard input, and end with it")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    parser.add_argument("--login-document", type=Path, metavar="FILE",
                        help="write the login reply of a fresh account to FILE instead of serving")
    parser.add_argument("--at", type=int, metavar="SECONDS",
                        help="the server's clock, in seconds since 1970; by default the real one")
    return parser.parse_args()


def write_login_document(game, path):
    """What the client's model tests start from: a login as it arrives, with no link to serve."""
    reply = game.answer_request(Fields.of({"req_code": "AccountLogin", "device_id": "model"}), "")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(reply, indent=1, sort_keys=True))


def open_store(folder):
    """A store that cannot be opened, or written, would fail every request, the login too: the
    server does not start, and says why in one line."""
    try:
        folder.mkdir(parents=True, exist_ok=True)
        return Store(folder / "accounts.db")
    except NotWritable as error:
        sys.exit(f"server: {error}")
    except (OSError, sqlite3.Error) as error:
        sys.exit(f"server: the accounts in {folder} cannot be opened: {error}")


def main():
    options = parse_arguments()
    logging.basicConfig(format="server: %(message)s",
                        level=logging.INFO if options.verbose else logging.WARNING)
    for folder in [Path(__file__).parent / "features", *options.features]:
        registry.load_features(folder.resolve())

    game = Game(Package(options.package), open_store(options.data), options.account)
    if options.at is not None:
        game.clock = lambda: options.at
    game.realtime = RealtimeLink(game, options.gate_port)
    if options.login_document:
        return write_login_document(game, options.login_document)

    game.payments_directory = options.payments or options.client
    http = HttpLink(game, options.port)
    for listener in (http, game.realtime.gate, game.realtime.connector):
        threading.Thread(target=listener.serve_forever, daemon=True).start()

    if options.client:
        game.package.write_client_settings(options.client, http.server_port)
    ports = {"http_port": http.server_port, "gate_port": game.realtime.gate.address["port"]}
    print(json.dumps(ports), flush=True)

    if options.controlled:
        Control(game, http).serve(sys.stdin, sys.stdout)
    else:
        threading.Event().wait()


if __name__ == "__main__":
    with suppress(KeyboardInterrupt):
        main()
