#pragma once

// What the model asks of the note views on the conveyor: whether a rare note is shown, and to play its
// tap, which ends in WorldSystem::CollectRareNote.

#include <string>

#include "engine/async/Task.h"
#include "game/economy/Port.h"
#include "game/economy/income/Item.h"
#include "game/framework/LogPrinter.h"

namespace production {

class NoteViewPort {
public:
    virtual ~NoteViewPort() = default;

    [[nodiscard]] virtual bool HasView(const economy::Item& note) const = 0;
    /// Plays the tap on the note's view; completes once the note is collected.
    virtual async::Task<> Tap(economy::Item& note) = 0;
};

/// No note views: no note is shown, so none is tapped.
class NullNoteViewPort final : public NoteViewPort {
public:
    [[nodiscard]] bool HasView(const economy::Item&) const override { return false; }
    async::Task<> Tap(economy::Item& note) override {
        framework::LogPrinter::Info("no note views: Tap Item " + std::to_string(note.configId));
        co_return;
    }
};

using NoteViews = economy::Port<NoteViewPort, NullNoteViewPort>;

} // namespace production
