/*
 * Shows one tier with its two reward cells and carries a claim from the tap to the flying icon.
 * ShowWindow hands the tier to the node and to both cells, each of which keeps its own reference;
 * Refresh then redraws from the model and does nothing while unbound. The cells share one
 * template, with CellTrack supplying what differs between them. A claim changes the model first,
 * and only a successful one starts a flight, which runs on by itself while the cell redraws.
 */
#include "game/ui/battlepass/ESBattlePassRewardItem.h"

#include <optional>
#include <string>
#include <type_traits>

#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/battlepass/BattlePassStoreComponent.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/widgets/ESFlyObj.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;
using offers::BattlePass;

// Fixed whatever the reward's size: a reward of 200 gems and one of 20 both send five icons, since
// the count is not passed to the flight.
constexpr int32_t kCurrencyIcons = 5;
constexpr float kItemFlySeconds = 0.7f;
// Equal on all three axes, so the icon keeps its proportions while it is punched.
constexpr scene::Vec3 kNodePunch{0.2f, 0.2f, 0.2f};
constexpr float kNodePunchSeconds = 0.3f;
constexpr int kNodePunchVibrato = 10;
constexpr float kNodePunchElasticity = 1.0f;

// What sets the two cells apart: which reward of the tier they show and how they claim it.
template <class W> struct CellTrack;

// Here the highlight asks the model whether the reward can be claimed, so ownership of the pass
// plays no part in this class.
template <> struct CellTrack<ESFreeReward> {
    static const config::DocReward& Reward(const BattlePass& tier) {
        return offers::BattlePassSystem::GetNormalDocReward(tier);
    }
    static bool Claimed(const BattlePass& tier) { return tier.hasGainNormalReward; }
    static bool Highlighted(const BattlePass& tier) { return offers::BattlePassSystem::CanGetNormalReward(tier); }
    // The result tells OnBtn whether the claim went through. False means no flight and no redraw.
    static bool Claim(BattlePass& tier) { return offers::BattlePassSystem::GetNormalReward(tier); }
};

// Highlight and claim use different model calls here, so a glowing cell does not promise that a
// claim will succeed.
template <> struct CellTrack<ESPassReward> {
    static const config::DocReward& Reward(const BattlePass& tier) {
        return offers::BattlePassSystem::GetHighDcoReward(tier);
    }
    static bool Claimed(const BattlePass& tier) { return tier.hasGainHighReward; }
    // The waiting high reward glows under the lock too: it shows what the pass would give now.
    static bool Highlighted(const BattlePass& tier) { return offers::BattlePassSystem::HasHighRedDot(tier); }
    static bool Claim(BattlePass& tier) { return offers::BattlePassSystem::GetHighReward(tier); }
};

// A missing scene or store item counts as not owned, which keeps the lock on and the claim button
// disabled.
bool PassOwned(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    const auto* pass =
        scene ? offers::BattlePassStoreComponentSystem::GetItem<offers::BattlePassPurchase>(*scene) : nullptr;
    return pass && pass->hasPurchased;
}

// Nothing means the reward is not a flying currency, and FlyReward goes on to try it as an item.
std::optional<config::CurrencyType> CurrencyOf(config::ERewardType type) {
    if (type == config::ERewardType::Gem) return config::CurrencyType::Gem;
    if (type == config::ERewardType::MusicalCoin) return config::CurrencyType::MusicalCoin;
    return std::nullopt;
}

// A type listed neither here nor in CurrencyOf is still claimed and redrawn, but nothing flies.
bool FliesAsItem(config::ERewardType type) {
    return type == config::ERewardType::Gift || type == config::ERewardType::AdTicket ||
           type == config::ERewardType::AlarmClock;
}

// One icon of the reward from the cell to the window's backpack spot, where the main screen's backpack
// button waits for it. The icon belongs to the window, not the cell, so that a hide meanwhile lets it
// land; it goes when its move ends, on the move's own clock, so a pause cannot leave it hanging.
async::Task<> FlyItem(UIBattlePass& window, scene::Vec3 startPos, std::string imagePath) {
    // Loading suspends this coroutine, and the window or the icon may be gone when it resumes.
    // Both are therefore held by weak reference and looked up again; the raw references must not
    // be used after the await. The image path is taken by value so that it outlives the caller's
    // copy.
    const framework::EntityRef<UIBattlePass> owner(window);
    ESFlyObj& icon = window.AddChild<ESFlyObj>();
    const framework::EntityRef<ESFlyObj> flying(icon);
    co_await ESFlyObjSystem::Load(icon, startPos, std::move(imagePath));
    ESFlyObj* live = flying.Get();
    UIBattlePass* shown = owner.Get();
    scene::SceneObject* obj = live ? live->obj.Get() : nullptr;
    // If the window is gone or the load gave no scene object, no move will start and its
    // completion callback will never run, so an icon that is still alive has to be disposed here.
    if (!obj || !shown) {
        if (live) live->Dispose();
        co_return;
    }
    // Read after the load, so the target is where the backpack spot is when the move starts.
    const scene::Vec3 endPos =
        BattlePassSupport::WorldPosition(shown->GetComponent<UIBattlePassViewComponent>()->EG_Backpack());
    presentation::TweenWrap::Tweens()
        .Move(obj->GetTransform(), endPos, kItemFlySeconds)
        .SetIgnoreTimeScale()
        .OnComplete([flying] {
            // The callback holds a weak reference, so an icon already disposed along with its
            // window is not disposed twice.
            if (ESFlyObj* landed = flying.Get()) landed->Dispose();
        });
    // This runs as the move starts, not when it ends, so the backpack button is in place before
    // the icon arrives 0.7 seconds later.
    if (const UIComponent* windows = BattlePassSupport::Windows(*shown))
        if (UIMain* main = UIComponentSystem::GetWindow<UIMain>(*windows))
            UIMainSystem::SetOtherRootAsParent(*main, endPos);
}

// Display only: the reward is already granted by the time this runs, so each early return costs an
// animation and nothing else.
void FlyReward(framework::Entity& cell, const UIView& view, const config::DocReward& reward) {
    framework::EntityScene* scene = cell.Domain();
    if (!scene) return;
    const scene::Vec3 startPos = BattlePassSupport::WorldPosition(view.UITransform());
    if (const std::optional<config::CurrencyType> currency = CurrencyOf(reward.Type)) {
        UIUtil::FlyCurrency(*scene, startPos, kCurrencyIcons, *currency).Forget();
        return;
    }
    if (!FliesAsItem(reward.Type)) return;
    const UIComponent* windows = BattlePassSupport::Windows(cell);
    // The flight needs the window as the icon's parent, so without one it is skipped.
    if (UIBattlePass* window = windows ? UIComponentSystem::GetWindow<UIBattlePass>(*windows) : nullptr)
        FlyItem(*window, startPos, reward.Image.Str()).Forget();
}

} // namespace

template <class W> void BattlePassRewardCellSystem<W>::RegisterUIEvent(W& self) {
    if (uikit::Button* button = self.View()->E_RewardButton()) {
        button->OnClick().RemoveAll();
        button->OnClick().Add([cell = framework::EntityRef<W>(self)] {
            if (W* live = cell.Get()) OnBtn(*live);
        });
    }
    // The branch must be resolved at compile time: the free cell's view has no lock button, and an
    // ordinary if would not compile for it.
    if constexpr (std::is_same_v<W, ESPassReward>) {
        if (uikit::Button* lock = self.View()->E_LockBtn()) {
            lock->OnClick().RemoveAll();
            lock->OnClick().Add([cell = framework::EntityRef<W>(self)] {
                if (W* live = cell.Get()) ESPassRewardLock::OnLockBtn(*live);
            });
        }
    }
}

template <class W> void BattlePassRewardCellSystem<W>::ShowWindow(W& self, framework::Entity* contextData) {
    // A rejected context leaves the earlier tier and its icon in place.
    if (!contextData || !framework::IsA<BattlePass>(*contextData)) return;
    auto& tier = static_cast<BattlePass&>(*contextData);
    self.data = tier;
    // The sprite is set here and not in Refresh because it depends on the tier alone; a claim or a
    // purchase does not change it.
    BattlePassSupport::SetSprite(self, self.View()->E_Icon(), CellTrack<W>::Reward(tier).Image.Str());
    Refresh(self);
}

template <class W> void BattlePassRewardCellSystem<W>::Refresh(W& self) {
    const BattlePass* tier = self.data.Get();
    if (!tier) return;
    auto* view = self.View();
    SetActiveEx(BattlePassSupport::NodeOf(view->EG_AlreadyGain()), CellTrack<W>::Claimed(*tier));
    if constexpr (std::is_same_v<W, ESPassReward>) {
        const bool owned = PassOwned(self);
        SetActiveEx(BattlePassSupport::NodeOf(view->EG_Lock()), !owned);
        // Only ownership disables the button. A tap on an incomplete or already claimed tier still
        // reaches OnBtn, where the model refuses it.
        if (uikit::Button* button = view->E_RewardButton()) button->SetInteractable(owned);
    }
    SetActive(view->E_Highlight(), CellTrack<W>::Highlighted(*tier));
    if (uikit::Text* count = view->E_Count()) count->SetText(std::to_string(CellTrack<W>::Reward(*tier).Count));
}

template <class W> void BattlePassRewardCellSystem<W>::OnBtn(W& self) {
    BattlePass* tier = self.data.Get();
    // The claim has to come first, since its result decides whether anything is shown. Refresh
    // then reads the changed tier and turns on the claimed mark.
    if (!tier || !CellTrack<W>::Claim(*tier)) return;
    FlyReward(self, *self.View(), CellTrack<W>::Reward(*tier));
    Refresh(self);
}

// The template's members are defined in this source file, so these instantiations are what other
// sources link against. A new cell type needs its own line here as well as a CellTrack
// specialization.
template struct BattlePassRewardCellSystem<ESFreeReward>;
template struct BattlePassRewardCellSystem<ESPassReward>;

void ESPassRewardLock::OnLockBtn(ESPassReward& self) {
    BattlePassSupport::OpenWindow(self, UIWindowId::UIPurchaseBp);
}

void ESBattlePassRewardItemSystem::RegisterUIEvent(ESBattlePassRewardItem& self) {
    auto* view = self.View();
    if (ESFreeReward* free = view->ES_FreeReward()) ESFreeRewardSystem::RegisterUIEvent(*free);
    if (ESPassReward* pass = view->ES_PassReward()) ESPassRewardSystem::RegisterUIEvent(*pass);
}

void ESBattlePassRewardItemSystem::ShowWindow(ESBattlePassRewardItem& self, framework::Entity* contextData) {
    if (!contextData || !framework::IsA<BattlePass>(*contextData)) return;
    self.data = static_cast<BattlePass&>(*contextData);
    auto* view = self.View();
    // Each cell binds and refreshes itself here. The Refresh at the end redraws them once more,
    // but it is needed for the level number.
    if (ESFreeReward* free = view->ES_FreeReward()) ESFreeRewardSystem::ShowWindow(*free, contextData);
    if (ESPassReward* pass = view->ES_PassReward()) ESPassRewardSystem::ShowWindow(*pass, contextData);
    Refresh(self);
}

void ESBattlePassRewardItemSystem::Refresh(ESBattlePassRewardItem& self) {
    const BattlePass* tier = self.data.Get();
    if (!tier) return;
    auto* view = self.View();
    // The number comes from the configuration row, not from chainIndex, so a row with Id 12 reads
    // "12" wherever the node stands.
    if (uikit::Text* level = view->E_LevelText()) level->SetText(std::to_string(tier->DocData().Id));
    // The cells redraw from their own references, not from this node's, so they show nothing new
    // until ShowWindow has bound them.
    if (ESFreeReward* free = view->ES_FreeReward()) ESFreeRewardSystem::Refresh(*free);
    if (ESPassReward* pass = view->ES_PassReward()) ESPassRewardSystem::Refresh(*pass);
}

// Touches only the icon's scale and reads no tier, so it works on an unbound node too. The level
// text is a child of the icon and scales with it.
void ESBattlePassRewardItemSystem::Play(ESBattlePassRewardItem& self) {
    if (uikit::Image* icon = self.View()->E_NodeIcon())
        presentation::TweenWrap::Tweens().PunchScale(icon->Owner().GetTransform(), kNodePunch, kNodePunchSeconds,
                                                     kNodePunchVibrato, kNodePunchElasticity);
}

} // namespace ui
