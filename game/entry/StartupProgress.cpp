/*
 * Keeps the stage in one process-wide variable; after Failed, Reach(Running) changes nothing until
 * Reset is called.
 */
#include "game/entry/StartupProgress.h"

namespace entry::StartupProgress {
namespace {

StartupStage stage = StartupStage::NotStarted;

} // namespace

StartupStage Current() {
    return stage;
}

void Reach(StartupStage next) {
    if (stage != StartupStage::Failed) stage = next;
}

void Reset() {
    stage = StartupStage::NotStarted;
}

} // namespace entry::StartupProgress
