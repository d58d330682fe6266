#pragma once
// A banner's size in density-independent pixels.

namespace engine {

struct AdSize {
    int width = 0;
    int height = 0;

    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    friend bool operator==(AdSize, AdSize) = default;
};

}  // namespace engine
