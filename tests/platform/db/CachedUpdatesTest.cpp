// Cached updates through TUpdateSQL: held in the cache, applied in one
// transaction, kept after a failure, :OLD_ parameters, statements swapped at run
// time, and the mode that writes each row as soon as it is posted.
#include "DbFixture.h"

#include <functional>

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
  void Rekey(int codigo, int novo, const QString &nome) {
    ASSERT_TRUE(items->Locate("CODIGO", codigo));
    items->Edit();
    items->FieldByName("CODIGO")->SetAsInteger(novo);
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

// A failure anywhere in an apply leaves what it left when each record went alone: nothing of the
// apply in the table (the records written after the failing one included), the caller's earlier
// work in its transaction kept, the message the record-by-record path gives, every record still
// pending (a CommitUpdates after the failure forgets none) and the dataset where it was; once the
// cause is gone, the next apply writes them all.
TEST_F(CachedUpdates, AFailedApplyLeavesWhatTheRecordByRecordPathLeft) {
  const struct {
    const char *caso;
    std::function<void()> causa, remove;
    const char *mensagem;  // its first line
  } casos[] = {
      // the key of the row deleted after it
      {"refused", [&] { Rekey(2, 3, "DOIS"); }, [&] { Rekey(3, 2, "DOIS"); }, "ORA-00001: unique constraint"},
      {"row gone",
       [&] {
         Change(2, "DOIS");
         testDb.Exec("delete from public.item where codigo = 2");
       },
       [&] { testDb.Exec("insert into public.item values (2, 'dois')"); }, "Update failed"},
      // the first failure in record order is the one told, though a later one came first
      {"row gone before a kind without a statement",
       [&] {
         Change(2, "DOIS");
         testDb.Exec("delete from public.item where codigo = 2");
         update.DeleteSQL()->Clear();
       },
       [&] {
         testDb.Exec("insert into public.item values (2, 'dois')");
         update.DeleteSQL()->SetText("delete public.item where codigo = :OLD_CODIGO");
       },
       "Update failed"},
  };
  for (const auto &c : casos)
    for (const bool dentro : {false, true}) {
      SCOPED_TRACE(std::string(c.caso) + (dentro ? ", inside a transaction" : ""));
      testDb.Exec("delete from public.item; insert into public.item values (1, 'um'), (2, 'dois'), (3, 'tres')");
      items->Close();
      items->Open();
      Change(1, "UM");
      ASSERT_TRUE(items->Locate("CODIGO", 3));
      items->Delete();
      c.causa();
      Add(5, "cinco");
      Add(6, "seis");
      ASSERT_TRUE(items->Locate("CODIGO", 5));
      const QString antes = Stored();
      if (dentro) {
        db->StartTransaction();
        Query("insert into public.item values (9, 'nove')")->ExecSQL();
      }
      const auto falha = [&] {
        try {
          items->ApplyUpdates();
        } catch (const EDatabaseError &e) {
          return e.Message().section('\n', 0, 0);
        }
        return QString("no failure");
      };
      // a handler that lets every failure pass sends the records one by one
      items->OnUpdateError = [](TDataSet *, EDatabaseError &, TUpdateKind, TUpdateAction &) {};
      const QString umAUm = falha();
      items->OnUpdateError = nullptr;
      EXPECT_EQ(falha().toStdString(), umAUm.toStdString());
      EXPECT_TRUE(umAUm.startsWith(c.mensagem)) << umAUm.toStdString();
      EXPECT_EQ(Stored(), antes);
      EXPECT_EQ(db->InTransaction(), dentro);
      if (dentro) {
        auto proprias = Query("select string_agg(codigo || '=' || nome, ',' order by codigo) from public.item");
        proprias->Open();
        EXPECT_EQ(proprias->Fields(0)->AsString(), antes + ",9=nove");
      }
      items->CommitUpdates();
      EXPECT_TRUE(items->UpdatesPending());
      EXPECT_EQ(items->RecordCount(), 4);
      EXPECT_EQ(items->FieldByName("CODIGO")->AsInteger(), 5);

      c.remove();
      items->ApplyUpdates();
      items->CommitUpdates();
      if (dentro) db->Commit();
      EXPECT_FALSE(items->UpdatesPending());
      EXPECT_EQ(Stored(), dentro ? "1=UM,2=DOIS,5=cinco,6=seis,9=nove" : "1=UM,2=DOIS,5=cinco,6=seis");
    }
}

// A block answers for its own rows: one that changes none (its row gone) is no failure.
TEST_F(CachedUpdates, ABlockIsNotHeldToOneRow) {
  update.ModifySQL()->SetText("BEGIN UPDATE public.item SET nome = :NOME WHERE codigo = :OLD_CODIGO; END;");
  Change(1, "UM");
  Change(2, "DOIS");
  testDb.Exec("delete from public.item where codigo = 1");
  items->ApplyUpdates();
  items->CommitUpdates();
  EXPECT_EQ(Stored(), "2=DOIS,3=tres");
}

// An update object that writes in a way of its own, and a handler that writes the record, are
// asked at each record in turn: each sees the records before it written.
TEST_F(CachedUpdates, AHandlerOrAnUpdateObjectOfItsOwnSeesTheRecordsBeforeWritten) {
  QStringList vistos;
  const auto ve = [&] {
    auto q = Query("select string_agg(nome, ',' order by codigo) from public.item");
    q->Open();
    vistos << q->Fields(0)->AsString();
  };
  struct Propria : TUpdateSQL {
    std::function<void()> antes;
    void Apply(TUpdateKind kind) override {
      antes();
      TUpdateSQL::Apply(kind);
    }
  } propria;
  propria.antes = ve;
  propria.ModifySQL()->SetText(update.ModifySQL()->Text());
  const std::function<void()> modos[] = {
      [&] { items->SetUpdateObject(&propria); },
      [&] {
        items->SetUpdateObject(&update);
        items->OnUpdateRecord = [&](TDataSet *, TUpdateKind kind, TUpdateAction &action) {
          ve();
          update.Apply(kind);
          action = uaApplied;
        };
      },
  };
  for (const auto &modo : modos) {
    testDb.Exec("update public.item set nome = 'x'");
    items->Close();
    items->Open();
    vistos.clear();
    modo();
    Change(1, "a");
    Change(2, "b");
    items->ApplyUpdates();
    items->CommitUpdates();
    EXPECT_EQ(vistos, QStringList({"x,x,x", "a,x,x"}));
    EXPECT_EQ(Stored(), "1=a,2=b,3=x");
  }
}

// A few hundred records of every kind in one apply, more than one round trip holds: each row as
// its statement wrote it (dates, bytes and nulls), every statement seen by the database's hook.
// A refusal in a later round trip takes the earlier ones' writes with it.
TEST_F(CachedUpdates, HundredsOfMixedRecordsAreWrittenRowByRow) {
  testDb.Exec("create table public.ficha (codigo numeric primary key, nome varchar(30), quando timestamp(0), dados bytea);"
              "insert into public.ficha select g, 'antes ' || g, null, null from generate_series(1, 300) g");
  auto fichas = Query("select codigo, nome, quando, dados from public.ficha order by codigo");
  TUpdateSQL escreve;
  escreve.ModifySQL()->Add("update public.ficha set nome = :NOME, quando = :QUANDO, dados = :DADOS where codigo = :OLD_CODIGO");
  escreve.InsertSQL()->Add("insert into public.ficha (codigo, nome, quando, dados) values (:CODIGO, :NOME, :QUANDO, :DADOS)");
  escreve.DeleteSQL()->Add("delete public.ficha where codigo = :OLD_CODIGO");
  fichas->SetUpdateObject(&escreve);
  fichas->SetCachedUpdates(true);
  fichas->Open();
  const QDateTime dia(QDate(2024, 2, 29), QTime(23, 59, 58));
  // every third row changed, every fifth deleted, 300 added; every seventh written holds nulls
  QStringList esperadas;
  const auto escreveLinha = [&](int codigo) {
    if (codigo % 7 == 0) {
      fichas->FieldByName("NOME")->Clear();
      fichas->FieldByName("QUANDO")->Clear();
      fichas->FieldByName("DADOS")->Clear();
      esperadas << QString("%1|-|-|-").arg(codigo);
      return;
    }
    const QByteArray dados = QByteArray(1, char(codigo % 256)) + QByteArray("\x00\xff", 2);
    fichas->FieldByName("NOME")->SetAsString(QString("nova %1").arg(codigo));
    fichas->FieldByName("QUANDO")->SetAsDateTime(dia.addDays(codigo));
    fichas->FieldByName("DADOS")->SetAsBytes(dados);
    esperadas << QString("%1|nova %1|%2|%3").arg(codigo).arg(dia.addDays(codigo).toString("yyyy-MM-dd HH:mm:ss"), dados.toHex());
  };
  int pendentes = 0;
  for (int codigo = 1; codigo <= 300; ++codigo) {
    ASSERT_TRUE(fichas->Locate("CODIGO", codigo));
    if (codigo % 5 == 0) {
      fichas->Delete();
      ++pendentes;
    } else if (codigo % 3 == 0) {
      fichas->Edit();
      escreveLinha(codigo);
      fichas->Post();
      ++pendentes;
    } else {
      esperadas << QString("%1|antes %1|-|-").arg(codigo);
    }
  }
  for (int codigo = 301; codigo <= 600; ++codigo, ++pendentes) {
    fichas->Append();
    fichas->FieldByName("CODIGO")->SetAsInteger(codigo);
    escreveLinha(codigo);
    fichas->Post();
  }
  const auto linhas = [&] {
    return Committed("select string_agg(concat_ws('|', codigo, coalesce(nome, '-'), coalesce(to_char(quando, "
                     "'YYYY-MM-DD HH24:MI:SS'), '-'), coalesce(encode(dados, 'hex'), '-')), E'\\n' order by codigo) "
                     "from public.ficha")
        .split('\n');
  };
  const QStringList guardadas = linhas();

  testDb.Exec("insert into public.ficha (codigo) values (550)");
  EXPECT_THROW(fichas->ApplyUpdates(), EDBEngineError);
  testDb.Exec("delete from public.ficha where codigo = 550");
  EXPECT_EQ(linhas(), guardadas);

  int vistas = 0;
  db->OnStatement = [&](const QByteArray &, int, const Oid *, const char *const *, const int *, const int *) { ++vistas; };
  const int voltas = RoundTrips(handle, [&] { fichas->ApplyUpdates(); });
  db->OnStatement = nullptr;
  fichas->CommitUpdates();
  EXPECT_EQ(vistas, pendentes);
  EXPECT_LT(voltas, 10);  // a round trip for many records, not one each
  EXPECT_EQ(linhas(), esperadas);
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
