// The script tokenizer over any line: it comes to the end of the line in no
// more tokens than the line has characters, no token is longer than the
// line, nothing from a "#" on reaches a token, and the rest of the line it
// gives is the end of the line's own text before any "#".

#include "fuzz/fuzzsupport.h"
#include "shell/scriptlex.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line = fuzz::text(data, size);
    const std::string text = line.substr(0, line.find('#')); // what the tokenizer reads
    ScriptLex s(nullptr, line);
    size_t tokens = 0;
    for (;;) {
        const int sym = ++tokens % 4 == 0 ? s.scanall() : s.scan();
        fuzz::check(tokens <= size + 2, "the tokenizer does not come to the end of the line");
        fuzz::check(s.scanval.size() <= size, "a token longer than the line", s.scanval);
        fuzz::check(s.scanval.find('#') == std::string::npos, "a comment reached a token", s.scanval);
        const std::string rest = s.restAfterCurrent();
        fuzz::check(text.size() >= rest.size() && text.compare(text.size() - rest.size(), rest.size(), rest) == 0,
            "the rest after a token is not the end of the line", rest);
        if (sym == TOK_END)
            break;
    }
    return 0;
}
