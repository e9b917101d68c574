#pragma once

#include "core/text/WordIDs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/translation/TranslationTable.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::TextCatalog {

// An interface text bound to a key: shows the key's text when enabled and again on every
// language change.
class LocalizedTextLabel : public engine::Component, public engine::ILocalizable {
public:
    // "wordID": the key's number or member name; "label": the text label (else the one on this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;

    WordIDs wordID() const { return wordID_; }
    void SetWordID(WordIDs key);
    engine::ui::TextLabel* label() const { return label_.get(); }

    void Refresh() override;

private:
    WordIDs wordID_ = WordIDs::English;
    engine::Ref<engine::ui::TextLabel> label_;
};

}  // namespace BrindleMark::TextCatalog
