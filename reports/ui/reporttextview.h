#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <string>
#include <vector>

// The text box of the report window: a report's lines in a font of one width,
// read-only. It shows the lines the window keeps (UTF-8, not copied) and
// paints only the part in sight, so a report of a hundred megabytes (the
// cross table of 5,000 players) shows at once and takes no memory beyond its
// lines. The user scrolls with the scroll bars, the wheel and the keys,
// selects with the mouse (Shift extends) or Ctrl+A, and copies the
// selection with Ctrl+C, as in a read-only text editor.
//
// Positions are (line, character), characters counted as code points; each
// takes one cell of the font's width.
class ReportTextView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    struct Position
    {
        int line = 0;
        int character = 0;
        auto operator<=>(const Position&) const = default;
    };

    // Room between the frame and the text, in pixels, as an editor leaves it.
    static constexpr int textMargin = 4;

    explicit ReportTextView(QWidget* parent = nullptr);

    // The lines shown from now on (null: none). Not owned: they must live
    // and stay unchanged while shown, until the next setLines. The selection
    // is cleared and the view goes to the top.
    void setLines(const std::vector<std::string>* lines);
    int lineCount() const;

    // The whole text, the lines joined by "\n" (for the tests; a large
    // report makes a large string).
    QString toPlainText() const;

    // The selection runs from the anchor to the cursor; empty when they meet.
    void select(Position anchor, Position cursor);
    void selectAll();
    QString selectedText() const;
    // Puts the selected text on the clipboard; nothing when none is selected.
    void copy() const;

    // The position under point (viewport coordinates), within the lines.
    Position positionAt(const QPoint& point) const;
    // The rows and columns of characters the viewport shows, at least 1.
    int visibleLines() const;
    int visibleCharacters() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const std::string* line(int index) const;
    int characterWidth() const;
    int lineHeight() const;
    void updateScrollBars();
    // Scrolls so that position p is in sight.
    void ensureVisible(Position p);
    std::pair<Position, Position> ordered() const;

    const std::vector<std::string>* m_lines = nullptr;
    int m_widest = 0; // characters of the longest line
    Position m_anchor;
    Position m_cursor;
    bool m_dragging = false;
};
