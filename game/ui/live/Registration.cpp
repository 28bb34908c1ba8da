/*
 * Enters the live stream's interface classes into the class list: view components, per-type
 * systems, event handlers, window handlers by window id, and the widgets and tips the main window
 * hosts by slot. RegisterLiveClasses runs the groups in turn, and they fill the same shared
 * tables. Slots hold creation and callback functions, so no widget or window is made here. One
 * step works outside the list: the stream group also installs the port for the high gift's bubble.
 */
#include "game/ui/live/Registration.h"

#include <memory>

#include "game/scene/views/LiveViews.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/live/AutoLikeMachine.h"
#include "game/ui/live/ESLiveGiftRank.h"
#include "game/ui/live/LiveGifts.h"
#include "game/ui/live/LiveInstructions.h"
#include "game/ui/live/LiveLikes.h"
#include "game/ui/live/LiveStreamBindings.h"
#include "game/ui/live/NumberOne.h"
#include "game/ui/live/UIAutoMachine.h"
#include "game/ui/live/UIHighGift.h"
#include "game/ui/live/UILiveLikes.h"
#include "game/ui/live/backpack/Registration.h"
#include "game/ui/live/collection/Registration.h"
#include "game/ui/live/research/Registration.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/MainTipWidgets.h"

namespace ui {
namespace {

// The high gift's bubble lets the next high gift come itself, when its bar ends or it is tapped.
class BubbleEndsHighGift final : public presentation::HighGiftBubblePort {
public:
    void OnHighGiftSent(presentation::LiveGiftComponentView&) override {}
};

// A tip the main window makes in its left column: the tip loads its own object there.
template <class Tip> TipWidget InstructionTip() {
    return {.create = [](framework::Entity& main, framework::Entity* data,
                         scene::SceneObject* leftGroup) -> framework::Entity* {
        // The tip becomes a child of main first and is returned at once; Load is started without
        // waiting, so the caller may get a tip whose object is not there yet.
        auto& tip = main.AddChild<Tip>();
        InstructionTipBtnSystem::Load(tip, data, leftGroup).Forget();
        return &tip;
    }};
}

// Keeps a window's view and handler together: the view is registered, and the slot of the given id
// gets the handler's factory and the view's node function. It suits a view owned by one window,
// since each call adds the view.
template <class Handler, class View> void FillWindow(framework::ClassList& classes, UIWindowId id) {
    AddView<View>(classes);
    classes.Slots<WindowHandlers>().Fill(id, {&NewHandler<Handler>, &NodesOf<View>});
}

} // namespace

void RegisterLiveStreamClasses(framework::ClassList& classes) {
    AddView<ESLiveViewComponent>(classes);
    AddView<ESLiveGiftViewComponent>(classes);
    AddView<ESGiftItemViewComponent>(classes);
    classes.AddSystem<ESGiftItemUpdateSystem>();
    classes.AddSystem<ESGiftItemDestroySystem>();
    AddView<ESLiveGiftRankViewComponent>(classes);
    classes.AddSystem<ESLiveGiftRankUpdateSystem>();
    AddView<ESNumberOneBtnViewComponent>(classes);
    classes.AddSystem<ESNumberOneBtnUpdateSystem>();
    FillWindow<UILiveNumberOneEventHandler, UILiveNumberOneViewComponent>(classes, UIWindowId::UILiveNumberOne);
    FillWindow<UILiveNumberOneExtendEventHandler, UILiveNumberOneExtendViewComponent>(
        classes, UIWindowId::UILiveNumberOneExtend);
    classes.AddEvent<NumberOneActionStopEventUICheckShow>();
    FillWindow<UIHighGiftEventHandler, UIHighGiftViewComponent>(classes, UIWindowId::UIHighGift);

    // The slots list just the hooks their widgets have: Live, LiveGift and LiveGiftRank give no
    // registerUIEvent, while the Number One button needs it to bind its tap.
    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::Live,
                HostWidget<ESLive>({.showWindow = &ESLiveSystem::ShowWindow, .refresh = &ESLiveSystem::Refresh}));
    hosted.Fill(MainSlot::LiveGift, HostWidget<ESLiveGift>({.showWindow = &ESLiveGiftSystem::ShowWindow,
                                                            .refresh = &ESLiveGiftSystem::Refresh}));
    hosted.Fill(MainSlot::LiveGiftRank, HostWidget<ESLiveGiftRank>({.showWindow = &ESLiveGiftRankSystem::ShowWindow,
                                                                    .refresh = &ESLiveGiftRankSystem::Refresh}));
    hosted.Fill(MainSlot::NumberOneBtn,
                HostWidget<ESNumberOneBtn>({.registerUIEvent = &ESNumberOneBtnSystem::RegisterUIEvent,
                                            .showWindow = &ESNumberOneBtnSystem::ShowWindow,
                                            .refresh = &ESNumberOneBtnSystem::Refresh}));
    // Goes to the presentation layer and not into classes, with ownership moved along, so calling
    // this function has an effect beyond its argument.
    presentation::HighGiftBubbles::Install(std::make_unique<BubbleEndsHighGift>());
}

void RegisterAutoLikeMachineClasses(framework::ClassList& classes) {
    AddView<ESAutoLikeMachineViewComponent>(classes);
    AddView<ESAutoLikeMachineBtnViewComponent>(classes);
    AddView<UIAutoMachineViewComponent>(classes);
    classes.AddEvent<GemRefreshEventUIAutoMachineRefresh>();
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UIAutoMachine, {&NewHandler<UIAutoMachineEventHandler>, &NodesOf<UIAutoMachineViewComponent>});
    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::AutoLikeMachineBtn,
                HostWidget<ESAutoLikeMachineBtn>({.registerUIEvent = &ESAutoLikeMachineBtnSystem::RegisterUIEvent,
                                                  .showWindow = &ESAutoLikeMachineBtnSystem::ShowWindow,
                                                  .refresh = &ESAutoLikeMachineBtnSystem::Refresh}));
    hosted.Fill(MainSlot::AutoLikeMachine,
                HostWidget<ESAutoLikeMachine>({.refresh = &ESAutoLikeMachineSystem::Refresh}));
}

void RegisterLiveLikeClasses(framework::ClassList& classes) {
    AddView<ESLiveLikeViewComponent>(classes);
    classes.AddSystem<ESLiveLikeDestroySystem>();
    AddView<ESLikeComboViewComponent>(classes);
    classes.AddSystem<ESLikeComboAwakeSystem>();
    classes.AddSystem<ESLikeComboUpdateSystem>();
    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::LiveLike, HostWidget<ESLiveLike>({.registerUIEvent = &ESLiveLikeSystem::RegisterUIEvent,
                                                            .showWindow = &ESLiveLikeSystem::ShowWindow,
                                                            .refresh = &ESLiveLikeSystem::Refresh}));
    // No hooks at all: the hosted combo is driven by its awake and update systems registered
    // above.
    hosted.Fill(MainSlot::LikeCombo, HostWidget<ESLikeCombo>({}));
    AddView<ESLiveLikeItemViewComponent>(classes);
    FillWindow<UILiveLikesEventHandler, UILiveLikesViewComponent>(classes, UIWindowId::UILiveLikes);
    classes.AddEvent<LiveLikeGetRewardEventUILiveLikesRefresh>();
}

void RegisterLiveInstructionClasses(framework::ClassList& classes) {
    AddView<UIInstructionViewComponent>(classes);
    // The three instruction windows share one view, so it is added once above and the slots are
    // filled directly; FillWindow would add it again for each. The handler is a template on the
    // window type, which keeps the three apart.
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UILiveInstruction,
        {&NewHandler<UIInstructionEventHandler<UILiveInstruction>>, &NodesOf<UIInstructionViewComponent>});
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UIRankInstruction,
        {&NewHandler<UIInstructionEventHandler<UIRankInstruction>>, &NodesOf<UIInstructionViewComponent>});
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UILikeInstruction,
        {&NewHandler<UIInstructionEventHandler<UILikeInstruction>>, &NodesOf<UIInstructionViewComponent>});
    AddView<ESInstructionTipBtnViewComponent>(classes);
    // One view serves both tips, but the destroy system is a template on the tip type, so each tip
    // needs its own registration; a new tip also needs a slot below.
    classes.AddSystem<InstructionTipBtnDestroySystem<ESLiveLikeTipBtn>>();
    classes.AddSystem<InstructionTipBtnDestroySystem<ESLiveGiftTipBtn>>();
    auto& tips = classes.Slots<MainTipWidgets>();
    tips.Fill(MainTip::LiveLikeTip, InstructionTip<ESLiveLikeTipBtn>());
    tips.Fill(MainTip::LiveGiftTip, InstructionTip<ESLiveGiftTipBtn>());
}

// Adds handlers only, since these events act on widgets whose views and slots are registered by
// the stream and like groups.
void RegisterLiveStreamBindings(framework::ClassList& classes) {
    classes.AddEvent<NumberOneActionStartEventUIMainRefresh>();
    // The stop event gets a second handler here; the one added with the stream classes opens the
    // extension pop-up. Removing one leaves the other registered.
    classes.AddEvent<NumberOneActionStopEventUIMainRefresh>();
    classes.AddEvent<LiveLikeAddEventUIMainRefresh>();
    classes.AddEvent<SendLiveGiftEventUIMainRefresh>();
    classes.AddEvent<TouchFingerDownEventUIMainRefresh>();
}

// The one call that registers all the groups. The stream and like groups come before the bindings
// that drive their widgets, and the backpack, research and collection groups come last, from their
// own headers.
void RegisterLiveClasses(framework::ClassList& classes) {
    RegisterLiveStreamClasses(classes);
    RegisterLiveLikeClasses(classes);
    RegisterLiveInstructionClasses(classes);
    RegisterLiveStreamBindings(classes);
    RegisterAutoLikeMachineClasses(classes);
    RegisterBackpackClasses(classes);
    RegisterResearchClasses(classes);
    RegisterCollectionClasses(classes);
}

} // namespace ui
