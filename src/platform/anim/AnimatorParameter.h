#pragma once
#include <string>

namespace ws {

/// Kinds of animator parameters.
enum class AnimatorParameterType {
    Float,
    Int,
    Bool,
    Trigger,  ///< a flag that stays set until a transition that tests it is taken
};

/// One parameter an animator controller declares, with the value every animator starts with.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

}  // namespace ws
