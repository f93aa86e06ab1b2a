#pragma once

#include "records/namecardprinter.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;

// The name-card canvas on a Qt paint device: a printer (a real printer or a
// PDF file), a widget while it paints, or a picture. The page is the
// device's size in its device units at its dots per inch; texts are in the
// job's font family at the sizes the core asks for. The painter is the
// caller's. When it is not yet active, the canvas begins it on the device at
// the first drawing (or new page), so that a job that draws nothing prints
// nothing: a form that does not fit on the page leaves no empty page
// behind. The page's size and resolution and the text metrics need no
// active painter. Only a paged device (a printer) has more than one page:
// on any other newPage draws on the one page there is.
class QtNameCardCanvas : public NameCardCanvas
{
public:
    QtNameCardCanvas(QPaintDevice& device, QPainter& painter, const QString& fontFamily);
    // The same with the caller's font (its size, stretch and the rest kept
    // until setFontSize changes the size).
    QtNameCardCanvas(QPaintDevice& device, QPainter& painter, const QFont& printFont);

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
    void setColor(Rgb color) override;
    void drawDottedLine(int x1, int y1, int x2, int y2, int penWidth) override;

    // Whether anything was drawn (the painter is active); false also when
    // the device could not be opened.
    bool begun() const;
    // The pages this canvas began (0 before the first drawing).
    int pages() const
    {
        return pagesBegun;
    }

private:
    // Begins the painter when it is not active; false when the device
    // cannot be opened (nothing is drawn then).
    bool ready();
    // The painter's font and text colour, after it began.
    void startPainter();

    QPaintDevice& device;
    QPagedPaintDevice* paged; // the device when it has pages; else null
    QPainter& painter;
    QFont font;
    QColor color = Qt::black;
    int pagesBegun = 0;
};

// Sets printer up to print into the PDF file pdf: A4 portrait pages, the
// whole sheet as the page (the layouts measure the paper themselves). Make
// the printer at high resolution (1200 dots per inch) for the printed look.
void printIntoA4Pdf(QPrinter& printer, const std::string& pdf);
