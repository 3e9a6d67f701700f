#pragma once
#include "platform/core/Component.h"

/// The street furniture the animal knocks about with its body ("Player" colliders): each
/// contact pushes the object along its own forward and, for most, adds `score` and plays
/// its sound. Nothing ever breaks for good: a fence hit again is pushed and scores again.
/// A solid contact and a tagged trigger coming in are the same contact; the first one that
/// counts also counts the object as wrecked for the mission's tally.

/// What every piece shares: both kinds of contact go to the piece's own `struck`.
class StreetFurniture : public ws::Component {
  public:
    void onCollisionEnter(const ws::Collision& contact) override;
    void onTriggerEnter(ws::Collider& other) override;

  protected:
    /// `other` is the object on the far side of the contact (null when there is none).
    virtual void struck(const ws::GameObject* other) = 0;
    /// Counted as wrecked already.
    bool counted_ = false;
};

class WoodFence : public StreetFurniture {
    WS_COMPONENT(WoodFence)
  public:
    float score = 0.f;

  protected:
    void struck(const ws::GameObject* other) override;
};

class MetalFence : public StreetFurniture {
    WS_COMPONENT(MetalFence)
  public:
    float score = 0.f;

  protected:
    void struck(const ws::GameObject* other) override;
};

class StreetLightpole : public StreetFurniture {
    WS_COMPONENT(StreetLightpole)
  public:
    float score = 0.1f;

  protected:
    void struck(const ws::GameObject* other) override;
};

/// Falls once struck: gravity comes on before the body is let go.
class Tree : public StreetFurniture {
    WS_COMPONENT(Tree)
  public:
    float score = 0.f;

  protected:
    void struck(const ws::GameObject* other) override;
};

/// Pushed over, worth nothing.
class Electricitypole : public StreetFurniture {
    WS_COMPONENT(Electricitypole)
  protected:
    void struck(const ws::GameObject* other) override;
};

class GasPipeline : public StreetFurniture {
    WS_COMPONENT(GasPipeline)
  protected:
    void struck(const ws::GameObject* other) override;
};

/// Already loose bodies: only pushed.
class Busstop : public StreetFurniture {
    WS_COMPONENT(Busstop)
  protected:
    void struck(const ws::GameObject* other) override;
};

class Embralla : public StreetFurniture {
    WS_COMPONENT(Embralla)
  protected:
    void struck(const ws::GameObject* other) override;
};

class Box : public StreetFurniture {
    WS_COMPONENT(Box)
  public:
    float score = 0.f;

  protected:
    void struck(const ws::GameObject* other) override;
};
