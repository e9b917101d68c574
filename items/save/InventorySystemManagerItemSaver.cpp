/*
 * Keeps a list of item IDs per saver key and turns those lists into stored item records and back.
 * On save, the IDs are resolved through the item register onto a stack, nested items join them,
 * and the records are packed as JSON into one or more strings of a scene record. On load, the
 * strings are joined into one list, the items are made in two passes, and changed IDs go into a
 * map that nested item lists and later callers consult. Lists must therefore be set before
 * ISaveableSave runs, and new IDs asked for only after ISaveableLoad.
 */
#include "items/save/InventorySystemManagerItemSaver.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvAttribute.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"

namespace {

// The entries of the item's own attributes that list item objects.
template <class F>
void ForEachOwnItemAmounts(const engine::InvItem& item, F&& f) {
    // Only overridden attributes are walked; a list the item merely inherits from its definition
    // is not visited. The callback receives references into the item itself, so it must not change
    // the overrides during the walk.
    for (const auto& attribute : item.OverriddenAttributes().values()) {
        const engine::InvAttributeValue& value = attribute.second;
        if (value.type() != engine::InvAttributeType::ItemAmounts) continue;
        if (const auto* entries = value.As<std::vector<engine::InvNamedAmount>>()) f(attribute.first, *entries);
    }
}

// The overrides a saved item carries; broken ones are logged and left out.
engine::InvAttributeCollection SavedOverrides(const engine::InvItemRecord& record) {
    engine::InvAttributeCollection overrides;
    for (const engine::InvItemAttributeRecord& a : record.attributes) {
        engine::InvAttributeValue value;
        std::string error;
        if (!engine::InvDatabaseLoader::ParseAttributeValue(a.kind, a.value, value, error)) {
            engine::Log::Error("InventorySystemManagerItemSaver: attribute '" + a.name + "' of " + record.name +
                               " skipped: " + error);
            continue;
        }
        overrides.Set(a.name, std::move(value));
    }
    return overrides;
}

}  // namespace

void InventorySystemManagerItemSaver::SetItemsToSave(const std::string& saverFullKey,
                                                     std::span<const uint32_t> itemIDs) {
    if (!m_SaversItemIDs) m_SaversItemIDs.emplace();
    // Copied before any entry is touched, because the span may view an entry's own list, such as
    // the one ItemsToSave returns.
    const std::vector<uint32_t> ids(itemIDs.begin(), itemIDs.end());
    bool matched = false;
    // The loop does not stop at the first match, so if a key occurs twice both entries end up with
    // the same IDs.
    for (SaverItemsIDs& entry : *m_SaversItemIDs) {
        if (entry.SaverFullKey != saverFullKey) continue;
        entry.ItemIDs = ids;
        matched = true;
    }
    if (!matched) m_SaversItemIDs->push_back({saverFullKey, ids});
}

void InventorySystemManagerItemSaver::RemoveKey(const std::string& saverFullKey) {
    if (!m_SaversItemIDs) return;
    const auto it = std::find_if(m_SaversItemIDs->begin(), m_SaversItemIDs->end(),
                                 [&](const SaverItemsIDs& entry) { return entry.SaverFullKey == saverFullKey; });
    // Erasing the last entry leaves an empty list rather than no list; ISaveableSave treats both
    // alike and removes the stored record.
    if (it != m_SaversItemIDs->end()) m_SaversItemIDs->erase(it);
}

const std::vector<uint32_t>& InventorySystemManagerItemSaver::ItemsToSave(const std::string& saverFullKey) const {
    // Gives an unknown key something lasting to refer to. The reference returned for a known key
    // lasts only until the registrations change, since SetItemsToSave and RemoveKey can overwrite
    // or move the entries.
    static const std::vector<uint32_t> none;
    if (!m_SaversItemIDs) return none;
    for (const SaverItemsIDs& entry : *m_SaversItemIDs)
        if (entry.SaverFullKey == saverFullKey) return entry.ItemIDs;
    return none;
}

std::vector<uint32_t> InventorySystemManagerItemSaver::AllItemIDsToSave() const {
    std::vector<uint32_t> all;
    if (!m_SaversItemIDs) return all;
    // Filters repeats while the vector keeps the order: with one saver listing 3, 5 and the next
    // 5, 2, the result is 3, 5, 2.
    std::unordered_set<uint32_t> seen;
    for (const SaverItemsIDs& entry : *m_SaversItemIDs)
        for (uint32_t id : entry.ItemIDs)
            if (seen.insert(id).second) all.push_back(id);
    return all;
}

std::pair<bool, uint32_t> InventorySystemManagerItemSaver::TryToGetNewIDForBrokenItemsOnLoad(uint32_t oldID) const {
    const auto it = newItemIDforBrokenItemsOnLoad.find(oldID);
    // The 0 is only a filler; callers must test the flag and keep the old ID when it is false.
    if (it == newItemIDforBrokenItemsOnLoad.end()) return {false, 0};
    return {true, it->second};
}

void InventorySystemManagerItemSaver::AddNestedItemsToSave(const engine::InvItem& item, CollectionStack& stack) {
    ForEachOwnItemAmounts(item, [&](const std::string&, const std::vector<engine::InvNamedAmount>& entries) {
        for (const engine::InvNamedAmount& entry : entries) {
            // Without an item ID an entry means its definition's own item, which is never saved.
            if (entry.itemID == 0) continue;
            std::shared_ptr<engine::InvItem> nested = engine::InvRegistry::GetItem(entry.itemID);
            // An ID the register does not know has no object to write, so the entry is passed
            // over.
            if (!nested) continue;
            // During a save the stack's items are also in collected_; a caller of its own has only
            // the stack.
            const bool onStack = collected_.empty() ? std::find(stack.begin(), stack.end(), nested) != stack.end()
                                                    : !collected_.insert(nested.get()).second;
            if (onStack) continue;
            // The stack shares ownership of the object, which keeps the raw pointer in collected_
            // valid for the rest of the save.
            stack.push_back(std::move(nested));
        }
    });
}

void InventorySystemManagerItemSaver::LoadNestedItems(const std::vector<std::shared_ptr<engine::InvItem>>& items) {
    for (const auto& item : items) {
        if (!item) continue;
        // New lists are held back until the walk is over, because OverrideAttribute writes to the
        // same overrides that are being walked.
        std::vector<std::pair<std::string, std::vector<engine::InvNamedAmount>>> relinked;
        ForEachOwnItemAmounts(*item, [&](const std::string& name, const std::vector<engine::InvNamedAmount>& entries) {
            std::vector<engine::InvNamedAmount> updated = entries;
            bool changed = false;
            for (engine::InvNamedAmount& entry : updated) {
                if (entry.itemID == 0) continue;
                uint32_t id = entry.itemID;
                // The map is consulted first, since the old ID may be unknown to the register or
                // belong to another item. With 12 mapped to 40, an entry for 12 is looked up as 40
                // and then rewritten to 40.
                if (const auto [found, newID] = TryToGetNewIDForBrokenItemsOnLoad(id); found) id = newID;
                const std::shared_ptr<engine::InvItem> registered = engine::InvRegistry::GetItem(id);
                // Without a registered object there is nothing to point at, so the entry keeps its
                // saved ID and name.
                if (!registered) continue;
                const std::string& definitionName = registered->GetItemDefinition().name();
                // An entry can also need updating when its ID still holds but the definition's
                // name differs; only when both agree is it left alone, which spares the item a
                // needless override.
                if (id == entry.itemID && definitionName == entry.name) continue;
                entry.itemID = id;
                entry.name = definitionName;
                changed = true;
            }
            if (changed) relinked.emplace_back(name, std::move(updated));
        });
        for (auto& [name, entries] : relinked)
            item->OverrideAttribute(name, engine::InvAttributeValue(engine::InvAttributeType::ItemAmounts, entries));
    }
}

std::string InventorySystemManagerItemSaver::ISaveableName() const {
    return gameObject().name();
}

void InventorySystemManagerItemSaver::Configure(const engine::ConfigNode& fields) {
    // The current value serves as the fallback, so a field absent from the content leaves the
    // member's default in force.
    m_UsingNestedItems = fields.Bool("m_UsingNestedItems", m_UsingNestedItems);
    m_SaveItemNames = fields.Bool("m_SaveItemNames", m_SaveItemNames);
}

void InventorySystemManagerItemSaver::Awake() {
    SaveableManager::Awake();
    // Only the instance in charge installs the listing function; the base Awake has to run first
    // for this test to have an answer.
    if (!IsTheInstance()) return;
    GameSave::describeItemSaverRecord = &InventorySystemManagerItemSaver::DescribeRecord;
}

// ISaveableLoad finds its record by the unique ID, so without one there is no key to look under.
void InventorySystemManagerItemSaver::OnNoUniqueID() {
    engine::Log::Error("InventorySystemManagerItemSaver on " + gameObject().name() +
                       " has no unique ID; the item objects cannot be saved");
}

std::shared_ptr<GameObjectSave> InventorySystemManagerItemSaver::ISaveableSave() {
    const std::string sceneKey(PersistentSceneKey);
    if (!gameObjectSave) gameObjectSave = std::make_shared<GameObjectSave>();
    // With no saver registered, the old record is removed so that item objects from an earlier
    // save do not linger in the file.
    if (!m_SaversItemIDs || m_SaversItemIDs->empty()) {
        gameObjectSave->sceneData.Remove(sceneKey);
        return gameObjectSave;
    }

    CollectionStack stack;
    collected_.clear();
    // Holds each listed ID, even one with no live object; the kept records below are checked
    // against it.
    std::unordered_set<uint32_t> registered;
    for (const SaverItemsIDs& entry : *m_SaversItemIDs) {
        for (uint32_t id : entry.ItemIDs) {
            registered.insert(id);
            std::shared_ptr<engine::InvItem> item = engine::InvRegistry::GetItem(id);
            // An object listed by two savers, or already pulled in as a nested item, goes on the
            // stack once.
            if (!item || !collected_.insert(item.get()).second) continue;
            stack.push_back(item);
            if (m_UsingNestedItems) AddNestedItemsToSave(*item, stack);
        }
    }
    // Emptied again because AddNestedItemsToSave reads an empty set as a sign that its caller has
    // only the stack to compare with.
    collected_.clear();

    ItemsSaveData data;
    data.Items.reserve(stack.size());
    std::unordered_set<uint32_t> written;
    // Written from the top of the stack down. If 7 holds a nested 9 and 8 is registered next, the
    // stack is 7, 9, 8 and the file order is 8, 9, 7, so an item collected through another
    // precedes it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        data.Items.push_back(engine::InvItemRecord::FromItem(**it));
        written.insert((*it)->ID());
    }
    // A kept record goes out again only while its ID is still listed and no live object was
    // written under that ID; a live object takes precedence.
    for (const engine::InvItemRecord& kept : unrebuilt_.Of(sceneKey))
        if (registered.count(kept.ID) && written.insert(kept.ID).second) data.Items.push_back(kept);
    data.SaversItemIDs = *m_SaversItemIDs;
    std::vector<std::string> parts;
    try {
        Pack(data, parts);
    } catch (const engine::InvPayloadError& e) {
        engine::Log::Error("Saving " + ISaveableName() + ": the item objects cannot be stored (" + e.what() +
                           "); the last saved item objects are kept");
        // The scene record has not been touched yet, so the earlier one survives whole; parts
        // packed before the failure are dropped with the local vector.
        return gameObjectSave;
    }
    SceneSave scene;
    // Built as a new record and swapped in whole, so that a save with fewer parts leaves no
    // higher-numbered part of the previous one for the load to pick up.
    for (size_t i = 0; i < parts.size(); ++i) scene.Strings().Set(PartKey(i), std::move(parts[i]));
    ReplaceSceneRecord(sceneKey, std::move(scene));
    m_CurrentSaveData = std::move(data);
    return gameObjectSave;
}

void InventorySystemManagerItemSaver::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found || !*found) return;
    gameObjectSave = *found;
    const std::string sceneKey(PersistentSceneKey);
    const std::string* text = FindSceneString(sceneKey, SAVE_DATA_KEY);
    // A blank string counts as no record: the load ends here without an error and the registered
    // items stay untouched.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return;

    // Translations from an earlier load must not be applied to the IDs of this one.
    newItemIDforBrokenItemsOnLoad.clear();
    ItemsSaveData data;
    if (!ReadSceneRecord(sceneKey, SAVE_DATA_KEY, data, [&](const std::string& error) {
            return "Loading " + ISaveableName() + ": the item objects are not readable (" + error +
                   "); the items keep their new-game state";
        }))
        return;
    // Parts are numbered without gaps, so the first missing key ends the loop. An unreadable part
    // is skipped but does not stop the ones after it from being read.
    for (size_t i = 1; FindSceneString(sceneKey, PartKey(i)); ++i) {
        ItemsSaveData part;
        if (!ReadSceneRecord(sceneKey, PartKey(i), part, [&](const std::string& error) {
                return "Loading " + ISaveableName() + ": part " + std::to_string(i) +
                       " of the item objects is not readable (" + error + "); its items are left out";
            }))
            continue;
        for (auto& item : part.Items) data.Items.push_back(std::move(item));
        for (auto& entry : part.SaversItemIDs) data.SaversItemIDs.push_back(std::move(entry));
    }

    m_SaversItemIDs = data.SaversItemIDs;
    unrebuilt_.BeginRestore(sceneKey);
    // Sized up front so that slot i belongs to saved item i, although superseded items are filled
    // in later.
    loadedItems_.assign(data.Items.size(), nullptr);
    // Replacements take fresh IDs, so they are made once every saved ID is registered: a fresh
    // ID can then not be one that a later saved item brings.
    std::vector<size_t> superseded;
    for (size_t i = 0; i < data.Items.size(); ++i) {
        if (IsSuperseded(data.Items[i])) {
            superseded.push_back(i);
            continue;
        }
        loadedItems_[i] = LoadItem(data.Items[i]);
        // A null here means that no item was made; the record is kept so that ISaveableSave can
        // write it back.
        if (!loadedItems_[i]) unrebuilt_.Keep(data.Items[i]);
    }
    for (size_t i : superseded) loadedItems_[i] = ReplaceSuperseded(data.Items[i]);
    m_CurrentSaveData = std::move(data);
    // Runs last because entries may refer to items anywhere in the list, including replacements
    // whose new IDs have only just been mapped.
    if (m_UsingNestedItems) LoadNestedItems(loadedItems_);
}

bool InventorySystemManagerItemSaver::IsSuperseded(const engine::InvItemRecord& record) {
    const engine::InvItemDefinition* byID = engine::InvRegistry::GetItemDefinition(record.definitionID);
    // True when, say, a record names definition 50 as Lamp but 50 is now called Lantern. A missing
    // definition or an empty saved name gives false, which sends the record to LoadItem instead.
    return byID && !record.name.empty() && byID->name() != record.name;
}

std::shared_ptr<engine::InvItem> InventorySystemManagerItemSaver::LoadItem(const engine::InvItemRecord& record) {
    const engine::InvItemDefinition* definition = engine::InvRegistry::GetItemDefinition(record.definitionID);
    // The ID is tried first; the name is the fallback for a definition that still exists under
    // another ID.
    if (!definition && !record.name.empty())
        definition = engine::InvRegistry::GetItemDefinition(std::string_view(record.name));
    if (!definition) {
        engine::Log::Error("InventorySystemManagerItemSaver: " + record.name + " (" + std::to_string(record.ID) +
                           ") has no item definition; it is kept for the next save");
        return nullptr;
    }
    std::shared_ptr<engine::InvItem> item = MergeOrRegister(record, *definition);
    // The result can bear another ID, for instance when an immutable definition yields its shared
    // default item; the map lets holders of the saved ID find it.
    if (item && item->ID() != record.ID) newItemIDforBrokenItemsOnLoad[record.ID] = item->ID();
    return item;
}

std::shared_ptr<engine::InvItem> InventorySystemManagerItemSaver::ReplaceSuperseded(
    const engine::InvItemRecord& record) {
    // Dereferenced without a test: call this only for a record that passed IsSuperseded, which
    // proves that the definition exists and the saved name is not empty.
    const engine::InvItemDefinition& current = *engine::InvRegistry::GetItemDefinition(record.definitionID);
    engine::Log::Warning("InventorySystemManagerItemSaver: " + record.name + " was superseded by " +
                         current.DefaultItem()->name());
    // The definition of the saved name when there still is one (its ID changed), else the one
    // that now holds the saved definition ID.
    const engine::InvItemDefinition* named = engine::InvRegistry::GetItemDefinition(std::string_view(record.name));
    const engine::InvItemDefinition& definition = named ? *named : current;
    // A mutable definition gets its own new object with the saved overrides; an immutable one has
    // a single default item, so the overrides are not applied.
    std::shared_ptr<engine::InvItem> item = definition.IsMutable()
                                                ? engine::InvRegistry::CreateItem(definition, SavedOverrides(record))
                                                : definition.DefaultItem();
    if (!item) return nullptr;
    // The default item of an immutable definition is shared, so it is not renamed for the sake of
    // one record.
    if (definition.IsMutable() && m_SaveItemNames) item->SetName(record.name);
    newItemIDforBrokenItemsOnLoad[record.ID] = item->ID();
    return item;
}

std::shared_ptr<engine::InvItem> InventorySystemManagerItemSaver::MergeOrRegister(
    const engine::InvItemRecord& record, const engine::InvItemDefinition& definition) {
    if (!definition.IsMutable()) return definition.DefaultItem();
    // Built under the saved ID but outside the register; it either lends its values to the object
    // already there or is registered itself.
    auto loaded = std::make_shared<engine::InvItem>(record.ID, definition);
    const engine::InvAttributeCollection overrides = SavedOverrides(record);
    for (const auto& [name, value] : overrides.values()) loaded->OverrideAttribute(name, value);
    // Initialising a saved item gives it its definition's name; the saved name is written back.
    if (m_SaveItemNames && !record.name.empty()) loaded->SetName(record.name);

    std::shared_ptr<engine::InvItem> registered = engine::InvRegistry::GetItem(record.ID);
    // An ID the new game gave to an item of another definition is not that item: the saved one
    // is registered afresh rather than poured into it.
    if (registered && &registered->GetItemDefinition() == &definition) {
        if (m_SaveItemNames) registered->SetName(loaded->name());
        // The values are poured into the existing object instead of replacing it, so pointers
        // already held to that object see the loaded state.
        if (!registered->ValueEquivalentTo(*loaded))
            for (const auto& [name, value] : loaded->OverriddenAttributes().values())
                registered->OverrideAttribute(name, value);
        return registered;
    }
    // Callers must use the returned object and its ID, as loaded has been moved from; LoadItem
    // compares that ID with the saved one.
    return engine::InvRegistry::RegisterItem(std::move(loaded));
}

std::string InventorySystemManagerItemSaver::PartKey(size_t part) {
    // The first part has the bare key, so a payload that fits in one string is stored under the
    // same key as the first of several.
    return part == 0 ? std::string(SAVE_DATA_KEY) : std::string(SAVE_DATA_KEY) + std::to_string(part);
}

void InventorySystemManagerItemSaver::Pack(const ItemsSaveData& data, std::vector<std::string>& parts) {
    try {
        parts.push_back(engine::inv::WrapToJson(data));
        return;
    } catch (const engine::InvPayloadError&) {
        // A single entry cannot be divided, so the error goes on to ISaveableSave, which then
        // keeps the previous record.
        if (data.Items.size() + data.SaversItemIDs.size() <= 1) throw;
    }
    // Two entries of a large payload can share a hash; halves are packed apart, in order.
    ItemsSaveData first, second;
    // Items are halved first: five become two and three, and the saver lists all travel with the
    // first half, so none is stored twice.
    if (data.Items.size() > 1) {
        const auto half = data.Items.begin() + static_cast<std::ptrdiff_t>(data.Items.size() / 2);
        first.Items.assign(data.Items.begin(), half);
        second.Items.assign(half, data.Items.end());
        first.SaversItemIDs = data.SaversItemIDs;
    } else {
        const auto half = data.SaversItemIDs.begin() +
                          static_cast<std::ptrdiff_t>(std::max<size_t>(data.SaversItemIDs.size() / 2, 1));
        first.Items = data.Items;
        first.SaversItemIDs.assign(data.SaversItemIDs.begin(), half);
        second.SaversItemIDs.assign(half, data.SaversItemIDs.end());
    }
    // The first half is packed completely before the second, so reading the parts by number
    // restores the original order of items.
    Pack(first, parts);
    Pack(second, parts);
}

std::string InventorySystemManagerItemSaver::DescribeRecord(const std::string& payload) {
    ItemsSaveData data;
    const auto read = engine::inv::UnwrapFromJson(payload, data);
    // An unreadable payload yields a line with the reason, so the dump can carry on.
    if (!read) return "         (not an item objects record: " + read.error + ")\n";
    std::string out;
    for (const engine::InvItemRecord& item : data.Items) {
        out += "         item " + std::to_string(item.ID) + " " + item.name + " (definition " +
               std::to_string(item.definitionID) + ")";
        for (const engine::InvItemAttributeRecord& a : item.attributes) out += " " + a.name + "=" + a.value;
        out += "\n";
    }
    for (const SaverItemsIDs& saver : data.SaversItemIDs) {
        out += "         saver " + saver.SaverFullKey + ":";
        for (uint32_t id : saver.ItemIDs) out += " " + std::to_string(id);
        out += "\n";
    }
    return out;
}

HOLLOWMERE_REGISTER_COMPONENT(InventorySystemManagerItemSaver)
