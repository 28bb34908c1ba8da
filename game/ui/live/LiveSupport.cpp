/*
 * Finds the live stream and its gifts through the asking widget's scene, anew on each call, with
 * null passed down from a missing scene to closed gifts, and draws random sender rows.
 */
#include "game/ui/live/LiveSupport.h"

#include <stdexcept>

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"

namespace ui {

production::LiveComponent* CurrentLive(const framework::Entity& widget) {
    const framework::EntityScene* scene = widget.Domain();
    return scene ? production::LiveComponentSystem::OfCurrentWorld(*scene) : nullptr;
}

production::LiveGiftComponent* CurrentLiveGifts(const framework::Entity& widget) {
    const production::LiveComponent* live = CurrentLive(widget);
    return live ? &production::LiveComponentSystem::GetLiveGiftComponent(*live) : nullptr;
}

bool LiveGiftsOpen(const production::LiveGiftComponent* gifts) {
    return gifts && gifts->isUnlock && production::LiveGiftComponentSystem::IsManualAvailable(*gifts);
}

const config::DocGiftSender& RandomSender() {
    const auto rows = economy::LoadedTables().Get<config::TbGiftSender>().DataList();
    if (rows.empty()) throw std::runtime_error("TbGiftSender has no rows: no sender to show");
    // The bound is the row count, not the last index, so this relies on the draw leaving out its
    // upper bound: 5 rows must give 0 to 4.
    return rows[static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(rows.size())))];
}

} // namespace ui
