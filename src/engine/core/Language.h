#pragma once

namespace engine {

enum class LanguageType {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
};

}  // namespace engine
