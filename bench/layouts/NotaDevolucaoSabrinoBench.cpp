// Sabrino's return note against its own work (BancadaDevolucao.h): 50 returns of one sheet each
// (three items with their batches, copies of demo return 212010), each numbered from the
// company's locked sequence, printed to the spool, marked and its batches' ledger entries
// stamped, in 61 rounds.
#include "BancadaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Sabrino.h"

namespace {

QString sequencia;  // company 2's, as the demo leaves it

// A row of the demo copied under the keys Chaves gives (jsonb pairs of column and value).
QString Copia(const char *Linha, const char *Chaves) {
  return QString("(jsonb_populate_record(%1, jsonb_build_object(%2))).*").arg(Linha, Chaves);
}

}  // namespace

int main(int argc, char **argv) {
  QList<double> devolucoes;
  for (int k = 1; k <= 50; ++k) devolucoes << 219000 + k;
  TBancadaDevolucao B{"BM_ImprimeSabrino", impressao_nota_devolucao_sabrino, 2, devolucoes, 50, 61, 1, {}, {}, {}};
  // returns 219001-219050 of company 2, each a copy of demo return 212010 with its incoming
  // note, its outbound note's link, its three items and their batches and ledger entries
  B.prepara = [](TestDatabase &db) {
    db.Exec(QString("insert into kovra_mat.nota_entrada select %1 from kovra_mat.nota_entrada n, generate_series(1, 50) k "
                    "where n.sequencial_nota_entrada = 212010;"
                    "insert into kovra_mat.item_entrada select %2 from kovra_mat.item_entrada i, generate_series(1, 50) k "
                    "where i.sequencial_nota_entrada = 212010;"
                    "insert into kovra_ven.devolucao_cliente select %3 from kovra_ven.devolucao_cliente d, "
                    "generate_series(1, 50) k where d.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.devolucao_cliente_nota select %4 from kovra_ven.devolucao_cliente_nota d, "
                    "generate_series(1, 50) k where d.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.devolucao_cliente_item select %5 from kovra_ven.devolucao_cliente_item i, "
                    "generate_series(1, 50) k where i.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.conta_corrente_produto select %6 from kovra_ven.conta_corrente_produto c, "
                    "generate_series(1, 50) k where c.sequencial_conta_corrente between 212001 and 212003;"
                    "insert into kovra_ven.devolucao_cliente_item_lote select %7 from kovra_ven.devolucao_cliente_item_lote l, "
                    "generate_series(1, 50) k where l.id_devolucao_cliente_item_lote between 212001 and 212003")
                .arg(Copia("n", "'sequencial_nota_entrada', 219000 + k, 'nota_entrada', 219000 + k"),
                     Copia("i", "'sequencial_item_entrada', 219000 + k, 'sequencial_nota_entrada', 219000 + k"),
                     Copia("d", "'id_devolucao_cliente', 219000 + k, 'sequencial_nota_entrada', 219000 + k"),
                     Copia("d", "'id_devolucao_cliente_nota', 219000 + k, 'id_devolucao_cliente', 219000 + k"),
                     Copia("i", "'id_devolucao_cliente_item', 219000 + 10 * k + i.id_devolucao_cliente_item - 212570, "
                                "'id_devolucao_cliente', 219000 + k, 'id_devolucao_cliente_nota', 219000 + k"),
                     Copia("c", "'sequencial_conta_corrente', 219000 + 10 * k + c.sequencial_conta_corrente - 212000"),
                     Copia("l", "'id_devolucao_cliente_item_lote', 219000 + 10 * k + l.id_devolucao_cliente_item_lote - 212000, "
                                "'id_devolucao_cliente_item', 219000 + 10 * k + l.id_devolucao_cliente_item - 212570, "
                                "'sequencial_conta_corrente', 219000 + 10 * k + l.sequencial_conta_corrente - 212000")));
    sequencia = db.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
  };
  // the returns open again without number, their batches unstamped, the sequence as it was
  B.reabre = [](TestDatabase &db) {
    db.Exec(QString("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
                    "where id_devolucao_cliente between 219001 and 219050;"
                    "update kovra_ven.conta_corrente_produto set documento = null "
                    "where sequencial_conta_corrente between 219000 and 219999;"
                    "update kovra_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 2")
                .arg(sequencia));
  };
  // every return printed under its number, every batch's ledger entry stamped with it
  B.marcadas = [](TestDatabase &db) {
    return db.Scalar("select count(*) from kovra_ven.devolucao_cliente d, kovra_ven.devolucao_cliente_item i, "
                     "kovra_ven.devolucao_cliente_item_lote l, kovra_ven.conta_corrente_produto c "
                     "where d.id_devolucao_cliente between 219001 and 219050 and d.situacao = 'I' "
                     "and i.id_devolucao_cliente = d.id_devolucao_cliente "
                     "and l.id_devolucao_cliente_item = i.id_devolucao_cliente_item "
                     "and c.sequencial_conta_corrente = l.sequencial_conta_corrente "
                     "and c.documento = d.numero_nota_entrada::text") == "150";
  };
  return RodaBancadaDevolucao(argc, argv, B);
}
