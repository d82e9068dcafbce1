/*
 * Reads the titles behind the notes as groups of collection kind, account and authorisation code,
 * so one approval check serves all titles that share the three. The first group refused ends the
 * walk, and groups after it are not checked. The caller fills kovra.clausula_in under key 7
 * beforehand.
 */
#include "U_eDoc_HomologacaoBoletos.h"

#include "DBTables.h"
#include "U_KOVRA.h"

bool BoletosHomologadosDasNotas(bool SemTitulos) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The account is the first non-null of the title's corresponding account, its own account and
  // the bank's: null, 12 and 30 give 12. A title with none of the three falls out of the inner
  // join and counts as no title.
  q.SQL()->SetText(
      "select tr.id_especie_cobranca, cc.sequencial_conta_corrente, tr.codigo_autorizacao_fornecedor,"
      " cc.numero_conta || '-' || cc.digito conta"
      " from kovra_fin.titulo_receber tr join kovra_mat.nota_saida ns on ns.sequencial_nota_saida = tr.sequencial_nota_saida"
      " left join kovra_fin.banco b on b.codigo_banco = tr.codigo_banco"
      " join kovra_fin.conta_corrente cc on cc.sequencial_conta_corrente = coalesce(tr.seq_conta_correspondente,"
      "  tr.sequencial_conta_corrente, b.sequencial_conta_corrente)"
      " where ns.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 7)"
      " group by tr.id_especie_cobranca, cc.sequencial_conta_corrente, tr.codigo_autorizacao_fornecedor,"
      " cc.numero_conta, cc.digito");
  q.Open();
  if (q.IsEmpty()) return SemTitulos;
  for (; !q.Eof(); q.Next()) {
    if (!q.FieldByName("codigo_autorizacao_fornecedor")->AsString().isEmpty()) continue;
    if (!VerificaHomologacaoBoleto(q.FieldByName("conta")->AsString(), true,
                                   q.FieldByName("sequencial_conta_corrente")->AsFloat(),
                                   q.FieldByName("id_especie_cobranca")->AsFloat()))
      return false;
  }
  return true;
}
