#include "pairing/scoregroup.h"
