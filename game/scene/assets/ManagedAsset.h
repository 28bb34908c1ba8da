#pragma once

// The marker on every instance the asset facade makes: releasing an instance goes back through the road
// that made it, and only a marked instance is the facade's to release.

#include "engine/scene/Component.h"

namespace presentation {

class ManagedAsset final : public scene::ComponentOf<ManagedAsset> {};

} // namespace presentation
