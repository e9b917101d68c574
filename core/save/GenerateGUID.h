#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

// The unique ID that names a saveable object: a random version-4 UUID in its 36-character
// text form, authored with the scene or template, or drawn for objects made at run time.
class GenerateGUID : public engine::Component {
public:
    const std::string& GUID() const { return _gUID; }
    // Ignored when another live object already holds the value; one whose destruction is
    // pending (this frame) no longer counts.
    void SetGUID(const std::string& value);
    // Draws an ID only when there is none.
    void Generate();
    void ForceGenerate();

    static const std::vector<std::string>& guidCollection() { return guidCollection_; }
    static bool IsHeldByLiveObject(const std::string& id, const GenerateGUID* except);
    static std::string NewUuidText();

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    ~GenerateGUID() override;

private:
    std::string GenerateInternal() const;

    std::string _gUID;
    static inline std::vector<std::string> guidCollection_;
    static inline std::vector<GenerateGUID*> live_;
};
