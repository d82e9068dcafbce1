// The IVA tab of a country-5860 company: the ICMS situation read as the "Rubro", the ICMS
// columns as the IVA, "Inciso" and "Casilla" as typed, and the IVA parameters a material
// brings when it is entered.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::RecalculaIVA(bool Base, bool Valor) {
  verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, Base, Valor, false, false, false, false, false,
                    false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtIvaRubroExit() {
  if (!Editando()) return;
  const QString codigo = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  if (codigo.isEmpty()) {
    Item("DESCRICAO_SITUACAO_TRIBUTARIA")->Clear();
    Abort();
  }
  Item("DESCRICAO_SITUACAO_TRIBUTARIA")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", QString(), codigo));
  const bool mudou = codigo != sit_trib_Old;
  MarcaObsLivros(sit_trib_Old, codigo, mudou, !edtIvaAliquota->Enabled());
  const bool recalcula = mudou || edtIvaInciso->CanFocus();
  RecalculaIVA(recalcula, recalcula);
  sit_trib_Old = codigo;
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CarregaParametrosIVA() {
  auto m = NovaConsulta("SELECT IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA FROM KOVRA_MAT.MATERIAL\n"
                        "WHERE CODIGO_MATERIAL = :M AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL\n"
                        "  AND IVA_INCISO IS NOT NULL AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL",
                        {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
  m->Open();
  if (m->IsEmpty()) {
    MessageDlg("ATENÇÃO! \rO Produto informado " + Item("CODIGO_MATERIAL")->AsString() + " - " +
                   Item("NOME_MATERIAL")->AsString() +
                   "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
               mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  Item("CODIGO_NATUREZA_OPERACAO")->SetValue(m->FieldByName("IVA_CODIGO_CFOP")->Value());
  Item("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(m->FieldByName("IVA_RUBRO")->Value());
  Item("IVA_INCISO")->SetValue(m->FieldByName("IVA_INCISO")->Value());
  Item("IVA_CAIXA")->SetValue(m->FieldByName("IVA_CAIXA")->Value());
  Item("ICMS")->SetValue(m->FieldByName("IVA_ALIQUOTA")->Value());
  DBEdit18Exit(this);
  edtIvaRubroExit();
  // The "Rubro" exit computes once with the tax type the item had before it, none for a first
  // item, which takes the rate away; the rate is the material's and its edit is locked, so it
  // is put back and computed under the "Rubro" just stored.
  if (Item("ICMS")->AsFloat() != m->FieldByName("IVA_ALIQUOTA")->AsFloat()) {
    Item("ICMS")->SetValue(m->FieldByName("IVA_ALIQUOTA")->Value());
    RecalculaIVA(true, true);
  }
  for (TControl *c : std::initializer_list<TControl *>{DBEdit18, b_cfop, edtIvaRubro, b_IvaRubro, edtIvaInciso,
                                                             edtIvaCaixa, edtIvaBase, edtIvaAliquota, edtIvaValor}) {
    c->SetEnabled(false);
    c->SetColor(clMenu);
  }
}
