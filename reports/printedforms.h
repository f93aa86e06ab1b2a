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

// Barcode slips of round rd in the symbology bc.
bool printBarcodeForms(NameCardCanvas& cvs, CompGroup& g, int rd, const BarCode& bc);
// Result forms of the matches of round rd.
bool printResultForms(NameCardCanvas& cvs, CompGroup& g, int rd);
// Pairing cards after round rd: repno 1 the large card, 2 the compact one;
// any other repno prints nothing. Sets the group's ppcRounds (and for the
// compact card pcColHeight) and its ranking tables.
bool printPairingCards(NameCardCanvas& cvs, CompGroup& g, int rd, int repno);
// The chart of result codes of the competition in symbology bc: the game
// results, or the board results where team members are recorded.
bool printBarCodeResultChart(NameCardCanvas& cvs, const Competition& comp, const BarCode& bc);

// The participants whose name cards print, in order: repno 0 every
// participant of the group, 1 every team member of every participant, 2 the
// competition's selected participant (none when none is selected).
std::vector<const Rated*> nameCardParticipants(const Competition& comp, const CompGroup& g, int repno);
