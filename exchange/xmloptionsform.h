#pragma once

#include "exchange/dumpdialog.h"
#include "exchange/xmldump.h"

#include <map>
#include <string>

// The XML/JSON/PHP dump's options dialog ("XML/JSON report options"): the
// format, the destination and what the dump covers (exchange/xmldump.h),
// remembered per competition in xmlFormValues. The family's contract is
// DumpDialogForm's.
//
// Enabling: "Report individuals" only in a competition that records team
// members, the period rankings only with ranking rounds other than "None",
// the group data only for XML. Disabled controls keep their state and hand
// it to the dump, which ignores what does not apply.
class XmlOptionsForm : public DumpDialogForm
{
public:
    static constexpr const char* windowName = "XmlOptionsForm";
    static constexpr ControlName XMLOptionsLbl { "XMLOptionsLbl", ControlKind::Label };
    static constexpr ControlName RoundsSelect { "RoundsSelect", ControlKind::Choice };
    static constexpr ControlName HistoriesSelect { "HistoriesSelect", ControlKind::Choice };
    static constexpr ControlName InclCommonData { "InclCommonData", ControlKind::CheckBox };
    static constexpr ControlName InclGroupData { "InclGroupData", ControlKind::CheckBox };
    static constexpr ControlName InclPlayerData { "InclPlayerData", ControlKind::CheckBox };
    static constexpr ControlName reportIndividuals { "reportIndividuals", ControlKind::CheckBox };
    static constexpr ControlName writePlayerXTable { "writePlayerXTable", ControlKind::CheckBox };

    // xmlFormValues, position by position.
    static const std::vector<StoredPosition>& positions();
    static const std::vector<DumpDialogRow>& table();
    // The object names of the controls' labels other than "<control>Lbl", by
    // control.
    static std::map<std::string, std::string> labelNames()
    {
        return { { GroupsSelect, "GroupsLbl" }, { RankingsSelect, "RankingsLbl" }, { HistoriesSelect, "HistoriesLbl" },
            { PeriodsSelect, "PeriodsLbl" }, { DumpType, kUnnamedLabel } };
    }

    XmlOptionsForm();

    const std::vector<DumpDialogRow>& rows() const override
    {
        return table();
    }
    // The dump's options as the controls choose them, for folder/name.ext.
    XmlDumpOptions dumpOptions(const std::string& folder, const std::string& name, const std::string& ext) const;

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
        return true;
    }
    bool writeFiles(DumpProcessor& p, const std::string& ext) override;
};
