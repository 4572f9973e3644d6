// The course walk's record inside the play-through's save, with the field battle it is fighting
// and the cheer-battle state it carries.

#include "game/data/course_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

// The byte is 0 when a battle follows, the reverse of a usual flag; both values are part of the
// save format.
constexpr int8_t WITH_BATTLE = 0;
constexpr int8_t NO_BATTLE = 1;

}  // namespace

// Six ints with no tag or length, so Load must read them in exactly this order.
void SearchCourse::Cheer::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(cannonStock_);
  os->WriteInt(cannonStockWait_);
  os->WriteInt(useCannonID_);
  os->WriteInt(cheerUpNum_);
  os->WriteInt(commandPoint_);
  os->WriteInt(commandGauge_);
}

void SearchCourse::Cheer::Load(Ptr<java::io::DataInputStream> ism) {
  cannonStock_ = ism->ReadInt();
  cannonStockWait_ = ism->ReadInt();
  useCannonID_ = ism->ReadInt();
  cheerUpNum_ = ism->ReadInt();
  commandPoint_ = ism->ReadInt();
  commandGauge_ = ism->ReadInt();
}

// The fields carry no names or tags: Load finds each one purely by its place, so adding, dropping
// or moving a write needs the same change there, and breaks existing saves. Only the lists are
// preceded by their counts.
void SearchCourse::Save(Ptr<java::io::DataOutputStream> os) {
  // Load uses this id as an index into courseDataList_, so a course's id must stay equal to its
  // place in that list.
  os->WriteInt(course_->id_);
  os->WriteByte(active_);
  os->WriteInt(insertScriptIndex_);
  os->WriteInt(script_->Size());
  for (int32_t i = 0; i < script_->Size(); ++i) Lib::WriteIntArray(os, script_->ElementAt(i));
  os->WriteInt(event_->Size());
  for (int32_t i = 0; i < event_->Size(); ++i) {
    os->WriteInt(event_->ElementAt(i)->id_);
    Lib::WriteIntDoubleArray(os, event_->ElementAt(i)->obj_);
  }
  os->WriteInt(processStep_);
  os->WriteInt(openState_);
  os->WriteInt(openFrame_);
  os->WriteInt(openWidth_);
  os->WriteFloat(playerPosX_);
  os->WriteFloat(playerPosY_);
  os->WriteInt(playerMotion_);
  os->WriteInt(playerFrame_);
  os->WriteInt(playerOverwriteMotion_);
  os->WriteInt(effect_->Size());
  for (int32_t i = 0; i < effect_->Size(); ++i) Lib::WriteIntArray(os, effect_->ElementAt(i));
  Lib::WriteIntArray(os, casketInfo_);
  os->WriteByte(forceEnd_);
  if (battle_ == nullptr) {
    os->WriteByte(NO_BATTLE);
  } else {
    os->WriteByte(WITH_BATTLE);
    battle_->Save(os);
  }
  os->WriteByte(perfect_);
  os->WriteByte(courseClear_);
  os->WriteByte(clearFlag_);
  os->WriteInt(continueCount_);
  os->WriteInt(eggs_->Size());
  for (int32_t i = 0; i < eggs_->Size(); ++i) {
    eggs_->ElementAt(i)->egg_->Save(os);
    // An egg event's object refers to its egg by this number, kept in OBJ_INDEX, so the two must
    // come back unchanged together.
    os->WriteInt(eggs_->ElementAt(i)->number_);
  }
  os->WriteBoolean(cheer_ != nullptr);
  if (cheer_ != nullptr) cheer_->Save(os);
}

// Rebuilds the walk in place, replacing every list with a new one so that nothing of a walk held
// before is mixed in. The course comes first because its resources are needed further down.
void SearchCourse::Load(Ptr<java::io::DataInputStream> var_is) {
  course_ = apdat_->courseDataList_[var_is->ReadInt()];
  // The old resources are released before the pointer is overwritten, as Dispose can reach only
  // the set held in res_.
  if (res_ != nullptr) res_->Dispose();
  res_ = course_->LoadResource();
  active_ = var_is->ReadByte();
  insertScriptIndex_ = var_is->ReadInt();
  script_ = New<Script_t>();
  const int32_t commands = var_is->ReadInt();
  for (int32_t i = 0; i < commands; ++i) script_->AddElement(Lib::ReadIntArray(var_is));
  event_ = New<Vector<Event>>();
  const int32_t events = var_is->ReadInt();
  for (int32_t i = 0; i < events; ++i) {
    Ref<Event> ev = New<Event>();
    ev->id_ = var_is->ReadInt();
    ev->obj_ = Lib::ReadIntDoubleArray(var_is);
    event_->AddElement(ev);
  }
  processStep_ = var_is->ReadInt();
  openState_ = var_is->ReadInt();
  openFrame_ = var_is->ReadInt();
  openWidth_ = var_is->ReadInt();
  playerPosX_ = var_is->ReadFloat();
  playerPosY_ = var_is->ReadFloat();
  playerMotion_ = var_is->ReadInt();
  playerFrame_ = var_is->ReadInt();
  playerOverwriteMotion_ = var_is->ReadInt();
  effect_ = New<Vector<Array<int32_t>>>();
  const int32_t effects = var_is->ReadInt();
  for (int32_t i = 0; i < effects; ++i) effect_->AddElement(Lib::ReadIntArray(var_is));
  casketInfo_ = Lib::ReadIntArray(var_is);
  forceEnd_ = var_is->ReadByte();
  // Cleared first, so a record without a battle also drops the battle this object may still hold.
  // A battle is built on res_, which therefore has to be loaded by now.
  battle_ = nullptr;
  if (var_is->ReadByte() == WITH_BATTLE) {
    battle_ = New<SearchBattle>(res_);
    battle_->Load(var_is);
  }
  perfect_ = var_is->ReadByte();
  courseClear_ = var_is->ReadByte();
  clearFlag_ = var_is->ReadByte();
  continueCount_ = var_is->ReadInt();
  eggs_ = New<Vector<CourseEgg>>();
  const int32_t eggs = var_is->ReadInt();
  for (int32_t i = 0; i < eggs; ++i) {
    Ref<CourseEgg> entry = New<CourseEgg>();
    entry->egg_ = New<Egg>();
    entry->egg_->Load(var_is);
    entry->number_ = var_is->ReadInt();
    eggs_->AddElement(entry);
  }
  // The save's int is tested before the boolean is read, and the short circuit matters: a record
  // without the cheer part has no such byte, and reading it would take data belonging to whatever
  // follows. That int must therefore be set before this Load runs.
  cheer_ = nullptr;
  // Saves older than the cheer battles end here.
  if (apdat_->save_->ints[AppData::SAVEI_CHEER_ADD_LOAD] == 0 && var_is->ReadBoolean()) {
    cheer_ = New<Cheer>();
    cheer_->Load(var_is);
  }
}

// A second stage of loading, passed on to the battle; it comes after Load, which is what creates
// battle_, and does nothing when the walk was saved outside a fight.
void SearchCourse::LoadFinal() {
  if (battle_ != nullptr) battle_->LoadFinal();
}

}  // namespace marrowtide::game
