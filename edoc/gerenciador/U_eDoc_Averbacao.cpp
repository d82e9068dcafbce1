// The insurer's endorsement of the manager's CT-e: the selected CT-e endorsed (a cancelled one
// has its endorsement cancelled), the cancellations the insurer refused retried while the
// insurer allows it, and each answer stored on the CT-e's insurance rows, on its trip orders'
// insurance and on the manifests that carry the CT-e.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_AverbacaoSeguro.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

namespace {

// The cancelled CT-e whose first insurance row of the issuer (situation P, an answer stored)
// belongs to an insurer that takes pending resends, issued within its resend window.
const char *const SQLCtePendenteAverbacaoSeguro =
    "select c.id_cte from kovra_fis.cte c"
    " join kovra_fis.cte_seguro s on s.id_cte_seguro = (select min(x.id_cte_seguro) from kovra_fis.cte_seguro x"
    " where x.id_cte = c.id_cte and x.responsavel_seguro = 4 and x.situacao_averbacao = 'P'"
    " and x.xml_retorno_averbacao is not null)"
    " join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
    " where c.situacao = 'C' and g.bo_enviar_averbacao_pendente = 1"
    " and abs(trunc(sysdate) - trunc(c.data_emissao)) <= g.numero_dia_envio order by c.id_cte";

const char *const Momento = "to_date(:momento, 'DD/MM/YYYY HH24:MI:SS')";

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// One statement with the answer's values bound where it names them.
void Executa(const QString &sql, double idCte, const TXMLAverbacao &resposta, const QString &momento) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  if (TParam *p = q.Params().FindParam("id_cte")) p->SetAsFloat(idCte);
  if (TParam *p = q.Params().FindParam("protocolo")) p->SetAsString(resposta.ProtocoloAverbacao);
  if (TParam *p = q.Params().FindParam("xml")) p->SetAsMemo(resposta.XML);
  if (TParam *p = q.Params().FindParam("momento")) p->SetAsString(momento);
  q.ExecSQL();
}

// The first row of a lookup by the CT-e and the number; null when there is none.
QVariant Primeiro(const QString &sql, double idCte, const QString &numero) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.ParamByName("numero")->SetAsString(numero);
  q.Open();
  return q.IsEmpty() ? QVariant() : q.Fields(0)->AsVariant();
}

}  // namespace

void TF_eDoc::btnAverbarSeguroClick(TComponent *) {
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.", mtWarning,
               {mbOK}, 0);
    return;
  }
  RichProgresso->Clear();
  exibirLog("Iniciando processo de Averbação Seguro CTe...", clBlack);
  try {
    averbarSeguroCTe(selecionarCTe(), false);
  } catch (const std::exception &) {
    // What the run did not log itself ends here quietly.
  }
}

void TF_eDoc::averbarSeguroCTe(TQuery *Q, bool atualizarStatus) {
  // The pending run reopens the selection on other CT-e: Q's own are ticked again at the end.
  QList<double> ids;
  for (Q->First(); !Q->Eof(); Q->Next()) ids << Q->FieldByName("id_cte")->AsFloat();
  Q->First();
  const auto remarca = [&] {
    LimpaClausulaIn(1);
    for (const double id : ids) InsereClausulaIn(1, id);
    Q_CTeSelecionado->Close();
    Q_CTeSelecionado->Open();
    remarcarCTeSelecionados(Q_CTeSelecionado);
  };
  try {
    if (!ids.isEmpty() && atualizarStatus) consultarStatusCTe();
    averbarCTes(Q);
    averbarCTes(selecionarCTeAverbacaoPendente());
    remarca();
  } catch (const EAbort &) {
    remarca();
    throw;
  } catch (const std::exception &e) {
    const QString mensagem = Mensagem(e);
    remarca();
    exibirLog(mensagem, clRed);
  }
}

TQuery *TF_eDoc::selecionarCTeAverbacaoPendente() {
  if (!Q_CtePendenteAverbacaoSeguro)
    Q_CtePendenteAverbacaoSeguro = NovaQueryEdoc(this, "Q_CtePendenteAverbacaoSeguro", SQLCtePendenteAverbacaoSeguro);
  return SelecionaCTeAverbacaoPendente(Q_CtePendenteAverbacaoSeguro, Q_CTeSelecionado);
}

void TF_eDoc::averbarCTes(TQuery *Q) {
  AverbaCTes(
      Q, [this](const TXMLAverbacao &r, bool cancelamento, double idCte) { gravarAverbacao(r, cancelamento, idCte); },
      [this](const QString &texto, TColor cor) { exibirLog(texto, cor); });
}

void TF_eDoc::gravarAverbacao(const TXMLAverbacao &resposta, bool cancelamento, double id_cte) {
  const QString momento = !resposta.DataAverbacao.trimmed().isEmpty()
                              ? resposta.DataAverbacao + " " + resposta.HoraAverbacao
                              : DateTimeToQDateTime(RetornaDataHoraServidor()).toString("dd/MM/yyyy HH:mm:ss");
  const bool aceita = resposta.tipoRetorno == trAverbado || resposta.tipoRetorno == trTeste;
  if (!aceita) {
    Executa("update kovra_fis.cte_seguro set situacao_averbacao = 'P' where id_cte = :id_cte", id_cte, resposta, momento);
    return;
  }
  if (cancelamento) {
    Executa(QString("update kovra_fis.cte_seguro set xml_retorno_cancelamento = :xml, numero_averbacao = :protocolo,"
                    " usuario_cancelamento = trim(user), data_cancelamento = %1, situacao_averbacao = 'C'"
                    " where id_cte = :id_cte")
                .arg(Momento),
            id_cte, resposta, momento);
    const QVariant id = Primeiro("select a.id_mdfe_seguro_averbacao from kovra_fis.mdfe_documento d"
                                 " join kovra_fis.mdfe_seguro s on s.id_mdfe = d.id_mdfe"
                                 " join kovra_fis.mdfe_seguro_averbacao a on a.id_mdfe_seguro = s.id_mdfe_seguro"
                                 " where d.id_cte = :id_cte and a.numero_averbacao = :numero"
                                 " order by a.id_mdfe_seguro_averbacao",
                                 id_cte, resposta.ProtocoloAverbacao);
    if (id.isNull()) return;
    if (!Q_ExcluiAverbacao)
      Q_ExcluiAverbacao = NovaQueryEdoc(this, "Q_ExcluiAverbacao",
                                        "begin delete from kovra_fis.mdfe_seguro_averbacao"
                                        " where id_mdfe_seguro_averbacao = :id_mdfe_seguro_averbacao; commit; end;");
    Q_ExcluiAverbacao->ParamByName("id_mdfe_seguro_averbacao")->SetAsFloat(id.toDouble());
    Q_ExcluiAverbacao->ExecSQL();
    return;
  }
  Executa(QString("update kovra_fis.cte_seguro set origem_averbacao = 'A', xml_retorno_averbacao = :xml,"
                  " numero_averbacao = :protocolo, usuario_averbacao = trim(user), data_averbacao = %1,"
                  " situacao_averbacao = 'A' where id_cte = :id_cte")
              .arg(Momento),
          id_cte, resposta, momento);
  // The trip orders of the CT-e: those that name it and the one it names.
  Executa("update kovra_fis.cte_viagem_pedido_seguro set numero_averbacao = :protocolo"
          " where id_cte_viagem_pedido in (select vp.id_cte_viagem_pedido from kovra_fis.cte_viagem_pedido vp"
          " where vp.id_cte = :id_cte or vp.id_cte_viagem_pedido = (select c.id_cte_viagem_pedido from kovra_fis.cte c"
          " where c.id_cte = :id_cte))"
          " and id_seguradora in (select s.id_seguradora from kovra_fis.cte_seguro s where s.id_cte = :id_cte)",
          id_cte, resposta, momento);
  // A manifest whose insurance already lists the number gets no second row.
  const QVariant seguro = Primeiro("select s.id_mdfe_seguro from kovra_fis.mdfe_documento d"
                                   " join kovra_fis.mdfe_seguro s on s.id_mdfe = d.id_mdfe where d.id_cte = :id_cte"
                                   " and not exists (select 1 from kovra_fis.mdfe_seguro x"
                                   " join kovra_fis.mdfe_seguro_averbacao a on a.id_mdfe_seguro = x.id_mdfe_seguro"
                                   " where x.id_mdfe = d.id_mdfe and a.numero_averbacao = :numero)"
                                   " order by s.id_mdfe_seguro",
                                   id_cte, resposta.ProtocoloAverbacao);
  if (seguro.isNull()) return;
  if (!Q_insereAverbacao)
    Q_insereAverbacao = NovaQueryEdoc(
        this, "Q_insereAverbacao",
        "begin insert into kovra_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)"
        " values (kovra_fis.sq_mdfe_seguro_averbacao.nextval, :id_mdfe_seguro, :numero_averbacao); commit; end;");
  Q_insereAverbacao->ParamByName("id_mdfe_seguro")->SetAsFloat(seguro.toDouble());
  Q_insereAverbacao->ParamByName("numero_averbacao")->SetAsString(resposta.ProtocoloAverbacao);
  Q_insereAverbacao->ExecSQL();
}

void TF_eDoc::criarBotoesAverbacao() {
  const auto clica = [this](TComponent *s) { btnAverbarSeguroClick(s); };
  btnAverbarSeguro = CriaBotaoAverbacao(this, TabSheetCTe, "btnAverbarSeguro", clica);
  btnAverbarSeguroManual = CriaBotaoAverbacao(this, TabSheetViagem, "btnAverbarSeguroManual", clica);
}
