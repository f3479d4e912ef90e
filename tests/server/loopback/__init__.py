"""Loopback game server used by the tests (test equipment, not a product).

codec.py speaks the wire format on the server's side and is written
independently of the client's C++ protocol classes, so that each checks the
other. Message scripts and the listening server build on it.
"""
