// Cached updates through TUpdateSQL: held in the cache, applied in one
// transaction, kept after a failure, :OLD_ parameters, statements swapped at run
// time, and the mode that writes each row as soon as it is posted.
#include "DbFixture.h"

namespace {

class CachedUpdates : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    testDb.Exec("create table public.item (codigo numeric primary key, nome varchar(20) not null);"
                "insert into public.item values (1, 'um'), (2, 'dois'), (3, 'tres')");
    items = Query("select codigo, nome from public.item order by codigo");
    update.ModifySQL()->Add("update public.item set codigo = :CODIGO, nome = :NOME where codigo = :OLD_CODIGO");
    update.InsertSQL()->Add("insert into public.item (codigo, nome) values (:CODIGO, :NOME)");
    update.DeleteSQL()->Add("delete public.item where codigo = :OLD_CODIGO");
    items->SetUpdateObject(&update);
    items->SetCachedUpdates(true);
    items->Open();
  }
  QString Stored() { return Committed("select string_agg(codigo || '=' || nome, ',' order by codigo) from public.item"); }
  void Change(int codigo, const QString &nome) {
    ASSERT_TRUE(items->Locate("CODIGO", codigo));
    items->Edit();
    items->FieldByName("NOME")->SetAsString(nome);
    items->Post();
  }
  void Add(int codigo, const QString &nome) {
    items->Append();
    items->FieldByName("CODIGO")->SetAsInteger(codigo);
    items->FieldByName("NOME")->SetAsString(nome);
    items->Post();
  }

  TUpdateSQL update;
  std::unique_ptr<TQuery> items;
};

TEST_F(CachedUpdates, ChangesAreHeldThenAppliedTogether) {
  Change(1, "UM");
  Add(4, "quatro");
  ASSERT_TRUE(items->Locate("CODIGO", 2));
  items->Delete();
  EXPECT_TRUE(items->UpdatesPending());
  EXPECT_EQ(items->RecordCount(), 3);  // the deleted row is out of view
  items->First();
  EXPECT_EQ(items->UpdateStatus(), usModified);
  EXPECT_EQ(items->FieldByName("NOME")->OldValue().toString(), "um");
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres");  // nothing written yet

  items->ApplyUpdates();
  EXPECT_EQ(Stored(), "1=UM,3=tres,4=quatro");
  EXPECT_TRUE(items->UpdatesPending());  // until CommitUpdates
  items->CommitUpdates();
  EXPECT_FALSE(items->UpdatesPending());
  EXPECT_EQ(items->UpdateStatus(), usUnmodified);
  EXPECT_EQ(items->RecordCount(), 3);
}

TEST_F(CachedUpdates, FailureRollsEverythingBackAndKeepsTheCache) {
  Change(1, "UM");
  Add(2, "duplicado");  // violates the key of row 2
  Add(5, "cinco");
  EXPECT_THROW(items->ApplyUpdates(), EDBEngineError);
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres");  // the change to row 1 was undone with the rest
  EXPECT_FALSE(db->InTransaction());
  EXPECT_TRUE(items->UpdatesPending());
  ASSERT_TRUE(items->Locate("NOME", "duplicado"));
  items->Edit();
  items->FieldByName("CODIGO")->SetAsInteger(6);
  items->Post();
  items->ApplyUpdates();  // everything goes again, once
  items->CommitUpdates();
  EXPECT_EQ(Stored(), "1=UM,2=dois,3=tres,5=cinco,6=duplicado");
}

TEST_F(CachedUpdates, InsideACallersTransactionOnlyTheApplyIsUndone) {
  db->StartTransaction();
  auto other = Query("insert into public.item values (9, 'nove')");
  other->ExecSQL();
  Add(1, "duplicado");
  EXPECT_THROW(items->ApplyUpdates(), EDBEngineError);
  EXPECT_TRUE(db->InTransaction());  // the caller decides (the detail form rolls back)
  items->CancelUpdates();
  db->Commit();
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres,9=nove");
}

// A detail form applies again after its post handler applied and committed the row: that
// apply has nothing to write and sends nothing, where an edit still open is posted and goes.
TEST_F(CachedUpdates, AnApplyWithNothingCachedSendsNothing) {
  db->StartTransaction();
  Change(1, "UM");
  items->ApplyUpdates();
  items->CommitUpdates();
  EXPECT_TRUE(ProtocolTrace(db->Handle(), [&] { items->ApplyUpdates(); }).isEmpty());

  ASSERT_TRUE(items->Locate("CODIGO", 2));
  items->Edit();
  items->FieldByName("NOME")->SetAsString("DOIS");
  items->ApplyUpdates();
  items->CommitUpdates();
  db->Commit();
  EXPECT_EQ(Stored(), "1=UM,2=DOIS,3=tres");
}

// A record read again takes the stored values with no cached change: nothing goes to the
// server, and an apply after it has nothing to write. A record holding a change is not read over.
TEST_F(CachedUpdates, ARecordReadAgainIsNeitherCachedNorWritten) {
  testDb.Exec("update public.item set nome = 'UM' where codigo = 1");
  items->First();
  EXPECT_TRUE(ProtocolTrace(db->Handle(), [&] {
                items->RefreshRecord({1.0, "UM"});
                items->ApplyUpdates();
              }).isEmpty());
  EXPECT_FALSE(items->UpdatesPending());
  EXPECT_EQ(items->FieldByName("NOME")->AsString() + " " + items->FieldByName("NOME")->OldValue().toString(), "UM UM");

  Change(2, "DOIS");
  EXPECT_THROW(items->RefreshRecord({2.0, "dois"}), EDatabaseError);
  EXPECT_EQ(items->FieldByName("NOME")->AsString(), "DOIS");
  items->ApplyUpdates();
  items->CommitUpdates();
  EXPECT_EQ(Stored(), "1=UM,2=DOIS,3=tres");
}

TEST_F(CachedUpdates, OldParametersFindTheStoredKey) {
  Change(2, "DOIS");
  ASSERT_TRUE(items->Locate("CODIGO", 3));
  items->Edit();
  items->FieldByName("CODIGO")->SetAsInteger(30);  // the key itself changes
  items->Post();
  items->ApplyUpdates();
  items->CommitUpdates();
  EXPECT_EQ(Stored(), "1=um,2=DOIS,30=tres");
  EXPECT_EQ(items->FieldByName("CODIGO")->OldValue().toInt(), 30);
}

TEST_F(CachedUpdates, UpdateStatementsCanBeSwappedAtRunTime) {
  testDb.Exec("create table public.marca (chave numeric, numero numeric)");
  // As the receivables screen does: the row is refreshed in the cache and the
  // only statement run is the one put in place of the modify statement.
  const QString saved = update.ModifySQL()->Text();
  update.ModifySQL()->Clear();
  update.ModifySQL()->Add("insert into public.marca (chave, numero) values (43, :CODIGO)");
  Change(1, "outro");
  items->ApplyUpdates();
  items->CommitUpdates();
  update.ModifySQL()->SetText(saved);
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres");
  EXPECT_EQ(Committed("select chave || ':' || numero from public.marca"), "43:1");
  Change(1, "novo");
  items->ApplyUpdates();
  EXPECT_EQ(Stored(), "1=novo,2=dois,3=tres");
}

// Each parameter takes its field by name, found once and found again when the names or the
// fields it was found among are others: a statement swapped for one of as many parameters,
// and the update object handed to another query while the first stays open on its own row.
TEST_F(CachedUpdates, ParametersFollowANewStatementAndAnotherDataSet) {
  Change(1, "UM");
  items->ApplyUpdates();
  items->CommitUpdates();
  update.ModifySQL()->SetText("update public.item set nome = :OLD_NOME || '>' || :NOME where codigo = :CODIGO");
  Change(1, "novo");
  items->ApplyUpdates();
  items->CommitUpdates();
  EXPECT_EQ(Stored(), "1=UM>novo,2=dois,3=tres");

  auto other = Query("select codigo, nome from public.item order by codigo");
  update.SetDataSet(other.get());
  other->SetCachedUpdates(true);
  other->Open();
  ASSERT_TRUE(items->Locate("CODIGO", 1));
  ASSERT_TRUE(other->Locate("CODIGO", 3));
  other->Edit();
  other->FieldByName("NOME")->SetAsString("TRES");
  other->Post();
  other->ApplyUpdates();
  EXPECT_EQ(Stored(), "1=UM>novo,2=dois,3=tres>TRES");
}

TEST_F(CachedUpdates, WriteThatTouchesNoRowFailsAndUpdateErrorDecides) {
  Change(1, "UM");
  Change(2, "DOIS");
  testDb.Exec("delete from public.item where codigo = 1");  // someone else removed it
  EXPECT_THROW(items->ApplyUpdates(), EDatabaseError);
  EXPECT_EQ(Stored(), "2=dois,3=tres");
  QStringList failed;
  items->OnUpdateError = [&](TDataSet *ds, EDatabaseError &e, TUpdateKind kind, TUpdateAction &action) {
    failed << ds->FieldByName("CODIGO")->AsString() + ":" + e.Message();
    action = uaSkip;
  };
  items->ApplyUpdates();
  EXPECT_EQ(failed, QStringList{"1:Update failed"});
  EXPECT_EQ(Stored(), "2=DOIS,3=tres");
}

TEST_F(CachedUpdates, WithoutTheCacheEachPostIsWrittenAtOnce) {
  items->Close();
  items->SetCachedUpdates(false);
  items->Open();
  Change(1, "imediato");
  EXPECT_EQ(Stored(), "1=imediato,2=dois,3=tres");
  Add(7, "sete");
  ASSERT_TRUE(items->Locate("CODIGO", 2));
  items->Delete();
  EXPECT_EQ(Stored(), "1=imediato,3=tres,7=sete");
  // A refused write leaves the row in edit with the user's values.
  ASSERT_TRUE(items->Locate("CODIGO", 3));
  items->Edit();
  items->FieldByName("CODIGO")->SetAsInteger(1);
  EXPECT_THROW(items->Post(), EDBEngineError);
  EXPECT_EQ(items->State(), dsEdit);
  EXPECT_EQ(items->FieldByName("CODIGO")->AsInteger(), 1);
  items->Cancel();
  EXPECT_EQ(Stored(), "1=imediato,3=tres,7=sete");
}

TEST_F(CachedUpdates, DatabaseAppliesSeveralDataSetsInOneTransaction) {
  testDb.Exec("create table public.outro (id numeric primary key)");
  auto second = Query("select id from public.outro");
  TUpdateSQL secondUpdate;
  secondUpdate.InsertSQL()->Add("insert into public.outro values (:ID)");
  second->SetUpdateObject(&secondUpdate);
  second->SetCachedUpdates(true);
  second->Open();
  Add(8, "oito");
  for (int id : {1, 1}) {
    second->Append();
    second->FieldByName("ID")->SetAsInteger(id);
    second->Post();
  }
  EXPECT_THROW(db->ApplyUpdates({items.get(), second.get()}), EDBEngineError);
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres");
  second->Last();
  second->Edit();
  second->FieldByName("ID")->SetAsInteger(2);
  second->Post();
  db->ApplyUpdates({items.get(), second.get()});
  EXPECT_FALSE(items->UpdatesPending());
  EXPECT_FALSE(second->UpdatesPending());
  EXPECT_EQ(Stored(), "1=um,2=dois,3=tres,8=oito");
  EXPECT_EQ(Committed("select count(*) from public.outro"), "2");
}

}  // namespace
