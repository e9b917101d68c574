#pragma once

#include <cstddef>

#include "platform/storage/FileWriter.h"

namespace engine {

// A real file writer that breaks at one chosen step, leaving on disk whatever a real failure
// there would leave (a half-written file for AfterBytes). For tests of failed saves.
class FaultyFileWriter final : public FileWriter {
public:
    enum class Fault { OnOpen, AfterBytes, OnSync, OnClose };

    // AfterBytes writes the first failAfterBytes bytes, then fails.
    explicit FaultyFileWriter(Fault fault, std::size_t failAfterBytes = 0);

    bool Open(const std::filesystem::path& path) override;
    bool Write(std::string_view bytes) override;
    bool Sync() override;
    bool Close() override;
    const std::string& Error() const override;

private:
    bool Injected(std::string_view step);

    PosixFileWriter file_;
    Fault fault_;
    std::size_t bytesLeft_;
    std::string error_;
};

}  // namespace engine
