#pragma once

#include <array>
#include <string>
#include <string_view>

// The main window's own texts: the headings of its games and absences lists
// (also used by the web site's lists and the pairing explanation), the mark
// of a reversed ranking criterion, the caption shown while a competition has
// no picture, and the letters for day, month and year of the date patterns.
// The names of the Keizer and ladder systems and of the five "Other"
// absence kinds are catalogue texts (TXT_KEIZER, TXT_LADDER, TXT_OTHER1_LBL
// to TXT_OTHER5_LBL).
//
// One process-wide store, like the catalogue, used from the GUI thread only.
// It holds its English defaults from the first access on; initLocalTexts
// puts them back. A language file replaces the numbered ones through the
// text dispatcher; the users read the store each time they build what shows
// a text (a list refilled, a site written), so a new language shows then.

struct LocalTexts
{
    std::string txtGameListIndex;
    std::string txtGameListWhite;
    std::string txtGameListBlack;
    std::string txtGameListResult;
    std::string txtAbsenceListIndex;
    std::string txtAbsenceListPlayer;
    std::string txtAbsenceListReason;
    std::string txtAbsenceListExtra;
    std::string txtAbsenceListExtra2;
    std::string txtRevCrit;
    std::string noPictureCaption;
    std::string dmy;
    std::string txtGameListType; // the games list's type heading, which no list shows
};

// The fields of LocalTexts, in their order.
enum class LocalTextField : int
{
    GameListIndex,
    GameListWhite,
    GameListBlack,
    GameListResult,
    AbsenceListIndex,
    AbsenceListPlayer,
    AbsenceListReason,
    AbsenceListExtra,
    AbsenceListExtra2,
    RevCrit,
    NoPictureCaption,
    Dmy,
    GameListType,
    Count
};

// A field's name in code and its English default.
struct LocalTextInfo
{
    std::string_view name;
    std::string_view english;
};

// clang-format off
inline constexpr std::array<LocalTextInfo, static_cast<std::size_t>(LocalTextField::Count)> kLocalTextInfo { {
    { "txtGameListIndex", "Index" },
    { "txtGameListWhite", "White" },
    { "txtGameListBlack", "Black" },
    { "txtGameListResult", "Result" },
    { "txtAbsenceListIndex", "Index" },
    { "txtAbsenceListPlayer", "Player" },
    { "txtAbsenceListReason", "Absence Reason" },
    { "txtAbsenceListExtra", "Details" },
    { "txtAbsenceListExtra2", "Opponent" },
    { "txtRevCrit", "(reversed)" },
    { "noPictureCaption", "No picture" },
    { "dmy", "DMY" },
    { "txtGameListType", "Type" },
} };
// clang-format on

constexpr const LocalTextInfo& localTextInfo(LocalTextField f)
{
    return kLocalTextInfo[static_cast<std::size_t>(f)];
}

// The process-wide store.
LocalTexts& localTexts();
// One field of a store; f must lie below LocalTextField::Count.
std::string& localTextField(LocalTexts& texts, LocalTextField f);

// Gives every field its English default (called when the main window is
// created, after the catalogue's defaults and the tables are set).
void initLocalTexts();

// A date pattern ("dd-MM-yyyy") shown with the letters of the user's
// language: each "d" becomes the first character of localTexts().dmy, each
// "M" the second and each "y" the third, when dmy has that many characters
// (code points: the letters may be any UTF-8 characters); an apostrophe is
// dropped; everything else, "D", "m" and "Y" included, is copied.
std::string setDateString(std::string_view instr);
// The same with the letters given.
std::string setDateString(std::string_view instr, std::string_view dmy);
