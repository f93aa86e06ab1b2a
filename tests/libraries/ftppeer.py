# The FTP server of the transfer tests: pyftpdlib on 127.0.0.1, one account
# whose home is the given folder, every command and reply logged to the given
# file as it happens.
#   python3 ftppeer.py PORT ROOT LOGFILE
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

port, root, logfile = int(sys.argv[1]), sys.argv[2], sys.argv[3]
logging.basicConfig(filename=logfile, level=logging.DEBUG, format="%(message)s")

authorizer = DummyAuthorizer()
authorizer.add_user("arbiter", "board-7", root, perm="elradfmwMT")
handler = FTPHandler
handler.authorizer = authorizer
handler.permit_foreign_addresses = False
handler.auth_failed_timeout = 0.1  # the tests fail logins on purpose
server = FTPServer(("127.0.0.1", port), handler)
server.serve_forever()
