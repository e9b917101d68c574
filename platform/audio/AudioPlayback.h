#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the headless audio played: one record per play of a source, with its settings at the
// start and its real-time span. The latest kMaxRecords are kept.
struct PlaybackRecord {
    uint64_t serial = 0;
    std::string source;  // the source's object name
    std::string clip;
    float clipLength = 0;
    float volume = 1;
    float pitch = 1;
    float startOffset = 0;
    bool loop = false;
    bool mute = false;
    float masterVolume = 1;
    std::string mixerGroup;
    double startTime = 0;
    // Where the clip would end by itself (infinite when looping or at pitch 0).
    double naturalEnd = std::numeric_limits<double>::infinity();
    std::optional<double> stopTime;

    double EndTime() const { return stopTime && *stopTime < naturalEnd ? *stopTime : naturalEnd; }
    bool PlayingAt(double time) const { return time >= startTime && time < EndTime(); }
    // Seconds it played (or has played so far at the given time).
    double DurationAt(double time) const;
};

class AudioPlayback {
public:
    static constexpr size_t kMaxRecords = 4096;

    static const std::deque<PlaybackRecord>& records() { return records_; }
    static void Clear() { records_.clear(); }
    // The records of clips sounding at real time now.
    static std::vector<const PlaybackRecord*> PlayingNow();
    // The latest record of a clip, or none.
    static const PlaybackRecord* LastOf(const std::string& clip);

    static uint64_t Begin(PlaybackRecord record);
    static void End(uint64_t serial, double time);

private:
    static inline std::deque<PlaybackRecord> records_;
    static inline uint64_t nextSerial_ = 1;
};

}  // namespace engine
