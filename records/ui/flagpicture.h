#pragma once

#include <QImage>

class Rated;

// The flag picture of a participant's country (Rated::getFlag) as an image;
// a null image when there is no flag file or it cannot be read.
QImage getFlagBitmap(const Rated& pl);
