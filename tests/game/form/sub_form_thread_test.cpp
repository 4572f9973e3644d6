// The sub-screen's worker thread: the row's body runs on it, a failure is recorded with its
// state, the thread clears itself last, and nothing stays alive afterwards.

#include <gtest/gtest.h>

#include "game/form/sub_form.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {
namespace {

// A type with a worker row of its own; the table is reset after each test.
constexpr int32_t WORKER_TYPE = SubForm::TYPE_CLEARPOINT;

void WaitForEnd(Ptr<SubForm> form) {
  for (int32_t i = 0; i < 500 && form->th_.Get() != nullptr; ++i) java::lang::JThread::Sleep(10);
}

class SubFormThreadTest : public ::testing::Test {
 protected:
  void TearDown() override { SubFormScreens::Reset(); }
};

TEST_F(SubFormThreadTest, TheBodyWritesItsResultAndTheThreadClearsItselfLast) {
  SubFormScreens::Set(WORKER_TYPE, SubFormScreen{.worker = [](Ptr<SubForm> form) {
                        Ptr<java::util::ValueBox<String>> code =
                            Cast<java::util::ValueBox<String>>(form->thArguments_.Get());
                        form->thResult_.Set(New<java::util::ValueBox<String>>(
                            code->Value() + String::FromInt(form->thMode_)));
                        form->threadState_ = SubForm::THSTATE_SUCCESS;
                      }});
  Collect();
  const int64_t before = LiveObjects();
  {
    Ref<SubForm> form = New<SubForm>(WORKER_TYPE);
    form->ThreadStart(SubForm::MIGRATION_THREAD_STATE, New<java::util::ValueBox<String>>(u"AB"));
    WaitForEnd(form);
    EXPECT_EQ(form->th_.Get(), nullptr);
    EXPECT_EQ(form->threadState_, SubForm::THSTATE_SUCCESS);
    EXPECT_EQ(Cast<java::util::ValueBox<String>>(form->thResult_.Get())->Value(), String(u"AB3"));
  }
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

TEST_F(SubFormThreadTest, AFailingBodyEndsInTheFailureStateAndACancelledCodeStartsNothing) {
  SubFormScreens::Set(WORKER_TYPE, SubFormScreen{.worker = [](Ptr<SubForm>) {
                        throw IOException(u"no connection");
                      }});
  Ref<SubForm> form = New<SubForm>(WORKER_TYPE);
  form->OnMigrationCodeEntered(nullptr);
  EXPECT_EQ(form->processStep_, 0);
  EXPECT_EQ(form->threadState_, SubForm::THSTATE_NONE);
  form->OnMigrationCodeEntered(u"1234");
  EXPECT_EQ(form->processStep_, 1);
  WaitForEnd(form);
  EXPECT_EQ(form->th_.Get(), nullptr);
  EXPECT_EQ(form->threadState_, SubForm::THSTATE_FAILURE);
  EXPECT_EQ(form->thMode_, SubForm::MIGRATION_THREAD_READ);
}

}  // namespace
}  // namespace marrowtide::form
