// Ravex, invoiced trip: the load list goes out as a trip, one delivery per order, one note per
// authorised NF-e and the NF-e's items; each object the provider accepts keeps its id in the
// row it came from, so a later send skips it and an interrupted send resumes. The
// cancellation clears every id once the provider accepted it.
#include "U_IntegracaoMonitoramentoViagens_Ravex.h"

#include "U_KOVRA.h"

using namespace Ravex;

namespace {

// Process name that openQuerys compares with its argument. The calls in this unit pass this
// constant, because with another name openQuerys returns without touching the datasets.
const QString kProcessoRavex = "MonitoramentoRavex";

// TTrocaRavex holds its table entry by reference, so an entry must outlive the exchange; constants
// at namespace scope do. The closing false means that a failed registry check makes the look-up
// return false, where true would end the action with the silent abort.
const TOperacaoRavex kLocalizaViagem{"localizarViagemFaturadaIdentificador", "Localizando Viagem Faturada",
                                     "Viagem Faturada encontrada", "Localiza Viagem Faturada",
                                     "Atenção! Falha no Localiza Viagem Faturada - ",
                                     ", verifique no console de integração", false};
const TOperacaoRavex kEnviaViagem{"enviarViagemFaturada", "Enviando Viagem Faturada",
                                  "Viagem Faturada enviada com sucesso",
                                  "Confirmação de Envio de Viagem Faturada Concluído",
                                  "Atenção! Falha no Envio de Viagem Faturada - ", ", verique no console de integração",
                                  false};
// The progress text is empty because EnviaViagemRavex writes its own line with the order number
// before each look-up. The same holds for the delivery, note and item entries below, whose lines
// carry data a fixed text could not.
const TOperacaoRavex kLocalizaEntrega{"localizarEntrega", "", "Entrega encontrada", "Localiza Entrega",
                                      "Atenção! Falha no Localiza Entrega - ", ", verifique no console de integração",
                                      false};
const TOperacaoRavex kEnviaEntrega{"enviarEntrega", "", "Entrega enviada com sucesso",
                                   "Confirmação de Envio de Entrega Concluído", "Atenção! Falha no Envio de Entrega - ",
                                   ", verique no console de integração", false};
// With the closing true, a failed registry check leaves Executa as an EAbort. The outcome
// SemRegistro therefore cannot come back from a note, item or cancellation exchange, and their
// code has no branch for it.
const TOperacaoRavex kEnviaNota{"enviarNotasFiscais", "", "Nota Fiscal enviada com sucesso",
                                "Confirmação de Envio de Nota Fiscal Concluído",
                                "Atenção! Falha no Envio de Notas Fiscais - ", ", verique no console de integração", true};
const TOperacaoRavex kEnviaItem{"enviarItensNotasFiscais", "", "Itens da Nota Fiscal enviado com sucesso...",
                                "Envio Itens da Nota Fiscal Concluído",
                                "Atenção! Falha no Envio de Itens da Nota Fiscal - ",
                                ", verique no console de integração", true};
const TOperacaoRavex kCancelaViagem{"cancelarViagemFaturada", "Cancelando Viagem Faturada",
                                    "Viagem Faturada cancelada com sucesso", "Cancelamento Viagem Faturada Concluído",
                                    "Atenção! Falha no Cancelamento da Viagem Faturada - ",
                                    ", verique no console de integração", true};

}  // namespace

// Builds the four named datasets without opening them. Column aliases are the contract with the
// body builders below, which read the fields by these names, so renaming an alias means changing
// the matching AddPair line as well.
void TF_IntegracaoMonitoramentoViagens::CriaDatasetsRavex() {
  // Only the part from " WHERE" onwards is used: each mid/indexOf below cuts the FROM away and
  // appends the filter to a statement that has its own joins. Those statements must therefore give
  // ROMANEIO the alias R and put nothing after their joins. Company 0 switches the company test
  // off, and a load list with a null SITUACAO counts as active.
  const QString romaneio =
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "   AND NVL(R.SITUACAO, 'A') <> 'C'\n";
  // This statement has a stricter filter than the other three: it also drops transhipments and
  // load lists with a returned note. It can thus be empty while deliveries and notes still have
  // rows, which is why ViagemFaturadaRavex tests this dataset alone. Weights and value are summed
  // in a grouped subquery, so the joins cannot multiply them. A trip that was never sent reads as
  // '0' in ID_MONITORAMENTO, not as null.
  Q_ViagemFaturada = ConsultaNomeada(
      this, "Q_ViagemFaturada",
      "SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR, S.PESOBRUTOTOTAL, S.PESOLIQUIDOTOTAL, S.VALOR, S.QUANTIDADECAIXAS,\n"
      "       R.KM_FINAL KMESTIMADO, 'DIS' TIPO, 0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 0 DIVISAOEMPRESARIAL,\n"
      "       0 ORIGEMID, 0 DESTINOID, 0 TABELAFRETEID, 0 MOTORISTAID, 0 VIAGEMPLANEJADAID, 0 PROJETOID,\n"
      "       PA.ID_EMBARCADOR_RAVEX, PA.ID_EMPRESA_RAVEX UNIDADEID, PR.ID_INTEGRACAO_RAVEX COOPERATIVAID,\n"
      "       PR.ID_INTEGRACAO_RAVEX TRANSPORTADORAID, V.ID_INTEGRACAO_RAVEX VEICULOID,\n"
      "       NVL(R.ID_VIAGEM_MONITORAMENTO, '0') ID_MONITORAMENTO\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  LEFT JOIN (SELECT SEQUENCIAL_ROMANEIO, SUM(PESO_BRUTO) PESOBRUTOTOTAL, SUM(PESO_LIQUIDO) PESOLIQUIDOTOTAL,\n"
      "                    SUM(VALOR_TOTAL) VALOR, SUM(QUANTIDADE_VOLUMES) QUANTIDADECAIXAS\n"
      "               FROM KOVRA_MAT.NOTA_SAIDA GROUP BY SEQUENCIAL_ROMANEIO) S\n"
      "         ON S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN KOVRA_FRO.EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
      "  LEFT JOIN KOVRA_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = V.CODIGO_PROPRIETARIO\n"
      "  LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "   AND NVL(R.SITUACAO, 'A') <> 'C' AND NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO P\n"
      "                     JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "                     JOIN KOVRA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
      "                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");
  // Deliveries are numbered against the loading order: with ORDEM_CARREGAMENTO 1, 2 and 3, the
  // order loaded third gets SEQUENCIA 1 and the first loaded gets 3. Ties fall back to the order
  // number. When the order names a delivery place, coordinates, city and district come from that
  // place even if they are null there; the customer's own are not mixed in.
  Q_Entregas = ConsultaNomeada(
      this, "Q_Entregas",
      "SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO) SEQUENCIA,\n"
      "       1 QUANTIDADEESTIMADANOTASFISCAIS,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LATITUDE ELSE C.LATITUDE END LATITUDE,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LONGITUDE ELSE C.LONGITUDE END LONGITUDE,\n"
      "       (SELECT SUM(NS.PESO_BRUTO) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO,\n"
      "       (SELECT SUM(NS.PESO_LIQUIDO) FROM KOVRA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
      "         PESO_LIQUIDO,\n"
      "       TC.DESCRICAO TIPOCLIENTE,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE || '/' || LE.UF\n"
      "            ELSE C.CIDADE || '/' || C.UF END CIDADE,\n"
      "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE C.BAIRRO END BAIRRO,\n"
      "       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  LEFT JOIN KOVRA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
      "  LEFT JOIN KOVRA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE\n" +
          romaneio.mid(romaneio.indexOf(" WHERE")) + " ORDER BY 1");
  // Only notes in situation 'A' are listed. The CT-e is an outer join, so a note without one still
  // appears, with a null NUMEROCTE that enviarNotasFiscais tests. NUMEROPEDIDO carries the
  // provider's delivery id, not the order number, and the note and item paths are built from it.
  Q_NotasFiscais = ConsultaNomeada(
      this, "Q_NotasFiscais",
      "SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NF.NUMERO, NF.SERIE, NS.PESO_BRUTO PESOBRUTO, NS.PESO_LIQUIDO PESOLIQUIDO,\n"
      "       NS.VALOR_TOTAL VALOR, NS.QUANTIDADE_VOLUMES QUANTIDADECAIXAS, CT.NUMERO_DOCUMENTO NUMEROCTE,\n"
      "       CT.DATA_EMISSAO DATAEMISSAOCTE, NVL(CT.VALOR_TOTAL_CARGA, 0) VALORCTE, PA.ID_EMBARCADOR_RAVEX REMETENDEID,\n"
      "       NS.QUANTIDADE_VOLUMES QUANTIDADEESTIMADAITENS, R.ID_VIAGEM_MONITORAMENTO, NS.SEQUENCIAL_NOTA_SAIDA,\n"
      "       P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO, NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA,\n"
      "       NF.ID_NOTA_FISCAL\n"
      "  FROM KOVRA_VEN.ROMANEIO R\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NF.SITUACAO = 'A'\n"
      "  LEFT JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN KOVRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
      "  LEFT JOIN (SELECT CVP.SEQUENCIAL_PEDIDO, CTE.NUMERO_DOCUMENTO, CTE.DATA_EMISSAO, CTE.VALOR_TOTAL_CARGA\n"
      "               FROM KOVRA_FIS.CTE_VIAGEM_PEDIDO CVP\n"
      "               JOIN KOVRA_FIS.CTE_VIAGEM CV ON CV.ID_CTE_VIAGEM = CVP.ID_CTE_VIAGEM\n"
      "               JOIN KOVRA_FIS.CTE CTE ON CTE.ID_CTE = CVP.ID_CTE AND CTE.SITUACAO = 'A') CT\n"
      "         ON CT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" +
          romaneio.mid(romaneio.indexOf(" WHERE")) + " ORDER BY NF.ID_NOTA_FISCAL");
  // The numbering is computed after the filter on ID_NOTA_FISCAL, so it restarts with each note:
  // three items give 1, 2 and 3. For the gross weight, an item sold in KG already has its weight
  // as quantity, 25 KG giving 25, while 12 units of a product weighing 0.5 give 6. An item whose
  // material has no PRODUTO row is not listed.
  Q_ItensNotasFiscais = ConsultaNomeada(
      this, "Q_ItensNotasFiscais",
      "SELECT ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) SEQUENCIA,\n"
      "       ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) PRIORIDADE,\n"
      "       PR.CODIGO_PRODUTO REFERENCIAITEM, PR.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,\n"
      "       I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,\n"
      "       CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOBRUTO,\n"
      "       CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOLIQUIDO,\n"
      "       I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL, PR.ID_INTEGRACAO_RAVEX PRODUTOID\n"
      "  FROM KOVRA_NFE.ITEM_NOTA I\n"
      "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
      "  JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      "  JOIN KOVRA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n" +
          romaneio.mid(romaneio.indexOf(" WHERE")) + "   AND I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n ORDER BY 1");
}

// Reopens the trip, delivery and note datasets for the current load list, which is how ids written
// a moment ago become visible to the next step. Reopening also loses the current row, so a caller
// in the middle of a loop must find its place again.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString &vProcesso) {
  if (vProcesso != kProcessoRavex) return;
  // The item dataset is left out because it also needs a note id; AbreItensNotasFiscais opens it
  // for one note at a time.
  for (TQuery *q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
    q->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
    q->Open();
  }
}

// Loads the items of a single note. The load list and company are bound too, since the shared
// filter is part of this statement, and a note outside that load list gives an empty dataset.
void TF_IntegracaoMonitoramentoViagens::AbreItensNotasFiscais(double AIdNotaFiscal) {
  Q_ItensNotasFiscais->Close();
  Q_ItensNotasFiscais->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(AIdNotaFiscal);
  Q_ItensNotasFiscais->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(vSequencialRomaneio);
  Q_ItensNotasFiscais->ParamByName("CODIGO_EMPRESA")->SetAsInteger(vCodigoEmpresa);
  Q_ItensNotasFiscais->Open();
}

// Asks the provider for the trip by load list number. A trip it does not know still returns true,
// so the send can go on to create it; false means that the registry row was not found or that the
// request or its handling failed.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kLocalizaViagem);
  const QString identificador = Q_ViagemFaturada->FieldByName("IDENTIFICADOR")->AsString();
  return t.Protege(true, [&] {
    // The registered path has no marker here: the percent-encoded number is simply appended to it.
    // The empty grava argument means that a found trip is logged but its id is not stored, so the
    // column in ROMANEIO alone decides whether the trip is sent.
    return t.Localiza(t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                      [&](QString u) { return u + QString::fromLatin1(QUrl::toPercentEncoding(identificador)); }, "{}"),
                      "Viagem Faturada não encontrada", {}, AIdAPI, ARecurso, identificador);
  });
}

// Registers the trip from the current row of Q_ViagemFaturada and stores the returned id in
// ROMANEIO. A refusal returns true but sets vErro, so a caller must look at both before going on
// to the deliveries.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kEnviaViagem);
  TQuery *v = Q_ViagemFaturada;
  // The start is the server's clock, not the workstation's, and the estimated end is one day
  // later. Iso turns both into UTC: on a clock three hours behind UTC, 08:00 goes out as 11:00
  // with "Z", and the end as 11:00 on the following day.
  const QDateTime inicio = DateTimeToQDateTime(RetornaDataHoraServidor());
  TJSONValue corpo = TJSONValue::Object();
  // Weights and value go through Ponto, so 1234,5 on a workstation with a decimal comma leaves as
  // 1234.5. Texto keeps the local form and suits the identifiers and codes.
  corpo.AddPair("identificador", Texto(v, "IDENTIFICADOR"))
      .AddPair("estimativaInicio", Iso(inicio))
      .AddPair("estimativaFim", Iso(inicio.addDays(1)))
      .AddPair("temperaturaMinima", Texto(v, "TEMPERATURAMINIMA"))
      .AddPair("temperaturaMaxima", Texto(v, "TEMPERATURAMAXIMA"))
      .AddPair("produto", TJSONValue::String(""))
      .AddPair("observacoes", TJSONValue::String(""))
      .AddPair("tipo", Texto(v, "TIPO"))
      .AddPair("pesoBrutoTotal", Ponto(v, "PESOBRUTOTOTAL"))
      .AddPair("pesoLiquidoTotal", Ponto(v, "PESOLIQUIDOTOTAL"))
      .AddPair("valor", Ponto(v, "VALOR"))
      .AddPair("numeroOrdemCarregamento", TJSONValue::String(""))
      .AddPair("kmEstimado", Texto(v, "KMESTIMADO"))
      .AddPair("quantidadeCaixas", Texto(v, "QUANTIDADECAIXAS"))
      .AddPair("possuiOrdemEspecial", TJSONValue::Boolean(false))
      .AddPair("divisaoEmpresarial", Texto(v, "DIVISAOEMPRESARIAL"))
      .AddPair("computarIndicador", TJSONValue::Boolean(true))
      .AddPair("origemId", Texto(v, "ORIGEMID"))
      .AddPair("destinoId", Texto(v, "DESTINOID"))
      .AddPair("tabelaFreteId", Texto(v, "TABELAFRETEID"))
      .AddPair("motoristaId", Texto(v, "MOTORISTAID"))
      .AddPair("embarcadorId", Texto(v, "ID_EMBARCADOR_RAVEX"))
      .AddPair("unidadeId", Texto(v, "UNIDADEID"))
      .AddPair("cooperativaId", Texto(v, "COOPERATIVAID"))
      .AddPair("transportadoraId", Texto(v, "TRANSPORTADORAID"))
      .AddPair("veiculoId", Texto(v, "VEICULOID"))
      .AddPair("viagemPlanejadaId", Texto(v, "VIAGEMPLANEJADAID"))
      .AddPair("projetoId", Texto(v, "PROJETOID"));
  return t.Protege(true, [&] {
    return t.Registra(
        t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST, [](QString u) { return u; }, corpo.ToJSON()), true,
        [&](const QString &id) {
          Grava("UPDATE KOVRA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :VALOR"
                " WHERE SEQUENCIAL_ROMANEIO = :CHAVE",
                id, vSequencialRomaneio);
        },
        AIdAPI, ARecurso, "");
  });
}

// Looks up the delivery of the current Q_Entregas row by trip id and by the customer's provider
// id. The outcome is only shown and logged, and whether the delivery is sent depends on
// ID_ENTREGA_MONITORAMENTO. The log row is keyed by the load list.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kLocalizaEntrega);
  // The trip id comes from the dataset, not from the reply to the trip's registration, so
  // Q_ViagemFaturada must have been reopened since that id was stored; otherwise the path would
  // still carry '0'.
  const QString viagem = Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO")->AsString();
  const QString ponto = Q_Entregas->FieldByName("PONTOREFERENCIAID")->AsString();
  return t.Protege(true, [&] {
    return t.Localiza(t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmGET,
                      [&](QString u) {
                        return Com(Com(u, ":id_viagem_monitoramento", viagem), ":id_integracao_ravex_pedido", ponto);
                      },
                      "{}"),
                      "Entrega não encontrada", {}, AIdAPI, ARecurso, Chave());
  });
}

// Registers one delivery. The body comes from the current row of Q_Entregas while the id is
// written under vSequencialPedido, so the caller must set that field from the same row, or the id
// would land on another order.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kEnviaEntrega);
  TQuery *e = Q_Entregas;
  const QString viagem = Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO")->AsString();
  TJSONValue corpo = TJSONValue::Object();
  // A TJSONValue built without arguments stands for a date the system does not supply; the key
  // itself stays in the body.
  corpo.AddPair("sequencia", Texto(e, "SEQUENCIA"))
      .AddPair("quantidadeEstimadaNotasFiscais", Texto(e, "QUANTIDADEESTIMADANOTASFISCAIS"))
      .AddPair("latitude", Texto(e, "LATITUDE"))
      .AddPair("longitude", Texto(e, "LONGITUDE"))
      .AddPair("dataEstimadaInicioEntrega", TJSONValue())
      .AddPair("dataEstimadaFimEntrega", TJSONValue())
      .AddPair("pesoBruto", Ponto(e, "PESO_BRUTO"))
      .AddPair("pesoLiquido", Ponto(e, "PESO_LIQUIDO"))
      .AddPair("cubagem", TJSONValue::Number(0))
      .AddPair("tipoCliente", Texto(e, "TIPOCLIENTE"))
      .AddPair("cidade", Texto(e, "CIDADE"))
      .AddPair("bairro", Texto(e, "BAIRRO"))
      .AddPair("pontoReferenciaId", Texto(e, "PONTOREFERENCIAID"))
      .AddPair("agendamentoDataHora", TJSONValue());
  return t.Protege(true, [&] {
    return t.Registra(
        t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST,
                      [&](QString u) { return Com(u, ":id_viagem_monitoramento", viagem); }, corpo.ToJSON()), true,
        [&](const QString &id) {
          Grava("UPDATE KOVRA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :VALOR"
                " WHERE SEQUENCIAL_PEDIDO = :CHAVE",
                id, vSequencialPedido);
        },
        AIdAPI, ARecurso, Numero(vSequencialPedido));
  });
}

// Registers a note and then its items in the same action. It handles the outcome itself, without
// Registra, because a refusal here returns false and ends the note loop, whereas Registra would
// report it as true. The caller sets vSequencialNota to the note of the current row.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kEnviaNota);
  TQuery *n = Q_NotasFiscais;
  // Both ids are read before the request, while the dataset stands on this note. They fill the
  // markers of the path, so the trip and the delivery must already be registered and the dataset
  // reopened since.
  const QString viagem = n->FieldByName("ID_VIAGEM_MONITORAMENTO")->AsString();
  const QString entrega = n->FieldByName("NUMEROPEDIDO")->AsString();
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("sequencia", Texto(n, "SEQUENCIA"))
      .AddPair("numero", Texto(n, "NUMERO"))
      .AddPair("serie", Texto(n, "SERIE"))
      .AddPair("tipoOperacao", Texto(n, "TIPOOCORRENCIA"))
      .AddPair("estimativaInicio", TJSONValue())
      .AddPair("estimativaFim", TJSONValue())
      .AddPair("pesoBruto", Ponto(n, "PESOBRUTO"))
      .AddPair("pesoLiquido", Ponto(n, "PESOLIQUIDO"))
      .AddPair("cubagem", TJSONValue::Number(0))
      .AddPair("valor", Ponto(n, "VALOR"))
      .AddPair("quantidadeCaixas", Ponto(n, "QUANTIDADECAIXAS"))
      .AddPair("observacoes", TJSONValue())
      .AddPair("numeroOrdem", TJSONValue())
      .AddPair("ordemEspecial", TJSONValue::Boolean(false));
  // The three CT-e keys are left out of the body altogether when the note has none, in place of
  // being sent empty.
  if (!n->FieldByName("NUMEROCTE")->IsNull())
    corpo.AddPair("numeroCte", Texto(n, "NUMEROCTE"))
        .AddPair("dataEmissaoCte", Iso(n->FieldByName("DATAEMISSAOCTE")->AsDateTime()))
        .AddPair("valorCte", Ponto(n, "VALORCTE"));
  corpo.AddPair("remetenteId", Texto(n, "REMETENDEID"))
      .AddPair("quantidadeEstimadaItens", Ponto(n, "QUANTIDADEESTIMADAITENS"))
      .AddPair("gerenteId", TJSONValue::Number(0))
      .AddPair("supervisorId", TJSONValue::Number(0))
      .AddPair("vendedorId", TJSONValue::Number(0))
      .AddPair("numeroPedido", Texto(n, "NUMEROPEDIDO"));
  TDesfecho d;
  try {
    d = t.Executa(
        AIdAPI, ARecurso, TRESTRequestMethod::rmPOST,
        [&](QString u) { return Com(Com(u, ":id_viagem_monitoramento", viagem), ":id_entrega_monitoramento", entrega); },
        corpo.ToJSON());
  } catch (const EAbort &) {
    // The note's own registry check ends the action silently; the action logs it.
    throw;
  } catch (const std::exception &e) {
    return t.Falha(TextoExcecao(e), false);
  }
  // For a request that failed, retorno holds the exception text; for a refusal it holds the
  // provider's reply. Either way it is shown in red and nothing has been written to the note.
  if (d != TDesfecho::Sucesso) return t.Falha(t.retorno, false);
  try {
    vStatusCode = 200;
    // The id is kept in a local variable because the item paths need it straight away and the
    // datasets are about to be reopened.
    const QString idNota = t.Campo("data");
    Grava("UPDATE KOVRA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :VALOR WHERE ID_NOTA_FISCAL = :CHAVE", idNota,
          vSequencialNota);
    // The note is stored and logged before its items go out. If an item then fails, the note stays
    // registered and the next send takes it up in the pending-items branch of EnviaViagemRavex.
    t.Sucesso(AIdAPI, ARecurso, Numero(vSequencialNota));
    openQuerys(kProcessoRavex);
    // The items' paths are the note's: the reopened dataset stands on it again.
    Q_NotasFiscais->Locate("ID_NOTA_FISCAL", vSequencialNota, 0);
    AbreItensNotasFiscais(vSequencialNota);
    exibirLog("Enviando Itens da Nota Fiscal", clBlack);
    for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
      const QString item = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsString();
      // Items that already have an id are skipped, so a repeated run does not register them twice.
      if (!Q_ItensNotasFiscais->FieldByName("ID_INTEGRACAO_MONITORAMENTO")->IsNull()) {
        exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
        continue;
      }
      // EnviaItemRavex takes the body from the current row but writes the id and the log row under
      // this field, so it must be set before the call.
      vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat();
      exibirLog("Item Nota Fiscal: " + item, clBlack);
      // A request or database error stops the remaining items of this note. A refused item does
      // not: Registra returns true for it, and the loop moves on to the next one.
      if (!EnviaItemRavex(AIdAPI, "enviarItensNotasFiscais", idNota)) break;
    }
    // The result speaks for the note alone. It is true even when the item loop was left early, so
    // the send continues with the next note and the items without an id wait for a later run.
    return true;
  } catch (const std::exception &e) {
    // An item's registry check ends here too: it counts as the note's failure.
    return t.Falha(TextoExcecao(e), false);
  }
}

// Sends the current item of a note registered in an earlier run, taking the note's provider id
// from the dataset. enviarNotasFiscais calls EnviaItemRavex directly because it has the id from
// the reply.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso) {
  return EnviaItemRavex(AIdAPI, ARecurso, Q_NotasFiscais->FieldByName("ID_MONITORAMENTO_NOTA")->AsString());
}

// Registers the current row of Q_ItensNotasFiscais under the given note and stores the returned id
// in ITEM_NOTA. Q_NotasFiscais must stand on the same note, since the trip and delivery ids of the
// path are read from it.
bool TF_IntegracaoMonitoramentoViagens::EnviaItemRavex(double AIdAPI, const QString &ARecurso, const QString &idNota) {
  TTrocaRavex t(*this, kEnviaItem);
  TQuery *i = Q_ItensNotasFiscais;
  const QString viagem = Q_NotasFiscais->FieldByName("ID_VIAGEM_MONITORAMENTO")->AsString();
  const QString entrega = Q_NotasFiscais->FieldByName("NUMEROPEDIDO")->AsString();
  TJSONValue corpo = TJSONValue::Object();
  corpo.AddPair("sequencia", Texto(i, "SEQUENCIA"))
      .AddPair("referenciaItem", Texto(i, "REFERENCIAITEM"))
      .AddPair("descricaoItem", Texto(i, "DESCRICAOITEM"))
      .AddPair("unidade", Texto(i, "UNIDADE"))
      .AddPair("valorUnitario", Ponto(i, "VALORUNITARIO"))
      .AddPair("quantidade", Ponto(i, "QUANTIDADE"))
      .AddPair("pesoBruto", Ponto(i, "PESOBRUTO"))
      .AddPair("pesoLiquido", Ponto(i, "PESOLIQUIDO"))
      .AddPair("prioridade", Texto(i, "PRIORIDADE"))
      .AddPair("validoAte", TJSONValue())
      .AddPair("dataFabricacao", TJSONValue())
      .AddPair("produtoId", Texto(i, "PRODUTOID"));
  // With false, an item's failure or refusal is shown in red but leaves vErro alone, so it does
  // not mark the whole send as failed.
  return t.Protege(false, [&] {
    return t.Registra(
        t.Executa(AIdAPI, ARecurso, TRESTRequestMethod::rmPOST,
                      [&](QString u) {
                        // The path has three markers, replaced from the inside out: trip,
                        // delivery, note. Com percent-encodes each value, so an id cannot alter
                        // the structure of the path.
                        return Com(Com(Com(u, ":id_viagem_monitoramento", viagem), ":id_entrega_monitoramento", entrega),
                                   ":id_integracao_monitoramento_nota", idNota);
                      },
                      corpo.ToJSON()), false,
        [&](const QString &id) {
          Grava("UPDATE KOVRA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :VALOR"
                " WHERE ID_ITEM_NOTA = :CHAVE",
                id, vSequencialItemNota);
        },
        AIdAPI, ARecurso, Numero(vSequencialItemNota));
  });
}

// Cancels the trip at the provider and, only after it accepts, clears the stored ids from the trip
// down to the items. After a failure or refusal the local ids remain, so the rows still match what
// the provider holds.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI, const QString &ARecurso) {
  TTrocaRavex t(*this, kCancelaViagem);
  return t.Protege(false, [&] {
    const TDesfecho d = t.Executa(
        AIdAPI, ARecurso, TRESTRequestMethod::rmPUT,
        [&](QString u) {
          // This runs inside Executa, after the registry check and within its try, so a database
          // error while reopening comes back as the outcome Falha and is shown like a failed
          // request. Reading the id here makes the request use the value now stored; with no trip
          // row the path carries 0.
          openQuerys(kProcessoRavex);
          const QString viagem = Q_ViagemFaturada->IsEmpty() ? QString("0")
                                                            : Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO")->AsString();
          return Com(u, ":id_viagem_monitoramento", viagem);
      },
      R"({"motivoId":20020})");
    if (d == TDesfecho::Falha) return t.Falha(t.retorno, false);
    // A refusal ends the action with true and changes no row. The reply is shown only when its
    // success field reads "false"; an answer in another form produces no line.
    if (d == TDesfecho::Recusa) {
      if (t.Campo("success") == "false") exibirLog(t.retorno, clRed);
      return true;
    }
    vStatusCode = 200;
    // The writes run one after another, and an exception in one of them reaches Protege, which
    // shows it in red and returns false, so the rows that follow and the success log are not
    // reached.
    Grava("UPDATE KOVRA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :VALOR WHERE SEQUENCIAL_ROMANEIO = :CHAVE", "",
          vSequencialRomaneio);
    openQuerys(kProcessoRavex);
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next())
      Grava("UPDATE KOVRA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :VALOR WHERE SEQUENCIAL_PEDIDO = :CHAVE", "",
            Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    // Grava does not move this dataset, and AbreItensNotasFiscais reopens only the item dataset,
    // so the note loop can go on safely while the items are walked inside it.
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
      const double nota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
      Grava("UPDATE KOVRA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :VALOR WHERE ID_NOTA_FISCAL = :CHAVE", "",
            nota);
      AbreItensNotasFiscais(nota);
      for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next())
      Grava("UPDATE KOVRA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :VALOR WHERE ID_ITEM_NOTA = :CHAVE", "",
            Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat());
    }
    t.Sucesso(AIdAPI, ARecurso, "");
    return true;
  });
}

// Reopens the datasets and tells whether the load list has an invoiced trip. When it has none, the
// reason is shown and vErro is set, so the caller can stop before anything is requested.
bool TF_IntegracaoMonitoramentoViagens::ViagemFaturadaRavex() {
  openQuerys(kProcessoRavex);
  if (!Q_ViagemFaturada->IsEmpty()) return true;
  // A cancelled load list, a transhipment or one with a returned note has no invoiced trip:
  // nothing of it goes out, not even a look-up.
  vErro = true;
  exibirLog("Atenção, o romaneio " + Chave() +
                " não tem viagem faturada para o Ravex (cancelado, transbordo ou com nota devolvida).",
            clRed);
  return false;
}

// Sends the trip, then the deliveries, then the notes with their items. The order is fixed by the
// paths, since each level carries the provider ids of the levels above. It relies on
// Q_ViagemFaturada having a row, which ViagemFaturadaRavex tests, and it can be run again after an
// interruption because each level checks its stored id.
void TF_IntegracaoMonitoramentoViagens::EnviaViagemRavex(double AIdAPI) {
  openQuerys(kProcessoRavex);
  if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador")) return;
  const QString trip = Q_ViagemFaturada->FieldByName("ID_MONITORAMENTO")->AsString();
  // The query turns a null id into '0', so both that and an empty text mean that the trip has not
  // been registered yet.
  if (trip == "0" || trip.isEmpty()) {
    if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada")) return;
  } else {
    exibirLog("Viagem já está integrado com Ravex", clHighlight);
  }
  // enviarViagemFaturada returns true for a refusal, so its result alone does not show that a trip
  // exists. Without this test, deliveries would be sent for a trip the provider turned down.
  if (vErro) return;
  // Brings in the trip id just stored. On a first send the dataset still holds '0' from its
  // earlier opening, and the delivery paths would be built with it.
  openQuerys(kProcessoRavex);
  for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
    vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const QString pedido = Numero(vSequencialPedido);
    exibirLog("Localizando Entrega: " + pedido, clBlack);
    // Also runs for deliveries that are already registered. An unknown delivery returns true and
    // the loop continues; false, from a missing registry row or an error, ends the send.
    if (!localizarEntrega(AIdAPI, "localizarEntrega")) return;
    exibirLog("Enviando Entrega", clBlack);
    // vErro is set here once an earlier delivery was refused. With three deliveries and the second
    // refused, the third is still looked up but not sent, and the test after the loop stops the
    // send before the notes.
    if (vErro) continue;
    if (!Q_Entregas->FieldByName("ID_ENTREGA_MONITORAMENTO")->IsNull()) {
      exibirLog(vSequencialPedido == 0 ? QString("Entrega já está integrado com Ravex")
                                       : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                clHighlight);
      continue;
    }
    exibirLog("Entrega do pedido: " + pedido, clBlack);
    if (!enviarEntrega(AIdAPI, "enviarEntregas")) return;
  }
  if (vErro) return;
  // The notes dataset was opened before the deliveries were registered, so NUMEROPEDIDO was still
  // without the new delivery ids. Reopening supplies them for the note paths.
  openQuerys(kProcessoRavex);
  exibirLog("Enviando Notas Fiscais", clBlack);
  // The note loop goes on after the one just sent, though sending it reopened the dataset.
  QList<double> notas;
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next())
    notas << Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  for (double nota : notas) {
    // A note can drop out of the reopened dataset, for instance when it is no longer in situation
    // 'A'; it is then skipped.
    if (!Q_NotasFiscais->Locate("ID_NOTA_FISCAL", nota, 0)) continue;
    const QString documento = "Nota Fiscal Documento: " + Q_NotasFiscais->FieldByName("NUMERO")->AsString() +
                              " Série: " + Q_NotasFiscais->FieldByName("SERIE")->AsString();
    vSequencialNota = nota;
    // Tested after Locate and on the reopened dataset, so the decision uses the current id and not
    // the one from when the list was made. A note that already has an id only has its pending
    // items sent.
    if (Q_NotasFiscais->FieldByName("ID_MONITORAMENTO_NOTA")->IsNull()) {
      exibirLog(documento, clBlack);
      if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais")) return;
      continue;
    }
    exibirLog(documento + " já está integrado com Ravex", clHighlight);
    AbreItensNotasFiscais(nota);
    exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
    for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
      const QString item = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsString();
      if (!Q_ItensNotasFiscais->FieldByName("ID_INTEGRACAO_MONITORAMENTO")->IsNull()) {
        exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
        continue;
      }
      vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat();
      exibirLog("Item Nota Fiscal: " + item, clBlack);
      // Unlike the item loop in enviarNotasFiscais, a failure here ends the whole send, and the
      // notes that follow are not tried. A failed registry check also leaves this method, as the
      // silent abort.
      if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) return;
    }
  }
  // Marks the end of the note loop. It is also reached when single items were refused, since a
  // refusal does not stop the loop; those items keep a null id and are tried again on the next
  // send.
  exibirLog("Notas Fiscal Concluída", clGreen);
}
