/*
 * Shows a short text explaining why the cursor's target is refused and hides it after a delay.
 * Show starts a routine that activates the panel, sets the text and waits; a new error or a change
 * of game mode stops that routine through the handle in showErrorCr. Start and OnDestroy pair the
 * subscription to the game mode event.
 */
#include "player/cursor/CursorShowErrorUI.h"

#include "core/events/EventHandler.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::UI {

CursorShowErrorUI::CursorShowErrorUI() {
    using E = CursorValidityErrorEnum;
    // Maps each error to a text id. A value without an entry here is shown as an empty string by
    // GetErrorText, so a new error needs a line in this table.
    dictionaryOfErrors = {
        {E::TooFar, WordIDs::CursorError_TooFar},
        {E::NotAllowedInThisLocation, WordIDs::CursorError_NotAllowedInThisLocation},
        {E::NotAllowedInThisTile, WordIDs::CursorError_NotAllowedInThisTile},
        {E::TooManyAnimalsInTheBuilding, WordIDs::CursorError_TooManyAnimalsInTheBuilding},
        {E::TileOccupatedByOtherItem, WordIDs::CursorError_TileOccupatedByOtherItem},
        {E::ThisPlaceHasNothingToChop, WordIDs::CursorError_ThisPlaceHasNothingToChop},
        {E::SomeObjectPreventsPlowingTheLandInThisPlace,
         WordIDs::CursorError_SomeObjectPreventsPlowingTheLandInThisPlace},
        {E::YouCantDigInThisPlace, WordIDs::CursorError_YouCantDigInThisPlace},
        {E::ThePlantCantBeHarvestedItIsGrows, WordIDs::CursorError_ThePlantCantBeHarvestedItIsGrows},
        {E::ThePlaceAlreadyWatered, WordIDs::CursorError_ThePlaceAlreadyWatered},
        {E::ThisPlaceCannotBeUsedForConstruction, WordIDs::CursorError_ThisPlaceCannotBeUsedForConstruction},
        {E::TileOccupatedByOtherItemCantPutAnimal, WordIDs::CursorError_TileOccupatedByOtherItemCantPutAnimal},
    };
}

void CursorShowErrorUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("uiErrorGameobject", uiErrorGameobject);
    fields.Reference("text", text);
}

void CursorShowErrorUI::Start() {
    // The flag prevents a double subscription and lets OnDestroy skip unsubscribing when Start
    // never ran.
    if (subscribed_) return;
    EventHandler::OnGameModeChanged.Subscribe(this, &CursorShowErrorUI::OnGameModeChanged);
    subscribed_ = true;
}

void CursorShowErrorUI::OnDestroy() {
    if (!subscribed_) return;
    EventHandler::OnGameModeChanged.Unsubscribe(this, &CursorShowErrorUI::OnGameModeChanged);
    subscribed_ = false;
}

void CursorShowErrorUI::OnGameModeChanged(GameMode /*mode*/) {
    // Stopping the routine does not hide the panel, because the hiding step sits at the routine's
    // end. It is therefore deactivated explicitly here.
    StopDisplay();
    if (uiErrorGameobject) uiErrorGameobject->SetActive(false);
}

void CursorShowErrorUI::StopDisplay() {
    if (showErrorCr) StopRoutine(showErrorCr);
    showErrorCr = {};
}

bool CursorShowErrorUI::IsShowing() const {
    return uiErrorGameobject && uiErrorGameobject->activeSelf();
}

void CursorShowErrorUI::Show(CursorValidityErrorEnum error) {
    // None leaves a message already on screen to finish its time.
    if (error == CursorValidityErrorEnum::None) return;
    // Without this, the earlier routine would reach its end and hide the newer message too soon.
    // An error repeated every frame restarts the wait each time, so the panel stays until
    // kDisplaySeconds after the last one.
    StopDisplay();
    showErrorCr = StartRoutine(Display(error));
    lastError = error;
}

std::string CursorShowErrorUI::GetErrorText(CursorValidityErrorEnum error) const {
    const auto found = dictionaryOfErrors.find(error);
    return found == dictionaryOfErrors.end() ? std::string() : TextCatalog::Manager::GetText(found->second);
}

engine::Routine CursorShowErrorUI::Display(CursorValidityErrorEnum error) {
    if (uiErrorGameobject) uiErrorGameobject->SetActive(true);
    if (text) text->SetText(GetErrorText(error));
    // Everything below runs only if no newer error or mode change has stopped the routine
    // meanwhile.
    co_await engine::WaitForSecondsRealtime(kDisplaySeconds);
    if (uiErrorGameobject) uiErrorGameobject->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(CursorShowErrorUI)

}  // namespace BrindleMark::UI
