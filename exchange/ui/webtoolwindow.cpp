#include "exchange/ui/webtoolwindow.h"

#include "exchange/website.h"
#include "forms/ui/qtext.h"
#include "platform/folders.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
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
    using F = WebtoolForm;
    // The labels of the fields that a language file finds under names other
    // than "<control>Lbl".
    nameLabels({ { F::PeriodRankingLayout, "PerRankingLayoutLbl" }, { F::FTPPort, kUnnamedLabel } });
    auto* layout = new QVBoxLayout(this);
    QTabWidget* pages = makeTabs(WebtoolForm::table());
    // All six pages' tabs in view: the window is as wide as they need.
    pages->tabBar()->setUsesScrollButtons(false);
    layout->addWidget(pages);
    // The heading of the decoration choices is a label whose text is the
    // form's own: it shows from the start, not from the first showing.
    static_cast<QLabel*>(control(F::DecorateLbl))->setText(qtext(form().controls.at(F::DecorateLbl).text));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(WebtoolForm::GenerateBtn, tr("Generate")));
    buttons->addWidget(makeButton(WebtoolForm::ExitBtn, tr("Close")));
    layout->addLayout(buttons);
    // The target folder, the first page and the style sheet are chosen with
    // their "..." buttons only: the edits (read-only, out of the Tab order)
    // look read-only, so that nothing seems to accept typing.
    for (const ControlName n : { F::baseDirectory, F::indexFile, F::stylesheetFile }) {
        QWidget* edit = control(n);
        QPalette look = edit->palette();
        look.setColor(QPalette::Base, look.color(QPalette::Window));
        edit->setPalette(look);
    }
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
