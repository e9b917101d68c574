#pragma once

#include <string>

#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"

namespace engine {
class ConfigNode;
}

// Authored gradients and curves are given inline or as the name of a resource holding one.
namespace LightCurves {

// None read: the fallback.
engine::Gradient ReadGradient(const engine::ConfigNode& fields, const std::string& key,
                              const engine::Gradient& fallback = {});
engine::AnimationCurve ReadCurve(const engine::ConfigNode& fields, const std::string& key,
                                 const engine::AnimationCurve& fallback = {});

}  // namespace LightCurves
