/*
 * Keeps the load list used to invoice returned goods again in step with its occurrence report.
 * GeraRomaneioRefaturamento locks the report, looks for a load list that still takes orders,
 * creates one from the order and vehicle records if there is none, then links and closes the
 * order. DesfazPedidoRefaturamento removes such an order with its links and items, and then
 * refreshes the pending state on the screen. The writing routines run through EmTransacao on the
 * same database, so a step that calls another one shares its transaction.
 */
#include "U_BoletimOcorrenciaRefaturamento.h"

#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

TBoletimOcorrenciaTela *F_BoletimOcorrencia = nullptr;

namespace {

// Runs `passo`, turning a database failure into `mensagem`, a carriage return and its text.
template <class F> void Passo(const QString &mensagem, F passo) {
  try {
    passo();
  } catch (const EAbort &) {
    // An abort passes through untouched, because it is a silent cancellation and must not turn
    // into an error message.
    throw;
  } catch (const std::exception &e) {
    throw Exception(mensagem + "\r" + TraduzMensagemErro(QString::fromUtf8(e.what())));
  }
}

// A vehicle field, null when empty.
QVariant Valor(TDataSet *d, const char *campo) {
  // Tolerates a missing dataset, a missing field and a text of blanks alike: each becomes a null
  // parameter, so the insert stores null and not blanks.
  TField *f = d ? d->FindField(campo) : nullptr;
  return !f || f->IsNull() || f->AsString().trimmed().isEmpty() ? QVariant() : f->Value();
}

}  // namespace

QString FormataPlaca(const QString &Placa) {
  // The length is tested without outer blanks, so " ABC1D23 " becomes "ABC 1D23". A plate already
  // stored as "ABC 1234" has eight characters and comes back as it is, which makes a second call
  // harmless.
  const QString p = Placa.trimmed();
  return p.size() == 7 ? p.left(3) + " " + p.mid(3) : Placa;
}

double RetornaRomaneioBoletim(TComponent *, double idBoletim) {
  // Each link is judged by its own order. If the first link points to load list 40 with an
  // invoiced order and the second to load list 41 with an open one, the result is 41. Among
  // several usable links the lowest link key wins.
  auto q = NovaConsulta(
      "SELECT /*PRG# 8339*/ B.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO B\n"
      " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID AND B.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
      " AND P.SITUACAO = 'F')\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
      " AND N.SITUACAO = 'C')\n"
      " ORDER BY B.ID_BOLETIM_PEDIDO_REFATURADO",
      {{"ID", idBoletim}});
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

void RelacionaPedidoBoletim(TComponent *, double sequencialRomaneio, double sequencialPedido, double idBoletim) {
  Passo("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", [&] {
    TF_DigitacaoPedidoDetalhe::EmTransacao(DataModule_Library->Database1, [&] {
      // The link is looked up before the insert, so repeating the call for the same report, load
      // list and order adds no second row.
      TParametrosConsulta chaves = {{"ID", idBoletim}, {"ROMANEIO", sequencialRomaneio}, {"PEDIDO", sequencialPedido}};
      if (!ExisteLinha("SELECT /*PRG# 8339*/ 1 FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE"
                       " ID_BOLETIM_OCORRENCIA_DEV = :ID AND SEQUENCIAL_ROMANEIO = :ROMANEIO"
                       " AND SEQUENCIAL_PEDIDO = :PEDIDO",
                       chaves))
        NovaConsulta("INSERT /*PRG# 8339*/ INTO KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO,"
                     " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO) VALUES"
                     " (KOVRA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO.NEXTVAL, :ID, :ROMANEIO, :PEDIDO)",
                     chaves)
            ->ExecSQL();
    });
  });
}

void GeraRomaneioRefaturamento(TBoletimOcorrenciaTela *Boletim, double sequencialPedido, double idBoletim) {
  TDataSet *pedido = Boletim->Pedido, *veiculo = Boletim->Veiculo();
  // one transaction: the load list, the link and the order stay together; the report's
  // row, held to its end, makes two orders of one report share one load list
  TF_DigitacaoPedidoDetalhe::EmTransacao(DataModule_Library->Database1, [&] {
    Passo("Problemas ao Gerar o Romaneio! ", [&] {
      NovaConsulta("SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID FOR UPDATE",
                   {{"ID", idBoletim}})
          ->Open();
    });
    // Must follow the row lock above: a search made earlier could miss the load list that another
    // session is just creating for the same report.
    double romaneio = RetornaRomaneioBoletim(nullptr, idBoletim);
    if (romaneio == 0)
      Passo("Problemas ao Gerar o Romaneio! ", [&] {
        romaneio = RetornaProximoSequencial("KOVRA_VEN.SQ_ROMANEIO");
        const auto placa = [&](const char *campo) {
          // Null stays null here; without this test an absent plate would be turned into text
          // before it reaches the insert.
          const QVariant v = Valor(veiculo, campo);
          return v.isNull() ? v : QVariant(FormataPlaca(v.toString()));
        };
        // The departure date is the order's emission date, while DATA takes the database clock.
        // LIBERADO and EXPEDIDO are written as 1 from the start.
        NovaConsulta("INSERT /*PRG# 8339*/ INTO KOVRA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,"
                     " DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, PLACA_VEICULO, UF_PLACA, PLACA_CARRETA,"
                     " PLACA_CARRETA2, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, LIBERADO, EXPEDIDO)\n"
                     "VALUES (:ROMANEIO, :EMPRESA, SYSDATE, :DATA_SAIDA, :REGIAO, :USUARIO, :PLACA, :UF, :CARRETA,"
                     " :CARRETA2, :LACRE, :TRANSPORTADORA, :VEICULO, 1, 1)",
                     {{"ROMANEIO", romaneio},
                      {"EMPRESA", pedido->FieldByName("CODIGO_EMPRESA")->Value()},
                      {"DATA_SAIDA", pedido->FieldByName("DATA_EMISSAO")->Value()},
                      {"REGIAO", Valor(pedido, "SEQUENCIAL_REGIAO_VENDA")},
                      {"USUARIO", RetornaUsuario()},
                      {"PLACA", placa("PLACA_VEICULO")},
                      {"UF", Valor(veiculo, "UF_PLACA")},
                      {"CARRETA", placa("PLACA_CARRETA")},
                      {"CARRETA2", placa("PLACA_CARRETA2")},
                      {"LACRE", Valor(veiculo, "NUMERO_LACRE")},
                      {"TRANSPORTADORA", Valor(veiculo, "SEQUENCIAL_TRANSPORTADORA")},
                      {"VEICULO", Valor(veiculo, "CODIGO_VEICULO")}})
            ->ExecSQL();
      });
    Passo("Problemas ao Relacionar o Pedido com o Romaneio! ", [&] {
      RelacionaPedidoBoletim(nullptr, romaneio, sequencialPedido, idBoletim);
      NovaConsulta("UPDATE /*PRG# 8339*/ KOVRA_VEN.PEDIDO SET FECHADO = 1, ORDEM_CARREGAMENTO = 0,"
                   " SEQUENCIAL_ROMANEIO = :ROMANEIO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
                   {{"ROMANEIO", romaneio}, {"PEDIDO", sequencialPedido}})
          ->ExecSQL();
    });
  });
}

void DesfazPedidoRefaturamento(TBoletimOcorrenciaTela *Boletim, double sequencialPedido) {
  TF_DigitacaoPedidoDetalhe::EmTransacao(DataModule_Library->Database1, [&] {
    // The pending flag is cleared unless the indicator shows; in that case the report goes on
    // waiting for another order.
    if (!Boletim->IndicadorVisivel())
      NovaConsulta("UPDATE /*PRG# 8321*/ KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0"
                   " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID",
                   {{"ID", Boletim->Boletim()->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat()}})
          ->ExecSQL();
    // Links and items go before the order they refer to by SEQUENCIAL_PEDIDO. All statements take
    // the same single parameter, so the loop can bind it alike.
    for (const char *passo :
         {"DELETE /*PRG# 8321*/ FROM KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
          "UPDATE /*PRG# 8321*/ KOVRA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0"
          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
          "DELETE /*PRG# 8321*/ FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
          "DELETE /*PRG# 8321*/ FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"})
      NovaConsulta(passo, {{"PEDIDO", sequencialPedido}})->ExecSQL();
  });
  // Runs after the transaction block, so the flag read back is the one just written.
  AtualizaSituacaoRefaturamento(Boletim);
}

void AtualizaSituacaoRefaturamento(TBoletimOcorrenciaTela *Boletim) {
  TDataSet *b = Boletim->Boletim();
  auto q = NovaConsulta("SELECT NVL(REFATURAMENTO, 0) REFATURAMENTO, NVL(PENDENTE_REFATURAMENTO, 0)"
                        " PENDENTE_REFATURAMENTO FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID",
                        {{"ID", b->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat()}});
  q->Open();
  // The fields can be set only while the record is in edit or insert state; in browse state the
  // method leaves the screen as it is.
  if (q->IsEmpty() || (b->State() != dsEdit && b->State() != dsInsert)) return;
  const int pendente = q->FieldByName("PENDENTE_REFATURAMENTO")->AsInteger();
  b->FieldByName("PENDENTE_REFATURAMENTO")->SetAsInteger(pendente);
  // "SIM" needs both REFATURAMENTO at 1 and nothing pending: 1 and 0 give "SIM", 1 and 1 give
  // "NÃO".
  b->FieldByName("DESC_RAFATURAMENTO")
      ->SetAsString(q->FieldByName("REFATURAMENTO")->AsInteger() == 1 && pendente == 0 ? "SIM" : "NÃO");
}
