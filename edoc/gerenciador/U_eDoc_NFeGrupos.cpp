// The NF-e text's further groups: the item's export details and fuel origin, the note's
// payment and purchase-intermediary groups; and the retained ICMS-ST control that the
// undo of an invoicing restores.
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_PagamentosNFe.h"
#include "U_eDoc_ItensTX2.h"

#include <QSet>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Card brands as the layout codes them; any other name is 99.
const char *const Bandeiras[][2] = {
    {"VISA", "01"},        {"MASTERCARD", "02"}, {"AMEREICAN EXPRESS", "03"}, {"SOROCRED", "04"}, {"DINERS CLUB", "05"},
    {"ELO", "06"},         {"HIPERCARD", "07"},  {"AURA", "08"},              {"CABAL", "09"},    {"ALELO", "10"},
    {"BANES CARD", "11"},  {"CALCARD", "12"},    {"CREDZ", "13"},             {"DISCOVER", "14"}, {"GOODCARD", "15"},
    {"GREENCARD", "16"},   {"HIPER", "17"},      {"JCB", "18"},               {"MAIS", "19"},     {"MAXVAN", "20"},
    {"POLICARD", "21"},    {"REDECOMPRAS", "22"}, {"SODEXO", "23"},           {"VALECARD", "24"}, {"VEROCHEQUE", "25"},
    {"VR", "26"},          {"TICKET", "27"}};

// Builds SQL text, not a code: coluna is pasted in as it stands, so it must be a column or an SQL
// expression and not a value. The column is trimmed and upper-cased before the comparison, so the
// names in Bandeiras must stay in upper case. ' visa ' gives '01'; a null or unlisted brand
// matches no "when" and falls to '99'.
QString CodigoBandeira(const QString &coluna) {
  QString sql = "case upper(trim(" + coluna + "))";
  for (const auto &b : Bandeiras) sql += QString(" when '%1' then '%2'").arg(b[0], b[1]);
  return sql + " else '99' end";
}

// An SQL condition that is true once the technical note is in force for the company. With no date
// on record the nvl puts tomorrow in its place, and tomorrow <= sysdate is false, so an unknown
// note counts as not in force. The text brings in the binds MODELO_DOC and AMBIENTE, which a query
// using it must be given. The default company column expects the alias nf; a query with another
// alias passes its own.
QString Vigente(const QString &nota, const QString &versao, const QString &empresa = "nf.codigo_empresa") {
  return "nvl(kovra_pdv.datavigencianotatecnica('" + nota + "', " + empresa + ", trim(:MODELO_DOC), " + versao +
         ", trim(:AMBIENTE)), sysdate + 1) <= sysdate";
}

// The note's total as its text writes it (n: the note's row of kovra_nfe.vw_nfe2): less the
// exonerated ICMS the items deduct once their deduction is written.
QString TotalNFe() {
  // Fits only inside a select that names kovra_nfe.vw_nfe2 as n. The switch between the two totals
  // follows the same technical note as the payment queries, so their binds MODELO_DOC and AMBIENTE
  // serve it too.
  return "to_number(case when " + Vigente("2023.004", "1.11", "n.codigo_empresa") +
         " then n.vnf_deduzido_w16 else n.vnf_w16 end)";
}

// The item's direct export: its drawback and export registration.
const char *const SQLTagsNFeItemExportacao =
    "select e.numero_drawnback nDraw_I51, e.registro_exportacao nRE_I53, null chNFe_I54, null qExport_I55,"
    " e.id_item_nota_fiscal id_item_nota from kovra_nfe.item_nota_fiscal_exportacao e"
    " where e.id_item_nota_fiscal = :id_item_nota and nvl(e.indireta, 0) = 0 and rownum = 1";
// An aggregate without a group by gives one row even when the item has no export record. What
// tells an item without a drawback is therefore a null value, not an empty result.
const char *const SQLBuscaDrawBack =
    "select max(e.numero_drawnback) numero_drawnback from kovra_nfe.item_nota_fiscal_exportacao e"
    " where e.id_item_nota_fiscal = :id_item_nota";
// Indirect export of an outbound note whose order category exports: the item's own
// records, and the order's containers marked for indirect export, among which the
// item's quantity is split evenly (each share cut to four decimals, the rest to the first).
const char *const SQLDetExportIndireta =
    "select x.nre_i53 nRE_I53, x.chnfe_i54 chNFe_I54, x.qexport_i55 qExport_I55, x.id_item_nota from ("
    " select substr(e.registro_exportacao, 1, 12) nre_i53, e.chave_nfe chnfe_i54,"
    "  to_char(e.quantidade, 'FM99999999990.0000') qexport_i55, e.id_item_nota_fiscal id_item_nota, 0 ordem, 0 linha"
    "  from kovra_nfe.item_nota_fiscal_exportacao e where e.id_item_nota_fiscal = :id_item_nota and e.indireta = 1"
    " union all"
    " select lpad(nvl(substr(ci.numero_re, 1, 12), '0'), 12, '0'), ci.chave_nfe,"
    "  to_char(trunc(i.quantidade / count(*) over (), 4)"
    "   + case when row_number() over (order by c.sequencial_container) = 1"
    "     then i.quantidade - trunc(i.quantidade / count(*) over (), 4) * count(*) over () else 0 end,"
    "   'FM99999999990.0000'), i.id_item_nota_fiscal, 1, c.sequencial_container"
    "  from kovra_nfe.item_nota_fiscal i join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = i.id_nota_fiscal"
    "  join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    "  join kovra_ven.pedido pe on pe.sequencial_pedido = ns.sequencial_pedido"
    "  join kovra_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido"
    "  join kovra_ven.container c on c.sequencial_pedido = pe.sequencial_pedido and c.exportacao_indireta = 1"
    "  join kovra_ven.container_export_indireta ci on ci.sequencial_container = c.sequencial_container"
    "  left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    "  where i.id_item_nota_fiscal = :id_item_nota and nf.tipo_documento = 1 and cp.sub_operacao = 'EXP'"
    "  and substr(trim(nvl(p.versao_xml, '4.00')), 1, 1) <> '2'"
    ") x order by x.ordem, x.linha";
// A null importado is written as '0'. The share takes four decimals and a point: 62.5 becomes
// '62.5000'. The query has no order by, so the sequence of an item's origins is not fixed.
const char *const SQLOrigemCombustivel =
    "select to_char(nvl(o.importado, 0)) indImport_LA19, to_char(o.uf_origem) cUFOrig_LA20,"
    " to_char(o.percentual, 'FM9990.0000') pOrig_LA21, o.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_origem_comb o where o.id_item_nota_fiscal = :id_item_nota";

// The note's card payment: the order's latest card transaction and its acquirer, for the note's total.
QString SQLPagamentoCartao() {
  // The inner joins do the choosing: a note without an outbound record, with a collection kind
  // other than 'CT' or without a card transaction on its order gives no row. The max() keeps the
  // highest transaction id, so an order whose card was tried three times still gives one payment.
  // An acquirer's number counts as a CNPJ when it is longer than 11 digits, and lpad restores a
  // lost leading zero: 13 digits become 14. CODIGO_PAIS is a bind of this query alone among the
  // three payment queries.
  return "select nvl(nf.forma_pgto_sefaz, '03') TPAG_YA02,"
         " case when " + Vigente("2020.006", "1.20") + " and nvl(nf.forma_pgto_sefaz, '03') = '99'"
         "  then nf.descricao_pagamento end xPag_YA02a,"
         " to_char(t.vnf, 'FM999999999999990.00') VPAG_YA03,"
         " case when nf.tipo_documento = 0 then null else '1' end TPINTEGRA_YA04A,"
         " case when " + Vigente("2020.006", "1.10") + " then case when nf.tipo_documento = 0 then null"
         "  when trim(:ENVIOU_B25C) = '1' then trim(:CNPJ_INTERMED) else cr.cnpj end else cr.cnpj end CNPJ_YA05, " +
         CodigoBandeira("h.bandeira") + " TBAND_YA06, h.codigo_autorizacao CAUT_YA07, '0.00' VTROCO_YA09,"
         " case when trim(:ENVIOU_B25C) = '1' then trim(:CNPJ_INTERMED) end CNPJ_YB02,"
         " case when " + Vigente("2023.004", "1.11") + " and length(cr.cnpj) > 11 then lpad(cr.cnpj, 14, '0') end"
         " CNPJPag_YA03c,"
         " case when " + Vigente("2023.004", "1.11") + " and nvl(e.tipo_pessoa, 'J') <> 'F'"
         "  then case when trim(:CODIGO_PAIS) = '5860' then kovra.so_numero(e.cnpj)"
         "   else lpad(kovra.so_numero(e.cnpj), 14, '0') end end CNPJReceb_YA07a,"
         " nf.id_nota_fiscal"
         " from kovra_nfe.nota_fiscal nf join kovra_fis.empresa e on e.codigo_empresa = nf.codigo_empresa"
         " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
         " join kovra_fin.especie_cobranca ec on ec.id_especie_cobranca = ns.id_especie_cobranca and ec.tipo = 'CT'"
         " join kovra_ven.historico_transacao_cartao h on h.sequencial_pedido = ns.sequencial_pedido"
         "  and h.id_historico_transacao_cartao = (select max(h2.id_historico_transacao_cartao)"
         "   from kovra_ven.historico_transacao_cartao h2 where h2.sequencial_pedido = ns.sequencial_pedido)"
         " left join kovra_fin.credenciadora_cartao cr on cr.id_credenciadora_cartao = ec.id_credenciadora_cartao"
         " cross join (select " + TotalNFe() + " vnf from kovra_nfe.vw_nfe2 n where n.id_nota_fiscal = :id_nota_fiscal) t"
         " where nf.id_nota_fiscal = :id_nota_fiscal and nf.codigo_empresa = :EMPRESA";
}

// Any other payment, for layouts after 3.10: the note's total, unless nothing is paid.
QString SQLParteNFe() {
  // The inner select settles the payment code and the outer one depends on it. The note's own code
  // wins. Otherwise a normal outbound note (finalidade 1) takes it from the collection kind: 'AV'
  // 01, 'CH' 02, 'CA' 05, 'CO' 15, anything else 99. A normal inbound note falls to 99, and any
  // other finalidade to 90 with the amount '0.00'. The left joins keep the row of a note that has
  // no outbound record or title. A versao_xml starting with 3 gives no row; a null one counts as
  // 4.00.
  return "select x.tpag TPAG_YA02,"
         " case when " + Vigente("2020.006", "1.20", "x.codigo_empresa") + " then x.descricao_pagamento end XPAG_YA02A,"
         " case when x.tpag = '90' or x.finalidade <> 1 then '0.00' else to_char(x.vnf, 'FM999999999999990.00') end"
         " VPAG_YA03,"
         " case when x.tipo_documento = 0 then null when x.forma in ('03', '04') or trim(:ENVIOU_B25C) = '1' then '1' end"
         " TPINTEGRA_YA04a,"
         " case when " + Vigente("2020.006", "1.10", "x.codigo_empresa") + " and x.tipo_documento = 1 and trim(:ENVIOU_B25C) = '1'"
         "  then trim(:CNPJ_INTERMED) end CNPJ_YA05,"
         // a bank slip names the agency it is paid at, both its tax number and its state (the
         // schema takes the two together, the number as a CNPJ)
         " case when " + Vigente("2023.004", "1.11", "x.codigo_empresa") + " and x.tpag = '15' and length(x.cnpj_agencia) > 11"
         "  and x.uf_agencia is not null then lpad(x.cnpj_agencia, 14, '0') end CNPJPag_YA03c,"
         " case when " + Vigente("2023.004", "1.11", "x.codigo_empresa") + " and x.tpag = '15' and length(x.cnpj_agencia) > 11"
         "  then x.uf_agencia end UFPag_YA03d,"
         " null CNPJReceb_YA07a,"
         " x.id_nota_fiscal ID_NOTA_FISCAL from ("
         " select nf.id_nota_fiscal, nf.codigo_empresa, nvl(nf.finalidade, 1) finalidade, nvl(nf.tipo_documento, 1)"
         " tipo_documento, nf.forma_pgto_sefaz forma, nf.descricao_pagamento,"
         " case when nvl(nf.finalidade, 1) = 1 then case when nf.tipo_documento = 0 then nvl(nf.forma_pgto_sefaz, '99')"
         "  else nvl(nf.forma_pgto_sefaz, decode(ec.tipo, 'AV', '01', 'CH', '02', 'CA', '05', 'CO', '15', '99')) end"
         "  else nvl(nf.forma_pgto_sefaz, '90') end tpag,"
         " (select " + TotalNFe() + " from kovra_nfe.vw_nfe2 n where n.id_nota_fiscal = nf.id_nota_fiscal) vnf,"
         " kovra.so_numero(ag.cnpj) cnpj_agencia, ag.uf uf_agencia"
         " from kovra_nfe.nota_fiscal nf left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
         " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
         " left join kovra_fin.especie_cobranca ec on ec.id_especie_cobranca = ns.id_especie_cobranca"
         // the agency of the account the note's first receivable title is collected in
         " left join kovra_fin.titulo_receber tr on tr.sequencial_titulo_receber = (select min(t.sequencial_titulo_receber)"
         "  from kovra_fin.titulo_receber t where t.sequencial_nota_saida = ns.sequencial_nota_saida and t.parcela ="
         "  (select min(t1.parcela) from kovra_fin.titulo_receber t1 where t1.sequencial_nota_saida = ns.sequencial_nota_saida))"
         " left join kovra_fin.conta_corrente cc on cc.sequencial_conta_corrente = tr.sequencial_conta_corrente"
         " left join kovra_fin.agencia ag on ag.sequencial_agencia = cc.sequencial_agencia"
         " where nf.id_nota_fiscal = :ID_NOTA_FISCAL and nf.codigo_empresa = :EMPRESA"
         " and substr(trim(nvl(p.versao_xml, '4.00')), 1, 1) <> '3') x";
}

// The join to the category is an inner one, so a note without a category gives no row. With
// ENVIOU_B25C other than '1' the row still comes, but with both tags null. These two binds are all
// the text has, which parametrosPagamentoNFe relies on.
const char *const SQLParteYB =
    "select case when trim(:ENVIOU_B25C) = '1' then c.cnpj_intermediador end CNPJ_YB02,"
    " case when trim(:ENVIOU_B25C) = '1' then c.identificacao_perfil end idCadIntTran_YB03, nf.id_nota_fiscal"
    " from kovra_nfe.nota_fiscal nf join kovra_ven.categoria_pedido c on c.sequencial_categoria_pedido = nf.categoria"
    " where nf.id_nota_fiscal = :id_nota_fiscal";

// The manager's field writer, for the shared item parts.
TCamposTX2 CamposTX2(TF_eDoc *tela) {
  // The writer keeps the bare form pointer, so it must not outlive the form. The cast is not
  // checked at run time: the data set handed to it has to be a TQuery, as the queries passed along
  // with it in this unit are.
  return [tela](QStringList &l, TDataSet *q) { tela->adicionarTagsTX2(l, static_cast<TQuery *>(q)); };
}

// The note's company, model, kind and intermediary the payment groups take.
void ConsultaPagamentoNota(TQuery &nota, double idNota) {
  // Prepares the query and leaves the opening to the caller. That lets lerPagamentosNFe queue it
  // for reading ahead while incluirPagamentoIntermediador opens it at once, both with the same
  // text and parameter. The left joins keep the note's row when its model or category is missing;
  // the model then reads '55' and a null document type reads 1, outbound.
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText("select nf.codigo_empresa, nvl(m.codigo, '55') modelo, nvl(nf.tipo_documento, 1) tipo_documento,"
                      " c.cnpj_intermediador from kovra_nfe.nota_fiscal nf"
                      " left join kovra_fis.modelo_documento_efd m on m.id_modelo_documento_efd = nf.id_modelo_documento_efd"
                      " left join kovra_ven.categoria_pedido c on c.sequencial_categoria_pedido = nf.categoria"
                      " where nf.id_nota_fiscal = :id_nota");
  // Ids travel as double, which holds whole numbers exactly up to 2^53.
  nota.ParamByName("id_nota")->SetAsFloat(idNota);
}

// Also only prepared here, for the same two uses. The join is an inner one: a note without a
// category gives an empty result, not a null profile.
void ConsultaPerfilCategoria(TQuery &q, double idNota) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select c.identificacao_perfil from kovra_nfe.nota_fiscal nf, kovra_ven.categoria_pedido c"
                   " where c.sequencial_categoria_pedido = nf.categoria and nf.id_nota_fiscal = :id_nota");
  q.ParamByName("id_nota")->SetAsFloat(idNota);
}

}  // namespace

// Meant to run once for a form, since a second run would point the members at new queries. The
// methods below call criarConsultasTX2NFe before they touch these pointers. The two assembled
// texts are fixed here, yet the technical-note conditions inside them are worked out by the
// database at every opening, so a note that comes into force needs no new query.
void TF_eDoc::criarConsultasGruposNFe() {
  Q_TagsNFeItemExportacao = NovaQueryEdoc(this, "Q_TagsNFeItemExportacao", SQLTagsNFeItemExportacao);
  Q_buscaDrawBack = NovaQueryEdoc(this, "Q_buscaDrawBack", SQLBuscaDrawBack);
  // The even split of this query, in numbers: 10 units over 3 container rows give trunc(10 / 3, 4)
  // = 3.3333 each. The remainder, 10 - 9.9999 = 0.0001, goes to the row with the lowest
  // sequencial_container, which takes 3.3334. The shares thus add up to the item's quantity again.
  Q_DetExportIndireta = NovaQueryEdoc(this, "Q_DetExportIndireta", SQLDetExportIndireta);
  Q_TagsNFeItemIndicadorOrigemCombustivel =
      NovaQueryEdoc(this, "Q_TagsNFeItemIndicadorOrigemCombustivel", SQLOrigemCombustivel);
  Q_TagsNFePagamentoCartao = NovaQueryEdoc(this, "Q_TagsNFePagamentoCartao", SQLPagamentoCartao());
  Q_ParteNFe = NovaQueryEdoc(this, "Q_ParteNFe", SQLParteNFe());
  Q_Parte_YB = NovaQueryEdoc(this, "Q_Parte_YB", SQLParteYB);
}

// Direct export: the query skips records marked as indirect, counts a null mark as direct and
// stops at one row. The key and quantity tags come as null columns, so the row has the same tag
// columns as the indirect one.
void TF_eDoc::incluiTagsExportacaoItem(QStringList &lista, double idItem) {
  criarConsultasTX2NFe();
  IncluiExportacaoItemTX2(lista, idItem, Q_TagsNFeItemExportacao, CamposTX2(this));
}

// The drawback number and the indirect export records come from separate queries, since the
// records carry no drawback column. They arrive with the item's own first (ordem 0) and the
// order's containers after them (ordem 1), by container number.
void TF_eDoc::incluirExportacaoItem(QStringList &lista, double idItem) {
  criarConsultasTX2NFe();
  IncluiDetExportItemTX2(lista, idItem, Q_buscaDrawBack, Q_DetExportIndireta, CamposTX2(this));
}

// An item may have several origins, one row for each; an item with none gives an empty query.
void TF_eDoc::incluirOrigemCombustivelItem(QStringList &lista, double idItem) {
  criarConsultasTX2NFe();
  IncluiOrigemCombustivelItemTX2(lista, idItem, Q_TagsNFeItemIndicadorOrigemCombustivel, CamposTX2(this));
}

// A note without a category gives a null string, the same as far as isEmpty() goes as a category
// with a blank profile.
QString TF_eDoc::identificacaoPerfilCategoria(double idNota) {
  TQuery q;
  ConsultaPerfilCategoria(q, idNota);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

// The intermediary group takes only the note and whether the header sent it.
void TF_eDoc::parametrosPagamentoNFe(TQuery *q, const QString &campoNota, double idNota, const QString &enviou,
                                     TQuery &nota) {
  // Closed first, so that the next opening runs with the new values and not on the rows of the
  // previous note. campoNota is the parameter's name as the query's own text writes it:
  // ID_NOTA_FISCAL in Q_ParteNFe, id_nota_fiscal in the other two.
  q->Close();
  q->ParamByName(campoNota)->SetAsFloat(idNota);
  q->ParamByName("ENVIOU_B25C")->SetAsString(enviou);
  // Q_Parte_YB has none of the parameters set below, so it must leave here.
  if (q == Q_Parte_YB) return;
  // From here on nota must be open and on the note's row, as company, model and intermediary are
  // read from it.
  q->ParamByName("CNPJ_INTERMED")->SetAsString(nota.FieldByName("cnpj_intermediador")->AsString());
  q->ParamByName("EMPRESA")->SetAsFloat(nota.FieldByName("codigo_empresa")->AsFloat());
  q->ParamByName("MODELO_DOC")->SetAsString(nota.FieldByName("modelo")->AsString());
  q->ParamByName("AMBIENTE")->SetAsString(letraAmbiente());
  // Only the card query has this bind. With '5860' the receiver's tax number goes out as it is,
  // without being padded to 14 digits.
  if (q == Q_TagsNFePagamentoCartao)
    q->ParamByName("CODIGO_PAIS")->SetAsString(RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString().trimmed());
}

// Reads ahead what incluirPagamentoIntermediador will ask for each note, in two rounds, because
// the second round's parameters come out of the first round's answers. ids and enviou run in
// parallel: position i of both is the same note. The queries are built by the same helpers as in
// the single-note path; a change to a text or a parameter there has to go through those helpers to
// reach both.
void TF_eDoc::lerPagamentosNFe(TDatabase::ReadAhead &leitura, const QList<double> &ids, const QStringList &enviou) {
  criarConsultasTX2NFe();
  // Held by pointer so that a query's address does not move when the vector grows: leitura is
  // handed these addresses, and the second loop opens the same objects.
  std::vector<std::unique_ptr<TQuery>> notas;
  // The server's date once for the batch: every note's payment groups compare with it.
  const std::unique_ptr<TQuery> agora = ConsultaDataHoraServidor();
  leitura.Add(agora.get());
  for (const double id : ids) {
    notas.push_back(std::make_unique<TQuery>());
    ConsultaPagamentoNota(*notas.back(), id);
    leitura.Add(notas.back().get());
    TQuery perfil;
    ConsultaPerfilCategoria(perfil, id);
    leitura.Add(&perfil);
  }
  // The first round has to be sent before the loop below, which opens each note for its company
  // and model.
  leitura.Send();
  for (qsizetype i = 0; i < ids.size(); ++i) {
    TQuery &nota = *notas[size_t(i)];
    nota.Open();
    TQuery vigencia;
    // The date of the technical note depends on company and model, so it could not be queued in
    // the first round.
    consultaVigenciaNotaTecnica(vigencia, "2020.006", 1, nota.FieldByName("codigo_empresa")->AsFloat(),
                                nota.FieldByName("modelo")->AsString());
    leitura.Add(&vigencia);
    // The header's intermediary line may yet be dropped (its technical note not in force).
    const std::pair<TQuery *, const char *> grupos[] = {
        {Q_TagsNFePagamentoCartao, "id_nota_fiscal"}, {Q_ParteNFe, "ID_NOTA_FISCAL"}, {Q_Parte_YB, "id_nota_fiscal"}};
    // The set drops the repeated value. A note whose flag is "0" queues three payment queries; one
    // with "1" queues six, three for "1" and three for "0".
    for (const QString &e : QSet<QString>{enviou.value(i), "0"})
      for (const auto &[q, campo] : grupos) {
        // The three member queries are used again for every note and flag, so each is queued
        // straight after its parameters are set.
        parametrosPagamentoNFe(q, campo, ids[i], e, nota);
        leitura.Add(q);
      }
  }
  leitura.Send();
}

// Collects the note's data and the queries, and hands them with callbacks to GruposPagamentoNFe,
// which works on lista. The header must already be in lista, because whether the sale had an
// intermediary is read from its text and not from the database.
void TF_eDoc::incluirPagamentoIntermediador(QStringList &lista, double idNota) {
  criarConsultasTX2NFe();
  // ENVIOU_B25C: the header already says the sale went through an intermediary.
  int linhaIntermed = -1;
  // The loop does not stop at the first match, so the last such line counts. The index stays -1
  // when the header has none.
  for (int i = 0; i < lista.size(); ++i)
    if (lista[i].startsWith("indIntermed_B25c=", Qt::CaseInsensitive)) linhaIntermed = i;
  // Takes what follows the first '=': "indIntermed_B25c=1" gives "1", while "indIntermed_B25c=0"
  // or a missing line gives "0".
  QString enviou = linhaIntermed >= 0 && lista[linhaIntermed].section('=', 1).trimmed() == "1" ? "1" : "0";

  TQuery nota;
  ConsultaPagamentoNota(nota, idNota);
  nota.Open();
  const double empresa = nota.FieldByName("codigo_empresa")->AsFloat();
  const QString modelo = nota.FieldByName("modelo")->AsString();
  const QString perfil = identificacaoPerfilCategoria(idNota);
  const bool saida = nota.FieldByName("tipo_documento")->AsInteger() == 1;
  const QDateTime vigencia = dataVigenciaNotaTecnica("2020.006", 1, empresa, modelo);
  // The three queries fill the first fields by position, so their order here must follow the
  // declaration of TPagamentosNFe.
  TPagamentosNFe pagamentos{Q_TagsNFePagamentoCartao, Q_ParteNFe, Q_Parte_YB};
  // The callbacks hold enviou, nota and idNota by reference. A query therefore opens with the
  // value enviou has at that moment, not the one it had when the lambda was made, and the
  // callbacks are good only during this call.
  pagamentos.abre = [&](TQuery *q, const QString &campoNota) {
    parametrosPagamentoNFe(q, campoNota, idNota, enviou, nota);
    q->Open();
  };
  pagamentos.abreIntermediador = [&] {
    parametrosPagamentoNFe(Q_Parte_YB, "id_nota_fiscal", idNota, enviou, nota);
    Q_Parte_YB->Open();
  };
  pagamentos.campos = [this](QStringList &tx2, TQuery *q) { adicionarTagsTX2(tx2, q); };
  // A refusal leaves a red line in the log and sets the note's situacao to 'D' with a direct
  // update. It raises nothing itself, so control goes back to GruposPagamentoNFe.
  pagamentos.recusa = [&](const QString &aviso) {
    exibirLog(aviso, clRed);
    TQuery volta;
    volta.SetDatabaseName("Data_Base");
    volta.SQL()->SetText("update kovra_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal = :id_nota");
    volta.ParamByName("id_nota")->SetAsFloat(idNota);
    volta.ExecSQL();
  };
  pagamentos.vigencia = vigencia;
  // The environment goes as the label's caption here, while the queries are bound with
  // letraAmbiente().
  pagamentos.ambiente = lblAmbiente->Caption();
  pagamentos.saida = saida;
  pagamentos.linhaIntermed = linhaIntermed;
  // Last, because the fields of pagamentos have to be filled before the call.
  GruposPagamentoNFe(lista, enviou, pagamentos);
}

// For each control record of the outbound note, works out what the other notes leave of the same
// entry item and stores it as the available units. With 100 units received and other notes using
// 30 and 20, 50 is written, on the other notes' record with the lowest id. The note's own records
// are only read.
void TF_eDoc::atualizaControleICMSSTRetido(const QString &sequencialNotaSaida) {
  TQuery controles;
  controles.SetDatabaseName("Data_Base");
  // The join to item_entrada drops the controls whose entry item no longer exists, as there would
  // be no quantity to count from.
  controles.SQL()->SetText(
      "select c.id_controle_icmsst_retido, c.sequencial_nota_entrada, c.codigo_material"
      " from kovra_ven.controle_icmsst_retido c join kovra_mat.item_entrada ie"
      " on ie.sequencial_nota_entrada = c.sequencial_nota_entrada and ie.codigo_material = c.codigo_material"
      " where c.sequencial_nota_saida = :nota_saida order by c.id_controle_icmsst_retido");
  controles.ParamByName("nota_saida")->SetAsString(sequencialNotaSaida);
  controles.Open();
  if (controles.IsEmpty() || controles.FieldByName("sequencial_nota_entrada")->IsNull()) return;
  for (controles.First(); !controles.Eof(); controles.Next()) {
    TQuery outros;
    outros.SetDatabaseName("Data_Base");
    // The sum over () runs across the whole result and repeats on each row, so reading the first
    // row is enough for the total. The order by decides which id that first row carries.
    outros.SQL()->SetText(
        "select c.id_controle_icmsst_retido, ie.quantidade - sum(c.unidades_utilizadas) over () restante"
        " from kovra_ven.controle_icmsst_retido c join kovra_mat.item_entrada ie"
        " on ie.sequencial_nota_entrada = c.sequencial_nota_entrada and ie.codigo_material = c.codigo_material"
        " where c.sequencial_nota_entrada = :entrada and c.codigo_material = :material"
        " and c.sequencial_nota_saida <> :nota_saida order by c.id_controle_icmsst_retido");
    outros.ParamByName("entrada")->SetAsFloat(controles.FieldByName("sequencial_nota_entrada")->AsFloat());
    outros.ParamByName("material")->SetAsFloat(controles.FieldByName("codigo_material")->AsFloat());
    outros.ParamByName("nota_saida")->SetAsString(sequencialNotaSaida);
    outros.Open();
    // With no other note on the entry item there is no record to write to. A remainder of zero or
    // less is left alone, and the stored value stays as it was.
    if (outros.IsEmpty() || outros.FieldByName("restante")->AsFloat() <= 0) continue;
    TQuery grava;
    grava.SetDatabaseName("Data_Base");
    // Part of the caller's transaction (the undo of an invoicing commits once, at its end).
    grava.SQL()->SetText("update kovra_ven.controle_icmsst_retido set unidades_disponiveis = :restante"
                         " where id_controle_icmsst_retido = :id");
    grava.ParamByName("restante")->SetAsFloat(outros.FieldByName("restante")->AsFloat());
    grava.ParamByName("id")->SetAsFloat(outros.FieldByName("id_controle_icmsst_retido")->AsFloat());
    // Two controls of the note for the same entry and material find the same remainder and write
    // it twice, with the same result.
    grava.ExecSQL();
  }
}
