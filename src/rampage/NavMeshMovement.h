#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ws {
class AnimationController;
class GameObject;
class NavMeshAgent;
}  // namespace ws

/// A civilian: walks its route through the streets, runs away and calls for help while
/// the animal is near, and is knocked into a limp body by the animal's blows, to come back
/// at the start of its route ten seconds later. Needs a NavMeshAgent on its object; an
/// AnimationController with the flag "Run" shows the flight. Tagged "Male" or "Female":
/// that picks the voice.
class NavMeshMovement : public ws::Component {
    WS_COMPONENT(NavMeshMovement)
    WS_OPERATIONS
  public:
    /// Set while any civilian is fleeing: set by the first to start, cleared when the last
    /// calms down (or is knocked down). While it is set a civilian that has started calling
    /// keeps calling.
    static inline bool Range = false;
    /// Nobody is fleeing: Range and the count behind it cleared (a new scene starts).
    static void resetAlarm();

    /// Parent whose children, in order, are the route points.
    ws::Ref<ws::GameObject> MovingPoints;
    std::vector<ws::Ref<ws::GameObject>> targertArray;
    /// The route point being walked to.
    int pointCount = 0;
    ws::Ref<ws::GameObject> destination;
    /// The marker the agent is sent to; moved onto each route point in turn.
    ws::Ref<ws::GameObject> Referencmovingpoint;
    ws::Ref<ws::GameObject> agentDestination;
    float distance = 0.f;
    float targetSwitchDistance = 7.f;
    /// The civilian flees while the animal is nearer than this.
    float LookRadius = 0.f;
    /// Ready to flee (cleared while fleeing).
    bool increment = true;
    int incremented = 0;
    bool canMove = true;
    /// This civilian may start the call for help.
    bool Helpsound = true;
    /// Seconds between repeated calls for help.
    float AIsoundDelay = 0.f;
    /// Cleared on the first knock-down and never set again.
    bool IsLive = true;
    /// The limp-body template (carrying StairDismount and a Ragdoll).
    ws::Ref<ws::GameObject> PedsRagdoll;
    ws::Ref<ws::GameObject> tempPedsRagdoll;
    /// Direction source and force of the last blow.
    ws::Ref<ws::GameObject> getdirection;
    float getforce = 0.f;

    /// A blow: a limp copy takes this civilian's place next frame.
    void startragdoll(ws::GameObject* direction, float force);
    /// For scene content: stop and resume walking.
    void PauseMovement();
    void ResumeMovement();
    void Walk();
    void Civillian_voice();
    void Delay();
    void delayragdoll();
    void Dead();
    void Respawn();

    /// The route point `index` places on from `from`, wrapping round the route (a flight
    /// five places ahead near the end of a route runs on from its start).
    ws::GameObject* pointAhead(int from, int places) const;

    void start() override;
    void update() override;

  private:
    ws::NavMeshAgent* agent() const;
    /// Plays an operation of the scene's AudioScript (the city's one sound player).
    void playSound(const char* op);

    ws::AnimationController* anim_ = nullptr;
    ws::Ref<ws::Component> audio_;
    ws::Ref<ws::GameObject> player_;
    /// Counted among the fleeing (between starting to flee and calming down or going down).
    bool countedFleeing_ = false;
    static inline int fleeing_ = 0;
    void stopFleeingCount();
    ws::Vec3 sentTarget_{1e30f};
    bool knockPending_ = false;
};
