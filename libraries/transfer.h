#pragma once

/*
 * The transfer libraries: every export of the four shared libraries that the
 * program loads from its LIB folder at run time, declared as the program's
 * bindings (platform/transferlibs.h) call them.
 *
 *   libwebpull.so    HTTP and HTTPS downloads
 *   libpostrun.so    mail over SMTP
 *   libfilecart.so   FTP
 *   libtunnelcart.so SFTP
 *
 * Contract between the program and a library:
 * - Only these values cross: texts, 32-bit integers, one-byte booleans and
 *   dates. No object, handle or allocation crosses, and nothing allocated on
 *   one side is freed on the other. sftpList is the one export that calls back
 *   into the caller (to add a name to the caller's list).
 * - Texts are UTF-8, NUL-terminated. A text argument is read during the call
 *   only; the library copies what it keeps. A null pointer reads as an empty
 *   text. The caller owns every buffer it passes.
 * - The error-text exports return the library's own storage: valid until the
 *   library records its next failure or is unloaded; copy it at once.
 * - Booleans: one byte, 0 false, anything else true (so also the results).
 * - Dates: days since 1899-12-30 as a double, the time of day as the fraction.
 * - Results: connect, close, delete, make/remove/change/go to a folder, put,
 *   get and HTTPGetFile give 0 for success, -1 for failure; exists 1 or 0;
 *   size the size or -1; date the date or 0; the error code always 0.
 * - Proxy arguments, in this order: type (0 none, 1 HTTP, 2 SOCKS 4, 3 SOCKS 5;
 *   every other code is none), host, port, user, password. Any proxy in the
 *   environment is never used.
 * - A library never shows anything: postrunMessage, HTTPGet and HTTPGetFile
 *   keep their failure's text for postrunGetErrorText and
 *   webpullGetErrorText, and the caller shows it. HTTP proxies apply to
 *   http URLs only: an https URL always goes straight to its server. Calls are synchronous and
 *   made one at a time: the FTP and SFTP libraries keep one client for the
 *   process.
 * - No library calls another.
 */

#include <stdint.h>

#ifdef OVRANDO_TRANSFER_LIBRARY
#define OVRANDO_TRANSFER_EXPORT __attribute__((visibility("default")))
#else
#define OVRANDO_TRANSFER_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint8_t transfer_bool;

/* Webpull (libwebpull.so)
 *
 * Every GET is bounded by the limits that webpullSetLimits sets:
 * - the stall limit: a GET fails when nothing arrives for that long,
 *   connecting included (a header line counts once it is complete, so a
 *   server that drips its header stalls); default 30 s;
 * - the overall limit: a GET fails when it takes longer as a whole; default
 *   60 s for HTTPGet and 3600 s for HTTPGetFile;
 * - the size limit: a body larger than this many kilobytes (1024 bytes)
 *   fails; default 524288 (512 MB). HTTPGet reads no more of a body than its
 *   buffer needs, so for it the limit counts only when the buffer is larger.
 * The failure's text says which limit ended the GET. */

/* Sets the limits (above) of every later GET: the stall and overall limits
 * in seconds, the size limit in kilobytes; a value of 0 or less restores
 * that limit's default. */
OVRANDO_TRANSFER_EXPORT void webpullSetLimits(int32_t stallSeconds, int32_t totalSeconds, int32_t maxKilobytes);
/* GETs the URL and copies at most buflen bytes of the body, turned into UTF-8
 * from the character set its reply names, into buf, without a terminator and
 * never ending inside a character. The body is read only until its text is
 * longer than buflen: the rest is never fetched. Returns the length in bytes
 * of the text read: the whole text's when it is no longer than buflen (or
 * the body ended in the same piece); otherwise the body was cut, the buffer
 * holds all it can, and the result is some length greater than buflen that
 * says nothing of the body's full length. 0 on failure (buf untouched).
 * Only a 2xx reply is a success: a redirect is not followed but fails. */
OVRANDO_TRANSFER_EXPORT int32_t HTTPGet(const char* url, char* buf, int32_t buflen, int32_t proxyType,
    const char* proxyServer, int32_t proxyPort, const char* proxyLogin, const char* proxyPassword);
/* GETs the URL into the file; only the body of a 2xx reply is written, byte
 * for byte. The body goes into a new file beside the named one (made before
 * the request: when it cannot be, or the named file is there but is no file
 * that may be written to, no request is sent), which replaces the named file
 * once the whole body has arrived: on any failure the named file stays as it
 * was (or absent), and nothing else is left behind. 0 or -1;
 * webpullGetErrorText tells why. */
OVRANDO_TRANSFER_EXPORT int32_t HTTPGetFile(const char* url, const char* filename, int32_t proxyType,
    const char* proxyServer, int32_t proxyPort, const char* proxyLogin, const char* proxyPassword);
/* The text of the last failure of HTTPGet or HTTPGetFile; empty before the
 * first. */
OVRANDO_TRANSFER_EXPORT const char* webpullGetErrorText(void);
/* Webpull and Postrun: the folder of the TLS libraries for later connections. */
OVRANDO_TRANSFER_EXPORT void setOpenSSLPath(const char* path);

/* Postrun (libpostrun.so) */

/* Sends one message.
 *
 * to, cc, bcc and replyTo are address lists, from is one entry of such a
 * list (never cut at a comma). Entries are separated by ","; blanks and
 * control characters around an entry are trimmed, empty entries skipped,
 * and ";" separates nothing. An entry is an address alone, or a display name
 * followed by the address in "<" ">" (what follows the ">" is dropped; a ">"
 * before the entry's first "<" makes the whole entry the address). A display
 * name that begins with a quoted string of the mail format ("Doe, Eve <x>",
 * with a backslash before each quote and backslash in it) is read past:
 * nothing in it separates entries or reads as an address, and a name that is
 * one quoted string stands for its text. A comma between an address's "<"
 * and ">" separates nothing either. A name without quotes must hold no ",",
 * "<" or ">": a comma in it ends its entry. So a caller that quotes every
 * name that holds more than letters, digits and blanks, and gives each
 * address in "<" ">" after a name, has its names never taken for addresses.
 * The envelope takes the addresses only (the blind copies there only); the
 * headers write each name quoted, or as encoded words when it is not ASCII.
 *
 * An address goes to the server in ASCII: a domain with letters outside
 * ASCII in its IDNA form (libidn2 from UTF-8), in the envelope and the
 * headers alike. An address that is still not ASCII (its local part) needs
 * a server that offers SMTPUTF8, which a connection of its own asks first
 * (it sends nothing but a NOOP): a server that does not offer it never gets
 * such an address, nor does any server one whose domain has no IDNA form. A
 * recipient left out so is named by postrunGetLeftOutRecipients and the
 * message goes to the others; a sender or reply-to address left out so, or
 * no recipient left, fails the message.
 *
 * attachments is a list of file names separated by "," (a name that holds a
 * comma is found by joining the pieces until they name a file). A name that
 * names no file sends nothing.
 *
 * True when the server confirmed the message; otherwise postrunGetErrorText
 * tells why, and postrunMayHaveBeenDelivered whether the server may hold the
 * message all the same. */
OVRANDO_TRANSFER_EXPORT transfer_bool postrunMessage(const char* host, int32_t port, transfer_bool useAuth,
    int32_t tlsMode, const char* user, const char* password, int32_t proxyType, const char* proxyHost,
    int32_t proxyPort, const char* proxyUser, const char* proxyPassword, const char* subject, const char* to,
    const char* cc, const char* bcc, const char* from, const char* replyTo, const char* body, const char* attachments);
/* The text of the last failure of postrunMessage; empty before the first. */
OVRANDO_TRANSFER_EXPORT const char* postrunGetErrorText(void);
/* Whether the last postrunMessage failed only after the whole message, its
 * end included, had gone to the server, which then closed the connection or
 * fell silent instead of confirming it: the server may have stored the
 * message and deliver it, and sending it again may deliver it twice. 0 after
 * a success, after a failure before the message's end (a refusal included)
 * and before the first call. */
OVRANDO_TRANSFER_EXPORT transfer_bool postrunMayHaveBeenDelivered(void);
/* The recipients that the last postrunMessage left out of a message that
 * went, because the server cannot take their addresses (above): one line per
 * address, the address as it was given, a tab and the reason, the lines
 * separated by line feeds. Empty when none was left out, after a failure
 * (but one after which the message may have been delivered) and before the
 * first call; valid until the next postrunMessage. */
OVRANDO_TRANSFER_EXPORT const char* postrunGetLeftOutRecipients(void);
/* Sets the time limits of every later postrunMessage, in seconds; a value of
 * 0 or less restores that limit's default:
 * - the stall limit: the call fails when the server keeps it waiting that
 *   long: connecting, a reply not complete within that time of what it
 *   answers (the greeting included), no byte of the message taken for that
 *   long while it is sent; default 30 s;
 * - the overall limit: the call fails when it takes longer as a whole;
 *   default 600 s.
 * The failure's text says which limit ended the call. */
OVRANDO_TRANSFER_EXPORT void postrunSetTimeLimits(int32_t stallSeconds, int32_t totalSeconds);

/* Filecart (libfilecart.so): one FTP client for the process. Remote names are
 * relative to the current remote folder; paths given to ftpMkdir, ftpChdir and
 * ftpGodir are walked component by component ('/' and '\' separate).
 *
 * ftpExists and ftpMDelete take a name or a pattern for the last part of
 * their argument: '*' stands for any text, '?' for one character, and every
 * other character for itself, letter case included (so "report[1].html" is
 * just that name; an empty one matches nothing). A folder's listing is read
 * no further than its first 20000 names: past that ftpExists answers by
 * those names and ftpMDelete deletes nothing, and both leave the failure for
 * ftpGetErrorText. Listed names that no command could carry (".", "..", one
 * with a control character) are never matched.
 *
 * Every call ends in bounded time. An exchange with the server fails once it
 * has made no progress (a line on the control connection, or 1 KB of data:
 * a server that trickles a byte now and then makes none) for the stall
 * limit, 30 seconds by default. One that moves no file data (a login, a
 * listing, a command and its reply: all but the transfers of ftpPut and
 * ftpGet) also fails once it has taken the total limit, 60 seconds by
 * default; a folder walk is held to it step by step, ftpMDelete listing by
 * listing and file by file. A server that closed the connection on its own
 * (after its idle time) costs no failure: the call is made once more on a
 * new connection, logged in as before, in the same remote folder. */

/* Sets the stall and the total limit, in seconds, for every later call; a
 * limit of 0 or less is its default (30 and 60 seconds). */
OVRANDO_TRANSFER_EXPORT void ftpSetTimeLimits(int32_t stallSeconds, int32_t totalSeconds);

OVRANDO_TRANSFER_EXPORT int32_t ftpGetErrorCode(void);
OVRANDO_TRANSFER_EXPORT const char* ftpGetErrorText(void);
OVRANDO_TRANSFER_EXPORT transfer_bool ftpGetKeepAlive(void);
OVRANDO_TRANSFER_EXPORT void ftpSetKeepAlive(transfer_bool keepAlive);
OVRANDO_TRANSFER_EXPORT transfer_bool ftpGetUseIPV6(void);
OVRANDO_TRANSFER_EXPORT void ftpSetUseIPV6(transfer_bool ipv6);
OVRANDO_TRANSFER_EXPORT transfer_bool ftpGetPassive(void);
OVRANDO_TRANSFER_EXPORT void ftpSetPassive(transfer_bool passive);
OVRANDO_TRANSFER_EXPORT int32_t ftpConnect(const char* host, int32_t port, const char* user, const char* password,
    int32_t proxyType, const char* proxyHost, int32_t proxyPort, const char* proxyUser, const char* proxyPassword);
OVRANDO_TRANSFER_EXPORT int32_t ftpClose(void);
OVRANDO_TRANSFER_EXPORT int32_t ftpExists(const char* spec);
OVRANDO_TRANSFER_EXPORT int32_t ftpSize(const char* name);
OVRANDO_TRANSFER_EXPORT double ftpDate(const char* name, transfer_bool asGMT);
OVRANDO_TRANSFER_EXPORT int32_t ftpDelete(const char* name);
OVRANDO_TRANSFER_EXPORT int32_t ftpMkdir(const char* path);
OVRANDO_TRANSFER_EXPORT int32_t ftpRmdir(const char* name);
OVRANDO_TRANSFER_EXPORT int32_t ftpChdir(const char* path);
OVRANDO_TRANSFER_EXPORT int32_t ftpGodir(const char* path);
OVRANDO_TRANSFER_EXPORT void ftpMDelete(const char* spec);
OVRANDO_TRANSFER_EXPORT int32_t ftpPut(const char* localFile, const char* remoteFile);
OVRANDO_TRANSFER_EXPORT int32_t ftpGet(const char* localFile, const char* remoteFile);

/* Tunnelcart (libtunnelcart.so): the same operations over SFTP, with the
 * client made by sftpInitialize (1 success, 0 failure) and freed by
 * sftpFinalize. Remote names count from the current remote folder (a name
 * that begins with '/' stands as it is). Without a connection every call on
 * the server fails with "Not connected."; a session that the server ended or
 * that failed is dropped, and the next sftpConnect connects anew. */

OVRANDO_TRANSFER_EXPORT int32_t sftpInitialize(void);
OVRANDO_TRANSFER_EXPORT void sftpFinalize(void);
/* The OpenSSH known_hosts file in the program's data folder: the key of a
 * server met for the first time is stored there. A server with stored keys
 * must show one of them: a key that differs from them, also one of a type
 * not stored for the server, is refused before any login. Until it is set,
 * sftpConnect connects nowhere. */
OVRANDO_TRANSFER_EXPORT void sftpSetKnownHostsFile(const char* path);
/* The time limits of every later call, in seconds; 0 or less restores a
 * default. A transfer (sftpPut, sftpGet) fails once no data has moved for
 * stallSeconds (default 30), however long it runs while data moves. Every
 * other call fails once it has lasted totalSeconds (default 60): sftpConnect
 * (which also gives up reaching the server and agreeing on keys after 10 s),
 * sftpExists, a whole folder walk, a command; sftpMDelete's listings and
 * deletions count one by one. A call that runs out of time drops the
 * session. */
OVRANDO_TRANSFER_EXPORT void sftpSetTimeLimits(int32_t stallSeconds, int32_t totalSeconds);
OVRANDO_TRANSFER_EXPORT int32_t sftpGetErrorCode(void);
OVRANDO_TRANSFER_EXPORT const char* sftpGetErrorText(void);
OVRANDO_TRANSFER_EXPORT transfer_bool sftpGetKeepAlive(void);
OVRANDO_TRANSFER_EXPORT void sftpSetKeepAlive(transfer_bool keepAlive);
OVRANDO_TRANSFER_EXPORT transfer_bool sftpGetUseIPV6(void);
OVRANDO_TRANSFER_EXPORT void sftpSetUseIPV6(transfer_bool ipv6);
OVRANDO_TRANSFER_EXPORT transfer_bool sftpGetPassive(void);
OVRANDO_TRANSFER_EXPORT void sftpSetPassive(transfer_bool passive);
OVRANDO_TRANSFER_EXPORT int32_t sftpConnect(const char* host, int32_t port, const char* user, const char* password);
OVRANDO_TRANSFER_EXPORT int32_t sftpClose(void);
OVRANDO_TRANSFER_EXPORT int32_t sftpExists(const char* name);
OVRANDO_TRANSFER_EXPORT int32_t sftpSize(const char* name);
OVRANDO_TRANSFER_EXPORT double sftpDate(const char* name, transfer_bool asGMT);
OVRANDO_TRANSFER_EXPORT int32_t sftpDelete(const char* name);
OVRANDO_TRANSFER_EXPORT int32_t sftpMkdir(const char* path);
OVRANDO_TRANSFER_EXPORT int32_t sftpRmdir(const char* name);
OVRANDO_TRANSFER_EXPORT int32_t sftpChdir(const char* path);
OVRANDO_TRANSFER_EXPORT int32_t sftpGodir(const char* path);
/* Empties nothing itself: calls add(list, name) for every name of the current
 * remote folder that matches the pattern, in listing order, at most the first
 * 100,000 of them. A failed listing adds nothing. */
typedef void (*transfer_list_add)(void* list, const char* name);
OVRANDO_TRANSFER_EXPORT void sftpList(void* list, transfer_list_add add, const char* pattern);
/* Deletes every file of the current remote folder that matches the pattern,
 * in rounds of at most 100,000 names. */
OVRANDO_TRANSFER_EXPORT void sftpMDelete(const char* pattern);
OVRANDO_TRANSFER_EXPORT int32_t sftpPut(const char* localFile, const char* remoteFile);
/* The local file is replaced only by a complete download: a failed one leaves
 * it as it was. */
OVRANDO_TRANSFER_EXPORT int32_t sftpGet(const char* localFile, const char* remoteFile);

#ifdef __cplusplus
}
#endif
