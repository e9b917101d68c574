#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvCurrency.h"

namespace engine {

// Money of an object. Amounts are kept canonical: one entry per database currency in database
// order, every coin below its parent's rate except the largest ("Gold"), so 150 Bronze added to
// nothing reads 1 Silver 50 Bronze. Paying takes from larger coins when the small ones run out.
// Nothing ever goes negative: a payment larger than the total is refused and changes nothing.
// Configured field: "amounts": [{"currency": "Silver", "amount": 5}, ...].
class InvCurrencyOwner : public Component {
public:
    const InvCurrencyAmounts& CurrencyAmounts() const;
    int64_t AmountOf(const InvCurrency& currency) const { return CurrencyAmounts().AmountOf(currency); }
    // Everything in the root currency ("Bronze").
    uint64_t TotalInRoot() const { return total_; }

    // Adds amounts x multiplier (a negative multiplier pays). False, unchanged, when that would
    // go below zero.
    bool AddCurrency(const InvCurrencyAmounts& amounts, int32_t multiplier = 1, bool notify = true);
    bool AddInRoot(uint64_t amount, bool notify = true);
    // Pays; false (and unchanged) when the total does not reach it.
    bool RemoveCurrency(const InvCurrencyAmounts& amounts, bool notify = true);
    bool RemoveInRoot(uint64_t amount, bool notify = true);
    bool HasCurrency(const InvCurrencyAmounts& amounts) const { return total_ >= amounts.TotalInRoot(); }
    void RemoveAll(bool notify = true);
    // Replaces the money (loading a save); negative entries count as none.
    void SetCurrencyAmounts(const InvCurrencyAmounts& amounts, bool notify = true);

    // Raised after a change made with notify (after the bus event "CurrencyOwner_OnUpdate" on
    // this component).
    InvCallbackList<> OnUpdate;

    void Configure(const ConfigNode& fields) override;
    void OnDestroy() override;

    // Canonical coins for a total in the root currency, largest first in value.
    static InvCurrencyAmounts FromRoot(uint64_t total);

private:
    void Set(uint64_t total, bool notify);

    uint64_t total_ = 0;
    mutable InvCurrencyAmounts cached_;
    mutable bool cacheValid_ = false;
};

}  // namespace engine
