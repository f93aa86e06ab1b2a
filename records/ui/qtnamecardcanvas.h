#pragma once

#include "records/namecardprinter.h"

#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

// The name-card canvas on a Qt printer (a real printer or a PDF file): the
// page in the printer's device units and dots per inch, texts in the job's
// font family at the sizes the core asks for. The painter is the caller's.
// When it is not yet active, the canvas begins it on the printer at the
// first drawing (or new page), so that a job that draws nothing prints
// nothing: a form that does not fit on the page leaves no empty page
// behind. The page's size and resolution and the text metrics need no
// active painter.
class QtNameCardCanvas : public NameCardCanvas
{
public:
    QtNameCardCanvas(QPrinter& printer, QPainter& painter, const QString& fontFamily);
    // The same with the caller's font (its size, stretch and the rest kept
    // until setFontSize changes the size).
    QtNameCardCanvas(QPrinter& printer, QPainter& painter, const QFont& printFont);

    int pageWidth() const override;
    int pageHeight() const override;
    int dpiX() const override;
    int dpiY() const override;
    void newPage() override;
    void drawLine(int x1, int y1, int x2, int y2, int penWidth) override;
    void setFontSize(int points) override;
    int textWidth(const std::string& s) override;
    int textHeight(const std::string& s) override;
    void rotateText(const std::string& s, int rot, int x, int y) override;
    void scaleInto(const imaging::Bitmap& img, int rot, int left, int top, int width, int height) override;
    void drawDottedLine(int x1, int y1, int x2, int y2) override;
    void fillRect(int left, int top, int width, int height, Fill fill) override;
    void setBold(bool bold) override;

    // Whether anything was drawn (the painter is active); false also when
    // the printer could not be opened.
    bool begun() const;
    // The pages this canvas began (0 before the first drawing).
    int pages() const
    {
        return pagesBegun;
    }

private:
    // Begins the painter when it is not active; false when the printer
    // cannot be opened (nothing is drawn then).
    bool ready();

    QPrinter& printer;
    QPainter& painter;
    QFont font;
    int pagesBegun = 0;
};
