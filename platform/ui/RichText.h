#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The rich-text markup of text labels: tags such as <b>, <color=#ff0000> and
// <sprite="iconsSPR" name="Gold"> are kept in a label's text; these helpers read it.
// Text between "<" and ">" that is no known tag is shown as it is, as the renderer does.
class RichText {
public:
    struct SpriteTag {
        std::string sheet;
        std::string name;
    };

    // The text without any tag; a sprite shows nothing.
    static std::string StripTags(std::string_view text);
    // The text as a reader would see it: tags removed, each sprite as "[name]", <br> as a line break.
    static std::string VisibleText(std::string_view text);
    // The sprite tags in order of appearance.
    static std::vector<SpriteTag> SpriteTags(std::string_view text);
};

}  // namespace engine::ui
