#!/usr/bin/env python3
"""Asks an X window to close, as a window manager's close button does: sends it the
WM_DELETE_WINDOW client message of the WM_PROTOCOLS protocol. Speaks the X protocol
directly over the display's local socket, so it needs nothing but Python.

usage: xclose.py DISPLAY WINDOW_ID
"""
import socket
import struct
import sys


def pad4(n):
    return (4 - n % 4) % 4


class XConnection:
    def __init__(self, display):
        number = display.split(":")[1].split(".")[0]
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        # Little-endian, protocol 11.0, no authorisation.
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self.recv(8)
        if head[0] != 1:
            reason = self.recv(struct.unpack("<H", head[6:8])[0] * 4)[: head[1]]
            raise SystemExit(f"xclose: connection refused: {reason.decode(errors='replace')}")
        self.recv(struct.unpack("<H", head[6:8])[0] * 4)
        self.sequence = 0

    def recv(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise SystemExit("xclose: the display closed the connection")
            data += chunk
        return data

    def request(self, data):
        self.sock.sendall(data)
        self.sequence += 1
        return self.sequence

    def reply(self, sequence):
        """The reply to `sequence`; events in between are skipped, errors end the program."""
        while True:
            packet = self.recv(32)
            kind = packet[0]
            seq = struct.unpack("<H", packet[2:4])[0]
            if kind == 0:
                raise SystemExit(f"xclose: X error {packet[1]} on request {seq}")
            if kind == 1:
                extra = struct.unpack("<I", packet[4:8])[0] * 4
                body = packet + (self.recv(extra) if extra else b"")
                if seq == sequence:
                    return body

    def intern_atom(self, name):
        raw = name.encode()
        data = struct.pack("<BBHHxx", 16, 0, 2 + (len(raw) + pad4(len(raw))) // 4, len(raw))
        data += raw + b"\0" * pad4(len(raw))
        return struct.unpack("<I", self.reply(self.request(data))[8:12])[0]

    def sync(self):
        self.reply(self.request(struct.pack("<BxH", 43, 1)))  # GetInputFocus


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    display, window = sys.argv[1], int(sys.argv[2], 0)
    x = XConnection(display)
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    # ClientMessage (33), format 32: WM_PROTOCOLS with WM_DELETE_WINDOW and CurrentTime.
    event = struct.pack("<BBHII5I", 33, 32, 0, window, protocols, delete, 0, 0, 0, 0)
    x.request(struct.pack("<BBHII", 25, 0, 11, window, 0) + event)  # SendEvent
    x.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
