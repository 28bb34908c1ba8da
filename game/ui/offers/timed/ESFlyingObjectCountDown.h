#pragma once

// The main screen's countdown of a running timed bonus (one widget per timed type): shown exactly while
// the bonus's action timer runs, with the time left as minutes and seconds.

#include <cstdint>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESFlyingObjectCountDownViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_CountDown{this, "E_CountDown"};
    ENode<uikit::Text> E_TimeCountDownText{this, "E_CountDown/E_TimeCountDownText"};
};

class ESFlyingObjectCountDown final : public UIWidget<ESFlyingObjectCountDownViewComponent> {
public:
    framework::EntityRef<offers::FlyingObject> data;
    /// The whole second the countdown text shows.
    std::optional<int64_t> shownSeconds;
};

namespace ESFlyingObjectCountDownSystem {

/// A flying object becomes `data`, then Refresh; any other context is ignored.
void ShowWindow(ESFlyingObjectCountDown& self, framework::Entity* contextData);
/// Shown exactly while the bonus runs.
void Refresh(ESFlyingObjectCountDown& self);
/// The time left in style Five ("mm:ss"), written only when it changes.
void RefreshTimeText(ESFlyingObjectCountDown& self);

} // namespace ESFlyingObjectCountDownSystem

/// Every frame, while the bound bonus runs: RefreshTimeText.
class ESFlyingObjectCountDownUpdateSystem final : public framework::UpdateSystem<ESFlyingObjectCountDown> {
protected:
    void Update(ESFlyingObjectCountDown& self) override;
};

} // namespace ui
