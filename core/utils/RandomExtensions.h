#pragma once

// Random draws beyond the engine's uniform ones.
class RandomExtensions {
public:
    RandomExtensions() = delete;

    // A normal draw centred between the bounds, three deviations to each bound, clamped to them.
    static float RandomGaussian(float minValue, float maxValue);
};
