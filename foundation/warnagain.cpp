/*
 * Decides for a numbered check whether its fix runs, and remembers the user's answer so that the
 * question need not come again. check consults the owner's callbacks and the stored state in turn,
 * and checkAll runs it over the whole set. The states are saved and restored as one text, by
 * position.
 */
#include "foundation/warnagain.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"

#include <cstdlib>

WarnAgain::WarnAgain(int size)
    : checks(size > 0 ? size_t(size) : 0, Ask)
{
}

void WarnAgain::reset()
{
    for (int& c : checks)
        c = Ask;
}

std::string WarnAgain::writeToString() const
{
    std::string s;
    for (size_t i = 0; i < checks.size(); i++) {
        if (i > 0)
            s += "~";
        s += std::to_string(checks[i]);
    }
    return s;
}

namespace {

int numberOf(const std::string& part)
{
    if (part.empty())
        return 0;
    char* end = nullptr;
    long v = std::strtol(part.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "2x" leaves end on the x and the whole
    // part counts 0.
    if (*end != '\0' || v < -2147483647L || v > 2147483647L)
        return 0;
    return int(v);
}

} // namespace

void WarnAgain::readFromString(const std::string& s)
{
    size_t start = 0;
    for (size_t i = 0; i < checks.size(); i++) {
        size_t tilde = s.find('~', start);
        // An empty text still has one part, so it sets the first state to 0 and leaves the others.
        checks[i] = numberOf(s.substr(start, tilde == std::string::npos ? std::string::npos : tilde - start));
        if (tilde == std::string::npos)
            break;
        start = tilde + 1;
    }
}

bool WarnAgain::check(int i, bool routine)
{
    // The condition is tested before the stored state, so checkfn is called even for a check set
    // to Never.
    if (i < 0 || i >= size() || !checkfn || !checkfn(i, routine))
        return false;
    if (checks[i] == Never)
        return false;
    if (checks[i] == AlwaysFix) {
        if (fixfn)
            fixfn(i);
        return true;
    }
    if (!msgfn)
        return false;
    bool dontAsk = false;
    const bool yes = DialogForm->runYesNoDontAskAgain(msgfn(i) + "\n" + txt(TXT_ADJUST_QUESTION), Answer::No, dontAsk)
        == Answer::Yes;
    if (dontAsk)
        checks[i] = yes ? AlwaysFix : Never;
    if (yes && fixfn)
        fixfn(i);
    return yes;
}

int WarnAgain::checkAll()
{
    int fixed = 0;
    for (int i = 0; i < size(); i++)
        if (check(i, true))
            fixed++;
    return fixed;
}
