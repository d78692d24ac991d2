/*
 * Tests the sound engine twice: first with the fixture's device, which reports what can be heard,
 * then with the real one writing to a file. The real device is lent to the platform as a plain
 * pointer, so it has to be taken back before its owner goes.
 */
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Audio = EngineTest;

TEST_F(Audio, PausingTheSimpleEffectsLeavesTheOtherSoundsPlaying) {
    // An empty file is enough here, as nothing is decoded.
    const int tune = audio().play(folder.Write("tune.mp3", ""), true, 1);
    simpleEffects().play(folder.Write("effect.wav", ""), true, 1);
    simpleEffects().pauseAll();
    EXPECT_THAT(sounds.Audible(), ElementsAre("tune.mp3"));
    audio().pauseAll();
    EXPECT_EQ(audio().getState(tune), AudioState::Paused);
    EXPECT_THAT(sounds.Audible(), IsEmpty());
    audio().stop(tune);
    EXPECT_EQ(audio().getState(tune), AudioState::Unknown);
}

TEST_F(Audio, TheRealDevicePlaysWavAndMp3AndRefusesADamagedFile) {
    for (const std::string file : {"sounds/level_complete.wav", "music/music_menu.mp3"}) {
        SCOPED_TRACE(file);
        // This driver writes what would go to the speakers into a file.
        const std::string output = folder.Write("output.raw", "");
        // Both variables must be set before the device is opened, since SDL reads them then.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), true);
        const std::unique_ptr<AudioDevice> device = openAudioDevice();
        ASSERT_TRUE(device);
        platform().audio = device.get();

        EXPECT_EQ(audio().getState(audio().play(file, true, 1)), AudioState::Playing);
        const auto heard = [&] {
            // Silence is written as zero bytes, so any other byte proves that sound was decoded.
            return readFile(output).value_or("").find_first_not_of('\0') != std::string::npos;
        };
        // Waits up to 30 s, because the device plays on its own time.
        for (int wait = 0; wait < 3000 && !heard(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(heard());
        audio().stopAll();

        // Keeps the extension, so the decoder for that format is the one that meets the bad data.
        const std::string damaged = folder.Write("damaged" + file.substr(file.find('.')), "noise");
        EXPECT_THAT(LogOf([&] { EXPECT_EQ(audio().play(damaged, true, 1), kInvalidAudioId); }),
                    HasSubstr(damaged));
        platform().audio = nullptr;
    }
    EXPECT_EQ(audio().play("sounds/level_complete.wav", false, 1), kInvalidAudioId);
}

}  // namespace
