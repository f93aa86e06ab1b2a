/*
 * Shows lines owned by someone else on a grid of equal cells and lets the user scroll, select and
 * copy them. The vertical scroll bar counts lines and the horizontal one pixels; painting, hit
 * testing and scrolling into sight all convert between cells and pixels with the same character
 * width, line height and margin. Mouse events turn a point into a position, and the anchor and
 * cursor they set are put in order when the selection is painted or copied. A change of the lines,
 * the size or the font must go through updateScrollBars, or the ranges no longer fit the text.
 */
#include "reports/ui/reporttextview.h"

#include "foundation/encodings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace {

// The byte at which character `character` of s, counted from the one at
// byte from, begins; s.size() past its end.
size_t byteOf(const std::string& s, int character, size_t from = 0)
{
    int seen = 0;
    for (size_t pos = from; pos < s.size(); ++pos) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts code points. In
        // "é1" (bytes C3 A9 31) character 1 begins at byte 2.
        if ((static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
            continue; // inside a character
        if (seen == character)
            return pos;
        ++seen;
    }
    return s.size();
}

// Characters first .. first + count - 1 of s (fewer where s ends).
QString characters(const std::string& s, int first, int count)
{
    const size_t begin = byteOf(s, first);
    if (begin >= s.size() || count <= 0)
        return {};
    // Counting goes on from begin, so the front of a long line is not walked twice.
    const size_t end = byteOf(s, count, begin);
    return QString::fromUtf8(s.data() + begin, qsizetype(end - begin));
}

int characterCount(const std::string& s)
{
    return static_cast<int>(utf8Length(s));
}

} // namespace

ReportTextView::ReportTextView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    // Strong focus takes the keyboard by Tab and by click, without which the copy and scroll keys
    // would not arrive here.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    updateScrollBars();
}

void ReportTextView::setLines(const std::vector<std::string>* lines)
{
    m_lines = lines;
    // The widest line is measured once here, since the horizontal range needs it at each resize;
    // that is why the lines may not change while shown.
    m_widest = 0;
    if (m_lines)
        for (const std::string& l : *m_lines)
            m_widest = std::max(m_widest, characterCount(l));
    // Positions in the old text may lie outside the new one, so the selection and a drag under way
    // are dropped with it.
    m_anchor = m_cursor = Position();
    m_dragging = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

int ReportTextView::lineCount() const
{
    return m_lines ? static_cast<int>(m_lines->size()) : 0;
}

const std::string* ReportTextView::line(int index) const
{
    // The one bounds check for line access: with no lines, or an index outside them, the answer is
    // null, which the painting and copying loops take as their end.
    return index >= 0 && index < lineCount() ? &(*m_lines)[size_t(index)] : nullptr;
}

QString ReportTextView::toPlainText() const
{
    QString text;
    for (int i = 0; i < lineCount(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(*line(i));
    }
    return text;
}

void ReportTextView::select(Position anchor, Position cursor)
{
    m_anchor = anchor;
    m_cursor = cursor;
    viewport()->update();
}

void ReportTextView::selectAll()
{
    // The end lies behind the last character of the last line; without lines both ends stay at (0,
    // 0), an empty selection.
    const int last = lineCount() - 1;
    select(Position(), last < 0 ? Position() : Position { last, characterCount(*line(last)) });
}

std::pair<ReportTextView::Position, ReportTextView::Position> ReportTextView::ordered() const
{
    // Position compares the line before the character, so a selection made backwards from (5, 2)
    // to (3, 9) comes out as (3, 9), (5, 2).
    return m_anchor < m_cursor ? std::pair(m_anchor, m_cursor) : std::pair(m_cursor, m_anchor);
}

QString ReportTextView::selectedText() const
{
    const auto [from, to] = ordered();
    QString text;
    if (from == to)
        return text;
    for (int i = from.line; i <= to.line && line(i); ++i) {
        const int first = i == from.line ? from.character : 0;
        // INT_MAX means up to the line's end, where byteOf stops by itself; first is subtracted
        // from it, so the count does not overflow.
        const int end = i == to.line ? to.character : INT_MAX;
        text += characters(*line(i), first, end - first);
        if (i < to.line)
            text += QLatin1Char('\n');
    }
    return text;
}

void ReportTextView::copy() const
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

int ReportTextView::characterWidth() const
{
    // At least 1, because the width is a divisor in several places; lineHeight keeps the same
    // rule.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

int ReportTextView::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int ReportTextView::visibleLines() const
{
    return std::max(1, viewport()->height() / lineHeight());
}

int ReportTextView::visibleCharacters() const
{
    return std::max(1, (viewport()->width() - textMargin) / characterWidth());
}

// Rounds to the nearest gap between characters and clamps to the text, so points outside it give
// its nearest line and character.
ReportTextView::Position ReportTextView::positionAt(const QPoint& point) const
{
    if (lineCount() == 0)
        return {};
    Position p;
    // Above the viewport (a selection dragged upwards) is the line before.
    const int rows = point.y() < 0 ? (point.y() - lineHeight() + 1) / lineHeight() : point.y() / lineHeight();
    p.line = std::clamp(verticalScrollBar()->value() + rows, 0, lineCount() - 1);
    const int x = point.x() + horizontalScrollBar()->value() - textMargin;
    // Half a cell is added so that a click on a character's right half lands behind it. With cells
    // of 8 pixels and no scrolling, x = 15 gives character 1 and x = 17 gives character 2.
    p.character = std::clamp((x + characterWidth() / 2) / characterWidth(), 0, characterCount(*line(p.line)));
    return p;
}

void ReportTextView::updateScrollBars()
{
    QScrollBar* v = verticalScrollBar();
    // The top line may go only so far that the last page is full: 100 lines with 30 visible give 0
    // to 70. A text that fits gives 0 to 0.
    v->setRange(0, std::max(0, lineCount() - visibleLines()));
    v->setPageStep(visibleLines());
    v->setSingleStep(1);
    QScrollBar* h = horizontalScrollBar();
    // A margin on both sides: 80 characters of 8 pixels need 648, so a viewport of 600 scrolls by
    // up to 48.
    const int width = 2 * textMargin + m_widest * characterWidth();
    h->setRange(0, std::max(0, width - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(characterWidth());
}

void ReportTextView::ensureVisible(Position p)
{
    QScrollBar* v = verticalScrollBar();
    if (p.line < v->value())
        v->setValue(p.line);
    else if (p.line >= v->value() + visibleLines())
        v->setValue(p.line - visibleLines() + 1);
    QScrollBar* h = horizontalScrollBar();
    // x leaves out the left margin, so scrolling to it keeps that margin free before the
    // character; the other branch adds both margins to reach the right edge.
    const int x = p.character * characterWidth();
    if (x < h->value())
        h->setValue(x);
    else if (x + 2 * textMargin > h->value() + viewport()->width())
        h->setValue(x + 2 * textMargin - viewport()->width());
}

void ReportTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& pal = palette();
    painter.fillRect(viewport()->rect(), pal.brush(QPalette::Base));
    const int cw = characterWidth();
    const int lh = lineHeight();
    const int ascent = fontMetrics().ascent();
    const int scrolled = horizontalScrollBar()->value();
    // Only the characters in sight are laid out: a line of a cross table
    // holds thousands.
    const int firstChar = std::max(0, (scrolled - textMargin) / cw);
    // Two cells more than fit whole, for those cut by the left and right edges.
    const int count = visibleCharacters() + 2;
    const auto [from, to] = ordered();
    const int top = verticalScrollBar()->value();
    // One row more than fits whole, for the line cut by the lower edge.
    for (int row = 0; row <= visibleLines(); ++row) {
        const std::string* text = line(top + row);
        if (!text)
            break;
        const int y = row * lh;
        const auto xOf = [&](int character) { return textMargin + character * cw - scrolled; };
        painter.setPen(pal.color(QPalette::Text));
        painter.drawText(QPoint(xOf(firstChar), y + ascent), characters(*text, firstChar, count));
        const int i = top + row;
        if (from == to || i < from.line || i > to.line)
            continue;
        // The selected part is limited to the characters just drawn, then painted over them: first
        // the highlight, then the same characters in the highlight's text colour.
        const int selFirst = std::max(i == from.line ? from.character : 0, firstChar);
        const int selEnd = std::min(i == to.line ? to.character : characterCount(*text), firstChar + count);
        if (selEnd <= selFirst)
            continue;
        painter.fillRect(QRect(xOf(selFirst), y, (selEnd - selFirst) * cw, lh), pal.brush(QPalette::Highlight));
        painter.setPen(pal.color(QPalette::HighlightedText));
        painter.drawText(QPoint(xOf(selFirst), y + ascent), characters(*text, selFirst, selEnd - selFirst));
    }
}

void ReportTextView::scrollContentsBy(int, int)
{
    // The vertical bar counts lines, not pixels: everything is painted again.
    viewport()->update();
}

void ReportTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ReportTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Another font changes the size of a cell, and with it both ranges.
    if (event->type() == QEvent::FontChange) {
        updateScrollBars();
        viewport()->update();
    }
}

void ReportTextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::MoveToStartOfDocument) {
        // The keys move the view only; the selection stays as it is.
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    } else if (event == QKeySequence::MoveToEndOfDocument) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    } else if (event == QKeySequence::MoveToStartOfLine) {
        horizontalScrollBar()->setValue(0);
    } else if (event == QKeySequence::MoveToEndOfLine) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    } else {
        // Returns without accepting, so that a key the base class does not use, such as Escape,
        // still reaches the dialog around the box.
        QAbstractScrollArea::keyPressEvent(event); // the arrows and the page keys
        return;
    }
    event->accept();
}

void ReportTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const Position p = positionAt(event->position().toPoint());
    // Shift keeps the old anchor and moves only the cursor; a plain click sets both to one point,
    // which clears the selection.
    if (event->modifiers() & Qt::ShiftModifier)
        select(m_anchor, p);
    else
        select(p, p);
    m_dragging = true;
}

void ReportTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // The position is read before scrolling, because positionAt depends on the scroll bars. A
    // pointer outside the viewport gives a line out of sight, and bringing that into sight scrolls
    // the text along with the drag.
    const Position p = positionAt(event->position().toPoint());
    ensureVisible(p);
    select(m_anchor, p);
}

void ReportTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}
