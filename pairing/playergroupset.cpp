#include "pairing/playergroupset.h"
