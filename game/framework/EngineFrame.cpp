#include "game/framework/EngineFrame.h"

#include <utility>

namespace framework::EngineFrame {

namespace {

DeltaTimeSource& Source() {
    static DeltaTimeSource source;
    return source;
}

} // namespace

void InstallDeltaTimeSource(DeltaTimeSource source) {
    Source() = std::move(source);
}

float DeltaTime() {
    return Source() ? Source()() : 0.0f;
}

} // namespace framework::EngineFrame
