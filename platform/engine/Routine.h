#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

class Component;
class AsyncOperation;
struct RoutineState;

// What a suspended routine waits for.
namespace wait {
struct NextFrame {};
struct Frames {
    int count;
};
struct ScaledSeconds {
    double until;
};
struct RealSeconds {
    double until;
};
struct Condition {
    std::function<bool()> done;
};
struct EndOfFrame {};
struct FixedUpdate {};
struct Routine {
    std::weak_ptr<RoutineState> other;
};
struct Async {
    std::shared_ptr<AsyncOperation> operation;
};
using Any =
    std::variant<NextFrame, Frames, ScaledSeconds, RealSeconds, Condition, EndOfFrame, FixedUpdate, Routine, Async>;
}  // namespace wait

// A resumable routine: a coroutine that yields waits. Started by a component with
// StartRoutine; its first step runs inside that call.
class Routine {
public:
    struct promise_type {
        wait::Any waitFor = wait::NextFrame{};
        int waitSetFrame = 0;
        std::exception_ptr failure;
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it on the awaiting routine's owner and resumes when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A started routine, as its owner sees it. Empty when the start failed.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return !state_.expired(); }
    std::weak_ptr<RoutineState> state() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

    struct Awaiter {
        std::weak_ptr<RoutineState> state;
        bool await_ready() noexcept;
        void await_suspend(Routine::Handle awaiting);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return {std::move(state_)}; }
    Awaiter operator co_await() const& { return {state_}; }

private:
    std::weak_ptr<RoutineState> state_;
};

// Awaitables. Each stores its wait in the suspended routine's promise.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    static void Set(Routine::Handle h, wait::Any w);
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const { Set(h, wait::NextFrame{}); }
};
struct WaitFrames : WaitBase {
    int count;
    explicit WaitFrames(int n) : count(n) {}
    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(Routine::Handle h) const { Set(h, wait::Frames{count}); }
};
struct WaitForSeconds : WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
// GCC 12 destroys a temporary in a co_await expression twice: waits refuse owning temporaries.
namespace detail {
// Safe to take in place: a named value (copied from), or one with nothing to release.
template <class T>
concept NotAnOwningTemporary =
    std::is_lvalue_reference_v<T> || std::is_trivially_destructible_v<std::remove_cvref_t<T>>;

template <class T>
constexpr void RefuseOwningTemporary() {
    static_assert(NotAnOwningTemporary<T>,
                  "GCC 12 destroys a temporary in a co_await expression twice, so a wait does not take one "
                  "that owns something (a lambda capturing by value, a std::function, a shared_ptr): name it "
                  "first and await the name, as in `auto ready = [t] { return *t > 0; }; co_await WaitUntil(ready);`");
}
}  // namespace detail

struct ConditionAwaiter : WaitBase {
    std::function<bool()> done;
    void await_suspend(Routine::Handle h) { Set(h, wait::Condition{std::move(done)}); }
};
struct WaitUntil {
    std::function<bool()> condition;
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) { detail::RefuseOwningTemporary<F>(); }
    ConditionAwaiter operator co_await() && { return {{}, std::move(condition)}; }
    ConditionAwaiter operator co_await() const& { return {{}, condition}; }
};
struct WaitWhile {
    std::function<bool()> condition;
    template <class F>
    requires std::is_invocable_r_v<bool, F&>
    explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) { detail::RefuseOwningTemporary<F>(); }
    ConditionAwaiter operator co_await() && { return {{}, Negated(std::move(condition))}; }
    ConditionAwaiter operator co_await() const& { return {{}, Negated(condition)}; }

private:
    static std::function<bool()> Negated(std::function<bool()> c) {
        return [c = std::move(c)] { return !c(); };
    }
};
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const { Set(h, wait::EndOfFrame{}); }
};
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) const { Set(h, wait::FixedUpdate{}); }
};
struct AsyncAwaiter : WaitBase {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() noexcept;
    void await_suspend(Routine::Handle h) { Set(h, wait::Async{std::move(operation)}); }
};
struct WaitFor {
    std::shared_ptr<AsyncOperation> operation;
    template <class P>
    requires std::is_convertible_v<P, std::shared_ptr<AsyncOperation>>
    explicit WaitFor(P&& op) : operation(std::forward<P>(op)) { detail::RefuseOwningTemporary<P>(); }
    AsyncAwaiter operator co_await() && { return {{}, std::move(operation)}; }
    AsyncAwaiter operator co_await() const& { return {{}, operation}; }
};

}  // namespace engine
