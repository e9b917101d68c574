#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class InvItem;
class InvItemDefinition;

// An item with an amount, e.g. a recipe ingredient or a yield.
struct InvItemAmount {
    std::shared_ptr<InvItem> item;
    int32_t amount = 0;

    InvItemAmount() = default;
    InvItemAmount(std::shared_ptr<InvItem> i, int32_t a) : item(std::move(i)), amount(a) {}
    // The definition's default item; a null definition gives the empty amount.
    InvItemAmount(const InvItemDefinition* definition, int32_t a);

    bool IsEmpty() const { return !item || amount <= 0; }
    const InvItemDefinition* Definition() const;
    bool operator==(const InvItemAmount& other) const { return item == other.item && amount == other.amount; }
};

struct InvItemAmounts {
    std::vector<InvItemAmount> amounts;

    size_t size() const { return amounts.size(); }
    bool empty() const { return amounts.empty(); }
    const InvItemAmount& operator[](size_t i) const { return amounts[i]; }
    auto begin() const { return amounts.begin(); }
    auto end() const { return amounts.end(); }
    void Add(InvItemAmount amount) { amounts.push_back(std::move(amount)); }
    bool operator==(const InvItemAmounts&) const = default;
};

}  // namespace engine
