#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/GeneratedUniqueID.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class TreeBuildableItem;

// Turns a tree's age and chopped state into its buildable save string and back.
class TreeInfoSaver : public engine::Component, public GeneratedUniqueID {
public:
    struct SaveData {
        static constexpr std::string_view TypeName = "TreeInfoSaver+SaveData";
        int32_t daysOld = 0;
        bool isChopped = false;
        template <class V>
        void Visit(V& v) {
            v("daysOld", daysOld);
            v("isChopped", isChopped);
        }
    };

    engine::Ref<TreeBuildableItem> treeBuildableItem;

    void Awake() override;

    virtual std::string GetSaveString() const;
    // False (logged unless the text is empty) when the text holds no record of this saver's kind;
    // the tree then keeps its state.
    virtual bool LoadFromString(const std::string& text);
};
