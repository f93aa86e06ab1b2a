// The option elements of presentation, publishing and simulation, in the order of the competition file.
// Defaults are the member initialisers of records/options_presentation.h.
#include "competition/optionelements.h"

std::vector<OptionElement> presentationOptionRows()
{
    // The FTP account rows: sensitive(text("FTPUsername", &O::FTPUser), 2) and
    // sensitive(scrambled(text("FTPPswrd", &O::FTPPassword)), 1).
    return {};
}
