/*
 * Maps descriptor pointers to positions in an open-addressing hash table with linear probing over
 * a power-of-two slot array, where a null descriptor marks an empty slot. Add refuses duplicates
 * and returns false for them, and grow doubles the array, starting at 16, then reinserts every
 * entry.
 */
#include "host/DescriptorPositions.h"

bool DescriptorPositions::Add(const COHOptionDescriptor* descriptor, size_t position) {
    // At most half full, so that a miss ends after a probe or two.
    if ((size_ + 1) * 2 > slots_.size()) grow();
    size_t i = slotOf(descriptor);
    // Probing wraps through mask_; because the table is kept at most half full, an empty slot is
    // always reached.
    for (; slots_[i].descriptor; i = (i + 1) & mask_)
        if (slots_[i].descriptor == descriptor) return false;
    slots_[i] = Slot{descriptor, position};
    ++size_;
    return true;
}

void DescriptorPositions::grow() {
    std::vector<Slot> old = std::move(slots_);
    size_t capacity = old.empty() ? 16 : old.size() * 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    // shift_ ends as 64 minus log2 of the capacity: 16 slots give 60.
    shift_ = 64;
    for (size_t bits = capacity; bits > 1; bits >>= 1) --shift_;
    size_ = 0;
    for (const Slot& slot : old)
        if (slot.descriptor) Add(slot.descriptor, slot.position);
}
