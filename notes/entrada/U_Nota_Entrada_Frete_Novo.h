#pragma once
// "Rateio de Frete": one goods note (an incoming invoice of the same company) whose freight
// the invoice the header edits carries; the header's Q_Frete_Nota is the main table.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Frete_Novo(TF_Nota_Entrada_Detalhe_Novo *Header);

  TDBEdit *edtFornecedor, *edtNotaEntrada;
  TSpeedButton *b_fornecedor, *b_nota;
  TDBText *dbRazaoSocial;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void b_fornecedorClick(TComponent *Sender);
  void edtFornecedorExit(TComponent *Sender);
  void b_notaClick(TComponent *Sender);
  // The typed number resolved into the goods note's key; several notes of that number
  // let the clerk pick one.
  void ObtemSequencialNota();

private:
  TF_Nota_Entrada_Detalhe_Novo *Cabecalho;
};

extern TF_Nota_Entrada_Frete_Novo *F_Nota_Entrada_Frete_Novo;
