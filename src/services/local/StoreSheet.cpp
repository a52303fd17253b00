/*
 * Each late update shows the sheet while the LocalStore has a pending product and hides it
 * otherwise; the two buttons pass the answer back.
 */
#include "services/local/StoreSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "services/local/LocalStore.h"

namespace fairgrove {

void StoreSheet::OnCreate() {
    // Null for another kind of store, and then the sheet stays hidden.
    store = dynamic_cast<LocalStore*>(Services::Get().store.get());
    confirmButton->onClick.Add(this, [this] { store->Confirm(); });
    cancelButton->onClick.Add(this, [this] { store->Cancel(); });
}

void StoreSheet::OnLateUpdate() {
    const Product* product = store ? store->PendingProduct() : nullptr;
    sheet->SetActive(product != nullptr);
    if (!product) return;
    title->text = product->title;
    price->text = product->localizedPriceString;
}

}  // namespace fairgrove
