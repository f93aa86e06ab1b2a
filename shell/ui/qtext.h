#pragma once

// The string helpers live with the lowest Qt target, the dialogs' windows.
#include "dialogs/ui/qtext.h"
