/*
 * Holds a checked grid of terrain heights and answers height and normal lookups on it. The
 * constructor either takes the grid over or puts a flat one in its place, so the lookups can count
 * on at least two samples per axis, finite heights and a positive cell size. World lookups turn a
 * position into a cell and a fraction across it, then blend the four corners of that cell. Normals
 * are derived from neighbouring samples on each call and are not stored.
 */
#include "platform/physics/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

#include "platform/base/LogSink.h"

namespace ws {

TerrainData::TerrainData(int samplesX, int samplesZ, glm::vec2 footprint, glm::vec3 position,
                         std::vector<float> heights)
    : position_(position) {
    // The counts are tested first, so negative ones never reach the cast to size_t, and the
    // product is taken in size_t, not int. A 3x2 grid needs exactly 6 heights.
    const bool goodGrid = samplesX >= 2 && samplesZ >= 2 && heights.size() == size_t(samplesX) * size_t(samplesZ);
    const bool goodFootprint =
        footprint.x > 0.0f && footprint.y > 0.0f && std::isfinite(footprint.x) && std::isfinite(footprint.y);
    // A single NaN or infinity would spread into the height range and the blended results, so it
    // rejects the whole grid.
    const bool finite = std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); });
    if (goodGrid && goodFootprint && finite) {
        samplesX_ = samplesX;
        samplesZ_ = samplesZ;
        footprint_ = footprint;
        heights_ = std::move(heights);
    } else {
        std::ostringstream line;
        line << "TerrainData: bad grid " << samplesX << "x" << samplesZ << " with " << heights.size()
             << " heights over " << footprint.x << "x" << footprint.y << " m; using a flat 2x2 grid";
        log(line.str());
        samplesX_ = samplesZ_ = 2;
        footprint_ = goodFootprint ? footprint : glm::vec2(1.0f);
        heights_.assign(4, 0.0f);
    }
    // There is one cell fewer than samples: 5 samples over 8 m are 2 m apart. Both counts are at
    // least 2 by now, so the divisor is not zero.
    cell_ = footprint_ / glm::vec2(float(samplesX_ - 1), float(samplesZ_ - 1));
    auto [lo, hi] = std::minmax_element(heights_.begin(), heights_.end());
    minHeight_ = *lo;
    maxHeight_ = *hi;
}

glm::vec3 TerrainData::size() const {
    return {footprint_.x, maxHeight_ - minHeight_, footprint_.y};
}

float TerrainData::sample(int ix, int iz) const {
    ix = std::clamp(ix, 0, samplesX_ - 1);
    iz = std::clamp(iz, 0, samplesZ_ - 1);
    // Rows run along X: with 3 samples per row, sample (2, 1) is element 1 * 3 + 2 = 5.
    return heights_[size_t(iz) * size_t(samplesX_) + size_t(ix)];
}

bool TerrainData::contains(float x, float z) const {
    const float lx = x - position_.x;
    const float lz = z - position_.z;
    return lx >= 0.0f && lz >= 0.0f && lx <= footprint_.x && lz <= footprint_.y;
}

namespace {
/// Splits a grid coordinate into a cell index and the fraction across that cell.
void cellOf(float g, int samples, int& i, float& f) {
    g = std::clamp(g, 0.0f, float(samples - 1));
    // The index stops one cell short of the last sample so that i + 1 stays on the grid. With 5
    // samples, 2.25 gives cell 2 and fraction 0.25, while 4 gives cell 3 and fraction 1.
    i = std::min(int(std::floor(g)), samples - 2);
    f = g - float(i);
}
}  // namespace

float TerrainData::heightAt(float x, float z) const {
    int ix, iz;
    float fx, fz;
    cellOf((x - position_.x) / cell_.x, samplesX_, ix, fx);
    cellOf((z - position_.z) / cell_.y, samplesZ_, iz, fz);
    const float h00 = sample(ix, iz), h10 = sample(ix + 1, iz);
    const float h01 = sample(ix, iz + 1), h11 = sample(ix + 1, iz + 1);
    // Blends along X on both cell edges, then along Z between them. With h00 = 0, h10 = 4, h01 =
    // 2, h11 = 6, fx = 0.25 and fz = 0.5, near is 1, far is 3 and the height is 2 above
    // position_.y.
    const float near = h00 + (h10 - h00) * fx;
    const float far = h01 + (h11 - h01) * fx;
    return position_.y + near + (far - near) * fz;
}

glm::vec3 TerrainData::sampleNormal(int ix, int iz) const {
    // Central differences inside the grid, one-sided at its edges.
    const int x0 = std::max(ix - 1, 0), x1 = std::min(ix + 1, samplesX_ - 1);
    const int z0 = std::max(iz - 1, 0), z1 = std::min(iz + 1, samplesZ_ - 1);
    // The span is two cells inside the grid and one at an edge. It is not zero, because there are
    // at least two samples per axis.
    const float dhdx = (sample(x1, iz) - sample(x0, iz)) / (float(x1 - x0) * cell_.x);
    const float dhdz = (sample(ix, z1) - sample(ix, z0)) / (float(z1 - z0) * cell_.y);
    // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz). The fixed 1 keeps it pointing up
    // and its length above zero; a slope of 1 along X gives about (-0.71, 0.71, 0).
    return glm::normalize(glm::vec3(-dhdx, 1.0f, -dhdz));
}

glm::vec3 TerrainData::interpolatedNormal(float u, float v) const {
    int ix, iz;
    float fx, fz;
    cellOf(std::clamp(u, 0.0f, 1.0f) * float(samplesX_ - 1), samplesX_, ix, fx);
    cellOf(std::clamp(v, 0.0f, 1.0f) * float(samplesZ_ - 1), samplesZ_, iz, fz);
    const glm::vec3 n00 = sampleNormal(ix, iz), n10 = sampleNormal(ix + 1, iz);
    const glm::vec3 n01 = sampleNormal(ix, iz + 1), n11 = sampleNormal(ix + 1, iz + 1);
    const glm::vec3 near = n00 + (n10 - n00) * fx;
    const glm::vec3 far = n01 + (n11 - n01) * fx;
    // A blend of unit vectors is shorter than 1, so it is normalised again. The corner normals all
    // have a positive y, so they cannot cancel out.
    return glm::normalize(near + (far - near) * fz);
}

glm::vec3 TerrainData::normalAt(float x, float z) const {
    // Dividing by the footprint here and multiplying by the cell count there finds the same cell
    // as heightAt: on 8 m with 5 samples, x = 3 gives u = 0.375 and grid coordinate 1.5.
    return interpolatedNormal((x - position_.x) / footprint_.x, (z - position_.z) / footprint_.y);
}

}  // namespace ws
