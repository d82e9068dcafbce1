/*
 * Lists the recorded changes of one outbound note in a read-only grid. The constructor builds the
 * query, its data source and the columns by hand; each show reopens the query, and the hook run
 * before opening binds the note number set by the caller. That number must therefore be in place
 * before the form is shown.
 */
#include "U_HistoricoAlteracaoNFSaida.h"

TF_HistoricoAlteracaoNFSaida *F_HistoricoAlteracaoNFSaida = nullptr;

TF_HistoricoAlteracaoNFSaida::TF_HistoricoAlteracaoNFSaida(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_HistoricoAlteracaoNFSaida");
  SetCaption("Histórico de alterações Efetuadas...");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 940, 420);
  Q_Historico = new TQuery(this);
  Q_Historico->SetName("Q_Historico");
  Q_Historico->SetDatabaseName("Data_Base");
  // The field name and both values are cut to their first 255 characters, so the grid shows only
  // the start of a longer value. The inner ORDER BY lists the changes from oldest to newest.
  Q_Historico->SQL()->SetText(
      "SELECT /*PRG #6751*/ V.* FROM (\n"
      "  SELECT DATA, USUARIO, NOME_TABELA, SUBSTR(NOME_CAMPO, 1, 255) NOME_CAMPO,\n"
      "         SUBSTR(VALOR_ANTERIOR, 1, 255) VALOR_ANTERIOR, SUBSTR(VALOR_NOVO, 1, 255) VALOR_NOVO\n"
      "    FROM KOVRA_MAT.HISTORICO_ALTERACAO_NF_SAIDA\n"
      "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "   ORDER BY DATA, NOME_TABELA, NOME_CAMPO) V");
  dsHistorico = new TDataSource(this);
  dsHistorico->SetName("dsHistorico");
  dsHistorico->SetDataSet(Q_Historico);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(dsHistorico);
  DBGrid1->SetReadOnly(true);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  struct TColunaHistorico {
    const char *campo, *titulo;
    int largura;
  };
  static const TColunaHistorico colunas[] = {
      {"DATA", "Data", 150},         {"USUARIO", "Usuário", 110},
      {"NOME_TABELA", "Tabela", 160}, {"NOME_CAMPO", "Campo", 160},
      {"VALOR_ANTERIOR", "Valor Anterior", 150}, {"VALOR_NOVO", "Valor Novo", 150}};
  for (const TColunaHistorico &c : colunas)
    DBGrid1->AddColumn(c.campo, c.titulo, c.largura)->Title()->SetAlignment(taCenter);
  Q_Historico->BeforeOpen = [this](TDataSet *d) { Q_HistoricoBeforeOpen(d); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { DBGrid1TitleClick(c); };
}

void TF_HistoricoAlteracaoNFSaida::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes a second show query again; Open on a dataset already active would do
  // nothing and leave the earlier note's rows.
  Q_Historico->Close();
  Q_Historico->Open();
}

void TF_HistoricoAlteracaoNFSaida::Q_HistoricoBeforeOpen(TDataSet *) {
  Q_Historico->ParamByName("sequencial_nota_saida")->SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFSaida::DBGrid1TitleClick(TColumn *Column) {
  OrdenaColunaPorMarcadores(Column, TVarianteMarcadores::EntryGrid5);
}
