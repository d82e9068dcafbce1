// Lumaris' north plant: a report of its own, one row per product of each note of the orders
// chosen, and one certificate per note.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace LayoutsVendix {
namespace {

// Oracle statement kept one line per entry so that AbreRelatorioPorNota can slip extra columns in
// by matching whole lines. The inner select groups by note, order and product, and the outer one
// prints a name only when its MIN and MAX agree, else DIVERSOS. The composition table is outer
// joined, so a product without one keeps its row. A PERCENTUAL of 25 turns 200 of weight into 50,
// while null or 0 leaves 200; a composition QUANTIDADE of 3 turns 10 into 30, and null or 0 leaves
// 10. QUANTIDADE_TOTAL and PESO_TOTAL run over the whole report, not over one note.
const char *const SqlRelatorio[] = {
    " SELECT TMP.*",
    "      , DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO",
    "      , DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO",
    "      , DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO",
    " FROM (",
    "       SELECT",
    "              DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) DESCRICAO",
    "            , PROD.ESPECIE_VOLUME NATUREZA_VOLUME",
    "            , EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE",
    "            , EMPRESA.CIDADE",
    "            , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL REMETENTE",
    "            , MAX(NVL(NOTA.MARCA, ' ')) MARCA",
    "            , MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI",
    "            , MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM",
    "            , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "            , EMPRESA.RAZAO_SOCIAL EMBARCADOR",
    "            , SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: '||ROMANEIO.PLACA_VEICULO MEIO_TRANSPORTE",
    "            , ROMANEIO.PLACA_VEICULO",
    "            , MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI",
    "            , MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM",
    "            , MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI",
    "            , MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM",
    "            , TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE",
    "            , ROMANEIO.NUMERO_LACRE",
    "            , NOTA.NOTA_SAIDA NOTAS",
    "            , DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) QUANTIDADE",
    "            , DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100)) PESO",
    "            , COUNT(*) OVER() QUANTIDADE_TOTAL",
    "            , SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL",
    "            , NOTA.DATA_EMISSAO",
    "            , PROD.SIF",
    "            , PROD.CODIGO_PRODUTO",
    "            , PED.SEQUENCIAL_PEDIDO",
    "         FROM KOVRA_MAT.NOTA_SAIDA NOTA",
    "            , KOVRA_FIN.CLIENTE",
    "            , KOVRA_FIS.EMPRESA",
    "            , KOVRA_VEN.ROMANEIO",
    "            , KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM",
    "            , KOVRA_VEN.PRODUTO PROD",
    "            , KOVRA_VEN.PEDIDO PED",
    "            , KOVRA_VEN.COMPOSICAO_CERTIFICADO C",
    "        WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
    "          AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
    "          AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "          AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "          AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "          AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
    "          AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE=0)",
    "          AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
    "        GROUP BY PROD.DESCRICAO_CERTIFICADO",
    "               , PROD.DESCRICAO_FATURAMENTO",
    "               , PROD.ESPECIE_VOLUME",
    "               , PROD.CODIGO_PRODUTO",
    "               , EMPRESA.CIDADE||' - '||EMPRESA.UF",
    "               , EMPRESA.CIDADE",
    "               , EMPRESA.ENDERECO||' '||EMPRESA.NUMERO",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , EMPRESA.ESTABELECIMENTO_ORIGEM",
    "               , EMPRESA.RAZAO_SOCIAL",
    "               , ROMANEIO.NUMERO_LACRE",
    "               , ROMANEIO.DATA_SAIDA",
    "               , ROMANEIO.CODIGO_VEICULO",
    "               , ROMANEIO.PLACA_VEICULO",
    "               , NOTA.DATA_EMISSAO",
    "               , NOTA.NOTA_SAIDA",
    "               , PED.SEQUENCIAL_PEDIDO",
    "               , PROD.SIF",
    "               , C.QUANTIDADE",
    "               , C.PERCENTUAL",
    "               , C.DESCRICAO",
    "       ) TMP",
    " ORDER BY NOTAS, CODIGO_PRODUTO",
};

}  // namespace

// Rebuilds the report's SQL from SqlRelatorio and opens it. The statement has no parameters: the
// orders come from KOVRA.CLAUSULA_IN, so their numbers must stand under key 0 before this is
// called, and with none there the report comes back empty.
void AbreRelatorioPorNota(TContextoCertificado &F, bool ComObservacao) {
  TQuery *r = F.Q_Relatorio;
  r->SQL()->Clear();
  for (const char *linha : SqlRelatorio) {
    const QString l = QString::fromLatin1(linha);
    // The extra column goes in ahead of the FROM line, which makes it the last of the outer select
    // list. It counts TMP's rows per note, so a note with three product rows carries 3 on each of
    // them. The comparison is exact, leading space included; changing that entry in SqlRelatorio
    // would silently drop the column.
    if (ComObservacao && l == " FROM (") r->SQL()->Add("      , COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA");
    r->SQL()->Add(l);
    // selected and grouped by beside the order
    if (ComObservacao && l.trimmed() == ", PED.SEQUENCIAL_PEDIDO")
      r->SQL()->Add(QString(l).replace("SEQUENCIAL_PEDIDO", "OBSERVACAO_CERTIFICADO "));
  }
  r->Open();
}

// Takes the chosen orders out of key 0, writes them back without duplicates, opens the report over
// them and hands it to the shared Lumaris printing. The steps depend on this order, since the
// report reads the same key 0 rows that are rewritten here.
void impressao_certificado_sanitario_lumarisnorte(TComponent **F) {
  TContextoCertificado &f = ContextoCertificado(**F);
  // every order the clerk chose, once: the form listed them under key 0
  QList<double> pedidos;
  {
    // The query lives in its own block, so it is gone before the rows it read are replaced.
    TQuery q(&f);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT DISTINCT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
    q.Open();
    for (; !q.Eof(); q.Next()) pedidos << q.Fields(0)->AsFloat();
  }
  // Only now may key 0 be emptied, because pedidos holds the numbers in memory; clearing it before
  // the loop would leave nothing to write back.
  LimpaClausulaIn(0);
  InsereClausulaInNumeros(0, pedidos);
  // False leaves out both QTDE_ITEM_NOTA and OBSERVACAO_CERTIFICADO, so code working on this
  // report cannot ask for those fields.
  AbreRelatorioPorNota(f, false);
  ImprimeCertificadoLumaris(f, true);
}

}  // namespace LayoutsVendix
