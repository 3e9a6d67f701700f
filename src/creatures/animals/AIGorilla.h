#pragma once
#include <cstdint>
#include <string>

#include "creatures/animals/HerdList.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/graphics/Material.h"
#include "platform/nav/NavPath.h"

namespace ws {
class Animation;
class AudioSource;
class BoxCollider;
class LineRenderer;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class Terrain;
}  // namespace ws

/// The behaviour of a free-roaming animal: it grazes and wanders around where it was
/// placed, startles and flees from threats, tires, hunts prey and the player, strikes,
/// takes damage and dies into its corpse, and moves in a herd behind a leader. It steers
/// the navigation agent on its object and plays clips by name on its animation player.
///
/// There is no single state: a set of flags and timers is read and changed each frame in
/// a fixed order (MainSystem). Unseen animals switch themselves off after 15 s and then
/// only look once a second whether they are seen again. Other animals read and write the
/// public fields of this component directly (herds, hunts, alarms).
///
/// The public fields before "run-time state" are the settings scene content gives each
/// animal; clip fields name clips of the animal's ws::Animation, sound fields name clips
/// of the sound library.
class AIGorilla : public ws::Component {
    WS_COMPONENT(AIGorilla)
    WS_OPERATIONS
  public:
    // --- settings -----------------------------------------------------------------------
    int fleeRadius = 15;         ///< metres from the threat of the point fled to
    int wanderRange = 20;        ///< side of the square round the start that wander targets come from
    int turnSpeed = 800;         ///< agent turning speed, degrees per second
    float stoppingDistance = 2;  ///< agent stopping distance; also the gap kept to a hunted target
    float extraFleeSeconds = 5;  ///< flight goes on this long after the threat left the trigger volume
    int grazeLengthMin = 2;      ///< graze duration range in whole seconds, top excluded
    int grazeLengthMax = 6;
    float walkSpeed = 4;
    float runSpeed = 8;
    float walkAnimationSpeed = 1;
    float runAnimationSpeed = 1;
    std::string playerTagName = "Player";
    std::string preyTagName = "Huntable";
    std::string predatorTagName = "Predator";
    bool useDustEffect = false;
    ws::Ref<ws::GameObject> dustEffect;  ///< template holding a ws::ParticleSystem
    int aggression = 1;                  ///< 1 shy, 2 neutral, 3 aggressive
    int totalGrazeAnimations = 1;        ///< graze clips in use, 1 to 3
    bool useAnimations = true;
    int preySize = 2;
    int predatorSize = 2;  ///< 3 lets an aggressive animal hunt the player
    float huntSeconds = 5;
    int preyOrPredator = 1;         ///< 1 prey, 2 predator
    float attackTime = 1;           ///< seconds between strikes
    int totalAttackAnimations = 1;  ///< attack clips in use, 1 to 6
    bool useRunAttackAnimations = false;
    float startingHealth = 15;
    ws::Ref<ws::GameObject> deadObject;  ///< corpse template; required
    float attackDamage = 5;
    std::string attackSound, getHitSound, fleeSound, runSound;
    bool useAttackSound = false, useHitSound = false, playSoundOnFlee = false, useRunSound = false;
    float minSoundPitch = 0.8f;
    float maxSoundPitch = 1.2f;
    float updateSpeed = 0.1f;    ///< seconds between speed samples while hunting
    float coolDownSeconds = 25;  ///< length of a cool-down and of an exhaustion
    float freezeSecondsMin = 0.25f;
    float freezeSecondsMax = 1;
    float updateSystemSpeed = 1;  ///< seconds between visibility checks
    int isAlphaOrNot = 2;         ///< without autoGenerateAlpha: 1 leader, 2 not
    bool autoGenerateAlpha = true;
    float offSetHerdXMin = -10, offSetHerdXMax = 10, offSetHerdZMin = -10, offSetHerdZMax = 10;
    std::string animalNameType;  ///< species; only equal names form a herd
    int maxPackSize = 5;         ///< herd capacity, lowered by 1 at start
    int maxDistanceFromHerd = 100;
    int chaseSeconds = 60;  ///< longest flight before exhaustion
    bool alignAI = true;
    bool alphaWaitForHerd = false;
    float footStepSeconds = 0.15f;
    bool drawWaypoints = false, drawPaths = false;
    float pathWidth = 0.25f;
    ws::Vec4 pathColor{0.f, 1.f, 0.f, 1.f};
    ws::Material pathMaterial;
    float lineYOffSet = 0;

    // Clip names on the animal's ws::Animation.
    std::string idleAnimation = "idle", idleBattleAnimation = "idle";
    std::string graze1Animation = "graze", graze2Animation = "graze", graze3Animation = "graze";
    std::string walkAnimation = "walk", runAnimation = "run";
    std::string attackAnimation1 = "attack", attackAnimation2 = "attack", attackAnimation3 = "attack",
                attackAnimation4 = "attack", attackAnimation5 = "attack", attackAnimation6 = "attack";
    std::string hitAnimation = "hit", runAttackAnimation = "attack";

    // --- run-time state -------------------------------------------------------------------
    bool systemOn = false;
    bool navMeshDisabled = true;
    bool navMeshCountDown = false;
    float navMeshCountDownTimer = 0;
    float updateSystemTimer = 1;
    ws::Ref<ws::MeshRenderer> objectsRender;
    ws::Ref<ws::BoxCollider> boxCollider;
    ws::Ref<ws::AudioSource> audioSource;
    ws::Ref<ws::Animation> anim;
    ws::Ref<ws::NavMeshAgent> navMeshAgent;
    ws::Vec3 startPosition{0.f};
    ws::Vec3 destination{0.f};
    bool isGrazing = false;
    float timer = 0;
    int grazeLength = 0;
    int grazeAnimationNumber = 1;
    bool isFleeing = false, calculateFlee = false, distantFlee = false;
    ws::Ref<ws::GameObject> fleeTarget;
    ws::Vec3 Direction{0.f};
    bool isFrozen = false;
    float freezeSecondsTotal = 0, freezeSecondsTimer = 0;
    bool rotateFlee = false;
    float rotateTimer = 0;
    bool startFleeTimer = false, threatIsOutOfTigger = false;
    float fleeTimer = 5;
    bool currentlyBeingPursued = false;
    bool isExhausted = false;
    float chaseTimer = 0;
    bool isCoolingDown = false;
    float coolDownTimer = 0;
    float velocity = 0;  ///< the agent's squared speed, sampled
    bool huntMode = false, startHuntTimer = false;
    float huntTimer = 5;
    ws::Ref<ws::GameObject> currentAnimal;
    bool withinAttackDistance = false, attackWhileRunning = false;
    float attackTimer = 0;
    bool damageDealt = false;
    int currentAttackAnimation = 1;
    std::string currentAttackAnimationClip;
    float currentHealth = 15;
    bool isDead = false;
    int offSetPosition = 0;
    float updateSpeedTimer = 0;
    ws::Quat lookRotation{1.f, 0.f, 0.f, 0.f};
    ws::Quat originalLookRotation{1.f, 0.f, 0.f, 0.f};
    ws::Ref<ws::GameObject> terrainGameObeject;
    ws::Ref<ws::Terrain> terrain;
    bool inHerd = false;
    ws::Ref<ws::GameObject> animalToFollow;
    int isAlpha = 0;
    float offSetHerdX = 0, offSetHerdZ = 0;
    HerdList herdList;
    int herdNumber = 0;
    bool hasPack = false, herdFull = false, packCreated = false, markInPack = false, waitingForHerd = false;
    float runTimer = 0;
    ws::Ref<ws::ParticleSystem> dustClone;  ///< the dust emitter copied onto the animal
    ws::Ref<ws::GameObject> currentWaypoint;
    ws::Ref<ws::LineRenderer> line;

    // --- operations -------------------------------------------------------------------
    void SystemOptimizerUpdater();
    void MainSystem();
    void CheckSystem();
    void Wander();
    /// Sends the agent to `position`, only while the agent is enabled.
    void NewDestination(ws::Vec3 position);
    void Flee();
    void Frozen();
    void ReturnBackToStartingPoint();
    void FollowAlpha();
    void AlignNavMesh();
    void CalculateRotation();
    /// Turns towards the hunted target (currentAnimal).
    void RotateTowards();
    void RotateTowards(const ws::Transform& target);
    void GetPath();
    void DrawPath(const ws::NavPath& path);
    /// Takes `amount` of health; an aggressive animal strikes back.
    void Damage(float amount);
    void HuntMode();
    void AttackWhileRunning();
    void AttackWhileStationary();
    void ApplyAttackAnimations();
    void AssignAlphaStatus();

    // --- hooks --------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(ws::Collider& other) override;
    void onTriggerExit(ws::Collider& other) override;

  private:
    // Steps of the per-frame update and of the trigger checks, in their own files.
    void startGrazingStep();
    void exhaustionCountStep();
    void grazingStep();
    void firstFlightStep();
    void dustStep();
    void walkingStep();
    void speedStep();
    void fleeEndStep();
    void huntTimeoutStep();
    void coolDownStep();
    void exhaustedStep();
    void huntAndAttackStep();
    void deathStep();
    void chaseStep();
    void leaderGoneStep();
    void beginHunt();
    void strike(bool running, const char* logLine);
    void startle(ws::GameObject& threat, bool fromPlayer);
    void noticePlayerShy(ws::GameObject& other);
    void noticePredator(ws::GameObject& other, AIGorilla& predator);
    void noticePrey(ws::GameObject& other, AIGorilla& prey);
    void noticePlayerAggressive(ws::GameObject& other);
    void joinHerd(AIGorilla& leader);
    void acceptMember(ws::GameObject& other, AIGorilla& member);
    void handOverHerd();
    void placeCorpse();
    ws::Vec3 herdPlace(const ws::GameObject& leader) const;
    /// The next 50 m hop of a flight, ahead or, where ahead leads nowhere, another way out.
    void hop();
    /// Sends the agent to `target`: whether that takes it well away from `from`.
    bool hopGetsAway(const ws::Vec3& target, const ws::Vec3& from);
    void moveMarker(const ws::Vec3& at);

    // Engine helpers.
    bool arrived() const;
    bool agentEnabled() const;
    float agentSquaredSpeed() const;
    float remaining() const;
    void setAgentSpeed(float metresPerSecond);
    void crossFade(const std::string& clip);
    void playClip(const std::string& clip);
    bool clipPlaying(const std::string& clip) const;
    float clipLength(const std::string& clip) const;
    void playSound(const std::string& clip);
    void drawPitch();
    const std::string& grazeClip(int number) const;
    /// The graze and attack clips in use, kept to the clips there are (1..3, 1..6).
    int grazeClipCount() const;
    int attackClipCount() const;
    const std::string& attackClip(int number) const;
    bool seenByACamera();
    /// Hunting the player or striking it.
    bool busyWithPlayer() const;
    bool leader() const { return isAlpha == 1; }
    AIGorilla* leaderBehaviour() const;
    AIGorilla* other(const ws::GameObject* o) const;

    bool visibilityKnown_ = false;
    // A new flight sends its first leg even when the animal stands at its last target.
    bool fleeLegSent_ = false;
    ws::Vec3 terrainNormal_{0.f, 1.f, 0.f};
    // Both animals hear of a meeting in the same physics step, in no fixed order: the
    // leader lists a member only at a meeting after the one the member attached in.
    int64_t joinedAt_ = -1;
};
