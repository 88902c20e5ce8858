#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace swiss {

// The line printer, fed raw code-page bytes with its control codes. Failing to reach it is
// run-time error 24, failing to write to it error 25.
class Printer {
public:
    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    virtual ~Printer() = default;

    virtual void send(std::string_view bytes) = 0;
};

// The file LPT1 of the working directory, appended to: a plain file is a spool, a link to a
// device or a pipe prints. A printer that cannot be opened within `readyWait` (a pipe that
// no one reads, a busy device) or a link to a device that is not there is not ready (24); a
// reader that goes away while the list is sent is a printer fault (25).
class SpoolPrinter final : public Printer {
public:
    static constexpr std::chrono::milliseconds readyWait{2000};

    explicit SpoolPrinter(std::filesystem::path directory) : directory_(std::move(directory)) {}
    void send(std::string_view bytes) override;

private:
    std::filesystem::path directory_;
    // The spool as the folder spells it, looked up at the first send: a long list sends to
    // it many times over, and a scan of the folder each time cost more than the list itself.
    std::filesystem::path target_;
};

// The in-memory twin; it can be told to fail the next few times, as a printer out of paper.
class PaperPrinter final : public Printer {
public:
    void send(std::string_view bytes) override;
    void failNext(int times) { failures_ = times; }
    [[nodiscard]] const std::string& paper() const { return paper_; }

private:
    std::string paper_;
    int failures_ = 0;
};

}  // namespace swiss
