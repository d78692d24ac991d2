#pragma once

#include <vector>

namespace engine {

class Node;

/// Runs the nodes' actions and updates each frame. Nodes enrol through their own operations.
class Scheduler {
public:
    void update(float dt);

private:
    friend class Node;

    /// Nodes by priority, then by arrival. It may be changed during a walk: a removed node is skipped at
    /// once, and an added one waits for the next walk.
    class Roll {
    public:
        /// A node that is enrolled at this priority keeps its place.
        void add(Node* node, int priority);
        void remove(const Node* node);
        template <class Visitor>
        void walk(Visitor visit);

    private:
        struct Entry {
            Node* node = nullptr;  ///< Null once removed.
            int priority = 0;
        };

        Entry* find(const Node* node);

        std::vector<Entry> entries;
        std::vector<Entry> arrivals;
    };

    Roll animated;
    Roll updates;
};

Scheduler& scheduler();

}  // namespace engine
