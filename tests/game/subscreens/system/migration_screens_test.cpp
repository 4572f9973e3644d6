// The data transfer's worker against the loopback service: a game sent and received again, and
// the packets that must not replace this device's saves nor tell the service that the transfer
// is complete.

#include <gtest/gtest.h>

#include <string>

#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/main/entry.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "library/app/i_application.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/byte_cast.h"
#include "library/io/record_store.h"
#include "library/io/stream_util.h"
#include "tests/library/service/service_fixture.h"

namespace marrowtide::form {
namespace {

using main::AppData;
using main::SaveIds;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::StreamUtil;
using service_test::Bytes;
using service_test::ServiceTest;

// Runs the transfer worker directly on the test's thread, with a form that carries the mode and
// the code in and the state and the result out. A transfer starts from the records in the store,
// yields a code, and that code then serves to ask for the state or to read the data back. The
// fixture logs the client in before each test. The tests look at both ends: the form's thread
// state and the service's own count of the transfer, 0 while open and 1 once complete.
class MigrationScreensTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    AppData::CreateForTools();
    // A fatal failure here keeps the test body from running, so no transfer is tried without a
    // login.
    ASSERT_TRUE(client_->ConnectLogin(true, false));
  }
  static Ref<SubForm> Run(int32_t mode, const String& code) {
    Ref<SubForm> form = New<SubForm>(SubForm::TYPE_MIGRATION);
    form->thMode_ = mode;
    form->thArguments_.Set(New<java::util::ValueBox<String>>(code));
    form->threadState_ = SubForm::THSTATE_RUN;
    // Only an exception is turned into FAILURE here. SUCCESS has to come from the worker itself,
    // since the form enters it in the RUN state.
    try {
      RunMigrationThread(form);
    } catch (const Exception&) {
      form->threadState_ = SubForm::THSTATE_FAILURE;
    }
    return form;
  }
  static String Package() {
    Ptr<selka::tessel::ui::IApplication> app = selka::tessel::ui::IApplication::GetCurrentApp();
    return app == nullptr ? String(u"") : app->GetPackageName();
  }
  // A packet of the given blocks; a null block is written as missing.
  static std::string Packet(const Array<int8_t>& system, const Array<int8_t>& slot,
                            const String& package) {
    // The order is system save, first slot, package name, the same places in which the received
    // blocks are read back.
    Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
    StreamUtil::Write(os, system, true);
    StreamUtil::Write(os, slot, true);
    StreamUtil::Write(os, Bytes(package.ToUtf8()), true);
    return service_test::Text(os->ToByteArray());
  }
};

TEST_F(MigrationScreensTest, AGameSentComesBackWithItsCode) {
  // The two records hold different texts, so blocks that came back in swapped places would show.
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE, ToUnsigned(Bytes("sys")));
  RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SAVE1, ToUnsigned(Bytes("slot")));
  Ref<SubForm> sent = Run(SubForm::MIGRATION_THREAD_START, u"");
  ASSERT_EQ(sent->threadState_, SubForm::THSTATE_SUCCESS);
  const String code = Cast<java::util::ValueBox<String>>(sent->thResult_.Get())->Value();
  ASSERT_FALSE(code.IsEmpty());
  // Asking for the state must leave the transfer open: it is 0 here, and turns to 1 only after the
  // read below.
  EXPECT_EQ(Cast<java::util::ValueBox<int32_t>>(
                Run(SubForm::MIGRATION_THREAD_STATE, code)->thResult_.Get())
                ->Value(),
            0);

  Ref<SubForm> received = Run(SubForm::MIGRATION_THREAD_READ, code);
  ASSERT_EQ(received->threadState_, SubForm::THSTATE_SUCCESS);
  Array<Array<int8_t>> blocks =
      Cast<java::util::ValueBox<Array<Array<int8_t>>>>(received->thResult_.Get())->Value();
  ASSERT_EQ(blocks.Length(), 3);
  EXPECT_EQ(service_test::Text(blocks[0]), "sys");
  EXPECT_EQ(service_test::Text(blocks[1]), "slot");
  EXPECT_EQ(service_->MigrationState(code.ToUtf8()), 1) << "the service counts it as done";
}

// A packet of another application, or one without the system save or the first slot, fails
// before the service is told that the transfer is complete.
TEST_F(MigrationScreensTest, AnIncompleteOrForeignPacketFailsAndCompletesNothing) {
  struct Case {
    const char* name;
    Array<int8_t> system, slot;
    String package;
  };
  const String own = Package();
  // Each case spoils one part and keeps the other two valid, so a failure points to that part. A
  // null slot is a missing block, while the zero-length system save is a block that is there but
  // empty.
  for (const Case& c : {Case{"foreign", Bytes("sys"), Bytes("slot"), own + u".other"},
                        Case{"no slot", Bytes("sys"), nullptr, own},
                        Case{"empty system save", Array<int8_t>(0), Bytes("slot"), own}}) {
    // This upload serves to obtain a code that the service knows; the spoiled packet is then put
    // under that code.
    RecordStore::WriteRecord(SaveIds::RS_SYSTEM, SaveIds::RSSYS_SYSSAVE, ToUnsigned(Bytes("x")));
    Ref<SubForm> sent = Run(SubForm::MIGRATION_THREAD_START, u"");
    ASSERT_EQ(sent->threadState_, SubForm::THSTATE_SUCCESS) << c.name;
    const String code = Cast<java::util::ValueBox<String>>(sent->thResult_.Get())->Value();
    service_->PutMigrationData(code.ToUtf8(), Packet(c.system, c.slot, c.package));
    Ref<SubForm> received = Run(SubForm::MIGRATION_THREAD_READ, code);
    EXPECT_EQ(received->threadState_, SubForm::THSTATE_FAILURE) << c.name;
    // The failed form alone would not show this: a worker that completed the transfer first and
    // checked the packet afterwards would leave 1 here.
    EXPECT_EQ(service_->MigrationState(code.ToUtf8()), 0) << c.name;
  }
}

}  // namespace
}  // namespace marrowtide::form
