// Writing the competition file: the root "OvrandoCmp", the Contents header,
// then Comp with the options, the master data and the groups.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/trfexport.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/xmlwriter.h"

#include <filesystem>

namespace {

// Writes the competition as an XML file, or passes a TRF request to a separate export path.
// writecomp and writeCompCopy both go through writeFile, which refuses modes it cannot write,
// opens the writer, puts out the root and header and lets writeComp2 fill the Comp element.
// WriteCompGlobalData supplies the options and master data ahead of the groups. Only writecomp in
// Normal mode touches the saved state, and only once writeFile has succeeded.
bool isWriteMode(SaveMode mode)
{
    return mode == SaveMode::Normal || mode == SaveMode::Template || mode == SaveMode::Export
        || mode == SaveMode::WebCopy || mode == SaveMode::SensitiveCopy;
}

void writeCount(XmlWriter& x, const char* tag, int count)
{
    x.writeIntTag(tag, count);
}

} // namespace

bool Competition::writecomp(const std::string& fname, SaveMode mode)
{
    if (mode == SaveMode::Trf)
        return writecompTRF(fname, nullptr);
    if (!writeFile(fname, mode, mode == SaveMode::Normal))
        return false;
    // An export, template or web copy leaves the change mark alone, because the competition's own
    // file still lacks those changes.
    if (mode == SaveMode::Normal) {
        markSaved();
        nameKnown = true;
    }
    return true;
}

bool Competition::writeCompCopy(const std::string& fname, SaveMode mode)
{
    // Login data is left out here even in Normal mode, and neither the change mark nor nameKnown
    // is touched.
    return writeFile(fname, mode, false);
}

bool Competition::writeFile(const std::string& fname, SaveMode mode, bool withLogin)
{
    // Checked before the writer exists, so a refused mode never touches the target or a temporary
    // file.
    if (!isWriteMode(mode))
        return false;
    try {
        // The target is replaced only by finish(): a writer left on an
        // exception deletes what it wrote and the old file stays.
        XmlWriter x(fname, theSettings->encTournament, theSettings->tmpfile, theSettings->structuredXml);
        x.writetagstart("OvrandoCmp", x.startAttr("ovrandocmp.xsd", theSettings->addAbsSchemaLoc));
        theSettings->writefileinfo(x, filetype);
        writeComp2(x, mode, withLogin);
        x.writetagend();
        // Kept inside the try block, so that a failure while replacing the target is also logged,
        // shown and returned as false.
        x.finish();
    } catch (const FileError& e) {
        if (theLogFile)
            theLogFile->log(LOG_GENERAL, std::string("Competition file not saved: ") + e.what());
        DialogForm->runError(e.what());
        return false;
    }
    return true;
}

void Competition::writeComp2(XmlWriter& x, SaveMode mode, bool withLogin)
{
    x.writetagstart("Comp");
    WriteCompGlobalData(x, mode, 0, withLogin);
    // A template carries no groups, which matches the NrGroups of 0 written for it.
    if (mode != SaveMode::Template)
        for (const auto& g : groups)
            g->writegroup(x, mode, g->nrrounds(), 0);
    x.writetagend();
}

void Competition::WriteCompGlobalData(XmlWriter& x, SaveMode mode, int ofs, bool withLogin)
{
    const bool tpl = mode == SaveMode::Template;
    OptionContext c = optionContext(mode);
    // Both conditions must hold: a caller asking for the login in any mode but Normal still gets a
    // file without it.
    c.withLogin = withLogin && mode == SaveMode::Normal;
    // Options come before the records because the reader takes the date format from them and uses
    // it for the dates that follow.
    writeOptions(*this, x, c);

    // The counts are for readers of other programs; this one counts the
    // elements themselves.
    writeCount(x, "NrRankOrders", nrRankOrders());
    writeCount(x, "NrRankLayouts", nrRankLayouts());
    writeCount(x, "NrPeriods", nrperiods());
    writeCount(x, "NrCategories", nrcategories());
    writeCount(x, "NrGameTypes", nrGameTypes());
    writeCount(x, "NrTitles", nrtitles());
    writeCount(x, "NrKFactRules", nrKFacts());
    writeCount(x, "NrAccelerations", nrAccelerations());
    writeCount(x, "NrTeams", nrteams());
    writeCount(x, "NrVenues", nrVenues());
    writeCount(x, "NrTeamProhibiteds", nrTeamProhibiteds());
    writeCount(x, "NrCategoryProhibiteds", nrCategoryProhibiteds());
    writeCount(x, "NrCountryProhibiteds", nrCountryProhibiteds());
    // A template reports 0 even when opponents exist, since their elements are left out at the end
    // of this function.
    writeCount(x, "NrExtOpponents", tpl ? 0 : nrextopponents());
    writeCount(x, "NrGroups", tpl ? 0 : nrgroups());
    if (keepsWorkState(mode))
        x.writeIntTag("ActGroup", actGroup);

    rankingScores.writeCompScores(x, "RankingScores");
    valueScores.writeCompScores(x, "ValueScores");
    writeLayouts(x);

    for (const auto& p : periods)
        p->writePeriod(x, ofs);
    x.writeIntTag("PeriodIndex", periodIndex);
    for (const auto& cat : categories)
        cat->writeCategory(x, ofs);
    x.writeIntTag("CategoryIndex", categoryIndex);
    for (const auto& g : gameTypes)
        g->writeGameType(x, ofs);
    for (const auto& t : titles)
        t->writeTitle(x, ofs);
    for (const auto& k : kfacts)
        k->writeKFact(x, ofs);
    for (const auto& a : accelerations)
        a->writeAcceleration(x, ofs);
    for (const auto& t : teams)
        t->writeTeam(x, ofs);
    for (const auto& v : venues)
        v->writeVenue(x, ofs);
    for (const auto& p : teamProhibiteds)
        p->writeProhibited(x, ofs);
    for (const auto& p : categoryProhibiteds)
        p->writeProhibited(x, ofs);
    for (const auto& p : countryProhibiteds)
        p->writeProhibited(x);
    if (!tpl)
        for (const auto& e : extOpponents)
            e->writeExtOpponent(x, ofs);
}

bool Competition::writecompTRF(const std::string& fname, TrfExportWriter writer)
{
    CompGroup* grp = selectedGroup();
    if (!grp) {
        DialogForm->runError(txt(TXT_NO_GROUP_HAS_BEEN_SELECTED) + "\n" + txt(TXT_TRF_ONLY_SELECTED_GROUP));
        return false;
    }
    // Only a warning: the export goes on with the selected group.
    if (nrgroups() > 1)
        DialogForm->runWarning(txt(TXT_TRF_ONLY_SELECTED_GROUP) + "\n" + txt(TXT_TRF_OTHER_GROUPS_NOT_SAVED));
    if (!writer) {
        // A program built without the reports: nothing is written and nothing
        // changes (neither the pairing numbers nor the file name).
        DialogForm->runError("Saving a TRF file is not available in this version.\n" + fname + " was not written.");
        return false;
    }
    // Done after the writer check, so a refusal leaves the numbers alone, and before the writer
    // runs, so the export sees the rebuilt ones.
    grp->rebuildPairingNr();
    if (!writer(*this, fname))
        return false;
    // A competition without a known name takes one from the export: "open.trf" gives "open.ovd" in
    // the same folder. nameKnown stays false, so a later export under another name replaces it
    // again.
    if (!nameKnown)
        filename = std::filesystem::path(fname).replace_extension(".ovd").string();
    return true;
}
