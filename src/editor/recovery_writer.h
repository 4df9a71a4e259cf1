#pragma once

#include "formula/formula_snapshot.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// Writes one recovery file on a thread of its own, so that the caller never waits for the disk.
// Only the newest request counts: a write asked for while another is under way replaces any
// earlier one still waiting, and a removal replaces a waiting write. Requests are done in order.
class TRecoveryWriter {
public:
    // Told on the writing thread after each write: no error when the file is written whole.
    using Written = std::function<void(std::error_code)>;

    TRecoveryWriter(std::filesystem::path file, Written written);
    ~TRecoveryWriter();
    TRecoveryWriter(const TRecoveryWriter&) = delete;
    TRecoveryWriter& operator=(const TRecoveryWriter&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // The file becomes head followed by the snapshot's text, whole or not at all.
    void Write(std::string head, std::shared_ptr<const TFormulaSnapshot> formula);
    void Remove();
    // Returns once every request made so far is done.
    void Wait();

private:
    struct Request {
        std::string Head;
        std::shared_ptr<const TFormulaSnapshot> Formula;  // none: remove the file
    };

    void Ask(Request request);
    void Run();
    void Do(const Request& request);

    const std::filesystem::path file_;
    const Written written_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> waiting_;
    std::vector<Request> superseded_;  // let go on the writing thread, where freeing a text costs nobody
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
