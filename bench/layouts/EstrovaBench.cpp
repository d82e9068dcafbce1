// Estrova's single-sheet form against its own work (BancadaNotaSaida.h): 50 notes of 20 body
// lines, 13 of them below their fiscal price, each numbered, its titles renumbered, printed to
// the spool and marked.
#include "BancadaNotaSaida.h"
#include "U_ImpressaoNotaSaidaEstrova.h"

int main(int argc, char **argv) {
  constexpr int kNotas = 50, kPrimeira = 219601;  // copies of demo note 182001
  QList<double> notas;
  for (int k = 0; k < kNotas; ++k) notas << kPrimeira + k;
  TBancadaNotaSaida B{"BM_ImprimeEstrova", impressao_nota_saida_estrova, 2, notas, kNotas, kNotas, 11, 1, {}, {}};
  B.texto = "Pauta Fiscal";
  // orders, notes, items and their taxation copied from demo note 182001
  B.prepara = [](TestDatabase &db) {
    db.Exec(CopiasDaNota(182001, kPrimeira, kNotas) +
            QString("insert into kovra_ven.item_saida_produto select (jsonb_populate_record(i, jsonb_build_object("
                    "'id_item_saida_produto', 1000 * (%1 + g) + i.id_item_saida_produto % 100, "
                    "'sequencial_nota_saida', %1 + g))).* "
                    "from kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g where i.sequencial_nota_saida = 182001;"
                    "insert into kovra_fis.tributacao_saida select (jsonb_populate_record(t, jsonb_build_object("
                    "'id_tributacao_saida', 1000 * (%1 + g) + t.id_item_saida_produto % 100, "
                    "'id_item_saida_produto', 1000 * (%1 + g) + t.id_item_saida_produto % 100))).* "
                    "from kovra_fis.tributacao_saida t, kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g "
                    "where i.sequencial_nota_saida = 182001 and t.id_item_saida_produto = i.id_item_saida_produto")
                .arg(kPrimeira)
                .arg(kNotas));
  };
  B.reabre = [](TestDatabase &db) { db.Exec(ReabreNotas(kPrimeira, kNotas, 2, 5000)); };
  return RodaBancadaNotaSaida(argc, argv, B);
}
