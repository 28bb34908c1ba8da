#include "game/framework/ObjectWait.h"

#include <vector>

#include "game/framework/LogPrinter.h"

namespace framework {

void detail::LogDuplicateWait(std::string_view typeName) {
    LogPrinter::Error("a wait is already pending: " + std::string(typeName));
}

void ObjectWaitAwakeSystem::Awake(ObjectWait& self) {
    self.tcss.Clear();
}

void ObjectWaitDestroySystem::Destroy(ObjectWait& self) {
    // A snapshot: the waiters resume inside SetResult and may start new waits.
    std::vector<std::shared_ptr<detail::IDestroyRun>> pending;
    for (const auto& entry : self.tcss)
        pending.push_back(entry.value);
    self.tcss.Clear();
    for (const std::shared_ptr<detail::IDestroyRun>& callback : pending)
        callback->SetResult();
}

} // namespace framework
