// The option elements of ratings, in the order of the competition file.
// Defaults are the member initialisers of records/options_ratings.h.
#include "competition/optionelements.h"

std::vector<OptionElement> ratingOptionRows()
{
    return {};
}
