#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The shader parameters a renderer draws with; headless, the named float values a shader
// would read (a fill amount, a dissolve), kept for tests and for game code that reads them.
class Material {
public:
    // An unset property reads as 0, as a shader's default does.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
