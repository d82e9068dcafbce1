// The settlement screen on the demo titles 36750-36764: what a settlement proposes for a
// base date, the one-title and bank settlements it writes, the settled list, corrections
// and cancellations, and the refusals.
#include "BoletoLido.h"
#include "Golden.h"
#include "LinhasIguais.h"
#include "RecebimentoTituloFixture.h"
#include "U_RRelatorioNotaPromissoria.h"
#include "U_Recebimento_Titulo_Banco.h"
#include "U_Recebimento_Titulo_Conversao.h"
#include "U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <SysUtils.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace {

// What the run proposes for a title on a base date, with the company's parameters.
TEST_F(RecebimentoTituloTest, ProposesFineInterestDiscountAndAbatementForTheBaseDate) {
  db.Exec("update kovra_fin.parametros set rec_desconto1_abatimento = 1, rec_desconto2_abatimento = 0 "
          "where codigo_empresa = 1");
  struct Caso {
    int titulo, base;
    const char *bruto, *liquido, *a1, *a2, *d1, *d2;
  } casos[] = {
      // 10 days late, fine 2 % and interest 0.05 a day: fine to addition 1, interest to 2
      {36750, 0, "100.00", "102.50", "2.00", "0.50", "0.00", "0.00"},
      // 3 % up to the discount date, 5.00 abatement
      {36751, 5, "1000.00", "965.00", "0.00", "0.00", "35.00", "0.00"},
      {36751, 6, "1000.00", "995.00", "0.00", "0.00", "5.00", "0.00"},
      // not due: the fine of a later date is none of today's
      {36752, 0, "450.00", "450.00", "0.00", "0.00", "0.00", "0.00"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.titulo);
    Tela();
    BaseEm(c.base);
    Chaves({c.titulo});
    Tipo(TipoAVista);
    QStringList visto;
    Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
      for (const char *f : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        visto << Valor(d.MainTable, f);
      Clica(d.B_Sair);
    });
    EXPECT_EQ(visto, QStringList({c.bruto, c.liquido, c.a1, c.a2, c.d1, c.d2}));
    EXPECT_EQ(Aberto(c.titulo), "1");  // left without saving: nothing settled
    tela->Free();
    tela = nullptr;
  }
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber in (36750, 36751, 36752)"),
            "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(RecebimentoTituloTest, CashSettlementSettlesTheTitleAndIsListedAndCancelled) {
  Tela();
  Chaves({36750});
  Tipo(TipoAVista);
  dialogs.Answer(mrOk, "Baixa gravada: título 36750-1, valor líquido 102,50.");
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    d.MainTable->FieldByName("OBSERVACAO")->SetAsString("Pago no caixa");
    Clica(d.B_Grava);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("select valor_bruto || '/' || valor_liquido || '/' || acrescimo1 || '/' || acrescimo2 || '/' || "
                      "conta_acrescimo1 || '/' || conta_acrescimo2 || '/' || coalesce(conta_desconto1::text, 'null') || '/' || "
                      "observacao from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36750"),
            "100.00/102.50/2.00/0.50/36750/36751/null/Pago no caixa");
  EXPECT_EQ(Committed("select valor_recebido || '/' || codigo_tipo_baixa || '/' || usuario_baixa || '/' || "
                      "(data_baixa = current_date) from kovra_fin.titulo_receber where sequencial_titulo_receber = 36750"),
            "102.50/36750/FATURISTA/true");
  EXPECT_TRUE(tela->Q_Titulo_Aberto->IsEmpty());  // settled titles leave the list

  Liquidados(5);
  TQuery *b = tela->Q_Baixa;
  ASSERT_TRUE(b->Locate("TITULO", 36750));
  // "Esp." is the title's species, not one mark for every title
  EXPECT_EQ(b->FieldByName("ESPECIE")->AsString(),
            Committed("select e.codigo_especie from kovra_fin.titulo_receber t join kovra_fin.especie_titulo e on "
                      "e.sequencial_especie_titulo = t.sequencial_especie_titulo where t.sequencial_titulo_receber = 36750"));
  EXPECT_NE(b->FieldByName("ESPECIE")->AsString(), "TIT");
  EXPECT_EQ(b->FieldByName("VALOR")->DisplayText(), "102,50");
  EXPECT_EQ(Coluna(tela->DS_Detalhe_Baixa->DataSet(), "NUMERO_TITULO"), QStringList{"36750-1"});
  ASSERT_TRUE(b->Locate("TITULO", 36750));
  Grab(tela, "recebimento_titulo_liquidados");
  // both lists show their columns whole at the widths they ask (the last one holding its title,
  // its values and an amount of six figures), with room left for the scroll bar of a longer list
  for (TDBGrid *g : {tela->DBGrid1, tela->DBGrid2}) {
    auto *v = g->Widget()->findChild<QTableView *>();
    ASSERT_NE(v, nullptr);
    QHeaderView *h = v->horizontalHeader();
    h->setStretchLastSection(false);  // the widths asked, not the stretched last one
    const int ultima = h->logicalIndex(h->count() - 1), largura = h->sectionSize(ultima), total = h->length();
    h->setStretchLastSection(true);
    const int barra = v->verticalScrollBar()->isVisible() ? 0 : v->verticalScrollBar()->sizeHint().width();
    EXPECT_LE(total, v->viewport()->width() - barra) << g->Name().toStdString();
    QStringList textos{v->model()->headerData(ultima, Qt::Horizontal).toString(), "999.999,99"};
    for (int r = 0; r < v->model()->rowCount(); ++r) textos << v->model()->index(r, ultima).data().toString();
    for (const QString &t : textos)  // within the cell's margins
      EXPECT_LE(v->fontMetrics().horizontalAdvance(t), largura - 6) << g->Name().toStdString() << ": " << t.toStdString();
    // and the buttons and totals beside it stay clear of it
    for (QWidget *w : g->Widget()->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (w != g->Widget() && w->isVisible())
        EXPECT_FALSE(w->geometry().intersects(g->Widget()->geometry())) << w->objectName().toStdString();
  }
  dialogs.Answer(mrYes, "Deseja Realmente Cancelar a Baixa ?");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36750), "1");
  EXPECT_EQ(Committed("select coalesce(valor_recebido::text, 'null') from kovra_fin.titulo_receber "
                      "where sequencial_titulo_receber = 36750"),
            "null");
  EXPECT_FALSE(b->Locate("TITULO", 36750));
}

TEST_F(RecebimentoTituloTest, FullReturnStagesZeroAmountsWithoutAccounts) {
  Tela();
  tela->devolucao_integral = true;
  Chaves({36750});
  Tipo(TipoAVista);
  QStringList visto;
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    for (const char *f : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "DESCONTO2"}) visto << Valor(d.MainTable, f);
    visto << d.MainTable->FieldByName("CONTA_CA1")->AsString();
    Clica(d.B_Sair);
  });
  EXPECT_EQ(visto, QStringList({"0.00", "0.00", "0.00", "0.00", ""}));
}

// Two titles by bank: one movement for both net values, a row for each; one taken out,
// then the rest cancelled.
TEST_F(RecebimentoTituloTest, BankSettlementOfTwoTitlesTakenApart) {
  Tela();
  Chaves({36755, 36756});
  Tipo(TipoBanco);
  Marca(36756);
  VaiPara(36755);  // the current title of a key search is taken with the marked ones
  QString documento, total;
  dialogs.OnModal("F_Recebimento_Titulo_Banco", [&](TForm &f) {
    auto &b = static_cast<TF_Recebimento_Titulo_Banco &>(f);
    documento = b.Edit7->Text();
    total = b.Label9->Caption();
    EXPECT_EQ(b.Edit3->Text(), "36002");  // the type's account and history
    EXPECT_EQ(b.Label13->Caption(), "LIQUIDACAO DE COBRANCA");
    Grab(&b, "recebimento_titulo_banco");
    dialogs.Answer(mrOk, "Baixa gravada: 2 título(s), valor líquido 425,50, movimento bancário ");
    Clica(b.B_OK);
  });
  Clica(tela->b_baixar);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(documento, "DIVERSOS");
  EXPECT_EQ(total, "425,50");
  const QString movimento = Committed("select max(sequencial_movimento_bancario) from kovra_fin.recebimento_titulo "
                                      "where sequencial_titulo_receber = 36756");
  EXPECT_EQ(Committed("select valor || '/' || documento || '/' || origem || '/' || codigo_especie_movimento || '/' || "
                      "sequencial_conta_corrente || '/' || codigo_empresa from kovra_fin.movimento_bancario "
                      "where sequencial_movimento_bancario = " + movimento),
            "425.50/DIVERSOS/R/36300/36002/1");
  EXPECT_EQ(Committed("select string_agg(sequencial_titulo_receber || ':' || valor_liquido, ',' order by sequencial_titulo_receber || ':' || valor_liquido) "
                      "from kovra_fin.recebimento_titulo where sequencial_movimento_bancario = " + movimento),
            "36755:250.00,36756:175.50");
  EXPECT_EQ(Aberto(36755) + Aberto(36756), "00");

  Liquidados(0);
  ASSERT_TRUE(tela->Q_Baixa->Locate("MOVIMENTO_BANCARIO", movimento.toDouble()));
  TDataSet *titulos = tela->DS_Detalhe_Baixa->DataSet();
  ASSERT_TRUE(titulos->Locate("SEQUENCIAL_TITULO_RECEBER", 36756));
  EXPECT_TRUE(tela->SpeedButton2->Enabled());
  Clica(tela->SpeedButton2);
  // the movement keeps its value; the title's net goes back by a reversing movement
  const QString liquido = "select sum(valor) from kovra_fin.movimento_bancario where sequencial_movimento_bancario = " +
                          movimento + " or movimento_estornado = " + movimento;
  EXPECT_EQ(Committed("select valor from kovra_fin.movimento_bancario where sequencial_movimento_bancario = " + movimento),
            "425.50");
  EXPECT_EQ(Committed("select valor || '/' || documento || '/' || sequencial_conta_corrente || '/' || usuario_estorno "
                      "from kovra_fin.movimento_bancario where movimento_estornado = " + movimento),
            "-175.50/DIVERSOS/36002/FATURISTA");
  EXPECT_EQ(Committed(liquido), "250.00");
  EXPECT_EQ(Valor(tela->Q_Baixa, "VALOR"), "250.00");
  EXPECT_EQ(Valor(tela->Q_Baixa, "VALOR_TOTAL"), "250.00");
  Grab(tela, "recebimento_titulo_liquidados_estorno");
  EXPECT_EQ(Aberto(36756), "1");
  EXPECT_EQ(Coluna(tela->DS_Detalhe_Baixa->DataSet(), "NUMERO_TITULO"), QStringList{"36755-1"});

  dialogs.Answer(mrYes, "Cancelar a Baixa");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Committed(liquido), "0.00");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.movimento_bancario where movimento_estornado = " + movimento), "2");
  EXPECT_EQ(Aberto(36755), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A title out of a bank settlement keeps what it received elsewhere.
TEST_F(RecebimentoTituloTest, TitleOutOfBankSettlementKeepsItsOtherReceipts) {
  db.Exec("insert into kovra_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto, "
          "valor_liquido) values (36759, 36750, current_date - 10, 40, 40)");
  Tela();
  Liquidados(3);
  ASSERT_TRUE(tela->Q_Baixa->Locate("MOVIMENTO_BANCARIO", 36750));
  ASSERT_TRUE(tela->DS_Detalhe_Baixa->DataSet()->Locate("SEQUENCIAL_TITULO_RECEBER", 36759));
  Clica(tela->SpeedButton2);
  EXPECT_EQ(Committed("select valor_recebido || '/' || coalesce(data_baixa::text, 'aberto') from kovra_fin.titulo_receber "
                      "where sequencial_titulo_receber = 36759"),
            "40.00/aberto");
  EXPECT_EQ(Committed("select sum(valor) from kovra_fin.movimento_bancario "
                      "where sequencial_movimento_bancario = 36750 or movimento_estornado = 36750"),
            "90.00");
}

TEST_F(RecebimentoTituloTest, CancelsChequeAndConversionSettlements) {
  Tela();
  Liquidados(3);
  TQuery *b = tela->Q_Baixa;
  ASSERT_TRUE(b->Locate("CHEQUE_PRE", 36750));
  EXPECT_EQ(b->FieldByName("ESPECIE")->AsString(), "PRE");
  dialogs.Answer(mrYes, "Cancelar a Baixa");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36761), "1");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.cheque_pre where sequencial_cheque_pre = 36750"), "0");

  ASSERT_TRUE(b->Locate("ESPECIE", "CONV."));
  EXPECT_EQ(b->FieldByName("VALOR")->AsFloat(), 120.0);
  EXPECT_FALSE(tela->b_modifica->Enabled());
  dialogs.Answer(mrYes, "Cancelar a Baixa");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36762), "1");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber = 36764"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Correcting a settled title's accounts writes the accounts only.
TEST_F(RecebimentoTituloTest, CorrectionWritesTheAccountsOnly) {
  Tela();
  Liquidados(3);
  ASSERT_TRUE(tela->Q_Baixa->Locate("TITULO", 36758));
  dialogs.OnModal("F_Recebimento_Titulo_Banco_Detalhe", [&](TForm &f) {
    auto &d = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(f);
    EXPECT_TRUE(d.DBEdit1->ReadOnly());
    d.MainTable->FieldByName("VALOR_LIQUIDO")->SetAsFloat(1);
    d.MainTable->FieldByName("CONTA_CA1")->SetAsString("3.3.1.02");
    Clica(d.B_Grava);
  });
  Clica(tela->b_modifica);
  EXPECT_EQ(Committed("select valor_liquido || '/' || conta_acrescimo1 from kovra_fin.recebimento_fatura "
                      "where sequencial_recebimento_fatura = 36750"),
            "210.00/36751");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(RecebimentoTituloTest, RefusesWhatCannotBeSettledWritingNothing) {
  Tela();
  // a key of another local, or settled
  for (int chave : {36754, 36758}) {
    dialogs.Answer(mrOk, "Título receber inexistente nesta empresa ou já liquidado !");
    Chaves({chave});
    tela->Edit1->SetText({});  // the clerk clears the refused key
  }
  EXPECT_FALSE(tela->Q_Titulo_Aberto->Active());
  // the same key twice lists the title once
  Chaves({36757, 36757});
  EXPECT_EQ(tela->clausula_in_titulo, "36757,36757");
  EXPECT_EQ(tela->Q_Titulo_Aberto->RecordCount(), 1);
  // a species that forbids the type: refused for the marked title; the current row of a
  // one-title kind, unmarked, is not in the check and goes on to its detail, left unconfirmed
  db.Exec("insert into kovra_fin.tipo_baixa_especie_cobranca values (" + QString(TipoBanco) + ", 26001)");
  Tipo(TipoBanco);
  Marca(36757);
  dialogs.Answer(mrOk, "não é permitido para a espécie de cobrança do(s) título(s): 36757-1!");
  Clica(tela->b_baixar);
  Tipo(TipoFolha);
  VaiPara(36757);
  bool detalhe = false;
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &) { detalhe = true; });
  EXPECT_TRUE(detalhe);
  // an invalid kind
  db.Exec("update kovra_fin.tipo_baixa set tipo = 'L' where codigo_tipo_baixa = 36752");
  dialogs.Answer(mrOk, "Tipo de baixa inválida !");
  Tipo("36752");
  EXPECT_FALSE(tela->b_baixar->Enabled());
  // a type of another user only disables
  Tipo("36756");
  EXPECT_FALSE(tela->b_baixar->Enabled());
  // no financial parameters
  db.Exec("delete from kovra_fin.parametros where codigo_empresa = 1");
  Tipo(TipoAVista);
  dialogs.Answer(mrOk, "É preciso configurar a tabela de parâmetros financeiros!");
  Clica(tela->b_baixar);
  // an inverted period
  tela->ComboBox1->SetItemIndex(3);
  Faz([this] { tela->ComboBox1Change(tela->ComboBox1); });
  tela->DateEdit1->SetText(CurrentDate().toString("dd/MM/yyyy"));
  tela->DateEdit2->SetText(CurrentDate().addDays(-1).toString("dd/MM/yyyy"));
  dialogs.Answer(mrOk, "Data Inicial não pode ser maior que Data Final !");
  Clica(tela->b_executa);
  EXPECT_TRUE(tela->DateEdit1->Text().remove('/').trimmed().isEmpty());
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36757"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(RecebimentoTituloTest, PeriodAndCustomerSearches) {
  Tela();
  tela->ComboBox1->SetItemIndex(3);
  Faz([this] { tela->ComboBox1Change(tela->ComboBox1); });
  tela->DateEdit1->SetText(CurrentDate().addDays(-10).toString("dd/MM/yyyy"));
  tela->DateEdit2->SetText(CurrentDate().addDays(-10).toString("dd/MM/yyyy"));
  Clica(tela->b_executa);
  EXPECT_TRUE(Coluna(tela->Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER").contains("36750"));
  tela->ComboBox1->SetItemIndex(2);
  Faz([this] { tela->ComboBox1Change(tela->ComboBox1); });
  tela->Edit2->SetText("1001");
  Faz([this] { tela->Edit2Exit(tela->Edit2); });
  tela->Edit_Mes->SetText("0");
  Clica(tela->b_executa);
  const QStringList chaves = Coluna(tela->Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
  EXPECT_TRUE(chaves.contains("36751") && chaves.contains("36755") && !chaves.contains("36752"));
  EXPECT_FALSE(tela->Label2->Caption().isEmpty());
  Grab(tela, "recebimento_titulo_pendentes");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A customer's open titles by due date and key, a page at a time as the grid reaches them: his
// settled titles never among them, each open one once when the list is read to its end, and a
// click on a column's title still sorts the whole search.
TEST_F(RecebimentoTituloTest, ACustomersSearchReadsHisOpenTitlesByDueDateAPageAtATime) {
  db.Exec("INSERT INTO kovra_fin.titulo_receber SELECT (jsonb_populate_record(NULL::kovra_fin.titulo_receber, to_jsonb(t)"
          " || jsonb_build_object('sequencial_titulo_receber', 900000 + g, 'numero_titulo', 'PG-' || g,"
          " 'data_vencimento', t.data_vencimento + (g * 37) % 301 - 150))).*"
          " FROM kovra_fin.titulo_receber t, generate_series(1, 240) g WHERE t.sequencial_titulo_receber = 36751");
  const QStringList abertos =
      db.Scalar("SELECT string_agg(sequencial_titulo_receber::text, ',' ORDER BY data_vencimento, sequencial_titulo_receber)"
                " FROM kovra_fin.titulo_receber WHERE codigo_cliente = 1001 AND codigo_empresa_local = 1"
                " AND data_baixa IS NULL")
          .split(',');
  ASSERT_GT(abertos.size(), 240);
  Tela();
  tela->ComboBox1->SetItemIndex(2);
  Faz([this] { tela->ComboBox1Change(tela->ComboBox1); });
  tela->Edit2->SetText("1001");
  Faz([this] { tela->Edit2Exit(tela->Edit2); });
  tela->Edit_Mes->SetText("0");
  Clica(tela->b_executa);
  TQuery *q = tela->Q_Titulo_Aberto;
  EXPECT_EQ(q->FetchedRecordCount(), 100);
  EXPECT_TRUE(q->RowsPending());
  const QStringList todos = Coluna(q, "SEQUENCIAL_TITULO_RECEBER");  // the grid reaches each page in turn
  EXPECT_EQ(todos, abertos);
  EXPECT_FALSE(todos.contains("36752"));  // settled
  Faz([this] { tela->DBGrid3->OnTitleClick(tela->DBGrid3->ColumnByFieldName("VALOR")); });
  ASSERT_TRUE(q->Active());
  EXPECT_FALSE(q->RowsPending());  // sorted by a column, the list is read whole
  QStringList ordenados = Coluna(q, "SEQUENCIAL_TITULO_RECEBER");
  EXPECT_EQ(ordenados.size(), abertos.size());
  std::sort(ordenados.begin(), ordenados.end());
  QStringList esperados = abertos;
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(ordenados, esperados);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The statement as it stood: what is still to be received read through the per-title routine,
// and the fine, interest and updated value through theirs, title by title.
QString BaixaComoEra(QString texto) {
  const int de = texto.indexOf("SELECT V.*,"), ate = texto.indexOf(" WHERE V.CODIGO_EMPRESA");
  texto.replace(de, ate - de,
                "SELECT V.*,\n"
                "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
                "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
                "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
                "  FROM (SELECT W.SEQUENCIAL_TITULO_RECEBER, W.CODIGO_EMPRESA, W.CODIGO_EMPRESA_LOCAL, W.CODIGO_ESPECIE,\n"
                "         W.SEQUENCIAL_ESPECIE_TITULO, W.NUMERO_TITULO, W.NUMERO_TITULO_BANCO, W.DESCRICAO, W.CODIGO_CLIENTE,\n"
                "         W.CODIGO_REPRESENTANTE, W.ID_ESPECIE_COBRANCA, W.DATA_EMISSAO, W.DATA_VENCIMENTO, W.VALOR,\n"
                "         W.VALOR_RECEBIDO, KOVRA_FIN.VALOR_ABERTO_BRUTO(W.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
                "         W.DIAS_ATRASO, W.DATA_DESCONTO, W.DESCONTO, W.ABATIMENTO, W.MULTA, W.MORA_DIARIA\n"
                "    FROM KOVRA_FIN.V_TITULO_RECEBER_ABERTO W) V\n");
  texto.replace("V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS EP)",
                "KOVRA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1");
  return texto;
}

// What is still to be received read once per listed title, and the fine, interest and
// updated value worked out from it: the rows of the statement as it stood, for every open
// title of the demo (those paid in part by bank, cheque and awaiting approval among them), on
// base dates before a discount date, today and past due dates.
TEST_F(RecebimentoTituloTest, TheListsValuesAreThoseOfThePerTitleRoutines) {
  Tela();
  tela->ComboBox1->SetItemIndex(3);
  Faz([this] { tela->ComboBox1Change(tela->ComboBox1); });
  tela->DateEdit1->SetText("01/01/2020");
  tela->DateEdit2->SetText("31/12/2030");
  Clica(tela->b_executa);
  TQuery *q = tela->Q_Titulo_Aberto;
  ASSERT_GE(q->RecordCount(), 50);
  VaiPara(36010);
  EXPECT_EQ(Valor(q, "VALOR_ABERTO"), "9000.00");  // 10,000 less a bank receipt of 1,000
  for (int base : {-30, 0, 5, 40}) {
    SCOPED_TRACE(base);
    BaseEm(base);
    EXPECT_EQ(Linhas(q), LinhasDoTexto(q, BaixaComoEra(q->SQL()->Text())));
  }
  double multas = 0;
  for (q->First(); !q->Eof(); q->Next()) multas += q->FieldByName("VALOR_MULTA")->AsFloat();
  EXPECT_GT(multas, 0);  // 40 days on, fines are due
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(RecebimentoTituloTest, DetailRecomputesNetOrGrossAndAsksAccounts) {
  Tela();
  Chaves({36752});
  Tipo(TipoAVista);
  QStringList visto;
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("VALOR_BRUTO")->SetAsFloat(100);
    t->FieldByName("ACRESCIMO1")->SetAsFloat(2.5);
    t->FieldByName("DESCONTO2")->SetAsFloat(1);
    d.Atualiza_Valor();
    visto << Valor(t, "VALOR_LIQUIDO");
    d.Radio_Liquido->SetChecked(true);
    t->FieldByName("VALOR_LIQUIDO")->SetAsFloat(90);
    d.Atualiza_Valor();
    visto << Valor(t, "VALOR_BRUTO");
    Grab(&d, "recebimento_titulo_banco_detalhe");
    t->FieldByName("CONTA_CA1")->SetAsString("3.3.1.01");
    t->FieldByName("CONTA_CD2")->Clear();
    dialogs.Answer(mrOk, "Falta Conta Desconto 2 !");
    Clica(d.B_Grava);
    EXPECT_EQ(d.ModalResult(), mrNone);
    Clica(d.B_Sair);
    dialogs.Answer(mrNo, "Deseja gravar");
  });
  EXPECT_EQ(visto, QStringList({"101.50", "88.50"}));
  EXPECT_EQ(Aberto(36752), "1");
}

// A statement that fails in the bank OK leaves neither the movement nor any settlement row.
TEST_F(RecebimentoTituloTest, FailingBankOkWritesNothing) {
  Tela();
  Chaves({36755, 36756});
  Tipo(TipoBanco);
  Marca(36756);
  VaiPara(36755);
  const QString antes = Committed("select count(*) from kovra_fin.movimento_bancario");
  dialogs.OnModal("F_Recebimento_Titulo_Banco", [&](TForm &f) {
    auto &b = static_cast<TF_Recebimento_Titulo_Banco &>(f);
    Database1()->Execute("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_TITULO_RECEBER = 12345678901 WHERE SEQUENCIAL_TITULO_RECEBER = 36756");
    Clica(b.B_OK);
    EXPECT_EQ(falhas.size(), 1);
    b.Edit3->SetText("99999");
    dialogs.Answer(mrOk, "Número de Conta Corrente Inválido !");
    Clica(b.B_OK);
    Clica(b.B_Cancela);
  });
  Clica(tela->b_baixar);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.movimento_bancario"), antes);
  EXPECT_EQ(Aberto(36755) + Aberto(36756), "11");
  EXPECT_FALSE(Database1()->InTransaction());
}

// The goods-return wizard's way: its transaction open, the customer's titles of every local;
// the screen's settlements join that transaction, a failed bank OK undoes only its own work,
// and the wizard's rollback leaves nothing.
TEST_F(RecebimentoTituloTest, ReturnModeLeavesTheTransactionToTheOpener) {
  TelaDevolucao();
  const QStringList chaves = Coluna(tela->Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
  ASSERT_TRUE(chaves.contains("36750") && chaves.contains("36754"));  // both locals

  VaiPara(36754);  // local 2 puts fine and interest together in addition 1
  Tipo(TipoAVista);
  QString acrescimo;
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    acrescimo = Valor(d.MainTable, "ACRESCIMO1");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(acrescimo, "16.00");
  EXPECT_EQ(Visto("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36754"), "1");

  VaiPara(36756);
  Tipo(TipoBanco);
  dialogs.OnModal("F_Recebimento_Titulo_Banco", [&](TForm &f) {
    auto &b = static_cast<TF_Recebimento_Titulo_Banco &>(f);
    Database1()->Execute("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_TITULO_RECEBER = 12345678901");
    Clica(b.B_OK);
    Clica(b.B_Cancela);
  });
  Clica(tela->b_baixar);
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_TRUE(Database1()->InTransaction());
  EXPECT_EQ(Visto("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36754"), "1");
  EXPECT_EQ(Visto("select count(*) from kovra_fin.recebimento_titulo where sequencial_titulo_receber = 36756"), "0");
  Database1()->Rollback();
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36754"), "0");
}

// In a goods return the amounts, date and remark the clerk confirms in the detail are what
// the settlement writes (in the wizard's transaction), not the proposal the detail opened on.
TEST_F(RecebimentoTituloTest, ReturnModeWritesWhatTheClerkConfirmed) {
  TelaDevolucao();
  VaiPara(36754);
  Tipo(TipoAVista);
  Baixa([&](TF_Recebimento_Titulo_Banco_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("VALOR_BRUTO")->SetAsFloat(50);
    for (const char *c : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"}) t->FieldByName(c)->SetAsFloat(0);
    t->FieldByName("OBSERVACAO")->SetAsString("Parte devolvida");
    Clica(d.B_Grava);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(Database1()->InTransaction());
  EXPECT_EQ(Visto("select valor_bruto || '/' || valor_liquido || '/' || acrescimo1 || '/' || observacao "
                  "from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36754"),
            "50.00/50.00/0.00/Parte devolvida");
  Database1()->Rollback();
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber = 36754"), "0");
}

// Two sessions of one user staging at once keep their work rows apart.
TEST_F(RecebimentoTituloTest, EachSessionKeepsItsOwnWorkRows) {
  PGconn *outra = db.ConnectAs("faturista", "faturista");
  PQclear(PQexec(outra, "insert into work_recebimento (sequencial_titulo_receber, valor_bruto) values (36750, 1)"));
  Tela();  // opening empties this session's rows only
  Database1()->Execute("insert into work_recebimento (sequencial_titulo_receber, valor_bruto) values (36751, 2)");
  EXPECT_EQ(Visto("select min(sequencial_titulo_receber) || '/' || count(*) from work_recebimento"), "36751/1");
  PGresult *r = PQexec(outra, "select min(sequencial_titulo_receber) || '/' || count(*) from work_recebimento");
  EXPECT_EQ(QString(PQgetvalue(r, 0, 0)), "36750/1");
  PQclear(r);
  PQfinish(outra);
}

// ---- conversion into new titles

class ConversaoTituloTest : public RecebimentoTituloTest {
protected:
  // Titles 36752 and 36756 of customer 1002 staged for a conversion, worth 100.00 and 50.00.
  void Estagia() {
    db.Exec("update kovra_fin.titulo_receber set valor = case sequencial_titulo_receber when 36752 then 100 else 50 end "
            "where sequencial_titulo_receber in (36752, 36756)");
    Tela();
    Chaves({36752, 36756});
    Tipo(TipoConversao);
    Marca(36752);
    VaiPara(36756);  // the current title of a key search goes with the marked one
  }
  // The conversion dialog "&Baixar" opens, driven by a step.
  void Converte(const std::function<void(TF_Recebimento_Titulo_Conversao &)> &passo) {
    dialogs.OnModal("F_Recebimento_Titulo_Conversao", [&](TForm &f) {
      passo(static_cast<TF_Recebimento_Titulo_Conversao &>(f));
      if (f.ModalResult() == mrNone) Clica(static_cast<TF_Recebimento_Titulo_Conversao &>(f).B_Cancela);
    });
    Clica(tela->b_baixar);
  }
  // One new title through "&Adiciona": its proposed value, then saved with the value given
  // (none: as proposed) and a due date.
  QString NovoTitulo(TF_Recebimento_Titulo_Conversao &c, const QString &valor = {}, int vencimento = 30) {
    QString proposto;
    dialogs.OnModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe &>(f);
      TDataSet *t = d.MainTable;
      proposto = Valor(t, "VALOR");
      if (!valor.isEmpty()) t->FieldByName("VALOR")->SetAsFloat(valor.toDouble());
      t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(CurrentDate().addDays(vencimento).startOfDay());
      Faz([&] { d.ZoruzoDBDateTimeEdit2Exit(&d); });
      Clica(d.B_Grava);
      if (f.ModalResult() == mrNone) Clica(d.B_Sair);
    });
    Clica(c.b_adiciona);
    return proposto;
  }
  // The new titles' keys, in the order they were drawn.
  static QStringList Novos(TF_Recebimento_Titulo_Conversao &c) {
    QStringList chaves = Coluna(c.Q_Titulo_Destino, "SEQUENCIAL_TITULO_RECEBER");
    std::sort(chaves.begin(), chaves.end(), [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); });
    return chaves;
  }
};

// Two titles of one customer into two new titles: the rest of the total proposed each time,
// the new titles written when saved, OK settling the origins; the settled list shows and
// prints the conversion and cancels it.
TEST_F(ConversaoTituloTest, ConvertsTwoTitlesIntoNewTitlesAndCancelsTheConversion) {
  Estagia();
  QStringList propostos, novos, especies;
  QString cliente, total, destino, nota;
  int paginas = -1;
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    cliente = c.lbCliente->Caption();
    total = c.DBText1->Caption();
    propostos << NovoTitulo(c, "100") << NovoTitulo(c);
    novos = Novos(c);
    especies = Coluna(c.Q_Titulo_Destino, "CODIGO_ESPECIE");
    destino = c.lbTotalTitulo->Caption();
    EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber in (" +
                        novos.join(",") + ")"),
              "2");  // written when saved
    Grab(&c, "recebimento_titulo_conversao");
    // the current new title's note, before OK: nothing settled it yet
    dialogs.OnModal("F_Preview", [&](TForm &p) {
      paginas = F_RRelatorioNotaPromissoria->PageCount();
      nota = F_RRelatorioNotaPromissoria->PageTexts(0).join(" | ");
      p.SetModalResult(mrCancel);
    });
    Clica(c.B_Imprime);
    Clica(c.B_OK);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(cliente, "Cliente: 1002 - ATACADAO CENTRO OESTE LTDA");
  EXPECT_EQ(total, "150,00");
  EXPECT_EQ(propostos, QStringList({"150.00", "50.00"}));
  EXPECT_EQ(destino, "150,00");
  EXPECT_EQ(especies, QStringList({"NPR", "NPR"}));
  EXPECT_EQ(paginas, 1);
  EXPECT_TRUE(nota.contains("Nº | " + novos.value(1))) << nota.toStdString();
  EXPECT_TRUE(nota.contains("R$50,00")) << nota.toStdString();
  ASSERT_EQ(novos.size(), 2);
  // the number of a new title is its key; due date, origin and customer as given
  EXPECT_EQ(Committed("select string_agg(numero_titulo || ':' || valor || ':' || origem || ':' || codigo_cliente || ':' || "
                      "(data_vencimento = current_date + 30) || ':' || (data_emissao = current_date), ',' "
                      "order by sequencial_titulo_receber) from kovra_fin.titulo_receber where sequencial_titulo_receber in (" +
                      novos.join(",") + ")"),
            novos[0] + ":100.00:D:1002:true:true," + novos[1] + ":50.00:D:1002:true:true");
  EXPECT_EQ(Aberto(36752) + Aberto(36756) + Aberto(novos[0].toInt()) + Aberto(novos[1].toInt()), "0011");
  const QString conversao = Committed("select max(sequencial_conversao) from kovra_fin.item_conversao_receber "
                                      "where sequencial_titulo_origem = 36752");
  EXPECT_EQ(Committed("select codigo_cliente || '/' || codigo_tipo_baixa || '/' || (data = current_date) "
                      "from kovra_fin.conversao_titulo_receber where sequencial_conversao = " + conversao),
            "1002/36755/true");
  EXPECT_EQ(Committed("select string_agg(tipo || coalesce(sequencial_titulo_origem, sequencial_titulo_destino), ',' "
                      "order by tipo desc, coalesce(sequencial_titulo_origem, sequencial_titulo_destino)) from kovra_fin.item_conversao_receber where sequencial_conversao = " +
                      conversao),
            "O36752,O36756,D" + novos[0] + ",D" + novos[1]);

  Liquidados(0);
  TQuery *b = tela->Q_Baixa;
  ASSERT_TRUE(b->Locate("SEQUENCIAL_RECEBIMENTO_FATURA", conversao.toDouble()));
  EXPECT_EQ(b->FieldByName("ESPECIE")->AsString(), "CONV.");
  EXPECT_EQ(b->FieldByName("VALOR")->DisplayText(), "150,00");
  EXPECT_EQ(Coluna(tela->DS_Detalhe_Baixa->DataSet(), "NUMERO_TITULO"), QStringList({"36752-1", "36756-1"}));
  EXPECT_TRUE(tela->B_Imprime->Visible());
  QStringList notas;
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/nota_promissoria_conversao.pdf";
  dialogs.OnModal("F_Preview", [&](TForm &p) {
    for (int i = 0; i < F_RRelatorioNotaPromissoria->PageCount(); ++i)
      notas << F_RRelatorioNotaPromissoria->PageTexts(i).join(" | ");
    F_RRelatorioNotaPromissoria->WritePdf(pdf);
    p.SetModalResult(mrCancel);
  });
  Clica(tela->B_Imprime);
  ASSERT_EQ(notas.size(), 2);  // one note a page, each listing the titles it replaces
  for (const QString &n : notas)
    for (const char *esperado : {"Nota Promissória referente ao(s) Título(s) :", "36752-1", "100,00", "36756-1", "50,00",
                                 "ATACADAO CENTRO OESTE LTDA", "FRIGORIFICO VALE DO RIO VERDE LTDA", "RIO VERDE/GO"})
      EXPECT_TRUE(n.contains(QString::fromUtf8(esperado))) << esperado << "\n" << n.toStdString();
  EXPECT_EQ(notas[0].count(QString::fromUtf8("referente ao(s)")), 1);  // on the first referred title only

  dialogs.Answer(mrYes, "Cancelar a Baixa");
  Clica(tela->b_cancelar);
  EXPECT_EQ(Aberto(36752) + Aberto(36756), "11");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber in (" +
                      novos.join(",") + ")"),
            "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// What a conversion refuses writes nothing: titles of two customers, totals that differ
// (compared with two decimals), a cost object of another kind of group, no data at all; Cancela
// deletes the new titles it wrote.
TEST_F(ConversaoTituloTest, RefusalsWriteNothingAndCancelDeletesTheNewTitles) {
  Tela();
  Chaves({36750, 36755});  // customers 1002 and 1001
  Tipo(TipoConversao);
  Marca(36750);
  VaiPara(36755);
  dialogs.Answer(mrOk, "ATENÇÃO: Os titulos devem ser do mesmo cliente !");
  Clica(tela->b_baixar);
  EXPECT_EQ(Visto("select count(*) from work_recebimento"), "2");  // staged before the refusal
  tela->Free();
  tela = nullptr;

  Estagia();
  QStringList novos;
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    NovoTitulo(c, "149.994");
    dialogs.Answer(mrOk, "não podem ser diferentes !\rProcessamento Cancelado.");
    Clica(c.B_OK);
    EXPECT_EQ(c.ModalResult(), mrNone);
    // a cost object of an expense group is refused before anything is written
    dialogs.OnModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe &>(f);
      d.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
      dialogs.Answer(mrOk, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
      Clica(d.B_Grava);
      EXPECT_EQ(f.ModalResult(), mrNone);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(d.B_Sair);
    });
    Clica(c.b_adiciona);
    NovoTitulo(c, "0.01");
    novos = Novos(c);
    Clica(c.B_Cancela);
  });
  ASSERT_EQ(novos.size(), 2);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber in (" +
                      novos.join(",") + ")"),
            "0");
  EXPECT_EQ(Aberto(36752) + Aberto(36756), "11");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.conversao_titulo_receber where codigo_cliente = 1002"), "0");

  // both origins taken out and no new title
  tela->Free();
  tela = nullptr;
  Estagia();
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    for (int i = 0; i < 2; ++i) {
      dialogs.Answer(mrYes, "Deseja excluir registro?");
      Clica(c.b_exclui_origem);
    }
    EXPECT_EQ(Visto("select count(*) from work_recebimento"), "0");
    dialogs.Answer(mrOk, "Dados inválidos ! Processo Cancelado.");
    Clica(c.B_OK);
  });
  EXPECT_EQ(Aberto(36752) + Aberto(36756), "11");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A statement failing in the middle of OK leaves nothing of it; the dialog stays open.
TEST_F(ConversaoTituloTest, FailingStatementRollsTheWholeOkBack) {
  Estagia();
  QStringList novos;
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    NovoTitulo(c);
    novos = Novos(c);
    TQuery *w = tela->Q_Recebimento_Titulo;
    w->Last();
    w->Edit();  // a key the items cannot hold
    w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(12345678901);
    w->Post();
    Clica(c.B_OK);
    EXPECT_EQ(falhas.size(), 1);
    EXPECT_EQ(c.ModalResult(), mrNone);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.conversao_titulo_receber where codigo_cliente = 1002"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.recebimento_fatura where sequencial_titulo_receber in (36752, 36756)"),
            "0");
  ASSERT_EQ(novos.size(), 1);  // Cancela, after the failure, took the new title away again
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber = " + novos[0]), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.item_conversao_receber where sequencial_titulo_receber in "
                      "(36752, 36756, " + novos[0] + ")"),
            "0");
  EXPECT_FALSE(Database1()->InTransaction());
}

// In the goods-return wizard's way the conversion's writes (the new titles when saved or
// deleted, the OK) join its transaction, which decides them.
TEST_F(ConversaoTituloTest, ReturnModeLeavesTheConversionToTheOpener) {
  TelaDevolucao();
  Tipo(TipoConversao);
  Marca(36752);
  Marca(36756);
  QStringList novos;
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    NovoTitulo(c, "100");
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(c.b_exclui);  // the clerk deletes it and enters the whole amount instead
    NovoTitulo(c);
    novos = Novos(c);
    Clica(c.B_OK);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(Database1()->InTransaction());
  ASSERT_EQ(novos.size(), 1);
  EXPECT_EQ(Visto("select valor || '' from kovra_fin.titulo_receber where sequencial_titulo_receber = " + novos[0]), "625.50");
  EXPECT_EQ(Visto("select count(*) from kovra_fin.item_conversao_receber where sequencial_titulo_receber in (36752, 36756, " +
                  novos[0] + ")"),
            "3");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_receber where sequencial_titulo_receber = " + novos[0]), "0");
  Database1()->Rollback();
  EXPECT_EQ(Committed("select count(*) from kovra_fin.item_conversao_receber where sequencial_titulo_receber in (36752, 36756)"),
            "0");
  EXPECT_EQ(Aberto(36752) + Aberto(36756), "11");
}

// Without a promissory-note species a new title starts without one.
TEST_F(ConversaoTituloTest, NewTitleWithoutPromissoryNoteSpecies) {
  db.Exec("delete from kovra_fin.especie_titulo where codigo_especie = 'NPR'");
  Estagia();
  QString especie = "?";
  Converte([&](TF_Recebimento_Titulo_Conversao &c) {
    dialogs.OnModal("F_Recebimento_Titulo_Conversao_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe &>(f);
      especie = d.MainTable->FieldByName("CODIGO_ESPECIE")->AsString();
      Grab(&d, "recebimento_titulo_conversao_detalhe");
      Clica(d.B_Sair);
    });
    Clica(c.b_adiciona);
  });
  EXPECT_EQ(especie, "");
}

// The note of a title due on 5 March with cents: the due date and the value in figures and
// in words, each line of words continued with " *" to its edge, the title it replaced.
TEST_F(ConversaoTituloTest, PromissoryNoteOfFiveMarchWithCents) {
  db.Exec("update kovra_fin.titulo_receber set data_vencimento = date '2027-03-05', data_emissao = date '2027-02-10', "
          "valor = 1234.56 where sequencial_titulo_receber = 36764");
  LimpaClausulaIn(0);
  InsereClausulaIn(0, 36764);
  QStringList texto;
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/nota_promissoria.pdf";
  dialogs.OnModal("F_Preview", [&](TForm &p) {
    ASSERT_EQ(F_RRelatorioNotaPromissoria->PageCount(), 1);
    texto = F_RRelatorioNotaPromissoria->PageTexts(0);
    F_RRelatorioNotaPromissoria->WritePdf(pdf);
    p.SetModalResult(mrCancel);
  });
  Application->Invoke(nullptr, [] { TF_RRelatorioNotaPromissoria::Visualiza(); });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QString pagina = texto.join("\n");
  for (const char *esperado : {"05", "Março", "2027", "R$1.234,56", "36764-1",
                               "cinco dia(s) do mês de Março do ano de dois mil e vinte e sete * *",
                               "mil, duzentos e trinta e quatro reais e cinquenta e seis centavos * *",
                               "RIO VERDE/GO, 10/02/2027", "RG: 110.042.490.114", "36762-1"})
    EXPECT_TRUE(pagina.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pagina.toStdString();
  ExpectGolden(pagina.toUtf8() + "\n", "nota_promissoria.txt");
  ExpectGolden(Executa("pdftotext", {"-layout", pdf, "-"}).toUtf8(), "nota_promissoria_pdf.txt");
  Executa("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, QString(pdf).chopped(4)});

  // an empty key list gives an empty preview
  LimpaClausulaIn(0);
  int paginas = -1;
  dialogs.OnModal("F_Preview", [&](TForm &p) {
    paginas = F_RRelatorioNotaPromissoria->PageCount();
    p.SetModalResult(mrCancel);
  });
  Application->Invoke(nullptr, [] { TF_RRelatorioNotaPromissoria::Visualiza(); });
  EXPECT_LE(paginas, 1);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
