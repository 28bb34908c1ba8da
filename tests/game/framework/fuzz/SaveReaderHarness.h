#pragma once

// One untrusted input through the save reader, as the fuzzer and the corpus replay test both run it, with
// every saved class of the game registered as the code loader registers them, so a real save reads through
// to its last component, and then through the check of its tree. Damaged input may only ever fail with
// SaveFormatError; whatever reads must write and read back to the same bytes. Anything else (a crash,
// another exception, a sanitizer report) is a fault.

#include "game/entry/CodeLoader.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace framework::fuzz {

inline const SaveTagTable& FuzzTags() {
    static const SaveTagTable tags = [] {
        SaveTagTable table;
        (void)entry::CodeLoader::GetAssemblyTypes(table);
        return table;
    }();
    return tags;
}

/// Returns whether the input read as a Save. The check of the tree the game runs next runs too, and may only
/// refuse what it reads.
inline bool ReadUntrustedSave(std::span<const uint8_t> bytes) {
    std::shared_ptr<Save> save;
    try {
        save = BinaryPackHelper::Deserialize<Save>(FuzzTags(), bytes);
    } catch (const SaveFormatError&) {
        return false;
    }
    try {
        SaveSystem::CheckTree(FuzzTags(), *save);
    } catch (const SaveFormatError&) {
        // A tree the game would refuse still writes back as it read.
    }
    const std::vector<uint8_t> written = BinaryPackHelper::Serialize(FuzzTags(), *save);
    const std::vector<uint8_t> rewritten =
        BinaryPackHelper::Serialize(FuzzTags(), *BinaryPackHelper::Deserialize<Save>(FuzzTags(), written));
    if (written != rewritten) std::abort();
    return true;
}

} // namespace framework::fuzz
