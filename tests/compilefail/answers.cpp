// A common question takes as its default only an answer of its own buttons.
#include "foundation/dialogform.h"

// Each answer here belongs to its question's own buttons, so the file builds while no FAIL macro
// is defined. A build that breaks with one defined must then owe it to the guarded call.
void rightDefaults(TDialogForm& d)
{
    bool dontAsk = false;
    d.runYesNo("?", Answer::No);
    d.runYesNoDontAskAgain("?", Answer::Yes, dontAsk);
    d.runSave("?", Answer::Cancel);
    d.runSaveAll("?", Answer::AskEach);
    d.runRemPlayer("?", Answer::ToAbsence);
}

// The void casts keep the parameters used when no macro is defined.
void wrongDefaults(TDialogForm& d, Answer chosen)
{
    bool dontAsk = false;
    (void)d;
    (void)chosen;
    (void)dontAsk;
#ifdef FAIL_YES_NO_SAVE
    d.runYesNo("?", Answer::Save);
#endif
#ifdef FAIL_DONT_ASK_DISCARD
    d.runYesNoDontAskAgain("?", Answer::Discard, dontAsk);
#endif
#ifdef FAIL_SAVE_YES
    d.runSave("?", Answer::Yes);
#endif
#ifdef FAIL_SAVE_ALL_WARNING
    d.runSaveAll("?", Answer::WarningOk);
#endif
#ifdef FAIL_REM_PLAYER_SAVE_ALL
    d.runRemPlayer("?", Answer::AskEach);
#endif
#ifdef FAIL_NUMBER
    d.runYesNo("?", 1);
#endif
#ifdef FAIL_UNCHECKED_VARIABLE
    // The answer arrives at run time, so it can't be checked while compiling and is refused
    // whatever it holds.
    d.runYesNo("?", chosen);
#endif
}
