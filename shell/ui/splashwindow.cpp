/*
 * Puts a frameless window with a status line in the middle of the primary screen during start-up.
 * splash shows it and starts a single-shot timer, which ends in unSplash just as a click or a key
 * does. Status texts are painted as they come until endProgress freezes the line.
 */
#include "shell/ui/splashwindow.h"

#include "foundation/appinfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kShowMs = 2500;

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , programName(new QLabel(this))
    , status(new QLabel(this))
{
    setObjectName("SplashForm");
    setFixedSize(310, 250);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(248, 252, 252));
    setPalette(pal);

    programName->setText(QString("%1 %2").arg(kProgramTitle, kProgramVersion));
    programName->setAlignment(Qt::AlignCenter);
    QFont big = programName->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    programName->setFont(big);

    status->setAlignment(Qt::AlignCenter);
    QPalette grey = status->palette();
    grey.setColor(QPalette::WindowText, Qt::darkGray);
    status->setPalette(grey);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(programName);
    layout->addStretch();
    layout->addWidget(status);

    clock.setSingleShot(true);
    connect(&clock, &QTimer::timeout, this, &SplashWindow::unSplash);
}

void SplashWindow::splash(bool scriptMode, bool showSplash)
{
    if (scriptMode || !showSplash)
        return;
    status->clear();
    // The window's own centre is taken off the screen's: for 310 by 250 that is (154, 124), so a
    // free area centred on (959, 539) puts the top left corner at (805, 415).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    repaint();
    // The timeout needs a running event loop, so a start-up that keeps the thread busy can hold
    // the window open for longer.
    clock.start(kShowMs);
}

void SplashWindow::unSplash()
{
    // After a click or a key the clock may still be running, and it would cut short a later
    // showing.
    clock.stop();
    hide();
}

void SplashWindow::setStatusLine(const QString& text)
{
    if (progressEnded)
        return;
    status->setText(text);
    if (isVisible())
        status->repaint();
}

void SplashWindow::endProgress()
{
    progressEnded = true;
}

QString SplashWindow::statusLine() const
{
    return status->text();
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    unSplash();
}

void SplashWindow::keyPressEvent(QKeyEvent*)
{
    unSplash();
}
