# The SSH server of the transfer tests: asyncssh on 127.0.0.1 with SFTP only,
# rooted in the given folder, one account "arbiter" with the password
# "board-7". Every login attempt is logged to the given file as a line
# "auth <method> <user>" as it happens, and every start of the listener as a
# line "listening".
#   python3 sshpeer.py PORT ROOT HOSTKEYS MODE AUTHORIZED_KEYS LOGFILE PIDFILE
# HOSTKEYS is a folder: every private key in it (a file not ending in ".pub")
# is a host key of the server.
# MODE "password": password and public-key logins (keys of AUTHORIZED_KEYS);
# MODE "kbdint": keyboard-interactive logins only, the one prompt asking for
# the password;
# MODE "unruly": password logins to a server that misbehaves on some names:
#   - a file whose name begins with "stall" stops answering reads and writes
#     past its first 90,000 bytes;
#   - a folder whose name begins with "stall" is never listed (no answer);
#   - a folder "many-N" lists N generated file names "name" and then one
#     "last", without holding them on the disk.
# On SIGHUP the server ends every session, closes its listener and listens
# again on the same port with the host keys then in HOSTKEYS.
import asyncio
import os
import signal
import sys

import asyncssh
import asyncssh.sftp

port, root, hostkeys, mode, authorized, logfile, pidfile = sys.argv[1:8]
USER, PASSWORD = "arbiter", "board-7"
STALL_AFTER = 90000


def log(text):
    with open(logfile, "a") as f:
        f.write(text + "\n")


connections = set()


class Server(asyncssh.SSHServer):
    def connection_made(self, conn):
        self.conn = conn
        connections.add(conn)

    def connection_lost(self, exc):
        connections.discard(self.conn)

    def begin_auth(self, username):
        log("auth begin " + username)
        return True

    def password_auth_supported(self):
        return mode in ("password", "unruly")

    def validate_password(self, username, password):
        log("auth password " + username)
        return username == USER and password == PASSWORD

    def kbdint_auth_supported(self):
        return mode == "kbdint"

    def get_kbdint_challenge(self, username, lang, submethods):
        return "", "", "", [("Password: ", False)]

    def validate_kbdint_response(self, username, responses):
        log("auth keyboard-interactive " + username)
        return username == USER and list(responses) == [PASSWORD]

    def public_key_auth_supported(self):
        return mode == "password"


async def never():
    await asyncio.Event().wait()


class EncodedName:
    """A listing entry whose encoding is made once (SFTP version 3)."""

    def __init__(self, filename, longname, attrs):
        self.filename, self.longname = filename, longname
        self.encoded = asyncssh.SFTPName(filename, longname, attrs).encode(3)

    def encode(self, sftp_version):
        return self.encoded


class UnrulySFTPServer(asyncssh.SFTPServer):
    def __init__(self, chan):
        super().__init__(chan, chroot=root.encode())
        self.names = {}

    def open(self, path, pflags, attrs):
        file_obj = super().open(path, pflags, attrs)
        self.names[id(file_obj)] = os.path.basename(path)
        return file_obj

    def stalls(self, file_obj, offset):
        return self.names.get(id(file_obj), b"").startswith(b"stall") and offset >= STALL_AFTER

    async def read(self, file_obj, offset, size):
        if self.stalls(file_obj, offset):
            await never()
        return super().read(file_obj, offset, size)

    async def write(self, file_obj, offset, data):
        if self.stalls(file_obj, offset):
            await never()
        return super().write(file_obj, offset, data)

    async def listdir(self, path):
        name = os.path.basename(path.rstrip(b"/"))
        if name.startswith(b"stall"):
            await never()
        if name.startswith(b"many-"):
            # One name object many times over, encoded once: a long listing
            # that costs the server next to nothing to hold and to send.
            attrs = asyncssh.SFTPAttrs(permissions=0o100644, size=1)
            same = EncodedName(b"name", b"-rw-r--r-- 1 0 0 1 Jan 1 2000 name", attrs)
            last = EncodedName(b"last", b"-rw-r--r-- 1 0 0 1 Jan 1 2000 last", attrs)
            return [same] * int(name[5:]) + [last]
        return super().listdir(path)


if mode == "unruly":
    # Large batches of names, so that a long listing takes few round trips.
    asyncssh.sftp._MAX_READDIR_NAMES = 2000


def sftp_factory(chan):
    if mode == "unruly":
        return UnrulySFTPServer(chan)
    return asyncssh.SFTPServer(chan, chroot=root.encode())


def host_keys():
    return sorted(os.path.join(hostkeys, f) for f in os.listdir(hostkeys) if not f.endswith(".pub"))


async def listen():
    options = {}
    if mode == "password":
        options["authorized_client_keys"] = authorized
    server = await asyncssh.create_server(
        Server, "127.0.0.1", int(port), server_host_keys=host_keys(),
        sftp_factory=sftp_factory, allow_scp=False, reuse_address=True, **options)
    log("listening")
    return server


async def main():
    server = await listen()
    restarts = asyncio.Queue()
    asyncio.get_running_loop().add_signal_handler(signal.SIGHUP, restarts.put_nowait, None)
    with open(pidfile, "w") as f:
        f.write(str(os.getpid()))
    while True:
        await restarts.get()
        server.close()
        await server.wait_closed()
        for conn in list(connections):
            conn.close()
        server = await listen()


asyncio.run(main())
