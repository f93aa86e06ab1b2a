/*
 * Shows one line of text while other work goes on, with the parent window disabled and the wait
 * cursor set. showForm and hideForm enclose the work, and updateText changes the line in between.
 */
#include "shell/ui/textprogresswindow.h"

#include "forms/ui/qtext.h"
#include "shell/messagelayout.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TextProgressWindow::TextProgressWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_text(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Progress"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(206, 34);
}

void TextProgressWindow::showForm(QWidget* parent, const std::string& caption, const std::string& text)
{
    m_parent = parent;
    setWindowTitle(qtext(caption));
    updateText(text);
    if (m_parent)
        m_parent->setEnabled(false);
    // Qt stacks override cursors and hideForm takes off just one, so a second showForm in a row
    // must not push another.
    if (!m_cursorSet) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }
    show();
    // Placed after show, since the layout may have made the window larger than its first size to
    // fit the text.
    if (m_parent && m_parent->isVisible()) {
        const QRect r = m_parent->frameGeometry();
        const WindowPoint p = centredOn(r.left(), r.top(), r.width(), r.height(), width(), height());
        move(p.x, p.y);
    }
}

void TextProgressWindow::updateText(const std::string& text)
{
    m_text->setText(qtext(text));
    if (isVisible())
        repaint();
}

void TextProgressWindow::hideForm()
{
    hide();
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
    if (m_parent) {
        // The parent ends up enabled even if it was disabled before showForm; this comes before
        // setFocus because a disabled widget cannot take the focus.
        m_parent->setEnabled(true);
        m_parent->setFocus();
    }
}
