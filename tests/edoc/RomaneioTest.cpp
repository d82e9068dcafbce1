// The load list's hand-offs of the document manager: the reclassification question, the
// carrier's e-mail, the billing-date control and the trip-monitoring integration.
#include "ModuleFixture.h"
#include "U_eDoc.h"

namespace {

class Romaneio : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }

  TF_eDoc *tela = nullptr;
};

}  // namespace

// Demo load list 1001 takes picanha from the rear quarters' entry account; 1003 has no such item.
TEST_F(Romaneio, ReclassificationItemsNeedAnEntryAccountOfAnEfdTypedMaterialAndABatch) {
  EXPECT_TRUE(tela->romaneioPossuiItemContaCorrente(1001));
  EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(1003));
  EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(9999));
  struct Case {
    const char *name, *sql;
  } cases[] = {
      {"material without EFD type", "UPDATE kovra_mat.material SET codigo_tipo_item_efd = NULL"},
      {"batches without product", "UPDATE kovra_ven.item_pedido_lote SET sequencial_produto = NULL"},
      {"no batches", "DELETE FROM kovra_ven.item_pedido_lote"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Database1()->StartTransaction();
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(c.sql);
    q.ExecSQL();
    EXPECT_FALSE(tela->romaneioPossuiItemContaCorrente(1001));
    Database1()->Rollback();
  }
  EXPECT_TRUE(tela->romaneioPossuiItemContaCorrente(1001));
}
