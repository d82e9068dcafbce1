#pragma once
// The open differences the database check found on an incoming invoice: divergences (red)
// and warnings, those the purchasing console attached to an occurrence left out.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>
#include <StdCtrls.h>

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
public:
  explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent *AOwner);
  TQuery *Q_Compra;  // :SEQUENCIAL_NOTA_ENTRADA
  TDataSource *DS_Compra;
  TDBGrid *view_Compra;
  TMemo *mOcorrencia;  // the pop-up of the "Ocorrência" cell's button
  // Opens the list of the note; true when it has a row to show.
  bool AbreDaNota(double SequencialNotaEntrada);
  void FormShow(TComponent *Sender) override;
};
