/*
 * Plays the SDK's part with a dialog of its own and a status kept in the preference store. Loading
 * creates the dialog, its events are passed on as SDK events, and an answer destroys it and goes
 * through SetStatus.
 */
#include "services/consent/sdk/LocalConsentSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace Vantora::Qarvel::Production {
namespace {

// Works as a range test because the statuses run from 0 to 4 without gaps; a stored 5 or -1 is
// read as Unknown.
bool IsKnownStatus(int value) {
    return value >= static_cast<int>(Consent::Status::Unknown) &&
           value <= static_cast<int>(Consent::Status::Consented);
}

}  // namespace

Consent::Status LocalConsentSdk::CurrentConsentStatus() {
    const int stored = engine::PlayerPrefs::GetInt(StatusKey, static_cast<int>(Consent::Status::Unknown));
    return IsKnownStatus(stored) ? static_cast<Consent::Status>(stored) : Consent::Status::Unknown;
}

void LocalConsentSdk::LoadConsentDialog() {
    if (_dialog) {
        // A dialog that is ready is reported again; one still loading will report by itself, so no
        // second dialog is built.
        if (_dialog->IsLoaded()) _loaded.Raise();
        return;
    }
    if (!engine::World::TryCurrent()) {
        _failed.Raise("there is no screen to show the consent dialog on");
        return;
    }
    ConsentDialog& dialog = ConsentDialog::Create();
    _dialog = engine::Ref<ConsentDialog>(dialog);
    _dialogLoaded = dialog.Loaded.Subscribe([this] { _loaded.Raise(); });
    _dialogAnswered = dialog.Answered.Subscribe([this](bool accepted) { OnAnswered(accepted); });
}

void LocalConsentSdk::ShowConsentDialog() {
    if (!IsConsentDialogLoaded()) {
        engine::log::Warn("Consent: the consent dialog was asked to show before it loaded");
        return;
    }
    _dialog->Show();
    _shown.Raise();
}

void LocalConsentSdk::OnAnswered(bool accepted) {
    if (_dialog) engine::Object::Destroy(_dialog->gameObject());
    // Emptied before the status is raised, so a listener that asks for a load gets a new dialog.
    _dialog.Reset();
    _dialogLoaded.Reset();
    _dialogAnswered.Reset();
    SetStatus(accepted ? Consent::Status::Consented : Consent::Status::Denied);
}

void LocalConsentSdk::SetStatus(Consent::Status status) {
    const Consent::Status old = CurrentConsentStatus();
    // An unchanged status raises no event: Denied after Denied is silent, while Unknown to Denied
    // raises (Unknown, Denied, false).
    if (status == old) return;
    // Stored before the event, so a listener that queries the status sees the new one.
    engine::PlayerPrefs::SetInt(StatusKey, static_cast<int>(status));
    _changed.Raise(old, status, status == Consent::Status::Consented);
}

}  // namespace Vantora::Qarvel::Production
