#pragma once

#include <list>

/// The framework's doubly linked list. The pools rely on what that gives them: a walk survives appending,
/// and a node moves from one list to another without being allocated anew.
template <class T>
using List = std::list<T>;

/// Moves the last value of `from` to the end of `to`.
template <class T>
void MoveLast(List<T>& from, List<T>& to) {
    to.splice(to.end(), from, std::prev(from.end()));
}
