#pragma once

#include <cstddef>

// Where options live. A configuration holds one option of every declared
// option and a project a configuration per build type; they are made and
// dropped together by the hundred, which the general allocator handles
// poorly (and it is most of the cost of making a configuration). Blocks of
// each size are kept on a free list and handed out again; memory is kept for
// the next options, never given back. Like every other process-wide state of
// the plug-in it is used from the IDE's one user-interface thread only.
namespace optionpool {

// Under AddressSanitizer every block comes from malloc, so that a use of a
// deleted option is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif

// A block of `size` bytes aligned for any option; null when memory is out.
void* Allocate(std::size_t size) noexcept;
// Takes back a block Allocate gave.
void Release(void* block) noexcept;

}  // namespace optionpool
