// Notes made by hand for the invoicing screen's current load list: the checks before a
// note, its number, and what leaving the form does to the load list.
#include "FaturamentoFixture.h"
#include "C_DetailGrid2.h"
#include "U_Gera_Nota_Saida.h"

class GeraNotaSaidaTest : public FaturamentoFixture {
protected:
  void TearDown() override {
    delete F_Gera_Nota_Saida;
    F_Gera_Nota_Saida = nullptr;
    FaturamentoFixture::TearDown();
  }
  // The form shown on a load list of the invoicing screen.
  TF_Gera_Nota_Saida &Forma(double romaneio) {
    TF_Faturamento &tela = TelaListada();
    EXPECT_TRUE(tela.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) << Listados().join(",").toStdString();
    F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(&tela);
    F_Gera_Nota_Saida->Show();
    return *F_Gera_Nota_Saida;
  }
  // "Gerar Nota" for a customer and category; the item dialog that follows is left at once.
  void Gera(TF_Gera_Nota_Saida &f, const QString &cliente, const QString &categoria = "1") {
    f.Edit2->SetText(cliente);
    f.Edit3->SetText(categoria);
    if (Committed("select count(*) from kovra_mat.nota_saida where data_emissao = current_date and codigo_cliente = " +
                  cliente) > 0)
      dialogs.Answer(mrYes, "Já existe Nota para o cliente nesta data! Deseja continuar?");
    dialogs.OnModal("F_Gera_Nota_Saida_Produto", [](TForm &d) {
      static_cast<TF_DetailGrid2 &>(d).B_Sair->Click();  // nothing typed: nothing asked
    });
    Clica(f.b_executa);
  }
  // "Deseja Sair?" answered Yes; a refusal expected after it.
  bool Sai(TF_Gera_Nota_Saida &f, const QString &recusa = {}) {
    bool pode = false;
    dialogs.Answer(IDYES, "Deseja Sair?");
    if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
    f.FormCloseQuery(&f, pode);
    return pode;
  }
  QString Nota(double chave) {
    return TelaFixture::Committed(QString("select nota_saida || '/' || especie || '/' || serie || '/' || situacao "
                                          "from kovra_mat.nota_saida where sequencial_nota_saida = %1")
                                      .arg(chave, 0, 'f', 0));
  }
};

TEST_F(GeraNotaSaidaTest, NumberFollowsTheCompanysNoteMode) {
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
          "situacao, sequencial_romaneio) values (930, 1, 1500, 'U', 'NF', 'I', 1002), "
          "(931, 1, 40, 'X', 'ND', 'I', 1002)");
  db.Exec("update kovra_ven.categoria_pedido set especie = 'ND', serie = 'X' where sequencial_categoria_pedido = 2");
  struct Caso {
    const char *preparo;
    QString esperado;
  } casos[] = {
      {"update kovra_ven.parametros set utiliza_nfe = 0; update kovra.config_kovra set controla_formulario = 0",
       "1700/NF/U/G"},
      {"update kovra.config_kovra set controla_formulario = 1", "1700/NF/-/G"},
      // NF-e in homologation numbers as without NF-e
      {"update kovra_ven.parametros set utiliza_nfe = 1, identificacao_ambiente_nfe = 2 where codigo_empresa = 1",
       "1700/NF/-/G"},
      // in production, the load list's orders' category without fiscal value: its species and series plus 1
      {"update kovra_ven.parametros set identificacao_ambiente_nfe = 1 where codigo_empresa = 1; "
       "update kovra_ven.categoria_pedido set gera_doc_sem_validade_fiscal = 1 where sequencial_categoria_pedido = 1; "
       "update kovra_ven.categoria_pedido set especie = 'ND', serie = 'X' where sequencial_categoria_pedido = 1",
       "41/ND/X/G"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.preparo);
    db.Exec(c.preparo);
    TF_Gera_Nota_Saida &f = Forma(2003);
    Gera(f, "1001");
    ASSERT_GT(f.nota_saida, 0) << falhas.join("\n").toStdString();
    EXPECT_EQ(Nota(f.nota_saida), c.esperado);
    EXPECT_FALSE(f.b_executa->Enabled());
    EXPECT_TRUE(f.SpeedButton1->Enabled());
    // the note stayed empty: leaving drops it and undoes the invoicing of the load list
    EXPECT_TRUE(Sai(f));
    EXPECT_EQ(NotasDo(2003), 0);
    delete F_Gera_Nota_Saida;
    F_Gera_Nota_Saida = nullptr;
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(GeraNotaSaidaTest, RefusedCustomersWriteNothing) {
  db.Exec("insert into kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
          "values (1, 1001, current_date - 5, 'D'), (2, 1001, current_date, 'D'), (3, 1001, current_date, 'B'), "
          "(4, 1002, current_date - 5, 'B'), (5, 1002, current_date, 'D')");
  TF_Gera_Nota_Saida &f = Forma(2003);
  EXPECT_EQ(f.Edit2->Text(), "1001");
  EXPECT_EQ(f.Edit3->Text(), "1");
  EXPECT_FALSE(f.Label7->Caption().isEmpty());
  dialogs.Answer(mrOk, "Cliente Bloqueado");
  Clica(f.b_executa);
  for (const QString &errado : {QString(), QString("abc")}) {
    f.Edit2->SetText(errado);
    dialogs.Answer(mrOk, "É necessário digitar os parâmetros corretamente!");
    Clica(f.b_executa);
  }
  // released after the block; but the company asks for a registry check of the order
  db.Exec("update kovra_ven.parametros set consulta_sintegra_zirevevi = 1 where codigo_empresa = 1");
  f.Edit2->SetText("1002");
  dialogs.Answer(mrOk, "Cliente sem consulta no Sintegra para este Pedido!");
  Clica(f.b_executa);
  // with the check, a note of that customer on the same day asks first
  db.Exec("insert into kovra_fin.anexo_cliente (id_anexo_cliente, codigo_cliente, observacao) values "
          "(1, 1002, rpad('Consulta Sintegra', 38) || '6003    ')");
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, situacao, "
          "codigo_cliente, data_emissao) values (932, 3, 9, 'NF', 'C', 1002, current_date)");
  dialogs.Answer(mrNo, "Já existe Nota para o cliente nesta data!");
  Clica(f.b_executa);
  EXPECT_EQ(NotasDo(2003), 0);
  EXPECT_EQ(f.nota_saida, 0);
  EXPECT_TRUE(f.b_executa->Enabled());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(GeraNotaSaidaTest, LeavingWithFewerNotesThanOrdersIsRefused) {
  db.Exec("insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
          "sequencial_categoria_pedido, sequencial_romaneio, ordem_carregamento, situacao) "
          "values (6903, 1, 1002, 1, 2003, 99, 'A')");
  TF_Gera_Nota_Saida &f = Forma(2003);
  // leaving at once: taxes for key 0, no note left, the invoicing undone
  EXPECT_TRUE(Sai(f));
  Gera(f, "1001");
  ASSERT_GT(f.nota_saida, 0) << falhas.join("\n").toStdString();
  db.Exec(QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                  "sequencial_produto, quantidade, peso) select 99001, %1, sequencial_produto, 1, 10 "
                  "from kovra_ven.item_pedido where sequencial_pedido = 6003 limit 1")
              .arg(f.nota_saida, 0, 'f', 0));
  f.AtivaQuery();
  EXPECT_TRUE(f.SpeedButton3->Enabled());
  Grab(&f, "gera_nota_saida");
  // a second, empty note is dropped on leaving; one note for two orders is refused
  Clica(f.SpeedButton3);
  Gera(f, "1002");
  const double vazia = f.nota_saida;
  EXPECT_FALSE(Sai(f, "Quantidade de Notas inferior à Quantidade de Pedidos!"));
  EXPECT_EQ(NotasDo(2003), 1);
  EXPECT_TRUE(Nota(vazia).isEmpty());
  dialogs.Answer(IDNO, "Deseja Sair?");
  bool pode = true;
  f.FormCloseQuery(&f, pode);
  EXPECT_FALSE(pode);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Leaving with no live note undoes the load list's invoicing: inside the caller's transaction
// it commits nothing, so the caller's rollback keeps the invoicing; alone it is one step; and
// a refused undo names the load list and changes nothing. Load list 2002 was invoiced and its
// notes cancelled.
TEST_F(GeraNotaSaidaTest, TheUndoOnLeavingBelongsToTheCallersTransaction) {
  db.Exec("select kovra_ven.\"pkg_nota_saida.faturamento\"(2002)");
  db.Exec("select kovra_ven.\"pkg_pedido.cancelar_nota_saida\"(sequencial_pedido, sequencial_nota_saida, 0) "
          "from kovra_mat.nota_saida where sequencial_romaneio = 2002");
  const QString estado = "select (select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 2002) || '/' || "
                         "(select string_agg(situacao, '') from kovra_ven.pedido where sequencial_romaneio = 2002)";
  ASSERT_EQ(TelaFixture::Committed(estado), "1/F");
  TF_Gera_Nota_Saida &f = Forma(2002);
  TDatabase *banco = DataModule_Library->Database1;
  auto sai = [&] {
    bool pode = false;
    dialogs.Answer(IDYES, "Deseja Sair?");
    Application->Invoke(&f, [&] { f.FormCloseQuery(&f, pode); });
    return pode;
  };

  db.Exec("revoke delete on kovra_mat.nota_saida from kovra_user");
  EXPECT_FALSE(sai());
  db.Exec("grant delete on kovra_mat.nota_saida to kovra_user");
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível desfazer o faturamento do Romaneio 2002: ")) << falhas[0].toStdString();
  falhas.clear();
  EXPECT_FALSE(banco->InTransaction());
  EXPECT_EQ(TelaFixture::Committed(estado), "1/F");

  banco->StartTransaction();
  EXPECT_TRUE(sai());
  EXPECT_EQ(TelaFixture::Committed(estado), "1/F") << "nothing committed behind the caller";
  banco->Rollback();  // the caller fails after the form
  EXPECT_EQ(TelaFixture::Committed(estado), "1/F");

  EXPECT_TRUE(sai());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_FALSE(banco->InTransaction());
  EXPECT_EQ(TelaFixture::Committed(estado), "0/A");
}
