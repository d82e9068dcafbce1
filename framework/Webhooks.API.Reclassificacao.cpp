#include "Webhooks.API.Reclassificacao.h"

#include "DataSetJSONSource.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "Webhooks.API.Conn.h"

#include <memory>

namespace {

const char *const NomeApi = "AlbironWebhooks";
const char *const NomeRecurso = "Reclassificacao";

// The material of an incoming note's received product (IR, PR, of note N) is booked
// from: the highest material among the products that are the parent of a composition
// holding it, or that are the product itself with a composition of its own, and whose
// material the note brought in.
const char *const OrigemRecebimento =
    "(SELECT TO_CHAR(MAX(PP.CODIGO_MATERIAL))\n"
    "   FROM KOVRA_VEN.PRODUTO PP\n"
    "  WHERE (EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C\n"
    "                  WHERE C.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO\n"
    "                    AND C.SEQUENCIAL_PRODUTO_FILHO = PR.SEQUENCIAL_PRODUTO)\n"
    "         OR (PP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "             AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO)))\n"
    "    AND EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA IE\n"
    "                 WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
    "                   AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL))";

const char *const RecebimentosDaNota =
    "  FROM KOVRA_MAT.NOTA_ENTRADA N, KOVRA_VEN.RECEPCAO_PRODUTO R,\n"
    "       KOVRA_VEN.ITEM_RECEPCAO_PRODUTO IR, KOVRA_VEN.PRODUTO PR\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao\n"
    "   AND R.NOTA_ENTRADA = N.NOTA_ENTRADA AND R.SERIE = N.SERIE\n"
    "   AND R.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "   AND IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO\n";

QString SqlCabecalho() {
  return QString(
             "SELECT codigo_empresa, data, documento FROM (\n"
             "SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'OP' || T.ID_TABELA_PCP DOCUMENTO\n"
             "  FROM KOVRA_PCP.TABELA_PCP T\n"
             " WHERE :tipo = 'OP' AND T.ID_TABELA_PCP = :id_reclassificacao AND T.OPERACAO = 'C'\n"
             "   AND EXISTS (SELECT 1 FROM KOVRA_PCP.ORDEM_PRODUCAO O, KOVRA_VEN.PRODUTO P,\n"
             "                             KOVRA_MAT.MATERIAL M, KOVRA_FIS.TIPO_ITEM_EFD E\n"
             "                WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP AND P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
             "                  AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
             "                  AND E.CODIGO_TIPO_ITEM_EFD = M.CODIGO_TIPO_ITEM_EFD)\n"
             "   AND EXISTS (SELECT 1 FROM KOVRA_PCP.ITEM_TABELA_PCP I, KOVRA_PCP.LOTE_ENTRADA L\n"
             "                WHERE I.ID_TABELA_PCP = T.ID_TABELA_PCP AND L.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
             "                  AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
             "UNION ALL\n"
             "SELECT N.CODIGO_EMPRESA, N.DATA_ENTRADA, 'NE' || N.SEQUENCIAL_NOTA_ENTRADA\n"
             "  FROM KOVRA_MAT.NOTA_ENTRADA N\n"
             " WHERE :tipo = 'NF' AND N.SEQUENCIAL_NOTA_ENTRADA = :id_reclassificacao\n"
             "   AND EXISTS (SELECT 1\n") +
         RecebimentosDaNota + "   AND " + OrigemRecebimento + " IS NOT NULL)\n" +
         "UNION ALL\n"
         "SELECT P.CODIGO_EMPRESA, P.DATA_EMISSAO, 'ROM' || P.SEQUENCIAL_ROMANEIO\n"
         "  FROM KOVRA_VEN.PEDIDO P\n"
         " WHERE :tipo = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
         "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.ITEM_PEDIDO_LOTE L,\n"
         "                             KOVRA_VEN.CONTA_CORRENTE_PRODUTO C, KOVRA_VEN.PRODUTO PC,\n"
         "                             KOVRA_MAT.MATERIAL M, KOVRA_FIS.TIPO_ITEM_EFD E\n"
         "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "                  AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
         "                  AND C.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA\n"
         "                  AND PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
         "                  AND M.CODIGO_MATERIAL = PC.CODIGO_MATERIAL\n"
         "                  AND E.CODIGO_TIPO_ITEM_EFD = M.CODIGO_TIPO_ITEM_EFD)\n"
         "UNION ALL\n"
         "SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO, 'EP' || T.ID_TABELA_PCP\n"
         "  FROM KOVRA_PCP.TABELA_PCP T\n"
         " WHERE :tipo = 'EP' AND T.ID_TABELA_PCP = :id_reclassificacao\n"
         "   AND EXISTS (SELECT 1 FROM KOVRA_PCP.ORDEM_PRODUCAO O\n"
         "                WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
         "                  AND EXISTS (SELECT 1 FROM KOVRA_PEC.PESAGEM_DESOSSA D\n"
         "                               WHERE D.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO)\n"
         "                  AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C\n"
         "                               WHERE C.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO))\n"
         ")\n"
         "ORDER BY data, documento";
}

QString SqlItens() {
  return QString(
             "SELECT ORIGEM codigo_produto_origem, ALMOXARIFADO codigo_almoxarifado_origem,\n"
             "       ' ' id_endereco_origem, DESTINO codigo_produto_destino,\n"
             "       ALMOXARIFADO codigo_almoxarifado_destino, ' ' id_endereco_destino,\n"
             "       QUANTIDADE quantidade, PESO peso\n"
             "FROM (\n"
             // production orders: entry batches of the table's items, booked from the orders'
             // product; each batch counts once, however many orders of that product or items
             // of its own product the table has
             "SELECT PO.CODIGO_PRODUTO ORIGEM, PI.CODIGO_PRODUTO DESTINO, L.CODIGO_ALMOXARIFADO ALMOXARIFADO,\n"
             "       COUNT(*) QUANTIDADE, SUM(L.PESO) PESO\n"
             "  FROM (SELECT DISTINCT P.CODIGO_PRODUTO FROM KOVRA_PCP.ORDEM_PRODUCAO O, KOVRA_VEN.PRODUTO P\n"
             "         WHERE O.ID_TABELA_PCP = :id_reclassificacao\n"
             "           AND P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO) PO,\n"
             "       KOVRA_PCP.LOTE_ENTRADA L, KOVRA_VEN.PRODUTO PI\n"
             " WHERE :tipo = 'OP' AND L.ID_TABELA_PCP = :id_reclassificacao\n"
             "   AND EXISTS (SELECT 1 FROM KOVRA_PCP.ITEM_TABELA_PCP I\n"
             "                WHERE I.ID_TABELA_PCP = L.ID_TABELA_PCP AND I.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO)\n"
             "   AND PI.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
             " GROUP BY PO.CODIGO_PRODUTO, PI.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO\n"
             "UNION ALL\n"
             // incoming notes: received products booked from the material the note brought in
             "SELECT X.ORIGEM, X.DESTINO, X.ALMOXARIFADO, SUM(X.QUANTIDADE), SUM(X.PESO)\n"
             "  FROM (SELECT ") +
         OrigemRecebimento +
         " ORIGEM,\n"
         "               TO_CHAR(PR.CODIGO_MATERIAL) DESTINO, IR.CODIGO_ALMOXARIFADO ALMOXARIFADO,\n"
         "               CASE WHEN PR.ROMANEIO_COMPOSICAO = 1\n"
         "                    THEN (SELECT SUM(C.QUANTIDADE) FROM KOVRA_VEN.COMPOSICAO C\n"
         "                           WHERE C.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)\n"
         "                    WHEN NVL(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1\n"
         "                    WHEN NVL(IR.QUANTIDADE, 0) = 0 THEN 1\n"
         "                    ELSE IR.QUANTIDADE END QUANTIDADE,\n"
         "               IR.PESO\n" +
         RecebimentosDaNota +
         "           AND :tipo = 'NF') X\n"
         " WHERE X.ORIGEM IS NOT NULL\n"
         " GROUP BY X.ORIGEM, X.DESTINO, X.ALMOXARIFADO\n"
         "UNION ALL\n"
         // load lists: batches shipped from another product's entry account
         "SELECT PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, COUNT(*), SUM(L.PESO)\n"
         "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.ITEM_PEDIDO_LOTE L,\n"
         "       KOVRA_VEN.CONTA_CORRENTE_PRODUTO C, KOVRA_VEN.PRODUTO PL, KOVRA_VEN.PRODUTO PC\n"
         " WHERE :tipo = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :id_reclassificacao\n"
         "   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "   AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
         "   AND C.SEQUENCIAL_CONTA_CORRENTE = I.SEQ_CONTA_CORRENTE_ENTRADA\n"
         "   AND PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
         "   AND PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
         " GROUP BY PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO\n"
         "UNION ALL\n"
         // boning: the table's reclassification exits of the composition's children, into the
         // order's product, counted by the order's weighings (an exit of several movements
         // still counts each weighing once)
         "SELECT TO_CHAR(PF.CODIGO_MATERIAL), PO.CODIGO_PRODUTO, O.CODIGO_ALMOXARIFADO,\n"
         "       COUNT(*), SUM(D.PESO)\n"
         "  FROM (SELECT DISTINCT CC.SEQUENCIAL_PRODUTO\n"
         "          FROM KOVRA_VEN.CONTA_CORRENTE_PRODUTO CC, KOVRA_MAT.TIPO_MOVIMENTACAO TM\n"
         "         WHERE CC.DOCUMENTO = TO_CHAR(:id_reclassificacao)\n"
         "           AND CC.OPERACAO = 'S' AND CC.QUANTIDADE > 0 AND CC.QUANTIDADE2 > 0\n"
         "           AND TM.CODIGO_TIPO_MOVIMENTACAO = CC.CODIGO_TIPO_MOVIMENTACAO\n"
         "           AND TM.CLASSIFICACAO = 'R') S,\n"
         "       KOVRA_VEN.COMPOSICAO C, KOVRA_PCP.ORDEM_PRODUCAO O, KOVRA_VEN.PRODUTO PO,\n"
         "       KOVRA_VEN.PRODUTO PF, KOVRA_PEC.PESAGEM_DESOSSA D\n"
         " WHERE :tipo = 'EP' AND C.SEQUENCIAL_PRODUTO_FILHO = S.SEQUENCIAL_PRODUTO\n"
         "   AND O.ID_TABELA_PCP = :id_reclassificacao AND O.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
         "   AND PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
         "   AND PF.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
         "   AND D.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO\n"
         " GROUP BY PF.CODIGO_MATERIAL, PO.CODIGO_PRODUTO, O.CODIGO_ALMOXARIFADO, C.CODIGO_ALMOXARIFADO\n"
         ")\n"
         "WHERE ORIGEM <> DESTINO\n"
         "ORDER BY ORIGEM, DESTINO";
}

void AbreComParametros(TQuery *query, double id, const QString &tipo) {
  query->Close();
  query->ParamByName("id_reclassificacao")->SetAsFloat(id);
  query->ParamByName("tipo")->SetAsString(tipo);
  query->Open();
}

}  // namespace

TReclassificacao::TReclassificacao(TComponent *AOwner) : TDataModule(AOwner) {
  SetName("Reclassificacao");
  TCabecalhoReclassificacao = new TQuery(this);
  TCabecalhoReclassificacao->SetName("TCabecalhoReclassificacao");
  TCabecalhoReclassificacao->SetDatabaseName("Data_Base");
  TCabecalhoReclassificacao->SQL()->SetText(SqlCabecalho());
  TItemReclassificacao = new TQuery(this);
  TItemReclassificacao->SetName("TItemReclassificacao");
  TItemReclassificacao->SetDatabaseName("Data_Base");
  TItemReclassificacao->SQL()->SetText(SqlItens());
}

QString TReclassificacao::Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao,
                                               const QString &ATipoReclassificacao, const QString &AJsonRetorno) {
  try {
    const std::unique_ptr<TConexao> conexao(CreateForm<TConexao>(nullptr));
    if (!conexao->RecursoHabilitado(NomeApi, NomeRecurso)) return "OK";

    const double id = StrToFloatDef(AId_Reclassificacao, 0);
    AbreComParametros(TCabecalhoReclassificacao, id, ATipoReclassificacao);
    if (TCabecalhoReclassificacao->IsEmpty()) return "OK";
    AbreComParametros(TItemReclassificacao, id, ATipoReclassificacao);
    if (TItemReclassificacao->IsEmpty())
      throw Exception("Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao);

    TJSONValue documento =
        TConexao::RetornaHeadJson(NomeRecurso, TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
    TDataSetJSONSource cabecalho(*TCabecalhoReclassificacao);
    TDataSetJSONSource itens(*TItemReclassificacao);
    TCabecalhoReclassificacao->First();
    TJSONValue dados = TDataSetConverter(cabecalho).AsJSONObject();
    dados.AddPair("itens", TDataSetConverter(itens).AsJSONArray());
    documento.AddPair("dados", std::move(dados));

    int status = 0;
    return conexao->RequestJson(NomeApi, "I", conexao->RetornaNomeServico(NomeApi, NomeRecurso),
                                AId_Reclassificacao, documento, status, AOperacao, AJsonRetorno);
  } catch (const std::exception &E) {
    return QString::fromUtf8(E.what());
  }
}

bool PossuiItemReclassificado(double Romaneio) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT 1 FROM KOVRA_VEN.PEDIDO PD WHERE PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND EXISTS ("
      "SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.CONTA_CORRENTE_PRODUTO CC, KOVRA_VEN.PRODUTO PR, "
      "KOVRA_VEN.ITEM_PEDIDO_LOTE IPL, KOVRA_VEN.PRODUTO PR2, KOVRA_MAT.MATERIAL MT, KOVRA_FIS.TIPO_ITEM_EFD TIE "
      "WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND IP.SEQ_CONTA_CORRENTE_ENTRADA = CC.SEQUENCIAL_CONTA_CORRENTE "
      "AND PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
      "AND PR2.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO AND MT.CODIGO_MATERIAL = PR.CODIGO_MATERIAL "
      "AND TIE.CODIGO_TIPO_ITEM_EFD = MT.CODIGO_TIPO_ITEM_EFD)");
  q.ParamByName("sequencial_romaneio")->SetAsFloat(Romaneio);
  q.Open();
  return !q.IsEmpty();
}

void EnviaWebhookReclassificacao(const QString &Romaneio, const QString &Operacao) {
  try {
    if (!PossuiItemReclassificado(TextoParaNumero(Romaneio, 0)) || !VerificaRecursoIntegracao(NomeApi, NomeRecurso))
      return;
    std::unique_ptr<TReclassificacao> reclassificacao(CreateForm<TReclassificacao>(nullptr));
    const QString resultado = reclassificacao->Post_Reclassificacao(Romaneio, Operacao, "FAT", "N");
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception &e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + QString::fromUtf8(e.what()));
  }
}
