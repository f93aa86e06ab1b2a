#pragma once

#include "platform/imaging.h"

// Resampling of decoded images, in plain C++ so that it behaves the same
// whatever image library decodes the files. Serves the shrinking of pictures
// and the scaling of button and menu images.
namespace imaging {

// Resampling filters, numbered as the digit of the setting IconOptions that
// chooses one. Each kernel filter has its support radius in source pixels
// (widened by the shrink factor when shrinking).
enum ScaleFilter : int
{
    FILTER_PLAIN = 0, // plain stretching, as any number without a kernel
    FILTER_LANCZOS3 = 1, // radius 3
    FILTER_BOX = 2, // radius 0.5
    FILTER_TRIANGLE = 3, // radius 1
    FILTER_MITCHELL = 4, // radius 2
    FILTER_BELL = 5, // radius 1.5
    FILTER_BSPLINE = 6, // radius 2
    FILTER_HERMITE = 7, // radius 1
    FILTER_STRETCH_COPY = 8, // plain stretching of the source rectangle
    FILTER_CATMULL_ROM = 9, // radius 2
};

// True for the filters that resample with a kernel (1 to 7 and 9).
bool isKernelFilter(int filter);

// `src` drawn into the whole of a width x height bitmap with `filter`.
// Kernel filters weigh the source pixels under the kernel (edge pixels repeat
// beyond the border) and give opaque pixels: the source is drawn onto white
// first. Every other filter number stretches plainly: each target pixel is a
// copy of the source pixel it falls on, alpha kept, so doubling the size
// doubles every pixel. An empty source or a non-positive size gives an empty
// bitmap.
Bitmap scaleBitmap(const Bitmap& src, int width, int height, int filter);

} // namespace imaging
