// The events of an authorised manifest through the document-manager server: cancellation
// (answered with 135), closing at the end of the trip, a further driver, the e-mail of XML
// and DAMDFE to the parties, and the DAMDFE preview.
#include "C_PesquisaGlobal5.h"
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_MDFeSQL.h"
#include "U_eDoc.h"
#include "U_eDoc_EventosMDFe.h"

#include <QDateTime>
#include <QUrl>

namespace {

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// An empty result means that no row failed the test, which is also the case when there are no
// rows; the e-mail check therefore tests IsEmpty separately.
QString ForaDe(TQuery *q, const QString &letras) {
  QStringList numeros;
  for (q->First(); !q->Eof(); q->Next()) {
    const QString s = q->FieldByName("situacao_mdfe")->AsString();
    if (s.isEmpty() || !letras.contains(s.left(1))) numeros << q->FieldByName("numero_mdfe")->AsString();
  }
  q->First();
  return numeros.join(",");
}

// The ids are copied before the work starts, so the loops over them do not depend on the cursor of
// the selection, which may be moved or reopened along the way.
QList<double> Ids(TQuery *q) {
  QList<double> ids;
  for (q->First(); !q->Eof(); q->Next()) ids << q->FieldByName("id_mdfe")->AsFloat();
  q->First();
  return ids;
}

// The pointer is taken by reference, so the query is created on first use and kept in the caller's
// member. The SQL counts only at that creation: later calls with the same member reuse the first
// statement, so callers sharing a member must pass the same one. Closing first makes Open run
// again with the new id.
TQuery *Abre(TComponent *dono, TQuery *&q, const char *nome, const QString &sql, double idMdfe) {
  if (!q) q = NovaQueryEdoc(dono, nome, sql);
  q->Close();
  q->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  q->Open();
  return q;
}

// Enables the buttons again on every way out of the scope, whether by return or by exception. The
// destructor swallows errors because an exception leaving it would end the program.
struct TBotoes {
  TF_eDoc *tela;
  ~TBotoes() {
    try {
      tela->habilitarBotoes(true);
    } catch (...) {
    }
  }
};

// Form fields: every value encoded, so a text holding "&" or "=" stays one field.
QString Corpo(const std::initializer_list<std::pair<QString, QString>> &campos) {
  QStringList l;
  for (const auto &[nome, valor] : campos) l << TConexaoManagerEdoc::Campo(nome, valor);
  return l.join("&");
}

}  // namespace

// ---- Cancellation -------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoCancelamentoMDFe(TQuery *query) {
  // Reset for each cancellation, so that a value left by an earlier one does not reach the dialog
  // in gerenciaCancelamentoMDFe.
  vValidaReimpressao = "0";
  VerificaSelecaoCancelamentoMDFe(query);
}

void TF_eDoc::cancelarMDFeFacade() {
  TQuery *selecao = selecionarMDFe();
  verificaSelecaoCancelamentoMDFe(selecao);
  if (Application->MessageBox("Deseja realmente Cancelar esta(s) MDFe(s)?", "Confirmação", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  // Created only after the confirmation, so answering no leaves the buttons untouched.
  TBotoes fim{this};
  try {
    abreParametros(Q_MDFe->FieldByName("codigo_empresa")->AsFloat());
    RichProgresso->Clear();
    DadosCancelamento.justificativa.clear();
    // The dialog reports through a callback. Clearing the flag first means that a dialog closed
    // without calling back counts as not confirmed, and an old justification cannot be sent again.
    DadosCancelamento.confirmado = false;
    habilitarBotoes(false);
    gerenciaCancelamentoMDFe(selecao);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // Each manifest is handled on its own, so some may already be cancelled when a later one
    // fails; the selection is therefore renewed here as after a full run.
    reselecionarMDFe(selecao);
    exibirLog("", clRed);
    exibirLog(Mensagem(e), clRed);
  }
}

void TF_eDoc::gerenciaCancelamentoMDFe(TQuery *query) {
  MostraCancelamentoEdoc(vValidaReimpressao, [this](const QString &justificativa, const QString &motivo,
                                                    bool confirmado, double pedidoDestino, double recepcaoFisica,
                                                    bool reimprime) {
    // The argument order differs from the callback's: the physical receipt goes before the request
    // from the recipient, and the confirmation comes last. Both figures are cut to whole numbers,
    // and the reprint flag becomes 1 or 0.
    dadosCancelamento(justificativa, motivo, reimprime ? 1 : 0, int(recepcaoFisica), int(pedidoDestino), confirmado);
  });
  if (!DadosCancelamento.confirmado) return;
  // A failed status query throws here, before any cancellation is sent.
  consultarStatusMDFe();
  for (double id : Ids(query)) cancelarMDFe(id);
  reselecionarMDFe(query);
}

void TF_eDoc::cancelarMDFe(double id_mdfe) {
  TQuery *q = Abre(this, Q_CancelamentoMDFe, "Q_CancelamentoMDFe", MDFeSQL::Cancelamento(), id_mdfe);
  // A manifest that does not pass is skipped, and the loop in gerenciaCancelamentoMDFe goes on
  // with the next one.
  if (!MDFeAutorizada(q, "cancelar")) return;
  setarSituacaoMDFeProcessamento(id_mdfe);
  vUltimaMensagemCancelamentoMDFe.clear();
  TDatabase *db = DataModule_Library->Database1;
  exibirLog("Configurando Cancelamento...", clBlack);
  EventoMDFe(db, [&] {
    // The event time is built from two columns joined with nothing between them, so the query must
    // deliver them in a form that fits together. The justification is the one typed for the whole
    // selection.
    const QString corpo =
        Corpo({{"ChaveNota", q->FieldByName("chave_acesso")->AsString().trimmed()},
               {"Justificativa", DadosCancelamento.justificativa},
               {"DHEvento", q->FieldByName("data_hora_evento")->AsString() + q->FieldByName("fuso")->AsString()}});
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const QString retorno = Manager.Post("/ManagerAPIWeb/mdfe/cancela", {corpo});
    validaException(retorno);
    // The order is check, store, commit: a refused reply throws before the commit, so the manifest
    // is not recorded as cancelled.
    validaRetornoCancelamentoMDFe(retorno, id_mdfe);
    if (db->InTransaction()) db->Commit();
  });
}

QString TF_eDoc::validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe) {
  const QString linha = retorno.trimmed();
  const QString protocolo = campoRetorno(linha, 1).trimmed();
  const QString status = campoRetorno(linha, 2).trimmed();
  const QString d = Manager.Delimitador();
  // The message is everything after the second delimiter, so it stays whole even if it contains
  // the delimiter itself. With ";" as delimiter, "a;b;c;d" has its delimiters at 1 and 3 and gives
  // "c;d". With fewer than two, the message is empty.
  const qsizetype p1 = linha.indexOf(d), p2 = p1 < 0 ? -1 : linha.indexOf(d, p1 + d.size());
  vUltimaMensagemCancelamentoMDFe = p2 < 0 ? QString() : linha.mid(p2 + d.size()).trimmed();
  // Any status but 135 stops before the update. If there is no message, the whole reply becomes
  // the error text, so the user still sees what came back.
  if (status != "135") throw Exception(vUltimaMensagemCancelamentoMDFe.isEmpty() ? linha : vUltimaMensagemCancelamentoMDFe);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The user recorded is the one of the database session. The "C" written here is what
  // existeMDFeAtivoDocumento reads as no longer active. The commit is left to cancelarMDFe.
  q.SQL()->SetText("begin update kovra_fis.mdfe set numero_protocolo_cancelamento = :protocolo,"
                   " justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(user), situacao = 'C'"
                   " where id_mdfe = :id_mdfe; end;");
  q.ParamByName("protocolo")->SetAsString(protocolo);
  q.ParamByName("justificativa")->SetAsString(DadosCancelamento.justificativa);
  q.ParamByName("id_mdfe")->SetAsFloat(id_mdfe);
  q.ExecSQL();
  exibirLog("", clGreen);
  exibirLog(vUltimaMensagemCancelamentoMDFe, clGreen);
  return status;
}

// ---- Closing ------------------------------------------------------------------------------

void TF_eDoc::btnEncerraClick(TComponent *) { encerrarFacade(); }

void TF_eDoc::encerrarFacade() {
  if (!abaMDFeAtiva()) return;
  if (Application->MessageBox("Deseja realmente Encerrar esta(s) MDFe(s)?", "Confirmação", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  RichProgresso->Clear();
  // Set up before the buttons are disabled and outside the try, so they come back even if
  // selecionarMDFe throws.
  TBotoes fim{this};
  habilitarBotoes(false);
  TQuery *selecao = selecionarMDFe();
  try {
    gerenciaEncerramentoMDFe(selecao);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    reselecionarMDFe(selecao);
    exibirLog("", clRed);
    exibirLog(Mensagem(e), clRed);
  }
}

void TF_eDoc::gerenciaEncerramentoMDFe(TQuery *query) {
  // Asked once for the whole selection. A successful query also clears the progress box, so it has
  // to run before the closings write their lines there.
  consultarStatusMDFe();
  for (double id : Ids(query)) encerrarMDFe(id);
  reselecionarMDFe(query);
}

void TF_eDoc::encerrarMDFe(double id_mdfe) {
  TQuery *q = Abre(this, Q_EncerramentoMDFe, "Q_EncerramentoMDFe", MDFeSQL::Encerramento(), id_mdfe);
  if (!MDFeAutorizada(q, "encerrar")) return;
  TDatabase *db = DataModule_Library->Database1;
  exibirLog("Configurando Encerramento...", clBlack);
  EventoMDFe(
      db,
      [&] {
        // The fields are read from the open query, some of them only after the server calls, so q
        // must stay open on this manifest until the block ends.
        const auto c = [q](const char *n) { return q->FieldByName(n)->AsString().trimmed(); };
        const QString chave = c("chave_acesso");
        const QString corpo = Corpo({{"ChaveNota", chave},
                                     {"DHEvento", c("data_hora_evento") + c("fuso_horario")},
                                     {"NumProtocolo", c("numero_protocolo")},
                                     {"SequenciaEvento", "1"},
                                     {"DataEncerramento", c("data_encerramento_mdfe")},
                                     {"CodUfEncerramento", c("emitente_uf_codigo_ibge")},
                                     {"CodMunicipioEncerramento", c("emitente_municipio_codigo")}});
        exibirLog("Carregando dados Encerramento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const QString retorno = Manager.Post("/ManagerAPIWeb/mdfe/encerra", {corpo});
        validaException(retorno);
        exibirLog(retorno.trimmed(), clRed);
        exibirLog("Processando retorno...", clBlack);
        // An open transaction ends here, before the second call to the server, so it is not held
        // while consultarMDFe waits for an answer.
        if (db->InTransaction()) db->Commit();
        TRetornoManager resultado;
        consultarMDFe(chave, resultado, id_mdfe);
        // Set after the query, so the id and the number are those of this manifest whatever
        // consultarMDFe put into the result.
        resultado.id_documento = id_mdfe;
        resultado.numero_documento = c("numero_mdfe");
        setarSituacaoMDFeEncerrado(resultado);
        exibirResultadoMDFe(resultado);
      },
      AvisoEncerramentoMDFe);
}

// ---- Driver inclusion ---------------------------------------------------------------------

void TF_eDoc::btnInserirCondutorClick(TComponent *) {
  // The returned query is not needed: inserirCondutorMDFe works on Q_MDFeSelecionado, which this
  // call prepares.
  selecionarMDFe();
  inserirCondutorMDFe();
}

QVariant TF_eDoc::pesquisarCondutor() {
  QVariant codigo;
  F_PesquisaGlobal5->Open("select f.codigo_funcionario \"Código\", en.cpf_cnpj \"CPF\", f.nome \"Nome\""
                          " from kovra_rh.funcionario f join kovra_ven.entidade en on en.id_entidade = f.id_entidade"
                          " where f.codigo_funcao in (select codigo_funcao_motorista from kovra.config_kovra)"
                          " order by f.codigo_funcionario",
                          1, codigo, {}, pgWordSearch);
  // A search closed without a choice gives an invalid QVariant, which the caller recognises with
  // isNull. Only employees whose function is the driver function set in the configuration are
  // offered.
  if (codigo.toString().trimmed().isEmpty()) return {};
  return codigo;
}

void TF_eDoc::inserirCondutorMDFe() {
  const QVariant codigo = pesquisarCondutor();
  if (codigo.isNull()) return;
  if (!Q_DadosCondutorMDFe) Q_DadosCondutorMDFe = NovaQueryEdoc(this, "Q_DadosCondutorMDFe", MDFeSQL::DadosCondutor());
  if (!AbreCondutorMDFe(Q_DadosCondutorMDFe, codigo, [this](const QString &t, TColor c) { exibirLog(t, c); })) return;
  TQuery *selecao = Q_MDFeSelecionado;
  // Reopened so that the check in the loop sees the manifests as they now stand in the database.
  selecao->Close();
  selecao->Open();
  TDatabase *db = DataModule_Library->Database1;
  for (double id : Ids(selecao)) {
    // Ids left the cursor on the first row, and the check below reads the current one, so the row
    // of this id has to be found first.
    selecao->Locate("id_mdfe", id);
    // Unlike cancelling and closing, which skip a single manifest, the first one refused here ends
    // the whole run. Those before it are already committed and keep the new driver.
    if (!MDFeAutorizada(selecao, "inserir um novo condutor para")) {
      RichProgresso->Clear();
      return;
    }
    try {
      exibirLog("Configurando a Inserção do Condutor...", clBlack);
      if (!db->InTransaction()) db->StartTransaction();
      // The event is stamped now, in the emitter's zone, with the authorisation protocol.
      TQuery *ev = Abre(this, Q_EncerramentoMDFe, "Q_EncerramentoMDFe", MDFeSQL::Encerramento(), id);
      const QString corpo = CorpoCondutorMDFe(ev, Q_DadosCondutorMDFe);
      exibirLog("Carregando dados Condutor...", clBlack);
      exibirLog("Recebendo Retorno...", clBlack);
      const QString retorno = Manager.Post("/ManagerAPIWeb/mdfe/inccond", {corpo});
      validaException(retorno);
      // The driver is stored only after the server's reply has passed the check, and the commit
      // follows for this manifest alone.
      gravarCondutorMDFe(Q_DadosCondutorMDFe, id);
      if (db->InTransaction()) db->Commit();
    } catch (const EAbort &) {
      if (db->InTransaction()) db->Rollback();
      throw;
    } catch (const std::exception &e) {
      MessageDlg("Problemas ao inserir o condutor na MDFe!\r" + Mensagem(e), mtError, {mbOK}, 0);
      if (db->InTransaction()) db->Rollback();
      // Thrown again after the rollback, so the remaining manifests are not tried.
      throw Exception(Mensagem(e));
    }
  }
}

void TF_eDoc::gravarCondutorMDFe(TQuery *condutor, double id_mdfe) { GravaCondutorMDFe(condutor, id_mdfe); }

// ---- E-mail -------------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoReenviarEmailMDFe(TQuery *query) {
  const QString numeros = ForaDe(query, "AC");
  if (!numeros.isEmpty())
    RecusaEdoc("Para a(s) mdfe(s) " + numeros +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas "
               "ou Canceladas! ");
  if (query->IsEmpty()) RecusaEdoc("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(TQuery *query) {
  // The cursor can be walked directly because enviarEmailMDFe works on its own query. That method
  // logs ordinary errors instead of passing them on, so the next manifest is still sent; only
  // EAbort ends the loop.
  for (query->First(); !query->Eof(); query->Next())
    enviarEmailMDFe(query->FieldByName("chave_acesso")->AsString().trimmed(), query->FieldByName("id_mdfe")->AsFloat(),
                    query->FieldByName("numero_mdfe")->AsString());
}

void TF_eDoc::enviarEmailMDFe(const QString &chave, double id_mdfe, const QString &numero) {
  try {
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    if (!Q_MDFeEmail) Q_MDFeEmail = NovaQueryEdoc(this, "Q_MDFeEmail", MDFeSQL::Email());
    Q_MDFeEmail->Close();
    Q_MDFeEmail->ParamByName("id_mdfe")->SetAsFloat(id_mdfe);
    Q_MDFeEmail->ParamByName("codigo_empresa")
        ->SetAsFloat(RetornaCampo("KOVRA_FIS.MDFE", "CODIGO_EMPRESA", "ID_MDFE", "", id_mdfe).toDouble());
    Q_MDFeEmail->Open();
    // One request goes out per address. An error leaves this loop, so the remaining addresses of
    // the same manifest are not tried.
    for (Q_MDFeEmail->First(); !Q_MDFeEmail->Eof(); Q_MDFeEmail->Next()) {
      const QString email = Q_MDFeEmail->FieldByName("email")->AsString().trimmed();
      exibirLog("Enviando email...", clBlack);
      const QString retorno = Manager.PostTexto(
          "/ManagerAPIWeb/mdfe/email",
          {"EmailDestinatario=" + email, "ChaveNota=" + chave, "EmailCCo=", "EmailCC=",
           "Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais",
           "Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais", "AnexaPDF=1"});
      exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      exibirLog(retorno.trimmed() + "! MDFe: " + numero + " ! Destinatário :" + email, clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    habilitarBotoes(true);
    exibirLog(Mensagem(e), clRed);
  }
}

// ---- Preview ------------------------------------------------------------------------------

void TF_eDoc::previewMDFe() {
  TBotoes fim{this};
  habilitarBotoes(false);
  TQuery *selecao = selecionarMDFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK}, 0);
    return;
  }
  QStringList naoImpressos, pdfs;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const QString s = selecao->FieldByName("situacao_mdfe")->AsString();
    // A manifest in "E", "A" or "C" is always fetched; any other only if its form of emission is
    // not 1. So "D" with form 1 goes to the list of those not printed, while "D" with form 2 is
    // downloaded.
    if (s == "E" || s == "A" || s == "C" || selecao->FieldByName("forma_emissao")->AsInteger() != 1)
      pdfs << baixarPdfManager("mdfe", selecao->FieldByName("chave_acesso")->AsString().trimmed());
    else
      naoImpressos << selecao->FieldByName("numero_mdfe")->AsString();
  }
  const QString aviso = "Os Documentos " + naoImpressos.join(", ") +
                        " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  // With nothing downloaded there is nothing to merge, so only the warning is shown.
  if (pdfs.isEmpty()) {
    MessageDlg(aviso, mtWarning, {mbOK}, 0);
    return;
  }
  // The documents are merged into one file whose name carries the current time to the second: at
  // 14:07:09 it ends in "140709.pdf". Previews made at different seconds thus get different names.
  AbreArquivo(MesclaPDFs(pdfs, "MDFe" + DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss") + ".pdf"));
  if (!naoImpressos.isEmpty())
    MessageDlg(aviso + "\rOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK}, 0);
}

