#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class COHOptionDescriptor;

// Descriptor -> position, for the look-up every option does of the options it
// follows (thousands per settled configuration): an open-addressing table of
// pointers, a multiply and a few probes in one cache line, where a node-based
// map costs a division and a pointer chase.
class DescriptorPositions {
public:
    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    // Keeps the first position of a descriptor added twice; false then.
    bool Add(const COHOptionDescriptor* descriptor, size_t position);
    size_t Find(const COHOptionDescriptor* descriptor) const {
        if (slots_.empty()) return kAbsent;
        for (size_t i = slotOf(descriptor);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.descriptor) return kAbsent;
            if (slot.descriptor == descriptor) return slot.position;
        }
    }
    size_t Size() const { return size_; }

private:
    struct Slot {
        const COHOptionDescriptor* descriptor = nullptr;
        size_t position = 0;
    };
    size_t slotOf(const COHOptionDescriptor* descriptor) const {
        // Fibonacci hashing: the high bits of the product mix every bit of the address.
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(descriptor) * 0x9E3779B97F4A7C15ull) >> shift_) &
               mask_;
    }
    void grow();

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    unsigned shift_ = 64;
    size_t size_ = 0;
};
