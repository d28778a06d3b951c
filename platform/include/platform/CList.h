#pragma once

#include <list>

// The class library's doubly linked list, as far as target descriptors use
// it: the IDE hands lists over and the plug-in appends to (or, for argument
// lists, prepends to) them.
template <typename T>
class CList {
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;

    void AddTail(const T& item) { items_.push_back(item); }
    void AddHead(const T& item) { items_.push_front(item); }
    // Inserts all of other, in its order, in front of the current items.
    void AddHead(const CList& other) { items_.insert(items_.begin(), other.items_.begin(), other.items_.end()); }
    int GetCount() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    void RemoveAll() { items_.clear(); }
    const T& GetHead() const { return items_.front(); }
    const T& GetTail() const { return items_.back(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::list<T> items_;
};
