// The database's check of an incoming invoice against its orders and receptions, the
// situation it leaves, the refund of advances it may bring, the "Conferência" tab and the
// release of the warnings by a user allowed to.
#include "U_Consulta_Divergencia_Baixar.h"
#include "U_Consulta_Divergencia_Detalhe_Novo.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include "C_FormKit.h"

#include <Dialogs.h>
#include <cxGrid.h>
#include <SysUtils.h>

#include <memory>

// The components of the note's composite materials, as eight sources of one inner table
// grouped by component and parent, and the physical check's items that have no material
// yet (with the purchasing console).
namespace {
// Returns the text of one query with a single bind, the note's key. Each source is written as a
// SELECT with the same columns in the same order, so they can be stacked with UNION ALL and summed
// per component and parent. Only text is built here; CriaDivergencias hands it to the detail
// dataset once, and each reopening reuses it.
QString ComponentesRecepcaoFisica() {
  // Goes after IN in two of the sources below to ask whether a material is itself an item of the
  // note. The alias IE lives inside the brackets, so it does not clash with the tables of the
  // query around it.
  const QString itensNota =
      "(SELECT IE.CODIGO_MATERIAL FROM KOVRA_MAT.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";
  // the largest material of the note's items that is the component or holds it in a composition
  const auto pai = [&](const QString &material) {
    // Gives null when no item of the note matches, and the outer query then drops the row. If the
    // note has item 100 whose composition holds 200, material 200 gets parent 100. If 200 is also
    // an item by itself, MAX picks 200, the larger code. One composition level is searched here.
    return QString("(SELECT MAX(IP.CODIGO_MATERIAL) FROM KOVRA_MAT.ITEM_ENTRADA IP\n"
                   "          WHERE IP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                   "            AND (IP.CODIGO_MATERIAL = %1\n"
                   "                 OR EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C\n"
                   "                              JOIN KOVRA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
                   "                              JOIN KOVRA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
                   "                             WHERE PP.CODIGO_MATERIAL = IP.CODIGO_MATERIAL AND PF.CODIGO_MATERIAL = %1)))")
        .arg(material);
  };
  // pieces of a received row of product P: its composition's total when it is received by
  // composition, else one, unless it counts shipped quantities
  const auto pecas = [](const QString &quantidade) {
    // The text names the product as P, so a source that uses this must join PRODUTO under that
    // alias. With a composition of 2 + 3 pieces and ROMANEIO_COMPOSICAO = 1 the row counts 5. With
    // APURACAO_QUANTIDADE_EXPEDIDA = 1 a quantity of 4 counts 4, and null or 0 counts 1. With
    // neither flag the quantity is ignored and the row counts 1.
    return QString("CASE WHEN NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
                   "            THEN (SELECT NVL(SUM(C.QUANTIDADE), 0) FROM KOVRA_VEN.COMPOSICAO C\n"
                   "                   WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
                   "            WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1 THEN DECODE(NVL(%1, 0), 0, 1, %1)\n"
                   "            ELSE 1 END")
        .arg(quantidade);
  };
  // The order of this list sets the column order in each source, in the outer sums and in the half
  // without material, because UNION matches columns by position. A column added here reaches the
  // three of them, but stays zero unless a source names it as its destination. The adjustments
  // have no weight column.
  static const QStringList colunas = {"QTDE_RECEPCAO",       "PESO_RECEPCAO",       "QTDE_REFATURAMENTO",
                                      "PESO_REFATURAMENTO",  "QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO",
                                      "QTDE_NF_DEVOLUCAO",   "PESO_NF_DEVOLUCAO",   "QTDE_AJUSTE_ENTRADA",
                                      "QTDE_AJUSTE_SAIDA"};
  // One source of the inner table. The destination is the suffix that chooses which columns the
  // source fills, as RECEPCAO does for QTDE_RECEPCAO and PESO_RECEPCAO. The other strings are SQL
  // expressions over the aliases declared in origem, which holds the joins together with the
  // WHERE.
  struct Ramo {
    const char *nome, *destino;
    QString material, pai, pecas, peso, origem;
  };
  // Three of these sources share the RECEPCAO destination, so their pieces and weights add up in
  // the same two columns. A received product that came from another is looked up as a component
  // first in the direct compositions of the note's items, then in what PPL_COMPOSICAO returns, and
  // last stands as its own parent. The re-invoicing source skips occurrences with
  // GERA_RECEPCAO_FISICA = 1.
  const Ramo ramos[] = {
      {"Itens Recepção Física Material", "RECEPCAO", "IR.CODIGO_MATERIAL", pai("IR.CODIGO_MATERIAL"), "1", "IR.PESO",
       "KOVRA_MAT.NOTA_ENTRADA NE\n"
       "  JOIN KOVRA_VEN.RECEPCAO_PRODUTO RP ON RP.NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE\n"
       "  JOIN KOVRA_VEN.ITEM_RECEPCAO_MATERIAL IR ON IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
       " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"},
      {"Itens Recepção Física Produto", "RECEPCAO", "P.CODIGO_MATERIAL",
       "CASE WHEN IR.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN P.CODIGO_MATERIAL ELSE\n"
       "   NVL((SELECT MAX(PP.CODIGO_MATERIAL) FROM KOVRA_VEN.COMPOSICAO C\n"
       "          JOIN KOVRA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
       "         WHERE C.SEQUENCIAL_PRODUTO_FILHO = P.SEQUENCIAL_PRODUTO AND PP.CODIGO_MATERIAL IN " + itensNota + "),\n"
       "   NVL((SELECT MAX(X.CODIGO_MATERIAL_PRINCIPAL) FROM KOVRA_MAT.ITEM_ENTRADA IE\n"
       "          JOIN KOVRA_VEN.PRODUTO PI ON PI.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
       "         CROSS JOIN TABLE(KOVRA_VEN.PKG_PRODUTO.PPL_COMPOSICAO(PI.SEQUENCIAL_PRODUTO)) X\n"
       "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND X.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO),\n"
       "       P.CODIGO_MATERIAL)) END",
       pecas("IR.QUANTIDADE"), "IR.PESO",
       "KOVRA_MAT.NOTA_ENTRADA NE\n"
       "  JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
       "  JOIN KOVRA_VEN.RECEPCAO_PRODUTO RP ON RP.NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE\n"
       "                                    AND RP.ID_ENTIDADE = F.ID_ENTIDADE\n"
       "  JOIN KOVRA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
       "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(IR.SEQUENCIAL_PRODUTO_ORIGEM, IR.SEQUENCIAL_PRODUTO)\n"
       " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"},
      {"Itens BO Refaturamento", "REFATURAMENTO", "P.CODIGO_MATERIAL", pai("P.CODIGO_MATERIAL"),
       "DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, 1, IT.QUANTIDADE_EXPEDIDO)",
       "CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN IT.QUANTIDADE\n"
       "            WHEN NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN NVL(P.PESO_LIQUIDO, 0) * IT.QUANTIDADE\n"
       "            ELSE NVL(P.PESO_LIQUIDO, 0) * IT.QUANTIDADE / DECODE(NVL(P.QUANTIDADE_EMBALAGEM, 0), 0, 1, P.QUANTIDADE_EMBALAGEM) END",
       "KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
       "  JOIN KOVRA_VEN.BOLETIM_PEDIDO_REFATURADO BR ON BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
       "  JOIN KOVRA_VEN.ITEM_PEDIDO IT ON IT.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO\n"
       "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
       " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.REFATURAMENTO, 0) = 1\n"
       "   AND NVL(B.GERA_RECEPCAO_FISICA, 0) = 0"},
      {"Itens Recepção Física BO", "RECEPCAO", "P.CODIGO_MATERIAL",
       "CASE WHEN PB.CODIGO_MATERIAL IN " + itensNota + " THEN PB.CODIGO_MATERIAL END", pecas("IL.QUANTIDADE"),
       "IL.PESO",
       "KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
       "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
       "  JOIN KOVRA_VEN.ITEM_LOTE_DEVOLUCAO IL ON IL.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM\n"
       "  JOIN KOVRA_VEN.LOTE_DEVOLUCAO L ON L.ID_LOTE_DEVOLUCAO = IL.ID_LOTE_DEVOLUCAO\n"
       "                                 AND L.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
       "  JOIN KOVRA_VEN.PRODUTO PB ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
       "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(IL.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO)\n"
       " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"},
      {"Itens Nota Complemento", "NF_COMPLEMENTO", "I.CODIGO_MATERIAL", pai("I.CODIGO_MATERIAL"),
       "NVL(I.QUANTIDADE_CAIXA, 0)", "I.QUANTIDADE",
       "KOVRA_MAT.NOTA_ENTRADA NE\n"
       "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
       "  JOIN KOVRA_MAT.NOTA_ENTRADA NC ON NC.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NC.SERIE_COMPLEMENTO = NE.SERIE\n"
       "  JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA\n"
       " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NC.SITUACAO = 'F'\n"
       "   AND ((NVL(CN.DEVOLUCAO, 0) = 1 AND NC.CODIGO_CLIENTE = NE.CODIGO_CLIENTE)\n"
       "        OR (NVL(CN.DEVOLUCAO, 0) <> 1 AND NC.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR))"},
      {"Itens Nota Devolução", "NF_DEVOLUCAO", "I.CODIGO_MATERIAL", pai("I.CODIGO_MATERIAL"),
       "NVL(I.QUANTIDADE_CAIXA_DIGITADA, 0)", "I.QUANTIDADE_DIGITADA",
       "KOVRA_MAT.ENTRADA_NOTA_DEVOLUCAO EN\n"
       "  JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = EN.ID_NOTA_DEVOLUCAO\n"
       "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
       "  JOIN KOVRA_MAT.ITEM_NOTA_DEVOLUCAO I ON I.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
       " WHERE EN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NS.SITUACAO = 'I'"},
  };
  // Gathers the finished SELECTs, six from the table above and two for the adjustments, which are
  // joined at the end with UNION ALL. UNION ALL matters there: two receptions with equal pieces
  // and weight must both count, and a plain UNION would keep one of them.
  QStringList fontes;
  const auto fonte = [&](const char *nome, const QString &destino, const QString &material, const QString &paiDe,
                         const QString &qtde, const QString &peso, const QString &origem) {
    // The values of one source, a value for each name in colunas, with zero where the source has
    // nothing to say.
    QStringList valores;
    // With destination RECEPCAO, QTDE_RECEPCAO takes the pieces expression, PESO_RECEPCAO the
    // weight expression and the other eight columns a literal 0. With AJUSTE_ENTRADA only
    // QTDE_AJUSTE_ENTRADA matches, so the weight passed for adjustments is never written out.
    for (const QString &c : colunas)
      valores << (c == "QTDE_" + destino ? qtde : c == "PESO_" + destino ? peso : QString("0")) + " " + c;
    // The line break after the source's name is part of the SQL: "--" comments out the rest of its
    // line, so without the break the SELECT would vanish into the comment. The five texts are
    // filled in by one call, so a percent mark inside an expression is not taken for a later
    // placeholder.
    fontes << QString("-- %1\nSELECT %2 CODIGO_MATERIAL,\n       %3 CODIGO_MATERIAL_PAI,\n       %4\n  FROM %5")
                  .arg(nome, material, paiDe, valores.join(",\n       "), origem);
  };
  // The order of the sources does not change the result, since the outer query sums over them and
  // sorts at the end.
  for (const Ramo &r : ramos) fonte(r.nome, r.destino, r.material, r.pai, r.pecas, r.peso, r.origem);
  // the adjustments of a composite item's components, under the adjusted item
  for (const auto &[nome, operacao, destino] : {std::tuple{"Itens Ajuste Entrada", "E", "AJUSTE_ENTRADA"},
                                                std::tuple{"Itens Ajustes Saída", "S", "AJUSTE_SAIDA"}})
    fonte(nome, destino, "A.CODIGO_MATERIAL", "IE.CODIGO_MATERIAL", "A.QUANTIDADE", "0",
          QString("KOVRA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A\n"
                  "  JOIN KOVRA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA\n"
                  " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND A.OPERACAO = '%1'\n"
                  "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C\n"
                  "                 JOIN KOVRA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
                  "                 JOIN KOVRA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
                  "                WHERE PP.CODIGO_MATERIAL = IE.CODIGO_MATERIAL AND PF.CODIGO_MATERIAL = A.CODIGO_MATERIAL)")
              .arg(operacao));
  // The two column lists of the outer query: the sums for rows with a material and the values for
  // checked items without one. They are filled in the same loop so that they cannot fall out of
  // step.
  QStringList somas, semMaterial;
  for (const QString &c : colunas) {
    // A source's weight counts only when the material's own unit is KG. A component kept in
    // another unit with 12 received gets 0 in the weight column, while its pieces are still
    // summed.
    somas << (c.startsWith("PESO_") ? QString("SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN X.%1 ELSE 0 END) %1")
                                    : QString("SUM(X.%1) %1"))
                 .arg(c);
    // Items without a material have just a checked quantity, which goes to QTDE_RECEPCAO. The
    // other nine columns are zero to keep both halves of the UNION the same width.
    semMaterial << (c == "QTDE_RECEPCAO" ? "SUM(I.QUANTIDADE_CONFERIDA) " : "0 ") + c;
  }
  // Rows without a parent are filtered out before grouping, so a component that belongs to no item
  // of the note is not shown. The left join keeps a component whose material is not registered,
  // though its description and unit are then null. ORDER BY uses positions because it sorts the
  // whole UNION: by parent, then description. Oracle puts nulls last in ascending order, so the
  // items without material close the list.
  return "SELECT '    ' || X.CODIGO_MATERIAL || ' - ' || M.DESCRICAO PRODUTO, M.DESCRICAO,\n"
         "       M.CODIGO_UNIDADE_MEDIDA UNIDADE, X.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL,\n       " +
         somas.join(",\n       ") + "\n  FROM (" + fontes.join("\nUNION ALL\n") +
         ") X\n"
         "  LEFT JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.CODIGO_MATERIAL\n"
         " WHERE X.CODIGO_MATERIAL_PAI IS NOT NULL\n"
         " GROUP BY '    ' || X.CODIGO_MATERIAL || ' - ' || M.DESCRICAO, M.DESCRICAO, M.CODIGO_UNIDADE_MEDIDA,\n"
         "          X.CODIGO_MATERIAL_PAI, X.CODIGO_MATERIAL\n"
         "UNION\n"
         "-- Itens Recepção Física sem codigo do Material\n"
         "SELECT I.NOME, I.NOME, I.UNIDADE, NULL, NULL,\n       " +
         semMaterial.join(",\n       ") +
         "\n  FROM KOVRA_MAT.NOTA_ENTRADA NE\n"
         "  JOIN KOVRA_MAT.NOTA_ENTRADA_PARAMETROS NP ON NP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
         "  JOIN KOVRA_MAT.CONFERENCIA_FISICA_OC CF ON CF.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
         "                                         AND CF.SERIE = NE.SERIE AND CF.NOTA_FISCAL = NE.NOTA_ENTRADA\n"
         "  JOIN KOVRA_MAT.ITEM_CONFERENCIA_FISICA_OC I ON I.ID_CONFERENCIA_FISICA_OC = CF.ID_CONFERENCIA_FISICA_OC\n"
         " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NP.UTILIZA_CONSOLE_DIVERGENCIA = 1\n"
         "   AND CF.USUARIO_FECHAMENTO IS NOT NULL AND CF.DATA_FECHAMENTO IS NOT NULL\n"
         "   AND I.CODIGO_MATERIAL IS NULL AND I.QUANTIDADE_CONFERIDA > 0\n"
         "   AND EXISTS (SELECT 1 FROM KOVRA_MAT.V_ORDEM_COMPRA_ENTREGUE V\n"
         "                WHERE V.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
         "                  AND V.ANO_ORDEM_COMPRA = CF.ANO_ORDEM_COMPRA AND V.NUMERO_ORDEM_COMPRA = CF.NUMERO_ORDEM_COMPRA)\n"
         " GROUP BY I.NOME, I.UNIDADE\n"
         " ORDER BY 4, 2";
}
}  // namespace

// Sets the SQL of the datasets first, then builds the tab's pages and grids on top of them and
// connects the handlers. It opens no dataset itself. It has to run before AbreConferencia,
// Verifica_Divergencia or b_baixarClick, which use the queries and controls prepared here. The
// buttons and the reception group already exist and are only moved and aligned.
void TF_Nota_Entrada_Detalhe_Novo::CriaDivergencias() {
  // CONSOLE = 0 lists the note's divergences in full; 1 leaves out those that already have an
  // occurrence item, which the console's two lists show instead. SITUACAO here comes from the
  // note, not from the divergence: with the note in F, C or R each row shows R, otherwise P.
  Q_Compra->SQL()->SetText(
      "SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,\n"
      "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END SITUACAO, N.SITUACAO SITUACAO_NOTA\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND (:CONSOLE = 0 OR NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM O\n"
      "                                     WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  // Read by b_baixarClick, which only asks whether there is a row. A divergence of type RF counts
  // whatever its own situation is.
  Q_Divergencias->SQL()->SetText(
      "SELECT D.* FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO_DIVERGENCIA = 'RF'");
  // The existence of a row is the whole permission; no column of it is tested. The name is
  // upper-cased and trimmed before the comparison, so " user1 " finds a row stored as "USER1",
  // while a row stored in lower case would not be found.
  Q_PermissaoBaixarDivergencias->SQL()->SetText(
      "SELECT * FROM KOVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = TRIM(UPPER(:USUARIO))");
  // The rows come from the database function, one list for the grid and for the resolution memo
  // beside it. A tolerance of 2.5 becomes "2.50", then "2,50%", then is padded on the left to nine
  // characters so that the text lines up. A null tolerance shows as "0,00%". The product text is
  // cut at 255 characters.
  Q_DivergenciaRecepcaoFisica->SQL()->SetText(
      "SELECT X.*, SUBSTR(X.CODIGO_MATERIAL || ' - ' || X.DESCRICAO, 1, 255) PRODUTO,\n"
      "       LPAD(REPLACE(TO_CHAR(NVL(X.TOLERANCIA, 0), 'FM9999990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC\n"
      "  FROM TABLE(KOVRA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA_ENTRADA)) X\n"
      " ORDER BY X.CODIGO_MATERIAL");
  Q_DivergenciaRecepcaoFisicaDet->SQL()->SetText(ComponentesRecepcaoFisica());
  // The supplier's advances tied to the note that still have a balance to offset: the
  // supplier by its tax number, its head office's or its branches', the company, its branches
  // or its head office's branches. What is left of an advance is its value less what notes took
  // of it, what it paid other titles at their settlement and what was asked back, and less the
  // refunds still open.
  Qr_Ressarcimento->SQL()->SetText(
      "SELECT A.*, SUM(A.SALDO_COMPENSAR) OVER () TOTAL_SALDO_COMPENSAR FROM (\n"
      "  SELECT X.SEQUENCIAL_TITULO_PAGAR, X.VALOR VALOR_SALDO, X.VALOR - X.RESSARCIMENTO_ABERTO SALDO_ADIANTAMENTO,\n"
      "         X.VALOR - X.PAGO - X.COMPENSADO - X.RESSARCIDO - X.RESSARCIMENTO_ABERTO SALDO_COMPENSAR\n"
      "    FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR, NVL(T.VALOR, 0) VALOR,\n"
      "            NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0) PAGO,\n"
      "            NVL((SELECT SUM(PA.VALOR_PAGO) FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
      "                  WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,\n"
      "            NVL(KOVRA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIDO,\n"
      "            NVL((SELECT SUM(KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))\n"
      "                   FROM KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
      "                  WHERE R.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO\n"
      "          FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "          JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "         WHERE T.ORIGEM IN ('A', 'T')\n"
      "           AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR\n"
      "                OR F.CGC_MATRIZ IN (SELECT G.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR G WHERE G.CGC = :CGC_FORNECEDOR)\n"
      "                OR F.CGC IN (SELECT G.CGC_MATRIZ FROM KOVRA_MAT.FORNECEDOR G WHERE G.CGC = :CGC_FORNECEDOR))\n"
      "           AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "                OR T.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM KOVRA_FIS.FILIAL B\n"
      "                                         WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "                                            OR B.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL M\n"
      "                                                                     WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))\n"
      "           AND EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                          AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) X) A\n"
      " WHERE A.SALDO_COMPENSAR > 0");

  // With the purchasing console: the divergences it took into a pending occurrence, and the
  // items of the occurrences it resolved.
  Q_DivergenciaCompra->SQL()->SetText(
      "SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,\n"
      "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' WHEN I.SITUACAO = 'A' THEN 'R' ELSE 'P' END SITUACAO,\n"
      "       N.SITUACAO SITUACAO_NOTA, O.ID_NOTA_ENTRADA_OCORRENCIA,\n"
      "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM I ON I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(O.SITUACAO, 'P') <> 'R'\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  // The item and the occurrence use the same letters for different things. An item in A is
  // "Aprovada" and waits for approval in N, while for an occurrence A means waiting for approval,
  // as the query above decodes it. Only items of occurrences in R are listed. The left join keeps
  // an item that has no purchasing occurrence type chosen yet.
  Q_ItensOcorencias->SQL()->SetText(
      "SELECT I.ID_NOTA_ENTRADA_OCORRENCIA, I.ID_NOTA_ENTRADA_OCORR_ITEM, D.DESCRICAO,\n"
      "       DECODE(I.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') TIPO_DIVERGENCIA,\n"
      "       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') SITUACAO,\n"
      "       I.ID_OCORRENCIAS_COMPRAS, C.DESCRICAO DESCRICAO_OCORRENCIA, C.OPERACAO, C.NECESSITA_JUSTIFICATIVA,\n"
      "       C.NECESSITA_APROVACAO, I.JUSTIFICATIVA, I.NECESSITA_DEVOLUCAO_INTEGRAL, I.NECESSITA_AJUSTES,\n"
      "       I.NECESSITA_COMPLEMENTO, I.NECESSITA_DEVOLUCAO_PARCIAL, I.ACEITA_ENTREGA_PARCIAL\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D ON D.ID_NOTA_ENTRADA_DIVERGENCIA = I.ID_NOTA_ENTRADA_DIVERGENCIA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
      "  LEFT JOIN KOVRA_MAT.OCORRENCIAS_COMPRAS C ON C.ID_OCORRENCIAS_COMPRAS = I.ID_OCORRENCIAS_COMPRAS\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.SITUACAO = 'R'\n"
      " ORDER BY I.ID_NOTA_ENTRADA_OCORRENCIA, I.ID_NOTA_ENTRADA_OCORR_ITEM");

  // The tab is low: its buttons and, below them, the release panels (Analise) in a column at
  // its right, the pages beside them.
  pnlBotoesConferencia = CreateControl<TPanel>(this, tbsConferencia, "pnlBotoesConferencia");
  pnlBotoesConferencia->SetAlign(alRight);
  // The 280 of a button plus a margin of 6 on each side.
  pnlBotoesConferencia->SetWidth(292);
  pnlBotoesConferencia->SetBevelOuter(bvNone);
  // Top of the next button. The steps of 30 put the three at 4, 34 and 64, leaving 4 between
  // buttons that are 26 high.
  int topo = 4;
  for (TBitBtn *b : {btnBaixarDivergencias, btnReabrirDivergencias, btnEnviarAnalise}) {
    b->SetParent(pnlBotoesConferencia);
    b->SetBounds(6, topo, 280, 26);
    topo += 30;
  }
  pgcConferencia = CreateControl<TPageControl>(this, tbsConferencia, "pgcConferencia");
  pgcConferencia->SetAlign(alClient);
  // The pages appear in the order they are created. The last two are hidden by AbreConferencia
  // when the note's company does not use the console.
  tbsDivergenciasNota = Aba(pgcConferencia, "tbsDivergenciasNota", "Divergências Nota");
  tbsDivergenciasOrdemCompra = Aba(pgcConferencia, "tbsDivergenciasOrdemCompra", "Divergências Ordem Compra x Nota");
  tbsDivergenciasConsole = Aba(pgcConferencia, "tbsDivergenciasConsole", "Divergências Resolvidas pelo Console");
  // The same handler is also called directly by AbreConferencia, so it must work without a real
  // change of page.
  pgcConferencia->OnChange = [this](TComponent *s) { pgcConferenciaChange(s); };
  // a divergence in red, a warning in black; the selected row white on blue
  const auto pintaDivergencias = [](TDBGrid *g, TDataSet *d) {
    // The colour is taken from TIPO in the dataset's current record, so this relies on the grid
    // having the dataset at the row being painted. The grid and dataset pointers are copied into
    // the handler, so both must live as long as the grid can paint.
    g->OnDrawColumnCell = [g, d](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
      TCanvas *canvas = g->Canvas();
      if (State & gdSelected) {
        canvas->Font()->SetColor(clWhite);
        canvas->Brush()->SetColor(TColor(6956042));
      } else {
        // Type O is what Verifica_Divergencia counts as a divergence; any other type is painted as
        // a warning.
        canvas->Font()->SetColor(d->FieldByName("TIPO")->AsString() == "O" ? clRed : clBlack);
      }
      // Comes last because the default drawing uses the font and brush set just above.
      g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    };
  };
  DS_Compra = CriaFonteLeitura(this, "DS_Compra", Q_Compra);
  // Shared by the material grid and the resolution memo, so the memo follows the material selected
  // in the grid.
  DS_DivergenciaRecepcaoFisica = CriaFonteLeitura(this, "DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
  view_Compra = CriaGradeLeitura(this, tbsDivergenciasNota, "view_Compra", DS_Compra,
                                 {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 460}, {"VALOR_A", "Valor A", 110},
                                  {"VALOR_B", "Valor B", 110}, {"Situacao", "Situação", 70}});
  pintaDivergencias(view_Compra, Q_Compra);
  view_DivergenciaCompra =
      CriaGradeLeitura(this, tbsDivergenciasOrdemCompra, "view_DivergenciaCompra",
                       CriaFonteLeitura(this, "DS_DivergenciaCompra", Q_DivergenciaCompra),
                       {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 420}, {"VALOR_A", "Valor A", 110},
                        {"VALOR_B", "Valor B", 110}, {"Situacao", "Situação", 70},
                        {"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência Console", 110},
                        {"SITUACAO_OCORRENCIA", "Situação Ocorrência", 150}});
  pintaDivergencias(view_DivergenciaCompra, Q_DivergenciaCompra);
  view_ItensOcorencias = CriaGradeLeitura(
      this, tbsDivergenciasConsole, "view_ItensOcorencias", CriaFonteLeitura(this, "DS_ItensOcorencias", Q_ItensOcorencias),
      {{"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência", 80}, {"DESCRICAO", "Divergência", 330},
       {"TIPO_DIVERGENCIA", "Tipo", 170}, {"SITUACAO", "Situação", 130}, {"DESCRICAO_OCORRENCIA", "Ocorrência Compras", 200},
       {"OPERACAO", "Operação", 120}, {"JUSTIFICATIVA", "Justificativa", 200}});
  // This grid has its page to itself, so its alignment is fixed here. The other two may share a
  // page with the reception group and are aligned again by AbreConferencia each time.
  view_ItensOcorencias->SetAlign(alClient);
  grpRecepcaoFisica->SetAlign(alClient);
  grdRecepcaoFisica = CreateControl<TcxGrid>(this, grpRecepcaoFisica, "grdRecepcaoFisica");
  view_RecepcaoFisica = CreateControl<TcxGridDBBandedTableView>(this, grdRecepcaoFisica, "view_RecepcaoFisica");
  view_RecepcaoFisica->SetDataSource(DS_DivergenciaRecepcaoFisica);
  view_RecepcaoFisica->SetReadOnly(true);
  // The materials' view becomes level 0 of the grid. The components' level is later added under
  // Items(0), so this has to come first.
  grdRecepcaoFisica->Levels()->Add()->SetGridView(view_RecepcaoFisica);
  for (const char *b : {"Produto", "Nota Fiscal", "Recepção", "Refaturamento", "Ajus.Entrada(-)", "Ajus.Saída(+)",
                        "NF Saída", "NF Compl.", "NF Dev.", "Diferença"})
    view_RecepcaoFisica->Bands()->Add(b);
  // The product band stays in sight while the quantities are scrolled sideways.
  view_RecepcaoFisica->Bands()->Items(0)->SetFixedKind(fkLeft);
  // band, field, caption, width, format (none: text)
  struct Coluna {
    // Position in the list of bands added above, from 0 for "Produto" to 9 for "Diferença"; a new
    // band in the middle shifts the numbers in the table below. The components' view has no bands
    // and its entries carry -1, which its loop does not read.
    int banda;
    const char *campo, *titulo;
    int largura;
    const char *formato;
  };
  const char *quilos = "#,###,###,##0.0000", *pecas = "#,###,###,##0.00";
  // Within a band the columns follow the order of this table. Pieces and weight come in pairs, the
  // weight with more decimals because small differences matter in it.
  const Coluna mestre[] = {
      {0, "PRODUTO", "Descrição", 190, nullptr},           {0, "UNIDADE_ENTRADA", "Unidade", 55, nullptr},
      {0, "TOLERANCIA_DESC", "Tolerância", 70, nullptr},   {1, "QTDE_NOTA", "Pç", 75, pecas},
      {1, "PESO_NOTA", "Kg", 95, quilos},                  {2, "QTDE_RECEPCAO", "Pç", 75, pecas},
      {2, "PESO_RECEPCAO", "Kg", 95, quilos},              {3, "QTDE_REFATURAMENTO", "Pç", 75, pecas},
      {3, "PESO_REFATURAMENTO", "Kg", 95, quilos},         {4, "AJUSTE_ENTRADA_PC", "Pç", 75, pecas},
      {4, "AJUSTE_ENTRADA", "Kg", 95, quilos},             {5, "AJUSTE_SAIDA_PC", "Pç", 75, pecas},
      {5, "AJUSTE_SAIDA", "Kg", 95, quilos},               {6, "QUANTIDADE_SAIDA", "Pç", 75, pecas},
      {6, "PESO_SAIDA", "Kg", 95, "#,###,###,##0.000"},    {7, "QTDE_NF_COMPLEMENTO", "Pç", 75, pecas},
      {7, "PESO_NF_COMPLEMENTO", "Kg", 95, quilos},        {8, "QTDE_NF_DEVOLUCAO", "Pç", 75, pecas},
      {8, "PESO_NF_DEVOLUCAO", "Kg", 95, quilos},          {9, "DIFERENCA_QTDE", "Pç", 75, pecas},
      {9, "DIFERENCA_PESO", "Kg", 95, quilos},             {9, "CODIGO_MATERIAL", "Código", 70, nullptr},
      {9, "DESCONSIDERAR", "Desconsiderar", 40, nullptr},
  };
  const auto formata = [](TcxGridDBColumn *coluna, const char *formato) {
    // Without a format the column keeps its default properties and shows plain text, as the
    // descriptions and codes do.
    if (formato) coluna->SetPropertiesClass<TcxCalcEditProperties>()->SetDisplayFormat(formato);
  };
  // Runs on across the bands instead of restarting in each: QTDE_NOTA, the first column of band 1,
  // gets 3. The positions still rise within each band, which keeps the order of the table.
  int posicao = 0;
  for (const Coluna &c : mestre) {
    auto *coluna = view_RecepcaoFisica->CreateColumn(QString("view_RecepcaoFisica") + c.campo, c.campo, c.titulo, c.largura);
    coluna->SetBandIndex(c.banda, posicao++);
    formata(coluna, c.formato);
  }
  // The column is hidden because the flag is shown in another way: the drawing handler below reads
  // it from the dataset and strikes the row through.
  view_RecepcaoFisica->ColumnByFieldName("DESCONSIDERAR")->SetVisible(false);

  // The components of a composite material: what each reception, re-invoicing, complement,
  // return and adjustment brought of it, weights counted only for the unit "KG".
  DS_DivergenciaRecepcaoFisicaDet =
      CriaFonteLeitura(this, "DS_DivergenciaRecepcaoFisicaDet", Q_DivergenciaRecepcaoFisicaDet);
  view_RecepcaoFisicaDet = CreateControl<TcxGridDBTableView>(this, grdRecepcaoFisica, "view_RecepcaoFisicaDet");
  view_RecepcaoFisicaDet->SetDataSource(DS_DivergenciaRecepcaoFisicaDet);
  view_RecepcaoFisicaDet->SetReadOnly(true);
  // These two keys tie the levels together: under a material appear the components whose
  // CODIGO_MATERIAL_PAI equals its code. The parent worked out in ComponentesRecepcaoFisica must
  // therefore be the code of a material in the master list, or the component has no row to hang
  // from.
  view_RecepcaoFisicaDet->DataController()->SetMasterKeyFieldNames("CODIGO_MATERIAL");
  view_RecepcaoFisicaDet->DataController()->SetDetailKeyFieldNames("CODIGO_MATERIAL_PAI");
  // Kept in a member because AbreComponentesRecepcaoFisica shows or hides this level for each
  // note.
  lvlRecepcaoFisicaDet = grdRecepcaoFisica->Levels()->Items(0)->Add();
  lvlRecepcaoFisicaDet->SetGridView(view_RecepcaoFisicaDet);
  const char *quilosDet = "#,###,###,##0.000";
  // The same column layout as above, reused for the components. Adjustments appear in pieces only,
  // since the query has no weight for them.
  const Coluna detalhe[] = {
      {-1, "PRODUTO", "Componente", 220, nullptr},
      {-1, "UNIDADE", "Unidade", 70, nullptr},
      {-1, "QTDE_RECEPCAO", "Recepção Pç", 105, pecas},
      {-1, "PESO_RECEPCAO", "Recepção Kg", 105, quilosDet},
      {-1, "QTDE_REFATURAMENTO", "Refat. Pç", 90, "#,###,###,##0"},
      {-1, "PESO_REFATURAMENTO", "Refat. Kg", 95, quilosDet},
      {-1, "QTDE_AJUSTE_ENTRADA", "Ajus.Entrada(-) Pç", 140, pecas},
      {-1, "QTDE_AJUSTE_SAIDA", "Ajus.Saída(+) Pç", 135, pecas},
      {-1, "QTDE_NF_COMPLEMENTO", "NF Compl. Pç", 115, pecas},
      {-1, "PESO_NF_COMPLEMENTO", "NF Compl. Kg", 115, quilosDet},
      {-1, "QTDE_NF_DEVOLUCAO", "NF Dev. Pç", 100, pecas},
      {-1, "PESO_NF_DEVOLUCAO", "NF Dev. Kg", 100, quilosDet},
      {-1, "CODIGO_MATERIAL", "Código", 70, nullptr},
  };
  for (const Coluna &c : detalhe)
    formata(view_RecepcaoFisicaDet->CreateColumn(QString("view_RecepcaoFisicaDet") + c.campo, c.campo, c.titulo,
                                                 c.largura),
            c.formato);
  // how the material's difference is to be resolved, below its grid
  auto *resolucao = CreateControl<TGroupBox>(this, grpRecepcaoFisica, "grpResolucaoDivergencia");
  resolucao->SetCaption("Resolução da Divergência");
  // Takes a strip of 180 at the right of the group, and the grid fills what is left. The memo is
  // read-only and shows COMO_RESOLVER of the current material.
  resolucao->SetAlign(alRight);
  resolucao->SetWidth(180);
  mmComoResolver = CreateControl<TDBMemo>(this, resolucao, "mmComoResolver");
  mmComoResolver->SetAlign(alClient);
  mmComoResolver->SetDataSource(DS_DivergenciaRecepcaoFisica);
  mmComoResolver->SetDataField("COMO_RESOLVER");
  mmComoResolver->SetReadOnly(true);
  grdRecepcaoFisica->SetAlign(alClient);
  view_RecepcaoFisica->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                                 TGridDrawState State) {
    TCanvas *canvas = view_RecepcaoFisica->Canvas();
    TDataSet *r = Q_DivergenciaRecepcaoFisica;
    // Set for each cell, with an empty style when the material is not disregarded; otherwise the
    // strike-out or bold of the cell painted before would carry over to this one.
    canvas->Font()->SetStyle(r->FieldByName("DESCONSIDERAR")->AsString() == "1" ? fsStrikeOut : TFontStyles{});
    // Selection is tested first, so a negative weight difference on the selected row is white like
    // the rest of that row.
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(TColor(6956042));
    } else if (Column->FieldName() == "DIFERENCA_PESO" && r->FieldByName("DIFERENCA_PESO")->AsFloat() < 0) {
      // Bold replaces the style set above rather than adding to it. A disregarded material with a
      // negative weight difference is struck through in its other cells but shows red and bold in
      // this one.
      canvas->Font()->SetColor(clRed);
      canvas->Font()->SetStyle(fsBold);
    } else {
      canvas->Font()->SetColor(clBlack);
    }
    view_RecepcaoFisica->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  // The button and the menu item lead to the same release, and Verifica_Divergencia enables or
  // disables the two together.
  btnBaixarDivergencias->OnClick = [this](TComponent *s) { b_baixarClick(s); };
  BaixarDivergencias1->OnClick = [this](TComponent *s) { b_baixarClick(s); };
}


bool TF_Nota_Entrada_Detalhe_Novo::UsaConsoleDivergencia() const {
  // Asks the database at each call, for the company of the note now loaded, so the answer follows
  // the note shown. A null parameter reads as 0, and a text that is not a number also converts to
  // 0; just the value 1 turns the console on.
  return RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0)", "CODIGO_EMPRESA", "",
                      Nota("CODIGO_EMPRESA")->AsFloat())
             .toInt() == 1;
}

// Reopens the note's list of divergences. CONSOLE must be set before each opening, since it
// decides whether the divergences already taken into an occurrence are left out.
void TF_Nota_Entrada_Detalhe_Novo::AbreCompra() {
  Q_Compra->Close();
  Q_Compra->ParamByName("CONSOLE")->SetAsInteger(UsaConsoleDivergencia() ? 1 : 0);
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  Q_Compra->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreConferencia() {
  // Read once so that the pages' visibility and the place of the reception group agree with each
  // other.
  const bool console = UsaConsoleDivergencia();
  tbsDivergenciasOrdemCompra->SetTabVisible(console);
  tbsDivergenciasConsole->SetTabVisible(console);
  AbreCompra();
  // The reception must be open before the components' step, which expands as many master rows as
  // this dataset holds.
  AbreRecepcaoFisica();
  AbreComponentesRecepcaoFisica();
  // Moved before the loop below, which compares each grid's parent with the group's. The group
  // sits with the purchase order divergences when the console is in use, and with the note's
  // otherwise.
  grpRecepcaoFisica->SetParent(console ? tbsDivergenciasOrdemCompra : tbsDivergenciasNota);
  // The tab is low: with the reception on its page, the divergences sit at its left, the
  // reception (and how to resolve it, at its right) in the rest.
  for (TDBGrid *g : {view_Compra, view_DivergenciaCompra}) {
    // With the console and the group visible, view_DivergenciaCompra goes to the left with a width
    // of 260 and view_Compra fills its own page; without the console it is the reverse. With the
    // group hidden both fill their pages.
    const bool aoLado = grpRecepcaoFisica->Visible() && g->Parent() == grpRecepcaoFisica->Parent();
    g->SetAlign(aoLado ? alLeft : alClient);
    if (aoLado) g->SetWidth(260);
  }
  if (!pgcConferencia->ActivePage() || !pgcConferencia->ActivePage()->TabVisible())
    pgcConferencia->SetActivePage(tbsDivergenciasNota);
  // Called directly so that the page's data is loaded even when the active page stayed the same.
  pgcConferenciaChange(pgcConferencia);
}

void TF_Nota_Entrada_Detalhe_Novo::AbreRecepcaoFisica() {
  // The materials first, then their components, which hang from them by code. Both are reread
  // together so that the two levels describe the same state of the note.
  AbreDaNota(Q_DivergenciaRecepcaoFisica);
  AbreDaNota(Q_DivergenciaRecepcaoFisicaDet);
}

// The composite level under the materials, shown only when the note has a composite item,
// every master row opened and the first one current. Only the tab's showing opens it: the
// closing and the validation refresh the datasets alone.
void TF_Nota_Entrada_Detalhe_Novo::AbreComponentesRecepcaoFisica() {
  // An item counts as composite when its product has at least one row in COMPOSICAO. The query
  // returns a row for each such item, but only whether there is one matters.
  auto compostos = NovaConsulta("SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA IE\n"
                    "  JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
                    " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :N\n"
                    "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)",
                    {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  compostos->Open();
  const bool composto = !compostos->IsEmpty();
  lvlRecepcaoFisicaDet->SetVisible(composto);
  // The test of composto is part of the loop condition, so a note without composites expands
  // nothing. The index is the position of the master row, from 0 to RecordCount - 1.
  for (int i = 0; composto && i < Q_DivergenciaRecepcaoFisica->RecordCount(); ++i)
    view_RecepcaoFisica->DataController()->ChangeDetailExpanding(i, true);
  Q_DivergenciaRecepcaoFisica->First();
}

// The inner page shown, then what its change brings.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TComponent *) {
  TTabSheet *pagina = pgcConferencia->ActivePage();
  const bool console = UsaConsoleDivergencia();
  // Removes a filter that may have been left on the note's divergences, whichever page is shown.
  Q_Compra->SetFiltered(false);
  if (pagina == tbsDivergenciasNota) {
    // With the console this list shrinks as divergences are taken into occurrences, so it is read
    // again on each return to the page. Without it the rows already loaded stay.
    if (console) AbreCompra();
  } else if (pagina == tbsDivergenciasOrdemCompra) {
    AbreDaNota(Q_DivergenciaCompra);
    // Sending for analysis needs at least one divergence held in an occurrence that is not yet
    // resolved, which is what the query just opened lists.
    btnEnviarAnalise->SetEnabled(!Q_DivergenciaCompra->IsEmpty());
    MostraAnaliseEnviada(Nota("SITUACAO_NOTA")->AsString() == "O");
  } else if (pagina == tbsDivergenciasConsole) {
    AbreDaNota(Q_ItensOcorencias);
    // Groups the items under their occurrence. It is set again after each opening of the dataset.
    view_ItensOcorencias->ColumnByFieldName("ID_NOTA_ENTRADA_OCORRENCIA")->SetGroupIndex(0);
  }
}

// What the validation's outcome refreshes; the tab shown refreshes whole.
void TF_Nota_Entrada_Detalhe_Novo::AbreCompraERecepcao(bool Console) {
  // With the conference tab in front, AbreConferencia already opens both datasets and also redoes
  // the layout, so returning here avoids reading them twice. Otherwise the reception is reread
  // only for companies with the console.
  if (PageControl1->ActivePage() == tbsConferencia) {
    AbreConferencia();
    return;
  }
  AbreCompra();
  if (Console) AbreRecepcaoFisica();
}

// Lets the database validate the note, counts what it left pending and turns the counts into the
// note's situation. After the first step nothing is saved here: the situation and the refund stay
// in the record being edited until Grava runs, so whoever calls this must save afterwards.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  // 1
  if (Editando()) {
    // The validation runs in the database and sees only what was saved, so pending edits go first.
    // Editing is resumed straight after so that the form stays in the state the user left it.
    Grava();
    MainTable->Edit();
  }
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // 2, 3
  NovaConsulta("BEGIN\n  KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;", {{"SEQUENCIAL_NOTA", nota}})
      ->ExecSQL();
  NovaConsulta("BEGIN\n  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
               "  KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
               "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;",
               {{"SEQUENCIAL_NOTA", nota}})
      ->ExecSQL();
  // 4
  auto conta = NovaConsulta("SELECT NVL(SUM(DECODE(TIPO, 'O', 1, 0)), 0) DIVERGENCIAS,\n"
                            "       NVL(SUM(DECODE(TIPO, 'A', 1, 0)), 0) ADVERTENCIAS\n"
                            "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(SITUACAO, 'P') <> 'R'",
                            {{"N", nota}});
  // Both counts come from one row that is always there: SUM over no rows gives null, which NVL
  // turns into 0. Rows in R are left out, and a null situation counts as pending. With one O, one
  // A and one A already in R, the counts are 1 and 1.
  conta->Open();
  const int divergencias = conta->FieldByName("DIVERGENCIAS")->AsInteger();
  const int advertencias = conta->FieldByName("ADVERTENCIAS")->AsInteger();
  // 5: a cost refresh that fails leaves the note to be looked at
  bool custoFalhou = false;
  // Decided by the field IMPORTADA of the note, not by the member vNotaImportada tested further
  // down.
  if (Nota("IMPORTADA")->AsInteger() == 1) {
    try {
      atualizaDadosCustoMedioUnitario();
    } catch (const std::exception &) {
      // The exception stops here so that the note still gets a situation. Without divergences it
      // ends in V even if there were no warnings, so a note whose cost could not be refreshed does
      // not close by itself.
      custoFalhou = true;
      encontrouDivergencia = true;
    }
  }
  // 6
  if (!Editando()) MainTable->Edit();
  const bool console = UsaConsoleDivergencia();
  // The order of the tests is the precedence: a single divergence outweighs any number of
  // warnings. One divergence and three warnings give D, no divergence and three warnings give V,
  // and nothing pending gives F.
  if (divergencias > 0) {
    Nota("SITUACAO")->SetAsString("D");
    Nota("DESCRICAO_SITUACAO")->SetAsString("DIVERGÊNCIAS");
  } else if (advertencias > 0 || custoFalhou) {
    Nota("SITUACAO")->SetAsString("V");
    Nota("DESCRICAO_SITUACAO")->SetAsString("ADVERTÊNCIAS");
  } else {
    Nota("SITUACAO")->SetAsString("F");
    Nota("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    EnviaWebHooks = "S";
    // The closed note refreshes its lists here because the pending branch further down, which also
    // refreshes them, is not entered for F.
    AbreCompraERecepcao(console);
  }
  const bool pendente = Situacao() == "D" || Situacao() == "V";
  // An imported note is not stopped by a dialog; the flag records that something is pending, and
  // the step that shows the divergences is skipped for it.
  if (pendente && vNotaImportada) encontrouDivergencia = true;
  // 7
  if (V_Ressarcimento_Automatico != "N") calculaValorRessarcimento();
  // 8
  if (pendente && !vNotaImportada) {
    if (!console) {
      // Created the first time it is needed and reused afterwards, with this form as owner. It is
      // shown only if AbreDaNota returns true. With the console there is no dialog, just the
      // refreshed tab.
      if (!FDivergencias) FDivergencias = new TF_Consulta_Divergencia_Detalhe_Novo(this);
      if (FDivergencias->AbreDaNota(nota)) FDivergencias->ShowModal();
    }
    AbreCompraERecepcao(console);
  }
  // 9
  btnBaixarDivergencias->SetEnabled(Situacao() == "V");
  // Reopening is switched off after each validation. Release is offered for V alone, so a note in
  // D has to have its divergences resolved and be validated again. Button and menu item must be
  // kept equal.
  btnReabrirDivergencias->SetEnabled(false);
  BaixarDivergencias1->SetEnabled(Situacao() == "V");
  ReabrirDivergencias1->SetEnabled(false);
}

// Writes the refund of advances into the note. With "N" the advances are not read and the value
// becomes 0; with "P" the user may be asked first; any other setting takes the total without
// asking. The field is overwritten each time, so an earlier value does not survive a new
// calculation.
void TF_Nota_Entrada_Detalhe_Novo::calculaValorRessarcimento() {
  double valor = 0;
  if (V_Ressarcimento_Automatico != "N") {
    Qr_Ressarcimento->Close();
    Qr_Ressarcimento->ParamByName("CGC_FORNECEDOR")->SetAsString(Nota("CGC_FORNECEDOR")->AsString());
    Qr_Ressarcimento->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
    Qr_Ressarcimento->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    Qr_Ressarcimento->Open();
    // The total is a window sum taken after the filter on positive balances, and it is repeated in
    // each row, so the first row is enough. An advance of 1000 with 300 taken by notes, 100 paid
    // to other titles, 50 refunded and 150 still open adds 400.
    if (!Qr_Ressarcimento->IsEmpty()) valor = Qr_Ressarcimento->FieldByName("TOTAL_SALDO_COMPENSAR")->AsFloat();
  }
  if (V_Ressarcimento_Automatico == "P" && !Qr_Ressarcimento->IsEmpty() && Nota("VALOR_RESSARCIMENTO")->AsFloat() == 0) {
    const auto moeda = [](double v) { return FormatFloat("#,###,##0.00", v); };
    const QString pergunta =
        "O(s) adiantamentos(s) selecionados(s) de (R$ " +
        moeda(Qr_Ressarcimento->FieldByName("SALDO_ADIANTAMENTO")->AsFloat()) +
        ") ultrapassam o Valor do Acerto (R$ " + moeda(Nota("VALOR_TOTAL")->AsFloat()) +
        "), restando um Saldo a Compensar de (R$ " + moeda(valor) + ").  Deseja gerar um ressarcimento neste valor?";
    // Refusing writes 0, and since 0 is also the condition for asking, the question comes back at
    // the next calculation. Once a value is stored, the new total replaces it without a question.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) valor = 0;
  }
  if (!Editando()) MainTable->Edit();
  Nota("VALOR_RESSARCIMENTO")->SetAsFloat(valor);
}

// Releases the warnings of a note and closes it. The checks run from the block on physical
// reception to the user's permission, and each can end the method before the note is touched.
// Depending on the company's parameter, the release then goes through the workflow calls or
// through a typed justification that closes the note here.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TComponent *) {
  // 1
  EnviaWebHooks = "N";
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
  // 2
  AbreDaNota(Q_Divergencias);
  // The refusal needs both a divergence of type RF and stock control version 2. With another
  // version such a divergence does not stop the release.
  if (!Q_Divergencias->IsEmpty() && RetornaConfiguracao("VERSAO_CONTROLE_ESTOQUE").toInt() == 2) {
    MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
    return;
  }
  // 3
  if (RetornaCampo("KOVRA_MAT.PARAMETRO_MATERIAIS", "NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0)", "CODIGO_EMPRESA", "",
                   empresa)
          .toInt() == 1) {
    QString usuario;
    // The handler copies the user name out of the login dialog into the local variable, which is
    // then used for the permission. Giving up the login ends the release without a message.
    if (!ConfirmaLogin(this, [&](TF_Login_Confirmacao &l) { usuario = l.current_user; })) return;
    Q_PermissaoBaixarDivergencias->Close();
    Q_PermissaoBaixarDivergencias->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_PermissaoBaixarDivergencias->ParamByName("USUARIO")->SetAsString(usuario);
    Q_PermissaoBaixarDivergencias->Open();
    // One row for this company and user is enough to go on.
    if (Q_PermissaoBaixarDivergencias->IsEmpty()) {
      MessageDlg("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba "
                 "Compras, sub-aba Usuários!",
                 mtWarning, {mbOK});
      return;
    }
  }
  // 4
  if (RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(FORMA_BAIXAR_DIVERGENCIA, 0)", "CODIGO_EMPRESA", "",
                   empresa)
          .toInt() != 0) {
    // In this mode the justification dialog, the closing fields and the save below are not
    // reached; the two calls take over from here.
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  verificaAdvertenciaObrigatoria();
  // The pointer frees the dialog when the method ends, whichever way it leaves, even though the
  // form is passed as owner. The text is read from its memo further down, so it must live until
  // then.
  std::unique_ptr<TF_Consulta_Divergencia_Baixar> justificativa(new TF_Consulta_Divergencia_Baixar(this));
  // Cancelling happens before the record is put into edit mode, so the note keeps its situation
  // and its release fields.
  if (justificativa->ShowModal() != mrOk) return;
  // User and time come from the database, so they are the session's user and the server's clock,
  // not the workstation's. The name typed in the login confirmation serves the permission check
  // and is not what is recorded here.
  auto agora = NovaConsulta("SELECT /*PRG #1754*/ user, sysdate FROM DUAL");
  agora->Open();
  if (!Editando()) MainTable->Edit();
  Nota("USUARIO_BAIXA_DIVERGENCIA")->SetValue(agora->Fields(0)->Value());
  Nota("DATA_BAIXA_DIVERGENCIA")->SetValue(agora->Fields(1)->Value());
  Nota("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(justificativa->Memo1->Text());
  Nota("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
  // With the situation at F, Q_Compra shows the note's divergences as R the next time it is
  // opened, without their own rows being changed here.
  Nota("SITUACAO")->SetAsString("F");
  EnviaWebHooks = "S";
  Tipo_Operacao = "I";
  // Runs before Grava so that the refund is saved in the same record as the closing. With "P" the
  // user may still be asked about the amount at this point.
  if (V_Ressarcimento_Automatico != "N") calculaValorRessarcimento();
  Grava();
  // The record goes back into edit mode after the save, while the next call decides whether the
  // screen accepts changes.
  MainTable->Edit();
  // F, C and R count as finished situations. For the F just set the list contains it, the negation
  // gives false, and false is what the screen is told.
  ativaDesativaTela(!QStringList{"F", "C", "R"}.contains(Situacao()));
}
