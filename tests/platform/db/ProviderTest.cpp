// A client dataset fed by a provider over a query: the rows handed over, edits
// held as changes, and the changes written back to the query's table in one
// transaction, finding each row by its old values or by its key.
#include "DbFixture.h"
#include "MemData.h"
#include "Provider.h"

namespace {

class ProviderTest : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    query = new TQuery(&owner);
    query->SetDatabaseName("Data_Base");
    query->SQL()->Add("select sequencial_categoria_pedido, descricao, ativa");
    // The three base categories only: demo data of other areas add their own.
    query->SQL()->Add("  from kovra_ven.categoria_pedido where sequencial_categoria_pedido < 10"
                      " order by sequencial_categoria_pedido");
    provider = new TDataSetProvider(&owner);
    provider->SetName("dspMain");
    provider->SetDataSet(query);
    client = new TClientDataSet(&owner);
    client->SetProviderName("dspMain");
  }
  QString Stored() {
    return Committed("select string_agg(sequencial_categoria_pedido || '=' || descricao || '/' || ativa, ',' "
                     "order by sequencial_categoria_pedido) from kovra_ven.categoria_pedido where sequencial_categoria_pedido < 10");
  }
  void Describe(int key, const QString &text) {
    ASSERT_TRUE(client->Locate("SEQUENCIAL_CATEGORIA_PEDIDO", key));
    client->Edit();
    client->FieldByName("DESCRICAO")->SetAsString(text);
    client->Post();
  }

  TComponent owner;
  TQuery *query;
  TDataSetProvider *provider;
  TClientDataSet *client;
};

TEST_F(ProviderTest, RowsComeOverAndChangesGoBackTogether) {
  const QString before = Stored();
  client->Open();
  EXPECT_FALSE(query->Active()) << "the provider closes the query it opened";
  ASSERT_EQ(client->RecordCount(), 3);
  EXPECT_EQ(client->FieldByName("DESCRICAO")->AsString(), "VENDA MERCADO INTERNO");

  Describe(2, "USO E CONSUMO");
  client->Append();
  client->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(9);
  client->FieldByName("DESCRICAO")->SetAsString("BONIFICACAO");
  client->FieldByName("ATIVA")->SetAsInteger(1);
  client->Post();
  ASSERT_TRUE(client->Locate("SEQUENCIAL_CATEGORIA_PEDIDO", 3));
  client->Delete();
  EXPECT_EQ(Stored(), before) << "nothing is written before ApplyUpdates";

  EXPECT_EQ(client->ApplyUpdates(0), 0);
  EXPECT_EQ(Stored(), "1=VENDA MERCADO INTERNO/1,2=USO E CONSUMO/1,9=BONIFICACAO/1");
  EXPECT_FALSE(client->UpdatesPending());
}

TEST_F(ProviderTest, ARowChangedByAnotherUserFailsAllAndKeepsTheChanges) {
  client->Open();
  Describe(1, "PRIMEIRA");
  Describe(2, "SEGUNDA");
  testDb.Exec("update kovra_ven.categoria_pedido set ativa = 0 where sequencial_categoria_pedido = 2");
  const QString before = Stored();
  try {
    client->ApplyUpdates(0);
    FAIL() << "a row changed meanwhile was overwritten";
  } catch (const EDatabaseError &e) {
    EXPECT_EQ(e.Message(), "Record not found or changed by another user");
  }
  EXPECT_EQ(Stored(), before) << "the first row's write was rolled back";
  EXPECT_TRUE(client->UpdatesPending());

  // Found by its key alone, the row takes the change.
  query->Open();
  query->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
  provider->SetUpdateMode(upWhereKeyOnly);
  client->ApplyUpdates(0);
  EXPECT_TRUE(Stored().startsWith("1=PRIMEIRA/1,2=SEGUNDA/0,3=")) << Stored().toStdString();
}

}  // namespace
