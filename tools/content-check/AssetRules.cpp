// The asset graph of a content folder: every reference of the map leads to a file inside the folder, every
// window this build registers has its layout, and every layout and template the code binds nodes of has
// those nodes with their components (the tables the code reads: the window handler table and the fixed
// templates), every static label of a layout or template names a text of the localisation table, the
// rich-text settings name mapped pictures, every asset key of the code's own leads to the kind of asset
// its road needs, the reward cells have the nodes their views bind, every reward row names a sprite, the
// store's layout has the toggle group and the slots its window fills with the nodes its families bind, the
// main window's hosted widgets have theirs, the music layers of one world are all one length, so that they
// stay in step, and the cameras keep what a world shows in the main screen's safe area (CameraRules.cpp).

#include "tools/content-check/AssetChecks.h"
#include "tools/content-check/ContentCheck.h"
#include "tools/content-check/RuleKit.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/config/LineConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/entry/CodeLoader.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/device/Scripts.h"
#include "game/scene/effects/Scripts.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/RewardInEnvironmentView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/SitView.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/TextL10NScript.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/RichTextSettings.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIScripts.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/live/LiveGifts.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/live/collection/UINewGift.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/panels/WorldPanelWidgets.h"
#include "game/ui/main/upgrade/UpgradeParts.h"
#include "game/ui/main/windows/UIGetStars.h"
#include "game/ui/main/windows/UIOfflineRevenue.h"
#include "game/ui/main/windows/UIWorldUnlock.h"
#include "game/ui/offers/ads/UIRest.h"
#include "game/ui/offers/payout/SideBarInformation.h"
#include "game/ui/store/StoreLayout.h"
#include "game/ui/store/StoreWidgets.h"

namespace contentcheck {
namespace {

namespace fs = std::filesystem;

// The library has read the reference map already; its keys are walked here in the file's (sorted) order.
nlohmann::json ReadReferences(const assets::ContentLibrary& content) {
    std::ifstream file(content.Root() / assets::ContentLibrary::kReferenceFile);
    return nlohmann::json::parse(file, nullptr, false);
}

void CheckReferences(const assets::ContentLibrary& content, std::vector<std::string>& problems) {
    const nlohmann::json references = ReadReferences(content);
    for (const auto& [key, path] : references.items()) {
        try {
            std::error_code error;
            if (!fs::is_regular_file(content.ResolveKey(key), error))
                problems.push_back("references.json key '" + key + "': no file at '" + path.get<std::string>() + "'");
        } catch (const assets::ContentError& e) {
            problems.push_back(std::string("references.json: ") + e.what());
        }
    }
}

// The template of `key`, or null with the problem noted; `owner` names who reads it.
const scene::SceneObject* LoadTemplate(assets::ContentLibrary& content, const std::string& where, std::string_view key,
                                       std::vector<std::string>& problems) {
    if (!content.References().Find(key)) {
        problems.push_back(where + "no '" + std::string(key) + "' in references.json");
        return nullptr;
    }
    try {
        return &content.LoadTemplate(key);
    } catch (const assets::ContentError& e) {
        problems.push_back(where + e.what());
        return nullptr;
    }
}

// The nodes `nodes` below the template of `key`; returns the template, or null when it does not load.
const scene::SceneObject* CheckTemplate(assets::ContentLibrary& content, std::string_view owner, std::string_view key,
                                        std::span<const presentation::NodePath> nodes,
                                        std::vector<std::string>& problems) {
    const std::string where = std::string(owner) + ": ";
    const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
    if (!root) return nullptr;
    for (const presentation::NodePath& node : nodes) {
        if (!presentation::FindNode(*root, node))
            problems.push_back(where + "'" + std::string(key) + "' has no node '" + std::string(node.path) +
                               "' with a " + std::string(node.componentName));
    }
    return root;
}

// The template of every row of a kind, with the nodes the views bind and where it must stand.
void CheckRowTemplates(assets::ContentLibrary& content, const config::Tables& tables, presentation::RowTemplate slot,
                       const presentation::RowTemplateKind& kind, std::vector<std::string>& problems) {
    for (const presentation::RowTemplateKey& row : kind.keys(tables)) {
        const std::string owner = std::string(presentation::RowTemplates::Name(slot)) + " template of " + row.row;
        const scene::SceneObject* root = CheckTemplate(content, owner, row.key, kind.nodes, problems);
        if (!root || !kind.placement) continue;
        if (const std::string problem = kind.placement(tables, row.id, *root); !problem.empty())
            problems.push_back(owner + ": '" + row.key + "' " + problem);
    }
}

// A window's layout with the nodes its view binds.
void CheckLayout(assets::ContentLibrary& content, ui::UIWindowId id, const ui::ViewNodes* nodes,
                 std::vector<std::string>& problems) {
    const std::string where = "window " + std::string(ui::WindowName(id)) + ": ";
    const std::string key = ui::LayoutKey(id);
    const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
    if (!root || !nodes) return;
    for (const std::string& missing : ui::MissingNodes(*root, *nodes))
        problems.push_back(where + "'" + key + "' " + missing);
}

void CheckLabels(const scene::SceneObject& node, std::string_view key, const config::Tables& tables,
                 std::vector<std::string>& problems) {
    if (const auto* label = node.GetComponent<ui::TextL10NScript>()) {
        if (!label->Key().empty() && !tables.Get<config::TbL10N>().GetOrDefault(label->Key()))
            problems.push_back("'" + std::string(key) + "' node '" + node.PathInScene() + "': the label's key '" +
                               label->Key() + "' has no row in " + std::string(config::TbL10N::FileName));
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        CheckLabels(node.Child(i), key, tables, problems);
}

// The static labels of every layout and template of the map.
void CheckLabels(assets::ContentLibrary& content, const config::Tables& tables, std::vector<std::string>& problems) {
    const nlohmann::json references = ReadReferences(content);
    for (const auto& [key, path] : references.items()) {
        const std::string& file = path.get_ref<const std::string&>();
        if (!file.ends_with(".json") || !(file.starts_with("ui/") || file.starts_with("templates/"))) continue;
        try {
            CheckLabels(content.LoadTemplate(key), key, tables, problems);
        } catch (const assets::ContentError&) {
            // A layout that does not load is the business of the check of its window or template.
        }
    }
}

// The rest break shows the gems it pays as the layout's own text, never written at run time: the layout
// must agree with the table.
void CheckRestReward(assets::ContentLibrary& content, const config::Tables& tables,
                     std::vector<std::string>& problems) {
    const std::string where = "window " + std::string(ui::WindowName(ui::UIWindowId::UIRest)) + ": ";
    const scene::SceneObject* root = LoadTemplate(content, where, ui::LayoutKey(ui::UIWindowId::UIRest), problems);
    if (!root) return;
    const std::string shown = std::to_string(tables.Get<config::TbAdConfig>()->HaveARestRewardValue);
    const scene::SceneObject* count = ui::UIFindHelper::FindDeepChild(*root, ui::kRestGemCountPath);
    const auto* text = count ? count->GetComponent<uikit::Text>() : nullptr;
    if (text && text->GetText() != shown)
        problems.push_back(where + "'" + std::string(ui::kRestGemCountPath) + "' shows '" + text->GetText() +
                           "', but TbAdConfig.HaveARestRewardValue is " + shown);
}

// The world unlock window shows the picture at the world's UnlockUIIndex: every world needs one.
void CheckWorldUnlockPictures(assets::ContentLibrary& content, const config::Tables& tables,
                              std::vector<std::string>& problems) {
    const std::string where = "window " + std::string(ui::WindowName(ui::UIWindowId::UIWorldUnlock)) + ": ";
    const scene::SceneObject* root =
        LoadTemplate(content, where, ui::LayoutKey(ui::UIWindowId::UIWorldUnlock), problems);
    if (!root) return;
    const scene::SceneObject* pictures = ui::UIFindHelper::FindDeepChild(*root, ui::kWorldUnlockPicturesPath);
    const size_t count = pictures ? pictures->ChildCount() : 0;
    for (const config::DocWorld& row : tables.Get<config::TbWorld>().DataList()) {
        if (row.UnlockUIIndex < 0 || static_cast<size_t>(row.UnlockUIIndex) >= count)
            problems.push_back(where + "worldconfig_tbworld row " + std::to_string(row.Id) + ": UnlockUIIndex " +
                               std::to_string(row.UnlockUIIndex) + " has no picture under '" +
                               std::string(ui::kWorldUnlockPicturesPath) + "' (" + std::to_string(count) + ")");
    }
}

// The panels the families put on a world's canvas: the nodes their views bind, in every world's template.
void CheckWorldPanels(assets::ContentLibrary& content, const config::Tables& tables,
                      const ui::WorldPanelWidgets& panels, std::vector<std::string>& problems) {
    using presentation::WorldSpacePanelKind;
    constexpr std::array<std::pair<WorldSpacePanelKind, std::string_view>, 2> kOnCanvas{
        {{WorldSpacePanelKind::UnlockFirstChild, presentation::kUnlockFirstChildNode},
         {WorldSpacePanelKind::WorldResetInfo, presentation::kWorldResetInfoNode}}};
    for (const config::DocWorld& row : tables.Get<config::TbWorld>().DataList()) {
        const std::string where = "world panels of worldconfig_tbworld row " + std::to_string(row.Id) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, row.PrefabPath.View(), problems);
        const scene::SceneObject* canvas = root ? presentation::FindNode(*root, presentation::kWorldCanvas) : nullptr;
        if (!canvas) continue; // the world's own node table reports it
        for (const auto& [kind, name] : kOnCanvas) {
            const ui::HostedWidget* entry = panels.Find(kind);
            const scene::SceneObject* node = canvas->Find(name);
            if (!entry || !entry->nodes || !node) continue;
            for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
                problems.push_back(where + "'" + std::string(name) + "' " + missing);
        }
    }
}

// The get-stars window shows the stars a claim gives as the layout's own text, never written at run time:
// the layout must agree with the table.
void CheckGetStarsNumber(assets::ContentLibrary& content, const config::Tables& tables,
                         std::vector<std::string>& problems) {
    const std::string where = "window " + std::string(ui::WindowName(ui::UIWindowId::UIGetStars)) + ": ";
    const scene::SceneObject* root = LoadTemplate(content, where, ui::LayoutKey(ui::UIWindowId::UIGetStars), problems);
    if (!root) return;
    const std::string shown = "x" + std::to_string(tables.Get<config::TbWorldConfig>()->GetStarsRewardCount);
    const scene::SceneObject* number = ui::UIFindHelper::FindDeepChild(*root, ui::kGetStarsNumberPath);
    const auto* text = number ? number->GetComponent<uikit::Text>() : nullptr;
    if (text && text->GetText() != shown)
        problems.push_back(where + "'" + std::string(ui::kGetStarsNumberPath) + "' shows '" + text->GetText() +
                           "', but TbWorldConfig.GetStarsRewardCount gives '" + shown + "'");
}

// The offline window shows its money button only on the road without rewarded ads, which its show takes;
// the other road leaves it as the layout has it, so the layout must start it hidden.
void CheckOfflineMoneyButtonHidden(assets::ContentLibrary& content, std::vector<std::string>& problems) {
    const std::string where = "window " + std::string(ui::WindowName(ui::UIWindowId::UIOfflineRevenue)) + ": ";
    const scene::SceneObject* root =
        LoadTemplate(content, where, ui::LayoutKey(ui::UIWindowId::UIOfflineRevenue), problems);
    const scene::SceneObject* button =
        root ? ui::UIFindHelper::FindDeepChild(*root, ui::kOfflineMoneyButtonPath) : nullptr;
    if (button && button->ActiveInHierarchy())
        problems.push_back(where + "'" + std::string(ui::kOfflineMoneyButtonPath) + "' must start hidden");
}

// The reset window shows the badge of the next stage's reset row: every row's badge must be a sprite.
void CheckProducerResetIcons(const assets::ContentLibrary& content, const config::Tables& tables,
                             std::vector<std::string>& problems) {
    for (const config::DocProducerReset& row : tables.Get<config::TbProducerReset>().DataList()) {
        if (!content.References().Find(row.ResetIconPath.Str()))
            problems.push_back(std::string(config::TbProducerReset::FileName) + " row " + std::to_string(row.Id) +
                               ": ResetIconPath '" + row.ResetIconPath.Str() + "' is not in references.json");
    }
}

// The seats' unlock panels: the nodes their view binds, in every seat's template.
void CheckSeatPanels(assets::ContentLibrary& content, const config::Tables& tables, const ui::WorldPanelWidgets& panels,
                     std::vector<std::string>& problems) {
    const ui::HostedWidget* entry = panels.Find(presentation::WorldSpacePanelKind::SitUnlockInfo);
    if (!entry || !entry->nodes) return;
    const std::string_view panelPath = presentation::kSitNodes[3].path;
    std::set<std::string> checked;
    for (const config::DocSit& row : tables.Get<config::TbSit>().DataList()) {
        if (!checked.insert(row.SitPrefabPath.Str()).second) continue;
        const std::string where =
            "seat panel of " + std::string(config::TbSit::FileName) + " row " + std::to_string(row.Id) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, row.SitPrefabPath.View(), problems);
        const scene::SceneObject* node = root ? root->Find(panelPath) : nullptr;
        if (!node) continue; // the seat's own node table reports it
        for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
            problems.push_back(where + "'" + std::string(panelPath) + "' " + missing);
    }
}

// The scene reward's button binds its nodes below the node of the pickup's canvas, in every row's template.
void CheckPickupButtons(assets::ContentLibrary& content, const config::Tables& tables,
                        const ui::WorldPanelWidgets& panels, std::vector<std::string>& problems) {
    const ui::HostedWidget* entry = panels.Find(presentation::WorldSpacePanelKind::RewardInEnvironmentBtn);
    if (!entry || !entry->nodes) return;
    const presentation::NodePath& place = presentation::kRewardInEnvironmentNodes[1];
    for (const config::DocRewardInEnvironment& row : tables.Get<config::TbRewardInEnvironment>().DataList()) {
        const std::string where = "scene reward button of tbrewardinenvironment row " + std::to_string(row.Id) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, row.PrefabPath.View(), problems);
        const scene::SceneObject* node = root ? presentation::FindNode(*root, place) : nullptr;
        if (!node) continue; // the row templates' own check reports it
        for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
            problems.push_back(where + "'" + std::string(place.path) + "' " + missing);
    }
}

// Each side-bar information row's entry template carries what the entry binds on it.
void CheckInformationEntries(assets::ContentLibrary& content, const config::Tables& tables,
                             std::vector<std::string>& problems) {
    for (const config::DocSideBarInformation& row : tables.Get<config::TbSideBarInformation>().DataList()) {
        const std::string where =
            "side-bar information entry of tbsidebarinformation row " + std::to_string(row.Id) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, row.EsPrefabPath.View(), problems);
        if (!root) continue;
        for (const std::string& missing : ui::MissingNodes(*root, ui::NodesOf<ui::ESSideBarInformationViewComponent>()))
            problems.push_back(where + "'" + std::string(row.EsPrefabPath.View()) + "' " + missing);
    }
}

// The cat-ad button each producer's view puts on its canvas: the nodes its view binds, in every producer's
// template.
void CheckProducerPanels(assets::ContentLibrary& content, const config::Tables& tables,
                         const ui::WorldPanelWidgets& panels, std::vector<std::string>& problems) {
    const ui::HostedWidget* entry = panels.Find(presentation::WorldSpacePanelKind::CatAdBtn);
    if (!entry || !entry->nodes) return;
    for (const config::DocProducer& row : tables.Get<config::TbProducer>().DataList()) {
        const std::string where = "producer panels of producerconfig_tbproducer row " + std::to_string(row.Id) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, row.PrefabPath.View(), problems);
        const scene::SceneObject* canvas = root ? root->Find("3DCanvas") : nullptr;
        const scene::SceneObject* node = canvas ? canvas->Find(presentation::kProducerCatAdBtn) : nullptr;
        if (!node) continue; // the producer's own node table reports it
        for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
            problems.push_back(where + "'" + std::string(presentation::kProducerCatAdBtn) + "' " + missing);
    }
}

// The parts of the upgrade window another family draws: the nodes their views bind, in the pooled templates
// they are drawn on (the bar under its row, the card the template itself).
void CheckUpgradeParts(assets::ContentLibrary& content, const ui::UpgradeParts& parts,
                       std::vector<std::string>& problems) {
    constexpr std::array<std::pair<ui::UpgradePart, std::string_view>, 2> kTemplates{
        {{ui::UpgradePart::UpgradeBar, presentation::ResourcesPathWrap::ESUpgradeItem()},
         {ui::UpgradePart::ConductorInfo, presentation::ResourcesPathWrap::ESConductorInfo()}}};
    for (const auto& [part, key] : kTemplates) {
        const ui::HostedWidget* entry = parts.Find(part);
        if (!entry || !entry->nodes) continue;
        const std::string where = "template " + std::string(key) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
        if (!root) continue;
        const std::string_view path = ui::UpgradeParts::Name(part);
        const scene::SceneObject* node = root->Name() == path ? root : ui::UIFindHelper::FindDeepChild(*root, path);
        if (!node) {
            problems.push_back(where + "has no node '" + std::string(path) + "'");
            continue;
        }
        for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
            problems.push_back(where + "'" + std::string(path) + "' " + missing);
    }
}

void CheckRichTextSettings(const assets::ContentLibrary& content, std::vector<std::string>& problems) {
    const std::string key(presentation::ResourcesPathWrap::RichTextSettings());
    try {
        const std::vector<uint8_t> bytes = content.LoadBytes(key);
        for (const std::string& sprite : ui::RichTextSettings::Decode(bytes, key, key).sprites) {
            if (!content.References().Find(sprite))
                problems.push_back(key + ": the picture '" + sprite + "' is not in references.json");
        }
    } catch (const assets::ContentError& e) {
        problems.push_back(key + ": " + e.what());
    }
}

// What is wrong with the asset of a key for its road; empty when nothing is, and for a file that is not
// there (the references' own check names it).
std::string AssetKeyProblem(assets::ContentLibrary& content, const presentation::AssetKey& key) {
    using presentation::AssetRoad;
    if (key.road == AssetRoad::Node) return {};
    const std::string* path = content.References().Find(key.key);
    if (!path) return "not in references.json";
    try {
        std::error_code error;
        if (!fs::is_regular_file(content.ResolveKey(key.key), error)) return {};
        switch (key.road) {
        case AssetRoad::Pool:
        case AssetRoad::Instantiate:
            static_cast<void>(content.LoadTemplate(key.key));
            return {};
        case AssetRoad::Sprite:
            return path->ends_with(".png") ? "" : "not a sprite: '" + *path + "'";
        case AssetRoad::Sound: {
            const auto* source = content.LoadTemplate(key.key).GetComponent<audio::AudioSource>();
            if (!source) return "a sound template needs an AudioSource on its root";
            return source->Clip() && source->Clip()->samples > 0 ? "" : "its AudioSource has no clip to play";
        }
        case AssetRoad::Settings:
        case AssetRoad::Node:
            return {};
        }
    } catch (const assets::ContentError& e) {
        return e.what();
    }
    return {};
}

void CheckAssetKeys(assets::ContentLibrary& content, std::vector<std::string>& problems) {
    for (const presentation::AssetKey& key : presentation::kAssetKeys) {
        const std::string problem = AssetKeyProblem(content, key);
        if (!problem.empty()) problems.push_back("asset key '" + std::string(key.key) + "': " + problem);
    }
}

// Templates whose nodes a view binds, with the view's table of nodes.
struct ViewTemplate {
    std::string_view key;
    const ui::ViewNodes& nodes;
};

void CheckViewTemplates(assets::ContentLibrary& content, std::string_view what,
                        std::initializer_list<ViewTemplate> templates, std::vector<std::string>& problems) {
    for (const ViewTemplate& checked : templates) {
        const std::string where = std::string(what) + " " + std::string(checked.key) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, checked.key, problems);
        if (!root) continue;
        for (const std::string& missing : ui::MissingNodes(*root, checked.nodes))
            problems.push_back(where + "'" + std::string(checked.key) + "' " + missing);
    }
}

// The reward pop-ups fetch these cells from the pool and bind their nodes.
void CheckRewardCells(assets::ContentLibrary& content, std::vector<std::string>& problems) {
    CheckViewTemplates(
        content, "reward cell",
        {{presentation::ResourcesPathWrap::ESRewardItem(), ui::NodesOf<ui::ESRewardItemViewComponent>()},
         {presentation::ResourcesPathWrap::ESRewardItem1(), ui::NodesOf<ui::ESRewardItem1ViewComponent>()}},
        problems);
}

// The gift bubbles come from the pool, bind their nodes and are shown with the trigger "Init" and faded with
// "Fade"; a fade must play for the whole second the gift view waits before the bubble goes.
void CheckGiftBubbles(assets::ContentLibrary& content, std::vector<std::string>& problems) {
    constexpr float kFadeSeconds = 1.0f;
    for (const std::string_view key :
         {presentation::ResourcesPathWrap::ESGiftItem(), presentation::ResourcesPathWrap::ESHighGiftItem()}) {
        const std::string where = "gift bubble " + std::string(key) + ": ";
        const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
        if (!root) continue;
        for (const std::string& missing : ui::MissingNodes(*root, ui::NodesOf<ui::ESGiftItemViewComponent>()))
            problems.push_back(where + "'" + std::string(key) + "' " + missing);
        const auto* animator = root->GetComponent<anim::Animator>();
        if (!animator) {
            problems.push_back(where + "no Animator on its root");
            continue;
        }
        for (const std::string_view trigger : {"Init", "Fade"}) {
            anim::Animator played(*animator);
            played.SetTrigger(anim::StringToHash(trigger));
            played.Advance(0.0f);
            if (played.CurrentStateName() != trigger)
                problems.push_back(where + "the trigger \"" + std::string(trigger) +
                                   "\" leads to no state of its name");
        }
        anim::Animator fading(*animator);
        fading.SetTrigger(anim::StringToHash("Fade"));
        fading.Advance(0.0f);
        if (fading.CurrentStateName() == "Fade" && fading.CurrentStateLength() < kFadeSeconds)
            problems.push_back(where + "its \"Fade\" state is shorter than the 1 s fade");
    }
}

// The collection's templates: the cards, their stars, the bonus cells and the new-gift tip bind their nodes.
void CheckCollectionTemplates(assets::ContentLibrary& content, std::vector<std::string>& problems) {
    CheckViewTemplates(
        content, "collection template",
        {{presentation::ResourcesPathWrap::ESIllustratedItem(), ui::NodesOf<ui::ESIllustratedItemViewComponent>()},
         {presentation::ResourcesPathWrap::ESStarIllustrated(), ui::NodesOf<ui::ESStarIllustratedViewComponent>()},
         {presentation::ResourcesPathWrap::ESExtraGiftItem(), ui::NodesOf<ui::ESExtraGiftItemViewComponent>()},
         {presentation::ResourcesPathWrap::ESNewGiftTipBtn(), ui::NodesOf<ui::ESNewGiftTipBtnViewComponent>()}},
        problems);
}

// A reward cell shows the sprite its row names; a row naming none would show an empty cell.
void CheckRewardImages(const assets::ContentLibrary& content, const config::Tables& tables,
                       std::vector<std::string>& problems) {
    config::ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : rules::Rows<Table>(tables)) {
            rules::ForEachNested<config::DocReward>(
                row, "", [&](const std::string& path, const config::DocReward& reward) {
                    const std::string_view image = reward.Image;
                    const std::string* file = content.References().Find(image);
                    if (file && file->ends_with(".png")) return;
                    const Where at = rules::At<Table>(row);
                    problems.push_back(std::string(at.table) + " row " + at.row + " field " + path + ".Image: '" +
                                       std::string(image) +
                                       (file ? "' is not a sprite" : "' is not in references.json"));
                });
        }
    });
}

// The store's layout as its window reads it beyond its view: the fixed widgets' nodes, the tab toggles in
// their one group, each list family's group with the slots the window fills (the tables' rule keeps each
// family's rows within them), and in every fixed node and every slot the nodes its family's view binds.
void CheckStoreLayout(assets::ContentLibrary& content, const framework::ClassList& classes,
                      std::vector<std::string>& problems) {
    const std::string key = ui::LayoutKey(ui::UIWindowId::UIInGameStore);
    const std::string where = "window UIInGameStore: '" + key + "' ";
    const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
    if (!root) return;
    const auto checkFamily = [&](const ui::StoreWidget* entry, const scene::SceneObject& node,
                                 const std::string& path) {
        if (!entry || !entry->nodes) return;
        for (const std::string& missing : ui::MissingNodes(node, entry->nodes()))
            problems.push_back(where + "'" + path + "' " + missing);
    };
    const auto* fixedFamilies = classes.FindSlots<ui::StoreFixedWidgets>();
    for (size_t i = 0; i < ui::StoreFixedWidgets::kSize; ++i) {
        const ui::StoreFixed slot = ui::StoreFixedWidgets::SlotAt(i);
        const std::string_view path = ui::StoreFixedWidgets::Name(slot);
        const scene::SceneObject* node = ui::UIFindHelper::FindDeepChild(*root, path);
        if (!node)
            problems.push_back(where + "has no node '" + std::string(path) + "' for its fixed widget");
        else if (fixedFamilies)
            checkFamily(fixedFamilies->Find(slot), *node, std::string(path));
    }
    const auto* group = ui::UIFindHelper::FindDeepChild<uikit::ToggleGroup>(*root, ui::StoreLayout::kToggleGroup);
    if (!group)
        problems.push_back(where + "has no toggle group on '" + std::string(ui::StoreLayout::kToggleGroup) + "'");
    for (const std::string_view path : ui::StoreLayout::kTabToggles) {
        const auto* toggle = ui::UIFindHelper::FindDeepChild<uikit::Toggle>(*root, path);
        if (!toggle || !group || toggle->Group() != group)
            problems.push_back(where + "'" + std::string(path) + "' is not a member of the tabs' toggle group");
    }
    const auto* listFamilies = classes.FindSlots<ui::StoreListWidgets>();
    for (const ui::StoreLayout::ListPlace& place : ui::StoreLayout::kListPlaces) {
        const scene::SceneObject* slots = ui::UIFindHelper::FindDeepChild(*root, place.group);
        if (!slots) {
            problems.push_back(where + "has no group '" + std::string(place.group) + "'");
            continue;
        }
        if (slots->ChildCount() < place.firstSlot + place.slots) {
            problems.push_back(where + "'" + std::string(place.group) + "' has " + std::to_string(slots->ChildCount()) +
                               " children; the store fills " + std::to_string(place.firstSlot + place.slots));
            continue;
        }
        if (!listFamilies) continue;
        for (size_t k = place.firstSlot; k < place.firstSlot + place.slots; ++k) {
            const scene::SceneObject& node = slots->Child(k);
            checkFamily(listFamilies->Find(place.list), node, std::string(place.group) + "/" + node.Name());
        }
    }
}

// The widgets other families host on the main window: the nodes their views bind below their slots (the
// window's own widgets are checked with its view).
void CheckMainHostedWidgets(assets::ContentLibrary& content, const framework::ClassList& classes,
                            std::vector<std::string>& problems) {
    const auto* hosted = classes.FindSlots<ui::MainHostedWidgets>();
    if (!hosted) return;
    const std::string key = ui::LayoutKey(ui::UIWindowId::UIMain);
    const std::string where = "window UIMain: '" + key + "' ";
    const scene::SceneObject* root = LoadTemplate(content, where, key, problems);
    if (!root) return;
    hosted->ForEach([&](ui::MainSlot slot, const ui::HostedWidget* entry) {
        const std::string_view path = ui::MainHostedWidgets::Name(slot);
        const scene::SceneObject* node = ui::UIFindHelper::FindDeepChild(*root, path);
        if (!entry || !entry->nodes || !node) return; // the window's own node table reports a missing slot
        for (const std::string& missing : ui::MissingNodes(*node, entry->nodes()))
            problems.push_back(where + "'" + std::string(path) + "' " + missing);
    });
}

} // namespace

// Every clip of a world's producers and conductor has the length of the world's first clip.
void CheckMusicLengths(assets::ContentLibrary& content, const config::Tables& tables,
                       std::vector<std::string>& problems) {
    struct First {
        std::string key;
        int64_t samples = 0;
        int32_t sampleRate = 0;
    };
    std::map<int32_t, First> firsts;
    const auto check = [&](int32_t world, const std::string& key) {
        std::shared_ptr<const audio::AudioClip> clip;
        try {
            clip = audio::LoadClip(content, key);
        } catch (const assets::ContentError& e) {
            problems.push_back("music of world " + std::to_string(world) + ": " + e.what());
            return;
        }
        const auto [at, added] = firsts.try_emplace(world, First{key, clip->samples, clip->sampleRate});
        const First& first = at->second;
        // Lengths compared exactly: samples times the other's rate.
        if (!added && clip->samples * first.sampleRate != first.samples * clip->sampleRate)
            problems.push_back("music of world " + std::to_string(world) + ": clip '" + key + "' lasts " +
                               std::to_string(clip->Length()) + " s, not the " +
                               std::to_string(static_cast<double>(first.samples) / first.sampleRate) + " s of '" +
                               first.key + "'");
    };
    for (const auto& producer : tables.Get<config::TbProducer>().DataList()) {
        for (const auto& clip : producer.MusicClipList)
            check(producer.WorldId, clip.Str());
    }
    for (const auto& conductor : tables.Get<config::TbConductor>().DataList()) {
        for (const auto& clip : conductor.MusicClipList)
            check(conductor.WorldId, clip.Str());
    }
}

std::vector<std::string> CheckAssets(const fs::path& contentDir, const config::Tables& tables) {
    std::vector<std::string> problems;
    // The engine knows every component type a template may carry, the game's and the windows' scripts.
    engine::Engine engine(engine::ScreenSize{1080, 1920});
    presentation::RegisterScripts(engine);
    presentation::RegisterEffectScripts(engine);
    ui::RegisterScripts(engine);
    try {
        engine.OpenContent(contentDir);
    } catch (const assets::ContentError& e) {
        return {e.what()};
    }
    assets::ContentLibrary& content = engine.Content();
    CheckReferences(content, problems);
    CheckRichTextSettings(content, problems);
    CheckAssetKeys(content, problems);
    CheckLabels(content, tables, problems);
    CheckRestReward(content, tables, problems);
    CheckRewardCells(content, problems);
    CheckGiftBubbles(content, problems);
    CheckCollectionTemplates(content, problems);
    CheckRewardImages(content, tables, problems);
    CheckMusicLengths(content, tables, problems);
    CheckWorldUnlockPictures(content, tables, problems);
    CheckGetStarsNumber(content, tables, problems);
    CheckOfflineMoneyButtonHidden(content, problems);
    CheckProducerResetIcons(content, tables, problems);
    CheckInformationEntries(content, tables, problems);

    framework::SaveTagTable tags;
    const framework::ClassList classes = entry::CodeLoader::GetAssemblyTypes(tags);
    CheckStoreLayout(content, classes, problems);
    CheckMainHostedWidgets(content, classes, problems);
    if (const auto* windows = classes.FindSlots<ui::WindowHandlers>()) {
        windows->ForEach([&](ui::UIWindowId id, const ui::WindowRegistration* registration) {
            if (registration)
                CheckLayout(content, id, registration->nodes ? &registration->nodes() : nullptr, problems);
        });
    }
    if (const auto* templates = classes.FindSlots<presentation::FixedTemplates>()) {
        templates->ForEach([&](presentation::FixedTemplate slot, const presentation::TemplateNodes* nodes) {
            if (nodes)
                CheckTemplate(content, "template " + std::string(presentation::FixedTemplates::Name(slot)), nodes->key,
                              nodes->nodes, problems);
        });
    }
    if (const auto* panels = classes.FindSlots<ui::WorldPanelWidgets>()) {
        CheckWorldPanels(content, tables, *panels, problems);
        CheckSeatPanels(content, tables, *panels, problems);
        CheckPickupButtons(content, tables, *panels, problems);
        CheckProducerPanels(content, tables, *panels, problems);
    }
    if (const auto* parts = classes.FindSlots<ui::UpgradeParts>()) CheckUpgradeParts(content, *parts, problems);
    if (const auto* rows = classes.FindSlots<presentation::RowTemplates>()) {
        rows->ForEach([&](presentation::RowTemplate slot, const presentation::RowTemplateKind* kind) {
            if (kind) CheckRowTemplates(content, tables, slot, *kind, problems);
        });
    }
    CheckCameraFrames(content, tables, problems);
    return problems;
}

} // namespace contentcheck
