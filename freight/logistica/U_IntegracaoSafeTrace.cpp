/*
 * Builds the Safe Trace document of a load list's orders, stores it as XML and sends it order by
 * order through a DLL. EnviaRomaneioSafeTrace drives the whole path: it checks the company's
 * parameters, then for each order builds the object tree, stores its text and sends what is
 * stored. The tree comes from SQL over orders, boxes and slaughter records, and a generic writer
 * turns any such object into XML from its own property list. Sending reads the text back over a
 * separate connection. Errors climb as Exception, gaining a prefix at each stage, until the driver
 * resets the situation, queues a notification and throws again.
 */
#include "U_IntegracaoSafeTrace.h"
#include "SysConst.h"

#include "DLLSafeTrace.h"
#include "Dialogs.h"
#include "IniFiles.h"
#include "Modules.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "Workstation.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <QCoreApplication>
#include <cmath>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These prefixes tell the user which stage failed, building the data or storing the XML; the
// original message is appended to them.
const char *const MensagemGeracao = "Erro na geração dos dados de Integração Safe Trace: ";
const char *const MensagemGravacao = "Erro na gravação do XML de Integração Safe Trace ";

QString MensagemDe(const std::exception &e) {
  // The library's own Exception carries its text as a QString, taken without conversion. Other
  // standard exceptions offer only bytes, which are read as UTF-8.
  if (const auto *x = dynamic_cast<const Exception *>(&e)) return x->Message();
  return QString::fromUtf8(e.what());
}

// StrToInt64's role: a whole number or the conversion's message.
qint64 Inteiro64(const QString &texto) {
  // Surrounding blanks are accepted, but an empty text is not a number and throws. A missing CNPJ
  // or bar code therefore stops the whole document instead of being sent as 0.
  bool ok = false;
  const qint64 v = texto.trimmed().toLongLong(&ok);
  if (!ok) throw Exception(SysConst::InvalidInteger(texto));
  return v;
}

QString Texto(TQuery &q, const char *campo) { return q.FieldByName(campo)->AsString(); }

// Second connections of the send repeat the shared one's set-up: the host's credentials from
// its handle, the application role, the session's language and company.
std::unique_ptr<TDatabase> ConexaoSafeTrace() {
  TDatabase *principal = TDatabase::FindDatabase("Data_Base");
  if (!principal) DatabaseError("Database 'Data_Base' not found");
  // The main connection has to be live before its handle is copied below.
  principal->CheckConnected();
  auto conexao = std::make_unique<TDatabase>();
  conexao->SetName("SafeTrace");
  conexao->SetDatabaseName("SafeTrace");
  conexao->SetLoginPrompt(false);
  conexao->CopyConnectionFrom(principal->Handle());
  conexao->Params()->SetValues("BLOB SIZE", "32768");
  conexao->Params()->SetValues("BLOBS TO CACHE", "32768");
  conexao->Params()->SetValues("DEFAULT COMPANY", principal->Params()->Values("DEFAULT COMPANY"));
  // The hook is set before Open so that the session set-up runs for this very connection. The
  // caller owns the result, and releasing it ends the connection.
  conexao->AfterConnect = [](TDatabase *d) { PreparaSessaoModulo(d); };
  conexao->Open();
  return conexao;
}

// The call's time-outs, in [SafeTrace] of kovra.ini in the program's folder.
void AplicaTempos() {
  const QString arquivo = QDir(ProgramFolder()).filePath("kovra.ini");
  // Without the file no time-out call is made at all. With the file, a missing key is passed on as
  // 0.
  if (!QFileInfo::exists(arquivo)) return;
  TIniFile ini(arquivo);
  SafeTraceTimeouts(ini.ReadInteger("SafeTrace", "ConnectTimeout", 0), ini.ReadInteger("SafeTrace", "ReadTimeout", 0));
}

// Customers of a group taking part: some customer of the same head office is active.
const char *const GrupoParticipante =
    "EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE G WHERE G.ATIVO_SAFE_TRACE = 1\n"
    "           AND NVL(G.CGC_MATRIZ, G.CGC) = NVL(C.CGC_MATRIZ, C.CGC))";

// Orders of the load list whose company integrates and whose customer belongs to a participating
// group. GrupoParticipante refers to the alias C, so the query must keep that name for the
// customer. If customers A and B share a head office and only B is active, A's orders are listed
// too, with ATIVO_SAFE_TRACE 0; EnviaRomaneioSafeTrace relies on that flag.
QString SQLPedidos() {
  return QString("SELECT P.SEQUENCIAL_PEDIDO, PA.DESTINATARIO_SAFE_TRACE, E.SIF, NVL(C.ATIVO_SAFE_TRACE, 0) ATIVO_SAFE_TRACE\n"
                 "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.PARAMETROS PA, KOVRA_FIS.EMPRESA E, KOVRA_FIN.CLIENTE C\n"
                 " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                 "   AND (:PEDIDO_TODOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
                 "   AND PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND NVL(PA.INTEGRA_SAFE_TRACE, 0) = 1\n"
                 "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                 "   AND ") +
         GrupoParticipante + "\n ORDER BY P.SEQUENCIAL_PEDIDO";
}

std::unique_ptr<TQuery> Pedidos(double pedido, double romaneio) {
  // The order number is bound twice: with 0 the first test is true and every order of the load
  // list qualifies, with 1234 only order 1234 does. The query is returned already open.
  auto q = NovaConsulta(SQLPedidos(), {{"SEQUENCIAL_ROMANEIO", romaneio}, {"PEDIDO_TODOS", pedido},
                                       {"SEQUENCIAL_PEDIDO", pedido}});
  q->Open();
  return q;
}

}  // namespace

// Yields the boxes of one order with the product, customer and invoice data each box needs. The
// product code is the lowest EAN marked '13' for the company, or else the product's own bar code,
// cut to 13 characters. The invoice is inner joined, so an order without one has no boxes here.
// Dates leave the database as text in a fixed format, which keeps them independent of the
// session's date settings.
QString SQLCaixasSafeTrace() {
  return QString(
             "SELECT LE.ID_LOTE_ENTRADA, LE.ID_TABELA_PCP,\n"
             "       SUBSTR(NVL((SELECT MIN(PE.CODIGO_EAN) FROM KOVRA_VEN.PRODUTO_EAN PE\n"
             "                    WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
             "                      AND PE.PADRAO = '13'), PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,\n"
             "       SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO, IPL.PESO, SUBSTR(LE.NUMERO_CAIXA, 1, 15) ID_CAIXA,\n"
             "       TO_CHAR(LE.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS') DATA_DESOSSA,\n"
             "       TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') DATA_ABATE, LE.CODIGO_SIF, NS.NOTA_SAIDA,\n"
             "       LE.ID_PALLET_EXPEDICAO, KOVRA.SO_NUMERO(C.CGC) CNPJ_DESTINO\n"
             "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.ITEM_PEDIDO_LOTE IPL, KOVRA_PCP.LOTE_ENTRADA LE,\n"
             "       KOVRA_VEN.PRODUTO PR, KOVRA_FIN.CLIENTE C, KOVRA_MAT.NOTA_SAIDA NS\n"
             " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
             "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND LE.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA\n"
             "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
             "   AND NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND ") +
         GrupoParticipante + "\n ORDER BY NS.NOTA_SAIDA, LE.NUMERO_CAIXA, LE.ID_LOTE_ENTRADA";
}

namespace {

// The raw material of a box where the plant does not slaughter: its production order, or the
// item it was received in from another plant.
const char *const SQLMateriaPrima =
    "SELECT TO_CHAR(NVL(LE.DATA_ABATE, OP.DATA_ABATE), 'YYYY-MM-DD') DATA, OP.SIF\n"
    "  FROM KOVRA_PCP.LOTE_ENTRADA LE, KOVRA_PCP.ORDEM_PRODUCAO OP\n"
    " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL\n"
    "   AND OP.ID_TABELA_PCP = LE.ID_TABELA_PCP\n"
    "UNION ALL\n"
    "SELECT TO_CHAR(NVL(LE.DATA_ABATE, IRP.DATA_ABATE), 'YYYY-MM-DD') DATA, IRP.SIF\n"
    "  FROM KOVRA_PCP.LOTE_ENTRADA LE, KOVRA_VEN.ITEM_RECEPCAO_PRODUTO IRP\n"
    " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_RECEBIDO AND IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO";

// A weighing's input entry received from a unit whose tables are read through a link.
QString RecebidoPorVinculo(const QString &entrada, const QString &condicaoVinculo) {
  // The fragment is glued into a larger WHERE, with entrada as the alias of the input entry there,
  // LE or LE2. An entry that was not received from another plant has no reception item, so EXISTS
  // is false and the entry counts as local.
  return "EXISTS (SELECT 1 FROM KOVRA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR, KOVRA.UNIDADE U\n"
         "         WHERE CIR.ID_ITEM_RECEPCAO_PRODUTO = " + entrada + ".ID_ITEM_RECEPCAO_PRODUTO\n"
         "           AND U.CODIGO_EMPRESA = CIR.CODIGO_EMPRESA_ORIGEM AND " + condicaoVinculo + ")";
}

// One branch of the slaughter entries of the production tables in Tabelas. Link: the suffix of
// the slaughter-side tables ("" local, "@NAME" through a link); the plants are the group's
// companies, read here (the link reads no company register). Second stage: through a
// weighing without slaughter record to the intermediate production table's own weighing.
QString RamoAbate(const QString &Tabelas, const QString &Vinculo, bool SegundoEstagio) {
  // The suffix is appended straight to the table names: with "@FILIAL", KOVRA_PEC.GTA becomes
  // KOVRA_PEC.GTA@FILIAL, and with "" it stays local. The last condition splits the records
  // between the branches: the local one refuses entries received from a linked unit, and a linked
  // one takes only those of its own link, comparing the name without the "@".
  const QString L = Vinculo;
  // In the second stage, production table, weighing and quartering come from the aliases ending in
  // 2, one step further back in production. The rest of the text is shared by both stages.
  const QString tabela = SegundoEstagio ? "TP2" : "TP";
  const QString pesagem = SegundoEstagio ? "PD2" : "PD";
  const QString entradaQuarto = SegundoEstagio ? "LE2" : "LE";
  // The branches are joined by UNION ALL, so the column list must keep the same order and types
  // whatever the arguments. The side picks the carcass weight: BANDA 1 reads PESO_1, other values
  // PESO_2. Invoice, GTA and species group come from MAX subqueries, because a purchase order can
  // have several of them and a join would multiply the entry.
  QString s =
      "SELECT 1 CODIGO_ARQUIVO, " + tabela + ".ID_TABELA_PCP NUMERO_PEDIDO,\n"
      "       TO_CHAR(LA.DATA_ABATE, 'YYYY-MM-DD HH24:MI:SS') DATA_ABATE, LA.SEQUENCIA LOTE_ABATE,\n"
      "       RA.SEQUENCIA_ABATE SEQUENCIAL_ABATE_LOTE, RA.SEXO, Q.BANDA, RA.QTDE_DENTES, QC.DESCRICAO ACABAMENTO,\n"
      "       DECODE(Q.BANDA, 1, CP.PESO_1, CP.PESO_2) PESO_CARCACA_QUENTE,\n"
      "       TO_CHAR(" + pesagem + ".DATA_PESAGEM, 'YYYY-MM-DD HH24:MI:SS') DATA_DESOSSA,\n"
      "       " + pesagem + ".ID_PESAGEM_DESOSSA LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO,\n"
      "       EM.SIF SIF_FRIGORIFICO, EM.RAZAO_SOCIAL RAZAO_SOCIAL_FRIGORIFICO, KOVRA.SO_NUMERO(EM.CGC) CNPJ_FRIGORIFICO,\n"
      "       EM.UF UF_FRIGORIFICO, EM.CIDADE MUNICIPIO_FRIGORIFICO, PRU.DESCRICAO NOME_PROPRIEDADE,\n"
      "       CASE WHEN PRU.CNPJ_PROPRIEDADE IS NULL THEN EN.RAZAO_SOCIAL ELSE PRU.DESCRICAO END RAZAO_SOCIAL_PROPRIEDADE,\n"
      "       KOVRA.SO_NUMERO(NVL(PRU.CNPJ_PROPRIEDADE, EN.CPF_CNPJ)) CNPJ_PROPRIEDADE, CI.UF UF_PROPRIEDADE,\n"
      "       PRU.NIRF NIRF_PROPRIEDADE, CI.DESCRICAO MUNICIPIO_PROPRIEDADE, CI.LATITUDE LATITUDE_PROPRIEDADE,\n"
      "       CI.LONGITUDE LONGITUDE_PROPRIEDADE, PRU.CAR, PRU.ID_PROPRIEDADE_RURAL CODIGO_PROPRIEDADE,\n"
      "       (SELECT MAX(NFP.NUMERO_NOTA_FISCAL_PRODUTOR) FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR" + L + " NFP\n"
      "         WHERE NFP.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,\n"
      "       (SELECT MAX(G.NUMERO_GTA) FROM KOVRA_PEC.RECEPCAO_GADO" + L + " RG, KOVRA_PEC.GTA" + L + " G\n"
      "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND G.ID_RECEPCAO_GADO = RG.ID_RECEPCAO_GADO) GTA,\n"
      "       LE.CODIGO_SIF SIF_DESOSSA,\n"
      "       (SELECT MAX(GE.DESCRICAO) FROM KOVRA_PEC.RECEPCAO_GADO" + L + " RG, KOVRA_PEC.ITEM_RECEPCAO_GADO" + L + " IRG,\n"
      "               KOVRA_PEC.ESPECIE_GADO" + L + " EG, KOVRA_PEC.GRUPO_ESPECIE" + L + " GE\n"
      "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND IRG.ID_RECEPCAO_GADO = RG.ID_RECEPCAO_GADO\n"
      "           AND EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) TIPO_PROTEINA\n"
      "  FROM KOVRA_PCP.TABELA_PCP TP, KOVRA_PCP.ORDEM_PRODUCAO OP, KOVRA_PEC.PESAGEM_DESOSSA PD, KOVRA_PCP.LOTE_ENTRADA LE,\n";
  // These extra tables are only listed for the second stage; without the matching conditions added
  // further down they would form a cross product.
  if (SegundoEstagio)
    s += "       KOVRA_PCP.ORDEM_PRODUCAO OP2, KOVRA_PCP.TABELA_PCP TP2, KOVRA_PEC.PESAGEM_DESOSSA PD2,\n"
         "       KOVRA_PCP.LOTE_ENTRADA LE2,\n";
  // Family, quartering and company are read locally even in a linked branch; the slaughter,
  // purchase and property tables carry the suffix.
  s += "       KOVRA_PCP.FAMILIA F, KOVRA_PCP.QUARTEIO Q, KOVRA_PEC.REGISTRO_ABATE" + L + " RA,\n"
       "       KOVRA_PEC.CARCACA_PESAGEM" + L + " CP, KOVRA_PEC.QUALIDADE_CARCACA" + L + " QC, KOVRA_PEC.LOTE_ABATE" + L + " LA,\n"
       "       KOVRA_PEC.ORDEM_COMPRA_GADO" + L + " OC, KOVRA_PEC.PROPRIEDADE_RURAL" + L + " PRU, KOVRA_VEN.ENTIDADE" + L + " EN,\n"
       "       KOVRA_FIN.CEP" + L + " CE, KOVRA_FIN.CIDADE" + L + " CI, KOVRA_FIS.EMPRESA EM\n"
       " WHERE TP.ID_TABELA_PCP IN (" + Tabelas + ") AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP\n"
       "   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n";
  // The second stage starts from weighings with no slaughter record of their own. Their input
  // entry leads to the production table it came from, and that table's weighings lead to the entry
  // that was quartered.
  if (SegundoEstagio)
    s += "   AND PD.ID_REGISTRO_ABATE IS NULL AND OP2.ID_TABELA_PCP = LE.ID_TABELA_PCP AND TP2.ID_TABELA_PCP = OP2.ID_TABELA_PCP\n"
         "   AND PD2.ID_ORDEM_PRODUCAO = OP2.ID_ORDEM_PRODUCAO AND LE2.ID_LOTE_ENTRADA = PD2.ID_LOTE_ENTRADA\n";
  // The (+) joins let an entry survive without a family, carcass weighing or carcass quality.
  // Quartering, slaughter record, lot, purchase order and property are required, and an entry
  // lacking one of them drops out.
  s += "   AND F.ID_FAMILIA (+) = " + tabela + ".ID_FAMILIA AND Q.ID_QUARTEIO = " + entradaQuarto + ".ID_QUARTEIO\n"
       "   AND RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE AND CP.ID_REGISTRO_ABATE (+) = RA.ID_REGISTRO_ABATE\n"
       "   AND QC.ID_QUALIDADE_CARCACA (+) = RA.ID_QUALIDADE_CARCACA AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
       "   AND OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO AND PRU.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL\n"
       "   AND EM.CODIGO_EMPRESA = RA.CODIGO_EMPRESA\n";
  // The stages take the producer from different places: the second from the owner on the purchase
  // order, with the property's postal code and city required; the first from the property itself,
  // with both optional.
  if (SegundoEstagio)
    s += "   AND EN.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO AND CE.CEP = PRU.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE\n";
  else
    s += "   AND EN.ID_ENTIDADE = PRU.ID_ENTIDADE AND CE.CEP (+) = PRU.CEP AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE\n";
  // Records of another plant are read where they live: locally only what was born here.
  s += "   AND " + (L.isEmpty() ? "NOT " + RecebidoPorVinculo(entradaQuarto, "U.DBLINK IS NOT NULL")
                              : RecebidoPorVinculo(entradaQuarto, "UPPER(U.DBLINK) = '" + L.mid(1) + "'"));
  return s;
}

// The link through which the raw material of these production tables is read: the first link
// of the units the boxes' input entries were received from; empty when none. A link that
// this installation does not define is refused, naming the unit.
QString VinculoMateriaPrima(const QString &Tabelas) {
  auto q = NovaConsulta(
      "SELECT U.ID_UNIDADE, U.DBLINK FROM KOVRA_PCP.ORDEM_PRODUCAO OP, KOVRA_PEC.PESAGEM_DESOSSA PD,\n"
      "       KOVRA_PCP.LOTE_ENTRADA LE, KOVRA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR, KOVRA.UNIDADE U\n"
      " WHERE OP.ID_TABELA_PCP IN (" + Tabelas + ") AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
      "   AND LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA AND CIR.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
      "   AND U.CODIGO_EMPRESA = CIR.CODIGO_EMPRESA_ORIGEM AND U.DBLINK IS NOT NULL\n"
      " ORDER BY U.ID_UNIDADE");
  q->Open();
  // No row means that all the raw material is local, and SQLEntradasSafeTrace then leaves out the
  // linked branch.
  if (q->IsEmpty()) return {};
  // Upper case is needed for both later uses: the lookup in ALL_DB_LINKS below and the comparison
  // with UPPER(U.DBLINK) in RamoAbate.
  const QString vinculo = Texto(*q, "DBLINK").trimmed().toUpper();
  // A link name cannot be a bound parameter, as it becomes part of the SQL text. Only a letter
  // followed by up to 29 letters, digits or underscores is accepted, so "FILIAL_2" passes and
  // "FILIAL.WORLD", with its dot, is refused.
  static const QRegularExpression nome("^[A-Z][A-Z0-9_]{0,29}$");
  const bool definido =
      nome.match(vinculo).hasMatch() &&
      ExisteLinha("SELECT 1 FROM ALL_DB_LINKS WHERE DB_LINK = :DB_LINK", {{"DB_LINK", vinculo}});
  if (!definido)
    throw Exception("O vínculo de banco de dados \"" + vinculo + "\" da unidade " + Texto(*q, "ID_UNIDADE") +
                    " não está definido nesta instalação.");
  return vinculo;
}

}  // namespace

// Joins the local first stage, the linked first stage if there is a link, and the local second
// stage. Tabelas is a comma-separated list placed inside IN (...), so it must not be empty.
// DISTINCT runs before the count: if the branches give 5 rows and two are identical, 4 remain and
// each shows QTDE_REG 4. The ordering decides which row LeEntradas reads last.
QString SQLEntradasSafeTrace(const QString &Tabelas, const QString &Vinculo) {
  QString uniao = RamoAbate(Tabelas, "", false);
  if (!Vinculo.isEmpty()) uniao += "\nUNION ALL\n" + RamoAbate(Tabelas, "@" + Vinculo, false);
  uniao += "\nUNION ALL\n" + RamoAbate(Tabelas, "", true);
  return "SELECT Y.*, COUNT(1) OVER () QTDE_REG FROM (SELECT DISTINCT X.* FROM (\n" + uniao +
         "\n) X) Y\n ORDER BY Y.NUMERO_PEDIDO, Y.LOTE_DESOSSA, Y.SEQUENCIAL_ABATE_LOTE, Y.BANDA";
}

namespace {

// Only the suffix is added and no time is converted: "2024-03-05 10:00:00" becomes "2024-03-05
// 10:00:00 UTC". An empty date stays empty, so no lone suffix is written.
QString ComUTC(const QString &data) { return data.isEmpty() ? QString() : data + " UTC"; }

// Adds to the order one slaughter entry per row found for the production tables of its boxes. The
// same table list serves twice, to find the link and to build the query that uses it.
void LeEntradas(pedido &p, const QStringList &tabelas) {
  QStringList distintas = tabelas;
  // The caller adds one table per box, so many repeat: 10, 10, 12 becomes "10, 12". This keeps the
  // IN list short.
  distintas.removeDuplicates();
  const QString lista = distintas.join(", ");
  auto q = NovaConsulta(SQLEntradasSafeTrace(lista, VinculoMateriaPrima(lista)));
  q->Open();
  // The order has a single protein type while the rows each bring one, so the value of the last
  // row wins. With no rows it stays empty.
  QString tipo;
  for (; !q->Eof(); q->Next()) {
    auto e = std::make_unique<entrada>();
    e->codigoArquivo = 1;
    e->numeroPedido = Texto(*q, "NUMERO_PEDIDO");
    e->dataAbate = ComUTC(Texto(*q, "DATA_ABATE"));
    e->loteAbate = Texto(*q, "LOTE_ABATE");
    e->sequencialAbateLote = Texto(*q, "SEQUENCIAL_ABATE_LOTE");
    e->sexo = Texto(*q, "SEXO");
    e->idBanda = Texto(*q, "BANDA");
    e->qtdeDentes = q->FieldByName("QTDE_DENTES")->AsInteger();
    e->acabamento = Texto(*q, "ACABAMENTO");
    // A carcass without a weighing gives an empty text, which differs from a weight of "0.000".
    e->pesoCarcacaQuente =
        q->FieldByName("PESO_CARCACA_QUENTE")->IsNull() ? QString() : FormataPesoSafeTrace(q->FieldByName("PESO_CARCACA_QUENTE")->AsFloat());
    e->dataDesossa = ComUTC(Texto(*q, "DATA_DESOSSA"));
    e->loteDesossa = Texto(*q, "LOTE_DESOSSA");
    e->nomeQuarto = Texto(*q, "NOME_QUARTO");
    e->sifFrigorifico = Texto(*q, "SIF_FRIGORIFICO");
    e->razaosocialFrigorifico = Texto(*q, "RAZAO_SOCIAL_FRIGORIFICO");
    // Here and for the property below, a missing or non-numeric CNPJ throws and ends the building
    // of the document.
    e->cnpjFrigorifico = Inteiro64(Texto(*q, "CNPJ_FRIGORIFICO"));
    e->ufFrigorifico = Texto(*q, "UF_FRIGORIFICO");
    e->municipioFrigorifico = Texto(*q, "MUNICIPIO_FRIGORIFICO");
    e->nomePropriedade = Texto(*q, "NOME_PROPRIEDADE");
    e->razaoSocialPropriedade = Texto(*q, "RAZAO_SOCIAL_PROPRIEDADE");
    e->cnpjPropriedade = Inteiro64(Texto(*q, "CNPJ_PROPRIEDADE"));
    e->ufPropriedade = Texto(*q, "UF_PROPRIEDADE");
    e->nirfPropriedade = Texto(*q, "NIRF_PROPRIEDADE");
    e->municipioPropriedade = Texto(*q, "MUNICIPIO_PROPRIEDADE");
    e->latitudePropriedade = Texto(*q, "LATITUDE_PROPRIEDADE");
    e->longitudePropriedade = Texto(*q, "LONGITUDE_PROPRIEDADE");
    e->CAR = Texto(*q, "CAR");
    e->codPropriedade = Texto(*q, "CODIGO_PROPRIEDADE");
    e->nfPropriedade = Texto(*q, "NF_PROPRIEDADE");
    e->GTA = Texto(*q, "GTA");
    e->sifDesossa = Texto(*q, "SIF_DESOSSA");
    tipo = Texto(*q, "TIPO_PROTEINA");
    p.entradas.push_back(std::move(e));
  }
  p.tipoProteina = tipo;
}

// Declared ahead because the two writers call each other: an object writes its properties, and a
// property holding an array writes objects.
void AdicionaPropriedadesXMLSafeTrace(QByteArray &pai, const TObjetoSafeTrace &objeto);

// A text as element content: UTF-8, markup characters escaped.
void AcrescentaTexto(QByteArray &saida, const QString &texto) {
  // Escaping byte by byte works on UTF-8 because the bytes of a multi-byte character are all above
  // 127 and cannot be mistaken for markup. Quotes stay as they are, since the text is written only
  // between tags and not in attributes.
  const QByteArray bytes = texto.toUtf8();
  for (char c : bytes) {
    if (c == '&') saida += "&amp;";
    else if (c == '<') saida += "&lt;";
    else if (c == '>') saida += "&gt;";
    else saida += c;
  }
}

// One property's element: a nested object's own properties, an array's items, or the text.
void EscrevePropriedade(QByteArray &saida, const TPropriedadeSafeTrace &p) {
  saida += '<';
  saida += p.nome;
  saida += '>';
  // A single nested object is written without an element of its own class: its properties go
  // directly under the property's name.
  if (p.objeto) {
    for (const TObjetoSafeTrace *item : p.itens)
      for (const TPropriedadeSafeTrace &filha : item->Propriedades()) EscrevePropriedade(saida, filha);
  } else if (!p.itens.empty()) {
    // Each array item gets an element named after its class, inside the property's element. An
    // empty array does not come here but falls to the text case below.
    for (const TObjetoSafeTrace *item : p.itens) AdicionaPropriedadesXMLSafeTrace(saida, *item);
  } else {
    AcrescentaTexto(saida, p.texto);
  }
  saida += "</";
  saida += p.nome;
  saida += '>';
}

}  // namespace

// Three decimals after a point, with commas between thousands: 1234.5678 is rounded to 1234568
// thousandths, the whole part 1234 becomes "1,234", and the result is "1,234.568".
QString FormataPesoSafeTrace(double Peso) {
  // Rounding to whole thousandths before splitting lets a carry reach the whole part: 1.9996
  // becomes 2000 thousandths and prints "2.000".
  const qint64 milesimos = qRound64(std::abs(Peso) * 1000);
  QString inteiro = QString::number(milesimos / 1000);
  // Commas are inserted from the right, so the positions still to come are not shifted by those
  // already placed.
  for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, ',');
  // The sign is dropped when the value rounds to zero, so -0.0002 prints "0.000". The fraction is
  // padded on the left: 5 thousandths print as "005".
  return (Peso < 0 && milesimos ? "-" : "") + inteiro + "." + QString::number(milesimos % 1000).rightJustified(3, '0');
}

namespace {
// The object's element, with one child per property in declaration order; no attributes, no
// namespaces.
void AdicionaPropriedadesXMLSafeTrace(QByteArray &pai, const TObjetoSafeTrace &objeto) {
  pai += '<';
  pai += objeto.Classe();
  pai += '>';
  for (const TPropriedadeSafeTrace &p : objeto.Propriedades()) EscrevePropriedade(pai, p);
  pai += "</";
  pai += objeto.Classe();
  pai += '>';
}
}  // namespace

void GeraXMLSafeTrace(const TObjetoSafeTrace &Objeto, QString &Texto) {
  // The text is the object's inside an Envelope and Body with those wrappers cut out, and a load
  // list's without its own element: so written at once, after the declaration line.
  QByteArray saida = QByteArrayLiteral("<?xml version=\"1.0\"?>\r\n");
  // The class name selects the form: a load list's properties stand at the top level, while an
  // order keeps its own element. GravaXMLSafeTrace stores both kinds.
  if (QLatin1String(Objeto.Classe()) == QLatin1String("romaneio"))
    for (const TPropriedadeSafeTrace &p : Objeto.Propriedades()) EscrevePropriedade(saida, p);
  else
    AdicionaPropriedadesXMLSafeTrace(saida, Objeto);
  Texto = QString::fromUtf8(saida);
}

// Fills Documento with the load list's orders, their boxes and the slaughter entries behind them.
// SequencialPedido 0 takes all the orders, another value just that one.
void MontaRomaneioSafeTrace(romaneio &Documento, double SequencialPedido, double SequencialRomaneio) {
  // A single slaughter record anywhere means that this installation slaughters. That decides, for
  // every box, whether date and SIF come from the box's own entry or from the raw-material query.
  const bool abate = ExisteLinha("SELECT 1 FROM KOVRA_PEC.REGISTRO_ABATE WHERE ROWNUM = 1", {});
  auto pedidos = Pedidos(SequencialPedido, SequencialRomaneio);
  // Orders are gathered in a local list and moved into Documento at the end, so an exception on
  // the way leaves the caller's document as it was.
  ArrayOfPedido lista;
  for (; !pedidos->Eof(); pedidos->Next()) {
    auto p = std::make_unique<pedido>();
    p->numeroPedido = Texto(*pedidos, "SEQUENCIAL_PEDIDO");
    p->sifFrigorifico = Texto(*pedidos, "SIF");
    p->emailRetorno = Texto(*pedidos, "DESTINATARIO_SAFE_TRACE");
    p->siglaWebService = "SAFETRACE";
    auto caixas = NovaConsulta(SQLCaixasSafeTrace(), {{"SEQUENCIAL_PEDIDO", pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat()}});
    caixas->Open();
    std::unique_ptr<TQuery> materia;
    // Created once per order and reopened with new parameters for each box; it stays null where
    // the plant slaughters, as that branch does not use it.
    if (!abate) materia = NovaConsulta(SQLMateriaPrima);
    QStringList tabelas;
    // the fields once: a large order has thousands of boxes
    const auto campo = [&](const char *nome) { return caixas->FieldByName(nome); };
    TField *fLote = campo("ID_LOTE_ENTRADA"), *fTabela = campo("ID_TABELA_PCP"), *fProduto = campo("CODIGO_PRODUTO"),
           *fNome = campo("NOME_PRODUTO"), *fPeso = campo("PESO"), *fCaixa = campo("ID_CAIXA"),
           *fDesossa = campo("DATA_DESOSSA"), *fAbate = campo("DATA_ABATE"), *fSif = campo("CODIGO_SIF"),
           *fNota = campo("NOTA_SAIDA"), *fPalete = campo("ID_PALLET_EXPEDICAO"), *fCnpj = campo("CNPJ_DESTINO");
    // Boxes carry at most the first ten characters of the order number, while the order itself
    // keeps the full text.
    const QString numeroCaixa = p->numeroPedido.left(10);
    for (; !caixas->Eof(); caixas->Next()) {
      auto c = std::make_unique<caixa>();
      c->codigoArquivo = 2;
      c->numeroPedido = numeroCaixa;
      // A product with neither an EAN nor a bar code gives an empty text here, which throws and
      // stops the document.
      c->codigoProduto = Inteiro64(fProduto->AsString());
      c->nomeProduto = fNome->AsString();
      c->pesoLiquidoProduto = FormataPesoSafeTrace(fPeso->AsFloat());
      c->idCaixa = fCaixa->AsString();
      c->dataDesossa = ComUTC(fDesossa->AsString());
      // The nested object is created in every case, so it exists even when no raw material is
      // found and its date stays empty.
      c->loteDesossa = std::make_unique<loteDesossa>();
      if (abate) {
        c->loteDesossa->inter = ComUTC(fAbate->AsString());
        c->sifFrigorifico = fSif->AsString();
      } else {
        materia->Close();
        // Both parameters receive the same entry because each half of the UNION has a name of its
        // own. The first half takes entries without a reception item and the second those with
        // one, so a box is matched by one half only.
        materia->ParamByName("ID_LOTE_ENTRADA")->SetAsFloat(fLote->AsFloat());
        materia->ParamByName("ID_LOTE_RECEBIDO")->SetAsFloat(fLote->AsFloat());
        materia->Open();
        if (!materia->IsEmpty()) {
          c->loteDesossa->inter = ComUTC(Texto(*materia, "DATA"));
          c->sifFrigorifico = Texto(*materia, "SIF");
        }
      }
      c->numeroNota = fNota->AsString();
      c->palete = fPalete->AsString();
      c->cnpjDestino = Inteiro64(fCnpj->AsString());
      if (!fTabela->IsNull()) tabelas << fTabela->AsString();
      p->caixas.push_back(std::move(c));
    }
    // An order whose boxes have no production table skips this step, since the list would end up
    // as an empty IN ().
    if (!tabelas.isEmpty()) LeEntradas(*p, tabelas);
    lista.push_back(std::move(p));
  }
  Documento.pedidos = std::move(lista);
}

// Wraps the building so that a failure carries the generation prefix. The caller owns the returned
// document.
std::unique_ptr<romaneio> CriaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio) {
  auto documento = std::make_unique<romaneio>();
  try {
    MontaRomaneioSafeTrace(*documento, SequencialPedido, SequencialRomaneio);
  } catch (const std::exception &e) {
    throw Exception(MensagemGeracao + MensagemDe(e));
  }
  return documento;
}

namespace {

// Rewrites the stored text of a row, or adds the row (situation "P" until a send is accepted).
void GravaTexto(const QString &tabela, const QString &chave, const QString &sequencia, double valor,
                const QString &texto, bool romaneio) {
  // Update first and insert only when no row was touched, so a repeated run renews the text and
  // keeps the row's key and situation. Table, column and sequence names are joined into the SQL
  // and must be constants from the code; the values are bound.
  try {
    auto upd = NovaConsulta("UPDATE " + tabela + " SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE,\n"
                            "       USUARIO_GERACAO = USER WHERE " + chave + " = :CHAVE");
    // The XML can be far longer than an ordinary string parameter allows, so it is bound as a
    // memo.
    upd->ParamByName("XML_REMESSA")->SetAsMemo(texto);
    upd->ParamByName("CHAVE")->SetAsFloat(valor);
    upd->ExecSQL();
    if (upd->RowsAffected() > 0) return;
    // The two tables name their primary key differently, and the flag selects the right one.
    const QString id = romaneio ? "ID_SAFETRACE" : "ID_SAFETRACE_PEDIDO";
    auto ins = NovaConsulta("INSERT INTO " + tabela + " (" + id + ", " + chave +
                            ", XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)\n"
                            "VALUES (" + sequencia + ".NEXTVAL, :CHAVE, :XML_REMESSA, SYSDATE, USER, :SITUACAO, 0)");
    ins->ParamByName("CHAVE")->SetAsFloat(valor);
    ins->ParamByName("XML_REMESSA")->SetAsMemo(texto);
    // An order's row keeps "E"; the load list's turns "E" when a send is accepted.
    ins->ParamByName("SITUACAO")->SetAsString(romaneio ? "P" : "E");
    ins->ExecSQL();
  } catch (const std::exception &e) {
    throw Exception(MensagemGravacao + MensagemDe(e));
  }
}

}  // namespace

namespace {

QString Serializa(const TObjetoSafeTrace &objeto) {
  QString texto;
  try {
    GeraXMLSafeTrace(objeto, texto);
  } catch (const std::exception &e) {
    // The explicit QString is needed because two character pointers cannot be added. The extra
    // words separate a serialisation error from one raised by the database, which has the same
    // prefix.
    throw Exception(QString(MensagemGravacao) + "- Serialização dos dados - " + MensagemDe(e));
  }
  return texto;
}

}  // namespace

// Stores the load list's text first, then a text of its own for each order.
// EnviaXMLPedidoSafeTrace sends the order texts, not the load list's.
void GravaXMLSafeTrace(const romaneio &Documento, double SequencialRomaneio) {
  GravaTexto("KOVRA_VEN.SAFETRACE", "SEQUENCIAL_ROMANEIO", "KOVRA_VEN.SQ_SAFETRACE", SequencialRomaneio,
             Serializa(Documento), true);
  // numeroPedido holds the order's full number as text, so it converts back into the key of the
  // order's row.
  for (const auto &p : Documento.pedidos)
    GravaTexto("KOVRA_VEN.SAFETRACE_PEDIDO", "SEQUENCIAL_PEDIDO", "KOVRA_VEN.SQ_SAFETRACE_PEDIDO",
               p->numeroPedido.toDouble(), Serializa(*p), false);
}

// Loads the library from the program's folder, makes a single call and releases it again, so
// nothing is kept between two sends. Retorno is assigned only when the call returns normally.
void ChamaDLLSafeTrace(const QString &Endereco, const QString &Documento, const QString &Usuario, QString &Retorno,
                       const QString &Senha) {
  void *biblioteca = LoadBuiltInLibrary(QDir(ProgramFolder()).filePath("DLLSafeTrace.dll"));
  if (!biblioteca) throw Exception("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  try {
    auto envio = reinterpret_cast<TEnvioXML>(BuiltInProcAddress(biblioteca, "envioXML"));
    // A library without this entry point is handled like any other failure: it is released in the
    // catch and the error is thrown with the communication prefix.
    if (!envio) throw Exception("envioXML não encontrada em DLLSafeTrace.dll");
    // The time-outs are applied before every call, so a change in the ini file counts from the
    // next send without a restart.
    AplicaTempos();
    // The Latin-1 copies are temporaries that live until the end of this statement, which covers
    // the whole call. The answer is copied into Retorno in the same statement, before the library
    // is released.
    Retorno = QString::fromLatin1(envio(Endereco.toLatin1().constData(), Documento.toLatin1().constData(),
                                        Usuario.toLatin1().constData(), Senha.toLatin1().constData()));
  } catch (const std::exception &e) {
    // The handle has no owning object, so it is released by hand both here and on the normal path
    // below.
    FreeBuiltInLibrary(biblioteca);
    throw Exception("Falha na comunicação com o WebService Safe Trace " + MensagemDe(e));
  }
  FreeBuiltInLibrary(biblioteca);
}

void EnviaXMLPedidoSafeTrace(const QString &Endereco, const QString &Usuario, const QString &Senha, QString &Retorno,
                             double SequencialPedido, double SequencialRomaneio) {
  // An empty Retorno tells the caller that nothing was sent, so an answer left from the previous
  // order must not remain.
  Retorno.clear();
  // Declared before the query so that the query is destroyed first. Being a session of its own, it
  // sees the stored XML only once that write has been committed. The query asks for the customer
  // itself to be active, so an order listed only because of its group finds no row here.
  std::unique_ptr<TDatabase> conexao = ConexaoSafeTrace();
  auto q = NovaConsulta(conexao.get(),
                        "SELECT SP.XML_REMESSA FROM KOVRA_VEN.SAFETRACE_PEDIDO SP, KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C\n"
                        " WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO\n"
                        "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                        "   AND C.ATIVO_SAFE_TRACE = 1 AND SP.XML_REMESSA IS NOT NULL");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(SequencialPedido);
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(SequencialRomaneio);
  q->Open();
  for (int i = 0; !q->Eof(); q->Next(), ++i) {
    QString documento;
    // Line ends are made uniform: "a\nb" becomes "a\r\nb\r\n", with CRLF after the last line too.
    for (const QString &linha : Texto(*q, "XML_REMESSA").split(QRegularExpression("\r?\n"))) documento += linha + "\r\n";
    QString resposta;
    ChamaDLLSafeTrace(Endereco, documento, Usuario, resposta, Senha);
    // The answers are joined with a comma, so "A" and "B" give "A, B", and a failure in any of
    // them can still be found in the result.
    Retorno = i == 0 ? resposta : Retorno + ", " + resposta;
  }
  q->Close();
}

// Situation "E" also records when and by whom the load list was sent. Other values change only the
// situation, so the data of an earlier send stays.
void AtualizaSituacaoSafeTrace(const QString &Situacao, double SequencialRomaneio) {
  auto q = NovaConsulta(Situacao == "E"
                            ? "UPDATE KOVRA_VEN.SAFETRACE SET SITUACAO = :SITUACAO, DATA_ENVIO = SYSDATE,\n"
                              "       USUARIO_ENVIO = USER WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                            : "UPDATE KOVRA_VEN.SAFETRACE SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                        {{"SITUACAO", Situacao}, {"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
  q->ExecSQL();
}

void NotificaFalhaSafeTrace(const QString &Destinatario, const QString &Retorno, double CodigoEmpresa,
                            double IdAutoTexto, double SequencialRomaneio) {
  // Nothing leaves this function as an exception: an error is shown in a dialog, so the caller can
  // still throw the send failure that led here.
  try {
    auto texto = NovaConsulta("SELECT PN.REMETENTE_DEFAULT, AT.ID_PROCESSO_NOTIFICACAO, AT.ASSUNTO, AT.MENSAGEM\n"
                              "  FROM KOVRA.AUTO_TEXTO AT, KOVRA.PROCESSO_NOTIFICACAO PN\n"
                              " WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO\n"
                              "   AND PN.ID_PROCESSO_NOTIFICACAO (+) = AT.ID_PROCESSO_NOTIFICACAO",
                              {{"ID_AUTO_TEXTO", IdAutoTexto}});
    texto->Open();
    const QString remetente = Texto(*texto, "REMETENTE_DEFAULT");
    const QVariant processo = texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->AsVariant();
    QString assunto = Texto(*texto, "ASSUNTO");
    QString mensagem = Texto(*texto, "MENSAGEM");
    auto chave = NovaConsulta("SELECT ID_SAFETRACE FROM KOVRA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :R",
                              {{"R", SequencialRomaneio}});
    chave->Open();
    // The null variant is bound when the load list has no stored row yet, so the notification is
    // created without a key.
    const QVariant idSafeTrace = chave->IsEmpty() ? QVariant() : chave->FieldByName("ID_SAFETRACE")->AsVariant();
    if (mensagem.isEmpty())
      mensagem = "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";
    // The service's answer is appended before the marker is replaced, so a marker inside the
    // answer would be replaced as well. For load list 4521, "<SEQUENCIAL_ROMANEIO>" in any letter
    // case becomes "4521".
    mensagem += Retorno;
    mensagem.replace("<SEQUENCIAL_ROMANEIO>", QString::number(qint64(SequencialRomaneio)), Qt::CaseInsensitive);
    if (assunto.isEmpty()) assunto = "Falha envio/estrutura Integração Safe Trace";
    const double id = RetornaProximoSequencial("KOVRA.SQ_NOTIFICACAO");
    // A connection of its own: the e-mail is committed alone, whatever the caller has pending.
    std::unique_ptr<TDatabase> conexao = ConexaoSafeTrace();
    auto ins = NovaConsulta(conexao.get(),
                            "INSERT INTO KOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,\n"
                            "  USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE,\n"
                            "  CODIGO_EMPRESA)\n"
                            "VALUES (:ID, :PROCESSO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,\n"
                            "  :MENSAGEM, 0, 'KOVRA_VEN.SAFETRACE', :CHAVE, :EMPRESA)");
    DefineParametro(ins.get(), "ID", id);
    DefineParametro(ins.get(), "PROCESSO", processo);
    DefineParametro(ins.get(), "REMETENTE", remetente);
    DefineParametro(ins.get(), "DESTINATARIO", Destinatario);
    DefineParametro(ins.get(), "ASSUNTO", assunto);
    // The message can be long, with the service's answer at its end, so it is bound as a memo.
    ins->ParamByName("MENSAGEM")->SetAsMemo(mensagem);
    DefineParametro(ins.get(), "CHAVE", idSafeTrace);
    DefineParametro(ins.get(), "EMPRESA", CodigoEmpresa);
    ins->ExecSQL();
  } catch (const std::exception &e) {
    MessageDlg("Erro ao gerar Notificação. Erro: " + MensagemDe(e), mtError, {mbOK}, 0);
  }
}

void AdicionaLogSafeTrace(TRichEdit *Log, const QString &Texto, TColor Cor) {
  // The log control is optional: callers without one pass null and the line is dropped.
  if (!Log) return;
  Log->SelAttributes()->SetColor(Cor);
  // Black marks ordinary lines; any other colour is also set in bold to stand out.
  Log->SelAttributes()->SetStyle(Cor != clBlack ? fsBold : 0);
  Log->Lines()->Add(Texto);
  if (Log->CanFocus()) Log->SetFocus();
  Log->Repaint();
  // Paint the line now, but take no clicks or keys: they would start a second action.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Builds, stores and sends every qualifying order of the load list, one at a time. It stops at the
// first failure, so later orders are not tried.
void EnviaRomaneioSafeTrace(QString &Documento, bool Grava, double SequencialRomaneio, double CodigoEmpresa,
                            TRichEdit *Log) {
  auto parametros = NovaConsulta(
      "SELECT NVL(INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, HOST_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE,\n"
      "       KOVRA.SEGREDO('kovra_ven.parametros.senha_safe_trace', CODIGO_EMPRESA) SENHA_SAFE_TRACE,\n"
      "       DESTINATARIO_SAFE_TRACE, ID_AUTO_TEXTO_SAFE_TRACE\n"
      "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", CodigoEmpresa}});
  parametros->Open();
  // A company without parameters or without the integration is a normal case: the function returns
  // silently, with nothing built, stored or sent.
  if (parametros->IsEmpty() || parametros->FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() != 1) return;
  const QString url = Texto(*parametros, "URL_SAFE_TRACE");
  const QString destinatario = Texto(*parametros, "DESTINATARIO_SAFE_TRACE");
  // These checks stand before the try block. Missing configuration therefore reaches the user
  // directly, without touching the situation or queuing a notification, which would need the
  // recipient checked here.
  if (url.isEmpty()) throw Exception("URL do webservice não está parametrizado!");
  if (Texto(*parametros, "USUARIO_SAFE_TRACE").isEmpty())
    throw Exception("O Usuário do webservice não está parametrizado!");
  if (Texto(*parametros, "SENHA_SAFE_TRACE").isEmpty()) throw Exception("A Senha do webservice não está parametrizado!");
  if (destinatario.isEmpty())
    throw Exception("O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!");
  const double autoTexto = parametros->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE")->AsFloat();
  // Declared outside the try block because the handler puts the last answer received into the
  // notification.
  QString retorno;
  try {
    const QString usuario = Texto(*parametros, "USUARIO_SAFE_TRACE").trimmed();
    const QString senha = Texto(*parametros, "SENHA_SAFE_TRACE").trimmed();
    // Order 0 asks for all the orders of the load list.
    auto pedidos = Pedidos(0, SequencialRomaneio);
    for (; !pedidos->Eof(); pedidos->Next()) {
      const double pedido = pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      const bool participa = pedidos->FieldByName("ATIVO_SAFE_TRACE")->AsInteger() == 1;
      if (participa && !ExisteLinha("SELECT 1 FROM KOVRA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                                    " AND XML_REMESSA IS NOT NULL",
                                    {{"P", pedido}}))
        Documento.clear();
      // The document holds only the current order, so an error in the data of one order appears
      // after the earlier ones have already been sent.
      std::unique_ptr<romaneio> documento = CriaRomaneioSafeTrace(pedido, SequencialRomaneio);
      // Without Grava the new document is not stored, and the send below uses the text already in
      // the order's row.
      if (Grava) GravaXMLSafeTrace(*documento, SequencialRomaneio);
      EnviaXMLPedidoSafeTrace(url, usuario, senha, retorno, pedido, SequencialRomaneio);
      // The service reports a rejection in its answer text, so the word is searched for in any
      // letter case. The order number is added because the handler deals with the load list as a
      // whole.
      if (retorno.toUpper().contains("FALHA"))
        throw Exception(retorno + " Pedido: " + QString::number(qint64(pedido)));
      // Only an accepted document makes the load list sent.
      if (!retorno.isEmpty())
        AtualizaSituacaoSafeTrace("E", SequencialRomaneio);
      else
        AdicionaLogSafeTrace(Log, "Pedido " + QString::number(qint64(pedido)) +
                                      " gravado e não enviado à Safe Trace: o cliente não está ativo na Safe Trace.",
                             clBlue);
    }
  } catch (const std::exception &e) {
    const QString mensagem = MensagemDe(e);
    // One failure puts the whole load list back to "P", even if earlier orders were accepted: when
    // the first order succeeds and the second fails, the situation goes from "E" to "P".
    AtualizaSituacaoSafeTrace("P", SequencialRomaneio);
    NotificaFalhaSafeTrace(destinatario, retorno, CodigoEmpresa, autoTexto, SequencialRomaneio);
    throw Exception("Falha no envio do XML. Erro: " + mensagem);
  }
}
