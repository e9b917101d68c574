#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace BrindleMark::Utils {

// A button that opens the makers' social-media page.
class TwitterButton : public engine::Component {
public:
    // The page's address: a setting, replaced where the game is published.
    static inline std::string TWITTER_REF = "https://hollowmere.example/social";

    // "twitterButton": a path.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // Adds a click action that opens the address.
    static void SetUpButton(engine::ui::Button& button, const std::string& url);

    engine::Ref<engine::ui::Button> twitterButton;
};

}  // namespace BrindleMark::Utils
