/*
 * Holds an amount of money as one unsigned total in the root currency. Coin lists are converted to
 * that unit on the way in and split back into coins only when somebody reads them. Every change
 * goes through Set, which drops the cached split and, if asked, notifies listeners. Additions stop
 * at the largest value, and a removal larger than the funds is refused with the total unchanged.
 */
#include "platform/inventory/InvCurrencyOwner.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

uint64_t SaturatingMul(uint64_t a, uint64_t b) {
    // Testing by division finds the overflow before it happens; the check on a keeps the division
    // from dividing by zero.
    return a != 0 && b > kMax / a ? kMax : a * b;
}
uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return b > kMax - a ? kMax : a + b;
}

}  // namespace

// Pays out greedily from the most valuable currency down: with Silver worth 100 Bronze, 250
// becomes 2 Silver and 50 Bronze. Currencies with a count of 0 stay in the result. The division is
// sound because ValueInRoot is at least 1, as SetParent turns a rate of 0 into 1.
InvCurrencyAmounts InvCurrencyOwner::FromRoot(uint64_t total) {
    std::vector<const InvCurrency*> byValue;
    for (const auto& c : InvRegistry::Database().Currencies()) byValue.push_back(c.get());
    std::stable_sort(byValue.begin(), byValue.end(),
                     [](const InvCurrency* a, const InvCurrency* b) { return a->ValueInRoot() > b->ValueInRoot(); });
    std::vector<std::pair<const InvCurrency*, int64_t>> counts;
    for (const InvCurrency* c : byValue) {
        const uint64_t value = c->ValueInRoot();
        // Coin counts are int64, so a larger count is capped and the rest stays in total for the
        // currencies after it.
        const uint64_t count =
            std::min<uint64_t>(total / value, static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
        total -= count * value;
        counts.emplace_back(c, static_cast<int64_t>(count));
    }
    InvCurrencyAmounts out;
    // Database order, so "Bronze, Silver, Gold" read as authored.
    for (const auto& c : InvRegistry::Database().Currencies())
        for (const auto& [currency, count] : counts)
            if (currency == c.get()) out.amounts.push_back({currency, count});
    return out;
}

// The reference is to the cache itself, whose contents are replaced on the first read after a
// change. Copy it to keep an older split.
const InvCurrencyAmounts& InvCurrencyOwner::CurrencyAmounts() const {
    if (!cacheValid_) {
        cached_ = FromRoot(total_);
        cacheValid_ = true;
    }
    return cached_;
}

void InvCurrencyOwner::Set(uint64_t total, bool notify) {
    // Total and cache are updated before anyone is told, so a listener that reads the amounts sees
    // the new ones.
    total_ = total;
    cacheValid_ = false;
    if (!notify) return;
    InvEventBus::Execute(static_cast<const void*>(this), InvEventNames::CurrencyOwner_OnUpdate);
    OnUpdate.Invoke();
}

bool InvCurrencyOwner::AddCurrency(const InvCurrencyAmounts& amounts, int32_t multiplier, bool notify) {
    // Entries may be negative; sum both signs apart so no partial sum wraps.
    uint64_t plus = 0, minus = 0;
    for (const auto& entry : amounts) {
        if (!entry.currency || entry.amount == 0) continue;
        const int64_t signedCount = entry.amount;
        // An entry takes money away when exactly one of count and multiplier is negative, so
        // removing a negative entry adds money.
        const bool negative = (signedCount < 0) != (multiplier < 0);
        const uint64_t count =
            SaturatingMul(static_cast<uint64_t>(signedCount < 0 ? -signedCount : signedCount),
                          static_cast<uint64_t>(multiplier < 0 ? -static_cast<int64_t>(multiplier) : multiplier));
        const uint64_t value = SaturatingMul(count, entry.currency->ValueInRoot());
        (negative ? minus : plus) = SaturatingAdd(negative ? minus : plus, value);
    }
    // Gains are credited before the costs are checked. Removing 2 Silver and -50 Bronze from a
    // total of 100 gives 150 available against a cost of 200, so it is refused.
    const uint64_t available = SaturatingAdd(total_, plus);
    if (minus > available) return false;
    Set(available - minus, notify);
    return true;
}

bool InvCurrencyOwner::AddInRoot(uint64_t amount, bool notify) {
    Set(SaturatingAdd(total_, amount), notify);
    return true;
}

bool InvCurrencyOwner::RemoveCurrency(const InvCurrencyAmounts& amounts, bool notify) {
    return AddCurrency(amounts, -1, notify);
}

bool InvCurrencyOwner::RemoveInRoot(uint64_t amount, bool notify) {
    // Besides refusing an overdraft, this keeps the unsigned subtraction below from wrapping.
    if (amount > total_) return false;
    Set(total_ - amount, notify);
    return true;
}

void InvCurrencyOwner::RemoveAll(bool notify) {
    Set(0, notify);
}

void InvCurrencyOwner::SetCurrencyAmounts(const InvCurrencyAmounts& amounts, bool notify) {
    // Negative entries count as 0 here, whereas AddCurrency subtracts them.
    Set(amounts.TotalInRoot(), notify);
}

void InvCurrencyOwner::Configure(const ConfigNode& fields) {
    InvCurrencyAmounts amounts;
    for (const ConfigNode& entry : fields.List("amounts")) {
        const std::string name = entry.String("currency");
        if (const InvCurrency* currency = InvRegistry::GetCurrency(name))
            amounts.amounts.push_back({currency, entry.Int("amount")});
        else
            Log::Error("InvCurrencyOwner on '" + gameObject().name() + "': unknown currency '" + name + "'");
    }
    // Sets the starting amount without raising an update; entries with an unknown currency were
    // logged and left out.
    SetCurrencyAmounts(amounts, false);
}

void InvCurrencyOwner::OnDestroy() {
    InvEventBus::UnlistenAll(this);
}

HOLLOWMERE_REGISTER_COMPONENT(InvCurrencyOwner)

}  // namespace engine
