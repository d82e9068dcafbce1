// The NF-e side of the component manager: the TX2 text of a note, group by group, from
// the note views. Every TX2 query names its columns after the layout's fields, switches a
// field off by returning null, and ends with a technical key that is never written.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_HashCSRT.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_PagamentosNFe.h"
#include "U_eDoc_CategoriaNotaEntrada.h"
#include "U_eDoc_ItensTX2.h"
#include "U_eDoc_VeiculoNFe.h"

#include <QByteArray>
#include <QRegularExpression>

#include <functional>

namespace {

// Builds the one-row query for the fields of the note itself; gerarTX2NFe binds it and writes the
// row before the references, items and payments. It is a function rather than a constant because
// the vehicle columns are spliced in at run time.
QString SQLTagsNFe() {
  // The vehicle, UF and RNTC columns come as SQL expressions written against the alias v, so that
  // alias has to match the one given to vw_nfe2 in the from clause below.
  const TVeiculoNFe veiculo = VeiculoNFe(true, "v");
  // Only the letter H turns on the homologation values: tpAmb becomes 2 and the recipient's name
  // gives way to the fixed text, while another letter gives 1 and the real name. For vNF, a
  // technical note without a start date counts as starting tomorrow, so the undeducted total is
  // used. With NAO_ENVIA_TRANSP at 1 and idDest 1, the carrier's fields turn null but modFrete
  // still goes. The CSRT id is withheld when the hash is empty, so it does not go out without its
  // hash.
  return
    "select v.versao_a02, v.id_a03, v.cuf_b02, v.cnf_b03, v.natop_b04, v.mod_b06, v.serie_b07, v.nnf_b08,"
    " v.dhemi_b09, v.dhsaient_b10, v.tpnf_b11, v.iddest_b11a, v.cmunfg_b12, v.tpimp_b21, v.tpemis_b22, v.cdv_b23,"
    " decode(trim(:AMBIENTE), 'H', '2', '1') tpamb_b24, v.finnfe_b25, v.indfinal_b25a, v.indpres_b25b, v.indintermed_b25c,"
    " v.procemi_b26, v.verproc_b27, v.dhcont_b28, v.xjust_b29,"
    " v.cnpj_c02, v.xnome_c03, v.xfant_c04, v.xlgr_c06, v.nro_c07, v.xcpl_c08, v.xbairro_c09, v.cmun_c10, v.xmun_c11, v.uf_c12,"
    " v.cep_c13, v.cpais_c14, v.xpais_c15, v.fone_c16, v.ie_c17, v.crt_c21,"
    " v.cnpj_e02, v.cpf_e03,"
    " decode(trim(:AMBIENTE), 'H', 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL', v.xnome_e04) xnome_e04,"
    " v.xlgr_e06, v.nro_e07, v.xcpl_e08, v.xbairro_e09, v.cmun_e10, v.xmun_e11, v.uf_e12, v.cep_e13, v.cpais_e14,"
    " v.xpais_e15, v.fone_e16, v.indiedest_e16a, v.ie_e17,"
    " v.vbc_w03, v.vicms_w04, v.vicmsdeson_w04a, v.vfcp_w04h, v.vbcst_w05, v.vst_w06, v.vfcpst_w06a,"
    " v.vfcpstret_w06b, v.vprod_w07, v.vfrete_w08, v.vseg_w09, v.vdesc_w10, v.vii_w11, v.vipi_w12,"
    " v.vipidevol_w12a, v.vpis_w13, v.vcofins_w14, v.voutro_w15,"
    " case when nvl(kovra_pdv.datavigencianotatecnica('2023.004', v.codigo_empresa, v.mod_b06, 1.11, trim(:AMBIENTE)),"
    "  sysdate + 1) <= sysdate then v.vnf_deduzido_w16 else v.vnf_w16 end vnf_w16, v.vtottrib_w16a,"
    " v.vfcpufdest_w04c, v.vicmsufdest_w04e, v.vicmsufremet_w04g, v.qbcmono_w06b1, v.vicmsmono_w06c,"
    " v.qbcmonoreten_w06c1, v.vicmsmonoreten_w06d, v.qbcmonoret_w06d1, v.vicmsmonoret_w06e,"
    " v.modfrete_x02,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.cnpj_x04), v.cnpj_x04) cnpj_x04,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.xnome_x06), v.xnome_x06) xnome_x06,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.ie_x07), v.ie_x07) ie_x07,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.xender_x08), v.xender_x08) xender_x08,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.xmun_x09), v.xmun_x09) xmun_x09,"
    " decode(:NAO_ENVIA_TRANSP, 1, decode(v.iddest_b11a, '1', null, v.uf_x10), v.uf_x10) uf_x10, " +
    veiculo.placa + " placa_x19, " + veiculo.uf + " uf_x20, " + veiculo.rntc + " rntc_x21, " + veiculo.placaReboque +
    " placa_x23, " + veiculo.ufReboque + " uf_x24,"
    " v.qvol_x27, v.esp_x28, v.marca_x29, v.pesol_x31, v.pesob_x32, v.nlacre_x34,"
    " trim(v.infadfisco_z02 || decode(:existeCST51, 1, ' ICMS DIFERIDO CONFORME LEGISLACAO ESTADUAL.', '')"
    " || decode(:existeCST900, 1, ' ICMS DO SIMPLES NACIONAL EM OUTRAS OPERACOES.', '')"
    " || decode(:existeCSTMonofasica, 1, ' ICMS MONOFASICO SOBRE COMBUSTIVEIS.', '')) infadfisco_z02,"
    " v.infcpl_z03, trim(:impressora_edoc) impressora,"
    " v.cnpj_zd02, v.xcontato_zd04, v.email_zd05, v.fone_zd06,"
    " case when v.envia_hash_resp_tecnico = 1 and trim(:hashCSRT) is not null"
    "  and kovra_pdv.datavigencianotatecnica('2020.005', v.codigo_empresa, v.mod_b06, 1, trim(:AMBIENTE)) <= sysdate"
    "  then v.idcsrt_zd08 end idcsrt_zd08,"
    " case when v.envia_hash_resp_tecnico = 1"
    "  and kovra_pdv.datavigencianotatecnica('2020.005', v.codigo_empresa, v.mod_b06, 1, trim(:AMBIENTE)) <= sysdate"
    "  then trim(:hashCSRT) end hashcsrt_zd09,"
    " v.id_nota_fiscal"
    " from kovra_nfe.vw_nfe2 v join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal"
    " left join kovra_ven.entidade d on d.id_entidade = nf.id_entidade_dest"
    " left join kovra_ven.transportadora tr on tr.sequencial_transportadora = nf.sequencial_transportadora"
    " where v.id_nota_fiscal = :id_nota";
}

// The notes whose items have an ICMS situation of a kind: the note's id, null without one.
QString SQLExisteCST(const QString &lista) {
  // The max without a group by returns one row even when no item matches, so the caller can read
  // the first field without testing for an empty result. The list is pasted into the SQL as it
  // comes, so it must hold quoted literals written in the code, not typed values.
  return "select max(i.id_nota_fiscal) id_nota from kovra_nfe.item_nota_fiscal i"
         " where i.id_nota_fiscal = :id_nota and i.cst_icms in (" + lista + ")";
}

// The reference groups, in their order; each leaves out the keys already referenced
// (key list 33). A referenced NF-e by its key; the others by their own fields.
QString SQLReferencia(const QString &origem, const QString &campos) {
  // The filter on list 33 takes effect when the query is opened, so keys added later need a new
  // opening to count. Rows without a key pass by the explicit null test. The "caracter is not
  // null" matters because a single null inside a NOT IN list would make the test unknown and drop
  // every row that has a key.
  return "select " + campos + ", r.id_nota_fiscal from kovra_nfe.nota_fiscal_referencia r"
         " where r.id_nota_fiscal = :id_nota and r.origem = '" + origem + "'"
         " and (r.chave_acesso is null or r.chave_acesso not in"
         " (select caracter from kovra.clausula_in where chave = 33 and caracter is not null))";
}
// The alias refnfe_ba02 is also read by name in gerarTX2NFe to record the key as used, so renaming
// it here means changing it there.
const char *const CamposRefNFe = "r.chave_acesso refnfe_ba02";
// Pads with zeros to the widths of the layout: ECF 7 becomes 007 and COO 123 becomes 000123. There
// is no refnfe_ba02 column here, which is why the reference loop treats this query apart.
const char *const CamposRefECF = "r.modelo mod_ba21, lpad(r.numero_ecf, 3, '0') necf_ba22, lpad(r.numero_coo, 6, '0') ncoo_ba23";
// In Oracle, decode takes two nulls as equal, so the columns after the first have a value only
// when the row has no key. A row with a key therefore writes just refnfe_ba02. Without one, a
// document of 14 characters goes out as CNPJ, one of 11 as CPF, and a missing state registration
// becomes ISENTO.
const char *const CamposRefProdutor =
    "r.chave_acesso refnfe_ba02, decode(r.chave_acesso, null, kovra_nfe.codigo_uf(r.uf)) cuf_ba11,"
    " decode(r.chave_acesso, null, r.ano_mes) aamm_ba12,"
    " decode(r.chave_acesso, null, decode(length(r.cnpj_cpf), 14, r.cnpj_cpf)) cnpj_ba13,"
    " decode(r.chave_acesso, null, decode(length(r.cnpj_cpf), 11, r.cnpj_cpf)) cpf_ba14,"
    " decode(r.chave_acesso, null, nvl(r.inscricao_estadual, 'ISENTO')) ie_ba15,"
    " decode(r.chave_acesso, null, r.modelo) mod_ba16, decode(r.chave_acesso, null, r.serie) serie_ba17,"
    " decode(r.chave_acesso, null, r.numero) nnf_ba18";

// Sums the installments into one bill: 100.00 and 50.50 give 150.50 both as original and as net
// value, with a discount of 0.00. The join to vw_fatura2 means a note without installments returns
// no row, and so does one whose company is set to an environment other than the one bound; a
// company without that setting counts as 2.
const char *const SQLTagsNFeFatura =
    "select nf.numero nfat_y03, to_char(sum(f.valor), 'FM9999999999990.00') vorig_y04, '0.00' vdesc_y05,"
    " to_char(sum(f.valor), 'FM9999999999990.00') vliq_y06, nf.id_nota_fiscal"
    " from kovra_nfe.nota_fiscal nf, kovra_nfe.vw_fatura2 f, kovra_nfe.parametros p"
    " where f.id_nota_fiscal = nf.id_nota_fiscal and p.codigo_empresa = nf.codigo_empresa"
    " and nvl(p.identificacao_ambiente_nfe, 2) = :ambiente and nf.id_nota_fiscal = :id_nota"
    " group by nf.numero, nf.id_nota_fiscal";
// Returns one row per installment; gerarTX2NFe opens it only after the bill above has returned a
// row.
const char *const SQLTagsNFeDuplicatas =
    "select f.ndup_y08, f.dvenc_y09, f.vdup_y10, f.sequencial_titulo_receber from kovra_nfe.vw_fatura2 f"
    " where f.id_nota_fiscal = :id_nota order by f.ndup_y08";
// The test on the exit state makes the query come back empty for a note that has none, and the
// caller then writes no export fields.
const char *const SQLTagsNFeExportacao =
    "select v.ufsaidapais_za02, v.xlocexporta_za03, v.xlocdespacho_za04, v.id_nota_fiscal from kovra_nfe.vw_nfe2 v"
    " where v.id_nota_fiscal = :id_nota and v.ufsaidapais_za02 is not null";
const char *const SQLObsCont =
    "select o.campo xcampo_z05, o.texto xtexto_z06, o.id_nota_fiscal from kovra_nfe.nota_fiscal_obs_contribuinte o"
    " where o.id_nota_fiscal = :id_nota";
// For model 65 in homologation, item 1 takes the fixed text as its name; item 2 onwards, and the
// items of other models, keep their own. indDeduzDeson stays null until the technical note is in
// force, by the same date rule as the note's total. The order converts the item number because as
// text 10 would come before 2.
const char *const SQLTagsNFeItem =
    "select v.nitem_h02, v.cprod_i02, v.cean_i03,"
    " decode(trim(:MODELO_DOC), '65', decode(trim(:AMBIENTE), 'H', decode(v.nitem_h02, '1',"
    "  'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL', v.xprod_i04), v.xprod_i04), v.xprod_i04) xprod_i04,"
    " v.ncm_i05, v.cest_i05c, v.indescala_i05d, v.cbenef_i05f, v.cfop_i08, v.ucom_i09, v.qcom_i10, v.vuncom_i10a,"
    " v.vprod_i11, v.ceantrib_i12, v.utrib_i13, v.qtrib_i14, v.vuntrib_i14a, v.vfrete_i15, v.vseg_i16, v.vdesc_i17,"
    " v.voutro_i17a, v.indtot_i17b, v.xped_i60, v.nitemped_i61, v.vtottrib_m02,"
    " v.orig_n11, v.cst_n12, v.modbc_n13, v.predbc_n14, v.vbc_n15, v.picms_n16, v.vicmsop_n16a, v.pdif_n16b,"
    " v.vicmsdif_n16c, v.vicms_n17, v.vbcstret_n26, v.pst_n26a, v.vicmssubstituto_n26b, v.vicmsstret_n27,"
    " v.vicmsdeson_n28a, v.motdesicms_n28, v.vbcstdest_n31, v.vicmsstdest_n32,"
    " case when nvl(kovra_pdv.datavigencianotatecnica('2023.004', nf.codigo_empresa, trim(:MODELO_DOC), 1.11,"
    "  trim(:AMBIENTE)), sysdate + 1) <= sysdate then v.inddeduzdeson_n28b end inddeduzdeson_n28b,"
    " v.vbcfcp_n17a, v.pfcp_n17b, v.vfcp_n17c, v.modbcst_n18, v.pmvast_n19, v.predbcst_n20, v.vbcst_n21, v.picmsst_n22, v.vicmsst_n23,"
    " v.qbcmono_n37a, v.adremicms_n38, v.vicmsmono_n39, v.qbcmonoreten_n39a, v.adremicmsreten_n40, v.vicmsmonoreten_n41,"
    " v.predadrem_n47, v.motredadrem_n48, v.vicmsmonoop_n41a, v.pdif_n42, v.vicmsmonodif_n43, v.qbcmonoret_n43a,"
    " v.adremicmsret_n44, v.vicmsmonoret_n45, v.cprodanp_la02, v.descanp_la03, v.ufcons_la06, v.pbio_la17,"
    " v.vbcufdest_na03, v.vbcfcpufdest_na04, v.pfcpufdest_na05, v.picmsufdest_na07, v.picmsinter_na09,"
    " v.picmsinterpart_na11, v.vfcpufdest_na13, v.vicmsufdest_na15, v.vicmsufremet_na17,"
    " v.cenq_o06, v.cst_o09, v.vbc_o10, v.pipi_o13, v.vipi_o14,"
    " v.cst_q06, v.vbc_q07, v.ppis_q08, v.vpis_q09, v.qbcprod_q10, v.valiqprod_q11,"
    " v.cst_s06, v.vbc_s07, v.pcofins_s08, v.vcofins_s11, v.qbcprod_s09, v.valiqprod_s10,"
    " v.pdevol_ua02, v.vipidevol_ua04, v.infadprod_v01, v.id_item_nota_fiscal"
    " from kovra_nfe.vw_item_nfe2 v, kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal = v.id_nota_fiscal and v.id_nota_fiscal = :id_nota_fiscal and nf.codigo_empresa = :EMPRESA"
    " order by to_number(v.nitem_h02)";
// The AFRMM value exists only for transport route 1, where a missing amount is sent as 0.00; for
// other routes the column is null and no line is written. Dates are turned into text here so that
// they do not depend on the session's date format.
const char *const SQLTagsNFeItemDI =
    "select d.numero_di ndi_i19, to_char(d.data_di, 'YYYY-MM-DD') ddi_i20, d.local_desembaraco xlocdesemb_i21,"
    " d.uf_desembaraco ufdesemb_i22, to_char(d.data_desembaraco, 'YYYY-MM-DD') ddesemb_i23,"
    " d.via_transporte tpviatransp_i23a,"
    " decode(d.via_transporte, 1, to_char(nvl(d.valor_afrmm, 0), 'FM9999999999990.00')) vafrmm_i23b,"
    " d.intermedio tpintermedio_i23c, d.codigo_exportador cexportador_i24, d.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_di d where d.id_item_nota_fiscal = :id_item_nota";
const char *const SQLTagsNFeItemDIAdicoes =
    "select a.numero_adicao nadicao_i26, a.sequencia nseqadic_i27, a.codigo_fabricante cfabricante_i28,"
    " a.id_item_nota_fiscal from kovra_nfe.item_nota_fiscal_adicao a where a.id_item_nota_fiscal = :id_item_nota"
    " order by a.numero_adicao, a.sequencia";
// Opened per item, and only for companies that send the presumed credit group. The format masks
// fix the decimals: a percentage of 2.5 goes as 2.5000 and a value of 10 as 10.00.
const char *const SQLTagsNFeItemCredPresumido =
    "select c.codigo_beneficio ccredpresumido_i05h, to_char(c.percentual, 'FM990.0000') pcredpresumido_i05i,"
    " to_char(c.valor, 'FM9999999999990.00') vcredpresumido_i05j, c.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_cred_presumido c where c.id_item_nota_fiscal = :id_item_nota";
// The length of the document picks the field: 14 characters fill the CNPJ, 11 fill the CPF. The
// other column stays null, so a row yields at most one of the two lines.
const char *const SQLTagsNFeAutorizaXML =
    "select decode(length(a.cnpj_cpf), 14, a.cnpj_cpf) cnpj_ga02, decode(length(a.cnpj_cpf), 11, a.cnpj_cpf) cpf_ga03,"
    " a.id_nota_fiscal from kovra_nfe.nota_fiscal_autorizado_xml a where a.id_nota_fiscal = :id_nota";
// Direct and indirect exports share one table and are split by the flag indireta: this query takes
// the rows with 0 and the next one those with 1, so a row cannot be returned by both.
const char *const SQLTagsNFeItemExportacao =
    "select e.numero_drawnback ndraw_i51, e.registro_exportacao nre_i53, e.chave_nfe chnfe_i54,"
    " to_char(e.quantidade, 'FM99999999990.0000') qexport_i55, e.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_exportacao e where e.id_item_nota_fiscal = :id_item_nota and e.indireta = 0";
const char *const SQLDetExportIndireta =
    "select e.registro_exportacao nre_i53, e.chave_nfe chnfe_i54, to_char(e.quantidade, 'FM99999999990.0000') qexport_i55,"
    " e.id_item_nota_fiscal from kovra_nfe.item_nota_fiscal_exportacao e"
    " where e.id_item_nota_fiscal = :id_item_nota and e.indireta = 1";
// The aggregate returns a row with null when the item has no drawback number, so the result has to
// be tested for null and not for emptiness.
const char *const SQLBuscaDrawBack =
    "select max(e.numero_drawnback) numero_drawnback from kovra_nfe.item_nota_fiscal_exportacao e"
    " where e.id_item_nota_fiscal = :id_item_nota";
// The percentage keeps four decimals, so a share of 12.5 is sent as 12.5000.
const char *const SQLOrigemCombustivel =
    "select o.importado indimport_la19, o.uf_origem cuforig_la20, to_char(o.percentual, 'FM990.0000') porig_la21,"
    " o.id_item_nota_fiscal from kovra_nfe.item_nota_fiscal_origem_comb o where o.id_item_nota_fiscal = :id_item_nota";
// Payments: card payments carry the card group; the intermediary's CNPJ only when the
// note says it was sold through one.
const char *const SQLPagamentoCartao =
    "select p.indicador indpag_ya01b, p.tpag tpag_ya02, to_char(p.valor, 'FM9999999999990.00') vpag_ya03,"
    " p.tipo_integracao tpintegra_ya04a, p.cnpj_credenciadora cnpj_ya05, p.bandeira tband_ya06, p.autorizacao caut_ya07,"
    " p.id_nota_fiscal from kovra_nfe.nota_fiscal_pagamento p, kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal = p.id_nota_fiscal and p.id_nota_fiscal = :id_nota_fiscal and p.tpag in ('03', '04', '17')"
    " and nf.codigo_empresa = :EMPRESA and nvl(nf.modelo, '55') = trim(:MODELO_DOC) and trim(:AMBIENTE) is not null"
    " and (trim(:ENVIOU_B25C) = '0' or trim(:CNPJ_INTERMED) is not null)";
// Unlike the card query, this one has no filter on tpag, so card payments come back here too,
// without the card columns. Both take the same parameters because one function binds them. When
// the note was sold through an intermediary (ENVIOU_B25C at 1) but no CNPJ is known, neither
// returns a payment.
const char *const SQLParteNFe =
    "select p.indicador indpag_ya01b, p.tpag tpag_ya02, to_char(p.valor, 'FM9999999999990.00') vpag_ya03,"
    " p.id_nota_fiscal from kovra_nfe.nota_fiscal_pagamento p, kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal = p.id_nota_fiscal and p.id_nota_fiscal = :ID_NOTA_FISCAL"
    " and nf.codigo_empresa = :EMPRESA and nvl(nf.modelo, '55') = trim(:MODELO_DOC) and trim(:AMBIENTE) is not null"
    " and (trim(:ENVIOU_B25C) = '0' or trim(:CNPJ_INTERMED) is not null)";
// Reads no table: it turns the bound values into at most one row, so the intermediary can go
// through the same field writer as the other groups. The constant chave fills the place of the
// last column, which that writer drops.
const char *const SQLParteYB =
    "select trim(:CNPJ_INTERMED) cnpj_yb02, trim(:ID_PERFIL) idcadinttran_yb03, 1 chave from dual"
    " where trim(:ENVIOU_B25C) = '1' and trim(:CNPJ_INTERMED) is not null";

TQuery *Consulta(TF_eDoc_Nativo *dono, const QString &nome, const QString &sql) { return NovaQueryEdoc(dono, nome, sql); }

// Opens the query after binding the note or item id under its own name.
void Abre(TQuery *q, const QString &parametro, double id) {
  // The queries are reused from note to note and from item to item; closing first makes the next
  // opening run again with the new id instead of keeping the earlier rows.
  q->Close();
  q->ParamByName(parametro)->SetAsFloat(id);
  q->Open();
}

QVariant Valor(const QString &sql, const std::function<void(TQuery &)> &parametros) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  // Binding comes after the text is set, since the parameters the callback looks up by name are
  // those of this SQL.
  parametros(q);
  q.Open();
  return q.IsEmpty() || q.Fields(0)->IsNull() ? QVariant() : q.Fields(0)->Value();
}

}  // namespace

// Has to run before a TX2 is generated, and once only: the reference queries are appended to
// Q_TagsNFeRef, so a second run would add the same nine again.
void TF_eDoc_Nativo::criarConsultasNFe() {
  // The send refreshes number, series and key in the selection and the note's list.
  for (TQuery *q : {Q_NFeSelecionada, Q_NFe}) q->SetCachedUpdates(true);
  Q_TagsNFe = Consulta(this, "Q_TagsNFe", SQLTagsNFe());
  // These three probes feed the flags existeCST900, existeCST51 and existeCSTMonofasica of
  // Q_TagsNFe, each of which appends its own sentence to infAdFisco.
  Q_existeCST900 = Consulta(this, "Q_existeCST900", SQLExisteCST("'900'"));
  Q_ExisteCST51 = Consulta(this, "Q_ExisteCST51", SQLExisteCST("'051', '151', '251'"));
  Q_ExisteCSTMonofasica = Consulta(this, "Q_ExisteCSTMonofasica", SQLExisteCST("'002', '015', '053'"));
  // The order counts in two ways. When several origins hold the same key, the query that comes
  // first here writes it and the later ones skip it. And gerarTX2NFe knows the ECF query by its
  // position, index 5, so inserting or moving an entry before it means changing that index too.
  const std::pair<const char *, QString> referencias[] = {
      {"Q_TagsNFeRefComplementoEntrada", SQLReferencia("CE", CamposRefNFe)},
      {"Q_nfRef_Exportacao_indireta", SQLReferencia("EI", CamposRefNFe)},
      {"Q_TagsNFeRefDevolucao", SQLReferencia("DV", CamposRefNFe)},
      {"Q_TagsNFeRefEntradaDocumentos", SQLReferencia("ED", CamposRefNFe)},
      {"Q_TagsNFeRefSaidaDocumentos", SQLReferencia("SD", CamposRefNFe)},
      {"Q_TagsNFeRefECF", SQLReferencia("ECF", CamposRefECF)},
      {"Q_TagsNFeRefCupom", SQLReferencia("CUP", CamposRefNFe)},
      {"Q_TagsNFeRefNotasProdutor", SQLReferencia("PR", CamposRefProdutor)},
      {"Q_TagsNFeRefDevolucaoExportIndireta", SQLReferencia("DEI", CamposRefNFe)}};
  for (const auto &[nome, sql] : referencias) Q_TagsNFeRef.push_back(Consulta(this, nome, sql));
  Q_TagsNFeFatura = Consulta(this, "Q_TagsNFeFatura", SQLTagsNFeFatura);
  Q_TagsNFeDuplicatas = Consulta(this, "Q_TagsNFeDuplicatas", SQLTagsNFeDuplicatas);
  Q_TagsNFeExportacao = Consulta(this, "Q_TagsNFeExportacao", SQLTagsNFeExportacao);
  Q_ObsCont = Consulta(this, "Q_ObsCont", SQLObsCont);
  Q_TagsNFeItem = Consulta(this, "Q_TagsNFeItem", SQLTagsNFeItem);
  Q_TagsNFeItemDI = Consulta(this, "Q_TagsNFeItemDI", SQLTagsNFeItemDI);
  Q_TagsNFeItemDIAdicoes = Consulta(this, "Q_TagsNFeItemDIAdicoes", SQLTagsNFeItemDIAdicoes);
  Q_TagsNFeItemCredPresumido = Consulta(this, "Q_TagsNFeItemCredPresumido", SQLTagsNFeItemCredPresumido);
  Q_TagsNFeAutorizaXML = Consulta(this, "Q_TagsNFeAutorizaXML", SQLTagsNFeAutorizaXML);
  Q_TagsNFeItemExportacao = Consulta(this, "Q_TagsNFeItemExportacao", SQLTagsNFeItemExportacao);
  Q_DetExportIndireta = Consulta(this, "Q_DetExportIndireta", SQLDetExportIndireta);
  Q_buscaDrawBack = Consulta(this, "Q_buscaDrawBack", SQLBuscaDrawBack);
  Q_TagsNFeItemIndicadorOrigemCombustivel =
      Consulta(this, "Q_TagsNFeItemIndicadorOrigemCombustivel", SQLOrigemCombustivel);
  Q_TagsNFePagamentoCartao = Consulta(this, "Q_TagsNFePagamentoCartao", SQLPagamentoCartao);
  Q_Parte_YB = Consulta(this, "Q_Parte_YB", SQLParteYB);
  Q_ParteNFe = Consulta(this, "Q_ParteNFe", SQLParteNFe);
  criarConsultasCancelamento();
}

// Every TX2 writer's "field=value" lines: the value's lines joined, the last column (the
// row's id) left out.
void TF_eDoc_Nativo::incluirCamposTX2(QStringList &tx2, TDataSet *q) {
  // The last column is dropped by position, not by name, so a query that ends with a real field
  // would lose it without any error. Only the dataset's current row is written; moving through the
  // rows is up to the caller.
  const int campos = q->FieldCount() - 1;
  for (int i = 0; i < campos; ++i) {
    TField *f = q->Fields(i);
    // A null leaves no line at all, not an empty one, which is how the queries switch a field off.
    // Oracle treats an empty string as null, so empty texts are left out too.
    if (f->IsNull()) continue;
    // In the TX2 one line is one field, so a line break kept inside a value would make the rest of
    // it read as another line.
    const QString valor = JuntaLinhas(f->AsString());
    QString linha;
    linha.reserve(f->FieldName().size() + 1 + valor.size());
    linha.append(f->FieldName()).append(u'=').append(valor);
    tx2 << linha;
  }
}

// Reduces the label to its first letter in upper case, so a label starting with "homo" gives H. An
// empty label gives P, which the queries treat as production because they test only for H.
QString TF_eDoc_Nativo::retornaLetraAmbiente() const {
  const QString rotulo = lblAmbiente->Caption().trimmed();
  return rotulo.isEmpty() ? "P" : rotulo.left(1).toUpper();
}

// Falls back to 55 when the note has no model set: the join then finds no row, and Valor returns
// null.
QString TF_eDoc_Nativo::retornaModeloDocumentoNota(double idNota) {
  const QVariant modelo = Valor(
      "select m.codigo from kovra_nfe.nota_fiscal nf, kovra_fis.modelo_documento_efd m"
      " where m.id_modelo_documento_efd = nf.id_modelo_documento_efd and nf.id_nota_fiscal = :id_nota",
      [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); });
  return modelo.isNull() || modelo.toString().isEmpty() ? QString("55") : modelo.toString();
}

// A note that does not exist or has no type comes back as 0, the same as a note whose type is 0.
double TF_eDoc_Nativo::retornaTipoDocumentoNFe(double idNota) {
  return Valor("select tipo_documento from kovra_nfe.nota_fiscal where id_nota_fiscal = :id_nota",
               [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); })
      .toDouble();
}

// A company without a parameter row counts as 0, and the group goes out only when the result is
// exactly 1.
int TF_eDoc_Nativo::retornaEnviaGrupoCredPresumido(double empresa) {
  return Valor("select nvl(envia_grupo_cred_presumido_xml, 0) from kovra_fis.parametro_livros"
               " where codigo_empresa = :empresa",
               [&](TQuery &q) { q.ParamByName("empresa")->SetAsFloat(empresa); })
      .toInt();
}

QString TF_eDoc_Nativo::hashCSRT(double empresa, const QString &chave) { return HashCSRT(empresa, chave); }

// Asks the database from which date a technical note applies to the company, model and
// environment. Without a date the result is an invalid QDateTime, so test isValid before comparing
// it; the SQL texts above handle the same case on their own.
QDateTime TF_eDoc_Nativo::retornaDataVigenciaNotaTecnica(const QString &nota, const QString &modelo,
                                                         const QString &ambiente, double versao, double empresa) {
  const QVariant data = Valor(
      "SELECT kovra_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE)"
      " AS DATA_VIGENCIA FROM DUAL",
      [&](TQuery &q) {
        q.ParamByName("CODTECNICO")->SetAsString(nota);
        q.ParamByName("EMPRESA")->SetAsFloat(empresa);
        q.ParamByName("MODELO_DOCUMENTO")->SetAsString(modelo);
        q.ParamByName("VERSAO")->SetAsFloat(versao);
        q.ParamByName("AMBIENTE")->SetAsString(ambiente);
      });
  return data.toDateTime();
}

// The closing log line is reached only when the check returns normally. An exception from it
// leaves through gerarTX2NFe before any field of the note is written.
void TF_eDoc_Nativo::validarCategoriaNotaEntrada(double idNota) {
  exibirLog("Validando Categoria da Nota de Entrada", clBlack);
  VerificaCategoriaNotaEntrada(idNota);
  exibirLog("Categoria da Nota de Entrada Validada!!", clBlack);
}

// Both ends of the range are accepted: for a natural person 920 and 969 pass, while 919 and 970
// throw. For other issuers any series passes.
void TF_eDoc_Nativo::validaSeriePessoaFisica(int serie, bool pessoaFisica) {
  if (pessoaFisica && (serie < 920 || serie > 969))
    throw Exception("Atenção! Série " + QString::number(serie) +
                    " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969");
}

// Writes the e-mail lines at the end of the TX2. The recipient's addresses take the main line; if
// there are none, the carrier's take their place. The blind copy is written only when both have
// addresses, so the carrier does not appear twice. With recipient a, b and carrier c the result is
// EmailDestinatario=a,b and EmailCCo=c.
void TF_eDoc_Nativo::incluirEmailTX2(QStringList &tx2, double idEntidadeDest, double transportadora,
                                     const QString &numero) {
  // Each SQL passed here must name its parameter chave and return a column email, since both are
  // looked up by name.
  const auto enderecos = [](const QString &sql, double chave) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(sql);
    q.ParamByName("chave")->SetAsFloat(chave);
    q.Open();
    QStringList lista;
    for (q.First(); !q.Eof(); q.Next()) lista << q.FieldByName("email")->AsString().trimmed();
    return lista;
  };
  const QStringList destinatario = enderecos(
      "select email from kovra_ven.entidade_email where tipo_mail = 'FA' and id_entidade = :chave"
      " order by id_entidade_email", idEntidadeDest);
  const QStringList transporte = enderecos(
      "select m.email from kovra_ven.entidade_email m, kovra_ven.transportadora t"
      " where m.id_entidade = t.id_entidade and m.tipo_mail = 'FA' and t.sequencial_transportadora = :chave"
      " order by m.id_entidade_email", transportadora);
  // Without any address the subject, text and attachment lines are left out as well, so the TX2
  // asks for no message.
  if (destinatario.isEmpty() && transporte.isEmpty()) return;
  tx2 << "EmailDestinatario=" + (destinatario.isEmpty() ? transporte : destinatario).join(",");
  if (!destinatario.isEmpty() && !transporte.isEmpty()) tx2 << "EmailCCo=" + transporte.join(",");
  tx2 << "Assunto=NOTA FISCAL ELETRÔNICA : " + numero << "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "
      << "AnexaPDF=1";
}

void TF_eDoc_Nativo::gerarTX2NFe(TNFe &nfe) {
  const double idNota = nfe.id_nota;
  QStringList tx2{"INCLUIR"};
  // Turns a probe into the 1 or 0 that the decodes of Q_TagsNFe compare with. Reading the first
  // field without an IsEmpty test works because these queries are aggregates.
  const auto existe = [&](TQuery *q) {
    Abre(q, "id_nota", idNota);
    return q->Fields(0)->IsNull() ? 0 : 1;
  };
  const int cst900 = existe(Q_existeCST900), cst51 = existe(Q_ExisteCST51), mono = existe(Q_ExisteCSTMonofasica);
  const QString ambiente = retornaLetraAmbiente();
  TQuery preferencia;
  preferencia.SetDatabaseName("Data_Base");
  preferencia.SQL()->SetText("select utiliza_impressao_edoc, impressora from kovra.usuario_preferencias"
                             " where id_entidade = kovra.entidade_usuario_sessao()");
  preferencia.Open();
  // The user's printer is sent only when the preference is something other than 0 or 1: with 2 the
  // name goes, while with 1, 0 or no preference row the parameter is empty and the query's trim
  // turns it into null.
  const int usaImpressao = preferencia.IsEmpty() ? 0 : preferencia.FieldByName("utiliza_impressao_edoc")->AsInteger();
  const QString impressora = !preferencia.IsEmpty() && usaImpressao != 0 && usaImpressao != 1
                                 ? preferencia.FieldByName("impressora")->AsString()
                                 : QString();

  // The recipient and carrier ids are kept for the e-mail lines at the end; a missing one is read
  // as 0.
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText("select chave_acesso, codigo_empresa, nvl(id_entidade_dest, 0) id_entidade_dest,"
                      " nvl(sequencial_transportadora, 0) sequencial_transportadora"
                      " from kovra_nfe.nota_fiscal where id_nota_fiscal = :id");
  nota.ParamByName("id")->SetAsFloat(idNota);
  nota.Open();
  const double empresa = nota.FieldByName("codigo_empresa")->AsFloat();
  Q_TagsNFe->Close();
  Q_TagsNFe->ParamByName("id_nota")->SetAsFloat(idNota);
  Q_TagsNFe->ParamByName("existeCST900")->SetAsInteger(cst900);
  Q_TagsNFe->ParamByName("existeCST51")->SetAsInteger(cst51);
  Q_TagsNFe->ParamByName("existeCSTMonofasica")->SetAsInteger(mono);
  Q_TagsNFe->ParamByName("impressora_edoc")->SetAsString(impressora);
  // When the sales parameters are closed or empty the flag is 0, which sends the carrier's data.
  Q_TagsNFe->ParamByName("NAO_ENVIA_TRANSP")->SetAsInteger(
      Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty()
          ? Q_ParametrosVendas->FieldByName("NAO_ENVIAR_TRANSP_OP_INTERMUN")->AsInteger()
          : 0);
  Q_TagsNFe->ParamByName("AMBIENTE")->SetAsString(ambiente);
  // The hash is computed from the key stored in nota_fiscal, not from the view's id, so the key
  // has to be on the note's row before this runs.
  Q_TagsNFe->ParamByName("hashCSRT")->SetAsString(hashCSRT(empresa, nota.FieldByName("chave_acesso")->AsString()));
  Q_TagsNFe->Open();
  // The id is the word NFe followed by the 44 digits of the key, so the first three characters are
  // skipped. An id holding nothing but the prefix gives an empty key and is refused below.
  const QString chave = Q_TagsNFe->FieldByName("id_a03")->AsString().mid(3, 44).trimmed();
  if (Q_TagsNFe->IsEmpty() || chave.isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  nfe.chave_acesso = chave;
  // Copied now because Q_TagsNFe is closed before the e-mail lines, which need the number, are
  // written.
  const QString numero = Q_TagsNFe->FieldByName("nnf_b08")->AsString();
  // tpNF 0 is an entry note. This check and the series check come before the first field is
  // written, so a refused note does not get a partial text.
  if (Q_TagsNFe->FieldByName("tpnf_b11")->AsInteger() == 0) validarCategoriaNotaEntrada(idNota);
  // Closed or empty sales parameters count as an issuer that is not a natural person, and the
  // series is then not restricted.
  validaSeriePessoaFisica(Q_TagsNFe->FieldByName("serie_b07")->AsInteger(),
                          Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty() &&
                              Q_ParametrosVendas->FieldByName("TIPO_PESSOA")->AsString() == "F");
  incluirCamposTX2(tx2, Q_TagsNFe);

  // A key is referenced once, whichever query finds it first; ECF references carry none.
  LimpaClausulaIn(33);
  // The queries have to be opened one after another, each after the keys of the earlier ones are
  // in list 33, since its filter reads the list on opening. Opening them all beforehand would let
  // the same key through under two origins.
  for (TQuery *ref : Q_TagsNFeRef) {
    Abre(ref, "id_nota", idNota);
    for (ref->First(); !ref->Eof(); ref->Next()) {
      tx2 << "INCLUIRPARTE=Nref";
      incluirCamposTX2(tx2, ref);
      tx2 << "SALVARPARTE=Nref";
      // The position test must stay before FieldByName, which throws on a column that does not
      // exist, as is the case in the ECF query. A producer's note without a key is written but
      // adds nothing to the list.
      if (ref != Q_TagsNFeRef[5] && !ref->FieldByName("refnfe_ba02")->IsNull())
        InsereClausulaIn(33, ref->FieldByName("refnfe_ba02")->AsString());
    }
    ref->Close();
  }
  // Emptied again so that this note's keys do not stay behind. If the loop is left by an
  // exception, the clearing before it does the same job on the next run.
  LimpaClausulaIn(33);

  Q_TagsNFeFatura->Close();
  Q_TagsNFeFatura->ParamByName("id_nota")->SetAsFloat(idNota);
  // Without open parameters the environment is 2, the same default the query gives a company that
  // has none set.
  Q_TagsNFeFatura->ParamByName("ambiente")->SetAsFloat(
      Q_Parametros->Active() && !Q_Parametros->IsEmpty() ? Q_Parametros->FieldByName("identificacao_ambiente_nfe")->AsFloat()
                                                          : 2);
  Q_TagsNFeFatura->Open();
  // The bill and each installment get a billing group of their own, so a note with two
  // installments writes three groups, the bill first. Without a bill row the installments are not
  // even looked up.
  if (!Q_TagsNFeFatura->IsEmpty()) {
    tx2 << "INCLUIRCOBRANCA";
    incluirCamposTX2(tx2, Q_TagsNFeFatura);
    tx2 << "SALVARCOBRANCA";
    Abre(Q_TagsNFeDuplicatas, "id_nota", idNota);
    for (Q_TagsNFeDuplicatas->First(); !Q_TagsNFeDuplicatas->Eof(); Q_TagsNFeDuplicatas->Next()) {
      tx2 << "INCLUIRCOBRANCA";
      incluirCamposTX2(tx2, Q_TagsNFeDuplicatas);
      tx2 << "SALVARCOBRANCA";
    }
  }
  // These fields belong to the note itself and go without part markers around them; an empty query
  // adds nothing.
  for (TQuery *q : {Q_TagsNFeExportacao, Q_ObsCont}) {
    Abre(q, "id_nota", idNota);
    if (!q->IsEmpty()) incluirCamposTX2(tx2, q);
  }
  incluiParteAutXML(tx2, idNota);
  Q_TagsNFe->Close();

  incluirItensTX2(tx2, idNota, retornaModeloDocumentoNota(idNota));
  // Must come after the note's fields, because it searches the lines already written for the
  // intermediary indicator.
  incluiPartesPagamento(tx2, idNota);
  incluirEmailTX2(tx2, nota.FieldByName("id_entidade_dest")->AsFloat(),
                  nota.FieldByName("sequencial_transportadora")->AsFloat(), numero);
  tx2 << "SALVAR";
  // Set before the database copy is attempted, so the caller has the full text even when storing
  // it fails.
  nfe.NFe = tx2;
  // An EAbort is passed on so that a cancelled operation still stops the send. Its handler comes
  // first because the first one that matches wins, and the general one below swallows what it
  // catches.
  try {
    gravarTX2NFe(nfe);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    // the stored text is a copy for support; the send goes on without it
  }
}

// Binds the item query and hands it to IncluiItensTX2 together with the queries and callbacks for
// the groups inside an item. The company is read from the note because it decides on the presumed
// credit group and is also a filter of the item query: with a wrong one no item would come back.
void TF_eDoc_Nativo::incluirItensTX2(QStringList &tx2, double idNota, const QString &modelo) {
  const double empresa = Valor("select codigo_empresa from kovra_nfe.nota_fiscal where id_nota_fiscal = :id",
                               [&](TQuery &q) { q.ParamByName("id")->SetAsFloat(idNota); })
                             .toDouble();
  const bool credPresumido = retornaEnviaGrupoCredPresumido(empresa) == 1;
  Q_TagsNFeItem->Close();
  Q_TagsNFeItem->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_TagsNFeItem->ParamByName("MODELO_DOC")->SetAsString(modelo);
  Q_TagsNFeItem->ParamByName("AMBIENTE")->SetAsString(retornaLetraAmbiente());
  Q_TagsNFeItem->ParamByName("EMPRESA")->SetAsFloat(empresa);
  Q_TagsNFeItem->Open();
  // The callbacks capture local variables by reference, so they are valid only while this call
  // runs and must not be kept for later use.
  IncluiItensTX2(tx2, {Q_TagsNFeItem, "id_item_nota_fiscal", Q_TagsNFeItemDI, Q_TagsNFeItemDIAdicoes,
                       Q_TagsNFeItemCredPresumido, [this](QStringList &l, TDataSet *q) { incluirCamposTX2(l, q); },
                       [&](double idItem) {
                         // The query is opened only when the company sends the group. The returned
                         // flag tells the item writer so, since otherwise the query may be closed
                         // or still hold rows of another item.
                         if (credPresumido) Abre(Q_TagsNFeItemCredPresumido, "id_item_nota", idItem);
                         return credPresumido;
                       },
                       [this](QStringList &l, double idItem) {
                         incluiCamposExportacaoItem(l, idItem);
                         incluiParteDetExport(l, idItem);
                         incluiParteOrigemCombustivel(l, idItem);
                       }});
}

// Each authorised person or company gets a part of its own; with no rows, nothing is written.
void TF_eDoc_Nativo::incluiParteAutXML(QStringList &tx2, double idNota) {
  Abre(Q_TagsNFeAutorizaXML, "id_nota", idNota);
  for (Q_TagsNFeAutorizaXML->First(); !Q_TagsNFeAutorizaXML->Eof(); Q_TagsNFeAutorizaXML->Next()) {
    tx2 << "INCLUIRPARTE=AUTXML";
    incluirCamposTX2(tx2, Q_TagsNFeAutorizaXML);
    tx2 << "SALVARPARTE=AUTXML";
  }
  Q_TagsNFeAutorizaXML->Close();
}

// The field writer is passed by its bare name here and in the two methods below, which works only
// as long as incluirCamposTX2 is static. Giving it access to the object's members would mean
// wrapping it in a lambda, as incluirItensTX2 does.
void TF_eDoc_Nativo::incluiCamposExportacaoItem(QStringList &tx2, double idItem) {
  IncluiExportacaoItemTX2(tx2, idItem, Q_TagsNFeItemExportacao, incluirCamposTX2);
}

// Takes two queries: the one that looks up the item's drawback number and the one with the rows
// marked as indirect export.
void TF_eDoc_Nativo::incluiParteDetExport(QStringList &tx2, double idItem) {
  IncluiDetExportItemTX2(tx2, idItem, Q_buscaDrawBack, Q_DetExportIndireta, incluirCamposTX2);
}

void TF_eDoc_Nativo::incluiParteOrigemCombustivel(QStringList &tx2, double idItem) {
  IncluiOrigemCombustivelItemTX2(tx2, idItem, Q_TagsNFeItemIndicadorOrigemCombustivel, incluirCamposTX2);
}

// Gathers what the payment groups depend on and leaves the choice of groups to GruposPagamentoNFe.
// The intermediary indicator is taken from the text already written, not from the database, so the
// payments agree with what the TX2 says.
void TF_eDoc_Nativo::incluiPartesPagamento(QStringList &tx2, double idNota) {
  int linhaIntermed = -1;
  // The names are compared without regard to case because incluirCamposTX2 writes them as the
  // dataset reports them. With no such line the index stays at -1.
  for (int i = 0; i < tx2.size(); ++i)
    if (tx2[i].section('=', 0, 0).compare("indIntermed_B25c", Qt::CaseInsensitive) == 0) linhaIntermed = i;
  // Everything after the first equals sign is the value: indIntermed_B25c=1 gives 1. A missing
  // line or any other value counts as 0, and then Q_Parte_YB returns no row.
  QString enviou = linhaIntermed >= 0 && tx2[linhaIntermed].section('=', 1).trimmed() == "1" ? "1" : "0";
  const QString ambiente = retornaLetraAmbiente();
  const QString textoAmbiente = lblAmbiente->Caption().trimmed();
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  // The outer joins keep the note's row when it has no exit record, order or order category; the
  // intermediary's data is then null. With plain joins such a note would return nothing, and its
  // company would be lost for the payment queries as well.
  nota.SQL()->SetText(
      "select nf.codigo_empresa, nvl(m.codigo, '55') modelo, nf.tipo_documento, c.cnpj_intermediador,"
      " c.identificacao_perfil"
      " from kovra_nfe.nota_fiscal nf, kovra_fis.modelo_documento_efd m, kovra_mat.nota_saida ns, kovra_ven.pedido pe,"
      " kovra_ven.categoria_pedido c"
      " where m.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd and ns.id_nota_fiscal(+) = nf.id_nota_fiscal"
      " and pe.sequencial_pedido(+) = ns.sequencial_pedido and c.sequencial_categoria_pedido(+) = pe.sequencial_categoria_pedido"
      " and nf.id_nota_fiscal = :id_nota");
  nota.ParamByName("id_nota")->SetAsFloat(idNota);
  nota.Open();
  const double empresa = nota.FieldByName("codigo_empresa")->AsFloat();
  const QString modelo = nota.FieldByName("modelo")->AsString();
  const QString cnpjIntermed = nota.FieldByName("cnpj_intermediador")->AsString();
  const QString perfil = nota.FieldByName("identificacao_perfil")->AsString();
  const bool saida = nota.FieldByName("tipo_documento")->AsInteger() == 1;
  TPagamentosNFe pagamentos{Q_TagsNFePagamentoCartao, Q_ParteNFe, Q_Parte_YB};
  // Serves the card query and the general one, which share these parameters. The name of the
  // note's parameter comes from the caller. Values are captured by reference, so each opening
  // binds what enviou holds at that moment.
  pagamentos.abre = [&](TQuery *q, const QString &campoNota) {
    q->Close();
    q->ParamByName(campoNota)->SetAsFloat(idNota);
    q->ParamByName("ENVIOU_B25C")->SetAsString(enviou);
    q->ParamByName("CNPJ_INTERMED")->SetAsString(cnpjIntermed);
    q->ParamByName("EMPRESA")->SetAsFloat(empresa);
    q->ParamByName("MODELO_DOC")->SetAsString(modelo);
    q->ParamByName("AMBIENTE")->SetAsString(ambiente);
    q->Open();
  };
  // Q_Parte_YB has an opener of its own because it has no note, company, model or environment
  // parameter but does need the intermediary's profile.
  pagamentos.abreIntermediador = [&] {
    Q_Parte_YB->Close();
    Q_Parte_YB->ParamByName("ENVIOU_B25C")->SetAsString(enviou);
    Q_Parte_YB->ParamByName("CNPJ_INTERMED")->SetAsString(cnpjIntermed);
    Q_Parte_YB->ParamByName("ID_PERFIL")->SetAsString(perfil);
    Q_Parte_YB->Open();
  };
  pagamentos.campos = [this](QStringList &linhas, TQuery *q) { incluirCamposTX2(linhas, q); };
  // Called with the reason when the payments are refused: it shows the message in red after a
  // blank line and then calls setarSituacaoNFeDigitacao for this note.
  pagamentos.recusa = [&](const QString &aviso) {
    exibirLog("", clBlack);
    exibirLog(aviso, clRed);
    setarSituacaoNFeDigitacao(idNota);
  };
  // This may be an invalid date when the database has none for technical note 2020.006.
  pagamentos.vigencia = retornaDataVigenciaNotaTecnica("2020.006", modelo, ambiente, 1, empresa);
  // This is the whole text of the label, whereas the queries above are bound to its first letter.
  pagamentos.ambiente = textoAmbiente;
  pagamentos.saida = saida;
  // An index into tx2, valid only while no line is inserted or removed before it; lines appended
  // at the end do not disturb it.
  pagamentos.linhaIntermed = linhaIntermed;
  GruposPagamentoNFe(tx2, enviou, pagamentos);
}

// Replaces the TX2 stored with the note by the current text, its lines joined with CR LF. An id
// that matches no note updates nothing and raises no error. Failures are left to gerarTX2NFe,
// which decides which of them stop the send.
void TF_eDoc_Nativo::gravarTX2NFe(const TNFe &nfe) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("update kovra_nfe.nota_fiscal set arquivo_tx2 = :tx2 where id_nota_fiscal = :id_nota");
  q.ParamByName("tx2")->SetAsString(nfe.NFe.join("\r\n"));
  q.ParamByName("id_nota")->SetAsFloat(nfe.id_nota);
  q.ExecSQL();
}
