#pragma once

// Counts heap allocations made on this thread while `g_countAllocations` is set, for tests that
// check a steady-state path allocates nothing. The replacements are weak, so another replacement in
// the same test binary takes precedence; a test that finds this counter not in use skips itself.
// Under AddressSanitizer the sanitizer's own allocator must see every new and delete, so the
// counter stays out and those tests skip themselves.

#include <cstddef>
#include <cstdlib>
#include <new>

inline thread_local bool g_countAllocations = false;
inline thread_local std::size_t g_allocations = 0;

#if !defined(__SANITIZE_ADDRESS__)
[[gnu::weak]] void* operator new(std::size_t size) {
  if (g_countAllocations) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::weak]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::weak]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::weak]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_countAllocations) ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::weak]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
#endif

// Whether this counter is the operator new in use: a direct call, which the compiler may not leave
// out, must be counted.
inline bool allocationCounterInUse() {
  g_allocations = 0;
  g_countAllocations = true;
  void* probe = ::operator new(16);
  g_countAllocations = false;
  ::operator delete(probe);
  return g_allocations == 1;
}
