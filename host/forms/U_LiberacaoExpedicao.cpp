/*
 * Lists one company's closed orders that are still in planning or production and marks the
 * selected ones as finished. The base class receives the query, the columns and the button through
 * the constructor, and Executa does the release and then reloads the list.
 */
#include "U_LiberacaoExpedicao.h"

#include "FrameworkDaSessao.h"
#include "U_KOVRA.h"

#include <DBTables.h>
#include <Dialogs.h>

// A null FECHADO counts as not closed. The outer join to ENTIDADE keeps an order whose customer
// has no entity, with a blank name.
TF_LiberacaoExpedicao::TF_LiberacaoExpedicao(TComponent *AOwner)
    : TF_ListaDaEmpresa(
          AOwner, "F_LiberacaoExpedicao", "Liberação para Expedição",
          "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA, P.CODIGO_CLIENTE,"
          " E.NOME RAZAO_SOCIAL,\n"
          "  DECODE(P.SITUACAO_PRODUCAO, 'PL', 'Planejamento', 'PR', 'Produzindo') DESCRICAO_SITUACAO_PRODUCAO\n"
          "FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E\n"
          "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND E.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
          "  AND P.CODIGO_EMPRESA = :EMPRESA AND NVL(P.FECHADO, 0) = 1 AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
          "  AND P.SITUACAO NOT IN ('C', 'R', 'F') AND P.SITUACAO_PRODUCAO IN ('PL', 'PR')\n"
          "ORDER BY P.NUMERO_PEDIDO",
          {{"NUMERO_PEDIDO", "Pedido", 70},
           {"DATA_EMISSAO", "Emissão", 80},
           {"DATA_ENTREGA", "Entrega", 80},
           {"CODIGO_CLIENTE", "Cliente", 60},
           {"RAZAO_SOCIAL", "Razão Social", 300},
           {"DESCRICAO_SITUACAO_PRODUCAO", "Produção", 110}},
          "b_Liberar", "Li&berar", "Libera os pedidos selecionados para a expedição") {}

void TF_LiberacaoExpedicao::Executa() {
  // Both lists are read before the updates, while the selection still stands; the numbers serve
  // only the message.
  const QList<QVariant> pedidos = Selecionados("SEQUENCIAL_PEDIDO");
  const QList<QVariant> numeros = Selecionados("NUMERO_PEDIDO");
  if (pedidos.isEmpty()) {
    MessageDlg("Selecione o(s) pedido(s) a liberar para a expedição.", mtWarning, {mbOK});
    return;
  }
  // an order another clerk took to a load list or released meanwhile is left as it is
  for (const QVariant &pedido : pedidos) {
    // 'FI' lies outside the PL and PR of the list's query, so a released order disappears at the
    // final Localiza.
    auto q = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'FI' WHERE SEQUENCIAL_PEDIDO = :P"
                          " AND SITUACAO_PRODUCAO IN ('PL', 'PR') AND SEQUENCIAL_ROMANEIO IS NULL");
    q->ParamByName("P")->SetAsFloat(pedido.toDouble());
    q->ExecSQL();
  }
  QStringList texto;
  // The integer conversion keeps long numbers whole: 1234567 as a double would print as
  // 1.23457e+06.
  for (const QVariant &n : numeros) texto << QString::number(qint64(n.toDouble()));
  MessageDlg("Pedido(s) " + texto.join(", ") + " liberado(s) para a expedição.", mtInformation, {mbOK});
  Localiza();
}

void AbreLiberacaoExpedicao(HostSession &session) {
  // Stays alive until the modal form returns.
  FrameworkDaSessao framework(session);
  ExibeFormulario(CreateForm<TF_LiberacaoExpedicao>(Application), true);
}
