#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

/// A set of pair keys held in one array and searched from each key's hash, without a trip through memory
/// per entry: every step asks it about every pair that is offered. A key is never 0.
class PairKeys {
public:
    /// False when the key was there already.
    bool Insert(std::uint64_t key) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t slot = Home(key);
        for (; slots_[slot] != 0; slot = Next(slot)) {
            if (slots_[slot] == key) return false;
        }
        slots_[slot] = key;
        ++count_;
        return true;
    }

    void Erase(std::uint64_t key) {
        size_t hole = Home(key);
        for (; slots_[hole] != key; hole = Next(hole)) {
            if (slots_[hole] == 0) return;
        }
        // Each key after the hole that may stand in it moves up, so that no search stops short of it.
        for (size_t slot = Next(hole); slots_[slot] != 0; slot = Next(slot)) {
            const size_t mask = slots_.size() - 1;
            if (((slot - Home(slots_[slot])) & mask) >= ((slot - hole) & mask)) {
                slots_[hole] = slots_[slot];
                hole = slot;
            }
        }
        slots_[hole] = 0;
        --count_;
    }

    size_t size() const { return count_; }

private:
    static constexpr int kFirstBits = 10;

    size_t Home(std::uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15) >> shift_); }
    size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    void Grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2);
        old.swap(slots_);
        --shift_;
        count_ = 0;
        for (const std::uint64_t key : old) {
            if (key != 0) Insert(key);
        }
    }

    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(size_t{1} << kFirstBits);
    int shift_ = 64 - kFirstBits;
    size_t count_ = 0;
};

}  // namespace bw
