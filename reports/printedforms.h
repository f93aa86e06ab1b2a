#pragma once

#include <vector>

class BarCode;
class CompGroup;
class Competition;
class NameCardCanvas;
class Rated;
class formPrinter;

// The paper an arbiter prints for a group straight to the printer: barcode
// result slips (one per game or board of a round, to be scanned back),
// result forms (one per match of a team round, a row per board and the
// signature boxes), pairing cards (one per participant, a column per round,
// large or compact) and the barcode result chart. The slips, forms and cards
// are laid out several to a page by the form printer (reports/formprinter.h)
// in the competition's order (stacked when it asks); each drawing routine
// places its texts, lines and boxes in centimetres from its slot.
//
// Each draws on the canvas of one print job (the caller begins and ends the
// job; the canvas's font is the job's) and returns false when nothing was
// drawn: a form larger than the page (its error is shown through
// DialogForm), or nothing to print. rd is a round index from 0.

// What a form shows for a missing name: a line to write it on.
inline constexpr const char* formNoName = "..................";

// Prints nrforms forms through p (form items 0 .. nrforms - 1). In their
// natural order, or stacked: page k (of P = p.getNrPages(nrforms)) holds in
// slot a the form k + a * P, and an empty slot (-1) where that is past the
// last form, so that the cut pages laid on each other give stacks in natural
// order.
void printFormsInOrder(formPrinter& p, int nrforms, bool stacked);

// Barcode slips of round rd in the symbology bc, in slots of 10 x 4.5 cm:
// one per game, or per board where team members are recorded
// (Plround::countBoards). Each carries the game's id as a barcode and,
// unless the competition's useSimpleLayout, the results 1-0, ½-½ and 0-1 as
// barcodes of their codes; barcodes are scaled to a width (bcScaling) or
// drawn with the symbology's module width, both times bcfact.
bool printBarcodeForms(NameCardCanvas& cvs, CompGroup& g, int rd, const BarCode& bc);
// Result forms of the matches of round rd, one per match in slots of
// 14.7 x (boards + 4) cm, a row per board of the match.
bool printResultForms(NameCardCanvas& cvs, CompGroup& g, int rd);
// Pairing cards after round rd, one per participant in ranking order of the
// main rank order: repno 1 the large card (slots of R x 0.8 + 3 by 8 cm,
// R the largest of tgtrounds, nrrounds and 11), 2 the compact one (slots of
// 11.9 cm by R + 2 rows, R the larger of tgtrounds and nrrounds; rows of
// 0.8 cm, shrunk by 0.1 cm down to 0.4 cm until a card fits on the page);
// any other repno prints nothing. Sets the group's ppcRounds to rd, for the
// compact card pcColHeight to the row height (cm) tried last, and its
// ranking tables (calcFullRanking).
bool printPairingCards(NameCardCanvas& cvs, CompGroup& g, int rd, int repno);
// The chart of the result codes of the competition in symbology bc on one
// page: the 18 game results, or the 14 board results where team members are
// recorded, in two columns, each code's text beside its barcode.
bool printBarCodeResultChart(NameCardCanvas& cvs, const Competition& comp, const BarCode& bc);

// The participants whose name cards print, in order: repno 0 every
// participant of the group, 1 every team member of every participant, 2 the
// competition's selected participant (none when none is selected).
std::vector<const Rated*> nameCardParticipants(const Competition& comp, const CompGroup& g, int repno);
