/*
 * Adds up reported points, remembers the last and longest shot distances, and redraws the total at
 * start and after each kill.
 */
#include "hunting/ScoreManager.h"

#include <algorithm>
#include <string>

void ScoreManager::start() {
    draw();
}

void ScoreManager::AddScore(int points, float distance) {
    total += points;
    lastDistance = distance;
    longestDistance = std::max(longestDistance, distance);
    draw();
}

void ScoreManager::draw() {
    if (ws::Text* t = scoreText.get()) t->text = std::to_string(total);
}
