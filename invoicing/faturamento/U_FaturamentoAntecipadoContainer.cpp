/*
 * Lets the user point out one outbound note for a load list, through the global lookup or by
 * typing its number, and keeps the note's key for the caller. Abre has to run before the form is
 * used, because both queries bind the load list it stores. Either way in ends in ValidaNota, which
 * repeats the eligibility test and sets key, number and description together. The result travels
 * in SequencialNotaFiscalAntecipada, where 0 means no note; showing the form and leaving through
 * B_SairClick both put it back to 0.
 */
#include "U_FaturamentoAntecipadoContainer.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal5.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

namespace {
// Notes that may have invoiced the load list's goods in advance.
const QString Elegiveis =
    "  FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_NFE.NOTA_FISCAL NF\n"
    " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "   AND ((NF.SITUACAO = 'A') OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))\n"
    "   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM KOVRA_VEN.PEDIDO P\n"
    "                              WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
    "   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL\n";
// Drops notes whose order already has a container row. A note without an order passes, because the
// comparison with NULL finds no container.
const QString SemContainer =
    "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO)\n";

// Gives a null QDate for text that is no date. The edit mask keeps its slashes in the text, so an
// untouched field is not an empty string, but it fails the conversion all the same.
QDate Data(const TMaskEdit *edit) {
  TDateTime valor = 0;
  return TryStrToDate(Trim(edit->Text()), valor) ? DateTimeToQDateTime(valor).date() : QDate();
}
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
  // Ticked before OnClick is attached, so ckbPeriodoClick cannot run while the form is still being
  // built.
  ckbPeriodo->SetChecked(true);
  ckbPeriodo->OnClick = [this](TComponent *s) { ckbPeriodoClick(s); };
  edtNotaFiscal->OnExit = [this](TComponent *s) { edtNotaFiscalExit(s); };
  B_Confirma->OnClick = [this](TComponent *s) { B_ConfirmaClick(s); };
  btnNotaFiscal->OnClick = [this](TComponent *s) { btnNotaFiscalClick(s); };
  edtNotaFiscal->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) btnNotaFiscalClick(s);
  };
}

void TF_FaturamentoAntecipadoContainer::Abre(double SequencialRomaneio) {
  romaneio = SequencialRomaneio;
  // Without the invoicing form there is no company to show, and the label is left as it was; the
  // load list is stored either way.
  if (F_Faturamento) txtEmpresa->SetCaption(F_Faturamento->Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
}

void TF_FaturamentoAntecipadoContainer::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  SequencialNotaFiscalAntecipada = 0;
}

// Emptying the dates when the period is switched off matters beyond the display:
// btnNotaFiscalClick decides by the dates, not by the box, whether to filter.
void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TComponent *) {
  const bool periodo = ckbPeriodo->Checked();
  for (TMaskEdit *data : {edtDataInicial, edtDataFinal}) {
    data->SetReadOnly(!periodo);
    data->SetColor(periodo ? clWindow : clBtnFace);
    if (!periodo) data->SetText("");
  }
}

// The period narrows the list only; the dates and the load list are bound.
void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TComponent *) {
  // F3 in the number field calls this handler directly, so a disabled button has to be tested
  // here.
  if (!btnNotaFiscal->Enabled()) return;
  const QDate inicial = Data(edtDataInicial), final_ = Data(edtDataFinal);
  if (ckbPeriodo->Checked() && (!inicial.isValid() || !final_.isValid())) {
    MessageDlg("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique.", mtWarning, {mbOK});
    if (edtDataInicial->CanFocus()) edtDataInicial->SetFocus();
    return;
  }
  if (edtNotaFiscal->CanFocus()) edtNotaFiscal->SetFocus();
  // With the box ticked both dates are valid by now; with it cleared they were emptied, so the
  // lookup runs without a period.
  const bool periodo = inicial.isValid() && final_.isValid();
  // ROWID stands first in the list because the value handed back is used below to find the note by
  // ROWID.
  const QString sql = "SELECT NS.ROWID, NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n" + Elegiveis +
                      (periodo ? "   AND NS.DATA_SAIDA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" : "") + SemContainer +
                      "  ORDER BY NS.DATA_SAIDA DESC";
  // the lookup keeps the values of parameters its own statement still names
  TQuery *q = F_PesquisaGlobal5->Query;
  q->Close();
  q->SQL()->SetText(sql);
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  // The two date parameters exist only when the BETWEEN line was added to the statement, so they
  // are bound under the same condition.
  if (periodo) {
    q->ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(inicial, QTime(0, 0)));
    // The last second of the final day is the upper bound, so a note issued at 15:30 on that day
    // is still listed; midnight would leave it out.
    q->ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(final_, QTime(23, 59, 59)));
  }
  QVariant escolhida;
  F_PesquisaGlobal5->Open(sql, 1, escolhida, {}, pgWordSearch);
  // Leaving the lookup without a choice keeps the note found earlier.
  if (escolhida.isNull()) return;
  // The ROWID is turned into the note's own key first, since ValidaNota(true) searches by that
  // key.
  SequencialNotaFiscalAntecipada =
      RetornaCampo("KOVRA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "ROWID", {}, escolhida).toDouble();
  ValidaNota(true);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TComponent *) { ValidaNota(false); }

// By the chosen note after a lookup, else by the number typed; the period does
// not apply.
void TF_FaturamentoAntecipadoContainer::ValidaNota(bool Pesquisa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.NOTA_SAIDA || '-' ||NS.DATA_SAIDA DESCRICAO\n" +
                   Elegiveis + SemContainer +
                   (Pesquisa ? "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
                             : "   AND NS.NOTA_SAIDA = :NOTA_SAIDA"));
  // The load list is named in both forms of the statement, while the note's key and its number are
  // alternatives: only the one written into the SQL may be bound.
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  if (Pesquisa)
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(SequencialNotaFiscalAntecipada);
  else
    q.ParamByName("NOTA_SAIDA")->SetAsFloat(TextoParaNumero(Trim(edtNotaFiscal->Text()), 0));
  q.Open();
  // A failed search clears the key along with the texts, so a note found before cannot be returned
  // behind an empty field.
  if (q.IsEmpty()) {
    SequencialNotaFiscalAntecipada = 0;
    edtNotaFiscal->SetText("");
    txtNotaFiscal->SetCaption("");
    MessageDlg("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique.", mtWarning, {mbOK});
    return;
  }
  // The number is written back from the row, so the field, the key and the description all speak
  // of the same note, even after a lookup that left the field untouched.
  edtNotaFiscal->SetText(q.FieldByName("NOTA_SAIDA")->AsString());
  SequencialNotaFiscalAntecipada = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  txtNotaFiscal->SetCaption(q.FieldByName("DESCRICAO")->AsString());
}

// Does no check of its own: the caller receives what the last validation left, which can be 0.
void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(TComponent *) { SetModalResult(mrOk); }

void TF_FaturamentoAntecipadoContainer::B_SairClick(TComponent *Sender) {
  // Cleared before the base class closes the form, so a caller that reads NotaAntecipada after a
  // cancel gets 0.
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form5::B_SairClick(Sender);
}
