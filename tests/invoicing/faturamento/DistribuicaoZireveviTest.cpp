// The representative's split of an order among his customers, by quantity and by weight,
// opened by the invoicing screen's distribute action by the company's split mode.
#include "FaturamentoFixture.h"
#include "U_DistribuicaoZireveviDetalhePeso.h"
#include "U_DistribuicaoZireveviPeso.h"
#include "U_Gera_Nota_Saida.h"

#include <DBCtrls.h>

class DistribuicaoZireveviTest : public FaturamentoFixture {
protected:
  using Passo = std::function<void(TForm &)>;
  // The representative's load list on the invoicing screen, split in the company's mode; the step
  // drives the screen that the distribute action opens.
  void Distribui(double romaneio, const QString &modo, const QString &forma, const Passo &passo) {
    db.Exec("update kovra_ven.parametros set distribuicao_zirevevi = " + (modo.isEmpty() ? "null" : "'" + modo + "'") +
            " where codigo_empresa = 1");
    TF_Faturamento &f = TelaListadaAte(2, romaneio);
    dialogs.OnModal(forma, [passo](TForm &form) {
      passo(form);
      if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
    });
    Application->Invoke(&f, [&f] { f.b_distribuirClick(&f); });
  }
  static void Executa(TComponent *c, const std::function<void()> &acao) { Application->Invoke(c, acao); }
  void Cliente(TF_DistribuicaoZirevevi &t, const QString &cliente, const QString &condicao = "1") {
    t.Edit_Cliente->SetText(cliente);
    Executa(&t, [&] { t.Edit_ClienteExit(&t); });
    t.Edit_Condicao->SetText(condicao);
    Executa(&t, [&] { t.Edit_CondicaoExit(&t); });
  }
  // The item dialog: product, quantity (and weight) typed, then saved; a refused save is left
  // unsaved. What it held before the save is kept in `antes`.
  void NoDetalhe(const QString &produto, double quantidade, double peso = -1) {
    dialogs.OnModal(detalhe, [=, this](TForm &form) { Preenche(form, produto, quantidade, peso); });
  }
  void Preenche(TForm &form, const QString &produto, double quantidade, double peso) {
    auto &d = static_cast<TF_DistribuicaoZireveviDetalhe &>(form);
    if (!produto.isEmpty()) {
      d.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(produto);
      Executa(&d, [&] { d.DBEdit1Exit(&d); });
    }
    d.MainTable->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    Executa(&d, [&] { d.DBEdit2Exit(&d); });
    if (peso >= 0) d.MainTable->FieldByName("PESO_ZIREVEVI")->SetAsFloat(peso);
    antes = d.MainTable->FieldByName("QUANTIDADE")->AsString();
    if (d.DBEdit4) antes += "/" + d.MainTable->FieldByName("PESO_ZIREVEVI")->AsString();
    Executa(&d, [&] { d.B_Grava->Click(); });
    if (d.ModalResult() != mrNone) return;
    d.MainTable->Cancel();
    d.SetModalResult(mrCancel);
  }
  QString Partilhas(double pedido) {
    return TelaFixture::Committed(
        QString("select string_agg(concat_ws('/', d.codigo_cliente, d.sequencial_condicao_pagamento, i.quantidade, "
                "i.valor_unitario, i.peso_zirevevi), ',' order by d.id_distribuicao_zirevevi) "
                "from kovra_ven.distribuicao_zirevevi d join kovra_ven.distribuicao_zirevevi_item i "
                "on i.id_distribuicao_zirevevi = d.id_distribuicao_zirevevi where d.sequencial_pedido = %1")
            .arg(pedido));
  }
  // Load list 2301, split, closed with its seal and invoiced by "Faturar".
  void FaturaOSplit() {
    db.Exec("update kovra_ven.romaneio set numero_lacre = 'L-23011' where sequencial_romaneio = 2301");
    TodasSituacoes();
    Clica(F_Faturamento->B_Localiza);
    Marca(2301);
    dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrOk, "Processamento Concluído!");
    Clica(F_Faturamento->b_faturar);
  }
  QString antes;
  QString detalhe = "TF_DistribuicaoZireveviDetalhe";
};

TEST_F(DistribuicaoZireveviTest, SharesNeverExceedTheOrder) {
  Distribui(2301, "A", "F_DistribuicaoZirevevi", [this](TForm &form) {
    auto &t = static_cast<TF_DistribuicaoZirevevi &>(form);
    EXPECT_EQ(t.Label_Pedido->Caption(), "123001");
    EXPECT_EQ(t.Label_Agente->Caption(), "1002 - ATACADAO CO");
    // a customer of another representative, then two shares of 4
    t.Edit_Cliente->SetText("1003");
    db.Exec("delete from kovra_fin.cliente_representante where codigo_cliente = 1003");
    dialogs.Answer(mrOk, "Cliente bloqueado ou não pertence a este Agente!");
    Executa(&t, [&] { t.Edit_ClienteExit(&t); });
    db.Exec("insert into kovra_fin.cliente_representante values (1003, 1002)");
    for (const char *cliente : {"1001", "1004"}) {
      Cliente(t, cliente);
      NoDetalhe("2301", 4);
      Executa(&t, [&] { t.b_adicionaClick(&t); });
      }
    EXPECT_EQ(Coluna(t.Q_Produto, "QUANTIDADE"), QStringList{"2"});
    // the first customer typed again gets his share back; his 4 may grow to 6, not to 7
    Cliente(t, "1001");
    EXPECT_NE(t.DistribuicaoInformada(), 0);
    ASSERT_EQ(t.Q_ItemDistribuicao->RecordCount(), 1);
    NoDetalhe("", 6);
    Executa(&t, [&] { t.b_modificaClick(&t); });
    EXPECT_EQ(antes, "6");
    dialogs.Answer(mrOk, "Quantidade Informada maior que disponível ! Qtde a ser inserida: 6");
    NoDetalhe("", 7);
    Executa(&t, [&] { t.b_modificaClick(&t); });
    EXPECT_EQ(antes, "6");
    NoDetalhe("", 4);
    Executa(&t, [&] { t.b_modificaClick(&t); });
    Cliente(t, "1002");
    NoDetalhe("2301", 2);
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    EXPECT_TRUE(t.Q_Produto->IsEmpty());
    EXPECT_FALSE(t.b_adiciona->Enabled());
    Grab(&t, "distribuicao_zirevevi");
    // a fourth share finds nothing left: the quantity is cut to 0 and the save refused (the
    // save leaves the product edit again, which warns again)
    Cliente(t, "1003");
    dialogs.Answer(mrOk, "Este produto não consta na lista de produtos ou já foi distribuído ! ");
    dialogs.Answer(mrOk, "Quantidade Informada maior que disponível ! Qtde a ser inserida: 0");
    dialogs.Answer(mrOk, "Este produto não consta na lista de produtos ou já foi distribuído ! ");
    dialogs.Answer(mrOk, "Quantidade Informada deve ser maior que zero!");
    NoDetalhe("2301", 1);
    dialogs.Answer(mrOk, "não possue itens. Verifique.");
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    // a key typed by hand reaches only this order's shares
    db.Exec("insert into kovra_ven.distribuicao_zirevevi (id_distribuicao_zirevevi, sequencial_pedido, codigo_cliente) "
            "values (23999, 23002, 1001)");
    t.Edit_Distribuicao->SetText("23999");
    dialogs.Answer(mrOk, "Distribuição não Cadastrada. Por Favor Verifique!");
    Executa(&t, [&] { t.Edit_DistribuicaoExit(&t); });
    dialogs.Answer(mrOk, "Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas.");
    Executa(&t, [&] { t.B_Sair->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Partilhas(23001), "1001/1/4.0000/98.0000,1004/1/4.0000/98.0000,1002/1/2.0000/98.0000");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.distribuicao_zirevevi where sequencial_pedido = 23001"), 3);
  // closed with its seal, then invoiced, one note per share, each with its items, taxes and titles
  FaturaOSplit();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed(
                "select string_agg(concat_ws('/', n.codigo_cliente, i.quantidade, n.valor_total, "
                "(select count(*) from kovra_fis.tributacao_saida t where t.id_item_saida_produto = i.id_item_saida_produto), "
                "(select count(*) from kovra_fin.titulo_receber r where r.sequencial_nota_saida = n.sequencial_nota_saida)), "
                "',' order by n.sequencial_nota_saida) from kovra_mat.nota_saida n join kovra_ven.item_saida_produto i "
                "on i.sequencial_nota_saida = n.sequencial_nota_saida where n.sequencial_romaneio = 2301"),
            "1001/4.0000/392.00/1/2,1004/4.0000/392.00/1/2,1002/2.0000/196.00/1/2");
}

TEST_F(DistribuicaoZireveviTest, WeightsFollowTheChosenAverage) {
  Distribui(2302, "M", "F_DistribuicaoZireveviPeso", [this](TForm &form) {
    auto &t = static_cast<TF_DistribuicaoZireveviPeso &>(form);
    detalhe = "TF_DistribuicaoZireveviDetalhePeso";
    EXPECT_FALSE(t.Edit_Distribuicao->Visible());
    // the first share of the product gets no weight of its own: the clerk types it
    Cliente(t, "1001");
    NoDetalhe("2301", 4, 100);
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    EXPECT_TRUE(t.Edit_Distribuicao->Visible());
    ASSERT_EQ(t.Q_Produto->RecordCount(), 1);
    const QString linha = QStringList{t.Q_Produto->FieldByName("QUANTIDADE")->AsString(),
                                      t.Q_Produto->FieldByName("PESO_A_DISTRIBUIR")->AsString(),
                                      t.Q_Produto->FieldByName("PESO_MEDIO_DISTRIBUIR")->AsString(),
                                      t.Q_Produto->FieldByName("PESO_MEDIO_EMBARCADO")->AsString()}
                              .join('/');
    EXPECT_EQ(linha, "6/150/25/25");
    // 2 boxes by the average still to share: 50 kg; half a box counts as one
    t.cxRadioGroup1->SetItemIndex(2);
    Cliente(t, "1004");
    NoDetalhe("2301", 2);
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    EXPECT_EQ(antes, "2/50");
    Cliente(t, "1002");
    NoDetalhe("2301", 0.5);
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    EXPECT_EQ(antes, "0,5/25");
    Grab(&t, "distribuicao_zirevevi_peso");
    // a bank-slip charge type without its account keeps the share from being saved
    Cliente(t, "1003");
    t.Edit_Especie->SetText("23001");
    dialogs.Answer(mrOk, "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança!");
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    dialogs.Answer(mrYes, "Não foram distribuídos todos os itens deste Pedido. Deseja sair?");
    Executa(&t, [&] { t.B_Sair->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Partilhas(23002), "1001/1/4.0000/98.0000/100.000,1004/1/2.0000/98.0000/50.000,1002/1/0.5000/98.0000/25.000");
}

TEST_F(DistribuicaoZireveviTest, WithoutASplitModeTheNotesAreMadeByHand) {
  Distribui(2303, "", "F_Gera_Nota_Saida", [this](TForm &) { dialogs.Answer(IDYES, "Deseja Sair?"); });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(F_Gera_Nota_Saida, nullptr);
}

TEST_F(DistribuicaoZireveviTest, TheInvoicingOfARepresentativesOrderOffersTheNotesByHand) {
  db.Exec("update kovra_ven.parametros set distribuicao_zirevevi = 'M' where codigo_empresa = 1;"
          "update kovra_ven.romaneio set numero_lacre = 'L-23031' where sequencial_romaneio = 2303");
  TF_Faturamento &f = TelaListadaAte(2, 2303);
  Marca(2303);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrYes, "Deseja distribuir?");
  dialogs.OnModal("F_Gera_Nota_Saida", [](TForm &form) {
    auto &g = static_cast<TF_Gera_Nota_Saida &>(form);
    EXPECT_TRUE(g.b_executa->Enabled());
    EXPECT_EQ(g.Edit2->Text(), "1002");
    g.Close();
  });
  // the run's note stays: as many notes as orders, so the form closes
  dialogs.Answer(IDYES, "Deseja Sair?").Answer(mrOk, "Processamento Concluído!");
  Clica(f.b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2303), 1);
}

TEST_F(DistribuicaoZireveviTest, AShareLeftWithoutItemsIsToldAndUndone) {
  Distribui(2301, "A", "F_DistribuicaoZirevevi", [this](TForm &form) {
    auto &t = static_cast<TF_DistribuicaoZirevevi &>(form);
    Cliente(t, "1001");
    NoDetalhe("2301", 4);
    Executa(&t, [&] { t.b_adicionaClick(&t); });
    const QString chave = t.Edit_Distribuicao->Text();
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    dialogs.Answer(mrOk, "A distribuição de código " + chave + " não possue itens. Verifique.");
    Executa(&t, [&] { t.b_excluiClick(&t); });
    EXPECT_EQ(Coluna(t.Q_Produto, "QUANTIDADE"), QStringList{"10"});
    dialogs.Answer(mrYes, "Deseja desfazer a Distribuição " + chave + " ?");
    Executa(&t, [&] { t.b_desfazClick(&t); });
    EXPECT_EQ(t.Edit_Distribuicao->Text(), "0");
    dialogs.Answer(mrNo, "Não foram distribuídos todos os itens deste Pedido. Deseja sair? ");
    Executa(&t, [&] { t.B_Sair->Click(); });
    EXPECT_EQ(t.ModalResult(), mrNone);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_ven.distribuicao_zirevevi where sequencial_pedido = 23001"), 0);
}

// In production the notes of the shares number their titles: each receivable title of a share
// takes its own note's number, and the payables bound to a share's note (here the agent's
// commission, made with each note) take their letters, the note's number and their tail, or
// "-" and their place among the note's payables when they have none.
TEST_F(DistribuicaoZireveviTest, TheSharesNotesNumberTheirReceivablesAndPayables) {
  db.Exec("update kovra_fis.empresa set identificacao_ambiente_nfe = 1 where codigo_empresa = 1");
  db.Exec("create function kovra_fin.teste_comissao() returns trigger language plpgsql as $$ begin "
          "if new.sequencial_romaneio = 2301 and new.codigo_cliente <> 1002 then "
          "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor) values "
          "(new.sequencial_nota_saida * 10 + 1, 1, 'COM', 10), (new.sequencial_nota_saida * 10 + 2, 1, 'REP-7', 5); "
          "insert into kovra_fin.relacionamento_titulo_pagar values (new.sequencial_nota_saida * 10 + 1, "
          "new.sequencial_nota_saida), (new.sequencial_nota_saida * 10 + 2, new.sequencial_nota_saida); "
          "end if; return new; end $$");
  db.Exec("create trigger comissao after insert on kovra_mat.nota_saida for each row execute function kovra_fin.teste_comissao()");
  Distribui(2301, "A", "F_DistribuicaoZirevevi", [this](TForm &form) {
    auto &t = static_cast<TF_DistribuicaoZirevevi &>(form);
    for (const auto &[cliente, caixas] : {std::pair{"1001", 4}, std::pair{"1004", 6}}) {
      Cliente(t, cliente);
      NoDetalhe("2301", caixas);
      Executa(&t, [&] { t.b_adicionaClick(&t); });
    }
    Executa(&t, [&] { t.B_Sair->Click(); });
  });
  FaturaOSplit();
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QStringList notas =
      TelaFixture::Committed(
          "select string_agg(concat_ws('/', n.codigo_cliente, n.nota_saida, "
          "(select string_agg(t.numero_titulo, ',' order by t.parcela) from kovra_fin.titulo_receber t "
          " where t.sequencial_nota_saida = n.sequencial_nota_saida), "
          "(select string_agg(t.numero_titulo, ',' order by t.sequencial_titulo_pagar) from kovra_fin.titulo_pagar t "
          " join kovra_fin.relacionamento_titulo_pagar r using (sequencial_titulo_pagar) "
          " where r.sequencial_nota_saida = n.sequencial_nota_saida)), ';' order by n.codigo_cliente) "
          "from kovra_mat.nota_saida n where n.sequencial_romaneio = 2301")
          .split(';');
  ASSERT_EQ(notas.size(), 2) << notas.join(";").toStdString();
  for (const QString &nota : notas) {
    const QStringList partes = nota.split('/');
    ASSERT_EQ(partes.size(), 4) << nota.toStdString();
    const QString &numero = partes[1];
    EXPECT_EQ(partes[2], numero + "-1," + numero + "-2") << nota.toStdString();
    EXPECT_EQ(partes[3], "COM" + numero + "-1,REP" + numero + "-7") << nota.toStdString();
  }
  EXPECT_EQ(notas[0].section('/', 0, 0), "1001");
}
