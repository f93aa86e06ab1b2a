#pragma once

#include <functional>
#include <string>
#include <vector>

// A numbered set of don't-warn-again checks. Each check has a stored answer
// state: 0 ask, 1 never (the condition is ignored), 2 always fix without
// asking. The owner (the settings, every competition) supplies three
// callbacks: whether the condition of check i holds (routine is true in a
// sweep over all checks), its message, and its fix. An unset checkfn counts as
// a condition that never holds, an unset msgfn as a check that is never asked,
// an unset fixfn as a fix that does nothing. The states travel through files
// in the text form "0~0~2~0~1".
class WarnAgain
{
public:
    // The stored answer states.
    enum State : int
    {
        Ask = 0,
        Never = 1, // the condition is ignored
        AlwaysFix = 2,
    };

    explicit WarnAgain(int size);

    // All states back to Ask.
    void reset();

    // The states as decimal numbers joined by "~".
    std::string writeToString() const;
    // Fills the states in order from such a text until all are filled; a part
    // that is no number counts 0; states without a part keep their value.
    void readFromString(const std::string& s);

    // Runs check i; true when the fix was applied. State Ask asks the
    // message, a line feed and the catalogue's question TXT_ADJUST_QUESTION
    // through the message dialog with No as the default; a ticked "Don't ask
    // again" stores AlwaysFix after Yes, Never after No.
    bool check(int i, bool routine);
    // check(i, true) for every i in order; the number of fixes applied.
    int checkAll();

    int size() const
    {
        return int(checks.size());
    }

    std::vector<int> checks;
    std::function<bool(int, bool)> checkfn;
    std::function<std::string(int)> msgfn;
    std::function<void(int)> fixfn;
};

// The competition's don't-warn-again checks (Competition::warnChecks): the
// position of each one's state in the text form "0~0~2~0~1" and of its
// message in TXT_COMPWARN. The numbers are stored in competition files and
// never change.
enum class CompetitionCheck
{
    OldPairingAlgorithm = 0,
    OddDrawSymbol = 1, // the editing window checks the draw symbol itself
    OfferDefaults = 2,
    UnsortedPairingNumbers = 3,
    Unused = 4,
    Count = 5
};

// A WarnAgain whose checks have names: the checks of Check 0 ..
// Check::Count - 1, run by name. The callbacks keep the numbers of the text
// form; the owner turns them into names once, where it connects them.
template <class Check> class NamedWarnAgain : public WarnAgain
{
public:
    NamedWarnAgain()
        : WarnAgain(int(Check::Count))
    {
    }

    // WarnAgain::check of that check; a number does not name one.
    bool check(Check c, bool routine)
    {
        return WarnAgain::check(int(c), routine);
    }
};
