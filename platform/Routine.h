#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace ff::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace ff::coro
#else
// The web build's C++ library (libc++ 13) has only the experimental header, with the same names.
#include <experimental/coroutine>
namespace ff::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace ff::coro
#endif
#include <exception>
#include <utility>

namespace ff {

// A timed sequence written as a coroutine: it reads like a list of numbered steps,
//   co_await wait(1.0f); play(...); co_await wait(0.5f); ...
// The World resumes it on the first frame after its wait has passed. A sequence belongs to the
// behaviour that started it and stops when that object is deactivated or destroyed.
class Routine {
 public:
  struct promise_type {
    double resumeAt = 0.0;          // clock time at which the current wait ends
    long long suspendedFrame = -1;  // the frame in which it last suspended
    std::exception_ptr error;

    Routine get_return_object() { return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
    // Sequences start suspended; the World runs the first steps at once when it takes them.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// `co_await WaitSeconds{0.25}` inside a Routine. The World fills in the clock when it suspends.
struct WaitSeconds {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
  return WaitSeconds{seconds};
}
// Waits for the next frame.
inline WaitSeconds nextFrame() {
  return WaitSeconds{0.0};
}

}  // namespace ff
