#pragma once

#include "dialogs/ratedform.h"
#include "forms/checkpicker.h"
#include "forms/recordlist.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CompGroup;
class Competition;
class Individual;
class Player;

// The participant editor (caption "Player"): the players of the selected
// group, or its teams in team competitions, with names in the competition's
// name input order, IDs, initials, ratings and K factor, default status,
// score correction, flags, personal details, categories, contact data, web
// links, picture, memo and, where the competition records them, the team's
// members (edited in the member dialog through members.edit). It walks the
// group's players (Previous, Next), appends new ones (Add, at most 5000 and
// only where the group takes new players) and removes them as the group
// asks. Before every store it checks the FIDE rules on status and
// correction and asks about a similar participant already present.
class PlayerForm : public RatedForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "PlayerForm";
    // General (beside the controls of every Rated)
    // "PN# %d": the pairing number; shown where the pairing system uses them.
    static constexpr ControlName PairingNrLbl { "PairingNrLbl", ControlKind::Label };
    static constexpr ControlName playerId { "playerId", ControlKind::Edit };
    // The ID edit the name row leads to.
    static constexpr ControlName IdEdit = playerId;
    static constexpr ControlName DefaultStatusSelect { "DefaultStatusSelect", ControlKind::Choice };
    static constexpr ControlName Corr { "Corr", ControlKind::Number };
    static constexpr ControlName CorrFactSelect { "CorrFactSelect", ControlKind::Choice };
    static constexpr ControlName DisregardResults { "DisregardResults", ControlKind::CheckBox };
    static constexpr ControlName ProtectAgainstBye { "ProtectAgainstBye", ControlKind::CheckBox };
    // Details
    static constexpr ControlName TeamSelect { "TeamSelect", ControlKind::Choice };
    static constexpr ControlName City { "City", ControlKind::Edit };
    // The categories checked, joined by "+"; read-only, a click (or the
    // button) opens the category menu.
    static constexpr ControlName CategoryList { "CategoryList", ControlKind::Edit };
    static constexpr ControlName CatEditBtn { "CatEditBtn", ControlKind::Button };
    // Contact
    static constexpr ControlName emailAddress { "emailAddress", ControlKind::Edit };
    static constexpr ControlName PhoneNumber { "PhoneNumber", ControlKind::Edit };
    static constexpr ControlName Postrun { "Postrun", ControlKind::CheckBox };
    // The labels of the web links: the competition's link names.
    static constexpr ControlName Link1Lbl { "Link1Lbl", ControlKind::Label };
    static constexpr ControlName Link1 { "Link1", ControlKind::Edit };
    static constexpr ControlName Link2Lbl { "Link2Lbl", ControlKind::Label };
    static constexpr ControlName Link2 { "Link2", ControlKind::Edit };
    static constexpr ControlName Link3Lbl { "Link3Lbl", ControlKind::Label };
    static constexpr ControlName Link3 { "Link3", ControlKind::Edit };
    // Individuals: the team's members and their tool bar; the tab stands
    // for the label state IndividualsTab (shown where members are recorded).
    static constexpr ControlName IndividualsTab { "IndividualsTab", ControlKind::Label };
    static constexpr ControlName Individuals { "Individuals", ControlKind::List };
    static constexpr ControlName AddIndBtn { "AddIndBtn", ControlKind::Button };
    static constexpr ControlName ModifyIndBtn { "ModifyIndBtn", ControlKind::Button };
    static constexpr ControlName RemoveIndBtn { "RemoveIndBtn", ControlKind::Button };
    static constexpr ControlName MvUpIndBtn { "MvUpIndBtn", ControlKind::Button };
    static constexpr ControlName MvDnIndBtn { "MvDnIndBtn", ControlKind::Button };
    // Memo
    static constexpr ControlName PlayerMemo { "PlayerMemo", ControlKind::RichEdit };

    // The most players (or teams) a group holds.
    static constexpr int kMostPlayers = 5000;

    PlayerForm();

    // The controls of the dialog, in form order on their pages.
    static const std::vector<DialogRow<Player>>& rows();

    // Fills the dialog from player pl of group g; null: a new one to be
    // appended at index idx, the group's number of players.
    void init(Competition& c, CompGroup& g, Player* pl, int idx);

    void onShow() override;
    // Cancel takes a new team stored only for its members out again.
    void handleButton(DialogButton b) override;
    void left(const std::string& name) override;
    void clicked(const std::string& name) override;
    void listDoubleClicked(const std::string& name) override;
    void enableButtons() override;
    std::map<std::string_view, std::string*> windowStrings() override;

    // The participant's categories, picked from the competition's in the
    // category menu (CategoryList shows the checked names joined by "+").
    CheckPicker categories { { CategoryList, CatEditBtn, "Categories:", "CatEditList" } };

    // The team's members: one row per member (number, name, ID, start
    // rating); the tool bar adds, modifies, removes (asking first when the
    // member has played) and moves members. A new team is stored before its
    // first member is added (without the default name, which the name edits
    // do not take over); Cancel takes it out again. Rated members rate the
    // team by their average (Player::calcStartRating), after each change of
    // the members and at each store.
    struct MemberList : ListTraitBase<MemberList>
    {
        using Form = PlayerForm;
        using Owner = Player;
        using Entry = Individual;
        static constexpr ListTools tools { Individuals, AddIndBtn, ModifyIndBtn, RemoveIndBtn, MvUpIndBtn, MvDnIndBtn };
        static const std::vector<ListToolButton>& toolBar();
        static std::vector<std::string> columns(const PlayerForm&, const Player*);
        static std::vector<std::string> cells(const Player& team, int idx);
        static int count(const Player& team);
        static Individual* entry(Player& team, int idx);
        static bool mayRemove(PlayerForm& f, Player& team, int idx);
        // The members a team file holds.
        static std::optional<EntryLimit> limit(const Player& team);
        static void remove(Player& team, int idx);
        static void exchange(Player& team, int a, int b);
    };
    // The member dialog is members.edit (the window's).
    RecordList<MemberList> members;
    // The Individuals tab is shown: the list refilled, the selection kept.
    void showIndividuals();
    void tabShown(const std::string& tab) override;

    Player* actPlayer = nullptr; // null while a new participant has not been stored
    std::vector<int> statusList; // the PlayerStatus of each DefaultStatusSelect entry
    int loadAbst = 0; // the default status the participant had when the dialog was filled
    std::string pairingNumberText = "PN# %d";
    // The captions of the link labels where the competition names no link.
    std::string defaultLinkCaptions[3] = { "Web link 1:", "Web link 2:", "Web link 3:" };

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    bool validForm() override;
    bool store() override;
    bool removeRecord() override;

private:
    void fixLinkNames();
    // A new team stored so that members can be added to it.
    void storeForMembers();
    int chosenStatus() const;
    // The correction typed, 0 when it is no number.
    double typedCorrection() const;

    CompGroup* group = nullptr;
    // The participant shown is a new team stored only for its members (no
    // store of the dialog's own since); the competition's changed mark
    // before that store.
    bool storedForMembers = false;
    bool changedBeforeMembers = false;
};
