#include "records/absence.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/resultcodes.h"

double Absence::barescore(const CompScores&, bool, int) const
{
    return 0;
}
double Absence::presenceScore(const CompScores&, double) const
{
    return 0;
}
double Absence::presenceScore(const CompScores&) const
{
    return 0;
}
double Absence::score(const CompScores&, int) const
{
    return 0;
}
double Absence::playerScore(const Rated*, const CompScores&, int) const
{
    return 0;
}
double Absence::playerBareScore(const Rated*, const CompScores&, int) const
{
    return 0;
}
int Absence::mulfact() const
{
    return 1;
}
double Absence::plainScore() const
{
    return plainAbsenceScore(reason, extresult);
}
double Absence::scoreperc(const CompScores&, int) const
{
    return 0;
}
double Absence::groupReportScore(int) const
{
    return 0;
}
char Absence::groupReportSymbol(int, int) const
{
    return ' ';
}
char Absence::groupReportSymbol2004Style(int) const
{
    return ' ';
}
char Absence::groupReportSymbolJVF1Style(int) const
{
    return ' ';
}
char Absence::groupReportSymbol2016Style(int) const
{
    return ' ';
}
char Absence::groupReportSymbolJVF2Style(int) const
{
    return ' ';
}
double Absence::playerExpectancy(int) const
{
    return 0.5;
}
double Absence::playerWWe(int xptp) const
{
    return plainScore() - playerExpectancy(xptp);
}
double Absence::boardForScore() const
{
    return 0;
}
double Absence::boardAgainstScore() const
{
    return 0;
}
double Absence::subminorforscore() const
{
    return 0;
}
double Absence::subminoragainstscore() const
{
    return 0;
}
double Absence::bhlzperc(int, int, bool) const
{
    return 0;
}
double Absence::bhlzperc(int method, int nrabs) const
{
    return bhlzperc(method, nrabs, pGroup().comp().minorForBhlz);
}
double Absence::bhlzOppPerc(int, int, bool) const
{
    return 0;
}
double Absence::bhlzscore(int, int) const
{
    return 0;
}
double Absence::bhlzOppScore(int, int) const
{
    return 0;
}
double Absence::kallitheaValue(int) const
{
    return 0;
}
double Absence::kallitheaOppValue(int) const
{
    return 0;
}
double Absence::bhlzExtValue(int) const
{
    return 0;
}
double Absence::bhlzExtOppValue(int) const
{
    return 0;
}
bool Absence::isBhlzAbsence() const
{
    return false;
}
bool Absence::countForBhlzSum() const
{
    return pGroup().comp().bhlzmethod < 3;
}
