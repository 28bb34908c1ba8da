#pragma once

// The events producers and production lines publish, each carrying its entity in `data` (empty where a
// record says so).

#include "game/framework/EntityRef.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"

namespace production {

// -- Producers: unlock and availability -------------------------------------------------------------------

struct ProducerUnlockEvent {
    framework::EntityRef<Producer> data;
};
/// The wait started (or the producer became available at once) on unlocking, or the wait ended.
struct ProducerAvailableEvent {
    framework::EntityRef<Producer> data;
};
/// The player acknowledged the producer for the first time.
struct ProducerManualAvailableEvent {
    framework::EntityRef<Producer> data;
};
/// The first producer of a line was unlocked, or waits for its acknowledgement as its world is shown.
struct UnlockFirstProducer {
    framework::EntityRef<Producer> data;
};

// -- Producers: growth -----------------------------------------------------------------------------------

struct ProducerLevelUpEvent {
    framework::EntityRef<Producer> data;
};
struct ProducerStarEvent {
    framework::EntityRef<Producer> data;
};
struct ProducerResetEvent {
    framework::EntityRef<Producer> data;
};
/// A musical cat was added after an advertisement.
struct ProducerAdAddPeopleEvent {
    framework::EntityRef<Producer> data;
};
struct CatAdTimerStartEvent {
    framework::EntityRef<Producer> data;
};
struct CatAdTimerStopEvent {
    framework::EntityRef<Producer> data;
};
/// The five-level offer may show again; published with `data` empty.
struct FiveUpgradeAdTimerStopEvent {
    framework::EntityRef<Producer> data;
};

// -- Producers: items -----------------------------------------------------------------------------------------

struct ProducerReplaceItemEvent {
    framework::EntityRef<Producer> data;
};

// -- Production lines -------------------------------------------------------------------------------------

struct ProductionLineUnlockEvent {
    framework::EntityRef<ProductionLine> data;
};
/// The line was acknowledged (at its unlock).
struct ProductionLineManuelAvailableEvent {
    framework::EntityRef<ProductionLine> data;
};
/// The line's wait ended, or was paid or watched away.
struct ProductionLineAvailableFinishEvent {
    framework::EntityRef<ProductionLine> data;
};

} // namespace production
