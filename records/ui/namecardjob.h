#pragma once

#include "platform/imaging.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DrawItemList;
class QPainter;
class QPrinter;
class QtNameCardCanvas;
class Rated;

// A print job of name cards: one card per participant, laid out by the
// name-card layout (theSettings.nameCardItems or another) and placed on the
// pages by its format, successive cards filling each page. The font is the
// layout's fontname, else the settings' printing font. Each card shows the
// participant's flag (Rated::getFlag, read by QImage), his photo and the
// competition's logo where the layout places them and they exist.
//
// Needs a QGuiApplication (fonts); headless with QT_QPA_PLATFORM=offscreen.
class NameCardJob
{
public:
    // A job on printer, which must be set up (a PDF file or a printer);
    // starts the layout's page counters at 0. The layout must outlive the
    // job.
    NameCardJob(QPrinter& printer, DrawItemList& layout);
    ~NameCardJob(); // ends the job
    NameCardJob(const NameCardJob&) = delete;
    NameCardJob& operator=(const NameCardJob&) = delete;

    // False when the printer could not be opened (nothing is printed then).
    bool active() const;
    // The competition's logo on the cards that follow; none when empty.
    void setLogo(const imaging::Bitmap& logo);
    // Prints the participant's card (printNameCard).
    void printNameCard(const Rated& pl);
    // Pages begun so far.
    int pages() const;

private:
    QPrinter& printer;
    DrawItemList& layout;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<QtNameCardCanvas> canvas;
    imaging::Bitmap logo;
};

// Prints one card per participant into the PDF file fn on A4 pages (portrait,
// high resolution); false when the file could not be opened. The layout's
// counters end as the batch leaves them.
bool printNameCardsToPdf(const std::string& fn, const std::vector<const Rated*>& participants, DrawItemList& layout,
    const imaging::Bitmap& logo = imaging::Bitmap());
