// Carvela's return-note layout against its own work (BancadaDevolucao.h): one return of 650 rows
// (50 sheets) composed, printed to the spool and marked, in 61 rounds of three runs each side.
#include "BancadaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"

int main(int argc, char **argv) {
  constexpr int kLinhas = 650;
  TBancadaDevolucao B{"BM_ImprimeCarvela", impressao_nota_devolucao_carvela, 1, {211001}, 50, 61, 3, {}, {}, {}};
  // return 211001 of the demo with 650 rows: its two products and 648 more, none of the other rows
  B.prepara = [](TestDatabase &db) {
    db.Exec(QString("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item = 211003;"
                    "delete from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 211001;"
                    "update kovra_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 211002;"
                    "insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 2119000 + g, 211001, 211001, 1, 1, 10, 10 from generate_series(1, %1) g")
                .arg(kLinhas - 2));
  };
  B.reabre = [](TestDatabase &db) {
    db.Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
            "where id_devolucao_cliente = 211001");
  };
  B.marcadas = [](TestDatabase &db) {
    return db.Scalar("select situacao from kovra_ven.devolucao_cliente where id_devolucao_cliente = 211001") == "I";
  };
  return RodaBancadaDevolucao(argc, argv, B);
}
