#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Tool;

// The tool assets by the names items give in their "Tool" attribute. Assets are shared: every
// item naming one uses the same object. Main thread only.
class ToolLibrary {
public:
    // Null for a name no asset carries.
    static std::shared_ptr<Tool> Find(std::string_view assetName);
    // Replaces an asset of the same name.
    static void Register(const std::string& assetName, std::shared_ptr<Tool> tool);
    static void Clear();
    static size_t size();

private:
    static std::map<std::string, std::shared_ptr<Tool>, std::less<>>& Assets();
};
