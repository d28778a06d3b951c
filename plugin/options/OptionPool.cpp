#include "options/OptionPool.h"

#include <cstdint>
#include <cstdlib>

namespace optionpool {

namespace {

// Each block carries its size class in the word before it: a block is given
// back without its size, and options are never aligned beyond a pointer.
constexpr std::size_t kWord = sizeof(std::uintptr_t);
constexpr std::size_t kLargest = 512;               // larger blocks come from malloc
constexpr std::size_t kClasses = kLargest / kWord;  // class n holds n words after the header
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::uintptr_t kFromMalloc = 0;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free[kClasses + 1];
    char* slab;  // the unused rest of the newest slab
    std::size_t slabLeft;
};

constinit Pool pool{};

}  // namespace

void* Allocate(std::size_t size) noexcept {
    std::size_t words = (size + kWord - 1) / kWord;
    if (words == 0) words = 1;
    if (words > kClasses || !kPooled) {
        auto* header = static_cast<std::uintptr_t*>(std::malloc(kWord + size));
        if (!header) return nullptr;
        *header = kFromMalloc;
        return header + 1;
    }
    if (FreeBlock* block = pool.free[words]) {
        pool.free[words] = block->next;
        return block;
    }
    std::size_t bytes = kWord * (words + 1);
    if (pool.slabLeft < bytes) {
        pool.slab = static_cast<char*>(std::malloc(kSlabBytes));
        if (!pool.slab) {
            pool.slabLeft = 0;
            return nullptr;
        }
        pool.slabLeft = kSlabBytes;
    }
    auto* header = reinterpret_cast<std::uintptr_t*>(pool.slab);
    pool.slab += bytes;
    pool.slabLeft -= bytes;
    *header = words;
    return header + 1;
}

void Release(void* block) noexcept {
    if (!block) return;
    std::uintptr_t* header = static_cast<std::uintptr_t*>(block) - 1;
    if (*header == kFromMalloc) {
        std::free(header);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[*header];
    pool.free[*header] = freed;
}

}  // namespace optionpool
