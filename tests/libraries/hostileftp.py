# An FTP server that misbehaves on purpose, for the tests of the FTP
# library's time limits, its reading of listings and its new connection after
# a server ended the session. It speaks just enough FTP for libcurl (passive
# data connections only); any password logs in, and the user name chooses
# what goes wrong:
#   stall        RETR sends 64 KB, then nothing, keeping both connections open
#   trickle      RETR sends 64 KB, then one byte every 0.3 seconds
#   deaf         STOR takes the data connection but never reads from it
#   endless      NLST sends names without end
#   endlessline  NLST sends one line without end
#   odd          NLST lists ".", "..", two good names, and names holding a
#                lone CR, a tab, a NUL
#   idle         ends the session without a word 0.3 s after its last command
#   idle421      ends it so with "421 Timeout."
#   anything else: a server that works, with an empty folder; a download
#                gets "content", an upload is read and thrown away
# Every command is logged to LOGFILE as "[user] <- COMMAND".
#   python3 hostileftp.py PORT LOGFILE
import socket
import socketserver
import sys
import threading

port, logfile = int(sys.argv[1]), sys.argv[2]
log_lock = threading.Lock()

ODD_LISTING = b".\r\n..\r\nkept.txt\r\nlone\rcr.txt\r\ntab\tname.txt\r\nnul\0name.txt\r\n/also.txt\r\n"


def log(user, line):
    with log_lock, open(logfile, "ab") as f:
        f.write(b"[" + user.encode() + b"] <- " + line + b"\n")


class Session(socketserver.StreamRequestHandler):
    def reply(self, text):
        self.wfile.write(text.encode() + b"\r\n")
        self.wfile.flush()

    # Waits until the client closes the control connection (or a minute).
    def wait_for_close(self):
        self.request.settimeout(60)
        try:
            while self.request.recv(4096):
                pass
        except OSError:
            pass

    # Whether the client has closed the control connection, waiting at most
    # `seconds` for it.
    def closed_within(self, seconds):
        self.request.settimeout(seconds)
        try:
            return self.request.recv(4096) == b""
        except socket.timeout:
            return False
        except OSError:
            return True

    def open_data(self):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        listener.settimeout(10)
        self.listener = listener
        return listener.getsockname()[1]

    def accept_data(self):
        data, _ = self.listener.accept()
        self.listener.close()
        return data

    def handle(self):
        self.user = "-"
        self.reply("220 Hostile test server")
        while True:
            if self.user in ("idle", "idle421"):
                self.request.settimeout(0.3)
            try:
                line = self.rfile.readline()
            except socket.timeout:
                if self.user == "idle421":
                    self.reply("421 Timeout.")
                return
            if not line:
                return
            line = line.rstrip(b"\r\n")
            log(self.user, line)
            verb, _, arg = line.decode("utf-8", "replace").partition(" ")
            verb = verb.upper()
            if verb == "USER":
                self.user = arg
                self.reply("331 Password, please")
            elif verb == "PASS":
                self.reply("230 Logged in")
            elif verb == "PWD":
                self.reply('257 "/" is the current folder')
            elif verb == "EPSV":
                self.reply("229 Entering Extended Passive Mode (|||%d|)" % self.open_data())
            elif verb == "PASV":
                p = self.open_data()
                self.reply("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (p >> 8, p & 255))
            elif verb in ("TYPE", "CWD", "DELE", "MKD", "RMD", "NOOP"):
                self.reply("250 OK" if verb != "TYPE" else "200 OK")
            elif verb == "QUIT":
                self.reply("221 Goodbye")
                return
            elif verb == "RETR" and self.user in ("stall", "trickle"):
                self.retrieve()
                return
            elif verb == "STOR" and self.user == "deaf":
                self.store()
                return
            elif verb in ("RETR", "STOR"):
                data = self.accept_data()
                self.reply("150 Data")
                if verb == "RETR":
                    data.sendall(b"content")
                else:
                    while data.recv(65536):
                        pass
                data.close()
                self.reply("226 Done")
            elif verb in ("NLST", "LIST"):
                if not self.listing():
                    return
            else:
                self.reply("502 Not here")

    def retrieve(self):
        data = self.accept_data()
        self.reply("150 Here it comes")
        try:
            data.sendall(b"x" * 65536)
            if self.user == "trickle":
                while not self.closed_within(0.3):
                    data.sendall(b"y")
            else:
                self.wait_for_close()
        except OSError:
            pass
        data.close()

    def store(self):
        # A small receive buffer: the client's data soon has nowhere to go.
        data = self.accept_data()
        data.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        self.reply("150 Send it")
        self.wait_for_close()
        data.close()

    # Answers whether the session goes on.
    def listing(self):
        data = self.accept_data()
        self.reply("150 Here comes the listing")
        try:
            if self.user == "endless":
                n = 0
                while True:
                    data.sendall(b"".join(b"name%09d.htm\r\n" % (n + i) for i in range(1000)))
                    n += 1000
            elif self.user == "endlessline":
                block = b"z" * 65536
                while True:
                    data.sendall(block)
            elif self.user == "odd":
                data.sendall(ODD_LISTING)
        except OSError:
            data.close()
            return False
        data.close()
        self.reply("226 Done")
        return True


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


Server(("127.0.0.1", port), Session).serve_forever()
