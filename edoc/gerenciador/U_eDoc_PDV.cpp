// The point-of-sale family of the e-document manager: the instance set-up, the point of
// sale's connection, the coupon's log and situation writers, and the small look-ups.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CupomPDV.h"
#include "U_eDoc_RetornoCupom.h"

#include <QDir>
#include <QRegularExpression>

#include "Shell.h"
#include "IdHTTP.h"

namespace {
// SEQUENCIAL_PDV 0 means any terminal: all of the company's are joined and the order puts the
// lowest first. With a number, the last condition demands that terminal, so an unknown one gives
// no row instead of the company's values. In the contingency type a 0 ends as 9, and since NVL
// looks at the terminal first, a terminal with 0 gives 9 even when the company has another value.
const char *const SQLParametrosNFCeDBE =
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,"
    " KOVRA.SEGREDO('kovra_pdv.parametros.edoc_senha', P.CODIGO_EMPRESA) EDOC_SENHA, P.EDOC_SERIE_SCAN,"
    " P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML, P.IMPRESSORAS_EDOC,"
    // Printing and contingency are the terminal's own; the company's stand in where it has none.
    " KOVRA.SO_NUMERO(E.CGC) CNPJ, NVL(D.NFCE_IMPRESSORA, P.NFCE_IMPRESSORA) NFCE_IMPRESSORA,"
    " NVL(D.FORMA_IMPRESSAO, P.FORMA_IMPRESSAO) FORMA_IMPRESSAO, NVL(D.SERIE_NOTA, P.SERIE_NOTA) SERIE_NOTA,"
    " NVL(D.CONTINGENCIA_FORMA, P.CONTINGENCIA_FORMA) CONTINGENCIA_FORMA,"
    " NVL(NULLIF(NVL(D.TIPO_EMISSAO_CONTINGENCIA, P.TIPO_EMISSAO_CONTINGENCIA), 0), 9) TIPO_EMISSAO_CONTINGENCIA,"
    " NVL(NVL(D.CONTINGENCIA_MOTIVO, P.CONTINGENCIA_MOTIVO),"
    " 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO,"
    " NVL((SELECT V.SERIE FROM KOVRA_PDV.PARAMETROS_VENDA V WHERE V.CODIGO_EMPRESA = P.CODIGO_EMPRESA), P.SERIE_NFE) SERIE_NFE"
    " FROM KOVRA_PDV.PARAMETROS P JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " LEFT JOIN KOVRA_PDV.PDV D ON D.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " AND (CAST(:SEQUENCIAL_PDV AS NUMERIC) = 0 OR D.SEQUENCIAL_PDV = :SEQUENCIAL_PDV)"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    " AND (CAST(:SEQUENCIAL_PDV AS NUMERIC) = 0 OR D.SEQUENCIAL_PDV IS NOT NULL)"
    " ORDER BY D.SEQUENCIAL_PDV";
}  // namespace

// tcBDE works on the main connection; any other value gets a connection of the form's own, made at
// the first use and opened again if found closed. The two are separate sessions with separate
// transactions, so what one has not committed the other does not see.
TDatabase *TF_eDoc::ConexaoPDV(TTipoConexao conexao) {
  TDatabase *principal = DataModule_Library->Database1;
  if (conexao == tcBDE) return principal;
  if (!FConexaoPDV) {
    FConexaoPDV = new TDatabase(this);
    FConexaoPDV->SetName("Database_PDV_eDoc");
    FConexaoPDV->SetDatabaseName("Data_Base_PDV_eDoc");
  }
  if (!FConexaoPDV->Connected()) {
    // The main connection must be live before its handle is used as the source of the settings.
    principal->CheckConnected();
    FConexaoPDV->CopyConnectionFrom(principal->Handle());
    FConexaoPDV->Open();
  }
  return FConexaoPDV;
}

void TF_eDoc::criarConsultasNFCe() {
  TDatabase *db = ConexaoPDV(FtipoConexao);
  // Q_NFCe stands for all four, which are created together. On later calls the queries stay and
  // only move to the current connection; each is closed before its database changes, and those
  // already on the right one keep their open rows.
  if (Q_NFCe) {
    for (TQuery *q : {Q_Parametros_NFCe_DBE, Q_NFCe, Q_Cancelamento_NFCe, Q_existeCST900_NFCe})
      if (q->Database() != db) {
        q->Close();
        q->SetDatabase(db);
      }
    return;
  }
  const auto nova = [&](const char *nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabase(db);
    q->SQL()->SetText(sql);
    return q;
  };
  Q_Parametros_NFCe_DBE = nova("Q_Parametros_NFCe_DBE", SQLParametrosNFCeDBE);
  Q_NFCe = nova("Q_NFCe",
                "SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE, SITUACAO_CUPOM_IGNORADO"
                " FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM");
  Q_Cancelamento_NFCe = nova("Q_Cancelamento_NFCe",
                             "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO,"
                             " CHAVE_ACESSO, SEQUENCIAL_PDV, CRIACAO_DATA, ID_CUPOM FROM KOVRA_PDV.CUPOM"
                             " WHERE ID_CUPOM = :P_ID_CUPOM");
  Q_existeCST900_NFCe = nova("Q_existeCST900_NFCe",
                             "SELECT MAX(ID_CUPOM) EXISTE FROM KOVRA_PDV.CUPOM_ITEM"
                             " WHERE ID_CUPOM = :P_ID_CUPOM AND ICMS_CST = '900'");
}

// Must run before a coupon is sent: it loads the manager's address and the terminal's settings,
// and sets the flag EnviarNFCe asks for. The source depends on the connection: with tcDBE the
// terminal's own row, otherwise Q_Parametros by company.
void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log) {
  // Set before criarConsultasNFCe, which takes its connection from this member.
  FtipoConexao = tipoConexao;
  criarConsultasNFCe();
  TQuery *parametros = Q_Parametros_NFCe_DBE;
  // Closed in both cases, because with tcBDE it is opened again at the end with the new company
  // and terminal.
  parametros->Close();
  if (tipoConexao == tcDBE) {
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    parametros->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
    parametros->Open();
  } else {
    parametros = Q_Parametros;
    parametros->Close();
    parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
    parametros->Open();
  }
  // An instance left without a server would fail later on an empty address: say now what is missing.
  if (parametros->IsEmpty())
    throw Exception(QString("Atenção! Parâmetros do Manager e-Doc não configurados para a empresa %1%2!")
                        .arg(empresa)
                        .arg(tipoConexao == tcDBE && Sequencial_PDV > 0
                                 ? QString(" e o PDV %1").arg(Sequencial_PDV, 0, 'f', 0)
                                 : QString()));
  ConfiguraManagerDosParametros(Manager, parametros);
  // Rows can exist and still hold no usable address, so the address is tested after the manager
  // has been configured from them.
  if (Manager.ServerURL().isEmpty()) throw Exception("Atenção! Parâmetros do Manager e-Doc inválidos!");
  fOrigemEnvioNota = Origem_Envio_log;
  FEmpresaNFCe = empresa;
  FSequencialPDV = Sequencial_PDV;
  // Reached only when both checks passed; a first set-up that fails leaves sending blocked.
  FParametrosNFCe = true;
  // The point of sale's own settings (printing, series) are read from the terminal's row even with tcBDE.
  if (tipoConexao == tcBDE) {
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV")->SetAsFloat(Sequencial_PDV);
    Q_Parametros_NFCe_DBE->Open();
  }
}

// Anything other than TeNFE takes the nfce path.
QString TF_eDoc::caminhoNFCe(TTipoEnvioNFCe TipoEnvio) {
  return TipoEnvio == TeNFE ? "/ManagerAPIWeb/nfe/" : "/ManagerAPIWeb/nfce/";
}

// The coupon writers below go through here and so share the connection CancelarNFCe opens its
// transaction on.
void TF_eDoc::executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros) {
  ExecutaNoPDV(ConexaoPDV(FtipoConexao), sql, parametros);
}

void TF_eDoc::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom) {
  RegistrarLogNFCe(Ocorrencia, mmFita, idCupom, clBlack);
}

// One line has two possible targets. It is stored on the coupon when the origin is the point of
// sale or the sending thread, and shown in the memo when there is one. idCupom 0 therefore means
// screen only, which the look-ups use. The text "Gravar" is a command, not a line: it hands the
// memo over for storing whatever the origin, and shows nothing.
void TF_eDoc::RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom, TColor cor) {
  const bool grava = Ocorrencia == "Gravar";
  // The manager screen adds its memo to what the point of sale already stored.
  if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || grava) && idCupom > 0)
    GravaLogCupom(ConexaoPDV(FtipoConexao), idCupom, Ocorrencia, mmFita, fOrigemEnvioNota == oeGerenciadoreDOC && grava);
  if (!mmFita || grava) return;
  if (cor != clBlack) {
    mmFita->SelAttributes()->SetColor(cor);
    mmFita->SelAttributes()->SetStyle(fsBold);
  }
  mmFita->Lines()->Add("   " + Ocorrencia);
  // Put back, or the next plain lines would keep the colour and the bold.
  if (cor != clBlack) {
    mmFita->SelAttributes()->SetColor(clBlack);
    mmFita->SelAttributes()->SetStyle(0);
  }
}

// Reads through the tcDBE connection whatever FtipoConexao says, so the call may open that
// connection.
QDateTime TF_eDoc::ServerDate() {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcDBE));
  q.SQL()->SetText("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.Fields(0)->AsDateTime();
}

QDateTime TF_eDoc::fDataServidor() {
  try {
    return ServerDate();
  } catch (const std::exception &) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

// ---- Look-ups and writers ----------------------------------------------------------------

namespace {
const QString Tracos = "----------------------------------------";
// Both consults, in transmitirCupom and in consultarNFCeManager, ask for this list and pass the
// first line of the answer to the same reader. A change in the fields or in their order reaches
// both and has to match that reader.
const char *const CamposConsulta =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,"
    "xmldestinatario";
QString Mensagem(const std::exception &E) { return QString::fromUtf8(E.what()); }
// The resolve reply without accents, as the point of sale shows it.
QString SemAcentos(const QString &texto) {
  // Form D splits a letter from its accent, and the marks are then left out: "Rejeição" becomes
  // "Rejeicao". TratarRejeicaoManagerNFCe looks for words written without accents and depends on
  // this.
  QString decomposto = texto.normalized(QString::NormalizationForm_D), r;
  for (const QChar c : decomposto)
    if (c.category() != QChar::Mark_NonSpacing) r += c;
  return r;
}
}  // namespace

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  // Each batch takes its own number: both kinds draw NEXTVAL.
  TQuery q;
  // A sequence does not take a number back, so a send that fails leaves a gap.
  q.SetDatabase(ConexaoPDV(FtipoConexao));
  q.SQL()->SetText(TipoEnvio == TeNFE ? "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL"
                                      : "SELECT KOVRA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL");
  q.Open();
  return q.Fields(0)->AsFloat();
}

// A failed look-up only shows a warning and gives an empty description, so reading a reply goes on
// without it. An abort is passed on.
QString TF_eDoc::retornaDescricaoSituacaoPDV(const QString &situacao) {
  try {
    TQuery q;
    q.SetDatabase(ConexaoPDV(FtipoConexao));
    q.SQL()->SetText("SELECT SUBSTR(KOVRA_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) FROM DUAL");
    q.ParamByName("SITUACAO")->SetAsString(situacao);
    q.Open();
    return q.Fields(0)->AsString();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + Mensagem(E), mtWarning, {mbOK}, 0);
  }
  return {};
}

// Uses the main connection, not the one chosen in FtipoConexao, and so do the three look-ups after
// it. An unknown coupon gives 0.
double TF_eDoc::retornaEmpresaCupom(double idCupom) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcBDE));
  q.SQL()->SetText("SELECT CODIGO_EMPRESA FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :ID");
  q.ParamByName("ID")->SetAsFloat(idCupom);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields(0)->AsFloat();
}

// True when no receivable title of the outbound notes under key 9 is still open.
bool TF_eDoc::titulosReceberBaixados() {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcBDE));
  // The caller must first have put the outbound notes in KOVRA.CLAUSULA_IN under key 9. With
  // nothing there the count is 0 and the answer is true, the same as when all titles are settled.
  q.SQL()->SetText(
      "SELECT COUNT(*) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER T"
      " WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 9)"
      " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL");
  q.Open();
  return q.Fields(0)->AsInteger() == 0;
}

// 0 stands both for a coupon that does not exist and for one whose category reads as zero.
double TF_eDoc::retornaCategoriaCupom(double idCupom) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcBDE));
  q.SQL()->SetText("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM KOVRA_PDV.CUPOM WHERE ID_CUPOM = :ID");
  q.ParamByName("ID")->SetAsFloat(idCupom);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields(0)->AsFloat();
}

// A category that is not found gives a null string.
QString TF_eDoc::retornaCNPJIntermediadorCategoriaPDV(double categoria) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(tcBDE));
  q.SQL()->SetText("SELECT CNPJ_INTERMEDIADOR FROM KOVRA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetAsFloat(categoria);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

QString TF_eDoc::GetNomeDiretorioTemp() {
  QString pasta = QDir::tempPath();
  // Callers append the file name directly, so the folder has to end with a slash.
  if (!pasta.endsWith('/')) pasta += '/';
  return pasta;
}

// Takes the XML out of the wrapping the manager sends it in. The opener is cut at the start, then
// the closing with its line marker, or the bare closing if there is no marker. Text without any of
// these comes back unchanged.
QString TF_eDoc::removerCDATA(const QString &texto) {
  QString t = texto;
  // Nine is the length of the CDATA opener alone: the test also includes the '<' of the first XML
  // tag, which has to stay. The cut is made at position 0, so the opener is expected to begin the
  // text.
  if (t.toUpper().contains("<![CDATA[<")) t.remove(0, 9);
  // The manager writes its line marker with one backslash or two.
  for (const QString marca : {QStringLiteral("\\\\linedelimiter]]>"), QStringLiteral("\\linedelimiter]]>")}) {
    // The form with two backslashes is tried first because it contains the other: the short one
    // would match inside it and leave a backslash behind the XML. The loop stops at the first form
    // found.
    const int i = int(t.indexOf(marca));
    if (i < 0) continue;
    t.remove(i, int(marca.length()));
    break;
  }
  // For a closing that came without the line marker. When the marker was found, its closing has
  // already gone with it.
  const int i = int(t.indexOf("]]>"));
  if (i >= 0) t.remove(i, 3);
  return t;
}

// The first argument is the XML and is unwrapped; the second is kept as received. The send methods
// pass the whole consult answer there. A failure here is raised, unlike that of the text copy in
// transmitirCupom.
void TF_eDoc::GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ,
                                    double id_cupom) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET XML_SEFAZ = :XML, RETORNO_SEFAZ = :RETORNO WHERE ID_CUPOM = :ID",
                 [&](TQuery &q) {
                   q.ParamByName("XML")->SetAsMemo(removerCDATA(XMLEnvio_RetornadoSEFAZ));
                   q.ParamByName("RETORNO")->SetAsMemo(RetornoSEFAZ);
                   q.ParamByName("ID")->SetAsFloat(id_cupom);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + Mensagem(E));
  }
}

void TF_eDoc::setarCupomDigitacao(double idCupom) {
  // The writer is bound to this form, so the update goes through executaCupom and the connection
  // in use. The three setters below differ only in the letter.
  SetarSituacaoCupom(std::bind_front(&TF_eDoc::executaCupom, this), idCupom, "D");
}
void TF_eDoc::setarCupomProcessamento(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc::executaCupom, this), idCupom, "P");
}
void TF_eDoc::setarCupomDenegado(double idCupom) {
  SetarSituacaoCupom(std::bind_front(&TF_eDoc::executaCupom, this), idCupom, "G");
}
void TF_eDoc::setarSituacaoNFCeNaoTransmitida(double idCupom) {
  // ReenviarNFCe uses this for a coupon in 'I' whose key the manager does not know.
  SetarSituacaoCupom(std::bind_front(&TF_eDoc::executaCupom, this), idCupom, "B");
}

void TF_eDoc::setarCupomAutorizado(const TRetornoManager &resultado) {
  try {
    // The date is tried as day/month/year and then as ISO. If neither fits, the workstation's
    // clock stands in, so the coupon does not stay without an authorisation date.
    QDateTime autorizacao = QDateTime::fromString(resultado.dataAutorizacao.trimmed(), "dd/MM/yyyy HH:mm:ss");
    if (!autorizacao.isValid()) autorizacao = QDateTime::fromString(resultado.dataAutorizacao.trimmed(), Qt::ISODate);
    if (!autorizacao.isValid()) autorizacao = CurrentDateTime();
    // A reply without a key leaves the stored CHAVE_ACESSO as it was. The row is found by
    // resultado.id_documento, which the consult sets to the coupon's id.
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO,"
                 " DATA_AUTORIZACAO = :DATA, CHAVE_ACESSO = NVL(NULLIF(:CHAVE, ''), CHAVE_ACESSO) WHERE ID_CUPOM = :ID",
                 [&](TQuery &q) {
                   q.ParamByName("PROTOCOLO")->SetAsString(resultado.protocolo);
                   q.ParamByName("DATA")->SetAsDateTime(autorizacao);
                   q.ParamByName("CHAVE")->SetAsString(resultado.chaveAcesso);
                   q.ParamByName("ID")->SetAsFloat(resultado.id_documento);
                 });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " + Mensagem(E));
  }
}

// dataCancelamento must be text as dd/MM/yyyy HH:mm:ss, matching the TO_TIMESTAMP mask; callers
// format it so. The two updates belong together, and CancelarNFCe relies on its transaction to
// undo them when the manager refuses.
void TF_eDoc::setarCupomCancelado(double idCupom, const QString &dataCancelamento, const QString &motivo,
                                  const QString &usuario) {
  executaCupom(
      "UPDATE KOVRA_PDV.CUPOM SET SITUACAO = 'C', CANCELAMENTO_DATA = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:ss'),"
      " CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P' WHERE ID_CUPOM = :ID",
      [&](TQuery &q) {
        q.ParamByName("DATA")->SetAsString(dataCancelamento);
        q.ParamByName("MOTIVO")->SetAsString(motivo);
        q.ParamByName("USUARIO")->SetAsString(usuario);
        q.ParamByName("ID")->SetAsFloat(idCupom);
      });
  // Marks the coupon's receipts as not sent, but only when there is an active payment method coded
  // '05'; a null ATIVO counts as active.
  executaCupom("UPDATE KOVRA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0 WHERE ID_CUPOM = :ID AND EXISTS"
               " (SELECT 1 FROM KOVRA_PDV.FORMA_PAGAMENTO F WHERE F.CODIGO_SEFAZ = '05' AND NVL(F.ATIVO, 1) = 1)",
               [&](TQuery &q) { q.ParamByName("ID")->SetAsFloat(idCupom); });
}

// ---- Replies ------------------------------------------------------------------------------

void TF_eDoc::lerRetornoConsultaNFCe(const QString &linha, TRetornoManager &resultado) {
  // The description comes from the database, by the situation just read. Without a situation there
  // is nothing to look up, and the field keeps what the reader left in it.
  LeRetornoConsultaCupom(linha, Manager.Delimitador(), resultado);
  if (!resultado.situacao.isEmpty()) resultado.descricaoSituacao = retornaDescricaoSituacaoPDV(resultado.situacao);
}

// Asks the manager for the key and fills resultado; it writes nothing to the coupon. An empty
// situacao afterwards is what ReenviarNFCe takes as a key unknown to the manager.
void TF_eDoc::consultarNFCeManager(double idCupom, const QString &chave, TTipoEnvioNFCe TipoEnvio,
                                   TRetornoManager &resultado) {
  const QString retorno =
      Manager.Get(caminhoNFCe(TipoEnvio) + "consulta?limite=1&Campos=" + CamposConsulta + "&Visao=" +
                  (TipoEnvio == TeNFE ? "TspdNFe" : "TspdNFCe") + "&Filtro=chave=" + chave);
  // Everything the caller had in resultado is lost here; what is still needed must be copied
  // before the call, as CancelarNFCe does with the reason.
  resultado = TRetornoManager();
  resultado.id_documento = idCupom;
  lerRetornoConsultaNFCe(retorno.section('\n', 0, 0).trimmed(), resultado);
  // Set again after the reading, because the writers use this field in their WHERE: it must be the
  // coupon's id whatever the reader left in it.
  resultado.id_documento = idCupom;
  DescreveAutorizacaoCupom(resultado, TipoEnvio == TeNFE);
}

void TF_eDoc::atualizarSituacaoNFCe(const TRetornoManager &resultado, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio) {
  using F = TF_eDoc;
  // The actions go in by position: authorised, denied, processing, typing, discard. The discard
  // refers to mmFita and TipoEnvio of this call, so the actions must not be kept beyond it.
  AplicaRetornoCupom(
      resultado, {std::bind_front(&F::setarCupomAutorizado, this), std::bind_front(&F::setarCupomDenegado, this),
                  std::bind_front(&F::setarCupomProcessamento, this), std::bind_front(&F::setarCupomDigitacao, this),
                  [&](const TRetornoManager &r) { DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, TipoEnvio); }});
}

// Reads the first line of a consult and, when the form of emission is a contingency the reply
// confirms, replaces the return description by one naming that contingency. The key, the protocol
// and the XML stay as read.
TRetornoManager TF_eDoc::interpretarRetornoContingenciaNFCe(double id, const QString &retorno,
                                                            const QString &descricao, bool nfe) {
  TRetornoManager resultado;
  try {
    // The tests run on the raw line in upper case, not on the fields read from it. "DPEC", for
    // instance, needs the words DPEC and RECEBIDO and the number 124, all in the same line.
    const QString maiusculo = retorno.toUpper();
    bool qualifica = false;
    if (descricao == "FS-DA")
      qualifica = maiusculo.contains("REGISTRADA") && maiusculo.contains("999");
    else if (descricao == "DPEC")
      qualifica = maiusculo.contains("DPEC") && maiusculo.contains("124") && maiusculo.contains("RECEBIDO");
    else if (descricao == "OFFLINE")
      qualifica = maiusculo.contains("REGISTRADA");
    else if (descricao == "FSDA" || descricao == "Contingencia Offline")
      qualifica = true;
    resultado.id_documento = id;
    lerRetornoConsultaNFCe(retorno.section('\n', 0, 0).trimmed(), resultado);
    resultado.id_documento = id;
    // Normal emission, or a contingency the reply does not confirm: the result stays as the
    // manager gave it.
    if (!qualifica) return resultado;
    if (descricao == "FS-DA") {
      resultado.codigoRetorno = "999";
    } else if (descricao == "DPEC") {
      resultado.codigoRetorno = "124";
    } else if (descricao == "OFFLINE") {
      // The contingency form "OFFLINE" with a registered document ends as "R". The send methods
      // accept that value as success when the form's code is not 1.
      resultado.situacao = "R";
      resultado.descricaoSituacao = "Em Digitação";
    } else if (resultado.situacao != "REGISTRADA") {
      resultado.situacao = "P";
      resultado.descricaoSituacao = "Processamento";
    }
    resultado.descricaoRetorno = QString(nfe ? "NFe" : "NFCe") + " emitida em Contingência " + descricao;
    resultado.descricaoFormaEmissao = descricao;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r" + Mensagem(E));
  }
  return resultado;
}

// The reply is judged before it is logged, so a status that raises leaves only the first line. The
// id 0 keeps the lines out of any coupon's log.
TF_eDoc::TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TRichEdit *mmFita) {
  try {
    RegistrarLogNFCe("Consultando Status do Serviço...", mmFita, 0);
    const QString retorno = Manager.Get("/ManagerAPIWeb/nfce/status");
    const TStatusNFCe status = ValidarStatusNFCe(retorno);
    RegistrarLogNFCe(retorno.trimmed(), mmFita, 0);
    return status;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Mensagem(E));
  }
}

// ---- Send -----------------------------------------------------------------------------------

bool TF_eDoc::validarSituacaoEnvioNFCe(const QString &situacao, const TFormaEmissao &forma) {
  // One warning at most: the situation is tested first, and the contingency reason only for a
  // coupon in 'D'. Form 1, normal emission, needs no reason.
  QString aviso;
  if (situacao != "D")
    aviso = "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
            "Processamento.";
  else if (forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty())
    aviso = "Atenção! Informe o motivo da Contingência para prosseguir! ";
  if (aviso.isEmpty()) return true;
  MessageDlg(aviso, mtWarning, {mbOK}, 0);
  return false;
}

void TF_eDoc::atualizarDataEmissaoCupom(double idCupom) {
  // The access key carries the year and month of issue, so the date moves only within the same
  // month. A coupon of 31 January sent on 1 February keeps its date; one of 10 January sent on the
  // 12th takes the 12th. An authorised coupon is not touched.
  executaCupom("UPDATE KOVRA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE WHERE ID_CUPOM = :ID AND DATA_AUTORIZACAO IS NULL"
               " AND TO_CHAR(DATA_EMISSAO, 'YYYYMM') = TO_CHAR(SYSDATE, 'YYYYMM')",
               [&](TQuery &q) { q.ParamByName("ID")->SetAsFloat(idCupom); });
}

// True means the coupon needs no further sending now: authorised, denied, or sent in contingency
// without an exception in the reply. The outcome is taken from the coupon's row, read again, and
// not from the returned record, because the send methods write the situation there.
bool TF_eDoc::EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio) {
  if (!FParametrosNFCe) throw Exception("Atenção! Parâmetros do Manager e-Doc não configurados (setarParametrosEDocNFCe)!");
  // Moves the queries to the connection in use, in case it has changed since they were made.
  criarConsultasNFCe();
  const auto abre = [&] {
    Q_NFCe->Close();
    Q_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
    Q_NFCe->Open();
  };
  abre();
  if (Q_NFCe->IsEmpty()) {
    MessageDlg(QString("Cupom %1 não encontrado!").arg(idCupom, 0, 'f', 0), mtWarning, {mbOK}, 0);
    return false;
  }
  // A coupon already transmitted keeps its emission type: the update asks for ID_TRANSMITIDO null
  // or 0.
  if (Q_NFCe->FieldByName("TIPO_EMISSAO_NFCE")->AsInteger() != FormaEmissaoSelecionada.codigo)
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :T WHERE ID_CUPOM = :ID AND NVL(ID_TRANSMITIDO, 0) = 0",
                 [&](TQuery &q) {
                   q.ParamByName("T")->SetAsFloat(FormaEmissaoSelecionada.codigo);
                   q.ParamByName("ID")->SetAsFloat(idCupom);
                 });
  atualizarDataEmissaoCupom(idCupom);
  if (!validarSituacaoEnvioNFCe(Q_NFCe->FieldByName("SITUACAO")->AsString(), FormaEmissaoSelecionada)) return false;
  TRetornoManager resultado;
  if (TipoEnvio == TeNFE)
    resultado = enviarNFePDV(idCupom, mmFita, FormaEmissaoSelecionada);
  else if (TipoEnvio == teNFCE)
    resultado = enviarNFCeManager(idCupom, mmFita, FormaEmissaoSelecionada);
  // The send methods turn errors into text, so the word "Exception" in the description is how a
  // failure gets here.
  if (resultado.descricaoRetorno.contains("Exception")) return false;
  // The row read before the send is out of date by now.
  abre();
  const QString situacao = Q_NFCe->FieldByName("SITUACAO")->AsString();
  // 'G', denied, also counts as finished, since sending again would not change the answer.
  if (situacao == "A" || situacao == "G") return true;
  // Left here are the coupons neither authorised nor denied. In normal emission (1) that is a
  // failure; in contingency the authorisation may come later.
  return FormaEmissaoSelecionada.codigo != 1;
}

// The coupon's text built, kept on the coupon and posted; the consult of its key answers with
// the send's reply, the consult's first line and the whole consult (which holds the XML).
TF_eDoc::TTransmissaoCupom TF_eDoc::transmitirCupom(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma,
                                                   TTipoEnvioNFCe tipo) {
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, idCupom, cor); };
  const bool nfce = tipo == teNFCE;
  const QString caminho = nfce ? "/ManagerAPIWeb/nfce/" : "/ManagerAPIWeb/nfe/";
  // Tested before a batch number is drawn and before the coupon changes, so a refusal leaves
  // everything as it was. The coupon brings its own number, which automatic numbering in the
  // manager would contradict.
  if (TConexaoManagerEdoc::ValorConfiguracao(Manager.Get(caminho + "modo?GetConfig=1"), "NumeroAutomatico") == "1")
    throw Exception(QString("Atenção! Operação não permitida!\r    O ducumento ") + (nfce ? "NFC-e" : "NF-e") +
                    " está com numeração\r      automática ativa no ManagerEdoc.");
  TNFCe cupom;
  cupom.id_NFCe = idCupom;
  cupom.TipoEnvio = tipo;
  // These two lines head the text; gerarTX2NFCe receives the same cupom afterwards.
  cupom.NFCe << "Formato=tx2" << "NumLote=" + FloatToStr(GerarNFCeNumeroLote(tipo));
  log("");
  log(Tracos);
  log(QString("Início do Envio da ") + (nfce ? "NFCe" : "NFe") + " a SEFAZ");
  log(" ");
  // Set before the text is built and posted. If the program stops halfway the coupon stays in 'P',
  // and ReenviarNFCe can ask the manager what became of it.
  setarCupomProcessamento(idCupom);
  gerarTX2NFCe(cupom, mmFita);
  // Read again after the text is generated, so the key used from here on is the one now stored.
  // The parameter is not set here: EnviarNFCe left it on this coupon, so Q_NFCe must not be moved
  // to another in between.
  Q_NFCe->Close();
  Q_NFCe->Open();
  TTransmissaoCupom t;
  t.chave = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
  // Position 35 of the access key (index 34) is the form of emission: 2 digits of state, 4 of year
  // and month, 14 of CNPJ, 2 of model, 3 of series and 9 of number come before it. A 9 there with
  // another form chosen now means a key made offline and sent under a different mode, and the
  // extra line says so to the manager.
  if (t.chave.mid(34, 1) == "9" && forma.codigo != 9) cupom.NFCe << "ignorarmodo=true";
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET TXT2 = :T WHERE ID_CUPOM = :ID", [&](TQuery &q) {
      q.ParamByName("T")->SetAsMemo(cupom.NFCe.join("\r\n"));
      q.ParamByName("ID")->SetAsFloat(idCupom);
    });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    // The stored copy of the text is only for reference: the send goes on without it.
  }
  log("   Enviando arquivo...");
  log("   Aguardando retorno da SEFAZ...");
  t.envio = Manager.Post(caminho + "envia", {TConexaoManagerEdoc::Campo("arquivo", cupom.NFCe.join("\r\n"))});
  // The newest record comes first, so if the key was sent more than once the first line is the
  // latest attempt.
  t.consulta = Manager.Get(caminho + "consulta?&Campos=" + CamposConsulta + "&Visao=" + (nfce ? "TspdNFCe" : "TspdNFe") +
                           "&Filtro=chave=" + t.chave + "&Ordem=handle%20desc");
  t.primeira = t.consulta.section('\n', 0, 0).trimmed();
  log("   Processando retorno da SEFAZ...");
  return t;
}

// Carries a coupon from sending to printing. Errors do not leave this method: they become a red
// log line and the description of the result. Only an abort goes on to the caller, after the
// closing lines of the log.
TRetornoManager TF_eDoc::enviarNFCeManager(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma) {
  TRetornoManager resultado;
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, idCupom, cor); };
  try {
    const TTransmissaoCupom t = transmitirCupom(idCupom, mmFita, forma, teNFCE);
    const QString &chave = t.chave, &envio = t.envio, &consulta = t.consulta, &primeira = t.primeira;
    resultado = interpretarRetornoContingenciaNFCe(idCupom, primeira, forma.descricao, false);
    // Stored before the situation is applied, so the reply is kept even if a later step raises.
    GravarXMLRetornoSefaz(resultado.xmlDestinatario, consulta, idCupom);
    atualizarSituacaoNFCe(resultado, mmFita, teNFCE);
    // Checked only after the situation was written, and only when not authorised: an error in the
    // send's reply then goes to the handler below, while an authorised coupon is not held up by
    // the text of the reply.
    if (resultado.situacao != "A") validaException(envio);
    const QString s = resultado.situacao;
    if (s == "A") {
      log("   Autorizado o uso da NFCe", clGreen);
      // The key in the reply wins; the coupon's own serves when the reply brought none.
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(idCupom), resultado.chaveAcesso.isEmpty() ? chave : resultado.chaveAcesso,
                                  teNFCE, "I");
    } else if (forma.codigo != 1 && QStringList{"R", "ENVIADA", "REGISTRADA"}.contains(s)) {
      // In contingency a registered or sent document is a success, and its first copy is asked for
      // at once.
      log("   " + resultado.descricaoRetorno, clGreen);
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(idCupom), resultado.chaveAcesso.isEmpty() ? chave : resultado.chaveAcesso,
                                  teNFCE, "I");
    } else {
      log("   " + resultado.descricaoRetorno, clRed);
    }
  } catch (const EAbort &) {
    log(" ");
    log("Término do Envio da NFCe a SEFAZ");
    log(Tracos);
    throw;
  } catch (const std::exception &E) {
    const QString m = Mensagem(E);
    log("   " + m, clRed);
    // Set on every error: true for a stand-by answer, false for any other, so the flag tells about
    // the last failure.
    exceptionStandBy = m.contains("EspdManNFCeStandByException", Qt::CaseInsensitive);
    // A description already read from the manager says more than the exception and is kept.
    if (resultado.descricaoRetorno.isEmpty()) resultado.descricaoRetorno = m;
  }
  log(" ");
  log("Término do Envio da NFCe a SEFAZ");
  log(Tracos);
  return resultado;
}

// The same path as the NFC-e send, but what was read stays in lido. The returned record is empty
// unless an error filled its description, so callers must judge by the coupon's row, as EnviarNFCe
// does.
TRetornoManager TF_eDoc::enviarNFePDV(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma) {
  TRetornoManager resultado;
  RichProgresso->Clear();
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, idCupom, cor); };
  try {
    const TTransmissaoCupom t = transmitirCupom(idCupom, mmFita, forma, TeNFE);
    const QString &chave = t.chave, &envio = t.envio, &consulta = t.consulta, &primeira = t.primeira;
    const TRetornoManager lido = interpretarRetornoContingenciaNFCe(idCupom, primeira, forma.descricao, true);
    GravarXMLRetornoSefaz(lido.xmlDestinatario, consulta, idCupom);
    atualizarSituacaoNFCe(lido, mmFita, TeNFE);
    // The description goes in front of the send's reply, so that an error in either of the two is
    // raised.
    if (lido.situacao != "A") validaException(lido.descricaoRetorno + envio);
    if (lido.situacao == "A") {
      log("   Autorizado o uso da NFe", clGreen);
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(idCupom), lido.chaveAcesso.isEmpty() ? chave : lido.chaveAcesso, TeNFE,
                                  "I");
    } else if (forma.codigo != 1 && QStringList{"R", "ENVIADA", "REGISTRADA"}.contains(lido.situacao)) {
      log("   " + lido.descricaoRetorno, clGreen);
      // in contingency the note travels with its first print
      ImprimirNFe_NFCeManagerEdoc(FloatToStr(idCupom), lido.chaveAcesso.isEmpty() ? chave : lido.chaveAcesso, TeNFE,
                                  "I");
    } else {
      log("   " + lido.descricaoRetorno, clRed);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    log("   " + Mensagem(E), clRed);
    resultado.descricaoRetorno = Mensagem(E);
  }
  log(" ");
  log("Término do Envio da NFe a SEFAZ");
  log(Tracos);
  return resultado;
}

// ---- Resend, resolve, consult, discard ---------------------------------------------------------

bool TF_eDoc::ReenviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                           const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente) {
  // The manager is asked before anything is sent again: a coupon whose answer was lost may already
  // be authorised, and a second send would duplicate it. The branches then follow the manager's
  // situation, with the stored one only telling whether an update is due.
  criarConsultasNFCe();
  Q_NFCe->Close();
  Q_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(idCupom);
  Q_NFCe->Open();
  const QString chave = Q_NFCe->FieldByName("CHAVE_ACESSO")->AsString().trimmed();
  // Without a key there is nothing to ask the manager about, so the coupon is not sent from here.
  if (chave.isEmpty()) return false;
  // Copied now, because Q_NFCe is opened again when the coupon is sent.
  const QString situacaoCupom = Q_NFCe->FieldByName("SITUACAO")->AsString();
  const QString ignorado = Q_NFCe->FieldByName("SITUACAO_CUPOM_IGNORADO")->AsString();
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, idCupom, cor); };
  TRetornoManager resultado;
  consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
  const QString s = resultado.situacao;
  if (s == "A") {
    if (situacaoCupom != "A") {
      log("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
      setarCupomAutorizado(resultado);
      log("Atualização realizada!", clGreen);
      log(resultado.descricaoRetorno);
    }
    return true;
  }
  if (s == "C") {
    log("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
    // A coupon already in 'C' keeps its date, reason and user.
    if (situacaoCupom != "C") {
      QDateTime data = QDateTime::fromString(resultado.dataCancelamento.trimmed(), "dd/MM/yyyy HH:mm:ss");
      if (!data.isValid()) data = QDateTime::fromString(resultado.dataCancelamento.trimmed(), Qt::ISODate);
      // With no readable date in the reply, the database's clock is used.
      if (!data.isValid()) data = fDataServidor();
      setarCupomCancelado(idCupom, data.toString("dd/MM/yyyy HH:mm:ss"), "Cancelamento da NFCe", UserName);
      log("Atualização realizada!", clGreen);
      log(resultado.descricaoRetorno);
    }
    return false;
  }
  // Received but not concluded: resolved first and then consulted again, since the situation in
  // resultado is from before the resolve.
  if (QStringList{"RECEBIDA", "ENVIADA", "REGISTRADA", "P"}.contains(s)) {
    const QString resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    // The resolve's answer is examined only for a pending document; it is empty when the resolve
    // was not attempted.
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resolvido, idCupom);
    consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
    atualizarSituacaoNFCe(resultado, mmFita, TipoEnvio);
    return resultado.situacao == "A";
  }
  // Any other known situation is only reported and the coupon is not sent again. True here means
  // no exception in the description, not that the coupon is authorised.
  if (!s.isEmpty()) {
    consultarNFCeManager(idCupom, chave, TipoEnvio, resultado);
    log(resultado.descricaoRetorno);
    return !resultado.descricaoRetorno.contains("EXCEPTION", Qt::CaseInsensitive);
  }
  // The manager does not know the key: the coupon goes out again, unless it was set aside.
  if (situacaoCupom == "P") setarCupomDigitacao(idCupom);
  // situacaoCupom is the value from the start, so a coupon just moved from 'P' to 'D' does not
  // enter here.
  if (ignorado == "N" && situacaoCupom == "I") {
    setarSituacaoNFCeNaoTransmitida(idCupom);
    log("Documento Não encontrado. Cupom foi ANULADA", clRed);
    return false;
  }
  // EnviarNFCe reads the row again and accepts only 'D', which is why a coupon in 'P' was moved
  // back above.
  return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
}

// Returns the manager's answer without accents, or an empty string when the situation does not
// allow resolving. Errors are logged, not raised, except an abort or a discard that fails.
QString TF_eDoc::ResolverNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
  const QString tipo = TipoEnvio == TeNFE ? "NFe" : "NFCe";
  // Id 0: these lines go to the memo and not to the coupon's stored log.
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, 0, cor); };
  QString retorno;
  log(Tracos);
  log("Consultando a " + tipo + "...");
  try {
    TRetornoManager resultado;
    consultarNFCeManager(id_cupom, chave_Acesso, TipoEnvio, resultado);
    if (!QStringList{"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"}.contains(resultado.situacao)) {
      log("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!");
      log(Tracos);
      return {};
    }
    log("Resolvendo...");
    const QString resposta =
        Manager.Post(caminhoNFCe(TipoEnvio) + "resolve", {TConexaoManagerEdoc::Campo("chaveNota", chave_Acesso)});
    // Kept before the check that may raise, so that a rejection still reaches the caller, which
    // searches this text.
    retorno = SemAcentos(resposta);
    validaException(resposta);
    consultarNFCeManager(id_cupom, chave_Acesso, TipoEnvio, resultado);
    atualizarSituacaoNFCe(resultado, mmFita, TipoEnvio);
    log("   " + resultado.descricaoRetorno);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    const QString m = Mensagem(E);
    log("   " + m, clRed);
    exceptionStandBy = m.contains("EspdManNFCeStandByException", Qt::CaseInsensitive);
    // An unknown handle, a manager in contingency and a stand-by are left alone; after any other
    // error the document is discarded at the manager.
    if (!m.contains("EspdManNFCeHandleNotFoundException") && !m.contains("O ManagerEdoc está em modo de contingência") &&
        !m.contains("EspdManNFCeStandByException"))
      DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
    // After an error the coupon goes back to 'D' so that it can be sent again. If the discard
    // above raises, this line is not reached and the situation stays.
    setarCupomDigitacao(id_cupom);
  }
  log(Tracos);
  return retorno;
}

TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                       TTipoEnvioNFCe TipoEnvio) {
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("Consultando NFCe...", mmFita, 0);
  RegistrarLogNFCe("   Aguardando retorno da SEFAZ...", mmFita, 0);
  TRetornoManager resultado;
  // Only asks and reports: the coupon's row is not changed, even when the manager's situation
  // differs.
  consultarNFCeManager(id_Cupom, chave_Acesso, TipoEnvio, resultado);
  RegistrarLogNFCe("   " + resultado.descricaoRetorno, mmFita, 0);
  RegistrarLogNFCe("Término da Consulta.", mmFita, 0);
  return resultado;
}

// Acts only at the manager. The coupon's own situation is for the caller to set, as ResolverNFCe
// does.
void TF_eDoc::DescartarNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                            TTipoEnvioNFCe TipoEnvio) {
  Q_UNUSED(id_cupom);
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe(QString("   Descartando ") + (TipoEnvio == TeNFE ? "NFe" : "NFCe") + "...", mmFita, 0);
  QString retorno;
  try {
    retorno = Manager.Post(caminhoNFCe(TipoEnvio) + "descarta", {TConexaoManagerEdoc::Campo("chaveNota", chave_Acesso)});
    // Inside the try, so an error written in the reply is raised with the same message as a failed
    // connection.
    validaException(retorno);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Problemas ao descartar no Manager e-Doc! " + Mensagem(E));
  }
  RegistrarLogNFCe("   " + retorno.trimmed(), mmFita, 0);
  RegistrarLogNFCe(Tracos, mmFita, 0);
}

// ---- Cancel and void ------------------------------------------------------------------------

bool TF_eDoc::existeFechamentoCaixa(double idCupom) {
  // Looks for a closing of the coupon's terminal at or after the coupon's creation. Created at
  // 10:00, it is closed in by an 18:00 closing of that day and not by the one of the night before.
  TQuery q;
  q.SetDatabase(ConexaoPDV(FtipoConexao));
  q.SQL()->SetText("SELECT 1 FROM KOVRA_PDV.FECHAMENTO F JOIN KOVRA_PDV.CUPOM C ON C.SEQUENCIAL_PDV = F.SEQUENCIAL_PDV"
                   " WHERE C.ID_CUPOM = :ID AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA");
  q.ParamByName("ID")->SetAsFloat(idCupom);
  q.Open();
  return !q.IsEmpty();
}

void TF_eDoc::gravarProtocoloCancelamentoNFCe(double idCupom, const QString &protocolo) {
  try {
    executaCupom("UPDATE KOVRA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :P WHERE ID_CUPOM = :ID", [&](TQuery &q) {
      q.ParamByName("P")->SetAsString(protocolo);
      q.ParamByName("ID")->SetAsFloat(idCupom);
    });
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: " + Mensagem(E));
  }
}

// The coupon is marked cancelled first, inside a transaction, and the manager is asked afterwards,
// so a database error stops the work before anything has been sent. The commit depends on a new
// consult that shows the document as cancelled. The key comes from the coupon's row, not from the
// argument.
void TF_eDoc::CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa,
                           TRichEdit *mmFita, const QString &UserName, TTipoEnvioNFCe TipoEnvio) {
  Q_UNUSED(chave_Acesso);
  const QString tipo = TipoEnvio == TeNFE ? "NFe" : "NFCe";
  const auto log = [&](const QString &linha, TColor cor = clBlack) { RegistrarLogNFCe(linha, mmFita, id_Cupom, cor); };
  log(Tracos);
  log("Cancelando " + tipo + "...");
  criarConsultasNFCe();
  Q_Cancelamento_NFCe->Close();
  Q_Cancelamento_NFCe->ParamByName("P_ID_CUPOM")->SetAsFloat(id_Cupom);
  Q_Cancelamento_NFCe->Open();
  if (Q_Cancelamento_NFCe->FieldByName("SITUACAO")->AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
               "\"Autorizada\"!",
               mtWarning, {mbOK}, 0);
    log(Tracos);
    return;
  }
  TDatabase *db = ConexaoPDV(FtipoConexao);
  // When the caller already has a transaction open, committing or undoing it is left to the
  // caller.
  const bool minhaTransacao = !db->InTransaction();
  if (minhaTransacao) db->StartTransaction();
  try {
    // Raised inside the try, so it ends like any other failure: message, rollback and abort.
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    const QString chave = Q_Cancelamento_NFCe->FieldByName("CHAVE_ACESSO")->AsString();
    setarCupomCancelado(id_Cupom, fDataServidor().toString("dd/MM/yyyy HH:mm:ss"), Justificativa, UserName);
    // CNPJ and group come from the settings query, which setarParametrosEDocNFCe must have opened.
    const QString resposta = Manager.Post(
        caminhoNFCe(TipoEnvio) + "cancela",
        {"ChaveNota=" + chave + "&" + TConexaoManagerEdoc::Campo("Justificativa", Justificativa),
         TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()),
         TConexaoManagerEdoc::Campo("Grupo", Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString())});
    validaException(resposta);
    TRetornoManager resultado;
    resultado.protocoloCancelamento = campoRetorno(resposta, 1);
    resultado.codigoRetorno = campoRetorno(resposta, 2);
    resultado.descricaoRetorno = campoRetorno(resposta, 3);
    // Saved now because the consult below empties resultado. The protocol stored later is
    // therefore the one the consult brings, not that of this reply.
    const QString motivo = resultado.descricaoRetorno;
    if (TipoEnvio == teNFCE || TipoEnvio == TeNFE) consultarNFCeManager(id_Cupom, chave, TipoEnvio, resultado);
    // The consult decides, not the reply to the request. In any situation other than "C" the local
    // cancellation is undone and the saved reason is shown.
    if (resultado.situacao == "C") {
      gravarProtocoloCancelamentoNFCe(id_Cupom, resultado.protocoloCancelamento);
      log("   Evento Registrado e Vinculado a " + tipo + "!", clGreen);
      if (minhaTransacao) db->Commit();
    } else {
      log("   " + motivo, clRed);
      if (minhaTransacao) db->Rollback();
    }
  } catch (const EAbort &) {
    if (minhaTransacao && db->InTransaction()) db->Rollback();
    throw;
  } catch (const std::exception &E) {
    const QString m = Mensagem(E);
    MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + m, mtError, {mbOK}, 0);
    if (minhaTransacao && db->InTransaction()) db->Rollback();
    log("   " + m, clRed);
    log(Tracos);
    // The user has already seen the message; the abort stops the caller without a second one. The
    // handler above gives way to such aborts by raising them again.
    Abort();
  }
  log(Tracos);
}

QString TF_eDoc::inutilizarNumeracaoManager(const QString &serie, const QString &notaIni, const QString &notaFin,
                                            const QString &justificativa, bool nfe) {
  criarConsultasNFCe();
  // Two digits, from the database's clock: 2031 gives "31".
  const QString ano = ServerDate().toString("yy");
  return Manager.Post(caminhoNFCe(nfe ? TeNFE : teNFCE) + "inutiliza",
                      {TConexaoManagerEdoc::Campo("Ano", ano), TConexaoManagerEdoc::Campo("Serie", serie),
                       TConexaoManagerEdoc::Campo("NFIni", notaIni), TConexaoManagerEdoc::Campo("NFFin", notaFin),
                       TConexaoManagerEdoc::Campo("CNPJ", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()),
                       TConexaoManagerEdoc::Campo("Justificativa", justificativa)});
}

TRetornoManager TF_eDoc::InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                        const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
  // Sends the request and splits the answer into protocol (1), code (2) and description (3). The
  // whole answer is kept as well, for callers that pass MostrarExcecao as false and judge it
  // themselves.
  const QString retorno = inutilizarNumeracaoManager(Serie, NotaIni, NotaFin, motivo, TipoEnvio == TeNFE);
  TRetornoManager resultado;
  resultado.protocolo = campoRetorno(retorno, 1);
  resultado.codigoRetorno = campoRetorno(retorno, 2);
  resultado.descricaoRetorno = campoRetorno(retorno, 3);
  resultado.retorno_completo = retorno;
  // "|102|" is the range voided: a success, never raised as a failure.
  if (MostrarExcecao && !retorno.contains("|102|") &&
      (retorno.contains("EXCEPTION") || retorno.contains("REJEICAO", Qt::CaseInsensitive) ||
       retorno.contains("Rejeição")))
    throw Exception(campoRetorno(retorno, 3));
  return resultado;
}

// ---- Print, e-mail, XML ---------------------------------------------------------------------

QString TF_eDoc::baixarPdfNFCe(const QString &endereco, const QString &chave) {
  // The file takes the key as its name: nothing else from the reply reaches the path.
  static const QRegularExpression digitos44("^[0-9]{44}$");
  // Letters, blanks or a different length stop here, before any download.
  if (!digitos44.match(chave).hasMatch()) throw Exception("Chave de acesso inválida: \"" + chave.left(60) + "\"");
  return BaixaArquivoManagerEdoc(Manager, endereco.trimmed(), GetNomeDiretorioTemp() + chave + ".pdf", "pdf");
}

// Returns the address of the PDF, the manager's answer or an empty string, depending on the way of
// printing. For the NFC-e the terminal's FORMA_IMPRESSAO decides; TipoImpressao is "I" for the
// first copy and "R" for a reprint. An NF-e is opened on screen in both cases.
QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString &ID_CUPOM, const QString &chave_acesso,
                                             TTipoEnvioNFCe TipoEnvio, const QString &TipoImpressao) {
  Q_UNUSED(ID_CUPOM);
  if (chave_acesso.trimmed().isEmpty()) return {};
  try {
    if (TipoEnvio == TeNFE) {
      const QString endereco =
          Manager.Get("/ManagerAPIWeb/nfe/imprime?chavenota=" + chave_acesso + "&url=1&ModoImpressao=PDF");
      validaException(endereco);
      ShellOpen(baixarPdfNFCe(endereco, chave_acesso));
      return endereco;
    }
    if (TipoEnvio != teNFCE) return {};
    // The settings may not have been loaded. The form is then empty, matches none of the branches
    // below, and nothing is printed.
    const bool parametros = Q_Parametros_NFCe_DBE && Q_Parametros_NFCe_DBE->Active();
    const QString forma = parametros ? Q_Parametros_NFCe_DBE->FieldByName("FORMA_IMPRESSAO")->AsString() : QString();
    const QString impressora =
        parametros ? Q_Parametros_NFCe_DBE->FieldByName("NFCE_IMPRESSORA")->AsString().trimmed() : QString();
    QString retorno;
    if (forma == "E") {
      // With forms "E" and "P" this method asks for paper only on a reprint; the call that follows
      // an authorisation returns here.
      if (TipoImpressao != "R") return {};
      // Printed by the manager itself. Without a printer in the settings the parameter is left out
      // of the address.
      retorno = Manager.Get("/ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave_acesso + "&Url=0" +
                            "&ModoImpressao=impressora" +
                            (impressora.isEmpty() ? QString() : "&Impressora=" + URLEncode(impressora)) +
                            "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
    } else if (forma == "P") {
      if (TipoImpressao != "R") return {};
      retorno = Manager.Post("/ManagerAPIWeb/printmanager",
                             {"chave=" + chave_acesso, "Visao=TspdNFCe", "sincronizadopm=0",
                              TConexaoManagerEdoc::Campo("cnpj", Q_Parametros_NFCe_DBE->FieldByName("CNPJ")->AsString()),
                              TConexaoManagerEdoc::Campo("grupo",
                                                         Q_Parametros_NFCe_DBE->FieldByName("EDOC_GRUPO")->AsString())});
    } else if (forma == "L") {
      // The local way: the manager gives an address, and the PDF is fetched and printed on this
      // machine. A first copy goes out too, without the text that marks a second one.
      const QString endereco = Manager.Get("/ManagerAPIWeb/nfce/imprime?chavenota=" + chave_acesso + "&url=1" +
                                           (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : ""));
      validaException(endereco);
      ShellPrint(baixarPdfNFCe(endereco, chave_acesso));
      return endereco;
    }
    return retorno;
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Mensagem(E));
  }
}

void TF_eDoc::ImprimirNFCe(const QString &chave_acesso, TRichEdit *) {
  // Always a reprint, so "E" and "P" do not leave early.
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, teNFCE, "R");
}

void TF_eDoc::PreviewNFCe(const QString &chave_acesso, TRichEdit *mmFita) {
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("  Gerando PDF...", mmFita, 0);
  // Goes through the TeNFE branch because that is the one that opens the PDF on screen, whatever
  // FORMA_IMPRESSAO says.
  ImprimirNFe_NFCeManagerEdoc("", chave_acesso, TeNFE, "I");
  RegistrarLogNFCe(Tracos, mmFita, 0);
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso, TRichEdit *mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
  if (Emails.trimmed().isEmpty()) return;
  const auto log = [&](const QString &linha) { RegistrarLogNFCe(linha, mmFita, idCupom); };
  log(Tracos);
  log("Enviando e-mail...");
  QString retorno;
  try {
    retorno = Manager.PostTexto(caminhoNFCe(TipoEnvio) + "email",
                                {"EmailDestinatario=" + Emails, "ChaveNota=" + Chave_Acesso});
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The error is kept as text so that the log can be completed; validaException gets it at the
    // end, after the closing line.
    retorno = Mensagem(E);
  }
  log("   " + retorno.trimmed());
  log("   E-mail enviado para: " + Emails);
  log(Tracos);
  validaException(retorno);
}

void TF_eDoc::RecuperarXMLNFCe(const QString &chave_acesso, TRichEdit *mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio) {
  if (chave_acesso.trimmed().isEmpty()) return;
  RegistrarLogNFCe(Tracos, mmFita, 0);
  RegistrarLogNFCe("Recuperando o xml...", mmFita, 0);
  static const QRegularExpression digitos44("^[0-9]{44}$");
  // The key becomes part of the query's filter and of the file name, so it has to be exactly
  // digits before either is built.
  if (!digitos44.match(chave_acesso).hasMatch())
    throw Exception("Chave de acesso inválida: \"" + chave_acesso.left(60) + "\"");
  // Only an authorised document is asked for, and the newest comes first.
  const QString retorno = Manager.Get(caminhoNFCe(TipoEnvio) + "consulta?&Campos=xmldestinatario&Visao=" +
                                      (TipoEnvio == TeNFE ? "TspdNFe" : "TspdNFCe") + "&Filtro=chave=" + chave_acesso +
                                      "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
  validaException(retorno);
  // "Nenhum registro foi encontrado" (the key not authorised there) is no XML: nothing is saved.
  const QString xml = removerCDATA(retorno).trimmed();
  // An XML begins with '<' once its wrapping is off; any other answer is treated as not found and
  // reported without raising.
  if (!xml.startsWith('<')) {
    RegistrarLogNFCe("  Não foi possível recuperar o xml.", mmFita, 0);
  } else {
    const QString arquivo = GetNomeDiretorioTemp() + chave_acesso + ".xml";
    GravaArquivoEdoc(arquivo, xml);
    RegistrarLogNFCe("   Arquivo xml gerado em: " + arquivo, mmFita, 0);
    if (MessageDlg(QString("Deseja visualizar o arquivo XML referente ao cupom nº %1?").arg(id_Cupom, 0, 'f', 0),
                   mtConfirmation, {mbYes, mbNo}, 0) == mrYes)
      ShellOpen(arquivo);
  }
  RegistrarLogNFCe(Tracos, mmFita, 0);
}

// Takes the coupon out of the offline resolving when the answer is a late issue date or a
// stand-by; any other text changes nothing. The first search is for words without accents, as
// ResolverNFCe returns them. The update touches only a coupon whose mark is 1, so calling it again
// has no effect.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom) {
  if (!retorno.contains("DATA-HORA DE EMISSAO ATRASADA", Qt::CaseInsensitive) &&
      !retorno.contains("EspdManNFCeStandByException", Qt::CaseInsensitive))
    return;
  executaCupom("UPDATE KOVRA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0 WHERE ID_CUPOM = :ID"
               " AND RESOLVER_CONTINGENCIA_OFFLINE = 1",
               [&](TQuery &q) { q.ParamByName("ID")->SetAsFloat(idCupom); });
}
