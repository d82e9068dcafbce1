// The CT-e side of the component manager: endorsing the selected CT-e (or their
// cancellation) at the insurer, retrying the cancellations the insurer refused, and
// storing each result on the CT-e, its trip orders and the manifests that carry it.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_AverbacaoSeguro.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"

namespace {

// Picks cancelled CT-e whose first insurance row is still pending although an endorsement reply is
// stored, so what is outstanding is the insurer's acceptance of the cancellation. The
// min(id_cte_seguro) join keeps it to one row per CT-e. The age test compares whole days: with
// numero_dia_envio = 5, a CT-e issued five days ago qualifies at whatever hour, one issued six
// days ago does not.
const char *const SQLCtePendenteAverbacaoSeguro =
    "select c.id_cte from kovra_fis.cte c"
    " join kovra_fis.cte_seguro s on s.id_cte_seguro = (select min(x.id_cte_seguro) from kovra_fis.cte_seguro x"
    " where x.id_cte = c.id_cte)"
    " join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
    " where c.situacao = 'C' and s.responsavel_seguro = 4 and s.situacao_averbacao = 'P'"
    " and s.xml_retorno_averbacao is not null and g.bo_enviar_averbacao_pendente = 1"
    " and abs(trunc(sysdate) - trunc(c.data_emissao)) <= g.numero_dia_envio order by c.id_cte";

// Spliced into the updates through %1 and fed by the text parameter data. Its mask has to agree
// with the dd/MM/yyyy HH:mm:ss text that gravaRetornoAverbacao builds, or Oracle rejects the
// update.
const char *const DataAverbacao = "to_date(:data, 'DD/MM/YYYY HH24:MI:SS')";

}  // namespace

// The selection is made inside the try, so its errors reach the log as well. An EAbort ends the
// run without a message.
void TF_eDoc_Nativo::btnAverbarSeguroClick(TComponent *) {
  RichProgresso->Clear();
  exibirLog("Iniciando processo de Averbação Seguro CTe...", clBlack);
  try {
    averbarSeguroFacade(selecionarCTe());
  } catch (const EAbort &) {
  } catch (const std::exception &E) {
    // What escapes the endorsement is still the clerk's to know.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Two passes, one over the given CT-e and one over the pending cancellations. On success, abort or
// error alike the original selection is put back before control leaves. An abort goes on to the
// caller, while any other error ends here in the log, so cancelarCTeFacade carries on after it.
void TF_eDoc_Nativo::averbarSeguroFacade(TQuery *query) {
  // The pending run reopens the selection on other CT-e: the processed ones are re-marked.
  QList<double> processados;
  // The ids are copied by value because the rows of this query may be gone once the second pass
  // has reopened it.
  for (query->First(); !query->Eof(); query->Next()) processados << query->FieldByName("id_cte")->AsFloat();
  // Rebuilds key list 1 from the copied ids and reopens the selection on it. The list is cleared
  // first, otherwise the pending CT-e would stay selected next to the clerk's own.
  const auto remarca = [&] {
    LimpaClausulaIn(1);
    for (double id : processados) InsereClausulaIn(1, id);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    remarcarSelecaoCTe(Q_CTeSelecionado);
  };
  try {
    averbarSeguroCTe(query);
    // Evaluated after the first pass has finished, since making this selection replaces the rows
    // that pass walks through.
    averbarSeguroCTe(selecionarCTeAverbacaoPendente());
    remarca();
  } catch (const EAbort &) {
    remarca();
    throw;
  } catch (const std::exception &E) {
    remarca();
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

TQuery *TF_eDoc_Nativo::selecionarCTeAverbacaoPendente() {
  return SelecionaCTeAverbacaoPendente(Q_CtePendenteAverbacaoSeguro, Q_CTeSelecionado);
}

// AverbaCTes does the walking and sending; this method supplies what is to happen with each reply
// and each log line.
void TF_eDoc_Nativo::averbarSeguroCTe(TQuery *query) {
  AverbaCTes(
      query,
      [this](const TXMLAverbacao &r, bool cancelamento, double idCte) {
        gravaRetornoAverbacao(r, cancelamento, idCte);
      },
      [this](const QString &texto, TColor cor) { exibirLog(texto, cor); });
}

// Turns one insurer reply into a status and stores it. An accepted or test reply gives A for an
// endorsement and C for a cancellation; every other reply gives P. Each status has its own branch,
// and P and C return early.
void TF_eDoc_Nativo::gravaRetornoAverbacao(const TXMLAverbacao &retorno, bool cancelamento, double idCte) {
  const bool aceito = retorno.tipoRetorno == trAverbado || retorno.tipoRetorno == trTeste;
  const QString situacao = aceito ? (cancelamento ? "C" : "A") : "P";
  // Without a date in the reply, the server's clock is used rather than the workstation's.
  const QString data = retorno.DataAverbacao.trimmed().isEmpty()
                           ? DateTimeToQDateTime(RetornaDataHoraServidor()).toString("dd/MM/yyyy HH:mm:ss")
                           : retorno.DataAverbacao + " " + retorno.HoraAverbacao;
  // One binder for all the statements below: it sets the parameters a statement has and passes
  // over the others, so a new statement may use any subset of these four names.
  const auto parametros = [&](TQuery &q) {
    for (const char *nome : {"id_cte", "protocolo", "xml", "data"}) {
      TParam *p = q.Params().FindParam(nome);
      if (!p) continue;
      const QString n = nome;
      if (n == "id_cte") p->SetAsFloat(idCte);
      else if (n == "protocolo") p->SetAsString(retorno.ProtocoloAverbacao);
      else if (n == "xml") p->SetAsMemo(retorno.XML);
      else p->SetAsString(data);
    }
  };
  if (situacao == "P") {
    // Touches the status alone. The earlier reply in xml_retorno_averbacao must survive, because
    // the pending query uses it to find refused cancellations.
    gravaDocumento("", "update kovra_fis.cte_seguro set situacao_averbacao = 'P' where id_cte = :id_cte", parametros);
    return;
  }
  if (situacao == "C") {
    // The cancellation reply goes into its own column, leaving the endorsement's reply in place.
    gravaDocumento("",
                   QString("update kovra_fis.cte_seguro set xml_retorno_cancelamento = :xml, numero_averbacao = :protocolo,"
                           " usuario_cancelamento = trim(user), data_cancelamento = %1, situacao_averbacao = 'C'"
                           " where id_cte = :id_cte").arg(DataAverbacao),
                   parametros);
    auto q = NovaConsulta("select a.id_mdfe_seguro_averbacao from kovra_fis.mdfe_documento d"
                          " join kovra_fis.mdfe_seguro s on s.id_mdfe = d.id_mdfe"
                          " join kovra_fis.mdfe_seguro_averbacao a on a.id_mdfe_seguro = s.id_mdfe_seguro"
                          " where d.id_cte = :id_cte and a.numero_averbacao = :protocolo order by a.id_mdfe_seguro_averbacao");
    parametros(*q);
    q->Open();
    if (q->IsEmpty()) return;
    const double id = q->FieldByName("id_mdfe_seguro_averbacao")->AsFloat();
    Q_ExcluiAverbacao->ParamByName("id_mdfe_seguro_averbacao")->SetAsFloat(id);
    Q_ExcluiAverbacao->ExecSQL();
    return;
  }
  gravaDocumento("",
                 QString("update kovra_fis.cte_seguro set origem_averbacao = 'A', xml_retorno_averbacao = :xml,"
                         " numero_averbacao = :protocolo, usuario_averbacao = trim(user), data_averbacao = %1,"
                         " situacao_averbacao = 'A' where id_cte = :id_cte").arg(DataAverbacao),
                 parametros);
  // Limited to the insurer on the CT-e's lowest-numbered insurance row with responsavel_seguro 4.
  // With no such row the subquery yields null and no trip order is changed.
  gravaDocumento("",
                 "update kovra_fis.cte_viagem_pedido_seguro set numero_averbacao = :protocolo"
                 " where id_cte_viagem_pedido in (select vp.id_cte_viagem_pedido from kovra_fis.cte_viagem_pedido vp"
                 " where vp.id_cte = :id_cte) and id_seguradora = (select s.id_seguradora from kovra_fis.cte_seguro s"
                 " where s.id_cte_seguro = (select min(x.id_cte_seguro) from kovra_fis.cte_seguro x"
                 " where x.id_cte = :id_cte and x.responsavel_seguro = 4))",
                 parametros);
  // The not exists clause leaves out manifests that already hold this number, so storing the same
  // reply again does not add a second row for them.
  auto q = NovaConsulta("select s.id_mdfe_seguro from kovra_fis.mdfe_documento d"
                        " join kovra_fis.mdfe_seguro s on s.id_mdfe = d.id_mdfe where d.id_cte = :id_cte"
                        " and not exists (select 1 from kovra_fis.mdfe_seguro_averbacao a"
                        " where a.id_mdfe_seguro = s.id_mdfe_seguro and a.numero_averbacao = :protocolo)"
                        " order by s.id_mdfe_seguro");
  parametros(*q);
  q->Open();
  if (q->IsEmpty()) return;
  Q_insereAverbacao->ParamByName("id_mdfe_seguro")->SetAsFloat(q->FieldByName("id_mdfe_seguro")->AsFloat());
  Q_insereAverbacao->ParamByName("numero_averbacao")->SetAsString(retorno.ProtocoloAverbacao);
  Q_insereAverbacao->ExecSQL();
}

// Has to run before a reply is stored, as gravaRetornoAverbacao uses these queries without
// checking them. The insert and delete blocks commit by themselves, and with them whatever else
// their session has open.
void TF_eDoc_Nativo::criarConsultasAverbacao() {
  Q_CtePendenteAverbacaoSeguro =
      NovaQueryEdoc(this, "Q_CtePendenteAverbacaoSeguro", SQLCtePendenteAverbacaoSeguro);
  Q_insereAverbacao = NovaQueryEdoc(
      this, "Q_insereAverbacao",
      "begin insert into kovra_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)"
      " values (kovra_fis.sq_mdfe_seguro_averbacao.nextval, :id_mdfe_seguro, :numero_averbacao); commit; end;");
  Q_ExcluiAverbacao = NovaQueryEdoc(this, "Q_ExcluiAverbacao",
                                    "begin delete from kovra_fis.mdfe_seguro_averbacao"
                                    " where id_mdfe_seguro_averbacao = :id_mdfe_seguro_averbacao; commit; end;");
}
