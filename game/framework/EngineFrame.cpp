/*
 * Holds the two frame-time sources in function-local statics, built on first use, so installing or
 * reading one does not depend on the order of static initialisation.
 */
#include "game/framework/EngineFrame.h"

#include <utility>

namespace framework::EngineFrame {

namespace {

DeltaTimeSource& Source() {
    static DeltaTimeSource source;
    return source;
}

DeltaTimeSource& UnscaledSource() {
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

void InstallUnscaledDeltaTimeSource(DeltaTimeSource source) {
    UnscaledSource() = std::move(source);
}

float UnscaledDeltaTime() {
    // With neither source installed this falls through to 0.
    return UnscaledSource() ? UnscaledSource()() : DeltaTime();
}

} // namespace framework::EngineFrame
