#pragma once

// The shipped main window over a new game with the current world's stream open (unlocked and acknowledged,
// its gifts too), the gift view the world's view would give its gifts and a like view that starts when the
// likes are acknowledged, for the tests of the live panel, the likes, the gift bubbles, the rank panel,
// Number One, the high gift window and the instructions. Frames are 10 ms, so that times read as they are
// written.

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/scene/views/LiveViews.h"
#include "game/ui/live/LiveGifts.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "tests/game/ui/live/LiveWindowsHost.h"

namespace ui::testing {

inline framework::ClassList LiveStreamClasses() {
    framework::ClassList classes;
    classes.AddSystem<presentation::LiveViewAwakeSystem<presentation::LiveGiftComponentView>>();
    classes.AddEvent<HideWindowEventShowQueuedPopup>();
    classes.AddSystem<presentation::LiveViewAwakeSystem<presentation::LiveLikeComponentView>>();
    classes.AddEvent<presentation::LiveLikeComponentManualAvailableEventStartLike>();
    return classes;
}

/// The shipped table with other high-gift and bubble settings.
inline testsupport::FeatureConfig LiveConfigWith(void (*change)(config::DocLiveConfig&)) {
    testsupport::FeatureConfig config;
    config::DocLiveConfig live = testsupport::ShippedRows<config::TbLiveConfig>().front();
    change(live);
    config.Row<config::TbLiveConfig>(live);
    return config;
}

class LiveStreamHost : public LiveWindowsHost {
public:
    static constexpr int64_t kFrameMs = 10;

    explicit LiveStreamHost(const testsupport::FeatureConfig& config = {}, bool open = true)
        : LiveWindowsHost(config, LiveStreamClasses()) {
        generator = &Gifts().AddComponent<presentation::LiveGiftComponentView>();
        main = &ShowMain();
        if (open) OpenStream();
    }

    [[nodiscard]] production::LiveComponent& Live() const {
        return *production::LiveComponentSystem::OfCurrentWorld(Scene());
    }
    [[nodiscard]] production::LiveGiftComponent& Gifts() const {
        return production::LiveComponentSystem::GetLiveGiftComponent(Live());
    }
    [[nodiscard]] production::LiveGift& Gift(int32_t id) const {
        return *production::LiveGiftComponentSystem::GetChild(Gifts(), id);
    }
    void OpenStream() {
        production::LiveComponentSystem::Unlock(Live());
        production::LiveComponentSystem::ManualAvailable(Live());
        if (!production::LiveGiftComponentSystem::IsUnlock(Gifts()))
            production::LiveGiftComponentSystem::Unlock(Gifts());
        production::LiveGiftComponentSystem::ManualAvailable(Gifts());
        UIMainSystem::RefreshLive(*main);
    }

    template <class W> [[nodiscard]] W& Hosted(MainSlot slot) const {
        return *static_cast<W*>(main->GetComponent<UIMainViewComponent>()->Hosted(slot));
    }
    /// A bubble for `count` gifts of the kind `id`, as the main window's handler of a sent gift makes it.
    ESGiftItem& Bubble(int32_t id, int32_t count = 1) {
        ESGiftItem& bubble = ESLiveGiftSystem::CreateGiftItem(Hosted<ESLiveGift>(MainSlot::LiveGift), Gift(id), count);
        Run(kFrameMs);
        return bubble;
    }
    [[nodiscard]] static std::string State(const ESGiftItem& bubble) {
        const anim::Animator* animator = bubble.obj ? bubble.obj->GetComponent<anim::Animator>() : nullptr;
        return animator ? animator->CurrentStateName() : std::string("none");
    }
    void Run(int64_t ms) { host.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }

    [[nodiscard]] bool MainShows(std::string_view path) const { return Active(UIWindowId::UIMain, path); }
    [[nodiscard]] std::string MainText(std::string_view path) const { return Text(UIWindowId::UIMain, path); }

    presentation::LiveGiftComponentView* generator = nullptr;
    UIMain* main = nullptr;
};

} // namespace ui::testing
