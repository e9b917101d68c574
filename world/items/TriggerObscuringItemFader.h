#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

// Fades the obscuring objects it overlaps (on colliders of exactly one layer) while it is
// behind them.
class TriggerObscuringItemFader : public engine::Component {
public:
    std::int32_t layersToFadeMask() const { return layersToFadeMask_; }
    void SetLayersToFadeMask(std::int32_t mask) { layersToFadeMask_ = mask; }

    // "layersToFadeMask": a mask naming one layer.
    void Configure(const engine::ConfigNode& fields) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    std::int32_t layersToFadeMask_ = 0;
};
