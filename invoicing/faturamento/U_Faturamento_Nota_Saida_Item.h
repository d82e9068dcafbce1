#pragma once
// One item of the note being edited, with its weighings (the weighed boxes or pieces).
// The item is the current row of the editor's item list, saved by the base's save in one
// transaction; each weighing is stored as it is posted, and the note's net weight then
// follows the weighings stored.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TDBGrid;
class TDataSource;
class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
public:
  // Its owner is the editor whose item list it edits.
  explicit TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida *AOwner);

  TDataSource *DS_Item, *DS_Lote;
  TDBEdit *DBEdit_Produto, *DBEdit_Quantidade, *DBEdit_ValorUnitario, *DBEdit_Desconto, *DBEdit_Peso;
  TDBText *DBText_Descricao, *DBText_ValorPauta, *DBText_ValorTotal;
  TLabel *Label_Desconto, *Label_Percentual;
  TDBRadioGroup *DBRadio_TipoUnidade;  // "Peso" 'P' (0), "Unidade" 'U' (1)
  TGroupBox *GroupBox_Pesagens;
  TDBGrid *DBGrid_Lotes;
  TSpeedButton *b_AdicionaLote, *b_ModificaLote, *b_ExcluiLote;
  TPopupMenu *PopupLotes;
  TMenuItem *AdicionaLote1, *ExcluiLote1;
  TQuery *Q_Item_Lote;
  TUpdateSQL *UpdateLote;

  // The editor's item list in use (the packing companies' variant or the other).
  TQuery *Itens = nullptr;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_NovoClick(TComponent *Sender) override;

  // The item's total from quantity or weight, unit value and discount, to the even cent.
  void Valor_Total();
  // The stored weighings against the item's quantity: their count for items by unit,
  // their weight otherwise. False, with the message shown, when they differ.
  bool Verifica_Pesagens();
  void b_AdicionaLoteClick(TComponent *Sender);
  void b_ModificaLoteClick(TComponent *Sender);
  void b_ExcluiLoteClick(TComponent *Sender);
  // F3 in "Produto".
  void PesquisaProduto();

private:
  TF_Faturamento_Nota_Saida *editor;
  void AbreLotes();
  void AntesDeGravar(TDataSet *DataSet);
};

// The total of Q × U less D %, or of the weight when FRIG items are charged by weight,
// rounded to the cent with halves to the even cent.
double ValorTotalItem(bool Frig, const QString &TipoUnidade, int Escolha, double Quantidade, double Peso,
                      double ValorUnitario, double Desconto);
