/*
 * Turns the JSON text of a species into a FishInfo and answers the random and tension questions
 * asked of it. Load() finds the text by name and passes it to Parse(), which keeps a default for
 * an unusable field and rejects only text that is not a JSON object. Lengths, biting times and the
 * draws Water makes share one generator, so an extra draw in one place shifts the results that
 * follow in the others.
 */
#include "player/water/FishInfo.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/engine/NamedAssets.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SystemClock.h"
#include "platform/inventory/InvRegistry.h"

namespace BrindleMark::Water {

namespace {

std::optional<engine::SeededRandom>& Generator() {
    static std::optional<engine::SeededRandom> generator;
    return generator;
}

float ReadFloat(const nlohmann::json& doc, const char* key, float fallback, const std::string& where) {
    const auto found = doc.find(key);
    if (found == doc.end()) return fallback;
    if (found->is_number()) return found->get<float>();
    engine::Log::Error("Fish '" + where + "': \"" + key + "\" is not a number");
    return fallback;
}

}  // namespace

engine::SeededRandom& FishInfo::Random() {
    auto& generator = Generator();
    // A new pin of the run seed starts the fish afresh from it.
    static uint64_t seedVersion = 0;
    // The version is noted even when no seed is pinned; the running sequence then simply goes on.
    if (seedVersion != engine::RunSeed::Version()) {
        seedVersion = engine::RunSeed::Version();
        if (engine::RunSeed::Pinned()) generator.reset();
    }
    if (!generator) {
        const uint64_t start = engine::RunSeed::For("fish").value_or(engine::SystemClock::NowTicks());
        // Keeping the low 31 bits means the seed is never negative after the cast.
        generator.emplace(static_cast<int32_t>(start & 0x7fffffff));
    }
    return *generator;
}

// Destroys the generator, so a reference kept from Random() must not be used afterwards. The next
// Random() takes the run seed if there is one, else the clock.
void FishInfo::ResetRandom() {
    Generator().reset();
}

float FishInfo::NormalDistribution(float mean, float deviation) {
    const double u1 = Random().NextDouble();
    const double u2 = Random().NextDouble();
    // 1 - u1 turns a draw of 0 into 1, which keeps the logarithm away from zero for draws below 1.
    // With u1 = 0 the root is 0 and the result is the mean itself.
    const double standard = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::cos(2.0 * 3.14159265358979 * (1.0 - u2));
    return static_cast<float>(mean + standard * deviation);
}

bool FishInfo::IsActiveAtSeason(Season season) const {
    return SeasonCastUtility::SeasonMaskHasSeason(seasonActiveness, season);
}

float FishInfo::GetRandomLength() const {
    const float length = NormalDistribution(meanLength, standardDiviation);
    // std::clamp needs an upper bound that is not below the lower one; with minLength 5 and
    // maxLength 3 both bounds become 5.
    return std::clamp(length, minLength, std::max(minLength, maxLength));
}

float FishInfo::HowLongWillBeBiting() const {
    // With limits of 2 and 6, a draw of 0.25 gives 2 + 0.25 x 4 = 3.
    return static_cast<float>(minTimeBiting + Random().NextDouble() * (maxTimeBiting - minTimeBiting));
}

float FishInfo::PullingSensitivity(float q, float easiness) const {
    // The limits apply before the curve: multiplier 1000 at easiness 0.9 gives 100, raised to 300,
    // and a curve value of 0.5 then makes it 150.
    return std::clamp(pullMultiplier * (1 - easiness), PULL_MIN, PULL_MAX) * pullAnimationCurve.Evaluate(q);
}

float FishInfo::RestSensitivity(float q, float easiness) const {
    return std::clamp(restMultiplier * (1 - easiness), REST_MIN, REST_MAX) * restAnimationCurve.Evaluate(q);
}

std::shared_ptr<FishInfo> FishInfo::Parse(const std::string& text, const std::string& where) {
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("Fish '" + where + "' is not a record; the species is left out");
        return nullptr;
    }
    auto info = std::make_shared<FishInfo>();
    info->name = where;
    if (const auto p = doc.find("prefab"); p != doc.end() && p->is_string()) info->prefab = p->get<std::string>();
    if (const auto item = doc.find("itemDefinition"); item != doc.end() && item->is_string()) {
        info->itemDefinition = engine::InvRegistry::GetItemDefinition(item->get<std::string>());
        if (!info->itemDefinition)
            engine::Log::Error("Fish '" + where + "': no item \"" + item->get<std::string>() + "\"");
    }
    info->seasonActiveness =
        static_cast<SeasonMask>(static_cast<int32_t>(ReadFloat(doc, "seasonActiveness", 15, where)));
    info->requiredSkillLevel = static_cast<int32_t>(ReadFloat(doc, "requiredSkillLevel", 0, where));
    // Limited before the cast, because converting a float outside the range of uint8_t is
    // undefined. Fractions are cut, so 6.9 becomes 6.
    info->startActiveTime = static_cast<uint8_t>(std::clamp(ReadFloat(doc, "startActiveTime", 0, where), 0.0f, 255.0f));
    info->endActiveTime = static_cast<uint8_t>(std::clamp(ReadFloat(doc, "endActiveTime", 24, where), 0.0f, 255.0f));
    info->minLength = ReadFloat(doc, "minLength", 0, where);
    info->maxLength = ReadFloat(doc, "maxLength", 0, where);
    info->meanLength = ReadFloat(doc, "meanLength", 0, where);
    info->standardDiviation = ReadFloat(doc, "standardDiviation", 0, where);
    info->minTimeBiting = ReadFloat(doc, "minTimeBiting", 0, where);
    info->maxTimeBiting = ReadFloat(doc, "maxTimeBiting", 0, where);
    info->restMultiplier = ReadFloat(doc, "restMultiplier", 0, where);
    info->pullMultiplier = ReadFloat(doc, "pullMultiplier", 0, where);
    for (const auto& [key, curve] : {std::pair{"restAnimationCurve", &info->restAnimationCurve},
                                     std::pair{"pullAnimationCurve", &info->pullAnimationCurve}}) {
        const auto found = doc.find(key);
        if (found == doc.end()) continue;
        if (!found->is_object()) {
            engine::Log::Error("Fish '" + where + "': \"" + key + "\" is not a curve; it stays 1 all along");
            continue;
        }
        const engine::ConfigNode node(&*found, nullptr, where + "/" + key);
        engine::AnimationCurve read = engine::AnimationCurve::FromConfig(node);
        // An empty curve is refused so that the constant 1 remains and the sensitivity is the
        // clamped multiplier alone.
        if (read.length() == 0) {
            engine::Log::Error("Fish '" + where + "': \"" + key + "\" has no keys; it stays 1 all along");
            continue;
        }
        *curve = std::move(read);
    }
    return info;
}

std::shared_ptr<const FishInfo> FishInfo::Load(const std::string& name) {
    static engine::NamedAssets<FishInfo> assets("Data/Fish/", "FishInfo: no fish species");
    return assets.Load(name, [&name](const std::string& text, const std::string& path) {
        auto info = Parse(text, path);
        // Parse() names the species by its path; the asset name replaces it here.
        if (info) info->name = name;
        return info;
    });
}

}  // namespace BrindleMark::Water
