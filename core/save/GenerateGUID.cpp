#include "core/save/GenerateGUID.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RunSeed.h"

std::string GenerateGUID::NewUuidText() {
    static std::mt19937_64 generator;
    static uint64_t seedVersion = 0;
    if (seedVersion != engine::RunSeed::Version()) {
        seedVersion = engine::RunSeed::Version();
        generator.seed(engine::RunSeed::ForOrEntropy("object ids"));
    }
    std::uniform_int_distribution<uint64_t> bits;
    uint64_t hi = bits(generator), lo = bits(generator);
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return text;
}

std::string GenerateGUID::GenerateInternal() const {
    std::string id;
    do {
        id = NewUuidText();
    } while (std::find(guidCollection_.begin(), guidCollection_.end(), id) != guidCollection_.end());
    return id;
}

namespace {

// An object destroyed this frame is gone for identity purposes: its replacement, made in the
// same frame from its saved record, must be able to take its ID.
bool IsGoing(const GenerateGUID& g) {
    return !g.IsAlive() || g.gameObject().IsBeingDestroyed();
}

}  // namespace

bool GenerateGUID::IsHeldByLiveObject(const std::string& id, const GenerateGUID* except) {
    return std::any_of(live_.begin(), live_.end(),
                       [&](const GenerateGUID* g) { return g != except && g->_gUID == id && !IsGoing(*g); });
}

// Uniqueness is checked against the IDs that live objects hold, not against every ID ever
// seen: an object re-created from its saved record must get its own ID back.
void GenerateGUID::SetGUID(const std::string& value) {
    if (value == _gUID || IsHeldByLiveObject(value, this)) return;
    _gUID = value;
}

void GenerateGUID::Generate() {
    if (_gUID.empty()) _gUID = GenerateInternal();
}

void GenerateGUID::ForceGenerate() {
    _gUID = GenerateInternal();
}

void GenerateGUID::Configure(const engine::ConfigNode& fields) {
    _gUID = fields.String("GUID", fields.String("_gUID"));
}

void GenerateGUID::Awake() {
    guidCollection_.push_back(_gUID);
    live_.push_back(this);
}

GenerateGUID::~GenerateGUID() {
    std::erase(live_, this);
}

HOLLOWMERE_REGISTER_COMPONENT(GenerateGUID)
