/*
 * Spreads independent jobs over threads that draw indices from one shared counter, and writes
 * whole files to disk.
 */
#include "tools/assets/Jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

namespace assets {

bool RunJobs(const std::vector<Job>& jobs) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> ok = true;
    const auto work = [&] {
        // `next++` is atomic, so no two threads get the same job. A failure clears `ok` without
        // stopping the others.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            if (!jobs[i]()) ok = false;
        }
    };
    // The core count may be reported as 0, which would leave no thread to work.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    return ok;
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows before the check.
    file.close();
    if (!file) std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    return file.good();
}

}  // namespace assets
