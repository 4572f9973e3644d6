// A crew member inside another record: the kind in front brings back a character or a monster
// with its own record whole, and an entry of another kind is refused in the caller's words.

#include "game/model/player/crew_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ids/save_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/monster.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/property.h"
#include "tests/game/model/actors/crew_tables.h"
#include "tests/support/record_bytes.h"

using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Monster;
using marrowtide::game::ReadCrewEntry;
using marrowtide::game::WriteCrewEntry;
using test_support::Reader;
using test_support::Same;
using test_support::Written;

namespace {

TEST(CrewEntryTest, EachKindComesBackAsItselfWithTheSameRecordAndTheStreamReadToItsEnd) {
  Ptr<crew_tables::AppData> app = crew_tables::Install();
  // A save of the current layout, whose monsters keep their flag bytes.
  app->save_->ints[marrowtide::main::SaveIds::SAVEI_ADD_SAVE_DATA] = 0;
  Ref<Crew> person = crew_tables::MakePerson(3);
  Ref<Crew> monster = New<Monster>(app->enemyModelList_[1], 4, 1);
  for (const Ref<Crew>& crew : {person, monster}) {
    const Array<int8_t> entry = Written([&](auto os) {
      WriteCrewEntry(os, crew);
      os->WriteInt(77);
    });
    Ref<java::io::DataInputStream> in = Reader(entry);
    Ref<Crew> back = ReadCrewEntry(in, u"crew type ");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Type(), crew->Type());
    EXPECT_EQ(Is<Character>(back), Is<Character>(crew));
    EXPECT_TRUE(
        Same(Written([&](auto os) { back->Save(os); }), Written([&](auto os) { crew->Save(os); })));
    EXPECT_EQ(in->ReadInt(), 77) << crew->Type();
  }
}

TEST(CrewEntryTest, AnotherKindIsRefusedWithTheCallersWordsAndTheKindRead) {
  crew_tables::Install();
  const Array<int8_t> entry = Written([](auto os) { os->WriteInt(7); });
  try {
    ReadCrewEntry(Reader(entry), u"a prisoner of unknown kind ");
    FAIL() << "an entry of kind 7 was read";
  } catch (const IOException& e) {
    EXPECT_NE(std::string(e.what()).find("a prisoner of unknown kind 7"), std::string::npos)
        << e.what();
  }
}

}  // namespace
