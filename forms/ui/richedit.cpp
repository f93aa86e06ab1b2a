/*
 * Prepares plain-text QTextEdits with their own context menu, moves their text to and from vectors
 * of lines, lays bold and italic stretches over it, and converts dates to and from QDate. Lines
 * are joined and split at '\n'. setRichStyles works out its positions from the lines passed to it,
 * not from the document, so it must follow setRichLines with the same lines.
 */
#include "forms/ui/richedit.h"

#include "forms/ui/qtext.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

void prepareRichEdit(QTextEdit& edit)
{
    edit.setAcceptRichText(false);
    edit.setLineWrapMode(QTextEdit::WidgetWidth);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    // The edit is also the context object, so the connection ends with it and the captured pointer
    // cannot dangle.
    QObject::connect(&edit, &QWidget::customContextMenuRequested, &edit, [e = &edit](const QPoint& at) {
        QMenu menu(e);
        const bool selection = e->textCursor().hasSelection();
        menu.addAction(QObject::tr("Undo"), e, &QTextEdit::undo)->setEnabled(e->document()->isUndoAvailable());
        menu.addSeparator();
        menu.addAction(QObject::tr("Copy"), e, &QTextEdit::copy)->setEnabled(selection);
        menu.addAction(QObject::tr("Cut"), e, &QTextEdit::cut)->setEnabled(selection && !e->isReadOnly());
        menu.addAction(QObject::tr("Paste"), e, &QTextEdit::paste)->setEnabled(e->canPaste());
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
    // setPlainText clears the undo history and resets the cursor, so unchanged text is left alone.
    if (edit.toPlainText() != text)
        edit.setPlainText(text);
}

std::vector<std::string> richLines(const QTextEdit& edit)
{
    std::vector<std::string> lines;
    const QString text = edit.toPlainText();
    // Splitting an empty string would give one empty line; an empty edit must give none.
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split('\n'))
        lines.push_back(stdtext(line));
    return lines;
}

void setRichStyles(QTextEdit& edit, const std::vector<std::string>& lines, const std::vector<TextStyle>& styles)
{
    constexpr const char* kStyled = "richStyles";
    // The property remembers that styles were set, so the next call with none still runs once to
    // clear them.
    if (styles.empty() && !edit.property(kStyled).toBool())
        return;
    edit.setProperty(kStyled, !styles.empty());
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    // The styles count bytes of UTF-8, the document characters of UTF-16.
    const auto position = [&text](size_t bytes) {
        // "éa" is 3 bytes but 2 UTF-16 units, so byte 3 becomes position 2; offsets past the end
        // stop at the end.
        return int(QString::fromUtf8(text.data(), qsizetype(std::min(bytes, text.size()))).size());
    };
    QTextCursor cursor(edit.document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(QTextCharFormat());
    for (const TextStyle& style : styles) {
        QTextCharFormat format;
        // Weight and italic are set even when off, so where stretches overlap the later one wins.
        format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(style.italic);
        cursor.setPosition(position(style.start));
        cursor.setPosition(position(style.start + style.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

QDate toQDate(DateTime d)
{
    // Gives a null QDate, which fromQDate turns back into 0.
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
