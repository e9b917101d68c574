/*
 * Configure turns text keys into word ids, Show picks one speech, and ShowSpeech sizes the bubble,
 * displays the line, waits, fades it and brings the icon back. The flag showingBubble goes up
 * before the routine's first wait and down in its last step, which keeps two routines from driving
 * the same sprite and label. After each wait the references are looked up again, because the
 * objects may have gone in the meantime.
 */
#include "story/bubbles/DialogueBubble.h"

#include <string>

#include "core/text/TextCatalogManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf8.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::NPC::Dialogue {

namespace {

// The fade ends below this alpha.
constexpr float kFadedAlpha = 0.01f;

}  // namespace

// The two branches meet at the threshold: 29 and 30 units both give 2.4, and 50 units give 2.4 +
// 20 * 0.05 = 3.4. The early return also keeps the unsigned subtraction from wrapping around for
// short texts.
float DialogueBubble::BubbleWidth(size_t length) {
    const auto threshold = static_cast<size_t>(TEXT_LENGTH_THRESHOLD);
    if (length < threshold) return MIN_BUBBLE_WIDTH;
    return MIN_BUBBLE_WIDTH + static_cast<float>(length - threshold) * WIDTH_PER_CHARACTER;
}

void DialogueBubble::Configure(const engine::ConfigNode& fields) {
    speechInfo.clear();
    for (const engine::ConfigNode& entry : fields.List("speechInfo")) {
        const std::string key = entry.String("localizedKey");
        const auto found = TextCatalog::Manager::ToWordID(key);
        if (!found) {
            engine::Log::Error("DialogueBubble on " + gameObject().name() + ": no text key \"" + key +
                               "\"; the speech is left out");
            // Only this entry is dropped, so the speeches after it move up one index.
            continue;
        }
        speechInfo.push_back({*found, entry.Float("timeToShow", SpeechInfo{}.timeToShow)});
    }
    fields.Reference("text", text);
    fields.Reference("bubbleSprite", bubbleSprite);
    fields.Reference("dialogueInteractibleIconSR", dialogueInteractibleIconSR);
}

void DialogueBubble::Show() {
    if (showingBubble || speechInfo.empty()) return;
    SpeechInfo speech;
    // With three speeches, the first three calls take indices 0, 1 and 2 and leave lastIndexSpeech
    // at 3; from then on the random branch runs.
    if (lastIndexSpeech <= static_cast<int>(speechInfo.size()) - 1) {
        speech = speechInfo[static_cast<size_t>(lastIndexSpeech)];
        ++lastIndexSpeech;
    } else {
        speech = speechInfo[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(speechInfo.size())))];
    }
    StartRoutine(ShowSpeech(speech));
}

void DialogueBubble::SetIconShown(bool shown) {
    if (engine::SpriteRenderer* icon = dialogueInteractibleIconSR.get()) icon->SetEnabled(shown);
}

// The speech is taken by value because the routine outlives the call to Show, whose local variable
// it comes from.
engine::Routine DialogueBubble::ShowSpeech(SpeechInfo speech) {
    const std::string line = TextCatalog::Manager::GetText(speech.localizedKey);
    const float width = BubbleWidth(engine::utf8::Utf16Length(line));
    engine::SpriteRenderer* sprite = bubbleSprite.get();
    engine::GameObject* bubble = sprite ? &sprite->gameObject() : nullptr;
    if (bubble)
        if (auto* rect = bubble->GetComponent<engine::ui::RectTransform>()) rect->SetWidth(width);
    if (sprite) sprite->SetSize({width, sprite->size().y});

    showingBubble = true;
    SetIconShown(false);
    if (bubble) bubble->SetActive(true);
    engine::ui::TextLabel* label = text.get();
    if (label) label->SetText(line);
    float alpha = 1.f;
    if (sprite) sprite->SetColor(engine::Color::white());
    // Remembered because the fade overwrites the label's alpha. Without the restore at the end the
    // next line would start out faded, since only the sprite's colour is reset at the start.
    const engine::Color labelColor = label ? label->color() : engine::Color::white();
    engine::Log::Info("Bubble: " + line);

    co_await engine::WaitForSeconds(speech.timeToShow);
    while (alpha > kFadedAlpha) {
        // Scaled by frame time, so the fade lasts the same at any frame rate: with FADE_SECONDS at
        // 2, a frame of 0.02 s takes off 0.01.
        alpha -= (1.f / FADE_SECONDS) * engine::Time::deltaTime();
        if (engine::SpriteRenderer* shown = bubbleSprite.get()) shown->SetColor({1.f, 1.f, 1.f, alpha});
        if (engine::ui::TextLabel* shown = text.get())
            shown->SetColor({labelColor.r, labelColor.g, labelColor.b, alpha});
        co_await engine::NextFrame{};
    }
    if (engine::SpriteRenderer* shown = bubbleSprite.get()) shown->gameObject().SetActive(false);
    if (engine::ui::TextLabel* shown = text.get()) shown->SetColor(labelColor);
    SetIconShown(true);
    showingBubble = false;
}

HOLLOWMERE_REGISTER_COMPONENT(DialogueBubble)

}  // namespace BrindleMark::NPC::Dialogue
