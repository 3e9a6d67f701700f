#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// Records every hook it receives as "<label>:<hook>" into a shared journal.
class Probe : public ws::Component {
    WS_COMPONENT(Probe)
    WS_OPERATIONS
  public:
    static inline std::vector<std::string> journal;
    /// Label given to the next probe made (set it before addComponent to see awake).
    static inline std::string nextLabel = "probe";
    std::string label = nextLabel;
    ws::Ref<ws::GameObject> buddy;  // a reference template copies must re-point
    int hits = 0;
    float lastFloat = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void Hit() {
        ++hits;
        note("Hit");
    }
    void Damage(float v) {
        lastFloat = v;
        note("Damage");
    }

    void note(const char* hook) { journal.push_back(label + ":" + hook); }
    /// Journal entries for one label, without the label.
    static std::vector<std::string> of(const std::string& label) {
        std::vector<std::string> out;
        for (const auto& e : journal)
            if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
        return out;
    }
};

inline WS_DEFINE_OPERATIONS(Probe, t.add("Hit", &Probe::Hit); t.add("Damage", &Probe::Damage);)
