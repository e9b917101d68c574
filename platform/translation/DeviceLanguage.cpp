#include "platform/translation/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

struct Code {
    std::string_view iso;
    int number;
};

// ISO 639-1 codes in the platform's numbering.
constexpr Code kCodes[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},  {"da", 8},
    {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17},
    {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26},
    {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"hr", 31}, {"sr", 31},
    {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};
constexpr int kChineseSimplified = 40;
constexpr int kChineseTraditional = 41;

std::string Lower(std::string_view s) {
    std::string out;
    for (char c : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

int DeviceLanguage::FromLocale(std::string_view locale) {
    const size_t end = locale.find_first_of(".@");
    const std::string name = Lower(locale.substr(0, end));
    const size_t sep = name.find_first_of("_-");
    const std::string language = name.substr(0, sep);
    const std::string region = sep == std::string::npos ? std::string() : name.substr(sep + 1);
    if (language == "zh") {
        if (region == "cn" || region == "sg" || region == "hans") return kChineseSimplified;
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return kChineseTraditional;
    }
    for (const Code& code : kCodes)
        if (code.iso == language) return code.number;
    return kUnknown;
}

int DeviceLanguage::FromEnvironment() {
    const char* lang = std::getenv("LANG");
    return lang ? FromLocale(lang) : kUnknown;
}

}  // namespace engine
