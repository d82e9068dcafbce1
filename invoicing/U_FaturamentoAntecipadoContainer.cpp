/*
 * Lets the clerk name the outgoing note that invoiced a load list's goods in advance. Abre must
 * supply the load list before a note is typed, because the search runs as focus leaves the note
 * edit and is limited to the clients of that load list's orders. The result stays in
 * SequencialNotaFiscalAntecipada, where 0 means no note. Confirming only sets the modal result, so
 * the caller has to read both the result and that number.
 */
#include "U_FaturamentoAntecipadoContainer.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Faturamento.h"
#include "U_Utils.h"

namespace {
// Notes that may have invoiced the load list's goods in advance.
const QString NotasElegiveis =
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.NOTA_SAIDA || '-' "
    "||NS.DATA_SAIDA DESCRICAO\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_NFE.NOTA_FISCAL NF\n"
    " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "   AND ((NF.SITUACAO = 'A') OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> "
    "1))\n"
    "   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM "
    "KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
    "   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.CONTAINER C WHERE "
    "C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)\n"
    "   AND NS.NOTA_SAIDA = :NOTA_SAIDA";
}  // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_FaturamentoAntecipadoContainer");
  SetCaption("Faturamento Antecipado");
  SetBounds(0, 0, 520, 260);
  SetPosition(poScreenCenter);
  B_Confirma = CriaBotao(this, ToolBar1, "B_Confirma", "&Confirmar", "Confirmar Faturamento Antecipado", FamiliaNova);
  auto *painel = CreateControl<TPanel>(this, this, "pnlDados");
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  lblEmpresa = CreateControl<TLabel>(this, painel, "lblEmpresa");
  lblEmpresa->SetCaption("Empresa");
  lblEmpresa->SetBounds(12, 12, 90, 18);
  txtEmpresa = CreateControl<TLabel>(this, painel, "txtEmpresa");
  txtEmpresa->SetBounds(110, 12, 390, 18);
  lblNotaFiscal = CreateControl<TLabel>(this, painel, "lblNotaFiscal");
  lblNotaFiscal->SetCaption("Nota Fiscal");
  lblNotaFiscal->SetBounds(12, 44, 90, 18);
  edtNotaFiscal = CreateControl<TEdit>(this, painel, "edtNotaFiscal");
  edtNotaFiscal->SetBounds(110, 40, 100, 23);
  btnNotaFiscal = CreateControl<TButton>(this, painel, "btnNotaFiscal");
  btnNotaFiscal->SetCaption("...");
  btnNotaFiscal->SetBounds(214, 40, 28, 23);
  txtNotaFiscal = CreateControl<TLabel>(this, painel, "txtNotaFiscal");
  txtNotaFiscal->SetBounds(250, 44, 250, 18);
  ckbPeriodo = CreateControl<TCheckBox>(this, painel, "ckbPeriodo");
  ckbPeriodo->SetCaption("Período");
  ckbPeriodo->SetBounds(12, 78, 90, 20);
  edtDataInicial = CreateControl<TMaskEdit>(this, painel, "edtDataInicial");
  edtDataInicial->SetEditMask("!99/99/0000;1;_");
  edtDataInicial->SetBounds(110, 76, 100, 23);
  edtDataFinal = CreateControl<TMaskEdit>(this, painel, "edtDataFinal");
  edtDataFinal->SetEditMask("!99/99/0000;1;_");
  edtDataFinal->SetBounds(214, 76, 100, 23);
  // Ticked before OnClick is assigned, so ckbPeriodoClick doesn't run during construction and the
  // dates keep their initial, editable state.
  ckbPeriodo->SetChecked(true);
  ckbPeriodo->OnClick = [this](TComponent *s) { ckbPeriodoClick(s); };
  edtNotaFiscal->OnExit = [this](TComponent *s) { edtNotaFiscalExit(s); };
  B_Confirma->OnClick = [this](TComponent *s) { B_ConfirmaClick(s); };
  btnNotaFiscal->OnClick = [](TComponent *) {
    ParaSemSubsistema("a pesquisa de notas antecipadas (a nota pode ser digitada)");
  };
}

// Only stores the key; no query runs until a note is typed. If the invoicing screen doesn't exist,
// the company label simply keeps its text.
void TF_FaturamentoAntecipadoContainer::Abre(double SequencialRomaneio) {
  romaneio = SequencialRomaneio;
  if (F_Faturamento) txtEmpresa->SetCaption(F_Faturamento->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
}

void TF_FaturamentoAntecipadoContainer::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The form can be shown more than once, so a note found in an earlier showing must not be
  // returned as the answer of this one.
  SequencialNotaFiscalAntecipada = 0;
}

// Unticking makes both dates read-only, greys them and erases them. Ticking again makes them
// editable but doesn't bring back the erased text.
void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TComponent *) {
  const bool periodo = ckbPeriodo->Checked();
  for (TMaskEdit *data : {edtDataInicial, edtDataFinal}) {
    data->SetReadOnly(!periodo);
    data->SetColor(periodo ? clWindow : clBtnFace);
    if (!periodo) data->SetText("");
  }
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TComponent *) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(NotasElegiveis);
  // The load list narrows the search to notes of clients who have an order in it, so an existing
  // note of another client is reported as not found.
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  q.ParamByName("NOTA_SAIDA")->SetAsFloat(TextoParaNumero(Trim(edtNotaFiscal->Text()), 0));
  q.Open();
  // The key, the typed number and the description are cleared together, so the screen never shows
  // a note that the stored key doesn't match.
  if (q.IsEmpty()) {
    SequencialNotaFiscalAntecipada = 0;
    edtNotaFiscal->SetText("");
    txtNotaFiscal->SetCaption("");
    MessageDlg("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", mtWarning, {mbOK});
    return;
  }
  edtNotaFiscal->SetText(q.FieldByName("NOTA_SAIDA")->AsString());
  // The clerk types the note's number, but the caller gets its unique key. If several notes match,
  // the first row returned is used.
  SequencialNotaFiscalAntecipada = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  txtNotaFiscal->SetCaption(q.FieldByName("DESCRICAO")->AsString());
}

// No check is made here that a note was found, so the key may still be 0 when the result is mrOk.
void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(TComponent *) { SetModalResult(mrOk); }

void TF_FaturamentoAntecipadoContainer::B_SairClick(TComponent *Sender) {
  // Cleared before the base handler runs, so a caller reading the key after an exit finds 0 even
  // if a note had been located.
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form5::B_SairClick(Sender);
}
