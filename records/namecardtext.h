#pragma once

#include "records/namecardprinter.h"

#include <string>
#include <vector>

class DrawItem;
class DrawItemList;
class Rated;

// The texts of a name card for one participant (a player, a team or a team
// member): the texts of the elements of a text item of the name-card layout
// (foundation/drawitem.h). Options and master data come from the
// participant's own competition.
namespace namecard {

// The text of one element, letter case of the keyword ignored; status 0 for
// a text, 1-4 for the separators "dash", "slash", "bar", "asterisk" (whose
// text is empty). An unknown keyword gives an empty text.
//   name, initials, dateOfBirth (the competition's date format, only a
//   reliable birthday), country, federation (of the competition's kind),
//   city (a member takes its team's), id, title, individuals (a team's
//   members, one per line), categories (names joined by '+'; a member has
//   none), team (a player's entry of the team list; a member's team by its
//   display name), rating (the start rating when above 0), competition,
//   compcity, compsite, comporg, compcountry (country name), compfed
//   (federation code), group; a text in matching quotes is that text.
std::string elementText(const Rated& pl, const std::string& element, int& status);

// The item's full text for pl (DrawItem::text over elementText).
std::string itemText(const DrawItem& item, const Rated& pl);

// The layout's items as printCard draws them for pl (records/namecardprinter.h):
// kind, box, font sizes and alignment of each, and the texts for pl.
std::vector<Item> cardItems(const DrawItemList& layout, const Rated& pl);

} // namespace namecard
