#pragma once
// A file attached to a payable title: its name and description on the detail's attachment
// rows (F_Titulo_Pagar_Detalhe->Q_TituloPagarAnexos); the bytes are stored after the row,
// in the same save.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <Dialogs.h>

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent *AOwner);

  TDBEdit *edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton *B_Anexo;
  TOpenDialog *OpenDialog1;
  TDBMemo *edtDescricao;
  QString arquivoAnexado;  // the file picked in this opening, empty when none

  void FormShow(TComponent *Sender) override;
  void Novo() override;
  void Grava() override;
  void B_AnexoClick(TComponent *Sender);
  // The picked file's bytes on the saved row.
  void GravaArquivo();
};

extern TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos;
