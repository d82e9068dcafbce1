// The MultiCTe load screen: its datasets, the locate, the selection, the send and the
// session every call shares (endpoint, client, token header, request rewrite, reply
// check, call log). The retrieval, import, cancellation and PDF output are in
// U_MultiCTe_Documentos.cpp.
#include "U_MultiCTe.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include "Cargas.h"
#include "U_KOVRA.h"

#include <QRegularExpression>

// Sends the notes of one load list to the MultiCTe service, one AdicionarCarga request per note,
// and stores the returned protocols in ROMANEIO_MULTICTE and ITEM_MULTICTE. The locate opens the
// datasets the request is built from, so it has to run before a send. ExecutaAcao locks the
// buttons, runs the action and a finishing step, then locates again, so captions and buttons
// follow the stored rows. MontaCarga reads the current row of Q_NotasFiscais. The RIO callbacks
// leave the texts of the last call in FXMLRequest and FXMLResponse, where ConfereRetorno and the
// log writer pick them up.
TF_MultiCTe *F_MultiCTe = nullptr;

namespace WS = ::Dominio::ObjetosDeValor::WebService::Carga;
namespace EC = ::Dominio::ObjetosDeValor::Embarcador::Carga;
namespace EP = ::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace EL = ::Dominio::ObjetosDeValor::Embarcador::Localidade;
namespace EF = ::Dominio::ObjetosDeValor::Embarcador::Frota;
namespace EPed = ::Dominio::ObjetosDeValor::Embarcador::Pedido;
namespace EFil = ::Dominio::ObjetosDeValor::Embarcador::Filial;
namespace EE = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace DE = ::Dominio::Enumeradores;

namespace {

// Default namespaces that httpRioBeforeExecute writes on the Produto and Motorista elements. XML
// compares namespaces character by character, so a changed letter case or an added slash would
// make these different elements to the service.
const char *const NSPedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";
const char *const NSCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";

// A note of the load list counts when its order is no re-delivery, or is this load list's
// finished re-delivery: the grid's rows and the number of orders the delivery order counts.
QString NotaDoRomaneio(const QString &ns, const QString &p) {
  // The arguments are the aliases the surrounding query gives NOTA_SAIDA and PEDIDO, which lets
  // the same rule serve the outer rows (NS, P) and the counting subquery (NS2, P2). Both uses must
  // keep the same rule, or the delivery order would be counted over other orders than the grid
  // shows. A null REENTREGA is read as 0, an ordinary order.
  return QString("(NVL(%2.REENTREGA, 0) <> 1 OR EXISTS (SELECT 1 FROM KOVRA_VEN.CONTROLE_PEDIDO_ENTREGAS CPE\n"
                 "        WHERE CPE.SEQUENCIAL_PEDIDO = %2.SEQUENCIAL_PEDIDO AND CPE.SITUACAO = 'F'\n"
                 "          AND CPE.SEQUENCIAL_ROMANEIO_REENTREGA = %1.SEQUENCIAL_ROMANEIO))")
      .arg(ns, p);
}

// History: a cancelled cargo and the item rows of its orders.
const char *const ItemAtual =
    "NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO_MULTICTE RC WHERE RC.SEQUENCIAL_ROMANEIO = IM.SEQUENCIAL_ROMANEIO\n"
    "                AND RC.PROTOCOLO_INTEGRACAO = IM.PROTOCOLO_INTEGRACAO_CARGA AND RC.SITUACAO_CANCELAMENTO = 'C')";

// Ids travel as doubles in this screen; this turns them into text without a decimal part, so
// 1234.0 becomes "1234" in the cargo number, the log key and the messages.
QString Numero(double v) { return FloatToStr(v); }

// FloatToStr writes the decimal separator of the locale, while an XML decimal needs a point:
// 1234,5 has to go out as "1234.5". A value already written with a point passes unchanged.
std::unique_ptr<TXSDecimal> Decimal(TField *f) { return TXSDecimal::FromString(FloatToStr(f->AsFloat()).replace(',', '.')); }

// The token of the company's API row, read through the secret rule at the moment it is sent.
QString TokenApi(double idApi) {
  // Asks the database for the token at each call, so a token changed there is used from the next
  // request on and no dataset of the screen holds it.
  auto q = NovaConsulta("SELECT KOVRA.SEGREDO('kovra_mat.integracao_api.token', :ID) TOKEN FROM DUAL",
                        {{"ID", idApi}});
  q->Open();
  return q->FieldByName("TOKEN")->AsString();
}

// All action buttons share one size, 80 by 26, so the callers place them 88 apart to leave a gap
// of 8.
TButton *Botao(TComponent *owner, TWinControl *parent, const QString &nome, const QString &caption, int left, int top) {
  auto *b = CreateControl<TButton>(owner, parent, nome);
  b->SetCaption(caption);
  b->SetBounds(left, top, 80, 26);
  return b;
}

// Puts a label at the given top and a read-only data edit 18 below it. With top 4 the edit covers
// 22 to 44, which fits the header's height of 56; a larger top needs a higher panel.
TDBEdit *Campo(TComponent *owner, TWinControl *parent, const QString &nome, const QString &rotulo, int left, int top,
               int largura, TDataSource *ds, const QString &campo) {
  auto *l = CreateControl<TLabel>(owner, parent, "lb" + nome);
  l->SetCaption(rotulo);
  l->SetBounds(left, top, largura, 16);
  auto *e = CreateControl<TDBEdit>(owner, parent, nome);
  e->SetBounds(left, top + 18, largura, 22);
  e->SetReadOnly(true);
  e->SetDataSource(ds);
  e->SetDataField(campo);
  return e;
}

}  // namespace

// Writes the token as the first child of the SOAP header, in a namespace of its own. The masking
// in httpRioBeforeExecute looks for exactly this opening tag, with this one attribute, so a change
// to the element here has to be made in that pattern too.
void TSOAPCredentials::ObjectToSOAP(pugi::xml_node header) const {
  pugi::xml_node token = header.prepend_child("Token");
  token.append_attribute("xmlns") = "Token";
  token.text().set(Token.toUtf8().constData());
}

// Builds the datasets first, then the controls bound to them, and attaches the handlers last, when
// every control they use exists. No query is opened here: FormCreate sends the first reads ahead
// and the locate opens them. The components are owned by the form, which frees them.
TF_MultiCTe::TF_MultiCTe(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MultiCTe");
  SetCaption("Multi CTe");
  SetClientWidth(1000);
  SetClientHeight(620);
  SetPosition(poDesktopCenter);

  // One row for the load list, joined to its live cargo if it has one. The NVL around
  // SITUACAO_CANCELAMENTO matters: NULL <> 'C' is not true in SQL, so without it a load list with
  // no cargo row, or one never cancelled, would be filtered out. A null cargo situation shows as
  // "Aguardando Envio"; otherwise DECODE translates the enumerator names that
  // AtualizaSituacaoCarga stores, so a name not listed gives an empty text. TIPO_TRANSPORTE is 0
  // for 'PR' and 1 for anything else, null included, and MontaCarga turns it into own or
  // third-party vehicle.
  Q_Romaneio = ConsultaNomeada(
      this, "Q_Romaneio",
      "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL,\n"
      "  REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO, R.PLACA_CARRETA, R.PLACA_CARRETA2,\n"
      "  NVL(T.UF_PLACA, R.UF_PLACA) UF_PLACA, DECODE(R.TIPO_TRANSPORTE, 'PR', 0, 1) TIPO_TRANSPORTE,\n"
      "  TOP.CODIGO_INTEGRACAO_MULTICTE TIPO_OPERACAO, TOP.DESCRICAO DESCRICAO_TIPO_OPERACAO,\n"
      "  RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_CHAVE_ACESSO, RM.MDFE_DATA_EMISSAO, RM.MDFE_SITUACAO,\n"
      "  DECODE(RM.MDFE_SITUACAO, 'D', 'Digitação', 'A', 'Autorizada', 'G', 'Denegada', 'C', 'Cancelada',\n"
      "         'E', 'Encerrada', 'P', 'Processamento', 'Não Emitido') MDFE_DESCRICAO_SITUACAO,\n"
      "  CASE WHEN RM.MDFE_NUMERO IS NOT NULL THEN RM.MDFE_NUMERO || ' - ' || RM.MDFE_SERIE END MDFE_DESCRICAO_NUMERO,\n"
      "  R.SEQUENCIAL_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL DESCRICAO_TRANSPORTADOR,\n"
      "  RM.PROTOCOLO_INTEGRACAO, RM.SITUACAO_CANCELAMENTO, RM.ID_ROMANEIO_MULTICTE, RM.SITUACAO_CARGA_MULTICTE,\n"
      "  CASE WHEN RM.SITUACAO_CARGA_MULTICTE IS NULL THEN 'Aguardando Envio' ELSE\n"
      "  DECODE(RM.SITUACAO_CARGA_MULTICTE, 'NaLogistica', 'Na Logística', 'Nova', 'Nova', 'CalculoFrete', 'Cálculo de Frete',\n"
      "    'AgTransportador', 'Aguardando Transportador', 'AgNFe', 'Aguardando NFe', 'PendeciaDocumentos',\n"
      "    'Pendência de Documentos', 'AgImpressaoDocumentos', 'Aguardando Impressão dos Documentos', 'ProntoTransporte',\n"
      "    'Pronto para Transporte', 'EmTransporte', 'Em Transporte', 'LiberadoPagamento', 'Liberado para Pagamento',\n"
      "    'Encerrada', 'Encerrada', 'Cancelada', 'Cancelada', 'AgIntegracao', 'Aguardando Integração', 'EmTransbordo',\n"
      "    'Em Transbordo', 'Anulada', 'Anulada', 'Todas', 'Todas', 'PermiteCTeManual', 'Permite CTe Manual') END\n"
      "    DESCR_SIT_CARGA_MULTICTE\n"
      "FROM KOVRA_VEN.ROMANEIO R\n"
      "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN KOVRA_VEN.TIPO_OPERACAO_TRANSP TOP ON TOP.ID_TIPO_OPERACAO_TRANSP = R.ID_TIPO_OPERACAO_TRANSP\n"
      "  LEFT JOIN KOVRA_VEN.ROMANEIO_MULTICTE RM ON RM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(RM.SITUACAO_CANCELAMENTO, ' ') <> 'C'");
  // ORDEM_ENTREGA reverses the loading order: with 5 orders counted, the one loaded first gets 5 +
  // 1 - 1 = 5 and the one loaded last gets 1. TOTAL_KM is the odometer difference, say 1000 to
  // 1250 giving 250, and falls back on the sector's distance when the difference is 0.
  // TOTAL_NAO_INTEGRADO is a window count repeated on every row: 5 rows with 2 integrated give 3.
  // CTE_XML is a flag, so the document itself is not fetched. The three markers are filled in one
  // arg call, so the inserted SQL is not scanned for markers again.
  Q_NotasFiscais = ConsultaNomeada(
      this, "Q_NotasFiscais",
      QString("SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NVL(NF.MODELO, MD.CODIGO) MODELO, NF.ESPECIE,\n"
              "  NF.SERIE,\n"
              "  NF.NUMERO NUMERO_DOCUMENTO, NF.SITUACAO,\n"
              "  SUBSTR(KOVRA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
              "  C.CODIGO_CLIENTE CODIGO_ENTIDADE_DEST, C.RAZAO_SOCIAL NOME_DEST, C.CGC CNPJ_CPF_DEST,\n"
              "  TRIM(C.ENDERECO) LOGRADOURO_DEST, C.NUMERO NUMERO_DEST, C.BAIRRO BAIRRO_DEST, C.CEP CEP_DEST,\n"
              "  CI.CODIGO_MUNICIPIO_IBGE CODIGO_MUNICIPIO_DEST, C.CIDADE MUNICIPIO_DEST,\n"
              "  C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_DEST, C.TIPO_PESSOA TIPO_DEST, 3 CODIGO_ATIVIDADE_DEST,\n"
              "  '0' NUMERO_CARTAO_CIOT_DEST, NF.VALOR_TOTAL, NF.PESO_BRUTO, NF.PESO_LIQUIDO, NF.ID_NOTA_FISCAL,\n"
              "  NF.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
              "  (SELECT COUNT(DISTINCT P2.SEQUENCIAL_PEDIDO) FROM KOVRA_MAT.NOTA_SAIDA NS2\n"
              "    JOIN KOVRA_NFE.NOTA_FISCAL NF2 ON NF2.ID_NOTA_FISCAL = NS2.ID_NOTA_FISCAL\n"
              "    JOIN KOVRA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = NS2.SEQUENCIAL_PEDIDO\n"
              "    WHERE NS2.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND %2) + 1\n"
              "    - NVL(P.ORDEM_CARREGAMENTO, 0) ORDEM_ENTREGA,\n"
              "  CASE WHEN ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) = 0 THEN NVL(SE.DISTANCIA_KM, 0)\n"
              "       ELSE ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) END TOTAL_KM,\n"
              "  F.NOME NOME_MOTORISTA, KOVRA.SO_NUMERO(EM.CPF_CNPJ) CPF_MOTORISTA,\n"
              "  CASE WHEN IM.INTEGRADO = 1 THEN 'SIM' ELSE 'NÃO' END CTE_INTEGRADO,\n"
              "  DECODE(IM.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',\n"
              "    'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada', 'I', 'Incompleta')\n"
              "    DESCRICAO_CTE_SITUACAO,\n"
              "  COUNT(*) OVER () - SUM(NVL(IM.INTEGRADO, 0)) OVER () TOTAL_NAO_INTEGRADO,\n"
              "  IM.ID_ITEM_MULTICTE, IM.INTEGRADO, IM.PROTOCOLO_INTEGRACAO, IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF,\n"
              "  IM.CTE_NUMERO, IM.CTE_SERIE, IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO,\n"
              "  CASE WHEN IM.CTE_XML IS NULL THEN 0 ELSE 1 END CTE_XML, IM.CTE_LOG_ERROS, IM.CTE_FINALIZADO\n"
              "FROM KOVRA_MAT.NOTA_SAIDA NS\n"
              "  JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
              "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
              "  JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
              "  LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
              "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD\n"
              "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
              "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = C.CEP\n"
              "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
              "  LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
              "  LEFT JOIN KOVRA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
              "  LEFT JOIN KOVRA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA\n"
              "  LEFT JOIN KOVRA_VEN.ITEM_MULTICTE IM ON IM.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND %1\n"
              "WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
              "  AND %3\n"
              "ORDER BY NF.NUMERO, NF.ID_NOTA_FISCAL")
          .arg(ItemAtual, NotaDoRomaneio("NS2", "P2"), NotaDoRomaneio("NS", "P")));
  // SEL is computed by the query and belongs to no table. Cached updates let the marks be edited
  // and posted in memory only, and closing the dataset drops them.
  Q_NotasFiscais->SetCachedUpdates(true);
  auto *marcas = new TUpdateSQL(this);  // the marks stay in the dataset
  marcas->SetName("Upd_NotasFiscais");
  // The update object needs a statement for each kind of change; this one touches no row, so even
  // an applied update writes nothing.
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) marcas->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Q_NotasFiscais->SetUpdateObject(marcas);
  // The order of the rows has a meaning beyond display: MontaCarga takes the cargo type from the
  // last item of the note. A conservation type other than RESFRIADO or CONGELADO, or none at all,
  // counts as MISTA with code 3. Weights come from the material, so a product without one gives
  // null weights, and the item's own description is used when the product has none.
  Q_ItensNotaFiscal = ConsultaNomeada(
      this, "Q_ItensNotaFiscal",
      "SELECT I.CODIGO_PRODUTO, NVL(PR.DESCRICAO, I.DESCRICAO) DESCRICAO, G.CODIGO_GRUPO, G.NOME DESCRICAO_GRUPO,\n"
      "  M.PESO_LIQUIDO, M.PESO_BRUTO, I.QUANTIDADE, I.UNIDADE UNIDADE_MEDIDA, I.VALOR_UNITARIO,\n"
      "  CASE UPPER(TC.DESCRICAO) WHEN 'RESFRIADO' THEN 1 WHEN 'CONGELADO' THEN 2 ELSE 3 END CODIGO_TIPO_CARGA,\n"
      "  CASE UPPER(TC.DESCRICAO) WHEN 'RESFRIADO' THEN 'RESFRIADO' WHEN 'CONGELADO' THEN 'CONGELADO' ELSE 'MISTA' END\n"
      "    DESCRICAO_TIPO_CARGA\n"
      "FROM KOVRA_NFE.ITEM_NOTA_FISCAL I\n"
      "  LEFT JOIN KOVRA_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
      "  LEFT JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
      "  LEFT JOIN KOVRA_MAT.GRUPO G ON G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "  LEFT JOIN KOVRA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = PR.ID_TIPO_CONSERVACAO\n"
      "WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
      "ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA_FISCAL");
  Q_Remetente = ConsultaNomeada(
      this, "Q_Remetente",
      "SELECT E.CGC CNPJ_CPF, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.CEP, CI.CODIGO_MUNICIPIO_IBGE, E.FONE,\n"
      "  E.NOME_FANTASIA, E.RAZAO_SOCIAL, E.TIPO_PESSOA, E.INSCRICAO_ESTADUAL, 2 CODIGO_ATIVIDADE, 0 NUMERO_CARTAO_CIOT\n"
      "FROM KOVRA_FIS.EMPRESA E\n"
      "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = E.CEP\n"
      "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
      "WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // The carrier's own address wins and the linked entity fills the gaps, column by column. The
  // join to CEP repeats the same NVL, so the IBGE code belongs to the postal code that is sent.
  Q_Transportadora = ConsultaNomeada(
      this, "Q_Transportadora",
      "SELECT T.CGC CNPJ_CPF, NVL(T.ENDERECO, EN.ENDERECO) ENDERECO, NVL(T.NUMERO, EN.NUMERO) NUMERO,\n"
      "  NVL(T.BAIRRO, EN.BAIRRO) BAIRRO, NVL(T.CIDADE, EN.CIDADE) CIDADE, NVL(T.CEP, EN.CEP) CEP, T.RNTRC,\n"
      "  NVL(T.LIBERACAO_PAGAMENTO, 0) LIBERACAO_PAGAMENTO, CI.CODIGO_MUNICIPIO_IBGE, EN.TELEFONE FONE,\n"
      "  EN.FANTASIA NOME_FANTASIA, T.RAZAO_SOCIAL, EN.TIPO_PESSOA, T.INSCRICAO_ESTADUAL\n"
      "FROM KOVRA_VEN.TRANSPORTADORA T\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = NVL(T.CEP, EN.CEP)\n"
      "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
      "WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
  // Up to three rows: the tractor as 1, then the trailers as 2 and 3. Plates are compared without
  // blanks and dashes, so "ABC-1234" and "ABC 1234" meet. An empty plate gives no row. The tractor
  // and the first trailer keep their row when the fleet has no such plate, with the equipment
  // columns null, while the second trailer appears only if the fleet knows it. ORDEM decides in
  // MontaCarga which row is the tractor, and the sorting makes it come before its trailers.
  Q_Veiculo = ConsultaNomeada(
      this, "Q_Veiculo",
      "SELECT V.ORDEM, V.TIPO_VEICULO, V.TIPO_MODELO_VEICULAR_CARGA,\n"
      "  CASE E.TIPO_RODADO WHEN '01' THEN 1 WHEN '02' THEN 2 WHEN '03' THEN 3 WHEN '04' THEN 4 WHEN '05' THEN 5\n"
      "                     WHEN '06' THEN 6 ELSE 0 END TIPO_RODADO,\n"
      "  CASE E.TIPO_CARROCERIA WHEN '01' THEN 1 WHEN '02' THEN 2 WHEN '03' THEN 3 WHEN '04' THEN 4 WHEN '05' THEN 6\n"
      "                         ELSE 0 END TIPO_CARROCERIA,\n"
      "  E.RNTRC, E.CAPACIDADE_CARGA, V.PLACA PLACA_VEICULO, E.UF_PLACA, E.RENAVAM,\n"
      "  TF.CODIGO_INTEGRACAO_MULTI_CTE CODIGO_MODELO_VEICULAR, TF.DESCRICAO DESCRICAO_MODELO_VEICULAR\n"
      "FROM (SELECT 1 ORDEM, 0 TIPO_VEICULO, 4 TIPO_MODELO_VEICULAR_CARGA,\n"
      "             REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA FROM KOVRA_VEN.ROMANEIO R\n"
      "       WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "      UNION ALL\n"
      "      SELECT 2, 1, 3, REPLACE(REPLACE(R.PLACA_CARRETA, ' ', ''), '-', '') FROM KOVRA_VEN.ROMANEIO R\n"
      "       WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "      UNION ALL\n"
      "      SELECT 3, 1, 3, REPLACE(REPLACE(E2.NUMERO_PLACA, ' ', ''), '-', '') FROM KOVRA_VEN.ROMANEIO R\n"
      "        JOIN KOVRA_FRO.EQUIPAMENTO E2 ON REPLACE(REPLACE(E2.NUMERO_PLACA, ' ', ''), '-', '') =\n"
      "                                         REPLACE(REPLACE(R.PLACA_CARRETA2, ' ', ''), '-', '')\n"
      "       WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) V\n"
      "  LEFT JOIN KOVRA_FRO.EQUIPAMENTO E ON REPLACE(REPLACE(E.NUMERO_PLACA, ' ', ''), '-', '') = V.PLACA\n"
      "  LEFT JOIN KOVRA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA\n"
      "WHERE V.PLACA IS NOT NULL\n"
      "ORDER BY V.ORDEM");
  // The current item row of one order in this load list. ItemAtual drops rows whose cargo protocol
  // belongs to a cancelled cargo, so after a cancellation GravaItemMultiCTe finds nothing and
  // inserts a new row, leaving the old one as history. The fragment refers to the alias IM, which
  // this query has to keep.
  Q_ItemMultiCTe = ConsultaNomeada(
      this, "Q_ItemMultiCTe",
      QString("SELECT IM.ID_ITEM_MULTICTE, IM.SEQUENCIAL_ROMANEIO, IM.SEQUENCIAL_PEDIDO, IM.INTEGRADO,\n"
              "  IM.PROTOCOLO_INTEGRACAO, IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF, IM.CTE_NUMERO, IM.CTE_SERIE,\n"
              "  IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO\n"
              "FROM KOVRA_VEN.ITEM_MULTICTE IM\n"
              "WHERE IM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND IM.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND %1\n"
              "ORDER BY IM.ID_ITEM_MULTICTE")
          .arg(ItemAtual));
  // The live cargo row, with the same cancellation rule as Q_Romaneio; the two have to agree, or
  // the screen would show one row and write another.
  Q_RomaneioMultiCTe = ConsultaNomeada(
      this, "Q_RomaneioMultiCTe",
      "SELECT ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE, MDFE_NUMERO,\n"
      "  MDFE_SERIE, MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO, MDFE_SITUACAO, SITUACAO_CANCELAMENTO, DATA_CANCELAMENTO,\n"
      "  USUARIO_CANCELAMENTO, MOTIVO_CANCELAMENTO, MOTIVO_REJEICAO_CANCELAMENTO\n"
      "FROM KOVRA_VEN.ROMANEIO_MULTICTE\n"
      "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(SITUACAO_CANCELAMENTO, ' ') <> 'C'\n"
      "ORDER BY ID_ROMANEIO_MULTICTE");
  // The token is no column here: the check asks whether one is stored, the client reads it.
  Q_DadosAPI = ConsultaNomeada(
      this, "Q_DadosAPI",
      "SELECT P.CODIGO_FILIAL_INTEG_MULTI_CTE, P.ID_INTEGRACAO_API_MULTI_CTE, A.NOME, A.URL,\n"
      "  CASE WHEN A.ID_INTEGRACAO_API IS NOT NULL\n"
      "        AND KOVRA.SEGREDO('kovra_mat.integracao_api.token', A.ID_INTEGRACAO_API) IS NOT NULL THEN 1 ELSE 0 END\n"
      "    POSSUI_TOKEN, A.VALIDADE_TOKEN\n"
      "FROM KOVRA_VEN.PARAMETROS P\n"
      "  LEFT JOIN KOVRA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = P.ID_INTEGRACAO_API_MULTI_CTE\n"
      "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // The parameters come back as 0 rather than null when they are not set, so a reader can test for
  // zero alone. The descriptions stay null when the account or cost object is not found.
  Q_ParametroMultiCte = ConsultaNomeada(
      this, "Q_ParametroMultiCte",
      "SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA, NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,\n"
      "  NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL, NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
      "  CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, OC.DESCRICAO DESCR_OBJETO_CUSTO_MC,\n"
      "  NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CONTA\n"
      "FROM KOVRA_VEN.PARAMETROS P\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO\n"
      "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL\n"
      "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // A company of 0 stands for the company KOVRA.PKG_KOVRA.GET_EMPRESA returns; any other value is
  // used as it is.
  Q_ParametrosEDoc = ConsultaNomeada(
      this, "Q_ParametrosEDoc",
      "SELECT E.CODIGO_EMPRESA, E.UF FROM KOVRA_FIS.EMPRESA E\n"
      "WHERE E.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, KOVRA.PKG_KOVRA.GET_EMPRESA, :CODIGO_EMPRESA)");
  DS_Romaneio = new TDataSource(this);
  DS_Romaneio->SetName("DS_Romaneio");
  DS_Romaneio->SetDataSet(Q_Romaneio);
  DS_NotasFiscais = new TDataSource(this);
  DS_NotasFiscais->SetName("DS_NotasFiscais");
  DS_NotasFiscais->SetDataSet(Q_NotasFiscais);

  // ---- header
  pnlCabecalho = CreateControl<TPanel>(this, this, "pnlCabecalho");
  pnlCabecalho->SetAlign(alTop);
  pnlCabecalho->SetHeight(56);
  dbRomaneio = Campo(this, pnlCabecalho, "dbRomaneio", "Romaneio", 8, 4, 80, DS_Romaneio, "SEQUENCIAL_ROMANEIO");
  dbTransportador = Campo(this, pnlCabecalho, "dbTransportador", "Transportador", 96, 4, 300, DS_Romaneio,
                          "DESCRICAO_TRANSPORTADOR");
  dbPlaca = Campo(this, pnlCabecalho, "dbPlaca", "Placa", 404, 4, 80, DS_Romaneio, "PLACA_VEICULO");
  // wide enough for the longest situation, "Aguardando Impressão dos Documentos"
  dbSituacaoCarga = Campo(this, pnlCabecalho, "dbSituacaoCarga", "Sitação Carga", 492, 4, 262, DS_Romaneio,
                          "DESCR_SIT_CARGA_MULTICTE");
  auto *gbCabecalhoMDFe = CreateControl<TGroupBox>(this, pnlCabecalho, "gbCabecalhoMDFe");
  gbCabecalhoMDFe->SetCaption("MDFe");
  gbCabecalhoMDFe->SetBounds(762, 0, 228, 54);
  dbMDFeNumero = Campo(this, gbCabecalhoMDFe, "dbMDFeNumero", "Número", 8, 10, 96, DS_Romaneio, "MDFE_DESCRICAO_NUMERO");
  dbMDFeSituacao = Campo(this, gbCabecalhoMDFe, "dbMDFeSituacao", "Situação", 112, 10, 108, DS_Romaneio,
                         "MDFE_DESCRICAO_SITUACAO");
  // One pixel in size and hidden: the locate is started by FormShow and by the end of each action.
  // The button exists as the owner of the handler, not as something to click.
  B_Localiza = CreateControl<TSpeedButton>(this, pnlCabecalho, "B_Localiza");
  B_Localiza->SetCaption("&Localiza");
  B_Localiza->SetHint("Localizar Notas Fiscais");
  B_Localiza->SetBounds(8, 0, 1, 1);
  B_Localiza->SetVisible(false);

  // ---- actions and progress
  pnlBotoes = CreateControl<TPanel>(this, this, "pnlBotoes");
  pnlBotoes->SetAlign(alBottom);
  pnlBotoes->SetHeight(210);
  // The caption is the first letter of the hint, so the three buttons read S, D and I; the hint
  // tells the whole action.
  const auto pequeno = [&](const QString &nome, const QString &hint, int left) {
    auto *b = CreateControl<TSpeedButton>(this, pnlBotoes, nome);
    b->SetHint(hint);
    b->SetCaption(hint.left(1));
    b->SetBounds(left, 4, 24, 24);
    return b;
  };
  b_SelecionarTodos = pequeno("b_SelecionarTodos", "Selecionar Todos", 8);
  b_DesmarcarTodos = pequeno("b_DesmarcarTodos", "Desmarcar Todos", 36);
  b_InverterSelecao = pequeno("b_InverterSelecao", "Inverter Seleção", 64);
  const auto grupo = [&](const QString &nome, const QString &caption, int left, int largura) {
    auto *g = CreateControl<TGroupBox>(this, pnlBotoes, nome);
    g->SetCaption(caption);
    g->SetBounds(left, 32, largura, 56);
    return g;
  };
  gbOperacoes = grupo("gbOperacoes", "Operações", 8, 272);
  btnEnviarNFe = Botao(this, gbOperacoes, "btnEnviarNFe", "Envia", 8, 20);
  btnResolveNFe = Botao(this, gbOperacoes, "btnResolveNFe", "Resolve", 96, 20);
  btnCancelaNFe = Botao(this, gbOperacoes, "btnCancelaNFe", "Cancela", 184, 20);
  gbCTe = grupo("gbCTe", "CTe", 288, 184);
  btnVisualizaCTe = Botao(this, gbCTe, "btnVisualizaCTe", "Visualizar", 8, 20);
  btnImprimeCTe = Botao(this, gbCTe, "btnImprimeCTe", "Imprimir", 96, 20);
  gbMDFe = grupo("gbMDFe", "MDFe", 480, 184);
  btnVisualizaMDFe = Botao(this, gbMDFe, "btnVisualizaMDFe", "Visualizar", 8, 20);
  btnImprimeMDFe = Botao(this, gbMDFe, "btnImprimeMDFe", "Imprimir", 96, 20);
  gbProgresso = CreateControl<TGroupBox>(this, pnlBotoes, "gbProgresso");
  gbProgresso->SetCaption("Progresso");
  gbProgresso->SetBounds(8, 92, 984, 114);
  reLog = CreateControl<TRichEdit>(this, gbProgresso, "reLog");
  reLog->SetAlign(alClient);
  reLog->SetReadOnly(true);

  // ---- notes
  grdNotas = CreateControl<TcxGrid>(this, this, "grdNotas");
  grdNotas->SetAlign(alClient);
  viewNotas = CreateControl<TcxGridDBBandedTableView>(this, grdNotas, "viewNotas");
  // the view is laid out once, when its bands, columns and check box are all there
  viewNotas->BeginUpdate();
  viewNotas->SetDataSource(DS_NotasFiscais);
  viewNotas->SetGroupByBox(false);
  grdNotas->Levels()->Add()->SetGridView(viewNotas);
  for (const char *b : {"Notas Fiscais Emitidas", "MultiCTe"}) viewNotas->Bands()->Add(b);
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
  };
  // The field name also makes up the column's component name, "viewNotas" plus the field, so a
  // field may appear only once in this table. The third value is the band: 0 for the note, 1 for
  // the MultiCTe side.
  static const TColuna colunas[] = {{"MODELO", "Mod.", 0, 40},
                                    {"ESPECIE", "Esp", 0, 40},
                                    {"SERIE", "Série", 0, 40},
                                    {"NUMERO_DOCUMENTO", "Documento", 0, 80},
                                    {"SITUACAO_NOTA", "Situação", 0, 100},
                                    {"CODIGO_ENTIDADE_DEST", "Destinatário", 0, 80},
                                    {"NOME_DEST", "Razão Social", 0, 240},
                                    {"NUMERO_PEDIDO", "Pedido", 0, 70},
                                    {"CTE_INTEGRADO", "Integrado", 1, 60},
                                    {"SEL", "", 1, 30},
                                    {"CTE_NUMERO", "CTe", 1, 70},
                                    {"DESCRICAO_CTE_SITUACAO", "Situação CTe", 1, 100}};
  int posicao = 0;
  for (const TColuna &c : colunas) {
    TColumn *coluna = viewNotas->CreateColumn(QString("viewNotas") + c.campo, c.campo, c.titulo, c.largura);
    // The position runs on over both bands and does not restart at 0 in the second; only the
    // relative order inside a band counts on screen.
    coluna->SetBandIndex(c.banda, posicao++);
    // Every column but SEL is read-only, so the mark is the one thing the user can change in the
    // grid.
    coluna->SetReadOnly(QString(c.campo) != "SEL");
  }
  // The two values are the ones MarcaNotas and InverteSelecao write, 1 for marked and 0 for not; a
  // different pair here would leave the check box out of step with the dataset.
  viewNotas->ColumnByFieldName("SEL")->SetCheckBox("1", "0");
  viewNotas->EndUpdate();

  B_Localiza->OnClick = [this](TComponent *s) { B_LocalizaClick(s); };
  btnEnviarNFe->OnClick = [this](TComponent *s) { btnEnviarNFeClick(s); };
  btnResolveNFe->OnClick = [this](TComponent *s) { btnResolveNFeClick(s); };
  btnCancelaNFe->OnClick = [this](TComponent *s) { btnCancelaNFeClick(s); };
  btnVisualizaCTe->OnClick = [this](TComponent *s) { btnVisualizaCTeClick(s); };
  btnImprimeCTe->OnClick = [this](TComponent *s) { btnImprimeCTeClick(s); };
  btnVisualizaMDFe->OnClick = [this](TComponent *s) { btnVisualizaMDFeClick(s); };
  btnImprimeMDFe->OnClick = [this](TComponent *s) { btnImprimeMDFeClick(s); };
  b_SelecionarTodos->OnClick = [this](TComponent *s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TComponent *s) { b_InverterSelecaoClick(s); };
}

TF_MultiCTe::~TF_MultiCTe() {
  // Clears the global pointer only while it still points to this form, so destroying one instance
  // does not wipe out the pointer to another.
  if (F_MultiCTe == this) F_MultiCTe = nullptr;
}

// Sends the first two reads off while the form is still being built, so their rows may already be
// on the way when FormShow locates. The load list number has to be set by then. The read-ahead is
// kept, together with the number it was made for, only if sending it worked; after a database
// error leituraInicial stays empty and the locate starts its own.
void TF_MultiCTe::FormCreate(TComponent *Sender) {
  try {
    auto leitura = std::make_unique<TDatabase::ReadAhead>(Q_Romaneio->Database());
    LeRomaneio(*leitura);
    leituraInicial = std::move(leitura);
    romaneioAntecipado = FSequencialRomaneio;
  } catch (const EDatabaseError &) {
    // the locate reads it again, and tells what is wrong
  }
  TF_Single_Form5::FormCreate(Sender);
  FXMLRequest.clear();
  FXMLResponse.clear();
}

// The locate comes after the inherited FormShow and opens the datasets; until it has run,
// Q_DadosAPI, Q_Remetente and Q_Transportadora are closed and no request can be built.
void TF_MultiCTe::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_LocalizaClick(Sender);
}

// An exception must not leave the teardown of a form, so whatever the inherited code throws ends
// here.
void TF_MultiCTe::FormDestroy(TComponent *Sender) {
  try {
    TF_Single_Form5::FormDestroy(Sender);
    FXMLRequest.clear();
    FXMLResponse.clear();
  } catch (...) {
  }
}

QString TF_MultiCTe::Romaneio() const { return Numero(FSequencialRomaneio); }

// Black lines are plain and coloured ones bold, so results and errors stand out from the progress
// text. ProcessMessages paints the line at once while the action still blocks, but it also
// delivers clicks; that is why ExecutaAcao keeps the agindo flag and disables the buttons.
void TF_MultiCTe::exibirLog(const QString &texto, TColor cor) {
  reLog->SelAttributes()->SetColor(cor);
  reLog->SelAttributes()->SetStyle(cor == clBlack ? 0 : fsBold);
  reLog->Lines()->Add(texto);
  if (reLog->CanFocus()) reLog->SetFocus();
  Application->ProcessMessages();
}

// B_Sair is in the list as well, so the exit button cannot be used while an action is still
// working with the form's datasets.
void TF_MultiCTe::HabilitaAcoes(bool habilita) {
  for (TControl *c : {static_cast<TControl *>(btnEnviarNFe), static_cast<TControl *>(btnResolveNFe),
                      static_cast<TControl *>(btnCancelaNFe), static_cast<TControl *>(btnVisualizaCTe),
                      static_cast<TControl *>(btnImprimeCTe), static_cast<TControl *>(btnVisualizaMDFe),
                      static_cast<TControl *>(btnImprimeMDFe), static_cast<TControl *>(B_Sair)})
    c->SetEnabled(habilita);
}

// The log lines process window messages: while an action runs, no second one starts; the
// closing locate gives every button its state back.
void TF_MultiCTe::ExecutaAcao(const std::function<void()> &acao, const std::function<void()> &fim) {
  // A second call during a running action is dropped silently, not queued. The test covers callers
  // that do not come through a disabled button.
  if (agindo) return;
  agindo = true;
  HabilitaAcoes(false);
  // Restores the screen on both ways out, normal and by exception. The order inside matters: first
  // all buttons are enabled, then the locate switches off those the stored situation does not
  // allow; the other way round would enable them all again. The locate's exceptions are swallowed,
  // because one leaving a destructor during unwinding would end the program.
  struct Fim {
    TF_MultiCTe *tela;
    ~Fim() {
      tela->agindo = false;
      tela->HabilitaAcoes(true);
      try {
        tela->B_LocalizaClick(tela);
      } catch (...) {
      }
    }
  } final{this};
  // The finishing step runs whether the action failed or not, and before the destructor of Fim, so
  // the closing locate already reads what it stored.
  try {
    acao();
  } catch (...) {
    // An error in the finishing step must not replace the one that stopped the action. Once this
    // inner handler ends, the bare throw below passes on the action's own exception.
    try {
      fim();
    } catch (...) {
    }
    throw;
  }
  try {
    fim();
  } catch (...) {
  }
}

// ---- locate and selection

void TF_MultiCTe::LeRomaneio(TDatabase::ReadAhead &leitura) {
  // The queries are closed before the parameter is set, since an open dataset keeps the rows of
  // the old value. Both are added first and then sent together, in one go.
  for (TQuery *q : {Q_Romaneio, Q_NotasFiscais}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
    leitura.Add(q);
  }
  leitura.SendAhead();
}

// The locate's reads go to the server ahead in two sends: the load list with its notes (for the
// first locate, when the form is made), then what the load list's row names, read while the
// grid fills. Nothing writes between a read and its open, and the rows read are kept only
// while the locate runs.
void TF_MultiCTe::B_LocalizaClick(TComponent *) {
  // Moving the read-ahead out of the member leaves it empty, so the early read serves the first
  // locate only; later ones always read anew.
  std::unique_ptr<TDatabase::ReadAhead> leitura = std::move(leituraInicial);
  // The early read counts only for the load list it was made for. If the number changed between
  // FormCreate and here, its rows are thrown away and the current load list is read.
  if (!leitura || romaneioAntecipado != FSequencialRomaneio) {
    leitura = std::make_unique<TDatabase::ReadAhead>(Q_Romaneio->Database());
    LeRomaneio(*leitura);
  }
  Q_Romaneio->Open();
  const bool romaneio = !Q_Romaneio->IsEmpty();
  if (romaneio) {
    // These three queries need the company and the carrier from the row just opened, so they
    // cannot be part of the first send.
    const double empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
    for (TQuery *q : {Q_DadosAPI, Q_Remetente}) {
      q->Close();
      q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    }
    Q_Transportadora->Close();
    Q_Transportadora->ParamByName("SEQUENCIAL_TRANSPORTADORA")
        ->SetAsFloat(Q_Romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat());
    for (TQuery *q : {Q_DadosAPI, Q_Remetente, Q_Transportadora}) leitura->Add(q);
    leitura->SendAhead();
  }
  Q_NotasFiscais->Open();
  // Without a load list row the notes are still opened, so the grid does not keep older rows, but
  // the captions and buttons stay as they are.
  if (!romaneio) return;
  for (TQuery *q : {Q_DadosAPI, Q_Remetente, Q_Transportadora}) q->Open();
  // A stored cargo situation is what marks the load list as sent. AtualizaSituacaoCarga writes it
  // after the send, and CargaEnviada then makes the next click a resend, which also takes notes
  // that are already integrated.
  const bool enviado = !Q_Romaneio->FieldByName("SITUACAO_CARGA_MULTICTE")->AsString().isEmpty();
  CargaEnviada = enviado;
  btnEnviarNFe->SetCaption(enviado ? "Reenvia" : "Envia");
  btnResolveNFe->SetEnabled(enviado);
  btnCancelaNFe->SetEnabled(enviado);
  // Judged by the row the dataset opens on, the note with the lowest number; the state of the
  // other notes does not enter here.
  const bool cte = !Q_NotasFiscais->IsEmpty() && Q_NotasFiscais->FieldByName("CTE_SITUACAO")->AsString() == "A";
  btnVisualizaCTe->SetEnabled(cte);
  btnImprimeCTe->SetEnabled(cte);
  const bool mdfe = Q_Romaneio->FieldByName("MDFE_SITUACAO")->AsString() == "A";
  btnVisualizaMDFe->SetEnabled(mdfe);
  btnImprimeMDFe->SetEnabled(mdfe);
}

// Reopening the dataset first drops all earlier marks, so the result depends on Marca alone and
// not on what was marked before. The rows are then taken in the order the grid shows them.
void TF_MultiCTe::MarcaNotas(int Marca) {
  Q_NotasFiscais->Close();
  Q_NotasFiscais->Open();
  if (Q_NotasFiscais->IsEmpty()) return;
  // The limit is the number of grid rows, or 50 when more are there and the user agrees: with 80
  // rows and Yes, rows 0 to 49 are marked; with No, all 80. Exactly 50 rows raise no question, and
  // unmarking never asks.
  int limite = viewNotas->RowCount();
  if (Marca == 1 && viewNotas->RowCount() > 50 &&
      Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
    limite = 50;
    Q_NotasFiscais->DisableControls();
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
      const QString situacao = Q_NotasFiscais->FieldByName("SITUACAO")->AsString();
      if (situacao != "A" && situacao != "T") continue;
      Q_NotasFiscais->Edit();
      Q_NotasFiscais->FieldByName("SEL")->SetAsInteger(0);
      Q_NotasFiscais->Post();
    }
    Q_NotasFiscais->EnableControls();
  }
  // With the controls detached the grid does not redraw or follow the cursor for every row. The
  // cursor is put back on the first note before they are attached again.
  Q_NotasFiscais->DisableControls();
  for (int row = 0; row < limite; ++row) {
    // A grid row index is not a record number once the grid sorts or filters, so each row is
    // translated before the dataset moves to it.
    Q_NotasFiscais->SetRecNo(viewNotas->RowRecNo(row));
    Q_NotasFiscais->Edit();
    Q_NotasFiscais->FieldByName("SEL")->SetAsInteger(Marca);
    Q_NotasFiscais->Post();
  }
  Q_NotasFiscais->First();
  Q_NotasFiscais->EnableControls();
}

// Flips each shown row on its own and, unlike MarcaNotas, does not reopen the dataset, because the
// present marks are the input. Any value other than 1, null included, becomes 1.
void TF_MultiCTe::InverteSelecao() {
  if (!Q_NotasFiscais->Active() || Q_NotasFiscais->IsEmpty()) return;
  Q_NotasFiscais->DisableControls();
  for (int row = 0; row < viewNotas->RowCount(); ++row) {
    Q_NotasFiscais->SetRecNo(viewNotas->RowRecNo(row));
    const int atual = Q_NotasFiscais->FieldByName("SEL")->AsInteger();
    Q_NotasFiscais->Edit();
    Q_NotasFiscais->FieldByName("SEL")->SetAsInteger(atual == 1 ? 0 : 1);
    Q_NotasFiscais->Post();
  }
  Q_NotasFiscais->First();
  Q_NotasFiscais->EnableControls();
}

void TF_MultiCTe::b_SelecionarTodosClick(TComponent *) { MarcaNotas(1); }
void TF_MultiCTe::b_DesmarcarTodosClick(TComponent *) { MarcaNotas(0); }
void TF_MultiCTe::b_InverterSelecaoClick(TComponent *) { InverteSelecao(); }

// ---- the rows the screen writes

void TF_MultiCTe::AbreRomaneioMultiCTe() {
  Q_RomaneioMultiCTe->Close();
  Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  Q_RomaneioMultiCTe->Open();
}

// Updates the live cargo row, or inserts one when there is none, so callers need not know which.
// Colunas must hold at least one pair, or the UPDATE would have an empty SET list. The names go
// straight into the statement text and have to be column names from the code; the values are
// bound. The dataset is reopened at the end, so Q_RomaneioMultiCTe shows the new state to the next
// reader.
void TF_MultiCTe::GravaRomaneioMultiCTe(const std::vector<std::pair<QString, QVariant>> &Colunas) {
  AbreRomaneioMultiCTe();
  QStringList sets;
  for (const auto &c : Colunas) sets << c.first + " = :" + c.first;
  std::unique_ptr<TQuery> q;
  if (Q_RomaneioMultiCTe->IsEmpty()) {
    QStringList nomes{"ID_ROMANEIO_MULTICTE", "SEQUENCIAL_ROMANEIO"}, valores{":ID_ROMANEIO_MULTICTE", ":SEQUENCIAL_ROMANEIO"};
    for (const auto &c : Colunas) nomes << c.first, valores << ":" + c.first;
    q = NovaConsulta("INSERT INTO KOVRA_VEN.ROMANEIO_MULTICTE (" + nomes.join(", ") + ") VALUES (" + valores.join(", ") +
                     ")");
    q->ParamByName("ID_ROMANEIO_MULTICTE")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_ROMANEIO_MULTICTE"));
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  } else {
    q = NovaConsulta("UPDATE KOVRA_VEN.ROMANEIO_MULTICTE SET " + sets.join(", ") +
                     " WHERE ID_ROMANEIO_MULTICTE = :OLD_ID_ROMANEIO_MULTICTE");
    // The key's parameter has a prefix of its own, so it cannot clash with the parameters named
    // after the columns being set.
    q->ParamByName("OLD_ID_ROMANEIO_MULTICTE")->SetAsFloat(Q_RomaneioMultiCTe->FieldByName("ID_ROMANEIO_MULTICTE")->AsFloat());
  }
  for (const auto &c : Colunas) DefineParametro(q.get(), c.first.toUtf8().constData(), c.second);
  q->ExecSQL();
  AbreRomaneioMultiCTe();
}

// Same pattern for the item row of one order. INTEGRADO starts at 0 on insert unless the caller
// gives it. Q_ItemMultiCTe is left open with the rows read before the write, so it has to be
// reopened to see the new values.
void TF_MultiCTe::GravaItemMultiCTe(double Pedido, const std::vector<std::pair<QString, QVariant>> &Colunas) {
  Q_ItemMultiCTe->Close();
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  Q_ItemMultiCTe->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  Q_ItemMultiCTe->Open();
  QStringList sets;
  for (const auto &c : Colunas) sets << c.first + " = :" + c.first;
  std::unique_ptr<TQuery> q;
  if (Q_ItemMultiCTe->IsEmpty()) {
    QStringList nomes{"ID_ITEM_MULTICTE", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "INTEGRADO"},
        valores{":ID_ITEM_MULTICTE", ":SEQUENCIAL_ROMANEIO", ":SEQUENCIAL_PEDIDO", "0"};
    for (const auto &c : Colunas) {
      // These two columns are already in the insert list, and naming a column twice makes the
      // statement invalid. Their value is swapped in place instead: INTEGRADO stands at index 3,
      // so the literal 0 there becomes the parameter :INTEGRADO.
      if (c.first == "SEQUENCIAL_PEDIDO" || c.first == "INTEGRADO") {
        valores[nomes.indexOf(c.first)] = ":" + c.first;
        continue;
      }
      nomes << c.first, valores << ":" + c.first;
    }
    q = NovaConsulta("INSERT INTO KOVRA_VEN.ITEM_MULTICTE (" + nomes.join(", ") + ") VALUES (" + valores.join(", ") + ")");
    q->ParamByName("ID_ITEM_MULTICTE")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_ITEM_MULTICTE"));
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
    q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Pedido);
  } else {
    q = NovaConsulta("UPDATE KOVRA_VEN.ITEM_MULTICTE SET " + sets.join(", ") +
                     " WHERE ID_ITEM_MULTICTE = :OLD_ID_ITEM_MULTICTE");
    q->ParamByName("OLD_ID_ITEM_MULTICTE")->SetAsFloat(Q_ItemMultiCTe->FieldByName("ID_ITEM_MULTICTE")->AsFloat());
  }
  for (const auto &c : Colunas) DefineParametro(q.get(), c.first.toUtf8().constData(), c.second);
  q->ExecSQL();
}

// ---- the session

QString TF_MultiCTe::RetornaEnderecoServico(int Tipo) {
  // Tipo is the index into this list and has to be 0 to 3: 0 gives the stored URL followed by
  // "/Cargas.svc". The slash is added here, and Q_DadosAPI must be open on the company's row.
  static const char *const arquivos[] = {"Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc"};
  return Q_DadosAPI->FieldByName("URL")->AsString() + "/" + arquivos[Tipo];
}

// Each service call gets a client of its own, with the token read at that moment. The callbacks
// hold a plain pointer to the form, so the client must not outlive it. They overwrite FXMLRequest
// and FXMLResponse at every call, so those two always describe the latest one.
std::shared_ptr<THTTPRIO> TF_MultiCTe::CriaHTTPRIO() {
  auto rio = THTTPRIO::Create();
  rio->OnBeforeExecute = [this](const QString &m, QByteArray &r) { httpRioBeforeExecute(m, r); };
  rio->OnAfterExecute = [this](const QString &m, QByteArray &r) { httpRioAfterExecute(m, r); };
  auto credenciais = std::make_shared<TSOAPCredentials>();
  credenciais->Token = TokenApi(Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->AsFloat());
  rio->SOAPHeaders.push_back(credenciais);
  return rio;
}

// SOAP 1.2 on top of the binding's own style.
template <class I> static std::shared_ptr<I> Soap12(std::shared_ptr<I> servico) {
  // Both switches go together: one sets the converter that writes the envelope, the other the
  // transport that sends it. Setting only one would give a message whose parts do not match.
  servico->RIO().ConverterOptions.soSOAP12 = true;
  servico->RIO().HTTPWebNode.UseSOAP12 = true;
  return servico;
}

// Stops at the first missing setting and tells the user which one. The API id is tested before the
// token, because without an API row there is no token and no name to put into the message. Called
// at the start of the send, so a failure here leaves nothing sent and nothing stored.
void TF_MultiCTe::ValidaConfiguracaoAPI() {
  exibirLog("Iniciando Validação das configurações da API.", clBlack);
  // The locate normally has this open already; the reading here covers a call made while it is
  // closed.
  if (!Q_DadosAPI->Active()) {
    Q_DadosAPI->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_DadosAPI->Open();
  }
  if (!(Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->AsFloat() > 0))
    throw Exception("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
  if (!(Q_DadosAPI->FieldByName("CODIGO_FILIAL_INTEG_MULTI_CTE")->AsFloat() > 0))
    throw Exception("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
  // The flag is also 0 when the parameter names an API that does not exist, because the query
  // reaches the API through a left join.
  if (Q_DadosAPI->FieldByName("POSSUI_TOKEN")->AsInteger() != 1)
    throw Exception("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API " +
                    Q_DadosAPI->FieldByName("NOME")->AsString() + ".");
  exibirLog("Validação das configurações da API concluído.", clGreen);
}

// Changes the finished request text just before it goes out. The replacements match only tags
// without attributes, so an element that already carries a namespace is left alone.
void TF_MultiCTe::httpRioBeforeExecute(const QString &, QByteArray &SOAPRequest) {
  QString texto = QString::fromUtf8(SOAPRequest);
  texto.replace("<SOAP-ENV:Token>", "<Token xmlns=\"Token\">");
  texto.replace("</SOAP-ENV:Token>", "</Token>");
  texto.replace("<Produto>", QString("<Produto xmlns=\"%1\">").arg(NSPedido));
  texto.replace("<Motorista>", QString("<Motorista xmlns=\"%1\">").arg(NSCarga));
  // Brings every line to one ending: "a\r\nb\n" splits into "a\r", "b" and an empty part, loses
  // the carriage return and the empty part, and is joined to "a\r\nb\r\n". Without dropping the
  // last part, a text that ends in a line break would gain an empty line.
  QStringList linhas = texto.split('\n');
  for (QString &l : linhas)
    if (l.endsWith('\r')) l.chop(1);
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  texto = linhas.join("\r\n") + "\r\n";
  SOAPRequest = texto.toUtf8();
  // the copy that reaches the call log carries no token
  static const QRegularExpression token("(<Token xmlns=\"Token\">)[^<]*(</Token>)");
  // The mask works on a copy, made after SOAPRequest was set, so the service still gets the real
  // token. A '<' inside the token is escaped in XML, so the pattern reaches the closing tag.
  FXMLRequest = QString(texto).replace(token, "\\1********\\2").toUtf8();
}

void TF_MultiCTe::httpRioAfterExecute(const QString &, QByteArray &SOAPResponse) { FXMLResponse = SOAPResponse; }

// Keeps at most one open log row per key and resource: a repeated failure overwrites it, and a
// success closes it by setting RESOLVE_INTEGRACAO to 0. A later failure then finds no open row and
// inserts a new one. For example, two failures followed by a success leave one row, marked as
// concluded.
void TF_MultiCTe::GravaLogIntegracaoMultiCTE(const QString &Operacao, const QString &Chave, const QByteArray &Retorno,
                                              const QByteArray &Envio, bool Pendente, const QString &Mensagem,
                                              const QString &Identificador) {
  try {
    auto recurso = NovaConsulta(
        "SELECT ID_INTEGRACAO_RECURSO FROM KOVRA_MAT.INTEGRACAO_RECURSO\n"
        "WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(NOME_RECURSO) = UPPER(:NOME_RECURSO)",
        {{"ID_INTEGRACAO_API", Q_DadosAPI->FieldByName("ID_INTEGRACAO_API_MULTI_CTE")->AsFloat()},
         {"NOME_RECURSO", Operacao}});
    recurso->Open();
    const double idRecurso = recurso->IsEmpty() ? 0 : recurso->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
    // The operation has to be registered as a resource of this API, compared without regard to
    // case; otherwise there is no row to hang the log on. The exception goes no further than the
    // handlers below.
    if (!(idRecurso > 0))
      throw Exception("Não foi possível gerar log do recurso:" + Operacao +
                      ". Verifique se está cadastrado no Console de Integração.");
    const QString retorno = Retorno.isEmpty() ? " " : QString::fromUtf8(Retorno);
    const QString envio = Envio.isEmpty() ? " " : QString::fromUtf8(Envio);
    const TParametrosConsulta chave{{"CHAVE", Chave}, {"ID_INTEGRACAO_RECURSO", idRecurso}};
    const bool aberta = ExisteLinha("SELECT 1 FROM KOVRA_MAT.INTEGRACAO_LOG WHERE CHAVE = :CHAVE\n"
                                    "  AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND RESOLVE_INTEGRACAO = 1",
                                    chave);
    std::unique_ptr<TQuery> q;
    if (aberta) {
      q = NovaConsulta(
          "UPDATE KOVRA_MAT.INTEGRACAO_LOG SET TIMESTAMP_LOG = SYSTIMESTAMP, IDENTIFICADOR = :IDENTIFICADOR,\n"
          "  SITUACAO = :SITUACAO, JSON_RETORNO = :JSON_RETORNO, MENSAGEM_RETORNO = :MENSAGEM_RETORNO,\n"
          "  RESOLVE_INTEGRACAO = :RESOLVE_INTEGRACAO, JSON_ENVIO = :JSON_ENVIO\n"
          "WHERE CHAVE = :CHAVE AND ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO AND RESOLVE_INTEGRACAO = 1");
    } else {
      q = NovaConsulta(
          "INSERT INTO KOVRA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR,\n"
          "  SITUACAO, CAMPO1, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO, JSON_ENVIO,\n"
          "  CHAVE, DATA_CRIACAO_LOG)\n"
          "VALUES (KOVRA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :ID_INTEGRACAO_RECURSO, SYSTIMESTAMP, :IDENTIFICADOR,\n"
          "  :SITUACAO, NULL, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO, NULL, :JSON_ENVIO, :CHAVE, SYSDATE)");
    }
    q->ParamByName("CHAVE")->SetAsString(Chave);
    q->ParamByName("ID_INTEGRACAO_RECURSO")->SetAsFloat(idRecurso);
    q->ParamByName("IDENTIFICADOR")->SetAsString(Identificador);
    q->ParamByName("SITUACAO")->SetAsString(Pendente ? "Integração Pendente" : "Integração Concluída");
    q->ParamByName("JSON_RETORNO")->SetAsMemo(retorno);
    q->ParamByName("MENSAGEM_RETORNO")->SetAsString(Mensagem);
    q->ParamByName("RESOLVE_INTEGRACAO")->SetAsInteger(Pendente ? 1 : 0);
    q->ParamByName("JSON_ENVIO")->SetAsMemo(envio);
    // A log that cannot be written is only shown in the log box. The service has already accepted
    // or refused the cargo by then, and the caller still has to store the protocols or report the
    // refusal.
    q->ExecSQL();
  } catch (const Exception &e) {
    exibirLog("", clBlack);
    exibirLog("Erro na Geração do Log. (\r\n" + e.Message() + "\r\n)", clRed);
  } catch (const std::exception &e) {
    exibirLog("", clBlack);
    exibirLog("Erro na Geração do Log. (\r\n" + QString::fromUtf8(e.what()) + "\r\n)", clRed);
  }
}

// Returns only when the code is accepted for this operation and the reply carries its object;
// otherwise it logs the call as pending and throws. Callers rely on this and use the object
// without another null check. It has to run before any other service call, since the logged texts
// are those of the latest one.
void TF_MultiCTe::ConfereRetorno(const QString &Operacao, int Codigo, const QString &Mensagem, bool TemObjeto,
                                 const QString &Chave, const QString &Identificador) {
  // The accepted codes depend on the operation, so the range is asked by name instead of being
  // fixed here.
  if (!CodigoMensagemAceito(Operacao, Codigo)) {
    GravaLogIntegracaoMultiCTE(Operacao, Chave, FXMLResponse, FXMLRequest, true,
                               QString::number(Codigo) + " - " + Mensagem, Identificador);
    throw Exception("Código Retorno: " + QString::number(Codigo) + " Mensagem: " + Mensagem);
  }
  // a reply in its range without what the step reads stores nothing
  if (!TemObjeto) {
    const QString mensagem = Operacao + ": a resposta não trouxe o retorno da operação (Código Retorno: " +
                             QString::number(Codigo) + " Mensagem: " + Mensagem + ")";
    GravaLogIntegracaoMultiCTE(Operacao, Chave, FXMLResponse, FXMLRequest, true,
                               QString::number(Codigo) + " - " + mensagem, Identificador);
    throw Exception(mensagem);
  }
}

// The protocol is the only condition, so every item row carrying it gets the text. An empty
// message clears an earlier error.
void TF_MultiCTe::GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString &FMessage) {
  NovaConsulta("UPDATE KOVRA_VEN.ITEM_MULTICTE SET CTE_LOG_ERROS = :CTE_LOG_ERROS\n"
               "WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO",
               {{"CTE_LOG_ERROS", FMessage.isEmpty() ? QVariant(QString("")) : QVariant(FMessage)},
                {"PROTOCOLO_INTEGRACAO", FProtocoloIntegracao}})
      ->ExecSQL();
}

void TF_MultiCTe::NotificarErroMultiCTE(TComponent *, const Exception &E) {
  // Takes the protocol from the current note, so the dataset has to stand on the note the error
  // belongs to.
  GravaLogErroMultiCTE(Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger(), E.Message());
}

// ---- the send

void TF_MultiCTe::ValidaSituacaoNotas() {
  exibirLog("Realizando validação da situação das NFe(s).", clBlack);
  for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
    const QString s = Q_NotasFiscais->FieldByName("SITUACAO")->AsString();
    if (s == "P" || s == "V" || s == "I" || s == "D")
      throw Exception("Existe(m) Nota(s) com a situação \"" + Q_NotasFiscais->FieldByName("SITUACAO_NOTA")->AsString() +
                      "\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\".");
  }
  exibirLog("Validação da situação das NFe(s) concluída.", clGreen);
}

namespace {

// Runs one part of the building and puts the part's name in front of any error, so the user can
// tell a bad carrier from a bad vehicle. The return type is the one of the function passed in,
// which lets it hand back owned objects of different types.
template <class F> auto Gera(const QString &oque, F f) -> decltype(f()) {
  try {
    return f();
  } catch (const Exception &e) {
    throw Exception("Erro na geração do " + oque + ". (\r\n" + e.Message() + ")");
  }
}

// Column names are parameters because the datasets name the same data differently: the note query
// has CEP_DEST where the sender and the carrier have CEP. It reads the dataset's current row and
// hands the new address over to the caller.
std::unique_ptr<EL::Endereco> Endereco(TDataSet *d, const char *cidade, const char *ibge, const char *bairro,
                                       const char *cep, const char *ie, const char *logradouro, const char *numero) {
  auto e = std::make_unique<EL::Endereco>();
  auto l = std::make_unique<::Dominio::ObjetosDeValor::Localidade>();
  l->SetDescricao(d->FieldByName(cidade)->AsString());
  l->SetIBGE(d->FieldByName(ibge)->AsInteger());
  e->SetCidade(std::move(l));
  e->SetBairro(d->FieldByName(bairro)->AsString());
  e->SetCEP(d->FieldByName(cep)->AsString());
  e->SetInscricaoEstadual(d->FieldByName(ie)->AsString());
  e->SetLogradouro(d->FieldByName(logradouro)->AsString());
  e->SetNumero(d->FieldByName(numero)->AsString());
  return e;
}

}  // namespace

// Builds the request for the note Q_NotasFiscais stands on and does not move that cursor.
// Q_Romaneio, Q_DadosAPI, Q_Remetente and Q_Transportadora must be open from the locate; the items
// and the vehicles are read here for each note. Every part is owned by the returned object. fecha
// tells the service to close the cargo with this note.
std::unique_ptr<WS::CargaIntegracao> TF_MultiCTe::MontaCarga(bool fecha) {
  TDataSet *n = Q_NotasFiscais;
  auto carga = std::make_unique<WS::CargaIntegracao>();
  carga->SetDestinatario(Gera("Destinatário", [&] {
    auto p = std::make_unique<EP::Pessoa>();
    p->SetEndereco(Endereco(n, "MUNICIPIO_DEST", "CODIGO_MUNICIPIO_DEST", "BAIRRO_DEST", "CEP_DEST",
                            "INSCRICAO_ESTADUAL_DEST", "LOGRADOURO_DEST", "NUMERO_DEST"));
    p->SetCPFCNPJ(n->FieldByName("CNPJ_CPF_DEST")->AsString());
    p->SetCodigoAtividade(n->FieldByName("CODIGO_ATIVIDADE_DEST")->AsInteger());
    p->SetNumeroCartaoCIOT(n->FieldByName("NUMERO_CARTAO_CIOT_DEST")->AsString());
    p->SetRGIE(n->FieldByName("INSCRICAO_ESTADUAL_DEST")->AsString());
    p->SetRazaoSocial(n->FieldByName("NOME_DEST")->AsString());
    // Only the first letter counts. "F" is a natural person, and everything else is sent as a
    // legal one; a type that is neither F nor J, an empty one included, also marks the customer as
    // foreign.
    const QString tipo = n->FieldByName("TIPO_DEST")->AsString().left(1);
    p->SetTipoPessoa(tipo == "F" ? DE::TipoPessoa::Fisica : DE::TipoPessoa::Juridica);
    p->SetClienteExterior(tipo != "F" && tipo != "J");
    return p;
  }));
  auto filial = std::make_unique<EFil::Filial>();
  filial->SetCodigoIntegracao(Numero(Q_DadosAPI->FieldByName("CODIGO_FILIAL_INTEG_MULTI_CTE")->AsFloat()));
  carga->SetFilial(std::move(filial));
  // The list stays empty when the load list has no driver or the driver has no name, so no entry
  // without a name behind it is sent.
  std::vector<std::unique_ptr<EC::Motorista>> motoristas;
  if (!n->FieldByName("NOME_MOTORISTA")->AsString().isEmpty()) {
    motoristas.push_back(std::make_unique<EC::Motorista>());
    motoristas.back()->SetCPF(n->FieldByName("CPF_MOTORISTA")->AsString());
  }
  carga->SetMotoristas(std::move(motoristas));
  carga->SetNumeroCarga(Numero(n->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat()));
  carga->SetNumeroPedidoEmbarcador(Numero(n->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()));
  carga->SetPesoBruto(Decimal(n->FieldByName("PESO_BRUTO")));
  carga->SetPesoLiquido(Decimal(n->FieldByName("PESO_LIQUIDO")));
  carga->SetTipoPagamento(DE::TipoPagamento::Pago);
  carga->SetTipoTomador(DE::TipoTomador::Remetente);
  carga->SetRemetente(Gera("Remetente", [&] {
    TDataSet *r = Q_Remetente;
    auto p = std::make_unique<EP::Pessoa>();
    p->SetEndereco(Endereco(r, "CIDADE", "CODIGO_MUNICIPIO_IBGE", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "ENDERECO",
                            "NUMERO"));
    p->SetAtualizarEnderecoPessoa(true);
    p->SetCPFCNPJ(r->FieldByName("CNPJ_CPF")->AsString());
    p->SetCodigoAtividade(r->FieldByName("CODIGO_ATIVIDADE")->AsInteger());
    p->SetNumeroCartaoCIOT(r->FieldByName("NUMERO_CARTAO_CIOT")->AsString());
    p->SetRGIE(r->FieldByName("INSCRICAO_ESTADUAL")->AsString());
    p->SetRazaoSocial(r->FieldByName("RAZAO_SOCIAL")->AsString());
    p->SetNomeFantasia(r->FieldByName("NOME_FANTASIA")->AsString());
    p->SetTipoPessoa(r->FieldByName("TIPO_PESSOA")->AsString().startsWith("J") ? DE::TipoPessoa::Juridica
                                                                               : DE::TipoPessoa::Fisica);
    return p;
  }));
  carga->SetOrdemEntrega(n->FieldByName("ORDEM_ENTREGA")->AsInteger());
  carga->SetDistancia(Decimal(n->FieldByName("TOTAL_KM")));
  Q_ItensNotaFiscal->Close();
  Q_ItensNotaFiscal->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(n->FieldByName("ID_NOTA_FISCAL")->AsFloat());
  Q_ItensNotaFiscal->Open();
  std::vector<std::unique_ptr<EPed::Produto>> produtos;
  for (Q_ItensNotaFiscal->First(); !Q_ItensNotaFiscal->Eof(); Q_ItensNotaFiscal->Next()) {
    TDataSet *i = Q_ItensNotaFiscal;
    auto p = std::make_unique<EPed::Produto>();
    p->SetAltura(TXSDecimal::FromString("0"));
    p->SetCodigoGrupoProduto(i->FieldByName("CODIGO_GRUPO")->AsString());
    p->SetCodigoProduto(i->FieldByName("CODIGO_PRODUTO")->AsString());
    p->SetDescricaoGrupoProduto(i->FieldByName("DESCRICAO_GRUPO")->AsString());
    p->SetDescricaoProduto(i->FieldByName("DESCRICAO")->AsString());
    p->SetLargura(TXSDecimal::FromString("0"));
    p->SetMetroCubito(TXSDecimal::FromString("0"));
    p->SetPesoLiquidoUnitario(Decimal(i->FieldByName("PESO_LIQUIDO")));
    p->SetPesoUnitario(Decimal(i->FieldByName("PESO_BRUTO")));
    p->SetProdutoLotes({});
    p->SetQuantidade(Decimal(i->FieldByName("QUANTIDADE")));
    p->SetUnidadeMedida(i->FieldByName("UNIDADE_MEDIDA")->AsString());
    p->SetValorUnitario(Decimal(i->FieldByName("VALOR_UNITARIO")));
    produtos.push_back(std::move(p));
  }
  carga->SetProdutos(std::move(produtos));
  auto operacao = std::make_unique<EC::TipoOperacao>();
  operacao->SetCodigoIntegracao(Q_Romaneio->FieldByName("TIPO_OPERACAO")->AsString());
  operacao->SetDescricao(Q_Romaneio->FieldByName("DESCRICAO_TIPO_OPERACAO")->AsString());
  carga->SetTipoOperacao(std::move(operacao));
  auto tipoCarga = std::make_unique<EC::TipoCargaEmbarcador>();
  // The cargo has one type but a note may mix several: the last item decides. With a chilled item
  // first and a frozen one last, the cargo goes out as 2, CONGELADO. A note without items sends
  // the type with neither code nor description.
  if (!Q_ItensNotaFiscal->IsEmpty()) {
    Q_ItensNotaFiscal->Last();
    tipoCarga->SetCodigoIntegracao(Q_ItensNotaFiscal->FieldByName("CODIGO_TIPO_CARGA")->AsString());
    tipoCarga->SetDescricao(Q_ItensNotaFiscal->FieldByName("DESCRICAO_TIPO_CARGA")->AsString());
  }
  carga->SetTipoCargaEmbarcador(std::move(tipoCarga));
  carga->SetTransportadoraEmitente(Gera("Transportadora", [&] {
    TDataSet *t = Q_Transportadora;
    // The other parts would go out with empty fields, but a missing carrier stops the note here;
    // Gera adds the part's name to the text.
    if (t->IsEmpty()) throw Exception("Transportadora não informada ou não localizada.");
    auto e = std::make_unique<EP::Empresa>();
    e->SetCNPJ(t->FieldByName("CNPJ_CPF")->AsString());
    e->SetEndereco(Endereco(t, "CIDADE", "CODIGO_MUNICIPIO_IBGE", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "ENDERECO",
                            "NUMERO"));
    e->SetLiberacaoParaPagamentoAutomatico(t->FieldByName("LIBERACAO_PAGAMENTO")->AsInteger() == 1);
    e->SetNomeFantasia(t->FieldByName("NOME_FANTASIA")->AsString());
    e->SetRNTRC(t->FieldByName("RNTRC")->AsString());
    e->SetRazaoSocial(t->FieldByName("RAZAO_SOCIAL")->AsString());
    return e;
  }));
  QString modelo;
  // Collects the rows into one tractor with its trailers attached. Without a tractor row the
  // result is null, the trailers are dropped with it, and the cargo goes out with neither vehicle
  // nor model.
  auto veiculo = Gera("Veiculo", [&]() -> std::unique_ptr<EF::Veiculo> {
    Q_Veiculo->Close();
    Q_Veiculo->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
    Q_Veiculo->Open();
    std::unique_ptr<EF::Veiculo> tracao;
    std::vector<std::unique_ptr<EF::Veiculo>> reboques;
    std::unique_ptr<EC::ModeloVeicular> modeloTracao;
    for (Q_Veiculo->First(); !Q_Veiculo->Eof(); Q_Veiculo->Next()) {
      TDataSet *v = Q_Veiculo;
      // The position in this table is the TIPO_RODADO the vehicle query returns: '03' comes as 3
      // and gives CavaloMecanico, anything unknown comes as 0 and gives NaoAplicavel. The bound
      // keeps the index inside the seven entries.
      static const EE::TipoRodado rodados[] = {EE::TipoRodado::NaoAplicavel, EE::TipoRodado::Truck,
                                               EE::TipoRodado::Toco,         EE::TipoRodado::CavaloMecanico,
                                               EE::TipoRodado::VAN,          EE::TipoRodado::Utilitario,
                                               EE::TipoRodado::Outros};
      auto item = std::make_unique<EF::Veiculo>();
      item->SetAtivo(true);
      item->SetTipoVeiculo(v->FieldByName("TIPO_VEICULO")->AsInteger() == 0 ? EE::TipoVeiculo::Tracao
                                                                             : EE::TipoVeiculo::Reboque);
      item->SetTipoRodado(rodados[qBound(0, v->FieldByName("TIPO_RODADO")->AsInteger(), 6)]);
      const int carroceria = v->FieldByName("TIPO_CARROCERIA")->AsInteger();
      // Values 0 to 4 are cast straight to the enumeration, so they depend on its numbering. 6 is
      // tested first, because the bound would otherwise turn it into 4.
      item->SetTipoCarroceria(carroceria == 6 ? EE::TipoCarroceria::Sider : EE::TipoCarroceria(qBound(0, carroceria, 4)));
      // Ownership is a property of the load list and not of the plate, so the tractor and its
      // trailers all get the same value.
      item->SetTipoPropriedadeVeiculo(Q_Romaneio->FieldByName("TIPO_TRANSPORTE")->AsInteger() == 0
                                          ? EE::TipoPropriedadeVeiculo::Proprio
                                          : EE::TipoPropriedadeVeiculo::Terceiros);
      item->SetPlaca(v->FieldByName("PLACA_VEICULO")->AsString());
      item->SetRenavam(v->FieldByName("RENAVAM")->AsString());
      item->SetRNTC(v->FieldByName("RNTRC")->AsString());
      item->SetCapacidadeKG(int(std::lround(v->FieldByName("CAPACIDADE_CARGA")->AsFloat())));
      item->SetUF(v->FieldByName("UF_PLACA")->AsString());
      const auto tipoModelo = v->FieldByName("TIPO_MODELO_VEICULAR_CARGA")->AsInteger() == 3
                                  ? EE::TipoModeloVeicularCarga::Reboque
                                  : EE::TipoModeloVeicularCarga::Tracao;
      // Returns a new object at every call, since the row's own vehicle and the tractor each need
      // to own one. It reads the current row, so it has to be called before the loop moves on.
      const auto fazModelo = [&] {
        auto m = std::make_unique<EC::ModeloVeicular>();
        m->SetCodigoIntegracao(v->FieldByName("CODIGO_MODELO_VEICULAR")->AsString());
        m->SetDescricao(v->FieldByName("DESCRICAO_MODELO_VEICULAR")->AsString());
        m->SetTipoModeloVeicular(tipoModelo);
        return m;
      };
      item->SetModeloVeicular(fazModelo());
      if (v->FieldByName("ORDEM")->AsInteger() == 1) {
        tracao = std::move(item);
        modelo = v->FieldByName("CODIGO_MODELO_VEICULAR")->AsString();
        modeloTracao = fazModelo();
      } else {
        reboques.push_back(std::move(item));
        // the tractor's model follows its last trailer
        if (modeloTracao) {
          // With a tractor of model T and trailers of models A and B, the tractor ends up with B,
          // and so does the cargo's own model through modelo. The trailers keep A and B. The type
          // written is the trailer's too. The test holds only once the tractor's row has been
          // read, which the sorting by ORDEM ensures.
          modeloTracao = fazModelo();
          modelo = v->FieldByName("CODIGO_MODELO_VEICULAR")->AsString();
        }
      }
    }
    if (!tracao) return nullptr;
    // Set after the loop, because only then is it known which trailer came last; it replaces the
    // model the tractor was given from its own row.
    tracao->SetModeloVeicular(std::move(modeloTracao));
    tracao->SetReboques(std::move(reboques));
    return tracao;
  });
  if (veiculo) {
    carga->SetVeiculo(std::move(veiculo));
    auto m = std::make_unique<EC::ModeloVeicular>();
    m->SetCodigoIntegracao(modelo);
    carga->SetModeloVeicular(std::move(m));
  }
  carga->SetFecharCargaAutomaticamente(fecha);
  return carga;
}

// Sends the notes one after another and stores each protocol before going to the next. The first
// failure ends the loop, and the notes already accepted keep what was stored. Errors are turned
// into log lines here, so ExecutaAcao sees a normal end.
void TF_MultiCTe::btnEnviarNFeClick(TComponent *) {
  // Taken once at the start, so the whole run and its messages keep to one mode.
  const bool reenvio = CargaEnviada;
  const QString modo = reenvio ? "reenvio" : "envio";
  ExecutaAcao(
      [&] {
        reLog->Lines()->Clear();
        try {
          ValidaConfiguracaoAPI();
          exibirLog("Iniciando o Envio da Carga.", clBlack);
          ValidaSituacaoNotas();
          Q_NotasFiscais->First();
          int contador = Q_NotasFiscais->FieldByName("TOTAL_NAO_INTEGRADO")->AsInteger();
          AbreRomaneioMultiCTe();
          for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            const QString situacao = Q_NotasFiscais->FieldByName("SITUACAO")->AsString();
            if (situacao != "A" && situacao != "T") continue;
            if (Q_NotasFiscais->FieldByName("INTEGRADO")->AsInteger() == 1 && !reenvio) {
              --contador;
              continue;
            }
            const double pedido = Q_NotasFiscais->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
            const QString nota = Q_NotasFiscais->FieldByName("NUMERO_DOCUMENTO")->AsString();
            exibirLog("Preparando o " + modo + " da NFe: " + nota, clBlack);
            // On a first send of three authorised notes, none integrated, the counter goes 3, 2, 1
            // and only the third request asks the service to close the cargo.
            const bool fecha = contador == 1;
            const auto carga = MontaCarga(fecha);
            auto servico = Soap12(GetICargas(false, RetornaEnderecoServico(0), CriaHTTPRIO()));
            const auto retorno = servico->AdicionarCarga(carga.get());
            // The log key is the note's id, so a retry of the same note finds the pending log row
            // of its earlier failure and closes it.
            const QString chave = Numero(Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat());
            const QString identificador = "Adicionar Cargar: Romaneio(" + Romaneio() + ") Nota Fiscal (" + nota + ") ";
            // Must come before the two protocol reads below: it throws when the reply has no
            // object.
            ConfereRetorno("AdicionarCarga", retorno->CodigoMensagem(), retorno->Mensagem(),
                           retorno->Objeto() != nullptr, chave, identificador + ")");
            const int protocoloPedido = retorno->Objeto()->protocoloIntegracaoPedido();
            const int protocoloCarga = retorno->Objeto()->protocoloIntegracaoCarga();
            exibirLog("NFe: " + nota + " adicionada a carga com sucesso!", clGreen);
            exibirLog("", clBlack);
            GravaLogIntegracaoMultiCTE(
                "AdicionarCarga", chave, FXMLResponse, FXMLRequest, false,
                QString::number(retorno->CodigoMensagem()) + " - " +
                    (retorno->Mensagem().isEmpty() ? QString("Integração realizada com sucesso!") : retorno->Mensagem()),
                identificador + "Protocolo Integracao (" + QString::number(protocoloPedido) + ")");
            // Written straight after the reply, so a failure at a later note does not lose this
            // protocol. INTEGRADO goes back to 0 on a resend as well. The protocol of the cargo
            // ties the row to its cargo, which ItemAtual uses to leave out cancelled ones.
            GravaItemMultiCTe(pedido, {{"SEQUENCIAL_PEDIDO", pedido},
                                       {"INTEGRADO", 0},
                                       {"PROTOCOLO_INTEGRACAO", protocoloPedido},
                                       {"PROTOCOLO_INTEGRACAO_CARGA", protocoloCarga}});
            // The cargo's protocol reaches the load list's row only with the closing note; until
            // then it is found on the item rows alone.
            if (fecha) GravaRomaneioMultiCTe({{"PROTOCOLO_INTEGRACAO", protocoloCarga}});
            --contador;
          }
        } catch (const Exception &e) {
          exibirLog("", clBlack);
          exibirLog("Erro no " + modo + " da Carga. (\r\n" + e.Message() + ")", clRed);
        } catch (const std::exception &e) {
          exibirLog("", clBlack);
          exibirLog("Erro no " + modo + " da Carga. (\r\n" + QString::fromUtf8(e.what()) + ")", clRed);
        }
      },
      [&] {
        // Reads the row again, since the loop may have just written it, and asks the service for
        // the situation even after a failed send. With no row or no protocol the number asked for
        // is 0.
        AbreRomaneioMultiCTe();
        AtualizaSituacaoCarga(Q_RomaneioMultiCTe->FieldByName("PROTOCOLO_INTEGRACAO")->AsInteger());
      });
}

// Asks the service for the cargo's situation and stores the enumerator's name, for instance AgNFe,
// which Q_Romaneio shows as "Aguardando NFe". It is a refresh on top of the send, so a failure is
// swallowed and the old situation stays.
void TF_MultiCTe::AtualizaSituacaoCarga(int Protocolo) {
  try {
    auto protocolo = std::make_unique<WS::Protocolos>();
    protocolo->SetprotocoloIntegracaoCarga(Protocolo);
    auto servico = Soap12(GetICargas(false, RetornaEnderecoServico(0), CriaHTTPRIO()));
    const auto retorno = servico->BuscarSituacaoCarga(protocolo.get());
    // A code outside 0 to 299 or an empty list leaves the stored situation alone; only the first
    // entry of the list is used.
    if (retorno->CodigoMensagem() < 0 || retorno->CodigoMensagem() > 299) return;
    const auto situacoes = retorno->Objeto();
    if (situacoes.empty()) return;
    const auto s = situacoes.front()->SituacaoCarga();
    GravaRomaneioMultiCTe({{"SITUACAO_CARGA_MULTICTE", EE::EnumType(s).Name(int(s))}});
  } catch (...) {
  }
}
