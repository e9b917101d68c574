#include "platform/inventory/InvCurrency.h"

#include <limits>

namespace engine {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Money saturates instead of wrapping: a wrapped total would turn a fortune into pennies.
uint64_t SaturatingMul(uint64_t a, uint64_t b) {
    return a != 0 && b > kMax / a ? kMax : a * b;
}

}  // namespace

uint64_t InvCurrency::ValueInRoot() const {
    uint64_t value = 1;
    int depth = 0;
    // The loader refuses cycles; the depth bound keeps a hand-built one finite.
    for (const InvCurrency* c = this; c && c->parent_ && depth < 64; c = c->parent_, ++depth)
        value = SaturatingMul(value, c->rate_);
    return value;
}

int64_t InvCurrencyAmounts::AmountOf(const InvCurrency& currency) const {
    int64_t total = 0;
    for (const auto& entry : amounts)
        if (entry.currency == &currency) total += entry.amount;
    return total;
}

uint64_t InvCurrencyAmounts::TotalInRoot() const {
    uint64_t total = 0;
    for (const auto& entry : amounts) {
        if (!entry.currency || entry.amount <= 0) continue;
        const uint64_t value = SaturatingMul(static_cast<uint64_t>(entry.amount), entry.currency->ValueInRoot());
        total = value > kMax - total ? kMax : total + value;
    }
    return total;
}

}  // namespace engine
