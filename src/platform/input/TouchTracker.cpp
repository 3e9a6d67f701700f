/*
 * Turns finger events into one settled list of touches per frame. Events change only the records;
 * finishFrame() then derives each phase and delta from them and rebuilds the list that find()
 * reads. Ended and cancelled records stay until the next beginFrame(), so a lift is reported for
 * one frame before the finger is forgotten.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>

namespace ws {

TouchTracker::Record* TouchTracker::findRecord(int id) {
    for (Record& r : records_)
        if (r.touch.id == id) return &r;
    return nullptr;
}

void TouchTracker::beginFrame() {
    std::erase_if(records_, [](const Record& r) { return r.ended || r.cancelled; });
    for (Record& r : records_) {
        r.previous = r.touch.position;
        r.touch.began = false;
    }
}

void TouchTracker::down(int id, glm::vec2 position, bool fromMouse) {
    Record* r = findRecord(id);
    // A repeated down keeps the start position and the began flag of the press in progress.
    if (r && !r->ended && !r->cancelled) {
        r->touch.position = position;
        return;
    }
    if (r) {
        // The same id lifted and landed again within one frame: the new press wins.
        *r = Record{};
    } else {
        records_.emplace_back();
        r = &records_.back();
    }
    r->touch.id = id;
    r->touch.position = r->touch.startPosition = r->previous = position;
    r->touch.began = true;
    r->touch.fromMouse = fromMouse;
}

void TouchTracker::move(int id, glm::vec2 position) {
    Record* r = findRecord(id);
    if (r && !r->ended && !r->cancelled) r->touch.position = position;
}

void TouchTracker::up(int id, glm::vec2 position) {
    Record* r = findRecord(id);
    if (!r || r->ended || r->cancelled) return;
    r->touch.position = position;
    r->ended = true;
}

void TouchTracker::cancel(int id) {
    Record* r = findRecord(id);
    // A finger already lifted this frame stays Ended, even if a cancel follows.
    if (r && !r->ended) r->cancelled = true;
}

void TouchTracker::cancelAll() {
    for (Record& r : records_)
        if (!r.ended) r.cancelled = true;
}

void TouchTracker::finishFrame() {
    touches_.clear();
    for (Record& r : records_) {
        Touch& t = r.touch;
        // Several moves in one frame add up: from x 10 to 14 to 19 gives a delta of 9.
        t.delta = t.began ? glm::vec2(0.0f) : t.position - r.previous;
        // The order decides: a quick tap both began and ended, and reports Ended with began still
        // set.
        if (r.cancelled)
            t.phase = TouchPhase::Cancelled;
        else if (r.ended)
            t.phase = TouchPhase::Ended;
        else if (t.began)
            t.phase = TouchPhase::Began;
        else if (t.delta != glm::vec2(0.0f))
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

const Touch* TouchTracker::find(int id) const {
    for (const Touch& t : touches_)
        if (t.id == id) return &t;
    return nullptr;
}

bool TouchTracker::hasRealTouch() const {
    return std::any_of(records_.begin(), records_.end(),
                       [](const Record& r) { return !r.touch.fromMouse && !r.ended && !r.cancelled; });
}

bool TouchTracker::isDown(int id) const {
    // Reads the records, so it already reflects events that finishFrame() has not yet published.
    for (const Record& r : records_)
        if (r.touch.id == id) return !r.ended && !r.cancelled;
    return false;
}

}  // namespace ws
