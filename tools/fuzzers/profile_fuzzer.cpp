// A profile of any bytes opens, damaged or not, and then keeps what is written to it.
#include <cstdlib>
#include <fstream>

#include "engine/platform/preferences.h"
#include "fuzzers/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    bw::FuzzStage stage;
    std::ofstream(stage.scratch() + "/profile.db", std::ios::binary) << bw::AsText({data, size});
    bw::Preferences::Open(stage.scratch());
    bw::Preferences::ReadInt("Level1Completed");
    bw::Preferences::ReadFloat("Points");
    bw::Preferences::ReadString("Name");
    {
        const bw::Preferences::Batch together;
        bw::Preferences::WriteFloat("Points", 150);
        bw::Preferences::WriteInt("Owned", 1);
    }
    if (bw::Preferences::ReadFloat("Points") != 150 || bw::Preferences::ReadInt("Owned") != 1) std::abort();
    return 0;
}
