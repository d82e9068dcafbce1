// The Vantero outbound-note layout against its own database work (BancadaNotaSaida.h): 200
// notes of company 2 numbered, printed to the spool and marked, against the statements the
// layout runs for them, each opened alone through its dataset with the same parameters.
#include "BancadaNotaSaida.h"
#include "U_ImpressaoNotaSaidaVantero.h"
#include "U_Nota_Faturada.h"

#include <DBTables.h>

namespace {

// The base of the keys, not a key itself: counting starts at 1, so the notes are 900001 to 900200.
constexpr int kPrimeira = 900000;
constexpr int kNotas = 200;

// Closes first so that the new value takes effect, then walks to the end so that every row is
// fetched, not just the first. It binds one parameter at most; a query with a second one has it
// set by the caller beforehand. A null parametro opens the query as it stands.
void Abre(TQuery *q, const char *parametro, const QVariant &valor) {
  q->Close();
  if (parametro) q->ParamByName(parametro)->SetValue(valor);
  q->Open();
  while (!q->Eof()) q->Next();
}

// The layout's own statements for the same notes, without the printing.
void ConsultasDaImpressao() {
  // A form of its own, used only for its queries and destroyed on return. Its construction falls
  // inside the timed part of the baseline.
  TF_Nota_Faturada f(nullptr);
  f.Q_Item_Nota->SQL()->SetText(f.Q_Item_Nota_Frig->SQL()->Text());
  TQuery &n = *f.Q_Imprime_Nota;
  n.SQL()->SetText(f.sql_impressao);
  // Appended as a further condition, so sql_impressao must already end inside a WHERE clause. The
  // keys come from list 0, which must be filled before this runs.
  n.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  n.Open();
  TQuery sequencia;
  sequencia.SetDatabaseName("Data_Base");
  sequencia.SQL()->SetText("Select Max(sequencia_nota) + 1 proxima_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
  // B.reabre leaves the counter at 5000, so the first note takes 5001 and the last of the 200
  // takes 5200. The query above is opened for its cost alone; its result is not read.
  double numero = 5001;
  for (; !n.Eof(); n.Next(), ++numero) {
    const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    Abre(&sequencia, nullptr, {});
    Abre(f.Q_Fatura, "sequencial_nota_saida", nota);
    Abre(f.Q_Item_Nota, "SEQUENCIAL_NOTA_SAIDA", nota);
    f.Q_Observacao->SQL()->SetText(f.Q_Observacao_MetodoC->SQL()->Text());
    Abre(f.Q_Observacao, "SEQUENCIAL_NOTA_SAIDA", nota);
    Abre(f.Q_Parametros, "empresa", 2);
    // An empty QVariant binds null. It is set here because Abre fills only the note's key.
    f.Q_Frete->ParamByName("tipo_frete")->SetValue(QVariant());
    Abre(f.Q_Frete, "SEQUENCIAL_NOTA_SAIDA", nota);
    Abre(f.Q_Resumo, "SEQUENCIAL_NOTA_SAIDA", nota);
    // Three price lookups a note, 600 in a run of 200 notes.
    for (int produto = 1; produto <= 3; ++produto) {
      f.Q_VerificaPauta->ParamByName("Sequencial_Tabela_Preco")->SetValue(1);
      Abre(f.Q_VerificaPauta, "Sequencial_Produto", produto);
    }
    TQuery &a = *f.Q_Atualiza_NotaC;
    a.ParamByName("nota")->SetValue(numero);
    a.ParamByName("empresa")->SetValue(2);
    a.ParamByName("sequencial_pedido")->SetValue(33001);
    a.ParamByName("sequencial_nota_saida")->SetValue(nota);
    a.ParamByName("serie")->SetValue("1");
    a.ParamByName("especie")->SetValue("NF");
    // This writes to the notes, so the baseline needs B.reabre before each run just as the print
    // does.
    a.ExecSQL();
  }
}

}  // namespace

int main(int argc, char **argv) {
  QList<double> notas;
  for (int g = 1; g <= kNotas; ++g) notas << kPrimeira + g;
  // Jobs and sheets are 0, so a run is judged only by its notes being marked 'I'.
  TBancadaNotaSaida B{"BM_ImprimeVantero", impressao_nota_saida_vantero, 2, notas, 0, 0, 3, 1, {}, {}};
  B.prepara = [](TestDatabase &db) {
    // Both inserts number the copies with g from 1, matching the key list above. Item ids are
    // 900000 + 10 * g + id - 33000: an item 33001 becomes 900011 in the first copy and 900021 in
    // the second. The source note's item ids must therefore lie within ten consecutive numbers, or
    // copies would collide.
    db.Exec(QString("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
                    "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, "
                    "valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, "
                    "tipo_frete, frete, sequencial_transportadora, observacoes, observacoes_corpo) "
                    "select %1 + g, codigo_empresa, 1, serie, especie, data_emissao, data_saida, codigo_cliente, situacao, "
                    "origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido, peso_bruto, "
                    "quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes, "
                    "observacoes_corpo from kovra_mat.nota_saida, generate_series(1, %2) g where sequencial_nota_saida = 33001;"
                    "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                    "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
                    "select %1 + 10 * g + i.id_item_saida_produto - 33000, %1 + g, sequencial_produto, quantidade, peso, "
                    "valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida "
                    "from kovra_ven.item_saida_produto i, generate_series(1, %2) g where sequencial_nota_saida = 33001")
                .arg(kPrimeira)
                .arg(kNotas));
  };
  B.reabre = [](TestDatabase &db) {
    // Has no upper bound, so every note with a key above 900000 is reset, not only the 200 copies.
    // The strict comparison fits keys that start at 900001.
    db.Exec(QString("update kovra_mat.nota_saida set situacao = 'G', nota_saida = 1 where sequencial_nota_saida > %1;"
                    "update kovra_mat.nota_saida_sequencia set sequencia_nota = 5000 where codigo_empresa = 2")
                .arg(kPrimeira));
  };
  B.base = "BM_ConsultasDaImpressao";
  // Replaces the recorded baseline. Unlike that one it lays out no text, so the ratio sets the
  // whole print against database work alone.
  B.linhaDeBase = ConsultasDaImpressao;
  B.meta = 3.0;
  return RodaBancadaNotaSaida(argc, argv, B);
}
