// Installments of a title, generated from the editor's "G&erar Parcelas".
#include "TitulosReceberFixture.h"
#include "U_GerarParcelasContasReceber.h"

namespace {

class ParcelasTest : public TitulosReceberFixture {
protected:
  // The source title 90010-1 of client 1001, due 10/01/2025, stored through the editor.
  double Origem() {
    Lista();
    NoEditor(lista->B_Novo, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      TQuery *t = d.MainTable;
      t->FieldByName("NUMERO_TITULO")->SetAsString("90010-1");
      t->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
      t->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1.1.01");
      t->FieldByName("VALOR")->SetAsFloat(250);
      for (const char *c : {"DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        t->FieldByName(c)->SetAsDateTime(QDateTime(QDate(2025, 1, 10), QTime(0, 0)));
      Clica(d.B_Grava);
    });
    const double chave = Committed("select sequencial_titulo_receber from kovra_fin.titulo_receber where numero_titulo = '90010-1'").toDouble();
    UmTitulo(chave);
    return chave;
  }
  // "Gerar Parcelas" with a count and a mode, confirmed; the answers are queued before.
  void Gera(const QString &quantidade, int modo, double valorContrato = 0, const char *dias = "30") {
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
    NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
      Clica(d.b_parcela);
      aposParcelas = d.MainTable->FieldByName("NUMERO_TITULO")->AsString();
    });
  }
  QStringList Parcelas() {
    const QString texto = db.Scalar(
        "select string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' ' || valor, ';' "
        "order by numero_titulo) from kovra_fin.titulo_receber where numero_titulo like '90010-%' and numero_titulo <> '90010-1'");
    return texto.isEmpty() ? QStringList() : texto.split(';');
  }
  QString aposParcelas;  // the title the editor shows after the installments
};

TEST_F(ParcelasTest, ThreeInstallmentsThirtyDaysApartKeepTheTitlesValue) {
  Origem();
  dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("3", 1);
  EXPECT_EQ(Parcelas(), QStringList({"90010-2 09/02/2025 250.00", "90010-3 11/03/2025 250.00", "90010-4 10/04/2025 250.00"}));
  // the editor goes on with the last installment; closed, the list is searched again
  EXPECT_EQ(aposParcelas, "90010-4");
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_TRUE(lista->Word_Search->Text().isEmpty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ParcelasTest, FixedInstallmentsFallDueWithTheTitle) {
  Origem();
  dialogs.Answer(mrYes, "Confirma a criação das parcelas?").Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("2", 0);
  EXPECT_EQ(Parcelas(), QStringList({"90010-2 10/01/2025 250.00", "90010-3 10/01/2025 250.00"}));
}

TEST_F(ParcelasTest, ContractModeCountsTheTitleAsTheFirstInstallment) {
  Origem();
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("4", 0, 1000);
  EXPECT_EQ(Parcelas().size(), 3);
}

TEST_F(ParcelasTest, ContractModeWithOneInstallmentMakesNone) {
  Origem();
  dialogs.Answer(mrYes).Answer(mrOk, "Parcelas geradas com sucesso !");
  Gera("1", 0, 250);
  EXPECT_TRUE(Parcelas().isEmpty());
}

TEST_F(ParcelasTest, ADuplicateNumberMidwayLeavesNoPartialSeries) {
  const double chave = Origem();
  // an installment 90010-3 of the same client, species, company and issue day exists
  db.Exec(QString("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, "
                  "sequencial_especie_titulo, data_emissao, valor) select 99990, codigo_empresa, '90010-3', codigo_cliente, "
                  "sequencial_especie_titulo, data_emissao, valor from kovra_fin.titulo_receber where sequencial_titulo_receber = %1")
              .arg(qint64(chave)));
  dialogs.Answer(mrYes).Answer(mrOk, "Já existe um título a receber com este mesmo número");
  Gera("3", 1);
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo in ('90010-2', '90010-4')"), "0");
  EXPECT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where numero_titulo like '90010-%'"), "2");
}

TEST_F(ParcelasTest, AnEmptyValueOrACountBelowOneIsRefused) {
  Origem();
  dialogs.Answer(mrYes).Answer(mrOk, "A quantidade de parcelas deve ser maior que zero !");
  Gera("0", 1);
  EXPECT_TRUE(Parcelas().isEmpty());
  dialogs.Answer(mrOk, "Valor deve ser digitado !");
  NoEditor(lista->B_Altera, [&](TF_Titulo_Receber_Novo_Detalhe &d) {
    d.MainTable->FieldByName("VALOR")->Clear();
    Clica(d.b_parcela);
  });
}

}  // namespace
