#include "pairing/scoregroupperm.h"
