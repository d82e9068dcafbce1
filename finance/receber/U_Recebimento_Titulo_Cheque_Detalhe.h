#pragma once
// "Detalhe Recebimento Cheque": one post-dated cheque of a cheque settlement, a row of the
// settlement screen's cheque list. Its bank, agency, account and number come from the
// cheque's CMC-7 line: read by a serial reader (the workstation's reader settings), typed
// by a reader that acts as a keyboard into the barcode field, or typed by hand after
// "Código Barra"; without a reader they are typed one by one.
#include "C_DetailGrid2.h"

#include <CPort.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Recebimento_Titulo_Cheque_Detalhe(TComponent *AOwner);
  ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

  int utiliza_leitor_cheque = 0;
  bool mostra_valor = false;  // a new cheque is proposed with the whole amount
  QString Tipo_Leitor;        // "S" serial reader, "L" keyboard reader, else none

  TDBEdit *DBEdit1, *DBEdit7, *DBEdit2, *DBEdit3, *DBEdit9, *DBEdit5, *DBEdit12, *DBEdit4;
  TDBText *DBText1, *DBText2, *DBText3, *DBText4, *DBText15;
  TDBDateEdit *DBDateEdit1, *DBDateEdit2;
  TLabel *Label11, *Label6;
  TSpeedButton *b_banco, *B_Especie, *B_CodigoBarra, *B_Porta;
  TComPort *ComPort;
  TComDataPacket *ComDataPacket1;
  TComLed *ComLed1;
  TQuery *Q_ParametroPerifericos;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void ConfiguraLeitor();
  // The CMC-7 line without its separators split into bank, agency, cheque number and account.
  void ComDataPacket1Packet(TComponent *Sender, const QString &Str);
  void DBEdit4Exit(TComponent *Sender);
  void B_CodigoBarraClick(TComponent *Sender);
  void B_PortaClick(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void b_bancoClick(TComponent *Sender);
  void B_EspecieClick(TComponent *Sender);
  void DBEdit12Exit(TComponent *Sender);
  void DBDateEdit1Exit(TComponent *Sender);
  void DBDateEdit2Exit(TComponent *Sender);

private:
  // The code's fields set from its cleaned text; false (the clerk told) when they cannot be.
  bool AplicaCodigo(const QString &Codigo);
  bool NovoCheque() const;
  TField *Campo(const char *Nome);
  // The checks a save of the cheque passes: a code of 30 characters, a due date from today.
  void Confere();
  void Habilita(TWinControl *Edit, bool Editavel);
};

extern TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe;
