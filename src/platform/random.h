#pragma once

#include <cstdint>

namespace platform {

// The program's one pseudo-random generator. Until it is seeded every run draws
// the same sequence of values, each from 0 to just below 1.
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    // Mixes a timer value (seconds since midnight) into the state.
    virtual void seed(double timerSeconds) = 0;
};

// A 24-bit linear congruential generator: small, fast and repeatable.
class LinearRandom final : public Random {
public:
    double next() override;
    void seed(double timerSeconds) override;

private:
    static constexpr std::uint32_t Modulus = 1u << 24;
    std::uint32_t state_ = 0x50000;
};

} // namespace platform
