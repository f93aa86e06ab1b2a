#pragma once

#include "records/ratingtable.h"

#include <string>

// The process-wide objects of a run that live above the foundation, so that
// AppObjects cannot hold them: the image codec, loaded from its module the
// first time a picture is decoded or encoded, and the rating table, read from
// its file the first time an expected score is asked for (a missing file ends
// the program then). The program makes one, once, after AppObjects (whose
// settings name the rating file); a test's fixture may make its own.
//
// While it lives theRatingTable is its table; dropping it puts back the table
// in place before and leaves no image codec installed.
class RunObjects
{
public:
    // imageModule: the codec module's file, empty for no codec; ratingFile:
    // the rating table's file.
    RunObjects(const std::string& imageModule, const std::string& ratingFile);
    ~RunObjects();
    RunObjects(const RunObjects&) = delete;
    RunObjects& operator=(const RunObjects&) = delete;

    ratingtable& ratings()
    {
        return table;
    }

private:
    ratingtable table;
    UseRatingTable useTable { table };
};
