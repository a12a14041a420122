"""The packages and messages of the real-time protocol, as a server sees them."""

import enum
import json


class Package(enum.IntEnum):
    HANDSHAKE = 1
    HANDSHAKE_ACK = 2
    HEARTBEAT = 3
    DATA = 4
    KICK = 5


class Kind(enum.IntEnum):
    REQUEST = 0
    NOTIFY = 1
    RESPONSE = 2
    PUSH = 3


_HEADER_BYTES = 4
_MAX_ID_BYTES = 5


def package(kind, body=b""):
    return bytes([kind]) + len(body).to_bytes(3, "big") + body


def take_package(buffer):
    """Removes the first package from a bytearray, if it is all there: (kind, body) or None."""
    if not buffer:
        return None

    # Garbage is refused by its first byte, rather than waited for in full.
    kind = Package(buffer[0])
    end = _HEADER_BYTES + int.from_bytes(buffer[1:_HEADER_BYTES], "big")
    if len(buffer) < end:
        return None

    body = bytes(buffer[_HEADER_BYTES:end])
    del buffer[:end]
    return kind, body


def response(request_id, content):
    return _message(Kind.RESPONSE, _varint(request_id), content)


def push(event, content):
    route = event.encode()
    return _message(Kind.PUSH, bytes([len(route)]) + route, content)


def read_message(body):
    """(id, route, JSON text) of a request, or of a notify, whose id is None."""
    flag, rest = body[0], body[1:]
    if flag not in (Kind.REQUEST << 1, Kind.NOTIFY << 1):
        raise ValueError("not a request or notify with a spelt-out route")

    request_id, rest = _take_varint(rest) if flag >> 1 == Kind.REQUEST else (None, rest)
    route_end = 1 + rest[0]
    return request_id, rest[1:route_end].decode(), rest[route_end:]


def _message(kind, address, content):
    return package(Package.DATA, bytes([kind << 1]) + address + json.dumps(content).encode())


def _varint(number):
    low, high = number & 0x7F, number >> 7
    return bytes([low | 0x80]) + _varint(high) if high else bytes([low])


def _take_varint(data):
    number = 0
    for index, byte in enumerate(data[:_MAX_ID_BYTES]):
        number |= (byte & 0x7F) << 7 * index
        if byte < 0x80:
            return number, data[index + 1:]
    raise ValueError("the id has no end")
