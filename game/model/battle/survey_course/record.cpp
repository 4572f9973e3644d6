// The survey's record inside the play-through's save, its boss battle with it when one runs.

#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/survey_course.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;

namespace {

constexpr int8_t NO_BATTLE = 1;
constexpr int8_t WITH_BATTLE = 0;

}  // namespace

void SurveyCourse::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(landAreaIndex_);
  os->WriteInt(progress_);
  os->WriteInt(processStep_);
  os->WriteInt(openState_);
  os->WriteInt(openFrame_);
  os->WriteInt(openWidth_);
  os->WriteInt(insertScriptIndex_);
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->ElementAt(i));
  os->WriteInt(event_->Size());
  for (int32_t i = 0; i < event_->Size(); ++i) Lib::WriteIntArray(os, event_->ElementAt(i));
  os->WriteInt(continueCount_);
  os->WriteByte(clearFlag_);
  if (battle_ == nullptr) {
    os->WriteByte(NO_BATTLE);
  } else {
    os->WriteByte(WITH_BATTLE);
    battle_->Save(os);
  }
}

// The window's animation length is not saved: it is the loaded frame, so that a survey loaded
// in mid-progress shows its window at once rather than only from the boss battle on.
// A survey of an area outside the table is a damaged record: nothing could draw or fight it.
void SurveyCourse::Load(Ptr<java::io::DataInputStream> var_is) {
  landAreaIndex_ = var_is->ReadInt();
  if (!Lib::CheckLength(apdat_->landAreaList_, landAreaIndex_)) {
    throw IOException(String(u"a survey of land area ") + String::FromInt(landAreaIndex_) +
                      u", which is not in the table");
  }
  LoadResBattle();
  progress_ = var_is->ReadInt();
  processStep_ = var_is->ReadInt();
  openState_ = var_is->ReadInt();
  openFrame_ = var_is->ReadInt();
  openWidth_ = var_is->ReadInt();
  insertScriptIndex_ = var_is->ReadInt();
  script_ = New<Script_t>();
  const int32_t commands = var_is->ReadInt();
  for (int32_t i = 0; i < commands; ++i) script_->AddElement(Lib::ReadIntArray(var_is));
  event_ = New<Vector<Array<int32_t>>>();
  const int32_t events = var_is->ReadInt();
  for (int32_t i = 0; i < events; ++i) event_->AddElement(Lib::ReadIntArray(var_is));
  continueCount_ = var_is->ReadInt();
  clearFlag_ = var_is->ReadByte();
  battle_ = nullptr;
  if (var_is->ReadByte() == WITH_BATTLE) {
    battle_ = New<SearchBattle>(resBattle_);
    battle_->Load(var_is);
  }
  activeLength_ = openFrame_;
}

void SurveyCourse::LoadFinal() {
  if (battle_ != nullptr) battle_->LoadFinal();
}

}  // namespace marrowtide::game
