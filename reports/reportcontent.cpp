/*
 * Looks up a content type's key and number of values in one constant table and tells which
 * contents have a fixed format.
 */
#include "reports/reportcontent.h"

#include <array>

namespace {

struct ContentEntry
{
    std::string key;
    int valueCount;
};

// Indexed by content type; entry 0 stands for every unknown type.
const std::array<ContentEntry, REPORT_CONTENT_COUNT + 1>& contentTable()
{
    // A row's position is its content type, so the order must follow the type numbers: RNK, in row
    // 3, takes 4 values. A row left out would shift those after it and leave the last with an
    // empty key.
    static const std::array<ContentEntry, REPORT_CONTENT_COUNT + 1> table { {
        { "UNK", 0 },
        { "GMS", 2 },
        { "GGR", 2 },
        { "RNK", 4 },
        { "PLY", 1 },
        { "HIS", 2 },
        { "SWS", 1 },
        { "GFL", 1 },
        { "CCH", 2 },
        { "ERD", 1 },
        { "EXP", 1 },
        { "BRG", 1 },
        { "XRF", 1 },
        { "PGS", 2 },
        { "STT", 0 },
        { "COM", 0 },
        { "RRP", 10 },
        { "PGN", 1 },
        { "IRT", 0 },
        { "ISC", 0 },
        { "AGR", 1 },
        { "ALR", 1 },
        { "TVR", 1 },
        { "PLS", 0 },
        { "MSG", 0 },
        { "APL", 0 },
    } };
    return table;
}

// Types below 1 or above REPORT_CONTENT_COUNT fall back to row 0, so callers get "UNK" and 0
// values.
const ContentEntry& entry(int contentType)
{
    const auto& t = contentTable();
    return contentType >= 1 && contentType <= REPORT_CONTENT_COUNT ? t[size_t(contentType)] : t[0];
}

} // namespace

const std::string& reportContentKey(int contentType)
{
    return entry(contentType).key;
}

int reportContentValueCount(int contentType)
{
    return entry(contentType).valueCount;
}

bool isFixedFormatContent(int contentType)
{
    return contentType == RC_COMPETITION_FILE || contentType == RC_RATING_REPORT || contentType == RC_PGN
        || contentType == RC_MESSAGE;
}
