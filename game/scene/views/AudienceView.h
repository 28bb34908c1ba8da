#pragma once

// The audience in the scene. Each Audience (a member of a seat, made by the seat) carries an AudienceView
// that runs the member's whole visit: it picks one of the seat's two walking paths, instantiates a random
// figure of the seat's row, walks it in (entry, approach, seat), listens its rounds with a progress bar, pays
// every finished round in money or gems (a pop, then 400 ms of game time later the payment and its floating
// amount), and walks it out (exit approach, exit), where the member is disposed. A member made by the unlock
// of its seat starts at the seat. A non-normal seat's member is a permanent listener: it stands at the
// path's first point and begins a new stay each time its rounds are done. The rounds run on the engine's
// scaled frame time and the walks and payments on the scaled game timer, so an advertisement freezes them.
//
// Sections: the node table - the entity - the operations - the effects port - the lifecycle systems.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/config/SharedRecords.h"
#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/seat/Sit.h"
#include "game/scene/assets/NodePath.h"

namespace presentation {

// -- The node table ---------------------------------------------------------------------------------------

/// What the view binds in an audience figure's template.
inline const std::array<NodePath, 6> kAudienceNodes{{
    {"3DCanvas", scene::TypeOf<uikit::Canvas>(), "Canvas"},
    {"3DCanvas/ProgressBar", nullptr, "node"},
    {"3DCanvas/ProgressBar/ProgressFill", scene::TypeOf<uikit::Image>(), "Image"},
    {"3DCanvas/ProgressBar/E_Coin", nullptr, "node"},
    {"3DCanvas/ProgressBar/E_Gem", nullptr, "node"},
    {"Root", scene::TypeOf<render::MeshRenderer>(), "MeshRenderer"},
}};
inline const NodePath& kAudienceCanvas = kAudienceNodes[0];
inline constexpr std::string_view kAudienceProgressBar = "ProgressBar";
inline constexpr std::string_view kAudienceProgressFill = "ProgressBar/ProgressFill";
inline constexpr std::string_view kAudienceCoin = "ProgressBar/E_Coin";
inline constexpr std::string_view kAudienceGem = "ProgressBar/E_Gem";
inline const NodePath& kAudienceRoot = kAudienceNodes[5];
/// The node of a pop object the floating amount rises from.
inline constexpr std::string_view kPopLook = "外形";
/// Milliseconds of game time between a round's pop and its payment.
inline constexpr int32_t kAudiencePaymentDelayMs = 400;

// -- The entity ---------------------------------------------------------------------------------------------

class WrapCanvas;

/// One round's payment between its pop and its pay-out.
struct AudiencePayment {
    async::CancellationToken token;
    scene::ObjectRef pop;
};

/// One member's view, a component of its Audience.
class AudienceView final : public framework::Entity, public framework::IDestroy {
public:
    scene::ObjectRef templateObjTransform;
    framework::EntityRef<WrapCanvas> wrapCanvas;
    /// The current walk; every walk takes a new one.
    async::CancellationToken etCancellationToken1 = async::CancellationToken::None();
    /// The payments in progress, each with its own token and pop object.
    std::vector<AudiencePayment> payments;
    bool isSitUnlock = false;
    /// Seconds of the frame that ended the last leg of a walk past its end, which the next leg or the
    /// listening takes.
    float walkCarry = 0;
    float finishTime = 5;
    float currentTime = 0;
    int32_t currentCount = 0;
    int32_t maxCount = 1;
    bool isListen = false;
    framework::EntityRef<production::Sit> sit;
    scene::ObjectRef progressBarTransform;
    scene::Ref<uikit::Image> progress;
    scene::ObjectRef coinTransform;
    scene::ObjectRef gemTransform;
    config::CurrencyType type = config::CurrencyType::Money;
    std::vector<scene::ObjectRef> path;
    scene::Ref<render::MeshRenderer> meshRenderer;
};

/// The moments of a visit at which the figure's drawing order is set against its seat's.
enum class SortMoment : uint8_t { WalkIn, LastLegIn, ListenStart, LeaveStart, LastLegOut };

/// The figure's drawing order at `moment` in world `worldId` for the seat's order `s`; none where the
/// figure keeps its own (any moment not in the world's list, and every moment of a world without one).
[[nodiscard]] std::optional<int32_t> AudienceSortingOrder(int32_t worldId, SortMoment moment, int32_t s);

// -- The operations -----------------------------------------------------------------------------------------

namespace AudienceViewSystem {

async::Task<> Load(AudienceView& self, bool isSitUnlock);
/// Walks the figure to `endPosition`, facing its way, in the straight-line time at the audience's speed.
async::Task<> Move(AudienceView& self, scene::Vec3 endPosition);
[[nodiscard]] float GetDuration(const AudienceView& self, scene::Vec3 endPosition);
[[nodiscard]] float GetCustomerSpeed(const AudienceView& self);
/// A figure of the seat's row, drawn uniformly.
[[nodiscard]] std::string RandomAudience(const AudienceView& self);
void PlayMoveAnim(AudienceView& self);
void PlayListenAnim(AudienceView& self);
void PlayLeaveAnim(AudienceView& self);

} // namespace AudienceViewSystem

namespace AudienceViewListenProcessSystem {

/// The seat, and one of its two paths at even odds.
void RandomPath(AudienceView& self);
void Start(AudienceView& self);
void Arrive(AudienceView& self);
void StartListen(AudienceView& self);
/// Ends one round: pays it, draws the next one's currency, and ends the stay after its last round.
void CheckProcess(AudienceView& self);
void SetProgress(AudienceView& self);
/// Gems when a draw falls under the audience's gem chance, else money.
config::CurrencyType RandomCurrency(AudienceView& self);
void SetItemByCurrency(AudienceView& self);
[[nodiscard]] config::CurrencyInfo GetCurrencyInfo(const AudienceView& self);
void AddCurrency(AudienceView& self);
void Leave(AudienceView& self);
/// The listening clock's step of one frame.
void Update(AudienceView& self, float deltaTime);

} // namespace AudienceViewListenProcessSystem

// -- The effects port ---------------------------------------------------------------------------------------

/// The floating amount of a paid round; the windows' effects install it. Without it a round pays quietly.
class AudienceEffectPort {
public:
    virtual ~AudienceEffectPort() = default;
    virtual void CurrencyText(config::CurrencyType type, double amount, scene::SceneObject& at) = 0;
    /// The world on screen was hidden: its floating amounts go with it.
    virtual void WorldHidden() = 0;
};

class NullAudienceEffectPort final : public AudienceEffectPort {
public:
    void CurrencyText(config::CurrencyType, double, scene::SceneObject&) override {}
    void WorldHidden() override {}
};

using AudienceEffects = economy::Port<AudienceEffectPort, NullAudienceEffectPort>;

// -- The lifecycle systems ---------------------------------------------------------------------------------

class AudienceViewUpdateSystem final : public framework::UpdateSystem<AudienceView> {
protected:
    void Update(AudienceView& self) override;
};

/// Ends the walk and every pending payment unpaid, returns every pop object and releases the figure.
class AudienceViewDestroySystem final : public framework::DestroySystem<AudienceView> {
protected:
    void Destroy(AudienceView& self) override;
};

/// The seats' members get their views.
void InstallAudienceViews();

} // namespace presentation
