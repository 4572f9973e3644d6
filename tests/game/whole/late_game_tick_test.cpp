// The late game's tick keeps its course: the save kept at the campaign's end, continued by touch
// and grown as the late game's benchmark grows it (bench/game/support/late_game.h: the ship at
// its largest and fitted out, a crew of hundreds housed and at work, the farm full, the port's
// lots built with shops at their top level and its merchants rested), then ticked
// thousands of times from fixed seeds. Every few ticks the save records of the player (ships,
// storeys and their facilities, goods, money) and of every walker (where it stands, its
// commands and their progress, its crew member's figures) are folded into one digest, which must
// equal the digest of the tick as it stood when it was written down. A change meant to make the
// tick cheaper must leave it as it is; a change to what the crew do changes it, and then the new
// digest, which the failure prints, is written down here with the reason.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/game/support/late_game.h"
#include "game/field/game_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/command_queue.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "tests/game/whole/grown_late_game.h"
#include "tests/game/whole/whole_game.h"

namespace {

using marrowtide::form::GameForm;
using marrowtide::main::AppData;

// The seed of both of the game's generators once the late game is grown.
constexpr int64_t SEED = 29;
// The records are folded in once in this many ticks.
constexpr int32_t FOLD_TICKS = 50;

// FNV-1a, 64 bits, over bytes.
class Digest {
 public:
  void Add(const Array<int8_t>& bytes) {
    for (int32_t i = 0; i < bytes.Length(); i++) {
      value_ = (value_ ^ static_cast<uint8_t>(bytes[i])) * 1099511628211ULL;
    }
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  uint64_t value_ = 14695981039346656037ULL;
};

// The player's record and every walker's, as the slot save writes them.
void Fold(Digest& digest) {
  Ptr<AppData> app = AppData::GetInstance();
  auto bytes = New<java::io::ByteArrayOutputStream>();
  auto out = New<java::io::DataOutputStream>(bytes);
  app->player_->Save(out);
  for (const Ref<java::util::Vector<marrowtide::game::Human>>& list : app->humans_) {
    if (list == nullptr) continue;
    out->WriteInt(list->Size());
    for (int32_t i = 0; i < list->Size(); i++) list->ElementAt(i)->Save(out);
  }
  digest.Add(bytes->ToByteArray());
}

// The values of one run: "late-game" closes what opens over the continued field and then grows
// the late game with `figures` crew members ("grown"); "late-ticks" ticks it `ticks` times and
// gives the digest; "at-work" tells whether the crew are busy, "port-at-work" whether some of
// them are ashore and the port's merchants are out.
void AddLateGameValues(scenario::Driver& driver, int figures, int32_t ticks) {
  driver.AddValue("late-game",
                  [figures] { return whole_test::GrowTheLateGameOnTheField(figures, SEED); });
  driver.AddValue("late-ticks", [ticks] {
    Ptr<GameForm> field = AppData::GetInstance()->frmGame_;
    Digest digest;
    for (int32_t tick = 1; tick <= ticks; tick++) {
      field->_update(0, true);
      if (tick % FOLD_TICKS == 0) Fold(digest);
    }
    return digest.Hex();
  });
  // Whether nine in ten of the crew have a command under way, as the late game's crew do.
  driver.AddValue("at-work", [figures] {
    bench_game::CrewAtWork work;
    work.Sample();
    return std::string(work.busy_ * 10 >= figures * 9 ? "yes" : "no");
  });
  driver.AddValue("port-at-work", [] {
    bench_game::CrewAtWork work;
    work.Sample();
    return std::string(work.ashore_ > 0 && work.merchants_ > 0 ? "yes" : "no");
  });
}

// "decide-when-emptied": whether walkers at work whose queues somebody else empties between two
// ticks decide at the second one, each way a queue can be emptied, a few walkers at a time and
// more at once than the queues' log of those gone empty notes. A walker that decides queues its
// next job, changes its state or, at its normal work, shows itself again; one that does not, with
// nothing to run, does none of these.
void AddEmptiedValue(scenario::Driver& driver) {
  driver.AddValue("decide-when-emptied", [] {
    using marrowtide::game::CommandQueue;
    using marrowtide::game::Human;
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<GameForm> field = app->frmGame_;
    Ptr<java::util::Vector<Human>> list = app->humans_[0];
    struct Way {
      const char* name;
      int32_t walkers;
      std::function<void(Human&)> empty;
    };
    const auto removeAll = [](Human& h) { h.script_->RemoveAllElements(); };
    const Way ways[] = {
        {"removing all", 3, removeAll},
        {"removing one by one", 3,
         [](Human& h) {
           while (h.script_->Size() > 0) h.script_->RemoveElementAt(0);
         }},
        {"a new queue", 3, [](Human& h) { h.script_.Renew(); }},
        {"dropping every job", 3, [](Human& h) { h.Clear(); }},
        {"more than the log notes", 3 * CommandQueue::EMPTIED_KEPT, removeAll},
    };
    // Until the crew are back from the port's shops at their normal work.
    for (int32_t tick = 0; tick < 1000; tick++) field->_update(0, true);
    std::string failed;
    for (const Way& way : ways) {
      // Long enough for the walkers' queues to be seen holding commands.
      for (int32_t tick = 0; tick < 20; tick++) field->_update(0, true);
      std::vector<Human*> chosen;
      for (int32_t i = 0; i < list->Size() && static_cast<int32_t>(chosen.size()) < way.walkers;
           i++) {
        Ptr<Human> h = list->ElementAt(i);
        if (h->state_ == Human::STATE_NORMAL && h->script_->Size() > 0 && h->map_ != nullptr &&
            h->wharfBuildAreaID_ == -1) {
          chosen.push_back(h.Get());
        }
      }
      if (static_cast<int32_t>(chosen.size()) < way.walkers) return std::string("too few at work");
      for (Human* h : chosen) {
        way.empty(*h);
        h->hide_ = 0;
      }
      field->_update(0, true);
      for (Human* h : chosen) {
        const bool decided =
            h->script_->Size() > 0 || h->state_ != Human::STATE_NORMAL || h->hide_ == 1;
        if (!decided) failed += std::string(way.name) + ": walker " + std::to_string(h->id_) + "; ";
      }
    }
    return failed.empty() ? std::string("yes") : failed;
  });
}

struct Course {
  int figures;
  int32_t ticks;
  const char* digest;
};

TEST(LateGameTick, TheGrownCrewKeepsItsCourseTickByTick) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "thousands of ticks of hundreds of walkers are the release build's to check";
#endif
  // The digests of the campaign's end as the chain of lands played by touch from the title keeps
  // it. The crew of 200 moved when the jobs above tier F came to name the better hammock rooms
  // as their bedrooms: its hands of those tiers rebuild their rooms into them. Both moved
  // when the port where the ship lies was built up: hands now go ashore to gather supplies, and
  // the port's merchants come aboard to the staffed shops. Both moved again when the chain came
  // to buy the crew's beds, the brig and a galley in the straits and to hand its captives over
  // at home: the campaign's end holds other gold, rooms and work, and its crew sleep and work.
  for (const Course& course :
       {Course{200, 3000, "5a918ebcac88035b"}, Course{800, 2000, "05af9cbec7a7daa2"}}) {
    const std::string name = "late-" + std::to_string(course.figures);
    const int status = whole_test::InChild([&] {
      const scenario::Result result = whole_test::Play(
          name,
          std::string(whole_test::CONTINUE_BY_TOUCH) + "until 3000 late-game grown\n" +
              "frames 100\n"
              "expect at-work yes\n"
              "expect late-ticks " +
              course.digest +
              "\n"
              "expect port-at-work yes\n",
          std::filesystem::path(MT_FIXTURES_DIR) / "campaign" / "whale_graveyard",
          [&](scenario::Driver& driver) {
            AddLateGameValues(driver, course.figures, course.ticks);
          });
      std::cout << result.Report();
      return result.passed;
    });
    EXPECT_EQ(status, 0) << name;
  }
}

// The walkers' decisions are not asked of those whose queues hold commands; a queue that
// somebody else empties between ticks is noticed.
TEST(LateGameTick, AWalkerWhoseQueueIsEmptiedDecidesAtTheNextTick) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the grown late game is the release build's to play";
#endif
  const int status = whole_test::InChild([&] {
    const scenario::Result result =
        whole_test::Play("late-emptied",
                         std::string(whole_test::CONTINUE_BY_TOUCH) +
                             "until 3000 late-game grown\n"
                             "frames 100\n"
                             "expect decide-when-emptied yes\n",
                         std::filesystem::path(MT_FIXTURES_DIR) / "campaign" / "whale_graveyard",
                         [&](scenario::Driver& driver) {
                           AddLateGameValues(driver, 200, 0);
                           AddEmptiedValue(driver);
                         });
    std::cout << result.Report();
    return result.passed;
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
