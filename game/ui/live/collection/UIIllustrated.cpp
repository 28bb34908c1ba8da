/*
 * Showing the window gathers the world's gift kinds by row id and starts one card fetch per kind;
 * each card that arrives binds its clicks, starts its stars and draws itself from its gift.
 * Entities can go away during a fetch, so they are held through EntityRef and read again after
 * each wait. ReleaseIllustratedItem raises listVersion, which makes fetches begun before it
 * discard their cards. Gift events only redraw the cards already in the list and do not rebuild
 * it.
 */
#include "game/ui/live/collection/UIIllustrated.h"

#include <set>
#include <string>

#include "engine/tween/UiTweens.h"
#include "game/config/L10NHelper.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/live/collection/CollectionSupport.h"
#include "game/ui/main/CollectionStoreJump.h"

namespace ui {
namespace {

using config::GiftType;
using framework::ScriptBehaviourExtension::SetActive;
namespace Gift = production::LiveGiftSystem;

// Text keys of the level line, the note for gifts unlocked by purchase and the producer condition.
constexpr std::string_view kLevelKey = "图鉴界面/等级";
constexpr std::string_view kPurchaseNoteKey = "图鉴界面/内购解锁说明";
constexpr std::string_view kConditionKey = "图鉴界面/条件限制";
// The live gifts the store sells: the special consumable, and the flowers of the prop tab.
constexpr int32_t kSpecialConsumableGiftId = 9;
constexpr int32_t kFlowersGiftId = 10;
constexpr float kScrollSeconds = 0.3f;

std::string Short(double v) {
    return economy::NumberUnitConversion::ToUnit(v, 1000, 3);
}

// A normal gift's condition names its producer's title; a row the producer table lacks names its id
// instead, and is reported once.
std::string ProducerTitle(int32_t producerId) {
    // A title without text in the current language gives an empty string, not the id.
    if (const config::DocProducer* row = economy::LoadedTables().Get<config::TbProducer>().GetOrDefault(producerId))
        return std::string(config::L10NHelper::GetTextByLanguage(row->Title.View()).value_or(""));
    static std::set<int32_t> reported;
    // insert reports true only for an id not seen before. The set lives as long as the program, so
    // redrawing the cards does not repeat the warning.
    if (reported.insert(producerId).second)
        framework::LogPrinter::Warning("a live gift names producer " + std::to_string(producerId) +
                                       ", which the producer table lacks");
    return std::to_string(producerId);
}

void WriteLimitNote(ESIllustratedItemViewComponent& view, const production::LiveGift& gift) {
    const config::DocLiveGift& row = gift.DocData();
    // High-level gifts pass through here too, but Refresh hides their note, so the purchase text
    // is seen on the remaining kinds.
    if (row.Type != GiftType::Normal) {
        RichTextHelper::SetTextL10N(view.E_LimitUnlockText(), kPurchaseNoteKey);
        return;
    }
    // The required level is the second entry of FeatureList: {3, 25} writes 25, while a list with
    // fewer than two entries writes an empty level.
    const std::string level = row.FeatureList.size() > 1 ? std::to_string(row.FeatureList[1]) : std::string();
    RichTextHelper::SetTextL10N(view.E_LimitUnlockText(), kConditionKey, ProducerTitle(Gift::GetProducerId(gift)),
                                level);
}

void WriteLevel(ESIllustratedItemViewComponent& view, const production::LiveGift& gift) {
    const auto* level = gift.GetComponent<economy::WrapLevelComponent>();
    // A gift without a level component leaves the level, bar and experience nodes untouched.
    if (!level) return;
    RichTextHelper::SetTextL10N(view.E_LevelText(), kLevelKey, std::to_string(level->level));
    if (ESProgressBar* bar = view.ES_ProgressBarIllstrated())
        ESProgressBarSystem::SetFillAmount(*bar, economy::WrapLevelComponentSystem::GetProgress(*level));
    // The text is the experience value itself, shortened; the bar above takes its fill from
    // GetProgress instead.
    if (uikit::Text* exp = view.E_ExpText()) exp->SetText(Short(level->exp));
}

void WriteButtons(ESIllustratedItemViewComponent& view, const production::LiveGift& gift) {
    ESGetBtn* get = view.ES_GetBtn();
    ESGemBtn* gem = view.ES_GemBtn();
    ESGemGrayBtn* gray = view.ES_GemGrayBtn();
    if (gift.DocData().Type == GiftType::HighLevel) {
        // The null arguments stand for button kinds this card has no node for.
        UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Gem, get, nullptr, nullptr, gem, gray, nullptr,
                                             nullptr, nullptr);
        // The pattern picks the gem group first; this call then passes whether the gift can be
        // unlocked now, and at what cost, for the choice between the gem button and its gray twin.
        UIButtonGroupHelper::SetGemBtnActive(gem, gray, Gift::CanUnlock(gift), Gift::GetUnlockCost(gift).value);
    } else {
        UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Get, get, nullptr, nullptr, gem, gray, nullptr,
                                             nullptr, nullptr);
    }
    // The get button stands with the unlocked group: any kind unlocked but not yet presented offers it.
    if (get) ESGetBtnSystem::SetActive(*get, Gift::CanManualAvailable(gift));
}

} // namespace

// -- The star ------------------------------------------------------------------------------------------------

void ESStarIllustratedSystem::ShowWindow(ESStarIllustrated& self, framework::Entity* contextData) {
    auto* gift = ContextAs<production::LiveGift>(contextData);
    if (!gift) return;
    // SetStarColor reads the gift from data, so data has to be set first.
    self.data = *gift;
    SetStarColor(self);
}

void ESStarIllustratedSystem::SetStarColor(ESStarIllustrated& self) {
    const production::LiveGift* gift = self.data.Get();
    if (!gift) return;
    // The two images get opposite states, so one star colour shows at a time.
    const bool yellow = gift->DocData().StarType == config::StarType::Yellow;
    SetActive(self.View()->E_StarRed(), !yellow);
    SetActive(self.View()->E_StarYellow(), yellow);
}

// -- The card ------------------------------------------------------------------------------------------------

void ESIllustratedItemSystem::RegisterUIEvent(ESIllustratedItem& self) {
    ESIllustratedItemViewComponent& view = *self.View();
    if (ESGemBtn* gem = view.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
    if (uikit::Button* limit = view.E_LimitUnlock()) {
        // Cards come from a pool, so a click bound during an earlier use could still be here and
        // run the action twice for one tap.
        limit->OnClick().RemoveAll();
        AddClick(self, limit, &OnLimitBtn);
    }
}

void ESIllustratedItemSystem::ShowWindow(ESIllustratedItem& self, framework::Entity* contextData) {
    auto* gift = ContextAs<production::LiveGift>(contextData);
    if (!gift) return;
    // Set before the two calls below, as both take the gift from data. The stars load on their own
    // while Refresh fills in the rest of the card at once.
    self.data = *gift;
    LoadStars(self).Forget();
    Refresh(self);
}

// Fetches the stars one after another: a StarLevel of 3 makes three fetches, each begun after the
// one before has arrived. The count is read once at the start, and a missing gift gives 0 and no
// stars.
async::Task<> ESIllustratedItemSystem::LoadStars(ESIllustratedItem& self) {
    const framework::EntityRef<ESIllustratedItem> card(self);
    const production::LiveGift* gift = self.data.Get();
    const int32_t stars = gift ? gift->DocData().StarLevel : 0;
    for (int32_t i = 0; i < stars; ++i) {
        // The card may have been disposed while the last star was fetched, so it is looked up
        // again on each round and self is not used past the first wait.
        ESIllustratedItem* live = card.Get();
        uikit::Image* content = live ? live->View()->E_StarContent() : nullptr;
        if (!content) co_return;
        ESStarIllustrated* star = co_await UIWidgetHelper::FetchPooledWidgetAsync<ESStarIllustrated>(
            *live, presentation::ResourcesPathWrap::ESStarIllustrated(), &content->Owner());
        // The fetch may have outlived the card, so live is read again before its gift is handed to
        // the star.
        live = card.Get();
        if (!star || !live) co_return;
        ESStarIllustratedSystem::ShowWindow(*star, live->data.Get());
    }
}

void ESIllustratedItemSystem::Refresh(ESIllustratedItem& self) {
    const production::LiveGift* gift = self.data.Get();
    // With the gift gone the card keeps what it last showed.
    if (!gift) return;
    ESIllustratedItemViewComponent& view = *self.View();
    const config::DocLiveGift& row = gift->DocData();
    const bool unlocked = Gift::IsUnlock(*gift);
    collection::ShowGroup(view.EG_Unlock(), unlocked);
    collection::ShowGroup(view.EG_Lock(), !unlocked);
    // A locked high-level gift offers the gem buttons in this place, so the note is hidden for
    // that type alone.
    SetActive(view.E_LimitUnlock(), row.Type != GiftType::HighLevel);
    WriteButtons(view, *gift);
    if (uikit::Text* price = view.E_GiftPriceText()) price->SetText(Short(Gift::GetPrice(*gift)));
    // SetSprite throws when the content lacks the picture. Catching it here costs the card only
    // its icon; the level and the limit note below are still written.
    try {
        SetSprite(self, view.E_GiftIcon(), row.SpritePath.View());
    } catch (const std::exception& e) {
        framework::LogPrinter::Error(e.what());
    }
    WriteLevel(view, *gift);
    WriteLimitNote(view, *gift);
}

void ESIllustratedItemSystem::OnGem(ESIllustratedItem& self) {
    // Unlocking and presenting can run other code that disposes this card, so it is looked up
    // again before the Refresh.
    const framework::EntityRef<ESIllustratedItem> card(self);
    production::LiveGift* gift = self.data.Get();
    // Unlock needs the gift component that owns the gift, which is the gift's parent entity.
    auto* gifts = gift ? gift->GetParent<production::LiveGiftComponent>() : nullptr;
    // ManualAvailable runs only when Unlock succeeds, so a refused unlock presents nothing.
    if (gifts && Gift::Unlock(*gift, *gifts)) Gift::ManualAvailable(*gift);
    if (ESIllustratedItem* live = card.Get()) Refresh(*live);
}

void ESIllustratedItemSystem::OnGet(ESIllustratedItem& self) {
    // Presenting can lead to the card's disposal, hence the second lookup below.
    const framework::EntityRef<ESIllustratedItem> card(self);
    if (production::LiveGift* gift = self.data.Get()) Gift::ManualAvailable(*gift);
    if (ESIllustratedItem* live = card.Get()) Refresh(*live);
}

void ESIllustratedItemSystem::OnLimitBtn(ESIllustratedItem& self) {
    const production::LiveGift* gift = self.data.Get();
    // A missing gift gives id 0, which matches neither store gift, so the tap does nothing.
    const int32_t id = gift ? gift->DocData().Id : 0;
    if (id == kSpecialConsumableGiftId) CollectionStoreJump::Get().ToTeShuXiaoHao(self);
    if (id == kFlowersGiftId) CollectionStoreJump::Get().ToHuaHuan(self);
}

// -- The window ------------------------------------------------------------------------------------------------

void UIIllustratedSystem::RegisterUIEvent(UIIllustrated& self) {
    AddClick(self, CloseButton(self.GetComponent<UIIllustratedViewComponent>()->ES_CloseBtn()), &OnClose);
}

async::Task<> UIIllustratedSystem::ShowWindowAsync(UIIllustrated& self, framework::Entity*) {
    // A show over the shown window starts again, so that no gift gets a second card.
    ReleaseIllustratedItem(self);
    // Must follow the release: each fetch notes listVersion as it starts, and a release after this
    // line would make the window discard its own new cards.
    LoadItems(self);
    ScrollToPosition(self);
    co_return;
}

void UIIllustratedSystem::LoadItems(UIIllustrated& self) {
    framework::EntityScene* scene = self.Domain();
    production::LiveComponent* stream = scene ? production::LiveComponentSystem::OfCurrentWorld(*scene) : nullptr;
    if (!stream) return;
    const auto& chain = production::LiveGiftComponentSystem::GetChildDict(
        production::LiveComponentSystem::GetLiveGiftComponent(*stream));
    for (const auto& entry : chain.dict)
        if (auto* gift = static_cast<production::LiveGift*>(entry.value.Get()))
            self.dic.Insert(gift->DocData().Id, framework::EntityRef<production::LiveGift>(*gift));
    uikit::Image* content = self.GetComponent<UIIllustratedViewComponent>()->E_Content();
    if (!content) return;
    // Cards are made from dic rather than from the chain, so a repeated id cannot get two cards.
    // LoadIllustratedItem adds to list and leaves dic alone, which keeps this loop valid even if a
    // fetch completes at once.
    for (const auto& entry : self.dic)
        if (production::LiveGift* gift = entry.value.Get())
            LoadIllustratedItem(self, &content->Owner(), *gift).Forget();
}

// Fetches one card and hands it to the window only if the show that asked for it still stands. The
// references passed in may dangle after the wait, so the code below it goes through the two
// EntityRefs.
async::Task<> UIIllustratedSystem::LoadIllustratedItem(UIIllustrated& self, scene::SceneObject* content,
                                                       production::LiveGift& gift) {
    const framework::EntityRef<UIIllustrated> window(self);
    const framework::EntityRef<production::LiveGift> model(gift);
    // For example, a fetch begun at version 1 finds version 2 if the window was hidden meanwhile,
    // even when it has been shown again since.
    const int32_t version = self.listVersion;
    ESIllustratedItem* card = co_await UIWidgetHelper::FetchPooledWidgetAsync<ESIllustratedItem>(
        self, presentation::ResourcesPathWrap::ESIllustratedItem(), content);
    if (!card) co_return;
    UIIllustrated* live = window.Get();
    production::LiveGift* entity = model.Get();
    if (!live || !entity || live->listVersion != version) {
        // This card never entered list, so ReleaseIllustratedItem would not find it; it has to be
        // disposed here.
        card->Dispose();
        co_return;
    }
    // Clicks are bound before the gift is shown, and the card joins list last, so Refresh and
    // release deal with cards that are fully set up.
    ESIllustratedItemSystem::RegisterUIEvent(*card);
    ESIllustratedItemSystem::ShowWindow(*card, entity);
    live->list.emplace_back(*card);
}

void UIIllustratedSystem::ScrollToPosition(UIIllustrated& self) {
    uikit::ScrollRect* scroll = self.GetComponent<UIIllustratedViewComponent>()->E_ScrollView();
    if (!scroll) return;
    // A tween still running from an earlier show would pull the same scroll view against the new
    // one.
    self.scrollTween.Kill();
    // The normalized position runs from 0 at the bottom to 1 at the top.
    self.scrollTween =
        tween::VerticalNormalizedPosition(presentation::TweenWrap::Tweens(), *scroll, 1.0f, kScrollSeconds);
}

// Runs both on hide and at the start of each show, so it must also work with nothing loaded; it
// then only raises the version.
void UIIllustratedSystem::ReleaseIllustratedItem(UIIllustrated& self) {
    // Fetches still under way hold the old number and dispose their cards on arrival.
    ++self.listVersion;
    // The list is moved out first, so that nothing run by a card's Dispose can disturb the loop
    // over it.
    const std::vector<framework::EntityRef<ESIllustratedItem>> cards = std::move(self.list);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    self.list.clear();
    for (const auto& card : cards)
        if (ESIllustratedItem* live = card.Get()) live->Dispose();
    self.dic.Clear();
}

void UIIllustratedSystem::Refresh(UIIllustrated& self) {
    // The loop walks a copy, because a change to list during a card's Refresh would invalidate the
    // iterators.
    const std::vector<framework::EntityRef<ESIllustratedItem>> cards = self.list;
    for (const auto& card : cards)
        if (ESIllustratedItem* live = card.Get()) ESIllustratedItemSystem::Refresh(*live);
}

void UIIllustratedSystem::OnClose(UIIllustrated& self) {
    HideWindow(self, UIIllustrated::kWindowId);
}

void UIIllustratedEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIIllustrated* window = uiWindow.GetComponent<UIIllustrated>()) UIIllustratedSystem::RegisterUIEvent(*window);
}

async::Task<> UIIllustratedEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Awaits only the starting of the fetches, not the arrival of the cards.
    if (UIIllustrated* window = uiWindow.GetComponent<UIIllustrated>())
        co_await UIIllustratedSystem::ShowWindowAsync(*window, contextData);
}

void UIIllustratedEventHandler::OnHideWindow(UIWindow& uiWindow) {
    // Cards and kinds are dropped on each hide, so the next show builds them afresh from the world
    // current at that time.
    if (UIIllustrated* window = uiWindow.GetComponent<UIIllustrated>())
        UIIllustratedSystem::ReleaseIllustratedItem(*window);
}

// -- The refresh handlers ------------------------------------------------------------------------------------

void RefreshCollection(framework::EntityScene& scene) {
    // An event can arrive while the window is not loaded or the scene has no UIComponent; both
    // cases end here without effect.
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UIIllustrated* window = UIComponentSystem::GetWindow<UIIllustrated>(*windows))
            UIIllustratedSystem::Refresh(*window);
}

template <class Event> async::Task<> RefreshCollectionOn<Event>::Run(framework::EntityScene& scene, Event) {
    // The event's own data is not used: whichever gift changed, the whole list of cards is
    // redrawn.
    RefreshCollection(scene);
    co_return;
}

// The body of Run is defined in this source file, so each event type needs its instantiation here;
// a handler for a further event without such a line would fail to link.
template class RefreshCollectionOn<production::LiveGiftUnlockEvent>;
template class RefreshCollectionOn<production::NumberOneSendLiveGiftEvent>;
template class RefreshCollectionOn<production::SendLiveGiftEvent>;

} // namespace ui
