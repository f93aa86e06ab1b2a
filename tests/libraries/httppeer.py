"""A web server for the tests: Python's http.server over a folder on
127.0.0.1, in TLS when given a certificate and its key. Every request is
logged on standard error (one line each, flushed). Files ending in .latin1 are
served as text/plain in ISO-8859-1; a folder asked for without its trailing
slash answers 301 with the location of the folder.

    httppeer.py FOLDER PORT [CERT KEY]
"""

import functools
import http.server
import ssl
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map)
    extensions_map[".latin1"] = "text/plain; charset=ISO-8859-1"
    extensions_map[".vsn"] = "text/plain; charset=utf-8"

    def log_message(self, format, *args):
        sys.stderr.write("%s\n" % (format % args))
        sys.stderr.flush()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=folder))
    if len(sys.argv) > 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
