// The picture part of a unit view: a pooled image holding the unit's animated
// figure, taken from the figure pool by the unit's kind when the image shows
// and handed back when it hides; the opponent's figures face left.
#pragma once

#include "engine/Routine.h"
#include "presentation/pools/PrefabClass.h"
#include "presentation/pools/PrefabUnitView.h"

class Unit;
class UnitViewCompFigure;

enum class UnitImageKinds { Image = 0, Anim = 1 };

class IUnitImage : public PrefabClass {
 public:
  Unit* unit = nullptr;
  UnitImageKinds imageKind = UnitImageKinds::Anim;  // nothing reads it

  void Init(Unit& u) { unit = &u; }
  virtual void UpdateView() {}
  virtual void UpdateDir() {}
};

// Faces the way of the unit's side: x scale 1 for the human's, -1 otherwise.
void FaceSide(engine::Transform& image, const Unit& unit);

class UnitImageAnim : public IUnitImage {
 public:
  static constexpr float kIdleStartMax = 6.0f;

  PrefabUnitView* view = nullptr;  // the figure held
  engine::Transform* place = nullptr;
  // A still board's figures stay at rest.
  bool idle = true;

  void UpdateDir() override;
  void ResetDir();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The figures of a board start their idle out of step.
  engine::Routine Idle();
  void HandBack();
};

// A still picture variant; nothing builds it.
class UnitImageImage : public IUnitImage {
 public:
  void UpdateDir() override;
};

namespace UnitImageConstructor {
// Gives the figure component its image, shown under it.
void Construct(UnitViewCompFigure& figure);
UnitImageAnim& GetUnitImageAnim(Unit& unit);
IUnitImage& GetUnitImage(Unit& unit);
UnitImageImage& GetUnitImageImage(Unit& unit);
}  // namespace UnitImageConstructor
