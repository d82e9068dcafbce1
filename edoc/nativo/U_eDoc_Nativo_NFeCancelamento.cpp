// The NF-e side of the component manager: cancelling authorised notes by the tax
// authority's event, one database transaction per note, and voiding number ranges.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_Inutilizacao_eDoc.h"
#include "U_eDocCancelamento.h"
#include "U_eDoc_RecusaCancelamento.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QFile>

#include <pugixml.hpp>

namespace {

// The outer join on es.uf keeps the note's row when no state matches its company's UF;
// fuso_horario is then null. A note with no cancellation date yet gets the database's sysdate, so
// cancelarNFe and setarSituacaoNFeCancelada have a date to pass on.
const char *const SQLCancelamento =
    "select nf.chave_acesso, nf.id_nota_fiscal, nf.numero numero_documento, nf.serie, nf.situacao,"
    " nf.justificativa_cancelamento, nf.data_emissao, nvl(nf.data_cancelamento, sysdate) data_cancelamento_nfe,"
    " nf.numero_protocolo, es.fuso_horario, nf.especie, nf.id_cupom, nf.xml_cancelamento"
    " from kovra_nfe.nota_fiscal nf, kovra_fis.empresa e, kovra_mat.estado es"
    " where e.codigo_empresa = nf.codigo_empresa and es.uf(+) = e.uf and nf.id_nota_fiscal = :id_nota_fiscal";

// One query serves two kinds of document, and a zero parameter means "not this kind". With ID_CTE
// 0 and ID_NOTA_FISCAL 500 the first arm matches note 500; with 70 and 0 the second matches CT-e
// 70. Two non-zero ids match nothing, since each arm needs the other id to be zero. The descending
// order matters because documentoPossuiMDFe reads just the first row.
const char *const SQLMDFeDocumentos =
    "select m.id_mdfe, m.situacao situacao_mdfe, kovra_nfe.descricao_situacao(m.situacao) descricao_situacao"
    " from kovra_fis.mdfe m, kovra_fis.mdfe_documento d"
    " where d.id_mdfe = m.id_mdfe and ((:ID_CTE = 0 and d.id_nota_fiscal = :ID_NOTA_FISCAL)"
    " or (:ID_NOTA_FISCAL = 0 and d.id_cte = :ID_CTE)) order by m.id_mdfe desc";

// The justification a cancellation event carries; empty when the text holds none.
QString JustificativaDoEvento(const QString &xml) {
  pugi::xml_document doc;
  // Empty text and text that does not parse both give an empty string, which sends
  // cancelarNFeBanco on to its next source.
  if (xml.isEmpty() || !doc.load_string(xml.toUtf8().constData())) return {};
  // Comparing local-name() ignores any namespace prefix on the elements. The xJust must be a
  // direct child of detEvento.
  const pugi::xpath_node no = doc.select_node("//*[local-name()='detEvento']/*[local-name()='xJust']");
  // With no match the node is null and pugixml's child_value() gives an empty text, so no separate
  // test is needed.
  return QString::fromUtf8(no.node().child_value()).trimmed();
}

// A file that cannot be opened reads as empty text instead of raising, so a missing XML never
// stops a cancellation by itself.
QString LeArquivo(const QString &caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// The methods below close, rebind and reopen these two queries without testing the pointers, so
// this must run before the first cancellation or manifest check.
void TF_eDoc_Nativo::criarConsultasCancelamento() {
  Q_cancelamento = NovaQueryEdoc(this, "Q_cancelamento", SQLCancelamento);
  Q_MDFeDocumentos = NovaQueryEdoc(this, "Q_MDFeDocumentos", SQLMDFeDocumentos);
}

// A refused billing date raises Abort inside the check, so cancelarFacade is not reached.
void TF_eDoc_Nativo::btnCancelaClick(TComponent *) {
  verificarDataFaturamentoRomaneio();
  cancelarFacade();
}

void TF_eDoc_Nativo::btnInutilizaClick(TComponent *) {
  RichProgresso->Clear();
  inutilizarFacade();
}

// Manifest and CT-e pages leave by their own routes; whatever remains is handled as a selection of
// notes. The selection is checked before the clerk is asked, and nothing is changed until the
// answer is yes.
void TF_eDoc_Nativo::cancelarFacade() {
  if (abaMDFeAtiva()) return cancelarMDFeFacade();
  if (abaCTeAtiva()) return cancelarCTeFacade();
  TQuery *query = selecionarNFe();
  verificaSelecaoCancelamento(query);
  if (MessageDlg("Deseja realmente Cancelar esta(s) NFe(s)?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  // A true left from an earlier run would make gerenciaCancelamento skip the dialog and reuse the
  // old justification.
  vCancelar = false;
  TBotoesDesligados desligados(this);
  // An ordinary exception in these steps becomes a log line in executaSobreSelecao, so a failed
  // cancellation skips the monitoring call and leaves the group's visibility alone.
  executaSobreSelecao(query, [&] {
    gerenciaCancelamento(query);
    if (utilizaSistemaMonitoramento) cancelaIntegracaoMonitoramento();
    if (vCancelar && TabSheetNFe->TabVisible()) GroupCancelamento->SetVisible(true);
  });
}

// The outcome is kept as the text "1" or "0", the form in which gerenciaCancelamento hands it to
// the dialog. The emission mode goes in as a function, so it is read when the check asks for it.
void TF_eDoc_Nativo::verificaSelecaoCancelamento(TQuery *query) {
  vValidaReimpressao = VerificaSelecaoCancelamentoNFe(query, "numero",
                                                      {[this] { return retornaFormaEmissao(); },
                                                       V_ValidaSigSifApuracaoFechamentoAbate, V_ExistGuiaRecolhimento})
                           ? "1"
                           : "0";
}

// Called back by the dialog to store its answers in members. One set of answers serves the whole
// selection: cancelarNFe reads the justification and the confirmation, cancelarNFeBanco the rest.
// If the dialog closes without this call, vCancelar stays false and nothing is cancelled.
void TF_eDoc_Nativo::dadosCancelamento(const QString &justificativa, const QString &motivo, bool confirmado,
                                       double pedidoDestino, double recepcaoFisica, bool reimprime) {
  vJustificativaCancelamento = justificativa;
  vMotivoCancelamento = motivo;
  vCancelar = confirmado;
  vPedidoDestino = pedidoDestino;
  vRecepcaoFisica = recepcaoFisica;
  vReimprime = reimprime;
}

// Works in three steps: load the company's sales parameters, obtain the answers, then cancel note
// by note. UTILIZA_NFE from those parameters picks the route, electronic event or printed note,
// for the whole selection.
void TF_eDoc_Nativo::gerenciaCancelamento(TQuery *query) {
  Q_ParametrosVendas->Close();
  Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_Parametros->FieldByName("codigo_empresa")->AsFloat());
  Q_ParametrosVendas->Open();
  // The answers come from the cancellation dialog; without one held, the dialog asks.
  if (!vCancelar) {
    // The form has no owner, so the unique_ptr is what frees it, also when a step before or during
    // ShowModal raises.
    std::unique_ptr<TF_eDocCancelamento> dialogo(CreateForm<TF_eDocCancelamento>(nullptr));
    dialogo->Q_NFeSelecionada = query;
    dialogo->vNotaFaturamento = TabSheetRomaneio->TabVisible();
    dialogo->utiliza_nfe = Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger();
    dialogo->imprime = vImprimeCancelamento;
    dialogo->dadosCancelamento = [this](const QString &justificativa, const QString &motivo, bool confirmado,
                                        double pedidoDestino, double recepcaoFisica, bool reimprime) {
      dadosCancelamento(justificativa, motivo, confirmado, pedidoDestino, recepcaoFisica, reimprime);
    };
    dialogo->MemoJustificativaCancelamento->Clear();
    dialogo->validaReimpressao(vValidaReimpressao);
    dialogo->preparaSelecao();
    dialogo->ShowModal();
    // Returning here leaves the notes and the ticks on screen as they were.
    if (!vCancelar) return;
  }
  const bool usaNFe = Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 0;
  // The ids are copied first because the loop below moves the query's cursor with Locate; stepping
  // the query itself with Next could skip or repeat notes.
  QList<double> notas;
  for (query->First(); !query->Eof(); query->Next()) notas << query->FieldByName("id_nota_fiscal")->AsFloat();
  for (double idNota : notas) {
    if (!usaNFe) {
      cancelaNotaImpressa(idNota);
      continue;
    }
    query->Locate("id_nota_fiscal", idNota);
    // A refusal returns normally and the loop goes on, but an exception ends it. With notes 10, 11
    // and 12, an exception at 11 leaves 10 cancelled and 12 untouched, and executaSobreSelecao
    // puts the ticks back.
    cancelarNFe(idNota);
  }
  remarcarSelecaoNFe(query);
}

// The note passes two local checks, then a transaction is opened, the cancellation is sent as an
// event and the note is consulted. The consult's answer, not the event's, normally decides between
// commit and rollback. Refusals return; failures are rolled back and thrown on.
void TF_eDoc_Nativo::cancelarNFe(double idNota) {
  // The point of sale's connection stays null for an NF-e, which is why each later use tests it
  // first.
  TDatabase *db = DataModule_Library->Database1, *pdv = nullptr;
  try {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    Q_cancelamento->Open();
    // Only the situation "A" goes on; the row was just reopened, so this is the database's present
    // value and not the screen's.
    if (Q_cancelamento->FieldByName("situacao")->AsString() != "A") {
      MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!", mtWarning,
                 {mbOK}, 0);
      return;
    }
    // The zero says there is no CT-e. The check leaves its query open on the manifest it judged,
    // and the warning below reads the description from that row.
    if (documentoPossuiMDFe(0, idNota)) {
      MessageDlg("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"" +
                     Q_MDFeDocumentos->FieldByName("descricao_situacao")->AsString() + "\"!",
                 mtWarning, {mbOK}, 0);
      return;
    }
    // An NFC-e is not put in processing, so the refusal branch below returns only the other notes
    // to authorised.
    if (!FIs_NFCe) setarSituacaoNFeProcessamento(idNota);
    vUltimaMensagemCancelamentoNFe.clear();
    if (!vCancelar) return;
    const QString chave = Q_cancelamento->FieldByName("chave_acesso")->AsString();
    exibirLog("Configurando Cancelamento...", clBlack);
    if (!db->InTransaction()) db->StartTransaction();
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const QString fuso = Q_cancelamento->FieldByName("fuso_horario")->AsString(),
                  protocolo = Q_cancelamento->FieldByName("numero_protocolo")->AsString(),
                  dataHora = DataHoraEventoSefaz(fuso);
    // Event, consult and XML folder must belong to the same component, so the choice is made once
    // here for the steps that follow.
    TspdNFe &componente = FIs_NFCe ? *spdNFCe : *spdNFe;
    QString resposta;
    if (FIs_NFCe) {
      // The coupon is marked on the point of sale's connection, in a transaction of its own that
      // follows the event: a refused event leaves the coupon as it was.
      pdv = ConexaoPDV(tcDBE);
      if (!pdv->InTransaction()) pdv->StartTransaction();
      setarCupomCancelado(fDataServidor().toString("dd/MM/yyyy HH:mm:ss"), vJustificativaCancelamento,
                          RetornaUsuario(), Q_cancelamento->FieldByName("id_cupom")->AsFloat());
      resposta = spdNFCe->CancelarNF(chave, protocolo, vJustificativaCancelamento, dataHora, 1, fuso);
    } else {
      // The local cancellation runs before the event is sent: if it raises, the authority is never
      // asked.
      cancelarNFeBanco(idNota, Q_cancelamento->FieldByName("data_cancelamento_nfe")->AsDateTime());
      resposta = spdNFe->CancelarNFeEvento(chave, protocolo, vJustificativaCancelamento, dataHora, 1, fuso);
    }
    TRetornoManager evento, resultado;
    LeRetornoEventoSefaz(resposta, evento);
    validaRetornoCancelamento(evento, chave, idNota);
    try {
      TRetornoManager consulta;
      LeRetornoConsultaSefaz(componente.ConsultarNF(chave), consulta);
      // An answer without the key gets the one that was asked for, so the conversion below has a
      // key to work with.
      if (consulta.chaveAcesso.isEmpty()) consulta.chaveAcesso = chave;
      converterRetornoNFe(consulta, resultado, idNota);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &) {
      if (!resposta.contains("135")) throw;
      // When the consult fails, the result is rebuilt from the event's own answer. The infEvento
      // block is cut out first because the enclosing answer carries a cStat and xMotivo of its
      // own.
      const QString inf = "<infEvento>" + ExtraiTextoEntreMarcas(resposta, "<infEvento", "</infEvento>") + "</infEvento>";
      resultado = evento;
      resultado.id_documento = idNota;
      resultado.protocoloCancelamento = ExtraiTextoEntreMarcas(inf, "<nProt", "</nProt>");
      resultado.codigoRetorno = ExtraiTextoEntreMarcas(inf, "<cStat", "</cStat>");
      // A missing or non-numeric code becomes 0 here, as toInt gives 0 when it cannot convert.
      resultado.situacao = RetornaSituacaoPorCStat(resultado.codigoRetorno.toInt());
      resultado.descricaoRetorno = ExtraiTextoEntreMarcas(inf, "<xMotivo", "</xMotivo>");
      // The date travels as text, and setarSituacaoNFeCancelada parses it in SQL with the mask
      // dd/MM/YYYY HH24:MI:ss, so it has to arrive in that form.
      resultado.dataCancelamento = ConverteDataHoraSefaz(ExtraiTextoEntreMarcas(inf, "<dhRegEvento", "</dhRegEvento>"));
    }
    const QString xmlCancelamento = LeArquivo(FileInFolder(componente.DiretorioXmlDestinatario(), chave + "-caneve.xml"));
    if (resultado.situacao != "C") {
      // The rollback comes before the situation is rewritten; done the other way round, a write
      // inside this transaction would be undone with it.
      db->Rollback();
      if (pdv && pdv->InTransaction()) pdv->Rollback();
      // Refused: nothing was cancelled, so the note is authorised again (with the authority's
      // protocol when its consult gave one), never left in processing.
      if (resultado.situacao == "A")
        setarSituacaoNFeAutorizada(resultado.protocolo, resultado.dataAutorizacao, resultado.situacao, idNota);
      else if (!FIs_NFCe)
        voltarSituacaoNFeAutorizada(idNota);
      exibirLog("", clRed);
      // The text shown is the event's, since that is where the reason for the refusal stands; the
      // consult speaks of the note.
      exibirLog(evento.descricaoRetorno, clRed);
      return;
    }
    if (pdv && pdv->InTransaction()) pdv->Commit();
    db->Commit();
    // This ends in a commit of its own inside the PL/SQL block, so it comes after the transaction
    // opened above is closed.
    setarSituacaoNFeCancelada(resultado.protocoloCancelamento, resultado.dataCancelamento, xmlCancelamento, idNota);
    cancelaFaturamentoSupplier(idNota);
    exibirLog("", clGreen);
    exibirLog(resultado.descricaoRetorno, clGreen);
  } catch (const EAbort &) {
    // An abort is silent by convention: both transactions are undone and no message is shown.
    if (pdv && pdv->InTransaction()) pdv->Rollback();
    if (db->InTransaction()) db->Rollback();
    throw;
  } catch (const std::exception &E) {
    if (pdv && pdv->InTransaction()) pdv->Rollback();
    if (!Q_ParametrosVendas->Active()) Q_ParametrosVendas->Open();
    if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 0)
      MessageDlg("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                 "\"Progresso\" !",
                 mtError, {mbOK}, 0);
    else
      MessageDlg("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r" +
                     QString::fromUtf8(E.what()),
                 mtError, {mbOK}, 0);
    if (db->InTransaction()) db->Rollback();
    // Throwing on lets executaSobreSelecao write the red line in the log that the message above
    // refers to, and stops the remaining notes.
    throw;
  }
}

// Raises nothing and judges nothing: it keeps the description for later reading, and the test on
// the situation in cancelarNFe decides the outcome.
void TF_eDoc_Nativo::validaRetornoCancelamento(const TRetornoManager &retorno, const QString &, double) {
  vUltimaMensagemCancelamentoNFe = retorno.descricaoSituacao;
}

// Gathers what CancelaNFeBanco needs from the dialog's answers, the note's row and the selection.
// For an NF-e it is called before the event without an XML, and again by setarSituacaoNFeCancelada
// with the event's XML.
void TF_eDoc_Nativo::cancelarNFeBanco(double idNota, const QDateTime &dataCancelamento, const QString &xmlEvento) {
  if (Q_cancelamento->IsEmpty() || Q_cancelamento->FieldByName("id_nota_fiscal")->AsFloat() != idNota) {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    Q_cancelamento->Open();
  }
  // The first source with text wins: the clerk's answer, the note's row, the XML received, the XML
  // stored on the note, the file on disk. Each is trimmed, so an answer of three spaces counts as
  // empty and the next source is tried.
  QString justificativa = vJustificativaCancelamento.trimmed();
  if (justificativa.isEmpty()) justificativa = Q_cancelamento->FieldByName("justificativa_cancelamento")->AsString().trimmed();
  if (justificativa.isEmpty()) justificativa = JustificativaDoEvento(xmlEvento);
  if (justificativa.isEmpty()) justificativa = JustificativaDoEvento(Q_cancelamento->FieldByName("xml_cancelamento")->AsString());
  if (justificativa.isEmpty())
    justificativa = JustificativaDoEvento(
        LeArquivo(FileInFolder(spdNFe->DiretorioXmlDestinatario(),
                              Q_cancelamento->FieldByName("chave_acesso")->AsString() + "-caneve.xml")));
  // The fixed text guarantees that the justification handed on is never empty.
  if (justificativa.isEmpty()) justificativa = "Erro na Digitação da Nota Fiscal";
  // The note in the selection decides the reception and the destination order.
  const double recepcaoNota = Q_NFeSelecionada->Active() && Q_NFeSelecionada->Locate("id_nota_fiscal", idNota)
                                  ? Q_NFeSelecionada->FieldByName("id_recepcao_produto")->AsFloat()
                                  : 0;
  // Zero is the value when the selection is closed or does not hold the note.
  const double pedidoNota = Q_NFeSelecionada->Active() && Q_NFeSelecionada->Locate("id_nota_fiscal", idNota)
                                ? Q_NFeSelecionada->FieldByName("sequencial_pedido_destino")->AsFloat()
                                : 0;
  TCancelamentoNFeBanco c;
  c.idNota = idNota;
  c.reimprime = vReimprime;
  c.justificativa = justificativa;
  c.data = dataCancelamento;
  c.motivo = vMotivoCancelamento;
  // The dialog's choice fills both fields, while the note's own reception travels apart in
  // recepcaoNota; the destination order below follows the same pattern.
  c.recepcao = c.recepcaoEscolhida = vRecepcaoFisica;
  c.recepcaoNota = recepcaoNota;
  c.destino = c.destinoEscolhido = vPedidoDestino;
  c.destinoNota = pedidoNota;
  CancelaNFeBanco(c);
}

// Completes the cancellation after the authority accepted it: cancelarNFeBanco first, then the
// XML, protocol, date and situation "C" on the note.
void TF_eDoc_Nativo::setarSituacaoNFeCancelada(const QString &protocolo, const QString &dataCancelamento,
                                               const QString &xml, double idNota) {
  if (!Q_cancelamento->Active() || Q_cancelamento->IsEmpty()) {
    Q_cancelamento->Close();
    Q_cancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    Q_cancelamento->Open();
  }
  cancelarNFeBanco(idNota, Q_cancelamento->FieldByName("data_cancelamento_nfe")->AsDateTime(), xml);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The inner block switches replication mode off and raises again when the update fails, so the
  // mode is not left on. The block also commits, so a caller cannot roll this update back
  // afterwards.
  q.SQL()->SetText("begin\n"
                   "  kovra.pkg_rpl.enable_replication_mode;\n"
                   "  begin\n"
                   "    update kovra_nfe.nota_fiscal set xml_cancelamento = :xml, numero_protocolo_cancelamento = :protocolo,\n"
                   "      situacao = 'C', data_cancelamento = to_date(:data, 'dd/MM/YYYY HH24:MI:ss')\n"
                   "     where id_nota_fiscal = :id_nota;\n"
                   "  exception when others then\n"
                   "    kovra.pkg_rpl.disable_replication_mode;\n"
                   "    raise;\n"
                   "  end;\n"
                   "  kovra.pkg_rpl.disable_replication_mode;\n"
                   "  commit;\n"
                   "end;");
  q.ParamByName("xml")->SetAsString(xml);
  q.ParamByName("protocolo")->SetAsString(protocolo);
  q.ParamByName("data")->SetAsString(dataCancelamento);
  q.ParamByName("id_nota")->SetAsFloat(idNota);
  q.ExecSQL();
}

// Callers pass one id and zero for the other. The query stays open afterwards, so the caller can
// still read the manifest's description.
bool TF_eDoc_Nativo::documentoPossuiMDFe(double idCte, double idNota) {
  Q_MDFeDocumentos->Close();
  Q_MDFeDocumentos->ParamByName("ID_CTE")->SetAsFloat(idCte);
  Q_MDFeDocumentos->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  Q_MDFeDocumentos->Open();
  if (Q_MDFeDocumentos->IsEmpty()) return false;
  const QString situacao = Q_MDFeDocumentos->FieldByName("situacao_mdfe")->AsString();
  // Only the manifest with the highest id is judged. In situation "D" or "C" it does not hold the
  // document; any other value does.
  return situacao != "D" && situacao != "C";
}

// The three page flags choose the kind of document, and the function passed along is the way back
// into InutilizarNFe with the range that was entered.
void TF_eDoc_Nativo::inutilizarFacade() {
  // by the page in front: a load list shows its trip and manifest tabs beside its notes
  InutilizaNumeracaoDaAba(abaMDFeAtiva(), abaCTeAtiva(), abaNFSeAtiva(),
                          [this](const QString &ano, const QString &cnpj, const QString &modelo, const QString &serie,
                                 const QString &inicial, const QString &final, const QString &justificativa) {
                            return InutilizarNFe(ano, cnpj, modelo, serie, inicial, final, justificativa);
                          });
}

// Sends the range from aNFIni to aNFFin and returns the parsed answer. Nothing is written to the
// database here and nothing is caught, so failures reach the caller.
TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const QString &aAno, const QString &aCNPJCPF, const QString &aModelo,
                                              const QString &aSerie, const QString &aNFIni, const QString &aNFFin,
                                              const QString &aJustificativa) {
  TRetornoManager retorno;
  LeRetornoInutilizacao(
      spdNFe->InutilizarNF("1", aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa), retorno);
  return retorno;
}

