#pragma once

// The report width, alignment and header of a standings column (the
// REPWIDTH_RCOL and ABBR_RCOL tables), shared by the tables of the group
// reports.

#include "competition/columnlayout.h"
#include "foundation/columntables.h"

#include <cstdlib>
#include <string>

// The width of column col in a report (the absolute table value).
inline int reportColumnWidth(rcol::RankColumn col)
{
    return std::abs(columnEntry(REPWIDTH_RCOL, col, 1));
}

// 1 left for a negative table width, else 2 right.
inline int reportColumnAlignment(rcol::RankColumn col)
{
    return columnEntry(REPWIDTH_RCOL, col, 1) < 0 ? 1 : 2;
}

inline std::string reportColumnHeader(rcol::RankColumn col)
{
    return columnEntry(ABBR_RCOL, col, std::string());
}
