#include "menus/states/SettingRevokeConsentOnMobile.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Settings {

namespace {

// The status name shown while no ad service runs in this build.
constexpr const char* kUnknownStatus = "Unknown";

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
    SetShown(statusRestartApp, false);
    SetStatus();
    init = true;
}

void SettingRevokeConsentOnMobile::OnEnable() {
    if (init) SetStatus();
}

void SettingRevokeConsentOnMobile::SetStatus() {
    // No ad service runs in this build, so consent is neither known nor revocable.
    if (revokeConsent) revokeConsent->gameObject().SetActive(false);
    SetShown(sizedBoxGameobject, false);
    const std::string line = TextCatalog::Manager::GetText(WordIDs::Settings_ConsentStatus) + " " + kUnknownStatus;
    if (status) status->SetText(line);
    engine::Log::Info("Consent row: " + line);
}

void SettingRevokeConsentOnMobile::Revoke() {
    SetShown(statusRestartApp, true);
    SetStatus();
}

HOLLOWMERE_REGISTER_COMPONENT(SettingRevokeConsentOnMobile)

}  // namespace BrindleMark::Settings
