#pragma once
// The payable titles of one incoming note ("Vencimentos da Nota de Entrada"), read-only:
// the note's own titles without due-date rows and the titles its due-date rows point to.
// Made for one showing and released after it.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form {
public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent *AOwner);

  double pb_Sequencial_Nota_Entrada = 0;
  TQuery *Q_VencimentosNotaEntrada;
  TDataSource *DS_VencimentosNotaEntrada;
  TDBGrid *DBGrid1;

  void FormShow(TComponent *Sender) override;
};

// The titles of a note in their own modal list, when the note is a stored one (key 1 or more).
void MostraVencimentosNotaEntrada(TComponent *Dono, double SequencialNotaEntrada);
