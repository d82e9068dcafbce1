// The invoicing screen's delivery orders: those of a range of load lists.
#include <Dialogs.h>
#include <ReportComponents.h>

#include "U_Faturamento.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_KOVRA.h"
#include "U_Ordem_Carregamento.h"
#include "U_Preview.h"

// The leading :: picks the free builder function; without it the name lookup would stop at this
// method, which takes no argument. The builder makes the objects and the screen keeps their
// pointers.
void TF_Faturamento::CriaOrdemCarregamento() {
  const TOrdemCarregamento o = ::CriaOrdemCarregamento(this);
  Q_Ordem_Carregamento = o.Q_Ordem_Carregamento;
  DS_Ordem_Carregamento = o.DS_Ordem_Carregamento;
  BD_Ordem_Carregamento = o.BD_Ordem_Carregamento;
  RP_Ordem_Carregamento = o.RP_Ordem_Carregamento;
  ppImage1 = o.ppImage1;
  // The lambda holds this, so the report must not print once the screen is gone.
  RP_Ordem_Carregamento->BeforePrint = [this](TCustomReport *) { RP_Ordem_CarregamentoBeforePrint(); };
}

// The logo is read once while the screen lives.
void TF_Faturamento::RP_Ordem_CarregamentoBeforePrint() { CarregaLogoOrdemCarregamento(ppImage1); }

void TF_Faturamento::b_ordem_entregaClick(TComponent *) {
  Timer1->SetEnabled(false);
  TF_Faturamento_Impressao_Parametros *parametros = ParametrosImpressao();
  parametros->MostraControlesBoleto(false);
  if (parametros->ShowModal() != mrOk) return ReativaTimer();
  // Both ends of the range are included, so the same number at both ends selects a single load
  // list.
  auto notas = ConsultaFaturamento(
      "SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio FROM "
      "KOVRA_MAT.Nota_Saida N, KOVRA_VEN.Romaneio R WHERE n.sequencial_romaneio = r.sequencial_romaneio AND "
      "r.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final AND n.situacao IN "
      "('G','I') ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida");
  notas->ParamByName("sequencial_romaneio_inicial")->SetAsFloat(parametros->Romaneio_Inicial->Value());
  notas->ParamByName("sequencial_romaneio_final")->SetAsFloat(parametros->Romaneio_Final->Value());
  notas->Open();
  // List 0 is emptied before it is filled, or the notes of an earlier run would stay among these.
  LimpaClausulaIn(0);
  for (; !notas->Eof(); notas->Next()) InsereClausulaIn(0, notas->FieldByName("sequencial_nota_saida")->AsFloat());
  if (notas->IsEmpty()) {
    MessageDlg("Não há ordens de entrega a serem impressas !", mtInformation, {mbOK});
    return;
  }
  // Built at the first print and reused by later ones; the query used next is null until then.
  if (!RP_Ordem_Carregamento) CriaOrdemCarregamento();
  Q_Ordem_Carregamento->Close();
  RP_Ordem_Carregamento->SetDeviceType("Screen");
  VisualizaRelatorio(RP_Ordem_Carregamento);
  Q_Ordem_Carregamento->Close();
  ReativaTimer();
}
