/*
 * Simulates ads on a clock that moves only in Update. Load and Show don't call the listener
 * themselves: they mark the unit, take the next scripted outcome and queue notices with a due
 * time. Update advances the clock and passes the due notices to Deliver, which completes the state
 * change and then calls the listener. Initialize has to come first, as Deliver drops a notice
 * while there is no listener. One show runs at a time across all units.
 */
#include "engine/platform/LocalAdMediationService.h"

#include <algorithm>
#include <utility>

namespace platform {

LocalAdMediationService::LocalAdMediationService(LocalAdSettings settings) : settings_(settings) {}

void LocalAdMediationService::ScriptLoad(AdFormat format, LocalLoadOutcome outcome) {
    ScriptOf(format).loads.push_back(outcome);
}

void LocalAdMediationService::ScriptShow(AdFormat format, LocalShowOutcome outcome) {
    ScriptOf(format).shows.push_back(outcome);
}

void LocalAdMediationService::Initialize(std::string_view, AdMediationListener& listener) {
    listener_ = &listener;
    Schedule(0, Notice::Initialized, AdFormat::Rewarded, {});
}

void LocalAdMediationService::Load(AdFormat format, std::string_view unitId) {
    Unit& unit = UnitOf(format, unitId);
    // A repeated load gives no second notice and uses up no scripted outcome.
    if (unit.loading || unit.loaded) return;
    unit.loading = true;
    std::deque<LocalLoadOutcome>& loads = ScriptOf(format).loads;
    LocalLoadOutcome outcome = LocalLoadOutcome::Loads;
    if (!loads.empty()) {
        outcome = loads.front();
        loads.pop_front();
    }
    Schedule(settings_.loadSeconds, outcome == LocalLoadOutcome::Loads ? Notice::Loaded : Notice::LoadFailed, format,
             unitId);
}

bool LocalAdMediationService::IsReady(AdFormat format, std::string_view unitId) const {
    const Unit* unit = FindUnit(format, unitId);
    return unit && unit->loaded;
}

void LocalAdMediationService::Show(AdFormat format, std::string_view unitId) {
    Unit& unit = UnitOf(format, unitId);
    std::deque<LocalShowOutcome>& shows = ScriptOf(format).shows;
    LocalShowOutcome outcome = LocalShowOutcome::RewardThenClose;
    // Taken before the checks below, so a show refused because nothing is loaded uses up a script
    // entry too.
    if (!shows.empty()) {
        outcome = shows.front();
        shows.pop_front();
    }
    // A refused show leaves the unit as it was: a loaded ad stays loaded for a later show.
    if (!unit.loaded || inShow_ || outcome == LocalShowOutcome::FailsToShow) {
        Schedule(0, Notice::DisplayFailed, format, unitId);
        return;
    }
    unit.loaded = false;
    inShow_ = true;
    const bool closedEarly = outcome == LocalShowOutcome::ClosedEarly;
    // With adSeconds at 5, an ad closed early ends after 2.5 seconds.
    const double length = closedEarly ? settings_.adSeconds / 2 : settings_.adSeconds;
    const bool earns = format == AdFormat::Rewarded && !closedEarly;
    playbackEnd_ = now_ + length;
    Schedule(0, Notice::Displayed, format, unitId);
    // Reward and Hidden are due at the same moment, so the order of these calls is the order the
    // listener sees.
    if (earns && outcome == LocalShowOutcome::RewardThenClose) Schedule(length, Notice::Reward, format, unitId);
    Schedule(length, Notice::Hidden, format, unitId);
    if (earns && outcome == LocalShowOutcome::CloseThenReward) Schedule(length, Notice::Reward, format, unitId);
}

void LocalAdMediationService::Update(double deltaSeconds) {
    now_ += deltaSeconds;
    // A notice may lead to more notices due at once (a show from a handler); they go out in this update too.
    while (!pending_.empty() && pending_.front().due <= now_) {
        const Pending next = std::move(pending_.front());
        // Removed before delivery, because a handler that calls Load or Show may insert into
        // pending_.
        pending_.erase(pending_.begin());
        Deliver(next);
    }
    if (playback_.showing) playback_.secondsLeft = std::max(0.0, playbackEnd_ - now_);
}

LocalAdMediationService::Unit& LocalAdMediationService::UnitOf(AdFormat format, std::string_view unitId) {
    for (Unit& unit : units_) {
        if (unit.format == format && unit.id == unitId) return unit;
    }
    return units_.emplace_back(Unit{format, std::string(unitId)});
}

const LocalAdMediationService::Unit* LocalAdMediationService::FindUnit(AdFormat format, std::string_view unitId) const {
    for (const Unit& unit : units_) {
        if (unit.format == format && unit.id == unitId) return &unit;
    }
    return nullptr;
}

void LocalAdMediationService::Schedule(double afterSeconds, Notice notice, AdFormat format, std::string_view unitId) {
    Pending pending{now_ + afterSeconds, nextOrder_++, notice, format, std::string(unitId)};
    // Lands behind entries with the same due time: with dues 1, 2, 2 queued, a new 2 goes last.
    const auto later = std::upper_bound(pending_.begin(), pending_.end(), pending.due,
                                        [](double due, const Pending& other) { return due < other.due; });
    pending_.insert(later, std::move(pending));
}

void LocalAdMediationService::Deliver(const Pending& pending) {
    if (!listener_) return;
    // A handler may add a unit and move the others in memory, so the state is set before the
    // listener is called and this reference is not used afterwards.
    Unit& unit = UnitOf(pending.format, pending.unitId);
    switch (pending.notice) {
    case Notice::Initialized:
        listener_->OnInitialized();
        break;
    case Notice::Loaded:
        unit.loading = false;
        unit.loaded = true;
        listener_->OnAdLoaded(pending.format, pending.unitId);
        break;
    case Notice::LoadFailed:
        unit.loading = false;
        listener_->OnAdLoadFailed(pending.format, pending.unitId);
        break;
    case Notice::Displayed:
        // The wait since Show counts: an ad of 5 seconds shown at 10 and delivered at 10.25 has
        // 4.75 left.
        playback_ = {true, pending.format, std::max(0.0, playbackEnd_ - now_)};
        listener_->OnAdDisplayed(pending.format, pending.unitId);
        break;
    case Notice::Hidden:
        inShow_ = false;
        playback_ = {};
        listener_->OnAdHidden(pending.format, pending.unitId);
        break;
    case Notice::DisplayFailed:
        listener_->OnAdDisplayFailed(pending.format, pending.unitId);
        break;
    case Notice::Reward:
        listener_->OnRewardEarned(pending.unitId);
        break;
    }
}

} // namespace platform
