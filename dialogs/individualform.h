#pragma once

#include "dialogs/ratedform.h"

#include <map>
#include <string>
#include <string_view>

class CompGroup;
class Competition;
class Individual;
class Player;

// The team-member editor (caption "Individual"): names, IDs, initials,
// ratings, K factor, report flag, birthday, country, gender, title, privacy
// flag and picture of one member of the team open in the participant
// dialog. It walks the team's members (Previous, Next), appends new ones
// (Add, while the team has room for one more: the member list's limit)
// and removes them (Remove); every step refills the participant
// dialog's member list (refreshList) at the member stored. Id is the
// member's number, read-only. There is no validation. Every store rates the
// team by its rated members (Player::calcStartRating); so does a removal.
class IndividualForm : public RatedForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "IndividualForm";
    static constexpr ControlName PlayerId { "PlayerId", ControlKind::Edit };
    // The ID edit the name row leads to.
    static constexpr ControlName IdEdit = PlayerId;

    IndividualForm();

    // The controls bound to a member's fields, in form order on their pages.
    static const std::vector<DialogRow<Individual>>& rows();

    // Fills the dialog from member ind of team; null: a new member to be
    // appended at index idx, the team's number of members.
    void init(Competition& c, Player& team, Individual* ind, int idx);

    void enableButtons() override;
    // The caption of the picture panel while the member has no picture
    // (after a language file it takes the player editor's) and the name
    // boxes' placeholder texts, replaceable by the language file.
    std::map<std::string_view, std::string*> windowStrings() override;

    Individual* actIndividual = nullptr; // null while a new member has not been stored

protected:
    int recordCount() const override;
    void initAt(int idx) override;
    bool store() override;
    bool removeRecord() override;

private:
    CompGroup* group = nullptr;
    Player* team = nullptr;
};
