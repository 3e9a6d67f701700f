#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ws {

class GameObject;

/// A scene's objects by tag, each list in creation order (the order a search through the
/// whole scene would meet them in), so a search by tag reads one short list instead of
/// every object. Objects keep themselves filed: setting a tag moves the object to the new
/// list and destroying it takes it out. The default tag ("Untagged") is not filed.
///
/// Lists hold every object with the tag, templates, hidden and removing ones included;
/// the searches pick the ones they want.
class TagRegistry {
  public:
    TagRegistry() = default;
    TagRegistry(const TagRegistry&) = delete;
    TagRegistry& operator=(const TagRegistry&) = delete;

    /// Whether objects with this tag are filed (every tag but the default one).
    static bool files(std::string_view tag);

    /// Files `object` under its current tag (it has just taken it).
    void add(GameObject& object);
    /// Takes `object` out of the list of `tag` (the tag it is leaving or died with).
    void remove(GameObject& object, std::string_view tag);
    /// The objects with `tag` in creation order; nullptr when none was ever filed.
    const std::vector<GameObject*>* find(std::string_view tag) const;
    /// Forgets every list (the scene is going away with all its objects).
    void clear();

  private:
    std::map<std::string, std::vector<GameObject*>, std::less<>> lists_;
};

}  // namespace ws
