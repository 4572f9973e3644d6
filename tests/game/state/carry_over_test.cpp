// The carry-over into a next game: what the tables of a finished game hand on, read back into
// the tables of a new one, and the readers of a stored player record.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/install.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/medal_item.h"
#include "game/data/prize.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"

using marrowtide::data::EnemyModel;
using marrowtide::data::EquipData;
using marrowtide::data::Install;
using marrowtide::data::ItemData;
using marrowtide::data::Job;
using marrowtide::data::MedalItem;
using marrowtide::data::Prize;
using marrowtide::data::ShipInChipModel;
using marrowtide::data::SugorokuItem;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;

namespace {

template <class T>
Array<Ref<T>> Table(int32_t n) {
  Array<Ref<T>> table(n);
  for (int32_t i = 0; i < n; ++i) table[i] = New<T>();
  return table;
}

std::vector<int8_t> Bytes(const Array<int8_t>& a) {
  return std::vector<int8_t>(a.begin(), a.end());
}

// A crew may be null, which makes the human a visitor; a Character or a Monster can be passed as
// well.
Ref<Human> Walker(Ref<marrowtide::game::Crew> crew) {
  auto walker = New<Human>();
  walker->SetCrew(crew);
  return walker;
}

// Holds the game object whose tables the tests save, replace and load again. Nothing here resets
// the object that CreateForTools hands out, so TearDown takes out the tables, humans and player
// that a test has put in.
class CarryOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AppData::CreateForTools();
    // SaveTakeTables writes into sysSave_, so the system save has to exist first.
    app_->InitSystemSaveData();
    app_->player_ = nullptr;
    app_->humans_ = nullptr;
  }
  void TearDown() override {
    app_->equipList_ = nullptr;
    app_->itemList_ = nullptr;
    app_->shipInChipModel_ = nullptr;
    app_->jobList_ = nullptr;
    app_->sugorokuItem_ = nullptr;
    app_->medalList_ = nullptr;
    app_->prizeList_ = nullptr;
    app_->enemyModelList_ = nullptr;
    app_->installList_ = nullptr;
    app_->humans_ = nullptr;
    app_->player_ = nullptr;
  }
  // Every carried table at its new-game state, `n` records each.
  void FreshTables(int32_t n) {
    // The records are made anew rather than reset, so a carried value found after LoadTakeTables
    // came out of the system save and not from the game before it.
    app_->equipList_ = Table<EquipData>(n);
    app_->itemList_ = Table<ItemData>(n);
    app_->shipInChipModel_ = Table<ShipInChipModel>(n);
    app_->jobList_ = Table<Job>(n);
    app_->sugorokuItem_ = Table<SugorokuItem>(n);
    app_->medalList_ = Table<MedalItem>(n);
    app_->prizeList_ = Table<Prize>(n);
    app_->enemyModelList_ = Table<EnemyModel>(n);
    app_->installList_ = Table<Install>(n);
  }
  Ref<AppData> app_;
};

// One finished game is saved and its bytes are checked. The record is then loaded three times:
// twice into one set of new tables and once more into another.
TEST_F(CarryOverTest, ANewGameInheritsWhatTheFinishedOneOwned) {
  FreshTables(3);
  // Piece 0 is in store once and worn twice, piece 1 worn once; a visitor and a monster wear
  // nothing that counts.
  app_->equipList_[0]->SetNum(1);
  app_->equipList_[0]->SetLv(3);
  app_->equipList_[0]->exp_->Set(40);
  auto person = New<Character>();
  // Piece 0 is worn in two places and piece 1 in one; -1 is an empty place and must not be used as
  // an index.
  person->equip_ = Array<int32_t>::Of({0, 1, -1, 0});
  auto list = New<java::util::Vector<Human>>();
  list->Add(Walker(person));
  list->Add(Walker(nullptr));
  list->Add(Walker(New<marrowtide::game::Monster>()));
  app_->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({list});
  app_->itemList_[2]->SetNum(4);
  // Facility 0 owned, facility 1 never owned but levelled.
  const Array<Ref<ShipInChipModel>> chips = app_->shipInChipModel_;
  // This flag marks the facility as owned. The stored record has no count, so the one copy seen
  // after loading follows from the flag.
  chips[0]->find_ = AppData::YES;
  chips[0]->lv_->Set(5);
  chips[0]->exp_->Set(70);
  chips[0]->rebuild_ = 0;
  chips[1]->lv_->Set(2);
  chips[1]->exp_->Set(9);
  chips[1]->rebuild_ = 0;
  app_->jobList_[1]->find_ = AppData::YES;
  app_->sugorokuItem_[0]->SetNum(3);
  // Medal-shop item 0 is of type 0, item 1 of type 1; neither was listed.
  app_->medalList_[1]->type_ = 1;
  for (const Ref<MedalItem>& offer : app_->medalList_) offer->isListup_ = 0;
  app_->medalList_[0]->buyCount_ = 2;
  app_->medalList_[1]->buyCount_ = 3;
  // Prizes 0 and 1 carry over, prize 2 does not; 0 and 2 were achieved.
  app_->prizeList_[0]->take_ = AppData::YES;
  app_->prizeList_[1]->take_ = AppData::YES;
  app_->prizeList_[0]->isGet_ = AppData::YES;
  app_->prizeList_[2]->isGet_ = AppData::YES;
  app_->enemyModelList_[0]->newFind_ = 1;
  // A time other than 0 marks the bonus as received. Bonus 0 has none and so keeps its new_ flag
  // after loading.
  app_->installList_[1]->getTime_->Set(1000);

  app_->SaveTakeTables();
  const Array<Array<int8_t>>& bins = app_->sysSave_->bins;
  // The block opens with a four-byte count, high byte first, followed by 16 bytes a piece: number,
  // level, and experience as eight bytes. Piece 0 has 1 in store plus 2 worn, so its number is 3.
  // Piece 2 shows the new-game values 0, 1 and 0.
  EXPECT_EQ(Bytes(bins[AppData::SYSSAVEB_EQUIP]),
            (std::vector<int8_t>{0, 0, 0, 3,                                       //
                                 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 40,  // 1 + 2 worn
                                 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,   // worn once
                                 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // After the count each facility takes 10 bytes: the owned flag, four of level, four of
  // experience and the rebuild flag. The owned flag is stored as 0 for yes and 1 for no. Facility
  // 2 shows a new one: not owned, level 1, rebuild flag 1.
  EXPECT_EQ(Bytes(bins[AppData::SYSSAVEB_CHIP]),
            (std::vector<int8_t>{0, 0, 0, 3,                     //
                                 0, 0, 0, 0, 5, 0, 0, 0, 70, 0,  //
                                 1, 0, 0, 0, 2, 0, 0, 0, 9,  0,  //
                                 1, 0, 0, 0, 1, 0, 0, 0, 0,  1}));
  EXPECT_EQ(Bytes(bins[AppData::SYSSAVEB_JOB]), (std::vector<int8_t>{0, 0, 0, 3, 1, 0, 1}));
  EXPECT_TRUE(app_->IsTakeData());

  app_->humans_ = nullptr;
  FreshTables(3);
  for (const Ref<Install>& bonus : app_->installList_) bonus->new_ = 1;
  app_->LoadTakeTables();
  // Pieces that were worn come back into the store: 1 + 2 for piece 0, 0 + 1 for piece 1.
  EXPECT_EQ(app_->equipList_[0]->GetNum(), 3);
  EXPECT_EQ(app_->equipList_[0]->GetLv(), 3);
  EXPECT_EQ(app_->equipList_[0]->exp_->Get(), 40);
  EXPECT_EQ(app_->equipList_[1]->GetNum(), 1);
  EXPECT_EQ(app_->itemList_[2]->GetNum(), 4);
  EXPECT_EQ(app_->shipInChipModel_[0]->GetNum(), 1);
  EXPECT_EQ(app_->shipInChipModel_[0]->find_, AppData::YES);
  EXPECT_EQ(app_->shipInChipModel_[0]->GetLv(), 5);
  EXPECT_EQ(app_->shipInChipModel_[0]->exp_->Get(), 70);
  EXPECT_EQ(app_->shipInChipModel_[0]->rebuild_, 0);
  // The facility never owned gains no copy, but takes its level, experience and rebuild flag.
  EXPECT_EQ(app_->shipInChipModel_[1]->GetNum(), 0);
  EXPECT_EQ(app_->shipInChipModel_[1]->find_, AppData::NO);
  EXPECT_EQ(app_->shipInChipModel_[1]->GetLv(), 2);
  EXPECT_EQ(app_->shipInChipModel_[1]->exp_->Get(), 9);
  EXPECT_EQ(app_->shipInChipModel_[1]->rebuild_, 0);
  EXPECT_EQ(app_->sugorokuItem_[0]->GetNum(), 3);
  // A medal-shop item of type 0 is always listed.
  app_->medalList_[1]->type_ = 1;
  // A new item starts at type 0, so the first load listed item 1 too. With its type set to 1, this
  // second load puts the stored 0 back.
  app_->LoadTakeTables();
  EXPECT_EQ(app_->medalList_[0]->isListup_, 1);
  EXPECT_EQ(app_->medalList_[1]->isListup_, 0);
  EXPECT_EQ(app_->medalList_[0]->buyCount_, 2);
  EXPECT_EQ(app_->medalList_[1]->buyCount_, 3);
  // Only the prizes that carry over take their state, and an achieved one shows as taken.
  FreshTables(3);
  app_->prizeList_[0]->take_ = AppData::YES;
  app_->prizeList_[1]->take_ = AppData::YES;
  for (const Ref<Install>& bonus : app_->installList_) bonus->new_ = 1;
  app_->LoadTakeTables();
  const Array<Ref<Prize>> prizes = app_->prizeList_;
  EXPECT_EQ(prizes[0]->isGet_, AppData::YES);
  EXPECT_EQ(prizes[0]->new_, 1);
  EXPECT_EQ(prizes[0]->find_, AppData::YES);
  EXPECT_EQ(prizes[0]->groupOpen_, AppData::YES);
  EXPECT_EQ(prizes[1]->isGet_, AppData::NO);
  EXPECT_EQ(prizes[1]->find_, AppData::NO);
  EXPECT_EQ(prizes[2]->isGet_, AppData::NO) << "prize 2 does not carry over";
  EXPECT_EQ(app_->enemyModelList_[0]->newFind_, 1);
  EXPECT_EQ(app_->enemyModelList_[0]->new_, 1);
  EXPECT_EQ(app_->enemyModelList_[1]->newFind_, 0);
  EXPECT_EQ(app_->enemyModelList_[1]->new_, 0);
  EXPECT_EQ(app_->installList_[1]->getTime_->Get(), 1000);
  EXPECT_EQ(app_->installList_[1]->new_, 0) << "a received bonus is no longer new";
  EXPECT_EQ(app_->installList_[0]->new_, 1);
}

// The stored count and the table's length may differ either way. Of 300 records a table of 280
// drops the last 20; with 2 records for 3 places the third keeps its new-game values. A count of
// 300 also needs more than one byte: 0, 0, 1, 44.
TEST_F(CarryOverTest, EachTableTakesAsManyStoredRecordsAsItHas) {
  struct Case {
    int32_t stored;
    int32_t table;
  };
  for (const Case c : {Case{300, 280}, Case{2, 3}}) {
    FreshTables(c.stored);
    for (const Ref<EquipData>& piece : app_->equipList_) {
      piece->SetNum(1);
      piece->SetLv(2);
    }
    for (const Ref<ItemData>& item : app_->itemList_) item->SetNum(5);
    app_->SaveTakeTables();
    FreshTables(c.table);
    app_->LoadTakeTables();
    for (int32_t i = 0; i < c.table; ++i) {
      const bool carried = i < c.stored;
      EXPECT_EQ(app_->equipList_[i]->GetNum(), carried ? 1 : 0) << c.stored << " into " << i;
      EXPECT_EQ(app_->equipList_[i]->GetLv(), carried ? 2 : 1) << c.stored << " into " << i;
      EXPECT_EQ(app_->itemList_[i]->GetNum(), carried ? 5 : 0) << c.stored << " into " << i;
    }
  }
}

// SaveNextGame stores the medals and the time first and the player's own part after them. The
// player made here makes that later part throw, so the system save shows how far the call came.
TEST_F(CarryOverTest, TheStoredMedalsAndTimeComeBeforeThePlayersRecord) {
  Ptr<marrowtide::system::coin::MyCoin> wallet = marrowtide::system::coin::MyCoin::GetInstance();
  // The wallet is shared, so it is started at nothing. The 7 added next is then the whole balance
  // and is stored as 0, 0, 0, 7.
  wallet->NewGame(0);
  wallet->AddCoin(7, marrowtide::system::coin::MyCoin::LOGTYPE_GAME, Array<int32_t>(0));
  app_->player_ = New<marrowtide::game::Player>();
  // Set to 0 so that a time above 0 must come from this call, even though the call fails.
  app_->sysSave_->lngs[AppData::SYSSAVEL_TAKE_DATA_SAVE_TIME] = 0;
  // The player's part is the player's own: a play-through without its net battles cannot write it.
  EXPECT_THROW(app_->SaveNextGame(), Exception);
  EXPECT_GT(app_->sysSave_->lngs[AppData::SYSSAVEL_TAKE_DATA_SAVE_TIME], 0);
  EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_ADD_TAKE_SAVE_DATA], 0);
  EXPECT_EQ(Bytes(app_->sysSave_->bins[AppData::SYSSAVEB_TAKE_MEDAL]),
            (std::vector<int8_t>{0, 0, 0, 7}));
}

// A carry-over player record with no farm entries or one egg on the farm, up to and past its play
// seconds.
Array<int8_t> PlayerRecord(bool farmEntry, int32_t cut = 0) {
  // Without a farm entry the record is 85 bytes: 25 up to and including the farm count, 52 of
  // further numbers, the play seconds at bytes 77 to 80, and one last int. The other numbers all
  // differ from 3600, so a reader that is one field off returns something else.
  auto bytes = New<java::io::ByteArrayOutputStream>();
  auto os = New<java::io::DataOutputStream>(bytes);
  for (int32_t i = 0; i < 4; ++i) os->WriteInt(i + 1);
  os->WriteByte(1);
  os->WriteInt(9);
  os->WriteInt(farmEntry ? 1 : 0);
  if (farmEntry) {
    marrowtide::ext::util::Lib::WriteIntArray(os, Array<int32_t>::Of({0, 2}));
    marrowtide::game::Egg::CreateEgg(1)->Save(os);
  }
  for (int32_t i = 0; i < 6; ++i) os->WriteInt(-i);
  os->WriteLong(11);
  os->WriteLong(12);
  os->WriteInt(13);
  os->WriteLong(14);
  os->WriteInt(3600);
  os->WriteInt(77);
  Array<int8_t> all = bytes->ToByteArray();
  Array<int8_t> part(all.Length() - cut);
  for (int32_t i = 0; i < part.Length(); ++i) part[i] = all[i];
  return part;
}

int32_t PlayTime(Ptr<AppData> app, const Array<int8_t>& record) {
  return app->GetTakeDataPlayTime(
      New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(record)));
}

TEST_F(CarryOverTest, ThePlayTimeOfAStoredPlayerIsReadOrIsZero) {
  EXPECT_EQ(PlayTime(app_, PlayerRecord(false)), 3600);
  // Of the 85 bytes 79 are left, which holds two of the four bytes of the seconds. The reader
  // answers 0 rather than passing on the end-of-data failure.
  EXPECT_EQ(PlayTime(app_, PlayerRecord(false, 6)), 0) << "cut inside the play seconds";
  EXPECT_EQ(PlayTime(app_, Array<int8_t>(0)), 0);
  // An egg on the farm is read past by the egg.
  EXPECT_EQ(PlayTime(app_, PlayerRecord(true)), 3600);
}

}  // namespace
