#pragma once

#include "menus/states/Setting.h"
#include "platform/engine/Object.h"
#include "platform/translation/TranslationTable.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace Brindlemark::Ad {
class MediationAd;
}  // namespace Brindlemark::Ad

namespace BrindleMark::Settings {

// The phones' ad-consent row: the consent status the ad service reports and, while consent is
// given, a button that revokes it (the change takes effect after a restart, which the note
// under the row says). The service's report of a change reaches it on the main thread.
class SettingRevokeConsentOnMobile : public Setting, public engine::ILocalizable {
public:
    // "revokeConsent", "status", "statusRestartApp", "sizedBoxGameobject".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows the status; the button and its spacer only while consent is given.
    void SetStatus();
    void Revoke();
    bool IsActiveOnPlatform() const { return true; }
    void Refresh() override { SetStatus(); }

    engine::Ref<engine::ui::Button> revokeConsent;
    engine::Ref<engine::ui::TextLabel> status;
    engine::Ref<engine::GameObject> statusRestartApp;
    engine::Ref<engine::GameObject> sizedBoxGameobject;
    bool init = false;

private:
    engine::Ref<Brindlemark::Ad::MediationAd> consentListened_;
};

}  // namespace BrindleMark::Settings
