// The CT-e side of the component manager: cancellation by event, one transaction per
// CT-e, the XML export and the e-mail of authorised CT-e to their payers.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "U_eDocCancelamento.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QFile>

#include <memory>

namespace {

// Shared by the cancellation, export and e-mail checks, for a selection with no rows.
const QString SelecioneCTe = "Atenção! Selecione uma CTe para prosseguir! ";

// Reads the CT-e afresh by id when its turn comes. The left join keeps a CT-e whose state has no
// row, and its time zone then falls back to -03:00. The cancellation time is the database's
// sysdate, not the workstation's clock.
const char *const SQLCancelamentoCTe =
    "select c.id_cte, c.situacao, c.chave_acesso, c.numero_protocolo, c.numero_documento,"
    " nvl(c.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema,"
    " nvl(es.fuso_horario, '-03:00') fuso_horario, sysdate data_cancelamento_cte"
    " from kovra_fis.cte c join kovra_fis.empresa e on e.codigo_empresa = c.codigo_empresa"
    " left join kovra_mat.estado es on es.uf = e.uf where c.id_cte = :id_cte";

}  // namespace

// ---- Cancellation ----------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoCancelamentoCTe(TQuery *query) {
  // Reset for each selection, because cancelarCTesSelecionados passes this value on to the dialog.
  vValidaReimpressao = "0";
  QStringList naoAutorizados;
  int contados = 0, nff = 0;
  for (query->First(); !query->Eof(); query->Next()) {
    // The numbers are gathered over the whole selection, so one message can name all the CT-e that
    // stand in the way.
    if (query->FieldByName("situacao")->AsString() != "A") naoAutorizados << query->FieldByName("numero_documento")->AsString();
    ++contados;
    if (query->FieldByName("forma_emissao")->AsInteger() == 3) ++nff;
  }
  if (!naoAutorizados.isEmpty())
    RecusaEdoc("Não é permitido o cancelamento da(s) CTe(s) " + naoAutorizados.join(",") +
           " pois somente é permitido o cancelamento de CTe Autorizadas! ");
  // An empty selection also leaves the list of refused numbers empty, so it passes the check above
  // and needs this one.
  if (contados == 0) RecusaEdoc(SelecioneCTe);
  // Read with the CT-e's own reading of the box, where "NFF" is 3 (the NF-e reading has no 3).
  if (nff > 0 && retornaFormaEmissaoCTe() != 3)
    RecusaEdoc("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
           "Contigência SCAN ");
}

// Runs in a fixed order: check the selection, ask the clerk, load the sales parameters, cancel,
// then report to the insurer. Nothing is changed before the clerk confirms.
void TF_eDoc_Nativo::cancelarCTeFacade() {
  TQuery *query = selecionarCTe();
  verificaSelecaoCancelamentoCTe(query);
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  // The parameters follow the company of the active dataset's current row. Without an active
  // dataset the query is left as it was.
  if (TDataSet *ativo = retornaDatasetAtivo()) {
    Q_ParametrosVendas->Close();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(ativo->FieldByName("codigo_empresa")->AsFloat());
    Q_ParametrosVendas->Open();
  }
  RichProgresso->Clear();
  // Forces the dialog to ask again, so that a justification from an earlier run is not applied to
  // these CT-e.
  vCancelar = false;
  // A scope object: its destructor runs on every way out below, exceptions included.
  TBotoesDesligados desligados(this);
  try {
    cancelarCTesSelecionados(query);
    // Comes after the cancellations, so that the insurer is told about CT-e whose new status is
    // already committed.
    averbarSeguroFacade(query);
  } catch (const EAbort &) {
    remarcarSelecaoCTe(query);
    throw;
  } catch (const std::exception &E) {
    // CT-e cancelled before the failure are already committed and still have to reach the insurer.
    // With three selected and an error in the second, the first stays cancelled, the third is not
    // attempted, and the endorsement still runs.
    averbarSeguroFacade(query);
    remarcarSelecaoCTe(query);
    exibirLog("", clRed);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// Takes one set of answers for the whole selection, then cancels CT-e by CT-e. An exception from
// cancelarCTe ends the loop, but a CT-e it merely refuses returns normally and the next one
// follows.
void TF_eDoc_Nativo::cancelarCTesSelecionados(TQuery *query) {
  // The answers come from the cancellation dialog; without one held, the dialog asks.
  if (!vCancelar) {
    std::unique_ptr<TF_eDocCancelamento> dialogo(CreateForm<TF_eDocCancelamento>(nullptr));
    // Must be assigned before ShowModal, since the dialog hands its answers over through this
    // callback while it is open.
    dialogo->dadosCancelamento = [this](const QString &justificativa, const QString &motivo, bool confirmado,
                                        double pedidoDestino, double recepcaoFisica, bool reimprime) {
      dadosCancelamento(justificativa, motivo, confirmado, pedidoDestino, recepcaoFisica, reimprime);
    };
    dialogo->MemoJustificativaCancelamento->Clear();
    dialogo->validaReimpressao(vValidaReimpressao);
    dialogo->ShowModal();
    // The flag is still false when the dialog closed without a confirmed cancellation, and no CT-e
    // is touched.
    if (!vCancelar) return;
  }
  // The ids are copied first, so the loop does not depend on where the selection query stands
  // while each CT-e is processed.
  QList<double> ctes;
  for (query->First(); !query->Eof(); query->Next()) ctes << query->FieldByName("id_cte")->AsFloat();
  for (double idCte : ctes) cancelarCTe(idCte);
  remarcarSelecaoCTe(query);
}

// Cancels one CT-e in its own transaction. Three checks may turn it away with a warning before
// anything is written; then the database cancellation runs, the authority is asked, and its answer
// decides between commit and rollback. Errors are shown and thrown again to the caller.
void TF_eDoc_Nativo::cancelarCTe(double idCte) {
  if (!Q_cancelamentoCTe) Q_cancelamentoCTe = NovaQueryEdoc(this, "Q_cancelamentoCTe", SQLCancelamentoCTe);
  TDatabase *db = DataModule_Library->Database1;
  // Declared outside the try, so the handler below can show the authority's reason if the reply
  // had been read before the failure.
  TRetornoManager evento;
  try {
    Q_cancelamentoCTe->Close();
    Q_cancelamentoCTe->ParamByName("id_cte")->SetAsFloat(idCte);
    Q_cancelamentoCTe->Open();
    // Checked again on fresh data, because the status may have changed since the clerk's selection
    // was opened.
    if (Q_cancelamentoCTe->FieldByName("situacao")->AsString() != "A") {
      MessageDlg("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!", mtWarning, {mbOK}, 0);
      return;
    }
    // The check leaves the manifest's row in Q_MDFeDocumentos, from which the warning takes the
    // status text.
    if (documentoPossuiMDFe(idCte, 0)) {
      MessageDlg("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" +
                     Q_MDFeDocumentos->FieldByName("descricao_situacao")->AsString() + "\"!",
                 mtWarning, {mbOK}, 0);
      return;
    }
    if (verificaTitulosCTeRecebidos(idCte)) {
      MessageDlg("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa"
                 " do Titulo se quiser continuar o Cancelamento!\"",
                 mtWarning, {mbOK}, 0);
      return;
    }
    const QString chave = Q_cancelamentoCTe->FieldByName("chave_acesso")->AsString(),
                  protocolo = Q_cancelamentoCTe->FieldByName("numero_protocolo")->AsString(),
                  fuso = Q_cancelamentoCTe->FieldByName("fuso_horario")->AsString();
    // Written before the transaction below is started, which is why a refusal later has to set the
    // status back explicitly instead of relying on the rollback alone.
    setarSituacaoCTeProcessamento(idCte);
    exibirLog("Configurando Cancelamento...", clBlack);
    // A transaction that is already open is used as it is; starting a second one is avoided.
    if (!db->InTransaction()) db->StartTransaction();
    // Runs before the authority is contacted: if the package raises an error, no event is sent,
    // and if the authority refuses, the rollback undoes this step. The other order could leave an
    // event accepted outside that the database then rejects.
    cancelarCTeBanco(idCte, Q_cancelamentoCTe->FieldByName("data_cancelamento_cte")->AsDateTime());
    if (Q_cancelamentoCTe->FieldByName("documento_emitido_fora_sistema")->AsInteger() != 0) {
      // Issued elsewhere: nothing to tell the authority, the cancellation is the database's.
      validaRetornoCancelamentoCTe(protocolo, "101", "CTe cancelado no sistema.", vJustificativaCancelamento, idCte,
                                   Q_cancelamentoCTe->FieldByName("data_cancelamento_cte")->AsDateTime().toString(
                                       "dd/MM/yyyy HH:mm:ss"));
      db->Commit();
      // No event was sent, so there is neither XML nor an event date to pass on.
      setarSituacaoCTeCancelado(idCte, chave, "N", {}, {});
      return;
    }
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    // The same time zone is used for the event's time and for the zone argument, so the two cannot
    // disagree.
    const QString resposta = spdCTe->CancelarCTEvento(
        chave, protocolo, vJustificativaCancelamento,
        DataHoraEventoSefaz(fuso), 1, fuso);
    // The raw reply is checked before it is parsed.
    validaException(resposta);
    LeRetornoEventoSefaz(resposta, evento);
    // A CT-e event reply carries its status and reason in situacao and descricaoSituacao.
    const QString codigo = evento.situacao.trimmed();
    // 101 and 135 are the two codes taken as accepted, the same pair validaRetornoCancelamentoCTe
    // tests. The comparison is exact, hence the trim: "135 " would otherwise count as a refusal.
    if (codigo != "101" && codigo != "135") {
      db->Rollback();
      // Refused: the CT-e is still authorised, not left in processing.
      auto autorizado = NovaConsulta("update kovra_fis.cte set situacao = 'A' where id_cte = :id_cte");
      autorizado->ParamByName("id_cte")->SetAsFloat(idCte);
      autorizado->ExecSQL();
      exibirLog("", clRed);
      exibirLog("CTe " + Q_cancelamentoCTe->FieldByName("numero_documento")->AsString() + ": " + codigo + " - " +
                    evento.descricaoSituacao,
                clRed);
      // A refusal is logged with code and reason but not thrown, so the remaining CT-e are still
      // processed.
      return;
    }
    validaRetornoCancelamentoCTe(evento.protocoloCancelamento, codigo, evento.descricaoSituacao,
                                 vJustificativaCancelamento, idCte, evento.dataCancelamento);
    // The CT-e's cancellation data and the package's changes become permanent together. Reading
    // the file and setting the final status come afterwards, outside this transaction.
    db->Commit();
    // The accepted event as the engine keeps it (procEventoCTe); its reply when no file was written.
    QFile arquivo(FileInFolder(spdCTe->DiretorioXmlTomadorServico(), chave + "-caneve.xml"));
    const QStringList xml{arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : resposta};
    setarSituacaoCTeCancelado(idCte, chave, "N", xml, evento.dataCancelamento);
  } catch (const EAbort &) {
    // The transaction may not have been started yet, or may already be committed, so it is tested
    // before rolling back.
    if (db->InTransaction()) db->Rollback();
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"Progresso\" !",
               mtError, {mbOK}, 0);
    if (db->InTransaction()) db->Rollback();
    // The authority's reason is preferred; the exception text is used when no reply was read, such
    // as when the connection failed.
    exibirLog(evento.descricaoSituacao.isEmpty() ? QString::fromUtf8(E.what()) : evento.descricaoSituacao, clRed);
    throw;
  }
}

// The user is set in the same block as the cancellation, so both run in one session. Nothing is
// committed here: the caller owns the transaction.
void TF_eDoc_Nativo::cancelarCTeBanco(double idCte, const QDateTime &dataCancelamento) {
  auto q = NovaConsulta("begin KOVRA.PKG_KOVRA.SET_USUARIO(USER);"
                        " kovra_fis.pkg_cte.cancelar_cte(:id_cte, :data_cancelamento, 'C'); end;");
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->ParamByName("data_cancelamento")->SetAsDateTime(dataCancelamento);
  q->ExecSQL();
}

// Stores the protocol, justification, user and date of an accepted cancellation, logs the message
// in green and returns the code unchanged. It runs inside cancelarCTe's transaction and leaves the
// commit to it. The date must arrive as text in day/month/year order with the time, matching the
// to_date mask.
QString TF_eDoc_Nativo::validaRetornoCancelamentoCTe(const QString &protocolo, const QString &codigo,
                                                     const QString &mensagem, const QString &justificativa,
                                                     double idCte, const QString &dataCancelamento) {
  // cancelarCTe has already sorted out refusals, so this guards the update itself: no other code
  // can mark a CT-e as cancelled here.
  if (codigo != "101" && codigo != "135") throw Exception(mensagem);
  auto q = NovaConsulta(
      "update kovra_fis.cte set numero_protocolo_cancelamento = :protocolo, justificativa_cancelamento = :justificativa,"
      " usuario_cancelamento = trim(user), data_cancelamento = to_date(:data, 'dd/MM/YYYY HH24:MI:ss'), situacao = 'C'"
      " where id_cte = :id_cte");
  q->ParamByName("protocolo")->SetAsString(protocolo);
  q->ParamByName("justificativa")->SetAsString(justificativa);
  q->ParamByName("data")->SetAsString(dataCancelamento);
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->ExecSQL();
  exibirLog("", clGreen);
  exibirLog(mensagem, clGreen);
  return codigo;
}

// ---- XML export --------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoExportaXMLCTe(TQuery *query) {
  // An empty result means no offending CT-e, which is also what a selection without rows gives;
  // the second check covers that case.
  const QString numeros = DocumentosNaoAutorizadosNemCancelados(query);
  if (!numeros.isEmpty())
    RecusaEdoc("A(s) CTe(s) " + numeros +
           " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! ");
  if (query->IsEmpty()) RecusaEdoc(SelecioneCTe);
}

void TF_eDoc_Nativo::exportarXMLCTe(const QString &chave, const QString &pasta, const QString &xml) {
  exibirLog("Recuperando XML", clBlack);
  // The export and the re-enabling of the buttons are passed as two separate actions, so
  // ExportaXmlEdoc controls when each one runs.
  ExportaXmlEdoc(
      [&] {
        // Checked ahead of the write, so an error text is not meant to end up in the folder as a
        // CT-e's XML. The file is named after the access key.
        validaException(xml);
        GravaArquivoEdoc(FileInFolder(pasta, chave + ".xml"), xml);
      },
      [this] { habilitarBotoes(true, true); });
}

// ---- E-mail to the payer -------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoReenviarEmailCTe(TQuery *query, bool aposAutorizacao) {
  // The automatic run after authorisation is not checked here, because gerenciaReenvioEmailsCte
  // passes over the unauthorised CT-e itself.
  if (aposAutorizacao) return;
  const QString numeros = DocumentosNaoAutorizadosNemCancelados(query);
  if (!numeros.isEmpty())
    RecusaEdoc("Para a(s) cte(s) " + numeros +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou "
           "Canceladas! ");
  if (query->IsEmpty()) RecusaEdoc(SelecioneCTe);
}

// Serves both the clerk's request and the automatic run. Only the automatic run filters on status
// A, and it asks for the short log by passing detalhado as the opposite of aposAutorizacao.
void TF_eDoc_Nativo::gerenciaReenvioEmailsCte(TQuery *query, bool aposAutorizacao) {
  for (query->First(); !query->Eof(); query->Next()) {
    if (aposAutorizacao && query->FieldByName("situacao")->AsString() != "A") continue;
    enviarEmailCTe(query->FieldByName("chave_acesso")->AsString(), !aposAutorizacao,
                   {query->FieldByName("arquivo_cte")->AsString()}, query->FieldByName("codigo_empresa")->AsFloat(),
                   query->FieldByName("tomador_nome")->AsString(), query->FieldByName("numero_documento")->AsString(),
                   query->FieldByName("id_entidade_email")->AsFloat());
  }
}

// Writes the XML and the PDF to the temporary folder once, then sends both to each registered
// address. An error ends the sending for this CT-e but is not passed on, so the caller goes on to
// the next one; an abort does stop the whole run.
void TF_eDoc_Nativo::enviarEmailCTe(const QString &chave, bool detalhado, const QStringList &xml, double codigoEmpresa,
                                    const QString &nomeTomador, const QString &numero, double idEntidade) {
  try {
    const QString arquivoXml = GetNomeDiretorioTemp() + chave + ".xml", pdf = GetNomeDiretorioTemp() + chave + ".pdf";
    GravaArquivoEdoc(arquivoXml, xml.join('\n'));
    spdCTe->ExportarDACTEParaPDF(xml.join('\n'), QString(), pdf);
    const QString assunto = "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero,
                  mensagem = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
    if (detalhado) {
      exibirLog("Configurando envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
    }
    // Opens the addresses that the loop below walks. With none registered the loop does nothing,
    // and the detailed mode tells the clerk so.
    abrirEmail(idEntidade, codigoEmpresa);
    if (detalhado && Q_email->IsEmpty())
      exibirLog("Não existe email cadastrado para destinatário: " + nomeTomador + ", cte :" + numero, clRed);
    for (Q_email->First(); !Q_email->Eof(); Q_email->Next()) {
      if (detalhado) exibirLog("Enviando email...", clBlack);
      // The send is handed over as a callback, along with the component's mail settings, so that
      // enviarEmailAtual can prepare the settings for the current address first.
      const QString retorno = enviarEmailAtual(spdCTe->EmailSettings(), assunto, mensagem,
                                               [&] { return spdCTe->EnviarConhecimentoTomadorAnexos(arquivoXml, pdf); });
      exibirLog(detalhado ? QString("Recuperando retorno...") : QString(" "), clBlack);
      // Has to precede the success line, so that a failed send is not reported as delivered.
      validaException(retorno);
      if (detalhado) exibirLog(retorno + "! CTe: " + numero + " ! Destinatário :" + nomeTomador, TColor(32768));
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    habilitarBotoes(true, true);
    if (detalhado) exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// True when at least one receivable of the CT-e has some amount received. A receivable with 0
// received does not count, so an unpaid CT-e can still be cancelled.
bool TF_eDoc_Nativo::verificaTitulosCTeRecebidos(double idCte) {
  auto q = NovaConsulta("select 1 from kovra_fis.cte_titulo_receber ct where ct.id_cte = :id_cte"
                        " and kovra_fin.pkg_titulo_receber.valor_recebido_todos(ct.sequencial_titulo_receber) > 0");
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->Open();
  return !q->IsEmpty();
}
