#include "platform/render/scene/SpriteLibrary.h"

#include <algorithm>

namespace ws {

void SpriteLibrary::addPicture(const std::string& name, Painter paint) {
    drawings_.erase(name);
    pictures_[name] = std::move(paint);
}

void SpriteLibrary::addDrawing(const std::string& name, Drawer draw) {
    pictures_.erase(name);
    drawings_[name] = std::move(draw);
}

const SpriteLibrary::Painter* SpriteLibrary::picture(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

const SpriteLibrary::Drawer* SpriteLibrary::drawing(std::string_view name) const {
    const auto found = drawings_.find(name);
    return found == drawings_.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, paint] : pictures_) out.push_back(name);
    for (const auto& [name, draw] : drawings_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace ws
