#pragma once
#include <string>

namespace ws {

/// How a transition condition tests its parameter.
enum class ConditionMode {
    If,        ///< a flag is true, or a trigger is set
    IfNot,     ///< a flag is false
    Greater,   ///< a float or integer is above the threshold
    Less,      ///< a float or integer is below the threshold
    Equals,    ///< an integer (or float) equals the threshold
    NotEqual,  ///< an integer (or float) differs from the threshold
};

/// One test on a parameter, named as the controller declares it. Every condition of a
/// transition must hold for it to be taken.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;

    static AnimatorCondition isTrue(std::string parameter) { return {std::move(parameter), ConditionMode::If, 0.f}; }
    static AnimatorCondition isFalse(std::string parameter) {
        return {std::move(parameter), ConditionMode::IfNot, 0.f};
    }
    /// Holds while the trigger is set; taking the transition resets it.
    static AnimatorCondition trigger(std::string parameter) { return {std::move(parameter), ConditionMode::If, 0.f}; }
    static AnimatorCondition greater(std::string parameter, float threshold) {
        return {std::move(parameter), ConditionMode::Greater, threshold};
    }
    static AnimatorCondition less(std::string parameter, float threshold) {
        return {std::move(parameter), ConditionMode::Less, threshold};
    }
    static AnimatorCondition equals(std::string parameter, float value) {
        return {std::move(parameter), ConditionMode::Equals, value};
    }
    static AnimatorCondition notEqual(std::string parameter, float value) {
        return {std::move(parameter), ConditionMode::NotEqual, value};
    }
};

}  // namespace ws
