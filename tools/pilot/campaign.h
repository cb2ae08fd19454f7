#pragma once

#include <string>

#include "pilot/menus.h"

namespace bw {

/// What a player does between the levels of a campaign: on the end panel he goes on to the next chapter,
/// or tries again; in the shop he buys the dearest gun of each list that his points pay for, and takes it.
class Campaigner final : public Skill {
public:
    bool Play(Hands& hands) override;

private:
    /// Works one of the shop's lists, whose buttons end in `noun`. False once its best gun is shown and
    /// owned.
    bool Shop(Hands& hands, const std::string& noun);

    Glance glance_;
};

}  // namespace bw
