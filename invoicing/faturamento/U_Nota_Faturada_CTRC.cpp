/*
 * Asks whether to edit the freight bills of a load list or generate new ones, and runs the chosen
 * screen modally. Both choices take the load list from the owner, which is the invoicing browser.
 * Editing first reads the list's bills to choose the company and the period, then opens the
 * freight screen's own query narrowed to that load list.
 */
#include "U_Nota_Faturada_CTRC.h"

#include "U_Fretes_CTRC.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Nota_Faturada_CTRC");
  SetCaption("Opções");
  SetBounds(0, 0, 260, 150);
  RadioGroup1 = CreateControl<TRadioGroup>(this, this, "RadioGroup1");
  RadioGroup1->Items()->Add("Editar CTRC");
  RadioGroup1->Items()->Add("Gerar CTRC");
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetBounds(12, 44, 230, 70);
  Q_FreteCTRC = ConsultaNomeada(this, "Q_FreteCTRC",
                                "SELECT F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA, F.DATA_EMISSAO,\n"
                                "       R.DATA_FECHAMENTO_FRETE\n"
                                "  FROM KOVRA_PEC.FRETE_CTRC F, KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ROMANEIO R\n"
                                " WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
                                "   AND R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                                " ORDER BY F.DATA_EMISSAO, F.NUMERO_CTRC");
}

void TF_Nota_Faturada_CTRC::B_OKClick(TComponent *Sender) {
  TFilter::B_OKClick(Sender);
  // The cast is unchecked, so this form has to be created with the browser as its owner.
  auto *browser = static_cast<TF_Nota_Faturada *>(Owner());
  if (RadioGroup1->ItemIndex() == 1) {
    browser->AbreGerarFrete();
    return;
  }
  const double romaneio = browser->Romaneio();
  Q_FreteCTRC->Close();
  Q_FreteCTRC->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
  Q_FreteCTRC->Open();
  TScopedForm<TF_Fretes_CTRC> lista(CreateForm<TF_Fretes_CTRC>(this));
  lista->editar_frete = true;
  // The condition goes at the end of the SQL, and its parameter exists only once this line is in
  // the text.
  lista->Q_Fretes->SQL()->Add("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ");
  // bound first: ticking a box filters the list at once
  lista->Q_Fretes->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  // The bills come ordered by issue date, so the first row is the earliest: bills of the 3rd, 5th
  // and 9th start the period on the 3rd. Without bills the period is today alone, by the server's
  // clock.
  const QDate inicio = Q_FreteCTRC->IsEmpty() ? hoje : Q_FreteCTRC->FieldByName("DATA_EMISSAO")->AsDateTime().date();
  const double empresa = Q_FreteCTRC->IsEmpty() ? RetornaEmpresa() : Q_FreteCTRC->FieldByName("CODIGO_EMPRESA")->AsFloat();
  lista->Q_Empresa->Open();
  lista->DBLookupComboBox1->SetKeyValue(empresa);
  lista->ZoruzoDateTimeEdit1->SetDate(inicio);
  lista->ZoruzoDateTimeEdit2->SetDate(hoje);
  for (TCheckBox *caixa : {lista->cbPendentes, lista->cbImpressos, lista->cbCancelados}) caixa->SetChecked(true);
  TQuery *q = lista->Q_Fretes;
  q->ParamByName("PENDENTES")->SetAsString("P");
  q->ParamByName("IMPRESSOS")->SetAsString("I");
  q->ParamByName("CANCELADOS")->SetAsString("C");
  q->ParamByName("EMPRESA")->SetAsFloat(empresa);
  q->ParamByName("DATA_INICIAL")->SetAsDate(inicio);
  q->ParamByName("DATA_FINAL")->SetAsDate(hoje);
  q->Open();
  lista->ShowModal();
}
