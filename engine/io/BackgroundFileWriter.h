#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <sys/types.h>

namespace engine {

// Saves files off the main thread, each with WriteFileAtomically, so a frame never waits for the
// disk. Only the newest content asked for a file is written: saving a queue ten times in a frame
// costs one write. The destructor writes what is still pending before it returns.
//
//   engine::BackgroundFileWriter writer;
//   writer.Write(folder / "analytics-queue.json", json.dump());
class BackgroundFileWriter {
public:
    BackgroundFileWriter();
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(const std::filesystem::path& file, std::string content, mode_t mode = 0600);
    // Blocks until everything asked so far is on disk (tests, shutdown).
    void Flush();

private:
    struct Pending {
        std::string content;
        mode_t mode;
    };
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::map<std::filesystem::path, Pending> pending;
    bool writing = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace engine
