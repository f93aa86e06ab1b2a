#pragma once

#include <string>

namespace osinfo {

// The running system as "sysname release machine", followed by "; " and the
// distribution's PRETTY_NAME when /etc/os-release gives one; "Unknown OS
// version" when the system does not report itself. For information only.
std::string osName();

// The effective user id of the running program, for names that must differ
// between the users of one machine.
unsigned long userId();

} // namespace osinfo
