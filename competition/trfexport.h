#pragma once

#include <string>

class Competition;

// The writer of the competition's TRF file (SaveMode::Trf). The TRF writer
// belongs to the reports, which build on the competition, so whoever saves
// passes it in (writeCompetitionTrf in reports/trfxreport.h); with none the
// save mode refuses with a message.
//
// The writer writes the selected group of comp to fname and answers true when
// the file was written; it shows its own error when it could not be. The
// selected group exists and its pairing numbers are current when it is
// called.
using TrfExportWriter = bool (*)(Competition& comp, const std::string& fname);
