/*
 * Keeps one process-wide start-up stage in which Failed sticks: Reach ignores later stages until
 * Reset goes back to NotStarted.
 */
#include "game/framework/entry/StartupProgress.h"

namespace framework::StartupProgress {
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

} // namespace framework::StartupProgress
