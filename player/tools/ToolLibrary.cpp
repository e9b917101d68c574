#include "player/tools/ToolLibrary.h"

#include "player/tools/Tool.h"

std::map<std::string, std::shared_ptr<Tool>, std::less<>>& ToolLibrary::Assets() {
    static std::map<std::string, std::shared_ptr<Tool>, std::less<>> assets;
    return assets;
}

std::shared_ptr<Tool> ToolLibrary::Find(std::string_view assetName) {
    const auto it = Assets().find(assetName);
    return it == Assets().end() ? nullptr : it->second;
}

void ToolLibrary::Register(const std::string& assetName, std::shared_ptr<Tool> tool) {
    if (tool)
        Assets()[assetName] = std::move(tool);
    else
        Assets().erase(assetName);
}

void ToolLibrary::Clear() {
    Assets().clear();
}

size_t ToolLibrary::size() {
    return Assets().size();
}
