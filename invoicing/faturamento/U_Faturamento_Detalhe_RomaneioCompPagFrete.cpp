/*
 * Builds in code the edit window for one freight component: a type picked from a lookup, a value
 * and a description. The controls are bound to a data source of the owner form, so edits go into
 * the owner's rows and this window keeps no copy. The chosen type decides whether the description
 * can be typed, a rule applied on show and again each time the type list closes.
 */
#include "U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "U_KOVRA.h"

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent *AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioCompPagFrete");
  SetCaption("Detalhes Componentes do Pagamento do Frete");
  SetBounds(0, 0, 460, 230);
  // The cast is unchecked: the owner must be the payment form, with this data source already
  // created, because the pointer is taken once here.
  TDataSource *ds = static_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete *>(AOwner)->DS_ComponentesPagFrete;
  Q_TipoComponente = ConsultaNomeada(this, "Q_TipoComponente",
                                     "SELECT CODIGO, DESCRICAO, CODIGO || ' - ' || DESCRICAO DESCRITIVO "
                                     "FROM KOVRA_FIS.V_TIPO_COMPONENTE_FRETE ORDER BY CODIGO");
  DS_TipoComponente = new TDataSource(this);
  DS_TipoComponente->SetDataSet(Q_TipoComponente);
  // Labels are 16 high, so each field sits at its label's y plus 16, as 56 and 72.
  auto rotulo = [this](const QString &nome, const QString &texto, int y) {
    auto *l = CreateControl<TLabel>(this, this, nome);
    l->SetCaption(texto);
    l->SetBounds(12, y, 200, 16);
  };
  rotulo("lblTipo", "Tipo", 56);
  DBLK_Tipo = CreateControl<TDBLookupComboBox>(this, this, "DBLK_Tipo");
  DBLK_Tipo->SetDataSource(ds);
  DBLK_Tipo->SetDataField("TIPO_COMPONENTE");
  DBLK_Tipo->SetListSource(DS_TipoComponente);
  DBLK_Tipo->SetKeyField("CODIGO");
  DBLK_Tipo->SetListField("DESCRITIVO");
  DBLK_Tipo->SetBounds(12, 72, 420, 22);
  rotulo("lblValorComponente", "Valor Componente", 100);
  DBEValorComponente = CreateControl<TDBEdit>(this, this, "DBEValorComponente");
  DBEValorComponente->SetDataSource(ds);
  DBEValorComponente->SetDataField("VALOR_COMPONENTE");
  DBEValorComponente->SetBounds(12, 116, 120, 22);
  rotulo("lblDescricao", "Descrição", 142);
  DBEDescricao = CreateControl<TDBEdit>(this, this, "DBEDescricao");
  DBEDescricao->SetDataSource(ds);
  DBEDescricao->SetDataField("DESCRICAO");
  DBEDescricao->SetMaxLength(60);
  DBEDescricao->SetBounds(12, 158, 420, 22);
  DBEDescricao->SetEnabled(false);
  DBLK_Tipo->OnCloseUp = [this](TComponent *s) { DBLK_TipoCloseUp(s); };
  FirstTabField = DBLK_Tipo;
}

// The close-up handler is run by hand so that a row already holding type 99 opens with its
// description enabled.
void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  ReabreDataSet(Q_TipoComponente);
  DBLK_TipoCloseUp(DBLK_Tipo);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoCloseUp(TComponent *) {
  TDataSet *c = MainTable;
  // A null type reads as empty text and so counts as not 99.
  const bool outros = c->FieldByName("TIPO_COMPONENTE")->AsString() == "99";
  DBEDescricao->SetEnabled(outros);
  // Going from 99 to another type discards the description, and returning to 99 does not bring it
  // back.
  if (!outros && !c->FieldByName("DESCRICAO")->IsNull()) c->FieldByName("DESCRICAO")->Clear();
}
