#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine::ui {

// A text on the interface. With rich text on, tags in the text (including inline sprite tags
// such as <sprite="iconsSPR" name="Gold">) are markup the renderer interprets; the text keeps them.
class TextLabel : public Graphic {
public:
    void Configure(const ConfigNode& fields) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) { richText_ = rich; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

    // What a reader sees: the text without its markup (sprites as "[name]") when rich text is on.
    std::string visibleText() const;

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 24;
};

}  // namespace engine::ui
