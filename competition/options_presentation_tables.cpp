// The option elements of presentation, publishing and simulation, in the order of the competition file.
// Defaults are the member initialisers of records/options_presentation.h.
#include "competition/optionelements.h"

std::vector<OptionElement> presentationOptionRows()
{
    // Rows of this group with routines of the framework (opt::):
    //   sensitive(text("FTPUsername", &O::FTPUser), 2),
    //   sensitive(scrambled(text("FTPPswrd", &O::FTPPassword)), 1),
    //   with(writtenIf(int64("GameIDCount", ...), normalOrWebCopy), nullptr, readOnLoadOnly),
    //   memoLines("MemoLine"), picture("Picture"), checks("Checks"),
    //   writtenIf(text("WthGroups", ...), columnWidthsSaved), notRead(boolean("ShowUnfinishedGamesOnly", ...)).
    return {};
}
