/*
 * Builds the Oracle statements that read a manifest for its TX2 text, each column alias ending in
 * a field number. The header statement gives one row; SQLMunDescargaMDFe then gives the
 * municipality codes that the four document statements take one at a time. The insurance works the
 * same way, as each id_mdfe_seguro feeds the endorsements. The document statements share their
 * joins and filter through De and Onde.
 */
#include "U_eDoc_DocumentosMDFe.h"

namespace {

QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

// The aliases d and m are used by all the document statements. De and Onde must stay above those
// statements, because the strings are built at start-up in the order they are defined here.
const QString De =
    " from kovra_fis.mdfe_documento d join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id";
// Ends open on purpose: each statement adds its kind (1 CT-e, 2 CT, 3 NF-e, 4 NF), the same codes
// the header statement counts.
const QString Onde =
    " where d.id_mdfe = :id_mdfe and m.codigo_municipio_ibge = :codigo_municipio_ibge and d.modelo_tipo = ";

}  // namespace

// Both arguments are pasted into the SQL as they come, so a literal must bring its own quotes. The
// company and its parameters are inner joins: without either row the manifest gives no header. The
// fiscal classification is a left join, so its absence only leaves NCM_203 null.
QString SQLTagsMDFe(const QString &tpAmb, const QString &verProc) {
  // The count subquery has no group by and so always gives one row, which keeps the header of a
  // manifest without documents. Zero counts turn into null: three NF-e and nothing else give
  // qNFe_71 "3" and the other three null. The weight has 0.0001 added before formatting, so 1500
  // gives "1500.0001" and 0 gives "0.0001". The number and check digit are cut from the access
  // key, positions 36 to 43 and 44.
  return "select '3.00' versao_2, 'MDFe' || v.chave_acesso id_3,"
         " lpad(to_char(kovra_nfe.codigo_uf(e.uf)), 2, '0') cUF_5, " + tpAmb + " tpAmb_6,"
         " to_char(v.tipo_emitente) tpEmit_7,"
         " case v.tipo_transportador when 'ETC' then '1' when 'TAC' then '2' when 'CTC' then '3' end tpTransp_20,"
         " lpad(to_char(nvl(v.modelo, 58)), 2, '0') mod_8, to_char(v.serie) serie_9, to_char(v.numero_mdfe) nMDF_10,"
         " substr(v.chave_acesso, 36, 8) cMDF_11, substr(v.chave_acesso, 44, 1) cDV_12, to_char(v.modal) modal_13,"
         " to_char(v.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS') || to_char(current_timestamp, 'TZH:TZM') dhEmi_14,"
         " to_char(v.forma_emissao) tpEmis_15, '0' procEmi_16, " + verProc + " verProc_17,"
         " v.uf_inicio UFIni_18, v.uf_fim UFFim_19,"
         " kovra.so_numero(e.cnpj) CNPJ_26, kovra.so_numero(e.inscricao_estadual) IE_27, e.razao_social xNome_28,"
         " e.nome_fantasia xFant_29, e.logradouro xLgr_31, nvl(e.numero_endereco, 'SN') nro_32,"
         " e.bairro xBairro_34, lpad(to_char(e.codigo_municipio), 7, '0') cMun_35, e.cidade xMun_36,"
         " kovra.so_numero(e.cep) CEP_37, e.uf UF_38, kovra.so_numero(e.fone) fone_39, e.email_financeiro email_40,"
         " v.processo_emissao_versao versaoModal_42,"
         " nullif(to_char(d.qcte), '0') qCTe_69, nullif(to_char(d.qct), '0') qCT_70,"
         " nullif(to_char(d.qnfe), '0') qNFe_71, nullif(to_char(d.qnf), '0') qNF_72, " +
         Valor("v.valor_total") + " vCarga_73, v.codigo_unidade cUnid_74,"
         " to_char(v.peso_total + 0.0001, 'FM9999999999990.0000') qCarga_75,"
         " v.informacoes_fisco infAdFisco_79, v.informacao_complementar infCpl_80,"
         " lpad(to_char(v.tipo_carga), 2, '0') tpCarga_200, v.produto_predominante xProd_201, v.codigo_ean cEAN_202,"
         " kovra.so_numero(cf.codigo_ncm) NCM_203, kovra.so_numero(v.cep_carregamento) CEP_204,"
         " kovra.so_numero(v.cep_descarregamento) CEP_207,"
         " p.cnpj_resp_tecnico CNPJ_179, p.contato_resp_tecnico XCONTATO_180, p.email_resp_tecnico EMAIL_181,"
         " p.fone_resp_tecnico FONE_182,"
         // the authority's identifier of the responsible's code is two digits
         " case when nvl(p.envia_hash_resp_tecnico, 0) = 1 then lpad(to_char(p.id_csrt_resp_tecnico), 2, '0') end idCSRT_183,"
         " case when nvl(p.envia_hash_resp_tecnico, 0) = 1 then nullif(trim(:hashCSRT), '') end hashCSRT_184,"
         " v.id_mdfe"
         " from kovra_fis.v_mdfe v"
         " join kovra_fis.empresa e on e.codigo_empresa = v.codigo_empresa"
         " join kovra_nfe.parametros p on p.codigo_empresa = v.codigo_empresa"
         " left join kovra_fis.classificacao_fiscal cf on cf.id_classificacao_fiscal = v.codigo_classificacao_fiscal"
         " cross join (select count(case when modelo_tipo = 1 then 1 end) qcte, count(case when modelo_tipo = 2 then 1 end) qct,"
         "  count(case when modelo_tipo = 3 then 1 end) qnfe, count(case when modelo_tipo = 4 then 1 end) qnf"
         "  from kovra_fis.mdfe_documento where id_mdfe = :id_mdfe) d"
         " where v.id_mdfe = :id_mdfe";
}

// City records sharing an IBGE code fall into one group, and the document statements filter by
// that same code, so they find the documents of all those records. The padded code is for the
// text; the raw one in the last column is for the parameter.
const char *const SQLMunDescargaMDFe =
    "select lpad(to_char(m.codigo_municipio_ibge), 7, '0') cMunDescarga_46, max(m.descricao) xMunDescarga_47,"
    " m.codigo_municipio_ibge"
    " from kovra_fis.mdfe_documento d join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id"
    " where d.id_mdfe = :id_mdfe group by m.codigo_municipio_ibge order by m.codigo_municipio_ibge";

// The key of the linked CT-e wins over the one on the document row; the left join keeps documents
// that have no linked CT-e.
const QString SQLInfCTeMDFe = "select nvl(c.chave_acesso, d.chave_acesso) chCTe_49, d.id_mdfe_documento" + De +
                              " left join kovra_fis.cte c on c.id_cte = d.id_cte" + Onde + "1 order by d.id_mdfe_documento";
const QString SQLInfCTMDFe = "select to_char(d.numero) nCT_52, to_char(d.serie) serie_53,"
                             " to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_55, " + Valor("d.valor") +
                             " vCarga_56, d.id_mdfe_documento" + De + Onde + "2 order by d.id_mdfe_documento";
// The key follows the same rule as the CT-e's. SegCodBarra_59 is filled only for a linked note
// with forma_emissao 5; for other notes, or none linked, it is null.
const QString SQLInfNFeMDFe =
    "select nvl(n.chave_acesso, d.chave_acesso) chNFe_58, case when n.forma_emissao = 5 then"
    " kovra_nfe.chave_acesso_contingencia(n.id_nota_fiscal) end SegCodBarra_59, d.id_mdfe_documento" + De +
    " left join kovra_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal" + Onde + "3 order by d.id_mdfe_documento";
const QString SQLInfNFMDFe = "select kovra.so_numero(d.cnpj) CNPJ_61, nvl(d.uf, m.uf) UF_62, to_char(d.numero) nNF_63,"
                             " to_char(d.serie) serie_64, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_65, " +
                             Valor("d.valor") + " vNF_66, d.pin PIN_67, d.id_mdfe_documento" + De + Onde +
                             "4 order by d.id_mdfe_documento";

// Other values of responsavel_seguro pass unchanged. The last column, id_mdfe_seguro, is the
// parameter of the endorsement statement.
const char *const SQLSeguroMDFe =
    "select to_char(case responsavel_seguro when 4 then 1 when 5 then 2 else responsavel_seguro end) respSeg_153,"
    " kovra.so_numero(cnpj_responsavel) CNPJ_154, nome_seguradora xSeg_156, kovra.so_numero(cnpj_seguradora) CNPJ_157,"
    " numero_apolice nApol_158, id_mdfe_seguro from kovra_fis.mdfe_seguro where id_mdfe = :id_mdfe order by id_mdfe_seguro";
// Oracle treats an empty string as null, so the trim test drops numbers made only of spaces as
// well as missing ones.
const char *const SQLAverbacaoMDFe =
    "select numero_averbacao nAver_159, id_mdfe_seguro_averbacao from kovra_fis.mdfe_seguro_averbacao"
    " where id_mdfe_seguro = :id_mdfe_seguro and trim(numero_averbacao) is not null order by id_mdfe_seguro_averbacao";
