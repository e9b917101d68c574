#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BrindleMark::Quest {
class QuestStatus;
}

// The saved state of one held quest, in the book's order.
struct QuestSaveStatus {
    static constexpr std::string_view TypeName = "QuestSaveStatus";

    std::string id;
    bool isFinished = false;
    // Each objective's revealed flag at save time.
    std::vector<bool> active;
    std::vector<int32_t> objectiveStatuses;

    // The empty record a reader fills.
    QuestSaveStatus() = default;
    explicit QuestSaveStatus(const BrindleMark::Quest::QuestStatus& status);

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("isFinished", isFinished);
        v("active", active);
        v("objectiveStatuses", objectiveStatuses);
    }
};
