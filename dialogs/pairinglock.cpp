#include "dialogs/pairinglock.h"

#include "forms/dialogcontrols.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/plround.h"

namespace {

// What the dialogs ask the group: may the pairing be changed (players,
// games added or removed), and may it be changed once the user insists.
constexpr int kChangePairing = 3;
constexpr int kChangeWhenConfirmed = 8;

} // namespace

void PairingLock::update(const Plround& r, DialogControls& controls)
{
    canChangePairings = r.canChangePairing(kChangePairing);
    const bool offered = !canChangePairings && r.canChangePairing(kChangeWhenConfirmed);
    controls.enable("EditBtn", offered);
    controls.show("EditBtn", offered);
}

void PairingLock::askEdit(const DialogControls& controls)
{
    if (controls.enabled("EditBtn"))
        allowEdits
            = DialogForm->runYesNo(txt(TXT_CHANGE_EARLIER_PAIRING_WARNING) + "\n" + txt(TXT_ARE_YOU_SURE), Answer::No)
            == Answer::Yes;
}
