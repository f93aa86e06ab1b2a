#include "pairing/criterion.h"
