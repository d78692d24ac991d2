#pragma once

namespace engine {

/// Base of a plug-in that is started once and reports to one listener, which it does not own.
template <class Listener>
class PluginWithListener {
public:
    virtual ~PluginWithListener() = default;
    virtual void init() {}

    void setListener(Listener* value) { listener = value; }
    Listener* getListener() const { return listener; }

private:
    Listener* listener = nullptr;
};

}  // namespace engine
