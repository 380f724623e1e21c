#include "platform/SceneMemory.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FF_SCENE_MEMORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FF_SCENE_MEMORY_ASAN 1
#endif
#endif

#if defined(FF_SCENE_MEMORY_ASAN)
#include <sanitizer/asan_interface.h>
#define FF_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define FF_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define FF_POISON(p, n) ((void)(p), (void)(n))
#define FF_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// Large blocks are mapped straight from the system, aligned to 2 MiB and marked for huge pages, so
// that walking a big scene needs few address translations. Under the address sanitizer they come
// from the heap like everything else, so that its leak check sees what they point to.
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(FF_SCENE_MEMORY_ASAN)
#define FF_SCENE_MEMORY_MAP 1
#include <sys/mman.h>
#endif

namespace ff {
namespace {

constexpr std::size_t kHeader = 16;
constexpr std::size_t kLine = 64;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// A build's first blocks are small, so that a small scene holds little; each next one doubles up to
// a huge page.
constexpr std::size_t kFirstBlock[2] = {std::size_t{64} << 10, std::size_t{16} << 10};
// Huge pages cost their zeroing at once (a 2 MiB page at its first touch): only a big scene gets
// them, once it has taken this much in ordinary blocks, which the heap hands out again from the
// scene before.
constexpr std::size_t kHugeFrom = std::size_t{8} << 20;
// Anything larger than this goes to the heap rather than waste the end of a block.
constexpr std::size_t kLargest = std::size_t{4} << 10;

struct Block {
  std::size_t live = 0;  // allocations in it not released yet
  std::size_t bytes = 0;
  char* next = nullptr;
  char* end = nullptr;
  bool open = true;  // still being filled by its scope
  bool mapped = false;
};
constexpr std::size_t kBlockHeader = (sizeof(Block) + 63) / 64 * 64;

struct Header {
  Block* block;  // nullptr: a heap allocation
  std::size_t size;
};
static_assert(sizeof(Header) <= kHeader);

std::size_t g_blocks = 0;
thread_local ScenePlacement* t_placement = nullptr;

Block* newBlock(std::size_t bytes, bool huge) {
  void* memory = nullptr;
  bool mapped = false;
#if defined(FF_SCENE_MEMORY_MAP)
  if (huge && bytes >= kHugePage) {
    // Map a huge page more than needed, then give back the ends that are not on the boundary.
    const std::size_t span = bytes + kHugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw != MAP_FAILED) {
      char* start = static_cast<char*>(raw);
      char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) &
                                              ~(kHugePage - 1));
      if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
      const std::size_t after = static_cast<std::size_t>(start + span - (aligned + bytes));
      if (after > 0) munmap(aligned + bytes, after);
#if defined(MADV_HUGEPAGE)
      madvise(aligned, bytes, MADV_HUGEPAGE);
#endif
      memory = aligned;
      mapped = true;
    }
  }
#endif
  (void)huge;
  if (memory == nullptr) memory = ::operator new (bytes, std::align_val_t{64});
  auto* block = new (memory) Block;
  block->bytes = bytes;
  block->next = static_cast<char*>(memory) + kBlockHeader;
  block->end = static_cast<char*>(memory) + bytes;
  block->mapped = mapped;
  FF_POISON(block->next, static_cast<std::size_t>(block->end - block->next));
  ++g_blocks;
  return block;
}

void freeBlock(Block* block) noexcept {
  --g_blocks;
  const std::size_t bytes = block->bytes;
  const bool mapped = block->mapped;
  FF_UNPOISON(block, bytes);
  block->~Block();
#if defined(FF_SCENE_MEMORY_MAP)
  if (mapped) {
    munmap(block, bytes);
    return;
  }
#endif
  (void)mapped;
  ::operator delete (static_cast<void*>(block), std::align_val_t{64});
}

// A block the scope has finished with goes now if nothing in it is left.
void closeBlock(Block* block) noexcept {
  if (block == nullptr) return;
  block->open = false;
  if (block->live == 0) freeBlock(block);
}

}  // namespace

struct ScenePlacement {
  Block* current[2] = {nullptr, nullptr};
  std::size_t nextSize[2] = {kFirstBlock[0], kFirstBlock[1]};
  std::size_t placed = 0;  // bytes of the blocks taken so far
};

SceneMemory::Scope::Scope() : placement_(new ScenePlacement), previous_(t_placement) {
  t_placement = placement_;
}

SceneMemory::Scope::~Scope() {
  closeBlock(placement_->current[0]);
  closeBlock(placement_->current[1]);
  delete placement_;
  t_placement = previous_;
}

void* SceneMemory::allocate(std::size_t size, Stream stream, bool lineStart) {
  const std::size_t total = kHeader + (size + 15) / 16 * 16;
  ScenePlacement* p = t_placement;
  if (p == nullptr || total > kLargest) {
    auto* header = static_cast<Header*>(::operator new(total));
    header->block = nullptr;
    header->size = total;
    return reinterpret_cast<char*>(header) + kHeader;
  }
  const auto s = static_cast<std::size_t>(stream);
  Block* block = p->current[s];
  // Blocks begin on a cache line, so the header goes just before one.
  const auto padding = [&] {
    return lineStart ? (kLine - (reinterpret_cast<std::uintptr_t>(block->next) + kHeader) % kLine) % kLine
                     : std::size_t{0};
  };
  if (block == nullptr || static_cast<std::size_t>(block->end - block->next) < total + padding()) {
    closeBlock(block);
    block = newBlock(p->nextSize[s], p->placed >= kHugeFrom);
    p->placed += p->nextSize[s];
    p->current[s] = block;
    if (p->nextSize[s] < kHugePage) p->nextSize[s] *= 2;
  }
  block->next += padding();
  char* at = block->next;
  block->next += total;
  ++block->live;
  FF_UNPOISON(at, total);
  auto* header = reinterpret_cast<Header*>(at);
  header->block = block;
  header->size = total;
  return at + kHeader;
}

void SceneMemory::release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  auto* header = reinterpret_cast<Header*>(static_cast<char*>(pointer) - kHeader);
  Block* block = header->block;
  if (block == nullptr) {
    ::operator delete(static_cast<void*>(header));
    return;
  }
  FF_POISON(header, header->size);
  if (--block->live == 0 && !block->open) freeBlock(block);
}

namespace {
const Header* headerOf(const void* pointer) {
  return reinterpret_cast<const Header*>(static_cast<const char*>(pointer) - kHeader);
}
}  // namespace

bool SceneMemory::sameBlock(const void* a, const void* b) noexcept {
  const Block* block = headerOf(a)->block;
  return block != nullptr && block == headerOf(b)->block;
}

void SceneMemory::releaseAlongside(const void* pointer, std::size_t count) noexcept {
  Block* block = headerOf(pointer)->block;
  if (block != nullptr) block->live -= count;
}

std::size_t SceneMemory::blocksHeld() {
  return g_blocks;
}

}  // namespace ff
