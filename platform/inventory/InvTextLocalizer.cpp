#include "platform/inventory/InvTextLocalizer.h"

namespace engine {

namespace {

const InvTextLocalizer*& Installed() {
    static const InvTextLocalizer* localizer = nullptr;
    return localizer;
}

}  // namespace

InvTextLocalizer::~InvTextLocalizer() {
    Uninstall(this);
}

void InvTextLocalizer::Install(const InvTextLocalizer* localizer) {
    Installed() = localizer;
}

void InvTextLocalizer::Uninstall(const InvTextLocalizer* localizer) {
    if (Installed() == localizer) Installed() = nullptr;
}

const InvTextLocalizer* InvTextLocalizer::Current() {
    return Installed();
}

std::string InvTextLocalizer::Localize(std::string_view key) {
    const InvTextLocalizer* localizer = Installed();
    return localizer ? localizer->GetText(key) : std::string(key);
}

std::string InvTextLocalizer::LocalizeItemName(std::string_view itemName) {
    const InvTextLocalizer* localizer = Installed();
    return localizer ? localizer->GetItemName(itemName) : std::string(itemName);
}

}  // namespace engine
