#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/LogWatchers.h"

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::vector<std::pair<int, Log::Sink>>& Watchers() {
    static std::vector<std::pair<int, Log::Sink>> watchers;
    return watchers;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    std::vector<std::pair<int, Sink>> watchers;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
        watchers = Watchers();
    }
    LogLine line{level, std::string(text)};
    for (const auto& [id, watcher] : watchers) watcher(line);
    if (sink) {
        sink(line);
        return;
    }
    if (Echo()) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

int LogWatchers::Add(Log::Sink watcher) {
    static int lastId = 0;
    std::lock_guard lock(SinkMutex());
    Watchers().emplace_back(++lastId, std::move(watcher));
    return lastId;
}

void LogWatchers::Remove(int id) {
    std::lock_guard lock(SinkMutex());
    std::erase_if(Watchers(), [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEcho(bool echoToStderr) {
    Echo() = echoToStderr;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.level == level) ++n;
    return n;
}

}  // namespace engine
