#pragma once
// The invoicing screen shown offscreen on a test database cloned from the demo,
// as the clerk "faturista" of the plant (company 1, billing date of today
// open).
#include <SysUtils.h>

#include "TelaFixture.h"
#include "U_Faturamento.h"

class FaturamentoFixture : public TelaFixture {
 protected:
  void TearDown() override {
    delete F_Faturamento;
    TelaFixture::TearDown();
  }
  // Shows the screen; the server's clock is the real one unless a date is
  // given.
  TF_Faturamento &Tela(const QDate &hoje = {}) {
    F_Faturamento = new TF_Faturamento(Application);
    if (hoje.isValid())
      F_Faturamento->RelogioServidor = [hoje] { return QDateTimeToDateTime(QDateTime(hoje, QTime(10, 0))); };
    F_Faturamento->Show();
    return *F_Faturamento;
  }
  // Every situation of today's load lists.
  void TodasSituacoes() {
    TF_Faturamento &f = *F_Faturamento;
    for (TCheckBox *c : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
  }
  // The screen listing today's load lists in every situation.
  TF_Faturamento &TelaListada() {
    TF_Faturamento &f = Tela();
    TodasSituacoes();
    Clica(f.B_Localiza);
    return f;
  }
  // The screen listing the load lists dated from today to `dias` days ahead, in every
  // situation, focused on one of them.
  TF_Faturamento &TelaListadaAte(int dias, double romaneio) {
    TF_Faturamento &f = Tela();
    f.ComboPeriodo->SetItemIndex(6);
    f.DataInicial->SetText(CurrentDate().toString("dd/MM/yyyy"));
    f.DataFinal->SetText(CurrentDate().addDays(dias).toString("dd/MM/yyyy"));
    TodasSituacoes();
    Clica(f.B_Localiza);
    EXPECT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) << Listados().join(",").toStdString();
    return f;
  }
  // The load lists listed, each with its situation letter and order count.
  QStringList Listados() {
    QStringList linhas;
    TDataSet *q = F_Faturamento->Q_Romaneio;
    for (q->First(); !q->Eof(); q->Next())
      linhas << q->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + q->FieldByName("TIPO_ROMANEIO")->AsString() +
                    q->FieldByName("PEDIDOS")->AsString();
    q->First();
    return linhas;
  }
  void Marca(double romaneio) {
    TDataSet *q = F_Faturamento->Q_Romaneio;
    ASSERT_TRUE(q->Locate("SEQUENCIAL_ROMANEIO", romaneio)) << romaneio;
    q->Edit();
    q->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    q->Post();
  }
  // The load list invoiced by the screen's "Faturar", confirmed as the clerk does.
  void Fatura(double romaneio) {
    Marca(romaneio);
    dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrOk, "Processamento Concluído!");
    Clica(F_Faturamento->b_faturar);
  }
  // The screen switched to the farm-supply company 3, its billing date of today open.
  void EmpresaAgricola() {
    db.Exec("insert into kovra_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, "
            "data_faturamento, situacao) values (99, 3, trunc(oracle.sysdate()), 'A')");
    F_Faturamento->combo_empresas->SetKeyValue(3);
    F_Faturamento->combo_empresasCloseUp(F_Faturamento);
    TodasSituacoes();
    Clica(F_Faturamento->B_Localiza);
  }
  int Committed(const QString &sql) { return TelaFixture::Committed(sql).toInt(); }
  int NotasDo(int romaneio) {
    return Committed(QString("select count(*) from kovra_mat.nota_saida where "
                             "sequencial_romaneio = %1")
                         .arg(romaneio));
  }
};
