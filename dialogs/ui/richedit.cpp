/*
 * Sets up a text edit that holds plain lines, and converts its contents and dates between Qt's
 * types and the forms' own. setRichLines and richLines undo each other, except that a single empty
 * line comes back as no lines; toQDate and fromQDate pair a missing date with 0.
 */
#include "dialogs/ui/richedit.h"

#include "dialogs/ui/qtext.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

void prepareRichEdit(QTextEdit& edit)
{
    // Pasted or dropped text loses its formatting here, so the plain text richLines reads is all
    // there is to keep.
    edit.setAcceptRichText(false);
    edit.setLineWrapMode(QTextEdit::WidgetWidth);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&edit, &QWidget::customContextMenuRequested, &edit, [e = &edit](const QPoint& at) {
        QMenu menu(e);
        const bool selection = e->textCursor().hasSelection();
        menu.addAction(QObject::tr("Undo"), e, &QTextEdit::undo)->setEnabled(e->document()->isUndoAvailable());
        menu.addSeparator();
        menu.addAction(QObject::tr("Copy"), e, &QTextEdit::copy)->setEnabled(selection);
        menu.addAction(QObject::tr("Cut"), e, &QTextEdit::cut)->setEnabled(selection && !e->isReadOnly());
        menu.addAction(QObject::tr("Paste"), e, &QTextEdit::paste)->setEnabled(e->canPaste());
        // textCursor answers a copy, but removing through it still edits the document both share.
        menu.addAction(QObject::tr("Delete"), e, [e] { e->textCursor().removeSelectedText(); })
            ->setEnabled(selection && !e->isReadOnly());
        menu.addSeparator();
        menu.addAction(QObject::tr("Select all"), e, &QTextEdit::selectAll);
        QAction* wrap = menu.addAction(QObject::tr("Word wrap"));
        wrap->setCheckable(true);
        wrap->setChecked(e->lineWrapMode() != QTextEdit::NoWrap);
        QObject::connect(wrap, &QAction::toggled, e,
            [e](bool on) { e->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); });
        menu.exec(e->viewport()->mapToGlobal(at));
    });
}

void setRichLines(QTextEdit& edit, const std::vector<std::string>& lines)
{
    QStringList l;
    for (const std::string& s : lines)
        l << qtext(s);
    const QString text = l.join('\n');
    // setPlainText resets the cursor and the undo history; skipping it for an unchanged text keeps
    // both.
    if (edit.toPlainText() != text)
        edit.setPlainText(text);
}

std::vector<std::string> richLines(const QTextEdit& edit)
{
    std::vector<std::string> lines;
    const QString text = edit.toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(stdtext(line));
    return lines;
}

QDate toQDate(DateTime d)
{
    // Zero and negative values stand for no date and give a null QDate, which fromQDate turns back
    // into 0.
    if (d <= 0)
        return {};
    int y = 0, m = 0, day = 0;
    decodeDate(d, y, m, day);
    return QDate(y, m, day);
}

DateTime fromQDate(const QDate& d)
{
    return d.isValid() ? encodeDate(d.year(), d.month(), d.day()) : 0;
}
