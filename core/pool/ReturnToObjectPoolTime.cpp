#include "core/pool/ReturnToObjectPoolTime.h"

#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Content.h"

namespace BrindleMark::Utils {

HOLLOWMERE_REGISTER_COMPONENT(ReturnToObjectPoolTime)

void ReturnToObjectPoolTime::Configure(const engine::ConfigNode& fields) {
    time = fields.Float("time");
}

void ReturnToObjectPoolTime::OnEnable() {
    if (!wfs) wfs.emplace(time);
    cr = StartRoutine(ReturnAfterTime());
}

engine::Routine ReturnToObjectPoolTime::ReturnAfterTime() {
    co_await *wfs;
    ObjectPoolManager::Instance().Release(&gameObject());
}

}  // namespace BrindleMark::Utils
