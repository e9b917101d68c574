#include "platform/storage/FaultyFileWriter.h"

namespace engine {

FaultyFileWriter::FaultyFileWriter(Fault fault, std::size_t failAfterBytes)
    : fault_(fault), bytesLeft_(failAfterBytes) {}

bool FaultyFileWriter::Injected(std::string_view step) {
    error_ = std::string(step) + ": injected fault";
    return false;
}

bool FaultyFileWriter::Open(const std::filesystem::path& path) {
    if (fault_ == Fault::OnOpen) return Injected("open");
    return file_.Open(path);
}

bool FaultyFileWriter::Write(std::string_view bytes) {
    if (fault_ != Fault::AfterBytes || bytes.size() <= bytesLeft_) {
        if (fault_ == Fault::AfterBytes) bytesLeft_ -= bytes.size();
        return file_.Write(bytes);
    }
    const bool wrotePart = file_.Write(bytes.substr(0, bytesLeft_));
    bytesLeft_ = 0;
    return wrotePart ? Injected("write") : false;
}

bool FaultyFileWriter::Sync() {
    if (fault_ == Fault::OnSync) return Injected("fsync");
    return file_.Sync();
}

bool FaultyFileWriter::Close() {
    const bool closed = file_.Close();
    if (fault_ == Fault::OnClose) return Injected("close");
    return closed;
}

const std::string& FaultyFileWriter::Error() const {
    return error_.empty() ? file_.Error() : error_;
}

}  // namespace engine
