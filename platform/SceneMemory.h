#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace ff {

struct ScenePlacement;

// Where a scene's objects and components live. While a scene file is being built, everything it
// creates is placed one after another in large blocks of its own (behaviours in blocks apart, so
// that a frame's walk over them reads memory nearly in order), instead of a heap block each. A
// block goes back to the system once the last thing placed in it is gone, so an unload frees a
// few dozen blocks rather than every object, and an object that outlives its scene (or one
// destroyed early) costs nothing extra. Outside a build, objects and components come from the
// ordinary heap.
//
// Each allocation carries a 16-byte header naming its block (none for a heap allocation), so a
// release needs no other bookkeeping. The engine is single-threaded; a build's placement is the
// calling thread's.
class SceneMemory {
 public:
  enum class Stream : unsigned char { General, Behaviours };

  // Opens the placement of one scene build on this thread, closed at the end of the scope. Blocks
  // still holding objects stay until those go. Scopes nest: an inner one places in its own blocks.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ScenePlacement* placement_;
    ScenePlacement* previous_;
  };

  // 16-byte aligned memory of `size` bytes: from the open scope's blocks, or from the heap. With
  // lineStart, a place in a block begins a cache line (for what is read in passes over a scene).
  static void* allocate(std::size_t size, Stream stream = Stream::General, bool lineStart = false);
  // Gives back memory from allocate(); a block goes back to the system with its last allocation.
  static void release(void* pointer) noexcept;

  // Whether two places lie in one and the same block (neither from the heap).
  static bool sameBlock(const void* a, const void* b) noexcept;
  // Gives back `count` places of the block holding `pointer`, other than `pointer` itself, that go
  // with it without being released one by one (an object's components that own nothing). The block
  // stays until `pointer` is released too.
  static void releaseAlongside(const void* pointer, std::size_t count) noexcept;

  // Blocks this process holds now (for tests and benchmarks).
  static std::size_t blocksHeld();
};

// A list kept in scene memory when it is made during a scene build (an object's components and
// children), so that it goes with its scene's blocks; grown later, it moves to the heap.
template <class T>
struct SceneAllocator {
  using value_type = T;
  SceneAllocator() = default;
  template <class U>
  SceneAllocator(const SceneAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= 16);
    if (n > static_cast<std::size_t>(-1) / 2 / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(SceneMemory::allocate(n * sizeof(T)));
  }
  void deallocate(T* pointer, std::size_t) noexcept { SceneMemory::release(pointer); }
  template <class U>
  bool operator==(const SceneAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using SceneVector = std::vector<T, SceneAllocator<T>>;

}  // namespace ff
