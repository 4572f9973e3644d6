#include "library/service/selka_base.h"

#include "library/core/exception.h"

namespace selka::tessel::system {

void SelkaBase::Connection::Dispose() { NotBuilt("SelkaBase::Connection::Dispose"); }
Ptr<SelkaBase> SelkaBase::GetInstance() { NotBuilt("SelkaBase::GetInstance"); }
Ref<SelkaBase::Connection> SelkaBase::ReadyConnection() { NotBuilt("SelkaBase::ReadyConnection"); }
void SelkaBase::ConnectTime() { NotBuilt("SelkaBase::ConnectTime"); }

}  // namespace selka::tessel::system
