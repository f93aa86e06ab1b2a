// Small stand-ins of two transfer libraries for the tests of the program's
// bindings, each faulty in one way: STUB_FILECART lacks the export ftpGet,
// STUB_TUNNELCART refuses to initialize and counts its initializations and
// finalizations (stubInitializeCount, stubFinalizeCount).

#include "libraries/transfer.h"

extern "C" {

#ifdef STUB_FILECART
int32_t ftpGetErrorCode(void)
{
    // The error queries answer 0 and an empty text whatever failed before: a caller learns of a
    // failure such as ftpConnect's from its return value, not from here.
    return 0;
}
const char* ftpGetErrorText(void)
{
    return "";
}
transfer_bool ftpGetKeepAlive(void)
{
    return 0;
}
// The value is dropped, so ftpGetKeepAlive still answers 0 after a call with a nonzero argument.
void ftpSetKeepAlive(transfer_bool)
{
}
transfer_bool ftpGetUseIPV6(void)
{
    return 0;
}
void ftpSetUseIPV6(transfer_bool)
{
}
transfer_bool ftpGetPassive(void)
{
    return 0;
}
void ftpSetPassive(transfer_bool)
{
}
void ftpSetTimeLimits(int32_t, int32_t)
{
}
int32_t ftpConnect(
    const char*, int32_t, const char*, const char*, int32_t, const char*, int32_t, const char*, const char*)
{
    // No connection is opened and the arguments are not looked at, so a test needs no server.
    return -1;
}
int32_t ftpClose(void)
{
    return 0;
}
int32_t ftpExists(const char*)
{
    return 0;
}
int32_t ftpSize(const char*)
{
    return -1;
}
double ftpDate(const char*, transfer_bool)
{
    return 0;
}
int32_t ftpDelete(const char*)
{
    return -1;
}
int32_t ftpMkdir(const char*)
{
    return -1;
}
int32_t ftpRmdir(const char*)
{
    return -1;
}
int32_t ftpChdir(const char*)
{
    return -1;
}
int32_t ftpGodir(const char*)
{
    return -1;
}
void ftpMDelete(const char*)
{
}
int32_t ftpPut(const char*, const char*)
{
    return -1;
}
#endif

#ifdef STUB_TUNNELCART
// Both counters start at 0 when the library is loaded and nothing here resets them. They are plain
// ints without a lock, so calls have to come from one thread at a time.
static int initializations = 0;
static int finalizations = 0;

OVRANDO_TRANSFER_EXPORT int stubInitializeCount(void)
{
    return initializations;
}
OVRANDO_TRANSFER_EXPORT int stubFinalizeCount(void)
{
    return finalizations;
}
int32_t sftpInitialize(void)
{
    // Counted before the answer, so a refused attempt shows in stubInitializeCount as well: two
    // attempts give 2.
    ++initializations;
    return 0;
}
void sftpFinalize(void)
{
    // Counts without asking whether an initialization came before. An unpaired call therefore
    // shows as a difference between the two counters.
    ++finalizations;
}
int32_t sftpGetErrorCode(void)
{
    return 0;
}
const char* sftpGetErrorText(void)
{
    return "";
}
transfer_bool sftpGetKeepAlive(void)
{
    return 0;
}
void sftpSetKeepAlive(transfer_bool)
{
}
transfer_bool sftpGetUseIPV6(void)
{
    return 0;
}
void sftpSetUseIPV6(transfer_bool)
{
}
transfer_bool sftpGetPassive(void)
{
    return 0;
}
void sftpSetPassive(transfer_bool)
{
}
int32_t sftpConnect(const char*, int32_t, const char*, const char*)
{
    return -1;
}
int32_t sftpClose(void)
{
    return 0;
}
int32_t sftpExists(const char*)
{
    return 0;
}
int32_t sftpSize(const char*)
{
    return -1;
}
double sftpDate(const char*, transfer_bool)
{
    return 0;
}
int32_t sftpDelete(const char*)
{
    return -1;
}
int32_t sftpMkdir(const char*)
{
    return -1;
}
int32_t sftpRmdir(const char*)
{
    return -1;
}
int32_t sftpChdir(const char*)
{
    return -1;
}
int32_t sftpGodir(const char*)
{
    return -1;
}
// The callback is not called, so the caller's list stays as it was.
void sftpList(void*, transfer_list_add, const char*)
{
}
void sftpMDelete(const char*)
{
}
int32_t sftpPut(const char*, const char*)
{
    return -1;
}
int32_t sftpGet(const char*, const char*)
{
    return -1;
}
void sftpSetKnownHostsFile(const char*)
{
}
void sftpSetTimeLimits(int32_t, int32_t)
{
}
#endif

} // extern "C"
