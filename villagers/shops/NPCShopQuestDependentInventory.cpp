/*
 * Supplies shop stock that depends on finished quests. Configure loads the pairs of quest and
 * items, and each call to GetConditionDependentItemsForShop rebuilds the list from the current
 * quest states, so a quest finished in between counts at the next call.
 */
#include "villagers/shops/NPCShopQuestDependentInventory.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "core/quests/QuestStatus.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCShopQuestDependentInventory)

void NPCShopQuestDependentInventory::Configure(const engine::ConfigNode& fields) {
    // Configuring again replaces the pairs instead of adding to them.
    questAndTradingItemAmounts.clear();
    const std::string where = "NPCShopQuestDependentInventory on " + gameObject().name();
    for (const engine::ConfigNode& node : fields.List("questAndTradingItemAmounts")) {
        auto quest = Quest::Quest::Load(node.String("quest"));
        // A quest that fails to load drops its whole pair, so the stored quest pointers are
        // non-null when they are looked up later.
        if (!quest) continue;
        questAndTradingItemAmounts.push_back(
            {std::move(quest), TradingItemAmount::ReadList(node, "itemAmounts", where)});
    }
}

std::vector<TradingItemAmount> NPCShopQuestDependentInventory::GetConditionDependentItemsForShop() {
    listOfQuestDependentItems.clear();
    const Quest::QuestManager* book = Quest::QuestManager::Instance();
    // Without a quest manager no quest counts as finished, and the list returned is empty.
    if (!book) return listOfQuestDependentItems;
    for (const QuestAndTradingItemAmounts& pair : questAndTradingItemAmounts) {
        const Quest::QuestStatus* status = book->GetQuestStatus(pair.quest.get());
        // A quest without a status is treated like an unfinished one.
        if (!status || !status->isFinished) continue;
        listOfQuestDependentItems.insert(listOfQuestDependentItems.end(), pair.itemAmounts.begin(),
                                         pair.itemAmounts.end());
    }
    return listOfQuestDependentItems;
}

}  // namespace BrindleMark::NPC
