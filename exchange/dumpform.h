#pragma once

#include "exchange/csvdump.h"
#include "exchange/dumpdialog.h"

#include <map>
#include <string>

// The plain dump's dialog ("Plain dump"): format, destination, selections,
// separators and options of a plain dump (exchange/csvdump.h), remembered
// per competition in dumpformvalues. The family's contract is
// DumpDialogForm's.
//
// Enabling: "only in case of players" only while "Dump names instead of
// references" is ticked, the periods only with ranking rounds other than
// "None", the edit AuxSep visible only while the field separator is "Other".
class DumpForm : public DumpDialogForm
{
public:
    static constexpr const char* windowName = "DumpForm";
    static constexpr ControlName DumpOptionsLbl { "DumpOptionsLbl", ControlKind::Label };
    static constexpr ControlName DecSepSelect { "DecSepSelect", ControlKind::Choice };
    static constexpr ControlName DelimiterSelect { "DelimiterSelect", ControlKind::Choice };
    static constexpr ControlName FieldSeparator { "FieldSeparator", ControlKind::Choice };
    static constexpr ControlName AuxSep { "AuxSep", ControlKind::Edit };
    static constexpr ControlName headerLine { "headerLine", ControlKind::CheckBox };
    static constexpr ControlName dumpNames { "dumpNames", ControlKind::CheckBox };
    static constexpr ControlName dumpOnlyPlayerNames { "dumpOnlyPlayerNames", ControlKind::CheckBox };
    static constexpr ControlName ExtraLbl { "ExtraLbl", ControlKind::Label };
    static constexpr ControlName extPlayerID { "extPlayerID", ControlKind::CheckBox };
    static constexpr ControlName extInitRating { "extInitRating", ControlKind::CheckBox };
    static constexpr ControlName extTitle { "extTitle", ControlKind::CheckBox };
    static constexpr ControlName extCategory { "extCategory", ControlKind::CheckBox };
    static constexpr ControlName extTeam { "extTeam", ControlKind::CheckBox };

    // FieldSeparator's position of "Other": the text of AuxSep.
    static constexpr int otherSeparator = 5;

    // dumpformvalues, element by element.
    static const std::vector<StoredPosition>& positions();
    static const std::vector<DumpDialogRow>& table();
    // The object names of the controls' labels other than "<control>Lbl", by
    // control.
    static std::map<std::string, std::string> labelNames()
    {
        return { { DumpType, "FileNameLbl" }, { DecSepSelect, "DecSepLbl" }, { DelimiterSelect, "DelimiterLbl" },
            { GroupsSelect, "GroupsLbl" }, { RankingsSelect, "RankingsLbl" }, { PeriodsSelect, "PeriodsLbl" } };
    }

    DumpForm();

    const std::vector<DumpDialogRow>& rows() const override
    {
        return table();
    }
    // The field separator: a blank, a tab, "|", ";", "," or, for "Other",
    // AuxSep's text without leading and trailing blanks.
    std::string fldsep() const;
    // The dump's options as the controls choose them, for folder/name.ext;
    // the decimal separator of "System default" is the one in force now.
    CsvDumpOptions dumpOptions(const std::string& folder, const std::string& name, const std::string& ext) const;

protected:
    const std::vector<StoredPosition>& storedPositions() const override
    {
        return positions();
    }
    std::string& storedText(Competition& c) const override;
    void setDefaults() override;
    void enableControls() override;
    DumpFileKind fileKind() const override;
    bool promptOverwrite() const override
    {
        return false;
    }
    // The text files in an 8-bit encoding warn of the letters they lost.
    bool writeFiles(DumpProcessor& p, const std::string& ext) override;
    // A format position outside the list falls back to CSV.
    void afterRefill() override;
};
