/*
 * Puts a question on screen and waits for a button, reusing one dialog and its row of buttons for
 * each question. showModal reduces the request to the buttons that can be shown, works out the
 * default and the cancelling one, has place fill in and arrange the controls, then blocks in exec.
 * A click, Escape or the close button goes through answer, which looks up the result number by
 * button index and ends the loop. Button k, caption k and result k must therefore stay in step.
 */
#include "shell/ui/messagewindow.h"

#include "forms/ui/qtext.h"
#include "forms/ui/windowplacement.h"
#include "shell/messagelayout.h"
#include "texts/ui/windowstrings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {

// The program's icon resources by name, drawn with the platform's own
// message icons.
QStyle::StandardPixmap messageIconOf(const std::string& name)
{
    if (name == "WD_QUESTION")
        return QStyle::SP_MessageBoxQuestion;
    if (name == "WD_WARNING")
        return QStyle::SP_MessageBoxWarning;
    if (name == "WD_ERROR")
        return QStyle::SP_MessageBoxCritical;
    // An unknown or empty name ends here as well, so a message is never left without an icon.
    return QStyle::SP_MessageBoxInformation; // WD_MESSAGE, WD_DEBUG, WD_BULB
}

// Messages come with the line breaks of their source, "\r" alone among them;
// the label breaks lines at "\n" only.
QString messageLabelText(const std::string& s)
{
    QString out = qtext(s);
    // The pair has to be replaced before the lone "\r": the other way round "a\r\nb" would become
    // "a\n\nb" and show an empty line.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// The icon size serves the label, the pixmap and the width left for the message in widestMessage,
// so the three change together.
constexpr int messageIconSize = 32;
constexpr int messageButtonWidth = 75;
constexpr int messageButtonHeight = 25;

} // namespace

// Makes the controls once and leaves the buttons and the check box hidden; place and showModal
// show what a question needs. Children are owned by the dialog through their Qt parent.
MessageWindow::MessageWindow(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_icon(new QLabel(this))
    , m_message(new QLabel(this))
    , m_dontAskAgain(new QCheckBox(this))
{
    setObjectName(QStringLiteral("DialogForm"));
    setWindowTitle(QStringLiteral("Dialog"));
    // The captions, button texts and choices that a language file replaces;
    // each message reads them when it is asked.
    exposeWindowStrings(*this,
        {
            { "txtContinue", &txtContinue },
            { "txtReconnect", &txtReconnect },
            { "txtRetry", &txtRetry },
            { "txtLocal", &txtLocal },
            { "txtSkip", &txtSkip },
            { "txtFatal", &txtFatal },
            { "txtOK", &txtOK },
            { "txtCancel", &txtCancel },
            { "txtYes", &txtYes },
            { "txtNo", &txtNo },
            { "txtSave", &txtSave },
            { "txtDiscard", &txtDiscard },
            { "txtToAbs", &txtToAbs },
            { "txtToExtAbs", &txtToExtAbs },
            { "txtAlways", &txtAlways },
            { "txtNever", &txtNever },
            { "txtQuestion", &txtQuestion },
            { "txtMessage", &txtMessage },
            { "txtWarning", &txtWarning },
            { "txtError", &txtError },
            { "txtAsk", &txtAsk },
            { "txtAll", &txtAll },
            { "txtDelete", &txtDelete },
            { "txtSelect", &txtSelect },
            { "txtNone", &txtNone },
            { "txtSelection", &txtSelection },
            { "txtReenter", &txtReenter },
            { "txtDontAskAgain", &txtDontAskAgain },
            { "txtAskEach", &txtAskEach },
        });
    setModal(true);
    m_icon->setFixedSize(messageIconSize, messageIconSize);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_dontAskAgain->hide();
    for (size_t k = 0; k < m_buttons.size(); ++k) {
        auto* b = new QPushButton(this);
        b->setFixedSize(messageButtonWidth, messageButtonHeight);
        b->setFocusPolicy(Qt::StrongFocus);
        b->hide();
        // The index is captured by value, so a button keeps answering with its own position; what
        // number that means is read from m_results at the click.
        connect(b, &QPushButton::clicked, this, [this, k] { answer(int(k)); });
        if (k > 0)
            setTabOrder(m_buttons[k - 1], b);
        m_buttons[k] = b;
    }
    // A size to start with; place sets a new fixed size for each question.
    setFixedSize(325, 109);
}

void MessageWindow::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

// On a screen 1920 pixels wide the message may take 1920 * 2 / 3 - 32 - 8 - 32 = 1208 pixels.
// Without a screen 1024 is assumed, which gives 610, and the result never falls below 200.
int MessageWindow::widestMessage() const
{
    const QScreen* screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 1024;
    // The icon, its gap and the margins take the rest of the dialog's width.
    return std::max(200, available * 2 / 3 - messageIconSize - 8 - 32);
}

// Ends the question with the result of button k. The number travels in m_answer, not in the dialog
// code, which is Accepted for every button.
void MessageWindow::answer(int k)
{
    // An index without a result is ignored and the dialog stays open. This is how the -1 of a
    // question without a cancelling answer leaves Escape without effect; the sign is tested before
    // the cast, which would turn -1 into a huge number.
    if (k < 0 || size_t(k) >= m_results.size())
        return;
    m_answer = m_results[size_t(k)];
    m_answered = true;
    done(QDialog::Accepted);
}

void MessageWindow::reject()
{
    // Escape and the close button (QDialog's closeEvent comes here): the
    // cancelling answer; without one the question waits for a button.
    answer(m_cancel);
}

// Gives the keyboard to the default button as the window appears, so m_default must already be a
// valid index when the dialog is shown.
void MessageWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_buttons[size_t(m_default)]->setFocus(Qt::OtherFocusReason);
}

// Fills in and arranges the dialog for the first n buttons: texts first, then measuring, then the
// layout from the measures. n must not exceed the size of m_buttons or the number of captions, as
// both are indexed unchecked.
void MessageWindow::place(const DialogRequest& request, int n)
{
    setWindowTitle(qtext(request.caption));
    // Wrapping may still be on from an earlier long message; it is turned off so that adjustSize
    // measures the natural width of the new text.
    m_message->setWordWrap(false);
    m_message->setText(messageLabelText(request.message));
    m_message->adjustSize();
    // The dialog grows with its message, but no wider than two thirds of the
    // screen: a longer line wraps at that width.
    const int widest = widestMessage();
    if (m_message->width() > widest) {
        m_message->setWordWrap(true);
        m_message->resize(widest, m_message->heightForWidth(widest));
    }
    m_icon->setPixmap(style()->standardIcon(messageIconOf(request.icon)).pixmap(messageIconSize, messageIconSize));

    MessageMetrics m;
    m.buttons = n;
    m.messageWidth = m_message->width();
    m.messageHeight = m_message->height();
    m.checkBox = request.showDontAskAgain;
    // Relies on showModal having set the box's text before the call, or the height and width would
    // be those of the old text.
    m_dontAskAgain->adjustSize();
    m.checkBoxHeight = m_dontAskAgain->height();
    m.titleWidth = titleWidth(*this);
    const MessageLayout l = layoutMessage(m);

    // All buttons are cleared, not just the first n: after a question with three buttons, one with
    // two would otherwise keep the third on screen.
    for (auto* b : m_buttons) {
        b->hide();
        b->setDefault(false);
    }
    for (int k = 0; k < n; ++k) {
        QPushButton* b = m_buttons[size_t(k)];
        b->setText(qtext(request.captions[size_t(k)]));
        b->move(l.buttonLeft[size_t(k)], l.buttonTop);
        b->show();
    }
    m_icon->move(l.iconLeft, l.iconTop);
    m_message->move(l.messageLeft, l.messageTop);
    m_dontAskAgain->move(l.checkBoxLeft, l.checkBoxTop);
    setFixedSize(l.clientWidth, l.clientHeight);

    // Without a visible main window the dialog is not moved, and its position is left to Qt.
    if (m_mainWindow && m_mainWindow->isVisible()) {
        const QRect r = m_mainWindow->frameGeometry();
        const WindowPoint p = centredOn(r.left(), r.top(), r.width(), r.height(), l.clientWidth, l.clientHeight);
        move(p.x, p.y);
    }
}

// Returns the result number of the chosen button, or -1 without showing anything when the request
// has no button to show. The state of the check box is written back to the request.
int MessageWindow::showModal(DialogRequest& request)
{
    const int n = shownButtons(int(request.captions.size()), int(request.results.size()));
    if (n == 0)
        return -1;
    // Keeps just the results of the shown buttons, so answer refuses an index beyond them.
    m_results.assign(request.results.begin(), request.results.begin() + n);
    m_default = defaultButtonIndex(request.dflt, n);
    m_cancel = cancelButtonIndex(request.captions, n, txtCancel, txtNo);
    // Changing a window flag hides a visible widget in Qt, so this comes before exec shows the
    // dialog.
    setWindowFlag(Qt::WindowCloseButtonHint, m_cancel >= 0);
    if (request.showDontAskAgain) {
        m_dontAskAgain->setText(qtext(txtDontAskAgain));
        m_dontAskAgain->setChecked(request.dontAsk);
        m_dontAskAgain->show();
    }
    place(request, n);
    QPushButton* dflt = m_buttons[size_t(m_default)];
    // Has to follow place, which clears the default mark of every button.
    dflt->setDefault(true);
    dflt->setFocus();
    // Cleared for each question; otherwise a dialog closed without a button would return the
    // answer of the previous one.
    m_answered = false;
    exec();
    // Read after exec whichever way the dialog ended, then hidden so that the next question starts
    // without the box.
    if (request.showDontAskAgain) {
        request.dontAsk = m_dontAskAgain->isChecked();
        m_dontAskAgain->hide();
    }
    // Closed without a button (the application quits under it): the default
    // answers, as it would on the console.
    return m_answered ? m_answer : m_results[size_t(m_default)];
}
