// Drawing a monster through its model, larger as a nightmare monster.

#include "game/data/enemy_model.h"
#include "game/model/actors/monster.h"
#include "library/core/numbers.h"

namespace marrowtide::game {

using data::EnemyModel;
using selka::tessel::ui::Graphics;

namespace {

// The model draws at whole pixels.
int32_t Pixel(float v) { return FloatToInt(v); }

}  // namespace

// Drawing without a carried crew member is the same path with a null itemCapture.
void Monster::Draw(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                   int32_t itemElementID) {
  DrawCapture(g, x, y, h, seb, frame, itemElementID, nullptr);
}

void Monster::DrawMeal(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                       int32_t itemElementID, int32_t) {
  DrawCapture(g, x, y, h, seb, frame, itemElementID, nullptr);
}

void Monster::DrawCapture(Ptr<Graphics> g, float x, float y, float h, int32_t seb, int32_t frame,
                          int32_t itemElementID, Ptr<Crew> itemCapture) {
  // The switch is static and shared by all models, so it is set to true or false on each call,
  // before the model draws. Setting it only for nightmare monsters would leave it on for the
  // ordinary monster drawn next.
  EnemyModel::SCALE_DRAW = nightmareFlag_ == 0;
  GetModel()->Draw(g, Pixel(x), Pixel(y), Pixel(h), seb, frame, 0, itemElementID, itemCapture);
}

}  // namespace marrowtide::game
