#pragma once

// The main screen's button of one selective feature (double income, faster work): nothing while the
// feature is closed, while the world has fewer than three working producers to choose from, or while it
// cools down; the button while it waits for the player; the boost's countdown while it runs. A tap opens
// the feature's window and hides the button until the next refresh.

#include <cstdint>
#include <optional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/AdButtons.h"

namespace ui {

class ESSideBarSelectFeatureViewComponent final : public UIView {
public:
    ESNode<ESAdCountBtn1> ES_AdCountBtn1{this, "ES_AdCountBtn1"};
    ENode<uikit::RectTransform> EG_TimeInfo{this, "EG_TimeInfo"};
    ENode<uikit::Text> E_TimeText{this, "EG_TimeInfo/E_TimeText"};
};

class ESSideBarSelectFeature final : public UIWidget<ESSideBarSelectFeatureViewComponent> {
public:
    /// The feature the button stands for; the world's selective-feature component owns it.
    framework::EntityRef<offers::SideBarSelectiveFeature> data;
    /// The whole second the countdown text shows.
    std::optional<int64_t> shownSeconds;
};

namespace ESSideBarSelectFeatureSystem {

/// The button's click opens the window (added to its listeners).
void RegisterUIEvent(ESSideBarSelectFeature& self);
/// A selective feature becomes `data`, then Refresh; any other context is ignored.
void ShowWindow(ESSideBarSelectFeature& self, framework::Entity* contextData);
/// Hidden while the feature is closed or has too few producers to choose from; a running boost's
/// countdown wins over a cool-down, which hides the widget; otherwise the button.
void Refresh(ESSideBarSelectFeature& self);
/// The boost's time left in style Five ("mm:ss"), written only when it changes.
void RefreshTimeText(ESSideBarSelectFeature& self);
/// The button again, once the cool-down ended.
void RefreshESAdCountBtn1(ESSideBarSelectFeature& self);
/// Opens the window on `data` and hides the button.
void OnClick(ESSideBarSelectFeature& self);

} // namespace ESSideBarSelectFeatureSystem

/// Every frame, while a feature is bound: RefreshTimeText.
class ESSideBarSelectFeatureUpdateSystem final : public framework::UpdateSystem<ESSideBarSelectFeature> {
protected:
    void Update(ESSideBarSelectFeature& self) override;
};

} // namespace ui
