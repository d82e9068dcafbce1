#pragma once
// The agronomic prescriptions issued for the notes of key list 1, chosen for printing.
#include "C_FormKit.h"

#include <DBTables.h>

class TDBGrid;
class TDataSource;
class TF_Nota_Faturada;

class TF_Receituarios : public TForm {
public:
  // Its owner is the browser that lists and prints the prescriptions.
  explicit TF_Receituarios(TF_Nota_Faturada *AOwner);
  TToolBarPadrao Barra;
  TSpeedButton *b_Selecionar, *b_Imprimir, *B_Sair;
  TPopupMenu *PopupMenu1;
  TMenuItem *SelecionarTodos1, *Imprimir1;
  TQuery *Q_ReceituarioB;
  TDataSource *DS_ReceituarioB;
  TDBGrid *DBGrid1;
  void b_SelecionarClick(TComponent *Sender);
  void b_ImprimirClick(TComponent *Sender);

private:
  TF_Nota_Faturada *browser;
};

// The prescriptions issued, with everything the form prints; Filtro selects them.
QString ReceituariosEmitidos(const QString &Filtro);
