#pragma once
// "Detalhes Recebimento": the titles staged on the settlement screen ("Origem") replaced by
// new titles of the same customer and the same total ("Destino"). Each new title is written
// when saved in its form; OK ties them to the origins (the conversion, one item per origin
// and per new title, the origins' settlement rows) all at once, Cancela deletes them again.
// A new title's promissory note prints from here.
#include "C_Filter.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

class TF_Recebimento_Titulo_Conversao : public TFilter {
public:
  explicit TF_Recebimento_Titulo_Conversao(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Conversao() override;

  // The amount proposed for the next new title.
  double valor_novo_titulo = 0;

  TLabel *lbCliente, *lbTotalTitulo;
  TGroupBox *GroupBox_Origem, *GroupBox_Destino;
  TDBGrid *DBGrid1, *DBGrid2;
  TDBText *DBText1;
  TSpeedButton *b_exclui_origem, *b_adiciona, *b_modifica, *b_exclui, *B_Imprime;
  TPopupMenu *PopupMenu1, *PopupMenu2;
  TMenuItem *Exclui1, *Adiciona1, *Modifica1, *Exclui2;
  TQuery *Q_Total, *Q_Titulo_Destino;
  TUpdateSQL *Upd_Titulo_Destino;
  TDataSource *DS_Total, *DS_Titulo_Destino;

  void FormCreate(TComponent *Sender);
  void FormDestroy(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  void b_exclui_origemClick(TComponent *Sender);
  void b_adicionaClick(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  void Total_Titulo();
  void Q_TotalAfterOpen(TDataSet *DataSet);
  void Q_Titulo_DestinoAfterOpen(TDataSet *DataSet);
  void Q_Titulo_DestinoBeforeInsert(TDataSet *DataSet);
  void Q_Titulo_DestinoAfterInsert(TDataSet *DataSet);
  void Q_Titulo_DestinoBeforePost(TDataSet *DataSet);
  void B_OKClick(TComponent *Sender) override;
  void B_CancelaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender);
  // Deletes the new titles written in this dialog; a failure keeps them and is raised.
  void Cancelar_Operacao();

private:
  double SomaDestino();
  // OK or Cancela done: closing asks nothing more.
  bool encerrado = false;
};

extern TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao;
