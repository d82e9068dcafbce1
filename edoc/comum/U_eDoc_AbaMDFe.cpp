/*
 * Builds the manifest grid of the MDF-e tab and turns its ticked rows into an opened query.
 * GradeMDFe names the columns by field, and SelecaoMDFe finds "SEL" and "ID_MDFE" by those same
 * names, so the two must change together. The ticks reach the selection query through key list 1.
 */
#include "U_eDoc_AbaMDFe.h"

#include "DBTables.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "cxGrid.h"

#include <utility>

void FormatosMDFe(TDataSet *Manifestos) {
  // FindField returns null for an absent column, so a query without these totals is simply left
  // unformatted.
  if (auto *f = Manifestos->FindField("TOTAL_VALOR_MERCADORIA_TRANSP")) f->SetDisplayFormat("#,0.00");
  if (auto *f = Manifestos->FindField("TOTAL_QUANTIDADE_DOC")) f->SetDisplayFormat("#,0");
}

TcxGridDBTableView *GradeMDFe(TComponent *Dono, TWinControl *Aba, TQuery *Manifestos, TDataSource *&Fonte) {
  Fonte = NovaFonteEdoc(Dono, "DS_MDFe", Manifestos);
  auto *Grade = CreateControl<TcxGridDBTableView>(Dono, Aba, "cxGridDBTVMDFe");
  Grade->SetAlign(alClient);
  Grade->SetDataSource(Fonte);
  // The tick column holds "1" when ticked and "0" when not; SelecaoMDFe tests for that "1".
  Grade->CreateColumn("cxGridDBTVMDFeSEL", "SEL", "", 24)->SetCheckBox("1", "0");
  const std::pair<const char *, const char *> colunas[] = {
      {"MODELO", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_MDFE", "Documento"}, {"ID_MDFE", "MDFe"},
      {"DESCRICAO_SITUACAO", "Situação"}, {"MODO", "Modo"}, {"DESCRICAO_TIPO_EMITENTE", "Tipo MDFe"},
      {"EMITENTE_ID_ENTIDADE", "EMITENTE_ID_ENTIDADE"}, {"EMITENTE_RAZAO_SOCIAL", "Emitente"},
      {"VEICULO1_PLACA", "Placa"}, {"DATA_EMISSAO", "Emissão"}, {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga"},
      {"USUARIO_CRIACAO", "Usuário Criação"}, {"TOTAL_QUANTIDADE_DOC", "Qtd Doc."},
      {"USUARIO_CANCELAMENTO", "Usuário Cancelamento"}, {"DATA_CANCELAMENTO", "Data Cancelamento"},
      {"CHAVE_ACESSO", "Chave Acesso"}};
  for (const auto &[campo, titulo] : colunas) {
    const QString c(campo);
    Grade->CreateColumn("cxGridDBTVMDFe" + c, c, titulo,
                        c == "CHAVE_ACESSO" ? 320 : c == "EMITENTE_RAZAO_SOCIAL" ? 220 : 80);
  }
  // The ids are hidden but must remain as columns, because SelecaoMDFe reads ID_MDFE from the
  // grid.
  for (const char *oculta : {"ID_MDFE", "EMITENTE_ID_ENTIDADE"}) Grade->ColumnByFieldName(oculta)->SetVisible(false);
  return Grade;
}

// The list is emptied first, so ticks of an earlier call do not linger, and the query is closed
// and opened after the list is filled, so that it runs again with the new keys. With nothing
// ticked, no key is added and the query is still opened.
TQuery *SelecaoMDFe(TcxGridDBTableView *Grade, TQuery *Selecionado) {
  LimpaClausulaIn(1);
  TColumn *sel = Grade->ColumnByFieldName("SEL"), *id = Grade->ColumnByFieldName("ID_MDFE");
  for (int row = 0; row < Grade->RowCount(); ++row)
    if (Grade->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, Grade->RowValue(row, id).toDouble());
  Selecionado->Close();
  Selecionado->Open();
  return Selecionado;
}
