// Point-of-sale coupons sent as NFC-e (or as NF-e): the lot text, the send, the consult
// after it and the coupon's situation.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_CupomTX2.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_RetornoCupom.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString Tracos = "----------------------------------------";

// With SEQUENCIAL_PDV 0 the EXISTS is bypassed; otherwise the terminal must belong to the company
// or no row comes back, and setarParametrosEDocNFCe then leaves the manager as it was. The NVL
// defaults supply emission type 9 and a standard reason where those columns are null.
const char *const SQLParametrosNFCe =
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,"
    " KOVRA.SEGREDO('kovra_pdv.parametros.edoc_senha', P.CODIGO_EMPRESA) EDOC_SENHA, P.EDOC_SERIE_SCAN,"
    " P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,"
    " KOVRA.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, P.NFCE_IMPRESSORA, P.FORMA_IMPRESSAO, P.SERIE_NOTA,"
    " P.SERIE_NFE, P.CONTINGENCIA_FORMA, NVL(P.TIPO_EMISSAO_CONTINGENCIA, 9) TIPO_EMISSAO_CONTINGENCIA,"
    " NVL(P.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')"
    " CONTINGENCIA_MOTIVO"
    " FROM KOVRA_PDV.PARAMETROS P, KOVRA_FIS.EMPRESA E"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    " AND (:SEQUENCIAL_PDV = 0 OR EXISTS (SELECT 1 FROM KOVRA_PDV.PDV D WHERE D.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " AND D.SEQUENCIAL_PDV = :SEQUENCIAL_PDV))";

// The order counts: chave stands second, and the senders read field 2 of the reply line as the
// access key.
const char *const SQLCampos =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";

}  // namespace

QStringList TF_eDoc_Nativo::consultasTX2NFCe() { return ConsultasTX2Cupom(); }

void TF_eDoc_Nativo::criarConsultasNFCe() {
  // Q_NFCe stands for all three queries, which are created together and owned by this object. They
  // stay bound to the point-of-sale connection because ConexaoPDV reopens the same connection
  // object instead of replacing it.
  if (Q_NFCe) return;
  const auto nova = [this](const char *nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabase(ConexaoPDV(tcDBE));
    q->SQL()->SetText(sql);
    return q;
  };
  Q_Parametros_NFCe_DBE = nova("Q_Parametros_NFCe_DBE", SQLParametrosNFCe);
  Q_NFCe = nova("Q_NFCe",
                "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE"
                " FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  Q_Cancelamento_NFCe = nova("Q_Cancelamento_NFCe",
                             "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                             " CHAVE_ACESSO, ID_CUPOM FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
}

QString TF_eDoc_Nativo::caminhoNFCe(TTipoEnvioNFCe TipoEnvio) const {
  return TipoEnvio == TeNFE ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
}

// Sets the format for text added from now on, so callers choose the colour before an entry and go
// back to black afterwards. Black also removes the bold that the other colours switch on.
void TF_eDoc_Nativo::corFita(TRichEdit *mmFita, TColor cor) {
  if (!mmFita) return;
  mmFita->SelAttributes()->SetColor(cor);
  mmFita->SelAttributes()->SetStyle(cor == clBlack ? 0 : fsBold);
}

void TF_eDoc_Nativo::executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros) {
  ExecutaNoPDV(ConexaoPDV(tcDBE), sql, parametros);
}

// ---- Sending -----------------------------------------------------------------------------

bool TF_eDoc_Nativo::EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                TTipoEnvioNFCe TipoEnvio) {
  criarConsultasNFCe();
  const auto reabre = [&] {
    Q_NFCe->Close();
    Q_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
    Q_NFCe->Open();
  };
  reabre();
  if (Q_NFCe->IsEmpty()) return false;
  // The form chosen for this send is stored on the coupon, unless ID_TRANSMITIDO shows it as
  // transmitted already.
  if (Q_NFCe->FieldByName("TIPO_EMISSAO_NFCE")->AsInteger() != FormaEmissaoSelecionada.codigo)
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :TIPO WHERE ID_CUPOM = :ID_CUPOM"
                 " AND NVL(ID_TRANSMITIDO, 0) = 0",
                 [&](TQuery &q) {
                   q.ParamByName("TIPO")->SetAsInteger(FormaEmissaoSelecionada.codigo);
                   q.ParamByName("ID_CUPOM")->SetAsFloat(idCupom);
                 });
  atualizarDataEmissaoCupom(idCupom);
  if (!validarEnvioCupom(Q_NFCe->FieldByName("SITUACAO")->AsString(), "E", FormaEmissaoSelecionada)) return false;
  TRetornoManager resultado;
  if (TipoEnvio == TeNFE)
    resultado = enviarCupomComoNFe(mmFita, FormaEmissaoSelecionada, TipoEnvio, idCupom);
  else if (TipoEnvio == teNFCE)
    resultado = enviarNFCeManager(idCupom, mmFita, FormaEmissaoSelecionada);
  // The senders return ordinary errors as text in descricaoRetorno rather than throwing, so the
  // text is what has to be examined here.
  if (resultado.descricaoRetorno.contains("Exception")) return false;
  // atualizarSituacaoCupom writes the outcome to the database, not to this dataset, so the row
  // must be read again before it is judged.
  reabre();
  const QString situacao = Q_NFCe->FieldByName("SITUACAO")->AsString();
  if (situacao == "A" || situacao == "G") return true;
  // A coupon that is neither authorised nor denied still counts as sent in a contingency form:
  // situation P returns true with form code 9 and false with code 1.
  return FormaEmissaoSelecionada.codigo != 1;
}

// Q_NFCe must already be open on this coupon and the parameter query loaded, since both are used
// without being opened here. EAbort passes through to the caller; other errors come back in
// descricaoRetorno, with the coupon left in the situation it had reached.
TRetornoManager TF_eDoc_Nativo::enviarNFCeManager(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma) {
  criarConsultasNFCe();
  TRetornoManager resultado;
  const auto fita = [&](const QString &texto) { RegistrarLogNFCe(texto, mmFita, idCupom); };
  try {
    QString numeracao;
    retornaNumeroAutomatico("NFCE", numeracao);
    // Refused before a lot number is drawn or the coupon's situation changes, so the coupon can
    // still be sent once the server's automatic numbering is off.
    if (numeracao == "1")
      throw Exception("Atenção! Operação não permitida!\r    O ducumento NFC-e está com numeração\r"
                      "      automática ativa no ManagerEdoc.");
    TNFCe nfce;
    nfce.id_NFCe = idCupom;
    nfce.TipoEnvio = teNFCE;
    QStringList lote{"Formato=tx2", "NumLote=" + QString::number(GerarNFCeNumeroLote(teNFCE), 'f', 0)};
    fita("");
    fita(Tracos);
    fita("Início do Envio da NFCe a SEFAZ");
    fita(" ");
    // Marked P before the post: if the program stops while waiting, the coupon is found in
    // processing, and validarEnvioCupom lets it be resolved but not sent a second time.
    setarCupomProcessamento(idCupom);
    gerarTX2NFCe(nfce);
    lote << nfce.NFCe;
    const QString chaveAtual = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
    // A key issued offline (emission type 9) sent in another form tells the server to ignore its mode.
    if (chaveAtual.length() >= 35 && chaveAtual.at(34) == '9' && QString::number(forma.codigo) != "9")
      lote << "ignorarmodo=true";
    // The full lot, header lines included, replaces the bare document so that TXT2 receives the
    // same text that is posted. It is stored first, so a failed request does not lose it.
    nfce.NFCe = lote;
    gravarTX2Cupom(nfce);
    fita("   Enviando arquivo...");
    fita("   Aguardando retorno da SEFAZ...");
    const QString envio =
        ManagerNFCe.Post("/ManagerAPIWeb/nfce/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))});
    // The outcome is taken from this consult, not from the reply to the post. In descending handle
    // order the newest record for the key comes first, and the line taken below is that one.
    const QString consulta = ManagerNFCe.Get("/ManagerAPIWeb/nfce/consulta?&Campos=" + QString(SQLCampos) +
                                             "&Visao=TspdNFCe&Filtro=chave=" + chaveAtual + "&Ordem=handle%20desc");
    const QString linha = consulta.section(QRegularExpression("[\r\n]+"), 0, 0);
    const QString chave = TConexaoManagerEdoc::CampoDelimitado(linha, delimitador, 2);
    fita("   Processando retorno da SEFAZ...");
    resultado = interpretarRetornoManagerNFCe(chave, linha, forma.descricao, teNFCE, idCupom);
    GravarXMLRetornoSefaz(resultado.xmlDestinatario, linha, idCupom);
    // The situation is stored before validaException looks at the send reply, because an exception
    // there skips the rest of the block and the coupon would be left in P.
    atualizarSituacaoCupom(resultado, mmFita, teNFCE);
    if (resultado.situacao != "A") validaException(envio);
    if (resultado.situacao == "A") {
      corFita(mmFita, clGreen);
      fita("   Autorizado o uso da NFCe");
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), chave, teNFCE, "I");
    } else if (forma.codigo != 1 && QStringList{"R", "ENVIADA", "REGISTRADA"}.contains(resultado.situacao)) {
      // In contingency a registered or sent document is a success too and is printed. An OFFLINE
      // reply containing REGISTRADA, for instance, was turned into situation R by
      // interpretarRetornoManagerNFCe.
      corFita(mmFita, clGreen);
      fita("   " + resultado.descricaoRetorno);
      ImprimirNFe_NFCeManagerEdoc(QString::number(idCupom, 'f', 0), chave, teNFCE, "I");
    } else {
      corFita(mmFita, clRed);
      fita("   " + resultado.descricaoRetorno);
    }
  } catch (const EAbort &) {
    corFita(mmFita, clBlack);
    throw;
  } catch (const std::exception &E) {
    const QString mensagem = QString::fromUtf8(E.what());
    // Writing the tape may touch the database and fail as well; that second error is dropped so
    // the first one reaches the caller.
    try {
      corFita(mmFita, clRed);
      fita("   " + mensagem);
    } catch (const std::exception &) {
    }
    resultado.descricaoRetorno = mensagem;
    exceptionStandBy = mensagem.toUpper().contains("ESPDMANNFCESTANDBYEXCEPTION");
  }
  corFita(mmFita, clBlack);
  fita(" ");
  fita("Término do Envio da NFCe a SEFAZ");
  fita(Tracos);
  return resultado;
}

void TF_eDoc_Nativo::gerarTX2NFCe(TNFCe &rNFCe) {
  // The environment comes from the label on screen, then from the service status, and falls back
  // to P. The status request is made just when the label is blank.
  QString ambiente = lblAmbiente->Caption().trimmed();
  if (ambiente.isEmpty()) {
    const TStatusNFCe status = ValidarStatusNFCe(ManagerNFCe.Get(caminhoNFCe(rNFCe.TipoEnvio) + "status"));
    ambiente = status.Ambiente;
  }
  if (ambiente.isEmpty()) ambiente = "P";
  TDatabase *db = ConexaoPDV(tcDBE);
  TQuery cst900;
  cst900.SetDatabase(db);
  cst900.SQL()->SetText("SELECT COUNT(*) FROM KOVRA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = :P_ID_CUPOM AND I.ICMS_CST = '900'");
  cst900.ParamByName("P_ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
  cst900.Open();
  TCupomTX2 c;
  c.IdCupom = rNFCe.id_NFCe;
  c.NFCe = rNFCe.TipoEnvio == teNFCE;
  c.NFe = rNFCe.TipoEnvio == TeNFE;
  c.Ambiente = ambiente;
  // A flag, not the count: three items with CST 900 give 1, none gives 0.
  c.ExisteCST900 = cst900.Fields(0)->AsInteger() > 0 ? 1 : 0;
  c.Conexao = db;
  c.ConexaoCategoria = db;
  c.Parametros = Q_Parametros_NFCe_DBE;
  c.Campos = [](QStringList &tx2, TQuery *q) { escreverCamposTX2(tx2, q); };
  // The callback holds references to locals of this method, so c must not be kept beyond the
  // IncluiTX2Cupom call below. Coupon id 0 keeps the warning on the progress tape and off the
  // coupon's log.
  c.RecusaMeiosPagamento = [&](const QDateTime &vigencia) {
    RichProgresso->SelAttributes()->SetColor(clRed);
    RichProgresso->SelAttributes()->SetStyle(fsBold);
    RegistrarLogNFCe("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
                         vigencia.toString("dd/MM/yyyy") + " para o ambiente de " + ambiente + ".",
                     RichProgresso, 0);
    RichProgresso->SelAttributes()->SetColor(clBlack);
    RichProgresso->SelAttributes()->SetStyle(0);
  };
  // The coupon's NF-e is a model 55; the items are read for production (no homologation
  // description); the payments also name who paid and who received a card payment.
  c.ModeloNFe = "55";
  c.AvisoHomologacaoItem = false;
  c.PagadorRecebedor = true;
  rNFCe.chave_acesso = IncluiTX2Cupom(rNFCe.NFCe, c);
}

void TF_eDoc_Nativo::escreverCamposTX2(QStringList &tx2, TDataSet *q) { incluirCamposTX2(tx2, q); }

void TF_eDoc_Nativo::gravarTX2Cupom(const TNFCe &rNFCe) {
  // Keeping the text is secondary to the send: a failure other than EAbort is swallowed and the
  // send carries on.
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID_CUPOM", [&](TQuery &q) {
      q.ParamByName("TXT2")->SetAsMemo(rNFCe.NFCe.join("\r\n"));
      q.ParamByName("ID_CUPOM")->SetAsFloat(rNFCe.id_NFCe);
    });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
}

// ---- Consult and the coupon's situation ------------------------------------------------

void TF_eDoc_Nativo::consultarNFCeManager(double idCupom, const QString &chave, TTipoEnvioNFCe TipoEnvio,
                                          TRetornoManager &resultado) {
  const QString retorno = ManagerNFCe.Get(caminhoNFCe(TipoEnvio) + "consulta?limite=1&Campos=" + QString(SQLCampos) +
                                          "&Visao=" + (TipoEnvio == TeNFE ? "TspdNFe" : "TspdNFCe") +
                                          "&Filtro=chave=" + chave);
  // ReenviarNFCe reuses the same structure for a second consult, so it is reset first; otherwise
  // values missing from the new reply could keep their old content. The reset also clears the
  // coupon id, which is why it is set again.
  resultado = TRetornoManager();
  lerRetornoManager(retorno.section(QRegularExpression("[\r\n]+"), 0, 0), resultado);
  resultado.id_documento = idCupom;
  DescreveAutorizacaoCupom(resultado, TipoEnvio == TeNFE);
}

void TF_eDoc_Nativo::atualizarSituacaoCupom(const TRetornoManager &resultado, TRichEdit *mmFita,
                                            TTipoEnvioNFCe TipoEnvio) {
  using F = TF_eDoc_Nativo;
  // The handlers are given by position: authorised, denied, processing, typing, discard. The
  // middle three methods share one signature, so swapping them would still compile and write the
  // wrong situation.
  AplicaRetornoCupom(
      resultado, {std::bind_front(&F::setarCupomAutorizado, this), std::bind_front(&F::setarCupomDenegado, this),
                  std::bind_front(&F::setarCupomProcessamento, this), std::bind_front(&F::setarCupomDigitacao, this),
                  [&](const TRetornoManager &r) { DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, TipoEnvio); }});
}

void TF_eDoc_Nativo::setarCupomAutorizado(const TRetornoManager &resultado) {
  try {
    // When FORMAT_DATE_PDV gives null the current time is used. An empty key leaves the stored key
    // in place, because Oracle treats empty text as null.
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                 " DATA_AUTORIZACAO = NVL(KOVRA_PDV.FORMAT_DATE_PDV(:DATA_AUTORIZACAO), CURRENT_TIMESTAMP),"
                 " CHAVE_ACESSO = NVL(:CHAVE_ACESSO, CHAVE_ACESSO) WHERE ID_CUPOM = :ID_CUPOM",
                 [&](TQuery &q) {
                   q.ParamByName("PROTOCOLO")->SetAsString(resultado.protocolo);
                   q.ParamByName("DATA_AUTORIZACAO")->SetAsString(resultado.dataAutorizacao.trimmed());
                   q.ParamByName("CHAVE_ACESSO")->SetAsString(resultado.chaveAcesso);
                   q.ParamByName("ID_CUPOM")->SetAsFloat(resultado.id_documento);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::setarCupomDenegado(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "G");
}
void TF_eDoc_Nativo::setarCupomDigitacao(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "D");
}
void TF_eDoc_Nativo::setarCupomProcessamento(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc_Nativo::executaCupom, this), idCupom, "P");
}

// ---- Service status ----------------------------------------------------------------------

TF_eDoc_Nativo::TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFCe(TRichEdit *mmFita) {
  try {
    RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
    const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfce/status");
    // Validated before it is logged, so a reply that makes the check throw does not appear on the
    // tape.
    const TStatusNFCe status = ValidarStatusNFCe(retorno);
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
    return status;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
}

TF_eDoc_Nativo::TStatusNFCe TF_eDoc_Nativo::ConsultarStatusNFe(TRichEdit *mmFita) {
  TStatusNFCe status;
  try {
    const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/nfe/status");
    const int vencido = int(retorno.toUpper().indexOf("CERTIFICADO VENCIDO EM"));
    if (vencido >= 0) {
      // The caption takes at most 43 characters from the mark, which itself uses 22, leaving 21
      // for what follows. The status returned is still empty, so the caller gets no exception for
      // an expired certificate.
      lblInfoCertificado->SetCaption("Atenção! " + retorno.mid(vencido, 43));
      pnlVerificaCertificado->SetVisible(true);
      return status;
    }
    validaException(retorno);
    ValidarStatusNFeParametros(retorno, status);
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
  return status;
}
