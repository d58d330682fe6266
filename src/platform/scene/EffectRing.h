#pragma once
// EffectRing: a fixed number of effects of one kind, kept in the order they began. A new effect
// takes the place of the oldest once the ring is full, so the record never grows. Each effect
// carries its start in game time (`start`) and lives for the ring's lifetime from there.

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

template <typename Item, std::size_t Capacity>
class EffectRing {
public:
    using Effect = Item;
    static constexpr std::size_t kCapacity = Capacity;

    explicit EffectRing(double lifetime) : lifetime_(lifetime) {}

    double lifetime() const { return lifetime_; }
    // Effects held, ended or not.
    std::size_t size() const { return count_; }

    void Add(const Effect& effect) {
        effects_[next_] = effect;
        next_ = (next_ + 1) % Capacity;
        count_ = std::min(count_ + 1, Capacity);
    }

    void Clear() {
        count_ = 0;
        next_ = 0;
    }

    // Visits each effect that has begun and not yet ended at `now`, oldest first, with the share
    // of its life gone (0 at its start, towards 1 at its end).
    template <typename Visit>
    void ForEachLive(double now, Visit&& visit) const {
        const std::size_t oldest = (next_ + Capacity - count_) % Capacity;
        for (std::size_t i = 0; i < count_; ++i) {
            const Effect& effect = effects_[(oldest + i) % Capacity];
            const double age = now - effect.start;
            if (age >= 0.0 && age < lifetime_) visit(effect, static_cast<float>(age / lifetime_));
        }
    }

    std::size_t LiveCount(double now) const {
        std::size_t live = 0;
        ForEachLive(now, [&live](const Effect&, float) { ++live; });
        return live;
    }

private:
    std::array<Effect, Capacity> effects_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    double lifetime_;
};

}  // namespace engine
