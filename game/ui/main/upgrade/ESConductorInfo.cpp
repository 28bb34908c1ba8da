/*
 * Draws the conductor card and handles its gem level-up. ShowWindow stores the conductor, starts
 * loading the avatar in the background and draws the rest at once through Refresh. The avatar
 * joins later: LoadSkeleton stores the loaded graphic in `skeletonGraphic`, and from then on
 * RefreshSkeleton can set its skin. OnGem levels the conductor and redraws, so the card's figures
 * are read anew from the conductor each time.
 */
#include "game/ui/main/upgrade/ESConductorInfo.h"

#include <cmath>

#include "engine/anim/SkeletonTrack.h"
#include "engine/scene/Component.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/upgrade/UpgradeRows.h"
#include "game/ui/main/windows/Portrait.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using production::ProductionLineConductor;
namespace Conductors = production::ProductionLineConductorSystem;

// Both bonus texts use this key, the next level's and the senior ad's; they differ in the figure
// passed in.
constexpr std::string_view kBonusKey = "升级界面/指挥额外加成";
constexpr uikit::Color kPurchasedColour{1.0f, 0.0f, 0.0f, 1.0f};

/// The colour the layout gave a text, noted on its node by the first card drawn there: the cards come and
/// go with the window, their pooled node stays, and a card that turned it red must not pass that on.
class AuthoredColour final : public scene::ComponentOf<AuthoredColour> {
public:
    explicit AuthoredColour(uikit::Color authored) : colour(authored) {}
    uikit::Color colour;
};

// Must be called before the text is recoloured for the first time, because the first call records
// whatever colour the text has then. Later calls return that record and ignore the current colour.
uikit::Color AuthoredColourOf(uikit::Text& text) {
    scene::SceneObject& node = text.Owner();
    if (const auto* noted = node.GetComponent<AuthoredColour>()) return noted->colour;
    return node.AddComponent<AuthoredColour>(text.GetColor()).colour;
}

// Null when the conductor has no world, the world has no ad component, or there is no
// senior-conductor ad among its children.
const offers::SpecialAd* SeniorAd(const ProductionLineConductor& conductor) {
    const production::World* world = production::WorldSystem::FindWorldOf(conductor);
    const auto* ads = world ? world->GetComponent<offers::SpecialAdComponent>() : nullptr;
    return ads ? offers::SpecialAdComponentSystem::GetChildByType(*ads, config::ESpecialAdType::SeniorConductor)
               : nullptr;
}

// Turns a share into a percent figure without the sign: 0.25 becomes 25. No rounding is done here.
std::string Percent(float share) {
    return framework::StringFormat::Format("{0}", share * 100.0f);
}

// The card and its graphic can both be destroyed while the portrait loads, so each is held by a
// reference that is checked after the wait, and `self` is not touched again.
async::Task<> LoadSkeleton(ESConductorInfo& self) {
    const ProductionLineConductor* conductor = self.data.Get();
    anim::SkeletonGraphic* graphic = self.View()->EG_CharacterAvatar();
    if (!conductor || !graphic) co_return;
    const framework::EntityRef<ESConductorInfo> card(self);
    const scene::Ref<anim::SkeletonGraphic> target(graphic);
    co_await LoadPortrait(self, graphic, conductor->DocData().SkeletonDataPath.Str(),
                          std::string(Conductors::GetSkinName(*conductor)));
    ESConductorInfo* live = card.Get();
    if (!live || !target) co_return;
    live->skeletonGraphic = target;
    // The skin given to the loader was chosen before the wait, so it is chosen again from the
    // conductor's present state.
    ESConductorInfoSystem::RefreshSkeleton(*live);
}

} // namespace

// The input is the addition to a base of 100, so 0 gives "100" and 0.5 gives "150". For exact
// halves, 0.125 is 12.5 hundredths and gives "112", while 0.375 is 37.5 and gives "138".
std::string ConductorMultiplierText(float multiplier) {
    const float hundredths = multiplier * 100.0f;
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return std::to_string(static_cast<int64_t>(std::nearbyint(hundredths)) + 100);
}

void ESConductorInfoSystem::RegisterUIEvent(ESConductorInfo& self) {
    if (ESGemBtn* gem = self.View()->ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
}

void ESConductorInfoSystem::ShowWindow(ESConductorInfo& self, framework::Entity* contextData) {
    auto* conductor = ContextAs<ProductionLineConductor>(contextData);
    if (!conductor) return;
    self.data = *conductor;
    LoadSkeleton(self).Forget();
    Refresh(self);
}

void ESConductorInfoSystem::Refresh(ESConductorInfo& self) {
    const ProductionLineConductor* conductor = self.data.Get();
    ESConductorInfoViewComponent& view = *self.View();
    if (!conductor) return;
    // A locked conductor hides the card and ends here, so the texts and buttons keep their old
    // content until it is unlocked.
    if (!conductor->isUnlock) {
        framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, false);
        return;
    }
    RefreshSkeleton(self);
    framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, true);
    if (ESLevelText* level = view.ES_LevelText())
        RichTextHelper::SetTextL10N(level->View()->E_LevelText(), "升级界面/等级",
                                    std::to_string(Conductors::GetLevel(*conductor)));
    if (uikit::Text* multiplier = view.ES_MoneyText() ? view.ES_MoneyText()->View()->E_MoneyValueText() : nullptr) {
        const uikit::Color authored = AuthoredColourOf(*multiplier);
        RichTextHelper::SetTextL10N(multiplier, "升级界面/指挥加成",
                                    ConductorMultiplierText(Conductors::GetAdditionalConductMultiplier(*conductor)));
        // The colour is written on each refresh, in both directions, so a red left by an earlier
        // card is undone for a conductor that is not purchased.
        multiplier->SetColor(Conductors::IsPurchase(*conductor) ? kPurchasedColour : authored);
    }
    const offers::SpecialAd* senior = SeniorAd(*conductor);
    // True implies that `senior` is not null, which the dereference below relies on.
    const bool seniorRunning = senior && offers::SpecialAdSystem::IsRunning(*senior);
    if (uikit::RectTransform* backdrop = view.EG_BgSenior())
        framework::ScriptBehaviourExtension::SetActiveEx(&backdrop->Owner(), seniorRunning);
    const bool levelMax = Conductors::IsMax(*conductor);
    RichTextHelper::SetTextL10N(view.E_AddPercentText(), kBonusKey,
                                Percent(economy::NumericalCalculationComponent::Required().ConductorBaseMul()));
    SetActive(view.E_AddPercentText(), !levelMax);
    if (seniorRunning)
        RichTextHelper::SetTextL10N(view.E_SpecialAdText(), kBonusKey,
                                    Percent(offers::SpecialAdSystem::GetValue(*senior)));
    SetActive(view.E_SpecialAdText(), seniorRunning);
    ESGemBtn* gem = view.ES_GemBtn();
    ESGemGrayBtn* gemGray = view.ES_GemGrayBtn();
    // At the top level neither the next level's cost nor whether it can be bought is asked for.
    if (levelMax) {
        UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Max, nullptr, nullptr, nullptr, gem, gemGray,
                                             view.ES_AdBtn(), nullptr, view.ES_MaxBtn());
        return;
    }
    UIButtonGroupHelper::SetGroupPattern(EUIButtonGroupPattern::Gem, nullptr, nullptr, nullptr, gem, gemGray,
                                         view.ES_AdBtn(), nullptr, view.ES_MaxBtn());
    UIButtonGroupHelper::SetGemBtnActive(gem, gemGray, Conductors::CanLevelUp(*conductor),
                                         static_cast<double>(Conductors::GetLevelUpCost(*conductor).value));
}

void ESConductorInfoSystem::OnGem(ESConductorInfo& self) {
    ProductionLineConductor* conductor = self.data.Get();
    const framework::EntityRef<ESConductorInfo> card(self);
    // The level-up can end the card, so `card` is tested after it and before `self` is used again.
    // The order of the conditions matters.
    if (!conductor || !Conductors::LevelUp(*conductor) || !card) return;
    const framework::EntityScene* scene = self.Domain();
    PlayUpgradeSound(scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr);
    Refresh(self);
}

// Runs from both Refresh and the end of the load, so the skin is right whichever comes last.
void ESConductorInfoSystem::RefreshSkeleton(ESConductorInfo& self) {
    anim::SkeletonGraphic* graphic = self.skeletonGraphic.Get();
    const ProductionLineConductor* conductor = self.data.Get();
    if (graphic && conductor) graphic->Track().SetSkin(Conductors::GetSkinName(*conductor));
}

} // namespace ui
