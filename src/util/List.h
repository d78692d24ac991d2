#pragma once

#include <algorithm>
#include <list>

#include "engine/core/Ref.h"

/// The framework's doubly linked list. The pools rely on what that gives them: a walk survives appending,
/// and a node moves from one list to another without being allocated anew.
template <class T>
using List = std::list<T>;

/// Moves the last value of `from` to the end of `to`.
template <class T>
void MoveLast(List<T>& from, List<T>& to) {
    to.splice(to.end(), from, std::prev(from.end()));
}

/// Moves an object from one list to the end of another. False when it is not in `from`.
template <class T>
bool MoveValue(const engine::Ref* object, List<engine::RefPtr<T>>& from, List<engine::RefPtr<T>>& to) {
    const auto node = std::ranges::find_if(from, [object](const T* held) { return held == object; });
    if (node == from.end()) return false;
    to.splice(to.end(), from, node);
    return true;
}

/// Takes the last object out of a free list, or creates one when the list is empty.
template <class T>
engine::RefPtr<T> TakeSpare(List<engine::RefPtr<T>>& freeList) {
    if (freeList.empty()) return engine::create<T>();
    engine::RefPtr<T> spare = std::move(freeList.back());
    freeList.pop_back();
    return spare;
}
