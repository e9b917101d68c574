// Compares two save files byte for byte and names the first record where they part.
// Usage: SaveCompare FIRST SECOND. Exit 0 when the files are identical, 1 when they differ,
// 2 when one cannot be read.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/save/SaveComparison.h"

namespace {

std::optional<std::vector<uint8_t>> ReadBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: SaveCompare FIRST SECOND\n", stderr);
        return 2;
    }
    const auto first = ReadBytes(argv[1]);
    const auto second = ReadBytes(argv[2]);
    for (int i = 1; i <= 2; ++i) {
        if (!(i == 1 ? first : second)) {
            std::fprintf(stderr, "SaveCompare: %s cannot be read\n", argv[i]);
            return 2;
        }
    }
    if (const auto difference = SaveComparison::CompareFiles(*first, *second)) {
        std::printf("The saves differ: %s\n", difference->c_str());
        return 1;
    }
    std::printf("The saves are identical: %zu bytes\n", first->size());
    return 0;
}
