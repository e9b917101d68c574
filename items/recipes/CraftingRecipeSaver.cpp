/*
 * Copies the learned recipe IDs from the recipe manager into a save record and hands them back on
 * load. The manager owns the list; this class keeps no copy between calls.
 */
#include "items/recipes/CraftingRecipeSaver.h"

#include "items/recipes/CraftingRecipeManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

std::optional<engine::InvSerializationRecord> CraftingRecipeSaver::GetSaveData() {
    const CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    // Without a manager there is no record at all, which differs from a record with an empty list.
    if (!book) return std::nullopt;
    SaveData data;
    data.learnedRecipesIDs = book->GetLearnedRecipiesIDs();
    return engine::inv::Wrap(data);
}

void CraftingRecipeSaver::LoadData(const engine::InvSerializationRecord& payload) {
    CraftingRecipeManager* book = CraftingRecipeManager::Instance();
    if (!book) return;
    SaveData data;
    // Decoding goes into a local first, so a failed read returns before the book is touched.
    if (const auto read = engine::inv::Unwrap(payload, data); !read) {
        engine::Log::Error("Loading " + ISaveableName() + ": the recipe book record is not readable (" + read.error +
                           "); the book keeps its recipes");
        return;
    }
    book->SetLearnedRecipiesIDs(data.learnedRecipesIDs);
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingRecipeSaver)
