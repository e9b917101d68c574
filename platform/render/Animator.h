#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// The parameters an object's animation reads: bools, numbers and triggers by hashed name.
// Headless there are no clips; the animator keeps its parameters and the triggers set, in order.
class Animator : public Component {
public:
    // 32-bit FNV-1a of the name's bytes: stable across runs, as the game's constants expect.
    static int StringToHash(std::string_view name);

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Whether the trigger is set and not yet consumed or reset.
    bool IsTriggerSet(int id) const;
    // Every trigger set, first to last (kept to the latest kMaxHistory).
    const std::vector<int>& triggerHistory() const { return history_; }
    void ClearTriggerHistory() { history_.clear(); }

    void SetBool(int id, bool value) { bools_[id] = value; }
    bool GetBool(int id) const;
    void SetFloat(int id, float value) { floats_[id] = value; }
    float GetFloat(int id) const;
    void SetInteger(int id, int value) { ints_[id] = value; }
    int GetInteger(int id) const;

    static constexpr size_t kMaxHistory = 256;

private:
    std::map<int, bool> bools_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, bool> triggers_;
    std::vector<int> history_;
};

}  // namespace engine
