#pragma once
// The dashboard's drill-down: the billing date's outbound documents of one
// category; "Exibir Notas" makes the invoicing screen list exactly their load
// lists.
#include <DBGrids.h>

#include <QDate>

#include "C_Consult_Form5.h"

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
 public:
  explicit TF_DocumentosInconsistentes(TComponent *AOwner);
  TQuery *Q_DocumentosInconsistentes;
  TDataSource *DS_DocumentosInconsistentes;
  TDBGrid *DBGrid1;

  // Switches on the criteria of the dashboard tile (0 Autorizadas … 7
  // Canceladas, in the dashboard's order) and opens the list; false when it is
  // empty.
  bool Abre(int Painel, const QDate &DataFaturamento, double CodigoEmpresa);
  void B_LocalizaClick(TComponent *Sender) override;
};
