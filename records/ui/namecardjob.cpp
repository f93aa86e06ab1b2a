/*
 * Prints a batch of name cards through one painter and one canvas that last as long as the job.
 * The page position lives in the DrawItemList: the constructor zeroes ripage and risub,
 * printNameCard copies the counters out for namecard::printCard and back afterwards, and pages()
 * reads them. The canvas is made only if the painter could begin, so its presence is the test for
 * an active job.
 */
#include "records/ui/namecardjob.h"

#include "foundation/drawitemlist.h"
#include "foundation/settings.h"
#include "records/namecardtext.h"
#include "records/rated.h"
#include "records/ui/flagpicture.h"
#include "records/ui/qtnamecardcanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

imaging::Bitmap fromQImage(const QImage& img)
{
    if (img.isNull())
        return imaging::Bitmap();
    // This format makes each scan line an array of QRgb, which the cast below relies on.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    imaging::Bitmap out(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); y++) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); x++)
            out.setPixel(x, y, line[x]);
    }
    return out;
}

} // namespace

bool printNameCardsToPdf(const std::string& fn, const std::vector<const Rated*>& participants, DrawItemList& layout,
    const imaging::Bitmap& logo)
{
    QPrinter printer(QPrinter::HighResolution);
    printIntoA4Pdf(printer, fn);
    // The printer must be set up before this, as the job opens it at once. Declared after printer,
    // the job is destroyed first and ends the painting while the printer still exists.
    NameCardJob job(printer, layout);
    if (!job.active())
        return false;
    job.setLogo(logo);
    for (const Rated* pl : participants)
        if (pl)
            job.printNameCard(*pl);
    return true;
}

NameCardJob::NameCardJob(QPrinter& printer, DrawItemList& layout)
    : printer(printer)
    , layout(layout)
    , painter(std::make_unique<QPainter>())
{
    layout.ripage = 0;
    layout.risub = 0;
    if (!painter->begin(&printer))
        return;
    const std::string family = layout.fontname.empty() ? theSettings->fontName : layout.fontname;
    canvas = std::make_unique<QtNameCardCanvas>(printer, *painter, QString::fromStdString(family));
}

NameCardJob::~NameCardJob()
{
    // The canvas refers to the painter, so it goes first. The painter is inactive here if it could
    // not begin.
    canvas.reset();
    if (painter->isActive())
        painter->end();
}

bool NameCardJob::active() const
{
    return canvas != nullptr;
}

void NameCardJob::setLogo(const imaging::Bitmap& img)
{
    logo = img;
}

int NameCardJob::pages() const
{
    // A page partly filled counts as one more: ripage 2 with risub 3 gives 3, with risub 0 it
    // gives 2.
    return layout.ripage + (layout.risub > 0 ? 1 : 0);
}

void NameCardJob::printNameCard(const Rated& pl)
{
    if (!canvas)
        return;
    // The pictures of this card only; they go with it.
    const imaging::Bitmap flag = fromQImage(getFlagBitmap(pl));
    const std::optional<imaging::Bitmap> photo = pl.pict.getBitmap();
    // Images holds bare pointers, so flag and photo must live until printCard returns; null stands
    // for a picture that is absent.
    namecard::Images images;
    images.logo = logo.empty() ? nullptr : &logo;
    images.flag = flag.empty() ? nullptr : &flag;
    images.picture = photo && !photo->empty() ? &*photo : nullptr;
    namecard::Counters counters { layout.ripage, layout.risub, layout.ricap };
    namecard::printCard(*canvas, layout.format, counters, namecard::cardItems(layout, pl), images);
    layout.ripage = counters.ripage;
    layout.risub = counters.risub;
    layout.ricap = counters.ricap;
}
