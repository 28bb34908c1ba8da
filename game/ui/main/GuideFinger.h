#pragma once

// A widget's tutorial finger, one per field: shown while its condition holds, and once the condition fails
// disposed for good, so that a finger the player has answered never points again while its widget lives.
// Every widget of the main screen that teaches a tap holds its fingers this way.
//
//     GuideFinger beginnerGuideFingerView;
//     GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, potWaits && !tapped, view->E_Guide());

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/scene/effects/BeginnerGuideFingerView.h"

namespace ui {

struct GuideFinger {
    enum class State : uint8_t {
        None,    // never shown
        Shown,   // on screen (or loading)
        Retired, // shown once and taken away: never again
    };
    State state = State::None;
    framework::EntityRef<presentation::BeginnerGuideFingerView> view;
};

namespace GuideFingerSystem {

/// With `show` and a finger never shown: a finger view is added to `holder` and loads a screen finger
/// under `anchor` without waiting. Without `show` and a finger shown: it is disposed and retired.
void Refresh(framework::Entity& holder, GuideFinger& finger, bool show, scene::SceneObject* anchor);

} // namespace GuideFingerSystem
} // namespace ui
