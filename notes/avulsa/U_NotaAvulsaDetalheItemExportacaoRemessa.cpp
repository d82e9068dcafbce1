/*
 * Edits the link between an export item and a remittance note of its lot, directly on the item
 * form's query. FormShow remembers the note the row came with; choosing a note in the search, or
 * leaving the note field, runs DBEditnotaExit, which copies the note's data and the lot's balance
 * into the row. ValidaVinculo compares the exported quantity with that copied balance, so it
 * depends on the copy having been made.
 */
#include "U_NotaAvulsaDetalheItemExportacaoRemessa.h"

#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"
#include "U_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "C_PesquisaGlobal5.h"

#include <Dialogs.h>

TF_NotaAvulsaDetalheItemExportacaoRemessa *F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;

TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(TF_Nota_Avulsa_Detalhe_Item *AOwner)
    : TF_DetailGrid5(AOwner), item(AOwner) {
  SetName("F_NotaAvulsaDetalheItemExportacaoRemessa");
  const TVinculoExportacao v = MontaVinculoExportacao(this, item->ds_ItemExportacaoSaida, "Chave Nota de Saída", "SEQUENCIAL_NOTA_SAIDA",
                                                      {{"Nota de Saída", "NOTA_SAIDA"}, {"Série", "SERIE"},
                                                       {"Data Emissão", "DATA_EMISSAO"}, {"Cliente", "CLIENTE"}});
  DBEditRE = v.re;
  DBEditnota = v.nota;
  DBEditqtd = v.quantidade;
  btnNE = v.lupa;
  btnNE->OnClick = [this](TComponent *s) { btnNEClick(s); };
  DBEditnota->OnExit = [this](TComponent *s) { DBEditnotaExit(s); };
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // The starting value that DBEditnotaExit compares with, to tell a changed note from an untouched
  // one.
  vOldSequencialNotaSaida = item->Q_ItemExportacaoSaida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
}

namespace {
// The authorised remittances of an export lot whose NF-e no export link names yet, with what
// of their materials the lot still holds.
QString RemessasComSaldo(const QString &Cfops, const QString &Filtro) {
  // Cfops and Filtro are pasted into the text. Cfops needs at least one value, since Oracle
  // rejects an empty IN list, and Filtro must begin with AND and end with a line break, or its
  // last parameter would run into GROUP BY.
  return "SELECT * FROM (SELECT N.SEQUENCIAL_NOTA_SAIDA \"Chave\", N.DATA_EMISSAO \"Data Emissão\", N.ESPECIE \"Espécie\",\n"
         "  N.SERIE \"Série\", NF.NUMERO \"Documento\", NF.DESTINATARIO \"Cliente\",\n"
         "  SUM(KOVRA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(N.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_MATERIAL, 0)) \"Qtde Lote\",\n"
         "  I.UNIDADE_MEDIDA \"Unidade Medida\"\n"
         "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_NFE.NOTA_FISCAL NF, KOVRA_NFE.ITEM_NOTA I\n"
         "WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NF.SITUACAO = 'A' AND I.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
         "  AND TRUNC(I.CFOP) IN (" + Cfops + ")\n"
         "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO L WHERE L.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
         "  AND KOVRA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(N.SEQUENCIAL_NOTA_SAIDA, I.CODIGO_MATERIAL, 0) > 0\n" +
         Filtro +
         "GROUP BY N.SEQUENCIAL_NOTA_SAIDA, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, NF.NUMERO, NF.DESTINATARIO, I.UNIDADE_MEDIDA) X";
}
}  // namespace

void TF_NotaAvulsaDetalheItemExportacaoRemessa::btnNEClick(TComponent *) {
  QVariant codigo;
  F_PesquisaGlobal5->Open(RemessasComSaldo(item->RetornaCfopsRemessaFormacaoLote(), {}) + " ORDER BY \"Data Emissão\" DESC", 1, codigo);
  // Without a chosen note the link row stays as it was.
  if (codigo.isNull()) return;
  item->Q_ItemExportacaoSaida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(codigo);
  // Setting the field from code does not make the edit lose focus, so the exit handler is called
  // by hand to copy the note's data.
  DBEditnotaExit(DBEditnota);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditnotaExit(TComponent *) {
  TQuery *l = item->Q_ItemExportacaoSaida;
  // Pairs a field of the link row with a column alias of RemessasComSaldo; renaming an alias there
  // means changing it here too.
  const std::pair<const char *, const char *> copia[] = {
      {"NOTA_SAIDA", "Documento"}, {"DATA_EMISSAO", "Data Emissão"}, {"SERIE", "Série"}, {"CLIENTE", "Cliente"}, {"QUANTIDADE_LOTE", "Qtde Lote"}};
  if (l->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull()) {
    // With the note removed, the data copied from it goes as well, so the row does not keep the
    // former note's number or balance.
    for (const auto &c : copia) l->FieldByName(c.first)->Clear();
    return;
  }
  // The row's original note is not looked up again: once its link is stored, the NOT EXISTS in
  // RemessasComSaldo would leave it out and the clerk would be refused over a note that did not
  // change.
  if (l->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value() == vOldSequencialNotaSaida) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // the lot of the link's own material: what the link may take
  q.SQL()->SetText(RemessasComSaldo(item->RetornaCfopsRemessaFormacaoLote(),
                                    "  AND N.SEQUENCIAL_NOTA_SAIDA = :nota AND I.CODIGO_MATERIAL = :material\n"));
  q.ParamByName("nota")->SetValue(l->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.ParamByName("material")->SetValue(l->FieldByName("CODIGO_MATERIAL")->Value());
  q.Open();
  // The copy below reads the found row, so it relies on RecusaNota not returning.
  if (q.IsEmpty())
    RecusaNota("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!", DBEditnota,
               mtWarning);
  for (const auto &[campo, coluna] : copia) l->FieldByName(campo)->SetValue(q.FieldByName(coluna)->Value());
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::ValidaVinculo() {
  TQuery *l = item->Q_ItemExportacaoSaida;
  ValidaVinculoExportacao(l, DBEditRE, DBEditqtd);
  // Equal quantities pass: with 10 in the lot, exporting 10 is accepted and 12 is refused. An
  // empty lot quantity reads as 0, so a positive export is then refused.
  if (l->FieldByName("QUANTIDADE_LOTE")->AsFloat() < l->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat())
    RecusaNota("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!", DBEditqtd);
}
