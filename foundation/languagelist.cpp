/*
 * Fills the language list from the file named in the settings and answers lookups by code or
 * position. Both ways of loading end in readWithEnglish: loadFromSettings runs it at once,
 * loadFromSettingsOnUse hands it to readLater.
 */
#include "foundation/languagelist.h"

#include "foundation/settings.h"
#include "foundation/xmlreader.h"

namespace {

const char* const kDefaultPieceLetters = "P,N,B,R,Q,K";

LanguageList builtinLanguageList;

} // namespace

ReadOnUse<LanguageList> theLanguageList = &builtinLanguageList;

// ------------------------------------------------------------------- Language

Language::Language()
    : pieceLetters(kDefaultPieceLetters)
{
    flags = "DI";
}

void Language::read(XmlReader& x)
{
    // "Comment", "Alt" and unknown children are dropped.
    readElement(x,
        { { "ItemCode", &code }, { "ItemName", &name }, { "EnglishName", &englishName },
            { "PieceLetters", &pieceLetters }, { "Flags", &flags } });
}

// --------------------------------------------------------------- LanguageList

LanguageList::LanguageList()
    : Xlist("LanguageList", "Language", "OVDLANGLST", "ovrandolng.xsd", "Languagelist")
{
}

std::unique_ptr<XListItem> LanguageList::createListItem()
{
    return std::make_unique<Language>();
}

Language* LanguageList::language(int i) const
{
    // The unchecked cast relies on the entries being made by createListItem, which makes Language
    // objects.
    return static_cast<Language*>(item(i));
}

std::string LanguageList::getItemPieceLetters(const std::string& code) const
{
    int i = searchItemByCode(code);
    return i >= 0 ? language(i)->pieceLetters : std::string(kDefaultPieceLetters);
}

bool LanguageList::canDisplay(int index) const
{
    const XListItem* it = item(index);
    return it && it->hasFlag('D');
}

bool LanguageList::canInput(int index) const
{
    const XListItem* it = item(index);
    return it && it->hasFlag('I');
}

void LanguageList::readWithEnglish(const std::string& filename)
{
    readItems(filename);
    // The interface's own language is always offered.
    if (searchItemByCode("en") >= 0)
        return;
    // The name must be set before sortItems, which sorts by it; the position addItem gave may no
    // longer be right afterwards.
    Language* en = language(addItem());
    en->code = "en";
    en->name = "English";
    en->englishName = "English";
    sortItems();
}

void LanguageList::loadFromSettings(const Settings& s)
{
    readWithEnglish(s.languagedata);
}

void LanguageList::loadFromSettingsOnUse(const Settings& s)
{
    checkListFile(s.languagedata);
    // The file name is copied, so the later read does not depend on s still existing or being
    // unchanged. The list itself is held by pointer and must outlive the pending read.
    readLater([this, file = s.languagedata] { readWithEnglish(file); });
}
