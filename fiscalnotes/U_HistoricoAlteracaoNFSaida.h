#pragma once
// "Histórico de alterações Efetuadas...": the recorded changes of one outbound note (table,
// field, value before and after, when and by whom), as the database wrote them; it changes
// nothing. Its title click sorts by the clicked column.
#include "C_Form5.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_HistoricoAlteracaoNFSaida : public TF_Single_Form5 {
public:
  explicit TF_HistoricoAlteracaoNFSaida(TComponent *AOwner);

  TQuery *Q_Historico;
  TDataSource *dsHistorico;
  TDBGrid *DBGrid1;

  // The note's SEQUENCIAL_NOTA_SAIDA; written before the form is shown.
  double SequencialNota() const { return FSequencialNota; }
  void SetSequencialNota(double Value) { FSequencialNota = Value; }

  void FormShow(TComponent *Sender) override;
  void Q_HistoricoBeforeOpen(TDataSet *DataSet);
  void DBGrid1TitleClick(TColumn *Column);

private:
  double FSequencialNota = 0;
};

extern TF_HistoricoAlteracaoNFSaida *F_HistoricoAlteracaoNFSaida;
