#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The steps of writing one new file. PersistentData drives them; tests substitute a writer
// that fails at a chosen step to prove a failed write never damages the file it would replace.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    // Creates the file; fails when it already exists or is a link.
    virtual bool Open(const std::filesystem::path& path) = 0;
    virtual bool Write(std::string_view bytes) = 0;
    // Waits until the written bytes are on the device.
    virtual bool Sync() = 0;
    virtual bool Close() = 0;
    // Why the last step failed.
    virtual const std::string& Error() const = 0;
};

class PosixFileWriter final : public FileWriter {
public:
    PosixFileWriter() = default;
    ~PosixFileWriter() override;
    PosixFileWriter(const PosixFileWriter&) = delete;
    PosixFileWriter& operator=(const PosixFileWriter&) = delete;

    bool Open(const std::filesystem::path& path) override;
    bool Write(std::string_view bytes) override;
    bool Sync() override;
    bool Close() override;
    const std::string& Error() const override { return error_; }

private:
    bool Fail(std::string_view step);

    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
