// The record editors: new, change, show and delete over the caller's cached query,
// the save in one transaction, the unsaved-changes question and the read-only mode.
#include "C_DetailGrid2.h"
#include "DemoEntidades.h"
#include "TelaFixture.h"

namespace {

class DetailGrid : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browse = CreateForm<TF_Entidades>(nullptr);
    browse->Show();
    tabela = browse->MainTable;
    detalhe = browse->F_EntidadeDetalhe;
    // A child grid of the editor, as descendants place them.
    filhos = CreateControl<TDBGrid>(detalhe, detalhe->GroupBox1, "DBGrid_Emails");
    filhos->SetBounds(12, 180, 300, 60);
    ASSERT_TRUE(tabela->Locate("ID_ENTIDADE", 2));
  }
  void TearDown() override {
    browse->Free();
    TelaFixture::TearDown();
  }
  // Drives the editor once it is shown.
  void NoEditor(std::function<void(TF_EntidadeDetalhe &)> acao) {
    dialogs.OnModal("F_EntidadeDetalhe", [acao](TForm &form) { acao(static_cast<TF_EntidadeDetalhe &>(form)); });
  }
  static void Digita(TDBEdit *edit, const QString &texto) {
    edit->ParentForm()->SetActiveControl(edit);
    edit->SelectAll();
    QTest::keyClicks(edit->Widget(), texto);
  }
  QString Fantasia() { return Committed("select fantasia from kovra_ven.entidade where id_entidade = 2"); }

  TF_Entidades *browse = nullptr;
  TQuery *tabela = nullptr;
  TF_EntidadeDetalhe *detalhe = nullptr;
  TDBGrid *filhos = nullptr;
};

TEST_F(DetailGrid, NewRecordIsSavedThroughTheCacheAndTheNextOneStarts) {
  int shows = 0;
  detalhe->OnShow = [&, base = detalhe->OnShow](TComponent *s) {
    ++shows;
    base(s);
  };
  NoEditor([&](TF_EntidadeDetalhe &f) {
    EXPECT_EQ(f.MainTable->State(), dsInsert);
    Digita(f.DBEdit_Codigo, "4001");
    Digita(f.DBEdit_RazaoSocial, "FRIGORIFICO D'OESTE LTDA");
    Digita(f.DBEdit_UF, "mt");
    f.B_Novo->Click();  // saves and starts the next row, showing the screen again
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(f.MainTable->State(), dsInsert);
    Digita(f.DBEdit_Codigo, "4002");
    Digita(f.DBEdit_RazaoSocial, "SEGUNDA");
    f.B_Grava->Click();
  });
  detalhe->NovoRegistro(tabela);
  EXPECT_EQ(Committed("select razao_social || '/' || uf from kovra_ven.entidade where codigo_entidade = 4001"),
            "FRIGORIFICO D'OESTE LTDA/MT");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.entidade where codigo_entidade in (4001, 4002)"), "2");
  EXPECT_FALSE(tabela->UpdatesPending());
  EXPECT_EQ(tabela->State(), dsBrowse);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DetailGrid, ClosingAChangedRowAsksAndCancelKeepsTheFormOpen) {
  dialogs.Answer(mrCancel, "Dados alterados. Deseja gravar o registro?");
  dialogs.Answer(mrYes, "Dados alterados. Deseja gravar o registro?");
  NoEditor([&](TF_EntidadeDetalhe &f) {
    Digita(f.DBEdit_Fantasia, "PRIMEIRA");
    f.B_Sair->Click();
  });
  NoEditor([&](TF_EntidadeDetalhe &f) {  // still open: the second answer saves
    EXPECT_EQ(f.DBEdit_Fantasia->Text(), "PRIMEIRA");
    QTest::keyClick(f.DBEdit_Fantasia->Widget(), Qt::Key_Escape);  // Sair1
  });
  detalhe->AlteraRegistro(tabela);
  EXPECT_EQ(Fantasia(), "PRIMEIRA");

  // No: the cache is cancelled and nothing is written.
  dialogs.Answer(mrNo, "Deseja gravar");
  NoEditor([&](TF_EntidadeDetalhe &f) {
    Digita(f.DBEdit_Fantasia, "SEGUNDA");
    f.B_Sair->Click();
  });
  detalhe->AlteraRegistro(tabela);
  EXPECT_EQ(Fantasia(), "PRIMEIRA");
  EXPECT_EQ(tabela->FieldByName("FANTASIA")->AsString(), "PRIMEIRA");
  EXPECT_FALSE(tabela->UpdatesPending());
}

TEST_F(DetailGrid, AFailingCommitHandlerRollsTheSaveBackAndLeavesTheRowInEdit) {
  detalhe->OnCommit = [&](int acao) {
    EXPECT_EQ(acao, 0);
    EXPECT_TRUE(tabela->Database()->InTransaction());
    throw Exception("Falha ao gravar o histórico");
  };
  dialogs.Answer(mrCancel, "Dados alterados");  // the window is not closed after the failure
  NoEditor([&](TF_EntidadeDetalhe &f) {
    Digita(f.DBEdit_Fantasia, "NAO GRAVA");
    f.B_Grava->Click();
  });
  NoEditor([&](TF_EntidadeDetalhe &f) {  // the form stayed open, the row in edit
    EXPECT_EQ(f.MainTable->State(), dsEdit);
    EXPECT_EQ(f.DBEdit_Fantasia->Text(), "NAO GRAVA");
    EXPECT_EQ(Fantasia(), "ATACADAO CO");
    f.OnCommit = nullptr;
    f.B_Grava->Click();
  });
  detalhe->AlteraRegistro(tabela);
  EXPECT_EQ(falhas, QStringList{"Falha ao gravar o histórico"});
  EXPECT_EQ(Fantasia(), "NAO GRAVA");  // saved by the second click only
  EXPECT_FALSE(tabela->Database()->InTransaction());
}

// The database refuses the save at its write or at its COMMIT (a check deferred to it): the
// clerk is told its reason, nothing is kept, and the form stays open on the row in edit. The
// save that follows takes two round trips: its BEGIN goes with the write, its COMMIT with the
// apply's release.
TEST_F(DetailGrid, ASaveTheDatabaseRefusesAtItsWriteOrItsCommitKeepsNothingAndStaysInEdit) {
  for (const char *gatilho : {"create trigger recusa_fantasia before update on kovra_ven.entidade",
                              "create constraint trigger recusa_fantasia after update on kovra_ven.entidade "
                              "deferrable initially deferred"}) {
    SCOPED_TRACE(gatilho);
    db.Exec(QString("create or replace function public.recusa_fantasia() returns trigger language plpgsql as $$ begin "
                    "  if new.fantasia = 'RECUSADA' then raise exception 'ORA-20002: Fantasia recusada'; end if; "
                    "  return new; end $$; ") +
            gatilho + " for each row execute function public.recusa_fantasia()");
    dialogs.Answer(mrNo, "Dados alterados");  // leaving after the failure drops the change
    NoEditor([&](TF_EntidadeDetalhe &f) {
      Digita(f.DBEdit_Fantasia, "RECUSADA");
      Clica(f.B_Grava);
      EXPECT_TRUE(f.Visible());
      EXPECT_EQ(f.MainTable->State(), dsEdit);
      EXPECT_EQ(f.DBEdit_Fantasia->Text(), "RECUSADA");
      EXPECT_FALSE(f.MainTable->Database()->InTransaction());
      EXPECT_EQ(Fantasia(), "ATACADAO CO");
      f.B_Sair->Click();
    });
    detalhe->AlteraRegistro(tabela);
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas[0].startsWith("ORA-20002: Fantasia recusada")) << falhas[0].toStdString();
    falhas.clear();
    EXPECT_EQ(Fantasia(), "ATACADAO CO");

    int idas = 0;
    NoEditor([&](TF_EntidadeDetalhe &f) {
      Digita(f.DBEdit_Fantasia, "ACEITA");
      idas = RoundTrips(host, [&] { Clica(f.B_Grava); });
    });
    detalhe->AlteraRegistro(tabela);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    EXPECT_EQ(Fantasia(), "ACEITA");
    EXPECT_EQ(idas, 2);
    db.Exec("drop trigger recusa_fantasia on kovra_ven.entidade; "
            "update kovra_ven.entidade set fantasia = 'ATACADAO CO' where id_entidade = 2");
    tabela->Close();
    tabela->Open();
    ASSERT_TRUE(tabela->Locate("ID_ENTIDADE", 2));
  }
}

TEST_F(DetailGrid, WithoutTheRightToChangeTheRowIsShownReadOnlyAndANewRecordGetsItAllBack) {
  Direitos(0, 1, 0);
  detalhe->B_Novo->SetEnabled(false);  // a state of the screen's own, kept through it all
  const auto somenteLeitura = [&](TF_EntidadeDetalhe &f) {
    for (TSpeedButton *b : {f.B_Novo, f.B_Grava}) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
    EXPECT_TRUE(f.B_Sair->Enabled());
    for (TMenuItem *m : {f.Novo1, f.Grava1, f.Adiciona1, f.Modifica1, f.Exclui1})
      EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
    EXPECT_TRUE(f.Sair1->Enabled());
    EXPECT_TRUE(filhos->ReadOnly());
    Digita(f.DBEdit_Fantasia, "SEM DIREITO");
    f.B_Sair->Click();  // asks nothing
  };
  // Twice: the second read-only show must not take the disabled states for the screen's own.
  NoEditor(somenteLeitura);
  detalhe->AlteraRegistro(tabela);
  NoEditor(somenteLeitura);
  detalhe->AlteraRegistro(tabela);
  EXPECT_EQ(Fantasia(), "ATACADAO CO");

  NoEditor([&](TF_EntidadeDetalhe &f) {
    EXPECT_FALSE(f.B_Novo->Enabled());
    EXPECT_TRUE(f.B_Grava->Enabled());
    EXPECT_TRUE(f.Grava1->Enabled());
    EXPECT_TRUE(f.Exclui1->Enabled());
    EXPECT_FALSE(filhos->ReadOnly());
    f.B_Sair->Click();
  });
  detalhe->NovoRegistro(tabela);
}

TEST_F(DetailGrid, ConsultingKeepsTheScreensOwnButtonStatesInTheNewerFormOnly) {
  detalhe->B_Novo->SetEnabled(false);
  NoEditor([&](TF_EntidadeDetalhe &f) {
    EXPECT_FALSE(f.B_Grava->Enabled());
    EXPECT_FALSE(f.Novo1->Enabled());
    f.B_Sair->Click();
  });
  detalhe->ConsultaRegistro(tabela);
  EXPECT_FALSE(detalhe->B_Novo->Enabled());
  EXPECT_TRUE(detalhe->B_Grava->Enabled());

  auto *antigo = CreateForm<TF_DetailGrid2>(nullptr);
  antigo->B_Novo->SetEnabled(false);
  dialogs.OnModal("F_DetailGrid2", [](TForm &f) { static_cast<TF_DetailGrid2 &>(f).B_Sair->Click(); });
  antigo->ConsultaRegistro(tabela);
  EXPECT_TRUE(antigo->B_Novo->Enabled());
  antigo->Free();
}

TEST_F(DetailGrid, DeleteAsksOrTakesTheAnswerGiven) {
  const auto existe = [&](int id) {
    return Committed(QString("select count(*) from kovra_ven.entidade where id_entidade = %1").arg(id)) == "1";
  };
  ASSERT_TRUE(tabela->Locate("ID_ENTIDADE", 3));
  detalhe->ExcluiRegistro(tabela, false, mrNo);
  EXPECT_TRUE(existe(3));

  int commits = 0;
  detalhe->OnCommit = [&](int acao) { commits += acao; };
  detalhe->ExcluiRegistro(tabela, false, mrYes);
  EXPECT_FALSE(existe(3));
  EXPECT_EQ(commits, 1);
  EXPECT_FALSE(tabela->UpdatesPending());

  ASSERT_TRUE(tabela->Locate("ID_ENTIDADE", 6));
  dialogs.Answer(mrNo, "Deseja excluir registro?");
  detalhe->ExcluiRegistro(tabela, true, mrYes);  // the user's answer decides
  EXPECT_TRUE(existe(6));
}

TEST_F(DetailGrid, AFailedDeleteIsRolledBackAndTheCacheCancelled) {
  // Entity 2 has addresses of its own: the database refuses the delete.
  EXPECT_THROW(detalhe->ExcluiRegistro(tabela, false, mrYes), EDatabaseError);
  EXPECT_FALSE(tabela->UpdatesPending());
  EXPECT_FALSE(tabela->Database()->InTransaction());
  EXPECT_TRUE(tabela->Locate("ID_ENTIDADE", 2));  // the row is back in the list
}

}  // namespace
