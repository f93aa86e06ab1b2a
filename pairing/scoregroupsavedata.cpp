#include "pairing/scoregroupsavedata.h"
