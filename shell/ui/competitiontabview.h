#pragma once

#include "texts/ui/windowstrings.h"

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class CompetitionLogo;
class CompetitionTabForm;
class CompetitionTabPage;
class Competition;
class MainCommands;
class QLabel;
class QLineEdit;
class QWidget;
class RankPages;

// The Competition tab: the tournament name above a page control of every
// competition option, the rank orders and layouts, the player layouts and
// the logo. The widgets show the tab's form (CompetitionTabForm and the
// rank-page and logo rules on the same control states); every change the
// user makes goes to the form's handler for that control, which stores it
// into the current competition, and the tab shows the states again with
// their enabling.
//
// The captions of the tab's buttons and the FIDE-mode hint are texts of the
// form, shown again on every refresh: the texts of a language file for them
// go into the form (FormTexts, exposed by the main window).
class CompetitionTabView : public QObject, public FormTexts
{
    Q_OBJECT

public:
    // Fills `page` (the Competition tab's page) with the tab's widgets.
    CompetitionTabView(MainCommands& commands, QWidget& page);
    ~CompetitionTabView() override;

    CompetitionTabForm& form();
    CompetitionTabPage& pages();
    CompetitionLogo& logo();

    // Every control from the competition (comptoparams, the shown rank
    // order and layout, the player layouts, the logo), then the enabling.
    void showCompetition(Competition& c);
    // What the user entered into the competition (before a save, or as the
    // tab is left).
    void store(Competition& c);
    // The enabling of the tab's controls from the competition and the
    // controls' states, shown.
    void enableSettings(Competition& c);

    // FormTexts: a control text row of the main window whose target is a
    // button or label of the tab's form.
    bool keepsText(const TextTargetRow& row) const override;
    void takeText(const TextTargetRow& row, const std::string& text) override;

    // Hooks into the rest of the main window, each may be empty.
    std::function<void()> enableComponents;
    std::function<void()> refreshRoundSelect;
    std::function<void()> resetRankingView;
    std::function<void()> layoutsChanged;
    std::function<void(bool)> showUnfinishedGamesOnly;
    std::function<bool()> unfinishedGamesOnly;
    // The help topic a link on the tab names.
    std::function<void(const std::string&)> helpTopic;
    // A button that opens a dialog of its own, by the button's name: true
    // when a dialog took it.
    std::function<bool(const std::string& button)> openDialog;
    // A button whose dialog is still to come, by its caption.
    std::function<void(const std::string&)> notAvailable;

private:
    void controlChanged(const std::string& name);
    void drawLogo();

    MainCommands& commands;
    std::unique_ptr<CompetitionTabForm> theForm;
    std::unique_ptr<RankPages> theRankPages;
    std::unique_ptr<CompetitionLogo> theLogo;
    QLineEdit* compName = nullptr;
    CompetitionTabPage* thePages = nullptr;
    QLabel* picture = nullptr;
    bool handling = false;
};
