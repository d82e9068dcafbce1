// Coupon re-send, a coupon sent as NF-e, the document manager's short replies and the
// coupon writers and look-ups that the coupon operations share.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_SAT.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_Nativo.h"

#include <QRegularExpression>

namespace {
const QString Tracos = "----------------------------------------";
// Must keep the order of the list used for the NFC-e send: lerRetornoManager reads the replies to
// both, and field 2 has to remain chave.
const char *const SQLCampos =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";
}  // namespace

// Asks the server about the coupon before deciding, and sends again just when the server reports
// no situation for it. For an authorised or cancelled document the coupon is brought into line, a
// pending one is resolved, and other situations are logged. A cancelled document returns false,
// since the coupon did not end up accepted.
bool TF_eDoc_Nativo::ReenviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                  const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
  criarConsultasNFCe();
  Q_NFCe->Close();
  Q_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  Q_NFCe->Open();
  const QString chave = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
  if (Q_NFCe->IsEmpty() || chave.trimmed().isEmpty()) return false;
  const QString situacaoCupom = Q_NFCe->FieldByName("SITUACAO")->AsString();
  TRetornoManager resultado;
  consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
  const QString s = resultado.situacao;
  if (s == "A") {
    if (situacaoCupom != "A") {
      RegistrarLogNFCe("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                       "sistema.",
                       mmFita, idCupom);
      setarCupomAutorizado(resultado);
      RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
      RegistrarLogNFCe(resultado.descricaoRetorno, mmFita, idCupom);
    }
    return true;
  }
  if (s == "C") {
    RegistrarLogNFCe("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                     "sistema.",
                     mmFita, idCupom);
    if (situacaoCupom != "C") {
      setarCupomCancelado(resultado.dataCancelamento, "Cancelamento da NFCe", UserName, idCupom);
      RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
      RegistrarLogNFCe(resultado.descricaoRetorno, mmFita, idCupom);
    }
    return false;
  }
  if (QStringList{"RECEBIDA", "ENVIADA", "REGISTRADA", "P"}.contains(s)) {
    // The first consult is out of date once ResolverNFCe has run, so the document is consulted
    // again and the coupon follows the second answer. The reply to the resolve itself serves just
    // the offline flag, when docPendente is 1.
    const QString resposta = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resposta, idCupom);
    consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
    atualizarSituacaoCupom(resultado, mmFita, TipoEnvio);
    return resultado.situacao == "A";
  }
  if (!s.isEmpty()) {
    consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
    RegistrarLogNFCe(resultado.descricaoRetorno, mmFita, idCupom);
    return !TConexaoManagerEdoc::ErroRetorno(resultado.descricaoRetorno);
  }
  // The server does not know the document: a coupon left in processing goes back to typing
  // and is sent again in the form selected.
  if (situacaoCupom == "P") setarCupomDigitacao(idCupom);
  // EnviarNFCe reads the coupon afresh and accepts situation D alone, so a coupon still at P would
  // be refused without the reset above.
  return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// The NF-e counterpart of enviarNFCeManager, with the same order of steps and the same need for
// Q_NFCe to be open on the coupon. The lot number comes from the NF-e sequence, and the progress
// box is cleared first even when the tape passed in is another control.
TRetornoManager TF_eDoc_Nativo::enviarCupomComoNFe(TRichEdit *mmFita, const TFormaEmissao &forma,
                                                   TTipoEnvioNFCe TipoEnvio, double idCupom) {
  criarConsultasNFCe();
  TRetornoManager resultado;
  const auto fita = [&](const QString &texto) { RegistrarLogNFCe(texto, mmFita, idCupom); };
  RichProgresso->Clear();
  try {
    QString numeracao;
    retornaNumeroAutomatico("NFE", numeracao);
    if (numeracao == "1")
      throw Exception("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                      "      automática ativa no ManagerEdoc.");
    TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = TipoEnvio;
    QStringList lote{"Formato=tx2", "NumLote=" + QString::number(GerarNFCeNumeroLote(TeNFE), 'f', 0)};
    fita(Tracos);
    fita("Início do Envio da NFe a SEFAZ");
    fita(" ");
    setarCupomProcessamento(idCupom);
    gerarTX2NFCe(nfce);
    lote << nfce.NFCe;
    nfce.NFCe = lote;
    gravarTX2Cupom(nfce);
    fita("   Enviando arquivo...");
    fita("   Aguardando retorno da SEFAZ...");
    const QString envio =
        ManagerNFCe.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))});
    const QString consulta =
        ManagerNFCe.Get("/ManagerAPIWeb/nfe/consulta?&Campos=" + QString(SQLCampos) + "&Visao=TspdNFe&Filtro=chave=" +
                        Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString() + "&Ordem=handle%20desc");
    const QString linha = consulta.section(QRegularExpression("[\r\n]+"), 0, 0);
    nfce.chave_acesso = TConexaoManagerEdoc::CampoDelimitado(linha, delimitador, 2);
    fita("   Processando retorno da SEFAZ...");
    resultado = interpretarRetornoManagerNFCe(nfce.chave_acesso, linha, forma.descricao, TipoEnvio, idCupom);
    GravarXMLRetornoSefaz(resultado.xmlDestinatario, linha, idCupom);
    atualizarSituacaoCupom(resultado, mmFita, TipoEnvio);
    // By now the XML and the situation are stored, so an exception here loses no outcome.
    // Description and post reply are joined so that both go through the same check.
    if (resultado.situacao != "A") validaException(resultado.descricaoRetorno + envio);
    if (resultado.situacao == "A") {
      corFita(mmFita, clGreen);
      fita("   Autorizado o uso da NFe");
      corFita(mmFita, clBlack);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), nfce.chave_acesso, TipoEnvio, "I");
    } else if (forma.codigo != 1 && QStringList{"R", "ENVIADA", "REGISTRADA"}.contains(resultado.situacao)) {
      corFita(mmFita, clGreen);
      fita("   " + resultado.descricaoRetorno);
      corFita(mmFita, clBlack);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), nfce.chave_acesso, TipoEnvio, "I");
    } else {
      corFita(mmFita, clRed);
      fita("   " + resultado.descricaoRetorno);
    }
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    try {
      corFita(mmFita, clRed);
      fita("   " + mensagem);
    } catch (const std::exception &) {
    }
    resultado.descricaoRetorno = mensagem;
  }
  // In its own block because the result must be returned even if the closing entries cannot be
  // written.
  try {
    corFita(mmFita, clBlack);
    fita(" ");
    fita("Término do Envio da NFe a SEFAZ");
    fita(Tracos);
  } catch (const std::exception &) {
  }
  return resultado;
}

// Turns a consult line into a result and, for contingency forms, replaces parts of it with the
// registration outcome. descricaoForma is compared literally, so FS-DA and FSDA are two different
// cases.
TRetornoManager TF_eDoc_Nativo::interpretarRetornoManagerNFCe(const QString &chave, const QString &retorno,
                                                              const QString &descricaoForma, TTipoEnvioNFCe TipoEnvio,
                                                              double idCupom) {
  TRetornoManager resultado;
  try {
    const QString r = retorno.toUpper();
    bool registrada = false;
    // Each form has its own proof of registration. FS-DA needs both REGISTRADA and 999, so a reply
    // with the word alone leaves registrada false and the server's fields as read. DPEC needs
    // three marks, OFFLINE one, and the last two names are accepted without a look at the reply.
    if (descricaoForma == "FS-DA") registrada = r.contains("REGISTRADA") && r.contains("999");
    else if (descricaoForma == "DPEC") registrada = r.contains("DPEC") && r.contains("124") && r.contains("RECEBIDO");
    else if (descricaoForma == "OFFLINE") registrada = r.contains("REGISTRADA");
    else if (descricaoForma == "FSDA" || descricaoForma == "Contingencia Offline") registrada = true;
    TRetornoManager lido;
    lerRetornoManager(retorno, lido);
    resultado.id_documento = idCupom;
    // Copies the listed members; one that is not listed, such as protocoloCancelamento, stays at
    // its default. A new field read from the reply has to be added here to reach the callers.
    for (auto campo : {&TRetornoManager::protocolo, &TRetornoManager::chaveAcesso, &TRetornoManager::digitoChaveAcesso,
                       &TRetornoManager::codigoRetorno, &TRetornoManager::descricaoRetorno, &TRetornoManager::situacao,
                       &TRetornoManager::descricaoSituacao, &TRetornoManager::eMailEnviado,
                       &TRetornoManager::destinatariosEmail, &TRetornoManager::descricaoFormaEmissao,
                       &TRetornoManager::dataCancelamento, &TRetornoManager::dataAutorizacao,
                       &TRetornoManager::serie_documento, &TRetornoManager::numero_documento,
                       &TRetornoManager::xmlDestinatario})
      resultado.*campo = lido.*campo;
    if (resultado.chaveAcesso.isEmpty()) resultado.chaveAcesso = chave;
    if (registrada) {
      if (descricaoForma == "FS-DA") {
        resultado.codigoRetorno = "999";
      } else if (descricaoForma == "DPEC") {
        resultado.codigoRetorno = "124";
      } else if (descricaoForma == "OFFLINE") {
        // R is what lets the senders treat an offline document as accepted and print it, as long
        // as the form code is not 1.
        resultado.situacao = "R";
        resultado.descricaoSituacao = "Em Digitação";
      } else if (resultado.situacao != "REGISTRADA") {
        // Under FSDA an ENVIADA reply becomes P, while REGISTRADA is kept and remains one of the
        // situations the senders print.
        resultado.situacao = "P";
        resultado.descricaoSituacao = "Processamento";
      }
      resultado.descricaoRetorno =
          (TipoEnvio == TeNFE ? "NFe emitida em Contingência " : "NFCe emitida em Contingência ") + descricaoForma;
      resultado.descricaoFormaEmissao = descricaoForma;
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r" +
                    QString::fromUtf8(E.what()));
  }
  return resultado;
}

void TF_eDoc_Nativo::TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom) {
  const QString r = retorno.toUpper();
  // A late issue time and the stand-by exception are the two replies that end the offline
  // resolution by clearing the flag; after other replies the coupon keeps it. The reply is put in
  // capitals first, so its case does not matter.
  if (!r.contains("DATA-HORA DE EMISSAO ATRASADA") && !r.contains("ESPDMANNFCESTANDBYEXCEPTION")) return;
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("UPDATE KOVRA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0"
                   " WHERE RESOLVER_CONTINGENCIA_OFFLINE = 1 AND ID_CUPOM = :ID_CUPOM");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.ExecSQL();
}

void TF_eDoc_Nativo::GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ,
                                           double id_cupom) {
  // Unlike the stored lot text, a failure here is raised. In the senders that happens before the
  // situation is updated, so the coupon stays in P and their handler reports the error.
  try {
    TQuery q;
    q.SetDatabase(ConexaoPDV(tcDBE));
    q.SQL()->SetText("UPDATE KOVRA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ"
                     " WHERE ID_CUPOM = :ID_CUPOM");
    q.ParamByName("XML_SEFAZ")->SetAsMemo(extrairXMLRetorno(XMLEnvio_RetornadoSEFAZ));
    q.ParamByName("RETORNO_SEFAZ")->SetAsMemo(RetornoSEFAZ);
    q.ParamByName("ID_CUPOM")->SetAsFloat(id_cupom);
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::setarCupomCancelado(const QString &dataCancelamento, const QString &motivo,
                                         const QString &usuario, double idCupom) {
  // Without commit: the caller's transaction on the point-of-sale connection decides what stays.
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  // Both updates go as one block, so an error in the second undoes the first as well. Payments are
  // marked as not sent if an active payment form with SEFAZ code 05 exists. The cancellation date
  // must arrive as day, month, four-digit year and 24-hour time to fit the TO_DATE mask.
  q.SQL()->SetText(
      "BEGIN\n"
      "  UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'C',"
      " CANCELAMENTO_DATA = TO_DATE(:CANCELAMENTO_DATA, 'DD/MM/YYYY HH24:MI:ss'),"
      " CANCELAMENTO_MOTIVO = :CANCELAMENTO_MOTIVO, CANCELAMENTO_USER = :CANCELAMENTO_USER,"
      " SITUACAO_WS_OFFLINE = 'P' WHERE ID_CUPOM = :ID_CUPOM;\n"
      "  UPDATE KOVRA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0 WHERE ID_CUPOM = :ID_CUPOM"
      " AND EXISTS (SELECT 1 FROM KOVRA_PDV.FORMA_PAGAMENTO F WHERE F.ATIVO = 1"
      " AND F.CODIGO_FORMA_PGTO_SEFAZ = '05');\n"
      "END;");
  q.ParamByName("CANCELAMENTO_DATA")->SetAsString(dataCancelamento);
  q.ParamByName("CANCELAMENTO_MOTIVO")->SetAsString(motivo);
  q.ParamByName("CANCELAMENTO_USER")->SetAsString(usuario);
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  try {
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

// Moves the issue date to now just within the same month and before authorisation. A coupon issued
// on the 31st and sent on the 1st keeps its date: the year and month are part of the access key,
// and a new month would no longer match it.
void TF_eDoc_Nativo::atualizarDataEmissaoCupom(double idCupom) {
  executaCupom("UPDATE KOVRA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE WHERE ID_CUPOM = :ID_CUPOM"
               " AND TO_CHAR(DATA_EMISSAO, 'MMYYYY') = TO_CHAR(SYSDATE, 'MMYYYY') AND DATA_AUTORIZACAO IS NULL",
               [&](TQuery &q) { q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom); });
}

QString TF_eDoc_Nativo::retornaDescricaoSituacaoCupom(const QString &situacao) {
  QString descricao;
  try {
    TQuery q;
    q.SetDatabase(ConexaoPDV(tcDBE));
    q.SQL()->SetText("SELECT SUBSTR(KOVRA_PDV.DESCRICAO_SITUACAO(:SITUACAO),1,100) DESCRICAO_SITUACAO FROM DUAL");
    q.ParamByName("SITUACAO")->SetAsString(situacao);
    q.Open();
    descricao = q.Fields(0)->AsString();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // A failed look-up is shown as a warning and yields empty text, so a missing description does
    // not stop the caller.
    MessageDlg("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + QString::fromUtf8(E.what()), mtWarning,
               {mbOK}, 0);
  }
  return descricao;
}

namespace {
// First field, second field and the rest of a short reply; a missing delimiter leaves the rest whole.
void TresCampos(const QString &retorno, const QString &d, QString &primeiro, QString &segundo, QString &resto) {
  // With delimiter "|", the text "135|100|Autorizado|x" gives "135", "100" and "Autorizado|x", and
  // "100|Erro" gives "100", empty text and "Erro". Text without a delimiter goes whole to resto,
  // so a bare error message survives as the description.
  QString texto = retorno;
  const auto corta = [&] {
    const qsizetype i = d.isEmpty() ? -1 : texto.indexOf(d);
    if (i < 0) return QString();
    const QString campo = texto.left(i);
    texto.remove(0, i + d.size());
    return campo;
  };
  primeiro = corta();
  segundo = corta();
  resto = texto;
}
}  // namespace

TRetornoManager TF_eDoc_Nativo::lerRetornoCancelamentoManager(const QString &retorno) const {
  TRetornoManager r;
  // The first field of a cancellation reply is the cancellation protocol and gets a member of its
  // own; lerRetornoSimplesManager puts the same position into protocolo.
  TresCampos(retorno, delimitador, r.protocoloCancelamento, r.codigoRetorno, r.descricaoRetorno);
  return r;
}

void TF_eDoc_Nativo::lerRetornoSimplesManager(const QString &retorno, TRetornoManager &resultado) const {
  TresCampos(retorno, delimitador, resultado.protocolo, resultado.codigoRetorno, resultado.descricaoRetorno);
}

void TF_eDoc_Nativo::verificaRejeicaoManager(const QString &retorno) const {
  // EXCEPTION is matched in capitals, the rejection words in either case, and code 102 between
  // literal bars whatever delimitador is.
  if (!(retorno.contains("EXCEPTION") || retorno.contains("REJEICAO", Qt::CaseInsensitive) ||
        retorno.contains("Rejeição", Qt::CaseInsensitive) || retorno.contains("|102|")))
    return;
  QString resto = retorno;
  // Drops up to two leading fields so that the message starts at the description: with delimiter
  // "|", the reply "7|102|Rejeicao: x" throws "Rejeicao: x". A reply with fewer delimiters keeps
  // its last part.
  for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
    const qsizetype d = resto.indexOf(delimitador);
    if (d < 0) break;
    resto.remove(0, d + delimitador.size());
  }
  throw Exception(resto);
}

// ---- CF-e SAT, look-ups and the return log ------------------------------------------------

void TF_eDoc_Nativo::ReenviarCFe(TRichEdit *mmFita, const TFormaEmissao &forma, TTipoEnvioNFCe, const QString &UserName,
                                 double idCupom, bool &resultado) {
  resultado = false;
  criarConsultasNFCe();
  // The coupon is first checked at the SAT, with callbacks to log and to put it back in D. Q_NFCe
  // is handed over as a query object, which is why the queries are created beforehand.
  resultado = CFeResolvidoNoSAT(idCupom, ConexaoPDV(FtipoConexao), Q_NFCe,
                                {[&](const QString &t) { RegistrarLogNFCe(t, mmFita, idCupom); },
                                 [this](double id) { setarCupomDigitacao(id); }});
  if (resultado) return;
  // Sent again: its outcome is on the tape and the coupon (resultado stays false).
  EnviarCFeSAT(mmFita, forma, TeCFE, UserName, idCupom);
}

void TF_eDoc_Nativo::CancelarCFe(const QString &chave, const QString &Justificativa, TTipoEnvioNFCe, const QString &UserName,
                                 TRichEdit *mmFita, double idCupom) {
  // cancelarCupom receives the SAT step as a callback, so the TSAT object exists just during that
  // step. The SAT gets a fixed text while Justificativa goes to cancelarCupom, and motivo is
  // replaced by the description the SAT returns.
  cancelarCupom(idCupom, mmFita, "CFe", "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!",
                Justificativa, UserName, [&](QString &motivo) {
                  TSAT sat(idCupom, ConexaoPDV(FtipoConexao));
                  const TRetornoManager resultado = sat.CancelarCFESAT(chave, "Cancelamento da CFe.");
                  motivo = resultado.descricaoRetorno;
                  return resultado;
                });
}

double TF_eDoc_Nativo::retornaCategoriaCupom(double idCupom) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM");
  q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields(0)->AsFloat();
}

namespace {
QString CampoCategoria(TDatabase *db, const char *coluna, double categoria) {
  TQuery q;
  q.SetDatabase(db);
  // The column name is placed in the text because SQL cannot bind identifiers; it must remain a
  // literal chosen in code, as in the two callers below. The category value is bound.
  q.SQL()->SetText(QString("SELECT %1 FROM KOVRA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA")
                       .arg(coluna));
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}
}  // namespace

QString TF_eDoc_Nativo::retornaCNPJIntermediadorCategoriaPDV(double categoria) {
  return CampoCategoria(ConexaoPDV(tcDBE), "CNPJ_INTERMEDIADOR", categoria);
}

QString TF_eDoc_Nativo::retornaPerfilIntermediadorCategoriaPDV(double categoria) {
  return CampoCategoria(ConexaoPDV(tcDBE), "IDENTIFICACAO_PERFIL", categoria);
}

// Situation B is neither D nor P, so validarEnvioCupom refuses both sending and resolving the
// coupon until its situation changes.
void TF_eDoc_Nativo::setarSituacaoCupomNaoTransmitido(double idCupom) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :ID_CUPOM",
                 [&](TQuery &q) { q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom); });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao setar a situação da NFCe para Não Transmitido\r" + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs) {
  RegistraLogRetornoEdoc(form, action, obs);
}
