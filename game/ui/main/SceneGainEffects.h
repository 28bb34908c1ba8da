#pragma once

// What the screen shows of a gain made in the scene: the floating amount over a sold note or a paying
// listener, and for a tapped rare note its coins flying into the currency bar with the tap's burst. The
// scene's views report their gains through their effect ports; these are the windows' side of them.

#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ItemView.h"

namespace ui {

class SceneNoteEffects final : public presentation::NoteEffectPort {
public:
    void MoneyText(double amount, scene::SceneObject& at) override;
    void RareNoteTapped(scene::SceneObject& button) override;
};

class SceneAudienceEffects final : public presentation::AudienceEffectPort {
public:
    void CurrencyText(config::CurrencyType type, double amount, scene::SceneObject& at) override;
};

} // namespace ui
