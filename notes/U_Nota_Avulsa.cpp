/*
 * Builds the data and the printer that a print layout takes from the form: a query for the chosen
 * notes, two detail queries and a text printer. Nothing is opened here. Q_Itens and Q_Tributacao
 * take the SEQUENCIAL_NOTA_SAIDA of one note, so a layout opens Q_NotaSaida, then sets that
 * parameter and reopens both details for the note being printed.
 */
#include "U_Nota_Avulsa.h"

#include <SysUtils.h>

namespace {

// The owner given frees the query, so callers keep a plain pointer and must not delete it. The
// query comes back closed.
TQuery *Consulta(TComponent *dono, const char *nome, const char *sql) {
  auto *q = new TQuery(dono);
  q->SetName(nome);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

}  // namespace

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Nota_Avulsa");
  SetCaption("Notas Avulsas");
  // A rural property's address, when the note has one, stands for the customer's.
  Q_NotaSaida = Consulta(
      this, "Q_NotaSaida",
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,\n"
      "  NVL(KOVRA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA), TO_CHAR(S.CFOP)) CODIGO_NATUREZA_OPERACAO,\n"
      "  NVL(KOVRA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA),\n"
      "    (SELECT NAT.DESCRICAO FROM KOVRA_MAT.NATUREZA_OPERACAO NAT WHERE NAT.CFOP = TO_CHAR(S.CFOP))) DESCRICAO_NATUREZA_OPERACAO,\n"
      "  N.DATA_EMISSAO, N.DATA_SAIDA,\n"
      "  NVL(ENT.CODIGO_ENTIDADE, C.CODIGO_CLIENTE) || ' - ' || NVL(ENT.NOME, NVL(ENT.RAZAO_SOCIAL, C.RAZAO_SOCIAL)) NOME_CLIENTE,\n"
      "  NVL(ENT.TIPO_PESSOA, C.TIPO_PESSOA) TIPO_PESSOA,\n"
      "  DECODE(PR.ID_PROPRIEDADE, NULL, C.ENDERECO || ', ' || C.NUMERO, PR.ENDERECO) ENDERECO_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE, NULL, C.BAIRRO, NULL) BAIRRO_CLIENTE,\n"
      "  NVL(PR.CIDADE, C.CIDADE) CIDADE_CLIENTE, NVL(PR.UF, C.UF) UF_CLIENTE,\n"
      "  DECODE(PR.ID_PROPRIEDADE, NULL, DECODE(C.UF, 'EX', NULL, C.CEP), PR.CEP) CEP_CLIENTE,\n"
      "  DECODE(C.UF, 'EX', NULL, KOVRA.SO_NUMERO(C.CGC)) CNPJ_CLIENTE,\n"
      "  DECODE(C.UF, 'EX', NULL, C.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
      "  N.OBSERVACOES, N.OBSERVACOES_LIVROS_FISCAIS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,\n"
      "  N.TOTAL_PRODUTOS, N.VALOR_TOTAL\n"
      "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE ENT, KOVRA_VEN.PROPRIEDADE_RURAL PR,\n"
      "  (SELECT SEQUENCIAL_NOTA_SAIDA, MIN(CODIGO_NATUREZA_OPERACAO) CFOP FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
      "    GROUP BY SEQUENCIAL_NOTA_SAIDA) S\n"
      "WHERE N.ORIGEM = 'M'\n"
      "  AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 3)\n"
      "  AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND ENT.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
      "  AND S.SEQUENCIAL_NOTA_SAIDA(+) = N.SEQUENCIAL_NOTA_SAIDA\n"
      "  AND PR.ID_PROPRIEDADE(+) = N.ID_PROPRIEDADE\n"
      "ORDER BY N.NOTA_SAIDA");
  // QUANTIDADE carries the weight for items in KG and the quantity for other units: an item with
  // weight 12.5 and quantity 3 gives 12.5 in KG and 3 otherwise. The product code is padded to six
  // digits, so 123 becomes 000123.
  Q_Itens = Consulta(this, "Q_Itens",
                     "SELECT TO_CHAR(I.CODIGO_PRODUTO, 'FM000000') CODIGO_PRODUTO, I.CODIGO_UNIDADE_MEDIDA,\n"
                     "  DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.PESO, I.QUANTIDADE) QUANTIDADE,\n"
                     "  I.VALOR_UNITARIO, I.VALOR_TOTAL, I.DESCRICAO\n"
                     "FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                     "WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                     "ORDER BY I.SEQUENCIA");
  // DISTINCT works on the shortened columns: rows that differ only in the decimals of the CFOP, or
  // after the 20th character of the remark, come out as one.
  Q_Tributacao = Consulta(this, "Q_Tributacao",
                          "SELECT DISTINCT TRUNC(T.CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO,\n"
                          "  T.ALIQUOTA, T.VALOR IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO\n"
                          "FROM KOVRA_FIS.TRIBUTACAO_SAIDA T\n"
                          "WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                          "  AND T.ID_TIPO_IMPOSTO = 11 AND T.TIPO_TRIBUTACAO = 1");
  // The size in lines and columns goes with the pitch settings below; changing one without the
  // others shifts what the layouts place by line and column.
  RDprint = new TRDprint(this);
  RDprint->SetName("RDprint");
  RDprint->SetTamanhoQteLinhas(72);
  RDprint->SetTamanhoQteColunas(170);
  RDprint->SetTamanhoQteLPP(Seis);
  RDprint->SetFonteTamanhoPadrao(S20cpp);
  RDprint->SetPortaComunicacao("LPT1");
  RDprint->SetUsaGerenciadorImpr(true);
  RDprint->OpcoesPreview()->SetPreview(false);
}
