/*
 * Finds the DIFAL form for an incoming item and has the database compute its rate difference, base
 * and value. RetornaFormaCalculoDifal ranks the candidate forms in one statement and takes the
 * first row; the three calculations go through Numero, which runs a one-row query and reads one
 * number. No state is kept between calls. A caller first gets the form and the rate difference,
 * since both are inputs of the base and value routines.
 */
#include "U_Imposto_Entrada.h"

#include "U_KOVRA.h"

#include <DBTables.h>

#include <functional>

namespace {

// Liga binds the parameters between the creation of the query and Open, so a statement with an
// unbound name has to be corrected in the caller's lambda. Coluna must match the alias in the
// SELECT; an empty result gives 0.
double Numero(const QString &Sql, const char *Coluna, const std::function<void(TQuery *)> &Liga) {
  auto q = NovaConsulta(Sql);
  Liga(q.get());
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName(Coluna)->AsFloat();
}

}  // namespace

// The three sources are joined with UNION ALL and sorted by ORDEM: 0 to 7 for the entry-tax rules,
// 9 for the classification's own form, 10 for the supplier. A rule that sets nature and fiscal
// classification ranks 2, so it beats one that sets nature alone, rank 4, and both beat the
// supplier. States and entry category must match exactly; zero is no wildcard for them.
QString RetornaFormaCalculoDifal(const QString &Situacao, const QString &UfOrigem, const QString &UfDestino,
                                 double Fornecedor, double Material, double CategoriaEntrada, double NaturezaEstabelecimento,
                                 double Enquadramento, double ClassificacaoFiscal, double NaturezaOperacao,
                                 const QDate &Data) {
  auto c = NovaConsulta("SELECT INICIO_IMPOSTO_ENTRADA_AUTO, NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0) UNIFICADA"
                        " FROM KOVRA.CONFIG_KOVRA");
  c->Open();
  // Both settings are needed: a start that is not blank and the unified entry note switched on.
  // The start is tested for presence alone and is not compared with Data. An empty configuration
  // table counts as off.
  const bool automatico = !c->IsEmpty() && !c->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->AsString().trimmed().isEmpty() &&
                          c->FieldByName("UNIFICADA")->AsInteger() > 0;
  // the rules that set more of nature, classification and fiscal classification come first
  auto q = NovaConsulta(
      "SELECT R.FORMA FROM (\n"
      "  SELECT P.DIFAL_FORMA_CALCULO FORMA,\n"
      "    CASE WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0\n"
      "              AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 1\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2\n"
      "         WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 3\n"
      "         WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4\n"
      "         WHEN NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5\n"
      "         WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6 ELSE 7 END ORDEM\n"
      "  FROM KOVRA_FIS.PARAMETRO_IMP_ENT_ICMS P\n"
      "  WHERE :AUTOMATICO = 1 AND P.UF_ORIGEM = :UF_ORIGEM AND P.UF_DESTINO = :UF_DESTINO\n"
      "    AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
      "    AND (P.DATA_INICIAL IS NULL OR P.DATA_INICIAL <= :DATA) AND (P.DATA_FINAL IS NULL OR P.DATA_FINAL >= :DATA)\n"
      "    AND (NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0 OR :NATUREZA = 0 OR P.NATUREZA_ESTABELECIMENTO = :NATUREZA)\n"
      "    AND (NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR :ENQUADRAMENTO = 0\n"
      "         OR P.ENQUADRAMENTO_ESTABELECIMENTO = :ENQUADRAMENTO)\n"
      "    AND (NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR :CLASSIFICACAO = 0 OR P.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)\n"
      "    AND (NVL(P.CODIGO_NATUREZA_OPERACAO, 0) = 0 OR :CFOP = 0 OR P.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
      "    AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR :SITUACAO = '0'\n"
      "         OR P.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO)\n"
      "  UNION ALL\n"
      "  SELECT CF.FORMA_CALCULO_DIFAL, 9 FROM KOVRA_MAT.MATERIAL M\n"
      "  JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
      "  WHERE M.CODIGO_MATERIAL = :MATERIAL AND CF.POSSUI_EXCECAO_REGRA_DIFAL = 1\n"
      "  UNION ALL\n"
      "  SELECT F.FORMA_CALCULO_DIFAL, 10 FROM KOVRA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
      ") R ORDER BY R.ORDEM");
  // With 0 the rule branch returns no rows, which leaves ranks 9 and 10 to decide.
  q->ParamByName("AUTOMATICO")->SetAsInteger(automatico ? 1 : 0);
  q->ParamByName("UF_ORIGEM")->SetAsString(UfOrigem);
  q->ParamByName("UF_DESTINO")->SetAsString(UfDestino);
  q->ParamByName("CATEGORIA")->SetAsFloat(CategoriaEntrada);
  q->ParamByName("DATA")->SetAsDate(Data);
  // For this and the next three parameters 0 means "not known" and matches any rule. A rule whose
  // own column is null or 0 likewise accepts any value given.
  q->ParamByName("NATUREZA")->SetAsFloat(NaturezaEstabelecimento);
  q->ParamByName("ENQUADRAMENTO")->SetAsFloat(Enquadramento);
  q->ParamByName("CLASSIFICACAO")->SetAsFloat(ClassificacaoFiscal);
  q->ParamByName("CFOP")->SetAsFloat(NaturezaOperacao);
  // Blank has to become "0", the mark the statement reads as any situation. A blank passed as it
  // is would match just the rules that set no situation.
  q->ParamByName("SITUACAO")->SetAsString(Situacao.trimmed().isEmpty() ? "0" : Situacao.trimmed());
  q->ParamByName("MATERIAL")->SetAsFloat(Material);
  q->ParamByName("FORNECEDOR")->SetAsFloat(Fornecedor);
  q->Open();
  // One row is read. If its form is empty, the lower-ranked rows are not tried.
  return q->IsEmpty() ? "U" : q->FieldByName("FORMA")->AsString();
}

// The order of the two rates does not change the result: 18 and 12 give 6, and so do 12 and 18.
double CalculaDiferencialAliquota(double Aliquota, double AliquotaOrigem) {
  return Numero("SELECT ABS(NVL(:ALIQUOTA_ICMS, 0) - NVL(:ALIQUOTA_ICMS_ORIGEM, 0)) DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("ALIQUOTA_ICMS")->SetAsFloat(Aliquota);
                  q->ParamByName("ALIQUOTA_ICMS_ORIGEM")->SetAsFloat(AliquotaOrigem);
                });
}

// The formula lives in the database package, so a change of rule there reaches this routine
// without a rebuild. The parameters are bound by name, but their order inside the SQL call is that
// of the package function and must be kept.
double CalculaBaseDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                        double AliquotaInterna, int LiberaBase, double Base) {
  return Numero("SELECT KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
                "  :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ESTADO_ORIGEM, :P_ALIQUOTA_ICMS_INTERNO, :P_LIBERA_BASE_DIF_ALIQUOTA,\n"
                "  :P_BASE_DIFERENCIAL_ALIQUOTA) BASE_DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "BASE_DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(Forma);
                  q->ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(ValorMercadoria);
                  q->ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Diferencial);
                  q->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(AliquotaOrigem);
                  q->ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(AliquotaInterna);
                  q->ParamByName("P_LIBERA_BASE_DIF_ALIQUOTA")->SetAsFloat(LiberaBase);
                  q->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Base);
                });
}

// The package takes the base before the rate difference and the internal rate before the origin
// rate, unlike the base function above. Do not copy the argument list from one statement to the
// other.
double CalculaValorDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                         double AliquotaInterna, double Base) {
  return Numero("SELECT KOVRA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
                "  :P_BASE_DIFERENCIAL_ALIQUOTA, :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ICMS_INTERNO,\n"
                "  :P_ALIQUOTA_ESTADO_ORIGEM) VALOR_DIFERENCIAL_ALIQUOTA FROM KOVRA.DUAL",
                "VALOR_DIFERENCIAL_ALIQUOTA", [&](TQuery *q) {
                  q->ParamByName("P_FORMA_CALCULO_DIFAL")->SetAsString(Forma);
                  q->ParamByName("P_VALOR_MERCADORIA")->SetAsFloat(ValorMercadoria);
                  q->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Base);
                  q->ParamByName("P_DIFERENCIAL_ALIQUOTA")->SetAsFloat(Diferencial);
                  q->ParamByName("P_ALIQUOTA_ICMS_INTERNO")->SetAsFloat(AliquotaInterna);
                  q->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM")->SetAsFloat(AliquotaOrigem);
                });
}
