/*
 * Keeps the record of an exploration area: fixed columns read from the master table, plus progress
 * that NewGame resets and Save and Load carry in the same order. Walk cost and enemy group are
 * asked of the current player through apdat_ on each call, so they follow the game in progress.
 */
#include "game/data/land_area.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using selka::tessel::util::Language;

const Array<int32_t>& LandArea::moveTable_() {
  static const Array<int32_t> table = Array<int32_t>::Of({-1, -1, 0, 0, 1, 1, 0, 0});
  return table;
}

const Array<String>& LandArea::nameList() {
  // The order follows enemyInterval_, which GetEnemyIntervalStr uses directly as the index: 0 few,
  // 1 some, 2 many.
  static const Array<String> names = Array<String>::Of({
      Language::TranslateText(u"すくなめ", true),
      Language::TranslateText(u"ほどよく", true),
      Language::TranslateText(u"よくでる", true),
  });
  return names;
}

// The score holder is made here because NewGame, Save and Load use it without a null test.
LandArea::LandArea() : questScore_(New<ext::util::ExInt>()) {}

void LandArea::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  defShow_ = sa->GetByte();
  useStamina_ = sa->GetInt();
  length_ = sa->GetInt();
  enemyLv_ = sa->GetInt();
  enemyInterval_ = sa->GetInt();
  enemyAppearNum_ = sa->GetIntArray();
  enemyListID_ = sa->GetInt();
  arriveEvent_ = sa->GetInt();
  bossGroup_ = sa->GetInt();
  clearEvent_ = sa->GetInt();
}

void LandArea::NewGame() {
  open_ = 1;
  clear_ = 1;
  // The starting visibility comes from the table, so DataLoad has to run before NewGame.
  show_ = defShow_;
  questScore_->Set(0);
  new_ = 0;
}

void LandArea::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(open_);
  os->WriteByte(clear_);
  os->WriteByte(show_);
  os->WriteInt(questScore_->Get());
  os->WriteByte(new_);
}

void LandArea::Load(Ptr<java::io::DataInputStream> is) {
  open_ = is->ReadByte();
  clear_ = is->ReadByte();
  show_ = is->ReadByte();
  questScore_->Set(is->ReadInt());
  new_ = is->ReadByte();
}

int32_t LandArea::GetEnemyInterval() const {
  switch (enemyInterval_) {
    case 0:
      return INTERVAL_FEW;
    case 1:
      return INTERVAL_SOME;
    // Any value other than 0 and 1 gives the shortest interval, 400 frames.
    default:
      return INTERVAL_MANY;
  }
}

Ptr<EnemyGroup> LandArea::ChoiceEnemyGroup() {
  return apdat_->GetPlayer()->GetChoiceEnemyGroup(enemyListID_);
}

int32_t LandArea::GetUseStamina() { return apdat_->GetPlayer()->GetSubSailingStamina(useStamina_); }

String LandArea::GetNameA(bool dispLV) {
  const String level = String::FromInt(enemyLv_);
  // Japanese ignores dispLV and joins level and name without a space, so level 12 starts with
  // "Lv.12"; elsewhere it is "Lv. 12 " and the translated name.
  if (Language::Japanese()) return String(u"Lv.") + level + name_;
  const String name = Language::TranslateText(name_, true);
  if (!dispLV) return name;
  return String(u"Lv. ") + level + u" " + name;
}

}  // namespace marrowtide::data
