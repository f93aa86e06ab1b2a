# The SMTP server of the mail tests: aiosmtpd on 127.0.0.1, one listener per
# "name:port:kind" given (port 0: a free one), where kind is
#   plain     no TLS offered
#   starttls  STARTTLS offered, login offered once in TLS
#   refuse    STARTTLS offered, but refused when asked for (454)
#   tls       TLS from the first byte, login offered
#   nologin   as starttls, but AUTH offers PLAIN only
#   mute      no TLS, and never a greeting
#   norcpt    no TLS, and never an answer to RCPT
#   noend     no TLS, and never an answer to the message's end (the message
#             is not kept)
#   dropend   no TLS; the message is kept, then the connection closed
#             without an answer to its end
#   slow      no TLS, every reply 0.6 s late
#   utf8      no TLS, SMTPUTF8 offered (addresses outside ASCII taken), which
#             no other kind offers
# The silent ones keep a connection open for at most 60 s.
# A fourth field names another certificate of the test authority
# (CERTDIR/<that>.pem and .key) for the listener. The one login is "arbiter"
# with the password "board-7". Every message taken becomes N.eml (as
# received) and N.txt (what Python's email parser reads in it: headers,
# addresses, the text, and each attachment's file name, type and bytes and
# the "name" its type gives it; every defect the parser found in the message
# or in one of its headers, read with the default policy, a message sent with
# SMTPUTF8 as UTF-8) in OUTDIR, N
# counting from 1; the listeners' ports are written to OUTDIR/ports ("name
# port" lines) before the last listener starts, which is the one the test
# waits for. Every connection ("connection to NAME") and command is logged to
# OUTDIR/commands.log.
#   python3 smtppeer.py OUTDIR CERTDIR SPEC...
# CERTDIR holds server.pem and server.key, the certificate of 127.0.0.1 and
# localhost.
import asyncio
import email
import email.policy
import itertools
import logging
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

outdir, certdir, specs = sys.argv[1], sys.argv[2], sys.argv[3:]
logging.basicConfig(filename=os.path.join(outdir, "commands.log"), level=logging.INFO, format="%(message)s")
counter = itertools.count(1)
lock = threading.Lock()


def server_context(cert):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(os.path.join(certdir, cert + ".pem"), os.path.join(certdir, cert + ".key"))
    return context


def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == b"arbiter" and data.password == b"board-7"
    return AuthResult(success=ok, handled=False, auth_data=data if ok else None)


def summary(name, server, session, envelope):
    in_tls = session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None
    if envelope.smtp_utf8:
        text = envelope.original_content.decode("utf-8", errors="surrogateescape")
        message = email.message_from_string(text, policy=email.policy.default)
    else:
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
    lines = ["listener " + name, "tls " + ("yes" if in_tls else "no"),
             "smtputf8 " + ("yes" if envelope.smtp_utf8 else "no"),
             "auth " + (session.auth_data.login.decode() if session.authenticated else "-"),
             "from " + envelope.mail_from]
    lines += ["rcpt " + r for r in envelope.rcpt_tos]
    lines += ["defect message: " + repr(d) for d in message.defects]
    for field, value in message.items():
        lines.append("header " + field + ": " + str(value).replace("\r", "").replace("\n", ""))
        lines += ["defect " + field + ": " + repr(d) for d in getattr(value, "defects", ())]
    for field in ("From", "Reply-To", "To", "Cc", "Bcc"):
        if message[field] is not None:
            for a in message[field].addresses:
                lines.append("address " + field + " " + a.display_name + "|" + a.addr_spec)
    body = message.get_body(("plain",))
    if body is not None:
        lines += ["body " + line for line in body.get_content().splitlines()]
        lines.append("body-type " + body.get_content_type() + " " + str(body.get_content_charset()))
    for part in message.iter_attachments():
        data = part.get_payload(decode=True)
        lines.append("attachment " + str(part.get_filename()) + "|" + part.get_content_type() + "|"
                     + data.hex())
        lines.append("attachment-name " + str(part["Content-Type"].params.get("name")))
    return "\n".join(lines) + "\n"


class Keeper:
    def __init__(self, name):
        self.name = name

    async def handle_DATA(self, server, session, envelope):
        with lock:
            n = next(counter)
        base = os.path.join(outdir, str(n))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".tmp", "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(summary(self.name, server, session, envelope))
        os.rename(base + ".tmp", base + ".txt")
        return "250 OK"


class Dropper(Keeper):
    async def handle_DATA(self, server, session, envelope):
        await super().handle_DATA(server, session, envelope)
        server.transport.abort()  # the answer below is never written
        return "250 OK"


class RefusingSMTP(SMTP):
    async def smtp_STARTTLS(self, arg):
        await self.push("454 4.7.0 TLS not available now")


class Swallower:
    async def handle_DATA(self, server, session, envelope):
        await asyncio.sleep(60)
        return "250 OK"


class MuteSMTP(SMTP):
    async def _handle_client(self):
        await asyncio.sleep(60)


class NoRcptSMTP(SMTP):
    async def smtp_RCPT(self, arg):
        await asyncio.sleep(60)


class SlowSMTP(SMTP):
    async def push(self, status):
        if status[3:4] != "-":  # the last line of a reply
            await asyncio.sleep(0.6)
        await super().push(status)


KINDS = {"refuse": RefusingSMTP, "mute": MuteSMTP, "norcpt": NoRcptSMTP, "slow": SlowSMTP}


class Listener(Controller):
    def __init__(self, name, kind, *args, **kwargs):
        self.name = name
        self.kind = kind
        super().__init__(*args, **kwargs)

    def factory(self):
        logging.info("connection to " + self.name)
        if self.kind in KINDS:
            return KINDS[self.kind](self.handler, **self.SMTP_kwargs)
        return super().factory()

    def _trigger_server(self):
        # The start waits for a greeting, which these give late or never: a
        # connection is all the start needs.
        if self.kind in ("mute", "slow"):
            socket.create_connection((self.hostname, self.port), 1.0).close()
        else:
            super()._trigger_server()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


listeners = []
ports = []
for i, spec in enumerate(specs):
    name, port, kind, *cert = spec.split(":")
    cert = cert[0] if cert else "server"
    port = int(port) or free_port()
    ports.append(name + " " + str(port))
    if i == len(specs) - 1:
        with open(os.path.join(outdir, "ports.tmp"), "w") as f:
            f.write("\n".join(ports) + "\n")
        os.rename(os.path.join(outdir, "ports.tmp"), os.path.join(outdir, "ports"))
    # aiosmtpd's listeners offer SMTPUTF8 unless told otherwise.
    options = dict(hostname="127.0.0.1", port=port, server_hostname="mail.test", authenticator=authenticate,
                   auth_require_tls=True, enable_SMTPUTF8=kind == "utf8")
    if kind in ("starttls", "refuse", "nologin"):
        options["tls_context"] = server_context(cert)
    if kind == "nologin":
        options["auth_exclude_mechanism"] = ["LOGIN"]
    elif kind == "tls":
        options["ssl_context"] = server_context(cert)
        options["auth_require_tls"] = False  # the whole connection is TLS
    handler = Swallower() if kind == "noend" else Dropper(name) if kind == "dropend" else Keeper(name)
    controller = Listener(name, kind, handler, **options)
    controller.start()
    listeners.append(controller)

while True:
    time.sleep(3600)
