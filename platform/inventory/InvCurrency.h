#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A coin kind. A currency with a parent is worth `rate` of its parent ("Silver" = 100 "Bronze");
// the root (no parent) is the unit totals are given in.
class InvCurrency {
public:
    InvCurrency(uint32_t id, std::string name) : id_(id), name_(std::move(name)) {}

    uint32_t ID() const { return id_; }
    const std::string& name() const { return name_; }
    const InvCurrency* Parent() const { return parent_; }
    uint64_t Rate() const { return rate_; }
    // Value of one coin in the root currency.
    uint64_t ValueInRoot() const;

    void SetParent(const InvCurrency* parent, uint64_t rate) {
        parent_ = parent;
        rate_ = rate == 0 ? 1 : rate;
    }

private:
    uint32_t id_;
    std::string name_;
    const InvCurrency* parent_ = nullptr;
    uint64_t rate_ = 1;
};

struct InvCurrencyAmount {
    const InvCurrency* currency = nullptr;
    int64_t amount = 0;
    bool operator==(const InvCurrencyAmount&) const = default;
};

struct InvCurrencyAmounts {
    std::vector<InvCurrencyAmount> amounts;

    size_t size() const { return amounts.size(); }
    bool empty() const { return amounts.empty(); }
    auto begin() const { return amounts.begin(); }
    auto end() const { return amounts.end(); }
    // Amount of that currency (0 when absent).
    int64_t AmountOf(const InvCurrency& currency) const;
    // Sum of every entry in the root currency; negative entries count as 0.
    uint64_t TotalInRoot() const;
    bool operator==(const InvCurrencyAmounts&) const = default;
};

}  // namespace engine
