#pragma once
// "Detalhes Recebimento": the titles staged on the settlement screen settled by post-dated
// cheques. The clerk adjusts the titles, chooses the account the cheques go into and enters
// the cheques (several for one title, one for several titles). OK, when the cheques add up
// to the total to receive, writes one cheque settlement row per title linked to every
// cheque; the cheques, the rows and the links are written together or not at all.
#include "C_Filter.h"
#include "U_Recebimento_Titulo.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

#include <memory>

class TF_Recebimento_Titulo_Cheque : public TFilter {
public:
  explicit TF_Recebimento_Titulo_Cheque(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Cheque() override;

  QString operacao;         // of the cheque detail: "N" adding a cheque, "A" modifying one
  QString operacao_cheque;  // of this dialog: "N"

  TGroupBox *GroupBox1, *GroupBox2;
  TDBGrid *DBGrid1, *DBGrid2;
  TPopupMenu *PopupMenu1, *PopupMenu2;
  TMenuItem *Modifica1, *Exclui1, *Adiciona1, *Modifica2, *Exclui2;
  TSpeedButton *b_modifica, *b_exclui, *b_conta, *SpeedButton1, *SpeedButton2, *SpeedButton3;
  TDBText *DBText1;
  TEdit *Edit3;
  TLabel *Label12, *Label6, *Label22, *Label16, *Label11, *lbTotalCheque;
  TQuery *Q_Total, *Q_Sequence;
  TDataSource *DS_Total;

  void FormCreate(TComponent *Sender);
  void FormShow(TComponent *Sender);
  void FormClose(TComponent *Sender, TCloseAction &Action);
  void SpeedButton1Click(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void SpeedButton3Click(TComponent *Sender);
  void b_modificaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);
  void b_contaClick(TComponent *Sender);
  // A sender shows the message of a refusal; without one the check is silent.
  void Edit3Exit(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
  void B_CancelaClick(TComponent *Sender) override;
  void Valor_Total_Cheque();
  void Cancelar_Operacao();

private:
  // What this dialog writes, from its show to its OK: the cheques as they are saved, the
  // titles' changes, the settlement rows and links.
  std::unique_ptr<TF_Recebimento_Titulo::TGravacao> trabalho;
  void IniciaTrabalho();
  void RegraUmCheque();
};

extern TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque;
