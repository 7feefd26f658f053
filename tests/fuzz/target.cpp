// A libFuzzer target: every input the fuzzer makes goes through the rules of the
// target named at build time (LUMAREK_FUZZ_TARGET), and any broken property stops
// the run with its input kept, as a crash does.

#include "properties.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string faults = lumarek::fuzz::Faults(LUMAREK_FUZZ_TARGET, input);
    if (!faults.empty()) {
        std::fputs(faults.c_str(), stderr);
        std::abort();
    }
    return 0;
}
