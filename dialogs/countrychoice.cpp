/*
 * Converts between a record's country code and a position in a drop-down list. The empty first
 * entry shifts all positions by one, which fill adds and chosen takes off again.
 */
#include "dialogs/countrychoice.h"

#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/textbasics.h"

namespace countrychoice {

namespace {

    const Country* chosen(const ControlState& choice)
    {
        // Both 0, the empty entry, and -1, nothing selected, mean no country.
        return choice.index > 0 ? theCountryList->country(choice.index - 1) : nullptr;
    }

} // namespace

void fill(ControlState& choice, const std::string& code)
{
    choice.items = { std::string() };
    for (int i = 0; i < theCountryList->nrItems(); ++i)
        choice.items.push_back(theCountryList->item(i)->name);
    // A search result of -1 becomes entry 0.
    choice.index = theCountryList->searchItemByCode(code) + 1;
}

std::string chosenCode(const ControlState& choice)
{
    const Country* country = chosen(choice);
    return country ? country->code : std::string();
}

void check(const ControlState& choice)
{
    if (const Country* country = chosen(choice))
        if (country->isObsolete())
            DialogForm->runWarning(formatText(txt(TXT_NO_LONGER_EXISTS), country->name));
}

} // namespace countrychoice
