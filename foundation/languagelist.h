#pragma once

#include "foundation/readonuse.h"
#include "foundation/xlist.h"

#include <memory>
#include <string>

class Settings;

// An interface language: its chess piece letters and whether the system can
// show it (flag 'D') and the user can type it (flag 'I').
class Language : public XListItem
{
public:
    Language(); // pieceLetters "P,N,B,R,Q,K", flags "DI"
    void read(XmlReader& x) override;

    // Pawn, knight, bishop, rook, queen and king, separated by ','.
    std::string pieceLetters;
    std::string englishName;
};

// The languages offered for the interface and for moves.
class LanguageList : public Xlist, public PendingRead
{
public:
    LanguageList();
    std::unique_ptr<XListItem> createListItem() override;
    Language* language(int i) const; // null outside 0..nrItems()-1

    // The piece letters of the language with that code (ASCII case
    // ignored); "P,N,B,R,Q,K" when no language has it.
    std::string getItemPieceLetters(const std::string& code) const;
    // Whether the language at a position carries flag 'D' ('I'); false for
    // a position outside the list.
    bool canDisplay(int index) const;
    bool canInput(int index) const;

    // Start-up: the languages from s.languagedata; a list without the code
    // "en" (ASCII case ignored) gets English (code "en", name and English
    // name "English"), sorted in by name.
    void loadFromSettings(const Settings& s);
    // The same, made when the list is first reached through theLanguageList
    // (PendingRead); a missing file ends the program here, as a read would.
    void loadFromSettingsOnUse(const Settings& s);

private:
    void readWithEnglish(const std::string& filename);
};

// The program's language list; never null (an empty list until start-up
// fills it, or has it filled when first used).
extern ReadOnUse<LanguageList> theLanguageList;
