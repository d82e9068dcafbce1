// Goods returns on the demo note 92000 (five items with shipped boxes, its open title 92000),
// the abatement order 92010 and the grouped order 92020: the return screen, the wizard's
// flows by kind with their buttons, the order update and its transaction, the reasons.
#include "TelaFixture.h"
#include "C_PesquisaGlobal2.h"
#include "U_AprovacaoTituloPagarDetalhe.h"
#include "U_DevolucaoDigitacaoPedido.h"
#include "U_DevolucaoExportacaoProdutosManual.h"
#include "U_DevolucaoMercadoria.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_GerarParcelasContasReceber.h"
#include "U_Instrucao_Titulo.h"
#include "U_MotivoDevolucao.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "U_MotivoDevolucaoDetalhe.h"
#include "U_Recebimento_Titulo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <SysUtils.h>

#include <QComboBox>
#include <QRegularExpression>

namespace {

enum { Devolucao, Refaturamento, Instrucoes, Bonificacao, RetornoBonificacao, Rejeitada, Classificacao, ComPagar,
       Abatimento };

class DevolucaoMercadoriaTest : public TelaFixture {
protected:
  void TearDown() override {
    Fecha();
    TelaFixture::TearDown();
  }
  void Fecha() {
    if (assistente) assistente->Free();
    if (tela) tela->Free();
    assistente = nullptr;
    tela = nullptr;
  }
  // The return screen on a demo note, with the kind and partial or integral chosen.
  void Tela(int tipo = Devolucao, bool integral = false, double nota = 92000) {
    tela = CreateForm<TF_DevolucaoMercadoria>(Application);
    tela->Show();
    tela->Edit_Nota->SetText(QString::number(qint64(nota)));
    Clica(tela->B_Pesquisa);
    tela->ZoruzoRadioGroup1->SetItemIndex(tipo);
    tela->ZoruzoRadioGroup2->SetItemIndex(integral ? 1 : 0);
    if (integral) Application->Invoke(tela, [this] { tela->ZoruzoRadioGroup2Click(tela->ZoruzoRadioGroup2); });
  }
  // The wizard over the screen, which a modal wizard leaves inactive: hidden here, so that only
  // one window takes the focus.
  void Abre() {
    tela->Hide();
    assistente = CreateForm<TF_DevolucaoMercadoriaAssistente>(tela);
    assistente->Show();
  }
  TF_DevolucaoMercadoriaAssistente::TPasso &P(int i) { return assistente->Passos[i]; }
  void Motivo(const QString &codigo) {
    assistente->CurrencyEdit1->SetText(codigo);
    Application->Invoke(assistente, [this] { assistente->CurrencyEdit1Exit(assistente->CurrencyEdit1); });
  }
  void Atualiza() {
    dialogs.Answer(mrYes, "Confirma atualização do pedido?").Answer(mrOk, "Processamento Concluído!");
    Clica(assistente->B_AtualizaPedido);
  }
  // The reason and the order update: from step 6 to step 0, updated.
  void AteAtualizado(const QString &motivo = "92001") {
    Motivo(motivo);
    Clica(P(6).Avancar);
    ASSERT_EQ(assistente->Passo(), 0);
    Atualiza();
    ASSERT_TRUE(assistente->atualiza_item) << falhas.join("\n").toStdString();
  }
  // A bonus coming back, updated and instructed: the wizard on step 7, its receivable title.
  void AteOTituloDaBonificacao() {
    Tela(RetornoBonificacao);
    Abre();
    AteAtualizado();
    Clica(P(0).Avancar);
    Instrucao(assistente->B_Instrucao1);
    Clica(P(1).Avancar);
    ASSERT_EQ(assistente->Passo(), 7);
  }
  // The return's title typed in the editor the wizard opens: client 1002, a revenue account.
  static void DigitaTitulo(TF_Titulo_Receber_Novo_Detalhe &d, const QString &numero, double valor, const QDate &vence) {
    TQuery *t = d.MainTable;
    t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(1);
    t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetAsFloat(1);
    t->FieldByName("NUMERO_TITULO")->SetAsString(numero);
    t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1002);
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
    t->FieldByName("VALOR")->SetAsFloat(valor);
    for (const char *c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"}) t->FieldByName(c)->SetAsDateTime(QDateTime(vence, QTime(0, 0)));
    d.DBEdit2Exit(d.DBEdit2);
  }
  // The reason and an update of the order that is not expected to come back concluded.
  void AtualizaSemRetorno() {
    Motivo("92001");
    Clica(P(6).Avancar);
    dialogs.Answer(mrYes, "Confirma atualização do pedido?");
    Clica(assistente->B_AtualizaPedido);
  }
  // The order updated and step 1's instruction seen: its forward button pressed.
  void AtePasso1Avancado() {
    AteAtualizado();
    Clica(P(0).Avancar);
    ASSERT_EQ(assistente->Passo(), 1);
    Instrucao(assistente->B_Instrucao1);
    Clica(P(1).Avancar);
  }
  // The instruction screen as the wizard opens it, closed at once; what it was preset with.
  QString Instrucao(TButton *botao) {
    QString preset;
    dialogs.OnModal("F_Instrucao_Titulo", [&](TForm &f) {
      auto &i = static_cast<TF_Instrucao_Titulo &>(f);
      preset = i.Edit_Instrucao->Text() + "|" + QString::number(i.Q_Titulo->RecordCount()) + "|" +
               QString::number(i.devolucao);
      f.Close();
    });
    Clica(botao);
    return preset;
  }
  QString Itens() {
    return Committed("select coalesce(string_agg(sequencial_produto || ':' || coalesce(quantidade_devolvida, -1) || ':' "
                     "|| coalesce(tipo_devolucao, '-'), ',' order by sequencial_produto), '') from kovra_ven.item_pedido "
                     "where sequencial_pedido = 92000");
  }
  QString Devolucoes() {
    return Committed("select coalesce(string_agg(tipo_devolucao || ':' || sequencial_nota_saida || ':' || "
                     "coalesce(sequencial_pedido_abatimento::text, '-'), ','), '') from kovra_ven.devolucao_pedido");
  }
  // A re-invoicing return through the order update to step 4, "&Gerar Pedido".
  void AtePasso4(bool integral = false) {
    Tela(Refaturamento, integral);
    Abre();
    AteAtualizado();
    Clica(P(0).Avancar);
    ASSERT_EQ(assistente->Passo(), 4);
  }
  // The re-invoicing order's entry as "&Gerar Pedido" opens it, worked by the clerk's steps;
  // the entry closes as they leave it, or by "Sair" without saving.
  void Entrada(const std::function<void(TF_DevolucaoDigitacaoPedido &)> &passos) {
    dialogs.OnModal("F_DevolucaoDigitacaoPedido", [&](TForm &f) {
      auto &e = static_cast<TF_DevolucaoDigitacaoPedido &>(f);
      novo = e.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      passos(e);
      if (f.ModalResult() == mrNone && f.Visible()) {
        if (e.MainTable->State() == dsInsert) dialogs.Answer(mrNo, "Deseja gravar o registro?");
        Clica(e.B_Sair);
      }
    });
    Clica(assistente->B_GerarPedido);
  }
  // A value typed into an edit and left.
  static void Digita(TDBEdit *e, const QVariant &v) {
    e->DataSource()->DataSet()->FieldByName(e->DataField())->SetValue(v);
    Application->Invoke(e, [e] { e->OnExit(e); });
  }
  // The demo's terms as the clerk types them: agent and customer 1002, category 90001, table
  // 92000, condition 1, the agent's species 23002.
  // The customer has another order today (demo order 70010), which the clerk is asked about.
  void Termos(TF_DevolucaoDigitacaoPedido &e) {
    Digita(e.DBEdit_Regiao, 70001);
    Digita(e.DBEdit_Agente, 1002);
    dialogs.Answer(mrYes, "Já existe pedido para este Cliente nesta mesma data!");
    Digita(e.DBEdit_Cliente, 1002);
    Digita(e.DBEdit_Categoria, 90001);
    Digita(e.DBEdit_Tabela, 92000);
    Digita(e.DBEdit_Condicao, 1);
    Digita(e.DBEdit_Especie, 23002);
  }
  // The entry's current item at a unit value, saved; the message of a refusal or empty.
  QString Preco(TF_DevolucaoDigitacaoPedido &e, const QString &produto, double valor) {
    TQuery *i = e.Q_Item_Pedido;
    if (i->State() != dsBrowse) i->Cancel();
    EXPECT_TRUE(i->Locate("CODIGO_PRODUTO", produto, {}));
    const int antes = dialogs.Texts().size();
    i->Edit();
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(valor);
    Application->Invoke(&e, [i] { i->Post(); });
    return dialogs.Texts().size() > antes ? dialogs.Texts().last() : QString();
  }
  QString Pedido(const QString &colunas) {
    return Visto(QString("select %1 from kovra_ven.pedido where sequencial_pedido = %2").arg(colunas).arg(qint64(novo)));
  }
  QString ItensNovo(const QString &colunas) {
    return Visto(QString("select coalesce(string_agg(%1, ',' order by sequencial_produto), '') from kovra_ven.item_pedido "
                         "where sequencial_pedido = %2")
                     .arg(colunas)
                     .arg(qint64(novo)));
  }
  double novo = 0;
  TF_DevolucaoMercadoria *tela = nullptr;
  TF_DevolucaoMercadoriaAssistente *assistente = nullptr;
};

TEST_F(DevolucaoMercadoriaTest, TheScreenListsTheNoteItemsAndRemovesOne) {
  Tela();
  EXPECT_EQ(Coluna(tela->Q_WorkItemPedido, "CODIGO_PRODUTO"), QStringList({"1001", "1002", "2001", "2002", "2003"}));
  EXPECT_EQ(Coluna(tela->Q_WorkItemPedido, "QUANTIDADE_CAIXAS"), QStringList({"4", "3", "10", "5", "2"}));
  EXPECT_EQ(tela->pedido_devolucao, 92000);
  EXPECT_EQ(tela->cliente_devolucao, 1002);
  EXPECT_EQ(tela->Lb_Total->Caption(), "15.333,40");
  EXPECT_EQ(tela->Edit_Placa->Text(), "QRT4B21");
  tela->Q_WorkItemPedido->First();
  tela->Q_WorkItemPedido->Edit();
  tela->Q_WorkItemPedido->FieldByName("QUANTIDADE")->SetAsFloat(100);  // 100 of 320 kg back
  tela->Q_WorkItemPedido->Post();
  Clica(tela->B_RemoveItem);  // the first row went: 1001 is not returned
  EXPECT_EQ(Coluna(tela->Q_WorkItemPedido, "CODIGO_PRODUTO"), QStringList({"1002", "2001", "2002", "2003"}));
  EXPECT_DOUBLE_EQ(tela->valor_devolucao, 8453.40);
  Grab(tela, "devolucao_mercadoria");
  EXPECT_TRUE(TextosCortados(tela->Widget()).isEmpty()) << TextosCortados(tela->Widget()).join(", ").toStdString();

  dialogs.Answer(mrOk, "não encontrada");
  tela->Edit_Nota->SetText("999999");
  Clica(tela->B_Pesquisa);
  EXPECT_EQ(tela->nota_devolucao, 92000);  // the screen keeps the note it had
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The total returned is what the note charged for the goods coming back, its IPI and ST
// included, in proportion to the part returned.
TEST_F(DevolucaoMercadoriaTest, TheTotalReturnedIsWhatTheNoteChargedForTheGoodsBack) {
  db.Exec("UPDATE kovra_ven.item_saida_produto SET valor_ipi_nfe = 344, valor_icms_st = 100.50 WHERE sequencial_produto = 1"
          " AND sequencial_nota_saida = (SELECT sequencial_nota_saida FROM kovra_mat.nota_saida WHERE nota_saida = 92000)");
  Tela();
  EXPECT_EQ(tela->Lb_Total->Caption(), "15.777,90");
  tela->Q_WorkItemPedido->First();
  tela->Q_WorkItemPedido->Edit();
  tela->Q_WorkItemPedido->FieldByName("QUANTIDADE")->SetAsFloat(160);  // half of the 320 kg of 1001
  tela->Q_WorkItemPedido->Post();
  EXPECT_EQ(tela->Lb_Total->Caption(), "12.115,65");
  EXPECT_DOUBLE_EQ(tela->valor_devolucao, 12115.65);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Half of note 1238 back (its NF-e authorised, here with IPI and ST): the return note's NF-e
// carries half of each, the IPI as returned IPI, and the return gets one note only.
TEST_F(DevolucaoMercadoriaTest, TheReturnNoteCarriesTheReturnedShareOfTheNotesTaxesOnce) {
  const char *nfe = "(SELECT id_nota_fiscal FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 1001)";
  db.Exec(QString("UPDATE kovra_nfe.item_nota_fiscal SET cst_ipi = '50', aliquota_ipi = 5, valor_ipi = 508.40,"
                  " modalidade_bc_st = 4, base_icms_st = 12000, aliquota_icms_st = 17, valor_icms_st = 300"
                  " WHERE id_nota_fiscal = %1").arg(nfe));
  db.Exec("UPDATE kovra_ven.item_saida_produto SET valor_ipi_nfe = 508.40, valor_icms_st = 300 WHERE sequencial_nota_saida = 1001");
  Tela(Devolucao, false, 1238);
  tela->Q_WorkItemPedido->Edit();
  tela->Q_WorkItemPedido->FieldByName("QUANTIDADE")->SetAsFloat(205);  // half of the 410 kg
  tela->Q_WorkItemPedido->Post();
  EXPECT_EQ(tela->Lb_Total->Caption(), "5.488,20");
  Abre();
  AtePasso1Avancado();
  ASSERT_TRUE(tela->assistente_concluido);
  Application->Invoke(tela, [this] { tela->B_NotaDevolucaoClick(tela->B_NotaDevolucao); });
  ASSERT_GT(tela->id_nota_fiscal_devolucao, 0) << falhas.join("\n").toStdString();
  const QString id = QString::number(qint64(tela->id_nota_fiscal_devolucao));
  EXPECT_EQ(Committed("select concat_ws('|', valor_total, base_icms, valor_icms, base_icms_st, valor_icms_st, valor_ipi,"
                      " percentual_devolucao, valor_ipi_devolvido) from kovra_nfe.item_nota_fiscal where id_nota_fiscal = " + id),
            "5084.00|5084.00|610.08|6000.00|150.00|0.00|50.00|254.20");
  EXPECT_EQ(Committed("select nf.valor_total || '|' || ne.total_produtos || '|' || ne.valor_total || '|' || ne.origem || '|' ||"
                      " ne.situacao from kovra_nfe.nota_fiscal nf join kovra_mat.nota_entrada ne"
                      " on ne.id_nota_fiscal = nf.id_nota_fiscal where nf.id_nota_fiscal = " + id),
            "5488.20|5084.00|5488.20|D|F");
  EXPECT_EQ(Committed("select concat_ws('|', i.quantidade, i.peso, i.codigo_natureza_operacao) from kovra_ven.devolucao_cliente_item i"
                      " join kovra_ven.devolucao_cliente d using (id_devolucao_cliente) where d.id_devolucao_pedido = " +
                      QString::number(qint64(tela->id_devolucao))),
            "2.5000|205.000|2202.0");
  EXPECT_FALSE(tela->B_NotaDevolucao->Enabled());
  EXPECT_TRUE(tela->B_eDoc->Enabled());
  // the database makes none twice, whoever asks
  EXPECT_ANY_THROW(db.Exec("SELECT kovra_ven.gera_nota_devolucao_cliente(" + QString::number(qint64(tela->id_devolucao)) +
                           ", 0, '2:10')"));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Each kind's way through the wizard: where it starts, where step 0 leads, what the
// instruction is preset with, and the letter written.
// A return of part of note 92000, then a second of what is left, then a third, refused: the
// screen offers what earlier returns left of each item, refuses more, and so does the order's
// update when the screen is passed by.
TEST_F(DevolucaoMercadoriaTest, EachReturnOffersWhatIsLeftOfTheShipmentAndNoMore) {
  // the returned items on the screen, the reason and the order's update, concluded
  auto devolve = [&] {
    Abre();
    AtePasso1Avancado();
    ASSERT_TRUE(tela->assistente_concluido);
    Fecha();
  };
  auto quantidade = [&](const QString &produto, double q) {
    TDataSet *d = tela->Q_WorkItemPedido;
    ASSERT_TRUE(d->Locate("CODIGO_PRODUTO", produto, {}));
    d->Edit();
    d->FieldByName("QUANTIDADE")->SetAsFloat(q);
    d->Post();
  };
  Tela();
  quantidade("1001", 100);  // 100 of 320 kg, and 5 of the 20 boxes of 2001
  quantidade("2001", 5);
  for (const char *fora : {"1002", "2002", "2003"}) {
    ASSERT_TRUE(tela->Q_WorkItemPedido->Locate("CODIGO_PRODUTO", fora, {}));
    Clica(tela->B_RemoveItem);
  }
  devolve();
  EXPECT_EQ(Itens(), "1:100.0000:D,2:-1:-,3:5.0000:D,4:-1:-,5:-1:-");

  // the second return offers what is left, shown as the clerk reads amounts
  Tela();
  TDataSet *d = tela->Q_WorkItemPedido;
  EXPECT_EQ(Coluna(d, "CODIGO_PRODUTO"), QStringList({"1001", "1002", "2001", "2002", "2003"}));
  EXPECT_EQ(Coluna(d, "QUANTIDADE_SALDO"), QStringList({"220", "246", "15", "5", "2"}));
  EXPECT_EQ(Coluna(d, "QUANTIDADE"), Coluna(d, "QUANTIDADE_SALDO"));
  ASSERT_TRUE(d->Locate("CODIGO_PRODUTO", "1002", {}));
  EXPECT_EQ(d->FieldByName("QUANTIDADE_EXPEDIDA")->DisplayText(), "246,000");
  EXPECT_TRUE(QRegularExpression("^\\d{1,3}(\\.\\d{3})+,\\d{2}$").match(tela->Lb_Total->Caption()).hasMatch())
      << tela->Lb_Total->Caption().toStdString();
  // more than is left: refused as it is typed, the quantity as it was; by the wizard's step, and
  // by the order's update behind it
  const QString maior = "A quantidade devolvida do produto 1001 (220,500) é maior que o saldo a devolver da nota (220,000).";
  dialogs.Answer(mrOk, maior);
  EXPECT_THROW(quantidade("1001", 220.5), EAbort);
  d->Cancel();
  EXPECT_EQ(d->FieldByName("QUANTIDADE")->AsFloat(), 220);
  TField *campo = d->FieldByName("QUANTIDADE");
  const TFieldNotifyEvent recusa = campo->OnValidate;
  campo->OnValidate = nullptr;
  quantidade("1001", 220.5);
  campo->OnValidate = recusa;
  dialogs.Answer(mrOk, maior);
  Clica(tela->B_Assistente);
  EXPECT_FALSE(tela->assistente_concluido);
  Abre();
  AtualizaSemRetorno();
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("A devolução do produto 1001 ultrapassa o expedido na nota (devolvido 320,500, expedido "
                                 "320,000)"))
      << falhas[0].toStdString();
  falhas.clear();
  Fecha();
  EXPECT_EQ(Itens(), "1:100.0000:D,2:-1:-,3:5.0000:D,4:-1:-,5:-1:-");
  // the rest: the integral choice takes what is left
  Tela(Devolucao, true);
  EXPECT_EQ(Coluna(tela->Q_WorkItemPedido, "QUANTIDADE"), QStringList({"220", "246", "15", "5", "2"}));
  tela->ZoruzoRadioGroup2->SetItemIndex(0);
  devolve();
  EXPECT_EQ(Itens(), "1:320.0000:D,2:246.0000:D,3:20.0000:D,4:5.0000:D,5:2.0000:D");

  // nothing left: the third is refused, and the screen offers nothing
  dialogs.Answer(mrOk, "A nota fiscal 92000 já foi devolvida por inteiro: não há produtos a devolver.");
  tela = CreateForm<TF_DevolucaoMercadoria>(Application);
  tela->Show();
  tela->Edit_Nota->SetText("92000");
  Clica(tela->B_Pesquisa);
  EXPECT_EQ(tela->nota_devolucao, 0);
  dialogs.Answer(mrOk, "Informe a nota fiscal devolvida.");
  Clica(tela->B_Assistente);
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido"), "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The reason lookup offers the reasons in use only.
TEST_F(DevolucaoMercadoriaTest, TheReasonLookupHidesInactiveReasons) {
  Tela();
  Abre();
  QStringList oferecidos;
  dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
    auto &p = static_cast<TF_PesquisaGlobal2 &>(f);
    for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) oferecidos << p.Query->FieldByName("Código")->AsString();
    ASSERT_TRUE(p.Query->Locate("Código", 92002));
    p.B_OK->Click();
  });
  Clica(assistente->SpeedButton17);
  oferecidos.sort();
  EXPECT_EQ(oferecidos, QStringList({"71001", "92001", "92002", "92004"}));
  EXPECT_EQ(assistente->CurrencyEdit1->Text(), "92002");
  EXPECT_TRUE(P(6).Avancar->Enabled());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DevolucaoMercadoriaTest, EachKindWalksItsSteps) {
  struct Caso {
    int tipo;
    bool integral;
    int depois;             // the step after the update
    const char *instrucao;  // preset code | titles | return mode
    const char *letra;
  } casos[] = {
      {Devolucao, false, 1, "36001|1|1", "D"},    {Bonificacao, false, 1, "36001|1|1", "B"},
      {Classificacao, false, 9, "36006|1|1", "D"}, {Devolucao, true, 2, "36005|1|1", "D"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.tipo * 10 + c.integral);
    Tela(c.tipo, c.integral);
    Abre();
    EXPECT_EQ(assistente->Passo(), 6);
    EXPECT_FALSE(P(6).Avancar->Enabled());
    EXPECT_EQ(tela->assistente_aberto, 1);
    AteAtualizado();
    EXPECT_FALSE(P(0).Voltar->Enabled());
    EXPECT_FALSE(assistente->B_AtualizaPedido->Enabled());  // an update is not repeated
    Clica(P(0).Avancar);
    ASSERT_EQ(assistente->Passo(), c.depois);
    TButton *instrucao = c.depois == 1 ? assistente->B_Instrucao1 : c.depois == 9 ? assistente->B_Instrucao9
                                                                                 : assistente->B_Instrucao2;
    EXPECT_EQ(Instrucao(instrucao), c.instrucao);
    EXPECT_TRUE(P(c.depois).Avancar->Enabled());
    EXPECT_FALSE(P(c.depois).Voltar->Enabled());
    if (c.depois == 9) EXPECT_FALSE(assistente->B_TituloPagar->Enabled());  // one of the two only
    if (c.depois == 2) {
      // An integral return: then the settlement of the titles, in return mode, and conclude.
      Clica(P(2).Avancar);
      ASSERT_EQ(assistente->Passo(), 3);
      EXPECT_FALSE(P(3).Avancar->Enabled());
      dialogs.OnModal("F_Recebimento_Titulo", [&](TForm &f) {
        auto &r = static_cast<TF_Recebimento_Titulo &>(f);
        EXPECT_TRUE(r.devolucao);
        EXPECT_TRUE(r.devolucao_integral);
        EXPECT_EQ(r.Edit2->Text(), "1002");
        EXPECT_FALSE(r.Edit2->Enabled());
        f.Close();
      });
      Clica(assistente->B_BaixaTitulo);
      EXPECT_TRUE(P(3).Avancar->Enabled());
      EXPECT_FALSE(P(3).Voltar->Enabled());
    }
    EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido"), "0");  // nothing committed yet
    Clica(P(assistente->Passo()).Avancar);
    EXPECT_TRUE(tela->assistente_concluido);
    EXPECT_EQ(Devolucoes(), QString(c.letra) + ":92000:-");
    EXPECT_EQ(Itens(), QString("1:320.0000:%1,2:246.0000:%1,3:20.0000:%1,4:5.0000:%1,5:2.0000:%1").arg(c.letra));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    db.Exec("delete from kovra_ven.devolucao_pedido");
    db.Exec("update kovra_ven.item_pedido set quantidade_devolvida = null, tipo_devolucao = null");
    Fecha();
  }
}

TEST_F(DevolucaoMercadoriaTest, CancelUndoesTheReturnAndEmptiesTheList) {
  Tela(Refaturamento);
  Abre();
  AteAtualizado();
  Clica(P(0).Avancar);
  ASSERT_EQ(assistente->Passo(), 4);
  EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido"), "1");  // in the return's transaction
  dialogs.Answer(mrNo, "Todo processo já realizado será desfeito!");
  Clica(P(4).Cancelar);
  EXPECT_EQ(assistente->Passo(), 4);  // No: the wizard goes on
  dialogs.Answer(mrYes, "Todo processo já realizado será desfeito!");
  Clica(P(4).Cancelar);
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido"), "0");
  EXPECT_EQ(Itens(), "1:-1:-,2:-1:-,3:-1:-,4:-1:-,5:-1:-");
  EXPECT_TRUE(tela->Q_WorkItemPedido->IsEmpty());
  EXPECT_FALSE(tela->assistente_concluido);
  EXPECT_EQ(tela->id_devolucao, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DevolucaoMercadoriaTest, AFailingUpdateRollsBackAndNamesTheError) {
  Tela();
  // A returned product no longer on the order: the item call fails after the return row.
  db.Exec("delete from kovra_ven.item_pedido_lote where sequencial_item_pedido = 92005");
  db.Exec("update kovra_ven.item_pedido set sequencial_produto = 6 where sequencial_item_pedido = 92005");
  Abre();
  AtualizaSemRetorno();
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].contains("Produto 5 não pertence ao pedido 92000")) << falhas[0].toStdString();
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido"), "0");
  EXPECT_EQ(Itens(), "1:-1:-,2:-1:-,3:-1:-,4:-1:-,6:-1:-");
  EXPECT_FALSE(assistente->atualiza_item);
  EXPECT_TRUE(assistente->B_AtualizaPedido->Enabled());
  EXPECT_TRUE(P(0).Voltar->Enabled());
  EXPECT_FALSE(P(0).Avancar->Enabled());
  EXPECT_EQ(tela->id_devolucao, 0);
}

TEST_F(DevolucaoMercadoriaTest, ReasonStepAndKindsThatStopShort) {
  Tela(Rejeitada);
  Abre();
  dialogs.Answer(mrOk, "É necessário informar o motivo da Devolução!");
  Motivo("0");
  EXPECT_FALSE(P(6).Avancar->Enabled());
  Motivo("77777");  // unknown: no description, and still the way forward
  EXPECT_EQ(assistente->Label16->Caption(), "");
  EXPECT_TRUE(P(6).Avancar->Enabled());
  Motivo("92001");
  EXPECT_EQ(assistente->Label16->Caption(), "AVARIA NO TRANSPORTE");
  Clica(P(6).Avancar);
  EXPECT_EQ(assistente->Passo(), 6);  // a rejected return leads nowhere
  Grab(assistente, "devolucao_assistente_passo6");
  Clica(P(6).Cancelar);  // no question on the reason step
  EXPECT_FALSE(tela->assistente_concluido);
  assistente->Free();
  assistente = nullptr;
  tela->Free();
  tela = nullptr;

  // "Instruções": straight to step 5, no reason and no update, the returned order's titles.
  Tela(Instrucoes);
  Abre();
  EXPECT_EQ(assistente->Passo(), 5);
  EXPECT_FALSE(P(5).Voltar->Enabled());
  EXPECT_EQ(P(5).Avancar->Caption(), "&Concluir");
  EXPECT_EQ(Instrucao(assistente->B_Instrucao5), "|1|1");
  Clica(P(5).Avancar);
  EXPECT_TRUE(tela->assistente_concluido);
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DevolucaoMercadoriaTest, WeightLossBonusReturnAndGroupedOrder) {
  // Weight loss: "Q" whatever the kind; a bonus return whose order's category is a bonus one
  // concludes right after the update.
  db.Exec("update kovra_ven.categoria_pedido set operacao = 'B' where sequencial_categoria_pedido = 90001");
  Tela(RetornoBonificacao);
  tela->CheckBox1->SetChecked(true);
  Abre();
  AteAtualizado("92004");
  Clica(P(0).Avancar);
  EXPECT_TRUE(tela->assistente_concluido);
  EXPECT_EQ(Devolucoes(), "Q:92000:-");
  assistente->Free();
  assistente = nullptr;
  tela->Free();
  tela = nullptr;

  // A grouped order: the distribution's note and order, or the returned ones without rows.
  db.Exec("update kovra_ven.categoria_pedido set operacao = 'V' where sequencial_categoria_pedido = 90001");
  db.Exec("delete from kovra_ven.devolucao_pedido");
  db.Exec("update kovra_ven.item_pedido set quantidade_devolvida = null, tipo_devolucao = null");  // the note shipped again
  Tela(Devolucao);
  tela->pedido_agrupado = 1;
  tela->pedido_devolucao = 92020;
  tela->nota_devolucao = 92000;
  tela->Q_WorkItemPedido->EmptyTable();
  Abre();
  AteAtualizado();
  EXPECT_EQ(Visto("select sequencial_nota_saida from kovra_ven.devolucao_pedido"), "92021");
  Clica(P(0).Avancar);
  EXPECT_EQ(Instrucao(assistente->B_Instrucao1), "36001|1|1");  // the titles of order 92021
  dialogs.Answer(mrYes, "desfeito");
  Clica(P(1).Cancelar);
  Fecha();
  db.Exec("delete from kovra_ven.item_distribuicao_pedido");
  Tela(Devolucao);
  tela->pedido_agrupado = 1;
  tela->Q_WorkItemPedido->EmptyTable();  // no returned items: no item call
  Abre();
  AteAtualizado();
  EXPECT_EQ(Visto("select count(*) || ':' || max(sequencial_nota_saida) from kovra_ven.devolucao_pedido"), "1:92000");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DevolucaoMercadoriaTest, AbatementOnAnotherSaleUsesThatOrdersTitles) {
  Tela(Abatimento);
  Abre();
  Motivo("92002");
  Clica(P(6).Avancar);
  ASSERT_EQ(assistente->Passo(), 10);
  EXPECT_FALSE(P(10).Avancar->Enabled());
  // The customer's orders with an open title and the returned order's representative: 92020
  // has none.
  dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
    auto &q = static_cast<TF_PesquisaGlobal2 &>(f);
    QStringList oferecidos = Coluna(q.Query, "Pedido");
    oferecidos.sort();
    EXPECT_EQ(oferecidos, QStringList({"92000", "92010", "92021"}));
    ASSERT_TRUE(q.Query->Locate("Pedido", 92010));
    q.B_OK->Click();
  });
  Clica(assistente->SpeedButton38);
  EXPECT_TRUE(P(10).Avancar->Enabled());
  EXPECT_EQ(assistente->sequencial_pedido_abatimento, 92010);
  Clica(P(10).Avancar);
  Atualiza();
  Clica(P(0).Avancar);
  ASSERT_EQ(assistente->Passo(), 5);
  EXPECT_EQ(Instrucao(assistente->B_Instrucao5), "36005|1|1");
  Clica(P(5).Avancar);
  EXPECT_EQ(Devolucoes(), "O:92000:92010");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The return's payable title is entered in the payables detail over the return's supplier
// and value and saved inside the return: the wizard links it, and its "Cancelar" undoes both.
TEST_F(DevolucaoMercadoriaTest, APayableTitleTravelsWithTheReturnAndItsCancel) {
  Tela(ComPagar);
  Abre();
  AteAtualizado();
  const QString antes = Committed("select count(*) from kovra_fin.titulo_pagar");
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    TQuery *t = d.MainTable;
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(t->FieldByName("CODIGO_FORNECEDOR")->AsFloat(), tela->fornecedor_devolucao);
    EXPECT_DOUBLE_EQ(t->FieldByName("VALOR")->AsFloat(), tela->valor_devolucao);
    EXPECT_FALSE(d.B_Novo->Enabled());
    EXPECT_FALSE(d.b_parcela->Enabled());
    t->FieldByName("NUMERO_TITULO")->SetAsString("DEV-1");
    t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(CurrentDate().addDays(30), QTime()));
    // an occurrence stores the title first, both inside the return
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Ocorrencia", [&](TForm &f) {
      auto &o = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(f);
      o.MainTable->FieldByName("ID_OCORRENCIA_PAGAR")->SetAsInteger(13003);
      o.DBEdit1Exit(o.DBEdit1);
      o.edtComplemento->SetText("Devolução combinada");
      Clica(o.B_Grava);
    });
    Clica(d.b_add_ocorrencia);
    EXPECT_EQ(d.Q_HistoricoOcorrencia->RecordCount(), 1);
    Clica(d.B_Grava);
  });
  Clica(P(0).Avancar);
  EXPECT_EQ(P(0).Avancar->Caption(), "&Concluir");
  EXPECT_FALSE(P(0).Voltar->Enabled());
  EXPECT_TRUE(Database1()->InTransaction());
  EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido_pagar p join kovra_fin.titulo_pagar t\n"
                  "  on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar where t.numero_titulo = 'DEV-1'"),
            "1");
  EXPECT_EQ(Visto("select count(*) from kovra_fin.historico_ocorrencia h join kovra_fin.titulo_pagar t\n"
                  "  using (sequencial_titulo_pagar) where t.numero_titulo = 'DEV-1'"),
            "1");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar"), antes);
  // the payable made, "Cancelar" is greyed: the return is concluded, its rows committed with it
  EXPECT_FALSE(P(0).Cancelar->Enabled());
  Clica(P(0).Avancar);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar where numero_titulo = 'DEV-1'"), "1");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.historico_ocorrencia where complemento = 'Devolução combinada'"), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A payable the clerk leaves unsaved makes no title: step 0 stays open for another attempt,
// its forward button "&Avançar", and the next press opens the payable again.
TEST_F(DevolucaoMercadoriaTest, APayableLeftUnsavedLeavesStepZeroToTryAgain) {
  Tela(ComPagar);
  Abre();
  AteAtualizado();
  int abertos = 0;
  auto deixa = [&](TForm &f) {
    ++abertos;
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(static_cast<TF_Titulo_Pagar_Detalhe &>(f).B_Sair);
  };
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", deixa);
  Clica(P(0).Avancar);
  ASSERT_EQ(assistente->Passo(), 0);
  EXPECT_EQ(P(0).Avancar->Caption(), "&Avançar");
  for (TButton *b : {P(0).Avancar, P(0).Voltar, P(0).Cancelar}) EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
  EXPECT_FALSE(assistente->B_AtualizaPedido->Enabled());  // the update done is not repeated
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", deixa);
  Clica(P(0).Avancar);
  EXPECT_EQ(abertos, 2);
  EXPECT_FALSE(tela->assistente_concluido);
  EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido_pagar"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The return's payable title is paid by a credit at Itaú: the modality row goes into the
// return's transaction with its title, and the return's "Cancelar" undoes it.
TEST_F(DevolucaoMercadoriaTest, ThePayableTitlesModalityTravelsWithTheReturn) {
  Tela(ComPagar);
  Abre();
  AteAtualizado();
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &form) {
    auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
    TQuery *t = d.MainTable;
    t->FieldByName("NUMERO_TITULO")->SetAsString("DEV-2");
    t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(CurrentDate().addDays(30), QTime()));
    d.PageControl1->SetActivePage(d.TabSheet4);
    d.PageControl1Change(d.PageControl1);
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &mf) {
      auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(mf);
      TQuery *q = m.Detalhe->Q_Titulo_Modalidade;
      EXPECT_FALSE(m.B_Novo->Enabled()) << "a return's title has one way of payment at a time";
      q->FieldByName("CODIGO_BANCO_MODALIDADE")->SetAsFloat(341);
      Application->Invoke(m.DBEdit2, [&m] { m.DBEdit2Exit(m.DBEdit2); });
      TTelaBanco *itau = m.TelaDoBanco(341);
      ASSERT_TRUE(itau && itau->Forma);
      auto *formas = qobject_cast<QComboBox *>(itau->Forma->Widget());
      const int i = itau->Forma->Items()->IndexOf("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
      formas->setCurrentIndex(i);
      emit formas->activated(i);
      for (const auto &[campo, valor] : {std::pair{"CODIGO_BANCO_FORNECEDOR", "341"}, {"CODIGO_AGENCIA_FORNECEDOR", "0456"},
                                         {"CONTA_CORRENTE_FORNECEDOR", "0098765"}, {"DIGITO_CONTA_FORNECEDOR", "1"},
                                         {"RAZAO_SOCIAL_FAVORECIDO", "FORNECEDOR DA DEVOLUCAO"},
                                         {"CNPJ_CPF_FAVORECIDO", "11222333000181"}})
        q->FieldByName(campo)->SetAsString(valor);
      q->FieldByName("VALOR")->SetAsFloat(tela->valor_devolucao);
      Clica(m.B_Grava);
      EXPECT_NE(m.ModalResult(), mrNone) << "saved and closed";
    });
    Clica(d.SpeedButton1);
    EXPECT_EQ(d.Q_Titulo_Modalidade->RecordCount(), 1);
    Clica(d.B_Grava);
  });
  Clica(P(0).Avancar);
  const char *modalidade =
      "select string_agg(m.codigo_banco_modalidade || '/' || m.modalidade_pagamento || '/' || m.conta_corrente_fornecedor, ';')"
      " from kovra_fin.titulo_pagar_modalidade m join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar)"
      " where t.numero_titulo = 'DEV-2'";
  EXPECT_EQ(Visto(modalidade), "341/01/0098765");
  EXPECT_EQ(Committed(modalidade), "");
  EXPECT_FALSE(P(0).Cancelar->Enabled());  // the payable made, the return is only concluded
  Clica(P(0).Avancar);
  EXPECT_EQ(Committed(modalidade), "341/01/0098765");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A bonus coming back gets a receivable title on step 7: the editor saves it inside the
// return (a refused save keeps the row in edit and the return as it was), the wizard's
// "Concluir" commits both and "Cancelar" undoes both.
TEST_F(DevolucaoMercadoriaTest, AReturnTitleTravelsWithTheReturn) {
  for (const bool conclui : {false, true}) {
    SCOPED_TRACE(conclui);
    Tela(RetornoBonificacao);
    Abre();
    AtePasso1Avancado();
    ASSERT_EQ(assistente->Passo(), 7);
    EXPECT_FALSE(P(7).Avancar->Enabled());
    dialogs.Answer(mrOk, "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
      auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
      TQuery *t = d.MainTable;
      ASSERT_EQ(t->State(), dsInsert);
      DigitaTitulo(d, "92000-D", 640.5, CurrentDate().addDays(15));
      t->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
      Clica(d.B_Grava);
      EXPECT_EQ(t->State(), dsInsert);
      t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
      Clica(d.B_Grava);
    });
    Clica(assistente->B_TituloReceber);
    const QString titulo = "select count(*) from kovra_fin.titulo_receber where numero_titulo = '92000-D'";
    EXPECT_EQ(Visto(titulo), "1");
    EXPECT_EQ(Committed(titulo), "0");  // the return is not over yet
    EXPECT_TRUE(Database1()->InTransaction());
    ASSERT_TRUE(P(7).Avancar->Enabled());
    if (conclui) {
      Clica(P(7).Avancar);
      EXPECT_TRUE(tela->assistente_concluido);
    } else {
      dialogs.Answer(mrYes, "desfeito");
      Clica(P(7).Cancelar);
    }
    EXPECT_EQ(Committed(titulo), conclui ? "1" : "0");
    EXPECT_EQ(Devolucoes(), conclui ? "B:92000:-" : "");
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    Fecha();
  }
}

// Installments of the return's title join the wizard's transaction: the editor goes on with
// the last one, and "Concluir" commits the title and its installments together.
TEST_F(DevolucaoMercadoriaTest, AReturnTitlesInstallmentsTravelWithTheReturn) {
  AteOTituloDaBonificacao();
  QString depois;
  dialogs.OnModal("F_GerarParcelasContasReceber", [&](TForm &f) {
    auto &p = static_cast<TF_GerarParcelasContasReceber &>(f);
    p.Edit1->SetText("2");
    p.ZoruzoRadioGroup1->SetItemIndex(1);
    Clica(p.B_OK);
    p.Close();
  });
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
    auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
    TQuery *t = d.MainTable;
    DigitaTitulo(d, "92500-1", 100, QDate(2031, 1, 10));
    dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
    Clica(d.b_parcela);
    depois = t->Active() ? t->FieldByName("NUMERO_TITULO")->AsString() : QString();
    Clica(d.B_Grava);
  });
  Clica(assistente->B_TituloReceber);
  EXPECT_EQ(depois, "92500-3");
  const QString titulos = "select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY'), ';' "
                          "order by numero_titulo) from kovra_fin.titulo_receber where numero_titulo like '92500-_'";
  EXPECT_EQ(Visto(titulos), "92500-1 10/01/2031;92500-2 09/02/2031;92500-3 11/03/2031");
  EXPECT_EQ(Committed(titulos), "");
  ASSERT_TRUE(P(7).Avancar->Enabled());
  Clica(P(7).Avancar);
  EXPECT_EQ(Committed(titulos), "92500-1 10/01/2031;92500-2 09/02/2031;92500-3 11/03/2031");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The title editor on its own closes without a question about a title the return left unsaved.
TEST_F(DevolucaoMercadoriaTest, AReturnTitleLeftUnsavedIsDroppedWithoutAQuestion) {
  AteOTituloDaBonificacao();
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
    auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(f);
    d.MainTable->FieldByName("NUMERO_TITULO")->SetAsString("92000-E");
    Clica(d.B_Sair);
  });
  Clica(assistente->B_TituloReceber);
  EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber where numero_titulo = '92000-E'"), "0");
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_TRUE(P(7).Avancar->Enabled());
}

TEST_F(DevolucaoMercadoriaTest, ReasonsRegisterDefaultsAndLists) {
  auto *r = CreateForm<TF_MotivoDevolucao>(Application);
  r->Show();
  EXPECT_EQ(Coluna(r->Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
            QStringList({"71001", "92001", "92002", "92004"}));
  r->RadioGroup1->SetItemIndex(1);
  Clica(r->RadioGroup1);
  EXPECT_EQ(Coluna(r->Q_MotivoDevolucao, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QStringList({"92003"}));
  r->RadioGroup1->SetItemIndex(0);
  Application->Invoke(r, [r] { r->RadioGroup1Click(r->RadioGroup1); });
  dialogs.OnModal("F_MotivoDevolucaoDetalhe", [&](TForm &f) {
    auto &d = static_cast<TF_MotivoDevolucaoDetalhe &>(f);
    TDataSet *m = r->Q_MotivoDevolucao;
    EXPECT_EQ(m->FieldByName("QUEBRA_PESO")->AsInteger(), 0);
    EXPECT_EQ(m->FieldByName("CONFIRMAR_MOTIVO")->AsInteger(), 1);
    EXPECT_EQ(m->FieldByName("ATIVO")->AsInteger(), 1);
    EXPECT_FALSE(d.DBCheckBox1->ReadOnly());
    m->FieldByName("DESCRICAO")->SetAsString("EMBALAGEM VIOLADA");
    m->FieldByName("ATIVO")->SetAsInteger(0);
    Grab(&f, "motivo_devolucao_detalhe");
    Clica(d.B_Grava);
    if (f.ModalResult() == mrNone) f.Close();
  });
  Clica(r->B_Novo);
  EXPECT_EQ(Committed("select descricao || ':' || ativo || ':' || confirmar_motivo || ':' || quebra_peso from "
                      "kovra_ven.motivo_devolucao_venda where codigo_motivo_devolucao_venda >= 100 and "
                      "codigo_motivo_devolucao_venda < 71000"),
            "EMBALAGEM VIOLADA:0:1:0");
  EXPECT_EQ(r->Q_MotivoDevolucao->RecordCount(), 4);  // saved inactive: not in the active list
  // A weight-loss reason stays one.
  ASSERT_TRUE(r->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 92004));
  dialogs.OnModal("F_MotivoDevolucaoDetalhe", [&](TForm &f) {
    EXPECT_TRUE(static_cast<TF_MotivoDevolucaoDetalhe &>(f).DBCheckBox1->ReadOnly());
    f.Close();
  });
  Clica(r->B_Altera);
  Grab(r, "motivo_devolucao");
  r->Free();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DevolucaoMercadoriaTest, ManualExportWritesShippedQuantities) {
  auto *m = CreateForm<TF_DevolucaoExportacaoProdutosManual>(Application);
  LimpaClausulaIn(ChaveDevolucao);
  m->Show();  // an empty key list: order 0 and no items
  EXPECT_EQ(m->nedtPedido->Text(), "0");
  EXPECT_FALSE(m->Q_Item_Pedido->Active());
  m->Free();
  InsereClausulaIn(ChaveDevolucao, 92010);
  m = CreateForm<TF_DevolucaoExportacaoProdutosManual>(Application);
  m->Show();
  EXPECT_EQ(m->nedtPedido->Text(), "92010");
  EXPECT_EQ(m->Lb_Cliente->Caption(), "ATACADAO CENTRO OESTE LTDA");
  m->Q_Item_Pedido->Edit();
  m->Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->SetAsFloat(2);
  m->Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetAsFloat(158.5);
  m->Q_Item_Pedido->Post();
  EXPECT_EQ(Committed("select quantidade_expedido || ':' || quantidade_peso || ':' || quantidade_faturar from "
                      "kovra_ven.item_pedido where sequencial_item_pedido = 92011"),
            "2.0000:158.500:2.0000");
  Grab(m, "devolucao_exportacao_manual");
  m->Free();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The details of a return, opened as the payable-approval list and the order entry's
// "&Devolução" would open them: only discounted items, each with the commission its order
// had taken back, and the agent's account with its totals.
TEST_F(DevolucaoMercadoriaTest, ReturnDetailsInBothModes) {
  db.Exec("update kovra_ven.item_pedido set desconto = 5, quantidade_devolvida = 20, codigo_motivo_devolucao = 92001, "
          "tipo_devolucao = 'D' where sequencial_item_pedido = 92003");
  auto *d = CreateForm<TF_AprovacaoTituloPagarDetalhe>(Application);
  d->titulo_aprovacao = 92000;
  d->empresa_aprovacao = 1;
  d->Show();
  EXPECT_EQ(d->Lb_Titulo->Caption(), "92000-1");
  EXPECT_EQ(d->Lb_Nota->Caption(), "92000");
  EXPECT_EQ(d->Lb_Agente->Caption(), "00001002 - ATACADAO CENTRO OESTE LTDA");
  EXPECT_TRUE(d->Q_Instrucao->IsEmpty());  // no instruction yet: an empty page, the rest still shown
  EXPECT_EQ(Coluna(d->Q_Comissao, "Produto"), QStringList({"PICANHA BOVINA RESFRIADA"}));
  EXPECT_EQ(d->Q_Comissao->FieldByName("Desc. Comissão")->DisplayText(), "27,96");
  EXPECT_EQ(Coluna(d->Q_Comissao, "TIPO_DEVOLUCAO"), QStringList({"Devolução"}));
  EXPECT_EQ(Coluna(d->Q_ContaCorrente, "TIPO"), QStringList({"C", "D"}));
  EXPECT_EQ(d->Lb_ValorBase->Caption(), "15.333,40");
  EXPECT_EQ(d->Lb_Comissao->Caption(), "306,67");
  EXPECT_EQ(d->Lb_Extorno->Caption(), "27,96");
  EXPECT_TRUE(d->b_pedido->Enabled());
  d->PageControl1->SetActivePage(d->TabContaCorrente);
  Grab(d, "devolucao_detalhes");
  dialogs.OnModal("F_Titulo_Receber_Novo_Detalhe", [&](TForm &f) {
    EXPECT_FALSE(static_cast<TF_DetailGrid2 &>(f).B_Grava->Enabled());
    f.Close();
  });
  Clica(d->b_titulo);
  d->Free();

  // History mode: its opener opens the queries; an order without account entries shows 0.
  db.Exec("delete from kovra_fin.conta_corrente_agente");
  d = CreateForm<TF_AprovacaoTituloPagarDetalhe>(Application);
  d->titulo_historico = true;
  for (TQuery *q : {d->Q_Detalhes, d->Q_Instrucao}) {
    q->ParamByName("sequencial_titulo_receber")->SetAsFloat(92000);
    q->Open();
  }
  for (TQuery *q : {d->Q_Comissao, d->Q_ContaCorrente}) {
    q->ParamByName("sequencial_pedido")->SetAsFloat(92000);
    q->Open();
  }
  d->Show();
  EXPECT_FALSE(d->b_pedido->Enabled());
  EXPECT_EQ(d->Q_Comissao->FieldByName("Desc. Comissão")->DisplayText(), "0,00");
  EXPECT_EQ(d->Lb_Extorno->Caption(), "");
  d->Free();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}


// Note 92000 comes back whole to be invoiced again: the order entry makes the new order from
// the returned items, priced against its table, and its load list carries the return's plate
// and seal; everything is committed with the return.
TEST_F(DevolucaoMercadoriaTest, AnIntegralReinvoicingMakesTheOrderAndItsLoadList) {
  db.Exec("update kovra.config_kovra set controla_numeracao_pedido = 1");
  AtePasso4(true);
  tela->placa_devolucao = "RBA2C34";
  tela->lacre_devolucao = "L-778";
  Entrada([&](TF_DevolucaoDigitacaoPedido &e) {
    TQuery *p = e.MainTable;
    EXPECT_EQ(p, assistente->Q_Pedido);
    EXPECT_EQ(p->FieldByName("NUMERO_PEDIDO")->AsString(), QString::number(qint64(novo)));
    EXPECT_EQ(p->FieldByName("SITUACAO")->AsString() + p->FieldByName("MERCADO")->AsString() +
                  p->FieldByName("CODIGO_EMPRESA")->AsString() + p->FieldByName("RAZAO_SOCIAL")->AsString().left(3),
              "AI1" + Visto("select substr(razao_social, 1, 3) from kovra_fis.empresa where codigo_empresa = 1"));
    EXPECT_EQ(p->FieldByName("DATA_EMISSAO")->AsDateTime().date(), CurrentDate());
    EXPECT_TRUE(e.Panel_Regiao->Visible());  // the company's orders go by region
    EXPECT_FALSE(e.Panel_EquipeVenda->Visible());
    EXPECT_FALSE(e.Tab_Descontos->TabVisible());
    EXPECT_EQ(Visto("select count(*) from kovra_ven.ocorrencia_pedido where sequencial_pedido = " +
                    QString::number(qint64(novo))),
              "0");  // nothing of the order before it is saved
    Termos(e);
    EXPECT_EQ(p->FieldByName("NOME_FANTASIA_CLIENTE")->AsString(), "ATACADAO CO");
    EXPECT_EQ(p->FieldByName("DESCRICAO_TABELA_PRECO")->AsString(), "TABELA ATACADO GO");
    EXPECT_EQ(p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->AsString(), "30/60 DIAS");
    EXPECT_EQ(e.lblSituacao->Caption(), "ATIVO");
    dialogs.Answer(mrYes, "nesta mesma data!");
    Clica(e.B_AdicionaItens);
    ASSERT_EQ(Pedido("count(*)"), "1") << falhas.join("\n").toStdString();
    // Weighed items by their kilos, unit items by their boxes; 2002 has no billing unit.
    EXPECT_EQ(Coluna(e.Q_Item_Pedido, "CODIGO_PRODUTO"), QStringList({"1001", "1002", "2001", "2002", "2003"}));
    EXPECT_EQ(ItensNovo("to_char(quantidade, 'FM990') || ':' || to_char(valor_unitario, 'FM990.00') || ':' || tipo_unidade_medida"),
              "320:21.50:P,246:24.90:P,20:69.90:P,5:0.00:U,2:90.00:U");
    EXPECT_FALSE(e.B_AdicionaItens->Enabled());
    EXPECT_TRUE(e.B_Composicao->Enabled());
    EXPECT_EQ(e.Lb_ValorTotal->Caption(), "18.003,40");  // a unit item counts its net weight
    EXPECT_EQ(e.Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString(), "KG");
    Grab(&e, "devolucao_digitacao_pedido");
    EXPECT_TRUE(TextosCortados(e.Widget()).isEmpty()) << TextosCortados(e.Widget()).join(", ").toStdString();
    // The floor price of 2002 is 148: one cent below is refused, the floor itself taken, and
    // a re-invoicing keeps the table value the returned item had.
    dialogs.Answer(mrOk, "Valor unitário não pode ser menor que 148,00 !");
    EXPECT_EQ(Preco(e, "2002", 147.99), "Valor unitário não pode ser menor que 148,00 !");
    EXPECT_EQ(ItensNovo("to_char(valor_unitario, 'FM990.00')"), "21.50,24.90,69.90,0.00,90.00");
    EXPECT_EQ(Preco(e, "2002", 148), "");
    EXPECT_EQ(ItensNovo("to_char(valor_unitario, 'FM990.00') || ':' || to_char(valor_unitario_tabela, 'FM990.00')"),
              "21.50:21.00,24.90:24.00,69.90:68.00,148.00:150.00,90.00:88.00");
    Clica(e.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_GT(novo, 0);
  EXPECT_EQ(assistente->pedido, novo);
  EXPECT_TRUE(P(4).Avancar->Enabled());
  EXPECT_FALSE(P(4).Voltar->Enabled());
  Clica(P(4).Avancar);
  ASSERT_EQ(assistente->Passo(), 8);
  // The export takes no box from an invoiced order, and the returned one is invoiced.
  dialogs.Answer(mrYes, "para o pedido destino (" + QString::number(qint64(novo)) + ") gerado?")
      .Answer(mrOk, "Pedido Inexistente ou já Faturado!");
  Clica(assistente->B_ExportacaoProdutos);
  Clica(P(8).Avancar);
  ASSERT_EQ(assistente->Passo(), 11);
  Grab(assistente, "devolucao_assistente_passo11");
  // A payable chosen and left unsaved: the step is as it was, its forward button "&Avançar".
  assistente->cxRadioGroup1->SetItemIndex(1);
  dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&](TForm &f) {
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(static_cast<TF_Titulo_Pagar_Detalhe &>(f).B_Sair);
  });
  Clica(P(11).Avancar);
  ASSERT_EQ(assistente->Passo(), 11);
  EXPECT_EQ(P(11).Avancar->Caption(), "&Avançar");
  for (TButton *b : {P(11).Avancar, P(11).Voltar, P(11).Cancelar}) EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
  assistente->cxRadioGroup1->SetItemIndex(0);
  Clica(P(11).Avancar);
  ASSERT_EQ(assistente->Passo(), 1);
  EXPECT_EQ(Instrucao(assistente->B_Instrucao1), "36005|1|1");
  Clica(P(1).Avancar);
  ASSERT_TRUE(tela->assistente_concluido) << falhas.join("\n").toStdString();
  const QString n = QString::number(qint64(novo));
  EXPECT_EQ(Committed("select situacao || ':' || codigo_cliente || ':' || codigo_representante || ':' || "
                      "sequencial_categoria_pedido || ':' || sequencial_tabela_preco || ':' || sequencial_condicao_pagamento "
                      "|| ':' || id_especie_cobranca || ':' || sequencial_regiao_venda || ':' || ordem_carregamento || ':' "
                      "|| pedido_cliente from kovra_ven.pedido where sequencial_pedido = " + n),
            "A:1002:1002:90001:92000:1:23002:70001:0:S/N");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.ocorrencia_pedido where sequencial_pedido = " + n), "1");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido_refaturado r join kovra_ven.devolucao_pedido d "
                      "using (id_devolucao_pedido) where d.sequencial_pedido = 92000 and r.sequencial_pedido = " + n),
            "1");
  EXPECT_EQ(Committed("select concat_ws(':', r.placa_veiculo, r.numero_lacre, r.liberado, r.usuario_visto, p.sequencial_romaneio) "
                      "from kovra_ven.romaneio r join kovra_ven.pedido p using (sequencial_romaneio) "
                      "where p.sequencial_pedido = " + n),
            "RBA2C34:L-778:1:FATURISTA:" + Committed("select max(sequencial_romaneio) from kovra_ven.romaneio"));
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido_lote l join kovra_ven.item_pedido i "
                      "using (sequencial_item_pedido) where i.sequencial_pedido = 92000"),
            "24");
}

// The save of a return order refuses what its rules refuse, with their messages, and writes
// nothing: no order, no item, no occurrence, no link to the return.
TEST_F(DevolucaoMercadoriaTest, TheOrderSaveRefusesAndWritesNothing) {
  db.Exec("update kovra.config_kovra set controla_numeracao_pedido = 1");
  struct Caso {
    const char *nome, *preparo, *campo;
    QVariant valor;
    const char *mensagem, *desfaz = nullptr;
  } casos[] = {
      {"bloqueado", "insert into kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
                    "values (92901, 1002, sysdate() - 2, 'L'), (92902, 1002, sysdate() - 1, 'B'), "
                    "(92903, 1002, sysdate() - 3, 'L')",
       nullptr, {}, "Não é possível realizar esta operação com um Cliente Bloqueado!",
       "delete from kovra_fin.historico_bloqueio_cliente where id_historico_bloqueio between 92901 and 92903"},
      {"outro agente", "delete from kovra_fin.cliente_representante where codigo_cliente = 1002 and codigo_representante = 1002",
       nullptr, {}, "Esse Cliente não é desse Representante!",
       "insert into kovra_fin.cliente_representante (codigo_cliente, codigo_representante) values (1002, 1002)"},
      {"sem região", "update kovra_fin.cliente set sequencial_regiao_venda = null where codigo_cliente = 1002",
       "SEQUENCIAL_REGIAO_VENDA", 0, "Este cliente não tem uma região de venda cadastrada.",
       "update kovra_fin.cliente set sequencial_regiao_venda = 70001 where codigo_cliente = 1002"},
      {"categoria", nullptr, "SEQUENCIAL_CATEGORIA_PEDIDO", 1,
       "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
      {"tabela", nullptr, "NUMERO_TABELA", 99999, "Essa Tabela de Preço não pertence a este Representante!"},
      {"condição", "delete from kovra_fin.condicao_situacao where sequencial_situacao_cliente = 1 and "
                   "sequencial_condicao_pagamento = 1",
       nullptr, {}, "Esta Condição de Pagamento não é autorizada para este Cliente!",
       "insert into kovra_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) values (1, 1)"},
      {"espécie", nullptr, "ID_ESPECIE_COBRANCA", 22002, "Essa Espécie de Pagamento não é desse Representante!"},
      {"agente da região", nullptr, "SEQUENCIAL_REGIAO_VENDA", 70002, "Este não é um agente válido! "},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    AtePasso4();
    // The clerk's terms, then the case's value put past the edits' own checks.
    Entrada([&](TF_DevolucaoDigitacaoPedido &e) {
      struct {
        const char *campo;
        QVariant valor;
      } termos[] = {{"SEQUENCIAL_REGIAO_VENDA", 70001},   {"CODIGO_ENTIDADE_REPRESENTANTE", 1002},
                    {"CODIGO_REPRESENTANTE", 1002},       {"CODIGO_ENTIDADE_CLIENTE", 1002},
                    {"CODIGO_CLIENTE", 1002},             {"SEQUENCIAL_CATEGORIA_PEDIDO", 90001},
                    {"NUMERO_TABELA", 92000},             {"CODIGO_CONDICAO_PAGAMENTO", 1},
                    {"ID_ESPECIE_COBRANCA", 23002}};
      for (const auto &t : termos) e.MainTable->FieldByName(t.campo)->SetValue(t.valor);
      if (c.campo) e.MainTable->FieldByName(c.campo)->SetValue(c.valor);
      if (c.preparo) db.Exec(c.preparo);
      dialogs.Answer(mrYes, "nesta mesma data!").Answer(mrOk, c.mensagem);
      Clica(e.B_AdicionaItens);
      EXPECT_EQ(e.MainTable->State(), dsInsert);
      EXPECT_TRUE(e.B_AdicionaItens->Enabled());
    });
    EXPECT_EQ(Pedido("count(*)"), "0");
    EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "");
    EXPECT_EQ(Visto("select count(*) from kovra_ven.ocorrencia_pedido where sequencial_pedido = " +
                    QString::number(qint64(novo))),
              "0");
    EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido_refaturado"), "0");
    EXPECT_EQ(Visto("select count(*) from kovra_ven.romaneio where placa_veiculo = 'QRT4B21' and sequencial_romaneio <> 92000"),
              "0");
    dialogs.Answer(mrYes, "desfeito");
    Clica(P(4).Cancelar);
    Fecha();
    if (c.desfaz) db.Exec(c.desfaz);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}


// The items once copied: a product already in the order is not copied again, a product is
// replaced by its components (one without them says so), and leaving with a zero-priced item
// asks, then takes the whole order with it, its link to the return too.
TEST_F(DevolucaoMercadoriaTest, ItemsCompositionAndAZeroPricedClose) {
  const QString romaneios = Visto("select count(*) from kovra_ven.romaneio");
  AtePasso4();
  Entrada([&](TF_DevolucaoDigitacaoPedido &e) {
    Termos(e);
    dialogs.Answer(mrYes, "nesta mesma data!");
    Clica(e.B_AdicionaItens);
    TQuery *i = e.Q_Item_Pedido;
    i->Cancel();
    ASSERT_TRUE(i->Locate("CODIGO_PRODUTO", "1001", {}));
    Clica(e.B_ExcluiItem);
    EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "2,3,4,5");
    EXPECT_TRUE(e.B_AdicionaItens->Enabled());
    Clica(e.B_AdicionaItens);  // only the product that left comes back
    EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "1,2,3,4,5");
    i->Cancel();
    ASSERT_TRUE(i->Locate("CODIGO_PRODUTO", "1001", {}));
    dialogs.Answer(mrOk, "Este produto não possui composição!");
    Clica(e.B_Composicao);
    EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "1,2,3,4,5");
    i->Cancel();
    ASSERT_TRUE(i->Locate("CODIGO_PRODUTO", "1002", {}));
    Clica(e.B_Composicao);
    EXPECT_EQ(ItensNovo("sequencial_produto || ':' || to_char(quantidade, 'FM990')"), "1:320,3:20,3:0,4:5,4:0,5:2");  // 1002 is 2001 and 2002
    EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido_refaturado where sequencial_pedido = " +
                    QString::number(qint64(novo))),
              "1");
    // 2002 has no billing unit, so its price is 0: No keeps the entry, Yes takes the order away.
    // The refused close gives the entry back: the next handler takes it.
    dialogs.Answer(mrNo, "Há produto(s) com valor unitário zerado!").OnModal("F_DevolucaoDigitacaoPedido", [&](TForm &f) {
      EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "1,3,3,4,4,5");  // No kept the order
      dialogs.Answer(mrYes, "Há produto(s) com valor unitário zerado!");
      Clica(static_cast<TF_DevolucaoDigitacaoPedido &>(f).B_Sair);
    });
    Clica(e.B_Sair);
  });
  EXPECT_EQ(Pedido("count(*)"), "0");
  EXPECT_EQ(ItensNovo("to_char(sequencial_produto)"), "");
  EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido_refaturado"), "0");
  EXPECT_EQ(Visto("select count(*) from kovra_ven.romaneio"), romaneios);  // no load list left behind
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The return details' "&Pedido" shows the title's order in the entry, to be looked at only:
// leaving it changes nothing of that order.
TEST_F(DevolucaoMercadoriaTest, TheDetailsShowTheOrderReadOnly) {
  auto *d = CreateForm<TF_AprovacaoTituloPagarDetalhe>(Application);
  d->titulo_aprovacao = 92000;
  d->empresa_aprovacao = 1;
  d->Show();
  dialogs.OnModal("F_DevolucaoDigitacaoPedido", [&](TForm &f) {
    auto &e = static_cast<TF_DevolucaoDigitacaoPedido &>(f);
    EXPECT_EQ(e.MainTable->State(), dsEdit);
    EXPECT_EQ(e.MainTable->FieldByName("NUMERO_PEDIDO")->AsString(), "92000");
    EXPECT_EQ(e.MainTable->FieldByName("CONDICAO_PEDIDO")->AsString(), "FATURADO");
    EXPECT_EQ(Coluna(e.Q_Item_Pedido, "CODIGO_PRODUTO"), QStringList({"1001", "1002", "2001", "2002", "2003"}));
    EXPECT_TRUE(e.DBEdit_Cliente->ReadOnly());
    EXPECT_FALSE(e.B_AdicionaItens->Enabled());
    EXPECT_FALSE(e.B_TabelaPreco->Enabled());
    EXPECT_FALSE(e.B_CondicaoPagamento->Enabled());
    EXPECT_TRUE(e.B_Sair->Enabled());
    Grab(&e, "devolucao_digitacao_pedido_consulta");
    Clica(e.B_Sair);
  });
  Clica(d->b_pedido);
  d->Free();
  EXPECT_EQ(Committed("select count(*) from kovra_ven.item_pedido where sequencial_pedido = 92000"), "5");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}


// The customer typed fills what it allows one of: a condition when its situation allows one,
// a species when exactly one of its own is the default, its own price table, locked.
TEST_F(DevolucaoMercadoriaTest, TheCustomerFillsTheTermsItHasOneOf) {
  struct Caso {
    const char *nome, *preparo;
    QString condicao, especie, tabela;
    bool tabelaTravada;
    int especieCliente;
  } casos[] = {
      {"duas condições, espécies do agente", nullptr, "", "", "", false, 0},
      {"uma condição, tabela própria, uma espécie padrão",
       "delete from kovra_fin.condicao_situacao where sequencial_situacao_cliente = 1 and sequencial_condicao_pagamento = 2;"
       "update kovra_fin.cliente set sequencial_tabela_preco = 92000 where codigo_cliente = 1002;"
       "insert into kovra_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) values "
       "(1002, 23002, 1), (1002, 22002, 0)",
       "1", "23002", "92000", true, 1},
      {"duas espécies padrão", "update kovra_fin.especie_cobranca_cliente set padrao = 1 where codigo_cliente = 1002",
       "1", "", "92000", true, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.preparo) db.Exec(c.preparo);
    AtePasso4();
    Entrada([&](TF_DevolucaoDigitacaoPedido &e) {
      Digita(e.DBEdit_Regiao, 70001);
      Digita(e.DBEdit_Agente, 1002);
      dialogs.Answer(mrYes, "nesta mesma data!");
      Digita(e.DBEdit_Cliente, 1002);
      TQuery *p = e.MainTable;
      EXPECT_EQ(p->FieldByName("CODIGO_CLIENTE")->AsString(), "1002");
      EXPECT_EQ(p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString(), c.condicao);
      EXPECT_EQ(p->FieldByName("ID_ESPECIE_COBRANCA")->AsString(), c.especie);
      EXPECT_EQ(p->FieldByName("NUMERO_TABELA")->AsString(), c.tabela);
      EXPECT_EQ(e.DBEdit_Tabela->Enabled(), !c.tabelaTravada);
      EXPECT_EQ(e.B_TabelaPreco->Enabled(), !c.tabelaTravada);
      EXPECT_EQ(e.especie_pagamento_cliente, c.especieCliente);
      // The species check follows whose list applies: 22002 is the customer's, not the agent's.
      if (c.especieCliente == 0) dialogs.Answer(mrOk, "Essa Espécie de Pagamento não é desse Representante!");
      Digita(e.DBEdit_Especie, 22002);
      EXPECT_EQ(p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString(),
                c.especieCliente ? QString("BOLETO ITAU") : QString());
    });
    dialogs.Answer(mrYes, "desfeito");
    Clica(P(4).Cancelar);
    Fecha();
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}


// The record's number comes from the sequence the company names, and an unknown name stops
// the new order with that name while the return stays as it was.
TEST_F(DevolucaoMercadoriaTest, TheOrderNumberComesFromTheCompanysSequence) {
  db.Exec("update kovra_ven.parametros set sq_pedido = 'kovra_ven.sq_romaneio' where codigo_empresa = 1");
  AtePasso4();
  Entrada([&](TF_DevolucaoDigitacaoPedido &e) { Clica(e.B_Sair); });
  EXPECT_EQ(QString::number(qint64(novo)), Visto("select last_value from kovra_ven.sq_romaneio"));
  dialogs.Answer(mrYes, "desfeito");
  Clica(P(4).Cancelar);
  Fecha();

  db.Exec("update kovra_ven.parametros set sq_pedido = 'kovra_ven.sq_que_nao_existe' where codigo_empresa = 1");
  AtePasso4();
  Clica(assistente->B_GerarPedido);
  EXPECT_EQ(falhas, QStringList({"Sequence kovra_ven.sq_que_nao_existe não existe!"}));
  EXPECT_TRUE(P(4).Avancar->Enabled());
  EXPECT_EQ(Visto("select count(*) from kovra_ven.devolucao_pedido"), "1");
  EXPECT_TRUE(Database1()->InTransaction());
}

// Orders by team: the clerk's only team is taken without a word; by category filter 3 a
// category of the customer's is accepted, and the lookup lists the customer's first.
TEST_F(DevolucaoMercadoriaTest, TeamFilledSilentlyAndTheCustomersCategories) {
  db.Exec("update kovra_ven.parametros set filtro_digitacao_pedido = 'E', filtro_categoria_pedido = 3"
          " where codigo_empresa = 1;"
          "delete from kovra_ven.equipe_venda_usuario where username = 'FATURISTA' and id_equipe_venda = 70002;"
          "insert into kovra_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) values (70001, 1002);"
          "insert into kovra_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) values (1, 1002)");
  AtePasso4();
  Entrada([&](TF_DevolucaoDigitacaoPedido &e) {
    EXPECT_TRUE(e.Panel_EquipeVenda->Visible());
    EXPECT_FALSE(e.Panel_Regiao->Visible());
    Termos(e);
    Digita(e.DBEdit_Categoria, 1);
    EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "VENDA MERCADO INTERNO");
    auto q = NovaConsulta(e.SqlCategorias());
    q->Open();
    EXPECT_EQ(Coluna(q.get(), "Origem"), QStringList({"C", "R"}));
    dialogs.Answer(mrYes, "nesta mesma data!");
    Clica(e.B_AdicionaItens);
    EXPECT_EQ(Preco(e, "2002", 150), "");
    Clica(e.B_Grava);
  });
  EXPECT_EQ(Pedido("id_equipe_venda || ':' || sequencial_categoria_pedido"), "70001:1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
