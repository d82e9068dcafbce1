#pragma once
// The supplier's advance and contract titles still open, offered to the incoming invoice
// being given its titles: "Adiciona no Vencimento" attaches the selected settled ones to the
// note (the database then counts them among the note's due dates), all of them or none.
#include "C_Form.h"

#include <DBGrids.h>
#include <DBTables.h>

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
public:
  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent *AOwner);

  // :CGC_FORNECEDOR (the note supplier's CNPJ), :CODIGO_EMPRESA (the note's company).
  TQuery *Q_Titulo_Adiantamento;
  TDataSource *DS_Titulo_Adiantamento;
  TDBGrid *DBGrid1;  // several rows may be selected; a title click sorts
  TSpeedButton *b_Adiciona;

  // Set by the caller: the note the titles go to and the note's title list, reopened after
  // an attachment.
  double vSequencialNotaEntrada = 0;
  TQuery *Q_Titulo_Pagar = nullptr;

  // Sets the list's values for the supplier and company, so that a flow may read it ahead.
  void Prepara(const QString &CGCFornecedor, double CodigoEmpresa);
  // Opens the list on the supplier and company; true when it has a row.
  bool Abre(const QString &CGCFornecedor, double CodigoEmpresa);
  void FormShow(TComponent *Sender) override;
  // Every selected title must be settled; then all are attached in one transaction and the
  // lists reopen. The dialog stays open.
  void b_AdicionaClick(TComponent *Sender);

private:
  QString cgc;
  double empresa = 0;
};

extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento *F_Nota_Entrada_Detalhe_Titulo_Adiantamento;
