#pragma once

#include "engine/storage/PropertyList.h"
#include "support/AppTest.h"

/// The hub of a game that uses effects and physics: it never pauses, cleans up whatever has ended, and
/// counts contacts.
class EffectsHub : public GameManager {
public:
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject* object) override { object->Cleanup(); }
    void OnBox2DBeginContact(b2Contact* contact) override { Note("begin", contact); }
    void OnBox2DEndContact(b2Contact* contact) override { Note("end", contact); }
    void OnBox2DPreSolve(b2Contact* contact, const b2Manifold*) override { Note("pre", contact); }
    void OnBox2DPostSolve(b2Contact* contact, const b2ContactImpulse*) override { Note("post", contact); }

    std::map<std::string, int> contacts;
    std::function<void(b2Contact*)> onContact;

private:
    void Note(const char* event, b2Contact* contact) {
        ++contacts[event];
        if (onContact) onContact(contact);
    }
};

/// The app with that hub, on an empty scene. "white.png" is a white square of 40 x 40.
class EffectsTest : public testing::Test, public harness::HeadlessApp {
protected:
    explicit EffectsTest(bool graphics = false);

    /// Writes a property list whose root dictionary holds these entries.
    void WriteList(const std::string& name, engine::ValueMap entries) const;
    engine::Color4 Pixel(engine::Vec2 point) { return harness::PixelAt(*Screenshot(), point); }

    EffectsHub* hub = nullptr;
    engine::Scene* scene = nullptr;
};

// Short ways to write the values of a property list.
inline engine::Value Real(double number) {
    return engine::Value(number);
}
inline engine::Value Whole(int64_t number) {
    return engine::Value(number);
}
inline engine::Value Text(std::string text) {
    return engine::Value(std::move(text));
}
inline engine::Value Array(engine::ValueArray values) {
    return engine::Value(std::move(values));
}
/// Entries of `changes` replace those of the same key.
inline engine::Value Dict(engine::ValueMap entries, engine::ValueMap changes = {}) {
    changes.merge(entries);
    return engine::Value(std::move(changes));
}

MATCHER_P2(IsNear, x, y, "") {
    return (arg - engine::Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}
