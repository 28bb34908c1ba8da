#pragma once

// What the screen shows of a gain made in the scene: the floating amount over a sold note or a paying
// listener, and for a tapped rare note its coins flying into the currency bar with the tap's burst. The
// scene's views report their gains through their effect ports; these are the windows' side of them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ItemView.h"

namespace ui {

/// The floating amounts over the world on screen: a few at most stand at one place (a full line sells at
/// its speaker many times a second), and all of them go when the world is hidden.
class FloatingAmounts {
public:
    /// The most amounts that float at one place at once; a gain there while they float shows none.
    static constexpr size_t kMostAtOnePlace = 3;
    /// How near, in scene units, two amounts start to stand at one place.
    static constexpr float kOnePlace = 1.0f;

    void Show(scene::SceneObject& at, int32_t type, double amount);
    void Clear();

private:
    using Places = std::vector<scene::Vec3>;

    // The places are shared with the texts in flight, which may outlive the port that made them.
    static async::Task<> Float(std::shared_ptr<Places> places, async::CancellationToken shown, scene::SceneObject& at,
                               int32_t type, double amount);

    async::CancellationToken shown_;
    std::shared_ptr<Places> places_ = std::make_shared<Places>();
};

class SceneNoteEffects final : public presentation::NoteEffectPort {
public:
    void MoneyText(double amount, scene::SceneObject& at) override;
    void RareNoteTapped(scene::SceneObject& button) override;
    void WorldHidden() override { amounts_.Clear(); }

private:
    FloatingAmounts amounts_;
};

class SceneAudienceEffects final : public presentation::AudienceEffectPort {
public:
    void CurrencyText(config::CurrencyType type, double amount, scene::SceneObject& at) override;
    void WorldHidden() override { amounts_.Clear(); }

private:
    FloatingAmounts amounts_;
};

} // namespace ui
