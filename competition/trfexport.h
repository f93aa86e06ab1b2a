#pragma once

#include <string>

class Competition;

// The writer of the competition's TRF file (save mode 7). The TRF writer
// belongs to the reports, which build on the competition, so the report layer
// installs it at start-up (installTrfExport in reports/trfxreport.h); with
// none installed the save mode refuses with a message.
//
// The writer writes the selected group of comp to fname and answers true when
// the file was written; it shows its own error when it could not be. The
// selected group exists and its pairing numbers are current when it is
// called.
using TrfExportWriter = bool (*)(Competition& comp, const std::string& fname);

// The installed writer (null: none). Not owned.
TrfExportWriter& trfExportWriter();

class CompGroup;

// The writer of an outside pairing engine's input, installed by the report
// layer as the TRF writer is (installTrfExport): the TRF of grp in the
// dialect of engine type tp (121 JaVaFo 1, 122 JaVaFo 2, 123 bbpPairings),
// rounds 0 to lastRound, the competition's dates, into fname. True when the
// file was written; it shows its own error when it could not be. grp's
// pairing numbers are current when it is called; the competition's selected
// group is the same afterwards as before.
using EngineTrfWriter = bool (*)(CompGroup& grp, const std::string& fname, int tp, int lastRound);

// The installed writer (null: none, the outside engines cannot run). Not
// owned.
EngineTrfWriter& engineTrfWriter();
