#pragma once

// What a game or board asks of a federation report when it decides whether it
// belongs in it: the report's parameters. The reports implement it.
//   1: include forfeits
//   2: include games without a final result
//   3: include games not marked for submission
class GroupReportView
{
public:
    virtual ~GroupReportView() = default;
    virtual bool hasPar(int par) const = 0;
};
