/*
 * Lets code that uses the service layer link, with each body ending in NotBuilt. No connection is
 * opened and no game state is saved. The HTTP calls follow in a second namespace block, because
 * their header has to be included outside the first.
 */
#include "library/service/selka_base.h"

#include "library/core/exception.h"

namespace selka::tessel::system {

void SelkaBase::Connection::Dispose() { NotBuilt("SelkaBase::Connection::Dispose"); }
Ptr<SelkaBase> SelkaBase::GetInstance() { NotBuilt("SelkaBase::GetInstance"); }
// The caller gets no Connection to fill in or dispose of, so a request stops at this first step.
Ref<SelkaBase::Connection> SelkaBase::ReadyConnection() { NotBuilt("SelkaBase::ReadyConnection"); }
void SelkaBase::ConnectTime() { NotBuilt("SelkaBase::ConnectTime"); }
void SelkaBase::Update() { NotBuilt("SelkaBase::Update"); }
void SelkaBase::Finish() { NotBuilt("SelkaBase::Finish"); }
void SelkaBase::Save() { NotBuilt("SelkaBase::Save"); }
void SelkaBase::SaveAll() { NotBuilt("SelkaBase::SaveAll"); }
void SelkaBase::OnSaveGameBegin() { NotBuilt("SelkaBase::OnSaveGameBegin"); }
void SelkaBase::OnSaveGameEnd() { NotBuilt("SelkaBase::OnSaveGameEnd"); }
void SelkaBase::SetGameState(bool) { NotBuilt("SelkaBase::SetGameState"); }
// Doesn't report 0 for an idle queue; the call ends before giving a count.
int32_t SelkaBase::GetAsyncConnectNum() { NotBuilt("SelkaBase::GetAsyncConnectNum"); }
void SelkaBase::ExecuteAsyncConnects() { NotBuilt("SelkaBase::ExecuteAsyncConnects"); }

}  // namespace selka::tessel::system

#include "library/service/http.h"

namespace selka::tessel::system {

void SelkaBase::ConnectNotificationSend(const String&, const String&, const String&) {
  NotBuilt("SelkaBase::ConnectNotificationSend");
}
// Nothing is sent, and no empty reply is returned that could pass for an answer.
Array<int8_t> Http::Connect(const String&, const Array<int8_t>&, bool) {
  NotBuilt("Http::Connect");
}
void Http::SetPostMark(bool) { NotBuilt("Http::SetPostMark"); }
// SetPostMark stores nothing, so there is no earlier value to read back.
bool Http::GetPostMark() { NotBuilt("Http::GetPostMark"); }

}  // namespace selka::tessel::system
