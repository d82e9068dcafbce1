// The slips of invoiced notes on the dot-matrix printer: layout stand-ins exported by
// this program record which titles each bank's layout was handed.
#include "FaturamentoFixture.h"
#include "U_Nota_Faturada.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

#include <DBGrids.h>

#include "C_PesquisaGlobal.h"

// Prints the slips of load list 2009 through the dialog and checks which layout was handed which
// titles. SetUp makes two notes, generates their titles and puts them at banks 237 and 1, whose
// procedure_imprime_boleto names one of the two functions exported here. These need C linkage and
// default visibility to be found by that plain name at run time. They write to bancosVistos, which
// the tests read and clear between runs. The remaining tests cover refusals, a laser company,
// opening the dialog from the browser and the columns of the note query.
#define LAYOUT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Global, because the exported functions have no fixture to write to. A key appears with the first
// title recorded, so a layout called with an empty query leaves no trace here.
QMap<QString, QStringList> bancosVistos;  // layout -> bank of every title it printed

// Opens the query it is handed and walks it to the end, adding one entry per title, repeats
// included.
void Registra(const QString &layout, TQuery **q) {
  (*q)->Open();
  for (; !(*q)->Eof(); (*q)->Next()) bancosVistos[layout] << (*q)->FieldByName("CODIGO_BANCO")->AsString();
}
}  // namespace

// Both functions stand between the two unnamed namespaces, because a name inside one has internal
// linkage and would not be exported. Their names must stay equal to the texts SetUp stores in the
// banco table.
LAYOUT_EXPORT void ex_boleto_teste_bradesco(TQuery **q, TRDprint **) { Registra("bradesco", q); }
LAYOUT_EXPORT void ex_boleto_teste_bb(TQuery **q, TRDprint **) { Registra("bb", q); }

namespace {

class BoletoNotaTest : public FaturamentoFixture {
protected:
  TF_Nota_Faturada_Detalhe_Impressao *f = nullptr;
  void SetUp() override {
    FaturamentoFixture::SetUp();
    bancosVistos.clear();
    db.Exec("insert into kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) values (77, 'BOLETO', 'CO')");
    db.Exec("update kovra_ven.pedido set id_especie_cobranca = 77 where sequencial_pedido = 6009");
    db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
            "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, "
            "valor_total, peso_liquido, quantidade_volumes) values "
            "(910, 1, 1240, '1', 'NF', current_date, current_date, 1003, 'G', 'A', 2009, 6009, 450.00, 180, 12), "
            "(911, 1, 1241, '1', 'NF', current_date, current_date, 1002, 'G', 'A', 2009, 6009, 1250.50, 500, 40)");
    // numbered as the run numbers them: the company's counter has handed both out
    db.Exec("update kovra_mat.numeracao_nfe set ultimo_numero = 1241 where codigo_empresa = 1 and serie = '1'");
    // The titles come into being here, so the bank update has to follow: note 910 goes to bank 237
    // and note 911 to bank 1.
    db.Exec("select kovra_fin.gera_titulo(s) from unnest(array[910, 911]) s");
    // the order's titles at two banks
    db.Exec("update kovra_fin.titulo_receber set codigo_banco = case when sequencial_nota_saida = 910 then 237 else 1 end, "
            "situacao = 'G' where sequencial_pedido = 6009");
    // Bank 237 gets a layout of its own, and all other banks share the second one.
    db.Exec("update kovra_fin.banco set procedure_imprime_boleto = case codigo_banco when 237 then "
            "'ex_boleto_teste_bradesco' else 'ex_boleto_teste_bb' end");
    // The dialog is built but not shown, which leaves a test room to change settings before it
    // calls Show.
    f = new TF_Nota_Faturada_Detalhe_Impressao(Application);
    f->Empresa = 1;
    f->Q_Nota->ParamByName("romaneio")->SetAsFloat(2009);
    f->Q_Nota->Open();
  }
  void TearDown() override {
    delete f;
    FaturamentoFixture::TearDown();
  }
  // The dialog compares the two fields, so a valid entry needs the same number in both; a test
  // that wants a mismatch sets them one by one.
  void Numero(double n) {
    f->boleto_1->SetValue(n);
    f->boleto_2->SetValue(n);
  }
};

TEST_F(BoletoNotaTest, EveryBanksLayoutPrintsThatBanksTitlesAlone) {
  f->Show();
  EXPECT_TRUE(f->b_imprime->Enabled());
  EXPECT_FALSE(f->B_ImpressaoLaser->Visible());
  ASSERT_FALSE(f->Q_Nota->IsEmpty());
  EXPECT_EQ(f->DBGrid1->SelectedRows()->Count(), f->Q_Nota->RecordCount());
  Grab(f, "nota_faturada_detalhe_impressao");
  Numero(42);
  // Bank 0 means no bank is chosen, and the run then covers both banks of the list.
  f->CurrencyEdit1->SetValue(0);
  Clica(f->b_imprime);
  ASSERT_TRUE(bancosVistos.contains("bradesco") && bancosVistos.contains("bb")) << bancosVistos.keys().join(",").toStdString();
  // A layout may print several titles of its bank; with the repeats gone, a single entry proves
  // that no other bank's title got in.
  bancosVistos["bradesco"].removeDuplicates();
  bancosVistos["bb"].removeDuplicates();
  EXPECT_EQ(bancosVistos["bradesco"], QStringList({"237"}));
  EXPECT_EQ(bancosVistos["bb"], QStringList({"1"}));
  // a chosen bank prints through its own layout only
  bancosVistos.clear();
  Clica(f->CheckBox1);
  f->CurrencyEdit1->SetValue(1);
  Clica(f->b_imprime);
  // Comparing the keys shows that the other layout recorded no title at all.
  EXPECT_EQ(bancosVistos.keys(), QStringList({"bb"}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BoletoNotaTest, RefusalsAndLayoutsThatDoNotResolve) {
  f->Show();
  Numero(0);
  dialogs.Answer(mrOk, "Digite o número do primeiro boleto!");
  Clica(f->b_imprime);
  f->boleto_1->SetValue(5);
  f->boleto_2->SetValue(6);
  dialogs.Answer(mrOk, "Número do boleto não confere! Digite novamente!");
  Clica(f->b_imprime);
  // After the mismatch of 5 and 6 the first field is back at 0, so the number has to be entered
  // again.
  EXPECT_EQ(f->boleto_1->Value(), 0);
  f->RamoAtividade = "FRIG";
  // Twelve digits, refused although both fields agree.
  Numero(123456789012.0);
  dialogs.Answer(mrOk, "Número de Boleto inválido!");
  Clica(f->b_imprime);
  // Covers the three refusals above together: none of them got as far as a layout.
  EXPECT_TRUE(bancosVistos.isEmpty());
  // 42 is accepted and the notes travel in key list 0
  Numero(42);
  Clica(f->b_imprime);
  EXPECT_FALSE(bancosVistos.isEmpty());
  bancosVistos.clear();
  Clica(f->CheckBox1);
  // With no layout name stored for bank 237, the run has nothing to call and must say so instead
  // of printing.
  db.Exec("update kovra_fin.banco set procedure_imprime_boleto = null where codigo_banco = 237");
  f->CurrencyEdit1->SetValue(237);
  dialogs.Answer(mrOk, "Não foi possível executar a impressão de boletos do banco");
  Clica(f->b_imprime);
  EXPECT_TRUE(bancosVistos.isEmpty());
  // On the other button bank 0 prints all banks; the laser button needs a bank and refuses it.
  f->CurrencyEdit1->SetValue(0);
  dialogs.Answer(mrOk, "Não é possível imprimir os boletos para o banco 000!!!");
  Clica(f->B_ImpressaoLaser);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BoletoNotaTest, ALaserCompanyPrintsOnlyThroughTheLaserButton) {
  // Works whether or not company 1 already has a row. SetUp has already built the dialog, so the
  // setting can take effect no earlier than Show.
  db.Exec("insert into kovra_fin.parametros (codigo_empresa, imprime_boleto_laser) values (1, 1) "
          "on conflict (codigo_empresa) do update set imprime_boleto_laser = 1");
  f->Show();
  EXPECT_TRUE(f->B_ImpressaoLaser->Visible());
  EXPECT_FALSE(f->b_imprime->Enabled());
  EXPECT_FALSE(f->boleto_1->Enabled());
  EXPECT_EQ(f->boleto_1->Value(), 0);
  // the bank comes from the lookup and names itself
  dialogs.OnModal("F_PesquisaGlobal", [](TForm &form) {
    auto &p = static_cast<TF_PesquisaGlobal &>(form);
    // Moves to the row of bank 237, so that it is the current one when the lookup is confirmed.
    for (p.Query->First(); p.Query->FieldByName("Código")->AsInteger() != 237; p.Query->Next()) {}
    p.B_OK->Click();
  });
  Clica(f->b_banco);
  EXPECT_EQ(f->CurrencyEdit1->Value(), 237);
  EXPECT_EQ(f->Label5->Caption(), "BANCO BRADESCO S.A.");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(BoletoNotaTest, TheBrowsersSlipButtonOpensTheDialogOnItsLoadList) {
  F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
  F_Nota_Faturada->Ativa_Query(2009);
  F_Nota_Faturada->Show();
  // Counts how often the dialog opened. The handler can write to it by reference, because Clica
  // returns after the dialog has closed.
  int mostrado = 0;
  dialogs.OnModal("F_Nota_Faturada_Detalhe_Impressao", [&](TForm &form) {
    auto &d = static_cast<TF_Nota_Faturada_Detalhe_Impressao &>(form);
    ++mostrado;
    EXPECT_EQ(d.Empresa, 1);
    QStringList bancos = Coluna(d.Q_Nota, "CODIGO_BANCO");
    bancos.removeDuplicates();
    EXPECT_EQ(bancos.size(), 2);
    // The global points to the dialog while it is open and is null again once it has closed, as
    // checked after the click.
    EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, &d);
    // Closes the dialog without printing.
    d.SetModalResult(mrCancel);
  });
  Clica(F_Nota_Faturada->b_imprime_boleto);
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(F_Nota_Faturada_Detalhe_Impressao, nullptr);
  // The global is set to null along with the delete, so that no later code finds a pointer to a
  // destroyed form.
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The run's note of load list 2002 listed with its customer's billing address and that
// address's city; once the register drops the billing address, with the main one. Its
// daily interest and what splits its load list, in both texts of the list.
TEST_F(BoletoNotaTest, TheRunsNoteIsListedWithItsAddressInterestAndSplit) {
  db.Exec("update kovra_ven.pedido set id_especie_cobranca = 77 where sequencial_pedido = 6002");
  // Gives the main address's postal code the city that the second expectation reads, GOIANIA/GO.
  db.Exec("update kovra_fin.cep set codigo_cidade = 22003 where cep = '75901-010'");
  TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Closes and reopens the query on each call, so that changes made to the tables in between are
  // seen.
  auto endereco = [this] {
    f->Q_Nota->Close();
    f->Q_Nota->ParamByName("romaneio")->SetAsFloat(2002);
    f->Q_Nota->Open();
    QStringList linhas;
    for (TDataSet *q = f->Q_Nota; !q->Eof(); q->Next())
      linhas << q->FieldByName("RAZAO_SOCIAL")->AsString() + " | " + q->FieldByName("ENDERECO")->AsString() + " | " +
                    q->FieldByName("CEP")->AsString() + " | " + q->FieldByName("DESCRICAO")->AsString() + "/" +
                    q->FieldByName("UF")->AsString();
    return linhas;
  };
  EXPECT_EQ(endereco(), QStringList({"ATACADAO CENTRO OESTE LTDA | AVENIDA PAULISTA 1000 | 01310-100 | SAO PAULO/SP"}));
  db.Exec("update kovra_fin.cliente set endereco_cobranca = null, numero_cobranca = null, cep_cobranca = null "
          "where codigo_cliente = 1002");
  EXPECT_EQ(endereco(), QStringList({"ATACADAO CENTRO OESTE LTDA | RUA 44 210 | 75901-010 | GOIANIA/GO"}));

  // Puts either SQL text into the same query. The load list is set again after the text is
  // replaced and before Open.
  auto divisao = [this](const QString &texto) {
    f->Q_Nota->Close();
    f->Q_Nota->SQL()->SetText(texto);
    f->Q_Nota->ParamByName("romaneio")->SetAsFloat(2002);
    f->Q_Nota->Open();
    QStringList linhas;
    for (TDataSet *q = f->Q_Nota; !q->Eof(); q->Next())
      linhas << q->FieldByName("MORA")->AsString() + "|" + q->FieldByName("ZIREVEVI")->AsString() + "|" +
                    q->FieldByName("DISTRIBUIR")->AsString();
    return linhas;
  };
  // Both texts are saved before the first call of divisao, which overwrites the text of Q_Nota.
  const QString lista = f->Q_Nota->SQL()->Text(), dividida = f->Q_NotaZirevevi->SQL()->Text();
  db.Exec("update kovra_fin.especie_cobranca set percentual_mora_diaria = 0.2 where id_especie_cobranca = 77");
  // The rate is a percentage and comes out as a fraction: 0.2 / 100 is 0,002. The 0 and the empty
  // last part mean that nothing splits this load list yet.
  EXPECT_EQ(divisao(lista), QStringList({"0,002|0|"}));
  // the customer's own rate; its order sold by itself as a representative of composition 'R';
  // the load list marked for distribution
  db.Exec("update kovra_fin.cliente set utiliza_mora_diaria = 1, percentual_mora_diaria = 0.33 where codigo_cliente = 1002");
  db.Exec("update kovra_fin.representante set tipo_comissao = 19 where codigo_representante = 1002");
  db.Exec("update kovra_ven.pedido set codigo_representante = 1002 where sequencial_pedido = 6002");
  db.Exec("update kovra_ven.romaneio set distribuir = 'C' where sequencial_romaneio = 2002");
  // The customer's 0.33 percent now replaces the 0.2 of the collection kind and gives 0,0033.
  EXPECT_EQ(divisao(lista), QStringList({"0,0033|1|C"}));
  EXPECT_EQ(divisao(dividida), QStringList({"0,0033|1|C"}));
}

}  // namespace

// The run's titles are their order's representative's, so the slip's instructions name him.
TEST_F(BoletoNotaTest, RunTitlesAreTheirOrdersRepresentatives) {
  // SetUp has already generated titles for these notes, so they are removed, relationship rows
  // first, and generated again once the order has representative 7.
  db.Exec("delete from kovra_fin.relacionamento_titulo_receber where sequencial_nota_saida in (910, 911)");
  db.Exec("delete from kovra_fin.titulo_receber where sequencial_nota_saida in (910, 911)");
  db.Exec("update kovra_ven.pedido set codigo_representante = 7 where sequencial_pedido = 6009");
  db.Exec("select kovra_fin.gera_titulo(s) from unnest(array[910, 911]) s");
  // A title without a representative would show as '-' instead of dropping out of the list, so
  // "7,7" proves two titles, both with representative 7.
  EXPECT_EQ(db.Scalar("select string_agg(coalesce(codigo_representante::text, '-'), ',' order by sequencial_nota_saida) "
                      "from kovra_fin.titulo_receber where sequencial_nota_saida in (910, 911)"),
            "7,7");
}
