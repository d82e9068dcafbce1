/*
 * Builds the ICMS tab for an item form and holds two row calculations that go with it. CriaAbaIcms
 * stores the controls it makes through the references in c, so the calling form finds them in its
 * own members and can wire further events once the call returns. CalculaIcmsItem and
 * LimpaIcmsMonofasico work on the dataset row alone and touch no control.
 */
#include "U_NotasFiscaisAbaIcms.h"

#include "U_NotasFiscaisDetalhe.h"
#include "U_ImpostoItem.h"

void CriaAbaIcms(TForm *Form, TTabSheet *Aba, TDataSource *Fonte, const TColunasAbaIcms &Colunas,
                 const TEventosAbaIcms &Eventos, const TControlesAbaIcms &c) {
  const auto edit = EditsDoItem(Form, Fonte);
  c.situacao = edit(Aba, "DBEditSituacao", "Situação Tributária", "CODIGO_SITUACAO_TRIBUTARIA", 8, 20, 50, 200);
  c.lupaSituacao = CriaLupaDetalhe(Form, Aba, "b_situacao", c.situacao);
  c.descricaoSituacao =
      CriaTextoDetalhe(Form, Aba, "DBTextSituacao", Fonte, "DESCRICAO_SITUACAO_ICMS", 88, 20, Colunas.larguraDescricao);
  // the base's caption is wide enough for the single-phase one
  c.base = edit(Aba, "DBEditBase", "Base Cálculo", "BASE_CALCULO_ICMS", 8, 64, 100, 136);
  c.aliquota = edit(Aba, "DBEditAliquota", "Aliq. %", "ALIQUOTA_ICMS_NFE", 150, 64, 60, 90);
  c.reducao = edit(Aba, "DBEditReducao", "Redução %", Colunas.reducao, 244, 64, 60);
  c.diferido = edit(Aba, "DBEditDiferido", "Diferido %", "ICMS_DIFERIDO", 362, 64, 60);
  c.valor = edit(Aba, "DBEditValorIcms", "Valor Imposto", "VALOR_ICMS_NFE", 480, 64, 100);
  c.desoneracao = CriaCamposDesoneracao(Form, Aba, Fonte, Colunas.desoneracao, Eventos.CalculaDesoneracao);
  c.baseSt = edit(Aba, "DBEditBaseSt", "Base ICMS ST", "BASE_CALCULO_ICMS_ST", 8, 118, 100);
  c.aliquotaSt = edit(Aba, "DBEditAliquotaSt", "Aliq. ST %", "ALIQUOTA_ICMS_ST", 126, 118, 60);
  c.reducaoSt = edit(Aba, "DBEditReducaoSt", "Redução ST %", Colunas.reducaoSt, 244, 118, 60);
  c.valorSt = edit(Aba, "DBEditValorSt", "Valor ICMS ST", "VALOR_ICMS_ST", 362, 118, 100);
  // The handlers copy Eventos, because they run long after the parameter is gone. The string
  // behind SituacaoAnterior is still shared by pointer and must live as long as these edits.
  c.situacao->OnEnter = [Eventos](TComponent *) {
    *Eventos.SituacaoAnterior = Eventos.Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  };
  c.situacao->OnExit = [Eventos](TComponent *) { Eventos.SituacaoExit(); };
}

void CalculaIcmsItem(TDataSet *Item) {
  // A row that is only being browsed is left as it is, so callers need not test the state first.
  if (Item->State() != dsEdit && Item->State() != dsInsert) return;
  const auto campo = [Item](const char *nome) { return Item->FieldByName(nome)->AsFloat(); };
  Item->FieldByName("VALOR_ICMS_NFE")
      ->SetAsFloat(ValorIcmsItem(campo("ALIQUOTA_ICMS_NFE"), campo("BASE_CALCULO_ICMS"), campo("ICMS_DIFERIDO")));
}

// Writes without testing the state, so the row must already be in edit or insert.
void LimpaIcmsMonofasico(TDataSet *Item) {
  for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                        "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
    Item->FieldByName(c)->SetAsFloat(0);
  Item->FieldByName("MOTREDADREM")->SetAsInteger(9);
}
