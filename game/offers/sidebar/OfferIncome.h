#pragma once

// The boosts of the timed offers as the income formulas read them. Whoever describes the game's worlds to
// the formulas (IncomeWorlds) fills the views from the model with these, next to the world's and the
// producers' own terms:
//
//     OfferIncome::FillScene(rootScene, game.scene);          // the side-bar ads
//     OfferIncome::FillWorld(world, worldTerms);              // the world's senior-conductor special ad
//     OfferIncome::FillProducer(producer, producerTerms);     // the world's selective features
//     OfferIncome::FillLive(world, liveTerms);                // the live stream's special ads
//
// Each sets only the boosts it owns and leaves every other term as it found it.

#include "game/economy/income/IncomeInputs.h"
#include "game/framework/EntityScene.h"
#include "game/production/producer/Producer.h"
#include "game/production/world/World.h"

namespace offers::OfferIncome {

/// `sideBarDoubleIncome` and `sideBarDoubleSpeed` from the root scene's side-bar ads (not running without).
void FillScene(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& scene);
/// `seniorConductor` from the world's special ad of that kind.
void FillWorld(const production::World& world, economy::WorldIncomeTerms& terms);
/// `selectiveDoubleIncome` and `selectiveReduceTimes`: running where the world's feature takes effect for
/// `producer`.
void FillProducer(const production::Producer& producer, economy::ProducerIncomeTerms& terms);
/// `superAdvertise` and `hotLive` from the world's special ads of those kinds.
void FillLive(const production::World& world, economy::LiveIncomeTerms& terms);

} // namespace offers::OfferIncome
