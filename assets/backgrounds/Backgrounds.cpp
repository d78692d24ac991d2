/*
 * Reads the prop drawings once into a map keyed by file stem, then queues one job per backdrop
 * that paints its scene and saves it as a JPEG. The jobs share that map, and a job succeeds only
 * if both painting and saving do.
 */
#include "assets/backgrounds/Backgrounds.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "assets/backgrounds/Levels.h"
#include "tools/assets/Picture.h"

namespace assets {
namespace {

constexpr int kJpegQuality = 90;

/// A drawing that cannot be read is reported by the first scene that asks for it.
backgrounds::PropDrawings ReadProps(const std::filesystem::path& folder) {
    backgrounds::PropDrawings drawings;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        std::ostringstream text;
        // Inserting an empty buffer sets the stream's fail bit, so an empty or unreadable file
        // gets no entry.
        if (text << std::ifstream(file.path()).rdbuf()) drawings[file.path().stem()] = text.str();
    }
    return drawings;
}

}  // namespace

bool MakeBackgrounds(const Folders& folders) {
    const backgrounds::PropDrawings drawings = ReadProps(folders.source / "backgrounds" / "props");
    std::vector<Job> jobs;
    for (const backgrounds::Backdrop& backdrop : backgrounds::AllBackdrops()) {
        // The captures are references, so the jobs must finish before `drawings` goes out of
        // scope.
        jobs.push_back([&] {
            Picture picture(backgrounds::kWidth, backgrounds::kHeight);
            return backgrounds::Scene(picture, backdrop, drawings).Paint() &&
                   picture.SaveJpeg(BackgroundFile(folders, backdrop.level), kJpegQuality);
        });
    }
    return RunJobs(jobs);
}

std::string LevelStem(int level) {
    char stem[24];
    std::snprintf(stem, sizeof stem, "level%03d", level);
    return stem;
}

std::filesystem::path BackgroundFile(const Folders& folders, int level) {
    return folders.output / "levels" / (LevelStem(level) + ".jpg");
}

}  // namespace assets
