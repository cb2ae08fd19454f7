#pragma once

#include "pilot/perception.h"
#include "pilot/sight/lookout.h"
#include "support/level_test.h"

namespace bw {

/// A level test whose pilot plays with a person's limits, and has seen nothing yet.
class NewcomerTest : public LevelTest {
protected:
    NewcomerTest() {
        Perception::Adopt(NewcomersPerception());
        Lookout::Current().Forget();
    }
    ~NewcomerTest() override { Perception::Adopt(nullptr); }
};

}  // namespace bw
