#pragma once
#include "platform/core/Component.h"

/// The street furniture the animal knocks about with its body ("Player" colliders): each
/// contact pushes the object along its own forward and, for most, adds `score` and plays
/// its sound. Nothing ever breaks for good: a fence hit again is pushed and scores again.
/// A solid contact and a tagged trigger coming in are the same contact; the first one that
/// counts also counts the object as wrecked for the mission's tally.

class WoodFence : public ws::Component {
    WS_COMPONENT(WoodFence)
  public:
    float score = 0.f;
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

class MetalFence : public ws::Component {
    WS_COMPONENT(MetalFence)
  public:
    float score = 0.f;
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

class StreetLightpole : public ws::Component {
    WS_COMPONENT(StreetLightpole)
  public:
    float score = 0.1f;
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

/// Falls once struck: gravity comes on before the body is let go.
class Tree : public ws::Component {
    WS_COMPONENT(Tree)
  public:
    float score = 0.f;
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

/// Pushed over, worth nothing.
class Electricitypole : public ws::Component {
    WS_COMPONENT(Electricitypole)
  public:
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

class GasPipeline : public ws::Component {
    WS_COMPONENT(GasPipeline)
  public:
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

/// Already loose bodies: only pushed.
class Busstop : public ws::Component {
    WS_COMPONENT(Busstop)
  public:
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

class Embralla : public ws::Component {
    WS_COMPONENT(Embralla)
  public:
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};

class Box : public ws::Component {
    WS_COMPONENT(Box)
  public:
    float score = 0.f;
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};
