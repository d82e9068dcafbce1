/*
 * Runs the card checkout operations of an order against the Cielo API. The public operations pass
 * a TOperacao to Executa, which reads the order, checks it, renews the token if needed, builds the
 * request, sends it through a TAlbironCheckoutConn and records the outcome. Order and card history
 * are written together on the transport's session, so they do not share the caller's transaction.
 * Failed checks are thrown and come back as the result text, with "OK" for success.
 * getCamposJsonString stands apart and just picks one member out of a JSON text.
 */
#include "Cielo.API.Checkout.h"

#include "DecimalRound.h"
#include "SysUtils.h"
#include "U_KOVRA.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <memory>

namespace {

// Recurso is the name looked up in the integration registry, not a path. Letra chooses the HTTP
// method and is also passed as the word for the log. Executa indexes the table by TOperacao, so a
// new operation must be inserted at the same position in both.
struct TRecursoOperacao {
  const char *Recurso;
  const char *Letra;
};
// In the order of the operations' enumeration.
const TRecursoOperacao Recursos[] = {
    {"CriarLinkPagamento", "I"},       {"AtualizarLinkPagamento", "U"},
    {"ConsultarLinkPagamento", "G"},   {"ExcluirLinkPagamento", "D"},
    {"ConsultarPagamentoIDLink", "G"}, {"ConsultarPagamentoCheckoutOrderNumber", "G"},
    {"CapturarTransacao", "U"},        {"CancelarTransacao", "U"},
};

// VALOR_ENVIADO is the value of the newest history row, whatever its operation, and 0 when there
// is none or its value is null, as after a deleted link. VALOR_TITULOS stays null without titles,
// and Executa relies on that difference. The inner join means that an order without a matching
// ESPECIE_COBRANCA is reported as not found.
const char *const SQLPedido =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,\n"
    "       P.DATA_ENTREGA, E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,\n"
    "       NVL(KOVRA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "       NVL((SELECT H.VALOR FROM KOVRA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    "             WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)\n"
    "                     FROM KOVRA_VEN.HISTORICO_TRANSACAO_CARTAO H2\n"
    "                    WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,\n"
    "       (SELECT SUM(T.VALOR) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER T\n"
    "         WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "           AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) VALOR_TITULOS\n"
    "FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.ESPECIE_COBRANCA E\n"
    "WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// The average weight comes from the item's stock, then from the product's net weight, then 0. The
// fixed order keeps the description text the same from call to call.
const char *const SQLItens =
    "SELECT PR.DESCRICAO, NVL(I.EXPEDIDO, 0) EXPEDIDO, I.QUANTIDADE, I.QUANTIDADE_PESO, I.QUANTIDADE_EXPEDIDO,\n"
    "       I.TIPO_UNIDADE_MEDIDA, I.EMBALAGEM, I.VALOR_UNITARIO,\n"
    "       NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) PESO_MEDIO,\n"
    "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.PRODUTO PR\n"
    "WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// Rounding matters here: 1.15 * 100 is slightly below 115 in binary, and cutting it off would give
// "114".
QString Centavos(double valor) { return QString::number(std::llround(valor * 100)); }

// The order's weight in grams and the description of its items, one line per item.
struct TItensPedido {
  QString Peso;
  QString Descricao;
};

// Adds up the weight and formats the lines in one pass over the items. An order without items
// gives weight "0" and an empty description.
TItensPedido ItensPedido(TDatabase *conexao, double pedido) {
  TQuery q;
  q.SetDatabase(conexao);
  q.SQL()->SetText(SQLItens);
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  q.Open();
  double pesoTotal = 0;
  QStringList linhas;
  for (; !q.Eof(); q.Next()) {
    // Shipped items are counted by what was recorded at shipping, the others by what was ordered.
    const bool expedido = q.FieldByName("EXPEDIDO")->AsInteger() == 1;
    const double quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
    const double quantidadePeso = q.FieldByName("QUANTIDADE_PESO")->AsFloat();
    const double quantidadeExpedido = q.FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat();
    const double unitario = q.FieldByName("VALOR_UNITARIO")->AsFloat();
    const double pesoMedio = q.FieldByName("PESO_MEDIO")->AsFloat();
    const bool unidade = q.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U";
    const bool kg = q.FieldByName("UNIDADE_PESO")->AsString().trimmed().toUpper() == "KG";
    // A recorded figure of 0 means that none was entered, so the ordered quantity stands in.
    auto ouQuantidade = [&](double v) { return v == 0 ? quantidade : v; };
    // Ten units with an average weight of 2.5 weigh 25 before shipping; once shipped with 24.8
    // recorded they weigh 24.8. Items not counted in units already have their weight as quantity.
    auto peso = [&](bool regraExpedido) {
      if (regraExpedido) return ouQuantidade(quantidadePeso);
      return unidade ? quantidade * pesoMedio : quantidade;
    };
    pesoTotal += peso(expedido);
    double valor;
    // A unit item priced by the kilo needs a weight, not a count. Ten shipped units at 8.00 cost
    // 198.40 with 24.8 recorded, and with 0 recorded 10 * 2.5 * 8.00 = 200.00.
    if (expedido && unidade && kg)
      valor = (quantidadePeso == 0 ? quantidade * pesoMedio : quantidadePeso) * unitario;
    else if (expedido && unidade) valor = ouQuantidade(quantidadeExpedido) * unitario;
    else if (expedido) valor = ouQuantidade(quantidadePeso) * unitario;
    else if (unidade && kg) valor = quantidade * pesoMedio * unitario;
    else valor = quantidade * unitario;
    // The printed weight follows the shipped rule just for packaging "L", whereas pesoTotal
    // follows it for all shipped items, so the lines need not add up to the total.
    const double pesoLinha = peso(expedido && q.FieldByName("EMBALAGEM")->AsString() == "L");
    linhas << q.FieldByName("DESCRICAO")->AsString().left(20).leftJustified(20) + " - " +
                  FormatFloat("#,##0.000", pesoLinha).rightJustified(10) + "(KG) - " + CurrencyString +
                  FormatFloat("#,##0.00", RoundStored(valor, 2, arMetadeAcima)).rightJustified(11) + "|";
  }
  // Kilos become whole grams, 24.8 giving "24800". The joining commas are removed after the cut to
  // 512 characters, so a long text ends somewhat shorter than that. A comma inside a product name
  // stays unless it follows a "|".
  return {QString::number(std::llround(pesoTotal * 1000)), linhas.join(',').left(512).replace("|,", "|")};
}

// An API date: its UTC value taken as the local clock's, without conversion.
TDateTime DataAPI(const QString &texto) {
  // The form with milliseconds is tried first, then the plain one. 12:00 at offset -03:00 comes
  // out as 15:00. A text without an offset is read as local time by Qt and is shifted to UTC too.
  QDateTime d = QDateTime::fromString(texto, Qt::ISODateWithMs);
  if (!d.isValid()) d = QDateTime::fromString(texto, Qt::ISODate);
  if (!d.isValid()) throw EConvertError("'" + texto + "' não é uma data válida");
  const QDateTime utc = d.toUTC();
  return QDateTimeToDateTime(QDateTime(utc.date(), utc.time()));
}

// Turns the Portuguese or English word into the number kept in the history: "paid" gives 2. An
// unknown word, or a status sent as a number, gives 0, which the callers treat as no outcome to
// record.
int StatusPagamento(const QJsonValue &status) {
  const QString palavra = status.toVariant().toString();
  QString maiuscula;
  for (const QChar c : palavra) maiuscula += c.unicode() < 128 ? c.toUpper() : c;
  static const std::pair<int, QStringList> Palavras[] = {
      {1, {"PENDENTE", "PENDING"}},
      {2, {"PAGO", "PAID"}},
      {3, {"NEGADO", "DENIED"}},
      {4, {"EXPIRADO", "EXPIRED"}},
      {5, {"CANCELADO", "CANCELED", "ANULADO", "VOIDED"}},
      {6, {QString::fromUtf8("NÃO FINALIZADO"), "NOT FINISHED"}},
      {7, {"AUTORIZADO", "AUTHORIZED"}},
      {8, {"CHARGEBACK"}},
  };
  for (const auto &[numero, palavras] : Palavras)
    if (palavras.contains(maiuscula)) return numero;
  return 0;
}

// Separates an empty reply from one that is not a JSON object, so the user sees which it was. The
// parser's own message is replaced by a fixed text.
QJsonObject LeRetorno(const QString &retorno) {
  if (retorno.trimmed().isEmpty()) throw Exception("Retorno da API vazio. Por favor verifique.");
  try {
    return ParseJSONObject(retorno.toUtf8(), "checkout reply");
  } catch (const EJSONParseError &) {
    throw Exception("Retorno da API em formato inválido: o texto recebido não é um objeto JSON.");
  }
}

// A member the reply must carry.
QJsonValue Membro(const QJsonObject &objeto, const QString &nome) {
  // Tests presence, not content: a member that is there with null passes and is judged by whoever
  // converts it.
  if (!objeto.contains(nome)) throw Exception("Retorno da API sem o campo \"" + nome + "\".");
  return objeto.value(nome);
}

// Ids and amounts may arrive as number or string. Numbers are printed without exponent or
// decimals, so 1500.0 gives "1500"; other kinds, such as null, give an empty text.
QString Texto(const QJsonValue &v) { return v.isDouble() ? QString::number(v.toDouble(), 'f', 0) : v.toString(); }

// An amount of the API in cents, in currency units.
double Valor(const QJsonValue &v) {
  // Both 1050 and "1050" give 10.5. A text with decimals such as "10.50" is refused instead of
  // being guessed at.
  bool ok = false;
  const qlonglong centavos = Texto(v).trimmed().toLongLong(&ok);
  if (!ok) throw EConvertError("'" + Texto(v) + "' não é um valor inteiro válido");
  return double(centavos) / 100;
}

// One statement on the transport's session, each parameter typed by what it holds (a
// QVariant of a type but no value is a typed null).
void ExecutaSQL(TDatabase *conexao, const QString &sql, const QList<std::pair<QString, QVariant>> &parametros) {
  TQuery q;
  q.SetDatabase(conexao);
  q.SQL()->SetText(sql);
  for (const auto &[nome, valor] : parametros) {
    TParam *p = q.ParamByName(nome);
    switch (valor.typeId()) {
    case QMetaType::Double:
      if (valor.isNull()) { p->SetDataType(ftFloat); p->Clear(); }
      else p->SetAsFloat(valor.toDouble());
      break;
    case QMetaType::QDateTime:
      if (valor.isNull()) { p->SetDataType(ftDateTime); p->Clear(); }
      else p->SetAsDateTime(valor.toDateTime());
      break;
    // Whatever is neither a double nor a date-time is bound as text. Numbers must therefore be
    // passed as double, which is why GravaHistorico converts the integer status.
    default:
      if (valor.isNull()) { p->SetDataType(ftString); p->Clear(); }
      else p->SetAsString(valor.toString());
    }
  }
  q.ExecSQL();
}

QVariant Data(TDateTime d) { return DateTimeToQDateTime(d); }
// An untyped QVariant would fall into the text branch of ExecutaSQL; these carry the type, so the
// null is bound as date, number or text.
const QVariant SemData = QVariant(QMetaType(QMetaType::QDateTime));
const QVariant SemValor = QVariant(QMetaType(QMetaType::Double));
const QVariant SemTexto = QVariant(QMetaType(QMetaType::QString));

// Rows are added and not changed here. The ids come from a sequence, and SQLPedido depends on the
// highest id being the latest row.
const char *const InsereHistorico =
    "INSERT INTO KOVRA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,\n"
    "  OPERACAO, DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO,\n"
    "  LINK_PREAUTORIZACAO)\n"
    "VALUES (KOVRA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, :DATA, :DATA_EVENTO,\n"
    "  :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO, :LINK_PREAUTORIZACAO)";

// Filled by brace lists in field order, so moving a field changes what the calls below store. The
// last three have defaults and may be left out.
struct THistorico {
  // "A" for a link created, updated or queried, "P" for a payment approved by link, "F" for one
  // approved by order number, "V" for a capture and "C" for a refusal, deletion or cancellation.
  QString Operacao;
  QVariant Data, DataEvento, Vigencia, Valor;
  int Status;
  QVariant Bandeira = SemTexto, Autorizacao = SemTexto, Link = SemTexto;
};

void GravaHistorico(TDatabase *conexao, double pedido, const THistorico &h) {
  ExecutaSQL(conexao, InsereHistorico,
          {{"SEQUENCIAL_PEDIDO", pedido},
           {"OPERACAO", h.Operacao},
           {"DATA", h.Data},
           {"DATA_EVENTO", h.DataEvento},
           {"VIGENCIA_AUTORIZACAO", h.Vigencia},
           {"VALOR", h.Valor},
           {"STATUS", double(h.Status)},
           {"BANDEIRA", h.Bandeira},
           {"CODIGO_AUTORIZACAO", h.Autorizacao},
           {"LINK_PREAUTORIZACAO", h.Link}});
}

// The block of one outcome: all of it, or nothing.
template <class F> void Grava(TDatabase *conexao, F &&escreve) {
  // The exception is passed on after the rollback, so Executa can return its text. The test for an
  // open transaction covers a failure that has already ended it.
  conexao->StartTransaction();
  try {
    escreve();
    conexao->Commit();
  } catch (...) {
    if (conexao->InTransaction()) conexao->Rollback();
    throw;
  }
}

// Holds 15, because adding to a TDateTime counts in days: 360 hours divided by 24.
const double HorasVigencia = 360.0 / 24;  // days

}  // namespace

TCieloCheckout::TCieloCheckout(TComponent *AOwner) : TDataModule(AOwner) { SetName("CieloCheckout"); }

QString TCieloCheckout::CriarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opCriar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opAtualizar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opConsultarLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opExcluir, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opPagamentoLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opPagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opCapturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString &AIdPedido, QString &AJsonRetorno) {
  return Executa(opCancelar, AIdPedido, AJsonRetorno);
}

// The steps depend on their order: order data, checks, registry, token, request, record. From the
// request on, an exception rolls back just the local block and does not recall what was sent.
// AJsonRetorno is emptied first and later holds the raw reply, even if recording fails.
QString TCieloCheckout::Executa(TOperacao AOperacao, const QString &AIdPedido, QString &AJsonRetorno) {
  AJsonRetorno.clear();
  const TRecursoOperacao &recurso = Recursos[AOperacao];
  const QString nomeRecurso = QString::fromLatin1(recurso.Recurso);
  const QString letra = QString::fromLatin1(recurso.Letra);
  // Created outside the try block because its connection is closed after it. The queries declared
  // inside are destroyed earlier and so do not outlive the connection they use.
  std::unique_ptr<TAlbironCheckoutConn> conn(new TAlbironCheckoutConn(nullptr));
  TDatabase *conexao = conn->FDConnection;
  QString resultado = "OK";
  try {
    conn->Conecta();
    bool numero = false;
    double pedido = AIdPedido.trimmed().toDouble(&numero);
    // A text that is not a number becomes key 0 and normally ends in the "not found" message
    // below.
    if (!numero) pedido = 0;
    // Creating a link first refreshes the pre-authorisation percentage, in its own committed
    // block. It must precede SQLPedido, which reads the amount to charge from the same package.
    if (AOperacao == opCriar && !AIdPedido.trimmed().isEmpty() && AIdPedido.trimmed() != "0") {
      Grava(conexao, [&] {
        ExecutaSQL(conexao, "BEGIN KOVRA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(p_sequencial_pedido => "
                         ":p_sequencial_pedido); END;",
                {{"p_sequencial_pedido", pedido}});
      });
    }
    TQuery TPedido;
    TPedido.SetDatabase(conexao);
    TPedido.SQL()->SetText(SQLPedido);
    TPedido.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
    TPedido.Open();
    if (TPedido.IsEmpty()) throw Exception("Pedido não foi encontrado, Verifique.");
    if (TPedido.FieldByName("TIPO_INTEGRACAO_API")->AsInteger() != 1)
      throw Exception("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
    const QString idApi = TPedido.FieldByName("ID_INTEGRACAO_API")->AsString();
    const QString idLink = TPedido.FieldByName("ID_LINK")->AsString().trimmed();
    const QString orderNumber = TPedido.FieldByName("ORDER_NUMBER_LINK")->AsString().trimmed();
    const double valorEnviado = TPedido.FieldByName("VALOR_ENVIADO")->AsFloat();
    // Without titles the sent amount is taken as the note's total, so the two are equal: the limit
    // check passes and a capture or cancellation is for the full amount.
    const double valorTotalNota = TPedido.FieldByName("VALOR_TITULOS")->IsNull()
                                      ? valorEnviado
                                      : TPedido.FieldByName("VALOR_TITULOS")->AsFloat();
    const bool porLink = AOperacao == opAtualizar || AOperacao == opConsultarLink || AOperacao == opExcluir ||
                         AOperacao == opPagamentoLink;
    if (porLink && idLink.isEmpty()) throw Exception("ID Link Checkout Cielo não localizado, Verifique.");
    if (AOperacao == opPagamentoOrderNumber && orderNumber.isEmpty())
      throw Exception("Order Number Link não gerado para o pedido, Verifique.");
    if (AOperacao == opCancelar && TPedido.FieldByName("CARTAO_SITUACAO")->AsString() == "C")
      throw Exception("A Transação já está cancelado no sistema Cielo, Verifique.");
    // compared in cents, as they travel
    const qlonglong enviado = std::llround(valorEnviado * 100), totalNota = std::llround(valorTotalNota * 100);
    if ((AOperacao == opCapturar || AOperacao == opCancelar) && enviado < totalNota)
      throw Exception("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, "
                      "Verifique.");

    // An operation whose resource is not registered sends nothing and records nothing.
    if (!conn->RecursoHabilitado(idApi, nomeRecurso)) {
      // Creation then answers "OK" with an empty AJsonRetorno, so "OK" alone does not prove that a
      // link exists. The other operations say that nothing was sent.
      if (AOperacao == opCriar) return "OK";
      return "O recurso \"" + nomeRecurso + "\" não está cadastrado na integração " + idApi +
             " (KOVRA_MAT.INTEGRACAO_RECURSO): nada foi enviado à Cielo, Verifique.";
    }

    // Matters for the payment query by link, where it tells RequestJson whether an empty 404 means
    // an expired payment.
    bool vigente = true;
    if (AOperacao == opPagamentoLink) {
      TQuery v;
      v.SetDatabase(conexao);
      // Takes the latest validity among the "A" rows, or the delivery date if none of them has
      // one. Without an "A" row, or with both dates null, the result is 0. The aggregate yields
      // one row in any case, so no test for an empty result is needed.
      v.SQL()->SetText(
          "SELECT CASE WHEN COUNT(*) > 0 AND NVL(MAX(H.VIGENCIA_AUTORIZACAO), :DATA_ENTREGA) >= SYSDATE\n"
          "            THEN 1 ELSE 0 END VIGENTE\n"
          "FROM KOVRA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
          "WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'A'");
      TParam *entrega = v.ParamByName("DATA_ENTREGA");
      if (TPedido.FieldByName("DATA_ENTREGA")->IsNull()) {
        // The null needs an explicit type, as there is no value to take it from.
        entrega->SetDataType(ftDateTime);
        entrega->Clear();
      } else
        entrega->SetAsDateTime(TPedido.FieldByName("DATA_ENTREGA")->AsDateTime());
      v.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      v.Open();
      vigente = v.FieldByName("VIGENTE")->AsInteger() == 1;
    }

    // The bearer token, renewed once when it is no longer valid.
    {
      TQuery api;
      api.SetDatabase(conexao);
      api.SQL()->SetText("SELECT VALIDADE_TOKEN FROM KOVRA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID");
      api.ParamByName("ID")->SetAsFloat(idApi.toDouble());
      api.Open();
      // A missing row, a null validity and a validity already reached all lead to renewal.
      const bool valido = !api.IsEmpty() && !api.FieldByName("VALIDADE_TOKEN")->IsNull() &&
                          Now() < QDateTimeToDateTime(api.FieldByName("VALIDADE_TOKEN")->AsDateTime());
      if (!valido) {
        try {
          // The short texts thrown in this block are not shown to the user; the handler below
          // replaces any failure by one message.
          if (!conn->RecursoHabilitado(idApi, "Token")) throw Exception("Token");
          int status = 0;
          QString retorno;
          const QString r = conn->RequestJson(idApi, "I", conn->RetornaNomeServico(idApi, "Token"), QString(),
                                              AIdPedido, TJSONValue::Object(), QString(), status, retorno, "I",
                                              BASIC, false, true);
          // RequestJson accepts statuses below 200, so the full 2xx range is checked here.
          if (r != "OK" || status < 200 || status > 299) throw Exception("Token");
          const QJsonObject token = ParseJSONObject(retorno.toUtf8(), "token reply");
          const QString acesso = token.value("access_token").toString();
          (void)token.value("token_type");
          // The lifetime may come as a number or as text; Texto accepts both.
          const double segundos = Texto(token.value("expires_in")).toDouble();
          if (acesso.isEmpty()) throw Exception("Token");
          Grava(conexao, [&] {
            // Seconds are turned into days for TDateTime, 3600 / 86400 being one hour. The token
            // has to be stored before the main request, because RequestJson reads it from the
            // database and not from this variable.
            ExecutaSQL(conexao, "BEGIN KOVRA_MAT.GRAVA_TOKEN_INTEGRACAO(:ID, :TOKEN, :VALIDADE); END;",
                    {{"ID", idApi.toDouble()}, {"TOKEN", acesso}, {"VALIDADE", Data(Now() + segundos / 86400)}});
          });
        } catch (const std::exception &) {
          throw Exception("Falha ao gerar novo token.");
        }
      }
    }

    const QString servico = conn->RetornaNomeServico(idApi, nomeRecurso);
    QString parametro;
    TJSONValue corpo = TJSONValue::Object();
    // Decides whether a capture or cancellation names an amount.
    const bool parcial = enviado != totalNota;
    switch (AOperacao) {
    case opCriar:
    case opAtualizar: {
      // Creation and update send the same body, except for showDescription, which goes out on
      // creation. Update also names the link in the path.
      const TItensPedido itens = ItensPedido(conexao, pedido);
      const QString numeroPedido = TPedido.FieldByName("NUMERO_PEDIDO")->AsString();
      corpo.AddPair("Type", TJSONValue::String("Asset"));
      corpo.AddPair("name", TJSONValue::String("Pedido (" + numeroPedido + ")"));
      corpo.AddPair("description", TJSONValue::String(itens.Descricao));
      if (AOperacao == opCriar) corpo.AddPair("showDescription", TJSONValue::String("true"));
      // Price and weight are sent as text holding whole cents and whole grams.
      corpo.AddPair("price", TJSONValue::String(Centavos(TPedido.FieldByName("VALOR_TOTAL")->AsFloat())));
      corpo.AddPair("weight", TJSONValue::String(itens.Peso));
      TJSONValue frete = TJSONValue::Object();
      frete.AddPair("type", TJSONValue::String("Free"));
      corpo.AddPair("shipping", std::move(frete));
      corpo.AddPair("SoftDescriptor", TJSONValue::String("Pedido" + numeroPedido));
      if (AOperacao == opAtualizar) parametro = idLink;
      break;
    }
    case opConsultarLink:
    case opExcluir: parametro = idLink; break;
    case opPagamentoLink: parametro = idLink + "/payments"; break;
    case opPagamentoOrderNumber: parametro = orderNumber; break;
    case opCapturar:
    case opCancelar:
      // With 150.00 sent and titles of 120.00, a capture ends in "/capture?amount=12000". With
      // equal amounts the query string is left out.
      parametro = orderNumber + (AOperacao == opCapturar ? "/capture" : "/void") +
                  (parcial ? "?amount=" + QString::number(totalNota) : QString());
      break;
    }
    int status = 0;
    resultado = conn->RequestJson(idApi, letra, servico, nomeRecurso, AIdPedido, corpo, parametro, status,
                                  AJsonRetorno, letra, OAUTH2, AOperacao == opPagamentoLink,
                                  AOperacao == opPagamentoLink ? vigente : true);
    // The error object goes straight back to the caller, and order and history stay as they were.
    if (resultado != "OK") return resultado;

    // Read once, so that order and history rows of one outcome carry the same time.
    const TDateTime agora = Now();
    switch (AOperacao) {
    case opCriar:
    case opAtualizar:
    case opConsultarLink: {
      // Creation, update and link query share this block, so a query also sets the order's states
      // again, adds an "A" row and inserts the notification. The members are read before Grava, so
      // a reply lacking one of them changes nothing.
      const QJsonObject r = LeRetorno(AJsonRetorno);
      const QString id = Texto(Membro(r, "id"));
      const QString url = Texto(Membro(r, "shortUrl"));
      const double preco = Valor(Membro(r, "price"));
      // Without an expiry date the link counts as valid for fifteen days. The value ends up in
      // VIGENCIA_AUTORIZACAO, which the payment query by link later checks.
      const TDateTime vigencia =
          r.contains("expirationDate") ? DataAPI(Texto(r.value("expirationDate"))) : agora + HorasVigencia;
      Grava(conexao, [&] {
        ExecutaSQL(conexao,
                "UPDATE KOVRA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = 'E',\n"
                "  CARTAO_SITUACAO = 'P' WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"ID_LINK", id}, {"URL_LINK", url}, {"SEQUENCIAL_PEDIDO", pedido}});
        // The price stored here becomes VALOR_ENVIADO while this row is the newest, and so the
        // limit for a later capture.
        GravaHistorico(conexao, pedido, {"A", Data(agora), Data(agora), Data(vigencia), preco, 1, SemTexto, SemTexto, url});
        ExecutaSQL(conexao, "BEGIN KOVRA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO); END;",
                {{"SEQUENCIAL_PEDIDO", pedido}});
      });
      break;
    }
    case opExcluir:
      // The reply is not read, as the "OK" of RequestJson is enough. The history row has no value
      // and no validity, and its status 5 stands for cancelled.
      Grava(conexao, [&] {
        ExecutaSQL(conexao,
                "UPDATE KOVRA_VEN.PEDIDO SET ID_LINK = NULL, URL_LINK = NULL, CARTAO_SITUACAO = 'C'\n"
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_PEDIDO", pedido}});
        GravaHistorico(conexao, pedido, {"C", Data(agora), Data(agora), SemData, SemValor, 5});
      });
      break;
    case opPagamentoLink: {
      const QJsonObject r = LeRetorno(AJsonRetorno);
      const QJsonArray pedidos = Membro(r, "orders").toArray();
      // A link that has no orders yet leaves everything unchanged and still answers "OK".
      if (pedidos.isEmpty()) break;
      const QJsonObject ordem = pedidos.at(0).toObject();
      const QJsonObject pagamento = Membro(ordem, "payment").toObject();
      const QString numeroOrdem = Texto(Membro(ordem, "orderNumber"));
      const TDateTime criado = DataAPI(Texto(Membro(pagamento, "createdDate")));
      const int st = StatusPagamento(Membro(pagamento, "status"));
      const double preco = Valor(Membro(pagamento, "price"));
      QString situacao, cartao, operacao;
      // Denied marks the card "R" and closes the order; expired, cancelled and charged back mark
      // both "C"; paid and authorised mark both "A". Pending, not finished or unknown leaves the
      // switch without writing. The synthetic "EXPIRED" reply of the transport gives 4 and takes
      // the second path.
      if (st == 3) situacao = "C", cartao = "R", operacao = "C";
      else if (st == 4 || st == 5 || st == 8) situacao = "C", cartao = "C", operacao = "C";
      else if (st == 2 || st == 7) situacao = "A", cartao = "A", operacao = "P";
      else break;
      Grava(conexao, [&] {
        ExecutaSQL(conexao, "BEGIN KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE; END;", {});
        // A reply without an order number keeps the stored one, which capture and cancellation
        // need for their path.
        ExecutaSQL(conexao,
                "UPDATE KOVRA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK),\n"
                "  SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :AGORA\n"
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"ORDER_NUMBER_LINK", numeroOrdem.isEmpty() ? SemTexto : QVariant(numeroOrdem)},
                 {"SITUACAO", situacao}, {"CARTAO_SITUACAO", cartao}, {"AGORA", Data(agora)},
                 {"SEQUENCIAL_PEDIDO", pedido}});
        GravaHistorico(conexao, pedido,
                       {operacao, Data(agora), Data(criado), Data(agora + HorasVigencia), preco, st});
        ExecutaSQL(conexao, "BEGIN KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE; END;", {});
      });
      break;
    }
    case opPagamentoOrderNumber: {
      const QJsonObject r = LeRetorno(AJsonRetorno);
      const QJsonArray itens = Membro(Membro(r, "cart").toObject(), "items").toArray();
      // An empty cart is reported in the same words that Valor uses for an empty amount.
      if (itens.isEmpty()) throw EConvertError("'' não é um valor inteiro válido");
      const QJsonObject item = itens.at(0).toObject();
      const double preco = Valor(item.contains("unitPrice") ? item.value("unitPrice") : QJsonValue("0"));
      const QJsonObject pagamento = Membro(r, "payment").toObject();
      const TDateTime criado = DataAPI(Texto(Membro(pagamento, "createdDate")));
      const TDateTime finalizado = DataAPI(Texto(Membro(pagamento, "finishedDate")));
      const int st = StatusPagamento(Membro(pagamento, "status"));
      // Optional members turn into a typed null instead of an error, unlike those read through
      // Membro.
      const QVariant autorizacao =
          pagamento.contains("authorizationCode") ? QVariant(Texto(pagamento.value("authorizationCode"))) : SemTexto;
      const QVariant bandeira = pagamento.contains("brand") ? QVariant(Texto(pagamento.value("brand"))) : SemTexto;
      QString cartao, operacao;
      // Same grouping as for the link query, but the order's own SITUACAO is not touched and an
      // approval is recorded as "F".
      if (st == 3) cartao = "R", operacao = "C";
      else if (st == 4 || st == 5 || st == 8) cartao = "C", operacao = "C";
      else if (st == 2 || st == 7) cartao = "A", operacao = "F";
      else break;
      Grava(conexao, [&] {
        // The order is written only where the letter differs, while the history row below is added
        // regardless.
        ExecutaSQL(conexao,
                "UPDATE KOVRA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CARTAO_SITUACAO <> :CARTAO_SITUACAO",
                {{"CARTAO_SITUACAO", cartao}, {"SEQUENCIAL_PEDIDO", pedido}});
        // The fifteen days run from the moment the payment finished, not from this query.
        GravaHistorico(conexao, pedido,
                       {operacao, Data(agora), Data(criado), Data(finalizado + HorasVigencia), preco, st, bandeira,
                        autorizacao});
      });
      break;
    }
    case opCapturar:
    case opCancelar: {
      const QJsonObject r = LeRetorno(AJsonRetorno);
      const QJsonValue v = Membro(r, "status");
      bool ok = false;
      // Here the reply carries a status number, not one of the words that StatusPagamento knows.
      const int st = Texto(v).toInt(&ok);
      if (!ok) throw EConvertError("'" + Texto(v) + "' não é um valor inteiro válido");
      if (AOperacao == opCapturar) {
        // For a capture these codes are failures, so of 1 to 8 only 2 and 7 go on to be recorded.
        // A cancellation skips the table and records any of the eight.
        static const std::pair<int, const char *> Recusas[] = {{1, "Transação em processamento"},
                                                               {6, "Transação em processamento"},
                                                               {3, "Transação não autorizada"},
                                                               {4, "Transação expirada"},
                                                               {5, "Transação cancelada pelo logista"},
                                                               {8, "Transação cancelada pelo cliente"}};
        for (const auto &[numero, texto] : Recusas)
          if (st == numero) throw Exception("Erro ao capturar a transação: " + QString::fromUtf8(texto));
      }
      // A number outside the known range records nothing, and the answer remains "OK".
      if (st < 1 || st > 8) break;
      Grava(conexao, [&] {
        ExecutaSQL(conexao,
                "UPDATE KOVRA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = "
                ":SEQUENCIAL_PEDIDO",
                {{"CARTAO_SITUACAO", AOperacao == opCapturar ? "A" : "C"}, {"SEQUENCIAL_PEDIDO", pedido}});
        // Stores the note's total converted back from cents, 12000 becoming 120.00, which is the
        // amount used for the partial operation.
        GravaHistorico(conexao, pedido,
                       {AOperacao == opCapturar ? "V" : "C", Data(agora), Data(agora), SemData,
                        double(totalNota) / 100, st});
      });
      break;
    }
    }
  } catch (const std::exception &E) {
    resultado = QString::fromUtf8(E.what());
  }
  // Closing has its own handler, so an error here does not replace the result already obtained.
  try {
    conexao->Close();
  } catch (const std::exception &) {
  }
  return resultado;
}

// Returns the first scalar member with that name, ignoring case and outer blanks, and an empty
// text if the JSON is invalid or has no match. In {"a":[{"y":1},{"x":2}],"x":3} the name "x" gives
// "3", because the 2 lies in the second array element.
QString TCieloCheckout::getCamposJsonString(const QString &json, const QString &value) {
  QByteArray texto;
  // One byte per character keeps positions simple to handle; accented letters come out as "?" in
  // the result.
  for (const QChar c : json) texto += c.unicode() < 128 ? char(c.unicode()) : '?';
  try {
    // The scan below relies on this check: brackets are balanced and strings closed, so it can pop
    // levels and skip quotes without testing for errors.
    ParseJSONValue(texto, "checkout reply");
  } catch (const std::exception &) {
    return {};
  }
  // The text is valid JSON: the first member of that name in the text's order is the first
  // one found depth first, unless it lies in an array element other than the first.
  struct TNivel {
    // For an array, elemento is the index of the current element. For an object it counts commas
    // as well, but noPrimeiro ignores it.
    bool objeto;
    int elemento;
  };
  std::vector<TNivel> niveis;
  const QString procurado = value.trimmed();
  qsizetype i = 0;
  const qsizetype n = texto.size();
  auto pulaBrancos = [&] { while (i < n && QChar(texto[i]).isSpace()) ++i; };
  auto leString = [&]() -> QString {
    // Starts on the opening quote and leaves i behind the closing one. A backslash skips two
    // characters, so an escaped quote does not end the string. The slice goes to the parser with
    // its quotes, which resolves the escapes.
    const qsizetype inicio = i;
    ++i;
    while (i < n && texto[i] != '"') i += texto[i] == '\\' ? 2 : 1;
    ++i;
    return ParseJSONValue(texto.mid(inicio, i - inicio), "checkout reply").toString();
  };
  auto noPrimeiro = [&] {
    for (const TNivel &nv : niveis)
      if (!nv.objeto && nv.elemento > 0) return false;
    return true;
  };
  bool esperaChave = false;
  QString chave;
  while (i < n) {
    pulaBrancos();
    if (i >= n) break;
    const char c = texto[i];
    if (c == '{' || c == '[') {
      niveis.push_back({c == '{', 0});
      esperaChave = c == '{';
      ++i;
    } else if (c == '}' || c == ']') {
      niveis.pop_back();
      ++i;
      esperaChave = false;
    } else if (c == ',') {
      if (!niveis.empty()) {
        ++niveis.back().elemento;
        // After a comma an object continues with a key, an array with a value.
        esperaChave = niveis.back().objeto;
      }
      ++i;
    } else if (c == ':') {
      ++i;
      pulaBrancos();
      // Objects and arrays are not returned themselves; the loop enters them and goes on searching
      // inside.
      if (i < n && texto[i] != '{' && texto[i] != '[' && noPrimeiro() &&
          chave.trimmed().compare(procurado, Qt::CaseInsensitive) == 0) {
        if (texto[i] == '"') return leString();
        // Numbers and literals are returned as written, so a null value gives the text "null".
        const qsizetype inicio = i;
        while (i < n && !QByteArray(",}] \t\r\n").contains(texto[i])) ++i;
        return QString::fromLatin1(texto.mid(inicio, i - inicio));
      }
    } else if (c == '"') {
      const QString s = leString();
      // Tells keys from string values, so a value that equals the wanted name is not taken for a
      // member.
      if (esperaChave) {
        chave = s;
        esperaChave = false;
      }
    } else {
      while (i < n && !QByteArray(",}] \t\r\n").contains(texto[i])) ++i;
    }
  }
  return {};
}
