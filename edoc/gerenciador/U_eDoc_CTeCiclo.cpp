// The CT-e's emission cycle on the document manager: modes, the service status, the send
// (one batch, or one request per CT-e from layout 4.00 on), consult, resolve, discard, the
// situations written back, the authorised XML, cancellation, XML export and e-mail.
#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "Forms.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDocCancelamento.h"
#include "Workstation.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The messages carry accents and are also searched, as descartarCTe does with "não foi encontrad",
// so the bytes must be decoded as UTF-8 for the match to work.
QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// One block with its own commit; a failure raises the writer's prefix and the message. The
// denied and cancelled writers run in the database's replication mode.
void Bloco(const QString &sql, const std::function<void(TQuery &)> &parametros, const QString &prefixo,
           bool replicacao = false) {
  // The action completes the function name: "enable" calls pkg_rpl.enable_replication_mode and
  // "disable" calls pkg_rpl.disable_replication_mode.
  const auto replica = [](const char *acao) {
    auto r = NovaConsulta(QString("select kovra.\"pkg_rpl.%1_replication_mode\"()").arg(acao));
    r->Open();
  };
  try {
    if (replicacao) replica("enable");
    auto q = NovaConsulta(sql);
    parametros(*q);
    q->ExecSQL();
    if (replicacao) replica("disable");
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // The mode is switched off after a failure too, so that it does not outlive this block. An
    // error from the switch itself is swallowed, because the one worth reporting is the one that
    // brought us here.
    if (replicacao) {
      try {
        replica("disable");
      } catch (const std::exception &) {
      }
    }
    throw Exception(prefixo + Mensagem(e));
  }
}

// Takes both CRLF and LF and drops blank lines: "a\r\n\r\nb" gives a and b. An empty reply gives
// an empty list, so callers should use value(0) and not index the first line.
QStringList Linhas(const QString &texto) { return texto.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts); }

}  // namespace

// ---- Modes and status -----------------------------------------------------------------------

void TF_eDoc::carregarModosCTe() {
  // Refills the combo and keeps the user's mode when its position still exists: 2 stays 2, while
  // -1 or 5 falls back to 0, Normal. The order of the four names is a contract with
  // retornaFormaEmissaoCTe, validarStatusCTe and alterarModoCTe, which work by position.
  const int indice = comboModo->ItemIndex();
  comboModo->Items()->Clear();
  for (const char *m : {"Normal", "FS-DA", "SVC-RS", "SVC-SP"}) comboModo->Items()->Add(m);
  comboModo->SetItemIndex(indice < 0 || indice > 3 ? 0 : indice);
  vPermiteContigenciaFSDA = permiteContingenciaFSDA(codigoEmpresaAtual());
  // FS-DA is disabled and not removed, so the two SVC modes keep positions 2 and 3.
  desabilitarItemCombo(comboModo, 1, !vPermiteContigenciaFSDA);
}

// Turns the combo position into the code stored in forma_emissao: position 2, for example, gives 7
// and "SVC-RS". A combo with nothing chosen counts as Normal, code 1. The reason is filled in for
// each mode, but setarFormaEmissaoCTe writes it only for code 5.
TF_eDoc::TFormaEmissao TF_eDoc::retornaFormaEmissaoCTe() const {
  TFormaEmissao f;
  switch (comboModo->ItemIndex()) {
    case 1: f = {5, "FS-DA", {}}; break;
    case 2: f = {7, "SVC-RS", {}}; break;
    case 3: f = {8, "SVC-SP", {}}; break;
    default: f = {1, "Normal", {}};
  }
  f.MotivoContingencia = retornaMotivoContingencia();
  return f;
}

void TF_eDoc::alterarModoCTe(const QString &modo) {
  try {
    RichProgresso->Clear();
    exibirLog("Solicitando alteração de modo ...", clBlack);
    // The service takes the mode without hyphens: "SVC-RS" goes out as "SVCRS" and "FS-DA" as
    // "FSDA", the same words validarStatusCTe looks for in the status reply.
    const QString retorno = Manager.Get("/ManagerAPIWeb/cte/modo?Modo=" + QString(modo).remove('-').trimmed());
    exibirLog("recuperando retorno ...", clBlack);
    validaException(retorno);
    validarModo(retorno);
    // Position 1 is FS-DA, for which the service status is not asked.
    if (comboModo->ItemIndex() != 1) consultarStatusCTe();
    if (modo.toUpper() != "FS-DA") {
      GroupBoxContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK}, 0);
    } else {
      GroupBoxContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK}, 0);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // Apart from an abort, a failure ends here in a dialog, so the caller cannot tell from an
    // exception that the mode was not changed.
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" + Mensagem(e), mtError,
               {mbOK}, 0);
  }
}

// btnAtualiza doubles as a guard: while it is disabled, a call returns at once without asking the
// service. TimerAtualizaStatus is started only after a reply has been read without error. Other
// failures are raised, which is how the send and the cancellation stop before doing any work.
void TF_eDoc::consultarStatusCTe() {
  if (!btnAtualiza->Enabled()) return;
  btnAtualiza->SetEnabled(false);
  try {
    exibirLog("Consultando Status do Serviço...", clBlack);
    const QString retorno = Manager.Get("/ManagerAPIWeb/cte/status");
    if (verificarCertificadoVencido(retorno)) return;
    validaException(retorno);
    validarStatusCTe(retorno);
    RichProgresso->Clear();
    TimerAtualizaStatus->SetEnabled(true);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(Mensagem(e));
  }
}

// Reads the reply from left to right by cutting t down. apos throws away everything up to and
// including a marker, so the markers must be asked for in the order they come in the reply. A
// marker that is not found leaves t as it was.
void TF_eDoc::validarStatusCTe(const QString &retorno) {
  QString t = retorno;
  const auto limpa = [](QString v) { return v.replace('|', ' ').replace(';', ' ').trimmed(); };
  const auto apos = [&](const QString &marca, int alem) {
    const qsizetype p = t.indexOf(marca);
    if (p >= 0) t = t.mid(p + alem);
  };
  // Returns the text before the marker without consuming it. From "AMBIENTE=X|MODOATUAL=SVCRS",
  // apos leaves "X|MODOATUAL=SVCRS", this gives "X|" and limpa makes it "X".
  const auto ate = [&](const QString &marca) {
    const qsizetype p = t.indexOf(marca);
    return p < 0 ? t : t.left(p);
  };
  apos("AMBIENTE=", 9);
  lblAmbiente->SetCaption(limpa(ate("MODOATUAL")));
  apos("MODOATUAL=", 10);
  // Only the ten characters after MODOATUAL= are searched, so the NORMAL= marker further along in
  // the reply is not mistaken for the mode.
  const QString inicio = t.left(10).toUpper();
  QString modo;
  // The number is the word's length plus one, and mid takes one less: SVCRS has 6 and yields five
  // characters.
  for (const auto &[palavra, tamanho] : {std::pair<QString, int>{"NORMAL", 7}, {"FSDA", 5}, {"SVCRS", 6}, {"SVCSP", 6}}) {
    const qsizetype p = inicio.indexOf(palavra);
    if (p >= 0) {
      modo = t.mid(p, tamanho - 1).trimmed().toUpper();
      break;
    }
  }
  // A mode that is not recognised leaves the combo where it was.
  if (modo == "NORMAL") comboModo->SetItemIndex(0);
  else if (modo == "FSDA") comboModo->SetItemIndex(1);
  else if (modo == "SVCRS") comboModo->SetItemIndex(2);
  else if (modo == "SVCSP") comboModo->SetItemIndex(3);
  GroupBoxContingencia->SetVisible(comboModo->ItemIndex() == 1);
  apos("SCAN=", 8);
  lblSituacaoScan->SetCaption(limpa(ate("NORMAL=")));
  apos("NORMAL=", 10);
  lblSituacaoSefaz->SetCaption(limpa(ate("[Estatística]")));
}

// ---- Selection checks -----------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoEnvioCTe(TQuery *selecao, const QString &operacao) {
  // The checks do not stop at the first problem: each one shows its own warning and lowers ok, so
  // the user sees all of them in one go. operacao is "E" for send or "R" for resolve.
  bool ok = true;
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione um CTe para prosseguir! ", mtWarning, {mbOK}, 0);
    ok = false;
  }
  bool fora = false;
  QStringList pendentes;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const QString situacao = selecao->FieldByName("situacao")->AsString();
    // Both operations need a closed CT-e; sending also needs situation 'D' and resolving needs
    // 'P'. A closed CT-e in 'P' is therefore refused with "E" and accepted with "R", and an
    // authorised one is refused by both.
    fora = fora || selecao->FieldByName("fechado")->AsInteger() == 0 || (operacao == "E" && situacao != "D") ||
           (operacao == "R" && situacao != "P");
    // Every selected CT-e's notes must be authorised, not only the first's.
    auto notas = NovaConsulta("select c.numero_documento, n.numero, n.situacao from kovra_fis.cte c"
                              " join kovra_fis.cte_viagem_pedido vp on vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido"
                              " join kovra_mat.nota_saida s on s.sequencial_pedido = vp.sequencial_pedido"
                              " join kovra_nfe.nota_fiscal n on n.id_nota_fiscal = s.id_nota_fiscal"
                              " where c.id_cte = :id_cte and nvl(n.situacao, 'D') <> 'A'");
    notas->ParamByName("id_cte")->SetAsFloat(selecao->FieldByName("id_cte")->AsFloat());
    try {
      notas->Open();
      // The query returns only notes that are not 'A', and a note with no situation counts as 'D',
      // so each row found is a pending note. They are collected for both operations but block only
      // the send.
      for (; !notas->Eof(); notas->Next())
        pendentes << "CTe " + notas->FieldByName("numero_documento")->AsString() + " - NFe " +
                         notas->FieldByName("numero")->AsString();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &) {
      // A load list without outbound notes: nothing to check.
    }
  }
  if (fora) {
    MessageDlg(operacao == "E" ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                                 "caso tenha CTe em Processamento."
                               : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                                 "tenha CTe em Digitação.",
               mtWarning, {mbOK}, 0);
    ok = false;
  }
  if (!pendentes.isEmpty() && operacao == "E") {
    MessageDlg("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" + pendentes.join(","),
               mtWarning, {mbOK}, 0);
    ok = false;
  }
  // Code 5 is FS-DA, the one mode whose reason is stored with the CT-e, so it must be given before
  // sending.
  if (operacao == "E" && retornaFormaEmissaoCTe().codigo == 5 && retornaMotivoContingencia().trimmed().isEmpty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK}, 0);
    ok = false;
  }
  return ok;
}

// Reopens the active list and ticks the selected CT-e again, since reopening loses the ticks. A
// CT-e that has left the list is skipped. A failure is only logged: this is called from error
// handlers, where a new exception would hide the first one.
void TF_eDoc::remarcarCTeSelecionados(TQuery *selecao) {
  try {
    QList<double> ids;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) ids << selecao->FieldByName("id_cte")->AsFloat();
    TQuery *aba = queryAtiva();
    if (!aba) return;
    aba->Close();
    aba->Open();
    for (const double id : ids)
      if (aba->Locate("id_cte", id)) {
        aba->Edit();
        aba->FieldByName("sel")->SetAsInteger(1);
        aba->Post();
      }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clBlack);
  }
}

// ---- Send -----------------------------------------------------------------------------------

void TF_eDoc::gerenciaEnvioCTe(TQuery *selecao) {
  // Order matters here: the checks come before any request, the status query can stop the send by
  // raising, and the insurance endorsement runs last, once the situations have been written back.
  if (!verificaSelecaoEnvioCTe(selecao, "E")) return;
  try {
    if (!selecao->IsEmpty()) consultarStatusCTe();
    RichProgresso->Clear();
    TRetornoManager resultado;
    enviarCTe(selecao, resultado);
    exibirLog("", clBlack);
    averbarSeguroCTe(selecao, true);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // A failure ends here: the list is reopened with the selection ticked, so the user can try
    // again, and the message goes to the log in red.
    remarcarCTeSelecionados(selecao);
    exibirLog(Mensagem(e), clRed);
  }
}

// Stores the mode chosen on the screen in the CT-e. Code 5 writes the contingency date and reason;
// any other code writes null to both, so a CT-e once prepared in FS-DA and now sent as Normal
// keeps no trace of them.
void TF_eDoc::setarFormaEmissaoCTe(TCTe &cte) {
  const TFormaEmissao f = retornaFormaEmissaoCTe();
  cte.descricaoFormaEmissao = f.descricao;
  Bloco("update kovra_fis.cte set contingencia_data = :data, contingencia_justificativa = :justificativa,"
        " forma_emissao = :forma where id_cte = :id_cte",
        [&](TQuery &q) {
          if (f.codigo == 5) q.ParamByName("data")->SetAsDateTime(CurrentDateTime());
          else q.ParamByName("data")->Clear();
          if (f.codigo == 5) q.ParamByName("justificativa")->SetAsString(f.MotivoContingencia);
          else q.ParamByName("justificativa")->Clear();
          q.ParamByName("forma")->SetAsInteger(f.codigo);
          q.ParamByName("id_cte")->SetAsFloat(cte.id_cte);
        },
        "Problemas ao setar a forma de Emissão do CTe! ");
}

// Writes the emission form and situation 'P' to the row before asking for the text, which callers
// then read from cte.CTe. From here on the CT-e is in processing: if the post fails it is no
// longer accepted by the send check, and resolve is the way forward.
void TF_eDoc::prepararCTe(TCTe &cte) {
  setarFormaEmissaoCTe(cte);
  setarSituacaoCTeProcessamento(cte.id_cte);
  gerarCTe(cte);
}

void TF_eDoc::enviarCTe(TQuery *selecao, TRetornoManager &resultado) {
  try {
    // When the service numbers the CT-e by itself, the send stops before anything is written, as
    // the numbers here are already given by the system.
    if (configuracaoManager("CTE") == "1")
      throw Exception("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
                      "ManagerEdoc.");
    if (!Q_Parametros->Active()) abreParametros(codigoEmpresaAtual());
    const QString versao = Q_Parametros->FieldByName("versao_cte_modal")->AsString();
    // Only the text 4.00, with spaces around it ignored, takes the one-per-request route. Any
    // other value, a blank one included, builds a batch.
    if (versao.trimmed() != "4.00") {
      exibirLog("Montando lote de envio CTe...", clBlack);
      // The same number goes into the batch header and into the filter of the consult below, which
      // is how the replies are matched to this batch. The 'f' format with no decimals keeps a
      // large number from coming out in exponent form, such as 1.23457e+06.
      const double lote = RetornaProximoSequencial("kovra_fis.sq_cte_numero_lote");
      QStringList texto{"incluirenviCTe", "idLote=" + QString::number(lote, 'f', 0), "versao=" + versao, "salvarenviCTe",
                        "Formato=tx2"};
      int adicionados = 0;
      QList<double> ids;
      // The ids are copied first and each row is found again by Locate, so the loop does not
      // depend on where the cursor stands after the calls made inside it.
      for (selecao->First(); !selecao->Eof(); selecao->Next()) ids << selecao->FieldByName("id_cte")->AsFloat();
      for (const double id : ids) {
        selecao->Locate("id_cte", id);
        const QString numero = selecao->FieldByName("numero_documento")->AsString();
        // A CT-e that fails its tag check is left out before prepararCTe touches it, so it stays
        // in 'D' while the others go on.
        if (!validarTagsCTe(numero, id)) continue;
        TCTe cte;
        cte.id_cte = int(id);
        cte.chave_acesso = selecao->FieldByName("chave_acesso")->AsString();
        prepararCTe(cte);
        texto << cte.CTe;
        ++adicionados;
        exibirLog("CTe " + numero + " adicionado ao lote.", clBlack);
      }
      // A batch holding only its header is not posted: nothing would come back.
      if (adicionados == 0) return;
      exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
      validaException(Manager.Post("/ManagerAPIWeb/cte/envia", {TConexaoManagerEdoc::Campo("arquivo", texto.join("\r\n"))}));
      const QString retorno = Manager.Get(
          "/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,"
          "dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=" +
          QString::number(lote, 'f', 0));
      validaException(retorno);
      // prepararCTe has changed the rows since the selection was read, so it is read again before
      // the replies are matched.
      selecao->Close();
      selecao->Open();
      const QString modo = retornaFormaEmissaoCTe().descricao;
      for (const QString &linha : Linhas(retorno)) {
        // The key is the second name in Campos, hence field 2; changing the order of that list
        // means changing this number. The section call keeps only what comes before the delimiter,
        // with "|" used when the service has none set.
        const QString chave = campoRetorno(linha, 2).section(Manager.Delimitador().isEmpty() ? "|" : Manager.Delimitador(), 0, 0);
        // A reply line without a key, or for a CT-e outside the selection, is passed over.
        if (chave.isEmpty() || !selecao->Locate("chave_acesso", chave)) continue;
        const double id = selecao->FieldByName("id_cte")->AsFloat();
        try {
          interpretarRetorno(id, chave, resultado, false, modo, linha);
          // With false, a reply of 'D' changes nothing in the row and discards nothing in the
          // service; only resolve asks for that.
          atualizarSituacaoCTe(resultado, false);
          exibirResultadoCTe(resultado);
        } catch (const EAbort &) {
          throw;
        } catch (const std::exception &e) {
          // One bad reply must not stop the rest of the batch. An error while writing the emission
          // form is swallowed, so that the message logged is the one that caused the trouble.
          try {
            TCTe cte;
            cte.id_cte = int(id);
            setarFormaEmissaoCTe(cte);
          } catch (const std::exception &) {
          }
          exibirLog(Mensagem(e), clRed);
        }
      }
      return;
    }
    // From 4.00 on: one request per CT-e, in the order the grid shows them.
    QStringList ordem = ordemGradeCTe ? ordemGradeCTe() : QStringList();
    // Without a grid order, the selection's own order by document number is used.
    if (ordem.isEmpty())
      for (selecao->First(); !selecao->Eof(); selecao->Next()) ordem << selecao->FieldByName("numero_documento")->AsString();
    for (const QString &numero : ordem) {
      // The grid order covers the whole list, so this is what limits the send to the selected
      // CT-e.
      if (!selecao->Locate("numero_documento", numero)) continue;
      const double id = selecao->FieldByName("id_cte")->AsFloat();
      TCTe cte;
      cte.id_cte = int(id);
      cte.chave_acesso = selecao->FieldByName("chave_acesso")->AsString();
      // A CT-e that fails its check is not posted: an empty text gets no reply worth reading.
      if (!validarTagsCTe(numero, id)) continue;
      prepararCTe(cte);
      QStringList texto{"Formato=tx2"};
      texto << cte.CTe;
      exibirLog("CTe " + numero + " enviado a SEFAZ.", clBlack);
      exibirLog("CTe " + numero + " aguardando retorno da SEFAZ", clBlack);
      // An error here leaves the loop and ends the send, so the CT-e after this one are not tried.
      // An error in the consult below is only logged, and the next CT-e follows.
      validaException(Manager.Post("/ManagerAPIWeb/cte/envia", {TConexaoManagerEdoc::Campo("arquivo", texto.join("\r\n"))}));
      try {
        TRetornoManager r;
        consultarCTe(cte.chave_acesso, r, id);
        // Only an authorisation is written and shown at this point. With any other answer the row
        // keeps the 'P' set by prepararCTe and can be taken up by resolve.
        if (r.situacao == "A") {
          atualizarSituacaoCTe(r, false);
          exibirResultadoCTe(r);
          exibirLog("", clBlack);
        }
        // The caller receives the result of the last CT-e consulted, not one for each.
        resultado = r;
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        exibirLog(Mensagem(e), clRed);
      }
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(Mensagem(e));
  }
}

// Asks for one line by access key. When the service returns no line, value(0) passes an empty text
// on to lerRetornoConsulta and does not fail.
void TF_eDoc::consultarCTe(const QString &chave, TRetornoManager &resultado, double idCte) {
  const QString retorno = Manager.Get(
      "/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
      "dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=" + chave);
  validaException(retorno);
  lerRetornoConsulta(Linhas(retorno).value(0), resultado, idCte);
}

// ---- Results and situations -----------------------------------------------------------------

void TF_eDoc::atualizarSituacaoCTe(TRetornoManager &resultado, bool descartar) {
  // The XML is tried first, whatever the situation. After it, a letter other than the ones below,
  // or an empty situation, changes nothing in the row.
  gravarXMLCTe(resultado);
  const QString s = resultado.situacao;
  if (s == "A") setarSituacaoCTeAutorizado(resultado);
  else if (s == "G") setarSituacaoCTeDenegado(resultado.id_documento);
  else if (s == "C") setarSituacaoCTeCancelado(resultado.id_documento, resultado.chaveAcesso, "R");
  else if (s == "P") setarSituacaoCTeProcessamento(resultado.id_documento);
  else if (s == "D" && descartar) {
    // Discarded in the service before the row returns to 'D'. If the discard raises, the row keeps
    // its situation, so it is not opened for editing while the service still holds the document.
    descartarCTe(resultado.chaveAcesso);
    setarSituacaoCTeDigitacao(resultado.id_documento);
  }
}

void TF_eDoc::gravarXMLCTe(const TRetornoManager &resultado) {
  // Uses the XML that came with the reply and asks the service only when there is none. A failed
  // request ends up as an empty text, which the test below turns into no update, so a missing XML
  // never stops the situation from being written.
  QString xml = resultado.xmlDestinatario;
  if (xml.isEmpty()) {
    try {
      xml = Manager.Get("/ManagerAPIWeb/cte/xml?ChaveNota=" + resultado.chaveAcesso);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &) {
      xml.clear();
    }
  }
  // An error reply is no XML: the stored one stays as it is.
  if (xml.trimmed().isEmpty() || xml.contains("EXCEPTION", Qt::CaseInsensitive)) return;
  Bloco("update kovra_fis.cte set arquivo_cte = :xml where id_cte = :id_cte",
        [&](TQuery &q) {
          q.ParamByName("xml")->SetAsString(xml);
          q.ParamByName("id_cte")->SetAsFloat(resultado.id_documento);
        },
        "Problemas ao setar o XML no CTe!\r");
}

void TF_eDoc::exibirResultadoCTe(const TRetornoManager &r) {
  const QString numero = r.numero_documento;
  // Situation 'P' in FS-DA is the expected outcome of that mode, so it is shown in green and
  // without the return code, like a cancellation. The same 'P' in Normal mode goes on to the lines
  // below and appears in red with its code.
  if ((r.situacao == "P" && r.descricaoFormaEmissao == "FS-DA") || r.situacao == "C") {
    exibirLog("CTe: " + numero + " : Resultado: " + r.descricaoRetorno, clGreen);
    return;
  }
  const TColor cor = r.situacao == "A" ? clGreen : (r.situacao == "P" || r.situacao == "D" || r.situacao == "G") ? clRed : clBlack;
  exibirLog("CTe: " + numero + " : Resultado: " + r.codigoRetorno.trimmed() + "  " + r.descricaoRetorno, cor);
}

// Also records the database user of the session as the one who transmitted, so each send, resolve
// or cancellation attempt that passes here overwrites the previous name.
void TF_eDoc::setarSituacaoCTeProcessamento(double idCte) {
  Bloco("update kovra_fis.cte set situacao = 'P', usuario_transmissao = trim(current_user) where id_cte = :id",
        [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idCte); }, "Problemas ao setar a CTe em processamento\r");
}

// The emission form returns to 1, Normal, along with the situation. The contingency date and
// reason are not touched here; the next send rewrites them in setarFormaEmissaoCTe.
void TF_eDoc::setarSituacaoCTeDigitacao(double idCte) {
  Bloco("update kovra_fis.cte set situacao = 'D', forma_emissao = 1 where id_cte = :id",
        [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idCte); }, "Problemas ao setar a CTe em digitação\r");
}

void TF_eDoc::setarSituacaoCTeAutorizado(const TRetornoManager &r) {
  if (r.situacao != "A") return;
  Bloco("update kovra_fis.cte set situacao = 'A', data_autorizacao = to_date(:data, 'dd/MM/YYYY HH24:MI:ss'),"
        " numero_protocolo = :protocolo where id_cte = :id",
        [&](TQuery &q) {
          // The date travels as text and is converted by the SQL, so it must arrive as
          // day/month/year with a 24-hour time, such as 05/03/2024 14:07:09. Another layout makes
          // the update fail, and the CT-e does not become 'A'.
          q.ParamByName("data")->SetAsString(r.dataAutorizacao);
          q.ParamByName("protocolo")->SetAsString(r.protocolo);
          q.ParamByName("id")->SetAsFloat(r.id_documento);
        },
        "Problemas ao setar a CTe para Autorizada\r");
}

void TF_eDoc::setarSituacaoCTeDenegado(double idCte) {
  Bloco("update kovra_fis.cte set situacao = 'G' where id_cte = :id", [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idCte); },
        "Problemas ao setar a CTe para Denegada\r", true);
  // A second block with its own commit, this time outside the replication mode. If it fails, the
  // 'G' written above stays.
  Bloco("select kovra_fis.\"pkg_cte.cancelar_cte\"(:id, sysdate, 'G')",
        [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idCte); }, "Problemas ao setar a CTe para Denegada\r");
}

void TF_eDoc::setarSituacaoCTeCancelado(double idCte, const QString &chave, const QString &tipo) {
  // The consult serves only to obtain the cancellation date, so its failure is ignored. The date
  // is then empty, nullif turns it into null and coalesce keeps the data_cancelamento already in
  // the row.
  TRetornoManager consulta;
  try {
    consultarCTe(chave, consulta, idCte);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
  const QString xml = retornaXMLCancelamentoCTe(chave);
  Bloco("update kovra_fis.cte set situacao = 'C', xml_cancelamento = :xml,"
        " data_cancelamento = coalesce(to_date(nullif(:data, ''), 'dd/MM/YYYY HH24:MI:ss'), data_cancelamento)"
        " where id_cte = :id",
        [&](TQuery &q) {
          q.ParamByName("xml")->SetAsString(xml);
          q.ParamByName("data")->SetAsString(consulta.dataCancelamento);
          q.ParamByName("id")->SetAsFloat(idCte);
        },
        "Problemas ao setar a CTe Cancelado\r", true);
  // "R" comes from a cancellation learned through a reply, where the database's own cancelling has
  // still to run. cancelarCTe passes "N" because gravarCancelamentoCTe has already called the same
  // function.
  if (tipo == "R")
    Bloco("select kovra_fis.\"pkg_cte.cancelar_cte\"(:id, sysdate, 'C')",
          [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idCte); }, "Problemas ao setar a CTe Cancelado\r");
}

// Gives an empty text when the request or the extraction brings nothing. The cancellation has
// already been accepted by then, so a missing XML is no reason to stop it.
QString TF_eDoc::retornaXMLCancelamentoCTe(const QString &chave) {
  try {
    const QString retorno = Manager.Get(
        "/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" + chave);
    validaException(retorno);
    return extrairEventoCTeXML(retorno);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    return {};
  }
}

// Keeps what lies between the first '<' and the last '>' and takes off a CDATA wrapper:
// "x|<![CDATA[<a/>]]>" loses "x|", then the nine opening characters, then "]]>", and gives "<a/>".
// A reply without '<' gives an empty text.
QString TF_eDoc::extrairEventoCTeXML(const QString &retorno) {
  const qsizetype inicio = retorno.indexOf('<');
  if (inicio < 0) return {};
  QString xml = retorno.mid(inicio);
  if (xml.startsWith("<![CDATA[")) xml = xml.mid(9);
  const qsizetype fim = xml.lastIndexOf('>');
  xml = xml.left(fim + 1);
  if (xml.endsWith("]]>")) xml.chop(3);
  xml.remove("\\linedelimiter");
  return xml.trimmed();
}

// ---- Resolve and discard --------------------------------------------------------------------

void TF_eDoc::gerenciaResolucaoCTe(TQuery *selecao) {
  RichProgresso->Clear();
  // Only the screen's mode is tested, and before the selection checks, so nothing has been asked
  // of the service when it refuses.
  if (retornaFormaEmissaoCTe().codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK}, 0);
    return;
  }
  if (!verificaSelecaoEnvioCTe(selecao, "R")) return;
  try {
    if (!selecao->IsEmpty()) consultarStatusCTe();
    QList<std::pair<double, QString>> ctes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      ctes << std::pair{selecao->FieldByName("id_cte")->AsFloat(), selecao->FieldByName("chave_acesso")->AsString()};
    // resolverCTe logs its own errors and raises only an abort, so one CT-e that fails does not
    // keep the others from being resolved.
    for (const auto &[id, chave] : ctes) {
      TRetornoManager r;
      resolverCTe(id, chave, r);
      exibirLog("", clBlack);
    }
    averbarSeguroCTe(selecao, true);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    remarcarCTeSelecionados(selecao);
    exibirLog(Mensagem(e), clRed);
  }
}

// Consults first and asks for a resolve only if the CT-e is still undecided, then consults again
// and writes the outcome. Errors other than an abort end in the log. In that case, and when the
// service is stopped, resultado is left as the caller passed it.
void TF_eDoc::resolverCTe(double idCte, const QString &chave, TRetornoManager &resultado) {
  try {
    exibirLog("Consultando CTe ...", clBlack);
    TRetornoManager r;
    consultarCTe(chave, r, idCte);
    const QString s = r.situacao.toUpper();
    // An empty situation counts as undecided too. The words are compared in capitals because s was
    // raised with toUpper.
    if (s == "P" || s.isEmpty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      exibirLog("Setando parâmetros ...", clBlack);
      exibirLog("Resolvendo CTe...", clBlack);
      try {
        const QString retorno = Manager.Post("/ManagerAPIWeb/cte/resolve", {TConexaoManagerEdoc::Campo("chaveNota", chave)});
        // With the tax authority's service stopped there is no decision to record, so the row
        // keeps its 'P' and can be resolved later.
        if (servicoSefazParalisado(retorno)) return;
        validaException(retorno);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        const QString msg = Mensagem(e);
        // When the service says it does not know the document there is nothing to discard. Either
        // way the row goes back to 'D', so the user can correct the CT-e and send it again.
        if (!msg.contains("EspdManCTeHandleNotFoundException")) descartarCTe(chave);
        setarSituacaoCTeDigitacao(idCte);
        throw Exception(msg);
      }
      // Starts from an empty result, so nothing from the first consult remains in fields that the
      // second reply does not fill.
      r = TRetornoManager();
      consultarCTe(chave, r, idCte);
    } else if (r.descricaoRetorno.isEmpty()) {
      r.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    // The writers called by atualizarSituacaoCTe find the row by this id, so it is set before them
    // on both paths. The true passed there lets a 'D' discard the document in the service.
    r.id_documento = idCte;
    exibirLog("Processando retorno...", clBlack);
    atualizarSituacaoCTe(r, true);
    exibirResultadoCTe(r);
    resultado = r;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    exibirLog(Mensagem(e), clRed);
  }
}

void TF_eDoc::descartarCTe(const QString &chave) {
  try {
    validaException(Manager.Post("/ManagerAPIWeb/cte/descarta", {TConexaoManagerEdoc::Campo("chaveNota", chave)}));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // A document that is already gone counts as discarded, which makes a repeated call harmless.
    // The text is cut before its last letter to match both "encontrado" and "encontrada".
    if (Mensagem(e).contains("não foi encontrad")) return;
    throw Exception("Problemas ao descartar CTe do Manager e-Doc!" + Mensagem(e));
  }
}

// ---- Cancellation ---------------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoCancelamentoCTe(TQuery *selecao) {
  // Reset here because cancelarCTeFacade hands this value to the dialog after the check.
  vValidaReimpressao = "0";
  QStringList naoAutorizadas;
  int linhas = 0, scan = 0;
  // The whole selection is read before any warning, so the message can name all the CT-e that are
  // not authorised. One of them is enough to refuse the entire selection.
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    ++linhas;
    if (selecao->FieldByName("situacao")->AsString() != "A") naoAutorizadas << selecao->FieldByName("numero_documento")->AsString();
    // Counts the CT-e sent with form 3, which the warning below calls SCAN. The combo on this
    // screen cannot produce that code, so it can only come from the stored row.
    scan += selecao->FieldByName("forma_emissao")->AsInteger() == 3;
  }
  if (!naoAutorizadas.isEmpty()) {
    MessageDlg("Não é permitido o cancelamento da(s) CTe(s) " + naoAutorizadas.join(",") +
                   " pois somente é permitido o cancelamento de CTe Autorizadas! ",
               mtWarning, {mbOK}, 0);
    return false;
  }
  if (linhas == 0) {
    MessageDlg("Atenção! Selecione uma CTe para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  if (scan > 0) {
    MessageDlg("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
               "Contigência SCAN ",
               mtWarning, {mbOK}, 0);
    return false;
  }
  return true;
}

void TF_eDoc::cancelarCTeFacade(TQuery *selecao) {
  if (!verificaSelecaoCancelamentoCTe(selecao)) return;
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  RichProgresso->Clear();
  DadosCancelamento.justificativa.clear();
  // Cleared before the dialog opens: closing it without confirming then leaves false, and the
  // answer given for an earlier cancellation cannot be taken for this one.
  DadosCancelamento.confirmado = false;
  habilitarBotoes(false);
  try {
    if (Q_ParametrosVendas) {
      Q_ParametrosVendas->Close();
      Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(selecao->FieldByName("codigo_empresa")->AsFloat());
      Q_ParametrosVendas->Open();
    }
    {
      // The inner block destroys the dialog before the cancellation starts. What the user typed
      // survives because the callback hands it to the form's dadosCancelamento.
      std::unique_ptr<TF_eDocCancelamento> dialogo(CreateForm<TF_eDocCancelamento>(nullptr));
      dialogo->dadosCancelamento = [this](const QString &justificativa, const QString &motivo, bool confirmado, double,
                                          double, bool reimprime) {
        dadosCancelamento(justificativa, motivo, reimprime ? 1 : 0, 0, 0, confirmado);
      };
      dialogo->MemoJustificativaCancelamento->Clear();
      dialogo->validaReimpressao(vValidaReimpressao);
      dialogo->ShowModal();
    }
    if (DadosCancelamento.confirmado) {
      try {
        consultarStatusCTe();
        QList<double> ids;
        for (selecao->First(); !selecao->Eof(); selecao->Next()) ids << selecao->FieldByName("id_cte")->AsFloat();
        // A CT-e refused by one of cancelarCTe's own checks returns quietly and the next one
        // follows. A real failure raises and ends the loop, leaving the remaining CT-e as they
        // were.
        for (const double id : ids) cancelarCTe(id);
        remarcarCTeSelecionados(selecao);
      } catch (const std::exception &) {
        // The CT-e cancelled before the failure still have their endorsement cancelled.
        averbarSeguroCTe(selecao, true);
        throw;
      }
    }
    averbarSeguroCTe(selecao, true);
  } catch (const EAbort &) {
    habilitarBotoes(true);
    throw;
  } catch (const std::exception &e) {
    remarcarCTeSelecionados(selecao);
    exibirLog("", clRed);
    exibirLog(Mensagem(e), clRed);
  }
  habilitarBotoes(true);
}

// Cancels one CT-e: checks it against the database, records the cancellation locally, asks the
// service and, if that is accepted, commits and writes the final situation. The situation is read
// again here because the selection may be older than the row.
void TF_eDoc::cancelarCTe(double idCte) {
  auto c = NovaConsulta("select c.id_cte, c.justificativa_cancelamento, c.data_cancelamento, c.situacao, c.chave_acesso,"
                        " kovra.so_numero(e.cnpj) cnpj, to_char(nvl(c.data_cancelamento, sysdate), 'dd/MM/YYYY HH24:MI:ss')"
                        " data_cancelamento_cte, es.fuso_horario fuso from kovra_fis.cte c"
                        " join kovra_fis.empresa e on e.codigo_empresa = c.codigo_empresa"
                        " left join kovra_mat.estado es on es.uf = e.uf where c.id_cte = :id_cte");
  c->ParamByName("id_cte")->SetAsFloat(idCte);
  c->Open();
  if (c->FieldByName("situacao")->AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!", mtWarning, {mbOK}, 0);
    return;
  }
  auto mdfe = NovaConsulta("select m.situacao situacao_mdfe, kovra_fis.pkg_mdfe.descricao_situacao(m.situacao) descricao"
                           " from kovra_fis.mdfe_documento d join kovra_fis.mdfe m on m.id_mdfe = d.id_mdfe"
                           " where d.id_cte = :id_cte order by m.id_mdfe desc");
  mdfe->ParamByName("id_cte")->SetAsFloat(idCte);
  mdfe->Open();
  // The rows come with the highest id_mdfe first, so only the latest MDF-e is judged. With none,
  // or with one in 'D' or 'C', the cancellation goes on; 'A', for example, stops it.
  if (!mdfe->IsEmpty() && mdfe->FieldByName("situacao_mdfe")->AsString() != "D" &&
      mdfe->FieldByName("situacao_mdfe")->AsString() != "C") {
    MessageDlg("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"" +
                   mdfe->FieldByName("descricao")->AsString() + "\"!",
               mtWarning, {mbOK}, 0);
    return;
  }
  if (cteComTituloRecebido(idCte)) {
    MessageDlg("Atenção! O CTe não poderá ser cancelado pois possui título a receber com valor recebido! Cancele a baixa "
               "do título primeiro.",
               mtWarning, {mbOK}, 0);
    return;
  }
  // Written before the transaction below is started, so that transaction's Rollback does not undo
  // it. After a refused cancellation the CT-e is in 'P', the situation that resolve accepts.
  setarSituacaoCTeProcessamento(idCte);
  vUltimaMensagemCancelamentoCTe.clear();
  exibirLog("Configurando Cancelamento...", clBlack);
  TDatabase *base = DataModule_Library->Database1;
  // Starts a transaction only if none is open, and then commits or rolls back only its own. Within
  // an outer transaction, ending it is left to whoever began it.
  const bool abriu = base && !base->InTransaction();
  if (abriu) base->StartTransaction();
  try {
    // Recorded before the service is asked. If the request fails, the rollback takes it back, so
    // the database does not show a cancellation that was refused.
    gravarCancelamentoCTe(idCte, c->FieldByName("data_cancelamento_cte")->AsString());
    // A CT-e issued outside the system is unknown to the service, so the local record is the whole
    // cancellation and no request is made.
    if (cteEmitidoForaSistema(idCte)) {
      if (abriu) base->Commit();
      return;
    }
    const QString chave = c->FieldByName("chave_acesso")->AsString();
    // Read back from the row because gravarCancelamentoCTe may have kept an older text or put in
    // its default when the user typed none. The service gets what was stored.
    auto j = NovaConsulta("select justificativa_cancelamento from kovra_fis.cte where id_cte = :id_cte");
    j->ParamByName("id_cte")->SetAsFloat(idCte);
    j->Open();
    const QString justificativa = j->FieldByName("justificativa_cancelamento")->AsString();
    exibirLog("Carregando dados Cancelamento...", clBlack);
    exibirLog("Recebendo Retorno...", clBlack);
    const QString retorno = Manager.Post(
        "/ManagerAPIWeb/cte/cancela",
        {TConexaoManagerEdoc::Campo("ChaveNota", chave), TConexaoManagerEdoc::Campo("Justificativa", justificativa),
         TConexaoManagerEdoc::Campo("fuso", c->FieldByName("fuso")->AsString()),
         TConexaoManagerEdoc::Campo("CNPJ", c->FieldByName("cnpj")->AsString()),
         TConexaoManagerEdoc::Campo("Grupo", Q_Parametros->Active() ? Q_Parametros->FieldByName("edoc_grupo")->AsString()
                                                                     : QString())});
    validaException(retorno);
    validaRetornoCancelamentoCTe(retorno, idCte);
    // Committed before the last write. If that write fails there is no open transaction of ours to
    // roll back, and the cancellation accepted by the service stays recorded.
    if (abriu) base->Commit();
    setarSituacaoCTeCancelado(idCte, chave, "N");
  } catch (const EAbort &) {
    if (abriu && base->InTransaction()) base->Rollback();
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
               "\"Progresso\" !",
               mtError, {mbOK}, 0);
    if (abriu && base->InTransaction()) base->Rollback();
    throw Exception(Mensagem(e));
  }
}

// Reads the reply by position: "123|135|Evento registrado" gives protocol 123, code 135 and the
// rest as the message, which may itself contain delimiters. Codes 101 and 135 are accepted; any
// other raises the message, and cancelarCTe rolls back.
QString TF_eDoc::validaRetornoCancelamentoCTe(const QString &retorno, double idCte) {
  const QString d = Manager.Delimitador().isEmpty() ? QString("|") : Manager.Delimitador();
  const QString protocolo = retorno.section(d, 0, 0).trimmed(), codigo = retorno.section(d, 1, 1).trimmed();
  vUltimaMensagemCancelamentoCTe = retorno.section(d, 2).trimmed();
  if (codigo != "101" && codigo != "135") throw Exception(vUltimaMensagemCancelamentoCTe);
  auto q = NovaConsulta("update kovra_fis.cte set numero_protocolo_cancelamento = :protocolo,"
                        " justificativa_cancelamento = coalesce(nullif(:justificativa, ''), justificativa_cancelamento),"
                        " usuario_cancelamento = trim(current_user), situacao = 'C' where id_cte = :id_cte");
  q->ParamByName("protocolo")->SetAsString(protocolo);
  // An empty text becomes null in the SQL, and the justification already stored is kept.
  q->ParamByName("justificativa")->SetAsString(DadosCancelamento.justificativa);
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->ExecSQL();
  exibirLog("", clGreen);
  exibirLog(vUltimaMensagemCancelamentoCTe, clGreen);
  return codigo;
}

void TF_eDoc::gravarCancelamentoCTe(double idCte, const QString &dataCancelamento) {
  try {
    // The first text that is not empty wins: the one typed now, the one already in the row, or the
    // fixed 'Erro na Digitação do CTe'. The row therefore has a justification to send to the
    // service in any case.
    auto q = NovaConsulta("update kovra_fis.cte set justificativa_cancelamento = coalesce(nullif(trim(:justificativa), ''),"
                          " justificativa_cancelamento, 'Erro na Digitação do CTe') where id_cte = :id_cte");
    q->ParamByName("justificativa")->SetAsString(DadosCancelamento.justificativa);
    q->ParamByName("id_cte")->SetAsFloat(idCte);
    q->ExecSQL();
    auto c = NovaConsulta("select kovra_fis.\"pkg_cte.cancelar_cte\"(:id_cte, to_date(:data, 'dd/MM/YYYY HH24:MI:ss'), 'C')");
    c->ParamByName("id_cte")->SetAsFloat(idCte);
    c->ParamByName("data")->SetAsString(dataCancelamento);
    // The function is called through a select, so it runs on Open.
    c->Open();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(Mensagem(e));
  }
}

// The answer comes from the CT-e's category. A CT-e without one counts as issued by the system,
// through the left join and nvl.
bool TF_eDoc::cteEmitidoForaSistema(double idCte) {
  auto q = NovaConsulta("select nvl(k.documento_emitido_fora_sistema, 0) fora from kovra_fis.cte c"
                        " left join kovra_fis.categoria_cte k on k.id_categoria_cte = c.id_categoria_cte where c.id_cte = :id");
  q->ParamByName("id")->SetAsFloat(idCte);
  q->Open();
  return q->FieldByName("fora")->AsInteger() != 0;
}

// One linked title with a received value above zero is enough. A null value counts as zero, so
// titles not yet paid do not hold up the cancellation.
bool TF_eDoc::cteComTituloRecebido(double idCte) {
  auto q = NovaConsulta("select count(*) n from kovra_fis.cte_titulo_receber c join kovra_fin.titulo_receber t"
                        " on t.sequencial_titulo_receber = c.sequencial_titulo_receber"
                        " where c.id_cte = :id and nvl(t.valor_recebido, 0) > 0");
  q->ParamByName("id")->SetAsFloat(idCte);
  q->Open();
  return q->FieldByName("n")->AsInteger() > 0;
}

// ---- XML export and e-mail ------------------------------------------------------------------

bool TF_eDoc::verificaSelecaoExportaXMLCTe(TQuery *selecao) {
  // One CT-e that is neither 'A' nor 'C' refuses the whole selection, and the warning names all of
  // those. An empty selection fails as well, through the row count.
  QStringList lista;
  int linhas = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next(), ++linhas) {
    const QString s = selecao->FieldByName("situacao")->AsString();
    if (s != "A" && s != "C") lista << selecao->FieldByName("numero_documento")->AsString();
  }
  if (!lista.isEmpty()) {
    MessageDlg("A(s) CTe(s) " + lista.join(",") +
                   " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou "
                   "Canceladas! ",
               mtWarning, {mbOK}, 0);
    return false;
  }
  if (linhas == 0) {
    MessageDlg("Atenção! Selecione uma CTe para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  return true;
}

// The work goes to ExportaXmlEdoc as a function, together with one that enables the buttons again.
// The parameters are opened on demand because the request needs the group and the CNPJ from them.
void TF_eDoc::exportarXMLCTe(const QString &chave, const QString &pasta) {
  ExportaXmlEdoc(
      [&] {
        exibirLog("Recuperando XML", clBlack);
        if (!Q_Parametros->Active()) abreParametros(codigoEmpresaAtual());
        // The key names the file: only its digits may go into the path.
        if (!QRegularExpression("^\\d{44}$").match(chave).hasMatch()) throw Exception("Chave de acesso inválida: " + chave);
        const QString retorno = Manager.Get("/ManagerAPIWeb/cte/xml?Grupo=" + Q_Parametros->FieldByName("edoc_grupo")->AsString() +
                                            "&CNPJ=" + Q_Parametros->FieldByName("cnpj")->AsString() + "&chavenota=" + chave);
        validaException(retorno);
        // Reached only after validaException has accepted the reply, so an error text does not end
        // up in a file named after the key.
        GravaArquivoEdoc(FileInFolder(pasta, chave + ".xml"), retorno);
      },
      [this] { habilitarBotoes(true); });
}

// Same rule as the XML export, with its own wording: all selected CT-e must be 'A' or 'C', and
// there must be at least one.
bool TF_eDoc::verificaSelecaoReenviarEmailCTe(TQuery *selecao) {
  QStringList lista;
  int linhas = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next(), ++linhas) {
    const QString s = selecao->FieldByName("situacao")->AsString();
    if (s != "A" && s != "C") lista << selecao->FieldByName("numero_documento")->AsString();
  }
  if (!lista.isEmpty()) {
    MessageDlg("Para a(s) cte(s) " + lista.join(",") +
                   " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas "
                   "ou Canceladas! ",
               mtWarning, {mbOK}, 0);
    return false;
  }
  if (linhas == 0) {
    MessageDlg("Atenção! Selecione uma CTe para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  return true;
}

void TF_eDoc::gerenciaReenvioEmailsCte(TQuery *selecao) {
  // The position in this list is the value of tomador_papel, so the order must not change. Role 3,
  // for example, reads destinatario_id_entidade and destinatario_razao_social.
  static const char *const Prefixos[] = {"remetente_", "expedidor_", "recebedor_", "destinatario_", "tomador_"};
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const int papel = selecao->FieldByName("tomador_papel")->AsInteger();
    double entidade = 0;
    QString nome;
    // A role outside 0 to 4 would index past the list. The entity then stays 0 with an empty name,
    // and enviarEmailCTe looks for addresses under that id.
    if (papel >= 0 && papel <= 4) {
      entidade = selecao->FieldByName(QString(Prefixos[papel]) + "id_entidade")->AsFloat();
      nome = selecao->FieldByName(QString(Prefixos[papel]) + "razao_social")->AsString();
    }
    enviarEmailCTe(selecao->FieldByName("chave_acesso")->AsString(), nome,
                   selecao->FieldByName("numero_documento")->AsString(), entidade);
  }
}

void TF_eDoc::enviarEmailCTe(const QString &chave, const QString &nome, const QString &numero, double entidade) {
  try {
    const QString assunto = "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero;
    const QString texto = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    auto Q_email = NovaConsulta("select distinct email from kovra_ven.entidade_email where id_entidade = :entidade"
                                " and tipo_mail = 'FA' order by email");
    Q_email->ParamByName("entidade")->SetAsFloat(entidade);
    Q_email->Open();
    // An entity with no address of type 'FA' is reported in the log and is not an error, so the
    // caller goes on to the next CT-e.
    if (Q_email->IsEmpty()) {
      exibirLog("Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero, clRed);
      return;
    }
    // One request goes out for each distinct address. If one fails, the remaining addresses of
    // this CT-e are not tried, but the error is only logged and the caller's loop continues.
    for (; !Q_email->Eof(); Q_email->Next()) {
      exibirLog("Enviando email...", clBlack);
      const QString retorno = Manager.PostTexto(
          "/ManagerAPIWeb/cte/email", {"EmailDestinatario=" + Q_email->FieldByName("email")->AsString(), "ChaveNota=" + chave,
                                       "EmailCCo=", "EmailCC=", "Assunto=" + assunto, "Texto=" + texto, "AnexaPDF=1"});
      exibirLog("Recuperando retorno...", clBlack);
      validaException(retorno);
      exibirLog(retorno + "! CTe: " + numero + " ! Destinatário :" + nome, clGreen);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    habilitarBotoes(true);
    exibirLog(Mensagem(e), clRed);
  }
}
