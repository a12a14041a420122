"""The resource package, read as the game reads it, so that both agree on every id and price."""

import json
import re

from base import wire


class Package:
    def __init__(self, folder):
        self.folder = folder
        self.settings = self._read_settings("configs/app.conf")
        self._tables = {}

    def table(self, name):
        """A JSON file, plain or enciphered. All callers share the result: do not change it."""
        if name not in self._tables:
            self._tables[name] = self._parse((self.folder / name).read_bytes())
        return self._tables[name]

    def write_client_settings(self, writable_folder, port):
        """Points a game at this server, by shadowing the package's settings."""
        settings = (self.folder / "configs/app.conf").read_text()
        shadow = writable_folder / "configs/app.conf"
        shadow.parent.mkdir(parents=True, exist_ok=True)

        # The first value of a key wins.
        shadow.write_text(f"net.login_host = 127.0.0.1\nnet.login_port = {port}\n\n{settings}")

    def _parse(self, data):
        try:
            return json.loads(data)
        except ValueError:
            key, iv = self.settings["cipher.file_key"], self.settings["cipher.file_iv"]
            return json.loads(wire.decipher(data, key, iv))

    def _read_settings(self, name):
        settings = {}
        for line in (self.folder / name).read_text().splitlines():
            if entry := re.match(r'([^=]+)=\s*((?:"[^"]*"?|[^#"])*)', line.strip()):
                settings.setdefault(entry[1].strip(), entry[2])
        return settings
