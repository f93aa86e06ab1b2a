// The main window's refresh and the pairing-number dialog's result go by
// name between the commands and the window.
#include "forms/recorddialog.h"
#include "shell/maincommands.h"

void rightHooks(MainCommands& cmd)
{
    cmd.refresh(RefreshMode::Full);
    cmd.hooks.refresh = [](RefreshMode) {};
    cmd.hooks.editPairingNumbers = [](Competition&) { return ModalResult::Ok; };
    (void)(cmd.editPairingNumbers() == ModalResult::Ok);
}

void wrongHooks(MainCommands& cmd)
{
    (void)cmd;
#ifdef FAIL_REFRESH_NUMBER
    cmd.refresh(2);
#endif
#ifdef FAIL_REFRESH_HOOK_TAKES_NUMBER
    cmd.hooks.refresh = [](int mode) { (void)mode; };
#endif
#ifdef FAIL_DIALOG_GIVES_NUMBER
    cmd.hooks.editPairingNumbers = [](Competition&) { return 1; };
#endif
#ifdef FAIL_DIALOG_RESULT_COMPARED_WITH_NUMBER
    (void)(cmd.editPairingNumbers() != 1);
#endif
}
