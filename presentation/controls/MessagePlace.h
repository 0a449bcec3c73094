// Anchors for floating value labels. A plain anchor keeps its labels under
// itself; a unit's anchor hands them to the board view, so a label goes on
// rising where it started when the unit moves or its view is pooled.
#pragma once

#include "engine/Scene.h"
#include "engine/Sprite.h"

class PopUpMessageView;

class MessagePlace : public engine::Component {
 public:
  // A label of kind UnitMessageView, handed to the board view after set-up;
  // the picture is not shown.
  virtual void ShowMessage(int value, const engine::Sprite& image);
  // A label of kind UnitMessageView, handed to GetTransformAfterShow().
  virtual void ShowMessage(int value);
  virtual engine::Transform* GetTransformAfterShow() { return &transform(); }

 protected:
  // A label of kind UnitMessageView from the pool, of this anchor's class.
  virtual PopUpMessageView& TakeLabel();
};

// The anchor on a unit view's power part: its labels are unit power labels
// and rise over the board.
class MessagePlaceUnit : public MessagePlace {
 public:
  engine::Transform* GetTransformAfterShow() override;

 protected:
  PopUpMessageView& TakeLabel() override;
};

// The board view's transform, where labels of the board go on rising; a set-up
// error when there is none.
engine::Transform& BoardViewTransform();
