/*
 * Runs each frame in two passes: first the actions of all enrolled nodes on stage, then the
 * updates of those awake. Paused nodes are passed over but stay enrolled. Enrolling or removing a
 * node during a pass never resizes the list being walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Roll::Entry* Scheduler::Roll::find(const Node* node) {
    for (std::vector<Entry>* list : {&entries, &arrivals}) {
        const auto entry = std::ranges::find(*list, node, &Entry::node);
        if (entry != list->end()) return &*entry;
    }
    return nullptr;
}

void Scheduler::Roll::add(Node* node, int priority) {
    if (Entry* entry = find(node)) {
        if (entry->priority == priority) return;
        // The old entry is only emptied, as a walk may be standing on it; the node queues again
        // under its new priority.
        entry->node = nullptr;
    }
    arrivals.push_back({node, priority});
}

void Scheduler::Roll::remove(const Node* node) {
    if (Entry* entry = find(node)) entry->node = nullptr;
}

template <class Visitor>
void Scheduler::Roll::walk(Visitor visit) {
    for (const Entry& arrival : arrivals) {
        // The upper bound puts an arrival behind its equals: priority 0 joining 0, 1, 1 lands
        // second, and priority 1 lands last.
        entries.insert(std::ranges::upper_bound(entries, arrival.priority, {}, &Entry::priority), arrival);
    }
    arrivals.clear();
    // Runs after the merge, so it also drops arrivals that were removed while they waited.
    std::erase_if(entries, [](const Entry& entry) { return !entry.node; });

    for (const Entry& entry : entries) {
        // The reference lets a node remove itself from its parent in its own update.
        if (const RefPtr<Node> node = entry.node) visit(*node);
    }
}

void Scheduler::update(float dt) {
    animated.walk([dt](Node& node) {
        if (node.isOnStage() && !node.actionsPaused) node.stepActions(dt);
    });
    updates.walk([dt](Node& node) {
        if (node.isAwake() && !node.updatePaused) node.update(dt);
    });
}

}  // namespace engine
