// The companion application's account and its data on the companion service, on a scripted phone
// that has the companion installed, against the loopback service.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "tests/library/service/service_fixture.h"

namespace service_test {
namespace {

using host::java::Args;
using host::java::Object;
using host::java::Value;
using selka::tessel::native::SelkaPlugin;
using Fault = test::LoopbackService::Fault;

// The plug-in's result set of one row holding the column "account".
std::vector<uint8_t> AccountRow(const std::string& account) {
  // The column name comes first, behind its length 7 in four bytes, high byte first.
  std::vector<uint8_t> record = {0, 0, 0, 7, 'a', 'c', 'c', 'o', 'u', 'n', 't', 1};
  const auto n = static_cast<uint32_t>(account.size());
  // Only the lowest length byte is filled in, here and for the record. The record takes 16 bytes
  // plus the account, so the account may have at most 239 bytes. "club-7" gives 16 + 6 = 22.
  record.insert(record.end(), {0, 0, 0, static_cast<uint8_t>(n)});
  record.insert(record.end(), account.begin(), account.end());
  const auto length = static_cast<uint32_t>(record.size());
  std::vector<uint8_t> set(4 + record.size(), 0);
  set[3] = static_cast<uint8_t>(length);
  std::copy(record.begin(), record.end(), set.begin() + 4);
  return set;
}

// The scripted phone reads installed_, table_ and rows_ at each call, so a test changes the
// companion's state by assigning to them, without defining the methods again.
class CompanionTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    ::Settings::Global().Set(SelkaPlugin::KEY_COMPANION_HOST, service_->Base());
    // Starts from a fresh set of classes, so the definitions below do not meet those of an earlier
    // test.
    host::java::ClearClasses();
    host::phone::Install();
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = false;
    SelkaPlugin::Init(0, false);
    Utility()->Define("isInstalledApplication",
                      [this](Object&, const Args&) { return Value(installed_); });
    Utility()->Define("SelectSQL", [this](Object&, const Args& a) -> Value {
      EXPECT_EQ(host::java::Arg<std::string>(a, 0), "club_user");
      // A missing table answers with an empty value, which differs from a table whose row data is
      // empty. GetAccount has to give null for both.
      if (!table_) return Value();
      return Value(rows_);
    });
  }
  // The scripted methods hold a pointer to this fixture, so their classes are cleared before it
  // goes away. The static editor setting is put back as well.
  void TearDown() override {
    Config::TESSEL_EDITOR = true;
    host::java::ClearClasses();
    host::phone::Install();
    ServiceTest::TearDown();
  }
  static host::java::ClassRef Utility() {
    return host::java::FindClass("selka.android.plugin.Utility");
  }

  bool installed_ = true;
  bool table_ = true;
  std::vector<uint8_t> rows_ = AccountRow("club-7");
};

TEST_F(CompanionTest, TheAccountIsTheFirstRowOfTheCompanionsTable) {
  EXPECT_EQ(SelkaPlugin::GetAccount(), String(u"club-7"));
  rows_.clear();
  EXPECT_TRUE(SelkaPlugin::GetAccount().IsNull()) << "no row";
  table_ = false;
  EXPECT_TRUE(SelkaPlugin::GetAccount().IsNull()) << "no table";
  table_ = true;
  rows_ = AccountRow("club-7");
  installed_ = false;
  EXPECT_TRUE(SelkaPlugin::GetAccount().IsNull()) << "no companion";
  EXPECT_TRUE(SelkaPlugin::GetCloudData().IsNull());
  SelkaPlugin::SetCloudData(Bytes("x"));
  // Neither cloud call may reach the service without an account, since the account is what the
  // data is stored under.
  EXPECT_TRUE(service_->RequestsOf("user.php").empty()) << "nothing to ask without an account";
}

// An account that holds "&" stays one value: it cannot name the mode.
TEST_F(CompanionTest, TheCloudDataTravelsUnderTheAccountAsOneValue) {
  // Put into the address unescaped, this name would add a second mode and could turn the read into
  // a write. Escaped, it arrives whole as userid.
  rows_ = AccountRow("a&mode=set_data");
  service_->SetFault("user.php", Fault::Raw, 0, "OK\nsaved-bytes");
  // The status line is taken off; the caller sees just the bytes after it.
  EXPECT_EQ(Text(SelkaPlugin::GetCloudData()), "saved-bytes");
  SelkaPlugin::SetCloudData(Bytes("new-bytes"));
  const auto sent = service_->RequestsOf("user.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].path, "/android/club/cgi/user.php");
  EXPECT_EQ(sent[0].query.at("mode"), "get_data");
  EXPECT_EQ(sent[0].query.at("userid"), "a&mode=set_data");
  EXPECT_TRUE(sent[0].body.empty());
  EXPECT_EQ(sent[1].query.at("mode"), "set_data");
  EXPECT_EQ(sent[1].body, "new-bytes");

  service_->SetFault("user.php", Fault::Raw, 0, "OK\n");
  EXPECT_TRUE(SelkaPlugin::GetCloudData().IsNull()) << "an empty reply is no data";
}

}  // namespace
}  // namespace service_test
