#include "platform/ui/TextLabel.h"

#include "platform/engine/Content.h"
#include "platform/ui/RichText.h"

namespace engine::ui {

void TextLabel::Configure(const ConfigNode& fields) {
    Graphic::Configure(fields);
    text_ = fields.String("text");
    richText_ = fields.Bool("richText", true);
    fontSize_ = fields.Float("fontSize", 24);
}

std::string TextLabel::visibleText() const {
    return richText_ ? RichText::VisibleText(text_) : text_;
}

HOLLOWMERE_REGISTER_COMPONENT(TextLabel)

}  // namespace engine::ui
