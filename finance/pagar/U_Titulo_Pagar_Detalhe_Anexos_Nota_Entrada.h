#pragma once
// The attachments of one incoming note and of its payable titles, read-only; a click on a
// file opens it as the title's own attachments open. Made for one showing.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent *AOwner);

  TQuery *Q_NotaEntradaAnexos;
  TDataSource *DS_NotaEntradaAnexos;
  TDBGrid *DBGrid1;

  void Abre(double SequencialNotaEntrada);
  // The current row's file opened; its path, or empty when refused.
  QString AbreArquivo();
};

// The note's attachments in the viewer, or the warning that it has none.
void MostraAnexosNotaEntrada(TComponent *Dono, double SequencialNotaEntrada);
