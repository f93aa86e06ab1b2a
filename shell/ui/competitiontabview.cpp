/*
 * Connects the Competition tab's widgets with the current competition through one set of control
 * states, owned by the form and also worked on by the rank pages and the logo. Showing runs from
 * the competition into the states and from there into the widgets, with enableSettings as the last
 * step that brings them on screen. Editing runs the other way: the widgets are read into the
 * states, the changed control's name picks the handler that updates the competition, and the
 * result is shown again. What lies outside the tab, such as menus, dialogs and help, is reached
 * through callbacks that may be left unset.
 */
#include "shell/ui/competitiontabview.h"

#include "competition/competition.h"
#include "forms/ui/qtext.h"
#include "foundation/defaulttexts.h"
#include "foundation/picturewrapper.h"
#include "shell/competitionlogo.h"
#include "shell/competitiontab.h"
#include "shell/competitiontab_defaults.h"
#include "shell/competitiontab_enabling.h"
#include "shell/maincommands.h"
#include "shell/rankpages.h"
#include "shell/servicecommands.h"
#include "shell/ui/competitiontabpage.h"
#include "texts/texttargets.h"

#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

using K = ControlKind;

// The kind comes with the control's name constant, so a placement cannot be given another kind by
// mistake.
TabPlacement pagePlacement(const char* page, const char* subPage, ControlName name, const char* label)
{
    return { page, subPage, name.text, label, name.kind };
}

// One on the line of the placement before it.
TabPlacement besidePlacement(const char* page, const char* subPage, ControlName name, const char* label)
{
    TabPlacement p = pagePlacement(page, subPage, name, label);
    p.beside = true;
    return p;
}

// The lines of the order's or layout's own settings, in the group box of
// their page.
TabPlacement boxed(TabPlacement p, const char* caption, const char* box)
{
    // Neighbouring lines with the same caption end up in one box, so the caption is what ties them
    // together; the object name only labels the box.
    p.group = caption;
    p.groupName = box;
    return p;
}

// Placements beside another need the box as well: one of a different group would leave its row and
// start a line of its own.
TabPlacement orderBoxed(TabPlacement p)
{
    return boxed(std::move(p), "Ranking order", "RankOrderBox");
}

TabPlacement layoutBoxed(TabPlacement p)
{
    return boxed(std::move(p), "Ranking layout", "RankLayoutBox");
}

// The controls of the rank-order, layout and player-layout pages and of the
// logo page, on the sub-pages the binding table names.
const std::vector<TabPlacement>& extraPlacements()
{
    // The order of the entries is the order on screen, and a beside entry joins whatever line
    // precedes it. The button "<" of the criteria opens a line and the four entries after it join,
    // which makes one row of "<", ">", "Up", "Down" and "Reverse"; an entry put between them would
    // split that row. The list is built at the first call and kept.
    static const std::vector<TabPlacement> placements = {
        pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::OrderSelect, "Order:"),
        pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::OrderName, "Order name:"),
        orderBoxed(pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::SelCrits, "Selected criteria")),
        orderBoxed(pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::SelCritBtn, "<")),
        orderBoxed(besidePlacement("RankingCfgTab", "RankOrderTab", RankControl::DropCritBtn, ">")),
        orderBoxed(besidePlacement("RankingCfgTab", "RankOrderTab", RankControl::UpCritBtn, "Up")),
        orderBoxed(besidePlacement("RankingCfgTab", "RankOrderTab", RankControl::DownCritBtn, "Down")),
        orderBoxed(besidePlacement("RankingCfgTab", "RankOrderTab", RankControl::RevCritBtn, "Reverse")),
        orderBoxed(pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::AvailCrits, "Available criteria")),
        orderBoxed(pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::SGCrits, "Score group crit:")),
        orderBoxed(pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::RepeatCrits, "Repeat criteria")),
        pagePlacement("RankingCfgTab", "RankOrderTab", RankControl::AddRankOrderBtn, "&Add"),
        besidePlacement("RankingCfgTab", "RankOrderTab", RankControl::RemRankOrderBtn, "&Remove"),
        pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::LayoutSelect, "Layout:"),
        pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::LayoutName, "Layoutname:"),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::SelColumns, "Selected columns")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::SelColumnBtn, "<")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::DropColumnBtn, ">")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::UpColumnBtn, "Up")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::DownColumnBtn, "Down")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::AvailColumns, "Available columns")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RelOrder, "Rankingorder:")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RankRange, "Range:")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::MinimumGames, "Minimum games:")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::MinimumGamesType, "")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RankInclGms, "Incl.games")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RankInclAbs, "Incl.abs")),
        layoutBoxed(besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RankInclStats, "Incl.stats")),
        layoutBoxed(pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::useOnWebsite, "Use on website")),
        pagePlacement("RankingCfgTab", "RankLayoutTab", RankControl::AddRankLayoutBtn, "&Add"),
        besidePlacement("RankingCfgTab", "RankLayoutTab", RankControl::RemRankLayoutBtn, "&Remove"),
        pagePlacement("DisplayTab", "PlayerDataTab", RankControl::SelPlCol, "Selected columns"),
        pagePlacement("DisplayTab", "PlayerDataTab", RankControl::SelPlColBtn, "<"),
        besidePlacement("DisplayTab", "PlayerDataTab", RankControl::DropPlColBtn, ">"),
        besidePlacement("DisplayTab", "PlayerDataTab", RankControl::UpPlColBtn, "Up"),
        besidePlacement("DisplayTab", "PlayerDataTab", RankControl::DownPlColBtn, "Down"),
        pagePlacement("DisplayTab", "PlayerDataTab", RankControl::AvailPlCol, "Available columns"),
        pagePlacement("DisplayTab", "PlayerDataTab", RankControl::useCompression, "Use compression"),
        pagePlacement("DisplayTab", "PlayerDataTab", RankControl::resultBetweenPlayers, "Result between players"),
        pagePlacement("DisplayTab", "PlayerListTab", RankControl::SelPlListCol, "Selected columns"),
        pagePlacement("DisplayTab", "PlayerListTab", RankControl::SelPlListColBtn, "<"),
        besidePlacement("DisplayTab", "PlayerListTab", RankControl::DropPlListColBtn, ">"),
        besidePlacement("DisplayTab", "PlayerListTab", RankControl::UpPlListColBtn, "Up"),
        besidePlacement("DisplayTab", "PlayerListTab", RankControl::DownPlListColBtn, "Down"),
        pagePlacement("DisplayTab", "PlayerListTab", RankControl::AvailPlListCol, "Available columns"),
        pagePlacement("TournamentTab", "TournamentLogoTab", LogoControl::PicturePanel, ""),
        pagePlacement("TournamentTab", "TournamentLogoTab", LogoControl::PictureLoadBtn, "Load"),
        besidePlacement("TournamentTab", "TournamentLogoTab", LogoControl::PictureSaveBtn, "Save"),
        besidePlacement("TournamentTab", "TournamentLogoTab", LogoControl::PictureDropBtn, "Remove"),
        besidePlacement("TournamentTab", "TournamentLogoTab", LogoControl::PictureRefreshBtn, "Reload"),
    };
    return placements;
}

// The labels whose object names are not labelObjectName(control), "<control>Lbl",
// by their controls: language files and the copied texts reach them by these
// names.
const std::map<std::string_view, std::string_view> kLabelNames = {
    { TabControl::AclubMax.text, "AClubMaxLbl" },
    { TabControl::Other4Max.text, "Other4Maxlbl" },
    { TabControl::AColFirstCol.text, "AcolFirstColLbl" },
    { TabControl::AggExpRatFormula.text, "AggExpRatLbl" },
    { TabControl::AggExpTPRFormula.text, "AggExpTPRLbl" },
    { RankControl::AvailColumns.text, "AvailColLbl" },
    { RankControl::AvailCrits.text, "AvailCritLbl" },
    { TabControl::OvdGameCorr.text, "GameCorrLbl" },
    { RankControl::LayoutSelect.text, "LayoutLabel" },
    { TabControl::MatrixHeaderSelect.text, "MatrixHeaderLbl" },
    { TabControl::maxPosDif.text, "MaxPosDifLbl" },
    { TabControl::MultiplyValuesWith.text, "multiplyValuesWithLbl" },
    { RankControl::OrderSelect.text, "OrderLbl" },
    { RankControl::RankRange.text, "RangeLbl" },
    { TabControl::ratingChangeTol.text, "RatingChangeTolLbl" },
    { TabControl::OvdScoreCorr.text, "ScoreCorrLbl" },
    { RankControl::SelColumns.text, "SelColLbl" },
    { RankControl::SelCrits.text, "SelCritLbl" },
    { TabControl::Id.text, "Idlbl" },
    { TabControl::PairingSystemSelect.text, "PairingSystemLbl" },
    { TabControl::playsBetwSamePairing.text, "PlaysBetwSamePairingLbl" },
    { TabControl::MutualPrefSelect.text, "MutualPrefLbl" },
    { TabControl::AClubScore.text, "AclubScoreLbl" },
    { TabControl::AMsgScore.text, "AmsgScoreLbl" },
    { TabControl::Other1score.text, "Other1scoreLabel" },
    { TabControl::Other2Score.text, "Other2ScoreLabel" },
    { TabControl::Other3score.text, "Other3scoreLabel" },
    { TabControl::Other4Score.text, "Other4ScoreLabel" },
    { TabControl::Other5Score.text, "Other5ScoreLabel" },
    { TabControl::PresenceMult.text, "PresenceMultLabel" },
};

// The group boxes that the texts of a language file name, by their captions.
const std::map<std::string_view, std::string_view> kGroupNames = {
    { "Pairing alloc bye also after", "ByeGroupBox" },
};

// The rows of the tab come first, so they settle the order of the pages and sub-pages they name;
// the extra controls follow the rows' own controls where both share a sub-page.
std::vector<TabPlacement> placements()
{
    std::vector<TabPlacement> all;
    for (const TabRow& r : competitionTabRows())
        if (*r.page != '\0') {
            // Rows with an empty page are left out, as they would otherwise make a page without a
            // name. The constructor deals with their controls.
            all.push_back({ r.page, r.subPage, r.name, r.label, r.kind, r.beside, r.group });
            if (const auto it = kGroupNames.find(r.group); it != kGroupNames.end())
                all.back().groupName = it->second;
        }
    for (const TabPlacement& p : extraPlacements())
        all.push_back(p);
    // Done last so that it covers both sources. A control not in the table keeps an empty label
    // name, for which the page uses its default.
    for (TabPlacement& p : all)
        if (const auto it = kLabelNames.find(p.name); it != kLabelNames.end())
            p.labelName = it->second;
    return all;
}

// Edits whose text is read as a number and must be accepted before the competition takes it.
const std::set<std::string> kScoreEdits = { TabControl::WinScore, TabControl::DrawScore, TabControl::DrawPlusScore,
    TabControl::DrawMinusScore, TabControl::LossScore, TabControl::AdjScore, TabControl::ForfWinScore,
    TabControl::ForfDrawScore, TabControl::ForfLossScore, TabControl::ByeScore };
// Controls whose change goes through p2cAndDefs instead of the plain paramsToComp.
const std::set<std::string> kDefaultSenders = { TabControl::SwsVariant, TabControl::KzrVariant, TabControl::SwissAlgVsn,
    TabControl::ScoreFormula, TabControl::PercFormula };
const std::set<std::string> kCountrySenders
    = { TabControl::CountrySelect, TabControl::FedType, TabControl::MoveInputLanguage };
const std::set<std::string> kOrderEdits = { RankControl::OrderName, RankControl::SGCrits, RankControl::RepeatCrits };
// Includes two check boxes of the player data page, useCompression and resultBetweenPlayers,
// because updateLayout handles them too.
const std::set<std::string> kLayoutEdits
    = { RankControl::LayoutName, RankControl::RelOrder, RankControl::RankRange, RankControl::MinimumGames,
          RankControl::MinimumGamesType, RankControl::RankInclGms, RankControl::RankInclAbs, RankControl::RankInclStats,
          RankControl::useOnWebsite, RankControl::useCompression, RankControl::resultBetweenPlayers };

// The FIDE-mode hint's caption as the link to its help topic.
std::string fideHintLink(const std::string& caption)
{
    // The caption is escaped because the label shows rich text: an ampersand or angle bracket in a
    // translation would otherwise be read as markup. For the same reason it must be given the
    // plain caption, never a link made here before, whose tags would then show as text.
    return "<a href=\"" + std::string(HELP_FIDE_MODE) + "\">" + stdtext(qtext(caption).toHtmlEscaped()) + "</a>";
}

bool startsWith(const std::string& s, const char* prefix)
{
    // Starting the backward search at position 0 allows a match at the beginning only, so the rest
    // of the name is not searched.
    return s.rfind(prefix, 0) == 0;
}

} // namespace

// The view is a child of the page and is deleted with it. The form has to exist before the rank
// pages and the logo, which are handed its controls.
CompetitionTabView::CompetitionTabView(MainCommands& commands, QWidget& page)
    : QObject(&page)
    , commands(commands)
    , theForm(std::make_unique<CompetitionTabForm>())
    , theRankPages(std::make_unique<RankPages>(theForm->controls))
    , theLogo(std::make_unique<CompetitionLogo>(theForm->controls))
{
    // The extra controls must be declared before the binding check further down, which would
    // otherwise report each of their widgets as undeclared and throw.
    theRankPages->addControls();
    theLogo->addControls();

    auto* column = qobject_cast<QVBoxLayout*>(page.layout());
    if (!column)
        column = new QVBoxLayout(&page);
    // The page's stretch goes: the pages take the room.
    if (column->count() > 0 && column->itemAt(column->count() - 1)->spacerItem())
        delete column->takeAt(column->count() - 1);
    auto* nameRow = new QFormLayout;
    compName = new QLineEdit(&page);
    // Carries the control's name although it is not one of the pages' widgets; its text is
    // therefore copied to and from the states by hand wherever the pages are shown or read.
    compName->setObjectName(qtext(TabControl::CompName));
    auto* nameLabel = new QLabel("Tournament name:", &page);
    nameLabel->setObjectName("CompNameLbl");
    nameLabel->setBuddy(compName);
    nameRow->addRow(nameLabel, compName);
    column->addLayout(nameRow);
    thePages = new CompetitionTabPage(placements(), &page);
    // The controls outside the pages are this view's own widgets.
    std::set<std::string> outside;
    // Page entries are skipped as they stand for tabs and not for controls, so no widget is
    // expected for them.
    for (const TabRow& r : competitionTabRows())
        if (*r.page == '\0' && !r.isPageEntry())
            outside.insert(r.name);
    // All mismatches are joined into one message, parted by semicolons, so that a wrong table can
    // be put right in one go. Throwing here stops a tab whose edits would be lost without notice.
    std::string problems;
    for (const std::string& p : thePages->bindingProblems(theForm->controls, outside))
        problems += (problems.empty() ? "" : "; ") + p;
    if (!problems.empty())
        throw std::logic_error(problems);
    column->addWidget(thePages, 1);
    // editingFinished comes when the user presses Enter or leaves the field, not with each letter
    // and not from setText, so showing a competition does not set it off.
    connect(compName, &QLineEdit::editingFinished, this, [this] { controlChanged(TabControl::CompName); });
    connect(thePages, &CompetitionTabPage::controlChanged, this,
        [this](const QString& name) { controlChanged(stdtext(name)); });

    // The hint under FIDE mode is a link to its help topic. The tab shows a
    // label's text on every refresh, so the link is the text of its state.
    if (auto* hint = qobject_cast<QLabel*>(thePages->control(TabControl::FideModeHint))) {
        std::string& text = theForm->controls[TabControl::FideModeHint].text;
        text = fideHintLink(text);
        hint->setTextFormat(Qt::RichText);
        hint->setText(qtext(text));
        // Besides the mouse click this lets the keyboard reach the link and the mouse select the
        // text.
        hint->setTextInteractionFlags(Qt::TextBrowserInteraction);
        // The link's target is the help topic itself, not a web address, and it is passed on as it
        // stands. The callback is looked up at the click, so it can be set after construction.
        connect(hint, &QLabel::linkActivated, this, [this](const QString& topic) {
            if (helpTopic)
                helpTopic(stdtext(topic));
        });
    }
    // The logo is drawn into the panel's own label.
    if (QWidget* panel = thePages->control(LogoControl::PicturePanel)) {
        picture = qobject_cast<QLabel*>(panel);
        // Keeps room for the logo while there is none; drawLogo uses the same size as its lower
        // bound.
        picture->setMinimumSize(200, 150);
        picture->setAlignment(Qt::AlignCenter);
    }
    // The picture handed over is not used: drawLogo takes the one of the current competition.
    theLogo->drawPicture = [this](const PictureWrapper&) { drawLogo(); };

    CompetitionTabForm& f = *theForm;
    // This and the following hooks look up the view's own callbacks when they run, not now. The
    // owner can therefore set them after construction, and an unset one is passed over.
    f.enableComponents = [this] {
        if (enableComponents)
            enableComponents();
    };
    f.applyDefaults = [this](const std::string& sender) {
        // Written with this-> because the constructor's parameter of the same name hides the
        // member and is not captured.
        Competition& c = this->commands.current();
        const bool applied = ::applyDefaults(c, sender);
        // The states are refilled even when no defaults were applied; only the ranking view and
        // the layouts menu depend on that result. The widgets follow with the next enableSettings.
        theForm->comptoparams(c);
        if (applied) {
            if (resetRankingView)
                resetRankingView();
            if (layoutsChanged)
                layoutsChanged();
        }
    };
    f.refreshRoundSelect = [this] {
        if (refreshRoundSelect)
            refreshRoundSelect();
    };
    f.updatePicture = [this] { theLogo->updatePicture(this->commands.current()); };
    theRankPages->enableComponents = [this] {
        if (enableComponents)
            enableComponents();
    };
    theRankPages->addLayoutsToMenu = [this] {
        if (layoutsChanged)
            layoutsChanged();
    };
    // A changed layout and a changed list of layouts both end in the same callback, so its
    // receiver cannot tell them apart.
    theRankPages->rankingLayoutChanged = [this] {
        if (layoutsChanged)
            layoutsChanged();
    };
    // An unset dialog hook answers false, the same as a dialog that returns false.
    theLogo->openDialog = [this](SaveDialogState& st) {
        return this->commands.hooks.openDialog && this->commands.hooks.openDialog(st);
    };
    theLogo->saveDialog = [this](SaveDialogState& st) {
        return this->commands.hooks.saveDialog && this->commands.hooks.saveDialog(st);
    };
}

// Defined here, where the types held by the unique_ptr members are complete and can be deleted.
CompetitionTabView::~CompetitionTabView() = default;

CompetitionTabForm& CompetitionTabView::form()
{
    return *theForm;
}

CompetitionTabPage& CompetitionTabView::pages()
{
    return *thePages;
}

CompetitionLogo& CompetitionTabView::logo()
{
    return *theLogo;
}

// The competition given should be the current one, since the logo is drawn from
// commands.current(). Everything before the last call mainly fills the states.
void CompetitionTabView::showCompetition(Competition& c)
{
    CompetitionTabForm& f = *theForm;
    f.comptoparams(c);
    theRankPages->showRankOrder(c, c.visibleOrder);
    theRankPages->showRankLayout(c, c.visibleLayout);
    theRankPages->showPlayerLayout(c);
    theRankPages->showPlayerListLayout(c);
    theLogo->updatePicture(c);
    compName->setText(qtext(f.controls[TabControl::CompName].text));
    // The tick for unfinished games is kept by a widget elsewhere, so it is handed out through a
    // callback; store and controlChanged fetch it back the same way.
    if (showUnfinishedGamesOnly)
        showUnfinishedGamesOnly(f.controls[TabControl::showUnfinishedGamesOnly].checked);
    // Must stay last: it passes the states to the pages, and whatever is filled in after it would
    // not be seen until the next refresh.
    enableSettings(c);
}

void CompetitionTabView::enableSettings(Competition& c)
{
    ::enableSettings(theForm->controls, c);
    theRankPages->enableButtons(c);
    theLogo->enableButtons(c);
    // Comes after the three steps that decide what is enabled, so that the widgets get the final
    // answer in one pass.
    thePages->showStates(theForm->controls);
    // The Ladder/Keizer page is named after the system the score formula
    // shown makes of it.
    const int formula = theForm->controls[TabControl::ScoreFormula].index;
    // Formula index 0 or 3 gives the ladder text and any other index the Keizer text. The page is
    // found by its object name, which does not change with its caption, and the text is fetched
    // anew each time.
    thePages->setPageCaption("KeizerTab", qtext(txt(formula != 0 && formula != 3 ? TXT_KEIZER : TXT_LADDER)));
}

// Tells whether a text must go through takeText. The states supply the text of buttons and labels
// at each refresh, so one set directly on such a widget would be replaced by the old one.
bool CompetitionTabView::keepsText(const TextTargetRow& row) const
{
    if (row.kind != TextTargetKind::ControlText || row.window != "MainForm")
        return false;
    const std::string name(row.target);
    // Looked up with find, since asking about an unknown name must not add a control to the form.
    const auto it = theForm->controls.find(name);
    // A control with a state but no widget on the pages, such as the tournament name, is refused
    // here.
    if (it == theForm->controls.end() || !thePages->control(name))
        return false;
    return it->second.kind == ControlKind::Button || it->second.kind == ControlKind::Label;
}

// Meant for rows that keepsText accepts: for another name the lookup below would create a new
// state.
void CompetitionTabView::takeText(const TextTargetRow& row, const std::string& text)
{
    const std::string name(row.target);
    ControlState& st = theForm->controls[name];
    // A new caption for the FIDE-mode hint arrives as plain text and has to become the link again.
    st.text = name == TabControl::FideModeHint.text ? fideHintLink(text) : text;
    // Only this control is shown. Passing all the states would overwrite what the user has typed
    // elsewhere and not yet left. The copy includes the enabled and visible flags, so those stay
    // as they were.
    ControlStates shown;
    shown[name] = st;
    thePages->showStates(shown);
}

// Takes the whole tab at once, including edits for which no change has been reported yet. The
// widgets are read before the competition is updated, or it would get the states of the last
// refresh.
void CompetitionTabView::store(Competition& c)
{
    ControlStates& controls = theForm->controls;
    thePages->readStates(controls);
    controls[TabControl::CompName].text = stdtext(compName->text());
    if (unfinishedGamesOnly)
        controls[TabControl::showUnfinishedGamesOnly].checked = unfinishedGamesOnly();
    theForm->updateCompSettings(c, "");
}

// Receives every change on the tab, from the pages as well as the name field. The branches are
// tried in order, the specific names before the general kinds, and each one ends in the same
// refresh.
void CompetitionTabView::controlChanged(const std::string& name)
{
    // Handling can open dialogs and move the focus, which makes a field report its own change.
    // Such a nested report is dropped, as the handler in progress already works on the states.
    if (handling)
        return;
    handling = true;
    Competition& c = commands.current();
    CompetitionTabForm& f = *theForm;
    ControlStates& controls = f.controls;
    // All widgets are read, not just the changed one, so that handlers comparing several settings
    // see what is on screen.
    thePages->readStates(controls);
    controls[TabControl::CompName].text = stdtext(compName->text());
    if (unfinishedGamesOnly)
        controls[TabControl::showUnfinishedGamesOnly].checked = unfinishedGamesOnly();

    // Both calls do the work of the button as well as recognising it; the logo is asked only when
    // the rank pages do not know the name. They come first so that their buttons do not reach the
    // general button branch below.
    if (theRankPages->button(c, name) || theLogo->button(c, name)) {
        // A button of the rank pages or the logo.
    } else if (name == TabControl::PairingSystemSelect) {
        f.handlePairingSystemChange(c, name);
    } else if (name == TabControl::FideMode) {
        f.handleFideModeChange(c, name);
    } else if (kScoreEdits.count(name)) {
        double value = 0;
        bool accept = true;
        try {
            // An empty text or "abc" throws and counts as 0, as does a number too large for a
            // double; "0.5" gives 0.5.
            value = std::stod(controls[name].text);
        } catch (const std::exception&) {
            value = 0;
        }
        // A refused score is undone by filling the states from the competition again, which still
        // has the old value; the refresh at the end puts it back into the edit.
        f.validateScoreChange(c, name, value, accept);
        if (!accept)
            f.comptoparams(c);
        else
            f.handleScoreChange(c, name);
    } else if (name == TabControl::PresenceScore) {
        // Not in kScoreEdits, so it reaches the same handler without the number check.
        f.handleScoreChange(c, name);
    } else if (startsWith(name, "Repr")) {
        // Chosen by the beginning of the name, so a new control called Repr-something comes here
        // without being listed.
        f.handleReprChange(c, name);
    } else if (name == TabControl::DefaultAbsence) {
        f.handleDefaultAbsenceChange(c, name);
    } else if (kDefaultSenders.count(name)) {
        f.p2cAndDefs(c, name);
    } else if (kCountrySenders.count(name)) {
        f.handleCountryChange(c, name);
    } else if (name == RankControl::OrderSelect) {
        theRankPages->selectRankOrder(c);
    } else if (name == RankControl::LayoutSelect) {
        theRankPages->selectRankLayout(c);
    } else if (kOrderEdits.count(name)) {
        theRankPages->updateCrits(c, name);
    } else if (kLayoutEdits.count(name)) {
        theRankPages->updateLayout(c, name);
    } else if (controls.count(name) && controls[name].kind == K::List) {
        // A selection in a list only changes which buttons apply.
    } else if (controls.count(name) && controls[name].kind == K::Button) {
        // The buttons that open dialogs of their own; the tab shows what
        // they changed.
        store(c);
        // The edits were stored first so that the dialog works on what the tab shows. A true
        // result means it may have changed the competition, and the tab is filled anew; a false
        // one, or no callback, leads to the notice.
        if (openDialog && openDialog(name))
            showCompetition(c);
        else if (notAvailable) {
            // The notice names the button by its label in the tab's rows, or by its control name
            // when it has no row there.
            const TabRow* row = findTabRow(name);
            notAvailable(row ? row->label : name);
        }
    } else {
        // The ordinary case: a setting without side effects of its own, written to the competition
        // under its name.
        f.paramsToComp(c, name);
    }
    // Runs after every branch, as one setting can enable or disable others and as the handlers
    // change only the states.
    enableSettings(c);
    if (enableComponents)
        enableComponents();
    // Cleared only after the refresh, so that changes reported during it are dropped as well.
    handling = false;
}

// Called through the logo's drawPicture hook. Without a panel on the pages there is nothing to
// draw on.
void CompetitionTabView::drawLogo()
{
    if (!picture)
        return;
    const PictureWrapper& p = commands.current().pict;
    QImage image;
    // No bytes, or bytes in a format Qt cannot read, leave the image null, and the panel is then
    // emptied so that the previous competition's logo does not remain.
    if (p.size() > 0 && p.bytes())
        image = QImage::fromData(p.bytes(), p.size());
    if (image.isNull()) {
        picture->setPixmap(QPixmap());
        return;
    }
    // Fits the picture into the panel, or into 200 by 150 where the panel is smaller, without
    // distorting it. In a panel of 300 by 150 a picture of 400 by 400 becomes 150 by 150; in one
    // of 200 by 150 a small one of 20 by 10 is enlarged to 200 by 100.
    picture->setPixmap(QPixmap::fromImage(image).scaled(
        picture->size().expandedTo(QSize(200, 150)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
