// Installments of a title, generated from the editor's "G&erar Parcelas".
#include "TitulosReceberFixture.h"
#include "U_GerarParcelasContasReceber.h"

namespace {

class ParcelasTest : public TitulosReceberFixture {
protected:
  // A new title of client 1001, due 10/01/2025, typed in the list's new editor.
  static void Digita(TF_Titulo_Receber_Novo_Detalhe &d, const QString &numero, bool valor = true) {
    TQuery *t = d.MainTable;
    t->FieldByName("NUMERO_TITULO")->SetAsString(numero);
    t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
    t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
    if (valor) t->FieldByName("VALOR")->SetAsFloat(250);
    for (const char *c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
      t->FieldByName(c)->SetAsDateTime(QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
  }
  // The source title 90010-1 typed after "Novo", then "Gerar Parcelas" with a count and a mode,
  // confirmed (the answers are queued before): the editor saves the title first.
  void Gera(const QString &quantidade, int modo, double valorContrato = 0, const char *dias = "30") {
    if (!lista) Lista();
    lista->Detalhe()->ValorContrato = valorContrato;
    dialogs.OnModal("F_GerarParcelasContasReceber", [&](TForm &f) {
      auto &p = static_cast<TF_GerarParcelasContasReceber &>(f);
      EXPECT_EQ(p.Label7->Caption(), "250,00");
      p.Edit1->SetText(quantidade);
      p.ZoruzoRadioGroup1->SetItemIndex(modo);
      p.Edit2->SetText(dias);
      Grab(&p, modo == 0 ? "titulos_receber_parcelas_fixo" : "titulos_receber_parcelas_projecao");
      Clica(p.B_OK);
      p.Close();
    });
    NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      Digita(d, "90010-1");
      Clica(d.b_parcela);
      aposParcelas = d.MainTable->FieldByName("NUMERO_TITULO")->AsString();
    });
  }
  QStringList Parcelas(const QString &numeros = "90010-%") {
    const QString texto = db.Scalar(
        "select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' ' || valor, ';' "
        "order by numero_titulo) from kovra_fin.titulo_receber where numero_titulo like '" + numeros +
        "' and numero_titulo <> '90010-1'");
    return texto.isEmpty() ? QStringList() : texto.split(';');
  }
  QString aposParcelas;  // the title the editor shows after the installments
};

TEST_F(ParcelasTest, ThreeInstallmentsThirtyDaysApartKeepTheTitlesValue) {
  dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("3", 1);
  EXPECT_EQ(Parcelas(), QStringList({"90010-2 09/02/2025 250.00", "90010-3 11/03/2025 250.00", "90010-4 10/04/2025 250.00"}));
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo = '90010-1'"), "1");
  // the editor goes on with the last installment; closed, the list is searched again
  EXPECT_EQ(aposParcelas, "90010-4");
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_TRUE(lista->Word_Search->Text().isEmpty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ParcelasTest, FixedInstallmentsFallDueWithTheTitle) {
  dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("2", 0);
  EXPECT_EQ(Parcelas(), QStringList({"90010-2 10/01/2025 250.00", "90010-3 10/01/2025 250.00"}));
}

TEST_F(ParcelasTest, ContractModeCountsTheTitleAsTheFirstInstallment) {
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("4", 0, 1000);
  EXPECT_EQ(Parcelas().size(), 3);
}

TEST_F(ParcelasTest, ContractModeWithOneInstallmentMakesNone) {
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("1", 0, 250);
  EXPECT_TRUE(Parcelas().isEmpty());
}

TEST_F(ParcelasTest, ADuplicateNumberMidwayLeavesNoPartialSeries) {
  // an installment 90010-3 of the same client, species, company and issue day, typed before
  Lista();
  NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    Digita(d, "90010-3");
    Clica(d.B_Grava);
  });
  ASSERT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo = '90010-3'"), "1");
  dialogs.Answer(mrYes).Answer(mrOk, "Já existe um título a receber com este mesmo número");
  Gera("3", 1);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo in ('90010-2', '90010-4')"), "0");
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo like '90010-%'"), "2");
}

// Without a separator of the company's own, the number's "-" goes and the whole number is
// the installment part: 90010-1 reads as 900101.
TEST_F(ParcelasTest, AnEmptySeparatorTakesTheDashOut) {
  db.Exec("update kovra_fin.parametros set separador_sufixo_parcela = null where codigo_empresa = 1");
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("2", 1);
  EXPECT_EQ(Parcelas("90010%"), QStringList({"900102 09/02/2025 250.00", "900103 11/03/2025 250.00"}));
}

TEST_F(ParcelasTest, AnEmptyValueOrACountBelowOneIsRefused) {
  dialogs.Answer(mrYes).Answer(mrOk, "A quantidade de parcelas deve ser maior que zero !");
  Gera("0", 1);
  EXPECT_TRUE(Parcelas().isEmpty());
  dialogs.Answer(mrOk, "Valor deve ser digitado !");
  NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    Digita(d, "90011-1", false);
    Clica(d.b_parcela);
  });
}

}  // namespace
