"""A misbehaving web server for the tests of the HTTP library's limits, on
127.0.0.1. Each path answers one GET in its own way:

    /silent        reads the request and says nothing
    /drip-header   sends a status line, then one header byte every 5 s
    /drip-body     sends its headers, then one body byte every 0.2 s
    /cut           promises 100000 bytes, sends 50000 and closes
    /huge?size=N   sends N bytes ("0123456789" over and over) with their length
    /endless       a chunked body of 64 KiB chunks without end

A query "charset=NAME" names the character set of the reply's text/plain
body; the byte "unit=XX" (hex) is then the body's unit instead of the digits.
Nothing goes on without end: every answer stops after 30 s or 1 GiB, or when
the client goes away. Every request is logged on standard error.

    hostilehttp.py PORT
"""

import socket
import socketserver
import sys
import time
import urllib.parse

LIMIT_SECONDS = 30
LIMIT_BYTES = 1 << 30


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        request = self.rfile.readline().decode("latin-1").strip()
        while self.rfile.readline() not in (b"\r\n", b"\n", b""):
            pass
        sys.stderr.write(request + "\n")
        sys.stderr.flush()
        target = request.split(" ")[1] if request.count(" ") >= 2 else "/"
        url = urllib.parse.urlsplit(target)
        query = dict(urllib.parse.parse_qsl(url.query))
        charset = query.get("charset")
        unit = bytes.fromhex(query["unit"]) if "unit" in query else b"0123456789"
        ctype = b"text/plain" + (b"; charset=" + charset.encode() if charset else b"")
        self.until = time.monotonic() + LIMIT_SECONDS
        try:
            getattr(self, "answer_" + url.path.strip("/").replace("-", "_"), self.answer_missing)(query, ctype, unit)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def send(self, data):
        self.wfile.write(data)
        self.wfile.flush()

    def running(self):
        return time.monotonic() < self.until

    def answer_missing(self, query, ctype, unit):
        self.send(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")

    def answer_silent(self, query, ctype, unit):
        self.connection.settimeout(0.5)
        while self.running():
            try:
                if not self.connection.recv(1):
                    return
            except socket.timeout:
                pass

    def answer_drip_header(self, query, ctype, unit):
        self.send(b"HTTP/1.1 200 OK\r\nX-Drip: ")
        while self.running():
            self.send(b"x")
            time.sleep(5)

    def answer_drip_body(self, query, ctype, unit):
        self.send(b"HTTP/1.1 200 OK\r\nContent-Type: " + ctype + b"\r\nContent-Length: 100000\r\n\r\n")
        while self.running():
            self.send(unit[:1])
            time.sleep(0.2)

    def answer_cut(self, query, ctype, unit):
        self.send(b"HTTP/1.1 200 OK\r\nContent-Type: " + ctype + b"\r\nContent-Length: 100000\r\n\r\n")
        self.send((unit * 50000)[:50000])

    def answer_huge(self, query, ctype, unit):
        size = min(int(query.get("size", "0")), LIMIT_BYTES)
        self.send(b"HTTP/1.1 200 OK\r\nContent-Type: " + ctype + b"\r\nContent-Length: "
                  + str(size).encode() + b"\r\n\r\n")
        block = unit * (65536 // len(unit))
        sent = 0
        while sent < size and self.running():
            piece = block[:min(len(block), size - sent)]
            self.wfile.write(piece)
            sent += len(piece)
        self.wfile.flush()

    def answer_endless(self, query, ctype, unit):
        self.send(b"HTTP/1.1 200 OK\r\nContent-Type: " + ctype + b"\r\nTransfer-Encoding: chunked\r\n\r\n")
        block = unit * (65536 // len(unit))
        chunk = b"%x\r\n" % len(block) + block + b"\r\n"
        sent = 0
        while sent < LIMIT_BYTES and self.running():
            self.wfile.write(chunk)
            sent += len(block)
        self.wfile.flush()


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    with Server(("127.0.0.1", int(sys.argv[1])), Handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
