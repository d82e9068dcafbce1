/*
 * Builds the trip query for CT-e, fills and opens the fuel report, and asks before invoicing is
 * undone. Selections travel to the SQL through shared key lists: list 14 must be filled before the
 * trip query opens, while list 5 is filled here.
 */
#include "U_eDoc_ViagensCTe.h"

#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"

const char *const SeguroEmitenteCTe =
    " left join kovra_fis.cte_seguro s on s.id_cte_seguro = (select min(x.id_cte_seguro) from kovra_fis.cte_seguro x"
    " where x.id_cte = c.id_cte and x.responsavel_seguro = 4)";

QString SQLCTeDasViagens(const QString &Selecao) {
  // The text stops at "on" because each half of the union ends the join with its own condition.
  const QString base = Selecao + " join kovra_fis.cte_viagem_pedido vp on ";
  const QString filtro =
      " join kovra_fis.cte_viagem v on v.id_cte_viagem = vp.id_cte_viagem"
      " join kovra_fis.empresa ve on ve.codigo_empresa = v.codigo_empresa"
      " left join kovra_ven.entidade em on em.id_entidade = v.id_emitente"
      " where v.id_cte_viagem in (select numero from kovra.clausula_in where chave = 14) and c.fechado = 1"
      " and nvl(kovra.so_numero(em.cpf_cnpj), kovra.so_numero(ve.cnpj)) = c.emitente_cnpj";
  // The not exists keeps the halves apart: a CT-e whose own order is a trip order comes from the
  // first half alone. Sorting goes by position because it applies to the whole union.
  return base + "vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido" + filtro + " union all " + base +
         "vp.id_cte = c.id_cte" + filtro +
         " and not exists (select 1 from kovra_fis.cte_viagem_pedido o where o.id_cte_viagem_pedido = c.id_cte_viagem_pedido)"
         " order by 2, 3, 4";
}

bool AbreAbastecimentoDosCTe(TComponent *Dono, const std::function<TQuery *()> &Selecao, TQuery *&Consulta,
                             const char *Sql) {
  LimpaClausulaIn(5);
  try {
    // Seleciona runs inside the try, so its failure too leads to a report over what the list
    // holds.
    TQuery *selecao = Selecao();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) InsereClausulaIn(5, selecao->FieldByName("id_cte")->AsFloat());
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    // The report shows the CT-e collected so far.
  }
  // The caller's pointer keeps the query, so Sql is ignored on later calls.
  if (!Consulta) Consulta = NovaQueryEdoc(Dono, "Q_CTE_Viagem_Abastecimento", Sql);
  Consulta->Close();
  Consulta->Open();
  if (!Consulta->IsEmpty()) return true;
  MessageDlg("Não foi Encontrado Dados para a Impressão!", mtWarning, {mbOK}, 0);
  return false;
}

TQuery *SelecaoParaDesfazerFaturamentoCTe(const std::function<TQuery *()> &Seleciona,
                                          const std::function<void(TQuery *)> &Verifica) {
  VerificaPermissaoManifestarCTe();
  TQuery *selecao = Seleciona();
  Verifica(selecao);
  return MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mtConfirmation, {mbYes, mbNo}, 0) ==
                 mrYes
             ? selecao
             : nullptr;
}
