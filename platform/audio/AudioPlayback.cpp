#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Time.h"

namespace engine {

double PlaybackRecord::DurationAt(double time) const {
    return std::max(0.0, std::min(time, EndTime()) - startTime);
}

std::vector<const PlaybackRecord*> AudioPlayback::PlayingNow() {
    const double now = Time::realtimeSinceStartupAsDouble();
    std::vector<const PlaybackRecord*> out;
    for (const PlaybackRecord& r : records_)
        if (r.PlayingAt(now)) out.push_back(&r);
    return out;
}

const PlaybackRecord* AudioPlayback::LastOf(const std::string& clip) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->clip == clip) return &*it;
    return nullptr;
}

uint64_t AudioPlayback::Begin(PlaybackRecord record) {
    if (records_.size() == kMaxRecords) records_.pop_front();
    record.serial = nextSerial_++;
    records_.push_back(std::move(record));
    return records_.back().serial;
}

void AudioPlayback::End(uint64_t serial, double time) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->serial != serial) continue;
        if (it->stopTime) return;
        // A play cut off where it began never sounded.
        if (time <= it->startTime) {
            records_.erase(std::next(it).base());
            return;
        }
        it->stopTime = time;
        return;
    }
}

}  // namespace engine
