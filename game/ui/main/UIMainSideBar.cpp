// The main window's left column: side-bar information entries and the tips of newly unlocked features,
// made through their families' slots (MainTipWidgets.h) and cleared with the world that showed them.

#include <algorithm>

#include "game/framework/EntityEventSystem.h"
#include "game/ui/main/MainTipWidgets.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

using Ref = framework::EntityRef<framework::Entity>;

// The widget of `tip` for `data`, loading under the left column; null while nobody fills the slot.
framework::Entity* Make(UIMain& self, MainTip tip, framework::Entity* data) {
    const TipWidget* entry = framework::EntityEventSystem::Instance()->Slots<MainTipWidgets>().Find(tip);
    if (!entry || !entry->create) return nullptr;
    UIMainViewComponent* view = self.GetComponent<UIMainViewComponent>();
    const uikit::Image* leftGroup = view ? view->E_LeftGroup() : nullptr;
    return entry->create(self, data, leftGroup ? &leftGroup->Owner() : nullptr);
}

void DisposeLive(const Ref& widget) {
    if (framework::Entity* live = widget.Get()) live->Dispose();
}

// A shown tip is disposed before its successor comes, so that one tip of each kind stands in the column.
void Replace(UIMain& self, Ref& field, MainTip tip, framework::Entity* data) {
    DisposeLive(field);
    if (framework::Entity* made = Make(self, tip, data)) field = *made;
}

} // namespace

framework::Entity* UIMainSystem::Create(UIMain& self, framework::Entity* data) {
    return Make(self, MainTip::SideBarInformation, data);
}

void UIMainSystem::CreateSideBarInformation(UIMain& self, framework::Entity* data) {
    if (framework::Entity* entry = Create(self, data)) self.esSideBarInformationList.emplace_back(*entry);
}

void UIMainSystem::RemoveSideBarInformation(UIMain& self, const framework::Entity& entry) {
    std::erase_if(self.esSideBarInformationList, [&](const Ref& listed) { return listed.Get() == &entry; });
}

void UIMainSystem::ClearSidebarInformation(UIMain& self) {
    // The list is moved out first: an entry's own destroy step may ask to leave it.
    const std::vector<Ref> entries = std::move(self.esSideBarInformationList);
    self.esSideBarInformationList.clear();
    for (const Ref& entry : entries)
        DisposeLive(entry);
}

void UIMainSystem::CreateLiveLikeTip(UIMain& self, framework::Entity* liveLikeComponent) {
    Replace(self, self.esLiveLikeTipBtn, MainTip::LiveLikeTip, liveLikeComponent);
}

void UIMainSystem::CreateLiveGiftTip(UIMain& self, framework::Entity* liveGiftComponent) {
    Replace(self, self.esLiveGiftTipBtn, MainTip::LiveGiftTip, liveGiftComponent);
}

void UIMainSystem::CreateNewGiftUnlockTip(UIMain& self, framework::Entity* liveGift) {
    const bool shown = std::ranges::any_of(self.esNewGiftTipBtnList, [&](const UIMain::NewGiftTip& listed) {
        return listed.tip && listed.gift.Get() == liveGift;
    });
    if (shown) return;
    if (framework::Entity* made = Make(self, MainTip::NewGiftTip, liveGift))
        self.esNewGiftTipBtnList.push_back({liveGift, made});
}

void UIMainSystem::ClearESNewGiftTipBtn(UIMain& self) {
    const std::vector<UIMain::NewGiftTip> tips = std::move(self.esNewGiftTipBtnList);
    self.esNewGiftTipBtnList.clear();
    for (const UIMain::NewGiftTip& tip : tips)
        DisposeLive(tip.tip);
}

void UIMainSystem::Clear(UIMain& self) {
    ClearSidebarInformation(self);
    ClearESNewGiftTipBtn(self);
    DisposeLive(self.esLiveGiftTipBtn);
    DisposeLive(self.esLiveLikeTipBtn);
}

} // namespace ui
