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

// A block of `size` bytes aligned for any option; null when memory is out.
void* Allocate(std::size_t size) noexcept;
// Takes back a block Allocate gave.
void Release(void* block) noexcept;

}  // namespace optionpool
