# The SSH server of the transfer tests: asyncssh on 127.0.0.1 with SFTP only,
# rooted in the given folder, one account "arbiter" with the password
# "board-7". Every login attempt is logged to the given file as a line
# "auth <method> <user>" as it happens.
#   python3 sshpeer.py PORT ROOT HOSTKEY MODE AUTHORIZED_KEYS LOGFILE
# MODE "password": password and public-key logins (keys of AUTHORIZED_KEYS);
# MODE "kbdint": keyboard-interactive logins only, the one prompt asking for
# the password.
import asyncio
import sys

import asyncssh

port, root, hostkey, mode, authorized, logfile = sys.argv[1:7]
USER, PASSWORD = "arbiter", "board-7"


def log(text):
    with open(logfile, "a") as f:
        f.write(text + "\n")


class Server(asyncssh.SSHServer):
    def begin_auth(self, username):
        log("auth begin " + username)
        return True

    def password_auth_supported(self):
        return mode == "password"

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


async def main():
    options = {}
    if mode == "password":
        options["authorized_client_keys"] = authorized
    await asyncssh.create_server(
        Server, "127.0.0.1", int(port), server_host_keys=[hostkey],
        sftp_factory=lambda chan: asyncssh.SFTPServer(chan, chroot=root.encode()),
        allow_scp=False, **options)
    await asyncio.Event().wait()


asyncio.run(main())
