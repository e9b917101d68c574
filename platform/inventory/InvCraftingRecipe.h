#pragma once

#include <cstdint>
#include <string>

#include "platform/inventory/InvItemAmount.h"

namespace engine {

// Ingredients in, outputs out. The main output is the first default output.
class InvCraftingRecipe {
public:
    InvCraftingRecipe(uint32_t id, std::string name) : id_(id), name_(std::move(name)) {}

    uint32_t ID() const { return id_; }
    const std::string& name() const { return name_; }
    const InvItemAmounts& Ingredients() const { return ingredients_; }
    const InvItemAmounts& DefaultOutput() const { return output_; }
    // The first output, or the empty amount.
    InvItemAmount MainOutput() const { return output_.empty() ? InvItemAmount() : output_[0]; }
    int32_t MainOutputAmount() const { return MainOutput().amount; }

    void SetIngredients(InvItemAmounts ingredients) { ingredients_ = std::move(ingredients); }
    void SetDefaultOutput(InvItemAmounts output) { output_ = std::move(output); }

private:
    uint32_t id_;
    std::string name_;
    InvItemAmounts ingredients_;
    InvItemAmounts output_;
};

}  // namespace engine
