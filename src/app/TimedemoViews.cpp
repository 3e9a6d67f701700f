/*
 * Collects frame times and drawing load in one slot per view, indexed by the SeenThrough value,
 * and prints the slots as one line.
 */
#include "app/TimedemoViews.h"

#include <cstdio>

void TimedemoViews::add(SeenThrough seen, double seconds) {
    views_[int(seen)].times.add(seconds);
}

void TimedemoViews::add(SeenThrough seen, double seconds, int drawCalls, int64_t triangles) {
    View& view = views_[int(seen)];
    view.times.add(seconds);
    view.load.add(drawCalls, triangles);
}

std::string TimedemoViews::summary(bool withLoad) const {
    // In the order of SeenThrough, since `i` picks both name and slot; reordering the enum alone
    // would mislabel the figures.
    const char* names[3] = {"open", "scope", "bullet camera"};
    std::string text;
    for (int i = 0; i < 3; ++i) {
        const View& view = views_[i];
        char line[120];
        std::snprintf(line, sizeof line, "%s%s %d frames, mean %.2f ms, %.1f fps", i > 0 ? "; " : "", names[i],
                      view.times.count(), view.times.meanMs(), view.times.fps());
        text += line;
        if (withLoad) text += ", " + view.load.summary();
    }
    return text;
}
