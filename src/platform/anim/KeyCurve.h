#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

namespace ws {

/// How a track moves between its keys.
enum class Interpolation {
    Linear,  ///< straight blend from key to key
    Smooth,  ///< curve through the keys that eases into and out of held values
};

/// Keyed values over time for one channel of a track (T is glm::vec3 or glm::vec4).
/// Smooth curves use Catmull-Rom tangents, flattened where a key is a peak or a dip so
/// held poses do not overshoot. A periodic curve (a looping clip) wraps its tangents and the
/// stretch after its last key round to its first key.
template <class T>
class KeyCurve {
  public:
    /// `alignSigns` keeps each key in the same hemisphere as the one before it; rotation
    /// curves (quaternions stored as vec4) need it so blends take the short way round.
    explicit KeyCurve(bool alignSigns = false) : alignSigns_(alignSigns) {}

    /// Adds a key, replacing one at the same time.
    void addKey(float time, const T& value) {
        auto it = std::lower_bound(times_.begin(), times_.end(), time);
        const size_t i = static_cast<size_t>(it - times_.begin());
        if (it != times_.end() && std::abs(*it - time) < 1e-6f) {
            values_[i] = value;
        } else {
            times_.insert(it, time);
            values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(i), value);
        }
        prepare();
    }
    /// Period of a looping clip (its length), or 0 for a curve that holds its ends.
    void setPeriod(float period) {
        period_ = period;
        prepare();
    }

    bool empty() const { return times_.empty(); }
    size_t size() const { return times_.size(); }
    float time(size_t i) const { return times_[i]; }
    const T& value(size_t i) const { return values_[i]; }

    /// Value at `t` (seconds into the clip); an empty curve gives T{}.
    T sample(float t, Interpolation interpolation) const {
        const size_t n = times_.size();
        if (n == 0) return T{};
        if (constant_) return values_[0];
        size_t i0, i1;
        float t0, t1;
        if (t >= times_[n - 1] || t < times_[0]) {
            if (period_ <= 0.f) return t < times_[0] ? values_[0] : values_[n - 1];
            // The stretch between the last key and the first key of the next cycle.
            i0 = n - 1;
            i1 = 0;
            t0 = times_[n - 1];
            t1 = times_[0] + period_;
            if (t < times_[0]) t += period_;
            if (t1 - t0 <= 1e-6f) return values_[i0];
        } else {
            if (step_ > 0.f) {
                // Evenly spaced keys (every built-in clip): the segment is found by division.
                i0 = std::min(static_cast<size_t>((t - times_[0]) / step_), n - 2);
                if (t < times_[i0])
                    --i0;
                else if (t >= times_[i0 + 1] && i0 + 2 < n)
                    ++i0;
            } else {
                const auto it = std::upper_bound(times_.begin(), times_.end(), t);
                i0 = static_cast<size_t>(it - times_.begin()) - 1;
            }
            i1 = i0 + 1;
            t0 = times_[i0];
            t1 = times_[i1];
        }
        const float span = t1 - t0;
        const float s = span > 0.f ? (t - t0) / span : 0.f;
        if (interpolation == Interpolation::Linear) return values_[i0] + (values_[i1] - values_[i0]) * s;
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2.f * s3 - 3.f * s2 + 1.f, h10 = s3 - 2.f * s2 + s;
        const float h01 = -2.f * s3 + 3.f * s2, h11 = s3 - s2;
        return values_[i0] * h00 + tangents_[i0] * (h10 * span) + values_[i1] * h01 + tangents_[i1] * (h11 * span);
    }

  private:
    void prepare() {
        if (alignSigns_)
            for (size_t i = 1; i < values_.size(); ++i)
                if (glm::dot(values_[i - 1], values_[i]) < 0.f) values_[i] = -values_[i];
        const size_t n = values_.size();
        tangents_.assign(n, T(0.f));
        // Held channels (a leg that stays put through a clip) skip the key search.
        constant_ = std::all_of(values_.begin(), values_.end(), [this](const T& v) { return v == values_[0]; });
        step_ = 0.f;
        if (n < 2) return;
        const float step = (times_[n - 1] - times_[0]) / static_cast<float>(n - 1);
        bool even = step > 0.f;
        for (size_t i = 1; even && i < n; ++i) even = std::abs(times_[i] - times_[i - 1] - step) <= 1e-4f * step;
        if (even) step_ = step;
        // A periodic curve whose last key repeats its first (at one period later) is a ring of
        // n - 1 keys; the repeated key takes the first key's tangent.
        const bool periodic = period_ > 0.f;
        const bool repeatsFirst = periodic && times_[n - 1] - times_[0] >= period_ - 1e-5f;
        const size_t ring = repeatsFirst ? n - 1 : n;
        for (size_t i = 0; i < ring; ++i) {
            size_t prev, next;
            float tPrev, tNext;
            if (i > 0) {
                prev = i - 1;
                tPrev = times_[prev];
            } else if (periodic && ring > 1) {
                prev = ring - 1;
                tPrev = times_[prev] - period_;
            } else {
                continue;  // held end: eases out of the first key
            }
            if (i + 1 < ring) {
                next = i + 1;
                tNext = times_[next];
            } else if (periodic && ring > 1) {
                next = 0;
                tNext = times_[0] + period_;
            } else {
                continue;  // held end: eases into the last key
            }
            const float span = tNext - tPrev;
            if (span <= 0.f) continue;
            T m = (values_[next] - values_[prev]) / span;
            for (int c = 0; c < T::length(); ++c)
                if ((values_[i][c] - values_[prev][c]) * (values_[next][c] - values_[i][c]) <= 0.f) m[c] = 0.f;
            tangents_[i] = m;
        }
        if (repeatsFirst) tangents_[n - 1] = tangents_[0];
    }

    bool alignSigns_;
    bool constant_ = true;
    float step_ = 0.f;  // spacing of evenly spaced keys, else 0
    float period_ = 0.f;
    std::vector<float> times_;
    std::vector<T> values_;
    std::vector<T> tangents_;
};

}  // namespace ws
