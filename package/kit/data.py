"""The notation for strings, JSON tables and plain files."""

import json
import re
from collections import defaultdict

from kit.build import ready_job
from kit.sources import SourceError, emitter

# The game looks nowhere else when a key is missing, so every language starts from English.
LANGUAGES = ("en", "cn", "cnt", "cnt_tw", "tw", "fr", "it", "ge", "sp", "ru", "kr", "jp", "hu",
             "ar", "vi")

_strings = defaultdict(dict)
_tables = {}
_files = {}
_placeholders = {}


def strings(texts, language="en"):
    """Adds texts by key. Two features may share a key only if they agree on its text."""
    if language not in LANGUAGES:
        raise SourceError(f"unknown language {language}")

    known = _strings[language]
    for key, text in texts.items():
        if "=" in key or any(mark in key + " " + text for mark in ("//", "/*")):
            raise SourceError(f"string {key}: the game would skip or misread this line")
        if known.setdefault(key, text) != text:
            raise SourceError(f"string {key} is both {known[key]!r} and {text!r}")


def characters_of(language):
    """Every character that the texts of a language show."""
    return set("".join((_strings["en"] | _strings[language]).values())) - {"\n"}


def table(path, value):
    """Adds to a JSON file. Objects are merged key by key, and arrays are joined."""
    _tables[path] = _merge(_tables[path], value, path) if path in _tables else value


def plain_file(path, content):
    """Adds a file, text or bytes, as it stands."""
    if path in _files:
        raise SourceError(f"{path} is declared twice")
    _files[path] = content


def setting(key):
    """A value of the application's settings."""
    line = re.search(rf"^{re.escape(key)} *= *(.*)$", _files.get("configs/app.conf", ""),
                     re.MULTILINE)
    if not line:
        raise SourceError(f"configs/app.conf does not set {key}")
    return line[1]


def placeholder(path, content):
    """Content for `path` as long as no feature declares a table or plain file there."""
    _placeholders[path] = content


def _merge(old, new, where):
    if isinstance(old, dict) and isinstance(new, dict):
        merged = dict(old)
        for key, value in new.items():
            merged[key] = _merge(old[key], value, f"{where}/{key}") if key in old else value
        return merged

    if isinstance(old, list) and isinstance(new, list):
        return old + new

    if old != new:
        raise SourceError(f"{where} is both {old!r} and {new!r}")
    return old


def _string_file(texts):
    lines = (f'"{key}" = "{text}";'.replace("\n", "\\n") for key, text in sorted(texts.items()))
    return "\n".join(lines) + "\n"


@emitter
def _emit():
    for language in LANGUAGES:
        texts = _strings["en"] | _strings[language]
        yield ready_job(f"strings/Localizable_{language}.strings", _string_file(texts))

    for path, value in _tables.items():
        yield ready_job(path, json.dumps(value, ensure_ascii=False) + "\n")

    for path, content in _files.items():
        yield ready_job(path, content)

    for path in _placeholders.keys() - _tables.keys() - _files.keys():
        yield ready_job(path, _placeholders[path])
