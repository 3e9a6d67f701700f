#pragma once
// Conversions between our glm types and Bullet's. Private to the physics service.
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ws::detail {

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(toBt(glm::normalize(q)), toBt(p));
}

}  // namespace ws::detail
