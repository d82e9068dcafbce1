// Sabrino's continuous form against its own work (BancadaNotaSaida.h): 50 notes of 16 counted
// rows (copies of demo note 183201) in one job of 50 sheets, each numbered, marked and its
// stock entries stamped in the run's transaction.
#include "BancadaNotaSaida.h"
#include "U_ImpressaoNotaSaidaSabrino.h"

int main(int argc, char **argv) {
  constexpr int kNotas = 50, kPrimeira = 219701;
  QList<double> notas;
  for (int k = 0; k < kNotas; ++k) notas << kPrimeira + k;
  TBancadaNotaSaida B{"BM_ImprimeSabrino", impressao_nota_saida_sabrino, 3, notas, 1, kNotas, 11, 1, {}, {}};
  // orders, notes, load-list rows and items copied from demo note 183201
  B.prepara = [](TestDatabase &db) {
    db.Exec(CopiasDaNota(183201, kPrimeira, kNotas) +
            QString("insert into kovra_ven.item_romaneio select (jsonb_populate_record(r, jsonb_build_object("
                    "'id_item_romaneio', %1 + g, 'sequencial_nota_saida', %1 + g, 'sequencial_pedido', %1 + g))).* "
                    "from kovra_ven.item_romaneio r, generate_series(0, %2 - 1) g where r.sequencial_nota_saida = 183201;"
                    "insert into kovra_ven.item_saida_produto select (jsonb_populate_record(i, jsonb_build_object("
                    "'id_item_saida_produto', 1000 * (%1 + g) + i.id_item_saida_produto % 100, "
                    "'sequencial_nota_saida', %1 + g, 'sequencial_item_pedido', NULL))).* "
                    "from kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g where i.sequencial_nota_saida = 183201")
                .arg(kPrimeira)
                .arg(kNotas));
  };
  B.reabre = [](TestDatabase &db) { db.Exec(ReabreNotas(kPrimeira, kNotas, 3, 0)); };
  return RodaBancadaNotaSaida(argc, argv, B);
}
