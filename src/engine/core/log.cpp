/*
 * Sends each line through one process-wide journal, which writes it to stderr, counts it if it is
 * an error and then hands it to the listener.
 */
#include "engine/core/log.h"

#include <mutex>
#include <set>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace bw::Log {
namespace {

struct Journal {
    Journal() { logger.set_pattern("%^%l%$: %v"); }

    // Recursive because WriteOnce holds it while calling Write, and so that a listener can log
    // from inside Write. It also guards the sink, whose _st type does no locking.
    std::recursive_mutex mutex;
    spdlog::logger logger{"breakwater", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::set<std::string, std::less<>> writtenOnce;
    std::function<void(Level, std::string_view)> listener;
    int errors = 0;
};

Journal& TheJournal() {
    static Journal journal;
    return journal;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);
    // Indexed by Level, so the order must match that enum.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    journal.logger.log(kLevels.at(static_cast<size_t>(level)),
                       spdlog::string_view_t(line.data(), line.size()));
    if (level == Level::Error) ++journal.errors;
    if (journal.listener) journal.listener(level, line);
}

void WriteOnce(Level level, std::string_view line) {
    const std::scoped_lock lock(TheJournal().mutex);
    // Only lines that came this way are remembered, and by text alone: the level makes no
    // difference.
    if (TheJournal().writtenOnce.emplace(line).second) Write(level, line);
}

int ErrorCount() {
    const std::scoped_lock lock(TheJournal().mutex);
    return TheJournal().errors;
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(TheJournal().mutex);
    TheJournal().listener = std::move(listener);
}

}  // namespace bw::Log
