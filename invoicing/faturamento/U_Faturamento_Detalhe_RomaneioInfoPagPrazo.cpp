/*
 * Builds in code the edit window for one instalment, a due date beside a value, both bound to the
 * owner form's instalment data source. It adds no handlers of its own, so showing and saving are
 * left to the base form.
 */
#include "U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"

#include "U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent *AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioInfoPagPrazo");
  SetCaption("Detalhes Informações do Pagamento a Prazo");
  SetBounds(0, 0, 360, 190);
  // The unchecked cast requires the payment form as owner, with its data source created before
  // this constructor runs.
  TDataSource *ds = static_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete *>(AOwner)->DS_InformacoesPagPrazo;
  // Both labels share one row, so only x varies.
  auto rotulo = [this](const QString &nome, const QString &texto, int x) {
    auto *l = CreateControl<TLabel>(this, this, nome);
    l->SetCaption(texto);
    l->SetBounds(x, 56, 140, 16);
  };
  rotulo("lblVencimento", "Vencimento", 12);
  DBEVencimento = CreateControl<TDBDateEdit>(this, this, "DBEVencimento");
  DBEVencimento->SetDataSource(ds);
  DBEVencimento->SetDataField("DATA_VENCIMENTO");
  DBEVencimento->SetBounds(12, 72, 120, 22);
  rotulo("lblValorParcela", "Valor Parcela", 160);
  DBEValorParcela = CreateControl<TDBEdit>(this, this, "DBEValorParcela");
  DBEValorParcela->SetDataSource(ds);
  DBEValorParcela->SetDataField("VALOR_PARCELA");
  DBEValorParcela->SetBounds(160, 72, 120, 22);
  FirstTabField = DBEVencimento;
}
