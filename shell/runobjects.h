#pragma once

#include "exchange/webviewer.h"
#include "platform/transferlibs.h"
#include "records/ratingtable.h"
#include "reports/barcodes.h"

#include <memory>
#include <string>

// The process-wide objects of a run that live above the foundation, so that
// AppObjects cannot hold them: the image codec, loaded from its module the
// first time a picture is decoded or encoded; the rating table, read from
// its file the first time an expected score is asked for (a missing file ends
// the program then); and the bindings of the transfer libraries, loaded from
// the LIB folder at once (their start-up messages are plain messages; the
// HTTP library is given the settings' OpenSSL folder, the SFTP library the
// settings' data folder for the keys of the SSH servers it meets); and the
// barcode symbologies, read when the windowed program starts (readBarcodes;
// a script prints and scans nothing, so it leaves them unread). The
// program makes one, once, after AppObjects (whose settings name the rating
// file); a test's fixture may make its own.
//
// While it lives theRatingTable is its table; dropping it puts back the table
// in place before and leaves no image codec installed.
class RunObjects
{
public:
    // imageModule: the codec module's file, empty for no codec; ratingFile:
    // the rating table's file; libDir: the absolute LIB folder of the
    // transfer libraries, empty for a run without them.
    RunObjects(const std::string& imageModule, const std::string& ratingFile, const std::string& libDir = {});
    ~RunObjects();
    RunObjects(const RunObjects&) = delete;
    RunObjects& operator=(const RunObjects&) = delete;

    ratingtable& ratings()
    {
        return table;
    }
    // Reads the barcode symbologies from file; a missing file ends the
    // program (ProgramAbort) with its message.
    void readBarcodes(const std::string& file)
    {
        barcodeList.readBarCodes(file);
    }
    // The symbologies read; empty before readBarcodes.
    const BarCodeList& barcodes() const
    {
        return barcodeList;
    }
    // The transfer libraries' bindings; null for a run without them.
    TransferLibs* transfers()
    {
        return transferBindings.get();
    }
    // The installed viewers of the web site's game pages: the resource
    // files' "Viewers" section, read again when the set is made (the
    // settings read the resource files before there was a set to fill).
    const WebViewerSet& webViewers() const
    {
        return viewers;
    }

private:
    ratingtable table;
    UseRatingTable useTable { table };
    std::unique_ptr<TransferLibs> transferBindings;
    BarCodeList barcodeList;
    WebViewerSet viewers;
};
