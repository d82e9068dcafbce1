// The point of sale's watch on the document manager (service status and mode of the NFC-e
// and NF-e), the emission type of the terminals and its log, the contingency reasons and the
// CF-e SAT operations of the point of sale.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_SAT.h"
#include "U_eDoc.h"
#include "U_eDoc_CupomPDV.h"

#include <QUrl>

namespace {
// Puts three jobs of the point of sale behind TF_eDoc: asking the document manager for status or
// changing its mode, writing the emission type to the terminals with its log, and sending,
// resending or cancelling coupons through the SAT. Manager calls go through Manager.Get. The SAT
// methods share the queries that criarConsultasNFCe prepares, work on the connection chosen by
// FtipoConexao and report through RegistrarLogNFCe. A resend falls through to EnviarCFeSAT only
// when the coupon is not already resolved. A cancellation is committed only after the SAT answers
// "C". EAbort passes through the handlers unchanged, so a silent abort stays silent.
const QString Tracos = "----------------------------------------";
QString Texto(const std::exception &E) { return QString::fromUtf8(E.what()); }
}  // namespace

// ---- Service status and mode -------------------------------------------------------------

bool TF_eDoc::verificarManagerAtivoNFCe() {
  // The mode address without a parameter serves as a probe: a reply that ErroRetorno does not
  // class as an error counts as active.
  return !TConexaoManagerEdoc::ErroRetorno(Manager.Get("/ManagerAPIWeb/nfce/modo"));
}

// The reply goes back as received, with no validation here, so the caller must interpret it.
QString TF_eDoc::ConsultaFormaEmissaoNFCE() { return Manager.Get("/ManagerAPIWeb/nfce/modo?GetConfig=1"); }

QString TF_eDoc::ConsultaFormaEmissaoNFE() { return Manager.Get("/ManagerAPIWeb/nfe/modo?GetConfig=1"); }

// The leading :: reaches the free function of the same name, which fills the copy held here.
// Without it the call would find this very overload and recurse without end.
TF_eDoc::TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString &retorno, TStatusNFCe status) {
  ::ValidarStatusNFeParametros(retorno, status);
  return status;
}

TF_eDoc::TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString &retorno) {
  return ValidarStatusNFeParametros(retorno, TStatusNFCe());
}

// With an expired certificate the warning goes to the screen and the caller gets a default status,
// since the reply is neither validated nor parsed.
TF_eDoc::TStatusNFCe TF_eDoc::ConsultarStatusNFe(TRichEdit *mmFita) {
  TStatusNFCe status;
  try {
    const QString retorno = Manager.Get("/ManagerAPIWeb/nfe/status");
    const qsizetype vencido = retorno.toUpper().indexOf("CERTIFICADO VENCIDO EM");
    if (vencido >= 0) {
      // The 43 characters start at the phrase itself: "CERTIFICADO VENCIDO EM" takes 22, which
      // leaves 21 for the date text after it. A shorter reply is simply cut at its end.
      lblStatusComunicacao->SetCaption("Atenção! " + retorno.mid(vencido, 43));
      pnlStatusComunicacaoManager->SetVisible(true);
    } else {
      validaException(retorno);
      status = ValidarStatusNFeParametros(retorno, status);
    }
    // Both branches are logged; 0 stands where the SAT methods pass a coupon id.
    RegistrarLogNFCe("   " + retorno, mmFita, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Texto(E));
  }
  return status;
}

// Same request as ConsultarStatusNFe without screen or log. The expired-certificate reply skips
// validation on purpose, so that its text reaches the caller instead of an exception.
QString TF_eDoc::ConsultarStatusNFeParametros() {
  QString retorno;
  try {
    retorno = Manager.Get("/ManagerAPIWeb/nfe/status");
    if (!retorno.toUpper().contains("CERTIFICADO VENCIDO EM")) validaException(retorno);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Texto(E));
  }
  return retorno;
}

// Translates the emission code into the manager's own value: "5" goes out as FSDA and "9" as 10. A
// failure ends in a dialog and is not passed on to the caller.
void TF_eDoc::SetarModoManagerNFCe(const QString &modo) {
  try {
    const QString enviado = modo == "1" ? "1" : modo == "5" ? "FSDA" : modo == "9" ? "10" : QString();
    Manager.Get("/ManagerAPIWeb/nfce/modo?modo=" + URLEncode(enviado));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + Texto(E), mtError, {mbOK}, 0);
  }
}

void TF_eDoc::AlterarModoNFeParametros(const QString &modo) {
  if (modo.isEmpty()) return;
  try {
    // Only the exact spelling "FS-DA" loses its hyphen for the manager; the dialog below still
    // shows it as given.
    Manager.Get("/ManagerAPIWeb/nfe/modo?Modo=" + URLEncode(modo == "FS-DA" ? QString("FSDA") : modo));
    MessageDlg(modo.toUpper() == "NORMAL" ? "Modo de Emissão alterado com sucesso para " + modo
                                          : "Modo de Emissão alterado com sucesso para Contingência " + modo + "\r",
               mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + Texto(E), mtError, {mbOK}, 0);
  }
}

// ---- Emission type of the terminals ------------------------------------------------------

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                      const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia) {
  // The reason is bound, never pasted into the statement.
  TQuery q;
  q.SetDatabase(ConexaoPDV(TipoConexao));
  // The block changes every active terminal of the company and commits by itself, so work already
  // pending on this connection is committed with it.
  q.SQL()->SetText("BEGIN\n"
                   "  UPDATE KOVRA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
                   " CONTINGENCIA_DATA = KOVRA_PDV.FORMAT_DATE_PDV(:CONTINGENCIA_DATA),"
                   " CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO"
                   " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1;\n"
                   "  COMMIT;\n"
                   "END;");
  q.ParamByName("TIPO_EMISSAO")->SetAsString(TipoEmissao);
  // 30/12/1899 is the zero of Delphi dates and means "no date", so it is stored as NULL like an
  // invalid one. A real date travels as text, such as 05/03/2024 14:30:00, for FORMAT_DATE_PDV to
  // convert.
  if (!Data_Contingencia.isValid() || Data_Contingencia <= QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
    q.ParamByName("CONTINGENCIA_DATA")->Clear();
  else
    q.ParamByName("CONTINGENCIA_DATA")->SetAsString(Data_Contingencia.toString("dd/MM/yyyy HH:mm:ss"));
  q.ParamByName("CONTINGENCIA_MOTIVO")->SetAsString(Motivo_Contingencia);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(Codigo_Empresa);
  q.ExecSQL();
}

void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                   const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                                   TTipoConexao TipoConexao) {
  // Each row takes its own id from the sequence; the texts are bound.
  TQuery q;
  q.SetDatabase(ConexaoPDV(TipoConexao));
  // Writes one row for each active ONLINE terminal of the company. If terminal 3 changes with
  // reason "Sem internet", its own row keeps that text, while terminal 4 gets "Tipo Emissão
  // Alterado pelo PDV:  3 Motivo: Sem internet", cut at 256 characters. The date comes from the
  // terminal's stored contingency date, so that must be updated before this runs.
  q.SQL()->SetText(
      "BEGIN\n"
      "  INSERT INTO KOVRA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
      " TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
      " SELECT KOVRA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, CURRENT_TIMESTAMP),"
      " CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN SUBSTR(:MOTIVO, 1, 256)"
      " ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :PDV_TEXTO || ' Motivo: ' || :MOTIVO, 1, 256) END,"
      " :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA"
      " FROM KOVRA_PDV.PDV P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVO = 1"
      " AND P.MODO_INTEGRACAO = 'ONLINE';\n"
      "  COMMIT;\n"
      "END;");
  q.ParamByName("SEQUENCIAL_PDV")->SetAsFloat(SequencialPDV);
  // Format 'f' with no decimals keeps large numbers whole: the default would turn 1234567 into
  // 1.23457e+06.
  q.ParamByName("PDV_TEXTO")->SetAsString(QString::number(SequencialPDV, 'f', 0));
  q.ParamByName("MOTIVO")->SetAsString(Motivo);
  q.ParamByName("TIPO_EMISSAO")->SetAsString(QString::number(TipoEmissao, 'f', 0));
  q.ParamByName("USUARIO")->SetAsString(Usuario);
  q.ParamByName("ID_USUARIO")->SetAsFloat(IdUsuario);
  q.ParamByName("CONTINGENCIA_FORMA")->SetAsString(ContingenciaForma);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q.ExecSQL();
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox *Combo) {
  criarConsultasNFCe();
  if (!Q_Parametros_NFCe_DBE->Active()) Q_Parametros_NFCe_DBE->Open();
  // Blank pieces are dropped: "A; B;;" adds "A" and "B" after whatever the list already holds.
  for (const QString &motivo : Q_Parametros_NFCe_DBE->FieldByName("edoc_motivos_contingencia")->AsString().split(';'))
    if (!motivo.trimmed().isEmpty()) Combo->Items()->Add(motivo.trimmed());
  Combo->SetItemIndex(-1);
}

// ---- CF-e SAT ------------------------------------------------------------------------------

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                                     TTipoEnvioNFCe) {
  // Ordinary errors do not leave this method: they come back in descricaoRetorno, without the "A"
  // that ReenviarCFe tests for.
  TRetornoManager resultado;
  const auto log = [&](const QString &texto, TColor cor = clBlack) { RegistrarLogNFCe(texto, mmFita, id_Cupom, cor); };
  try {
    // Built outside the inner try: if it fails, the opening lines are not logged and the outer
    // handler reports the reason.
    TSAT sat(id_Cupom, ConexaoPDV(FtipoConexao));
    log("");
    log(Tracos);
    log("Início do Envio da CFe ao SAT");
    log(" ");
    try {
      setarCupomProcessamento(id_Cupom);
      criarConsultasNFCe();
      // An open query would not run again on Open, so it is closed before the new coupon is bound.
      Q_existeCST900_NFCe->Close();
      Q_existeCST900_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(id_Cupom);
      Q_existeCST900_NFCe->Open();
      const int vExisteCST900 = Q_existeCST900_NFCe->FieldByName("EXISTE")->IsNull() ? 0 : 1;
      log("   Enviando arquivo...");
      TNFCe rCFe;
      rCFe.id_NFCe = id_Cupom;
      rCFe.TipoEnvio = TeCFE;
      resultado = sat.enviarCFESat(vExisteCST900, rCFe, Q_Parametros_NFCe_DBE, mmFita);
      log("   Aguardando retorno do SAT...");
      log("   Processando retorno do SAT...");
      // Other than for "A", the colour depends on the emission form: "R" shows red under form 1
      // but green under another form, and a situation outside R, A and C is always red.
      if (resultado.situacao == "A")
        log("   Autorizado o uso da CFe", clGreen);
      else if (FormaEmissaoSelecionada.codigo == 1 || !QStringList{"R", "A", "C"}.contains(resultado.situacao))
        log("   " + resultado.descricaoRetorno, clRed);
      else
        log("   " + resultado.descricaoRetorno, clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      resultado.descricaoRetorno = Texto(E);
      log("   " + resultado.descricaoRetorno, clRed);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The coupon's SAT settings are incomplete: nothing was sent.
    resultado.descricaoRetorno = Texto(E);
    log("   " + resultado.descricaoRetorno, clRed);
  }
  log(" ");
  log("Término do Envio da CFe ao SAT");
  log(Tracos);
  return resultado;
}

bool TF_eDoc::ReenviarCFe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                          const QString &, TTipoEnvioNFCe) {
  criarConsultasNFCe();
  // A true result ends the resend as successful without a second send. The two callbacks let the
  // shared function write to this log and change the coupon through this form.
  if (CFeResolvidoNoSAT(idCupom, ConexaoPDV(FtipoConexao), Q_NFCe,
                        {[&](const QString &t) { RegistrarLogNFCe(t, mmFita, idCupom); },
                         [this](double id) { setarCupomDigitacao(id); }}))
    return true;
  return EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE).situacao == "A";
}

// Marks the coupon cancelled and asks the SAT inside one transaction. A refusal by the SAT rolls
// back and returns normally with only a log line, whereas an error shows a dialog and ends in
// Abort.
void TF_eDoc::CancelarCFe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa,
                          TRichEdit *mmFita, const QString &UserName, TTipoEnvioNFCe) {
  RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
  RegistrarLogNFCe("Cancelando CFe...", mmFita, id_Cupom);
  criarConsultasNFCe();
  Q_Cancelamento_NFCe->Close();
  Q_Cancelamento_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(id_Cupom);
  Q_Cancelamento_NFCe->Open();
  // A coupon that the query does not find yields an empty situation and is refused here too.
  if (Q_Cancelamento_NFCe->FieldByName("SITUACAO")->AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!", mtWarning, {mbOK}, 0);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    return;
  }
  TDatabase *db = ConexaoPDV(FtipoConexao);
  // A transaction already open is joined, so the commit or rollback below also settles the work it
  // held.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    // Written before the SAT is asked: if the database refuses, the SAT is never called.
    // Justificativa is stored here only; the SAT call gets its own fixed text.
    setarCupomCancelado(id_Cupom, fDataServidor().toString("dd/MM/yyyy HH:mm:ss"), Justificativa, UserName);
    TRetornoManager resultado;
    {
      // The inner block releases the SAT object before the transaction is settled.
      TSAT sat(id_Cupom, db);
      resultado = sat.CancelarCFESAT(chave_Acesso, "Cancelamento da CFe.");
    }
    if (resultado.situacao == "C") {
      RegistrarLogNFCe("   Evento Registrado e Vinculado a CFe!", mmFita, id_Cupom, clGreen);
      db->Commit();
    } else {
      db->Rollback();
      RegistrarLogNFCe("   " + resultado.descricaoRetorno, mmFita, id_Cupom, clRed);
    }
  } catch (const EAbort &) {
    if (db->InTransaction()) db->Rollback();
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    throw;
  } catch (const std::exception &E) {
    const QString mensagem = Texto(E);
    // The check is needed because the error may come after the transaction has ended, for instance
    // while logging. Rolling back before the dialog keeps no locks while the user reads it.
    if (db->InTransaction()) db->Rollback();
    MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, mtError, {mbOK}, 0);
    RegistrarLogNFCe("   " + mensagem, mmFita, id_Cupom, clRed);
    RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
    // Raises EAbort, which the handlers above do not catch again, so the closing line had to be
    // logged first.
    Abort();
  }
  RegistrarLogNFCe(Tracos, mmFita, id_Cupom);
}
