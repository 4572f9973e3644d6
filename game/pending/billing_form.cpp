// The bodies of the shop pages that are not built yet.

#include "game/online/billing/billing_form.h"
#include "library/core/exception.h"

namespace marrowtide::system::billing::ui {

// Defines the shop form's page handlers so that the form links while these pages stop at NotBuilt.
// Four pages, ExShop, ContinueDialog, ExShopCheck and TextPage, have an Init, a Pro returning bool
// and a Draw taking the Graphics; ExShop adds an update of its list and a finish. An Init leaves
// by exception, so code that follows it in the caller does not run.
void BillingForm::InitExShop() { NotBuilt("BillingForm::InitExShop"); }
void BillingForm::UpdateExShopList() { NotBuilt("BillingForm::UpdateExShopList"); }
bool BillingForm::ProExShop() { NotBuilt("BillingForm::ProExShop"); }
void BillingForm::DrawExShop(Ptr<Graphics>) { NotBuilt("BillingForm::DrawExShop"); }
void BillingForm::InitContinueDialog() { NotBuilt("BillingForm::InitContinueDialog"); }
// No bool comes back from here, so a caller cannot mistake the exception for a dialog that is
// still open.
bool BillingForm::ProContinueDialog() { NotBuilt("BillingForm::ProContinueDialog"); }
void BillingForm::DrawContinueDialog(Ptr<Graphics>) { NotBuilt("BillingForm::DrawContinueDialog"); }
void BillingForm::InitExShopCheck() { NotBuilt("BillingForm::InitExShopCheck"); }
bool BillingForm::ProExShopCheck() { NotBuilt("BillingForm::ProExShopCheck"); }
void BillingForm::DrawExShopCheck(Ptr<Graphics>) { NotBuilt("BillingForm::DrawExShopCheck"); }
void BillingForm::FinishExShop() { NotBuilt("BillingForm::FinishExShop"); }
void BillingForm::InitTextPage() { NotBuilt("BillingForm::InitTextPage"); }
bool BillingForm::ProTextPage() { NotBuilt("BillingForm::ProTextPage"); }
void BillingForm::DrawTextPage(Ptr<Graphics>) { NotBuilt("BillingForm::DrawTextPage"); }

}  // namespace marrowtide::system::billing::ui
