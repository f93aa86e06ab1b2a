#pragma once

// The program's installed symbologies (install/Barcodes.dat) and the one a
// new competition reads its codes with (entry 0, Code 39, whose game-id
// texts are written in the radix-36 alphabet "0"-"9", "A"-"Z"). What a
// scanner types for a game's slip is the text the result forms print for
// it (BarcodeData::getBarCodeString), and a result slip carries the code's
// own symbols. Reading the file needs the run's objects (a TestApp).

#include "reports/barcodes.h"

#include <string>

struct ScanSymbology
{
    BarCodeList list;
    const BarCode& bc;

    ScanSymbology()
        : bc(installed(list))
    {
    }

    // The text on the slip of a game or board.
    std::string gameCode(const Duel& d) const
    {
        return BarcodeData::getBarCodeString(bc, d);
    }
    // The text on the slip of result code `code`.
    std::string resultCode(int code) const
    {
        return BarcodeData::getBarcodeSymbol(bc, code, 1);
    }

private:
    static const BarCode& installed(BarCodeList& list)
    {
        list.readBarCodes(std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat");
        return *list.barcode(0);
    }
};
