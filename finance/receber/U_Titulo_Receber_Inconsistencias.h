#pragma once
// The messages recorded for the current title of the receivables list when its slip
// could not be made, in the order they were recorded.
#include "C_DetailGrid7.h"

#include <cxGrid.h>

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
public:
  explicit TF_Titulo_Receber_Inconsistencias(TComponent *AOwner);
  TQuery *Q_Inconsistencias;
  TDataSource *DS_Inconsistencias;
  TcxGrid *grd_Inconsistencias;
  TcxGridDBTableView *view_Inconsistencias;
  void FormShow(TComponent *Sender);
};
