// The Carvela layout against its own work (BancadaNotaSaida.h): a note of 673 rows on 50 sheets
// printed to the spool and marked.
#include "BancadaNotaSaida.h"
#include "U_ImpressaoNotaSaidaCarvela.h"

int main(int argc, char **argv) {
  constexpr int kNota = 181001;
  constexpr int kLinhas = 673;  // 49 sheets counted up front: fifty printed
  // One job of 50 sheets, in 11 rounds of 3 repetitions. No linhaDeBase is given, so the baseline
  // is the recorded statements and placements.
  TBancadaNotaSaida B{"BM_ImprimeCarvela", impressao_nota_saida_carvela, 1, {kNota}, 1, 50, 11, 3, {}, {}};
  B.prepara = [](TestDatabase &db) {
    // Taxation rows are found through the note's items, so they must be deleted first. Item ids
    // run from 181001001 to 181001673, and more than 999 rows would run into the next note's
    // range. Products cycle through 1 to 5: g = 4 gives 5, g = 5 gives 1 again.
    db.Exec(QString("update kovra_ven.romaneio set numero_lacre = null where sequencial_romaneio = 33001;"
                    "delete from kovra_fis.tributacao_saida where id_item_saida_produto in (select id_item_saida_produto "
                    "from kovra_ven.item_saida_produto where sequencial_nota_saida = %1);"
                    "delete from kovra_ven.item_saida_produto where sequencial_nota_saida = %1;"
                    "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                    "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
                    "select %1 * 1000 + g, %1, 1 + g % 5, 1, 10, 20, 200, '000', 5101, 'P' from generate_series(1, %2) g")
                .arg(kNota)
                .arg(kLinhas));
  };
  B.reabre = [](TestDatabase &db) {
    db.Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1").arg(kNota));
  };
  return RodaBancadaNotaSaida(argc, argv, B);
}
