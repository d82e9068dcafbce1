// The MDF-e tab's actions besides send and resolve: cancellation and closing at the tax
// authority, a driver added through the document-manager server, the XML export, the
// e-mail of XML and DAMDFE, and the DAMDFE's printing and preview.
#include "C_PesquisaGlobal5.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_EventosMDFe.h"
#include "U_eDocObservacao.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

namespace {

// The event time is the database's instant read at the state's offset, without zone: the engine
// appends the offset.
const char *const SQLCancelamentoMDFe =
    "select m.id_mdfe, m.justificativa_cancelamento, m.data_cancelamento, m.situacao situacao_mdfe, m.chave_acesso,"
    " kovra.so_numero(e.cnpj) cnpj, nvl(m.data_cancelamento, sysdate) data_cancelamento_mdfe,"
    " to_char(current_timestamp at time zone cast(nvl(es.fuso_horario, '-03:00') as interval),"
    " 'YYYY-MM-DD\"T\"HH24:MI:SS') data_hora_evento, nvl(es.fuso_horario, '-03:00') fuso,"
    " m.numero_protocolo protocolo, m.numero_mdfe"
    " from kovra_fis.mdfe m join kovra_fis.empresa e on e.codigo_empresa = m.codigo_empresa"
    " left join kovra_mat.estado es on es.uf = e.uf where m.id_mdfe = :id_mdfe";

// Feeds the closing event and also the issuer data for adding a driver, so a column changed here
// affects both. The state is left-joined: an issuer whose state has no row still yields its
// manifest, with offset -03:00. Without a closing date already stored, today's date on the server
// is used.
const char *const SQLEncerramentoMDFe =
    "select m.id_mdfe, m.data_encerramento, m.situacao situacao_mdfe, m.chave_acesso, kovra.so_numero(e.cnpj) cnpj,"
    " to_char(current_timestamp at time zone cast(nvl(es.fuso_horario, '-03:00') as interval),"
    " 'YYYY-MM-DD\"T\"HH24:MI:SS') data_hora_evento,"
    " to_char(nvl(m.data_encerramento, sysdate), 'YYYY-MM-DD') data_encerramento_mdfe, m.numero_protocolo,"
    " e.uf emitente_uf, kovra_nfe.codigo_uf(e.uf) emitente_uf_codigo_ibge,"
    " lpad(to_char(e.codigo_municipio), 7, '0') emitente_municipio_codigo,"
    " nvl(es.fuso_horario, '-03:00') fuso_horario, m.numero_mdfe"
    " from kovra_fis.mdfe m join kovra_fis.empresa e on e.codigo_empresa = m.codigo_empresa"
    " left join kovra_mat.estado es on es.uf = e.uf where m.id_mdfe = :id_mdfe";

// The invoice addresses of everyone the manifest's documents go to, and the issuer's.
const char *const SQLMDFeEmail =
    "select distinct ee.email, ee.id_entidade, p.servidor_smtp, p.email_remetente, p.porta_smtp, p.usuario_aut_smtp,"
    " kovra.segredo('kovra_nfe.parametros.senha_email', p.codigo_empresa) senha_email"
    " from kovra_ven.entidade_email ee, kovra_nfe.parametros p"
    " where ee.tipo_mail = 'FA' and p.codigo_empresa = :codigo_empresa and ee.id_entidade in ("
    "  select c.destinatario_id_entidade from kovra_fis.mdfe_documento d join kovra_fis.cte c on c.id_cte = d.id_cte"
    "   where d.id_mdfe = :id_mdfe"
    "  union select nf.id_entidade_dest from kovra_fis.mdfe_documento d"
    "   join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = d.id_nota_fiscal where d.id_mdfe = :id_mdfe"
    "  union select nf.id_entidade_dest from kovra_fis.mdfe_documento d"
    "   join kovra_nfe.nota_fiscal nf on nf.chave_acesso = d.chave_acesso"
    "   where d.id_mdfe = :id_mdfe and d.id_cte is null and d.id_nota_fiscal is null"
    "  union select en.id_entidade from kovra_fis.mdfe m join kovra_fis.empresa e on e.codigo_empresa = m.codigo_empresa"
    "   join kovra_ven.entidade en on kovra.so_numero(en.cpf_cnpj) = kovra.so_numero(e.cnpj) where m.id_mdfe = :id_mdfe)"
    " order by ee.email";

// The name comes from the employee and the tax number from the linked entity. An employee without
// an entity gives no row.
const char *const SQLDadosCondutorMDFe =
    "select en.id_entidade, kovra.so_numero(en.cpf_cnpj) cpf_cnpj, f.nome from kovra_rh.funcionario f"
    " join kovra_ven.entidade en on en.id_entidade = f.id_entidade where f.codigo_funcionario = :codigo";

}  // namespace

namespace MDFeSQL {
QString Cancelamento() { return SQLCancelamentoMDFe; }
QString Encerramento() { return SQLEncerramentoMDFe; }
QString Email() { return SQLMDFeEmail; }
QString DadosCondutor() { return SQLDadosCondutorMDFe; }
}  // namespace MDFeSQL

namespace {

QString Texto(const std::exception &E) { return QString::fromUtf8(E.what()); }

// Numbers of the selection's manifests outside the given situations, joined by ",".
QString ForaDasSituacoes(TQuery *query, const QStringList &situacoes, const QString &separador = ",") {
  // An empty selection gives an empty text, the same as a selection that is entirely in order.
  // Callers therefore have to test for an empty selection separately. The cursor is put back on
  // the first row.
  QStringList numeros;
  for (query->First(); !query->Eof(); query->Next())
    if (!situacoes.contains(query->FieldByName("situacao_mdfe")->AsString()))
      numeros << query->FieldByName("numero_mdfe")->AsString();
  query->First();
  return numeros.join(separador);
}

// Copies the ids so that a run can loop over them while queries are reopened and cursors move.
QList<double> Ids(TQuery *query) {
  QList<double> ids;
  for (query->First(); !query->Eof(); query->Next()) ids << query->FieldByName("id_mdfe")->AsFloat();
  return ids;
}

}  // namespace

// ---- Export ---------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoExportaXMLMDFe(TQuery *query) {
  // The method returns nothing, so a refusal can reach the caller only as an exception. An empty
  // selection yields no numbers here and falls through to the second check, which has its own
  // message.
  const QString numeros = ForaDasSituacoes(query, {"A", "C"});
  if (!numeros.isEmpty())
    RecusaEdoc("O(s) MDFe(s) " + numeros +
               " selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
               "Cancelados! ");
  if (query->IsEmpty()) RecusaEdoc("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TF_eDoc_Nativo::exportarXMLMDFe(TQuery *query, const QString &pasta) {
  for (query->First(); !query->Eof(); query->Next()) {
    exibirLog("Recuperando XML", clBlack);
    const QString xml = query->FieldByName("arquivo_mdfe")->AsString();
    ExportaXmlEdoc(
        [&] {
          // The stored text goes through the same check as the authority's replies before it is
          // written. The file is named after the access key, which differs for each manifest, so
          // several can go to one folder.
          validaException(xml);
          GravaArquivoEdoc(FileInFolder(pasta, query->FieldByName("chave_acesso")->AsString() + ".xml"), xml);
        },
        [this] { habilitarBotoes(true, true); });
  }
}

// ---- Observation -------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoObservacaoMDFe(TQuery *query) {
  if (query->IsEmpty()) RecusaEdoc("Selecione um mdfe para prosseguir!");
  if (!ForaDasSituacoes(query, {"D"}).isEmpty()) RecusaEdoc("Somente é permitido alterar observações de MDFe em digitaçao!");
}

void TF_eDoc_Nativo::btnObservacaoMDFeClick(TComponent *) {
  TQuery *selecao = selecionarMDFe();
  verificaSelecaoObservacaoMDFe(selecao);
  // The window is opened for one manifest: the first of the selection, whatever the number ticked.
  selecao->First();
  // The manifest screen has no NF-e selection: the text stays editable.
  MostraObservacoesEdoc(this, this, DataModule_Library->Database1, DS_Observacoes, "D", 0, 0,
                        selecao->FieldByName("id_mdfe")->AsFloat());
}

// ---- Cancellation -----------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoCancelamentoMDFe(TQuery *query) {
  // The member is reset before the check because gerenciaCancelamentoMDFe later hands it to the
  // cancellation window. The call below goes to a function whose name differs from this method's
  // just in its capital V, so it is not a recursion.
  vValidaReimpressao = "0";
  VerificaSelecaoCancelamentoMDFe(query);
}

void TF_eDoc_Nativo::cancelarMDFeFacade() {
  TQuery *query = selecionarMDFe();
  verificaSelecaoCancelamentoMDFe(query);
  if (MessageDlg("Deseja realmente Cancelar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  // Justification and confirmation are cleared before the window opens. A text from an earlier
  // cancellation cannot be reused, and a window closed without confirming leaves vCancelar false,
  // so nothing is cancelled.
  vJustificativaCancelamento.clear();
  vCancelar = false;
  // Lives until the method ends, whether by return or by exception.
  TBotoesDesligados desligados(this);
  try {
    gerenciaCancelamentoMDFe(query);
  } catch (const EAbort &) {
    // An abort can come after some manifests have already been handled, so the grid is reloaded
    // and ticked again before it is passed on.
    remarcarSelecaoMDFe(query);
    throw;
  } catch (const std::exception &E) {
    remarcarSelecaoMDFe(query);
    exibirLog("", clRed);
    exibirLog(Texto(E), clRed);
  }
}

void TF_eDoc_Nativo::gerenciaCancelamentoMDFe(TQuery *query) {
  // Asks once for the justification and then applies it to each selected manifest in turn. The
  // window answers through the callback, which must have run by the time vCancelar is tested.
  MostraCancelamentoEdoc(
      vValidaReimpressao, [this](const QString &justificativa, const QString &motivo, bool confirmado,
                                 double pedidoDestino, double recepcaoFisica, bool reimprime) {
        dadosCancelamento(justificativa, motivo, confirmado, pedidoDestino, recepcaoFisica, reimprime);
      });
  if (!vCancelar) return;
  for (double id : Ids(query)) cancelarMDFe(id);
  remarcarSelecaoMDFe(query);
}

void TF_eDoc_Nativo::cancelarMDFe(double idMdfe) {
  // The query is created on first use and kept. It is closed and opened for each manifest so that
  // the situation tested below is the current one.
  if (!Q_CancelamentoMDFe) Q_CancelamentoMDFe = NovaQueryEdoc(this, "Q_CancelamentoMDFe", SQLCancelamentoMDFe);
  Q_CancelamentoMDFe->Close();
  Q_CancelamentoMDFe->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  Q_CancelamentoMDFe->Open();
  // Tested before anything is changed: a manifest that does not pass is left as it is, and the
  // caller's loop goes on with the next id.
  if (!MDFeAutorizada(Q_CancelamentoMDFe, "cancelar")) return;
  const QString chave = Q_CancelamentoMDFe->FieldByName("chave_acesso")->AsString();
  // Set before the request goes out. If the answer is lost, the manifest is left in 'P', where the
  // resolve run accepts it.
  setarSituacaoMDFeProcessamento(idMdfe);
  TDatabase *db = DataModule_Library->Database1;
  exibirLog("Configurando Cancelamento...", clBlack);
  EventoMDFe(
      db,
      [&] {
        exibirLog("Carregando dados Cancelamento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const QString resposta = spdMDFe->CancelarMDFe(chave, Q_CancelamentoMDFe->FieldByName("protocolo")->AsString(),
                                                       vJustificativaCancelamento,
                                                       Q_CancelamentoMDFe->FieldByName("data_hora_evento")->AsString(),
                                                       1, Q_CancelamentoMDFe->FieldByName("fuso")->AsString());
        // The raw answer is checked before it is parsed, so an error text is never read as an
        // event reply.
        validaException(resposta);
        TRetornoManager evento;
        LeRetornoEventoSefaz(resposta, evento);
        validaRetornoCancelamentoMDFe(evento, idMdfe, vJustificativaCancelamento);
        // The commit comes after the cancellation has been written. When the reply is refused, the
        // line above throws and this is not reached.
        if (db->InTransaction()) db->Commit();
      },
      {},
      [&] {
        // Refused or unanswered: the manifest takes back what the authority holds for it (an
        // authorised one stays authorised); without an answer it stays in processing.
        try {
          TRetornoManager consultado;
          consultarSituacaoMDFe(chave, consultado, idMdfe);
          // An empty situation means the consult learned nothing, so the database keeps 'P'. A
          // consult that fails outright is swallowed to the same effect, and the manifest can be
          // settled later by a resolve.
          if (!consultado.situacao.isEmpty()) atualizaSituacaoMDFe(consultado, false);
        } catch (const EAbort &) {
          throw;
        } catch (const std::exception &) {
        }
      });
}

void TF_eDoc_Nativo::validaRetornoCancelamentoMDFe(const TRetornoManager &evento, double idMdfe,
                                                   const QString &justificativa) {
  // An MDF-e event reply (retEventoMDFe/infEvento) is read into situacao and descricaoSituacao.
  const QString codigo = evento.situacao.trimmed();
  const QString mensagem = evento.descricaoSituacao.trimmed();
  // 135 is the authority's code for an event registered and linked to the document. Any other
  // code, say 220, becomes an exception reading "220 - " plus the message, and the manifest is not
  // marked as cancelled.
  if (codigo != "135") throw Exception(codigo + " - " + mensagem);
  // Writes the event's own protocol to numero_protocolo_cancelamento, so the authorisation
  // protocol in numero_protocolo survives. The date arrives as text and must have exactly the
  // day/month/year and 24-hour form given in the mask. The commit is left to cancelarMDFe.
  gravaDocumento({},
                 "update kovra_fis.mdfe set numero_protocolo_cancelamento = :protocolo,"
                 " justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(user),"
                 " data_cancelamento = to_date(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), situacao = 'C'"
                 " where id_mdfe = :id_mdfe",
                 [&](TQuery &q) {
                   q.ParamByName("protocolo")->SetAsString(evento.protocoloCancelamento);
                   q.ParamByName("justificativa")->SetAsString(justificativa);
                   q.ParamByName("data_cancelamento")->SetAsString(evento.dataCancelamento);
                   q.ParamByName("id_mdfe")->SetAsFloat(idMdfe);
                 });
  exibirLog("", clBlack);
  exibirLog(mensagem, TColor(32768));
}

// ---- Closing ------------------------------------------------------------------------------

void TF_eDoc_Nativo::btnEncerraClick(TComponent *) { encerrarFacade(); }

void TF_eDoc_Nativo::encerrarFacade() {
  // Does nothing unless the MDF-e tab is in front.
  if (!abaMDFeAtiva()) return;
  if (MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  TBotoesDesligados desligados(this);
  // Read after the confirmation, with no check for an empty selection: in that case the list of
  // ids is empty and no event is sent.
  TQuery *query = selecionarMDFe();
  try {
    gerenciaEncerramentoMDFe(query);
  } catch (const EAbort &) {
    remarcarSelecaoMDFe(query);
    throw;
  } catch (const std::exception &E) {
    remarcarSelecaoMDFe(query);
    exibirLog("", clRed);
    exibirLog(Texto(E), clRed);
  }
}

// Each manifest is checked and closed by itself, so one that may not be closed is passed over and
// the next is still tried.
void TF_eDoc_Nativo::gerenciaEncerramentoMDFe(TQuery *query) {
  for (double id : Ids(query)) encerrarMDFe(id);
  remarcarSelecaoMDFe(query);
}

void TF_eDoc_Nativo::encerrarMDFe(double idMdfe) {
  if (!Q_EncerramentoMDFe) Q_EncerramentoMDFe = NovaQueryEdoc(this, "Q_EncerramentoMDFe", SQLEncerramentoMDFe);
  Q_EncerramentoMDFe->Close();
  Q_EncerramentoMDFe->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  Q_EncerramentoMDFe->Open();
  // Unlike a cancellation, this method does not set the manifest to processing first. When the
  // event fails there is therefore no earlier situation to restore, and no consult is passed for
  // that case.
  if (!MDFeAutorizada(Q_EncerramentoMDFe, "encerrar")) return;
  TDatabase *db = DataModule_Library->Database1;
  // Reads the current row each time it is called, so Q_EncerramentoMDFe must stay open on this
  // manifest until the event has been dealt with.
  const auto campo = [this](const char *nome) { return Q_EncerramentoMDFe->FieldByName(nome)->AsString(); };
  const QString chave = campo("chave_acesso");
  exibirLog("Configurando Encerramento...", clBlack);
  EventoMDFe(
      db,
      [&] {
        exibirLog("Carregando dados Encerramento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        // Closed where the issuer is, by the issuer itself.
        const QString resposta = spdMDFe->EncerrarMDFe(
            chave, campo("numero_protocolo"), campo("data_encerramento_mdfe"), campo("emitente_uf"),
            campo("emitente_municipio_codigo"), campo("data_hora_evento"), 1, campo("fuso_horario"));
        validaException(resposta);
        exibirLog("Processando retorno...", clBlack);
        TRetornoManager evento;
        LeRetornoEventoSefaz(resposta, evento);
        // A refused event is told; the consult below still decides (a manifest closed earlier
        // is recorded as closed).
        if (!evento.situacao.isEmpty() && evento.situacao.trimmed() != "135")
          exibirLog("MDFe: " + campo("numero_mdfe") + " : " + evento.situacao.trimmed() + " - " +
                        evento.descricaoSituacao.trimmed(),
                    clRed);
        // Ends an open transaction before the consult, so that it is not held during another call
        // to the authority.
        if (db->InTransaction()) db->Commit();
        TRetornoManager consultado;
        consultarSituacaoMDFe(chave, consultado, idMdfe);
        // Only the consult decides. The manifest is recorded as closed when the authority reports
        // 'E', even if the event itself was refused because it had been closed before.
        if (consultado.situacao == "E") {
          // The event reader puts protocol and date in the cancellation fields whatever the event.
          // They serve here as a fallback for a consult that reports 'E' without them.
          if (consultado.protocoloEncerramento.isEmpty())
            consultado.protocoloEncerramento = evento.protocoloCancelamento;
          if (consultado.dataEncerramento.isEmpty()) consultado.dataEncerramento = evento.dataCancelamento;
          setarSituacaoMDFeEncerrado(consultado);
          exibirRetornoMDFe(consultado);
        } else {
          exibirRetornoMDFe(consultado);
          exibirLog("MDFe: " + campo("numero_mdfe") +
                        " : o evento de encerramento foi registrado, mas a consulta não informa a MDFe como encerrada;"
                        " a situação não foi alterada.",
                    clRed);
        }
      },
      AvisoEncerramentoMDFe);
}

// ---- Driver inclusion ---------------------------------------------------------------------

void TF_eDoc_Nativo::btnInserirCondutorClick(TComponent *) {
  // Called for its effect: it loads the ticked rows into Q_MDFeSelecionado, which
  // inserirCondutorMDFe reads directly.
  selecionarMDFe();
  inserirCondutorMDFe();
}

// Offers the employees whose function is the one configured for drivers. The choice comes back in
// codigo, and a null or blank code means that nothing was chosen.
bool TF_eDoc_Nativo::pesquisarCondutorMDFe(QVariant &codigo) {
  F_PesquisaGlobal5->Open("select f.codigo_funcionario \"Código\", en.cpf_cnpj \"CPF\", f.nome \"Nome\""
                          " from kovra_rh.funcionario f join kovra_ven.entidade en on en.id_entidade = f.id_entidade"
                          " where f.codigo_funcao = (select codigo_funcao_motorista from kovra.config_kovra)"
                          " order by f.codigo_funcionario",
                          1, codigo, {}, pgWordSearch);
  return !codigo.isNull() && !codigo.toString().trimmed().isEmpty();
}

void TF_eDoc_Nativo::inserirCondutorMDFe() {
  QVariant codigo;
  if (!pesquisarCondutorMDFe(codigo)) return;
  if (!Q_DadosCondutorMDFe) Q_DadosCondutorMDFe = NovaQueryEdoc(this, "Q_DadosCondutorMDFe", SQLDadosCondutorMDFe);
  // The closing query is borrowed for the issuer and protocol data of the request, so it may not
  // exist yet when no manifest has been closed in this window.
  if (!Q_EncerramentoMDFe) Q_EncerramentoMDFe = NovaQueryEdoc(this, "Q_EncerramentoMDFe", SQLEncerramentoMDFe);
  // The driver is loaded once, before the loop, and added to every selected manifest.
  if (!AbreCondutorMDFe(Q_DadosCondutorMDFe, codigo, [this](const QString &t, TColor c) { exibirLog(t, c); })) return;
  TDatabase *db = DataModule_Library->Database1;
  const QList<double> ids = Ids(Q_MDFeSelecionado);
  for (double id : ids) {
    // The checks, the company and the number in the log are all read from the current row, so the
    // cursor must stand on this manifest first.
    Q_MDFeSelecionado->Locate("id_mdfe", id);
    // A manifest that does not pass ends the whole run, not just its own turn. Those before it
    // keep their new driver, because each was committed by itself.
    if (!MDFeAutorizada(Q_MDFeSelecionado, "inserir um novo condutor para")) {
      RichProgresso->Clear();
      return;
    }
    try {
      exibirLog("Configurando a Inserção do Condutor...", clBlack);
      // One transaction for each manifest. It holds the driver's row until the server has accepted
      // the request.
      if (!db->InTransaction()) db->StartTransaction();
      Q_EncerramentoMDFe->Close();
      Q_EncerramentoMDFe->ParamByName("id_mdfe")->SetAsFloat(id);
      Q_EncerramentoMDFe->Open();
      const QString linha = CorpoCondutorMDFe(Q_EncerramentoMDFe, Q_DadosCondutorMDFe);
      exibirLog("Carregando dados Condutor...", clBlack);
      exibirLog("Recebendo Retorno...", clBlack);
      // Set again for every manifest, since the selection may hold more than one company. It must
      // come before the request is posted.
      setarParametrosEDocNFCe(Q_MDFeSelecionado->FieldByName("codigo_empresa")->AsInteger(), tcBDE, 0,
                              oeGerenciadoreDOC);
      const QString resposta = ManagerNFCe.Post("/ManagerAPIWeb/mdfe/inccond", {linha});
      // A refused request throws here, before the driver is recorded, so the database does not
      // show one the server turned down.
      validaException(resposta);
      gravarCondutorMDFe(Q_DadosCondutorMDFe, id);
      if (db->InTransaction()) db->Commit();
      exibirLog("MDFe: " + Q_MDFeSelecionado->FieldByName("numero_mdfe")->AsString() + " : Condutor " +
                    Q_DadosCondutorMDFe->FieldByName("nome")->AsString() + " incluído.",
                TColor(32768));
    } catch (const EAbort &) {
      if (db->InTransaction()) db->Rollback();
      throw;
    } catch (const std::exception &E) {
      // Undoes this manifest alone and ends the run; the ones already committed are not affected.
      if (db->InTransaction()) db->Rollback();
      exibirLog(Texto(E), clRed);
      return;
    }
  }
}

void TF_eDoc_Nativo::gravarCondutorMDFe(TDataSet *condutor, double idMdfe) { GravaCondutorMDFe(condutor, idMdfe); }

// ---- E-mail -------------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailMDFe(TQuery *query, bool aposAutorizacao) {
  // After a send there is nothing to refuse: gerenciaReenvioEmailsMDFe passes over the manifests
  // that were not authorised.
  if (aposAutorizacao) return;
  const QString numeros = ForaDasSituacoes(query, {"A"});
  if (!numeros.isEmpty())
    RecusaEdoc("Para a(s) mdfe(s) " + numeros +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas! ");
  if (query->IsEmpty()) RecusaEdoc("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TF_eDoc_Nativo::reenviarEmailMDFeFacade() {
  TQuery *query = selecionarMDFe();
  verificaSelecaoReenviarEmailMDFe(query, false);
  if (MessageDlg("Deseja reenviar o email da MDFe?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
    RichProgresso->Clear();
    habilitarBotoes(false);
    gerenciaReenvioEmailsMDFe(query, false);
  }
  // Also reached when the clerk answers no, and it is safe to call then because the buttons are
  // simply enabled.
  habilitarBotoes(true);
}

void TF_eDoc_Nativo::gerenciaReenvioEmailsMDFe(TQuery *query, bool aposAutorizacao) {
  // Serves both the clerk's request and the mail that follows a send. In the second case manifests
  // not in 'A' are skipped without a message, and progress is not logged.
  for (query->First(); !query->Eof(); query->Next()) {
    if (aposAutorizacao && query->FieldByName("situacao_mdfe")->AsString() != "A") continue;
    // The XML is split at line feeds here and joined with the same character in enviarEmailMDFe,
    // so "a", line feed, "b" comes out unchanged. Splitting at anything else would alter the
    // signed text.
    enviarEmailMDFe(query->FieldByName("chave_acesso")->AsString(), query->FieldByName("id_mdfe")->AsFloat(),
                    !aposAutorizacao, query->FieldByName("arquivo_mdfe")->AsString().split('\n'),
                    query->FieldByName("codigo_empresa")->AsFloat(), query->FieldByName("numero_mdfe")->AsString());
  }
}

void TF_eDoc_Nativo::enviarEmailMDFe(const QString &chave, double idMdfe, bool exibeLog, const QStringList &xml,
                                     double codigoEmpresa, const QString &numero) {
  try {
    // Both attachments are named after the access key in the temporary folder, so manifests mailed
    // in one run do not overwrite each other. They are written before the loop and reused for
    // every address.
    const QString pdf = GetNomeDiretorioTemp() + chave + ".pdf", arquivoXml = GetNomeDiretorioTemp() + chave + ".xml";
    GravaArquivoEdoc(arquivoXml, xml.join('\n'));
    spdMDFe->ExportarMDFe(xml.join('\n'), pdf);
    const QString assunto = "Envio de Manifesto Eletrônico de Documentos Fiscais",
                  mensagem = "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais";
    if (exibeLog) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    // The addresses cover the recipients of the manifest's documents, reached through the CT-e,
    // the note's id or, lacking both, the access key, plus the issuer. Duplicates are removed by
    // address and entity together, so an address shared by two entities is mailed twice.
    if (!Q_MDFeEmail) Q_MDFeEmail = NovaQueryEdoc(this, "Q_MDFeEmail", SQLMDFeEmail);
    Q_MDFeEmail->Close();
    Q_MDFeEmail->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
    Q_MDFeEmail->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresa);
    Q_MDFeEmail->Open();
    // The mail settings are filled by the shared writer from the addresses' query.
    struct Troca {
      // alvo is a reference to the member itself, while antiga is a copy of the pointer it held
      // before. The destructor can therefore put the old query back even when a message fails and
      // the block is left by an exception.
      TQuery *&alvo, *antiga;
      ~Troca() { alvo = antiga; }
    } troca{Q_email, Q_email};
    Q_email = Q_MDFeEmail;
    for (Q_MDFeEmail->First(); !Q_MDFeEmail->Eof(); Q_MDFeEmail->Next()) {
      if (exibeLog) exibirLog("Enviando email...", clBlack);
      // One message for each address, sent with the settings of the current row. A failure leaves
      // the loop, so the addresses after it are not tried for this manifest.
      const QString retorno = enviarEmailAtual(spdMDFe->EmailSettings(), assunto, mensagem,
                                               [&] { return spdMDFe->EnviaEmailXMLMDFe(arquivoXml, pdf); });
      validaException(retorno);
      if (exibeLog) {
        exibirLog("Recuperando retorno...", clBlack);
        exibirLog("! MDFe: " + numero + " ! Destinatário :" + Q_MDFeEmail->FieldByName("email")->AsString(),
                  TColor(32768));
      }
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    habilitarBotoes(true, true);
    // The error is not thrown again, so the next manifest still gets its mail and a finished send
    // is not reported as failed. After a send exibeLog is false, and the failure then leaves no
    // message in the log.
    if (exibeLog) exibirLog(Texto(E), clRed);
  }
}

// ---- DAMDFE -------------------------------------------------------------------------------

namespace {

// Printable: authorised, closed or cancelled, or any manifest issued in contingency.
bool ImprimivelMDFe(TQuery *q) {
  // A manifest in 'D' with forma_emissao 2 can be printed, since in contingency it travels before
  // the authority has answered. The same manifest with forma_emissao 1 cannot.
  return QStringList{"E", "A", "C"}.contains(q->FieldByName("situacao_mdfe")->AsString()) ||
         q->FieldByName("forma_emissao")->AsInteger() != 1;
}

// Starts with a space because it is appended directly to the list of numbers.
const QString NaoImpressos = " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";

}  // namespace

void TF_eDoc_Nativo::imprimirMDFe() {
  habilitarBotoes(false);
  // The destructor enables the buttons on every way out, including the refusal of an empty
  // selection and a printer error.
  struct Reabilita {
    TF_eDoc_Nativo *f;
    ~Reabilita() { f->habilitarBotoes(true); }
  } reabilita{this};
  TQuery *selecao = selecionarMDFe();
  if (selecao->IsEmpty()) RecusaEdoc("Nenhum Documento Selecionado para ser Impresso!");
  QStringList naoImpressos;
  int impressos = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    if (!ImprimivelMDFe(selecao)) {
      // Left out but remembered: one unprintable manifest does not stop the rest, and its number
      // appears in the closing message.
      naoImpressos << selecao->FieldByName("numero_mdfe")->AsString();
      continue;
    }
    spdMDFe->ImprimirMDFe(XmlParaImpressao(selecao, "arquivo_mdfe", "situacao_mdfe", "KOVRA_FIS.MDFE", "id_mdfe"),
                          FNomeImpressora);
    ++impressos;
  }
  const QString lista = "Os Documentos " + naoImpressos.join(", ") + NaoImpressos;
  // Three outcomes. With 15, 16 and 17 selected and just 15 unprintable, impressos is 2 and the
  // message names 15 and adds that the others were printed. If all three are left out, that
  // addition is dropped; if none is, a plain confirmation is shown.
  if (!naoImpressos.isEmpty() && impressos == 0)
    MessageDlg(lista, mtWarning, {mbOK}, 0);
  else if (!naoImpressos.isEmpty())
    MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
  else
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK}, 0);
}

// Follows the same selection rules as imprimirMDFe, but writes one PDF for each manifest and opens
// them merged as a single file.
void TF_eDoc_Nativo::previewMDFe() {
  habilitarBotoes(false);
  struct Reabilita {
    TF_eDoc_Nativo *f;
    ~Reabilita() { f->habilitarBotoes(true); }
  } reabilita{this};
  TQuery *selecao = selecionarMDFe();
  if (selecao->IsEmpty()) RecusaEdoc("Nenhum Documento Selecionado para ser Impresso!");
  QStringList naoImpressos, pdfs;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    if (!ImprimivelMDFe(selecao)) {
      naoImpressos << selecao->FieldByName("numero_mdfe")->AsString();
      continue;
    }
    // Named after the access key, so that each manifest has its own file until they are merged.
    const QString arquivo = GetNomeDiretorioTemp() + selecao->FieldByName("chave_acesso")->AsString() + ".pdf";
    spdMDFe->ExportarMDFe(XmlParaImpressao(selecao, "arquivo_mdfe", "situacao_mdfe", "KOVRA_FIS.MDFE", "id_mdfe"),
                          arquivo);
    pdfs << arquivo;
    // Lets the window repaint between documents while holding back clicks and keys, so that no
    // other action can start and move the selection's cursor in the middle of the loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // The printable ones are opened first, then the clerk learns which were left out.
  if (!pdfs.isEmpty())
    AbreArquivo(MesclaPDFs(pdfs, "MDFe" + CurrentDateTime().toString("ddMMyyyyhhmmss") + ".pdf"));
  const QString lista = "Os Documentos " + naoImpressos.join(", ") + NaoImpressos;
  // An empty selection was refused above, so no PDFs at all means that every manifest was left
  // out. When all of them could be shown, no message appears.
  if (pdfs.isEmpty())
    MessageDlg(lista, mtWarning, {mbOK}, 0);
  else if (!naoImpressos.isEmpty())
    MessageDlg(lista + "\r" + "OS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
}
