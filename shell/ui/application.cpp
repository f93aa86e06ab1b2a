#include "shell/ui/application.h"

#include "competition/competition.h"
#include "exchange/ftpdumpprocessor.h"
#include "exchange/ui/ftpconnectwindow.h"
#include "exchange/ui/updatecheckwindow.h"
#include "forms/ui/qtext.h"
#include "forms/ui/windowplacement.h"
#include "foundation/appinfo.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/plainmessages.h"
#include "foundation/programabort.h"
#include "foundation/random.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "reports/ui/qtreportfrontend.h"
#include "reports/ui/screenreportwindow.h"
#include "shell/commandtable.h"
#include "shell/competitiontab.h"
#include "shell/mainwindowform.h"
#include "shell/messagelayout.h"
#include "shell/servicecommands.h"
#include "shell/startup.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/filedialogs.h"
#include "shell/ui/formpreparation.h"
#include "shell/ui/formprints.h"
#include "shell/ui/mmindwindow.h"
#include "shell/ui/singleinstance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// The fatal-error entry ends the program by raising ProgramAbort, which must
// not cross Qt's event loop: it is caught here, the loop ends, and it is
// raised again once the loop has returned, on its way to the entry point.
class ProgramApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const ProgramAbort&) {
            if (!aborted)
                aborted = std::current_exception();
            exit(ProgramAbort::exitCode);
            return true;
        }
    }

    int run()
    {
        const int code = exec();
        if (aborted)
            std::rethrow_exception(aborted);
        return code;
    }

private:
    std::exception_ptr aborted;
};

void showPlainBox(const std::string& text)
{
    QMessageBox::warning(nullptr, kProgramTitle, qtext(text));
}

bool haveDisplay()
{
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// The settings' tool-tip timing: a tip shows after hintDelay ms and hides
// after hintTime ms.
class HintTimingStyle : public QProxyStyle
{
public:
    HintTimingStyle(int delay, int time)
        : delay(delay)
        , time(time)
    {
    }
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return delay;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return time;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int delay;
    int time;
};

} // namespace

int runWindowed(int& argc, char** argv, const WindowedStart& start)
{
    if (!haveDisplay()) {
        std::cerr << "No display to open the windows on; a script runs without one: " << kProgramTitle << " @job.ovs"
                  << std::endl;
        return 1;
    }
    ProgramApplication application(argc, argv);
    QApplication::setApplicationName(kProgramTitle);
    SingleInstance instance;
    if (singleInstanceWanted(start.options.args)) {
        const std::string file = handOverName(start.options.args);
        switch (instance.start(qtext(file))) {
        case SingleInstance::Start::handedOver:
            // A file that is not there: the running program says so in its
            // window, as a first start would, and this start failed.
            if (!file.empty() && !folders::fileExists(file)) {
                std::cerr << file << " does not exist" << std::endl;
                return 1;
            }
            return 0;
        case SingleInstance::Start::notHandedOver:
            // Nothing reached the running program: this start failed.
            std::cerr << stdtext(instance.error()) << std::endl;
            return 1;
        case SingleInstance::Start::notTaken:
            // The file is not lost: this start opens it in a window of its own.
            std::cerr << stdtext(instance.error()) << std::endl;
            QMessageBox::warning(nullptr, kProgramTitle, instance.error() + "\nIt opens in a window of its own.");
            break;
        case SingleInstance::Start::failed:
            QMessageBox::critical(nullptr, kProgramTitle, "Shared memory can't be set up\n" + instance.error());
            return 0;
        case SingleInstance::Start::first:
            break;
        }
    }
    WindowedProgram program(start);
    QObject::connect(&instance, &SingleInstance::fileHandedOver, &program, &WindowedProgram::receiveHandOver);
    program.start();
    return application.run();
}

AppOptions WindowedProgram::optionsFor(const WindowedStart& start)
{
    AppOptions options = start.options;
    if (!options.plainMessages)
        options.plainMessages = showPlainBox;
    return options;
}

WindowedProgram::WindowedProgram(const WindowedStart& start)
    : started(start.started)
    , appObjects(optionsFor(start))
    , runObjects(start.imageModule, start.ratingFile.empty() ? appObjects.settings().ratingdata : start.ratingFile,
          start.libDir)
{
    applyInterfaceScale();
    QApplication::setStyle(new HintTimingStyle(settings().hintDelay, settings().hintTime));
    splashWindow = std::make_unique<SplashWindow>();
    splashWindow->splash(settings().scriptmode, settings().showTalviklogo);
    splashWindow->setStatusLine("Configuring.....");
    // Each window's name shows in the splash window's status line as it is
    // made, so the status line tells how far start-up has come, and each
    // window shows the texts of its rows applied so far.
    textDispatcher.setWindows(&windowTargets);
    hintDispatcher.setWindows(&hintTargets);
    windowTargets.bindAlso(hintTargets);
    textDispatcher.setSettings(&settings());
    // The symbologies come first: a new competition takes its default one
    // from them, and the main window makes the first competition.
    runObjects.readBarcodes(start.barcodeFile.empty() ? settings().barcodedata : start.barcodeFile);
    CompetitionDefaults defaults;
    defaults.barcodenr = runObjects.barcodes().defaultIndex();
    window = std::make_unique<MainWindow>(defaults);
    window->setObjectName("MainForm");
    prepareForm(*window, splashWindow.get(), &windowTargets);
    window->editors().splash = splashWindow.get();
    window->editors().windowTexts = &windowTargets;
    window->editors().textDispatcher = &textDispatcher;
    window->editors().hintDispatcher = &hintDispatcher;
    window->editors().barcodes = &runObjects.barcodes();
    window->editors().webViewers = &runObjects.webViewers();
    window->editors().transfers = runObjects.transfers();
    for (const auto& bc : runObjects.barcodes().barcodes)
        window->competitionTab().form().barcodeNames.push_back(bc->name);
    // From here on questions and messages show in the message window (before,
    // in plain message boxes), and a pairing run shows its progress window.
    messageWindow = std::make_unique<MessageWindow>();
    prepareForm(*messageWindow, splashWindow.get(), &windowTargets);
    messageWindow->setMainWindow(window.get());
    appObjects.installDialog(messageWindow.get());
    pairingWindow = std::make_unique<PairingProgressWindow>();
    prepareForm(*pairingWindow, splashWindow.get(), &windowTargets);
    pairingWindow->setMainWindow(window.get());
    commands().hooks.progress = pairingWindow.get();
    inputWindow = std::make_unique<InputValueWindow>();
    prepareForm(*inputWindow, splashWindow.get(), &windowTargets);
    commands().hooks.inputForm = inputWindow.get();
    updateCheckWindow = std::make_unique<UpdateCheckWindow>(settings(), window.get());
    prepareForm(*updateCheckWindow, splashWindow.get(), &windowTargets);
    infoWindow = std::make_unique<InfoWindow>(window.get());
    prepareForm(*infoWindow, splashWindow.get(), &windowTargets);
    appObjects.installInfo(infoWindow.get());
    installFtpDelivery();
    makeReportFrontEnd();
    // Every event passes here: the main window's first paint and close, and
    // each dialog's show, to be centred on the main window.
    qApp->installEventFilter(this);
    MainWindowForm& form = window->form();
    form.setHandler("about", [this](const ControlRow&) { about().exec(); });
    form.setHandler("showTips", [this](const ControlRow&) { tips().run(); });
    form.setHandler("showBrainGame", [this](const ControlRow&) { brainGame().exec(); });
    form.setHandler("showSplash", [this](const ControlRow&) { splashWindow->splash(false, true); });
    helpDir = programHelpDir();
    form.setHandler("help", [this](const ControlRow&) { openHelpTopic(HELP_CONTENTS, helpDir, helpBrowser); });
    window->competitionTab().helpTopic
        = [this](const std::string& topic) { openHelpTopic(topic, helpDir, helpBrowser); };
    form.setHandler("saveConfigAs", [this](const ControlRow&) { saveConfigAs(); });
    form.setHandler("checkForUpdates", [this](const ControlRow&) { updateCheckWindow->runManual(); });
    // The program's sounds are the system's bell.
    theTools.soundPlayer = [](const std::string&) { QApplication::beep(); };
    MainWindowHooks& hooks = commands().hooks;
    hooks.openDialog = [this](SaveDialogState& state) { return FileDialogs::open(state, window.get()); };
    hooks.saveDialog = [this](SaveDialogState& state) { return FileDialogs::save(state, window.get()); };
}

WindowedProgram::~WindowedProgram()
{
    qApp->removeEventFilter(this);
    theTools.soundPlayer = nullptr;
    // The windows go before the competitions they show; the main window's
    // own windows before it, whose children they are.
    tipsWindow.reset();
    aboutWindow.reset();
    updateCheckWindow.reset();
    window->editors().reports = nullptr;
    window->editors().printDialog = nullptr;
    commands().hooks.printForm = nullptr;
    commands().hooks.printBarCodeResultChart = nullptr;
    reportFrontEnd.reset();
    appObjects.installInfo(nullptr);
    infoWindow.reset();
    commands().hooks.inputForm = nullptr;
    inputWindow.reset();
    MainWindowHooks& hooks = commands().hooks;
    hooks.progress = nullptr;
    hooks.openDialog = nullptr;
    hooks.saveDialog = nullptr;
    pairingWindow.reset();
    appObjects.installDialog(nullptr);
    messageWindow.reset();
    window.reset();
    splashWindow.reset();
}

void WindowedProgram::makeReportFrontEnd()
{
    reportFrontEnd
        = std::make_unique<QtReportFrontEnd>([this]() -> Competition& { return commands().current(); }, window.get());
    QtReportFrontEnd& fe = *reportFrontEnd;
    prepareForm(fe.screenWindow(), splashWindow.get(), &windowTargets);
    fe.saveDialog = [this](SaveDialogState& state) { return FileDialogs::save(state, window.get()); };
    // The empty schemas' size: two whole numbers, each field 65 wide.
    fe.schemaQuestion = [this](std::string& players, std::string& copies) {
        inputWindow->answers[0] = players;
        inputWindow->answers[1] = copies;
        const bool ok = inputWindow->run({ { txt(TXT_NUMBER_OF_PLAYERS), 65, InputKind::integer },
            { txt(TXT_NUMBER_OF_COPIES), 65, InputKind::integer } });
        players = inputWindow->answers[0];
        copies = inputWindow->answers[1];
        return ok;
    };
    fe.ftpForm = [this](FtpConnectValues& values) { return window->editors().window<FtpConnectWindow>().run(values); };
    fe.passwordQuestion = [this](const std::string& question, std::string& answer) {
        return inputWindow->runPassWord(question, 120, answer);
    };
    fe.emailForm = [this](Competition& c, const std::string& subject, bool freeFormat, int& formatIndex) {
        return window->editors().showEmailForm(c, subject, freeFormat, formatIndex);
    };
    fe.mailSender = [this](const std::vector<std::string>& files) { return window->editors().mailFile(files); };
    MainWindowForm& form = window->form();
    fe.notAvailable = [&form](const std::string& caption) { form.notAvailable(caption); };
    fe.runInProgress = [this](const std::function<void(ReportProgress&)>& job) {
        window->editors().runReportJob(window.get(), job);
    };
    form.setReportFrontEnd(fe);
    form.setHandler("ViewLast", [&fe](const ControlRow&) { fe.screenWindow().viewLast(); });
    window->editors().reports = &fe;
    window->editors().printDialog = [&fe]() -> QPrinter* { return fe.runPrintDialog() ? &fe.printer() : nullptr; };
    MainWindowHooks& hooks = commands().hooks;
    hooks.printForm = [this](PrinterForm f, CompGroup& grp, int round, int repno) {
        printFormOn(reportFrontEnd->printer(), f, commands().current(), grp, round, repno, runObjects.barcodes());
    };
    hooks.printBarCodeResultChart = [this](Competition& comp) {
        printBarCodeResultChartOn(reportFrontEnd->printer(), comp, runObjects.barcodes());
    };
}

AboutWindow& WindowedProgram::about()
{
    if (!aboutWindow) {
        aboutWindow = std::make_unique<AboutWindow>(window.get());
        prepareForm(*aboutWindow, splashWindow.get(), &windowTargets);
        aboutWindow->setSources(mainCaption(), settings().cfgfile);
    }
    return *aboutWindow;
}

TipsWindow& WindowedProgram::tips()
{
    if (!tipsWindow) {
        tipsWindow = std::make_unique<TipsWindow>(settings(), window.get());
        prepareForm(*tipsWindow, splashWindow.get(), &windowTargets);
    }
    return *tipsWindow;
}

MMindWindow& WindowedProgram::brainGame()
{
    if (!brainGameWindow) {
        brainGameWindow = new MMindWindow(settings(), theRandom(), window.get());
        prepareForm(*brainGameWindow, splashWindow.get(), &windowTargets);
    }
    return *brainGameWindow;
}

QString WindowedProgram::mainCaption()
{
    return QString("%1 %2").arg(kProgramTitle, qtext(settings().progVersion.asString()));
}

void WindowedProgram::applyInterfaceScale()
{
    // The screen's density is Qt's (it scales every window by it); the
    // user's step enlarges the fonts, and the layouts follow them.
    const double percent = uiScalePercent(settings().scaleIndex);
    scaleColumnWidths(percent);
    if (std::abs(percent - 100) <= 0.01)
        return;
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * percent / 100);
    QApplication::setFont(font);
}

void WindowedProgram::start()
{
    splashWindow->setStatusLine("Starting.....");
    // The country and language lists are read when first used; the barcode
    // definitions and the rating table were read as the program was made.
    // The country names of the language apply to the country list right
    // after its read.
    readTexts(textDispatcher, hintDispatcher, settings(), *theCountryList);
    // The first competition was made with the main window, before the
    // texts: its result notations win over the language file's, as a
    // competition made now would have them, and the main window shows the
    // texts.
    commands().current().updateRepresentations();
    commands().refresh(RefreshMode::Full);
    settings().warnchecks.checkAll();
    if (settings().allowLabelHints)
        addLabelHintsEverywhere();
    window->setWindowTitle(mainCaption());
    placeMainWindow();
    if (settings().recovering && settings().showRecoverWarning && !settings().scriptmode)
        showRecoverMessage();
    // The automatic update check, when due, before the start file opens.
    updateCheckWindow->checkUpdateAuto();
    openStartFile();
    window->show();
    splashWindow->endProgress();
}

void WindowedProgram::placeMainWindow()
{
    const Settings& s = settings();
    if (!s.setMainPos) {
        // No saved place: room for the lists, unless the window's own
        // layout asks for more.
        window->resize(window->size().expandedTo(QSize(1000, 700)));
        return;
    }
    WindowRect r { s.mainLeft, s.mainTop, s.mainWidth, s.mainHeight };
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        r = adjustPosition(r, screen->geometry().width(), screen->geometry().height());
    window->setGeometry(r.left, r.top, r.width, r.height);
}

void WindowedProgram::openStartFile()
{
    const std::string fn = startFile(settings(), settings().scriptmode);
    if (!fn.empty())
        commands().OpenComp2(fn, isTrfName(fn) ? SaveMode::Trf : SaveMode::Normal, 0, theCompetition->index);
}

void WindowedProgram::showRecoverMessage()
{
    InfoForm->setContents(stdtext(window->windowTitle()), { txt(TXT_ABNORMAL_END) });
    InfoForm->display(false);
}

void WindowedProgram::saveConfigAs()
{
    SaveDialogState state;
    state.fileName = "Ovrando.set";
    state.filter = "Ovrando settings|*.set";
    state.filterIndex = 1;
    if (!FileDialogs::save(state, window.get()))
        return;
    // The copy is no running program's file: read at a later start it must
    // not tell of a run that did not end.
    Settings& s = settings();
    const bool running = s.running;
    s.running = false;
    try {
        s.writeCfg(state.fileName);
    } catch (const FileError& e) {
        DialogForm->runError(e.what());
    }
    s.running = running;
}

void WindowedProgram::receiveHandOver(const QString& fileName)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = window.get();
    front->raise();
    front->activateWindow();
    handleRemoteMsg(stdtext(fileName));
}

QWidget* WindowedProgram::frontWindow() const
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front || !front->isVisible() || front == splashWindow.get())
        front = window.get();
    return front;
}

bool WindowedProgram::handleRemoteMsg(const std::string& fn)
{
    QWidget* front = frontWindow();
    // A command that shows its progress lets the window's events through
    // before its own window is up: the competition it works on must not be
    // replaced under it.
    if (front == window.get() && !window->form().busy()) {
        bool ok = true;
        if (fn.empty())
            commands().NewComp();
        else
            ok = commands().OpenComp(fn, 4);
        window->form().enableComponents();
        return ok;
    }
    if (messageWindow->isVisible())
        return false;
    QString name = front->windowTitle();
    if (name.isEmpty())
        name = front->objectName();
    if (name.isEmpty())
        name = "Unknown";
    DialogForm->runMessage(formatText(txt(TXT_DIALOG_OPEN_CANT_OPEN), stdtext(name)));
    return false;
}

bool WindowedProgram::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != window.get()) {
        // A dialog opens centred on the window it belongs to, the main
        // window when it has no owner (the message window places itself;
        // a record dialog places itself again once it has its size).
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && dialog->isWindow() && dialog != messageWindow.get() && window->isVisible())
            placeWindow(*dialog, window.get());
        return false;
    }
    if (watched != window.get())
        return false;
    if (event->type() == QEvent::Paint && firstShow) {
        firstShow = false;
        shownMs = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
        if (theLogFile) {
            theLogFile->log(LOG_GENERAL, formatText("Main window shown after %d ms", shownMs));
            theLogFile->fflush();
        }
        if (settings().showTips)
            tips().prepare();
    } else if (event->type() == QEvent::Close) {
        if (!mayEndProgram(commands().list(), settings().alwaysConfirmQuit)) {
            event->ignore();
            return true;
        }
        Settings& st = settings();
        if (st.saveWindowSize) {
            // Its place as the user left it, written with the settings file.
            const QRect r = window->normalGeometry();
            st.mainLeft = r.left();
            st.mainTop = r.top();
            st.mainWidth = r.width();
            st.mainHeight = r.height();
        }
        // The splash or tips window may still be up: the end of the main
        // window is the end of the program.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
}

std::string programHelpDir()
{
    return folders::joinPath(folders::programDir(), HELP_FOLDER);
}

bool openHelpTopic(const std::string& topic, const std::string& helpDir, const std::string& browser)
{
    const std::string page = helpPage(helpDir, topic);
    if (!folders::fileExists(page)) {
        DialogForm->runMessage(formatText(txt(TXT_NOT_FOUND), page));
        return false;
    }
    // The opener ends once the browser has the page (or, without a desktop,
    // when the browser it started ends); only its end says whether a browser
    // could be started. It is not waited for.
    auto* opener = new QProcess(qApp);
    opener->setProgram(qtext(browser));
    opener->setArguments({ qtext(page) });
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const auto noBrowser = [page] { DialogForm->runMessage(formatText(plainmessages::noHelpBrowser, page)); };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, noBrowser](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        noBrowser();
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, noBrowser](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            noBrowser();
    });
    opener->start();
    return true;
}
