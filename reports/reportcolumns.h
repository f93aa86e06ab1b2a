#pragma once

// The report width, alignment and header of a standings column (the
// REPWIDTH_RCOL and ABBR_RCOL tables), shared by the tables of the group
// reports.

#include "competition/columnlayout.h"
#include "foundation/columntables.h"
#include "records/cellalignment.h"

#include <cstdlib>
#include <string>

// The width of column col in a report (the absolute table value).
inline int reportColumnWidth(rcol::RankColumn col)
{
    return std::abs(columnEntry(REPWIDTH_RCOL, col, 1));
}

// Left for a negative table width, else right.
inline CellAlignment reportColumnAlignment(rcol::RankColumn col)
{
    return widthAlignment(columnEntry(REPWIDTH_RCOL, col, 1));
}

inline std::string reportColumnHeader(rcol::RankColumn col)
{
    return columnEntry(ABBR_RCOL, col, std::string());
}
