/*
 * Checks two rules that record dialogs share: the action a key press leads to, and the record
 * index shown after a removal. The key rules stand in a table, and each row builds its own key and
 * rule set before dialogKeyAction is asked, so no row depends on another. Neither test makes a
 * window.
 */
#include "forms/recorddialog.h"

#include <gtest/gtest.h>

namespace recorddialog_test {

struct KeyCase
{
    DialogKey::Kind kind;
    char32_t ch;
    FocusKind focus;
    // False in one row only: there Enter on a drop-down gives Pass, where the same key with true
    // gives Ok.
    bool enterInDropDown;
    // With it '<' gives Drop and without it Pass; 'a' passes even when it is set.
    bool dropProhibited;
    KeyAction expected;
};

TEST(DialogKeys, TheSharedRulesOfEveryRecordDialog)
{
    const KeyCase cases[] = {
        { DialogKey::Enter, 0, FocusKind::Other, true, false, KeyAction::Ok },
        { DialogKey::Enter, 0, FocusKind::List, true, false, KeyAction::Ok },
        { DialogKey::Enter, 0, FocusKind::RichEdit, true, false, KeyAction::Pass },
        { DialogKey::Enter, 0, FocusKind::DropDown, true, false, KeyAction::Ok },
        { DialogKey::Enter, 0, FocusKind::DropDown, false, false, KeyAction::Pass },
        { DialogKey::LineFeed, 0, FocusKind::RichEdit, true, false, KeyAction::TypeBlank },
        { DialogKey::LineFeed, 0, FocusKind::Other, true, false, KeyAction::Pass },
        { DialogKey::Escape, 0, FocusKind::RichEdit, true, false, KeyAction::Cancel },
        { DialogKey::Space, U' ', FocusKind::DropDown, true, false, KeyAction::ToggleDropDown },
        { DialogKey::Space, U' ', FocusKind::Other, true, false, KeyAction::Pass },
        { DialogKey::Space, U' ', FocusKind::List, true, false, KeyAction::Pass },
        { DialogKey::Character, U'<', FocusKind::Other, true, true, KeyAction::Drop },
        { DialogKey::Character, U'|', FocusKind::RichEdit, true, true, KeyAction::Drop },
        { DialogKey::Character, U'<', FocusKind::Other, true, false, KeyAction::Pass },
        { DialogKey::Character, U'a', FocusKind::Other, true, true, KeyAction::Pass },
        // A cell open for typing keeps Enter and Escape for itself.
        { DialogKey::Enter, 0, FocusKind::Cell, true, false, KeyAction::Pass },
        { DialogKey::Escape, 0, FocusKind::Cell, true, false, KeyAction::Pass },
        { DialogKey::Character, U'$', FocusKind::Cell, true, true, KeyAction::Drop },
    };
    for (const KeyCase& c : cases) {
        DialogKey k;
        k.kind = c.kind;
        k.ch = c.ch;
        DialogKeyRules rules;
        rules.enterInDropDown = c.enterInDropDown;
        rules.dropProhibited = c.dropProhibited;
        // The rows run without a trace of their own, so the message names key and focus as numbers
        // to find the failing one.
        EXPECT_EQ(dialogKeyAction(k, c.focus, rules), c.expected) << "key " << int(c.kind) << " focus " << int(c.focus);
    }
}

TEST(RecordDialog, TheRecordShownAfterARemoval)
{
    // The second argument is the count left after the removal: of four records, removing index 3
    // leaves 3, and the last valid index is 2.
    EXPECT_EQ(RecordDialogForm::indexAfterRemove(1, 3), 1); // the next one moved up
    EXPECT_EQ(RecordDialogForm::indexAfterRemove(3, 3), 2); // past the end: the one before
    EXPECT_EQ(RecordDialogForm::indexAfterRemove(0, 0), 0); // none left: a new record
}

} // namespace recorddialog_test
