#include "engine/scene/ref.h"

#include <deque>
#include <vector>

namespace bw {
namespace {

struct SlotTable {
    std::deque<std::uint32_t> generations;  // A deque never moves its entries.
    std::vector<std::uint32_t*> free;
};

/// Never freed: static references may be read at any point of the process's end.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Referable::Referable() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back(0));
    slot_ = slots.free.back();
    slots.free.pop_back();
}

Referable::~Referable() {
    ++*slot_;
    Slots().free.push_back(slot_);
}

void ThrowEmptyReference() {
    throw EmptyReference();
}

}  // namespace bw
