#pragma once

#include <utility>
#include <vector>

#include "engine/animation/parameter_name.h"

namespace bw {

/// The named numbers of one controller. There are few, so a list beats a map.
class Parameters {
public:
    bool Has(ParameterName name) const { return IndexOf(name) < values_.size(); }
    float Get(ParameterName name) const {
        const size_t index = IndexOf(name);
        return index < values_.size() ? values_[index].second : 0;
    }
    void Set(ParameterName name, float value) {
        const size_t index = IndexOf(name);
        if (index == values_.size()) values_.emplace_back(name, value);
        values_[index].second = value;
    }

private:
    size_t IndexOf(ParameterName name) const {
        size_t index = 0;
        while (index < values_.size() && values_[index].first != name) ++index;
        return index;
    }

    std::vector<std::pair<ParameterName, float>> values_;
};

}  // namespace bw
