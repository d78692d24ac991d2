#pragma once

#include "objects/GameObject.h"
#include "util/List.h"

/// The actors of one kind. Each is made when no spare one is left, and is then kept for the whole run.
template <class Actor>
class ActorPool {
public:
    /// Takes out the actor that was freed last, or makes one. The caller sets it up and adds it.
    engine::RefPtr<Actor> GetFromFreeList() { return TakeSpare(freeList); }
    Actor* Add(Actor* actor) { return activeList.emplace_back(actor); }

    /// Cleans the object up and keeps it as a spare. False when it is not in play in this pool.
    bool FreeGameObject(GameObject* object) {
        if (!MoveValue(object, activeList, freeList)) return false;
        object->Cleanup();
        return true;
    }

    /// Frees them so that the oldest is the first to be used again.
    void FreeAllGameObjects() {
        for (Actor* actor : activeList) actor->Cleanup();
        while (!activeList.empty()) MoveLast(activeList, freeList);
    }

    /// The actors in play, oldest first. A walk also reaches those that are added during it.
    auto begin() const { return activeList.begin(); }
    auto end() const { return activeList.end(); }

    List<engine::RefPtr<Actor>> activeList;
    List<engine::RefPtr<Actor>> freeList;
};
