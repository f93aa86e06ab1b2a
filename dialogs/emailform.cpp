/*
 * Collects recipients, subject, remarks and login for a mail and sends files with them through a
 * MailSession. showEmailForm comes first: it stores the competition, insists on usable mail
 * settings and runs the dialog. There onShow loads the settings, and the checked radio button
 * decides what else is visible or enabled. mailFile then turns the controls into MailChoices and
 * sends, while EmailFormFrontEnd shows the session's messages and questions in this form's texts.
 */
#include "dialogs/emailform.h"

#include "competition/competition.h"
#include "forms/bindingrow.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <utility>

namespace {

using F = EmailForm;
using S = Settings;

// The controls in form order; the SMTP login, the password and the copy
// options show the settings (loaded on each show, never stored: what is
// typed serves one sending).
const std::vector<DialogRow<S>>& emailRows()
{
    using namespace dialogrows;
    // One table serves both the constructor, which declares the controls, and onShow, which loads
    // them. Rows with {} are tied to no settings member.
    static const std::vector<DialogRow<S>> rows = {
        field<S>("", F::UserDataBox, "SMTP", {}),
        field<S>("", F::LoginLbl, "Login:", {}),
        field<S>("", F::SmtpLogin, "", &S::smtpLogin),
        field<S>("", F::PasswordLbl, "Password:", {}),
        field<S>("", F::SmtpPassword, "", &S::smtpPassword),
        field<S>("", F::MessageBox, "Message", {}),
        field<S>("", F::SubjectLbl, "Subject:", {}),
        field<S>("", F::Subject, "", {}),
        field<S>("", F::BodyLbl, "Remarks:", {}),
        field<S>("", F::Body, "", {}),
        field<S>("", F::FormatLbl, "Report format:", {}),
        field<S>("", F::FormatSelect, "", {}),
        field<S>("", F::MailtoBox, "Mail to:", {}),
        field<S>("", F::RBComp, "Everyone in competition", {}),
        field<S>("", F::RBGroup, "Everyone in selected group", {}),
        field<S>("", F::RBPlayer, "Currently selected player", {}),
        field<S>("", F::RBCustom, "Custom", {}),
        field<S>("", F::CustomAddresses, "", {}),
        field<S>("", F::RBOrganisation, "Organisation", {}),
        field<S>("", F::CCFrom, "CC Sender", &S::ccfrom),
        field<S>("", F::CCOrg, "CC organization", &S::ccorg),
        field<S>("", F::UseBCC, "Use BCC", &S::usebcc),
        field<S>("", F::useAtt, "Use attachments", {}),
        field<S>("", F::MailAll, "Mail all", {}),
    };
    return rows;
}

// choose, chosen and handleRBChange all walk this list, so a radio button left out would never be
// unchecked or found. If several were checked, the first one here would win.
constexpr ControlName radioButtons[] = { F::RBComp, F::RBGroup, F::RBPlayer, F::RBCustom, F::RBOrganisation };

// The SMTP login fields, which only authentication uses.
constexpr ControlName loginControls[] = { F::UserDataBox, F::LoginLbl, F::SmtpLogin, F::PasswordLbl, F::SmtpPassword };

} // namespace

EmailForm::EmailForm()
{
    declareRows(controls, emailRows());
    controls[SmtpPassword].masked = true;
    for (ControlName rb : radioButtons)
        controls[rb].radio = true;
    // Starts with exactly one radio button checked, the state choose restores after each change.
    controls[RBComp].checked = true;
    controls[useAtt].checked = true;
}

bool EmailForm::eMailSetup()
{
    // The login is left out of the test because a server without authentication needs none.
    return !theSettings->smtpServer.empty() && !theSettings->smtpSender.empty();
}

ModalResult EmailForm::showEmailForm(
    Competition& c, const std::string& defaultSubject, bool chooseType, int formatPreset)
{
    comp = &c;
    this->formatPreset = formatPreset;
    controls.enable(FormatSelect, chooseType);
    controls.enable(FormatLbl, chooseType);
    controls.enable(useAtt, chooseType);
    // A default subject of blanks alone counts as empty and gives way to the competition's name;
    // any other is used untrimmed.
    controls.setText(Subject, trimmed(defaultSubject).empty() ? c.name : defaultSubject);
    // Asks again after every visit to the mail settings until server and sender are both filled in
    // or the user declines.
    while (!eMailSetup()) {
        if (DialogForm->runYesNo(txt(TXT_EMAIL_NOT_CONFIGURED), Answer::Yes) != Answer::Yes)
            return ModalResult::Cancel;
        if (configureMail)
            configureMail();
        // Without a handler nothing can change the settings, and the question would come back
        // endlessly.
        if (!configureMail && !eMailSetup())
            return ModalResult::Cancel;
    }
    // Set before the dialog runs, so a missing runDialog or a window that closes without a result
    // counts as Cancel.
    modalResult = ModalResult::Cancel;
    if (runDialog)
        runDialog();
    // Must follow the dialog, because hideForm decides by modalResult whether to keep the report
    // format.
    hideForm();
    return modalResult == ModalResult::Ok ? ModalResult::Ok : ModalResult::Cancel;
}

std::map<std::string_view, std::string*> EmailForm::windowStrings()
{
    return { { "RBGroupFormat", &RBGroupFormat }, { "RBPlayerFormat", &RBPlayerFormat },
        { "RBOrganisationFormat", &RBOrganisationFormat }, { "txtNoValidRecipients", &txtNoValidRecipients },
        { "txtSubject", &txtSubject }, { "txtFrom", &txtFrom }, { "txtTo", &txtTo }, { "txtCC", &txtCC },
        { "txtBCC", &txtBCC }, { "txtMayHaveBeenDelivered", &txtMayHaveBeenDelivered },
        { "txtNotAnAddress", &txtNotAnAddress }, { "txtInTypedAddresses", &txtInTypedAddresses },
        { "txtInSender", &txtInSender }, { "txtInOrganisation", &txtInOrganisation }, { "txtLeftOut", &txtLeftOut },
        { "txtNoAddress", &txtNoAddress } };
}

// validForm and the front end share this text, so a bad typed address reads the same before and
// during sending. A source other than Typed or Sender is reported as the organisation.
std::string EmailForm::notAnAddress(MailAddressSource source, const std::string& entry) const
{
    const std::string& where = source == MailAddressSource::Typed ? txtInTypedAddresses
        : source == MailAddressSource::Sender                     ? txtInSender
                                                                  : txtInOrganisation;
    return formatText(txtNotAnAddress, entry, where);
}

void EmailForm::onShow()
{
    controls.enable(RBComp, true);
    controls.enable(RBCustom, true);
    // A group or player may not be selected; the button is then disabled and shows "-" in place of
    // the name.
    const CompGroup* grp = comp ? comp->selectedGroup() : nullptr;
    controls.enable(RBGroup, grp != nullptr);
    controls.setText(RBGroup, formatText(RBGroupFormat, grp ? grp->groupName : std::string("-")));
    const Player* pl = comp ? comp->selectedPlayer() : nullptr;
    controls.enable(RBPlayer, pl != nullptr);
    controls.setText(RBPlayer, formatText(RBPlayerFormat, pl ? pl->displayName() : std::string("-")));
    const std::string org = MailSession::organisationAddress(comp);
    controls.enable(RBOrganisation, !org.empty());
    controls.setText(RBOrganisation, formatText(RBOrganisationFormat, org));

    loadRows(controls, emailRows(), *theSettings);
    // Has to come after the radio buttons are enabled or disabled above, since it copies the
    // checked one's state to OK. If RBPlayer is checked but no player is selected, OK is disabled.
    handleRBChange();
    controls[FormatSelect].items = TXT_REPFORMAT;
    // reportIndex counts from 1 and the list from 0: a stored 3 selects entry 2, and 0 selects the
    // first entry. hideForm adds the 1 again.
    controls[FormatSelect].index = std::clamp(theSettings->reportIndex - 1, 0, int(TXT_REPFORMAT.size()) - 1);
    enableComponents();
    RecordDialogForm::onShow();
}

void EmailForm::hideForm()
{
    if (modalResult != ModalResult::Cancel && controls.index(FormatSelect) >= 0)
        theSettings->reportIndex = controls.index(FormatSelect) + 1;
}

void EmailForm::changed(const std::string& name)
{
    for (ControlName rb : radioButtons)
        if (name == rb) {
            // The other buttons must be unchecked first, because handleRBChange asks chosen which
            // one is on.
            choose(rb);
            handleRBChange();
        }
}

bool EmailForm::validForm()
{
    // Text left in CustomAddresses does not block OK while another kind of recipient is chosen.
    if (chosen() != RBCustom)
        return true;
    std::vector<MailAddress> typed;
    std::string entry;
    // The parsed list is only a test and is dropped; mailChoices passes on the text as typed. On
    // failure entry names the part to report.
    if (readAddressText(controls.text(CustomAddresses), typed, entry))
        return true;
    DialogForm->runError(notAnAddress(MailAddressSource::Typed, entry));
    focusName = CustomAddresses;
    return false;
}

void EmailForm::enableComponents()
{
    for (ControlName name : loginControls)
        controls.enable(name, theSettings->smtpAuthenticate);
}

void EmailForm::handleRBChange()
{
    const ControlName on = chosen();
    controls.show(CustomAddresses, on == RBCustom);
    // Only the checked button is a tab stop, so Tab enters the radio buttons once and lands on the
    // current choice.
    for (ControlName rb : radioButtons)
        controls[rb].tabStop = rb == on;
    controls.enable(MailAll, on == RBGroup || on == RBComp);
    // The checked button can itself be disabled, when its group, player or organisation address is
    // absent.
    controls.enable(OkBtn, controls.enabled(on));
}

void EmailForm::focus()
{
    focusName = Subject;
}

ControlName EmailForm::chosen() const
{
    for (ControlName rb : radioButtons)
        if (controls.checked(rb))
            return rb;
    // Reached only when no button is checked, so callers always get a real radio button.
    return RBComp;
}

void EmailForm::choose(ControlName name)
{
    for (ControlName rb : radioButtons)
        controls[rb].checked = rb == name;
}

MailChoices EmailForm::mailChoices() const
{
    // Every entry of radioButtons needs a pair here; otherwise m.recipients would silently keep
    // its default.
    static constexpr std::pair<ControlName, MailRecipients> byButton[] = {
        { RBComp, MailRecipients::Competition },
        { RBGroup, MailRecipients::Group },
        { RBPlayer, MailRecipients::Player },
        { RBCustom, MailRecipients::Custom },
        { RBOrganisation, MailRecipients::Organisation },
    };
    MailChoices m;
    const ControlName on = chosen();
    for (const auto& [rb, recipients] : byButton)
        if (rb == on)
            m.recipients = recipients;
    m.customAddresses = controls.text(CustomAddresses);
    m.ccSender = controls.checked(CCFrom);
    m.ccOrganisation = controls.checked(CCOrg);
    m.useBcc = controls.checked(UseBCC);
    m.mailAll = controls.checked(MailAll);
    m.useAttachments = controls.checked(useAtt);
    // Unticked attachments move text files into the body only while the box is enabled. When
    // showEmailForm was called with chooseType false the box is disabled, and this stays false
    // whether it is ticked or not.
    m.textFilesInBody = !controls.checked(useAtt) && controls.enabled(useAtt);
    m.subject = controls.text(Subject);
    m.remarks = controls.at(Body).items;
    m.login = controls.text(SmtpLogin);
    m.password = controls.text(SmtpPassword);
    return m;
}

namespace {

// The session's failures and questions shown in the form's texts.
class EmailFormFrontEnd : public MailSessionFrontEnd
{
public:
    explicit EmailFormFrontEnd(const EmailForm& form)
        : form(form)
    {
    }
    void showFailure(const std::string& reason) override
    {
        DialogForm->runError(reason);
    }
    void showNoRecipients() override
    {
        DialogForm->runWarning(form.txtNoValidRecipients);
    }
    void showMayHaveBeenDelivered(const MailEnvelope& e, const std::string& reason) override
    {
        // Each \r ends a line, so the doubled ones set the message details apart with a blank
        // line.
        DialogForm->runWarning(form.txtMayHaveBeenDelivered + "\r\r" + lines(e) + "\r\r" + reason);
    }
    void showNotAnAddress(MailAddressSource source, const std::string& entry) override
    {
        DialogForm->runError(form.notAnAddress(source, entry));
    }
    void showLeftOut(const std::vector<MailLeftOut>& leftOut) override
    {
        std::string msg = form.txtLeftOut;
        // Player P with field F gives the line "P (F): reason", and an entry without a player
        // gives "F: reason". An empty reason is shown as txtNoAddress.
        for (const MailLeftOut& l : leftOut)
            msg += "\r" + (l.player.empty() ? l.field : l.player + " (" + l.field + ")") + ": "
                + (l.reason.empty() ? form.txtNoAddress : l.reason);
        DialogForm->runWarning(msg);
    }
    MailRetryChoice askRetry(const MailEnvelope& e) override
    {
        const std::string msg = txt(TXT_EMAIL_NOT_SENT) + "\r\r" + lines(e);
        using R = EmailForm::RetryAnswer;
        // Button texts and answers are matched by position, so both lists must keep the same
        // order.
        const R answer = DialogForm->run("WD_QUESTION", DialogForm->txtQuestion, msg,
            { DialogForm->txtRetry, DialogForm->txtSkip, DialogForm->txtCancel }, { R::Retry, R::Skip, R::Cancel },
            R::Cancel);
        if (answer == R::Retry)
            return MailRetryChoice::Retry;
        // Whatever is neither Retry nor Skip ends up as Cancel.
        return answer == R::Skip ? MailRetryChoice::Skip : MailRetryChoice::Cancel;
    }

private:
    // The message's subject, sender and recipients, one line each.
    std::string lines(const MailEnvelope& e) const
    {
        return form.txtSubject + ": " + e.subject + "\r" + form.txtFrom + ": " + e.from + "\r" + form.txtTo + ": "
            + e.to + "\r" + form.txtCC + ": " + e.cc + "\r" + form.txtBCC + ": " + e.bcc;
    }

    // Only a reference, so the form must outlive the front end; mailFile ensures this by keeping
    // the front end local.
    const EmailForm& form;
};

} // namespace

bool EmailForm::mailFile(const std::vector<std::string>& files)
{
    // Declared before the session that uses it: locals are destroyed in reverse order, so the
    // front end is still there when the session goes.
    EmailFormFrontEnd frontEnd(*this);
    // The controls are read at this moment, so each call sends with what they hold now.
    MailSession session(comp, mailChoices(), frontEnd);
    return session.send(files);
}
