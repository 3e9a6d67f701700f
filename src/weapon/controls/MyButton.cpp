/*
 * Stores the frame number of each press and release and reports it one frame later: a press in
 * frame 100 makes GetButtonDown true throughout frame 101, then false again.
 */
#include "weapon/controls/MyButton.h"

#include "platform/core/Time.h"

void MyButton::onPointerDown(const ws::PointerEvent&) {
    state = true;
    lastPressed = int(ws::Time::frameCount());
}

void MyButton::onPointerUp(const ws::PointerEvent&) {
    state = false;
    LastReleased = int(ws::Time::frameCount());
}

bool MyButton::GetButtonDown() const {
    return lastPressed != -1 && ws::Time::frameCount() == lastPressed + 1;
}

bool MyButton::GetButtonUp() const {
    return LastReleased != -1 && ws::Time::frameCount() == LastReleased + 1;
}
