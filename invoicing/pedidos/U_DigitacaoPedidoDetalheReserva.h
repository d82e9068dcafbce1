#pragma once
// What the two reservation dialogs of an order item share: the candidates of the item's
// product with a tick per row, the search over them, ticking all or none, and the one
// transaction that writes the ticked rows under a lock on the item.
#include "C_DetailGrid5.h"

#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheReserva : public TF_DetailGrid5 {
public:
  TF_DigitacaoPedidoDetalheProduto *Produto;
  TPanel *pnlPesquisa;
  TEdit *Word_Search;
  TSpeedButton *B_Pesquisa, *b_SelecionarTodos, *b_DesmarcarTodos;
  TDBGrid *DBGrid1;
  TQuery *Q_Selecao;
  TDataSource *DS_Selecao;
  // The candidates' statement as designed; the search appends its condition to it.
  QString SQL_Original;

  // Reads the candidates again, restricted to those whose key contains the search text.
  void B_PesquisaClick(TComponent *Sender);
  // Ticks (1) or clears (0) every row the grid shows.
  void MarcaSelecao(int Valor);

protected:
  TF_DigitacaoPedidoDetalheReserva(TF_DigitacaoPedidoDetalheProduto *AOwner, const QString &nome,
                                   const QString &titulo, const QString &pesquisa, const QString &sql,
                                   const QString &campoPesquisa);
  void FormKeyPress(TComponent *Sender, QChar &Key) override;
  // Runs `escreve` in one transaction holding the item's row; a box or pallet another
  // item took meanwhile (the database keeps one live reservation of each) refuses the
  // whole batch with `recusa` naming it (%1), and the candidates are read again. `escreve`
  // keeps in `atual` the key of the row it is writing.
  bool Reserva(const QString &recusa, const std::function<void(TQuery *insere, QString &atual)> &escreve);

private:
  QString campoPesquisa;
};
