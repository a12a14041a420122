"""Texts that belong to no one feature."""

from kit.data import strings

strings({"varnhollow": "Varnhollow"})
