#pragma once

#include <cstddef>
#include <vector>

#include "core/text/WordIDs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class TextLabel;
}

namespace BrindleMark::NPC::Dialogue {

// A short line in the world above a villager or an object, shown without stopping the game: the
// speeches in authored order first, then drawn at random. The bubble's width follows the text;
// it stays for the speech's time, then fades out. Requests while one shows are ignored.
// Content fields: "speechInfo" ([{"localizedKey": text key, "timeToShow": seconds}]), paths
// "text" (the label), "bubbleSprite" (its object, with a RectTransform, is the bubble) and
// "dialogueInteractibleIconSR" (the interaction icon, hidden while a bubble shows).
class DialogueBubble : public engine::Component {
public:
    struct SpeechInfo {
        WordIDs localizedKey{};
        // Seconds of game time before the fade begins.
        float timeToShow = 3.f;
    };

    static constexpr float MIN_BUBBLE_WIDTH = 2.4f;
    static constexpr int TEXT_LENGTH_THRESHOLD = 30;
    // World units a character past the threshold adds.
    static constexpr float WIDTH_PER_CHARACTER = 0.05f;
    static constexpr float FADE_SECONDS = 2.f;

    // The width of a bubble for a text of that many UTF-16 units.
    static float BubbleWidth(size_t length);

    void Configure(const engine::ConfigNode& fields) override;
    // Shows the next speech unless a bubble shows; nothing for a bubble without speeches.
    void Show();

    bool ShowingBubble() const { return showingBubble; }
    // The next speech in authored order; past the last, speeches are drawn at random.
    int LastIndexSpeech() const { return lastIndexSpeech; }

    std::vector<SpeechInfo> speechInfo;
    engine::Ref<engine::ui::TextLabel> text;
    engine::Ref<engine::SpriteRenderer> bubbleSprite;
    engine::Ref<engine::SpriteRenderer> dialogueInteractibleIconSR;

private:
    engine::Routine ShowSpeech(SpeechInfo speech);
    void SetIconShown(bool shown);

    bool showingBubble = false;
    int lastIndexSpeech = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
