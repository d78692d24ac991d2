/*
 * Holds the engine's services in one heap object, which the free accessor functions reach through
 * a single pointer. The Engine constructor creates that object and the destructor deletes it, so
 * the accessors work only in between. In a frame, step runs the logic and draw then renders the
 * running scene. The two background calls wrap the app's own handlers with the engine's share of
 * the work.
 */
#include "engine/core/Engine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/plugins/Plugins.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserStore.h"

namespace engine {
namespace {

/// Each service may use those above it, also while it is destroyed.
struct Services {
    explicit Services(Platform given) : platform(std::move(given)) {}

    Platform platform;
    // Members are built in the order they are declared, so the platform must stay above the
    // services that take its paths.
    Files files{platform.assetFolder};
    UserStore userStore{platform.storeFile};
    Plugins plugins;
    AudioEngine audio;
    AudioEngine simpleEffects;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    FontCache fonts;
    Renderer renderer;
    Scheduler scheduler;
    Input input;
    Director director;
    HttpClient httpClient;
};

// Not a smart pointer: it must still lead to the remaining services while the later ones are destroyed.
Services* services = nullptr;

}  // namespace

// clang-format off
Platform& platform() { return services->platform; }
Files& files() { return services->files; }
UserStore& userStore() { return services->userStore; }
Plugins& plugins() { return services->plugins; }
AudioEngine& audio() { return services->audio; }
AudioEngine& simpleEffects() { return services->simpleEffects; }
TextureCache& textures() { return services->textures; }
SpriteFrameCache& spriteFrames() { return services->spriteFrames; }
FontCache& fonts() { return services->fonts; }
Renderer& renderer() { return services->renderer; }
Scheduler& scheduler() { return services->scheduler; }
Input& input() { return services->input; }
Director& director() { return services->director; }
HttpClient& httpClient() { return services->httpClient; }
// clang-format on

Engine::Engine(Platform platform) {
    // The pointer is set only after all services are built, so their constructors cannot use the
    // accessors.
    services = new Services(std::move(platform));
}

Engine::~Engine() {
    userStore().flush();
    // Pending objects go while all the services still exist, since their destructors may reach for
    // them.
    Ref::releasePending();
    delete services;
    services = nullptr;
}

void Engine::step(float dt) {
    // Input and replies are not delivered either while the director is not animating.
    if (!director().isAnimating()) return;
    // The first scene has none to wait for, so it gets this frame's update.
    if (!director().getRunningScene()) director().changeScene();
    // Delivered ahead of the update, so that a touch can take effect in the same frame.
    input().deliverEvents();
    httpClient().deliverResponses();
    // A pause holds back only the scheduler; touches and replies still arrive, which is how a
    // paused game can be resumed by touch.
    if (!director().isPaused()) scheduler().update(dt);
    // Scenes change after the update, so the old scene is not swapped out in the middle of it.
    director().changeScene();
    director().countFrame(dt);
    Ref::releasePending();
}

bool Engine::draw() {
    Scene* scene = director().getRunningScene();
    // Without a running scene this is false, and nothing is presented.
    return scene && renderer().render(*scene, director().getWindowSize());
}

void Engine::enterBackground(Application& app) {
    input().cancelTouches();
    app.onEnterBackground();
    // Flushed after the app's handler, so that what it stores there is written out too.
    userStore().flush();
}

void Engine::enterForeground(Application& app) {
    renderer().invalidate();
    app.onEnterForeground();
}

}  // namespace engine
