/*
 * Shows the ad consent status and lets the player revoke consent. SetStatus does the refreshing
 * and is reached from Start, from each later enabling, from the ad service's change event and
 * after a revocation. Start subscribes to that event and OnDestroy unsubscribes.
 */
#include "menus/states/SettingRevokeConsentOnMobile.h"

#include "core/text/TextCatalogManager.h"
#include "menus/services/MediationAd.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Settings {

namespace {

// The status name shown while no ad service runs in this build.
constexpr const char* kUnknownStatus = "Unknown";
// An int, to match the form in which SetStatus holds the status it compares.
constexpr int kObtained = static_cast<int>(engine::AdMediationSdk::ConsentStatus::Obtained);

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SettingRevokeConsentOnMobile::Configure(const engine::ConfigNode& fields) {
    fields.Reference("revokeConsent", revokeConsent);
    fields.Reference("status", status);
    fields.Reference("statusRestartApp", statusRestartApp);
    fields.Reference("sizedBoxGameobject", sizedBoxGameobject);
}

void SettingRevokeConsentOnMobile::Start() {
    const engine::Ref<SettingRevokeConsentOnMobile> self(this);
    if (revokeConsent)
        revokeConsent->onClick.AddListener([self] {
            if (self) self->Revoke();
        });
    // The restart note stays hidden until Revoke shows it.
    SetShown(statusRestartApp, false);
    SetStatus();
    if (auto* ad = Brindlemark::Ad::MediationAd::Instance()) {
        ad->ConsentChanged.Subscribe(this, &SettingRevokeConsentOnMobile::SetStatus);
        // Remembers which service was subscribed to, so OnDestroy unsubscribes from that one and
        // not from whatever Instance returns by then.
        consentListened_ = ad;
    }
    init = true;
}

void SettingRevokeConsentOnMobile::OnDestroy() {
    if (auto* ad = consentListened_.get())
        ad->ConsentChanged.Unsubscribe(this, &SettingRevokeConsentOnMobile::SetStatus);
    consentListened_.reset();
}

void SettingRevokeConsentOnMobile::OnEnable() {
    // Enabling before Start has run is ignored, since Start makes the first refresh itself; later
    // enablings pick up a status that changed meanwhile.
    if (init) SetStatus();
}

void SettingRevokeConsentOnMobile::SetStatus() {
    Brindlemark::Ad::MediationAd* ad = Brindlemark::Ad::MediationAd::Instance();
    // Without an ad service consent is neither known nor revocable.
    const int consent = ad ? ad->GetConsentStatus() : -1;
    const char* name =
        ad ? engine::ToString(static_cast<engine::AdMediationSdk::ConsentStatus>(consent)) : kUnknownStatus;
    // The button and the sized box share one condition, so they appear and vanish together.
    if (revokeConsent) revokeConsent->gameObject().SetActive(consent == kObtained);
    SetShown(sizedBoxGameobject, consent == kObtained);
    const std::string line = TextCatalog::Manager::GetText(WordIDs::Settings_ConsentStatus) + " " + name;
    if (status) status->SetText(line);
    engine::Log::Info("Consent row: " + line);
}

void SettingRevokeConsentOnMobile::Revoke() {
    if (auto* ad = Brindlemark::Ad::MediationAd::Instance()) ad->RevokeConsent();
    SetShown(statusRestartApp, true);
    // Comes after the revocation so that the line and the button reflect the status the service
    // reports then.
    SetStatus();
}

HOLLOWMERE_REGISTER_COMPONENT(SettingRevokeConsentOnMobile)

}  // namespace BrindleMark::Settings
