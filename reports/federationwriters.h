#pragma once

#include <memory>

class Competition;
class GroupReport;

// The writer of a federation result file of report type tp: the generic and
// the German XML (1, 8) and the text files of the draughts federation,
// Austria, Belgium, the Czech Republic, England, Germany, Italy, Slovenia and
// Spain (2 to 7, 9, 11, 12), with the sections, checks and parameters of its
// type. nullptr for every other type (the TRF kinds are not made here).
std::unique_ptr<GroupReport> createFederationWriter(Competition& comp, int tp);
