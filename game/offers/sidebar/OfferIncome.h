#pragma once

// The boosts of the timed offers as the income formulas read them. The world model describes the scene to
// the formulas and asks every timed offer for its part through the income-boost slots; these fill the
// slots of the side-bar ads (the scene), the special ads (a world and its live stream) and the selective
// features (a producer). Each sets only the boosts it owns and leaves every other term as it found it.

#include "game/economy/income/IncomeInputs.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/production/world/World.h"

namespace offers::OfferIncome {

/// `sideBarDoubleIncome` and `sideBarDoubleSpeed` from the root scene's side-bar ads (not running without).
void FillScene(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& scene);
/// `seniorConductor` from the world's special ad of that kind.
void FillWorld(const production::World& world, economy::WorldIncomeTerms& terms);
/// `selectiveDoubleIncome` and `selectiveReduceTimes`: running where the world's feature takes effect for
/// `producer`, a Producer of `world`.
void FillProducer(const production::World& world, const framework::Entity& producer,
                  economy::ProducerIncomeTerms& terms);
/// `superAdvertise` and `hotLive` from the world's special ads of those kinds.
void FillLive(const production::World& world, economy::LiveIncomeTerms& terms);

} // namespace offers::OfferIncome
