/*
 * Declares the fruit tree's save record and the saver that fills and applies it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "world/trees/TreeInfoSaver.h"

class TreeFruitBuildableItem;

// The fruit tree's saver: age and chopped state plus its fruit and their growth progress.
class TreeFruitInfoSaver : public TreeInfoSaver {
public:
    struct TreeFruitSaveData {
        static constexpr std::string_view TypeName = "TreeFruitInfoSaver+TreeFruitSaveData";
        // GetSaveString fills these fields by position; swapping two of the same type would still
        // compile but mix up their values.
        int32_t daysOld = 0;
        bool isChopped = false;
        int32_t fruits = 0;
        int32_t daysFruitGrows = 0;
        template <class V>
        void Visit(V& v) {
            // The fields are passed by reference, so a visitor can fill them as well as read them.
            // The names identify the values in saved data and must stay stable for existing saves.
            v("daysOld", daysOld);
            v("isChopped", isChopped);
            v("fruits", fruits);
            v("daysFruitGrows", daysFruitGrows);
        }
    };

    engine::Ref<TreeFruitBuildableItem> treeFruitBuildableItem;

    void Awake() override;
    std::string GetSaveString() const override;
    bool LoadFromString(const std::string& text) override;
};
