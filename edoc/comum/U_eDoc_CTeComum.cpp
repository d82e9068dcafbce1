/*
 * Builds the SQL for the documents that precede a CT-e and checks state codes. Both queries share
 * the DocsAnteriores subquery, which yields the access keys under the alias k, and both expect the
 * parameter :id_cte.
 */
#include "U_eDoc_CTeComum.h"

namespace {

// The two halves exclude each other: the first joins on the trip order's id and the second
// requires that id to be null, so a CT-e with a trip order never falls back to its own keys.
const char *const DocsAnteriores =
    "(select a.chave_acesso from kovra_fis.cte c join kovra_fis.viagem_pedido_docanterior a"
    " on a.id_cte_viagem_pedido = c.id_cte_viagem_pedido where c.id_cte = :id_cte"
    " union all select a.chave_acesso from kovra_fis.cte c join kovra_fis.cte_docanterior a on a.id_cte = c.id_cte"
    " where c.id_cte = :id_cte and c.id_cte_viagem_pedido is null) k";

}  // namespace

// Positions 7 to 20 of an access key hold the issuer's CNPJ, hence substr(..., 7, 14). `papel`
// takes the trip order's role before the CT-e's own, and `parte` turns it into an entity id: role
// 1, for example, gives the expedidor. With a null role the join on p finds nothing, and the
// entity x is looked up by the key's CNPJ instead.
QString SQLDocAnteriorEmissor() {
  const QString papel = "coalesce(vp.emissor_doc_anterior_papel, c.emissor_doc_anterior_papel)";
  const QString parte = "case " + papel + " when 0 then c.remetente_id_entidade when 1 then c.expedidor_id_entidade"
                        " when 2 then c.recebedor_id_entidade when 3 then c.destinatario_id_entidade"
                        " when 4 then c.tomador_id_entidade end";
  return "select distinct coalesce(p.cnpj, case when " + papel + " is not null and vp.id_cte_viagem_pedido is null"
         " then substr(k.chave_acesso, 7, 14) end, e.cnpj) CNPJ_284, coalesce(p.ie, e.ie) IE_286,"
         " coalesce(p.uf, e.uf) UF_287, coalesce(p.xnome, e.xnome) xNome_288, 0"
         " from kovra_fis.cte c left join kovra_fis.cte_viagem_pedido vp on vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido"
         " cross join " + QString(DocsAnteriores) +
         " left join kovra_fis.v_cte_parte p on p.id_entidade = " + parte +
         " left join kovra_ven.entidade x on " + papel + " is null"
         "   and kovra.so_numero(x.cpf_cnpj) = substr(k.chave_acesso, 7, 14)"
         " left join kovra_fis.v_cte_parte e on e.id_entidade = x.id_entidade"
         " where c.id_cte = :id_cte and nvl(c.tipo_servico, 0) not in (3, 4) and length(trim(k.chave_acesso)) > 0"
         " limit 1";
}

// `campo` and `servico` are pasted into the SQL as they are, so they must be a valid column alias
// and a complete condition, which may use the alias c.
QString SQLDocAnterior(const QString &campo, const QString &servico) {
  return "select k.chave_acesso " + campo + ", 0 from kovra_fis.cte c cross join " + QString(DocsAnteriores) +
         " where c.id_cte = :id_cte and " + servico + " and length(trim(k.chave_acesso)) > 0";
}

bool UFValida(const QString &uf) {
  static const QString Estados = "SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO";
  if (uf.isEmpty()) return true;
  const QString u = uf.toUpper();
  // Each code takes two places, so a match counts only at an even position: "SC" is found at 8 and
  // accepted, "CP" only at 9 and refused. The search goes on after an odd match, since a real pair
  // may follow.
  for (qsizetype p = Estados.indexOf(u); p >= 0; p = Estados.indexOf(u, p + 1))
    if (p % 2 == 0) return true;
  return false;
}
