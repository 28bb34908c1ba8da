#pragma once

// The live stream's instruction pop-ups and the tips on the main window's left column that open them.
// Closing an instruction is the player's acknowledgement: the feature's model call comes first (it does
// something only the first time: the stream, its gifts or its likes become manually available and their
// generators start), then the window hides. A tip is used once: its tap opens its instruction and removes
// it. One form for the three windows and one for the two tips, each named for its feature.
//
// Sections: the instruction windows - the tips.

#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"

namespace ui {

// The instruction windows

/// The window `Window` over the feature `Data`, acknowledged by `Acknowledge`.
template <class Data, bool (*Acknowledge)(Data&), UIWindowId Window> class UIInstruction : public framework::Entity {
public:
    using DataType = Data;
    static constexpr UIWindowId kWindowId = Window;
    static bool AcknowledgeData(Data& data) { return Acknowledge(data); }

    framework::EntityRef<Data> data;
};

class UILiveInstruction final
    : public UIInstruction<production::LiveComponent, &production::LiveComponentSystem::ManualAvailable,
                           UIWindowId::UILiveInstruction> {};
class UIRankInstruction final
    : public UIInstruction<production::LiveGiftComponent, &production::LiveGiftComponentSystem::ManualAvailable,
                           UIWindowId::UIRankInstruction> {};
class UILikeInstruction final
    : public UIInstruction<production::LiveLikeComponent, &production::LiveLikeComponentSystem::ManualAvailable,
                           UIWindowId::UILikeInstruction> {};

/// The texts and pictures come with the layout; only the get button acts.
class UIInstructionViewComponent final : public UIView {
public:
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
};

namespace UIInstructionSystem {
/// The model's acknowledgement of the stored feature, then the window hides.
template <class W> void OnClose(W& self);
} // namespace UIInstructionSystem

/// The get button's one action is the close; a show context of the window's feature becomes its `data`,
/// any other leaves it as it was.
template <class W> class UIInstructionEventHandler final : public AUIEventHandler<W, UIInstructionViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
};

// The tips

class ESInstructionTipBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_Button{this, "E_Button"};
    ENode<uikit::Image> E_Icon{this, "E_Button/E_Icon"};
};

/// A tip over the feature `Data`, opening `Opens`; each names its own template. Its view is added once its
/// object has come.
template <class Data, UIWindowId Opens>
class InstructionTipBtn : public UIWidget<ESInstructionTipBtnViewComponent>, public framework::IDestroy {
public:
    using DataType = Data;
    static constexpr UIWindowId kOpens = Opens;

    /// Its own object, released when the tip goes.
    scene::ObjectRef obj;
    framework::EntityRef<Data> data;
};

class ESLiveLikeTipBtn final : public InstructionTipBtn<production::LiveLikeComponent, UIWindowId::UILikeInstruction> {
public:
    static constexpr std::string_view kTemplate = presentation::ResourcesPathWrap::ESLiveLikeTipBtn();
};
class ESLiveGiftTipBtn final : public InstructionTipBtn<production::LiveGiftComponent, UIWindowId::UIRankInstruction> {
public:
    static constexpr std::string_view kTemplate = presentation::ResourcesPathWrap::ESLiveGiftTipBtn();
};

namespace InstructionTipBtnSystem {
/// Stores the feature, instantiates the tip's template under `parent` and binds it; fire and forget.
template <class T> async::Task<> Load(T& self, framework::Entity* data, scene::SceneObject* parent);
/// The button's listeners are replaced by OnBtn.
template <class T> void RegisterUIEvent(T& self);
/// Opens the tip's instruction with its feature, without waiting, and disposes the tip.
template <class T> void OnBtn(T& self);
} // namespace InstructionTipBtnSystem

template <class T> class InstructionTipBtnDestroySystem final : public framework::DestroySystem<T> {
protected:
    void Destroy(T& self) override;
};

} // namespace ui
