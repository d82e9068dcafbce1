/*
 * Builds the dialog that edits one toll voucher of a load list. The edits and lookups bind to the
 * voucher data source of the load-list detail form, so that form must exist before this one is
 * constructed. Two lookup queries are created here and reopened at each show, after the base class
 * has done its own work.
 */
#include "U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_KOVRA.h"

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent *AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioValePedagio");
  SetCaption("Detalhes CT-e Vale Pedagio");
  SetBounds(0, 0, 460, 330);
  TDataSource *ds = F_Faturamento_Detalhe_Romaneio->DS_CteValePedagio;
  // Hands back the query and fills the data source member through the reference; the combos
  // further down need those members set.
  auto lista = [this](const QString &nome, const QString &sql, TDataSource *&fonte) {
    TQuery *q = ConsultaNomeada(this, nome, sql);
    fonte = new TDataSource(this);
    fonte->SetDataSet(q);
    return q;
  };
  Q_ViewTipo = lista("Q_ViewTipo", "SELECT CODIGO, DESCRICAO, TIPO FROM KOVRA_FIS.V_TIPO_VALE_PEDAGIO ORDER BY CODIGO",
                     DS_ViewTipo);
  Q_ViewCombinacaoVeicular = lista("Q_ViewCombinacaoVeicular",
                                   "SELECT CODIGO, DESCRICAO, TIPO FROM KOVRA_FIS.V_COMBINACAO_VEICULAR ORDER BY CODIGO",
                                   DS_ViewCombinacaoVeicular);
  int y = 56;
  auto rotulo = [&](const QString &texto) {
    // The label takes its name from the row position, so it must be created before y moves on, or
    // two rows would share a name.
    auto *l = CreateControl<TLabel>(this, this, "lbl" + QString::number(y));
    l->SetCaption(texto);
    l->SetBounds(12, y, 220, 16);
  };
  auto edit = [&](const QString &nome, const QString &texto, const QString &campo) {
    rotulo(texto);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetCharCase(ecUpperCase);
    e->SetBounds(12, y + 16, 200, 22);
    y += 42;
    return e;
  };
  auto combo = [&](const QString &nome, const QString &texto, const QString &campo, TDataSource *fonte) {
    rotulo(texto);
    auto *c = CreateControl<TDBLookupComboBox>(this, this, nome);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetListSource(fonte);
    // The voucher field stores CODIGO while the drop-down shows TIPO, so both columns must stay in
    // the lookup selections.
    c->SetKeyField("CODIGO");
    c->SetListField("TIPO");
    c->SetBounds(12, y + 16, 320, 22);
    y += 42;
    return c;
  };
  DBEFornecedorCNPJ = edit("DBEFornecedorCNPJ", "CNPJ Fornecedor", "FORNECEDOR_CNPJ");
  DBENumComprovante = edit("DBENumComprovante", "Número Comprovante", "NUM_COMPROVANTE");
  DBEResponsavelCNPJ = edit("DBEResponsavelCNPJ", "CNPJ Responsável Pagamento", "RESPONSAVEL_CNPJ");
  DBEValor = edit("DBEValor", "Valor Vale Pedágio", "VALOR");
  DBLKTipo = combo("DBLKTipo", "Tipo", "TIPO", DS_ViewTipo);
  DBLKCombinacaoVeicular = combo("DBLKCombinacaoVeicular", "Combinação Veicular", "COMBINACAO_VEICULAR",
                                 DS_ViewCombinacaoVeicular);
  FirstTabField = DBEFornecedorCNPJ;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  ReabreDataSet(Q_ViewTipo);
  ReabreDataSet(Q_ViewCombinacaoVeicular);
}
