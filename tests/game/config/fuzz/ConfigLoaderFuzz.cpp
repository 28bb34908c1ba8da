// libFuzzer entry over the configuration loader; see ConfigLoaderHarness.h.

#include "tests/game/config/fuzz/ConfigLoaderHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)config::fuzz::LoadUntrustedConfig({data, size});
    return 0;
}
