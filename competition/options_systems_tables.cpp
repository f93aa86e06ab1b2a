// The option elements of Swiss tuning and the other pairing systems, in the order of the competition file.
// Defaults are the member initialisers of records/options_systems.h.
#include "competition/optionelements.h"

std::vector<OptionElement> systemOptionRows()
{
    return {};
}
