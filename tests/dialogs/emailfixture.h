#pragma once

// The mail dialog's fixture: the mail session's (tests/exchange/mailfixture.h)
// with the dialog, shown without a screen.

#include "dialogs/emailform.h"
#include "tests/exchange/mailfixture.h"

#include <functional>
#include <string>

struct EmailFixture : MailFixture
{
    EmailForm form;

    explicit EmailFixture(const std::string& libDir = OVRANDO_LIB_DIR)
        : MailFixture(libDir)
    {
    }

    // The dialog shown for c and closed with OK after `choose` set it up.
    bool prepare(const std::function<void(EmailForm&)>& choose = {}, bool chooseType = true)
    {
        form.runDialog = [this, choose] {
            form.onShow();
            if (choose)
                choose(form);
            form.handleButton(DialogButton::Ok);
        };
        return form.showEmailForm(c, "Standings", chooseType) == ModalResult::Ok;
    }
};
