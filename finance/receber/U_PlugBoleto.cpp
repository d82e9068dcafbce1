/*
 * Registers bank slips with the PlugBoleto web service, follows them up, and fetches their PDFs to
 * store in the database or to print. The title's ID_INTEGRACAO_PLUGBOLETO ties the steps together:
 * IncluiBoletosPlugBoleto writes it, ConsultaBoletosPlugBoleto and ImprimeBoletosPlugBoleto need
 * it, and DescartaBoletoPlugBoleto clears it. The dataset passed in carries much of the state,
 * since the environment, the payee header and the JSON members are read from its current row. A
 * PDF takes two calls, a print request that yields a protocol number and a download under that
 * number. The reply readers near the end turn missing JSON members into messages for the user.
 */
#include "U_PlugBoleto.h"

#include "ComCtrls.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "FMXUtils.h"
#include "Forms.h"
#include "IdHTTP.h"
#include "IniFiles.h"
#include "Shell.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "Workstation.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>
#include <memory>

// Select-list piece for a query that has the aliases TR, CC and C; it has no trailing comma. Later
// steps look these names up: CNPJ for the request header, CONTA_HOMOLOGADA for the environment,
// the two certificate columns for the expiry check, DESCONTO_ABATIMENTO and VALOR_MULTA for the
// messages. Each address column falls back from the billing address to the main one by itself, not
// as a block.
const char *const SQLColunasServicoBoleto =
    " CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT, CC.DIGITO DIGITO_CONTA_CORRENTE_DEFAULT, TR.ID_ESPECIE_COBRANCA,"
    " KOVRA.SO_NUMERO(C.CGC) CNPJ_CLIENTE, C.RAZAO_SOCIAL NOME_CLIENTE,"
    " NVL(C.ENDERECO_COBRANCA, C.ENDERECO) ENDERECO, NVL(C.NUMERO_COBRANCA, C.NUMERO) ENDERECO_NUMERO_PLUGBOLETO,"
    " NVL(C.BAIRRO_COBRANCA, C.BAIRRO) BAIRRO, NVL(C.CIDADE_COBRANCA, C.CIDADE) CIDADE,"
    " NVL(C.UF_COBRANCA, C.UF) UF, NVL(C.CEP_COBRANCA, C.CEP) CEP, TR.ABATIMENTO DESCONTO_ABATIMENTO,"
    " TR.MULTA VALOR_MULTA,"
    " (SELECT KOVRA.SO_NUMERO(E.CGC) FROM KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA) CNPJ,"
    " NVL(CC.CONTA_HOMOLOGADA, 0) CONTA_HOMOLOGADA,"
    " (SELECT PC.CERTIFICADO_BOLETO_VENCIMENTO FROM KOVRA_FIN.PARAMETROS_COBRANCA PC"
    "   WHERE PC.CODIGO_EMPRESA = TR.CODIGO_EMPRESA) CERTIFICADO_BOLETO_VENCIMENTO,"
    " (SELECT PC.CERTIFICADO_BOLETO_DIAS_AVISO FROM KOVRA_FIN.PARAMETROS_COBRANCA PC"
    "   WHERE PC.CODIGO_EMPRESA = TR.CODIGO_EMPRESA) CERTIFICADO_BOLETO_DIAS_AVISO";

// The same CONTA_HOMOLOGADA column for queries that do not join the account. The corresponding
// account is preferred, and the title's own account is used when there is none. If no account
// matches, the column is null, which DefineAmbientePlugBoleto turns into the homologation
// environment.
const char *const SQLContaHomologada =
    " (SELECT NVL(CC.CONTA_HOMOLOGADA, 0) FROM KOVRA_FIN.CONTA_CORRENTE CC"
    "   WHERE CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE))"
    " CONTA_HOMOLOGADA";

// Lets the database package number one title. A transaction that is already open is joined rather
// than nested, so the commit or rollback here also settles whatever the caller had pending in it.
void GeraNossoNumeroTitulo(double SequencialTituloReceber) {
  TDatabase *db = DataModule_Library->Database1;
  try {
    if (!db->InTransaction()) db->StartTransaction();
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText("BEGIN kovra_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); END;");
    q->ParamByName("p_sequencial_titulo_receber")->SetAsFloat(SequencialTituloReceber);
    q->ExecSQL();
    db->Commit();
  } catch (const EAbort &) {
    if (db->InTransaction()) db->Rollback();
    // An abort goes on unchanged so that it stays silent; other errors are reworded for the user
    // below.
    throw;
  } catch (const std::exception &E) {
    if (db->InTransaction()) db->Rollback();
    throw Exception(TraduzMensagemErro(QString::fromUtf8(E.what())));
  }
}

// ---- settings and addresses -------------------------------------------------------------

TConfiguracaoPlugBoleto TConfiguracaoPlugBoleto::Le() {
  // Read from disk on each call, so a changed setting counts from the next request on. The
  // environment variable wins over kovra.ini in the program folder. Without a file the struct's
  // own defaults are returned, and the complaint comes later, from Endereco, when an address is
  // needed.
  TConfiguracaoPlugBoleto c;
  const QString configurado = qEnvironmentVariable("KOVRA_PLUGBOLETO_FILE");
  const QString arquivo = configurado.isEmpty() ? QDir(ProgramFolder()).filePath("kovra.ini") : configurado;
  if (!QFileInfo::exists(arquivo)) return c;
  const TIniFile ini(arquivo);
  const QString s = "PlugBoleto";
  c.UrlProducao = ini.ReadString(s, "UrlProducao", {});
  c.UrlHomologacao = ini.ReadString(s, "UrlHomologacao", {});
  c.UrlImpressaoProducao = ini.ReadString(s, "UrlImpressaoProducao", {});
  c.UrlImpressaoHomologacao = ini.ReadString(s, "UrlImpressaoHomologacao", {});
  c.CnpjSoftwareHouse = ini.ReadString(s, "CnpjSoftwareHouse", {});
  c.CnpjCedentePadrao = ini.ReadString(s, "CnpjCedentePadrao", {});
  // The current value is passed as the default, so an absent key keeps the timeout the struct
  // starts with.
  c.ConnectTimeout = ini.ReadInteger(s, "ConnectTimeout", c.ConnectTimeout);
  c.ReadTimeout = ini.ReadInteger(s, "ReadTimeout", c.ReadTimeout);
  return c;
}

namespace {

// The paths appended later begin with a slash, so "host//" must become "host" to avoid
// "host///api".
QString SemBarra(QString url) {
  while (url.endsWith('/')) url.chop(1);
  return url;
}

// An address setting the call needs; without it nothing is sent.
QString Endereco(const QString &valor, const char *nome) {
  if (valor.trimmed().isEmpty())
    throw Exception(QString("Endereço do serviço de boletos (PlugBoleto) não configurado: informe %1 na seção "
                            "[PlugBoleto] do kovra.ini.")
                        .arg(QString::fromLatin1(nome)));
  return SemBarra(valor.trimmed());
}

}  // namespace

// Only the exact value "1" selects production. An empty or any other value of Producao ends at the
// homologation address, so an unset environment does not register real slips.
QString TServicosPlugBoleto::Base() const {
  return Producao == "1" ? Endereco(TConfiguracaoPlugBoleto::Le().UrlProducao, "UrlProducao") : Homologacao();
}
QString TServicosPlugBoleto::BaseImpressao() const {
  return Producao == "1" ? Endereco(TConfiguracaoPlugBoleto::Le().UrlImpressaoProducao, "UrlImpressaoProducao")
                         : ImpressaoHomologacao();
}
QString TServicosPlugBoleto::Homologacao() const {
  return Endereco(TConfiguracaoPlugBoleto::Le().UrlHomologacao, "UrlHomologacao");
}
QString TServicosPlugBoleto::ImpressaoHomologacao() const {
  return Endereco(TConfiguracaoPlugBoleto::Le().UrlImpressaoHomologacao, "UrlImpressaoHomologacao");
}
// The addresses from here to ConsultaArquivoRetornoRemessa are built on the homologation settings
// whatever Producao holds; those from ConsultaBoleto on follow Producao.
QString TServicosPlugBoleto::GeraArquivoRemessa() const { return Homologacao() + "/api/v1/remessas/lote"; }
QString TServicosPlugBoleto::GeraArquivoRemessaAlteracao() const { return Homologacao() + "/api/v1/boletos/altera/lote"; }
QString TServicosPlugBoleto::GeraArquivoRemessaBaixa() const { return Homologacao() + "/api/v1/boletos/baixa/lote"; }
QString TServicosPlugBoleto::ConsultaRemessaAlteracao() const { return Homologacao() + "/api/v1/boletos/altera/lote/"; }
QString TServicosPlugBoleto::ConsultaRemessaBaixa() const { return Homologacao() + "/api/v1/boletos/baixa/lote/"; }
QString TServicosPlugBoleto::IncluiContaCorrente() const { return Homologacao() + "/api/v1/cedentes/contas"; }
QString TServicosPlugBoleto::AlteraContaCorrente() const { return Homologacao() + "/api/v1/cedentes/contas/"; }
QString TServicosPlugBoleto::IncluiConvenioConta() const { return Homologacao() + "/api/v1/cedentes/contas/convenios"; }
QString TServicosPlugBoleto::AlteraConvenioConta() const {
  return ImpressaoHomologacao() + "/api/v1/cedentes/contas/convenios/";
}
QString TServicosPlugBoleto::UploadArquivoRetornoRemessa() const { return Homologacao() + "/api/v1/retornos"; }
QString TServicosPlugBoleto::ConsultaArquivoRetornoRemessa() const { return Homologacao() + "/api/v1/retornos/"; }
QString TServicosPlugBoleto::ConsultaBoleto() const { return Base() + "/api/v1/boletos"; }
QString TServicosPlugBoleto::IncluiServicoBoleto() const { return Base() + "/api/v1/boletos/lote"; }
QString TServicosPlugBoleto::DescartaServicoBoleto() const { return Base() + "/api/v1/boletos/descarta/lote"; }
QString TServicosPlugBoleto::SolicitandoPDF() const { return Base() + "/api/v1/boletos/impressao/lote"; }
// Ends in a slash because the caller appends the protocol number. It uses the print address
// setting, so a PDF download needs that setting as well as the ordinary one.
QString TServicosPlugBoleto::ProtocoloPDF() const { return BaseImpressao() + "/api/v1/boletos/impressao/lote/"; }

namespace {

// Ids and protocols may arrive as JSON numbers or strings. The fixed format without decimals keeps
// 12345678 as "12345678"; Qt's default format would give "1.23457e+07". A value that is neither
// comes back empty.
QString Texto(const QJsonValue &v) { return v.isDouble() ? QString::number(v.toDouble(), 'f', 0) : v.toString(); }

// One client for a run: the three headers that identify the maker and the payee.
std::unique_ptr<TIdHTTP> CriaClienteHTTPPlugBoleto(TDataSet *Query) {
  // The client keeps the settings, token and payee read at this moment. A run over several rows
  // therefore sends them all under the payee of the row that was current when the client was made.
  const TConfiguracaoPlugBoleto c = TConfiguracaoPlugBoleto::Le();
  auto http = std::make_unique<TIdHTTP>();
  http->ConnectTimeout = c.ConnectTimeout;
  http->ReadTimeout = c.ReadTimeout;
  http->Request.ContentType = "application/json";
  http->Request.ContentEncoding = "UTF-8";
  http->Request.Accept = "application/json";
  TQuery token;
  token.SetDatabaseName("Data_Base");
  token.SQL()->SetText("SELECT KOVRA.SEGREDO('kovra.config_kovra.token_plugboleto', NULL) TOKEN FROM DUAL");
  token.Open();
  // The default payee stands in when there is no dataset or no CNPJ column. A column that is
  // present but empty is sent empty.
  const TField *cnpj = Query ? Query->FindField("CNPJ") : nullptr;
  http->Request.CustomHeaders << "cnpj-sh: " + c.CnpjSoftwareHouse.trimmed()
                              << "token-sh: " + token.FieldByName("TOKEN")->AsString().trimmed()
                              << "cnpj-cedente: " + (cnpj ? cnpj->AsString().trimmed() : c.CnpjCedentePadrao.trimmed());
  return http;
}

// Percent-encoding gives plain ASCII, so the Latin-1 conversion loses nothing. A comma inside an
// id becomes %2C and cannot be taken for the comma that separates ids in a list.
QString Codifica(const QString &valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor.trimmed())); }

// Parses a reply that must be a JSON object and swaps the parser's technical error for one the
// user can read. oque is passed to the parser as the name of the text.
QJsonObject Objeto(const QString &texto, const QString &oque) {
  try {
    return ParseJSONObject(texto.toUtf8(), oque);
  } catch (const EJSONParseError &) {
    throw Exception("Retorno do serviço de boletos (PlugBoleto) inválido: a resposta não é um objeto JSON.");
  }
}

// "_dados" of a query reply as the array of the slips found.
QJsonArray DadosConsulta(const QString &retorno) {
  // A reply without "_dados", or where it is not an array, yields an empty array, the same as no
  // slip found. Parte, by contrast, raises on a missing member.
  return Objeto(retorno, "slip query reply").value("_dados").toArray();
}

// For optional columns: one the query does not have reads as empty text, just like a null. Columns
// that must exist are read with FieldByName, which raises.
QString Campo(TDataSet *Query, const QString &nome) {
  const TField *f = Query->FindField(nome);
  return f ? f->AsString() : QString();
}

// Raises when the query lacks the title key, since none of the later updates or history records
// could be tied to a title without it.
double Titulo(TDataSet *Query) { return Query->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(); }

// The first column of a one-row look-up of the title, or empty.
QString Busca(const QString &sql, double titulo) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.ParamByName("TITULO")->SetAsFloat(titulo);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

}  // namespace

// Does nothing without a log control, so callers need not test for one. The attributes are set
// before the line is added because they apply to text inserted afterwards. Colours other than
// black are also bold.
void AdicionaLogBoleto(TComponent *, TRichEdit *Log, const QString &ATexto, int ACor) {
  if (!Log) return;
  Log->SelAttributes()->SetColor(ACor);
  Log->SelAttributes()->SetStyle(ACor != clBlack ? fsBold : 0);
  Log->Lines()->Add(ATexto);
  if (Log->CanFocus()) Log->SetFocus();
}

// Takes the environment from the current row: CONTA_HOMOLOGADA 1 gives "1" and so production. No
// dataset or no such column gives "0". The runs below call it once, so all their rows go to the
// same environment.
void DefineAmbientePlugBoleto(TComponent *, TDataSet *Query, TServicosPlugBoleto &Servicos) {
  const TField *f = Query ? Query->FindField("conta_homologada") : nullptr;
  Servicos.Producao = f ? f->AsString() : "0";
}

// Must not let an error out: IncluiBoletos calls it from a destructor, where an escaping exception
// would end the program.
void GravaHistoricoPlugBoleto(TComponent *, const tLogBoleto &Log) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(
        "BEGIN KOVRA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(p_sequencial_titulo_receber => :p_sequencial_titulo_receber,"
        " p_json => :p_json, p_json_retorno => :p_json_retorno, p_resultado => :p_resultado,"
        " p_mensagem => :p_mensagem); END;");
    q.ParamByName("p_sequencial_titulo_receber")->SetAsFloat(Log.sequencial_ttulo_receber);
    q.ParamByName("p_json")->SetAsMemo(Log.json_envio);
    q.ParamByName("p_json_retorno")->SetAsMemo(Log.json_retorno);
    q.ParamByName("p_resultado")->SetAsString(Log.resultado);
    q.ParamByName("p_mensagem")->SetAsMemo(Log.mensagem);
    q.ExecSQL();
  } catch (const std::exception &) {
    // the history is a record of the call, never a reason to stop it
  }
}

// An unknown account gives empty text rather than an error, and GravaIntegracaoTitulo then stores
// that as the title's type.
QString RetornaTipoRemessaConta(TComponent *, double AConta) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT TIPO_REMESSA FROM KOVRA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA");
  q.ParamByName("CONTA")->SetAsFloat(AConta);
  q.Open();
  return q.IsEmpty() ? QString() : q.FieldByName("TIPO_REMESSA")->AsString();
}

// Id and remittance type are written in one statement, so a title cannot hold the new id with the
// type of an earlier registration.
void GravaIntegracaoTitulo(TComponent *, const QString &AId, double ATitulo, const QString &ATipoRemessa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("UPDATE KOVRA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID, TIPO_REMESSA = :TIPO_REMESSA"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
  q.ParamByName("ID")->SetAsString(AId);
  q.ParamByName("TIPO_REMESSA")->SetAsString(ATipoRemessa);
  q.ParamByName("TITULO")->SetAsFloat(ATitulo);
  q.ExecSQL();
}

// Removes all stored PDFs of the title. ConsultaBoletosPlugBoleto calls it only once a valid new
// PDF is in hand.
void ExcluiArquivosBoletoTitulo(TComponent *, double ATitulo) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("DELETE FROM KOVRA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
  q.ParamByName("TITULO")->SetAsFloat(ATitulo);
  q.ExecSQL();
}

namespace {

// campo becomes part of the SQL text, so it must be a fixed column name from the code; valor is
// bound. Its type chooses the binding: the title key comes as a double, the integration id as
// text.
void LimpaIntegracao(const QString &campo, const QVariant &valor) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("UPDATE KOVRA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL WHERE " + campo + " = :VALOR");
  if (valor.typeId() == QMetaType::Double) q.ParamByName("VALOR")->SetAsFloat(valor.toDouble());
  else q.ParamByName("VALOR")->SetAsString(valor.toString());
  q.ExecSQL();
}

}  // namespace

// Stops a run whose certificate has expired and warns when expiry is near. Both columns must be in
// the query, even if null, so a query that forgot them fails instead of skipping the check.
void VerificaCertificadoPlugBoleto(TComponent *, TDataSet *Query) {
  const TField *aviso = Query->FindField("certificado_boleto_dias_aviso");
  if (!aviso)
    throw Exception("Atenção! Campo [certificado_boleto_dias_aviso] não informado no processo de Inclusão do PlugBoleto");
  const TField *vencimento = Query->FindField("certificado_boleto_vencimento");
  if (!vencimento)
    throw Exception("Atenção! Campo [certificado_boleto_vencimento] não informado no processo de Inclusão do PlugBoleto");
  // No expiry date on record means nothing to check.
  if (vencimento->IsNull() || QDateTimeToDateTime(vencimento->AsDateTime()) <= 0) return;
  // TDateTime counts days with the time as a fraction. Cutting the fraction compares whole days,
  // so the time of day cannot shift the result.
  const TDateTime data = int(QDateTimeToDateTime(vencimento->AsDateTime()));
  const TDateTime hoje = int(Date());
  // The expiry day itself already counts as expired.
  if (hoje >= data)
    throw Exception("O Certificado está Vencido desde " + DateToStr(data) +
                    "! É necessário atualizá-lo na Plataforma PlugBoleto e também nos Parâmetros de Cobrança! ");
  const int dias = int(data - hoje);
  // With expiry on the 20th and 5 days' notice, the 15th gives 5 and warns, while the 14th gives 6
  // and stays quiet. A notice of 0 turns the warning off.
  if (aviso->AsInteger() > 0 && dias <= aviso->AsInteger())
    MessageDlg("Faltam " + QString::number(dias) +
                   " dias para o vencimento do Certificado! É necessário atualizá-lo na Plataforma PlugBoleto e "
                   "também nos Parâmetros de Cobrança antes do vencimento que é " +
                   DateToStr(data) + " !",
               mtWarning, {mbOK}, 0);
}

// Builds the slip's message lines from the observation text, filling in its placeholders for the
// current title. The observation query is closed and reopened so that its text is read anew for
// each slip. Without that query there are no messages.
QStringList MensagensBoleto(TDataSet *Query, TDataSet *ObsQuery) {
  if (!ObsQuery) return {};
  ObsQuery->Close();
  ObsQuery->Open();
  const TField *campo = ObsQuery->FindField("OBSERVACAO_BOLETO");
  QString texto = campo ? campo->AsString() : QString();
  const double titulo = Titulo(Query);
  try {
    texto.replace("<numero nota>", Busca("SELECT N.NOTA_SAIDA FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                                         " KOVRA_MAT.NOTA_SAIDA N WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO"
                                         " AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
                                         titulo));
    texto.replace("<numero pedido>", Busca("SELECT P.NUMERO_PEDIDO FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
                                           " KOVRA_VEN.PEDIDO P WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO"
                                           " AND P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO",
                                           titulo));
    texto.replace("<codigo cliente>", Busca("SELECT CODIGO_CLIENTE FROM KOVRA_FIN.TITULO_RECEBER"
                                            " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
                                            titulo));
    texto.replace("<codigo agente>", Busca("SELECT CODIGO_REPRESENTANTE FROM KOVRA_FIN.TITULO_RECEBER"
                                           " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
                                           titulo));
    const TField *abatimento = Query->FindField("DESCONTO_ABATIMENTO");
    // With no rebate the placeholder vanishes, so no sentence about a rebate of zero is printed.
    // The protest placeholder works the same way, while the fine always shows a number, zero
    // included.
    texto.replace("<valor abatimento>",
                  abatimento && abatimento->AsFloat() > 0
                      ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento->AsFloat()) +
                            " sobre o Valor do Título"
                      : QString());
    const TField *multa = Query->FindField("VALOR_MULTA");
    texto.replace("<valor_multa>", FormatFloat("####0.00", multa ? multa->AsFloat() : 0));
    const TField *protesto = Query->FindField("DIAS_PROTESTO");
    texto.replace("<dias protesto>", protesto && protesto->AsInteger() > 0
                                         ? "Sujeito a Protesto após " + protesto->AsString() + " dias do Vencimento"
                                         : QString());
  } catch (const std::exception &) {
    // a look-up that fails leaves the rest of the text as it is
  }
  QStringList mensagens;
  if (texto.trimmed().isEmpty()) return mensagens;
  // Line breaks go because the split below is by full stop, not by line.
  texto.remove('\r').remove('\n');
  // Each full stop closes a message, up to eight, and each is cut to 70 characters. "Pagar no
  // banco. Nao dispensar juros. Obs" gives two messages; "Obs" has no full stop and is not carried
  // over. Accents are removed from each piece.
  for (int k = 0; k < 8; ++k) {
    const qsizetype ponto = texto.indexOf('.');
    if (ponto < 0) break;
    mensagens << TFMXUtils::RemoveAcento(texto.left(ponto + 1).trimmed().left(70));
    texto = texto.mid(ponto + 1);
  }
  return mensagens;
}

namespace {

// The slip of the current row: the mapped members, then its messages.
TJSONValue BoletoJson(TDataSet *Query, TDataSet *ObsQuery) {
  TJSONValue boleto = LinhaParaJSON(Query, MapaCamposTitulo(), rjLoteBoletos);
  const QStringList mensagens = MensagensBoleto(Query, ObsQuery);
  // Numbered from 1 with two digits: the first message becomes TituloMensagem01.
  for (int k = 0; k < mensagens.size(); ++k)
    if (!mensagens[k].isEmpty())
      boleto.AddPair(QString("TituloMensagem%1").arg(k + 1, 2, 10, QChar('0')), TJSONValue::String(mensagens[k]));
  return boleto;
}

}  // namespace

// Walks the dataset from its first row and leaves it at the end, so a caller that needs a current
// row must reposition it. No rows give an empty array.
QString MontaLoteBoletosJson(TDataSet *Query, TDataSet *ObsQuery) {
  TJSONValue lote = TJSONValue::Array();
  for (Query->First(); !Query->Eof(); Query->Next()) lote.Add(BoletoJson(Query, ObsQuery));
  return TFMXUtils::ReplaceHexToString(lote.ToJSON());
}

// Asks the service about the current row's id. An empty result means the service does not know it,
// which IncluiBoletos takes as leave to register the title again. It uses a client of its own, so
// the caller's ResponseCode is left alone.
tplugBoleto ConsultaSituacaoBoletoPlugBoleto(TComponent *, TDataSet *Query) {
  TServicosPlugBoleto servicos;
  DefineAmbientePlugBoleto(nullptr, Query, servicos);
  auto http = CriaClienteHTTPPlugBoleto(Query);
  const QString id = Campo(Query, "id_integracao_plugboleto");
  const QJsonArray dados = DadosConsulta(http->Get(servicos.ConsultaBoleto() + "?IdIntegracao=" + Codifica(id)));
  if (dados.isEmpty()) return {};
  return {id, dados.at(0).toObject().value("situacao").toString()};
}

namespace {

// Declared ahead because the public wrapper that translates its network errors comes first.
void IncluiBoletos(TComponent *Form, TDataSet *Query, TDataSet *ObsQuery, TRichEdit *Log);

}  // namespace

void IncluiBoletosPlugBoleto(TComponent *Form, TDataSet *Query, TDataSet *ObsQuery, TRichEdit *Log) {
  try {
    IncluiBoletos(Form, Query, ObsQuery, Log);
  } catch (const EIdHTTPProtocolException &) {
    // This handler has to come before the one for EIdException, its base class; otherwise an HTTP
    // refusal would be reported as no communication. Refusals of the Post are dealt with inside
    // the loop, so what arrives here comes from the status query.
    throw;
  } catch (const EIdException &E) {
    // a call that got no answer at all, as the clerk reads it
    throw Exception("Não foi possível comunicar com o serviço de boletos (PlugBoleto): " + E.Descricao());
  }
}

namespace {

void IncluiBoletos(TComponent *Form, TDataSet *Query, TDataSet *ObsQuery, TRichEdit *Log) {
  // The certificate, the environment and the payee header are read from the first row and hold for
  // the whole run.
  Query->First();
  VerificaCertificadoPlugBoleto(Form, Query);
  TServicosPlugBoleto servicos;
  DefineAmbientePlugBoleto(Form, Query, servicos);
  auto http = CriaClienteHTTPPlugBoleto(Query);
  QStringList erros, sucessos;
  for (Query->First(); !Query->Eof(); Query->Next()) {
    const double titulo = Titulo(Query);
    const QString nossoNumero = Campo(Query, "NUMERO_TITULO_BANCO");
    // A title that already has an id is skipped if the service still knows it, so running again
    // does not register it twice. An id the service no longer knows is cleared, and the title is
    // sent as new.
    if (!Campo(Query, "ID_INTEGRACAO_PLUGBOLETO").trimmed().isEmpty()) {
      if (!ConsultaSituacaoBoletoPlugBoleto(Form, Query).id_integracao.isEmpty()) continue;
      LimpaIntegracao("SEQUENCIAL_TITULO_RECEBER", titulo);
    }
    tLogBoleto historico;
    historico.sequencial_ttulo_receber = titulo;
    // Each title goes in a batch of one, so a refusal, its id and its history record belong to
    // exactly one title.
    historico.json_envio = TFMXUtils::ReplaceHexToString("[" + BoletoJson(Query, ObsQuery).ToJSON() + "]");
    // Writes the history record when the iteration ends, whether normally or through an exception.
    // It holds a reference, so it sees what is filled in later. It must be declared after
    // historico, because locals are destroyed in reverse order.
    struct Grava {
      TComponent *f;
      tLogBoleto &h;
      ~Grava() { GravaHistoricoPlugBoleto(f, h); }
    } grava{Form, historico};
    auto armazena = [&](const QString &id) {
      GravaIntegracaoTitulo(Form, id, titulo,
                            RetornaTipoRemessaConta(Form, Query->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()));
    };
    try {
      const QString retorno = TFMXUtils::ReplaceHexToString(http->Post(servicos.IncluiServicoBoleto(),
                                                                       historico.json_envio.toUtf8()));
      historico.json_retorno = retorno;
      const QJsonObject resposta = Objeto(retorno, "slip inclusion reply");
      // HTTP 200 alone is not enough: the service can answer 200 and still list the slip as
      // failed.
      if (http->ResponseCode() == 200 && RetornaSituacaoInclusao(resposta) == "SUCESSO") {
        armazena(RetornaIdIntegracaoSucesso(&resposta));
        const QString linha = "Boleto com título nosso número " + nossoNumero + " foi incluído.";
        sucessos << linha;
        historico.resultado = "Sucesso";
        historico.mensagem = linha;
      } else {
        // A refused slip may still have been given an id. A reply without one makes the reader
        // raise, which is swallowed here and leaves id empty.
        QString id;
        try {
          id = RetornaIdIntegracaoFalha(&resposta);
        } catch (const std::exception &) {
        }
        const QString erro = RetornaErrosInclusao(retorno, Query);
        // A failed slip's id is kept on the title, so that ConsultaBoletosPlugBoleto can find it,
        // report the reason and discard it. In that case the refusal is noted in the history and
        // not in the error list.
        if (!id.isEmpty()) armazena(id);
        else erros << "Ocorreu um erro:" + erro;
        historico.resultado = "Erro";
        historico.mensagem = erro;
      }
    } catch (const EIdHTTPProtocolException &E) {
      // An HTTP refusal concerns this title only: it is recorded and the loop goes on to the next.
      historico.json_retorno = E.ErrorMessage();
      historico.resultado = "Erro";
      historico.mensagem = E.ErrorMessage();
      // With a log the text is collected for the end. Without one it is shown at once and left out
      // of erros, so it does not also raise after the loop. Status 403 is handled the same way.
      if (E.ErrorCode() == 400) {
        if (Log)
          erros << "Boleto com o título nosso número " + nossoNumero + " não foi incluído. "
                << "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. "
                   "Campos Obrigatórios. ";
        else
          MessageDlg(" Boleto " + nossoNumero + " não Gerado, Verifique os campos Cedente Conta Número, " +
                         "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.",
                     mtWarning, {mbOK}, 0);
      } else if (E.ErrorCode() == 403) {
        if (Log)
          erros << "Boleto com título nosso número " + nossoNumero + " não foi incluído. "
                << "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ";
        else
          MessageDlg(" Boleto " + nossoNumero + " não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ",
                     mtWarning, {mbOK}, 0);
      } else {
        // any other refusal names its status among the errors
        erros << "Boleto com título nosso número " + nossoNumero + " não foi incluído: o serviço respondeu " +
                     QString::number(E.ErrorCode()) + ". " + E.ErrorMessage();
      }
    } catch (const std::exception &E) {
      // Anything else, such as a lost connection or an unreadable reply, ends the run; the fields
      // are set first so that the history record carries the cause.
      historico.resultado = "Erro";
      historico.mensagem = QString::fromUtf8(E.what());
      throw;
    }
    // Lets the screen repaint during a long run. It also runs other pending events, so handlers
    // may fire between two titles.
    Application->ProcessMessages();
  }
  // Errors are logged before successes. Without a log, the collected errors are raised as one
  // exception, after all titles have been tried.
  if (Log) {
    for (const QString &l : erros) AdicionaLogBoleto(Form, Log, l, clRed);
    for (const QString &l : sucessos) AdicionaLogBoleto(Form, Log, l, clGreen);
  } else if (!erros.isEmpty())
    throw Exception(erros.join("\n"));
}

}  // namespace

// Clears the id only after the service has accepted the call. If the Post raises, the title keeps
// its id and can be discarded later. The body is an array even for a single id.
void DescartaBoletoPlugBoleto(TComponent *, TDataSet *Query, const QString &AId) {
  TServicosPlugBoleto servicos;
  DefineAmbientePlugBoleto(nullptr, Query, servicos);
  auto http = CriaClienteHTTPPlugBoleto(Query);
  TJSONValue ids = TJSONValue::Array();
  ids.Add(TJSONValue::String(AId));
  http->Post(servicos.DescartaServicoBoleto(), ids.ToJSON().toUtf8());
  LimpaIntegracao("ID_INTEGRACAO_PLUGBOLETO", AId);
}

// For each registered title it queries the slip, requests its PDF, downloads it and stores it
// according to AContexto. A failure is reported and recorded for its own title, and the loop
// continues; only an abort stops the run.
void ConsultaBoletosPlugBoleto(TComponent *Form, TDataSet *Query, const QString &AOrigem, const QString &AContexto,
                               const QString &AJustificativa, TRichEdit *Log) {
  TServicosPlugBoleto servicos;
  DefineAmbientePlugBoleto(Form, Query, servicos);
  auto consulta = CriaClienteHTTPPlugBoleto(Query);
  auto impressao = CriaClienteHTTPPlugBoleto(Query);
  auto protocolo = CriaClienteHTTPPlugBoleto(Query);
  for (Query->First(); !Query->Eof(); Query->Next()) {
    const QString id = Campo(Query, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    if (id.isEmpty()) continue;
    tLogBoleto historico;
    historico.sequencial_ttulo_receber = Titulo(Query);
    // A query has no body, so the history keeps the requested address in the field for what was
    // sent.
    historico.json_envio = servicos.ConsultaBoleto() + "?IdIntegracao=" + Codifica(id);
    try {
      historico.json_retorno = consulta->Get(historico.json_envio);
      const QJsonArray dados = DadosConsulta(historico.json_retorno);
      // The service does not know the id: the attempt is recorded without a result and the title
      // is left as it is.
      if (dados.isEmpty()) {
        GravaHistoricoPlugBoleto(Form, historico);
        continue;
      }
      if (SituacaoPermiteImpressao(dados.at(0).toObject().value("situacao").toString())) {
        const QString pedido = MontaJSONSolicitacaoPDF(Query, MapaCamposTipoImpressao(), {id});
        historico.json_retorno = impressao->Post(servicos.SolicitandoPDF(), pedido.toUtf8());
        // The word is looked for anywhere in the reply, before it is read as a protocol. The
        // reason is fetched first, while the slip is still registered, and then the discard clears
        // the title's id so that IncluiBoletosPlugBoleto can send it again.
        if (historico.json_retorno.contains("FALHA")) {
          const QString motivo = DadosConsulta(consulta->Get(servicos.ConsultaBoleto() + "?idIntegracao=" +
                                                             Codifica(id)))
                                     .at(0).toObject().value("motivo").toString();
          DescartaBoletoPlugBoleto(Form, Query, id);
          if (!Log)
            MessageDlg("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", mtWarning,
                       {mbOK}, 0);
          else
            AdicionaLogBoleto(Form, Log, "Boleto " + Campo(Query, "NUMERO_TITULO_BANCO") + " em situação de Falha: " +
                                             motivo, clRed);
          historico.json_retorno.clear();
          historico.resultado = "erro";
          historico.mensagem = "Boleto em situação de Falha";
          // Written here because continue skips the write at the end of the loop.
          GravaHistoricoPlugBoleto(Form, historico);
          continue;
        }
        // Still processing is only noted, and the download is tried anyway. There is one short
        // pause and no retry, so a reply that is not yet a PDF raises below and the title is
        // recorded as an error.
        if (historico.json_retorno.contains("PROCESSANDO")) historico.mensagem = "Impressão em processamento";
        const QString numero = RetornaProtocoloPlugBoleto(historico.json_retorno);
        QThread::msleep(100);
        const QByteArray pdf = protocolo->GetBytes(servicos.ProtocoloPDF() + Codifica(numero));
        // only a PDF document is kept as the slip
        if (!pdf.startsWith("%PDF-"))
          throw Exception("O serviço de boletos (PlugBoleto) não devolveu um PDF para o boleto " + id +
                          ": nada foi gravado.");
        TDadosBoleto dados;
        dados.sequencialTitulo = Titulo(Query);
        dados.valorBoleto = Query->FieldByName("VALOR")->AsFloat();
        dados.nomeArquivo = "pb_" + FormatDateTime("dd-mm-yyyy", Date()) + "_" + id + ".pdf";
        dados.origem = AOrigem;
        dados.justificativa = AJustificativa;
        dados.arquivoBoleto = pdf;
        // "E-DOC" replaces the stored files, "TITULOS_RECEBER" adds one beside them, and any other
        // context stores nothing. The PDF check comes before the delete, so a bad reply does not
        // cost the title its earlier file.
        if (AContexto == "E-DOC") {
          ExcluiArquivosBoletoTitulo(Form, dados.sequencialTitulo);
          GravaBoletoTitulo(dados, AOrigem, AJustificativa);
        } else if (AContexto == "TITULOS_RECEBER")
          GravaBoletoTitulo(dados, AOrigem, AJustificativa);
      }
      historico.resultado = "Sucesso";
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      QString mensagem = QString::fromUtf8(E.what());
      // The HTTP exception is tested first because it also matches its base class EIdException,
      // whose text would hide the status code.
      if (const auto *http = dynamic_cast<const EIdHTTPProtocolException *>(&E))
        mensagem = "O serviço de boletos (PlugBoleto) respondeu " + QString::number(http->ErrorCode()) + ": " +
                   http->ErrorMessage();
      else if (const auto *rede = dynamic_cast<const EIdException *>(&E))
        mensagem = "Não foi possível comunicar com o serviço de boletos (PlugBoleto): " + rede->Descricao();
      if (Log) AdicionaLogBoleto(Form, Log, mensagem, clRed);
      else MessageDlg(mensagem, mtError, {mbOK}, 0);
      historico.resultado = "Erro";
      historico.mensagem = mensagem;
    }
    // Reached after success and after a reported error alike; the two early continues write their
    // own record.
    GravaHistoricoPlugBoleto(Form, historico);
    Application->ProcessMessages();
  }
}

// Fetches one PDF holding the slips of all registered rows and prints or opens it. Unlike
// ConsultaBoletosPlugBoleto it stores nothing in the database.
void ImprimeBoletosPlugBoleto(TComponent *Form, TDataSet *Query, const QString &AAcao, const QString &APasta,
                              TRichEdit *Log) {
  QString pasta = APasta.isEmpty() ? RetornaDiretorioTemporario() : APasta;
  if (!pasta.endsWith('/')) pasta += '/';
  // The name is fixed, so a new run in the same folder replaces the previous file.
  const QString arquivo = pasta + "ALBIRONPlugBoleto.pdf";
  // Reopened so that ids written since the query was last opened are seen.
  Query->Close();
  Query->Open();
  TServicosPlugBoleto servicos;
  DefineAmbientePlugBoleto(Form, Query, servicos);
  QStringList ids;
  for (Query->First(); !Query->Eof(); Query->Next()) {
    const QString id = Campo(Query, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    if (!id.isEmpty()) ids << id;
  }
  auto http = CriaClienteHTTPPlugBoleto(Query);
  try {
    QStringList codificados;
    // Each id is encoded by itself and then joined, which keeps the separating commas literal.
    for (const QString &id : ids) codificados << Codifica(id);
    const QJsonArray dados = DadosConsulta(http->Get(servicos.ConsultaBoleto() + "?IdIntegracao=" +
                                                     codificados.join(',')));
    if (dados.isEmpty()) AdicionaLogBoleto(Form, Log, "Não foi possível solicitar os Boletos", clRed);
    QStringList pedidos;
    for (const QJsonValue &boleto : dados)
      if (SituacaoPermiteImpressao(boleto.toObject().value("situacao").toString()))
        pedidos << Texto(boleto.toObject().value("idintegracao"));
    // The loop above left the dataset at its end, and the print request takes its members from the
    // current row.
    Query->First();
    const QString protocolo = RetornaProtocoloPlugBoleto(
        http->Post(servicos.SolicitandoPDF(), MontaJSONSolicitacaoPDF(Query, MapaCamposTipoImpressao(), pedidos).toUtf8()));
    QThread::msleep(100);
    const QByteArray pdf = http->GetBytes(servicos.ProtocoloPDF() + Codifica(protocolo));
    // only a PDF document is saved, and so handed to the desktop
    if (!pdf.startsWith("%PDF-"))
      throw Exception("O serviço de boletos (PlugBoleto) não devolveu um PDF dos boletos: nada foi impresso.");
    QFile::remove(arquivo);
    QFile f(arquivo);
    // A short write counts as a failure, so a truncated file is not printed or opened.
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
      throw Exception("Não foi possível gravar o arquivo " + arquivo + " dos boletos.");
    f.close();
    // Any other AAcao just leaves the file in the folder.
    if (AAcao == "Print") ShellPrint(arquivo);
    else if (AAcao == "Open") ShellOpen(arquivo);
  } catch (const EIdHTTPProtocolException &E) {
    if (E.ErrorCode() == 400 || E.ErrorCode() == 401 || E.ErrorCode() == 403 || E.ErrorCode() == 404) {
      MessageDlg("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ", mtWarning, {mbOK}, 0);
      // Abort raises a silent exception, so the caller stops without a second message. Being
      // raised inside a handler, it is not caught by the handlers beside it.
      Abort();
    }
  } catch (const EAbort &) {
    throw;
  } catch (const EIdException &E) {
    throw Exception("Não foi possível comunicar com o serviço de boletos (PlugBoleto): " + E.Descricao());
  }
}

// ---- the reply readers ------------------------------------------------------------------

namespace {

// One step down into a reply. Naming the missing member in the error shows where the reply differs
// from what was expected; for {"_dados":{}} asked for "_sucesso", the message names "_sucesso".
QJsonValue Parte(const QJsonValue &v, const QString &nome) {
  const QJsonObject o = v.toObject();
  if (!v.isObject() || !o.contains(nome))
    throw Exception("Retorno do serviço de boletos (PlugBoleto) sem o campo \"" + nome + "\".");
  return o.value(nome);
}
// Takes the first element only, which suits batches of one slip. nome serves just for the error
// text and does not go a level deeper.
QJsonValue Primeiro(const QJsonValue &v, const QString &nome) {
  const QJsonArray a = v.toArray();
  if (!v.isArray() || a.isEmpty())
    throw Exception("Retorno do serviço de boletos (PlugBoleto) com a lista \"" + nome + "\" vazia.");
  return a.at(0);
}

}  // namespace

// A filled "_sucesso" list means success and an empty one means error. If the member is missing
// altogether it raises, so an unexpected reply is not taken for a refusal.
QString RetornaSituacaoInclusao(const QJsonObject &AResposta) {
  const QJsonValue sucesso = Parte(Parte(AResposta, "_dados"), "_sucesso");
  return sucesso.isArray() && !sucesso.toArray().isEmpty() ? "SUCESSO" : "ERRO";
}

// Reads _dados, _sucesso, first element, idintegracao. A null pointer gives empty text; a missing
// step raises.
QString RetornaIdIntegracaoSucesso(const QJsonObject *AResposta) {
  if (!AResposta) return {};
  return Texto(Parte(Primeiro(Parte(Parte(*AResposta, "_dados"), "_sucesso"), "_sucesso"), "idintegracao"));
}

// In a failure the id lies one level deeper than in a success: _dados, _falha, first element,
// _dados, idintegracao.
QString RetornaIdIntegracaoFalha(const QJsonObject *AResposta) {
  if (!AResposta) return {};
  return Texto(Parte(Parte(Primeiro(Parte(Parte(*AResposta, "_dados"), "_falha"), "_falha"), "_dados"), "idintegracao"));
}

// Gives the service's error list as JSON text without braces, so {"campo":"vazio"} reads
// "campo":"vazio". It parses the raw reply again, and raises if the list is not there.
QString RetornaErrosInclusao(const QString &ARetorno, TDataSet *) {
  const QJsonValue erros =
      Parte(Parte(Primeiro(Parte(Parte(Objeto(ARetorno, "slip inclusion reply"), "_dados"), "_falha"), "_falha"), "_erro"),
            "erros");
  const QString texto = TJSONValue::FromQJson(erros).ToJSON();
  return TFMXUtils::ReplaceHexToString(texto).remove('{').remove('}');
}

// Lets all situations through, so a failed slip is recognised by the reply to the print request
// and not by this test.
bool SituacaoPermiteImpressao(const QString &) { return true; }

// The current row supplies the general members, and AIds becomes the "Boletos" array. Without a
// dataset the result is empty text.
QString MontaJSONSolicitacaoPDF(TDataSet *Query, const TMapaCampos &Mapa, const QStringList &AIds) {
  if (!Query) return {};
  TJSONValue pedido = LinhaParaJSON(Query, Mapa, rjSolicitacaoImpressao);
  TJSONValue boletos = TJSONValue::Array();
  for (const QString &id : AIds) {
    const QString limpo = TFMXUtils::ReplaceCommaText(id);
    // An id made only of digits goes as a JSON number and any other as a string: 123 stays 123,
    // while a12 becomes "a12". The emptiness test is needed because all_of is true for an empty
    // text.
    const bool digitos = !limpo.isEmpty() && std::all_of(limpo.begin(), limpo.end(), [](QChar c) { return c.isDigit(); });
    boletos.Add(digitos ? TJSONValue::NumberToken(limpo) : TJSONValue::String(limpo));
  }
  pedido.AddPair("Boletos", std::move(boletos));
  return pedido.ToJSON();
}

// The protocol number may come as a number or as text; both are returned as text for the download
// address. A reply without "_dados" gets a message of its own, saying that the slip was not
// processed.
QString RetornaProtocoloPlugBoleto(const QString &ARetorno) {
  const QJsonObject resposta = Objeto(ARetorno, "print request reply");
  if (!resposta.contains("_dados"))
    throw Exception("Atenção boleto não processado! Objeto _dados não encontrado");
  return Texto(Parte(resposta.value("_dados"), "protocolo"));
}

void GravaBoletoTitulo(const TDadosBoleto &ADados, const QString &AModulo, const QString &AJustificativa) {
  // Only these two modules have an origin code. The code and the justification come from the
  // parameters, not from the fields of the same meaning in ADados.
  const QString origem = AModulo == "FINANCEIRO" ? "M" : AModulo == "GESTAO_VENDAS" ? "A" : QString();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "INSERT INTO KOVRA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,\n"
      "  BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)\n"
      "VALUES (KOVRA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :TITULO, :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER, SYSDATE,\n"
      "  :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)");
  q.ParamByName("TITULO")->SetAsFloat(ADados.sequencialTitulo);
  q.ParamByName("NOME_ARQUIVO")->SetAsString(ADados.nomeArquivo);
  q.ParamByName("BOLETO_IMPRESSO")->SetAsBlob(ADados.arquivoBoleto);
  TParam *o = q.ParamByName("ORIGEM");
  TParam *j = q.ParamByName("JUSTIFICATIVA");
  // Without an origin code the justification is stored as null too, even if one was given. The
  // type is set before Clear so that the null parameter still has a data type when the insert
  // runs.
  if (origem.isEmpty()) {
    o->SetDataType(ftString);
    o->Clear();
    j->SetDataType(ftString);
    j->Clear();
  } else {
    o->SetAsString(origem);
    j->SetAsString(AJustificativa);
  }
  q.ParamByName("VALOR_BOLETO")->SetAsFloat(ADados.valorBoleto);
  try {
    q.ExecSQL();
  } catch (const std::exception &E) {
    // The file name is added because the caller reports errors title by title, and the database
    // text alone would not tell which slip was lost.
    throw Exception("O boleto " + ADados.nomeArquivo + " não foi gravado no título: " + QString::fromUtf8(E.what()));
  }
}
