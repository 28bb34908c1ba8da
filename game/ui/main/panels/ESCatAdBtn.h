#pragma once

// The offer of one more musical cat for a rewarded ad. It floats over a producer's station in the scene
// while the producer's cat-ad offer is open (the view binds it with its producer), and it stands in the
// producer's upgrade bar, which shows it itself and takes over its click.

#include <functional>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/producer/Producer.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESCatAdBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_CatADBtn{this, "E_CatADBtn"};
    ENode<uikit::Image> E_CatADBtnImage{this, "E_CatADBtn"};
    /// The layout's caption.
    ENode<uikit::Text> E_Text{this, "E_CatADBtn/E_Text"};
};

class ESCatAdBtn final : public UIWidget<ESCatAdBtnViewComponent> {
public:
    /// The producer of the offer; none for the bar's button.
    framework::EntityRef<production::Producer> data;
};

namespace ESCatAdBtnSystem {

/// Adds OnCatAD to the button's click.
void RegisterUIEvent(ESCatAdBtn& self);
/// A producer context becomes `data`, then Refresh; any other changes nothing.
void ShowWindow(ESCatAdBtn& self, framework::Entity* contextData);
/// The button shown exactly while the producer's offer is open.
void Refresh(ESCatAdBtn& self);
/// Makes `action` the button's only click listener.
void AddListener(ESCatAdBtn& self, std::function<void()> action);
/// Shows or hides the whole widget.
void SetActive(ESCatAdBtn& self, bool active);
/// Ends the producer's offer, then Refresh.
void ResetCatAd(ESCatAdBtn& self);
/// The rewarded ad; once it pays out the offer ends and the producer gets its cat while it has room.
void OnCatAD(ESCatAdBtn& self);

} // namespace ESCatAdBtnSystem

/// What a watched cat ad gives `producer`: the offer ends, a cat comes while the station has room, and the
/// reward is counted with the producer's level at that moment.
void RewardCatAd(production::Producer& producer);

} // namespace ui
