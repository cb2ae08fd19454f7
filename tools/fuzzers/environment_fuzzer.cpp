// An environment file of any bytes is read or refused with a DataError. The first byte picks the environment.
#include "content/loader/data_file.h"
#include "content/loader/environment.h"
#include "engine/core/strings.h"
#include "fuzzers/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto environment = static_cast<bw::Environment>(data[0] % 3);
    bw::FuzzStage stage;
    stage.Put(bw::Concat("environments/", bw::FolderOf(environment), "/environment.toml"),
              bw::AsText({data + 1, size - 1}));
    try {
        bw::EnvironmentData::Read(environment);
    } catch (const bw::DataError&) {
    }
    return 0;
}
