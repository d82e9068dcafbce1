/*
 * Builds and runs the dialog that changes the freight amounts of a load list. Its edits bind to
 * the load-list data source of F_Faturamento, while the rights and the freight caption come from
 * the open detail form, which works them out in AtualizaValoresTela. On show it locks the expenses
 * the carrier's calculation does not let the user change, and leaving the freight value runs the
 * detail's container check.
 */
#include "U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Detalhe_Romaneio_Frete");
  SetCaption("Valor Frete");
  SetBounds(0, 0, 520, 330);
  SetPosition(poScreenCenter);
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  TDataSource *ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto *painel = CreateControl<TPanel>(this, this, "pnlFrete");
  painel->SetAlign(alClient);
  painel->SetBevelOuter(bvNone);
  int y = 8;
  // Drops the three-letter prefix to name the label, so edtValorSeguro gets lblValorSeguro. Rows
  // are 28 apart: the five edits stand at 8 to 120 and the justification starts at 148.
  auto edit = [&](const QString &nome, const QString &texto, const QString &campo, TLabel **rotulo = nullptr) {
    auto *l = CreateControl<TLabel>(this, painel, "lbl" + nome.mid(3));
    l->SetCaption(texto);
    l->SetBounds(8, y + 3, 140, 16);
    if (rotulo) *rotulo = l;
    auto *e = CreateControl<TDBEdit>(this, painel, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(150, y, 120, 22);
    y += 28;
    return e;
  };
  edtValorFrete = edit("edtValorFrete", "Valor Frete (KG)", "VALOR_FRETE_TABELA", &lblValorFrete);
  edtValorDescarga = edit("edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA");
  edtValorPedagio = edit("edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO");
  edtValorSeguro = edit("edtValorSeguro", "Valor Seguro", "VALOR_SEGURO");
  edtDespesaAdicional = edit("edtDespesaAdicional", "Despesa Adicional", "DESPESA_ADICIONAL_FRETE");
  auto *l = CreateControl<TLabel>(this, painel, "lblJustificativa");
  l->SetCaption("Justificativa");
  l->SetBounds(8, y + 3, 140, 16);
  memJustificativa = CreateControl<TDBMemo>(this, painel, "memJustificativa");
  memJustificativa->SetDataSource(ds);
  memJustificativa->SetDataField("JUSTIFICATIVA_ALTERACAO_FRETE");
  memJustificativa->SetBounds(8, y + 22, 490, 80);
  edtValorFrete->OnExit = [this](TComponent *s) { edtValorFreteExit(s); };
  FirstTabField = edtValorFrete;
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TComponent *Sender) {
  FirstTabField = edtValorFrete;
  TF_DetailGrid2::FormShow(Sender);
  TF_Faturamento_Detalhe_Romaneio *detalhe = F_Faturamento_Detalhe_Romaneio;
  // Without the detail form there are no rights to read, so the edits keep the state the
  // constructor gave them.
  if (!detalhe) return;
  if (detalhe->Q_ValoresTelaAutomatico->Active() && !detalhe->Q_ValoresTelaAutomatico->IsEmpty())
    lblValorFrete->SetCaption(detalhe->Q_ValoresTelaAutomatico->FieldByName("LABEL_FRETE")->AsString());
  // The freight value and the justification are not in this list and stay editable whatever the
  // rights say.
  for (auto [e, permite] : {std::pair{edtValorDescarga, detalhe->vPermiteAlterarDescarga},
                            std::pair{edtValorPedagio, detalhe->vPermiteAlterarPedagio},
                            std::pair{edtValorSeguro, detalhe->vPermiteAlterarSeguro},
                            std::pair{edtDespesaAdicional, detalhe->vPermiteAlterarDespAdic}}) {
    e->SetReadOnly(!permite);
    e->SetColor(permite ? clWindow : clBtnFace);
  }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit(TComponent *) {
  // The false leaves the per-order freight as it is; just the load list's total may change here.
  if (F_Faturamento_Detalhe_Romaneio) F_Faturamento_Detalhe_Romaneio->validarFreteContainer(false);
}
