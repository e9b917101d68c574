#pragma once

#include <map>
#include <string>

#include "core/text/WordIDs.h"
#include "core/types/CursorValidityErrorEnum.h"
#include "core/types/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class TextLabel;
}
}  // namespace engine

namespace BrindleMark::UI {

// The reason the grid cursor's target is invalid, shown beside the cursor while it stays on
// such a target: each report restarts a short real-time display, so the text follows the
// current reason and goes soon after the last one. Any game-mode change hides it at once.
// Content fields (paths): "uiErrorGameobject" (the panel), "text" (its label).
class CursorShowErrorUI : public engine::Component {
public:
    static constexpr float kDisplaySeconds = 0.5f;

    CursorShowErrorUI();
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    void Show(CursorValidityErrorEnum error);
    // The empty text for a reason without a key.
    std::string GetErrorText(CursorValidityErrorEnum error) const;

    CursorValidityErrorEnum LastError() const { return lastError; }
    bool IsShowing() const;

    engine::Ref<engine::GameObject> uiErrorGameobject;
    engine::Ref<engine::ui::TextLabel> text;

private:
    engine::Routine Display(CursorValidityErrorEnum error);
    void OnGameModeChanged(GameMode mode);
    void StopDisplay();

    CursorValidityErrorEnum lastError = CursorValidityErrorEnum::None;
    engine::RoutineHandle showErrorCr;
    std::map<CursorValidityErrorEnum, WordIDs> dictionaryOfErrors;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::UI
