// libFuzzer entry over the save reader; see SaveReaderHarness.h.

#include "tests/game/framework/fuzz/SaveReaderHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)framework::fuzz::ReadUntrustedSave({data, size});
    return 0;
}
