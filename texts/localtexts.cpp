/*
 * Holds the process-wide store of local texts and rewrites date patterns with its day, month and
 * year letters. localTextField ties each enum value to its member, and both filling the defaults
 * and replacing single texts go through it.
 */
#include "texts/localtexts.h"

#include "foundation/textbasics.h"

namespace {

void fillDefaults(LocalTexts& texts)
{
    // The position in kLocalTextInfo is used as the enum value, so the table and LocalTextField
    // must keep the same order.
    for (std::size_t f = 0; f < kLocalTextInfo.size(); ++f)
        localTextField(texts, static_cast<LocalTextField>(f)) = kLocalTextInfo[f].english;
}

// Code point k (from 0) of s; empty when s has no more.
std::string_view codePoint(std::string_view s, std::size_t k)
{
    // Cuts the first k code points off the first k + 1: for "DMY" and k = 1, "DM" loses "D" and
    // leaves "M".
    const std::size_t from = codePointPrefix(s, k).size();
    return codePointPrefix(s, k + 1).substr(from);
}

} // namespace

LocalTexts& localTexts()
{
    // The defaults are filled in before the first caller gets the reference; later calls return
    // the same object with its replaced texts.
    static LocalTexts texts = [] {
        LocalTexts t;
        fillDefaults(t);
        return t;
    }();
    return texts;
}

std::string& localTextField(LocalTexts& texts, LocalTextField f)
{
    switch (f) {
    case LocalTextField::GameListIndex:
        return texts.txtGameListIndex;
    case LocalTextField::GameListWhite:
        return texts.txtGameListWhite;
    case LocalTextField::GameListBlack:
        return texts.txtGameListBlack;
    case LocalTextField::GameListResult:
        return texts.txtGameListResult;
    case LocalTextField::AbsenceListIndex:
        return texts.txtAbsenceListIndex;
    case LocalTextField::AbsenceListPlayer:
        return texts.txtAbsenceListPlayer;
    case LocalTextField::AbsenceListReason:
        return texts.txtAbsenceListReason;
    case LocalTextField::AbsenceListExtra:
        return texts.txtAbsenceListExtra;
    case LocalTextField::AbsenceListExtra2:
        return texts.txtAbsenceListExtra2;
    case LocalTextField::RevCrit:
        return texts.txtRevCrit;
    case LocalTextField::NoPictureCaption:
        return texts.noPictureCaption;
    case LocalTextField::GameListType:
        return texts.txtGameListType;
    case LocalTextField::Dmy:
    case LocalTextField::Count:
        break;
    }
    // Dmy is answered here, after the switch, so that each path returns a reference.
    return texts.dmy;
}

void initLocalTexts()
{
    fillDefaults(localTexts());
}

std::string setDateString(std::string_view instr)
{
    return setDateString(instr, localTexts().dmy);
}

std::string setDateString(std::string_view instr, std::string_view dmy)
{
    const std::string_view letters[3] = { codePoint(dmy, 0), codePoint(dmy, 1), codePoint(dmy, 2) };
    std::string out;
    out.reserve(instr.size());
    // Going byte by byte is sound in UTF-8, as the four ASCII characters tested never occur inside
    // a longer character.
    for (char c : instr) {
        int which = -1;
        switch (c) {
        case '\'':
            continue;
        case 'd':
            which = 0;
            break;
        case 'M':
            which = 1;
            break;
        case 'y':
            which = 2;
            break;
        default:
            break;
        }
        // With "TMJ", "dd-MM-yyyy" becomes "TT-MM-JJJJ"; with only "TM" the third letter is empty
        // and each y stays.
        if (which >= 0 && !letters[which].empty())
            out += letters[which];
        else
            out += c;
    }
    return out;
}
