#pragma once

#include "platform/imaging.h"

#include <string>
#include <vector>

// The images of a window's buttons and menus, as the window's image list
// holds them: every image width x height, each with its mask (opaque
// 0xFF000000 where the image shows, 0xFFFFFFFF where it is transparent). The
// windows copy them into their own toolkit's lists.
struct ImageList
{
    int width = 16;
    int height = 16;
    std::vector<imaging::Bitmap> images;
    std::vector<imaging::Bitmap> masks;

    int count() const
    {
        return int(images.size());
    }
    void clear()
    {
        images.clear();
        masks.clear();
    }
};

// A rectangle in pixels: left and top inside, right and bottom just outside.
struct IconRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The icon store: one bitmap file (normally "icons.bmp" in the folder "IMG"
// of the program folder) laid out as a grid of 12 columns and 8 rows of equal
// cells, from which the main window's button and menu images are cut and
// scaled (filters of platform/imagescaler.h). The file's bottom-left pixel is
// the transparent colour; its icons use no near-white colour (every channel
// 224 or more) but pure white, since such pixels become white after scaling.
// The file is decoded through the installed image codec (platform/imaging.h):
// with none installed nothing loads.
class IConDBase
{
public:
    // The main window's images by index: the cell (column, row) each is cut
    // from, 49 of them.
    struct Cell
    {
        int x;
        int y;
    };
    static const std::vector<Cell>& mainImageCells();

    // Loads the file into DBase when it exists and decodes; the canvas size
    // is taken from it. isFilled := the result.
    bool loadfile(const std::string& filename);
    // The cell in column x and row y: x * canvaswidth / width ... (integer
    // division) to (x + 1) * canvaswidth / width, the same down.
    IconRect getRect(int x, int y) const;
    // Sets the list's image size: method 1 multiplies it by windowScale
    // (percent / 100, halves to even); 2 makes it the cell size of the icon file
    // (canvaswidth / width by canvasheight / height, rounded); any other
    // method leaves it.
    void scaleImageList(ImageList& list, int scalemethod, double windowScale) const;
    // Adds cell (x, y) to the list: cut out, scaled to the list's image size
    // with filter, near-white fixed to white, with a mask against the file's
    // bottom-left colour. Nothing without a loaded file.
    void loadImagelistItem(ImageList& list, int x, int y, int filter) const;
    // src drawn into the whole of tgt with filter (platform/imagescaler.h);
    // tgt keeps its size.
    static void scaleImage(const imaging::Bitmap& src, imaging::Bitmap& tgt, int filter);
    // Every pixel whose red, green and blue are all 224 or more, pure white
    // excepted, becomes pure white (alpha kept).
    static void fixColors(imaging::Bitmap& img);
    // Empties the list and adds the 49 main images in index order.
    void loadMainImages(ImageList& list, int filter) const;

    int width = 12; // columns of the grid
    int height = 8; // rows
    int canvaswidth = 0; // pixel size of the loaded file
    int canvasheight = 0;
    bool isFilled = false;
    int options = 0; // the settings' IconOptions, copied by Settings::loadIcons
    imaging::Bitmap DBase; // the whole icon file
};
