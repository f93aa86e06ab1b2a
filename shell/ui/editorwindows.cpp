#include "shell/ui/editorwindows.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/ui/absboardwindow.h"
#include "dialogs/ui/absencequestionwindow.h"
#include "dialogs/ui/absencewindow.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/advancedsettingswindow.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "dialogs/ui/advancedtprwindow.h"
#include "dialogs/ui/barcoderesultwindow.h"
#include "dialogs/ui/boardscorewindow.h"
#include "dialogs/ui/boardwindow.h"
#include "dialogs/ui/catabsencewindow.h"
#include "dialogs/ui/diagramwindow.h"
#include "dialogs/ui/emailwindow.h"
#include "dialogs/ui/explanationwindow.h"
#include "dialogs/ui/gamewindow.h"
#include "dialogs/ui/groupreportwindow.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/individualwindow.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "dialogs/ui/multireporterwindow.h"
#include "dialogs/ui/otherlabelswindow.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "dialogs/ui/playerwindow.h"
#include "dialogs/ui/preferenceswindow.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "dialogs/ui/roundwindow.h"
#include "dialogs/ui/swappairingwindow.h"
#include "dialogs/ui/valuewindow.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/excelexchwindow.h"
#include "exchange/ui/importplayerwindow.h"
#include "exchange/ui/rememberedimportswindow.h"
#include "exchange/ui/searchfilewindow.h"
#include "exchange/ui/webtoolwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "exchange/website.h"
#include "forms/recorddialog.h"
#include "forms/ui/qtext.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/plround.h"
#include "reports/barcodes.h"
#include "reports/reporter.h"
#include "reports/reportprogress.h"
#include "shell/commandtable.h"
#include "shell/inputvalueform.h"
#include "shell/listkinds.h"
#include "shell/maincommands.h"
#include "shell/ui/filedialogs.h"
#include "shell/ui/formpreparation.h"
#include "shell/ui/progresswindow.h"
#include "shell/ui/textprogresswindow.h"

#include <QAction>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A run of the web site inside the progress window: the window is the
// run's progress, the job its actor. Modal as the settings say; either way
// the invoker is disabled while the job runs.
class WebProgressInvoker : public ProgressInvoker, public WebProgress
{
public:
    WebProgressInvoker(ProgressWindow& window, QWidget* invoker, const std::function<void(WebProgress&)>& job)
        : window(window)
        , invoker(invoker)
        , job(job)
    {
    }
    QWidget* invokerWindow() override
    {
        return invoker;
    }
    bool progressActor(int) override
    {
        job(*this);
        return true;
    }
    void setTarget(const std::string& caption, int target) override
    {
        window.setTarget(caption, target);
    }
    void updateForm(const std::string& msg, int pos) override
    {
        window.updateForm(msg, pos);
    }
    int getPosition() const override
    {
        return window.getPosition();
    }
    void forceUpdate() override
    {
        window.forceUpdate();
    }

private:
    ProgressWindow& window;
    QWidget* invoker;
    const std::function<void(WebProgress&)>& job;
};

void runWebJob(ProgressWindow& window, QWidget* invoker, const std::function<void(WebProgress&)>& job)
{
    WebProgressInvoker run(window, invoker, job);
    if (theSettings && !theSettings->modalProgressForm) {
        window.runForm(run);
        job(run);
        window.hideForm();
    } else
        window.runModal(run);
}

// A report's writing inside the progress window, shown modelessly over the
// invoker once the report has run for a second (most reports are done
// before); the invoker is disabled from then until the report is written.
class ReportProgressInvoker : public ProgressInvoker, public DelayedReportProgress
{
public:
    ReportProgressInvoker(ProgressWindow& window, QWidget* invoker, std::function<int64_t()> clock)
        : DelayedReportProgress(std::move(clock))
        , window(window)
        , invoker(invoker)
    {
    }
    ~ReportProgressInvoker() override
    {
        if (running)
            window.hideForm();
    }
    ReportProgressInvoker(const ReportProgressInvoker&) = delete;
    ReportProgressInvoker& operator=(const ReportProgressInvoker&) = delete;
    QWidget* invokerWindow() override
    {
        return invoker;
    }
    bool progressActor(int) override
    {
        return true; // the report runs in its caller
    }

protected:
    void showTarget(const std::string& caption, int target) override
    {
        if (!running) {
            window.runForm(*this);
            running = true;
        }
        window.setTarget(caption, target);
    }
    void update(const std::string& msg, int pos) override
    {
        window.updateForm(msg, pos);
    }

private:
    ProgressWindow& window;
    QWidget* invoker;
    bool running = false;
};

// The import dialog's progress in the program's text progress window, over
// the dialog while it is shown; owned by the dialog's window.
class ImportTextProgress : public QObject, public ImportProgress
{
public:
    explicit ImportTextProgress(QWidget* over)
        : QObject(over)
        , over(over)
    {
    }
    void showProgress(const std::string& caption, const std::string& text) override
    {
        if (window.isVisible()) {
            window.setWindowTitle(qtext(caption));
            window.updateText(text);
        } else
            window.showForm(over, caption, text);
    }
    void updateProgress(const std::string& text) override
    {
        window.updateText(text);
    }
    void hideProgress() override
    {
        window.hideForm();
    }

private:
    QWidget* over;
    TextProgressWindow window;
};

// The picture buttons of a participant or member dialog pick their files
// in the program's file dialogs: loading offers every picture format from
// the picture's own file, saving the picture's format under its file name,
// in the folder of the competition's file when the picture's folder is gone.
void pictureFiles(PictureCopy& picture, QWidget& w, MainCommands& cmd)
{
    picture.openPictureFile = [&w](const PictureWrapper& p, std::string& file, int& format) {
        SaveDialogState state;
        state.filter = PictureWrapper::formatstr(-1);
        if (!p.filename.empty() && folders::fileExists(p.filename)) {
            state.fileName = p.filename;
            if (p.format > PictureWrapper::NONE)
                state.filterIndex = p.format;
        }
        if (!FileDialogs::open(state, &w))
            return false;
        file = state.fileName;
        format = state.filterIndex;
        return true;
    };
    picture.savePictureFile = [&w, &cmd](const PictureWrapper& p, std::string& file) {
        SaveDialogState state;
        state.filter = PictureWrapper::formatstr(p.format);
        state.defaultExt = PictureWrapper::extension(p.format);
        state.fileName = p.filename;
        const std::string folder = folders::dirName(p.filename);
        if (!folder.empty() && !folders::dirExists(folder)) {
            state.fileName = p.filename.substr(folder.size() + (folder == "/" ? 0 : 1));
            state.initialDir = folders::dirName(cmd.current().filename);
        }
        if (!FileDialogs::save(state, &w))
            return false;
        file = state.fileName;
        return true;
    };
}

// What the copy/move window collected, as the command takes it.
void takeMoveChoice(const MovePlayerForm& f, MovePlayerChoice& choice)
{
    choice.oldCompetition = f.oldCompetition;
    choice.ogrp = f.ogrp;
    choice.CopyTo = f.chosen.CopyTo;
    choice.ngrp = f.ngrp;
    choice.CopyMode = f.chosen.CopyMode;
    choice.sellist = f.sellist;
    choice.ConvertExisting = f.chosen.ConvertExisting;
    choice.AddAbsences = f.chosen.AddAbsences;
    choice.NewAbsenceType = f.newAbsenceType;
    choice.reasonList = f.reasonList;
}

} // namespace

EditorWindows::~EditorWindows()
{
    // Here, not only in the registry's destructor: by then the absence
    // question, which the group model must not keep, is gone, and the hooks
    // would name a half-destroyed object.
    uninstall();
}

template <class Record, class W> void EditorWindows::recordEditor()
{
    using Kind = listedit::ListKind<Record>;
    using Owner = typename Kind::Owner;
    hook(cmd.hooks, Kind::hook, [this](Owner& owner, Record* rec, int idx) {
        W& w = window<W>();
        auto& f = w.form();
        if constexpr (std::is_same_v<Owner, Competition>)
            f.init(owner, rec, idx);
        else
            f.init(cmd.current(), owner, rec, idx);
        f.refreshList = Kind::follower(cmd, owner);
        return w.runModal();
    });
}

template <class W> void EditorWindows::tabDialog(const std::string& button, std::function<void(Competition&)> after)
{
    tabDialogs[button] = [this, after = std::move(after)] {
        Competition& c = cmd.current();
        if (window<W>().run(c))
            after(c);
    };
}

EditorWindows::EditorWindows(MainCommands& commands, QWidget* parent)
    : WindowRegistry(parent, [this](QWidget& w) { prepareForm(w, splash, windowTexts); })
    , cmd(commands)
{
    recordEditor<Game, GameWindow>();
    recordEditor<Absence, AbsenceWindow>();
    recordEditor<Plround, RoundWindow>();
    recordEditor<CompGroup, GroupWindow>();
    // The boards of a match and of a team's absence, and the members of a
    // team, each in the board or member dialog.
    subEditor<GameWindow, BoardWindow>(&GameEditForm::boards);
    subEditor<AbsenceWindow, AbsBoardWindow>(&AbsenceEditForm::boards);
    recordEditor<Player, PlayerWindow>();
    subEditor<PlayerWindow, IndividualWindow>(&PlayerForm::members);
    whenMade<PlayerWindow>([this](PlayerWindow& outer) { pictureFiles(outer.form().picture, outer, cmd); });
    whenMade<IndividualWindow>([this](IndividualWindow& w) { pictureFiles(w.form().picture, w, cmd); });
    // New board scores change the minor scores of every match (the dialog
    // marks the competition changed when a score changed).
    tabDialog<BoardScoreWindow>("BoardsBtn", [this](Competition& c) {
        c.fixMinorScores();
        cmd.refresh(RefreshMode::VisibleList);
    });
    // The lists and reports show the new names.
    tabDialog<OtherLabelsWindow>("ChangeOtherNamesBtn", [this](Competition& c) {
        c.updateLabels();
        cmd.refresh(RefreshMode::Full);
    });
    // Nothing follows new value scores but the changed mark the dialog sets.
    tabDialog<ValueWindow>("ValuesBtn", [](Competition&) {});
    // The advanced TPR and Swiss options take effect in the next
    // calculation and pairing; the tab shows none of them.
    tabDialog<AdvancedTPRWindow>("AdvancedTPRBtn", [](Competition&) {});
    tabDialog<AdvancedSwissWindow>("MoreSwissOptionsBtn", [](Competition&) {});
    hook(cmd.hooks, &MainWindowHooks::categoryAbsence, [this](Competition& c, int& category, int& reason) {
        CompGroup* g = c.selectedGroup();
        Plround* r = c.selectedRound();
        return g && r && window<CatAbsenceWindow>().runForm(c, *g, *r, category, reason);
    });
    hook(cmd.hooks, &MainWindowHooks::editPairingNumbers, [this](Competition& c) {
        return window<PairingNumberWindow>().run(c) ? ModalResult::Ok : ModalResult::Cancel;
    });
    // The result submission hands its report to the program's dispatcher.
    whenMade<GroupReportWindow>([this](GroupReportWindow& w) {
        w.form().dispatch = [this](int destination, int content, const std::vector<int>& values) {
            return reports && Reporter::Report(cmd.current(), *reports, destination, content, values);
        };
    });
    // The Base data menu's lists, each registered by its kind.
    baseDataList<PeriodsList>(BaseDataEditor::Periods);
    baseDataList<CategoriesList>(BaseDataEditor::Categories);
    baseDataList<GameTypesList>(BaseDataEditor::GameTypes);
    baseDataList<TeamsList>(BaseDataEditor::Teams);
    baseDataList<TitlesList>(BaseDataEditor::Titles);
    baseDataList<VenuesList>(BaseDataEditor::Venues);
    baseDataList<ExtOpponentList>(BaseDataEditor::ExtOpponents);
    baseDataListIn<RatingRulesWindow, KFactRules, McMahonRules>(BaseDataEditor::RatingRules);
    baseDataListIn<AccelerationWindow, AccelerationRules>(BaseDataEditor::Accelerations);
    hook(cmd.hooks, &MainWindowHooks::editBaseData, [this](Competition& c, BaseDataEditor kind) {
        const auto it = baseDataEditors.find(kind);
        if (it == baseDataEditors.end())
            return false;
        it->second(c);
        return true;
    });
    // The Competition tab's button opens the external opponents as the Base
    // data menu does.
    tabDialogs["ExtOpponentsBtn"] = [this] { cmd.editBaseData(BaseDataEditor::ExtOpponents); };
    // The K factor's button opens the rating rules, whose first page holds
    // the K factor rules.
    tabDialogs["KFactBtn"] = [this] { cmd.editBaseData(BaseDataEditor::RatingRules); };
    // The prohibited pairings, opened on a game's pair from the games list.
    const auto prohibiteds = listEditorIn<ProhibitedWindow, PlayerProhibitedList, TeamProhibitedList,
        CategoryProhibitedList, CountryProhibitedList>();
    hook(cmd.hooks, &MainWindowHooks::prohibitedPairs, [this, prohibiteds](Competition& c, Game* game) {
        if (game)
            window<ProhibitedWindow>().run(c, *game);
        else
            prohibiteds(c);
    });
    // The batch writes through the windowed program's report front end. Its
    // lines are named as the main window's menu items read when it opens,
    // the control table's captions where the window has no such item.
    hook(cmd.hooks, &MainWindowHooks::multiReporterWindow, [this, parent](Competition& c) {
        if (!reports)
            return;
        window<MultiReporterWindow>().run(c, *reports, [parent](const std::string& item) {
            const QAction* shown = parent ? parent->findChild<QAction*>(qtext(item)) : nullptr;
            if (shown)
                return stdtext(shown->text());
            const ControlRow* row = findControl(item);
            return row ? row->caption : item;
        });
    });
    // The dumps of the current competition go through the windowed report
    // front end's destinations.
    hook(cmd.hooks, &MainWindowHooks::xmlDumpWindow, [this] {
        if (reports)
            window<XmlOptionsWindow>().run(cmd.current(), *reports);
    });
    hook(cmd.hooks, &MainWindowHooks::plainDumpWindow, [this] {
        if (reports)
            window<DumpWindow>().run(cmd.current(), *reports);
    });
    // The web site's dialog: its file dialogs are the program's, its run
    // shows in the progress window, its session asks for a missing password
    // as the reports' sessions do.
    hook(cmd.hooks, &MainWindowHooks::webtoolWindow, [this](Competition& c) { window<WebtoolWindow>().run(c); });
    whenMade<WebtoolWindow>([this](WebtoolWindow& w) {
        WebtoolForm& f = w.form();
        f.viewers = webViewers;
        f.saveDialog = [&w](SaveDialogState& state) { return FileDialogs::save(state, &w); };
        f.openDialog = [&w](SaveDialogState& state) { return FileDialogs::open(state, &w); };
        w.libs = transfers;
        w.passwordPrompt = [this](const std::string& question, std::string& answer) {
            return reports && reports->askPassword(question, answer);
        };
        w.runInProgress = [this](QWidget* invoker, const std::function<void(WebProgress&)>& job) {
            runWebJob(progressWindow(), invoker, job);
        };
    });
    // The Excel exchange: the program's file dialogs; the main window's
    // pages shown again after every import.
    hook(cmd.hooks, &MainWindowHooks::excelExchWindow,
        [this](Competition& c) { return window<ExcelExchWindow>().run(c); });
    whenMade<ExcelExchWindow>([this](ExcelExchWindow& w) {
        ExcelExchForm& f = w.form();
        f.saveDialog = [&w](SaveDialogState& state) { return FileDialogs::save(state, &w); };
        f.openDialog = [&w](SaveDialogState& state) { return FileDialogs::open(state, &w); };
        f.refreshPages = [this] { cmd.refresh(RefreshMode::VisibleList); };
    });
    // The player import dialog: its file dialogs are the program's, its
    // remembered imports are chosen in their window (renamed through the
    // input window's file-name question), its long steps show in the text
    // progress window.
    hook(cmd.hooks, &MainWindowHooks::importPlayerWindow, [this](Competition& c, int mode) {
        return window<ImportPlayerWindow>().run(c, *theSettings, ImportMode(mode));
    });
    whenMade<ImportPlayerWindow>([this](ImportPlayerWindow& w) {
        ImportPlayerForm& f = w.form();
        f.openDialog = [&w](SaveDialogState& state) { return FileDialogs::open(state, &w); };
        f.selectRemembered = [this](ImportMode mode) {
            return window<RememberedImportsWindow>().selectRemembered(*theSettings, mode);
        };
        f.refreshMain = [this] { cmd.refresh(RefreshMode::Full); };
        f.progress = new ImportTextProgress(&w);
    });
    whenMade<RememberedImportsWindow>([this](RememberedImportsWindow& w) {
        w.form().askFileName = [this](const std::string& question, int width, std::string& answer) {
            return cmd.hooks.inputForm && cmd.hooks.inputForm->runFilename(question, width, answer);
        };
    });
    hook(cmd.hooks, &MainWindowHooks::resultSubmissionWindow,
        [this](Competition& c) { window<GroupReportWindow>().run(c); });
    // Codes are read in the alphabet of the competition's symbology: without
    // one no scan could be read.
    hook(cmd.hooks, &MainWindowHooks::barcodeResultWindow, [this](Competition& c) {
        const BarCode* bc = barcodes ? BarcodeData::symbologyOf(c, *barcodes) : nullptr;
        if (!bc)
            return false;
        window<BarcodeResultWindow>().run(c, *bc);
        return true;
    });
    hook(cmd.hooks, &MainWindowHooks::explanationWindow, [this](Competition& c, CompGroup& g, int rd, int p1, int p2) {
        window<ExplanationWindow>().run(c, g, rd, p1, p2);
    });
    hook(cmd.hooks, &MainWindowHooks::swapPairingWindow,
        [this](Competition& c, CompGroup& g, int rd) { window<SwapPairingWindow>().run(c, g, rd); });
    // The window collects the players and how they go; the command copies,
    // translates and removes.
    hook(cmd.hooks, &MainWindowHooks::movePlayerForm, [this](MovePlayerChoice& choice) {
        MovePlayerWindow& w = window<MovePlayerWindow>();
        if (!w.run(cmd.list(), cmd.current()))
            return false;
        takeMoveChoice(w.form(), choice);
        return true;
    });
    // The chart prints on the printer of the main window's print dialog.
    whenMade<DiagramWindow>([this](DiagramWindow& w) {
        w.printDialog = [this]() -> QPrinter* { return printDialog ? printDialog() : nullptr; };
    });
    hook(cmd.hooks, &MainWindowHooks::searchFileWindow,
        [this](const std::string& fn, const std::vector<std::string>& roots) {
            return window<SearchFileWindow>().searchFile(fn, roots);
        });
    // The command refreshes the main window's tabs after it.
    hook(cmd.hooks, &MainWindowHooks::advancedSettingsWindow,
        [this] { window<AdvancedSettingsWindow>().run(cmd.current()); });
    // The preferences pick their text files in the program's file dialogs,
    // apply the language (ending with the current competition's result
    // notations) and hints files chosen, give every window its label hints
    // when those are allowed, and have the menus follow the recent files
    // that "&Defaults" emptied.
    hook(cmd.hooks, &MainWindowHooks::settingsWindow,
        [this](const std::string& tab) { window<PreferencesWindow>().run(tab); });
    whenMade<PreferencesWindow>([this](PreferencesWindow& w) {
        PreferencesForm& f = w.form();
        f.openDialog = [&w](SaveDialogState& state) { return FileDialogs::open(state, &w); };
        f.textDispatcher = textDispatcher;
        f.hintDispatcher = hintDispatcher;
        f.currentCompetition = [this]() -> const Competition* { return &cmd.current(); };
        f.addLabelHints = addLabelHintsEverywhere;
        f.recentFilesChanged = [this] {
            if (cmd.hooks.namesChanged)
                cmd.hooks.namesChanged();
        };
    });
    // Mail not configured yet is configured on the preferences' mail tab.
    whenMade<EmailWindow>([this](EmailWindow& w) {
        w.form().configureMail = [this] {
            if (cmd.hooks.settingsWindow)
                cmd.hooks.settingsWindow(PreferencesForm::EMailTab);
        };
    });
    // The group model asks which absences a late entry gets and what a
    // removed player's opponents get through the program's absence question.
    absenceQuestion = std::make_unique<WindowedAbsenceQuestion>(
        [this]() -> AbsenceQuestionWindow& { return window<AbsenceQuestionWindow>(); },
        [this] { return cmd.current().fideMode; });
    replace(GenerateAbsenceForm, absenceQuestion.get());
}

bool EditorWindows::showEmailForm(Competition& c, const std::string& subject, bool freeFormat, int& formatIndex)
{
    EmailForm& f = window<EmailWindow>().form();
    if (f.showEmailForm(c, subject, freeFormat, formatIndex) != ModalResult::Ok)
        return false;
    formatIndex = f.chosenFormat();
    return true;
}

bool EditorWindows::mailFile(const std::vector<std::string>& files)
{
    return window<EmailWindow>().form().mailFile(files);
}

void EditorWindows::runReportJob(QWidget* invoker, const std::function<void(ReportProgress&)>& job)
{
    ReportProgressInvoker run(progressWindow(), invoker, reportClock);
    job(run);
}

ProgressWindow& EditorWindows::progressWindow()
{
    if (!progress) {
        progress = std::make_unique<ProgressWindow>();
        prepareForm(*progress, splash, windowTexts);
    }
    return *progress;
}

bool EditorWindows::openTabDialog(const std::string& button)
{
    const auto it = tabDialogs.find(button);
    if (it == tabDialogs.end())
        return false;
    it->second();
    return true;
}
