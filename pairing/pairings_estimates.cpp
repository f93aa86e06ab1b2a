#include "pairing/pairings.h"
