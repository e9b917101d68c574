#include "platform/engine/Application.h"

#include "platform/engine/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    opened_.push_back(url);
    Log::Info("Open URL: " + url);
}

}  // namespace engine
