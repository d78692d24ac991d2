#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

int liveCount = 0;
std::vector<Ref*> pendingReleases;

}  // namespace

Ref::Ref() {
    ++liveCount;
}

Ref::~Ref() {
    --liveCount;
}

void Ref::release() {
    if (--references == 0) delete this;
}

void Ref::autorelease() {
    pendingReleases.push_back(this);
}

void Ref::releasePending() {
    // By index, since a destructor may add to the list.
    for (std::size_t i = 0; i < pendingReleases.size(); ++i) pendingReleases[i]->release();
    pendingReleases.clear();
}

int Ref::getLiveCount() {
    return liveCount;
}

}  // namespace engine
