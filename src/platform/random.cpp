#include "platform/random.h"

#include <cstring>

namespace platform {

double LinearRandom::next()
{
    state_ = static_cast<std::uint32_t>((std::uint64_t(state_) * 1140671485u + 12820163u) % Modulus);
    return double(state_) / double(Modulus);
}

void LinearRandom::seed(double timerSeconds)
{
    // Fold the bits of the timer value into the middle bytes of the state.
    float value = static_cast<float>(timerSeconds);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    bits ^= bits >> 16;
    state_ = ((state_ & 0xFF0000FFu) | ((bits & 0xFFFFu) << 8)) % Modulus;
}

} // namespace platform
