#pragma once

#include "dialogs/bindingrow.h"
#include "dialogs/nameinputorder.h"
#include "dialogs/picturecopy.h"
#include "dialogs/recorddialog.h"

#include <string>

class CompGroup;
class Competition;
class Individual;
class Player;

// The team-member editor (caption "Individual"): names, IDs, initials,
// ratings, K factor, report flag, birthday, country, gender, title, privacy
// flag and picture of one member of the team open in the participant
// dialog. It walks the team's members (Previous, Next), appends new ones
// (Add) and removes them (Remove); every step refills the participant
// dialog's member list (refreshList) at the member stored. Id is the
// member's number, read-only. There is no validation.
class IndividualForm : public RecordDialogForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "IndividualForm";
    static constexpr ControlName Id { "Id", ControlKind::Edit };
    static constexpr ControlName FirstName = NameEdits::FirstName;
    static constexpr ControlName Prefix = NameEdits::Prefix;
    static constexpr ControlName FamName = NameEdits::FamName;
    static constexpr ControlName NameFieldsLbl = NameEdits::NameFieldsLbl;
    static constexpr ControlName PlayerId { "PlayerId", ControlKind::Edit };
    static constexpr ControlName AltID = NameEdits::AltID;
    static constexpr ControlName Initials = NameEdits::Initials;
    static constexpr ControlName Rating { "Rating", ControlKind::WholeNumber };
    static constexpr ControlName AltRating { "AltRating", ControlKind::WholeNumber };
    static constexpr ControlName RatedGames { "RatedGames", ControlKind::WholeNumber };
    static constexpr ControlName KFact { "KFact", ControlKind::Number };
    static constexpr ControlName SubmitGames { "SubmitGames", ControlKind::CheckBox };
    static constexpr ControlName dateOfBirth { "dateOfBirth", ControlKind::Date };
    static constexpr ControlName CountrySelect { "CountrySelect", ControlKind::Choice };
    static constexpr ControlName GenderSelect { "GenderSelect", ControlKind::Choice };
    static constexpr ControlName TitleSelect { "TitleSelect", ControlKind::Choice };
    static constexpr ControlName ProtectPrivacy { "ProtectPrivacy", ControlKind::CheckBox };
    // The picture tab (PictureCopy).
    static constexpr ControlName PicturePanel = PictureCopy::PicturePanel;
    static constexpr ControlName PictureLoadBtn = PictureCopy::PictureLoadBtn;
    static constexpr ControlName PictureSaveBtn = PictureCopy::PictureSaveBtn;
    static constexpr ControlName PictureDropBtn = PictureCopy::PictureDropBtn;
    static constexpr ControlName PictureRefreshBtn = PictureCopy::PictureRefreshBtn;

    IndividualForm();

    // The controls bound to a member's fields, in form order on their pages.
    static const std::vector<DialogRow<Individual>>& rows();

    // Fills the dialog from member ind of team; null: a new member to be
    // appended at index idx, the team's number of members.
    void init(Competition& c, Player& team, Individual* ind, int idx);

    void onShow() override;
    void changed(const std::string& name) override;
    void left(const std::string& name) override;
    void clicked(const std::string& name) override;
    // A control took the focus: entering Initials or AltID while the
    // initials are empty fills them from the names.
    void entered(const std::string& name);
    void enableButtons() override;
    void focus() override;

    // The name edits as the competition's name input order arranges them.
    const NameInputLayout& nameLayout() const;

    Individual* actIndividual = nullptr; // null while a new member has not been stored
    // The working copy of the picture and its file dialogs (the window's);
    // stored with the member.
    PictureCopy picture;
    // The most characters Initials takes (the competition's, set when shown).
    int initialsMaxLength = 3;
    NameHints nameHints;

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    bool store() override;
    bool removeRecord() override;

private:
    CompGroup* group = nullptr;
    Player* team = nullptr;
};
