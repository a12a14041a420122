"""The ciphers of bodies and files: DES in CBC mode over PKCS#7 padding."""

import gzip
import hashlib
import zlib
from dataclasses import dataclass

from Cryptodome.Cipher import DES
from Cryptodome.Util.Padding import pad, unpad

from base.fields import Refusal

MAX_BODY_BYTES = 16 << 20

_GZIP_WINDOW = 16 + zlib.MAX_WBITS


def encipher(data, key, iv):
    return DES.new(key.encode(), DES.MODE_CBC, iv.encode()).encrypt(pad(data, DES.block_size))


def decipher(data, key, iv):
    if not data:
        raise ValueError("nothing to decipher")
    return unpad(DES.new(key.encode(), DES.MODE_CBC, iv.encode()).decrypt(data), DES.block_size)


@dataclass(frozen=True)
class Envelope:
    """The header fields of one message, which give the key to its body."""
    timestamp: int
    uuid: str
    encrypted: bool

    def seal(self, body, phrase):
        return encipher(gzip.compress(body), *self._key_and_iv(phrase)) if self.encrypted else body

    def open(self, body, phrase):
        if not self.encrypted:
            return body

        inflater = zlib.decompressobj(_GZIP_WINDOW)
        try:
            text = inflater.decompress(decipher(body, *self._key_and_iv(phrase)), MAX_BODY_BYTES)
        except (ValueError, zlib.error):
            raise Refusal("the body does not decipher") from None

        if not inflater.eof:
            raise Refusal("the body is cut short or too long")
        return text

    def _key_and_iv(self, phrase):
        digest = hashlib.md5(f"{phrase}{self.timestamp}{self.uuid}".encode()).hexdigest()
        return digest[:8], digest[8:16]
