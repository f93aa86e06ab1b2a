#pragma once

#include "foundation/fileoptions.h"

class Settings;

// The file layer's options as the settings give them, with the program's
// reporting: reading problems of XML files go to the log under XML and, when
// bit 256 of flags is set, to a plain message box too; plain messages to
// showPlainMessage; "XML error" (in the language of the catalogue) through
// the message dialog as an error.
FileOptions fileOptionsFromSettings(const Settings& s);

// Makes fileOptionsFromSettings(s) the process-wide file options. The owner
// of the program's objects calls it at start-up, after the settings file is
// read, and whenever the settings change.
void setFileOptionsFromSettings(const Settings& s);
