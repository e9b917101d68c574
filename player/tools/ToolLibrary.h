#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class Tool;

// The tool assets by the names items give in their "Tool" attribute. An asset is the file
// "Data/Tools/<name>": {"type": the tool kind, "useToolAnimationPause", "afterUseToolAnimationPause",
// "consumeAmountEnergyOnUseTool", "joystickDistanceModifierForSizeOne", "toolEffectInfo":
// {"effect", "offsetFromCharacterPivot", "timeDelay", "ttl"}, ...the kind's own settings}. It
// is read once, on first use, and shared: every item naming it uses the same object. A file
// that is missing, unreadable or of a kind the game does not have is logged once and names no
// tool. Main thread only.
class ToolLibrary {
public:
    static constexpr const char* kResourceFolder = "Data/Tools/";
    using Factory = std::function<std::shared_ptr<Tool>()>;

    // Null for a name no asset carries.
    static std::shared_ptr<Tool> Find(std::string_view assetName);
    // Replaces an asset of the same name.
    static void Register(const std::string& assetName, std::shared_ptr<Tool> tool);
    // Forgets every asset (loaded ones are read again on next use).
    static void Clear();
    static size_t size();

    // The tool kinds asset files may name, each registered by its own source.
    static bool RegisterKind(const std::string& kind, Factory factory);
    static bool HasKind(std::string_view kind);

    // The asset read from its file; null (logged) when it cannot be made.
    static std::shared_ptr<Tool> Load(const std::string& assetName);

private:
    static std::map<std::string, std::shared_ptr<Tool>, std::less<>>& Assets();
    static std::set<std::string, std::less<>>& Unavailable();
    static std::map<std::string, Factory, std::less<>>& Kinds();
};
