#pragma once

#include <memory>

namespace engine {

namespace detail {
struct TweenState;
}

// A started tween as its creator sees it. Empty, or inactive once the tween ended or was killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Running, or waiting for its delay.
    bool IsActive() const;
    std::weak_ptr<detail::TweenState> state() const { return state_; }
    bool operator==(const TweenHandle& other) const { return state_.lock() == other.state_.lock(); }

private:
    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
