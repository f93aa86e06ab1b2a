#pragma once

// A barcode list of one symbology whose game-id texts are written in the
// radix-36 alphabet ("0"-"9", "A"-"Z"; lower case read too), as Code 39's
// are: what a scanner types for a game's slip is the text the result forms
// print for it (BarcodeData::getBarCodeString), and a result slip carries
// the code's own symbols.

#include "reports/barcodes.h"

#include <memory>
#include <string>

struct ScanSymbology
{
    BarCodeList list;
    BarCode& bc;

    ScanSymbology()
        : bc(*list.barcodes.emplace_back(std::make_unique<BarCode>(&list, 0)))
    {
        bc.name = "Code 39";
        bc.BarcodeID = "Code39";
        bc.symbologyType = int(SymbologyType::Alphanumeric);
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
};
