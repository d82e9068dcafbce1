// The CT-e side of the component manager: the TX2 text of a CT-e, header and groups, from
// the CT-e view. Layouts 3.00 and 4.00 have their own rules; any other version is
// written as 2.00, which the engine refuses by name.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_CTeComum.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_CopiaTX2.h"
#include "spdNFe.h"

#include <functional>

// Also the document manager's (declared with its text's main block).
QString SQLCiotEValesObs(const QString &condicao) {
  // Each half reads one source: the registered CIOT and the toll vouchers. The condition is pasted
  // into both, so it must start with " and " and may only use the alias c, which both define. A
  // blank CIOT gives no row. The coalesce calls keep one missing voucher part from turning the
  // whole concatenated text null. A value of 1234.5 ends the text as " VALOR 1234,50". The CIOT
  // carries id 0, so ordering by the third column puts it before the vouchers.
  return "select 'CIOT' xCampo_89, trim(c.registro_ciot) xTexto_90, 0 id from kovra_fis.cte c"
         " where c.id_cte = :id_cte and nullif(trim(c.registro_ciot), '') is not null" + condicao +
         " union all select 'VALE-PEDAGIO', 'FORNECEDORA ' || coalesce(kovra.formata_cnpj(p.cnpj_fornecedor), '') ||"
         " ' COMPROVANTE ' || coalesce(trim(p.numero_comprovante), '') ||"
         " coalesce(case when nullif(trim(p.cnpj_pagamento), '') is not null"
         " then ' RESPONSAVEL ' || kovra.formata_cnpj(p.cnpj_pagamento) end, '') ||"
         " coalesce(case when p.valor is not null then ' VALOR ' || replace(to_char(p.valor, 'FM999999990.00'), '.', ',')"
         " end, ''), p.id_cte_vale_pedagio"
         " from kovra_fis.cte_vale_pedagio p join kovra_fis.cte c on c.id_cte = p.id_cte where c.id_cte = :id_cte" +
         condicao + " order by 3";
}

namespace {

// The CT-e with its layout version (v.versao) and its five parties, p0 the issuer.
const char *const OrigemCTe =
    " from (select c.*, case c.versao_modal when '3.00' then '3.00' when '4.00' then '4.00' else '2.00' end versao"
    " from kovra_fis.v_cte c where c.id_cte = :id_cte) v"
    " join kovra_fis.empresa e on e.codigo_empresa = v.codigo_empresa"
    " left join kovra_mat.estado es on es.uf = e.uf"
    " left join kovra_nfe.parametros p on p.codigo_empresa = v.codigo_empresa"
    " left join kovra_fis.v_cte_parte rem on rem.id_entidade = v.remetente_id_entidade"
    " left join kovra_fis.v_cte_parte exp on exp.id_entidade = v.expedidor_id_entidade"
    " left join kovra_fis.v_cte_parte rec on rec.id_entidade = v.recebedor_id_entidade"
    " left join kovra_fis.v_cte_parte des on des.id_entidade = v.destinatario_id_entidade"
    " left join kovra_fis.v_cte_parte tom on tom.id_entidade = v.tomador_id_entidade"
    " left join kovra_fis.v_cte_parte pag on pag.id_entidade = v.id_entidade_email"
    " left join kovra_fis.cte sub on sub.id_cte = v.id_cte_substituido";

// A party's name in the header: in homologation the fixed text up to 3.00, the sender's
// name from 4.00 on.
QString Nome(const QString &parte) {
  // The result is an SQL expression with no alias, so the caller adds one. Outside production
  // every party gets the same name, whichever alias is passed: under 4.00 that is rem.xnome, which
  // is null when the CT-e has no sender. The query that uses it must therefore join rem and bind
  // :tipo_ambiente, even for another party.
  return "case when :tipo_ambiente <> 1 then decode(v.versao, '4.00', rem.xnome,"
         " 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL') else " + parte + ".xnome end";
}

// A party's group: its fields, each only when the party exists; the name of a dispatcher or
// receiver only with its CNPJ or CPF.
QString Parte(const QString &p, const QStringList &campos) {
  QStringList r;
  for (const QString &campo : campos) {
    // The part before the underscore, in lower case, is also the column name in v_cte_parte, so
    // one string gives both source and alias. For "des", "cMun_210" becomes "case when
    // des.id_entidade is not null then des.cmun end cMun_210". A field whose view column has
    // another name cannot go through this list.
    const QString coluna = campo.section('_', 0, 0).toLower();
    // Only the name depends on the environment; the other fields are read straight from the
    // party's alias.
    const QString origem = coluna == "xnome" ? Nome(p) : p + "." + coluna;
    r << "case when " + p + ".id_entidade is not null then " + origem + " end " + campo;
  }
  return r.join(", ");
}

QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

// Builds the select for the single header row. Conditions sit inside the columns rather than in
// the where clause: a field that does not apply comes back null while the row keeps the same
// columns for every version and type. It expects :id_cte, :tipo_ambiente and :hashCSRT to be
// bound.
QString SQLTagsCTe() {
  // Guards the cargo, invoice and RNTRC fields, which stay null for types 1 and 2. It uses the
  // alias v; the group queries have a variable of the same name written for the alias c, and the
  // two cannot be swapped.
  const QString normalOuSub = "v.tipo_cte in (0, 3)";
  // An unfinished case: each use must add its own condition, a value and the closing "end". With
  // icms_simples_nacional = 1 all these columns are null and only indSN_635 is filled. Otherwise
  // the CST picks one set: CST 20 fills cst_613 to vICMS_617. CST 90 is split by where the service
  // starts: in the issuer's state it fills 624 to 628, in another state 630 to 634.
  const QString icms = "case when nvl(v.icms_simples_nacional, 0) <> 1 and ";
  // The numbers keep repeated names apart, such as xNome_97 for the issuer and xNome_115 for the
  // sender. Parts of the 44-digit access key are cut by position: characters 36 to 43 are cCT_6
  // and character 44 is the check digit cDV_16. A tomador_papel from 0 to 3 fills only toma_36,
  // since the payer is one of the parties already listed; 4 fills toma_38 and the whole tom block.
  // indIEToma_1406 is read from pag, the entity in id_entidade_email, not from tom.
  QStringList c{
      "decode(v.versao, '2.00', '2.00', v.versao_modal) versao_2",
      "'CTe' || v.chave_acesso id_3",
      "lpad(to_char(kovra_nfe.codigo_uf(e.uf)), 2, '0') cUF_5",
      "substr(v.chave_acesso, 36, 8) cCT_6",
      "v.cfop CFOP_7",
      "v.natureza_operacao natOp_8",
      "'57' mod_10",
      "to_char(v.serie) serie_11",
      "to_char(v.numero_documento) nCT_12",
      "to_char(v.data_emissao, 'YYYY-MM-DD\"T\"HH24:MI:SS') || decode(v.versao, '2.00', '', nvl(es.fuso_horario, '-03:00')) dhEmi_13",
      "'1' tpImp_14",
      "to_char(v.forma_emissao) tpEmis_15",
      "substr(v.chave_acesso, 44, 1) cDV_16",
      "'' || :tipo_ambiente tpAmb_17",
      "to_char(v.tipo_cte) tpCTE_18",
      "case when v.versao = '3.00' and v.tipo_cte = 1 then v.chave_acesso_complemento end chCTE_1414",
      "'0' procEmi_19",
      "'KOVRA 1.0' verProc_20",
      "to_char(e.codigo_municipio) cMunEnv_672", "e.cidade xMunEnv_673", "e.uf UFEnv_674",
      "'01' modal_25",
      "to_char(v.tipo_servico) tpServ_26",
      "to_char(v.codigo_municipio_inicio) cMunIni_27", "v.municipio_inicio xMunIni_28", "v.uf_inicio UFIni_29",
      "to_char(v.codigo_municipio_fim) cMunFim_30", "v.municipio_fim xMunFim_31", "v.uf_fim UFFim_32",
      "to_char(v.retira) retira_33",
      "case when v.versao <> '2.00' then case when pag.ie_texto is null then '9'"
      " when upper(pag.ie_texto) = 'ISENTO' then '2' else '1' end end indIEToma_1406",
      "case when v.tomador_papel between 0 and 3 then to_char(v.tomador_papel) end toma_36",
      "case when v.tomador_papel = 4 then '4' end toma_38",
      "case when v.tomador_papel = 4 then tom.cnpj end cnpj_39",
      "case when v.tomador_papel = 4 then tom.cpf end cpf_40",
      "case when v.tomador_papel = 4 then tom.ie end IE_41",
      "case when v.tomador_papel = 4 then tom.xnome end xNome_42",
      "case when v.tomador_papel = 4 then tom.xfant end xFant_43",
      "case when v.tomador_papel = 4 then tom.fone end fone_44",
      "case when v.tomador_papel = 4 then tom.xlgr end xlgr_46",
      "case when v.tomador_papel = 4 then tom.nro end nro_47",
      "case when v.tomador_papel = 4 then tom.xcpl end xCpl_48",
      "case when v.tomador_papel = 4 then tom.xbairro end xBairro_49",
      "case when v.tomador_papel = 4 then tom.cmun end cMun_50",
      "case when v.tomador_papel = 4 then tom.xmun end xMun_51",
      "case when v.tomador_papel = 4 then tom.cep end CEP_52",
      "case when v.tomador_papel = 4 then tom.uf end UF_53",
      "case when v.tomador_papel = 4 then tom.cpais end cPais_54",
      "case when v.tomador_papel = 4 then tom.xpais end xPais_55",
      "case when v.tomador_papel = 4 then tom.email end Email_601",
      "case when v.forma_emissao <> 1 and v.contingencia_data is not null then to_char(v.contingencia_data,"
      " 'YYYY-MM-DD\"T\"HH24:MI:SS') || nvl(es.fuso_horario, '-03:00') end dhCont_602",
      "case when v.forma_emissao <> 1 then v.contingencia_justificativa end xJust_603",
      "v.observacoes_gerais xObs_87",
      "kovra.so_numero(e.cnpj) cnpj_95",
      "kovra.so_numero(e.inscricao_estadual) ie_96",
      "case when :tipo_ambiente <> 1 then decode(v.versao, '4.00', rem.xnome,"
      " 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL') else e.razao_social end xNome_97",
      "e.nome_fantasia xFant_98", "e.logradouro xLgr_100", "nvl(e.numero_endereco, 'SN') nro_101",
      "e.bairro xBairro_103", "to_char(e.codigo_municipio) cMun_104", "e.cidade xMun_105",
      "kovra.so_numero(e.cep) cep_106", "e.uf uf_107", "kovra.so_numero(e.fone) fone_110",
      "case when v.versao = '4.00' then to_char(e.crt) end CRT_1573",
      Parte("rem", {"cnpj_112", "cpf_113", "ie_114", "xNome_115", "xFant_116", "fone_117", "xLgr_119", "nro_120",
                    "xCpl_121", "xBairro_122", "cMun_123", "xMun_124", "CEP_125", "uf_126", "cPais_127", "xPais_128",
                    "email_604"}),
      Parte("exp", {"cnpj_165", "cpf_166", "ie_167", "xNome_168", "fone_169", "xLgr_171", "nro_172", "xCpl_173",
                    "xBairro_174", "cMun_175", "xMun_176", "CEP_177", "uf_178", "cPais_179", "xPais_180"}),
      Parte("rec", {"cnpj_182", "cpf_183", "ie_184", "xNome_185", "fone_186", "xLgr_188", "nro_189", "xCpl_190",
                    "xBairro_191", "cMun_192", "xMun_193", "CEP_194", "uf_195", "cPais_196", "xPais_197"}),
      Parte("des", {"cnpj_199", "cpf_200", "ie_201", "xNome_202", "fone_203", "xLgr_206", "nro_207", "xCpl_208",
                    "xBairro_209", "cMun_210", "xMun_211", "CEP_212", "uf_213", "cPais_214", "xPais_215", "email_608"}),
      Valor("v.valor_prestacao_servico_total") + " vTPrest_228",
      Valor("v.valor_receber") + " vRec_229",
      icms + "v.icms_cst = '00' then '00' end cst_609",
      icms + "v.icms_cst = '00' then " + Valor("v.icms_base") + " end vBC_610",
      icms + "v.icms_cst = '00' then " + Valor("v.icms_aliquota") + " end pICMS_611",
      icms + "v.icms_cst = '00' then " + Valor("v.icms_valor") + " end vICMS_612",
      icms + "v.icms_cst = '20' then '20' end cst_613",
      icms + "v.icms_cst = '20' then " + Valor("v.icms_reducao_base") + " end pRedBC_614",
      icms + "v.icms_cst = '20' then " + Valor("v.icms_base") + " end vBC_615",
      icms + "v.icms_cst = '20' then " + Valor("v.icms_aliquota") + " end pICMS_616",
      icms + "v.icms_cst = '20' then " + Valor("v.icms_valor") + " end vICMS_617",
      icms + "v.icms_cst in ('40', '41', '51') then v.icms_cst end cst_618",
      icms + "v.icms_cst = '60' then '60' end cst_619",
      icms + "v.icms_cst = '60' then " + Valor("v.icms_base") + " end vBCSTRet_620",
      icms + "v.icms_cst = '60' then " + Valor("v.icms_valor") + " end vICMSSTRet_621",
      icms + "v.icms_cst = '60' then " + Valor("v.icms_aliquota") + " end pICMSSTRet_622",
      icms + "v.icms_cst = '90' and v.uf_inicio = e.uf then '90' end cst_624",
      icms + "v.icms_cst = '90' and v.uf_inicio = e.uf then " + Valor("v.icms_reducao_base") + " end pRedBC_625",
      icms + "v.icms_cst = '90' and v.uf_inicio = e.uf then " + Valor("v.icms_base") + " end vBC_626",
      icms + "v.icms_cst = '90' and v.uf_inicio = e.uf then " + Valor("v.icms_aliquota") + " end pICMS_627",
      icms + "v.icms_cst = '90' and v.uf_inicio = e.uf then " + Valor("v.icms_valor") + " end vICMS_628",
      icms + "v.icms_cst = '90' and v.uf_inicio <> e.uf then '90' end cst_630",
      icms + "v.icms_cst = '90' and v.uf_inicio <> e.uf then " + Valor("v.icms_reducao_base") + " end pRedBCOutraUF_631",
      icms + "v.icms_cst = '90' and v.uf_inicio <> e.uf then " + Valor("v.icms_base") + " end vBCOutraUF_632",
      icms + "v.icms_cst = '90' and v.uf_inicio <> e.uf then " + Valor("v.icms_aliquota") + " end pICMSOutraUF_633",
      icms + "v.icms_cst = '90' and v.uf_inicio <> e.uf then " + Valor("v.icms_valor") + " end vICMSOutraUF_634",
      "case when v.icms_simples_nacional = 1 then '1' end indSN_635",
      "v.informacoes_fisco infAdFisco_267",
      "case when " + normalOuSub + " then " + Valor("v.valor_total_carga") + " end vCarga_671",
      "case when " + normalOuSub + " then v.produto_predominante end proPred_271",
      "case when " + normalOuSub + " then v.versao end versaoModal_636",
      "case when " + normalOuSub + " then to_char(v.numero_documento) end nfat_637",
      "case when " + normalOuSub + " then " + Valor("v.valor_prestacao_servico_total") + " end vOrig_638",
      "case when " + normalOuSub + " then " + Valor("v.valor_prestacao_servico_total") + " end vLiq_640",
      "case when v.tipo_cte = 3 then sub.chave_acesso end chcte_452",
      "case when v.versao = '4.00' and v.tipo_cte = 3 and (sub.tomador_papel <> v.tomador_papel"
      " or nvl(sub.tomador_id_entidade, 0) <> nvl(v.tomador_id_entidade, 0)) then '1' end indAlteraToma_1412",
      "case when " + normalOuSub + " then v.rntrc end rntrc_305",
      "case when v.versao = '2.00' then v.registro_ciot end CIOT_1001",
      "case when v.versao = '2.00' then v.chave_acesso_complemento end chave_467",
      "p.cnpj_resp_tecnico CNPJ_471", "p.contato_resp_tecnico xContato_472", "p.email_resp_tecnico email_473",
      "p.fone_resp_tecnico fone_474",
      "case when nvl(p.envia_hash_resp_tecnico, 0) = 1 then lpad(to_char(p.id_csrt_resp_tecnico), 2, '0') end idCSRT_475",
      "case when nvl(p.envia_hash_resp_tecnico, 0) = 1 then nullif(trim(:hashCSRT), '') end hashCSRT_476",
      "v.id_cte"};
  // The column texts rely on the aliases this source defines, above all v.versao, which exists
  // only in its inner select. The company is an inner join, so a CT-e without its company gives no
  // row at all. The parties, parameters and substituted CT-e are left joins, and a missing one
  // only leaves its fields null.
  return "select " + c.join(", ") + OrigemCTe;
}

// The CT-e's own row for the group queries: its type, service type and version.
const char *const CTeDoGrupo =
    " from kovra_fis.cte c, (select case c.versao_modal when '3.00' then '3.00' when '4.00' then '4.00' else '2.00'"
    " end versao from kovra_fis.cte c where c.id_cte = :id_cte) x where c.id_cte = :id_cte";

// One query of the TX2 body. The position in the list is the position in the text, and a name may
// come back: ObsCont appears three times, each with another source.
struct TGrupoCTe {
  // Goes after "incluir" and "salvar" in the text, and is also compared with "seg" and "infQ" to
  // place the groups that are not in this list.
  const char *nome;  // the group as the TX2 names it
  // Only :id_cte is bound before it is opened, so a new group query must manage with that one
  // parameter.
  QString sql;       // its rows; the last column a key that is not written
};

// The place a 2.00 document is picked up at, when it is not the sender's.
QString Retirada() {
  // Pairs of source expression and TX2 field. The text is spliced into the middle of the InfNF
  // select, so it depends on that query's aliases, d for the document and c for the CT-e.
  const QList<QPair<QString, QString>> colunas{
      {"kovra.so_numero(d.retirada_cnpj)", "cnpj_145"}, {"d.retirada_razao_social", "xNome_147"},
      {"d.retirada_endereco", "xLgr_148"},              {"d.retirada_numero", "nro_149"},
      {"d.retirada_bairro", "xBairro_151"},             {"to_char(d.retirada_cidade_cod_ibge)", "cMun_152"},
      {"d.retirada_cidade", "xMun_153"},                {"d.retirada_uf", "uf_154"}};
  QStringList r;
  // The test is repeated in every column instead of filtering rows, because the invoice itself
  // must still be written when its pickup place is not. With retirada_diferente at 0, or with
  // layout 3.00 or 4.00, all eight fields are null.
  for (const auto &[coluna, campo] : colunas)
    r << "case when nvl(c.versao_modal, '') not in ('3.00', '4.00') and nvl(d.retirada_diferente, 0) = 1 then " + coluna +
             " end " + campo;
  return r.join(", ");
}

// The groups in their order; a group of another version than the CT-e's has no rows.
std::vector<TGrupoCTe> GruposCTe() {
  // Used by InfNFe and InfNF. InfOutros writes out its own condition, which leaves out type 1 but
  // not type 2, so a change here does not reach it.
  const QString doc = " and c.tipo_cte not in (1, 2) and c.tipo_servico not in (3, 4)";
  const QString normalOuSub = " and c.tipo_cte in (0, 3)";
  // Shared by the veic group and the plate observations, so both layouts show the same vehicles,
  // four at most. A tipo_rodado that is null or '00' sorts first and gets tpveic '1'; the rest get
  // '0' and follow. With id 10 of type '03' and id 11 of type '00', vehicle 11 comes before 10.
  // The query around it must also select from cte as c.
  const QString veiculos =
      "(select v.*, case when nvl(v.tipo_rodado, '00') = '00' then '1' else '0' end tpveic"
      " from kovra_fis.cte_veiculo v where v.id_cte = :id_cte"
      " order by case when nvl(v.tipo_rodado, '00') = '00' then 0 else 1 end, v.id_cte_veiculo limit 4) v";
  // A third party's vehicle names its owner.
  const QString terceiro = "case when v.tipo_propriedade_veiculo = 'T' then ";
  // Every query runs for every CT-e, and its own where clause decides whether the group appears.
  // Layouts 3.00 and 4.00 turn veic and moto into ObsCont rows and drop seg and valePed. In veic,
  // the owner prefix opens a case that each field must close, hence "end end" where a second case
  // is nested: owner 'F' fills CPF_344, 'J' fills CNPJ_345. The lpad on modelo lets a stored '1'
  // match '01'.
  return {
      {"InfNFe", "select d.chave_acesso chave_156, d.nfe_pin pin_157, d.id_cte_documento"
                 " from kovra_fis.cte_documento d, kovra_fis.cte c where d.id_cte = c.id_cte and c.id_cte = :id_cte"
                 " and d.modelo = '55'" + doc + " order by d.id_cte_documento"},
      {"InfNF", "select lpad(d.modelo, 2, '0') mod_605, d.serie serie_132, d.numero nDoc_133,"
                " to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_134, " + Valor("nvl(d.base_calculo_icms, 0)") + " vBC_135, " +
                    Valor("nvl(d.valor_icms, 0)") + " vICMS_136, " + Valor("nvl(d.base_calculo_st, 0)") + " vBCST_137, " +
                    Valor("nvl(d.valor_st, 0)") + " vST_138, " + Valor("nvl(d.valor_produtos, d.valor_total)") +
                    " vProd_139, " + Valor("d.valor_total") + " vNF_140, d.cfop nCFOP_141, " + Retirada() +
                    ", d.id_cte_documento"
                " from kovra_fis.cte_documento d, kovra_fis.cte c where d.id_cte = c.id_cte and c.id_cte = :id_cte"
                " and lpad(d.modelo, 2, '0') in ('01', '04')" + doc + " order by d.id_cte_documento"},
      {"InfOutros", "select lpad(d.modelo, 2, '0') tpDoc_159, case when d.modelo = '99' then 'Outros' end descOutros_160,"
                    " d.numero nDoc_161, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_162, " + Valor("d.valor_total") +
                        " vDocFisc_163, to_char(d.data_previsao_entrega, 'YYYY-MM-DD') dPrev_801, d.id_cte_documento"
                    " from kovra_fis.cte_documento d, kovra_fis.cte c where d.id_cte = c.id_cte and c.id_cte = :id_cte"
                    " and lpad(d.modelo, 2, '0') in ('00', '10', '99') and c.tipo_cte <> 1"
                    " and c.tipo_servico not in (3, 4) order by d.id_cte_documento"},
      {"Comp", "select substr(m.descricao, 1, 15) xNome_231, " + Valor("k.valor") + " vComp_232, k.id_cte_componente"
               " from kovra_fis.cte_componente k join kovra_fis.cte c on c.id_cte = k.id_cte"
               " left join kovra_mat.material m on m.codigo_material = k.codigo_material"
               " where c.id_cte = :id_cte and c.tipo_cte <> 1 order by k.id_cte_componente"},
      {"infQ", "select k.unidade cUnid_274, nvl(t.tipo_medida, k.tipo_medida) tpMed_275,"
               " to_char(k.quantidade, 'FM99999999990.0000') qCarga_276, k.id_cte_carga"
               " from kovra_fis.cte_carga k join kovra_fis.cte c on c.id_cte = k.id_cte"
               " left join kovra_fis.v_cte_tipo_medida t on t.unidade = k.unidade"
               " where c.id_cte = :id_cte" + normalOuSub + " order by k.id_cte_carga"},
      {"seg", "select to_char(s.responsavel_seguro) respSeg_299, g.nome xSeg_300, s.numero_apolice nApol_301,"
              " case when c.tipo_cte = 0 then s.numero_averbacao end nAver_302,"
              " case when s.valor_carga <> 0 then " + Valor("s.valor_carga") + " end vCarga_675, s.id_cte_seguro"
              " from kovra_fis.cte_seguro s join kovra_fis.cte c on c.id_cte = s.id_cte"
              " left join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
              " where c.id_cte = :id_cte" + normalOuSub +
              " and nvl(c.versao_modal, '') not in ('3.00', '4.00') order by s.id_cte_seguro"},
      {"valePed", "select lpad(kovra.so_numero(p.cnpj_fornecedor), 14, ' ') CNPJForn_1002,"
                  " lpad(kovra.so_numero(p.cnpj_pagamento), 14, ' ') CNPJPg_1004, p.numero_comprovante nCompra_1003,"
                  " p.id_cte_vale_pedagio from kovra_fis.cte_vale_pedagio p join kovra_fis.cte c on c.id_cte = p.id_cte"
                  " where c.id_cte = :id_cte" + normalOuSub +
                  " and nvl(c.versao_modal, '') not in ('3.00', '4.00') order by p.id_cte_vale_pedagio"},
      {"veic", "select v.codigo_equipamento cInt_332, lpad(kovra.so_numero(v.renavam), 9, '0') renavam_333,"
               " v.placa placa_334, to_char(v.tara) tara_335, to_char(v.capacidade_kg) capKG_336,"
               " to_char(nvl(v.capacidade_m3, 0)) capM3_337, v.tipo_propriedade_veiculo tpProp_338, v.tpveic tpVeic_339,"
               " nvl(v.tipo_rodado, '00') tpRod_340, nvl(v.tipo_carroceria, '00') tpCar_341, v.uf uf_342, " +
                   terceiro + "case when v.proprietario_tipo = 'F' then lpad(kovra.so_numero(v.proprietario_cpf_cnpj), 11, '0')"
               " end end CPF_344, " +
                   terceiro + "case when v.proprietario_tipo = 'J' then lpad(kovra.so_numero(v.proprietario_cpf_cnpj), 14, '0')"
               " end end CNPJ_345, " +
                   terceiro + "lpad(kovra.so_numero(v.proprietario_rntrc), 8, '0') end RNTRC_346, " + terceiro +
                   "v.proprietario_nome end xNome_347, " + terceiro +
                   "case when upper(v.proprietario_ie) like '%ISENTO%' then 'ISENTO' else kovra.so_numero(v.proprietario_ie)"
               " end end IE_348, " +
                   terceiro + "v.proprietario_uf end UF_349, " + terceiro + "'2' end tpProp_350,"
               " v.id_cte_veiculo from " + veiculos + ", kovra_fis.cte c where c.id_cte = :id_cte" + normalOuSub +
               " and nvl(c.versao_modal, '') not in ('3.00', '4.00')"},
      {"ObsCont", "select 'PLACA' xCampo_89, v.placa xTexto_90, v.id_cte_veiculo from " + veiculos +
                  ", kovra_fis.cte c where c.id_cte = :id_cte" + normalOuSub + " and c.versao_modal in ('3.00', '4.00')"},
      {"moto", "select m.nome xNome_354, lpad(kovra.so_numero(m.cpf), 11, '0') CPF_355, m.id_cte_motorista"
               " from kovra_fis.cte_motorista m join kovra_fis.cte c on c.id_cte = m.id_cte where c.id_cte = :id_cte" +
                   normalOuSub + " and nvl(c.versao_modal, '') not in ('3.00', '4.00') order by m.id_cte_motorista"},
      {"ObsCont", "select 'MOTORISTA' xCampo_89, m.nome xTexto_90, m.id_cte_motorista"
                  " from kovra_fis.cte_motorista m join kovra_fis.cte c on c.id_cte = m.id_cte where c.id_cte = :id_cte" +
                      normalOuSub + " and c.versao_modal in ('3.00', '4.00') order by m.id_cte_motorista"},
      // From 3.00 on the road modal has no place for the CIOT and the toll vouchers; the
      // transport must still show them, so they travel as observations beside the plates.
      {"ObsCont", SQLCiotEValesObs(" and c.versao_modal in ('3.00', '4.00')" + normalOuSub)},
  };
}

// The complemented keys of a complement CT-e, each followed by its components; from 4.00
// on the CT-e's own complemented key comes as one more row.
const char *const SQLComplemento =
    "select k.chave_acesso chave_467, cast(null as varchar) chCTE_1414, k.id_cte_complemento"
    " from kovra_fis.cte_complemento k join kovra_fis.cte c on c.id_cte = k.id_cte"
    " where c.id_cte = :id_cte and c.tipo_cte = 1"
    " union all select null, c.chave_acesso_complemento, 0 from kovra_fis.cte c"
    " where c.id_cte = :id_cte and c.tipo_cte = 1 and c.versao_modal = '4.00' and c.chave_acesso_complemento is not null"
    " order by 3";
// Runs once for each complemented key, so it is bound to the complement's id and not to the
// CT-e's. A component whose material is unknown still gives a row, with a null name. The field
// numbers are not unique across queries: xNome_471 here and CNPJ_471 in the header differ only by
// the name before the number.
const char *const SQLComplementoComponentes =
    "select m.descricao xNome_471, to_char(k.valor, 'FM9999999999990.00') vComp_472, k.id_cte_complemento"
    " from kovra_fis.cte_complemento_componente k left join kovra_mat.material m on m.codigo_material = k.codigo_material"
    " where k.id_cte_complemento = :id_cte_complemento";


}  // namespace

// The CT-e's main block is the same for the document manager's text.
QString SQLCabecalhoTX2CTe() { return SQLTagsCTe(); }

void TF_eDoc_Nativo::gerarTX2CTe(TCTe &cte) {
  if (!Q_Parametros->Active()) abrirParametros();
  auto cabecalho = NovaConsulta(SQLTagsCTe());
  // The hash needs the key: read first without it.
  const auto abre = [&](const QString &hash) {
    // Closed before binding because this runs twice on the same query when there is a hash; the
    // second Open has to execute again with the new value.
    cabecalho->Close();
    // Ids travel as double, which holds whole numbers exactly up to 2^53.
    cabecalho->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    // Anything but production counts as 2. The same value is written as tpAmb_17 and decides
    // whether the names are replaced, so the two cannot disagree.
    cabecalho->ParamByName("tipo_ambiente")->SetAsInteger(spdCTe->Ambiente() == akProducao ? 1 : 2);
    cabecalho->ParamByName("hashCSRT")->SetAsString(hash);
    cabecalho->Open();
  };
  abre(QString());
  const QString id = cabecalho->FieldByName("id_3")->AsString();
  // The column is 'CTe' followed by the key, so the first three characters are skipped: a
  // 47-character id leaves the 44 of the key. It is taken from the header row so that the hash and
  // the text use the same key.
  cte.chave_acesso = id.mid(3, 44);
  // Covers both a CT-e that gave no header row and one whose key is still blank. It must come
  // before the hash, which is computed from the key.
  if (cabecalho->IsEmpty() || cte.chave_acesso.trimmed().isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  // The header select does not return the company code, and the hash depends on the company as
  // well as on the key.
  auto empresa = NovaConsulta("select codigo_empresa from kovra_fis.cte where id_cte = :id_cte");
  empresa->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  empresa->Open();
  const QString hash = hashCSRT(empresa->FieldByName("codigo_empresa")->AsFloat(), cte.chave_acesso);
  // With no hash, the row from the first pass is still open and is used as it is. Otherwise the
  // header is read again, and from here on it holds hashCSRT_476, provided envia_hash_resp_tecnico
  // is 1.
  if (!hash.isEmpty()) abre(hash);
  // The text is a list of lines. The main block is closed by salvarCTe before the groups start, so
  // they follow it rather than sit inside it.
  QStringList tx2{"incluirCTe"};
  incluirCamposTX2(tx2, cabecalho.get());
  tx2 << "salvarCTe";
  // Writes one incluir/salvar pair for each row; two components give incluirComp, fields,
  // salvarComp, and the same again. An empty result writes nothing. The callback runs after the
  // row's salvar while the query still stands on that row, so it can read the row's fields, and
  // what it writes lands between this row and the next.
  const auto grupo = [&](const QString &nome, TQuery &q, const std::function<void()> &depois) {
    for (q.First(); !q.Eof(); q.Next()) {
      tx2 << "incluir" + nome;
      incluirCamposTX2(tx2, &q);
      tx2 << "salvar" + nome;
      if (depois) depois();
    }
    // Closing here lets the caller bind a new value and open the same query again, as the
    // components of each complemented key do.
    q.Close();
  };
  for (const TGrupoCTe &g : GruposCTe()) {
    auto q = NovaConsulta(g.sql);
    q->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    q->Open();
    grupo(g.nome, *q, nullptr);
    // The test is on the name, not on rows: under 3.00 and 4.00 seg is always empty, and the
    // previous documents are still written at this point. Renaming or removing seg from the list
    // would drop them silently.
    if (QString(g.nome) == "seg") {
      // The previous documents under their issuer, then the multimodal CT-e's own keys.
      auto emissor = NovaConsulta(SQLDocAnteriorEmissor());
      emissor->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
      emissor->Open();
      // Written by hand instead of through grupo, because the documents must sit between
      // incluiremiDocAnt and salvaremiDocAnt, whereas the callback of grupo only runs after the
      // salvar. The check avoids an issuer block with nothing in it.
      if (!emissor->IsEmpty()) {
        tx2 << "incluiremiDocAnt";
        incluirCamposTX2(tx2, emissor.get());
        // The caller chooses the field name and the service types. A null type counts as 0 and is
        // accepted here, while types 3 and 4 are not. Type 4 is handled by the multimodal query
        // below, so no CT-e gets keys from both.
        auto docs = NovaConsulta(SQLDocAnterior("chCTe_1410", "nvl(c.tipo_servico, 0) not in (3, 4)"));
        docs->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
        docs->Open();
        grupo("idDocAntEle", *docs, nullptr);
        tx2 << "salvaremiDocAnt";
      }
      auto multimodal = NovaConsulta(SQLDocAnterior("ChCTeMultimodal_1415", "c.tipo_servico = 4"));
      multimodal->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
      multimodal->Open();
      grupo("infCTeMultimodal", *multimodal, nullptr);
    }
    // The infQ query returns rows only for types 0 and 3 and the complement query only for type 1,
    // so one text never has both. For a complement CT-e this step therefore runs after an empty
    // infQ, which works because only the group's name is tested.
    if (QString(g.nome) == "infQ") {
      // The complement's keys follow the cargo, as the layout orders them.
      auto comp = NovaConsulta(SQLComplemento);
      comp->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
      comp->Open();
      // One query serves all the keys; it is bound and opened again for each.
      auto componentes = NovaConsulta(SQLComplementoComponentes);
      // The lambda captures by reference, which holds because grupo calls it before returning,
      // while comp and componentes are still alive.
      grupo("infCTeComp", *comp, [&] {
        const double idComplemento = comp->FieldByName("id_cte_complemento")->AsFloat();
        // The row for the CT-e's own complemented key has id 0 and no components to look up. As
        // the rows are ordered by id, it comes before the others.
        if (idComplemento <= 0) return;
        componentes->ParamByName("id_cte_complemento")->SetAsFloat(idComplemento);
        componentes->Open();
        // Calls grupo from inside its own callback. This works because its only shared state is
        // tx2, to which both levels append in order.
        grupo("compComp", *componentes, nullptr);
      });
    }
  }
  // Has to be set before gravarTX2CTe, which takes the text from cte and not from the local list.
  cte.CTe = tx2;
  gravarTX2CTe(cte);
}

void TF_eDoc_Nativo::gravarTX2CTe(const TCTe &cte) {
  // Stores whatever text cte.CTe holds under the CT-e's id, without building or checking it, so
  // both must be filled before the call.
  GuardaTX2CTe(cte.id_cte, cte.CTe);
}
