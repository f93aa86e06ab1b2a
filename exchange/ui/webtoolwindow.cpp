#include "exchange/ui/webtoolwindow.h"

#include "exchange/website.h"
#include "platform/folders.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const WebViewerSet kNoViewers;

} // namespace

WebtoolWindow::WebtoolWindow(QWidget* parent)
    : RecordWindow<WebtoolForm>(tr("Webtool"), parent)
{
    auto* layout = new QVBoxLayout(this);
    QTabWidget* pages = makeTabs(WebtoolForm::table());
    // All six pages' tabs in view: the window is as wide as they need.
    pages->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(pages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(WebtoolForm::GenerateBtn, tr("Generate")));
    buttons->addWidget(makeButton(WebtoolForm::ExitBtn, tr("Close")));
    layout->addLayout(buttons);
    form().generate = [this](Competition& c, const WebValues& values) { return generate(c, values); };
    checkBinding();
}

void WebtoolWindow::hideEvent(QHideEvent* event)
{
    collectStates();
    form().hidden();
    RecordWindow<WebtoolForm>::hideEvent(event);
}

bool WebtoolWindow::generate(Competition& c, const WebValues& values)
{
    const WebViewerSet& viewers = form().viewers ? *form().viewers : kNoViewers;
    WebSiteGenerator generator(c, values, form().texts, viewers,
        programFolder.empty() ? folders::programDir() : programFolder, passwordPrompt, libs);
    if (pauseMs >= 0)
        generator.pauseMs = pauseMs;
    setEnabled(false);
    bool finished = generator.prepare();
    if (finished) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::function<void(WebProgress&)> job
            = [&generator, &finished](WebProgress& progress) { finished = generator.publishPages(progress); };
        if (runInProgress)
            runInProgress(this, job);
        else {
            SilentWebProgress silent;
            job(silent);
        }
        QApplication::restoreOverrideCursor();
    }
    setEnabled(true);
    return finished;
}
