// The brawlers' clips: heavy two-legged beasts that walk, run, jump, kick, pound the
// ground, lift cars over their heads and throw them. Feet stay planted: the legs are put
// where the feet must be (two bones, knee forward), so the stride matches the clip's own
// motion and crouches bend the knees instead of sinking the feet.
#include "content/clips/BrawlerClips.h"

#include <functional>
#include <utility>
#include <vector>

#include "content/clips/ProceduralClips.h"

namespace brawl {
namespace {
using glm::vec3;
using procedural::ClipBuilder;
using procedural::kTau;
using procedural::wave;
using ws::WrapMode;

/// Key poses of one channel at progress values, eased between (smoothstep).
using Keys = std::vector<std::pair<float, vec3>>;

// Keys must be sorted by progress. No keys give zero, and progress outside the keyed range holds
// the first or last value, so a channel whose last key sits at 0.8 stays put from there on.
vec3 sampleKeys(const Keys& k, float u) {
    if (k.empty()) return vec3(0.f);
    if (u <= k.front().first) return k.front().second;
    for (size_t i = 1; i < k.size(); ++i) {
        // Skips ahead to the first key at or past u, so u lies between keys i - 1 and i below.
        // When two keys share a progress, the value jumps there: u exactly on it takes the earlier
        // key, anything past it starts from the later one.
        if (u > k[i].first) continue;
        const float span = k[i].first - k[i - 1].first;
        float t = span > 0.f ? (u - k[i - 1].first) / span : 1.f;
        // The ease has no slope at either end, so the motion comes to rest at each key. In land's
        // hips, u = 0.41 is halfway between the keys at 0.22 and 0.6: t stays 0.5 and the drop is
        // 0.22 L. A quarter of the way, t would be only about 0.16.
        t = t * t * (3.f - 2.f * t);
        return glm::mix(k[i - 1].second, k[i].second, t);
    }
    return k.back().second;
}

using Curve = std::function<vec3(float)>;
Curve keyed(Keys k) {
    // The keys are moved into the closure, so the curve owns them and can outlive the caller's
    // list.
    return [k = std::move(k)](float u) { return sampleKeys(k, u); };
}
Curve still(vec3 v) {
    return [v](float) { return v; };
}

/// Thigh, knee and ankle pitch (degrees) that put the ankle `forward` metres ahead of the
/// hip and `down` metres below it, the knee bending forward, the sole level.
vec3 legReach(const BrawlerClipParams& p, float forward, float down) {
    const float a = p.thigh, c = p.shin;
    // The distance is held inside what the two bones can span. The low bound keeps the divisions
    // below away from zero, and the high one keeps the knee a hair short of locked. A target out
    // of reach leaves the leg pointing at it with the ankle short of it. Both bones must be longer
    // than about half a centimetre, or the low bound could pass the high one.
    const float d = std::clamp(std::hypot(forward, down), std::abs(a - c) + 0.01f, (a + c) * 0.9995f);
    // Taken from the unclamped target, so that clamping the distance changes the length of the
    // reach but not its direction.
    const float phi = std::atan2(forward, down);
    // Law of cosines: alpha is the angle at the hip between the thigh and the line to the ankle,
    // beta the same at the ankle for the shin. Rounding can push the cosine slightly past 1, where
    // acos returns NaN, hence the inner clamps.
    const float alpha = std::acos(std::clamp((a * a + d * d - c * c) / (2.f * a * d), -1.f, 1.f));
    const float beta = std::acos(std::clamp((c * c + d * d - a * a) / (2.f * c * d), -1.f, 1.f));
    // The three pitches add up to zero, which is what keeps the sole level. With both bones 0.5 m
    // and the ankle 0.8 m straight down, alpha and beta are both about 36.9 degrees and the result
    // is (-36.9, 73.7, -36.9). A negative pitch swings a limb forward, here and in the arm poses.
    return glm::degrees(vec3(-(phi + alpha), alpha + beta, phi - beta));
}

/// A clip under construction with the rig's proportions at hand.
class Maker {
  public:
    Maker(const char* name, float seconds, WrapMode wrap, const BrawlerClipParams& p, int keys = 24)
        : b_(name, seconds, wrap, keys), p_(p) {}

    Maker& rot(const char* part, Curve c) {
        b_.rotation(part, c);
        return *this;
    }
    // Turns raw keys into an eased curve and hands it to the overload above, so both forms end up
    // in the builder in the same way.
    Maker& rot(const char* part, Keys k) { return rot(part, keyed(std::move(k))); }
    Maker& pos(const char* part, Curve c) {
        b_.position(part, c);
        return *this;
    }
    Maker& pos(const char* part, Keys k) { return pos(part, keyed(std::move(k))); }

    /// Legs that keep each ankle where `ankle` puts it: x a sideways roll of the thigh
    /// (degrees), y the ankle's height above standing, z its distance ahead of the root;
    /// `hips` is the hips' offset from rest, `hipPitch` their own pitch (taken back out of
    /// the thighs). `kneeExtra` adds knee bend on top (a kick's chamber).
    Maker& legs(Curve ankleL, Curve ankleR, Curve hips, Curve hipPitch = still(vec3(0.f))) {
        // A local copy, so the curves below capture the proportions themselves and not a pointer
        // to this Maker.
        const BrawlerClipParams p = p_;
        // Full leg length, used as the standing distance from hip to ankle. All the heights given
        // to the curves are offsets from that pose.
        const float rest = p.thigh + p.shin;
        for (int side = 0; side < 2; ++side) {
            const Curve ankle = side == 0 ? ankleL : ankleR;
            // Solves the whole leg at u. Each of the three joint curves calls it and keeps one
            // angle, so thigh, shin and foot come from the same solution and cannot drift apart.
            auto angles = [=](float u) {
                const vec3 h = hips(u), a = ankle(u);
                // The target is measured from the moved hips: lowering them shortens the reach and
                // shifting them ahead leaves the foot behind. With 1 m legs, hips at y -0.06 and a
                // grounded ankle give down = 0.94, and the knee bends to fit. Sideways hip
                // movement is not compensated; only y and z count.
                return legReach(p, a.z - h.z, rest + h.y - a.y);
            };
            const char* thigh = side == 0 ? "thigh_l" : "thigh_r";
            const char* shin = side == 0 ? "shin_l" : "shin_r";
            const char* foot = side == 0 ? "foot_l" : "foot_r";
            // Pitch on the hips carries the thighs with it, so it is subtracted here. The clips in
            // this file only turn or roll the hips and use the default of zero; a clip that
            // pitches them has to pass the same curve in, or its feet will leave their places.
            b_.rotation(thigh, [=](float u) { return vec3(angles(u).x - hipPitch(u).x, 0.f, ankle(u).x); });
            b_.rotation(shin, [=](float u) { return vec3(angles(u).y, 0.f, 0.f); });
            // The foot undoes the thigh's sideways roll, so a wide stance still leaves the sole
            // flat.
            b_.rotation(foot, [=](float u) { return vec3(angles(u).z, 0.f, -ankle(u).x); });
        }
        // The hips' position comes from the same curve the legs were solved against. Setting it
        // separately in a clip that uses legs would break the planted feet.
        b_.position("hips", hips);
        return *this;
    }
    // u is progress through the clip, 0 to 1, not seconds: 0.42 in the 1.05 s kick fires at about
    // 0.44 s. Events do not follow the keys by themselves, so retiming a pose means moving its
    // event too.
    Maker& event(float u, const char* name) {
        b_.event(u, name);
        return *this;
    }
    Maker& rootMotion(const vec3& v) {
        b_.rootMotion(v);
        return *this;
    }
    ws::ClipPtr build() { return b_.build(); }
    const BrawlerClipParams& p() const { return p_; }

  private:
    ClipBuilder b_;
    BrawlerClipParams p_;
};

float legLength(const BrawlerClipParams& p) {
    return p.thigh + p.shin;
}

/// Where a foot is over a stride cycle of `stride` metres for a leg at `phase`: on the
/// ground moving back under the body for `duty` of the cycle, then lifted forward.
vec3 stepAt(float u, float phase, float stride, float duty, float liftHeight) {
    float t = u + phase;
    // Wraps into [0, 1), so the second leg's phase carries over the end of the cycle, and u = 1
    // gives the same pose as u = 0, which closes the loop.
    t -= std::floor(t);
    // The grounded foot slides back at a steady stride per cycle, exactly what the root covers in
    // that time, so it stands still on the ground. For a 2 m stride and a duty of 0.56 it runs
    // from 0.56 m ahead to 0.56 m behind. Easing this part would make the foot skate.
    if (t < duty) return vec3(0.f, 0.f, stride * (duty * 0.5f - t));
    const float s = (t - duty) / (1.f - duty);
    // In the air the foot is eased from the back end of the step to the front end, meeting the
    // grounded part at both places. The sine brings the lift back to zero at both ends, so there
    // is no jump in height either.
    const float e = s * s * (3.f - 2.f * s);
    return vec3(0.f, liftHeight * std::sin(3.14159265f * s), stride * duty * (-0.5f + e));
}

/// Arms hanging with a swing of `swing` degrees, elbows bent `elbow`, opposite the legs.
void swingArms(Maker& m, float swing, float elbow, float out, float phase = 0.f) {
    // Both arms read the same wave with opposite signs, so one comes forward as the other goes
    // back. The roll is mirrored as well: a negative roll takes the left arm away from the body, a
    // positive one the right.
    m.rot("upperarm_l", [=](float u) { return vec3(-swing * wave(u, phase), 0.f, -out); });
    m.rot("upperarm_r", [=](float u) { return vec3(swing * wave(u, phase), 0.f, out); });
    // The elbow folds further only while its own arm is swinging forward, by up to 0.4 of the
    // swing. In the run, where swing and elbow are both 45, a wave value of 1 takes the forearm
    // from -45 to -63 degrees.
    m.rot("forearm_l", [=](float u) { return vec3(-elbow - 0.4f * swing * std::max(0.f, wave(u, phase)), 0.f, 0.f); });
    m.rot("forearm_r", [=](float u) { return vec3(-elbow - 0.4f * swing * std::max(0.f, -wave(u, phase)), 0.f, 0.f); });
}

/// Head kept looking ahead against the pitch of the torso under it.
void levelHead(Maker& m, Curve torsoPitch, float nod = 0.f, float look = 0.f) {
    // Neck and head each take back half of the pitch. The caller has to pass the whole pitch below
    // the neck: if the chest leans as well, its share must be added to the spine's, or the gaze
    // drops by that much.
    m.rot("neck", [=](float u) { return vec3(-0.5f * torsoPitch(u).x, 0.f, 0.f); });
    m.rot("head",
          [=](float u) { return vec3(-0.5f * torsoPitch(u).x + nod * wave(u, 0.1f, 2.f), look * wave(u), 0.f); });
}

ws::ClipPtr stride(const char* name, float speed, float strideLength, float duty, float drop, float lean, bool run,
                   const BrawlerClipParams& p) {
    const float L = legLength(p);
    const float cycle = strideLength / speed;
    Maker m(name, cycle, WrapMode::Loop, p, 32);
    const float lift = (run ? 0.22f : 0.12f) * L;
    const float bob = (run ? 0.06f : 0.035f) * L;
    // The hips rise and sink twice per cycle, once for each foot. With a duty of 0.56 they are
    // lowest at u = 0.14 and again at 0.64.
    auto ankleL = [=](float u) { return stepAt(u, 0.f, strideLength, duty, lift); };
    // Half a cycle behind the left. With the walk's duty of 0.56 the two ground phases overlap, so
    // a foot is always down; with the run's 0.36 both feet are in the air for 0.14 of the cycle,
    // twice.
    auto ankleR = [=](float u) { return stepAt(u, 0.5f, strideLength, duty, lift); };
    // Lowest as a foot takes the weight, highest as it passes under the hips.
    auto hips = [=](float u) { return vec3(0.f, -drop * L - bob * std::cos(kTau * 2.f * (u - duty * 0.25f)), 0.f); };
    m.legs(ankleL, ankleR, hips);
    // Turn and roll only. A pitch here would have to be given to legs above as well.
    m.rot("hips", [=](float u) { return vec3(0.f, 6.f * wave(u), 3.f * wave(u, 0.25f)); });
    const Curve spine = [=](float u) { return vec3(lean + 2.f * std::cos(kTau * 2.f * u), -4.f * wave(u), 0.f); };
    m.rot("spine", spine);
    m.rot("chest", [=](float u) { return vec3(run ? 6.f : 3.f, -5.f * wave(u), -2.f * wave(u, 0.25f)); });
    swingArms(m, run ? 45.f : 22.f, run ? 45.f : 18.f, 8.f);
    // The chest leans by 6 or 3 degrees on top of the spine, so the same amount is added before
    // levelling. Keep these numbers equal to the chest's.
    levelHead(
        m, [=](float u) { return spine(u) + vec3(run ? 6.f : 3.f, 0.f, 0.f); }, run ? 3.f : 1.5f);
    m.rot("tail", [](float u) { return vec3(0.f, 12.f * wave(u, 0.3f), 0.f); });
    // stepAt puts the left foot down at u = 0 and the right, half a cycle later, at 0.5. Changing
    // the phases means moving these events.
    m.event(0.f, "footstep");
    m.event(0.5f, "footstep");
    // This speed and the cycle length above belong together: the grounded foot goes back
    // strideLength per cycle, which is exactly speed per second.
    m.rootMotion(vec3(0.f, 0.f, speed));
    return m.build();
}

/// The stance a clip starts from and comes back to: knees a little bent, weight forward.
constexpr float kStanceDrop = 0.06f;

ws::ClipPtr idle(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("idle", 3.2f, WrapMode::Loop, p);
    auto hips = [=](float u) { return vec3(0.f, -kStanceDrop * L + 0.01f * L * wave(u, 0.f, 2.f), 0.f); };
    // The ankles are fixed while the hips move with the breath, so the knees take up the
    // difference. The rolls of 3 degrees set the feet slightly apart.
    m.legs(still(vec3(-3.f, 0.f, 0.05f)), still(vec3(3.f, 0.f, 0.05f)), hips);
    const Curve spine = [](float u) { return vec3(4.f + 1.5f * wave(u, 0.f, 2.f), 3.f * wave(u), 0.f); };
    m.rot("spine", spine);
    // Heaving breaths: the chest swells and the shoulders rise.
    m.rot("chest", [](float u) { return vec3(-2.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
    m.rot("upperarm_l",
          [](float u) { return vec3(-6.f + 3.f * wave(u, 0.f, 2.f), 0.f, -6.f - 2.f * wave(u, 0.f, 2.f)); });
    m.rot("upperarm_r",
          [](float u) { return vec3(-6.f + 3.f * wave(u, 0.1f, 2.f), 0.f, 6.f + 2.f * wave(u, 0.f, 2.f)); });
    m.rot("forearm_l", still(vec3(-20.f, 0.f, 0.f)));
    m.rot("forearm_r", still(vec3(-20.f, 0.f, 0.f)));
    m.rot("hand_l", [](float u) { return vec3(-10.f + 5.f * wave(u, 0.3f), 0.f, 0.f); });
    m.rot("hand_r", [](float u) { return vec3(-10.f + 5.f * wave(u, 0.7f), 0.f, 0.f); });
    // Only the spine is levelled out; the chest's small breathing pitch is left in the head. The
    // last argument lets the beast look slowly from side to side.
    levelHead(m, spine, 0.f, 18.f);
    m.rot("jaw", [](float u) { return vec3(-4.f - 4.f * std::max(0.f, wave(u, 0.f, 2.f)), 0.f, 0.f); });
    m.rot("tail", [](float u) { return vec3(0.f, 10.f * wave(u), 0.f); });
    return m.build();
}

// Direction is -1 or 1 and flips the sign of every twist. The clip holds no root motion, so
// turning the body in the world has to come from whoever plays it.
ws::ClipPtr turn(const char* name, float direction, const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m(name, 1.1f, WrapMode::Loop, p);
    // Stepping round on the spot: each foot lifts and comes down a little turned.
    auto lifted = [=](float phase) {
        // Captures by value, because this inner function is still used after lifted has returned.
        return [=](float u) {
            // Positive for half of the cycle and clipped to zero for the rest. With phases 0 and
            // 0.5 the feet take turns, so one is always on the ground.
            const float up = std::max(0.f, std::sin(kTau * (u + phase)));
            return vec3(0.f, 0.1f * L * up, 0.08f * up);
        };
    };
    m.legs(lifted(0.f), lifted(0.5f),
           [=](float u) { return vec3(0.f, -kStanceDrop * L - 0.02f * L * std::abs(wave(u)), 0.f); });
    m.rot("hips", [=](float u) { return vec3(0.f, direction * (8.f + 4.f * wave(u, 0.f, 2.f)), 0.f); });
    const Curve spine = [=](float) { return vec3(6.f, direction * 8.f, -direction * 3.f); };
    m.rot("spine", spine);
    m.rot("chest", still(vec3(0.f, direction * 6.f, 0.f)));
    swingArms(m, 10.f, 20.f, 10.f);
    levelHead(m, spine);
    m.rot("head", [=](float u) { return vec3(-3.f, direction * 15.f + 2.f * wave(u), 0.f); });
    return m.build();
}

// A held pose in a looping clip, so it can last as long as the rise does. Nothing here moves the
// body upwards: the hips keep their rest offset and there is no root motion.
ws::ClipPtr jumpRise(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("jump rise", 0.6f, WrapMode::Loop, p);
    // The legs are tucked unevenly. The left ankle is 0.45 L up and 0.25 L ahead, so that leg
    // spans only about 0.6 L and its knee folds sharply, while the right hangs lower and nearer
    // the body.
    m.legs(still(vec3(-4.f, 0.45f * L, 0.25f * L)), still(vec3(4.f, 0.3f * L, 0.05f * L)), still(vec3(0.f)));
    const Curve spine = still(vec3(-6.f, 0.f, 0.f));
    m.rot("spine", spine);
    m.rot("upperarm_l", [](float u) { return vec3(-130.f + 5.f * wave(u), 0.f, -25.f); });
    m.rot("upperarm_r", [](float u) { return vec3(-130.f + 5.f * wave(u, 0.5f), 0.f, 25.f); });
    m.rot("forearm_l", still(vec3(-35.f, 0.f, 0.f)));
    m.rot("forearm_r", still(vec3(-35.f, 0.f, 0.f)));
    levelHead(m, spine);
    m.rot("jaw", still(vec3(-14.f, 0.f, 0.f)));
    m.rot("tail", still(vec3(20.f, 0.f, 0.f)));
    return m.build();
}

ws::ClipPtr fall(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("fall", 0.8f, WrapMode::Loop, p);
    // The feet pedal against each other: the same wave moves one ahead as the other goes back.
    // Both ankles are held above standing height, which keeps the knees loose.
    m.legs([=](float u) { return vec3(-6.f, 0.12f * L, 0.15f * L * wave(u)); },
           [=](float u) { return vec3(6.f, 0.08f * L, -0.15f * L * wave(u)); }, still(vec3(0.f)));
    const Curve spine = still(vec3(8.f, 0.f, 0.f));
    m.rot("spine", spine);
    m.rot("upperarm_l", [](float u) { return vec3(-40.f, 0.f, -65.f + 6.f * wave(u)); });
    m.rot("upperarm_r", [](float u) { return vec3(-40.f, 0.f, 65.f - 6.f * wave(u)); });
    m.rot("forearm_l", still(vec3(-30.f, 0.f, 0.f)));
    m.rot("forearm_r", still(vec3(-30.f, 0.f, 0.f)));
    levelHead(m, spine);
    m.rot("tail", [](float u) { return vec3(-10.f, 8.f * wave(u), 0.f); });
    return m.build();
}

ws::ClipPtr land(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("land", 0.6f, WrapMode::Once, p);
    // Starts from the rest offset used by the fall, sinks deepest at 0.22 of the clip, about 0.13
    // s in, and then recovers more slowly. It ends at kStanceDrop, the height around which idle
    // breathes, so the two join without a step.
    const Curve hips = keyed({{0.f, vec3(0.f)},
                              {0.22f, vec3(0.f, -0.32f * L, 0.f)},
                              {0.6f, vec3(0.f, -0.12f * L, 0.f)},
                              {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}});
    m.legs(still(vec3(-4.f, 0.f, 0.1f)), still(vec3(4.f, 0.f, -0.05f)), hips);
    const Curve spine = keyed({{0.f, vec3(0.f)}, {0.22f, vec3(28.f, 0.f, 0.f)}, {1.f, vec3(4.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    // s is -1 for the left side and 1 for the right. It picks the part and mirrors the sideways
    // roll, while the pitch is shared. The other clips with such a loop work the same way.
    for (float s : {-1.f, 1.f})
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r", keyed({{0.f, vec3(-40.f, 0.f, s * 50.f)},
                                                          {0.22f, vec3(-45.f, 0.f, s * 25.f)},
                                                          {1.f, vec3(-6.f, 0.f, s * 6.f)}}));
    m.rot("forearm_l", keyed({{0.f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-20.f, 0.f, 0.f)}}));
    m.rot("forearm_r", keyed({{0.f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-20.f, 0.f, 0.f)}}));
    levelHead(m, spine);
    m.event(0.05f, "footstep");
    return m.build();
}

// A fraction of leg length, shared with the lean below by the crouched idle and walk, so going
// from one to the other does not change the body's height or tilt.
constexpr float kCrouchDrop = 0.3f;
constexpr float kCrouchLean = 24.f;

ws::ClipPtr crouchIdle(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("crouch idle", 2.6f, WrapMode::Loop, p);
    // The feet are set one ahead and one behind, and the hips sit 0.1 m back to balance the
    // forward lean. With 1 m legs the left foot is therefore 0.3 m ahead of the hip and about 0.7
    // m below it.
    m.legs(still(vec3(-6.f, 0.f, 0.2f)), still(vec3(6.f, 0.f, -0.1f)),
           [=](float u) { return vec3(0.f, -kCrouchDrop * L + 0.01f * L * wave(u), -0.1f); });
    const Curve spine = [](float u) { return vec3(kCrouchLean + 2.f * wave(u), 4.f * wave(u, 0.2f), 0.f); };
    m.rot("spine", spine);
    m.rot("chest", still(vec3(8.f, 0.f, 0.f)));
    m.rot("upperarm_l", [](float u) { return vec3(-30.f + 3.f * wave(u), 0.f, -10.f); });
    m.rot("upperarm_r", [](float u) { return vec3(-30.f + 3.f * wave(u, 0.5f), 0.f, 10.f); });
    m.rot("forearm_l", still(vec3(-15.f, 0.f, 0.f)));
    m.rot("forearm_r", still(vec3(-15.f, 0.f, 0.f)));
    // Spine and chest together lean about 32 degrees, so neck and head each give back about 16.
    // The 8 here is the chest's pitch from above.
    levelHead(
        m, [spine](float u) { return spine(u) + vec3(8.f, 0.f, 0.f); }, 0.f, 20.f);
    return m.build();
}

ws::ClipPtr crouchWalk(const BrawlerClipParams& p) {
    const float L = legLength(p);
    // The speed comes from the same function the class offers to others, and both the clip's
    // length and its root motion are derived from it. The step is shorter than a walking one, so
    // the cycle must be recomputed if either number changes.
    const float speed = BrawlerClips::crouchSpeed(p.walkSpeed), strideLength = 0.7f * p.walkStride;
    Maker m("crouch walk", strideLength / speed, WrapMode::Loop, p, 32);
    // With a duty of 0.6 both feet are down for a tenth of the cycle, twice. The hips are lowest
    // at u = 0 and 0.5, the moments when a foot lands.
    m.legs([=](float u) { return stepAt(u, 0.f, strideLength, 0.6f, 0.1f * L); },
           [=](float u) { return stepAt(u, 0.5f, strideLength, 0.6f, 0.1f * L); },
           [=](float u) { return vec3(0.f, -kCrouchDrop * L - 0.02f * L * std::cos(kTau * 2.f * u), -0.1f); });
    m.rot("hips", [](float u) { return vec3(0.f, 7.f * wave(u), 3.f * wave(u, 0.25f)); });
    const Curve spine = [](float u) { return vec3(kCrouchLean, -5.f * wave(u), 0.f); };
    m.rot("spine", spine);
    m.rot("chest", still(vec3(8.f, 0.f, 0.f)));
    m.rot("upperarm_l", [](float u) { return vec3(-30.f - 15.f * wave(u), 0.f, -10.f); });
    m.rot("upperarm_r", [](float u) { return vec3(-30.f + 15.f * wave(u), 0.f, 10.f); });
    m.rot("forearm_l", still(vec3(-15.f, 0.f, 0.f)));
    m.rot("forearm_r", still(vec3(-15.f, 0.f, 0.f)));
    levelHead(m, [spine](float u) { return spine(u) + vec3(8.f, 0.f, 0.f); });
    m.rootMotion(vec3(0.f, 0.f, speed));
    return m.build();
}

ws::ClipPtr kick(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("kick", 1.05f, WrapMode::Once, p, 40);
    // The hips go back while the leg goes out, as a counterweight, then return to the stance so
    // the clip can follow and lead into idle.
    const Curve hips = keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                              {0.3f, vec3(0.f, -0.1f * L, -0.12f)},
                              {0.45f, vec3(0.f, -0.08f * L, -0.2f)},
                              {0.7f, vec3(0.f, -0.1f * L, -0.1f)},
                              {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}});
    // The right ankle: chambered high, driven straight out ahead, brought back down.
    const Curve right = keyed({{0.f, vec3(3.f, 0.f, 0.05f)},
                               {0.28f, vec3(3.f, 0.55f * L, 0.25f * L)},
                               {0.42f, vec3(2.f, 0.62f * L, 0.85f * L)},
                               {0.55f, vec3(2.f, 0.6f * L, 0.8f * L)},
                               {0.78f, vec3(3.f, 0.3f * L, 0.2f * L)},
                               {1.f, vec3(3.f, 0.f, 0.05f)}});
    // The left foot stays planted throughout, and its knee absorbs the hips' movement. At 0.42
    // with 1 m legs the right ankle is asked to be about 1.04 m ahead of the hip and 0.3 m below
    // it, further than the leg is long, so legReach's limit leaves it almost straight at the
    // strike.
    m.legs(still(vec3(-4.f, 0.f, -0.05f)), right, hips);
    const Curve spine = keyed({{0.f, vec3(4.f, 0.f, 0.f)},
                               {0.28f, vec3(-4.f, -6.f, 0.f)},
                               {0.45f, vec3(-16.f, -10.f, 0.f)},
                               {0.7f, vec3(-6.f, -4.f, 0.f)},
                               {1.f, vec3(4.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    // The arms balance the kick: the left comes forward and the right goes back, with both peaks
    // at the moment of the strike.
    m.rot("upperarm_l",
          keyed({{0.f, vec3(-6.f, 0.f, -6.f)}, {0.42f, vec3(-60.f, 0.f, -35.f)}, {1.f, vec3(-6.f, 0.f, -6.f)}}));
    m.rot("upperarm_r",
          keyed({{0.f, vec3(-6.f, 0.f, 6.f)}, {0.42f, vec3(35.f, 0.f, 40.f)}, {1.f, vec3(-6.f, 0.f, 6.f)}}));
    m.rot("forearm_l",
          keyed({{0.f, vec3(-20.f, 0.f, 0.f)}, {0.42f, vec3(-50.f, 0.f, 0.f)}, {1.f, vec3(-20.f, 0.f, 0.f)}}));
    m.rot("forearm_r",
          keyed({{0.f, vec3(-20.f, 0.f, 0.f)}, {0.42f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-20.f, 0.f, 0.f)}}));
    levelHead(m, spine);
    m.rot("jaw", keyed({{0.f, vec3(0.f)}, {0.42f, vec3(-22.f, 0.f, 0.f)}, {0.8f, vec3(0.f)}}));
    m.rot("tail", keyed({{0.f, vec3(0.f)}, {0.42f, vec3(-15.f, -15.f, 0.f)}, {1.f, vec3(0.f)}}));
    // Tied to the key where the ankle is furthest out. The arms and the jaw peak at 0.42 too, so
    // all of them move together if the timing changes.
    m.event(0.42f, "strike");
    return m.build();
}

/// Arms raised over the head, hands together: the lift, the carry and the wind-up.
vec3 overhead(float side) {
    // Side is -1 for left and 1 for right. The roll has the opposite sign to that of a hanging
    // arm, which is what brings the hands together. The car pick ends in this pose, the carry
    // sways around it and the throw starts from it, so a change here carries through all three.
    return vec3(-168.f, 0.f, side * -14.f);
}

ws::ClipPtr groundPunch(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("ground punch", 1.5f, WrapMode::Once, p, 48);
    // The body rises for the wind-up at 0.2 and drops by about a third of the leg length by 0.31,
    // which is only 0.165 s. The nearly equal keys at 0.31 and 0.55 hold the blow before the slow
    // recovery.
    const Curve hips = keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                              {0.2f, vec3(0.f, -0.02f * L, -0.1f)},
                              {0.31f, vec3(0.f, -0.36f * L, 0.15f)},
                              {0.55f, vec3(0.f, -0.34f * L, 0.15f)},
                              {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}});
    m.legs(still(vec3(-8.f, 0.f, 0.35f)), still(vec3(8.f, 0.f, -0.3f)), hips);
    const Curve spine = keyed({{0.f, vec3(4.f, 0.f, 0.f)},
                               {0.2f, vec3(-14.f, 0.f, 0.f)},
                               {0.31f, vec3(50.f, 0.f, 0.f)},
                               {0.55f, vec3(46.f, 0.f, 0.f)},
                               {1.f, vec3(4.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    m.rot("chest", keyed({{0.f, vec3(0.f)},
                          {0.2f, vec3(-8.f, 0.f, 0.f)},
                          {0.31f, vec3(18.f, 0.f, 0.f)},
                          {0.55f, vec3(16.f, 0.f, 0.f)},
                          {1.f, vec3(0.f)}}));
    for (float s : {-1.f, 1.f}) {
        // The wind-up stops 15 degrees short of fully overhead. At the impact the roll changes
        // sign, so both fists come in towards the middle.
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r", keyed({{0.f, vec3(-6.f, 0.f, s * 6.f)},
                                                          {0.2f, overhead(s) + vec3(15.f, 0.f, 0.f)},
                                                          {0.31f, vec3(-95.f, 0.f, -s * 12.f)},
                                                          {0.55f, vec3(-92.f, 0.f, -s * 12.f)},
                                                          {1.f, vec3(-6.f, 0.f, s * 6.f)}}));
        m.rot(s < 0 ? "forearm_l" : "forearm_r", keyed({{0.f, vec3(-20.f, 0.f, 0.f)},
                                                        {0.2f, vec3(-40.f, 0.f, 0.f)},
                                                        {0.31f, vec3(-5.f, 0.f, 0.f)},
                                                        {0.55f, vec3(-8.f, 0.f, 0.f)},
                                                        {1.f, vec3(-20.f, 0.f, 0.f)}}));
    }
    // Only part of the spine's pitch is taken back, and none of the chest's, so the head follows
    // the blow down. At the impact 30 of the spine's 50 degrees are cancelled; 20 remain, plus the
    // chest's 18.
    levelHead(m, [spine](float u) { return spine(u) * 0.6f; });
    m.rot("jaw",
          keyed({{0.f, vec3(0.f)}, {0.2f, vec3(-20.f, 0.f, 0.f)}, {0.35f, vec3(-28.f, 0.f, 0.f)}, {0.8f, vec3(0.f)}}));
    // The same moment as the lowest keys of hips, spine and arms, 0.465 s in.
    m.event(0.31f, "impact");
    return m.build();
}

// Legs, hips, spine, neck and head only. The chest, arms and hands are in carPick, which has the
// same length and key times; the two share no part, so they can play at once. Retime both
// together.
ws::ClipPtr carPickBody(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("car pick up", 1.8f, WrapMode::Once, p, 40);
    // Down by 0.3, held until the grab at 0.45, then lifted by straightening the knees while the
    // feet stay where they are.
    const Curve hips = keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                              {0.3f, vec3(0.f, -0.4f * L, -0.15f)},
                              {0.45f, vec3(0.f, -0.4f * L, -0.15f)},
                              {0.8f, vec3(0.f, -0.1f * L, 0.f)},
                              {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}});
    m.legs(still(vec3(-9.f, 0.f, 0.15f)), still(vec3(9.f, 0.f, 0.15f)), hips);
    const Curve spine = keyed({{0.f, vec3(4.f, 0.f, 0.f)},
                               {0.3f, vec3(42.f, 0.f, 0.f)},
                               {0.45f, vec3(40.f, 0.f, 0.f)},
                               {0.8f, vec3(-4.f, 0.f, 0.f)},
                               {1.f, vec3(-2.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    levelHead(m, spine);
    return m.build();
}

// The upper half of the pick-up, without legs, hips or spine.
ws::ClipPtr carPick(const BrawlerClipParams& p) {
    Maker m("car pick", 1.8f, WrapMode::Once, p, 40);
    m.rot("chest", keyed({{0.f, vec3(0.f)},
                          {0.3f, vec3(10.f, 0.f, 0.f)},
                          {0.8f, vec3(-8.f, 0.f, 0.f)},
                          {1.f, vec3(-6.f, 0.f, 0.f)}}));
    for (float s : {-1.f, 1.f}) {
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r", keyed({{0.f, vec3(-6.f, 0.f, s * 6.f)},
                                                          {0.3f, vec3(-55.f, 0.f, s * 12.f)},
                                                          {0.45f, vec3(-60.f, 0.f, s * 8.f)},
                                                          {0.8f, overhead(s)},
                                                          {1.f, overhead(s)}}));
        m.rot(s < 0 ? "forearm_l" : "forearm_r", keyed({{0.f, vec3(-20.f, 0.f, 0.f)},
                                                        {0.3f, vec3(-10.f, 0.f, 0.f)},
                                                        {0.45f, vec3(-25.f, 0.f, 0.f)},
                                                        {0.8f, vec3(-18.f, 0.f, 0.f)},
                                                        {1.f, vec3(-18.f, 0.f, 0.f)}}));
        // At the end the wrists are rolled by 20 degrees, mirrored per side. The carry holds this
        // and the throw starts from it, as they also do with the forearms' -18.
        m.rot(s < 0 ? "hand_l" : "hand_r",
              keyed({{0.f, vec3(0.f)}, {0.45f, vec3(-20.f, 0.f, 0.f)}, {0.8f, vec3(0.f, 0.f, s * 20.f)}}));
    }
    // Fires at 0.81 s, when the body clip ends its hold at the bottom, so the car is taken just
    // before the rise begins.
    m.event(0.45f, "grab");
    return m.build();
}

// Sets chest, arms and hands and nothing else, leaving the legs, hips and spine to whatever clip
// moves the body.
ws::ClipPtr carry(const BrawlerClipParams& p) {
    Maker m("carry", 1.4f, WrapMode::Loop, p);
    m.rot("chest", [](float u) { return vec3(-6.f + 1.5f * wave(u), 0.f, 1.5f * wave(u, 0.25f)); });
    for (float s : {-1.f, 1.f}) {
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r",
              [s](float u) { return overhead(s) + vec3(2.f * wave(u), 0.f, 0.f); });
        m.rot(s < 0 ? "forearm_l" : "forearm_r", [](float u) { return vec3(-18.f - 3.f * wave(u), 0.f, 0.f); });
        m.rot(s < 0 ? "hand_l" : "hand_r", still(vec3(0.f, 0.f, s * 20.f)));
    }
    return m.build();
}

ws::ClipPtr carThrowBody(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("car throw body", 1.2f, WrapMode::Once, p, 40);
    // The weight goes back for the wind-up and then 0.45 m ahead by 0.45, when the car is
    // released. The feet are given relative to the root, so this shift changes the reach of both
    // legs and not their places.
    const Curve hips = keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                              {0.3f, vec3(0.f, -0.12f * L, -0.2f)},
                              {0.45f, vec3(0.f, -0.16f * L, 0.25f)},
                              {0.7f, vec3(0.f, -0.12f * L, 0.25f)},
                              {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}});
    // The left foot steps into the throw and back.
    const Curve left = keyed({{0.f, vec3(-4.f, 0.f, 0.f)},
                              {0.3f, vec3(-4.f, 0.1f * L, 0.2f * L)},
                              {0.42f, vec3(-4.f, 0.f, 0.4f * L)},
                              {0.75f, vec3(-4.f, 0.f, 0.4f * L)},
                              {0.9f, vec3(-4.f, 0.08f * L, 0.15f * L)},
                              {1.f, vec3(-4.f, 0.f, 0.f)}});
    // The left foot is back on the ground at 0.42, just before the release, and stays there until
    // 0.75. The right one does not move at all.
    m.legs(left, still(vec3(4.f, 0.f, -0.1f)), hips);
    // Starts at -2 degrees, where the pick-up left the spine, and ends at the 4 degrees of the
    // ordinary stance.
    const Curve spine = keyed({{0.f, vec3(-2.f, 0.f, 0.f)},
                               {0.3f, vec3(-14.f, 0.f, 0.f)},
                               {0.45f, vec3(26.f, 0.f, 0.f)},
                               {0.7f, vec3(18.f, 0.f, 0.f)},
                               {1.f, vec3(4.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    levelHead(m, spine);
    return m.build();
}

ws::ClipPtr carThrow(const BrawlerClipParams& p) {
    Maker m("car throw", 1.2f, WrapMode::Once, p, 40);
    m.rot("chest", keyed({{0.f, vec3(-6.f, 0.f, 0.f)},
                          {0.3f, vec3(-16.f, 0.f, 0.f)},
                          {0.45f, vec3(14.f, 0.f, 0.f)},
                          {1.f, vec3(0.f)}}));
    for (float s : {-1.f, 1.f}) {
        // The wind-up reaches -190 degrees, past the vertical, and the arms are at -115 by 0.45:
        // 75 degrees in 0.18 s. They then follow through and come down to their hanging pose.
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r", keyed({{0.f, overhead(s)},
                                                          {0.3f, overhead(s) + vec3(-22.f, 0.f, 0.f)},
                                                          {0.45f, vec3(-115.f, 0.f, s * -10.f)},
                                                          {0.7f, vec3(-45.f, 0.f, s * 10.f)},
                                                          {1.f, vec3(-6.f, 0.f, s * 6.f)}}));
        m.rot(s < 0 ? "forearm_l" : "forearm_r", keyed({{0.f, vec3(-18.f, 0.f, 0.f)},
                                                        {0.3f, vec3(-40.f, 0.f, 0.f)},
                                                        {0.45f, vec3(-5.f, 0.f, 0.f)},
                                                        {1.f, vec3(-20.f, 0.f, 0.f)}}));
        m.rot(s < 0 ? "hand_l" : "hand_r",
              keyed({{0.f, vec3(0.f, 0.f, s * 20.f)}, {0.45f, vec3(20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}}));
    }
    // Must stay on the 0.45 keys here and in carThrowBody, where arms, chest and hips arrive
    // together. That is 0.54 s into the clip.
    m.event(0.45f, "release");
    return m.build();
}

// Twice the ordinary stance's drop, as a fraction of leg length. The combat idle and all the
// strafes use it, so the height stays the same between them.
constexpr float kCombatDrop = 0.12f;

/// The combat stance's upper body: the right hand (with its weapon) raised and pointing
/// ahead, the left hand steadying it.
void combatArms(Maker& m) {
    m.rot("upperarm_r", [](float u) { return vec3(-82.f + 1.5f * wave(u), 0.f, 4.f); });
    m.rot("forearm_r", still(vec3(-8.f, 0.f, 0.f)));
    m.rot("hand_r", still(vec3(0.f)));
    m.rot("upperarm_l", [](float u) { return vec3(-62.f + 1.5f * wave(u), 0.f, 26.f); });
    m.rot("forearm_l", still(vec3(-48.f, 0.f, 0.f)));
    // The chest turns 8 degrees against the 6 the callers put on the spine, so the torso ends up
    // facing almost straight ahead. The callers set the spine themselves; this function covers the
    // arms and chest.
    m.rot("chest", [](float u) { return vec3(2.f, -8.f, 0.f) + vec3(0.8f * wave(u, 0.f, 2.f), 0.f, 0.f); });
}

ws::ClipPtr combatIdle(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("combat idle", 2.f, WrapMode::Loop, p);
    // One foot ahead and one behind. The sideways strafes keep these same distances, so the stance
    // holds when stepping off to a side.
    m.legs(still(vec3(-8.f, 0.f, 0.25f)), still(vec3(8.f, 0.f, -0.2f)),
           [=](float u) { return vec3(0.f, -kCombatDrop * L + 0.008f * L * wave(u, 0.f, 2.f), 0.f); });
    const Curve spine = still(vec3(10.f, 6.f, 0.f));
    m.rot("spine", spine);
    combatArms(m);
    levelHead(m, spine);
    return m.build();
}

ws::ClipPtr strafeAhead(const char* name, float direction, const BrawlerClipParams& p) {
    const float L = legLength(p);
    const float speed = BrawlerClips::strafeSpeed(p.walkSpeed), strideLength = 0.7f * p.walkStride;
    Maker m(name, strideLength / speed, WrapMode::Loop, p, 32);
    // Backwards the same steps run the other way round.
    auto step = [=](float phase) {
        return [=](float u) {
            // Playing the steps backwards makes the grounded foot slide forwards, which matches
            // the negative root motion below. Both depend on direction and must keep the same
            // sign. At u = 0 the reversed time is 1, which stepAt wraps to 0, so the loop still
            // closes.
            const float t = direction > 0.f ? u : 1.f - u;
            const vec3 s = stepAt(t, phase, strideLength, 0.55f, 0.1f * L);
            // The phase also tells the legs apart: 0 is the left one with its roll of -8, anything
            // above 0 the right one. Giving the left leg a phase would turn its foot to the wrong
            // side.
            return vec3(phase > 0.f ? 8.f : -8.f, s.y, s.z);
        };
    };
    m.legs(step(0.f), step(0.5f),
           [=](float u) { return vec3(0.f, -kCombatDrop * L - 0.02f * L * std::cos(kTau * 2.f * u), 0.f); });
    const Curve spine = [=](float u) { return vec3(10.f, 6.f - 3.f * wave(u), 0.f); };
    m.rot("spine", spine);
    combatArms(m);
    levelHead(m, spine);
    m.rootMotion(vec3(0.f, 0.f, direction * speed));
    return m.build();
}

ws::ClipPtr strafeSide(const char* name, float direction, const BrawlerClipParams& p) {
    const float L = legLength(p);
    const float speed = BrawlerClips::strafeSpeed(p.walkSpeed);
    // A fixed one-second cycle: the side steps are made by rolling the thighs, not by a stride
    // length, so a change of speed alters the root motion but not the steps.
    Maker m(name, 1.f, WrapMode::Loop, p, 32);
    // Side steps: the leading leg reaches out, the other follows; rolls of the thighs.
    auto step = [=](float phase, float out) {
        return [=](float u) {
            const float up = std::max(0.f, std::sin(kTau * (u + phase)));
            // The roll swings around each leg's own outward angle, and direction reverses the
            // swing, so the same two steps serve both sides. Height and roll share the phase,
            // which ties the lift to the sideways movement.
            return vec3(out + direction * 10.f * wave(u, phase), 0.12f * L * up, phase > 0.f ? -0.2f : 0.25f);
        };
    };
    m.legs(step(0.f, -8.f), step(0.5f, 8.f),
           [=](float u) { return vec3(0.f, -kCombatDrop * L - 0.03f * L * std::abs(wave(u)), 0.f); });
    m.rot("hips", [=](float u) { return vec3(0.f, 0.f, 3.f * direction * wave(u, 0.f, 2.f)); });
    const Curve spine = still(vec3(10.f, 6.f, 0.f));
    m.rot("spine", spine);
    combatArms(m);
    levelHead(m, spine);
    // Positive x for a direction of 1, which make uses for the strafe to the right.
    m.rootMotion(vec3(direction * speed, 0.f, 0.f));
    return m.build();
}

ws::ClipPtr hit(const BrawlerClipParams& p) {
    const float L = legLength(p);
    Maker m("hit", 0.55f, WrapMode::Once, p);
    // The recoil peaks at 0.25, about 0.14 s in, and the rest of the clip is recovery. The feet
    // stay put while the hips are pushed back 0.2 m, and all channels return to the stance.
    m.legs(still(vec3(-4.f, 0.f, 0.05f)), still(vec3(4.f, 0.f, -0.1f)),
           keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                  {0.25f, vec3(0.f, -0.12f * L, -0.2f)},
                  {1.f, vec3(0.f, -kStanceDrop * L, 0.f)}}));
    const Curve spine = keyed({{0.f, vec3(4.f, 0.f, 0.f)}, {0.25f, vec3(-16.f, 8.f, 4.f)}, {1.f, vec3(4.f, 0.f, 0.f)}});
    m.rot("spine", spine);
    m.rot("chest", keyed({{0.f, vec3(0.f)}, {0.25f, vec3(-8.f, 0.f, 0.f)}, {1.f, vec3(0.f)}}));
    m.rot("upperarm_l",
          keyed({{0.f, vec3(-6.f, 0.f, -6.f)}, {0.25f, vec3(-40.f, 0.f, -40.f)}, {1.f, vec3(-6.f, 0.f, -6.f)}}));
    m.rot("upperarm_r",
          keyed({{0.f, vec3(-6.f, 0.f, 6.f)}, {0.25f, vec3(-40.f, 0.f, 40.f)}, {1.f, vec3(-6.f, 0.f, 6.f)}}));
    // Keyed by hand and not through levelHead, because the head has to snap back with the torso
    // instead of staying level.
    m.rot("head", keyed({{0.f, vec3(0.f)}, {0.25f, vec3(-22.f, -10.f, 0.f)}, {1.f, vec3(0.f)}}));
    m.rot("jaw", keyed({{0.f, vec3(0.f)}, {0.25f, vec3(-25.f, 0.f, 0.f)}, {1.f, vec3(0.f)}}));
    return m.build();
}

// The last pose is held for good, so the body stays down. The legs are keyed joint by joint and
// not through legs, since the feet do not stay planted here.
ws::ClipPtr death(const BrawlerClipParams& p) {
    const float L = legLength(p);
    const float h = p.hipHeight();
    Maker m("death", 2.4f, WrapMode::ClampForever, p, 48);
    // Rocked back, down onto the knees, then over onto its front.
    const float kneel = h - (p.thigh + 0.25f * p.shin);
    // The hips never tilt. The body gets flat because the spine pitches 84 degrees forward while
    // the thighs go 80 degrees back.
    m.rot("hips", keyed({{0.f, vec3(0.f)}, {0.45f, vec3(0.f)}, {0.8f, vec3(0.f, 0.f, 0.f)}}));
    // The last two keys put the hips at lieHeight, whatever the rig's size, since the offset is
    // counted from hipHeight. They are equal, so the body does not slide after the fall.
    m.pos("hips", keyed({{0.f, vec3(0.f, -kStanceDrop * L, 0.f)},
                         {0.15f, vec3(0.f, -0.1f * L, -0.2f)},
                         {0.45f, vec3(0.f, -kneel, 0.1f)},
                         {0.8f, vec3(0.f, p.lieHeight - h, 0.35f * L)},
                         {1.f, vec3(0.f, p.lieHeight - h, 0.35f * L)}}));
    for (float s : {-1.f, 1.f}) {
        m.rot(s < 0 ? "thigh_l" : "thigh_r", keyed({{0.f, vec3(-10.f, 0.f, s * 4.f)},
                                                    {0.15f, vec3(-16.f, 0.f, s * 6.f)},
                                                    {0.45f, vec3(-8.f, 0.f, s * 10.f)},
                                                    {0.8f, vec3(78.f, 0.f, s * 10.f)},
                                                    {1.f, vec3(80.f, 0.f, s * 12.f)}}));
        m.rot(s < 0 ? "shin_l" : "shin_r", keyed({{0.f, vec3(20.f, 0.f, 0.f)},
                                                  {0.15f, vec3(30.f, 0.f, 0.f)},
                                                  {0.45f, vec3(95.f, 0.f, 0.f)},
                                                  {0.8f, vec3(15.f, 0.f, 0.f)},
                                                  {1.f, vec3(10.f, 0.f, 0.f)}}));
        m.rot(s < 0 ? "foot_l" : "foot_r",
              keyed({{0.f, vec3(-10.f, 0.f, 0.f)}, {0.45f, vec3(40.f, 0.f, 0.f)}, {1.f, vec3(60.f, 0.f, 0.f)}}));
        m.rot(s < 0 ? "upperarm_l" : "upperarm_r", keyed({{0.f, vec3(-6.f, 0.f, s * 6.f)},
                                                          {0.15f, vec3(-30.f, 0.f, s * 40.f)},
                                                          {0.45f, vec3(-20.f, 0.f, s * 20.f)},
                                                          {0.8f, vec3(-150.f, 0.f, s * 25.f)},
                                                          {1.f, vec3(-155.f, 0.f, s * 28.f)}}));
        m.rot(s < 0 ? "forearm_l" : "forearm_r",
              keyed({{0.f, vec3(-20.f, 0.f, 0.f)}, {0.45f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-10.f, 0.f, 0.f)}}));
    }
    // The small dip from 84 to 80 and back after 0.8 is the torso settling once it has hit the
    // ground.
    m.rot("spine", keyed({{0.f, vec3(4.f, 0.f, 0.f)},
                          {0.15f, vec3(-18.f, 0.f, 0.f)},
                          {0.45f, vec3(10.f, 0.f, 0.f)},
                          {0.8f, vec3(84.f, 0.f, 0.f)},
                          {0.9f, vec3(80.f, 0.f, 0.f)},
                          {1.f, vec3(84.f, 0.f, 0.f)}}));
    m.rot("chest", keyed({{0.f, vec3(0.f)}, {0.8f, vec3(4.f, 0.f, 0.f)}}));
    m.rot("neck", keyed({{0.f, vec3(0.f)}, {0.8f, vec3(-20.f, 0.f, 0.f)}}));
    m.rot("head", keyed({{0.f, vec3(0.f)},
                         {0.15f, vec3(-25.f, 0.f, 0.f)},
                         {0.8f, vec3(-40.f, 55.f, 0.f)},
                         {1.f, vec3(-40.f, 60.f, 0.f)}}));
    m.rot("jaw", keyed({{0.f, vec3(0.f)}, {0.15f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-12.f, 0.f, 0.f)}}));
    m.rot("tail", keyed({{0.f, vec3(0.f)}, {0.8f, vec3(-30.f, 20.f, 0.f)}}));
    // At 1.92 s, when the hips reach their lying height. Neck, chest and tail have their last key
    // here and simply hold it.
    m.event(0.8f, "down");
    return m.build();
}

}  // namespace
}  // namespace brawl

// Lists every clip that make fills in, the empty one included. A new clip needs a line in both
// places, or code that goes through this list will miss it.
std::vector<ws::ClipPtr> BrawlerClips::all() const {
    return {idle,        walk,         run,        turnLeft,   turnRight,     jumpRise,    fall,
            land,        crouchIdle,   crouchWalk, kick,       groundPunch,   carPickBody, carPick,
            carry,       carThrowBody, carThrow,   combatIdle, strafeForward, strafeBack,  strafeLeft,
            strafeRight, hit,          death,      empty};
}

BrawlerClips BrawlerClips::make(const BrawlerClipParams& p) {
    BrawlerClips c;
    // The brawl:: prefix is needed: inside this member function a plain idle or fall means the
    // class's own member, which hides the builder function of the same name.
    c.idle = brawl::idle(p);
    // The walk starts from the ordinary stance height and leans 6 degrees. The run sits lower and
    // leans 16, and its duty below one half is what gives it a moment in the air.
    c.walk = brawl::stride("walk", p.walkSpeed, p.walkStride, 0.56f, brawl::kStanceDrop, 6.f, false, p);
    c.run = brawl::stride("run", p.runSpeed, p.runStride, 0.36f, 0.1f, 16.f, true, p);
    c.turnLeft = brawl::turn("turn left", -1.f, p);
    c.turnRight = brawl::turn("turn right", 1.f, p);
    c.jumpRise = brawl::jumpRise(p);
    c.fall = brawl::fall(p);
    c.land = brawl::land(p);
    c.crouchIdle = brawl::crouchIdle(p);
    c.crouchWalk = brawl::crouchWalk(p);
    c.kick = brawl::kick(p);
    c.groundPunch = brawl::groundPunch(p);
    c.carPickBody = brawl::carPickBody(p);
    c.carPick = brawl::carPick(p);
    c.carry = brawl::carry(p);
    c.carThrowBody = brawl::carThrowBody(p);
    c.carThrow = brawl::carThrow(p);
    c.combatIdle = brawl::combatIdle(p);
    c.strafeForward = brawl::strafeAhead("strafe forward", 1.f, p);
    c.strafeBack = brawl::strafeAhead("strafe back", -1.f, p);
    c.strafeLeft = brawl::strafeSide("strafe left", -1.f, p);
    c.strafeRight = brawl::strafeSide("strafe right", 1.f, p);
    c.hit = brawl::hit(p);
    c.death = brawl::death(p);
    // Built straight from the builder: it has no tracks, events or root motion, just a name and a
    // looping second.
    c.empty = procedural::ClipBuilder("empty", 1.f, ws::WrapMode::Loop).build();
    return c;
}
