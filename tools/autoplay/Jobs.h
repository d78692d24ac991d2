#pragma once

#include <functional>
#include <span>
#include <string>

#include "autoplay/Attempt.h"

namespace autoplay {

struct Verdict {
    bool won = false;
    std::string text;
};

// The two things that can be done with a stage. Its recording is a file in `folder`.

/// Looks for a win and writes it over the old recording, which stays if there is none.
Verdict Record(Stage stage, const std::string& folder);
Verdict Verify(Stage stage, const std::string& folder);

/// Does a job for every stage, each in a process of its own and `parallel` at a time, and prints a line for
/// each as it ends. Returns how many were won.
int RunJobs(std::span<const Stage> stages, int parallel, const std::function<Verdict(Stage)>& job);

}  // namespace autoplay
