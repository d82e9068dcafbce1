// Translating a 2 KB statement once (goal: at most 4x lexing it) and again from the cache
// (goal: at most 0.2 µs), for the same text and for equal texts held in buffers of their own;
// and a 32 KB statement of thousands of (+) marks inside one call (goal: at most 6x lexing it).
// Lexing the same text alone runs beside them, so that the translation also shows as a ratio
// measured in one run: a busy machine slows both alike.
#include "OracleDialect.h"
#include "OracleLexer.h"
#include "OracleTranslator.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// About 2 KB of the Oracle the screens write: outer joins, ||, DECODE, NVL, package
// calls, sequences, ROWNUM, binds and ticket comments.
QString Statement() {
  QString sql =
      "SELECT /*PRG# 4405*/ R.SEQUENCIAL_ROMANEIO, R.PLACA_VEICULO, NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO, 0) KM,\n"
      "       DECODE(NVL(R.KM_TOTAL_VIAGEM_ROTEIRIZACAO,0),0,ST.DISTANCIA_KM,R.KM_TOTAL_VIAGEM_ROTEIRIZACAO) TOTAL_KM,\n"
      "       KOVRA_VEN.PKG_FRETE_DESTINO_FAIXA_KM.VALOR_FRETE_ROMANEIO(R.SEQUENCIAL_ROMANEIO) VALOR_FRETE,\n"
      "       C.CIDADE || ' - ' || C.UF DESTINO, C.ENDERECO || ' ' || C.NUMERO ENDERECO,\n"
      "       SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO),1,100) || ' PLACA: ' || R.PLACA_VEICULO MEIO,\n"
      "       TO_CHAR(R.DATA_SAIDA, 'DD/MM/YYYY HH24:MI') SAIDA, SYSDATE - R.DATA_SAIDA DIAS, USER USUARIO,\n"
      "       KOVRA.PKG_KOVRA.GET_EMPRESA EMPRESA, T.RAZAO_SOCIAL TRANSPORTADORA, NVL(T.MDFE_GERAR, 0) MDFE,\n"
      "       (SELECT MAX(P.ORDEM_CARREGAMENTO) FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) ULTIMA\n"
      "  FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.SETOR_ENTREGA ST, KOVRA_VEN.TRANSPORTADORA T,\n"
      "       KOVRA_FIN.CLIENTE C, KOVRA_VEN.PEDIDO PED, KOVRA_FIS.EMPRESA E\n"
      " WHERE ST.ID_SETOR_ENTREGA (+) = R.ID_SETOR_ENTREGA\n"
      "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND T.ATIVO (+) = 'S'\n"
      "   AND PED.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "   AND C.CODIGO_CLIENTE = PED.CODIGO_CLIENTE\n"
      "   AND E.CODIGO_EMPRESA = DECODE(:EMPRESA, 1, 3, 2, 4, :EMPRESA)\n"
      "   AND R.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      "   AND R.DATA_SAIDA BETWEEN TO_DATE(:INICIO, 'DD/MM/YYYY') AND TO_DATE(:FIM, 'DD/MM/YYYY') + 1\n"
      "   AND NVL(R.SITUACAO, 'A') <> ''\n"
      "   AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND R.SEQUENCIAL_ROMANEIO > (SELECT NVL(MIN(X.SEQUENCIAL_ROMANEIO), 0) FROM KOVRA_VEN.ROMANEIO X\n"
      "                                 WHERE X.PLACA_VEICULO = R.PLACA_VEICULO AND ROWNUM = 1)\n"
      "   AND (R.STATUS_MONITORAMENTO = :STATUS OR :STATUS IS NULL)\n"
      "   AND ROWNUM <= :LIMITE\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO DESC, C.CIDADE || ' - ' || C.UF\n";
  while (sql.size() < 2048) sql += "/* Clausula WHERE */\n";
  return sql;
}

// A text translated whole each time, without the dialect's cache.
void TranslatesUncached(benchmark::State &state, const QString &sql, int goal) {
  const oracle::KnownSchemas schemas{{}, {"KOVRA"}};
  for (auto _ : state) benchmark::DoNotOptimize(oracle::TranslateText(sql, schemas));
  state.SetLabel(QString("%1 characters; goal at most %2x lexing").arg(sql.size()).arg(goal).toStdString());
}

// The baseline: the text's tokens and parameter list, which every translation starts from
// (lexed each time: the dialect's own parameter lists are kept by text).
void Lexes(benchmark::State &state, const QString &sql) {
  for (auto _ : state) benchmark::DoNotOptimize(oracle::LexParams(sql));
  state.SetLabel(QString("%1 characters; baseline").arg(sql.size()).toStdString());
}

void Uncached(benchmark::State &state) { TranslatesUncached(state, Statement(), 4); }
void Lexing(benchmark::State &state) { Lexes(state, Statement()); }

// Outer joins whose (+) marks sit inside one call, thousands of them: the walk that tells which
// marks lie inside a subquery must stay linear in the text (as lexing is).
QString DeepMarks() {
  QString sql = "SELECT 1 FROM KOVRA.T A, KOVRA.U B WHERE NVL(";
  for (int k = 0; k < 4000; ++k) sql += "A.X(+), ";
  return sql + "1) = B.Y";
}

void UncachedDeepMarks(benchmark::State &state) { TranslatesUncached(state, DeepMarks(), 6); }
void LexingDeepMarks(benchmark::State &state) { Lexes(state, DeepMarks()); }

void Cached(benchmark::State &state) {
  const QString sql = Statement();
  oracle::Translate(sql);
  // Equal texts in buffers of their own, more than the per-thread memory of recent buffers holds:
  // each lookup compares the whole text.
  std::vector<QString> equal;
  for (int k = 0; k < 64; ++k) equal.emplace_back(sql.constData(), sql.size());
  size_t k = 0;
  for (auto _ : state) benchmark::DoNotOptimize(oracle::Translate(state.range(0) ? equal[k++ % equal.size()] : sql));
  state.SetLabel(QString("%1 characters%2; goal at most 0.2 us").arg(sql.size()).arg(state.range(0) ? ", equal text elsewhere" : ", same text").toStdString());
}

} // namespace

BENCHMARK(Uncached)->Unit(benchmark::kMicrosecond);
BENCHMARK(Lexing)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cached)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(UncachedDeepMarks)->Unit(benchmark::kMicrosecond);
BENCHMARK(LexingDeepMarks)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  reporter.RunRounds();
  if (reporter.Ran("Uncached") && reporter.Ran("Lexing"))
    std::printf("Uncached %.1f us, lexing the same text %.1f us\n", reporter.Real("Uncached"), reporter.Real("Lexing"));
  reporter.PrintRatio("Uncached", "Lexing", 4.0);
  reporter.PrintFigure("Cached/1", "us", 0.2);
  reporter.PrintRatio("UncachedDeepMarks", "LexingDeepMarks", 6.0);
  benchmark::Shutdown();
  return 0;
}
