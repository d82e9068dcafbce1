// Price releases under the clerk's authority bands, from the list, from an order item and
// product by product on the sheet; the client's credit-limit requests.
#include "DigitacaoPedidoDetalheProdutoFixture.h"
#include "U_LiberacaoPreco.h"
#include "U_LiberacaoPrecoDetalhe.h"
#include "U_LiberacaoPrecoProduto.h"
#include "U_LiberacaoPrecoProdutoPadrao.h"
#include "C_PesquisaGlobal5.h"
#include "U_Solicita_Alteracao_Limite_Credito.h"
#include "U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QBuffer>
#include <QImage>
#include <QTableView>
#include <thread>

namespace {

using TDetalhe = TF_LiberacaoPrecoDetalhe;

// A code typed into an entry of the release editor and the entry left.
void Escreve(TDetalhe &d, TDBEdit *edit, const QVariant &valor) {
  Application->Invoke(edit, [&] {
    d.Lista->MainTable->FieldByName(edit->DataField())->SetValue(valor);
    if (edit->OnExit) edit->OnExit(edit);
  });
}

}  // namespace

class LiberacaoPreco : public DigitacaoPedidoDetalheProduto {
protected:
  void TearDown() override {
    delete F_LiberacaoPreco;
    F_LiberacaoPreco = nullptr;
    DigitacaoPedidoDetalheProduto::TearDown();
  }
  TF_LiberacaoPreco &Lista() {
    F_LiberacaoPreco = CreateForm<TF_LiberacaoPreco>(Application);
    F_LiberacaoPreco->Show();
    return *F_LiberacaoPreco;
  }
  // A new release of client 71001 by agent 2001 for the pork loin (table price 25.00),
  // typed and saved at `preco`.
  void NovaLiberacao(TF_LiberacaoPreco &l, double preco, std::function<void(TDetalhe &)> antes = {}) {
    dialogs.OnModal("F_LiberacaoPrecoDetalhe", [=](TForm &form) {
      auto &d = static_cast<TDetalhe &>(form);
      Escreve(d, d.DBEdit3, 2001);
      Escreve(d, d.DBEdit1, 71001);
      Escreve(d, d.DBEdit2, "72003");
      if (antes) antes(d);
      Escreve(d, d.DBEdit4, preco);
      Clica(d.B_Grava);
      if (d.Visible()) Clica(d.B_Sair);
    });
    Clica(l.B_Novo);
  }
  // What the sheet wrote: product, released price, days of validity.
  QString Planilhadas() const {
    return Committed("SELECT string_agg(p.codigo_produto || '|' || l.preco_liberado || '|' ||"
                     " (l.data_vencimento_final::date - l.data_vencimento::date), ';' ORDER BY l.id_liberacao_preco)"
                     " FROM kovra_ven.liberacao_preco l JOIN kovra_ven.produto p ON p.sequencial_produto ="
                     " l.sequencial_produto WHERE l.codigo_cliente = 71001");
  }
  QString Liberacoes(const QString &colunas = "preco_anterior || '|' || preco_liberado || '|' ||"
                                              " coalesce(liberado_preco_fora_alcada, 0) || '|' || usuario") const {
    return Committed("SELECT string_agg(" + colunas + ", ';' ORDER BY id_liberacao_preco) FROM kovra_ven.liberacao_preco"
                     " WHERE codigo_cliente = 71001");
  }
};

// faturista holds 0-5 % and 0-1.00; a reduction either band covers is saved, one that
// neither covers is refused with the last band's kind, unless he may go beyond the bands.
TEST_F(LiberacaoPreco, TheClerksBandsDecideWhichReductionsAreSaved) {
  struct TCaso {
    double preco;
    bool foraDaFaixa;  // faturista's permission beyond the bands
    QString recusa;    // empty: saved
    QString gravado;
  };
  const TCaso casos[] = {
      {25.00, false, {}, "25.0000|25.0000|0|FATURISTA"},     // the table price itself
      {26.00, false, {}, "25.0000|26.0000|0|FATURISTA"},     // above the table
      {23.75, false, {}, "25.0000|23.7500|0|FATURISTA"},     // 5 % exactly: the percent band's top
      {24.00, false, {}, "25.0000|24.0000|0|FATURISTA"},     // 1.00 exactly: the money band's top
      {23.70, false, "Usuário não tem permissão de liberação de preço de R$ 23,7000", {}},
      {23.70, true, {}, "25.0000|23.7000|1|FATURISTA"},      // beyond the bands by permission
  };
  TF_LiberacaoPreco &l = Lista();
  for (const TCaso &c : casos) {
    db.Exec("DELETE FROM kovra_ven.liberacao_preco WHERE codigo_cliente = 71001");
    db.Exec(QString("UPDATE kovra_rh.funcionario SET permite_prec_fora_fx_liberacao = %1 WHERE username = 'FATURISTA'")
                .arg(c.foraDaFaixa ? 1 : 0));
    if (!c.recusa.isEmpty()) {
      dialogs.Answer(mrOk, c.recusa);  // the warning of the typed price
      dialogs.Answer(mrOk, c.recusa);  // the refusal of the save
      dialogs.Answer(mrNo, "Dados alterados");
    }
    NovaLiberacao(l, c.preco);
    EXPECT_EQ(Liberacoes(), c.gravado) << c.preco;
  }
  // a table priced by unit keeps no condition
  EXPECT_EQ(Liberacoes("coalesce(sequencial_condicao_pagamento::text, '-') || '|' || codigo_empresa"), "-|1");
  // made for an order item, the release is only shown from the list
  db.Exec("UPDATE kovra_ven.liberacao_preco SET sequencial_item_pedido = 1 WHERE codigo_cliente = 71001");
  Clica(l.B_Localiza);
  ASSERT_TRUE(l.MainTable->Locate("CLIENTE", "EMPORIO PAULISTA"));
  dialogs.OnModal("F_LiberacaoPrecoDetalhe", [&](TForm &form) {
    auto &d = static_cast<TDetalhe &>(form);
    EXPECT_FALSE(d.Panel3->Enabled());
    Grab(&d, "liberacao-preco-detalhe");
    Clica(d.B_Sair);
  });
  Clica(l.B_Altera);
  Grab(&l, "liberacao-preco");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(LiberacaoPreco, WithoutBandsOrPermissionNoReductionIsSavedAndAMissingProductIsRefused) {
  db.Exec("DELETE FROM kovra_ven.faixa_liberacao_preco_user");
  TF_LiberacaoPreco &l = Lista();
  dialogs.Answer(mrOk, "Usuário não tem permissão para liberação de preço.");
  dialogs.Answer(mrOk, "Usuário não tem permissão para liberação de preço.");
  dialogs.Answer(mrNo, "Dados alterados");
  NovaLiberacao(l, 24.99);
  EXPECT_EQ(Liberacoes(), "");
  dialogs.OnModal("F_LiberacaoPrecoDetalhe", [&](TForm &form) {
    auto &d = static_cast<TDetalhe &>(form);
    Escreve(d, d.DBEdit3, 2001);
    Escreve(d, d.DBEdit1, 71001);
    EXPECT_EQ(d.DBText5->Caption(), l.MainTable->FieldByName("TABELA_PRECO")->AsString());
    EXPECT_FALSE(d.DBText5->Caption().isEmpty());  // the client's default table proposed
    dialogs.Answer(mrOk, "Não foi informado o produto. Por favor, verifique!");
    Clica(d.B_Grava);
    EXPECT_TRUE(d.Visible());
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
  Clica(l.B_Novo);
  EXPECT_EQ(Liberacoes(), "");
}

// With prices decentralised the table lookup offers only the agent's tables of the selected
// company: the table's exit would refuse the others.
TEST_F(LiberacaoPreco, WithDecentralisedPricesTheTableLookupOffersTheCompanysTablesOnly) {
  db.Exec("UPDATE kovra_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = 1");
  db.Exec("INSERT INTO kovra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa,"
          " tipo_preco) VALUES (72901, 7291, 'TABELA DA MATRIZ', 1, 'UN'), (72902, 7292, 'TABELA DA FILIAL', 2, 'UN')");
  db.Exec("INSERT INTO kovra_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco)"
          " SELECT r.codigo_representante, t.t FROM kovra_fin.representante r JOIN kovra_ven.entidade e"
          " ON e.id_entidade = r.id_entidade, (VALUES (72901), (72902)) t(t) WHERE e.codigo_entidade = 2001");
  TF_LiberacaoPreco &l = Lista();
  QStringList oferecidas;
  dialogs.OnModal("F_LiberacaoPrecoDetalhe", [&](TForm &form) {
    auto &d = static_cast<TDetalhe &>(form);
    Escreve(d, d.DBEdit3, 2001);
    dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &p) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
      oferecidas = Coluna(pesquisa.Query, "Número Tabela");
      ASSERT_TRUE(pesquisa.Query->Locate("Número Tabela", 7291));
      pesquisa.B_OK->Click();
    });
    Clica(d.SpeedButton3);
    EXPECT_EQ(l.MainTable->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsInteger(), 72901);
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
  Clica(l.B_Novo);
  EXPECT_TRUE(oferecidas.contains("7291")) << oferecidas.join(",").toStdString();
  EXPECT_FALSE(oferecidas.contains("7292")) << oferecidas.join(",").toStdString();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Liberar Preço de Venda" on an order item: the release is saved for the item under a band
// and the item then takes the released price below the table's.
TEST_F(LiberacaoPreco, AReleaseRequestedFromAnItemLetsTheItemSellBelowTheTable) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 10, 89.9);
      Clica(t.B_Grava);
    });
    ASSERT_TRUE(d.btnLiberarPrecoVenda->Visible());
    dialogs.OnModal("F_LiberacaoPrecoDetalhe", [&](TForm &form) {
      auto &r = static_cast<TDetalhe &>(form);
      EXPECT_FALSE(r.DBEdit2->Enabled());  // only the price and the forced sale stay open
      EXPECT_TRUE(r.DBEdit4->Enabled());
      EXPECT_EQ(r.DBText2->Caption(), "LINGUICA TOSCANA CX 5 KG");
      Grab(&r, "liberacao-preco-detalhe-pedido");
      Escreve(r, r.DBEdit4, 88.9);  // 1.00 below the table: faturista's money band
      Clica(r.B_Grava);
    });
    Clica(d.btnLiberarPrecoVenda);
    EXPECT_TRUE(d.LiberacaoPreco->Detalhe->vLiberacaoTelaPedido.empty());
    // the table's floor gives way to the released price
    Item(d, d.B_Altera, [&](TItem &t) {
      Tecla(t, t.DBEdit3, 88.9);
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Liberacoes("preco_anterior || '|' || preco_liberado || '|' || (sequencial_item_pedido IS NOT NULL)"),
            "89.9000|88.9000|true");
  EXPECT_EQ(Itens("i.valor_unitario::text"), "88.90000");
}

// ---- the sheet ------------------------------------------------------------------------------

class LiberacaoPrecoProduto : public LiberacaoPreco {
protected:
  // The sheet of client 71001 (agent and table follow it) over `dias` days from today.
  TF_LiberacaoPrecoProduto &Planilha(int dias = 0) {
    F_LiberacaoPrecoProduto = CreateForm<TF_LiberacaoPrecoProduto>(Application);
    TF_LiberacaoPrecoProduto &p = *F_LiberacaoPrecoProduto;
    p.Show();
    Application->Invoke(&p, [&] {
      p.ZoruzoDateTimeEdit2->SetDate(p.ZoruzoDateTimeEdit1->Date().addDays(dias));
      p.NumEdit2->SetText("71001");
      p.NumEdit2Exit(p.NumEdit2);
    });
    return p;
  }
  void TearDown() override {
    delete F_LiberacaoPrecoProduto;
    F_LiberacaoPrecoProduto = nullptr;
    LiberacaoPreco::TearDown();
  }
  // A row typed for the product at the price and posted.
  static void Linha(TF_LiberacaoPrecoProduto &p, const QString &produto, double preco) {
    Application->Invoke(&p, [&] {
      TQuery *q = p.Q_Produtos;
      if (!q->Locate("CODIGO_PRODUTO", produto)) {
        p.B_AdicionaClick(p.B_Adiciona);
        q->FieldByName("CODIGO_PRODUTO")->SetAsString(produto);
        p.CarregaPrecoProduto();
      } else {
        q->Edit();
      }
      q->FieldByName("PRECO_LIBERADO")->SetAsFloat(preco);
      q->Post();
    });
  }
};

TEST_F(LiberacaoPrecoProduto, DefaultProductsAreListedAndARowUpdatesTheReleaseOfItsPeriod) {
  TF_LiberacaoPrecoProduto &p = Planilha(3);
  EXPECT_EQ(p.Label5->Caption(), "EMPORIO PAULISTA");
  EXPECT_FALSE(p.NumEdit4->Enabled());  // a table priced by unit has no condition
  // the two default products at the table's price, not deletable
  EXPECT_EQ(Coluna(p.Q_Produtos, "CODIGO_PRODUTO"), (QStringList{"72002", "72003"}));
  EXPECT_EQ(Coluna(p.Q_Produtos, "PRECO_ANTERIOR"), (QStringList{"89,9", "25"}));
  EXPECT_FALSE(p.B_Exclui->Enabled());
  Grab(&p, "liberacao-preco-planilha");
  Linha(p, "72003", 24.2);
  Linha(p, "72001", 42.9);  // no reduction
  Linha(p, "72002", 0);     // a price of 0 writes nothing
  EXPECT_EQ(Planilhadas(), "72003|24.2000|3;72001|42.9000|3");
  // the same period again updates the releases; a period inside them too, moving their days
  Linha(p, "72003", 24.1);
  EXPECT_EQ(Planilhadas(), "72003|24.1000|3;72001|42.9000|3");
  Application->Invoke(&p, [&] {
    p.ZoruzoDateTimeEdit1->SetDate(p.ZoruzoDateTimeEdit1->Date().addDays(1));
    p.ZoruzoDateTimeEdit2->SetDate(p.ZoruzoDateTimeEdit1->Date());
    p.b_executeClick(p.b_execute);
  });
  EXPECT_EQ(Coluna(p.Q_Produtos, "PRECO_LIBERADO"), (QStringList{"42,9", "0", "24,1"}));
  Linha(p, "72003", 24);
  EXPECT_EQ(Planilhadas(), "72003|24.0000|0;72001|42.9000|3");
  // a period past every release inserts a new one
  Application->Invoke(&p, [&] {
    p.ZoruzoDateTimeEdit1->SetDate(p.ZoruzoDateTimeEdit1->Date().addDays(10));
    p.ZoruzoDateTimeEdit2->SetDate(p.ZoruzoDateTimeEdit1->Date());
    p.b_executeClick(p.b_execute);
  });
  Linha(p, "72003", 24.3);
  EXPECT_EQ(Planilhadas(), "72003|24.0000|0;72001|42.9000|3;72003|24.3000|0");
  // for the store network the quantity is not kept
  Application->Invoke(&p, [&] { p.CheckBox1->SetChecked(true); });
  Application->Invoke(&p, [&] {
    p.Q_Produtos->Locate("CODIGO_PRODUTO", "72003");
    p.Q_Produtos->Edit();
    p.Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->SetAsFloat(50);
    p.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(24.35);
    p.Q_Produtos->Post();
  });
  EXPECT_EQ(Committed("SELECT rede || '|' || coalesce(peso_minimo_liberacao::text, '-') FROM kovra_ven.liberacao_preco"
                      " WHERE codigo_cliente = 71001 AND preco_liberado = 24.35"),
            "1|-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Produtos Padrão" adds a product the list does not hold yet and takes one away, asked.
TEST_F(LiberacaoPrecoProduto, TheDefaultProductsDialogAddsAndRemovesProducts) {
  TF_LiberacaoPrecoProduto &p = Planilha();
  dialogs.OnModal("F_LiberacaoPrecoProdutoPadrao", [&](TForm &form) {
    auto &d = static_cast<TF_LiberacaoPrecoProdutoPadrao &>(form);
    EXPECT_EQ(Coluna(d.Q_ProdutosPadrao, "CODIGO_PRODUTO"), (QStringList{"72002", "72003"}));
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &pesquisa) {
      auto &l = static_cast<TF_PesquisaGlobal5 &>(pesquisa);
      EXPECT_FALSE(Coluna(l.Query, "Código").contains("72002"));  // only products not listed yet
      ASSERT_TRUE(l.Query->Locate("Código", "72006"));
      l.B_OK->Click();
    });
    Clica(d.B_Adiciona);
    EXPECT_EQ(Coluna(d.Q_ProdutosPadrao, "CODIGO_PRODUTO"), (QStringList{"72002", "72003", "72006"}));
    Grab(&d, "liberacao-preco-produtos-padrao");
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.B_Exclui);
    Clica(d.B_Sair);
  });
  Clica(p.b_produtos);
  EXPECT_EQ(Coluna(p.Q_Produtos, "CODIGO_PRODUTO"), (QStringList{"72003", "72006"}));
  // the code button offers the other products and reads the chosen one's lowest price
  dialogs.OnModal("F_PesquisaGlobal5", [](TForm &pesquisa) {
    auto &l = static_cast<TF_PesquisaGlobal5 &>(pesquisa);
    EXPECT_FALSE(Coluna(l.Query, "Código").contains("72006"));
    ASSERT_TRUE(l.Query->Locate("Código", "72001"));
    l.B_OK->Click();
  });
  Application->Invoke(&p, [&] {
    p.B_AdicionaClick(p.B_Adiciona);
    p.DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
  });
  EXPECT_EQ(p.Q_Produtos->FieldByName("DESCRICAO")->AsString(), "CONTRAFILE BOVINO RESFRIADO");
  EXPECT_DOUBLE_EQ(p.Q_Produtos->FieldByName("PRECO_ANTERIOR")->AsFloat(), 40);  // the table's floor
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Another sheet writes the loin's release of the same client, agent and table meanwhile: this
// sheet waits for it and updates that release, never a second one.
TEST_F(LiberacaoPrecoProduto, TwoSheetsWritingOneReleaseAtOnceLeaveOneRow) {
  TF_LiberacaoPrecoProduto &p = Planilha();
  PGconn *outro = db.ConnectAdmin();
  for (const QString &sql :
       {QString("BEGIN"), QString("SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 71001 FOR UPDATE"),
        QString("INSERT INTO kovra_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
        " sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,"
        " data_vencimento_final, usuario) VALUES (73990, 1, 71001, " + QString::number(p.v_codigo_representante) +
        ", 23001, 72003, 25, 24.4, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 'SUPERVISOR')")})
    PQclear(PQexec(outro, sql.toUtf8().constData()));
  const int pid = PQbackendPID(host);
  std::thread juiz([&] {
    PGconn *observador = db.ConnectAdmin();
    for (int voltas = 0; !EsperaBloqueio(observador, pid) && voltas < 3000; ++voltas)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    PQclear(PQexec(outro, "COMMIT"));
    PQfinish(observador);
  });
  Linha(p, "72003", 24.2);
  juiz.join();
  PQfinish(outro);
  EXPECT_EQ(Planilhadas(), "72003|24.2000|0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Enter or Tab on the commission of a new row writes the row and opens the next one at its
// code, as the sheet is typed row after row.
TEST_F(LiberacaoPrecoProduto, EnterOrTabOnTheCommissionOfANewRowWritesItAndOpensTheNext) {
  TF_LiberacaoPrecoProduto &p = Planilha();
  Application->Invoke(&p, [&] { p.B_AdicionaClick(p.B_Adiciona); });
  const std::tuple<const char *, double, Qt::Key> linhas[] = {{"72001", 42.9, Qt::Key_Return},
                                                              {"72004", 12, Qt::Key_Tab}};
  for (const auto &[produto, preco, tecla] : linhas) {
    Application->Invoke(&p, [&] {
      p.Q_Produtos->FieldByName("CODIGO_PRODUTO")->SetAsString(produto);
      p.CarregaPrecoProduto();
      p.DTVProduto->SetSelectedIndex(7);
      p.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(preco);
    });
    ASSERT_EQ(p.DTVProduto->SelectedField()->FieldName(), "COMISSAO");
    QTest::keyClick(p.DTVProduto->View(), tecla);
    EXPECT_EQ(p.Q_Produtos->State(), dsInsert) << produto;
    EXPECT_EQ(p.DTVProduto->SelectedField()->FieldName(), "CODIGO_PRODUTO") << produto;
  }
  EXPECT_EQ(Planilhadas(), "72001|42.9000|0;72004|12.0000|0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The line "Clique aqui para incluir um novo registro" above the rows: a click on it opens a
// new row at its code, typed, whose product the code's exit reads; a code typed on the line
// itself (Up from the first row) opens the next one.
TEST_F(LiberacaoPrecoProduto, TheNewRowLineOpensARowByAClickOrByTypingOnIt) {
  TF_LiberacaoPrecoProduto &p = Planilha();
  QTableView *qt = p.DTVProduto->View();
  QWidget *linha = p.DTVProduto->Widget()->findChild<QWidget *>("NovoRegistro");
  ASSERT_NE(linha, nullptr);
  Grab(&p, "liberacao-preco-planilha-nova-linha");
  QTest::mouseClick(linha, Qt::LeftButton);
  ASSERT_EQ(p.Q_Produtos->State(), dsInsert);
  EXPECT_EQ(p.DTVProduto->SelectedField()->FieldName(), "CODIGO_PRODUTO");
  EXPECT_EQ(p.Q_Produtos->FieldByName("PADRAO")->AsInteger(), 0);
  QTest::keyClick(qt, Qt::Key_7);  // opens the cell's editor
  QTest::keyClicks(QApplication::focusWidget(), "2001");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_FALSE(p.Q_Produtos->FieldByName("DESCRICAO")->AsString().isEmpty());
  Application->Invoke(&p, [&] {
    p.Q_Produtos->FieldByName("PRECO_LIBERADO")->SetAsFloat(42.9);
    p.DTVProduto->SetSelectedIndex(7);
  });
  QTest::keyClick(qt, Qt::Key_Return);
  EXPECT_EQ(Planilhadas(), "72001|42.9000|0");

  // the next row left empty (dropped), then a code typed on the line
  Application->Invoke(&p, [&] { p.Q_Produtos->Cancel(); p.Q_Produtos->First(); });
  qt->setFocus();
  QTest::keyClick(qt, Qt::Key_Up);
  ASSERT_TRUE(linha->hasFocus());
  QTest::keyClick(linha, Qt::Key_7);
  ASSERT_EQ(p.Q_Produtos->State(), dsInsert);
  QTest::keyClicks(QApplication::focusWidget(), "2004");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(p.Q_Produtos->FieldByName("CODIGO_PRODUTO")->AsString(), "72004");
  EXPECT_FALSE(p.Q_Produtos->FieldByName("DESCRICAO")->AsString().isEmpty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ---- credit-limit requests ------------------------------------------------------------------

class SolicitaLimiteCredito : public LiberacaoPreco {
protected:
  void TearDown() override {
    delete F_Solicita_Alteracao_Limite_Credito;
    F_Solicita_Alteracao_Limite_Credito = nullptr;
    LiberacaoPreco::TearDown();
  }
  TF_Solicita_Alteracao_Limite_Credito &Lista() {
    F_Solicita_Alteracao_Limite_Credito = CreateForm<TF_Solicita_Alteracao_Limite_Credito>(Application);
    F_Solicita_Alteracao_Limite_Credito->Show();
    return *F_Solicita_Alteracao_Limite_Credito;
  }
  QString Solicitacoes() const {
    return Committed("SELECT string_agg(origem || '|' || valor_solicitado || '|' || motivo || '|' || situacao, ';'"
                     " ORDER BY id_limite_solicitacao) FROM kovra_fin.limite_solicitacao WHERE id_limite_solicitacao"
                     " > 73504");  // past the demo's
  }
};

TEST_F(SolicitaLimiteCredito, OnlyAUserAllowedByTheParameterAndHisPermissionUsesTheList) {
  struct TCaso {
    const char *preparo;
    QString mensagem;  // empty: the list stays open
  };
  const TCaso casos[] = {
      {"SELECT 1", {}},
      {"UPDATE kovra_ven.permissao_analise_credito SET solicitar_credito = 0",
       "Usuário concectado não possui permissão para Solicitar Crédito!"},
      {"DELETE FROM kovra_ven.permissao_analise_credito", "Ativar Controle de Análise de Crédito\" estiver marcado"},
      {"UPDATE kovra_ven.parametros SET ativar_controle_anali_credito = 0", "\"Ativar Controle de Análise de Crédito\""},
  };
  for (const TCaso &c : casos) {
    db.Exec(c.preparo);
    if (!c.mensagem.isEmpty()) dialogs.Answer(mrOk, c.mensagem);
    TF_Solicita_Alteracao_Limite_Credito &l = Lista();
    EXPECT_EQ(l.Visible(), c.mensagem.isEmpty()) << c.preparo;
    delete F_Solicita_Alteracao_Limite_Credito;
    F_Solicita_Alteracao_Limite_Credito = nullptr;
  }
}

// The demo's four requests of today, the last one at 23:30; the approved one opens read only.
TEST_F(SolicitaLimiteCredito, TheDaysRequestsAreListedAndAnApprovedOneIsOnlyRead) {
  TF_Solicita_Alteracao_Limite_Credito &l = Lista();
  EXPECT_EQ(Coluna(l.MainTable, "INFO_SITUACAO"), (QStringList{"Pendente", "Em Avaliação", "Aprovada", "Recusada"}));
  Grab(&l, "solicitacao-limite-credito");
  struct TCaso {
    int id;
    bool alteravel;
  };
  for (const TCaso &c : {TCaso{73503, false}, TCaso{73504, true}}) {
    ASSERT_TRUE(l.MainTable->Locate("ID_LIMITE_SOLICITACAO", c.id));
    dialogs.OnModal("F_Solicita_Alteracao_Limite_Credito_Detalhe", [&](TForm &form) {
      auto &d = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe &>(form);
      EXPECT_EQ(d.B_Grava->Enabled(), c.alteravel) << c.id;
      EXPECT_EQ(d.DBM_Motivo->Enabled(), c.alteravel) << c.id;
      EXPECT_FALSE(d.DBE_Codigo->Enabled());
      EXPECT_FALSE(d.lblColunaRede->Visible());  // no head office
      if (c.id == 73503) Grab(&d, "solicitacao-limite-credito-detalhe");
      Clica(d.B_Sair);
    });
    Clica(l.B_Altera);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A client whose credit a bureau analyses shows the bureau's logo in place of "Solicitar
// &Crédito"; once it no longer does and the figures are read again, the logo goes and the button
// is back (greyed without the user's permission).
TEST_F(SolicitaLimiteCredito, TheBureausLogoAndTheRequestButtonFollowEveryReadingOfTheClientsCredit) {
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  logo.save(&buffer, "PNG");
  db.Exec("INSERT INTO kovra_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_logotipo) "
          "VALUES (71901, 'BUREAU DE CREDITO', decode('" + QString::fromLatin1(png.toHex()) + "', 'hex'))");
  const QString cliente = "UPDATE kovra_fin.cliente SET forma_analise_credito = %1, id_tipo_analise_credito = 71901"
                          " WHERE id_entidade = (SELECT id_entidade FROM kovra_ven.entidade WHERE codigo_entidade = 71001)";
  db.Exec(cliente.arg(2));
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_FALSE(d.B_SolicitaCredito->Visible());
    EXPECT_TRUE(d.pnlLogoAnaliseCredito->Visible());
    EXPECT_EQ(d.imgLogoAnaliseCredito->Picture()->Width(), 40);
    Grab(&d, "pedido-detalhe-credito-bureau");
    db.Exec(cliente.arg(1));
    db.Exec("UPDATE kovra_ven.permissao_analise_credito SET solicitar_credito = 0");
    Clica(d.CheckBox1);  // the delivery-date box reads the figures again
    EXPECT_FALSE(d.pnlLogoAnaliseCredito->Visible());
    EXPECT_TRUE(d.B_SolicitaCredito->Visible());
    EXPECT_FALSE(d.B_SolicitaCredito->Enabled());
    EXPECT_EQ(d.B_SolicitaCredito->Hint(), "Você não possui permissão para Solicitar Crédito!");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Solicitar &Crédito" on an order files a request of origin "PD" for its client, which the
// clerk cannot change.
TEST_F(SolicitaLimiteCredito, TheOrderEditorFilesARequestForItsClient) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.B_SolicitaCredito->Visible());
    dialogs.OnModal("F_Solicita_Alteracao_Limite_Credito_Detalhe", [&](TForm &form) {
      auto &s = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe &>(form);
      EXPECT_FALSE(s.DBE_Codigo->Enabled());
      EXPECT_FALSE(s.B_Novo->Enabled());
      EXPECT_EQ(s.DBT_RazaoSocial->Caption(), "EMPORIO PAULISTA LTDA");
      Application->Invoke(&s, [&] {
        s.MainTable->FieldByName("VALOR_SOLICITADO")->SetAsFloat(75000);
        s.MainTable->FieldByName("MOTIVO")->SetAsString("SAFRA DE NATAL");
      });
      Clica(s.B_Grava);
    });
    Clica(d.B_SolicitaCredito);
    // the client's exit saved the header: leaving asks nothing
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Solicitacoes(), "PD|75000.00|SAFRA DE NATAL|P");
}
