/*
 * Lists a company's dispatched load lists that still hold unloaded items and writes the shipped
 * quantities of the chosen ones into ITEM_PEDIDO. The constructor hands the query, the columns and
 * the button to the base list; Executa updates the items list by list, then calls Localiza to list
 * again. ItensPorCarregar decides both what is listed and what is updated, so both statements must
 * alias the item table as I.
 */
#include "U_CarregamentoRomaneio.h"

#include "FrameworkDaSessao.h"
#include "U_KOVRA.h"

#include <DBTables.h>
#include <Dialogs.h>

namespace {

// items waiting to be loaded: not cancelled, nothing to invoice yet
const QString ItensPorCarregar = "NVL(I.CANCELADO, 0) = 0 AND NVL(I.QUANTIDADE_FATURAR, 0) = 0";

}  // namespace

// The joins give a row per item, so orders are counted with DISTINCT: two orders of three items
// each count 2, not 6.
TF_CarregamentoRomaneio::TF_CarregamentoRomaneio(TComponent *AOwner)
    : TF_ListaDaEmpresa(
          AOwner, "F_CarregamentoRomaneio", "Carregamento de Romaneios",
          "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.OBSERVACOES, COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) PEDIDOS\n"
          "FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO I\n"
          "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
          "  AND R.CODIGO_EMPRESA = :EMPRESA AND NVL(R.EXPEDIDO, 0) = 1 AND NVL(R.SITUACAO, 'A') <> 'C'\n"
          "  AND P.SITUACAO = 'A' AND " +
              ItensPorCarregar + "\nGROUP BY R.SEQUENCIAL_ROMANEIO, R.DATA, R.OBSERVACOES ORDER BY R.SEQUENCIAL_ROMANEIO",
          {{"SEQUENCIAL_ROMANEIO", "Romaneio", 80},
           {"DATA", "Data", 130},
           {"PEDIDOS", "Pedidos", 60},
           {"OBSERVACOES", "Observações", 400}},
          "b_Carregar", "&Carregar", "Carrega os romaneios selecionados como os pedidos foram feitos") {}

void TF_CarregamentoRomaneio::Executa() {
  const QList<QVariant> romaneios = Selecionados("SEQUENCIAL_ROMANEIO");
  if (romaneios.isEmpty()) {
    MessageDlg("Selecione o(s) romaneio(s) a carregar.", mtWarning, {mbOK});
    return;
  }
  // every item as ordered: a weighed cut by its kilos in whole pieces of the stock's average
  // weight, a unit item by its units at that weight
  const QString medio = "NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), (SELECT PR.PESO_LIQUIDO FROM KOVRA_VEN.PRODUTO PR"
                        " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO))";
  // 10 units at an average of 18 weigh 180; with neither a stock average nor a product weight, a
  // unit item weighs 0 instead of null.
  const QString peso = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(" + medio + ", 0) ELSE I.QUANTIDADE END";
  // At an average of 18, a weighed 100 gives 5.56, so 6 pieces; 3 would round to 0 and GREATEST
  // lifts it to 1. With no average the quantity is divided by itself, giving 1.
  const QString pecas = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE GREATEST(1, ROUND(I.QUANTIDADE / NVL(NULLIF(" +
                        medio + ", 0), I.QUANTIDADE))) END";
  QStringList texto;
  for (const QVariant &romaneio : romaneios) {
    // A QUANTIDADE_FATURAR above zero takes the item out of ItensPorCarregar, so loading the list
    // again leaves it untouched.
    auto q = NovaConsulta("UPDATE KOVRA_VEN.ITEM_PEDIDO I SET EXPEDIDO = 1, QUANTIDADE_PESO = " + peso +
                          ", QUANTIDADE_PESO_BRUTO = " + peso + ", QUANTIDADE_EXPEDIDO = " + pecas +
                          ", QUANTIDADE_FATURAR = " + pecas +
                          "\n WHERE I.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO P"
                          " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO = 'A') AND " + ItensPorCarregar);
    q->ParamByName("R")->SetAsFloat(romaneio.toDouble());
    q->ExecSQL();
    texto << QString::number(qint64(romaneio.toDouble()));
  }
  MessageDlg("Romaneio(s) " + texto.join(", ") + " carregado(s).", mtInformation, {mbOK});
  Localiza();
}

void AbreCarregamentoRomaneio(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CreateForm<TF_CarregamentoRomaneio>(Application), true);
}
