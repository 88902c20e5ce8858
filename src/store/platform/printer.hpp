#pragma once

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <optional>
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

private:
    friend class PrintedList;
    // Everything sent from the one to the other is one list; outside them, each send is one.
    virtual void beginList() = 0;
    virtual void endList() = 0;
};

// Holds what is sent while it stands together as one list. A write that fails takes a
// spool back to its length before the list, so that the spool holds each list whole or not
// at all, and the list printed again after the fault does not follow a torn one. A printer
// that prints as it goes keeps what it printed, and is held open from the list's first page
// to its last, so that whoever reads it sees one list as one stream.
class PrintedList {
public:
    explicit PrintedList(Printer& printer) : printer_(printer) { printer_.beginList(); }
    ~PrintedList() { printer_.endList(); }
    PrintedList(const PrintedList&) = delete;
    PrintedList& operator=(const PrintedList&) = delete;

private:
    Printer& printer_;
};

// Whether a list that follows these bytes starts on a sheet of its own: a list cut short
// leaves its last page open, and the next list must not be printed onto it. Nothing, or
// nothing but control codes and line ends after the last form feed, is a page's end.
[[nodiscard]] bool endsAtPageEnd(std::string_view printed);

// The file LPT1 of the working directory, appended to: a plain file is a spool, a link to a
// device or a pipe prints. A printer that cannot be opened within `readyWait` (a pipe that
// no one reads, a busy device) or a link to a device that is not there is not ready (24); a
// reader that goes away while the list is sent and none that takes its place within
// `readyWait` is a printer fault (25), and so is a reader that takes nothing for as long.
// A send to a pipe returns once its reader has taken every byte of it, so that a reader
// that leaves (a loop of readers, one per list) can lose nothing unseen.
class SpoolPrinter final : public Printer {
public:
    static constexpr std::chrono::milliseconds readyWait{2000};

    explicit SpoolPrinter(std::filesystem::path directory) : directory_(std::move(directory)) {}
    ~SpoolPrinter() override { release(); }
    SpoolPrinter(const SpoolPrinter&) = delete;
    SpoolPrinter& operator=(const SpoolPrinter&) = delete;
    void send(std::string_view bytes) override;

private:
    void beginList() override;
    void endList() override;
    [[nodiscard]] const std::filesystem::path& target();
    [[nodiscard]] std::optional<off_t> takenBackTo(int fd) const;
    void spool(int fd, std::string_view bytes);
    void print(int fd, std::string_view bytes);
    [[nodiscard]] bool startsNewSheet();
    void release();

    std::filesystem::path directory_;
    // The spool as the folder spells it, looked up once: a long list sends to it many times
    // over, and a scan of the folder each time cost more than the list itself.
    std::filesystem::path target_;
    // Lists begun and not yet ended; only the outermost counts.
    int lists_ = 0;
    // Whether the list under way has sent anything yet.
    bool listSent_ = false;
    // While a list is sent to a spool, the spool's length before it.
    std::optional<off_t> listStart_;
    // The printer that prints as it goes, while its list is under way.
    int held_ = -1;
};

// The in-memory twin, a spool; it can be told to fail the next few times, as a printer out
// of paper, or to run out of room as a full disk does.
class PaperPrinter final : public Printer {
public:
    void send(std::string_view bytes) override;
    void failNext(int times) { failures_ = times; }
    // The send that goes past so many more bytes is a printer fault and takes the paper back
    // to where its list began; then there is room again, as once the director has made some.
    void runOutAfter(std::size_t bytes) { room_ = bytes; }
    [[nodiscard]] const std::string& paper() const { return paper_; }

private:
    void beginList() override;
    void endList() override;

    std::string paper_;
    int failures_ = 0;
    std::optional<std::size_t> room_;
    std::optional<std::size_t> listStart_;
    int lists_ = 0;
    bool listSent_ = false;
};

}  // namespace swiss
