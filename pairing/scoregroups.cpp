#include "pairing/scoregroups.h"
