// Follow-ups of point-of-sale coupons at the document manager: resolve, consult, cancel,
// discard, void, print, e-mail, XML and the contingency reasons.
#include "Dialogs.h"
#include "Forms.h"
#include "Shell.h"
#include "SysUtils.h"
#include "U_Utils.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
// Separator written to the tape log before and after an operation, so the lines of one request
// stay visually grouped.
const QString Tracos = "----------------------------------------";
// Turns the document type into the word shown in log messages; a value other than TeNFE reads as
// "NFCe".
QString Tipo(TF_eDoc_Nativo::TTipoEnvioNFCe t) { return t == TF_eDoc_Nativo::TeNFE ? "NFe" : "NFCe"; }
}  // namespace

// Asks the server to resolve a pending coupon, then copies the resulting state to the local
// record. Errors are logged here instead of reaching the caller, except EAbort. The return value
// is the resolve reply without accents, and stays empty when the state is refused or the request
// fails before a reply arrives.
QString TF_eDoc_Nativo::ResolverNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                     TTipoEnvioNFCe TipoEnvio) {
  QString resultado;
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("Consultando a " + Tipo(TipoEnvio) + "...", mmFita, 0);
  try {
    TRetornoManager retorno;
    consultarNFCeManager(idCupom, chave_Acesso, TipoEnvio, retorno);
    // The state is taken from a fresh consult, not from the local record. An authorized or
    // cancelled coupon, for example, falls outside this list and is only logged, with no resolve
    // request sent.
    if (!QStringList{"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"}.contains(retorno.situacao)) {
      RegistrarLogNFCe("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser "
                       "resolvidos!",
                       mmFita, 0);
    } else {
      RegistrarLogNFCe("Resolvendo...", mmFita, 0);
      // Lets the form repaint, so the "Resolvendo..." line is visible before the blocking request.
      Application->ProcessMessages();
      const QString resposta = ManagerNFCe.Post(caminhoNFCe(TipoEnvio) + "resolve",
                                                {TConexaoManagerEdoc::Campo("chaveNota", chave_Acesso)});
      Application->ProcessMessages();
      // Assigned before validation, so a reply that validaException rejects is still returned to
      // the caller after the catch below has logged it.
      resultado = RemoveAcentos(resposta);
      validaException(resposta);
      // The resolve reply does not supply the new state. A second consult overwrites retorno, and
      // that result is what atualizarSituacaoCupom receives.
      consultarNFCeManager(idCupom, chave_Acesso, TipoEnvio, retorno);
      atualizarSituacaoCupom(retorno, mmFita, TipoEnvio);
      RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, 0);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    RegistrarLogNFCe("   " + mensagem, mmFita, 0);
    // Member flag that outlives this call. It is rewritten on each failure handled here, so it
    // tells whether the latest one was a stand-by error.
    exceptionStandBy = mensagem.toUpper().contains("ESPDMANNFCESTANDBYEXCEPTION");
    // The server is busy or in contingency: the document stays in its queue.
    if (!mensagem.contains("EspdManNFCeHandleNotFoundException") &&
        !mensagem.contains("O ManagerEdoc está em modo de contingência") &&
        !mensagem.contains("EspdManNFCeStandByException")) {
      // The discard has its own handler: if it also fails, that second message is logged and the
      // coupon still goes on to setarCupomDigitacao below.
      try {
        DescartarNFCe(idCupom, chave_Acesso, mmFita, TipoEnvio);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &D) {
        RegistrarLogNFCe("   " + QString::fromUtf8(D.what()), mmFita, 0);
      }
    }
    // Reached after a handled failure whether the discard was skipped, succeeded or failed; only
    // an EAbort from the discard bypasses it.
    setarCupomDigitacao(idCupom);
  }
  RegistrarLogNFCe(Tracos, mmFita, 0);
  return resultado;
}

// Read-only counterpart of ResolverNFCe: it returns what the server reports and does not itself
// call atualizarSituacaoCupom. Nothing is caught, so on an error the caller gets the exception and
// the closing log lines are not written.
TRetornoManager TF_eDoc_Nativo::ConsultarNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                              TTipoEnvioNFCe TipoEnvio) {
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("Consultando NFCe...", mmFita, 0);
  RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, 0);
  TRetornoManager resultado;
  consultarNFCeManager(idCupom, chave_Acesso, TipoEnvio, resultado);
  RegistrarLogNFCe("   " + resultado.descricaoRetorno, mmFita, 0);
  RegistrarLogNFCe("Término da Consulta.", mmFita, 0);
  RegistrarLogNFCe(Tracos, mmFita, 0);
  return resultado;
}

// True when the coupon's point of sale has a closing dated at or after the coupon's creation. With
// a coupon created at 10:00, a closing at 18:00 on the same SEQUENCIAL_PDV counts, while one at
// 08:00 that day does not.
bool TF_eDoc_Nativo::caixaFechado(double idCupom) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT COUNT(*) FROM KOVRA_PDV.FECHAMENTO F, KOVRA_PDV.CUPOM C WHERE C.ID_CUPOM = :ID_CUPOM"
                   " AND F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  return q.Fields(0)->AsInteger() > 0;
}

// Stores the cancellation protocol on the coupon. It runs inside the callback of cancelarCupom, so
// an exception raised here lands in that method's handler, which rolls back and reports it.
void TF_eDoc_Nativo::gravarProtocoloCancelamentoCupom(double idCupom, const QString &protocolo) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :PROTOCOLO WHERE ID_CUPOM = :ID_CUPOM",
                 [&](TQuery &q) {
                   q.ParamByName("PROTOCOLO")->SetAsString(protocolo);
                   q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " +
                    QString::fromUtf8(E.what()));
  }
}

// Common frame of a cancellation: checks the state, opens the transaction, marks the coupon and
// lets the Cancela callback talk to the server. It commits only when the callback returns situacao
// "C"; another result or an exception rolls back. Motivo is filled by the callback and logged when
// the cancellation is not confirmed.
void TF_eDoc_Nativo::cancelarCupom(double idCupom, TRichEdit *mmFita, const QString &Documento, const QString &Recusa,
                                   const QString &Justificativa, const QString &UserName,
                                   const std::function<TRetornoManager(QString &Motivo)> &Cancela) {
  criarConsultasNFCe();
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
  RegistrarLogNFCe("Cancelando " + Documento + "...", mmFita, idCupom);
  // Closed and reopened so that the check below reads this coupon's current row. The row stays
  // open because the callback of CancelarNFCe takes the access key from it.
  Q_Cancelamento_NFCe->Close();
  Q_Cancelamento_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  Q_Cancelamento_NFCe->Open();
  // Restores the tape colour and writes the closing separator. Each exit path has to call it,
  // otherwise the red or green set below would carry over to later log lines.
  const auto fim = [&] {
    corFita(mmFita, clBlack);
    RegistrarLogNFCe(Tracos, mmFita, idCupom);
  };
  // Only "A" may be cancelled. The refusal happens before a transaction is started, so there is
  // nothing to undo.
  if (Q_Cancelamento_NFCe->FieldByName("SITUACAO")->AsString() != "A") {
    MessageDlg(Recusa, mtWarning, {mbOK}, 0);
    fim();
    return;
  }
  TDatabase *db = ConexaoPDV(tcDBE);
  // Joins a transaction that is already open on this connection instead of starting another. The
  // commit or rollback below then ends that outer transaction too.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    // Thrown rather than returned, so a closed till follows the same rollback and error dialog as
    // other failures.
    if (caixaFechado(idCupom)) throw Exception("Fechamento de caixa já realizado.");
    // The local mark comes before the server call, so a database error here stops the method while
    // no cancel request has been sent yet.
    setarCupomCancelado(fDataServidor().toString("dd/MM/yyyy HH:mm:ss"), Justificativa, UserName, idCupom);
    QString motivo;
    const TRetornoManager resultado = Cancela(motivo);
    if (resultado.situacao == "C") {
      corFita(mmFita, clGreen);
      RegistrarLogNFCe("   Evento Registrado e Vinculado a " + Documento + "!", mmFita, idCupom);
      db->Commit();
    } else {
      db->Rollback();
      corFita(mmFita, clRed);
      RegistrarLogNFCe("   " + motivo, mmFita, idCupom);
    }
  } catch (const EAbort &) {
    // An abort is passed on without a dialog, but the transaction and the tape still have to be
    // put in order first.
    if (db->InTransaction()) db->Rollback();
    fim();
    throw;
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    if (db->InTransaction()) db->Rollback();
    MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, mtError, {mbOK}, 0);
    corFita(mmFita, clRed);
    RegistrarLogNFCe("   " + mensagem, mmFita, idCupom);
    // Must precede Abort(), which throws: a call placed after it would never run.
    fim();
    // The user has already seen the error dialog, so the caller is stopped with the silent EAbort
    // instead of a second message.
    Abort();
  }
  fim();
}

// Supplies cancelarCupom with the server part of a cancellation. The key parameter is unnamed
// because the key is read from the database row. CNPJ and group come from Q_Parametros_NFCe_DBE
// when that query exists and is open, otherwise from Q_Parametros.
void TF_eDoc_Nativo::CancelarNFCe(double idCupom, const QString &, const QString &Justificativa, TRichEdit *mmFita,
                                  const QString &UserName, TTipoEnvioNFCe TipoEnvio) {
  cancelarCupom(
      idCupom, mmFita, Tipo(TipoEnvio),
      "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!",
      Justificativa, UserName, [&](QString &motivo) {
        // Valid only because cancelarCupom has opened Q_Cancelamento_NFCe for this coupon before
        // invoking the callback.
        const QString chave = Q_Cancelamento_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
        // The key and the justification are encoded, so a "&" in the text cannot add a field.
        const QString resposta = ManagerNFCe.Post(
            caminhoNFCe(TipoEnvio) + "cancela",
            {"ChaveNota=" + URLEncode(chave) + "&Justificativa=" + URLEncode(Justificativa),
             TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros_NFCe_DBE && Q_Parametros_NFCe_DBE->Active()
                                                    ? Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()
                                                    : Q_Parametros->FieldByName("cnpj")->AsString()),
             TConexaoManagerEdoc::Campo("Grupo", Q_Parametros_NFCe_DBE && Q_Parametros_NFCe_DBE->Active()
                                                     ? Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString()
                                                     : Q_Parametros->FieldByName("edoc_grupo")->AsString())});
        validaException(resposta);
        TRetornoManager resultado = lerRetornoCancelamentoManager(resposta);
        // Kept before the consult below overwrites resultado, so the logged reason is the server's
        // answer to the cancel request itself.
        motivo = resultado.descricaoRetorno;
        if (TipoEnvio == teNFCE || TipoEnvio == TeNFE) consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
        // Saved only for a confirmed cancellation, and still before cancelarCupom commits.
        if (resultado.situacao == "C") gravarProtocoloCancelamentoCupom(idCupom, resultado.protocoloCancelamento);
        return resultado;
      });
}

// Removes the document from the manager. A failed request gets the "Problemas ao descartar"
// prefix, while a reply rejected by validaException keeps its own text because that check sits
// outside the try. ResolverNFCe relies on both arriving as exceptions.
void TF_eDoc_Nativo::DescartarNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                   TTipoEnvioNFCe TipoEnvio) {
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
  RegistrarLogNFCe("   Descartando " + Tipo(TipoEnvio) + "...", mmFita, idCupom);
  QString resposta;
  try {
    resposta = ManagerNFCe.Post(caminhoNFCe(TipoEnvio) + "descarta",
                                {TConexaoManagerEdoc::Campo("chaveNota", chave_Acesso)});
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao descartar no Manager e-Doc! " + QString::fromUtf8(E.what()));
  }
  // Logged before validation, so the server's words appear on the tape even when they are an
  // error.
  RegistrarLogNFCe("   " + resposta, mmFita, idCupom);
  validaException(resposta);
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
}

// Voids a range of unused numbers, NotaIni to NotaFin, of one series. With MostrarExcecao false
// the rejection check is skipped, and the caller has to inspect the returned fields or
// retorno_completo.
TRetornoManager TF_eDoc_Nativo::InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                               const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
  // Has to come first: the parameters query is dereferenced below without a null check.
  criarConsultasNFCe();
  TRetornoManager resultado;
  // The year is sent as two digits taken from the server's date: "2031" gives "31".
  const QString ano = ServerDate().toString("yyyy").mid(2, 2);
  const QString resposta = ManagerNFCe.Post(
      caminhoNFCe(TipoEnvio) + "inutiliza",
      {TConexaoManagerEdoc::Campo("Ano", ano), TConexaoManagerEdoc::Campo("Serie", Serie),
       TConexaoManagerEdoc::Campo("NFIni", NotaIni), TConexaoManagerEdoc::Campo("NFFin", NotaFin),
       TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros_NFCe_DBE->Active()
                                              ? Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()
                                              : Q_Parametros->FieldByName("cnpj")->AsString()),
       TConexaoManagerEdoc::Campo("Justificativa", motivo)});
  lerRetornoSimplesManager(resposta, resultado);
  resultado.retorno_completo = resposta;
  if (MostrarExcecao) verificaRejeicaoManager(resposta);
  return resultado;
}

// Downloads a file the manager has announced by address, checks its leading bytes against
// assinatura and writes it to destino, replacing an existing file. Returns destino so the call can
// be nested in ShellOpen or ShellPrint.
QString TF_eDoc_Nativo::baixarArquivoManager(const QString &endereco, const QString &destino,
                                             const QByteArray &assinatura) {
  // Only a file of the configured server; anything else the reply names is refused.
  const QUrl url(endereco.trimmed()), servidor(ManagerNFCe.ServerURL());
  if (!url.isValid() || url.scheme() != servidor.scheme() || url.host() != servidor.host() ||
      url.port() != servidor.port())
    throw Exception("Endereço de arquivo recusado: não pertence ao Manager eDoc configurado (" + endereco.left(120) + ")");
  const QByteArray conteudo = ManagerNFCe.Cliente.GetBytes(url.toString());
  // Catches an error page delivered in place of the document. Leading white space is ignored for
  // the comparison only; the bytes are written as received.
  if (!conteudo.trimmed().startsWith(assinatura))
    throw Exception("O Manager eDoc não devolveu o arquivo esperado para " + QFileInfo(destino).fileName());
  QFile f(destino);
  if (!f.open(QIODevice::WriteOnly)) throw Exception("Não foi possível gravar " + destino);
  f.write(conteudo);
  return destino;
}

// Prints or opens a document and returns the server's reply. An NF-e is always downloaded and
// opened. For an NFC-e, FORMA_IMPRESSAO chooses: "E" and "P" let the server print, and only when
// TipoImpressao is "R"; "L" downloads the PDF and prints it from this machine. Other combinations
// send nothing and return an empty string.
QString TF_eDoc_Nativo::ImprimirNFe_NFCeManagerEdoc(const QString &, const QString &chave_acesso,
                                                    TTipoEnvioNFCe TipoEnvio, const QString &TipoImpressao) {
  if (chave_acesso.isEmpty()) return {};
  criarConsultasNFCe();
  try {
    const QString pdf = QDir(GetNomeDiretorioTemp()).filePath(chave_acesso + ".pdf");
    if (TipoEnvio == TeNFE) {
      const QString endereco =
          ManagerNFCe.Get("/ManagerAPIWeb/nfe/imprime?chavenota=" + chave_acesso + "&url=1&ModoImpressao=PDF");
      // The reply is either an address or an error text, so it is validated before being used as
      // an address.
      validaException(endereco);
      ShellOpen(baixarArquivoManager(endereco, pdf, "%PDF"));
      return endereco;
    }
    const bool parametros = Q_Parametros_NFCe_DBE->Active();
    // Without open parameters the method falls back to local printing, "L", and names no printer.
    const QString forma = parametros ? Q_Parametros_NFCe_DBE->FieldByName("FORMA_IMPRESSAO")->AsString() : "L";
    const QString impressora = parametros ? Q_Parametros_NFCe_DBE->FieldByName("NFCE_IMPRESSORA")->AsString() : "";
    QString retorno;
    if (forma == "E" && TipoImpressao == "R") {
      retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave_acesso +
                                "&Url=0&ModoImpressao=impressora" +
                                (impressora.isEmpty() ? QString() : "&Impressora=" + URLEncode(impressora)) +
                                "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
      validaException(retorno);
    } else if (forma == "P" && TipoImpressao == "R") {
      // This branch can read the query's fields directly: forma is "P" only if it came from the
      // open query.
      retorno = ManagerNFCe.Post("/ManagerAPIWeb/printmanager",
                                 {"chave=" + chave_acesso, "Visao=TspdNFCe", "sincronizadopm=0",
                                  TConexaoManagerEdoc::Campo("cnpj", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()),
                                  TConexaoManagerEdoc::Campo("grupo",
                                                             Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString())});
      validaException(retorno);
    } else if (forma == "L") {
      retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfce/imprime?chavenota=" + chave_acesso + "&url=1" +
                                (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : ""));
      validaException(retorno);
      ShellPrint(baixarArquivoManager(retorno, pdf, "%PDF"));
    }
    return retorno;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::ImprimirNFCe(const QString &chave_acesso, TRichEdit *) {
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, teNFCE, "R");
}

// Produces the PDF through the NF-e branch of the print method, whatever the coupon's type. The
// path built here repeats the one used there, key plus ".pdf" in the temporary folder, so both
// must change together.
void TF_eDoc_Nativo::PreviewNFCe(const QString &chave_acesso, TRichEdit *mmFita) {
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TeNFE, "I");
  ShellOpen(QDir(GetNomeDiretorioTemp()).filePath(chave_acesso + ".pdf"));
  RegistrarLogNFCe(Tracos, mmFita, 0);
}

void TF_eDoc_Nativo::EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso,
                                     TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio) {
  QString resposta;
  if (!Emails.isEmpty()) {
    RegistrarLogNFCe(Tracos, mmFita, idCupom);
    RegistrarLogNFCe("Enviando e-mail...", mmFita, idCupom);
    resposta = ManagerNFCe.PostTexto(caminhoNFCe(TipoEnvio) + "email",
                                     {"EmailDestinatario=" + Emails, "ChaveNota=" + Chave_Acesso});
    // A rejected reply throws here, before the lines that report the message as sent.
    validaException(resposta);
  }
  RegistrarLogNFCe("   " + resposta, mmFita, idCupom);
  RegistrarLogNFCe("   E-mail enviado para: " + Emails, mmFita, idCupom);
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
}

// Strips the CDATA wrapper the server puts around the XML. From "<![CDATA[<a/>\linedelimiter]]>"
// the first step removes 9 characters and the second the 17-character tail, leaving "<a/>". Text
// without a wrapper comes back unchanged.
QString TF_eDoc_Nativo::extrairXMLRetorno(const QString &xml) {
  QString texto = xml;
  if (texto.toUpper().contains("<![CDATA[<")) texto.remove(0, 9);
  const int marca = int(texto.indexOf("\\linedelimiter]]>"));
  if (marca >= 0) texto.remove(marca, 17);
  // Handles a wrapper closed without the delimiter marker; after the step above has matched, its
  // "]]>" is already gone.
  const int fecha = int(texto.indexOf("]]>"));
  if (fecha >= 0) texto.remove(fecha, 3);
  return texto;
}

// Fetches the recipient's XML of an authorized document, saves it in the temporary folder under
// the key and offers to open it. The newest handle is requested first.
void TF_eDoc_Nativo::RecuperarXMLNFCe(const QString &chave_acesso, TRichEdit *mmFita, double idCupom,
                                      TTipoEnvioNFCe TipoEnvio) {
  if (chave_acesso.isEmpty()) return;
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
  RegistrarLogNFCe("Recuperando o xml...", mmFita, idCupom);
  const QString resposta =
      ManagerNFCe.Get(caminhoNFCe(TipoEnvio) + "consulta?&Campos=xmldestinatario&Visao=" +
                      (TipoEnvio == TeNFE ? "TspdNFe" : "TspdNFCe") + "&Filtro=chave=" + chave_acesso +
                      "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
  validaException(resposta);
  const QString xml = extrairXMLRetorno(resposta);
  // A search without matches answers with a sentence rather than an empty text, so both forms are
  // treated as not found.
  if (!xml.trimmed().isEmpty() && !xml.startsWith("Nenhum registro")) {
    const QString arquivo = QDir(GetNomeDiretorioTemp()).filePath(chave_acesso + ".xml");
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) f.write(xml.toUtf8());
    f.close();
    RegistrarLogNFCe("   Arquivo xml gerado em: " + arquivo, mmFita, idCupom);
    // The number is formatted with 'f' and no decimals because idCupom is a double: the default
    // format would show 1234567 as "1.23457e+06".
    if (MessageDlg("Deseja visualizar o arquivo XML referente ao cupom nº " + QString::number(idCupom, 'f', 0) + "?",
                   mtConfirmation, {mbYes, mbNo}, 0) == mrYes)
      ShellOpen(arquivo);
  } else {
    RegistrarLogNFCe("  Não foi possível recuperar o xml.", mmFita, idCupom);
  }
  RegistrarLogNFCe(Tracos, mmFita, idCupom);
}

// Fills the combo from a semicolon-separated parameter, adding to the items it already holds. "Sem
// internet; Queda de energia;" gives two entries, since pieces are trimmed and blank ones dropped.
void TF_eDoc_Nativo::CarregarMotivosContingenciaNFCe(TComboBox *Combo) {
  criarConsultasNFCe();
  // An already open query is reused with the company and point of sale it was opened for. One
  // opened here stays open, so later Active() tests in the printing and voiding methods succeed
  // and use its row.
  if (!Q_Parametros_NFCe_DBE->Active()) {
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")->SetAsFloat(vCodigoEmpresa > 0 ? vCodigoEmpresa : 1);
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(0);
    Q_Parametros_NFCe_DBE->Open();
  }
  for (const QString &motivo : Q_Parametros_NFCe_DBE->FieldByName("edoc_motivos_contingencia")->AsString().split(';'))
    if (!motivo.trimmed().isEmpty()) Combo->Items()->Add(motivo.trimmed());
  // Leaves no reason selected, so the user has to choose one.
  Combo->SetItemIndex(-1);
}
