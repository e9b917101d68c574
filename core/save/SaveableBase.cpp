#include "core/save/SaveableBase.h"

#include "core/save/SaveLoadManager.h"

void SaveableBase::ISaveableRegister() {
    if (auto* manager = SaveLoadManager::Instance()) manager->Register(this);
}

void SaveableBase::ISaveableDeregister() {
    if (auto* manager = SaveLoadManager::Instance()) manager->Deregister(this);
}
