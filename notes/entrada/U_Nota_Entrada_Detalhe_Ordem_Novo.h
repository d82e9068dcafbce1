#pragma once
// "Detalhes Ordem Compra": links one purchase order to the incoming invoice the header
// edits (its Q_Ordem_Compra_Entregue is the main table), generates the invoice's items from
// it and rolls the linked orders' totals up into the invoice.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

// The suppliers an order of the invoice may come from: the invoice supplier's group (same
// tax number, same head office, its head office, its branches), :FORNECEDOR being the
// head office's tax number when the invoice has one, else the supplier's.
extern const char *const FornecedoresDaNota;
// That :FORNECEDOR of the invoice record.
QString FornecedorDaNota(TDataSet *Nota);
// The order's payment terms: the quoted condition of its supplier, else the order's own.
extern const char *const PrazoPagamentoOrdem;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(TF_Nota_Entrada_Detalhe_Novo *Header);

  TDBEdit *edtNumeroOrdem;  // NUMERO_ORDEM
  TSpeedButton *b_ordem;
  TLabel *lblEmissao, *lblProcesso, *lblValor;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void b_ordemClick(TComponent *Sender);
  // The typed order looked up among the open orders of the invoice's supplier.
  void VerificaOrdem();
  // The order's items added to the invoice by the database, then the totals rolled up.
  void GeraItemEntrada();
  void atualizaDados();

private:
  void ExecutaGeracao(double Nota, double Ano, double Ordem);
  void LimpaRotulos();
  TF_Nota_Entrada_Detalhe_Novo *Cabecalho;
};

extern TF_Nota_Entrada_Detalhe_Ordem_Novo *F_Nota_Entrada_Detalhe_Ordem_Novo;
