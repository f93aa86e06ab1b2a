#include "foundation/lostletterswarning.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"

namespace {

// The texts quoted and joined by ", ", with ", ..." when there were more.
template <class Item, class Text>
std::string quotedList(const std::vector<Item>& items, bool more, Text text, bool quote = true)
{
    std::string out;
    for (const Item& item : items) {
        if (!out.empty())
            out += ", ";
        out += quote ? "\"" + text(item) + "\"" : text(item);
    }
    if (more)
        out += ", ...";
    return out;
}

} // namespace

std::string lostLettersWarning(const LostLetters& lost, int enc, const std::string& settingLabel)
{
    if (lost.empty())
        return std::string();
    using Word = LostLetters::Word;
    return formatText(txt(TXT_WARN_LETTERS_NOT_ENCODED),
        quotedList(lost.files, lost.moreFiles, [](const std::string& f) { return f; }, false),
        encodingDisplayName(enc), quotedList(lost.words, lost.moreWords, [](const Word& w) { return w.text; }),
        quotedList(lost.words, lost.moreWords, [](const Word& w) { return w.written; }), settingLabel);
}
