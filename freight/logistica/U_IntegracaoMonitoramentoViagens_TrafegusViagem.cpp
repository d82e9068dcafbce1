// Trafegus: the trip of a load list, assembled from the database (header, vehicle, driver,
// estimates, route, origin, deliveries with their CT-e and notes, final destination), is
// inserted at the service; its id and the scheduled state go to the load list.
#include "U_IntegracaoMonitoramentoViagens.h"

#include <SysUtils.h>

#include "U_KOVRA.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The destination of an order: its delivery customer, at its delivery place when it has one.
const QString kDestino =
    "SELECT P.ORDEM_CARREGAMENTO, C.CODIGO_CLIENTE, C.NOME_FANTAZIA, C.CGC, C.LATITUDE, C.LONGITUDE,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE L.ENDERECO END ENDERECO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE L.NUMERO END NUMERO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END BAIRRO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE L.CIDADE END MUNICIPIO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END ESTADO,\n"
    "       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE L.CEP END CEP\n"
    "  FROM KOVRA_VEN.PEDIDO P\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
    "  LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND :CODIGO_EMPRESA IN (0, P.CODIGO_EMPRESA)";

// Wraps a column expression in SQL that turns Ç, Ã and Õ into C, A and O, so 'CONCEIÇÃO' comes
// back as 'CONCEICAO'. Just these three capitals are replaced; any other accented letter passes
// unchanged. The result is SQL text, not a value, so it can be nested in TRIM, SUBSTR or LENGTH as
// kEnderecoNumero does.
QString Troca3(const QString &coluna) {
  return "REPLACE(REPLACE(REPLACE(" + coluna + ", 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')";
}

// Builds a delivery query over kDestino, with endereco as an SQL expression on the alias D and
// sufixo placed after the ORDER BY. DISTINCT folds several orders of one customer at the same
// position and place into one row; a customer with two loading positions still gives two. NVL on
// the state keeps rows without one, since NULL <> 'EX' is not true in SQL and would drop them. MAX
// keeps the city subquery to one value when several cities match, and gives null when none does.
QString LocalEntrega(const QString &endereco, const QString &sufixo) {
  return "SELECT DISTINCT D.ORDEM_CARREGAMENTO, D.CODIGO_CLIENTE, SUBSTR(" + Troca3("D.NOME_FANTAZIA") +
         ", 1, 30) NOME_FANTASIA,\n       " + endereco +
         " ENDERECO, D.NUMERO, SUBSTR(D.MUNICIPIO, 1, 30) MUNICIPIO, SUBSTR(D.BAIRRO, 1, 30) BAIRRO, D.ESTADO,\n"
         "       KOVRA.SO_NUMERO(D.CEP) CEP, SUBSTR(D.LATITUDE, 1, 10) LATITUDE, SUBSTR(D.LONGITUDE, 1, 10) LONGITUDE,\n"
         "       SUBSTR(REPLACE(REPLACE(REPLACE(D.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,\n"
         "       (SELECT MAX(CI.CODIGO_MUNICIPIO_IBGE) FROM KOVRA_FIN.CIDADE CI\n"
         "         WHERE UPPER(CI.DESCRICAO) = UPPER(D.MUNICIPIO) AND CI.UF = D.ESTADO) CODIGO_MUNICIPIO_IBGE\n"
         "  FROM (" + kDestino + ") D\n WHERE UPPER(NVL(D.ESTADO, ' ')) <> 'EX'\n ORDER BY D.ORDEM_CARREGAMENTO" +
         sufixo;
}

// The address and its number within the service's 50 characters: the address gives way.
const QString kEnderecoNumero =
    "CASE WHEN LENGTH(NVL(TRIM(" + Troca3("D.ENDERECO") + "), '') || ',' || NVL(TRIM(D.NUMERO), '')) > 50\n"
    "            THEN CASE WHEN TRIM(D.NUMERO) IS NULL THEN '' ELSE SUBSTR(TRIM(" + Troca3("D.ENDERECO") +
    "), 1, LENGTH(SUBSTR(TRIM(" + Troca3("D.ENDERECO") + "), 1, 49)) - LENGTH(TRIM(D.NUMERO))) END\n"
    "            ELSE NVL(TRIM(" + Troca3("D.ENDERECO") + "), '') END || ',' || NVL(TRIM(D.NUMERO), '')";

// Template for the CT-e of a load list: %1 is the sort expression and %2 an extra condition, which
// may bring its own bind parameter. DISTINCT is needed because the joins through orders and notes
// repeat a CT-e once per order. Only CT-e in situation 'A' are selected. Company 0 matches any
// company through the IN (0, ...) test.
const QString kConhecimentos =
    "SELECT DISTINCT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE, %1 ORDEM\n"
    "  FROM KOVRA_FIS.CTE CT\n"
    "  JOIN KOVRA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = CT.ID_CTE\n"
    "  JOIN KOVRA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    " WHERE CT.SITUACAO = 'A' AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND :CODIGO_EMPRESA IN (0, NS.CODIGO_EMPRESA) %2\n"
    " ORDER BY ORDEM, CT.ID_CTE";

// Values go out as JSON strings even when the column is numeric, so amounts and codes reach the
// service as quoted text.
TJSONValue Texto(TQuery *q, const QString &campo) { return TJSONValue::String(q->FieldByName(campo)->AsString()); }

// A place of the trip from a row; the origin reads its own column names.
TJSONValue Local(TQuery *q, bool origem) {
  // The two lists are read by position: entry n of one must mean the same as entry n of the other,
  // and both must follow the indexes used below. Adding a field means extending both lists and the
  // chain in the same place.
  const char *const destino[] = {"NOME_FANTASIA", "ENDERECO", "CEP", "NUMERO", "BAIRRO", "CODIGO_MUNICIPIO_IBGE",
                                 "ESTADO", "LATITUDE", "LONGITUDE"};
  const char *const empresa[] = {"nome_fantasia", "endereco", "cep", "numero", "bairro", "cidade",
                                 "uf", "refe_latitude", "refe_longitude"};
  const char *const *c = origem ? empresa : destino;
  // Reads the row the query stands on and never moves it, so the caller decides which place is
  // built.
  TJSONValue o = TJSONValue::Object();
  o.AddPair("vloc_descricao", Texto(q, c[0]))
      .AddPair("logradouro", Texto(q, c[1]))
      .AddPair("complemento", TJSONValue::String(""))
      .AddPair("cep", Texto(q, c[2]))
      .AddPair("numero", Texto(q, c[3]))
      .AddPair("bairro", Texto(q, c[4]))
      .AddPair("cida_descricao_ibge", Texto(q, c[5]))
      .AddPair("sigla_estado", Texto(q, c[6]))
      .AddPair("pais", TJSONValue::String(""))
      .AddPair("refe_latitude", Texto(q, c[7]))
      .AddPair("refe_longitude", Texto(q, c[8]));
  return o;
}

// The company's wall clock with milliseconds and its UTC offset, as the service reads it.
QString DataHora(const QDateTime &t) {
  // The offset is in seconds and negative west of UTC. The sign is written apart and the division
  // works on the absolute value, otherwise the remainder could carry a minus of its own: -12600
  // gives 210 minutes, then 3 and 30, written "-03:30". The caller must already have converted the
  // time to the wanted zone.
  const int offset = t.offsetFromUtc();
  const int minutos = std::abs(offset) / 60;
  return t.toString("yyyy-MM-ddTHH:mm:ss.zzz") + (offset < 0 ? '-' : '+') +
         QString("%1:%2").arg(minutos / 60, 2, 10, QChar('0')).arg(minutos % 60, 2, 10, QChar('0'));
}

// The service reads a point as the decimal separator.
QString ValorCarga(QString valor) {
  // The text is taken by value because it is edited in place. The first comma is replaced, so
  // "1234,56" becomes "1234.56", and text without a comma comes back as it was.
  const int virgula = valor.indexOf(',');
  if (virgula >= 0) valor[virgula] = '.';
  return valor;
}

}  // namespace

// Creates the named queries that the other methods open through their members, so it must run
// before any document is built. Nothing is opened here; the parameters are bound at each opening.
void TF_IntegracaoMonitoramentoViagens::CriaDatasetsTrafegus() {
  // Unlike the queries below, this one compares the company exactly, so company 0 does not stand
  // for all of them. The left joins keep the load list's row when the carrier, driver, vehicle or
  // helpers are not filled in. POSSUI_ENTREGADOR is 1 as soon as either of the two helper codes is
  // present.
  Q_BuscaAjudanteRomaneio = ConsultaNomeada(
      this, "Q_BuscaAjudanteRomaneio",
      "SELECT T.RAZAO_SOCIAL, M.NOME MOTORISTA_NOME,\n"
      "       A1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CPF_CNPJ CPF_CNPJ_ENTREGADOR, A1.NOME ENTREGADOR_NOME,\n"
      "       A2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, E2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, A2.NOME ENTREGADOR_NOME2,\n"
      "       SUBSTR(V.DESCRICAO, 1, 100) VEICULO_DESCRICAO,\n"
      "       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END POSSUI_ENTREGADOR\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN KOVRA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      "  LEFT JOIN KOVRA_RH.FUNCIONARIO A1 ON A1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = A1.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_RH.FUNCIONARIO A2 ON A2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = A2.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // One row per load list, with its notes summed. VIAG_TTRA_CODIGO is '1' when no note goes to a
  // state other than its own and '2' as soon as one does: notes from SP to SP, SP and MG sum to 1
  // and give '2'. The inner joins mean that a load list without notes or without a carrier gives
  // no row, and DocumentoViagemTrafegus then leaves the trip empty. NVL keeps load lists whose
  // SITUACAO is null.
  Q_InserirViagemTrafegus = ConsultaNomeada(
      this, "Q_InserirViagemTrafegus",
      "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,\n"
      "       CASE WHEN SUM(CASE WHEN NS.UF_DEST <> NS.UF THEN 1 ELSE 0 END) = 0 THEN '1' ELSE '2' END VIAG_TTRA_CODIGO,\n"
      "       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,\n"
      "       CAST(SUM(NVL(NS.VALOR_TOTAL, 0)) AS NUMERIC(38, 2)) VIAG_VALOR_CARGA\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND :CODIGO_EMPRESA IN (0, R.CODIGO_EMPRESA)\n"
      "   AND NVL(R.SITUACAO, ' ') <> 'C'\n"
      " GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.CGC, T.RAZAO_SOCIAL, T.ID_ENTIDADE");
  // The inner join leaves no row when the load list has no vehicle, and the document then carries
  // an empty list.
  Q_VeiculoTrafegus = ConsultaNomeada(this, "Q_VeiculoTrafegus",
                               "SELECT V.NUMERO_PLACA PLACA, V.UF_PLACA FROM KOVRA_VEN.ROMANEIO R\n"
                               "  JOIN KOVRA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
                               " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                               "   AND :CODIGO_EMPRESA IN (0, R.CODIGO_EMPRESA)");
  // The entity is left joined, so a driver without one still gives a row, with a null CPF_MOTO.
  Q_MotoristaTrafegus = ConsultaNomeada(this, "Q_MotoristaTrafegus",
                                 "SELECT E.CPF_CNPJ CPF_MOTO, F.NOME FROM KOVRA_VEN.ROMANEIO R\n"
                                 "  JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
                                 "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                 " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                 "   AND :CODIGO_EMPRESA IN (0, R.CODIGO_EMPRESA)");
  // The company's coordinates are taken from customer rows with the same CGC. MAX makes each
  // subquery return a single value when several customers share it, and null when there is none.
  Q_OrigemEmpresaTrafegus = ConsultaNomeada(
      this, "Q_OrigemEmpresaTrafegus",
      "SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,\n"
      "       (SELECT MAX(C.LATITUDE) FROM KOVRA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LATITUDE,\n"
      "       (SELECT MAX(C.LONGITUDE) FROM KOVRA_FIN.CLIENTE C WHERE C.CGC = E.CGC) REFE_LONGITUDE\n"
      "  FROM KOVRA_VEN.ROMANEIO R JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND :CODIGO_EMPRESA IN (0, R.CODIGO_EMPRESA)");
  // The address here has the number joined to it, cut to fit: with 60 characters and the number
  // "1234", the address keeps 49 - 4 = 45, and 45 + 1 comma + 4 digits make 50.
  Q_LocalEntregaTrafegus = ConsultaNomeada(this, "Q_LocalEntregaTrafegus", LocalEntrega(kEnderecoNumero, ""));
  // The constant 0 as sort key leaves the order to ID_CTE. The added condition brings in
  // :CODIGO_CLIENTE, so this query cannot be opened through AbreTrafegus, which does not bind it.
  Q_ConhecimentosTrafegus = ConsultaNomeada(this, "Q_ConhecimentosTrafegus",
                                     QString(kConhecimentos).arg("0", "AND NS.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
  // Finds the notes of one CT-e by way of its orders, restricted to this load list, so notes of
  // the same orders in another load list stay out.
  Q_NFeConhecimentosTrafegus = ConsultaNomeada(
      this, "Q_NFeConhecimentosTrafegus",
      "SELECT NF.NUMERO VNFI_NUMERO, NS.SEQUENCIAL_PEDIDO VNFI_PEDIDO, NF.VALOR_TOTAL VNFI_VALOR\n"
      "  FROM KOVRA_MAT.NOTA_SAIDA NS JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
      " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND :CODIGO_EMPRESA IN (0, NS.CODIGO_EMPRESA)\n"
      "   AND NS.SEQUENCIAL_PEDIDO IN (SELECT VP.SEQUENCIAL_PEDIDO FROM KOVRA_FIS.CTE_VIAGEM_PEDIDO VP\n"
      "                                  JOIN KOVRA_FIS.CTE CT ON CT.ID_CTE = VP.ID_CTE\n"
      "                                 WHERE VP.ID_CTE = :ID_CTE AND CT.SITUACAO = 'A')\n"
      " ORDER BY NF.NUMERO");
  // Same rows and order as the delivery query, but with the address alone; the number still goes
  // out in its own field.
  Q_ClienteUltimaEntregaTrafegus =
      ConsultaNomeada(this, "Q_ClienteUltimaEntregaTrafegus", LocalEntrega(Troca3("D.ENDERECO"), ""));
  // No customer condition is added, so two parameters are enough and AbreTrafegus can open it.
  // Sorting by loading position puts a CT-e of the lowest position on the first row, the one row
  // that DocumentoViagemTrafegus reads.
  Q_ConhecimentoUltimaEntregaTrafegus =
      ConsultaNomeada(this, "Q_ConhecimentoUltimaEntregaTrafegus", QString(kConhecimentos).arg("P.ORDEM_CARREGAMENTO", ""));
}

// Reopens a query for the current load list and company, leaving it on its first row. It fits
// queries whose parameters are just these two; those that also need a customer or a CT-e are bound
// by hand where they are used.
void TF_IntegracaoMonitoramentoViagens::AbreTrafegus(TQuery *q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  q->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  q->Open();
}

// Builds one CT-e with its notes from the current row of cte, which it does not move, so callers
// can use it inside a loop over that query. It reopens the shared notes query on each call, so no
// caller may be walking that query at the time.
TJSONValue TF_IntegracaoMonitoramentoViagens::ConhecimentoTrafegus(TQuery *cte) {
  TJSONValue o = TJSONValue::Object();
  o.AddPair("vlco_numero", Texto(cte, "NUMERO_DOCUMENTO"))
      .AddPair("vlco_valor", Texto(cte, "VALOR_PRESTACAO_SERVICO_TOTAL"));
  Q_NFeConhecimentosTrafegus->Close();
  Q_NFeConhecimentosTrafegus->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_NFeConhecimentosTrafegus->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_NFeConhecimentosTrafegus->ParamByName("ID_CTE")->SetAsFloat(cte->FieldByName("ID_CTE")->AsFloat());
  Q_NFeConhecimentosTrafegus->Open();
  // A CT-e without notes still gets notas_fiscais, as an empty array.
  TJSONValue notas = TJSONValue::Array();
  for (; !Q_NFeConhecimentosTrafegus->Eof(); Q_NFeConhecimentosTrafegus->Next())
    notas.Add(TJSONValue::Object()
                  .AddPair("vnfi_numero", Texto(Q_NFeConhecimentosTrafegus, "VNFI_NUMERO"))
                  .AddPair("vnfi_pedido", Texto(Q_NFeConhecimentosTrafegus, "VNFI_PEDIDO"))
                  .AddPair("vnfi_valor", Texto(Q_NFeConhecimentosTrafegus, "VNFI_VALOR")));
  o.AddPair("notas_fiscais", notas);
  return o;
}

// Assembles the request body: an object whose "viagem" array holds a single trip. The header query
// decides whether the trip is filled; without a header row the array holds an empty object.
// Deliveries are walked in loading order, each looking up its CT-e, and each CT-e its notes, so
// the queries are nested three deep.
QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus() {
  // These five need only the load list and the company, so they are opened together; the loops
  // below rely on them standing on their first row.
  for (TQuery *q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus,
                    Q_ClienteUltimaEntregaTrafegus})
    AbreTrafegus(q);
  TJSONValue viagem = TJSONValue::Object();
  TQuery *h = Q_InserirViagemTrafegus;
  if (!h->IsEmpty()) {
    viagem.AddPair("viag_codigo_externo", Texto(h, "VIAG_CODIGO_EXTERNO"))
        .AddPair("viag_ttra_codigo", Texto(h, "VIAG_TTRA_CODIGO"))
        .AddPair("viag_pgpg_codigo", Texto(h, "VIAG_PGPG_CODIGO"))
        .AddPair("documento_transportador", Texto(h, "DOCUMENTO_TRANSPORTADOR"))
        .AddPair("viag_valor_carga", TJSONValue::String(ValorCarga(h->FieldByName("VIAG_VALOR_CARGA")->AsString())));
    TJSONValue veiculos = TJSONValue::Array(), motoristas = TJSONValue::Array();
    for (; !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next())
      veiculos.Add(TJSONValue::Object().AddPair("placa", Texto(Q_VeiculoTrafegus, "PLACA")));
    for (; !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next())
      motoristas.Add(TJSONValue::Object().AddPair("cpf_moto", Texto(Q_MotoristaTrafegus, "CPF_MOTO")));
    // One reading of the clock serves both estimates, so they stay consistent. Both count from
    // now, not from each other: at 08:00 the start is 08:10 and the end 08:00 of the next day, 23
    // h 50 min apart. Starting from UTC makes the result independent of the time zone set on the
    // machine.
    const QDateTime agora = QDateTime::currentDateTimeUtc().toTimeZone(ClockZone());
    viagem.AddPair("veiculos", veiculos)
        .AddPair("motoristas", motoristas)
        .AddPair("viag_previsao_inicio", TJSONValue::String(DataHora(agora.addSecs(600))))
        .AddPair("viag_previsao_fim", TJSONValue::String(DataHora(agora.addSecs(24 * 3600))))
        .AddPair("coordenadas", TJSONValue::String(Q_Romaneio->IsEmpty() ? QString() : Q_Romaneio->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString()))
        .AddPair("origem", Local(Q_OrigemEmpresaTrafegus, true));
    AbreTrafegus(Q_LocalEntregaTrafegus);
    TJSONValue locais = TJSONValue::Array();
    for (; !Q_LocalEntregaTrafegus->Eof(); Q_LocalEntregaTrafegus->Next()) {
      TJSONValue local = Local(Q_LocalEntregaTrafegus, false);
      // The customer changes with each delivery, so the query is closed and bound again for every
      // row.
      Q_ConhecimentosTrafegus->Close();
      Q_ConhecimentosTrafegus->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
      Q_ConhecimentosTrafegus->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
      Q_ConhecimentosTrafegus->ParamByName("CODIGO_CLIENTE")
          ->SetAsFloat(Q_LocalEntregaTrafegus->FieldByName("CODIGO_CLIENTE")->AsFloat());
      Q_ConhecimentosTrafegus->Open();
      // A delivery without CT-e goes out without the "conhecimentos" key rather than with an empty
      // list.
      if (!Q_ConhecimentosTrafegus->IsEmpty()) {
        TJSONValue ctes = TJSONValue::Array();
        for (; !Q_ConhecimentosTrafegus->Eof(); Q_ConhecimentosTrafegus->Next())
          ctes.Add(ConhecimentoTrafegus(Q_ConhecimentosTrafegus));
        local.AddPair("conhecimentos", ctes);
      }
      locais.Add(local);
    }
    viagem.AddPair("locais", locais);
    // The final destination is the load list's first delivery, as the service takes it.
    TJSONValue destino = Q_ClienteUltimaEntregaTrafegus->IsEmpty() ? TJSONValue::Object()
                                                                    : Local(Q_ClienteUltimaEntregaTrafegus, false);
    // Just the first row is used, so the destination carries at most one CT-e, still wrapped in an
    // array as in the deliveries. This runs after the delivery loop, when the notes query that
    // ConhecimentoTrafegus reopens is free again.
    AbreTrafegus(Q_ConhecimentoUltimaEntregaTrafegus);
    if (!Q_ConhecimentoUltimaEntregaTrafegus->IsEmpty())
      destino.AddPair("conhecimentos", TJSONValue::Array().Add(ConhecimentoTrafegus(Q_ConhecimentoUltimaEntregaTrafegus)));
    viagem.AddPair("destino", destino);
  }
  return TJSONValue::Object().AddPair("viagem", TJSONValue::Array().Add(viagem)).Format(2);
}

// Posts the trip and records the outcome. The return value is true on both normal exits, so a
// refusal by the service has to be read from vErro and vMsgRetorno; communication and format
// failures leave as exceptions.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double AIdAPI, const QString &ARecurso) {
  const QString identificador = "InserirViagem Romaneio: " + Chave();
  PreparaTrafegus("Enviando Viagem", ARecurso, AIdAPI);
  // Built before the try, so an error while reading the database goes straight to the caller
  // without passing through the handler below.
  const QString documento = DocumentoViagemTrafegus();
  vMsgRetorno.clear();
  // Declared outside the try so that the handler can show it; it is still empty when the failure
  // comes before the error list is read.
  QString erros;
  try {
    const QString retorno = EnviaTrafegus(TRESTRequestMethod::rmPOST, documento);
    const int status = restResponse.StatusCode();
    TrataFalhaHttp(status);
    const QJsonDocument doc = QJsonDocument::fromJson(retorno.toUtf8());
    // A reply that is no JSON object cannot say whether the trip exists: nothing is written.
    if (status < 200 || status > 299 || !doc.isObject())
      throw Exception("Falha de Comunicação, o serviço de monitoramento respondeu com o status " +
                      QString::number(status) + " e uma resposta inválida");
    // "mensagem" takes precedence over "error" when both are present. Neither being there counts
    // as no errors, but a value that is not an array, even a plain text, is thrown as an invalid
    // reply.
    const QJsonValue lista =
        doc.object().contains("mensagem") ? doc.object().value("mensagem") : doc.object().value("error");
    if (!lista.isUndefined() && !lista.isArray()) throw Exception("O retorno da viagem não é uma lista de erros");
    erros = lista.isUndefined() ? QString() : TJSONValue::FromQJson(lista).ToJSON();
    // The trip id alone decides success: a reply with an id is accepted even if it also lists
    // messages, and one without an id is a refusal.
    const QString viagem = getCamposJsonString(retorno, "cod_viagem");
    // A refusal is shown and logged together with the request and the reply, but is not thrown,
    // and the load list is left as it was. The log receives 999 where the success path passes the
    // HTTP status.
    if (viagem.isEmpty()) {
      exibirLog(erros, clRed);
      vErro = true;
      vMsgRetorno = "Falha";
      GravaLogIntegracao(ARecurso, 0, identificador, retorno, documento, Chave(), 999, AIdAPI);
      return true;
    }
    vStatusCode = status;
    // Id and state are written in one statement, so the load list never shows one without the
    // other. The success message and vViagemFaturada come after it, so a failing update reaches
    // neither.
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("UPDATE KOVRA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = :VIAGEM\n"
                     " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
    q.ParamByName("VIAGEM")->SetAsFloat(viagem.toDouble());
    q.ParamByName("ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    q.ExecSQL();
    exibirLog("Viagem enviado com sucesso!", clGreen);
    vMsgRetorno = "Sucesso";
    vViagemFaturada = true;
    GravaLogIntegracao(ARecurso, 0, identificador, retorno, documento, Chave(), status, AIdAPI);
  } catch (const std::exception &) {
    // Leaves the status, resource, request body and identifier in the members, because the locals
    // are gone once the exception is thrown on. The bare throw passes on the original exception
    // with its type and message intact.
    vStatusCode = restResponse.StatusCode();
    vRecurso = "InserirViagem";
    vJsonEnvio = documento;
    vIdentificador = identificador;
    vMsgRetorno = "Falha";
    vErro = true;
    exibirLog("Atenção! Falha no Envio de Viagem - " + erros, clRed);
    throw;
  }
  return true;
}
