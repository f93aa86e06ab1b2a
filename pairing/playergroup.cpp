#include "pairing/playergroup.h"
