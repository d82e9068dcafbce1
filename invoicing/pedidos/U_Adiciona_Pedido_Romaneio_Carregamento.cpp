/*
 * Gathers orders ticked in the offered list into a batch and puts that batch on a load list under
 * one common loading position. The add handlers collect the keys, refuse forbidden mixes, create
 * or reopen the load list and hand the batch on to the base class, which writes it. Three things
 * travel between these steps as shared state: clausula_in with the keys as text,
 * sequencial_romaneio with the load list, and existe_romaneio, which decides how positions are
 * written. After the writing, both lists are reopened before the weight and the buttons are
 * updated.
 */
#include "U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include "U_KOVRA.h"

#include <Dialogs.h>

#include <QSet>

TF_AdicionaPedidoRomaneioCarregamento *F_AdicionaPedidoRomaneioCarregamento = nullptr;

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent *AOwner)
    : TF_AdicionaPedidoRomaneio(AOwner, true) {
  SetName("F_AdicionaPedidoRomaneioCarregamento");
  SetCaption("-");
  b_Enviar = b_enviar;
  b_Enviar->SetName("b_Enviar");
  chkMeusPedidos->SetVisible(false);
  vFiltro_digitacao_pedido = "R";
}

// Loads the keys into key list 0 and lets the database return the orders whose category has
// another cost object than the load list. A missing cost object counts as 0 on both sides, so an
// order without one fits a load list without one, but is refused by a load list with cost object
// 7.
void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCusto(const QString &ClausulaIn, const QString &Romaneio) {
  const QStringList chaves = ClausulaIn.split(',', Qt::SkipEmptyParts);
  LimpaClausulaIn(0);
  for (const QString &k : chaves) InsereClausulaIn(0, k.toDouble());
  auto q = NovaConsulta("SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO P"
                        " JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                        " JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = :ROMANEIO"
                        " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
                        " AND NVL(CP.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)");
  q->ParamByName("ROMANEIO")->SetAsFloat(Romaneio.toDouble());
  q->Open();
  QSet<QString> outros;
  for (; !q->Eof(); q->Next()) outros << QString::number(q->Fields(0)->AsLargeInt());
  LimpaClausulaIn(0);
  // The batch is walked in its own order, not in the query's, so the message names the first
  // offending order of the batch. Key list 0 is already empty by then, because Abort leaves the
  // method here.
  for (const QString &k : chaves) {
    if (!outros.contains(k)) continue;
    MessageDlg("A categoria do pedido (" + k + ") não possui o mesmo objeto de custo do romaneio!", mtError, {mbOK});
    Abort();
  }
}

void TF_AdicionaPedidoRomaneioCarregamento::IncluiPedidosRomaneio(int, int Posicao, const std::vector<double> &Pedidos,
                                                                  const QString &ClausulaIn, const QString &Romaneio) {
  ValidaObjetoCusto(ClausulaIn, Romaneio);
  TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(Pedidos, Romaneio, Posicao);
}

// The batch at the load list's highest position plus its size; on a load list chosen or
// reopened each order's own next position is written first. A batch another cost object
// refuses writes nothing, not even its positions.
void TF_AdicionaPedidoRomaneioCarregamento::IncluiLote(const std::vector<double> &Lote) {
  ValidaObjetoCusto(clausula_in, sequencial_romaneio);
  ordem_carregamento = MaiorOrdem();
  // With the highest position at 5 and a load list chosen or reopened, three orders first get 6, 7
  // and 8. The counter then stands at 8, and the inclusion below gives that one position to the
  // whole batch.
  for (double pedido : Lote) {
    if (existe_romaneio) GravaOrdemCarregamento(pedido, ordem_carregamento + 1);
    ++ordem_carregamento;
    ++count;
  }
  TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(Lote, sequencial_romaneio, ordem_carregamento);
}

void TF_AdicionaPedidoRomaneioCarregamento::JuntaAoLote(double Pedido, std::vector<double> &Lote) {
  Lote.push_back(Pedido);
  clausula_in += (clausula_in.isEmpty() ? "" : ",") + QString::number(qint64(Pedido));
}

void TF_AdicionaPedidoRomaneioCarregamento::b_AdicionaClick(TComponent *) {
  clausula_in.clear();
  count = 0;
  if (DBGrid1->SelectedRows()->Count() == 0 || Q_Pedidos->IsEmpty()) {
    MessageDlg("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError,
               {mbOK});
    Abort();
  }
  std::vector<double> lote;
  int zirevevi = 0;
  const TBookmark focado = Q_Pedidos->GetBookmark();
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    if (!DBGrid1->SelectedRows()->CurrentRowSelected()) continue;
    JuntaAoLote(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), lote);
    if (Zirevevi(Q_Pedidos)) ++zirevevi;
  }
  Q_Pedidos->GotoBookmark(focado);
  // One zirevevi order may travel alone; two of them, or one together with another order, are
  // refused. This comes before CriaRomaneio, so a refused batch creates no load list.
  if (zirevevi > 1 || (zirevevi == 1 && lote.size() > 1)) {
    MessageDlg(ZireveviPorRomaneio, mtError, {mbOK});
    Abort();
  }
  const bool aberto = Q_Pedido_Romaneio->Active();
  if (!aberto) {
    // the load list's header comes from the first order of the batch
    Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", lote.front());
    if (!CriaRomaneio()) Abort();
    GroupBox2->SetCaption(" Romaneio Número - " + sequencial_romaneio);
  } else {
    AbreRomaneio();
    if (Q_Pedido_Romaneio->FieldByName("ZIREVEVI")->AsInteger() > 0 && Q_Pedidos->FieldByName("COMPOSICAO")->AsString() == "R") {
      MessageDlg("O Romaneio já possui um represente Zirevevi. Crie um novo Romaneio!! ", mtInformation, {mbOK});
      Abort();
    }
  }
  IncluiLote(lote);
  AbrePedidos();
  AbreRomaneio();
  // A load list made just now is renumbered from the start. One made here earlier and still open
  // gets the batch placed behind its orders. One that existed before keeps the positions
  // IncluiLote has written.
  if (!aberto && !existe_romaneio) {
    Renumera();
  } else if (aberto && !existe_romaneio) {
    // the batch goes behind the orders already on the load list made here
    LimpaClausulaIn(0);
    for (double pedido : lote) InsereClausulaIn(0, pedido);
    auto q = NovaConsulta("UPDATE /*PRG# 6544*/ KOVRA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM"
                          " WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"
                          " AND SEQUENCIAL_ROMANEIO = :ROMANEIO");
    // The position comes from the reopened list, so the batch is already counted in it: if
    // QUANTIDADE_REGISTROS reads 8 after three orders joined, all three are set to 8.
    q->ParamByName("ORDEM")->SetAsInteger(Q_Pedido_Romaneio->IsEmpty()
                                              ? 0
                                              : Q_Pedido_Romaneio->FieldByName("QUANTIDADE_REGISTROS")->AsInteger());
    q->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
    q->ExecSQL();
    LimpaClausulaIn(0);
    AbreRomaneio();
    Q_Pedido_Romaneio->Last();
  }
  Conclui(true);
}

void TF_AdicionaPedidoRomaneioCarregamento::b_Adiciona_TodosClick(TComponent *) {
  if (!Q_Pedidos->IsEmpty() && Q_Pedidos->FieldByName("QTDE_ZIREVEVI")->AsInteger() > 1) {
    MessageDlg(ZireveviPorRomaneio, mtError, {mbOK});
    Abort();
  }
  clausula_in.clear();
  count = 0;
  AbrePedidos();
  if (Q_Pedidos->IsEmpty()) return;
  std::vector<double> todos;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    JuntaAoLote(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), todos);
  }
  Q_Pedidos->First();
  if (!Q_Pedido_Romaneio->Active()) {
    if (!CriaRomaneio()) Abort();
    GroupBox2->SetCaption(" Romaneio Número - " + sequencial_romaneio);
    IncluiLote(todos);
    AbrePedidos();
    if (!existe_romaneio) Renumera();
    else AbreRomaneio();
  } else {
    // each order alone, each at its own next position
    ordem_carregamento = MaiorOrdem();
    // On an open load list the orders go in one by one, so each passes the cost object check alone
    // and a refusal leaves the earlier ones included. For a load list made here the last position
    // is read again before each order.
    for (double pedido : todos) {
      int posicao = ordem_carregamento + 1;
      if (!existe_romaneio) {
        AbreRomaneio();
        Q_Pedido_Romaneio->Last();
        posicao = Q_Pedido_Romaneio->IsEmpty() ? 1 : Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")->AsInteger() + 1;
      }
      const QString chave = QString::number(qint64(pedido));
      IncluiPedidosRomaneio(1, posicao, {pedido}, chave, sequencial_romaneio);
      ++ordem_carregamento;
    }
    AbrePedidos();
    AbreRomaneio();
  }
  Conclui(false);
}

void TF_AdicionaPedidoRomaneioCarregamento::Conclui(bool Recarrega) {
  PesaRomaneio();
  // Closing by the exit button is blocked once orders were added; sending becomes possible
  // instead.
  B_Sair->SetEnabled(false);
  b_Enviar->SetEnabled(true);
  if (Recarrega) ReposicionaRegistro();
}
