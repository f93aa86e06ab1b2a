/*
 * Checks a colour combo box in two ways: choosing an entry by its colour, and painting one entry.
 * The choice runs on a real widget whose list is replaced midway; the painting goes straight to an
 * image whose pixels are read back, so nothing has to be shown on a screen.
 */
#include "forms/ui/colorcombo.h"
#include "tests/qtapplication.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace colorcombo_test {

// Red stands at 0 and at 3, so the index found tells which of the two matches wins.
const std::vector<ColorSpec> colours = {
    { Qt::red, "Red" },
    { Qt::green, "Green" },
    { Qt::blue, "Blue" },
    { Qt::red, "Also red" },
};

TEST(ColorCombo, SelectionFindsTheLastEntryOfTheColour)
{
    testApplication();
    TColorCombo combo;
    combo.setColorList(colours);
    combo.setSelection(Qt::red);
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(combo.selection(), QColor(Qt::red));
    combo.setSelection(Qt::blue);
    EXPECT_EQ(combo.currentIndex(), 2);

    combo.setSelection(Qt::yellow);
    EXPECT_EQ(combo.currentIndex(), -1);
    // Black is in no entry: it is what the selection reads as when the index is -1.
    EXPECT_EQ(combo.selection(), QColor(Qt::black));

    // Only the first two entries are taken, so red is now found at 0 and blue not at all.
    combo.setColorList(colours, 2);
    EXPECT_EQ(combo.count(), 2);
    combo.setSelection(Qt::red);
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.setSelection(Qt::blue);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(ColorCombo, AnEntryIsAFramedSwatchWithItsNameWhenVerbose)
{
    testApplication();
    for (bool verbose : { false, true }) {
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in a block of its own, so painting has ended before the pixels are
            // read.
            QPainter p(&image);
            QFont f = p.font();
            f.setPixelSize(14);
            p.setFont(f);
            TColorCombo::drawItem(p, QRect(0, 0, 120, 20), colours[2], verbose);
        }
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(3, 10), QColor(Qt::black)); // the frame
        EXPECT_EQ(image.pixelColor(10, 3), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(1, 10), QColor(Qt::white)); // the background as it stood
        // A pixel from column 20 on that is not white counts as text, so the swatch must end
        // before that column.
        bool text = false;
        for (int x = 20; x < 120; ++x)
            for (int y = 0; y < 20; ++y)
                text = text || image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_EQ(text, verbose);
    }
}

} // namespace colorcombo_test
