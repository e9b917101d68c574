/*
 * Saves the amounts held by a currency owner as ID and amount records, and puts them back on load.
 * Awake settles which owner is used, and both directions work on that one reference. A load
 * resolves the whole saved list first and changes the owner only at the end, either replacing or
 * adding to what it holds.
 */
#include "items/save/CurrencyOwnerSaver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvRegistry.h"

std::string CurrencyOwnerSaver::ISaveableName() const {
    return gameObject().name();
}

void CurrencyOwnerSaver::Configure(const engine::ConfigNode& fields) {
    fields.Reference("m_CurrencyOwner", m_CurrencyOwner);
    m_Additive = fields.Bool("m_Additive", m_Additive);
}

void CurrencyOwnerSaver::Awake() {
    // A missing ID is only logged; the rest of the setup still runs.
    if (!BeginRecord(*this))
        engine::Log::Error("CurrencyOwnerSaver on " + gameObject().name() +
                           " has no unique ID; the money cannot be saved apart");
    // A reference set by Configure wins over the owner found on this object.
    if (!m_CurrencyOwner) m_CurrencyOwner = GetComponent<engine::InvCurrencyOwner>();
}

std::shared_ptr<GameObjectSave> CurrencyOwnerSaver::ISaveableSave() {
    // Without its purse the saver has nothing to say; an empty list would empty the money.
    if (!m_CurrencyOwner) return nullptr;
    SceneSave scene;
    // The list is optional, and emplace marks it as present even when no currency follows. The
    // load tells a missing list, which keeps the money, from an empty one, which clears it unless
    // m_Additive is set.
    auto& records = scene.currencyOwnerSaveData.CurrencyAmounts.emplace();
    for (const engine::InvCurrencyAmount& amount : m_CurrencyOwner->CurrencyAmounts()) {
        if (!amount.currency) continue;
        // The record stores 32 bits: 3000000000 is written as 2147483647, and -5 as 0.
        const int64_t clamped = std::clamp<int64_t>(amount.amount, 0, std::numeric_limits<int32_t>::max());
        records.push_back({amount.currency->ID(), static_cast<int32_t>(clamped), ""});
    }
    ReplaceSceneRecord(PersistentSceneKey, std::move(scene));
    return gameObjectSave;
}

void CurrencyOwnerSaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    const SceneSave* scene = (*found)->sceneData.Find(PersistentSceneKey);
    if (!scene) return;
    // The loaded record is adopted before the owner is checked, so it is taken over even when
    // there is no money to restore.
    gameObjectSave = *found;
    if (!m_CurrencyOwner) return;
    const auto& saved = scene->currencyOwnerSaveData.CurrencyAmounts;
    if (!saved) {
        engine::Log::Warning("Loading " + ISaveableName() + ": no money record; the money stays as it is");
        return;
    }
    // Unknown currencies and negative amounts are left out one by one, so a bad entry does not
    // cost the others.
    engine::InvCurrencyAmounts amounts;
    for (const engine::InvIdAmountRecord& record : *saved) {
        const engine::InvCurrency* currency = engine::InvRegistry::GetCurrency(record.ID);
        if (!currency) {
            engine::Log::Warning("Saved Currency ID " + std::to_string(record.ID) +
                                 " could not be retrieved from the Inventory System Manager.");
            continue;
        }
        if (record.Amount < 0) {
            engine::Log::Warning("Loading " + ISaveableName() + ": a negative amount of " + currency->name() +
                                 " was skipped");
            continue;
        }
        amounts.amounts.push_back({currency, record.Amount});
    }
    // Runs after all the returns above, so a load without a money record never empties the owner.
    // With 10 held and 30 saved, replacing gives 30 and m_Additive gives 40.
    if (!m_Additive) m_CurrencyOwner->RemoveAll(false);
    m_CurrencyOwner->AddCurrency(amounts, 1, true);
}

HOLLOWMERE_REGISTER_COMPONENT(CurrencyOwnerSaver)
