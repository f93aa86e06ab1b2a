// Writes small generated seed files for the fuzz targets into a folder:
//   fuzz_makeseeds FOLDER
// a competition of one group with players and rounds (plain and compressed),
// the TRF file of its group and a settings file. Built in the fuzz tree only;
// what a target's corpus keeps of them is chosen by hand (see
// scripts/fuzz.sh).

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/appobjects.h"
#include "foundation/settings.h"
#include "fuzz/fuzzsupport.h"
#include "reports/trfxreport.h"
#include "tests/competition/generate.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Use: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    fuzz::app();
    Competition comp;
    generate::competition(comp, 5, 2);
    comp.selection.groupItem = comp.selection.groupRow = 0;
    const bool ok = comp.writeCompCopy(folder + "/generated.ovd", SaveMode::Normal)
        && comp.writeCompCopy(folder + "/generated.ovdz", SaveMode::Normal)
        && comp.writecompTRF(folder + "/generated.trf", writeCompetitionTrf);
    theSettings->writeCfg(folder + "/generated.set");
    return ok ? 0 : 1;
}
