#pragma once
// "Detalhes Item": one cattle item of a return note, bound to the editor's DS_Item_Gado:
// description, unit, ICMS and IPI situations and the CFOP of its paired stand-alone item;
// quantity and unit price only with the value right. Saving also writes the paired item.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisGadoItensDetalhe : public TF_DetailGrid5 {
public:
  TF_NotasFiscaisGadoItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor);

  TDBEdit *DBEdit4, *DBEdit6, *DBEdit11, *DBEdit5, *DBEdit3, *DBEdit7, *DBEdit25, *DBEdit1, *DBEdit2;
  TDBText *DBTextUnidade, *DBTextSituacaoICMS, *DBTextSituacaoIPI, *DBTextNatureza;
  TSpeedButton *b_unidade, *b_situacao_ICMS, *b_situacao_IPI, *SpeedButton1;
  TQuery *Q_UF;

  void FormShow(TComponent *Sender) override;
  void DBEdit11Exit(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  void DBEdit25Exit(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void DBEdit2Exit(TComponent *Sender);

private:
  TF_NotasFiscaisDetalhe *editor;
  QString UfDestinatario(const QVariant &Nota);
};

extern TF_NotasFiscaisGadoItensDetalhe *F_NotasFiscaisGadoItensDetalhe;
