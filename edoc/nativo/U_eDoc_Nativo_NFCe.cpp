// The document-manager server of the coupon and service-note operations.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_Nativo.h"

#include <QUrl>

// Loads one company's e-document parameters and points ManagerNFCe at them. The connection type is
// stored even when no parameters turn up, and later picks the connection for the tape log and the
// SAT calls. A Sequencial_PDV of 0 switches off the terminal test in the tcDBE query.
void TF_eDoc_Nativo::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  criarConsultasNFCe();
  TQuery *parametros = Q_Parametros;
  if (tipoConexao == tcDBE) {
    parametros = Q_Parametros_NFCe_DBE;
    parametros->Close();
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    parametros->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
  } else {
    parametros->Close();
    parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  }
  parametros->Open();
  // Without a parameter row the manager, the delimiter and the send origin keep their earlier
  // values.
  if (parametros->IsEmpty()) return;
  ConfiguraManagerDosParametros(ManagerNFCe, parametros);
  delimitador = ManagerNFCe.Delimitador();
  fOrigemEnvioNota = Origem_Envio_log;
}

// ---- Emission modes, status and the terminals' emission type -------------------------

bool TF_eDoc_Nativo::verificarManagerAtivoNFCe() {
  return !TConexaoManagerEdoc::ErroRetorno(ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo"));
}

QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFCE() { return ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo?GetConfig=1"); }

QString TF_eDoc_Nativo::ConsultaFormaEmissaoNFE() { return ManagerNFCe.Get("/ManagerAPIWeb/nfe/modo?GetConfig=1"); }

void TF_eDoc_Nativo::SetarModoManagerNFCe(const QString &modo) {
  try {
    // Translates the emission code into the server's mode word: 1 stays 1, 5 goes out as FSDA and
    // 9 as 10.
    const QString enviado = modo == "1" ? "1" : modo == "5" ? "FSDA" : modo == "9" ? "10" : QString();
    ManagerNFCe.Get("/ManagerAPIWeb/nfce/modo?modo=" + enviado);
  } catch (const EAbort &) {
    // EAbort is the silent exception, so it is passed on before the general handler can turn it
    // into an error dialog.
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
  }
}

void TF_eDoc_Nativo::AlterarModoNFeParametros(const QString &modo) {
  if (modo.isEmpty()) return;
  try {
    ManagerNFCe.Get("/ManagerAPIWeb/nfe/modo?Modo=" +
                    QString::fromUtf8(QUrl::toPercentEncoding(modo == "FS-DA" ? QString("FSDA") : modo)));
    MessageDlg(modo.toUpper() != "NORMAL" ? "Modo de Emissão alterado com sucesso para Contingência " + modo + "\r"
                                          : "Modo de Emissão alterado com sucesso para " + modo,
               mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo!\r" + QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
  }
}

QString TF_eDoc_Nativo::ConsultarStatusNFeParametros() {
  QString retorno;
  try {
    const QString resposta = ManagerNFCe.Get("/ManagerAPIWeb/nfe/status");
    // Tested before validaException, so an expired certificate shows the panel and yields an empty
    // result instead of taking the error path. Callers must read empty text as no status.
    if (resposta.toUpper().contains("CERTIFICADO VENCIDO EM")) {
      lblInfoCertificado->SetCaption(resposta.trimmed());
      pnlVerificaCertificado->SetVisible(true);
      return {};
    }
    retorno = resposta;
    validaException(resposta);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(QString::fromUtf8(E.what()));
  }
  return retorno;
}

// Hands out the connection for a type. tcBDE gives the main connection; other values, tcDBE among
// them, share one point-of-sale connection created on first use. The two names differ only in
// letter order, so check which one a call passes.
TDatabase *TF_eDoc_Nativo::ConexaoPDV(TTipoConexao conexao) {
  TDatabase *principal = DataModule_Library->Database1;
  if (conexao == tcBDE) return principal;
  if (!FConexaoPDV) {
    FConexaoPDV = new TDatabase(this);
    FConexaoPDV->SetName("Database_PDV");
    FConexaoPDV->SetDatabaseName("Data_Base_PDV");
  }
  // Checked at each request, so a connection that has closed is reopened here. The main one must
  // be connected first, since the settings are copied from its handle.
  if (!FConexaoPDV->Connected()) {
    principal->CheckConnected();
    FConexaoPDV->CopyConnectionFrom(principal->Handle());
    FConexaoPDV->Open();
  }
  return FConexaoPDV;
}


void TF_eDoc_Nativo::AtualizarTipoEmissaoPDVs(const QString &tipoEmissao, TTipoConexao conexao,
                                              const QDateTime &dataContingencia, const QString &motivo,
                                              double codigoEmpresa) {
  ExecutaNoPDV(ConexaoPDV(conexao),
                   "UPDATE KOVRA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,"
                   " CONTINGENCIA_DATA = KOVRA_PDV.FORMAT_DATE_PDV(:CONTINGENCIA_DATA),"
                   " CONTINGENCIA_MOTIVO = :CONTINGENCIA_MOTIVO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ATIVO = 1",
                   [&](TQuery &q) {
                     q.ParamByName("TIPO_EMISSAO")->SetAsString(tipoEmissao);
                     TParam *data = q.ParamByName("CONTINGENCIA_DATA");
                     // A missing date is stored as null. A zero TDateTime falls decades before the
                     // epoch, so its millisecond count is negative and it lands here too.
                     if (!dataContingencia.isValid() || dataContingencia.toMSecsSinceEpoch() <= 0)
                       data->Clear();
                     else
                       data->SetAsString(dataContingencia.toString("dd/MM/yyyy HH:mm:ss"));
                     q.ParamByName("CONTINGENCIA_MOTIVO")->SetAsString(motivo);
                     q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
                   });
}

// One INSERT SELECT writes a log row for each active ONLINE terminal of the company. Terminal
// numeroPDV gets the plain reason, the others a prefix naming it, both cut to 256 characters. The
// date is the terminal's CONTINGENCIA_DATA, so the log shows what AtualizarTipoEmissaoPDVs stored
// if that ran before; a null date becomes the current time.
void TF_eDoc_Nativo::InserirLogTipoEmissao(const QString &motivo, const QString &usuario, TTipoConexao conexao,
                                           double contingenciaForma, double codigoEmpresa, double idUsuario,
                                           double tipoEmissao, double numeroPDV) {
  ExecutaNoPDV(
      ConexaoPDV(conexao),
      "INSERT INTO KOVRA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"
      " TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"
      " SELECT KOVRA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, CURRENT_TIMESTAMP),"
      " CASE WHEN P.SEQUENCIAL_PDV = :NUMERO_PDV THEN SUBSTR(:MOTIVO, 1, 256)"
      " ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :PDV_TEXTO || ' Motivo: ' || :MOTIVO, 1, 256) END,"
      " :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA"
      " FROM KOVRA_PDV.PDV P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE'",
      [&](TQuery &q) {
        q.ParamByName("NUMERO_PDV")->SetAsFloat(numeroPDV);
        // Formatted without decimals because it is joined into the message: 1234567 gives
        // "1234567", while the default format of QString::number would give "1.23457e+06".
        q.ParamByName("PDV_TEXTO")->SetAsString(QString::number(numeroPDV, 'f', 0));
        q.ParamByName("MOTIVO")->SetAsString(motivo);
        q.ParamByName("TIPO_EMISSAO")->SetAsString(QString::number(tipoEmissao, 'f', 0));
        q.ParamByName("USUARIO")->SetAsString(usuario);
        q.ParamByName("ID_USUARIO")->SetAsFloat(idUsuario);
        q.ParamByName("CONTINGENCIA_FORMA")->SetAsFloat(contingenciaForma);
        q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
      });
}

QDateTime TF_eDoc_Nativo::ServerDate() {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.Fields(0)->AsDateTime();
}

QDateTime TF_eDoc_Nativo::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception &) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

void TF_eDoc_Nativo::retornaModoCTe(QString &modo) {
  const QString retorno = ManagerNFCe.Get("/ManagerAPIWeb/cte/modo?getconfig");
  validaException(retorno);
  // A reply that passes validaException but lacks this mark is taken as normal mode and leaves the
  // screen controls untouched.
  if (!retorno.toUpper().contains("MODOOPERACAO=FSDA")) {
    modo = "NORMAL";
    return;
  }
  modo = "CONTINGENCIA";
  // The mark is 9 characters long, so its value starts at index + 9: with "AMBIENTE=2" at index
  // 20, the character at 29 is "2", which selects Homologação. A missing mark falls to Produção.
  // gerarTX2NFCe reads this caption when it needs the environment.
  const int ambiente = int(retorno.toUpper().indexOf("AMBIENTE="));
  lblAmbiente->SetCaption(ambiente >= 0 && retorno.mid(ambiente + 9, 1) == "2" ? "Homologação" : "Produção");
  comboModo->SetItemIndex(1);
  GroupBoxMotivo->SetVisible(true);
}

void TF_eDoc_Nativo::retornaNumeroAutomatico(const QString &tipo, QString &numeroAutomatico) {
  // Cleared before the type test, so an unknown type returns empty text without a request. The
  // test expects capitals.
  numeroAutomatico.clear();
  if (!QStringList{"NFCE", "NFE", "MDFE", "CTE"}.contains(tipo)) return;
  numeroAutomatico = TConexaoManagerEdoc::ValorConfiguracao(
      ManagerNFCe.Get("/ManagerAPIWeb/" + tipo.toLower() + "/modo?GetConfig=1"), "NumeroAutomatico");
}

// ---- Coupons sent as NFC-e ------------------------------------------------------------

double TF_eDoc_Nativo::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  // NF-e and NFC-e lots are numbered by separate sequences. A number drawn by NEXTVAL is not given
  // back when the send fails, so gaps are normal.
  q.SQL()->SetText(TipoEnvio == TeNFE ? "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL"
                                      : "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL");
  q.Open();
  return q.Fields(0)->AsFloat();
}

void TF_eDoc_Nativo::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom) {
  // "Gravar" is a command, not an entry: it stays off the tape and asks for the tape to be saved
  // whatever the origin.
  const bool grava = Ocorrencia == "Gravar";
  // The entry goes on the tape first, so the coupon keeps the tape up to this entry.
  if (mmFita && !grava) mmFita->Lines()->Add("   " + Ocorrencia);
  // An id of 0 means tape only, which the status consults rely on. With an origin such as
  // oeGerenciadoreDOC, ordinary entries also stay on the tape until "Gravar" arrives.
  if (!(fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || grava) || idCupom <= 0) return;
  // During a cancellation the coupon's row is held by the point-of-sale connection's open
  // transaction: the tape goes there too, or another connection would wait on that row.
  TDatabase *conexao = FConexaoPDV && FConexaoPDV->InTransaction() ? FConexaoPDV : ConexaoPDV(FtipoConexao);
  // The document manager adds its tape to what the terminal already wrote.
  GravaLogCupom(conexao, idCupom, Ocorrencia, mmFita, fOrigemEnvioNota == oeGerenciadoreDOC && grava);
}

// The first broken rule decides the message. Sending (E) needs situation D, resolving (R) needs P,
// and a send in a form other than 1 also needs a reason that is not blank. For example, E with
// situation P is refused with the hint to resolve, whatever the reason holds.
bool TF_eDoc_Nativo::validarEnvioCupom(const QString &situacao, const QString &acao, const TFormaEmissao &forma) {
  QString aviso;
  if (acao == "E" && situacao != "D")
    aviso = "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
            "Processamento.";
  else if (acao == "R" && situacao != "P")
    aviso = "Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe em "
            "Digitação.";
  else if (acao == "E" && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty())
    aviso = "Atenção! Informe o motivo da Contingência para prosseguir! ";
  if (aviso.isEmpty()) return true;
  MessageDlg(aviso, mtWarning, {mbOK}, 0);
  return false;
}

void TF_eDoc_Nativo::lerRetornoManager(const QString &linha, TRetornoManager &resultado) {
  LeRetornoConsultaCupom(linha, delimitador, resultado);
  // Without a situation there is nothing to describe, so the query is skipped. ReenviarNFCe reads
  // that empty situation as a document the server does not know.
  if (resultado.situacao.isEmpty()) return;
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SUBSTR(DESCRICAO, 1, 100) FROM KOVRA_PDV.DESCRICAO_SITUACAO WHERE SITUACAO = :SITUACAO");
  q.ParamByName("SITUACAO")->SetAsString(resultado.situacao);
  q.Open();
  resultado.descricaoSituacao = q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}
