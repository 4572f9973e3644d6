// The frame-driven task tree: chains, child chains, the frame checker and the saved form.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "library/app/task.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/i_serializable.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"
#include "library/util/reflection.h"

namespace selka::tessel::task {
namespace {

using ui::Id;

// The id also serves as the task's one int argument, and no name is registered for it, so a task
// made here prints as "Unknown(1)" when its id is 1.
Ref<Task> Make(int32_t id) { return New<Task>(New<Id>(id), Array<int32_t>::Of({id})); }

// Records every callback as "id@frame" and finishes a task when its id is in `finishAt` at that
// frame (or at any frame for −1).
struct Script {
  std::vector<std::string> calls;
  // Keyed by task id. {1, 2} ends task 1 in the call where its Frame is 2; a task with no entry is
  // never finished by this script and keeps running.
  std::map<int32_t, int32_t> finishAt;
  // Optional hook that runs after the call is recorded and before `finishAt` is looked up, so
  // whatever it adds to the tree comes later in the record.
  std::function<void(Ptr<TaskController>, Ptr<Task>)> extra;

  // The returned callback holds a plain pointer to this Script, so the Script must outlive every
  // Update of the controller using it. The tests declare the Script first, which makes it the last
  // to be destroyed.
  TaskController::DoTaskDelegate Delegate() {
    return [this](Ptr<TaskController> c, Ptr<Task> t, bool& finish) {
      calls.push_back(std::to_string(t->Id->Value) + "@" + std::to_string(t->Frame));
      if (extra) extra(c, t);
      const auto at = finishAt.find(t->Id->Value);
      if (at != finishAt.end() && (at->second == -1 || at->second == t->Frame)) finish = true;
    };
  }
  // Joins the recorded calls with single spaces and empties the record, so each expectation covers
  // just the frames run since the previous Take.
  std::string Take() {
    std::string text;
    for (const std::string& c : calls) text += (text.empty() ? "" : " ") + c;
    calls.clear();
    return text;
  }
};

// Config::PRINT is static and outlives a single test, so its old value is saved before it is
// switched on and put back afterwards.
class TaskTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    print_ = common::cfg::Config::PRINT;
    common::cfg::Config::PRINT = true;
  }
  void TearDown() override {
    common::cfg::Config::PRINT = print_;
    Collect();
  }
  bool print_ = false;
};

TEST_F(TaskTreeTest, AChainRunsItsTasksOneAfterAnother) {
  // Asked for before the count so that an object made on the first use of the empty id is already
  // part of `live` and does not look like a leak later.
  ui::Id::Empty();
  Collect();
  // The inner block drops the script, the controller and the tasks before the second count, so the
  // two totals can be compared exactly.
  const int64_t live = LiveObjects();
  {
    Script script;
    script.finishAt = {{1, 2}, {2, -1}};
    Ref<TaskController> c = New<TaskController>(script.Delegate());
    c->Add(Make(1));
    c->Add(Make(2));
    EXPECT_EQ(c->GetTotal(), 2);
    c->Update();
    c->Update();
    EXPECT_EQ(script.Take(), "1@0 1@1");
    // A finishes at its frame 2, and B starts in that same frame at its frame 0.
    c->Update();
    EXPECT_EQ(script.Take(), "1@2 2@0");
    EXPECT_TRUE(c->Empty());
  }
  Collect();
  EXPECT_EQ(LiveObjects(), live) << "a task and its frame checker hold no cycle";
}

// A task that has not run yet has Frame −1; the first Update brings it to 0. After BeginInsert
// with no insertion point set, task 0 goes in front of 1 and 3, while Last() still answers 3.
TEST_F(TaskTreeTest, InsertionGoesAfterTheInsertionPointOrToTheHead) {
  Ref<TaskController> c = New<TaskController>();
  c->Add(Make(1));
  Ref<Task> three = Make(3);
  c->Add(three);
  c->BeginInsert();
  c->Add(Make(0));
  EXPECT_EQ(c->ToString(), String(u"[0] [Unknown(0),Frame=-1] \n[1] [Unknown(1),Frame=-1] \n"
                                  u"[2] [Unknown(3),Frame=-1] "));
  EXPECT_EQ(c->FirstId()->Value, 0);
  EXPECT_EQ(c->Last(), three);
}

TEST_F(TaskTreeTest, ChildChainsRunSideBySideAndHoldTheirParent) {
  Script script;
  // Task 2 has no entry, so it stays alive after it starts. Task 20 needs two frames, which is
  // what keeps parent 1 in place for the second Update.
  script.finishAt = {{10, 0}, {11, -1}, {20, 1}, {1, -1}};
  Ref<TaskController> c = New<TaskController>(script.Delegate());
  c->Add(Make(1));
  c->BeginChilds();
  c->Add(Make(10));
  c->Add(Make(11));
  c->EndChilds();
  c->BeginChilds();
  c->Add(Make(20));
  c->EndChilds();
  c->Add(Make(2));
  // The empty heads finish at once; 10 finishes and 11 follows in the same frame; the parent's
  // own callback sets finish but it stays until 20 is done.
  c->Update();
  EXPECT_EQ(script.Take(), "10@0 11@0 20@0 1@0");
  // Parent 1 has finished by its own callback but still holds its place for task 20; from then on
  // it reports the empty id, −1, and is not called again.
  EXPECT_EQ(c->FirstId()->Value, -1);
  c->Update();
  EXPECT_EQ(script.Take(), "20@1 2@0") << "the parent ends with its last child, uncalled";
}

// With no task to hang the children on, BeginChilds supplies a placeholder with the empty id.
// GetTotal is 1 because it counts the placeholder and not the two tasks in its child chain.
TEST_F(TaskTreeTest, ChildChainsOnAnEmptyControllerHangUnderAnEmptyTask) {
  Script script;
  script.finishAt = {{1, 0}};
  Ref<TaskController> c = New<TaskController>(script.Delegate());
  c->BeginChilds();
  c->Add(Make(1));
  c->Add(Make(2));
  c->EndChilds();
  EXPECT_EQ(c->GetTotal(), 1);
  EXPECT_EQ(c->FirstId()->Value, -1);
  ASSERT_EQ(c->First()->Childs.size(), 1u);
  c->Update();
  EXPECT_EQ(script.Take(), "1@0 2@0");
  EXPECT_FALSE(c->Empty());
  // Task 2 had no entry during the first Update and so survived its frame 0. With −1 it ends at
  // its next call, frame 1, and the placeholder ends along with it.
  script.finishAt[2] = -1;
  c->Update();
  EXPECT_EQ(script.Take(), "2@1");
  EXPECT_TRUE(c->Empty());
}

TEST_F(TaskTreeTest, RemovedTasksAndTasksWithoutACallbackEndOnceTheirChildrenAreDone) {
  Script script;
  Ref<TaskController> c = New<TaskController>(script.Delegate());
  Ref<Task> one = Make(1);
  c->Add(one);
  c->Update();
  // Removal does not call the task back: the second Update ends it, and the record for both frames
  // holds the single call "1@0".
  c->Remove(one);
  c->Update();
  EXPECT_EQ(script.Take(), "1@0");
  EXPECT_TRUE(c->Empty());

  // With no delegate nothing can hold a task open, so task 1, its child 5 and its successor 2 all
  // end within one Update.
  Ref<TaskController> bare = New<TaskController>();
  bare->Add(Make(1));
  bare->BeginChilds();
  bare->Add(Make(5));
  bare->EndChilds();
  bare->Add(Make(2));
  bare->Update();
  EXPECT_TRUE(bare->Empty()) << "every task ends on its first run";
}

TEST_F(TaskTreeTest, ChildrenOpenedByTheCallbackStartInTheSameFrame) {
  Script script;
  script.finishAt = {{5, -1}};
  script.extra = [](Ptr<TaskController> c, Ptr<Task> t) {
    // The Frame test lets just the first call open a child chain. Task 5 finishes at its frame 0,
    // and the parent is then called again inside the same Update with Frame 1; without the test
    // that call would open another chain.
    if (t->Id->Value == 1 && t->Frame == 0) {
      c->BeginChilds();
      c->Add(Make(5));
      c->EndChilds();
    }
  };
  Ref<TaskController> c = New<TaskController>(script.Delegate());
  c->Add(Make(1));
  c->Update();
  EXPECT_EQ(script.Take(), "1@0 5@0 1@1");
}

// The child chain of task 1 is searched before the task that follows 1, so the nested 7 is found
// ahead of the outer one. SearchAll keeps the same order, and an id that is nowhere in the tree
// gives null.
TEST_F(TaskTreeTest, SearchGoesDepthFirst) {
  Ref<TaskController> c = New<TaskController>();
  c->Add(Make(1));
  c->BeginChilds();
  Ref<Task> inner = Make(7);
  c->Add(inner);
  c->EndChilds();
  Ref<Task> outer = Make(7);
  c->Add(outer);
  EXPECT_EQ(c->Search(7), inner);
  EXPECT_EQ(c->Search(9), nullptr);
  const std::vector<Ref<Task>> all = c->SearchAll(7);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], inner);
  EXPECT_EQ(all[1], outer);
}

TEST_F(TaskTreeTest, AFailingCallbackIsLoggedAndPassesOn) {
  Ref<TaskController> c = New<TaskController>(
      [](Ptr<TaskController>, Ptr<Task>, bool&) { throw IllegalStateException(u"broken"); });
  c->Add(Make(1));
  // Capturing has to start before Update, since the text is written while the exception passes
  // through. The logged Frame=0 shows that the counter had already moved on from −1 when the
  // callback threw.
  testing::internal::CaptureStderr();
  EXPECT_THROW(c->Update(), IllegalStateException);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("タスクの実行に失敗しました:[Unknown(1),Frame=0]  : "), std::string::npos)
      << log;
  // The insertion point was cleared: a new task goes to the end of the chain.
  c->Add(Make(2));
  EXPECT_EQ(c->Last()->Id->Value, 2);
}

TEST_F(TaskTreeTest, TheFrameCheckerCutsALifeIntoSpans) {
  std::vector<std::string> seen;
  Ref<TaskController> c = New<TaskController>([&](Ptr<TaskController>, Ptr<Task> t, bool& finish) {
    // Spans follow one another in the order they are asked for, and each counts its own frames
    // from 0. That makes 1 start + 30 "a" + 20 "b" + 1 end = 52 entries, with "b0" at index 31.
    // Reordering these calls would move the spans.
    TaskFrameChecker& check = t->FrameChecker();
    if (check.Check(0)) seen.push_back("start");
    if (check.Check(30)) seen.push_back("a" + std::to_string(check.Frame));
    if (check.Check(20)) seen.push_back("b" + std::to_string(static_cast<int32_t>(check)));
    if (check.End(0)) seen.push_back("end");
    // Asked last, once every span of the life has been stated in this frame.
    finish = check.IsFinished();
  });
  c->Add(Make(1));
  // The limit of 60 leaves room for the 50 frames of the two long spans and stops the loop if the
  // checker never reports its end.
  for (int i = 0; i < 60 && !c->Empty(); ++i) c->Update();
  ASSERT_EQ(seen.size(), 52u);
  EXPECT_EQ(seen[0], "start");
  EXPECT_EQ(seen[1], "a0");
  EXPECT_EQ(seen[30], "a29");
  EXPECT_EQ(seen[31], "b0");
  EXPECT_EQ(seen[50], "b19");
  EXPECT_EQ(seen[51], "end");
}

// An option that writes itself, made again by its registered name.
class Cargo : public Object, public util::ISerializable {
 public:
  int32_t weight = 0;
  void Serialize(Ptr<java::io::OutputStream> s) override { util::StreamUtil::WriteInt(s, weight); }
  // Must read exactly what Serialize writes, here one int, or whatever follows the option in the
  // stream is read out of step.
  void Deserialize(Ptr<java::io::InputStream> s) override { weight = util::StreamUtil::ReadInt(s); }
};

TEST_F(TaskTreeTest, ASavedTreeComesBackWholeWithoutItsCallbacks) {
  util::reflection::TypeInfo cargoType = util::reflection::TypeBuilder<Cargo>("test.Cargo").Build();
  util::reflection::ModuleInfo module{"test", {&cargoType}};
  // The registry is given the address of a local, so the module has to be removed again before
  // this test returns. It must stay registered through Deserialize, which makes the Cargo again by
  // name.
  util::reflection::Registry::AddModule(&module);

  Ref<TaskController> c = New<TaskController>();
  Ref<Cargo> cargo = New<Cargo>();
  cargo->weight = 42;
  // The values are picked to show losses: 1 << 40 does not fit in 32 bits, the first string is not
  // ASCII, and the second is null and must not come back as an empty one.
  Ref<Task> first =
      New<Task>(New<Id>(3), Array<int32_t>::Of({1, 2}), Array<int64_t>::Of({1LL << 40}),
                Array<float>::Of({0.5f}), Array<String>::Of({u"帆", String()}), cargo);
  first->Frame = 4;
  first->Count = 6;
  first->Paint = New<Task::PaintInfo>(true);
  // SetSeb(8, 2) puts 8 in Seb and 2 in Frame. Render is set on purpose, so that finding it empty
  // after loading means something.
  first->Paint->SetSeb(8, 2)
      ->SetArgs(Array<int32_t>::Of({9}))
      ->SetRender([](Ptr<ui::Graphics>, float, float, float, int32_t, int32_t) {});
  first->Paint->Pos = type::PointF(1, 2, 3);
  c->Add(first);
  c->BeginChilds();
  c->Add(Make(5));
  c->EndChilds();
  c->Add(Make(6));

  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  c->Serialize(out);
  Ref<TaskController> back = New<TaskController>();
  back->Deserialize(New<java::io::ByteArrayInputStream>(out->ToByteArray()));
  util::reflection::Registry::RemoveModule("test");

  EXPECT_EQ(back->ToString(), c->ToString());
  Ptr<Task> t = back->First();
  EXPECT_EQ(t->Count, 6);
  EXPECT_EQ(t->GetI(1), 2);
  EXPECT_EQ(t->L[0].Value(), 1LL << 40);
  EXPECT_EQ(t->F[0], 0.5f);
  EXPECT_EQ(t->S[0], String(u"帆"));
  EXPECT_TRUE(t->S[1].IsNull());
  ASSERT_TRUE(Is<Cargo>(t->Opt));
  EXPECT_EQ(Cast<Cargo>(t->Opt)->weight, 42);
  EXPECT_EQ(t->Paint->Pos, type::PointF(1, 2, 3));
  EXPECT_EQ(t->Paint->Seb, 8);
  EXPECT_EQ(t->Paint->Frame, 2);
  EXPECT_EQ(t->Paint->Args[0], 9);
  EXPECT_TRUE(t->Paint->AutoReset);
  EXPECT_FALSE(t->Paint->Render) << "the drawing callback is not saved";
  ASSERT_EQ(t->Childs.size(), 1u);
  // A child chain begins with an empty head task, so the first task added to it is the head's
  // Next.
  EXPECT_EQ(t->Childs[0]->Next->Id->Value, 5);
  EXPECT_EQ(t->Next->Id->Value, 6);
  EXPECT_FALSE(back->DoTask);
}

TEST_F(TaskTreeTest, ASavedTreeWithADamagedChildCountIsRefused) {
  Ref<TaskController> c = New<TaskController>();
  c->Add(Make(1));
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  c->Serialize(out);
  Array<int8_t> bytes = out->ToByteArray();
  // The child count sits before the last byte (no paint information).
  const int32_t at = bytes.Length() - 5;
  bytes[at] = 0x7f;
  Ref<TaskController> back = New<TaskController>();
  EXPECT_THROW(back->Deserialize(New<java::io::ByteArrayInputStream>(bytes)),
               IllegalArgumentException);
}

}  // namespace
}  // namespace selka::tessel::task
