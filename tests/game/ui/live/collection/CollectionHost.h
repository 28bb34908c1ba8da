/*
 * Builds the common starting point of the collection tests and gives them short ways to its parts.
 * The constructor opens up the stream, the gifts and the collection feature in turn and then runs
 * a frame, so a test body begins with all of them ready. The accessors look up the world, gifts
 * and pockets anew on each call, and the static helpers read nodes and texts below a widget's own
 * root. Card needs the book to be open and Cells needs the new gift window, because both read the
 * lists of the shown window.
 */
#pragma once

// The shipped main window over a new game whose first world has its live gifts acknowledged and its
// collection active, with the collection and new gift windows as the game registers them, the queue of
// pop-ups, and the ad bundle on the local ad service.

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/live/collection/UINewGift.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "tests/game/ui/live/LiveWindowsHost.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/TempFolder.h"

namespace ui::testing {

// The host is given these classes when it is built, so the handler is registered before the first
// window is hidden.
inline framework::ClassList CollectionClasses() {
    framework::ClassList classes;
    classes.AddEvent<HideWindowEventShowQueuedPopup>();
    return classes;
}

class CollectionHost {
public:
    static constexpr UIWindowId kBook = UIWindowId::UIIllustrated;
    static constexpr UIWindowId kNewGift = UIWindowId::UINewGift;
    static constexpr int32_t kAdTicket = 201;

    // The order matters: the stream is unlocked and acknowledged first, then its gifts. Both steps
    // are needed, since the collection's button stays hidden while the gifts are not acknowledged.
    explicit CollectionHost(const testsupport::FeatureConfig& config = {}) : live(config, CollectionClasses()) {
        static_cast<void>(offers::AdViewComponentSystem::AddStep(live.Scene()));
        production::LiveComponent& stream = Live();
        production::LiveComponentSystem::Unlock(stream);
        production::LiveComponentSystem::ManualAvailable(stream);
        // The gifts can already be unlocked at this point, so the unlock is made only when it is
        // still due.
        if (!production::LiveGiftComponentSystem::IsUnlock(Gifts()))
            production::LiveGiftComponentSystem::Unlock(Gifts());
        production::LiveGiftComponentSystem::ManualAvailable(Gifts());
        // The flag is set directly, so tests need not play up to the point where the collection
        // would open.
        World()
            .GetComponent<production::IllustratedComponent>()
            ->GetComponent<economy::WrapFeatureComponent>()
            ->active = true;
        live.host.Frames(1);
    }

    [[nodiscard]] production::World& World() const { return *production::WorldSystem::GetCurrentWorld(live.Scene()); }
    [[nodiscard]] production::LiveComponent& Live() const {
        return *production::LiveComponentSystem::OfCurrentWorld(live.Scene());
    }
    [[nodiscard]] production::LiveGiftComponent& Gifts() const {
        return production::LiveComponentSystem::GetLiveGiftComponent(Live());
    }
    [[nodiscard]] production::LiveGift& Gift(int32_t id) const {
        return *production::LiveGiftComponentSystem::GetChild(Gifts(), id);
    }
    [[nodiscard]] economy::Pocket& Tickets() const {
        return *economy::BackpackComponentSystem::GetChild(live.Component<economy::BackpackComponent>(), kAdTicket);
    }
    void RemoveAds() { offers::AdComponentSystem::RemoveRewardAd(live.Component<offers::AdComponent>()); }

    // The reference is to the window's own component, and tests go on using it after a hide.
    // Calling this while the book is shown is allowed and leaves one card for each gift.
    UIIllustrated& OpenBook() {
        live.Show(kBook);
        return *live.Window<UIIllustrated>();
    }
    // Searches the open book's list and skips entries whose card is gone. Hiding the book disposes
    // the cards, so look a card up again after a reopen instead of keeping the reference. A gift
    // without a card throws, which names the id in the test's failure.
    [[nodiscard]] ESIllustratedItem& Card(int32_t giftId) const {
        for (const auto& card : live.Window<UIIllustrated>()->list)
            if (card.Get() && card.Get()->data.Get()->DocData().Id == giftId) return *card.Get();
        throw std::invalid_argument("no card of gift " + std::to_string(giftId));
    }
    // The path starts below the widget's root, so the same path works for each card of the list. A
    // wrong path throws with its text instead of returning null.
    template <class W> [[nodiscard]] static scene::SceneObject& NodeOf(const W& widget, std::string_view path) {
        scene::SceneObject* node = UIFindHelper::FindDeepChild(*widget.View()->UITransform(), path);
        if (!node) throw std::invalid_argument("no node " + std::string(path));
        return *node;
    }
    // Asks for the state in the hierarchy, so a node that is active itself still counts as hidden
    // under an inactive parent.
    template <class W> [[nodiscard]] static bool Shows(const W& widget, std::string_view path) {
        return NodeOf(widget, path).ActiveInHierarchy();
    }
    // A node without a text component gives an empty string, while a node that does not exist
    // throws.
    template <class W> [[nodiscard]] static std::string TextOf(const W& widget, std::string_view path) {
        const auto* text = NodeOf(widget, path).template GetComponent<uikit::Text>();
        return text ? std::string(text->GetText()) : std::string();
    }

    /// The bonus cells of the new gift window, in their order: "gift 2 x100 up 2", "gift 1 x5".
    [[nodiscard]] std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        for (const auto& cell : live.Window<UINewGift>()->items) {
            const ESExtraGiftItem& shown = *cell.Get();
            std::string described =
                "gift " + std::to_string(shown.data.Get()->DocData().Id) + " x" + TextOf(shown, "Bg/E_GiftNum");
            // The level text is read only when the arrow shows, so a cell without a level gain
            // ends after its count.
            if (Shows(shown, "Bg/EG_LevelUpArrow")) described += " up " + TextOf(shown, "Bg/EG_LevelUpArrow/E_LevelUp");
            cells.push_back(described);
        }
        return cells;
    }

    // The order of these members matters. The folder comes first because the ad bundle keeps its
    // preferences in it, and the host comes last so that it is destroyed before the bundle and the
    // folder.
    testsupport::TempFolder folder{"collection"};
    testsupport::AdBundleRig bundle{testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt"};
    LiveWindowsHost live;
};

} // namespace ui::testing
