#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

// Assets read from the content texts under one folder, each read once and shared by every reader.
// What was read before the content changed (a new root, texts registered by a test) is read again;
// a name that could not be read is remembered too, so its error is logged once.
template <class T>
class NamedAssets {
public:
    using Ptr = std::shared_ptr<T>;

    // `what` opens the missing-text error, e.g. "TreeInfo: no tree kind".
    NamedAssets(std::string folder, std::string what) : folder_(std::move(folder)), what_(std::move(what)) {}

    // `read(text, path)` builds the asset, or returns null after logging why it cannot.
    template <class Read>
    Ptr Load(const std::string& name, Read&& read) {
        if (version_ != Content::Version()) {
            version_ = Content::Version();
            assets_.clear();
        }
        if (const auto it = assets_.find(name); it != assets_.end()) return it->second;
        const std::string path = folder_ + name;
        Ptr asset;
        if (const std::optional<std::string> text = Content::LoadText(path))
            asset = read(*text, path);
        else
            Log::Error(what_ + " \"" + name + "\" under " + folder_);
        assets_.emplace(name, asset);
        return asset;
    }

    void Clear() { assets_.clear(); }

private:
    std::string folder_;
    std::string what_;
    uint64_t version_ = Content::Version();
    std::unordered_map<std::string, Ptr> assets_;
};

}  // namespace engine
