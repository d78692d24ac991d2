// libFuzzer on every reader of outside data. The environment variable READER chooses one; `run` beside this
// file runs them all.

#include <box2d/box2d.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "app/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/storage/PropertyList.h"
#include "harness/HeadlessApp.h"
#include "objects/physics/ShapeFile.h"
#include "services/scores/Replies.h"
#include "services/social/FacebookRecords.h"
#include "util/DataBuffer.h"
#include "util/MyDictionary.h"

namespace {

using namespace engine;
using harness::HeadlessApp;
using Bytes = std::string_view;

// std::abort also works in builds where assert is compiled out, and libFuzzer reports it as a
// crash with the input that led to it.
void Require(bool holds) {
    if (!holds) std::abort();
}

void ReadPropertyList(HeadlessApp&, Bytes bytes) {
    const std::optional<Value> value = parsePropertyList(bytes);
    if (!value) return;
    const std::string written = writePropertyList(*value);
    const std::optional<Value> reread = parsePropertyList(written);
    // The input may be laid out in many ways, so it is not compared itself. What was written once
    // must read back and come out the same when written again.
    Require(reread && writePropertyList(*reread) == written);
}

void ReadSave(HeadlessApp& app, Bytes bytes) {
    // A damaged save would be set aside, and those would pile up.
    if (const auto root = parsePropertyList(bytes); !root || !root->isMap()) return;
    // The app has to end before the file is replaced, because values not yet flushed are written
    // at its end and would overwrite the fuzzed save.
    app.EndApp();
    app.folder.Write("userdata.plist", bytes);
    app.StartApp();
    const GameManager& game = GameManager::Get();
    // Whatever the save claims, the first level is open and neither the tokens nor the total score
    // is negative.
    Require(game.GetLevelState(1) != LevelLocked && game.getTokens() >= 0 && game.GetGameTotalScore(0) >= 0);
}

void ReadFont(HeadlessApp& app, Bytes bytes) {
    app.StartEngine();  // The old one has the last font in its cache.
    // The text is the start of the font file itself, so the fuzzer can change the glyphs and the
    // characters that ask for them together.
    Label* label = Label::create(app.folder.Write("fuzzed.fnt", bytes), bytes.substr(0, 200));
    label->setMaxLineWidth(100);
}

void ReadPicture(HeadlessApp&, Bytes bytes) {
    // PNG and JPEG pixels are a library's business; only their headers are ours.
    if (!Image::readHeader(bytes) || !bytes.starts_with("PVR")) return;
    if (const RefPtr<Image> image = Image::decode(bytes)) image->isOpaque();
}

void ReadShapes(HeadlessApp&, Bytes bytes) {
    // Bytes that are no property list become an empty Value, so the reader has to cope with that
    // as well.
    const ShapeFile file = ReadShapeFile(parsePropertyList(bytes).value_or(Value()));
    b2World world({0, -10});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    for (const auto& [name, shape] : file.bodies) {
        // Two copies of each shape, half a unit apart, overlap unless they are small, which makes
        // the solver work on contacts between them.
        for (const float x : {0.0f, 0.5f}) {
            definition.position.x = x;
            shape->AddFixturesTo(*world.CreateBody(&definition));
        }
    }
    for (int step = 0; step < 3; ++step) world.Step(harness::kFrameTime, 8, 3);
    // IsValid is false for a NaN or an infinite coordinate, which is how a degenerate shape would
    // show itself here.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        Require(body->GetPosition().IsValid());
}

void ReadParticles(HeadlessApp&, Bytes bytes) {
    std::string badKey;
    const auto settings = readParticleSettings(parsePropertyList(bytes).value_or(Value()), badKey);
    if (!settings) return;
    const RefPtr<ParticleSystemQuad> system = makeRef<ParticleSystemQuad>();
    system->initWithSettings(*settings, nullptr);
    // No time at all, an ordinary frame and a long stall of five seconds.
    for (const float dt : {0.0f, harness::kFrameTime, 5.0f}) system->update(dt);
    Require(system->getParticleCount() <= ParticleSettings::kParticleLimit);
}

void ReadDictionary(HeadlessApp& app, Bytes bytes) {
    MyDictionary dictionary;
    dictionary.loadRootSubDictFromFile(app.folder.Write("fuzzed.plist", bytes).c_str());
    // Each key is asked for as every type, whatever its value is.
    for (const std::string& name : dictionary.getAllKeys()) {
        const char* key = name.c_str();
        dictionary.getIntegerForKey(key);
        dictionary.getBoolForKey(key);
        dictionary.getFloatForKey(key);
        dictionary.getVec2ForKey(key);
        dictionary.getRectForKey(key);
        dictionary.getVec2ArrayForKey(key);
        dictionary.getRectArrayForKey(key);
        // The names come from the level where the loop began. After a step into a sub-dictionary
        // the remaining ones are looked up there, where they may be absent. A key that cannot be
        // stepped into is overwritten with a string.
        if (!dictionary.stepIntoSubDictWithKey(key)) dictionary.setStringForKey(key, name, true);
    }
    dictionary.removeAllKeys();
}

/// The bytes are their own script: each one that is read chooses the next operation.
void ReadDataBuffer(HeadlessApp&, Bytes bytes) {
    DataBuffer buffer, other;
    buffer.StoreBuffer(bytes.data(), static_cast<int>(bytes.size()));
    uint8_t operation = 0;
    // Ends after 12 operations or when no byte is left to choose the next. A byte of 12 gives 12 %
    // 9 = 3, which reads a length and then a buffer of that length.
    for (int step = 0; step < 12 && buffer.GetByte(operation); ++step) {
        std::string text;
        char line[17];
        int32_t number = 0;
        bool flag = false;
        switch (operation % 9) {
            case 0: buffer.GetString(text); break;
            case 1:
                // One byte of the array is kept back for the terminating zero, so even a cut
                // string must be shorter than 17.
                buffer.GetString(line, sizeof line - 1);
                Require(std::strlen(line) < sizeof line);
                break;
            case 2: buffer.GetBool(flag); break;
            // The number comes straight from the data and may be negative or far too large. It is
            // used only if it could be read.
            case 3: buffer.GetLong(number) && buffer.GetBuffer(other, number); break;
            case 4: buffer.GetLong(number) && buffer.PrepareReadAccess(number); break;
            case 5: buffer.GetLong(number) && buffer.SetReadPos(number); break;
            // Source and target are the same object here, so a copy that first frees its target
            // would lose the data.
            case 6: buffer.StoreBuffer(buffer); break;
            case 7: buffer.StoreBuffer(other); break;
            case 8: buffer.Refit(); break;
        }
        Require(buffer.readPos >= 0 && buffer.length <= buffer.capacity);
    }
}

void ReadUserDetails(HeadlessApp&, Bytes bytes) {
    FacebookUserDetails::Parse(bytes).GetPictureURL(64);
}

void ReadReplies(HeadlessApp&, Bytes bytes) {
    // Each parser gets the same bytes, so it also sees replies that were meant for the others.
    replies::ParseDate(bytes);
    replies::ParseSession(bytes);
    replies::ParseFriendScores(bytes);
    replies::ParseSeasonRows(bytes);
    replies::ParseCampTotals(bytes);
    replies::ParseRank(bytes);
    replies::ParseNameResult(bytes);
}

using Reader = void (*)(HeadlessApp&, Bytes);

/// Each has a folder of the same name in `seeds`.
Reader ChooseReader() {
    const std::map<std::string, Reader> readers = {
        {"property-list", ReadPropertyList},
        {"save", ReadSave},
        {"font", ReadFont},
        {"picture", ReadPicture},
        {"shapes", ReadShapes},
        {"particles", ReadParticles},
        {"dictionary", ReadDictionary},
        {"data-buffer", ReadDataBuffer},
        {"user-details", ReadUserDetails},
        {"replies", ReadReplies},
    };
    const char* name = std::getenv("READER");
    // getenv gives null for an unset variable, which must not reach the map's std::string key.
    if (name && readers.contains(name)) return readers.at(name);
    log("READER must name one of the folders in tests/fuzz/seeds");
    std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Chosen before the app is built, so a wrong READER ends the process first. Both statics last
    // for the whole run.
    static const Reader reader = ChooseReader();
    static HeadlessApp app;
    // The engine is started only when none is running, so its state carries over from one input to
    // the next unless a reader restarts it.
    if (!app.running) app.StartEngine();
    // The bytes have no terminating zero, so the readers get them with their length.
    reader(app, {reinterpret_cast<const char*>(data), size});
    return 0;
}
