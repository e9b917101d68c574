#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class InvItem;
class InvItemCollection;

// One stack of a collection: an item and how many of it. Owned by its collection; never holds
// more than the item definition's stack size limit.
class InvItemStack {
public:
    InvItemStack(uint32_t id, std::shared_ptr<InvItem> item, int32_t amount,
                 std::weak_ptr<InvItemCollection> collection)
        : id_(id), item_(std::move(item)), amount_(amount), collection_(std::move(collection)) {}

    // Unique per stack for the run (not saved).
    uint32_t ID() const { return id_; }
    const std::shared_ptr<InvItem>& Item() const { return item_; }
    int32_t Amount() const { return amount_; }
    InvItemCollection* ItemCollection() const { return collection_.lock().get(); }
    std::shared_ptr<InvItemCollection> ItemCollectionShared() const { return collection_.lock(); }
    bool IsEmpty() const { return !item_ || amount_ <= 0; }

    // Collection internals.
    void SetAmount(int32_t amount) { amount_ = amount; }
    void Detach() { collection_.reset(); }

private:
    uint32_t id_;
    std::shared_ptr<InvItem> item_;
    int32_t amount_;
    std::weak_ptr<InvItemCollection> collection_;
};

}  // namespace engine
