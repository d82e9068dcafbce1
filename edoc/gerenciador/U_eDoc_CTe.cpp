// The CT-e's TX2 text on the document manager: the main block, then its groups in the
// layout's order, each row through the shared row writer; and the checks made before a
// CT-e goes into a send.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_HashCSRT.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CTeComum.h"
#include "U_eDoc_CopiaTX2.h"
#include "U_eDoc_CTeTX2.h"

#include <functional>
#include <map>
#include <memory>

namespace {

// Gives SQL text, not a value: the column with two decimals and a point, 1234.5 as 1234.50 and
// zero as 0.00. A null stays null, so a query that wants 0.00 for a missing amount wraps the
// column in nvl.
QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

// The CT-e's own row for the groups: its layout (2.00 for anything but 3.00 and 4.00).
const QString CTe = " kovra_fis.cte c";
const QString Versao = "case c.versao_modal when '3.00' then '3.00' when '4.00' then '4.00' else '2.00' end";
// The leading "and" means that this, like NormalOuSub, is appended to an existing condition. A
// null tipo_servico counts as 0 and passes.
const QString Doc = " and c.tipo_cte not in (1, 2) and nvl(c.tipo_servico, 0) not in (3, 4)";
const QString NormalOuSub = " and c.tipo_cte in (0, 3)";

// One repeated group of the text: the query takes :id_cte, and each of its rows becomes one group.
// The selects written here end in a column without a tag number, a 0 or the row's id, so a new
// field goes before it.
struct TGrupo {
  const char *nome;  // the group's name after "incluir" and "salvar"; an empty one picks by row
  QString sql;
};

// The pick-up place of a 2.00 CT-e's documents, each field only when the place differs.
QString Retirada(const QString &alias, const QStringList &campos) {
  // Paired by position with campos, so the names have to come in this order and be no more than
  // these eight.
  static const char *const Colunas[] = {"kovra.so_numero(%1.retirada_cnpj)", "%1.retirada_razao_social",
                                        "%1.retirada_endereco", "%1.retirada_numero", "%1.retirada_bairro",
                                        "to_char(%1.retirada_cidade_cod_ibge)", "%1.retirada_cidade", "%1.retirada_uf"};
  QStringList r;
  // For the alias d the first turn gives the digits of d.retirada_cnpj as cnpj_145. A CT-e of
  // another layout, or a document without a differing place, gets null in all these fields.
  for (int i = 0; i < campos.size(); ++i)
    r << "case when " + Versao + " = '2.00' and nvl(" + alias + ".retirada_diferente, 0) = 1 then " +
             QString(Colunas[i]).arg(alias) + " end " + campos[i];
  return r.join(", ");
}

// The model splits the row in two: 55 fills chave_156 and pin_157, while 01 and 04 fill the fields
// from mod_605 to nCFOP_141. gerarCTe tells them apart by mod_605, so that column must stay null
// for model 55.
QString SQLDocumentos() {
  return "select case when d.modelo <> '55' then lpad(d.modelo, 2, '0') end mod_605,"
         " case when d.modelo <> '55' then d.serie end serie_132, case when d.modelo <> '55' then d.numero end nDoc_133,"
         " case when d.modelo <> '55' then to_char(d.data_emissao, 'YYYY-MM-DD') end dEmi_134,"
         " case when d.modelo <> '55' then " + Valor("nvl(d.base_calculo_icms, 0)") + " end vBC_135,"
         " case when d.modelo <> '55' then " + Valor("nvl(d.valor_icms, 0)") + " end vICMS_136,"
         " case when d.modelo <> '55' then " + Valor("nvl(d.base_calculo_st, 0)") + " end vBCST_137,"
         " case when d.modelo <> '55' then " + Valor("nvl(d.valor_st, 0)") + " end vST_138,"
         " case when d.modelo <> '55' then " + Valor("nvl(d.valor_produtos, d.valor_total)") + " end vProd_139,"
         " case when d.modelo <> '55' then " + Valor("d.valor_total") + " end vNF_140,"
         " case when d.modelo <> '55' then d.cfop end nCFOP_141, " +
         Retirada("d", {"cnpj_145", "xNome_147", "xLgr_148", "nro_149", "xBairro_151", "cMun_152", "xMun_153", "uf_154"}) +
         ", case when d.modelo = '55' then d.chave_acesso end chave_156, case when d.modelo = '55' then d.nfe_pin end pin_157, 0"
         " from kovra_fis.cte_documento d join" + CTe + " on c.id_cte = d.id_cte"
         " where c.id_cte = :id_cte and lpad(d.modelo, 2, '0') in ('01', '04', '55')" + Doc + " order by d.id_cte_documento";
}

// The first four vehicles as the database returns them, the towing unit first; up to 3.00
// as vehicle groups (a third party's with its owner), from then on as plate observations.
QString SQLVeiculos() {
  // Openings of a case that each use closes with its own end. Outside 2.00 both give null, and the
  // vehicle's data is carried by xCampo_89 and xTexto_90.
  const QString v2 = "case when x.versao = '2.00' then ";
  const QString terceiro = "case when x.versao = '2.00' and x.tipo_propriedade_veiculo = 'T' then ";
  // The limit sits in the inner query, before the sort by tpveic: of five vehicles the one with
  // the highest id is dropped, whatever its tpveic. Among the four left, a null or 00 tipo_rodado
  // gives tpveic 1 and comes first; the others give 0 and follow by id.
  return "select " + v2 + "x.codigo_equipamento end cInt_332,"
         " " + v2 + "lpad(kovra.so_numero(x.renavam), 9, '0') end renavam_333,"
         " " + v2 + "x.placa end placa_334, " + v2 + "to_char(x.tara) end tara_335,"
         " " + v2 + "to_char(x.capacidade_kg) end capKG_336, " + v2 + "to_char(nvl(x.capacidade_m3, 0)) end capM3_337,"
         " " + v2 + "x.tipo_propriedade_veiculo end tpProp_338,"
         " " + v2 + "x.tpveic end tpVeic_339,"
         " " + v2 + "nvl(x.tipo_rodado, '00') end tpRod_340,"
         " " + v2 + "nvl(x.tipo_carroceria, '00') end tpCar_341, " + v2 + "x.uf end uf_342,"
         " " + terceiro + "case when x.proprietario_tipo = 'F' then lpad(kovra.so_numero(x.proprietario_cpf_cnpj), 11, '0') end end CPF_344,"
         " " + terceiro + "case when x.proprietario_tipo = 'J' then lpad(kovra.so_numero(x.proprietario_cpf_cnpj), 14, '0') end end CNPJ_345,"
         " " + terceiro + "lpad(kovra.so_numero(x.proprietario_rntrc), 8, '0') end RNTRC_346,"
         " " + terceiro + "x.proprietario_nome end xNome_347,"
         " " + terceiro + "case when upper(x.proprietario_ie) like '%ISENTO%' then 'ISENTO'"
         " else kovra.so_numero(x.proprietario_ie) end end IE_348,"
         " " + terceiro + "x.proprietario_uf end UF_349, " + terceiro + "'2' end tpProp_350,"
         " case when x.versao <> '2.00' then 'PLACA' end xCampo_89, case when x.versao <> '2.00' then x.placa end xTexto_90,"
         " x.id_cte_veiculo from (select v.*, " + Versao + " versao,"
         " case when nvl(v.tipo_rodado, '00') = '00' then '1' else '0' end tpveic"
         " from kovra_fis.cte_veiculo v join" + CTe + " on c.id_cte = v.id_cte where c.id_cte = :id_cte" + NormalOuSub +
         " order by v.id_cte_veiculo limit 4) x order by x.tpveic desc, x.id_cte_veiculo";
}

// Follows the vehicles' scheme: in 2.00 a name and a CPF padded to 11 digits, 1234567890 as
// 01234567890; otherwise an observation titled MOTORISTA with the name. The number of drivers has
// no limit here.
QString SQLMotoristas() {
  return "select case when x.versao = '2.00' then x.nome end xNome_354,"
         " case when x.versao = '2.00' then lpad(kovra.so_numero(x.cpf), 11, '0') end CPF_355,"
         " case when x.versao <> '2.00' then 'MOTORISTA' end xCampo_89, case when x.versao <> '2.00' then x.nome end xTexto_90,"
         " x.id_cte_motorista from (select m.*, " + Versao + " versao from kovra_fis.cte_motorista m join" + CTe +
         " on c.id_cte = m.id_cte where c.id_cte = :id_cte" + NormalOuSub + ") x order by x.id_cte_motorista";
}


// The vector's order is the order in the text. Comp leaves out type 1, whose components come from
// SQLComplementoComponentes under their complement instead. infQ prefers the measure the view
// gives for the unit and falls back on the row's own. seg has rows only in 2.00, and a cargo value
// of zero becomes null.
std::vector<TGrupo> GruposAntes() {
  return {
      {"", SQLDocumentos()},
      {"InfOutros", "select lpad(d.modelo, 2, '0') tpDoc_159, case when d.modelo = '99' then 'Outros' end descOutros_160,"
                    " d.numero nDoc_161, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_162, " + Valor("d.valor_total") +
                        " vDocFisc_163, to_char(d.data_previsao_entrega, 'YYYY-MM-DD') dPrev_801, 0"
                        " from kovra_fis.cte_documento d join" + CTe + " on c.id_cte = d.id_cte"
                        " where c.id_cte = :id_cte and lpad(d.modelo, 2, '0') in ('00', '10', '99')"
                        " and c.tipo_cte <> 1 and nvl(c.tipo_servico, 0) not in (3, 4) order by d.id_cte_documento"},
      {"Comp", "select substr(m.descricao, 1, 15) xNome_231, " + Valor("k.valor") + " vComp_232, 0"
               " from kovra_fis.cte_componente k join" + CTe + " on c.id_cte = k.id_cte"
               " left join kovra_mat.material m on m.codigo_material = k.codigo_material"
               " where c.id_cte = :id_cte and c.tipo_cte <> 1 order by k.id_cte_componente"},
      {"infQ", "select k.unidade cUnid_274, nvl(t.tipo_medida, k.tipo_medida) tpMed_275,"
               " to_char(k.quantidade, 'FM999999999990.0000') qCarga_276, 0 from kovra_fis.cte_carga k join" + CTe +
               " on c.id_cte = k.id_cte left join kovra_fis.v_cte_tipo_medida t on t.unidade = k.unidade"
               " where c.id_cte = :id_cte" + NormalOuSub + " order by k.id_cte_carga"},
      {"seg", "select to_char(s.responsavel_seguro) respSeg_299, g.nome xSeg_300, s.numero_apolice nApol_301,"
              " case when c.tipo_cte = 0 then s.numero_averbacao end nAver_302,"
              " case when s.valor_carga <> 0 then " + Valor("s.valor_carga") + " end vCarga_675, 0"
              " from kovra_fis.cte_seguro s join" + CTe + " on c.id_cte = s.id_cte"
              " left join kovra_fis.seguradora g on g.id_seguradora = s.id_seguradora"
              " where c.id_cte = :id_cte" + NormalOuSub + " and " + Versao + " = '2.00' order by s.id_cte_seguro"},
  };
}

// Written after the complements. Outside 2.00 valePed has no rows, and gerarCTe renames veic and
// moto to ObsCont, so with the last group these observations stand side by side.
std::vector<TGrupo> GruposDepois() {
  return {
      {"valePed", "select left(kovra.so_numero(p.cnpj_fornecedor), 14) CNPJForn_1002, p.numero_comprovante nCompra_1003,"
                  " left(kovra.so_numero(p.cnpj_pagamento), 14) CNPJPg_1004, 0 from kovra_fis.cte_vale_pedagio p join" +
                      CTe + " on c.id_cte = p.id_cte where c.id_cte = :id_cte" + NormalOuSub + " and " + Versao +
                      " = '2.00' order by p.id_cte_vale_pedagio"},
      {"veic", SQLVeiculos()},
      {"moto", SQLMotoristas()},
      {"ObsCont", SQLCiotEValesObs(NormalOuSub + " and " + Versao + " <> '2.00'")},
  };
}

// From 4.00 on the CT-e's own complemented key is one more group with a null key.
const char *const SQLComplemento =
    "select k.chave_acesso chave_467, cast(null as varchar) chCTE_1414, k.id_cte_complemento"
    " from kovra_fis.cte_complemento k join kovra_fis.cte c on c.id_cte = k.id_cte where c.id_cte = :id_cte and c.tipo_cte = 1"
    " union all select null, c.chave_acesso_complemento, null from kovra_fis.cte c"
    " where c.id_cte = :id_cte and c.tipo_cte = 1 and substr(c.versao_modal, 1, 1) >= '4' order by 3 nulls last";
const char *const SQLComplementoComponentes =
    "select m.descricao xNome_471, to_char(k.valor, 'FM9999999999990.00') vComp_472, 0"
    " from kovra_fis.cte_complemento_componente k left join kovra_mat.material m on m.codigo_material = k.codigo_material"
    " where k.id_cte_complemento = :id_cte_complemento";

// Fields of the main block that the document manager's text carries beyond the shared
// block, each after the field it follows in the layout (n: the shared block, c: the CT-e).
struct TExtra {
  // In lower case, because MontaCabecalho lowers the shared block's names before comparing; a
  // capital letter here would never match, and the fields would slide to the end of the block.
  const char *depois;
  QString campos;
};

// Each entry is ready column text with its own aliases. Besides n and c it may read de and em,
// which JuncoesCabecalho brings in; another table needs a join there first.
std::vector<TExtra> ExtrasCabecalho() {
  const QString v2 = "n.versao_2 = '2.00'", v34 = "n.versao_2 <> '2.00'";
  // Ends in "and", so a CST condition has to follow. A CT-e with icms_simples_nacional at 1 gets
  // none of these fields.
  const QString icms = "case when nvl(c.icms_simples_nacional, 0) <> 1 and " + v34 + " and ";
  // Gives two columns with consecutive numbers: the call with 522 makes vICMSDeson_522 and
  // cBenef_523. The conditions of the five calls exclude one another, so a CT-e fills at most one
  // pair; CST 90 goes to 528 when uf_inicio equals ufenv_674 and to 530 when it differs.
  const auto deson = [&](const QString &condicao, int numero) {
    return icms + condicao + " then " + Valor("c.valor_desoneracao_icms") + " end vICMSDeson_" + QString::number(numero) +
           ", " + icms + condicao + " then c.codigo_beneficio_icms end cBenef_" + QString::number(numero + 1);
  };
  QStringList difa;
  const QStringList colunas{"difa_base_calc_uf_destino",   "difa_aliquota_uf_destino",    "difa_aliquota_interestadual",
                            "difa_percentual_partilha",    "difa_valor_icms_uf_destino",  "difa_valor_icms_uf_inicio",
                            "difa_percentual_combate_pobre", "difa_valor_combate_pobreza"};
  const QStringList campos{"vBCUFFim_676",     "pICMSUFFim_677",   "pICMSInter_678", "pICMSInterPart_679",
                           "vICMSUFFim_680",   "vICMSUFIni_681",   "pFCPUFFim_682",  "vFCPUFFim_683"};
  // Both lists run in step, so difa_aliquota_uf_destino becomes pICMSUFFim_677 and a rate of 18 is
  // written as 18.00. The destination rate decides for all eight: at zero or null none of them has
  // a value.
  for (int i = 0; i < colunas.size(); ++i)
    difa << "case when nvl(c.difa_aliquota_uf_destino, 0) > 0 then " + Valor("c." + colunas[i]) + " end " + campos[i];
  const QString retira = "case when " + v2 + " and nvl(c.retirada_diferente, 0) = 1 then ";
  const QString normalOuSub = " and c.tipo_cte in (0, 3)";
  // The substitute CT-e's reference to the document the taker issued, when he pays ICMS.
  const QString sub = "case when c.tipo_cte = 3 and nvl(c.ctesub_tomador_icms, 0) = 1 and ";
  // sub stops at an open "and" and needs one more condition; subInf is complete up to "then" and
  // needs just the column and the end.
  const QString subInf = sub + "nvl(c.ctesub_inf_nfe_cte_tomador, 0) = 1 then ";
  const QString v23 = "n.versao_2 <> '4.00'";
  const QString anulado = "case when " + v23 + " and c.tipo_cte = 2 then ";
  return {
      {"nro_101", "em.complemento xCpl_102"},
      {"fone_203", "case when c.destinatario_id_entidade is not null then trim(de.inscricao_suframa) end isuf_204"},
      {"natop_8", "case when " + v2 + " then to_char(c.forma_pagamento) end forpag_9"},
      {"verproc_20", "case when " + v2 + " then c.chave_acesso_referenciado end RefCTE_21"},
      {"email_608", retira + "kovra.so_numero(c.retirada_cnpj) end cnpj_217, " + retira + "c.retirada_razao_social end xNome_219, " +
                        retira + "c.retirada_endereco end xLgr_220, " + retira + "c.retirada_numero end nro_221, " + retira +
                        "c.retirada_bairro end xBairro_223, " + retira + "to_char(c.retirada_cidade_cod_ibge) end cMun_224, " +
                        retira + "c.retirada_cidade end xMun_225, " + retira + "c.retirada_uf end uf_226"},
      {"vicms_617", deson("c.icms_cst = '20'", 522)},
      {"cst_618", deson("c.icms_cst in ('40', '41', '51', '45')", 524)},
      {"picmsstret_622", deson("c.icms_cst = '60'", 526)},
      {"vicms_628", deson("c.icms_cst = '90' and c.uf_inicio = n.ufenv_674", 528)},
      {"vicmsoutrauf_634", deson("c.icms_cst = '90' and c.uf_inicio <> n.ufenv_674", 530)},
      {"indalteratoma_1412",
       sub + "nvl(c.ctesub_chv_nfe_emitido_tomador, 0) = 1 then c.ctesub_ch_acesso_nfe end refNFe_454, " + sub + v23 +
           " and nvl(c.ctesub_chv_cte_emitido_tomador, 0) = 1 then c.ctesub_ch_acesso_cte end refCTe_463, " + subInf +
           "lpad(kovra.so_numero(c.ctesub_cnpj), 14, '0') end cnpj_456, " + subInf + "c.ctesub_modelo_documento end mod_457, " +
           subInf + "c.ctesub_serie end serie_458, " + subInf + "c.ctesub_numero_documento end nro_460, " + subInf +
           Valor("c.ctesub_valor_documento") + " end valor_461, " + subInf +
           "to_char(c.ctesub_data_emissao, 'YYYY-MM-DD') end dEmi_462, case when " + v2 +
           " and c.tipo_cte = 3 and nvl(c.ctesub_tomador_icms, 0) = 0 then c.ctesub_ch_acesso_anulacao end refCTeAnu_465, " +
           anulado + "c.cteanu_ch_acesso_anulada end chCTe_509, " + anulado +
           "to_char(c.cteanu_data_declara_nao_icms, 'YYYY-MM-DD') end dEmi_510"},
      {"rntrc_305", "case when " + v2 + normalOuSub + " then to_char(c.mrodo_data_previsao_entrega, 'YYYY-MM-DD') end dPrev_306,"
                    " case when " + v2 + normalOuSub + " then to_char(c.mrodo_lotacao) end lota_307"},
      {"ciot_1001", "c.mrodo_motorista_nome xNome_354, kovra.so_numero(c.mrodo_cpf) cpf_355"},
      {"chave_467", difa.join(", ")},
  };
}

// Fields of the shared block whose value differs here (same name, same place).
std::map<QString, QString> TrocasCabecalho() {
  // Only the expression is given, since MontaCabecalho adds the name. For a taker without a mark,
  // no registration gives 9, ISENTO gives 2 and a number gives 1; a mark of 1 gives 9 whatever the
  // registration. chcte_452 has a value only for type 3, where the CT-e's original key wins over
  // the shared block's.
  return {
      // A taker not marked either way counts as no contributor when he has no registration.
      {"indietoma_1406", "case when n.versao_2 <> '2.00' then case when coalesce(tk.naocontribuinte_icms,"
                         " case when tkp.ie_texto is null then 1 else 0 end) = 1 then '9'"
                         " when upper(trim(tkp.ie_texto)) = 'ISENTO' then '2' else '1' end end"},
      {"xnome_168", "case when n.cnpj_165 is not null or n.cpf_166 is not null then n.xnome_168 end"},
      {"xnome_185", "case when n.cnpj_182 is not null or n.cpf_183 is not null then n.xnome_185 end"},
      {"chcte_452", "case when c.tipo_cte = 3 then coalesce(c.ctesub_ch_acesso_cte_original, n.chcte_452) end"},
  };
}

// What the replaced and extra fields read besides the CT-e: the taker, the addressee, the issuer.
QString JuncoesCabecalho() {
  // Left joins, so that a missing party leaves its fields null and does not remove the header row.
  // tomador_papel 0 to 3 points at one of the CT-e's parties and 4 at a separate taker; another
  // value finds none.
  return " left join kovra_ven.entidade tk on tk.id_entidade = case c.tomador_papel when 0 then c.remetente_id_entidade"
         " when 1 then c.expedidor_id_entidade when 2 then c.recebedor_id_entidade when 3 then c.destinatario_id_entidade"
         " when 4 then c.tomador_id_entidade end"
         " left join kovra_fis.v_cte_parte tkp on tkp.id_entidade = tk.id_entidade"
         " left join kovra_ven.entidade de on de.id_entidade = c.destinatario_id_entidade"
         " left join kovra_fis.empresa em on em.codigo_empresa = c.codigo_empresa";
}

// The shared block's fields, as the database names them, with the extra fields after theirs;
// an extra whose anchor is gone goes before the closing key.
QString MontaCabecalho(const QStringList &nativos) {
  const std::vector<TExtra> extras = ExtrasCabecalho();
  const std::map<QString, QString> trocas = TrocasCabecalho();
  QStringList colunas;
  std::vector<bool> usado(extras.size(), false);
  for (int i = 0; i < nativos.size(); ++i) {
    const QString nome = nativos[i].toLower();
    // On the last field the leftover extras are added first, which keeps the shared block's last
    // column last in the new select.
    if (i == nativos.size() - 1)
      for (size_t e = 0; e < extras.size(); ++e)
        if (!usado[e]) colunas << extras[e].campos;
    const auto troca = trocas.find(nome);
    // A replaced field keeps its place and name: chcte_452 becomes its case expression followed by
    // chcte_452, while a field without a replacement is just read from n.
    colunas << (troca == trocas.end() ? "n." + nome : troca->second + " " + nome);
    for (size_t e = 0; e < extras.size(); ++e)
      if (!usado[e] && nome == extras[e].depois) {
        colunas << extras[e].campos;
        usado[e] = true;
      }
  }
  // The shared select is wrapped whole, so its parameters are still in the text and abrirTagsCTe
  // has to bind them.
  return "select " + colunas.join(", ") + " from (" + SQLCabecalhoTX2CTe() +
         ") n join kovra_fis.cte c on c.id_cte = n.id_cte" + JuncoesCabecalho();
}

}  // namespace

// Builds the main select once and keeps it for the life of the process. The shared block's column
// names come from the database, through a query that returns no row. If opening it throws, sql is
// still empty and the next call tries again.
QString TF_eDoc::sqlTagsCTe() {
  static QString sql;
  if (!sql.isEmpty()) return sql;
  auto q = NovaConsulta("select * from (" + SQLCabecalhoTX2CTe() + ") n where false");
  q->ParamByName("id_cte")->SetAsFloat(0);
  q->ParamByName("tipo_ambiente")->SetAsInteger(2);
  q->ParamByName("hashCSRT")->SetAsString("");
  q->Open();
  QStringList nativos;
  for (int i = 0; i < q->FieldCount(); ++i) nativos << q->Fields(i)->FieldName();
  sql = MontaCabecalho(nativos);
  return sql;
}

// Leaves Q_TagsCTe open on the CT-e for the caller, who closes it with a Fecha guard. The query
// and its text are made on the first call; afterwards only the parameters change.
void TF_eDoc::abrirTagsCTe(double idCte, const QString &hash) {
  if (!Q_TagsCTe) {
    Q_TagsCTe = new TQuery(this);
    Q_TagsCTe->SetDatabaseName("Data_Base");
    Q_TagsCTe->SQL()->SetText(sqlTagsCTe());
  }
  Q_TagsCTe->Close();
  Q_TagsCTe->ParamByName("id_cte")->SetAsFloat(idCte);
  Q_TagsCTe->ParamByName("tipo_ambiente")->SetAsInteger(letraAmbiente() == "P" ? 1 : 2);
  Q_TagsCTe->ParamByName("hashCSRT")->SetAsString(hash);
  Q_TagsCTe->Open();
}

// Turns one CT-e into its text: the main block, the groups, then the e-mail line. It fills
// cte.chave_acesso and cte.CTe and stores the text as its last step, so an exception on the way
// leaves no partial text stored.
void TF_eDoc::gerarCTe(TCTe &cte) {
  if (!Q_Parametros->Active()) {
    auto e = NovaConsulta("select codigo_empresa from kovra_fis.cte where id_cte = :id_cte");
    e->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    e->Open();
    abreParametros(e->FieldByName("codigo_empresa")->AsFloat());
  }
  // The technician's hash is of the CT-e's own key, read before the text.
  QString hash;
  if (Q_Parametros->FieldByName("envia_hash_resp_tecnico")->AsInteger() == 1) {
    QString chave = cte.chave_acesso;
    auto c = NovaConsulta("select codigo_empresa, chave_acesso from kovra_fis.cte where id_cte = :id_cte");
    c->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    c->Open();
    if (chave.isEmpty()) chave = c->FieldByName("chave_acesso")->AsString();
    hash = HashCSRT(c->FieldByName("codigo_empresa")->AsFloat(), chave);
  }
  abrirTagsCTe(cte.id_cte, hash);
  // Closes Q_TagsCTe on each way out, also on the exception below and on one thrown while the
  // groups are written.
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_TagsCTe};
  // The identifier holds three characters before the 44 of the key; 4 - 1 turns the fourth
  // position into the zero-based 3. An identifier of three characters or fewer leaves the key
  // empty and ends in the exception.
  cte.chave_acesso = Q_TagsCTe->FieldByName("id_3")->AsString().mid(4 - 1, 44);
  if (Q_TagsCTe->IsEmpty() || cte.chave_acesso.trimmed().isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  QStringList tx2{"incluirCTe"};
  adicionarTagsTX2(tx2, Q_TagsCTe);
  tx2 << "salvarCTe";
  // Writes one incluir and salvar pair for each row, nothing for an empty query, and closes the
  // query at the end. depois runs after salvar while q is still on the row, so the callback can
  // read that row's fields.
  const auto grupo = [&](const QString &nome, TQuery &q, const std::function<void()> &depois) {
    for (q.First(); !q.Eof(); q.Next()) {
      // A copy for each row, since the name may change from row to row: a model 01 document gives
      // InfNF, a model 55 one InfNFe, and a vehicle or driver with xCampo_89 filled becomes
      // ObsCont.
      QString n = nome;
      if (n.isEmpty()) n = q.FieldByName("mod_605")->IsNull() ? "InfNFe" : "InfNF";
      else if ((n == "veic" || n == "moto") && !q.FieldByName("xCampo_89")->IsNull()) n = "ObsCont";
      tx2 << "incluir" + n;
      adicionarTagsTX2(tx2, &q);
      tx2 << "salvar" + n;
      if (depois) depois();
    }
    q.Close();
  };
  const auto grupos = [&](const std::vector<TGrupo> &lista) {
    for (const TGrupo &g : lista) {
      auto q = NovaConsulta(g.sql);
      q->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
      q->Open();
      grupo(g.nome, *q, nullptr);
    }
  };
  grupos(GruposAntes());
  // The previous documents under their issuer, then the multimodal CT-e's own keys.
  auto emissor = NovaConsulta(SQLDocAnteriorEmissor());
  emissor->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  emissor->Open();
  // The issuer's block stays open while its documents are written, so the idDocAntEle pairs fall
  // between incluiremiDocAnt and salvaremiDocAnt. Without an issuer neither the block nor the
  // documents appear.
  if (!emissor->IsEmpty()) {
    tx2 << "incluiremiDocAnt";
    adicionarTagsTX2(tx2, emissor.get());
    auto docs = NovaConsulta(SQLDocAnterior("chCTe_1410", "nvl(c.tipo_servico, 0) not in (3, 4)"));
    docs->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
    docs->Open();
    grupo("idDocAntEle", *docs, nullptr);
    tx2 << "salvaremiDocAnt";
  }
  emissor->Close();
  // The same select builder with another field name and filter: service type 4 goes here, while
  // the block above excludes 3 and 4.
  auto multimodal = NovaConsulta(SQLDocAnterior("ChCTeMultimodal_1415", "c.tipo_servico = 4"));
  multimodal->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  multimodal->Open();
  grupo("infCTeMultimodal", *multimodal, nullptr);
  auto comp = NovaConsulta(SQLComplemento);
  comp->ParamByName("id_cte")->SetAsFloat(cte.id_cte);
  comp->Open();
  auto componentes = NovaConsulta(SQLComplementoComponentes);
  grupo("infCTeComp", *comp, [&] {
    const double id = comp->FieldByName("id_cte_complemento")->AsFloat();
    // The row with the complemented key that 4.00 adds has a null id, which reads as 0, and so
    // gets no components.
    if (id <= 0) return;
    componentes->ParamByName("id_cte_complemento")->SetAsFloat(id);
    componentes->Open();
    grupo("compComp", *componentes, nullptr);
  });
  grupos(GruposDepois());
  emailDestinatariosCTe(tx2, cte.id_cte);
  cte.CTe = tx2;
  gravarTX2CTe(cte);
}

void TF_eDoc::gravarTX2CTe(const TCTe &cte) {
  GuardaTX2CTe(cte.id_cte, cte.CTe);
}

// The kind of address is tested in the join and not in the where, so a taker without one still
// gives a row, with a null email, and that row leads to the log messages. The line is added even
// then, with nothing after the equals sign; several addresses are joined by commas.
void TF_eDoc::emailDestinatariosCTe(QStringList &lista, double idCte) {
  auto q = NovaConsulta("select v.tomador_papel, v.id_entidade_email, v.tomador_nome, e.email from kovra_fis.v_cte v"
                        " left join kovra_ven.entidade_email e on e.id_entidade = v.id_entidade_email and e.tipo_mail = 'FA'"
                        " where v.id_cte = :id_cte order by e.email");
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->Open();
  static const char *const Papeis[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"};
  QStringList emails;
  for (; !q->Eof(); q->Next()) {
    const QString email = q->FieldByName("email")->AsString().trimmed();
    if (!email.isEmpty()) {
      emails << email;
      continue;
    }
    // The taker in its role, so that the clerk knows whose register lacks the address.
    const int papel = q->FieldByName("tomador_papel")->AsInteger();
    const QString nomePapel = papel >= 0 && papel < 5 ? QString(Papeis[papel]) : QString();
    exibirLog("Email não enviado ao " + nomePapel, clRed);
    exibirLog("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"", clRed);
    exibirLog(nomePapel + ": " + q->FieldByName("id_entidade_email")->AsString() + " - " +
                  q->FieldByName("tomador_nome")->AsString(),
              clRed);
  }
  lista << "emaildestinatario=" + emails.join(",");
}

// Logs the problems it finds instead of stopping at the first, and returns false if erro was
// called at least once. It reads the same vehicle and main selects that gerarCTe writes from, so
// it checks the values that would go into the text.
bool TF_eDoc::validarTagsCTe(const QString &numero, double idCte) {
  bool valido = true;
  const QString prefixo = "ERRO TAG CTe " + numero;
  const auto erro = [&](const QString &texto) {
    if (valido) exibirLog("", clRed);
    exibirLog(prefixo + texto, clRed);
    valido = false;
  };
  auto veiculos = NovaConsulta(SQLVeiculos());
  veiculos->ParamByName("id_cte")->SetAsFloat(idCte);
  veiculos->Open();
  // This message leaves valido as it is. SQLVeiculos gives no row for types other than 0 and 3, so
  // those come here too.
  if (veiculos->IsEmpty()) exibirLog("ERRO CTE: " + numero + ". É necessário informar um veículo.", clBlack);
  for (; !veiculos->Eof(); veiculos->Next()) {
    const QString placa = veiculos->FieldByName("placa_334")->IsNull() ? veiculos->FieldByName("xTexto_90")->AsString()
                                                                        : veiculos->FieldByName("placa_334")->AsString();
    // A capacity of 999999 passes and 1000000 fails. Outside 2.00 the field is null, which reads
    // as an empty text and passes.
    if (veiculos->FieldByName("capKG_336")->AsString().size() > 6)
      erro(".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
    if (!UFValida(veiculos->FieldByName("uf_342")->AsString()))
      erro(".O campo UF Placa do Veículo " + placa + " está incorreto.");
    if (!UFValida(veiculos->FieldByName("UF_349")->AsString()))
      erro(".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
  }
  abrirTagsCTe(idCte, {});
  struct Fecha {
    TQuery *q;
    ~Fecha() { q->Close(); }
  } fecha{Q_TagsCTe};
  const auto vazio = [&](const char *campo) { return Q_TagsCTe->FieldByName(campo)->AsString().trimmed().isEmpty(); };
  const QString base = ".O campo Base de Cálculo ICMS deverá ser preenchido.",
                aliquota = ".O campo Alíquota ICMS deverá ser preenchido.",
                valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
  // A filled cst field shows which ICMS group the CT-e uses, and only then are that group's fields
  // required. A base, rate or amount of 0.00 counts as filled.
  if (!Q_TagsCTe->FieldByName("cst_609")->IsNull()) {
    if (vazio("vBC_610")) erro(base);
    if (vazio("pICMS_611")) erro(aliquota);
    if (vazio("vICMS_612")) erro(valor);
  }
  // In this group a reduction of 0.00 counts as missing, unlike the other fields.
  if (!Q_TagsCTe->FieldByName("cst_613")->IsNull()) {
    if (vazio("pRedBC_614") || Q_TagsCTe->FieldByName("pRedBC_614")->AsString().trimmed() == "0.00")
      erro(".O campo Alíquota Redução ICMS deverá ser preenchido.");
    if (vazio("vBC_615")) erro(base);
    if (vazio("pICMS_616")) erro(aliquota);
    if (vazio("vICMS_617")) erro(valor);
  }
  if (!Q_TagsCTe->FieldByName("cst_619")->IsNull()) {
    if (vazio("vBCSTRet_620")) erro(base);
    if (vazio("vICMSSTRet_621")) erro(valor);
    if (vazio("pICMSSTRet_622")) erro(aliquota);
  }
  return valido;
}
