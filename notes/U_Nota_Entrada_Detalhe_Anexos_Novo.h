#pragma once
// "Detalhes Anexos": a file attached to the incoming invoice the header edits (its
// Q_NotaEntradaAnexos is the main table). The row keeps the file's name part only; the
// bytes are stored inside the save's transaction, after the row.
#include "C_DetailGrid5.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <Dialogs.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
public:
  explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TF_Nota_Entrada_Detalhe_Novo *Header);

  TDBEdit *edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton *B_Anexo;
  TOpenDialog *OpenDialog1;
  TDBMemo *edtDescricao;  // DESCRICAO
  QString arquivoAnexado;  // the file chosen in this opening, empty when none

  void FormShow(TComponent *Sender) override;
  void Novo() override;
  void B_AnexoClick(TComponent *Sender);
  // The chosen file's bytes on the saved row; an unreadable or too large file raises.
  void GravaArquivo();

private:
  TF_Nota_Entrada_Detalhe_Novo *Cabecalho;
};

extern TF_Nota_Entrada_Detalhe_Anexos_Novo *F_Nota_Entrada_Detalhe_Anexos_Novo;
