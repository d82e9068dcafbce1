// The NF-e's TX2 text of the e-document manager: header, references, billing, items and
// their groups, payments and e-mail lines, from the note views. Every field query holds
// two generations of the layout in one statement: the 3.10 branch (the company's
// versao_xml starting with "3") and the 4.00 branch; the names are those of the first.
#include "SysUtils.h"
#include "U_HashCSRT.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_CategoriaNotaEntrada.h"
#include "U_eDoc_ItensTX2.h"
#include "U_eDoc_VeiculoNFe.h"

#include <QRegularExpression>

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace {

// One column of a two-branch query: its alias and its expression in each branch
// (an empty 4.00 expression repeats the 3.10 one).
struct TColunaTX2 {
  // Both texts are borrowed pointers, so a string built at run time must outlive the DoisRamos
  // call that reads it; literals need no such care. The text "null" is not the same as an empty
  // ramo400: it is a real expression and leaves the field out of the 4.00 layout.
  const char *alias, *ramo310, *ramo400 = "";
};

// "select <each column as its branch gives it> <from> where <where>": one pass over the
// rows, each taking the 3.10 expressions when its version starts with "3" and the 4.00 ones
// otherwise; a row whose version reads blank belongs to neither branch.
QString DoisRamos(const std::vector<TColunaTX2> &colunas, const QString &de, const QString &onde,
                  const QString &versao = "p.versao_xml") {
  // A company with no version counts as '4.00', so its branch is '4'; '3.10' gives '3'. A version
  // made only of spaces trims to null in Oracle, and the closing condition then drops the row.
  const QString ramo = "substr(trim(nvl(" + versao + ", '4.00')), 1, 1)";
  QString lista;
  for (const TColunaTX2 &c : colunas) {
    // The empty text is resolved here, before the comparison below. {"ID_A03", "n.id_a03"}
    // therefore ends with two equal expressions, while {"indPag_B05", "'0'", "null"} keeps two
    // different ones.
    const QString e310(c.ramo310), e400 = *c.ramo400 ? QString(c.ramo400) : e310;
    // Equal branches need no case: ID_A03 comes out as "n.id_a03 ID_A03", and indPag_B05 as "case
    // when … = '3' then '0' else null end indPag_B05".
    const QString expressao = e400 == e310 ? e310 : "case when " + ramo + " = '3' then " + e310 + " else " + e400 + " end";
    lista += (lista.isEmpty() ? "" : ", ") + expressao + " " + c.alias;
  }
  // The version condition is attached with a bare "and", so a where text with an "or" at its top
  // level would have to bring its own parentheses. The column order here is also the order of the
  // lines in the TX2 text.
  return "select " + lista + " " + de + " where " + onde + " and " + ramo + " is not null";
}

// The technical note is in force for the note's company, model and environment.
QString Vigente(const QString &nota, const QString &versao, const QString &empresa = "n.codigo_empresa",
                const QString &modelo = "n.mod_b06") {
  // Returns a SQL condition, not a value. A null date becomes sysdate + 1, so a note without a
  // date counts as not in force. The empresa, modelo and versao arguments are pasted as SQL
  // expressions, while nota is put in quotes. A statement that uses this condition needs AMBIENTE
  // bound before it is opened.
  return "nvl(kovra_pdv.datavigencianotatecnica('" + nota + "', " + empresa + ", " + modelo + ", " + versao +
         ", trim(:AMBIENTE)), sysdate + 1) <= sysdate";
}

// The company must exist, but parameters, recipient, carrier and sales order are left joins: a
// note without them still gives its header row, with nulls the column expressions have to handle.
// The aliases n, nf, e, p, d, tr and ped are used by the texts built in SQLTagsNFe.
const QString DeNota =
    "from kovra_nfe.vw_nfe2 n join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = n.id_nota_fiscal"
    " join kovra_fis.empresa e on e.codigo_empresa = n.codigo_empresa"
    " left join kovra_nfe.parametros p on p.codigo_empresa = n.codigo_empresa"
    " left join kovra_ven.entidade d on d.id_entidade = nf.id_entidade_dest"
    " left join kovra_ven.transportadora tr on tr.sequencial_transportadora = nf.sequencial_transportadora"
    " left join kovra_ven.entidade te on te.id_entidade = tr.id_entidade"
    " left join kovra_mat.nota_saida nsp on nsp.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.pedido ped on ped.sequencial_pedido = nsp.sequencial_pedido";

// Builds the header query whose parameters parametrosTagsNFe binds. The column aliases become the
// tag names of the text, so renaming one changes what is sent. The last column, id_nota, is the
// key that adicionarTagsTX2 leaves out, so a new column must go before it.
QString SQLTagsNFe() {
  // Purposes 2 and 3 send no intermediary tag. Otherwise, once either version of the note is in
  // force, an incoming note (tipo_documento 0) says '0' and an outgoing one its own indicator,
  // with null read as 0. With neither version in force the case falls through to null.
  // lerTextosNFe reads this result back for the payment queries.
  const QString intermed =
      "case when nvl(nf.finalidade, 1) in (2, 3) then null when " + Vigente("2020.006", "1.10") + " or " +
      Vigente("2020.006", "1.00") +
      " then decode(nf.tipo_documento, 0, '0', to_char(nvl(nf.indicador_intermediador, 0))) end";
  // a monophasic fuel item carries no base of its own, but the note's other items keep theirs:
  // the total stays the sum of the items' bases, as the authority checks it
  const QString semBase = "(n.vbc_w03 is null or (nvl(e.crt, 3) = 1 and :existeCST900 = 0)"
                          " or (:existeCSTMonofasica = 1 and to_number(n.vbc_w03) = 0))";
  // This is the opening of a case that is completed twice below, once for the CSRT id and once for
  // the hash. Sharing the condition ties the two tags together: without a hash for the note, the
  // id is not sent either.
  const QString hash = "case when nvl(n.envia_hash_resp_tecnico, 0) = 1 and trim(:hashCSRT) is not null and " +
                       Vigente("2020.005", "1.20");
  // The state on the note goes first and the one in the recipient's record is used only when the
  // note has none. 'EX' marks a recipient abroad, which decides which of the three document tags
  // is filled.
  const QString estrangeiro = "nvl(n.uf_e12, d.uf) = 'EX'";
  // (a std::string per column: the column table holds the texts' addresses)
  std::list<std::string> retencoes;
  // A std::list keeps its elements where they are as it grows, so the c_str() pointers already
  // placed in the column table stay valid. In a std::vector a later insertion could move the
  // strings and leave those pointers dangling.
  const auto retencao = [&retencoes](const QString &valor) -> const std::string & {
    // The condition looks at the retained ICMS and not at the column's own value, so the six
    // retention fields depend on one test. With a retention of null or 0 they are null and no line
    // is written for them.
    return retencoes.emplace_back(("case when nvl(ped.frete_valor_icms_retencao, 0) <> 0 then " + valor + " end").toStdString());
  };
  // The vehicle rules differ between the layouts, so the expressions are made twice, false for the
  // 3.10 branch and true for the 4.00 one, and paired again in the column table.
  const TVeiculoNFe veiculo310 = VeiculoNFe(false, "n"), veiculo400 = VeiculoNFe(true, "n");
  // The column table takes plain char pointers and a QString has none to give, so each expression
  // is first kept in a named std::string that lives until the query text is built.
  const std::string placa310 = veiculo310.placa.toStdString(), placa400 = veiculo400.placa.toStdString(),
                    uf310 = veiculo310.uf.toStdString(), uf400 = veiculo400.uf.toStdString(),
                    rntc310 = veiculo310.rntc.toStdString(), rntc400 = veiculo400.rntc.toStdString(),
                    reboque310 = veiculo310.placaReboque.toStdString(), reboque400 = veiculo400.placaReboque.toStdString(),
                    ufReboque310 = veiculo310.ufReboque.toStdString(), ufReboque400 = veiculo400.ufReboque.toStdString();
  // The document's length decides its tag: 14 characters make a CNPJ and fewer make a CPF.
  const QString docDest = "kovra.so_numero(d.cpf_cnpj)";
  const QString transportadora = "kovra.so_numero(tr.cgc)";
  // A carrier document of 14 characters goes to CNPJ_X04 and one of 11 to CPF_X05. A carrier
  // without a document has a null length, fails both tests and gets neither tag.
  const std::string x04 = ("case when length(" + transportadora + ") = 14 then " + transportadora + " end").toStdString();
  const std::string x05 = ("case when length(" + transportadora + ") < 14 then " + transportadora + " end").toStdString();
  // A missing or foreign document gives a single space instead of null. adicionarTagsTX2 skips
  // nulls but writes a blank field, so the text still gets the line "CNPJ_E02=" with nothing after
  // the sign. A domestic CPF gives null here and is left to CPF_E03.
  const std::string cnpjE = ("case when " + docDest + " is null or " + estrangeiro + " then ' ' when length(" + docDest +
                             ") = 14 then " + docDest + " end").toStdString();
  // Foreign recipients are excluded explicitly, because a short foreign document would otherwise
  // pass the length test and be sent as a CPF.
  const std::string cpfE = ("case when not " + estrangeiro + " and length(" + docDest + ") < 14 then " + docDest + " end")
                               .toStdString();
  // The foreign document goes as it is stored, without so_numero, unlike the CNPJ and CPF above.
  const std::string estr = ("case when " + estrangeiro + " then d.cpf_cnpj end").toStdString();
  const std::string inter = intermed.toStdString();
  // A simple-regime company (crt 1) without a CST 900 item sends a base of '0' even if the view
  // gives 500.00; with such an item the 500.00 stays. A company with no regime on record counts as
  // 3 and does not fall under that rule.
  const std::string vbc = ("case when " + semBase + " then '0' else n.vbc_w03 end").toStdString();
  // the exonerated ICMS the items deduct lowers the total once their deduction is written
  const std::string vnf = ("case when " + Vigente("2023.004", "1.11") + " then n.vnf_deduzido_w16 else nvl(n.vnf_w16, '0') end")
                              .toStdString();
  // Uses the same condition as the base, so the base and its ICMS are zeroed together and the
  // total never shows a tax without a base for that reason.
  const std::string vicms = ("case when " + semBase + " then '0' else n.vicms_w04 end").toStdString();
  // Completes the shared condition with the id; the next line completes it with the hash.
  const std::string idcsrt = (hash + " then n.idcsrt_zd08 end").toStdString();
  const std::string hashcsrt = (hash + " then trim(:hashCSRT) end").toStdString();
  // The pointers below lead to the local strings above. DoisRamos copies them into the finished
  // text before this function returns, so nothing refers to them afterwards.
  return DoisRamos(
      {{"versao_A02", "trim(p.versao_xml)", "nvl(trim(p.versao_xml), '4.00')"},
       {"ID_A03", "n.id_a03"},
       {"cUF_B02", "n.cuf_b02"},
       {"cNF_B03", "n.cnf_b03"},
       {"natOp_B04", "n.natop_b04"},
       {"indPag_B05", "'0'", "null"},
       {"mod_B06", "n.mod_b06"},
       {"serie_B07", "n.serie_b07"},
       {"nNF_B08", "n.nnf_b08"},
       {"dhEmi_B09", "n.dhemi_b09"},
       {"dhSaiEnt_B10", "n.dhsaient_b10"},
       {"tpNF_B11", "n.tpnf_b11"},
       {"cMunFG_B12", "n.cmunfg_b12"},
       {"tpImp_B21", "'1'"},
       {"tpEmis_B22", "n.tpemis_b22"},
       {"cDV_B23", "n.cdv_b23"},
       {"tpAmb_B24", "to_char(nvl(p.identificacao_ambiente_nfe, 2))"},
       {"finNFe_B25", "n.finnfe_b25"},
       {"indFinal_B25a",
        "case when nf.consumidor_final = 1 or nvl(to_number(n.vicmsufdest_w04e), 0) > 0 or n.ie_e17 is null"
        " or n.indiedest_e16a in ('9', '2') then '1' else '0' end"},
       {"indPres_B25b", "case when nvl(nf.finalidade, 1) in (2, 3) then '0' else '9' end"},
       {"indIntermed_B25c", inter.c_str()},
       {"procEmi_B26", "'0'"},
       {"verProc_B27", "nvl(p.versao_procedimento, n.verproc_b27)"},
       {"dhCont_B28", "n.dhcont_b28"},
       {"xJust_B29", "n.xjust_b29"},
       {"CNPJ_C02", "case when e.tipo_pessoa = 'F' then null else n.cnpj_c02 end"},
       {"CPF_C02a", "case when e.tipo_pessoa = 'F' then n.cnpj_c02 end"},
       {"xNome_C03", "n.xnome_c03"},
       {"xFant_C04", "n.xfant_c04"},
       {"xLgr_C06", "n.xlgr_c06"},
       {"nro_C07", "n.nro_c07"},
       {"xCpl_C08", "n.xcpl_c08"},
       {"xBairro_C09", "n.xbairro_c09"},
       {"cMun_C10", "n.cmun_c10"},
       {"xMun_C11", "n.xmun_c11"},
       {"UF_C12", "n.uf_c12"},
       {"CEP_C13", "n.cep_c13"},
       {"cPais_C14", "n.cpais_c14"},
       {"xPais_C15", "n.xpais_c15"},
       {"fone_C16", "n.fone_c16"},
       {"IE_C17", "n.ie_c17"},
       {"CRT_C21", "n.crt_c21"},
       {"CNPJ_E02", cnpjE.c_str()},
       {"CPF_E03", cpfE.c_str()},
       {"idEstrangeiro_E03a", estr.c_str()},
       {"xNome_E04",
        "case when nvl(p.identificacao_ambiente_nfe, 2) = 2"
        " then 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' else n.xnome_e04 end"},
       {"indIEDest_E16a", "n.indiedest_e16a"},
       {"xLgr_E06", "n.xlgr_e06"},
       {"nro_E07", "n.nro_e07"},
       {"xBairro_E09", "n.xbairro_e09"},
       {"cMun_E10", "n.cmun_e10"},
       {"xMun_E11", "n.xmun_e11"},
       {"UF_E12", "n.uf_e12"},
       {"CEP_E13", "n.cep_e13"},
       {"cPais_E14", "n.cpais_e14"},
       {"xPais_E15", "n.xpais_e15"},
       {"fone_E16", "n.fone_e16"},
       {"IE_E17", "case when n.indiedest_e16a in ('9', '2') then null else n.ie_e17 end"},
       {"email_E19", "substr(trim(d.e_mail), 1, 60)"},
       {"vBC_W03", vbc.c_str()},
       {"vICMS_W04", vicms.c_str()},
       {"vICMSDeson_W04a", "nvl(n.vicmsdeson_w04a, '0')"},
       {"vBCST_W05", "nvl(n.vbcst_w05, '0')"},
       {"vST_W06", "nvl(n.vst_w06, '0')"},
       {"vFCPST_W06a", "null", "nvl(n.vfcpst_w06a, '0')"},
       {"vFCPSTRet_W06b", "null", "nvl(n.vfcpstret_w06b, '0')"},
       {"vProd_W07", "nvl(n.vprod_w07, '0')"},
       {"vFrete_W08", "nvl(n.vfrete_w08, '0')"},
       {"vSeg_W09", "nvl(n.vseg_w09, '0')"},
       {"vDesc_W10", "nvl(n.vdesc_w10, '0')"},
       {"vII_W11", "nvl(n.vii_w11, '0')"},
       {"vIPI_W12", "nvl(n.vipi_w12, '0')"},
       {"vIPIDevol_W12a", "null", "nvl(n.vipidevol_w12a, '0')"},
       {"vPIS_W13", "nvl(n.vpis_w13, '0')"},
       {"vCOFINS_W14", "nvl(n.vcofins_w14, '0')"},
       {"vOutro_W15", "nvl(n.voutro_w15, '0')"},
       {"vNF_W16", "nvl(n.vnf_w16, '0')", vnf.c_str()},
       {"vTotTrib_W16a", "nvl(n.vtottrib_w16a, '0')"},
       {"modFrete_X02", "n.modfrete_x02"},
       {"CNPJ_X04", x04.c_str()},
       {"CPF_X05", x05.c_str()},
       {"xNome_X06", "case when tr.cgc is not null then n.xnome_x06 end"},
       {"IE_X07", "case when tr.cgc is not null then n.ie_x07 end"},
       {"xEnder_X08", "case when tr.cgc is not null then n.xender_x08 end"},
       {"xMun_X09", "case when tr.cgc is not null then n.xmun_x09 end"},
       {"UF_X10", "case when tr.cgc is not null then n.uf_x10 end"},
       // The vehicle rides with the note, when the company keeps it out of intermunicipal
       // operations, only inside the emitter's city; from 4.00 never across a state line.
       {"placa_X19", placa310.c_str(), placa400.c_str()},
       {"UF_X20", uf310.c_str(), uf400.c_str()},
       {"RNTC_X21", rntc310.c_str(), rntc400.c_str()},
       {"placa_X23", reboque310.c_str(), reboque400.c_str()},
       {"UF_X24", ufReboque310.c_str(), ufReboque400.c_str()},
       {"qVol_X27", "n.qvol_x27"},
       {"esp_X28", "n.esp_x28"},
       {"marca_X29", "n.marca_x29"},
       {"pesoL_X31", "n.pesol_x31"},
       {"pesoB_X32", "n.pesob_x32"},
       {"nLacre_X34", "n.nlacre_x34"},
       {"infAdFisco_Z02", "n.infadfisco_z02"},
       {"infCpl_Z03", "n.infcpl_z03"},
       {"impressora", "trim(:impressora_edoc)"},
       {"idDest_B11a", "null", "n.iddest_b11a"},
       {"vFCP_W04h", "null", "nvl(n.vfcp_w04h, '0')"},
       // the transport ICMS retained on the order's freight, only when there is some
       {"vServ_X12", retencao("to_char(ped.frete_valor_servico_retencao, 'FM99999999999990.00')").c_str()},
       {"vBCRet_X13", retencao("to_char(ped.frete_base_icms_retencao, 'FM99999999999990.00')").c_str()},
       {"pICMSRet_X14", retencao("to_char(ped.frete_aliquota_icms_retencao, 'FM990.00')").c_str()},
       {"vICMSRet_X15", retencao("to_char(ped.frete_valor_icms_retencao, 'FM99999999999990.00')").c_str()},
       {"CFOP_X16", retencao("to_char(ped.frete_cfop_retencao)").c_str()},
       {"cMunFG_X17", retencao("n.cmunfg_b12").c_str()},
       {"vFCPUFDest_W04c", "n.vfcpufdest_w04c"},
       {"vICMSUFDest_W04e", "n.vicmsufdest_w04e"},
       {"vICMSUFRemet_W04g", "n.vicmsufremet_w04g"},
       {"qBCMono_W06b1", "null", "n.qbcmono_w06b1"},
       {"vICMSMono_W06c", "null", "n.vicmsmono_w06c"},
       {"qBCMonoReten_W06c1", "null", "n.qbcmonoreten_w06c1"},
       {"vICMSMonoReten_W06d", "null", "n.vicmsmonoreten_w06d"},
       {"qBCMonoRet_W06d1", "null", "n.qbcmonoret_w06d1"},
       {"vICMSMonoRet_W06e", "null", "n.vicmsmonoret_w06e"},
       {"CNPJ_ZD02", "null", "n.cnpj_zd02"},
       {"xContato_ZD04", "null", "n.xcontato_zd04"},
       {"email_ZD05", "null", "n.email_zd05"},
       {"fone_ZD06", "null", "n.fone_zd06"},
       {"idCSRT_ZD08", "null", idcsrt.c_str()},
       {"hashCSRT_ZD09", "null", hashcsrt.c_str()},
       {"id_nota", "n.id_nota_fiscal"}},
      DeNota, "n.id_nota_fiscal = :id_nota and n.visualizar = 1");
}

// max() without a group by gives exactly one row even when no item matches, with null in it. The
// caller can therefore test the first field for null without checking for an empty result. The
// list comes as ready SQL, with its quotes, as in "'002', '015', '053'".
QString SQLExisteCST(const QString &lista) {
  return "select max(i.id_nota_fiscal) id_nota from kovra_nfe.item_nota_fiscal i"
         " where i.id_nota_fiscal = :id_nota and i.cst_icms in (" + lista + ")";
}

// A reference: an NF-e by its key; otherwise a model-01 note, a producer's note or a tax
// coupon by their own fields (the stored series is a number).
QString SQLReferencia(const QString &origem) {
  // The conditions for model 01, for the producer's note and for the coupon exclude one another. A
  // reference that has a key and is not a coupon fails all three and is sent by refNFe_BA02 alone.
  const QString ref01 = "r.origem not in ('PR', 'ECF') and r.chave_acesso is null";
  const QString prod = "r.origem = 'PR' and r.chave_acesso is null";
  // The case has no else, so a field that belongs to another kind of reference is null and gets no
  // line. One select can thus serve each kind.
  const auto campo = [](const QString &cond, const QString &expr) { return "case when " + cond + " then " + expr + " end"; };
  // A producer's reference with an 11-character document fills CPF_BA14 and not CNPJ_BA13; with no
  // registration it says 'ISENTO' and with no model '04'. For a coupon, machine 7 becomes '007'
  // and counter 1234 becomes '001234'. The closing r.id_nota_fiscal is the key column that is not
  // written.
  return "select case when r.origem <> 'ECF' then r.chave_acesso end refNFe_BA02, " +
         campo(ref01, "to_char(kovra_nfe.codigo_uf(r.uf))") + " cUF_BA04, " + campo(ref01, "r.ano_mes") + " AAMM_BA05, " +
         campo(ref01, "r.cnpj_cpf") + " CNPJ_BA06, " + campo(ref01, "'01'") + " mod_BA07, " +
         campo(ref01, "nvl(to_char(r.serie), '0')") +
         " serie_BA08, " + campo(ref01, "to_char(r.numero)") + " nNF_BA09, " +
         campo(prod, "to_char(kovra_nfe.codigo_uf(r.uf))") + " cUF_BA11, " + campo(prod, "r.ano_mes") + " AAMM_BA12, " +
         campo(prod + " and length(r.cnpj_cpf) = 14", "r.cnpj_cpf") + " CNPJ_BA13, " +
         campo(prod + " and length(r.cnpj_cpf) < 14", "r.cnpj_cpf") + " CPF_BA14, " +
         campo(prod, "nvl(r.inscricao_estadual, 'ISENTO')") + " IE_BA15, " + campo(prod, "nvl(r.modelo, '04')") +
         " mod_BA16, " + campo(prod, "to_char(r.serie)") + " serie_BA17, " + campo(prod, "to_char(r.numero)") +
         " nNF_BA18, " + campo("r.origem = 'ECF'", "r.modelo") + " mod_BA21, " +
         campo("r.origem = 'ECF'", "lpad(r.numero_ecf, 3, '0')") + " nECF_BA22, " +
         campo("r.origem = 'ECF'", "lpad(r.numero_coo, 6, '0')") + " nCOO_BA23, r.id_nota_fiscal"
         " from kovra_nfe.nota_fiscal_referencia r where r.id_nota_fiscal = :id_nota and r.origem = '" + origem + "'";
}

// The invoice and its instalments; an instalment of no value is left out and the others
// are numbered in order ("001" …). The discount rides from 03/09/2018, in homologation,
// or when it is not zero.
const char *const SQLTagsNFeFatura =
    "select to_char(nf.numero) nFat_Y03, to_char(sum(f.valor), 'FM999999999999990.00') vOrig_Y04,"
    " case when nvl(p.identificacao_ambiente_nfe, 2) = 2 or nf.data_emissao >= to_date('03/09/2018', 'DD/MM/YYYY')"
    "  then '0.00' end vDesc_Y05,"
    " to_char(sum(f.valor), 'FM999999999999990.00') vLiq_Y06, nf.id_nota_fiscal"
    " from kovra_nfe.nota_fiscal nf join kovra_nfe.vw_fatura2 f on f.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    " where nf.id_nota_fiscal = :id_nota and f.valor > 0"
    " group by nf.numero, nf.id_nota_fiscal, p.identificacao_ambiente_nfe, nf.data_emissao";
// The numbering and the final order by use the same three columns and must be changed together, or
// "001" might not be the first line. Instalments without value are filtered before row_number
// counts, so the numbers have no gaps. The last column is the key left out of the text.
const char *const SQLTagsNFeDuplicatas =
    "select lpad(to_char(row_number() over (order by f.data_vencimento, f.parcela, f.sequencial_titulo_receber)), 3, '0')"
    " nDup_Y08, f.dvenc_y09 dVenc_Y09, f.vdup_y10 vDup_Y10, f.sequencial_titulo_receber"
    " from kovra_nfe.vw_fatura2 f where f.id_nota_fiscal = :id_nota and f.valor > 0"
    " order by f.data_vencimento, f.parcela, f.sequencial_titulo_receber";
// The query gives no row unless the note has an exit state, and montarTX2NFe then writes no export
// lines at all.
const char *const SQLTagsNFeExportacao =
    "select n.ufsaidapais_za02 UFSaidaPais_ZA02, n.xlocexporta_za03 xLocExporta_ZA03, n.id_nota_fiscal"
    " from kovra_nfe.vw_nfe2 n where n.id_nota_fiscal = :id_nota and n.ufsaidapais_za02 is not null";
// A null text is turned into a space so that the field is not skipped: the name in xCampo_Z05
// keeps its xTexto_Z06 line beside it.
const char *const SQLObsCont =
    "select o.campo xCampo_Z05, nvl(o.texto, ' ') xTexto_Z06, o.id_nota_fiscal"
    " from kovra_nfe.nota_fiscal_obs_contribuinte o where o.id_nota_fiscal = :id_nota";
// Each person fills one of the two document tags by the length of the number. The order by entity
// keeps the lines in the same order each time the text is made again.
const char *const SQLTagsNFeAutorizaXML =
    "select case when length(kovra.so_numero(d.cpf_cnpj)) = 14 then kovra.so_numero(d.cpf_cnpj) end CNPJ_GA02,"
    " case when length(kovra.so_numero(d.cpf_cnpj)) < 14 then kovra.so_numero(d.cpf_cnpj) end CPF_GA03, a.id_nota_fiscal"
    " from kovra_nfe.nota_fiscal_autoriza_xml a join kovra_ven.entidade d on d.id_entidade = a.id_entidade"
    " where a.id_nota_fiscal = :id_nota order by a.id_entidade";

// Builds the item query in three steps: the special expressions, the column table, and a pass that
// rewrites the ICMS columns for simple-regime items. parametrosItensNFe binds its parameters. The
// technical-note conditions name nf.codigo_empresa and trim(:MODELO_DOC) because this query has no
// alias n for the defaults of Vigente.
QString SQLTagsNFeItem() {
  // Box packing of one installation: products counted by shipped quantity and packed
  // more than one to a box go by the box.
  const QString caixa = "(k.name = nvl(trim(pv.instalacao_venda_caixa), 'MURTELLO') and nvl(pr.apuracao_quantidade_expedida, 0) > 0"
                        " and nvl(pr.quantidade_caixa, 0) > 1)";
  // Unit, quantity, price and bar code share the box condition and have to change together. With
  // 12 to a box, 120 units at 2.50 go as 10.0000 'CX' at 30.0000000000. The item's total and its
  // taxable unit and quantity are not converted.
  const std::string ucom = ("case when " + caixa + " then 'CX' else v.ucom_i09 end").toStdString();
  // Return type 'V' is tested first, so it sends a quantity of '0' even for a product sold by the
  // box. The division is rounded to four decimals: 100 units at 12 to a box give 8.3333.
  const std::string qcom =
      ("case when nf.tipo_devolucao = 'V' then '0' when " + caixa +
       " then to_char(round(i.quantidade / pr.quantidade_caixa, 4), 'FM99999999990.0000') else v.qcom_i10 end")
          .toStdString();
  // The price is multiplied by the number that divides the quantity and rounded to ten decimals,
  // so 0.1234567 a unit at 12 to a box becomes 1.4814804000.
  const std::string vun = ("case when " + caixa +
                           " then to_char(round(i.valor_unitario * pr.quantidade_caixa, 10), 'FM99999999990.0000000000')"
                           " else v.vuncom_i10a end")
                              .toStdString();
  // The box's own code is used only if valida_gtin accepts it; otherwise the product's code goes,
  // or 'SEM GTIN' when it has none. The 3.10 branch of the same tag does not use this text and
  // sends the product's code or a space.
  const std::string cean = ("case when " + caixa +
                            " and kovra.valida_gtin(pr.ean_caixa) = 1 then pr.ean_caixa else nvl(pr.ean, 'SEM GTIN') end")
                               .toStdString();
  // Follows the same rule for return type 'V' as the commercial quantity but ignores boxes,
  // because the taxable unit stays as the view gives it.
  const std::string qtrib = "case when nf.tipo_devolucao = 'V' then '0' else v.qtrib_i14 end";
  // The deduction indicator uses the same technical note and version that make the header total
  // switch to vnf_deduzido_w16. The two conditions must stay alike, or the total and the items
  // would disagree.
  const std::string deduzDesoneracao =
      ("case when " + Vigente("2023.004", "1.11", "nf.codigo_empresa", "trim(:MODELO_DOC)") + " then v.inddeduzdeson_n28b end")
          .toStdString();
  // the simple regime's codes (CSOSN) in the tag's place, and the credit of those that give one
  const QString simplesNacional =
      "(nvl(ec.crt, 3) = 1 and i.cst_icms in ('101', '102', '103', '201', '202', '203', '300', '400', '500', '900'))";
  // The regime is tested along with the code because the code alone is ambiguous: a three-digit
  // value such as '300' can also be read as origin 3 followed by CST 00.
  const std::string csosn = ("case when " + simplesNacional + " then i.cst_icms end").toStdString();
  // An unfinished case, closed below once with the rate and once with the value, so that the two
  // credit fields appear for the same codes.
  const QString credito = "case when " + simplesNacional + " and i.cst_icms in ('101', '201', '900') then ";
  const std::string pCredito = (credito + "v.pcredsn_n29 end").toStdString(),
                    vCredito = (credito + "v.vcredicmssn_n30 end").toStdString();
  // the item's own bar code beside its GTIN
  const std::string barra =
      ("case when " + Vigente("2020.005", "1.00", "nf.codigo_empresa", "trim(:MODELO_DOC)") + " then pr.codigo_barra end")
          .toStdString();
  // the benefit code of a deferral's base reduction
  const std::string beneficioReducao =
      ("case when v.orig_n11 || v.cst_n12 = '051' and to_number(nvl(v.vicmsdif_n16c, '0')) > 0"
       " and to_number(nvl(v.predbc_n14, '0')) > 0 and " +
       Vigente("2019.001", "1.62", "nf.codigo_empresa", "trim(:MODELO_DOC)") + " then v.cbenef_i05f end")
          .toStdString();
  // The vector is not const because the loop further down replaces the texts of its ICMS columns.
  // That loop finds them by the alias suffix, so a new ICMS field needs its _N code in the alias
  // to be covered. The closing id_item_nota column is the key that is not written as a tag.
  std::vector<TColunaTX2> colunas = {
       {"nItem_H02", "v.nitem_h02"},
       {"cProd_I02", "v.cprod_i02"},
       {"cEAN_I03", "nvl(pr.ean, ' ')", cean.c_str()},
       {"cBarra_I03a", "null", barra.c_str()},
       {"xProd_I04", "v.xprod_i04"},
       {"NCM_I05", "v.ncm_i05"},
       {"CEST_I05c", "v.cest_i05c"},
       {"indEscala_I05d", "null", "v.indescala_i05d"},
       {"cBenef_I05f", "null", "v.cbenef_i05f"},
       {"CFOP_I08", "v.cfop_i08"},
       {"uCom_I09", ucom.c_str()},
       {"qCom_I10", qcom.c_str()},
       {"vUnCom_I10a", vun.c_str()},
       {"vProd_I11", "v.vprod_i11"},
       {"cEANTrib_I12", "nvl(pr.ean, ' ')", "nvl(pr.ean, 'SEM GTIN')"},
       {"cBarraTrib_I71", "null", barra.c_str()},
       {"uTrib_I13", "v.utrib_i13"},
       {"qTrib_I14", qtrib.c_str()},
       {"vUnTrib_I14a", "v.vuntrib_i14a"},
       {"vFrete_I15", "v.vfrete_i15"},
       {"vSeg_I16", "v.vseg_i16"},
       {"vDesc_I17", "v.vdesc_i17"},
       {"vOutro_I17a", "v.voutro_i17a"},
       {"indTot_I17b", "v.indtot_i17b"},
       {"pDevol_UA02", "v.pdevol_ua02"},
       {"vIPIDevol_UA04", "v.vipidevol_ua04"},
       {"infAdProd_V01", "v.infadprod_v01"},
       {"orig_N11", "case when v.orig_n11 = '9' then '0' else v.orig_n11 end"},
       {"CST_N12", "v.cst_n12"},
       {"modBC_N13", "v.modbc_n13"},
       {"vBC_N15", "v.vbc_n15"},
       {"pICMS_N16", "v.picms_n16"},
       {"vICMS_N17", "v.vicms_n17"},
       {"pST_N26a", "null", "v.pst_n26a"},
       {"vICMSSubstituto_N26b", "null", "v.vicmssubstituto_n26b"},
       {"vICMSDeson_N28a", "null", "v.vicmsdeson_n28a"},
       {"pRedBC_N14", "case when v.predbc_n14 <> '0.0000' then v.predbc_n14 end"},
       {"motDesICMS_N28", "null", "v.motdesicms_n28"},
       {"indDeduzDeson_N28b", "null", deduzDesoneracao.c_str()},
       {"VICMSOP_N16A", "null", "v.vicmsop_n16a"},
       {"cBenefRBC_N14a", "null", beneficioReducao.c_str()},
       {"PDIF_N16B", "null", "v.pdif_n16b"},
       {"VICMSDIF_N16C", "null", "v.vicmsdif_n16c"},
       {"vBCSTRet_N26", "v.vbcstret_n26"},
       {"vICMSSTRet_N27", "v.vicmsstret_n27"},
       {"vBCFCPSTRet_N27a", "null", "v.vbcfcpstret_n27a"},
       {"pFCPSTRet_N27b", "null", "v.pfcpstret_n27b"},
       {"vFCPSTRet_N27d", "null", "v.vfcpstret_n27d"},
       {"vBCSTDest_N31", "case when v.cst_n12 = '60' then '0.00' end", "v.vbcstdest_n31"},
       {"vICMSSTDest_N32", "case when v.cst_n12 = '60' then '0.00' end", "v.vicmsstdest_n32"},
       {"vBCFCP_N17a", "null", "v.vbcfcp_n17a"},
       {"pFCP_N17b", "null", "v.pfcp_n17b"},
       {"vFCP_N17c", "null", "v.vfcp_n17c"},
       {"vBCFCPST_N23a", "null", "v.vbcfcpst_n23a"},
       {"pFCPST_N23b", "null", "v.pfcpst_n23b"},
       {"vFCPST_N23d", "null", "v.vfcpst_n23d"},
       {"modBCST_N18", "v.modbcst_n18"},
       {"pMVAST_N19", "v.pmvast_n19"},
       {"pRedBCST_N20", "v.predbcst_n20"},
       {"vBCST_N21", "v.vbcst_n21"},
       {"pICMSST_N22", "v.picmsst_n22"},
       {"vICMSST_N23", "v.vicmsst_n23"},
       {"qBCMono_N37a", "null", "v.qbcmono_n37a"},
       {"adRemICMS_N38", "null", "v.adremicms_n38"},
       {"vICMSMono_N39", "null", "v.vicmsmono_n39"},
       {"qBCMonoReten_N39a", "null", "v.qbcmonoreten_n39a"},
       {"adRemICMSReten_N40", "null", "v.adremicmsreten_n40"},
       {"vICMSMonoReten_N41", "null", "v.vicmsmonoreten_n41"},
       {"pRedAdRem_N47", "null", "v.predadrem_n47"},
       {"motRedAdRem_N48", "null", "v.motredadrem_n48"},
       {"vICMSMonoOP_N41a", "null", "v.vicmsmonoop_n41a"},
       {"pDif_n42", "null", "v.pdif_n42"},
       {"vICMSMonoDif_N43", "null", "v.vicmsmonodif_n43"},
       {"qBCMonoRet_N43a", "null", "v.qbcmonoret_n43a"},
       {"adRemICMSRet_N44", "null", "v.adremicmsret_n44"},
       {"vICMSMonoRet_N45", "null", "v.vicmsmonoret_n45"},
       {"CSOSN_N12a", csosn.c_str()},
       {"pCredSN_N29", pCredito.c_str()},
       {"vCredICMSSN_N30", vCredito.c_str()},
       {"UFCons_LA06", "v.ufcons_la06"},
       {"cProdANP_LA02", "v.cprodanp_la02"},
       {"descANP_LA03", "v.descanp_la03"},
       {"pBio_LA17", "null", "v.pbio_la17"},
       {"nRECOPI_LB01", "v.nrecopi_lb01"},
       {"vBCUFDest_NA03", "v.vbcufdest_na03"},
       {"vBCFCPUfDest_NA04", "null", "v.vbcfcpufdest_na04"},
       {"pFCPUFDest_NA05", "v.pfcpufdest_na05"},
       {"pICMSUFDest_NA07", "v.picmsufdest_na07"},
       {"pICMSInter_NA09", "v.picmsinter_na09"},
       {"pICMSInterPart_NA11", "v.picmsinterpart_na11"},
       {"vFCPUFDest_NA13", "v.vfcpufdest_na13"},
       {"vICMSUFDest_NA15", "v.vicmsufdest_na15"},
       {"vICMSUFRemet_NA17", "v.vicmsufremet_na17"},
       {"cEnq_O06", "v.cenq_o06"},
       {"CST_O09", "v.cst_o09"},
       {"vBC_O10", "case when v.tag_ipi = '07' then v.vbc_o10 end"},
       {"pIPI_O13", "case when v.tag_ipi = '07' then v.pipi_o13 end"},
       {"vIPI_O14", "case when v.tag_ipi = '07' then v.vipi_o14 end"},
       {"vBC_P02", "v.vbc_p02"},
       {"vDespAdu_P03", "v.vdespadu_p03"},
       {"vII_P04", "v.vii_p04"},
       {"vIOF_P05", "v.viof_p05"},
       {"CST_Q06", "v.cst_q06"},
       {"vBC_Q07", "v.vbc_q07"},
       {"pPis_Q08", "v.ppis_q08"},
       {"vPIS_Q09", "v.vpis_q09"},
       {"qBCProd_Q10", "v.qbcprod_q10"},
       {"vAliqProd_Q11", "v.valiqprod_q11"},
       {"CST_S06", "v.cst_s06"},
       {"vBC_S07", "v.vbc_s07"},
       {"pcofins_S08", "v.pcofins_s08"},
       {"vcofins_S11", "v.vcofins_s11"},
       {"qBCProd_S09", "v.qbcprod_s09"},
       {"vAliqProd_S10", "v.valiqprod_s10"},
       {"vTotTrib_M02", "nvl(v.vtottrib_m02, '0')"},
       {"xPED_I60", "substr(trim(v.xped_i60), 1, 15)"},
       {"nItemPed_I61", "case when trim(v.xped_i60) is not null then lpad(to_char(nvl(i.item_pedido_cliente, i.numero_item)), 6, '0') end"},
       {"id_item_nota", "v.id_item_nota_fiscal"}};
  // A simple-regime company's item names its CSOSN in place of origin and CST: its ICMS group
  // holds only the fields that CSOSN's group has (its own ICMS for 900, the ST for 201, 202, 203
  // and for 900 with an ST value), none of a CST's.
  const QString stSimples = "(i.cst_icms in ('201', '202', '203') or (i.cst_icms = '900' and nvl(i.valor_icms_st, 0) > 0))";
  // Adds the FCP test to the ST test. This works because stSimples carries its own outer
  // parentheses; without them the "and" would bind to its last alternative only.
  const QString fcpSTSimples = stSimples + " and nvl(i.valor_fcp_st, 0) > 0";
  // These values come from the item's own table (i) and not from the view. A missing modality
  // counts as 4, and only modality 4 sends the margin: 35.5 becomes '35.5000'. nullif turns a zero
  // margin or reduction into null, which leaves the tag out, while base, rate and value are sent
  // even as zero.
  const std::map<QString, QString> camposSTSimples = {
      {"modBCST_N18", "to_char(nvl(i.modalidade_bc_st, 4))"},
      {"pMVAST_N19", "case when nvl(i.modalidade_bc_st, 4) = 4 then to_char(nullif(i.percentual_mva_st, 0), 'FM990.0000') end"},
      {"pRedBCST_N20", "to_char(nullif(i.reducao_bc_st, 0), 'FM990.0000')"},
      {"vBCST_N21", "to_char(nvl(i.base_icms_st, 0), 'FM9999999999990.00')"},
      {"pICMSST_N22", "to_char(nvl(i.aliquota_icms_st, 0), 'FM990.0000')"},
      {"vICMSST_N23", "to_char(nvl(i.valor_icms_st, 0), 'FM9999999999990.00')"},
      {"vBCFCPST_N23a", "case when " + fcpSTSimples + " then to_char(nvl(i.base_fcp_st, nvl(i.base_icms_st, 0)), 'FM9999999999990.00') end"},
      {"pFCPST_N23b", "case when " + fcpSTSimples + " then to_char(nvl(i.aliquota_fcp_st, 0), 'FM990.0000') end"},
      {"vFCPST_N23d", "case when " + fcpSTSimples + " then to_char(i.valor_fcp_st, 'FM9999999999990.00') end"}};
  // Holds the rewritten expressions until DoisRamos has read them. As with the retentions, a list
  // is needed so that earlier pointers survive later insertions.
  std::list<std::string> simples;
  // Taken by reference, since the loop changes the columns in place.
  for (TColunaTX2 &c : colunas) {
    // The suffix is what follows the last underscore, for example "N16B" in "PDIF_N16B".
    const QString alias(c.alias), sufixo = alias.section('_', -1);
    // Only an N followed by a digit is an ICMS group field. "n42" passes because either case is
    // accepted, while "NA03" and "H02" do not. The three CSOSN fields are left alone because they
    // already carry the simple-regime condition and the rewriting would blank them for exactly
    // those items.
    if (!QRegularExpression("^[Nn][0-9]").match(sufixo).hasMatch() || alias == "CSOSN_N12a" ||
        alias == "pCredSN_N29" || alias == "vCredICMSSN_N30")
      continue;
    // Wraps one branch's expression and returns a pointer into the list above, so the result may
    // be stored directly in the column.
    const auto comoSimples = [&](const char *expressao) {
      // Null is the starting value, so an ICMS field not named below is left out for a
      // simple-regime item. CST_N12 and vICMSDeson_N28a are two of them.
      QString valor = "null";
      // This test has to come first. vBCFCPST_N23a is in the map but is "null" in the 3.10 branch,
      // and looking in the map first would send it in a layout that does not write it.
      if (QByteArray(expressao) == "null")  // a field the layout's branch does not write
        ;
      else if (camposSTSimples.count(alias))
        valor = "case when " + stSimples + " then " + camposSTSimples.at(alias) + " end";
      else if (alias == "orig_N11")
        valor = "'0'";
      else if (alias == "pRedBC_N14")
        valor = "case when i.cst_icms = '900' then to_char(nullif(i.reducao_bc, 0), 'FM990.0000') end";
      else if (alias == "modBC_N13" || alias == "vBC_N15" || alias == "pICMS_N16" || alias == "vICMS_N17")
        valor = "case when i.cst_icms = '900' then " + QString(expressao) + " end";
      // Items outside the simple regime keep the original expression through the else. For CSOSN
      // 102 the ST fields come out null; for 201 they take the map's values; for 900 they do so
      // only when the item's ST value is above zero.
      return simples.emplace_back(("case when " + simplesNacional + " then " + valor + " else " + expressao + " end").toStdString()).c_str();
    };
    // The new 3.10 text waits in e310 because the next line may still need the original ramo310.
    // Storing it at once would wrap the expression twice in columns with an empty ramo400.
    const char *e310 = comoSimples(c.ramo310);
    // An empty 4.00 text is filled from the 3.10 one here, so both branches get equal wrapped
    // texts and DoisRamos still folds them into a single expression.
    c.ramo400 = comoSimples(*c.ramo400 ? c.ramo400 : c.ramo310);
    c.ramo310 = e310;
  }
  // The item number is text in the view, so the outer select sorts it as a number; as text, item
  // '10' would come before item '2'. The conditions on the model and the environment mean that
  // with either one null the query returns no items.
  return "select * from (" + DoisRamos(colunas,
      "from kovra_nfe.vw_item_nfe2 v join kovra_nfe.item_nota_fiscal i on i.id_item_nota_fiscal = v.id_item_nota_fiscal"
      " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = v.id_nota_fiscal"
      " join kovra_fis.empresa ec on ec.codigo_empresa = nf.codigo_empresa"
      " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
      " left join kovra_ven.parametros pv on pv.codigo_empresa = nf.codigo_empresa"
      " left join kovra_ven.produto pr on pr.codigo_produto = i.codigo_produto"
      " left join kovra.parameters k on 1 = 1",
      "v.id_nota_fiscal = :id_nota_fiscal and nf.codigo_empresa = :EMPRESA and trim(:MODELO_DOC) is not null"
      " and trim(:AMBIENTE) is not null") +
         ") u order by to_number(u.nitem_h02)";
}

// the technical note 2023.004 version 1.11 in force for the note's company, model and environment
#define VIGENTE_2023_004 \
  "nvl(kovra_pdv.datavigencianotatecnica('2023.004', nf.codigo_empresa, nvl(nf.modelo, '55'), 1.11, trim(:AMBIENTE)), sysdate + 1) <= sysdate"
// Gives rows only for an incoming note (tipo_documento 0) whose declaration has a number.
// Transport way 1 sends the AFRMM value, '0.00' when there is none, and other ways send no such
// tag. A null intermedio counts as 1 and hides the third party's state. AMBIENTE has to be bound
// besides the item, because the technical-note condition uses it.
const char *const SQLTagsNFeItemDI =
    "select d.numero_di nDI_I19, to_char(d.data_di, 'YYYY-MM-DD') dDI_I20, d.local_desembaraco xLocDesemb_I21,"
    " d.uf_desembaraco UFDesemb_I22, to_char(d.data_desembaraco, 'YYYY-MM-DD') dDesemb_I23,"
    " to_char(d.via_transporte) tpViaTransp_I23a,"
    " case when d.via_transporte = 1 then to_char(nvl(d.valor_afrmm, 0), 'FM99990.00') end vAFRMM_I23b,"
    " to_char(d.intermedio) tpIntermedio_I23c,"
    // the third party of an import on another's account or to order: his state (none abroad
    // once the technical note is in force) and his tax number; a person's number goes as CPF
    // from then on, and not at all before, when the layout had no place for it
    " case when nvl(d.intermedio, 1) <> 1 and not (d.uf_terceiro = 'EX' and " VIGENTE_2023_004 ") then d.uf_terceiro end"
    " ufTerceiro_I23e,"
    " case when length(kovra.so_numero(d.cpf_cnpj_terceiro)) = 14 then kovra.so_numero(d.cpf_cnpj_terceiro) end cnpj_I23d,"
    " case when length(kovra.so_numero(d.cpf_cnpj_terceiro)) < 14 and " VIGENTE_2023_004
    " then kovra.so_numero(d.cpf_cnpj_terceiro) end CPF_I23d1,"
    " d.codigo_exportador cExportador_I24, d.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_di d join kovra_nfe.item_nota_fiscal i on i.id_item_nota_fiscal = d.id_item_nota_fiscal"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = i.id_nota_fiscal"
    " where d.id_item_nota_fiscal = :id_item_nota and nf.tipo_documento = 0 and d.numero_di is not null";
// The sequence is counted anew over the whole item and does not restart with each addition:
// additions 1, 1 and 2 give sequences 1, 2 and 3. A zero discount becomes null and is not sent.
const char *const SQLTagsNFeItemDIAdicoes =
    "select to_char(a.numero_adicao) nAdicao_I26, to_char(row_number() over (order by a.numero_adicao, a.sequencia))"
    " nSeqAdic_I27, a.codigo_fabricante cFabricante_I28,"
    " to_char(nullif(a.valor_desconto, 0), 'FM999999999999990.00') vDescDI_I29, a.numero_drawback nDraw_I29a,"
    " a.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_adicao a where a.id_item_nota_fiscal = :id_item_nota"
    " order by a.numero_adicao, a.sequencia";
const char *const SQLTagsNFeItemCredPresumido =
    "select c.codigo_beneficio cCredPresumido_I05h, to_char(c.percentual, 'FM990.0000') pCredPresumido_I05i,"
    " to_char(c.valor, 'FM999999999999990.00') vCredPresumido_I05j, c.id_item_nota_fiscal"
    " from kovra_nfe.item_nota_fiscal_cred_presumido c join kovra_nfe.item_nota_fiscal i"
    " on i.id_item_nota_fiscal = c.id_item_nota_fiscal join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = i.id_nota_fiscal"
    " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    " where c.id_item_nota_fiscal = :id_item_nota and c.valor > 0"
    " and substr(trim(nvl(p.versao_xml, '4.00')), 1, 1) <> '3'"
    " and nvl(kovra_pdv.datavigencianotatecnica('2019.001', nf.codigo_empresa, nvl(nf.modelo, '55'), 1.62,"
    " trim(:AMBIENTE)), sysdate + 1) <= sysdate";

// Closes first because the queries are members used again for one note or item after another; the
// new value takes effect at the next Open. It leaves the query closed, which lets lerTextosNFe
// queue it without running it.
void Parametro(TQuery *q, const QString &parametro, double id) {
  q->Close();
  q->ParamByName(parametro)->SetAsFloat(id);
}

// Suits queries whose single parameter is this id. Those that also take AMBIENTE have to be bound
// separately before opening.
void Abre(TQuery *q, const QString &parametro, double id) {
  Parametro(q, parametro, id);
  q->Open();
}

// The note's own row its text starts from.
void ConsultaNotaTX2(TQuery &nota, double idNota) {
  // Prepares the query without opening it, so lerTextosNFe can queue it and montarTX2NFe can open
  // it with the same text and value. A missing recipient or carrier reads as 0 and a missing model
  // as '55', so the callers need not test these fields for null.
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText(
      "select nf.chave_acesso, nf.codigo_empresa, to_char(nf.numero) numero, nvl(nf.id_entidade_dest, 0) id_entidade_dest,"
      " nvl(nf.sequencial_transportadora, 0) sequencial_transportadora, nvl(m.codigo, '55') modelo,"
      " nvl(pv.nao_enviar_transp_op_intermun, 0) nao_envia_transp, e.tipo_pessoa"
      " from kovra_nfe.nota_fiscal nf join kovra_fis.empresa e on e.codigo_empresa = nf.codigo_empresa"
      " left join kovra_fis.modelo_documento_efd m on m.id_modelo_documento_efd = nf.id_modelo_documento_efd"
      " left join kovra_ven.parametros pv on pv.codigo_empresa = nf.codigo_empresa"
      " where nf.id_nota_fiscal = :id");
  nota.ParamByName("id")->SetAsFloat(idNota);
}

// E-mail lines: the recipient's billing addresses, the carrier's in blind copy.
const char *const SQLEmailDestinatario =
    "select email from kovra_ven.entidade_email where tipo_mail = 'FA' and id_entidade = :chave"
    " order by id_entidade_email";
const char *const SQLEmailTransportadora =
    "select m.email from kovra_ven.entidade_email m, kovra_ven.transportadora t"
    " where m.id_entidade = t.id_entidade and m.tipo_mail = 'FA' and t.sequencial_transportadora = :chave"
    " order by m.id_entidade_email";

// Serves both address queries, which is why each names its key :chave although one takes an entity
// and the other a carrier. It only prepares; the caller opens or queues the query.
void ConsultaEnderecos(TQuery &q, const char *sql, double chave) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.ParamByName("chave")->SetAsFloat(chave);
}

}  // namespace

// The environment passed to the technical-note lookups is the first letter of the label on the
// form, in upper case: "Homologação" gives "H". An empty label counts as "P". Changing that
// caption therefore changes which date the database is asked for.
QString TF_eDoc::letraAmbiente() const {
  const QString rotulo = lblAmbiente->Caption().trimmed();
  return rotulo.isEmpty() ? QString("P") : rotulo.left(1).toUpper();
}

// Asks for the same date as the Vigente condition, but as a value for the program. The query is
// prepared and not opened.
void TF_eDoc::consultaVigenciaNotaTecnica(TQuery &q, const QString &nota, double versao, double empresa,
                                          const QString &modelo) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT kovra_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE)"
      " AS DATA_VIGENCIA FROM DUAL");
  q.ParamByName("CODTECNICO")->SetAsString(nota);
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.ParamByName("MODELO_DOCUMENTO")->SetAsString(modelo);
  q.ParamByName("VERSAO")->SetAsFloat(versao);
  q.ParamByName("AMBIENTE")->SetAsString(letraAmbiente());
}

// The select from DUAL always gives one row, so the field can be read without an empty check. A
// null date returns an invalid QDateTime, and callers must test for it before comparing dates.
QDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString &nota, double versao, double empresa, const QString &modelo) {
  TQuery q;
  consultaVigenciaNotaTecnica(q, nota, versao, empresa, modelo);
  q.Open();
  return q.Fields(0)->IsNull() ? QDateTime() : q.Fields(0)->AsDateTime();
}

// Creates the queries once; later calls return at the first test. lerTextosNFe and montarTX2NFe
// both call it before they touch a query member, and a new entry point that uses them has to do
// the same.
void TF_eDoc::criarConsultasTX2NFe() {
  if (Q_TagsNFe) return;
  Q_TagsNFe = NovaQueryEdoc(this, "Q_TagsNFe", SQLTagsNFe());
  Q_existeCST900 = NovaQueryEdoc(this, "Q_existeCST900", SQLExisteCST("'900'"));
  Q_ExisteCST51 = NovaQueryEdoc(this, "Q_ExisteCST51", SQLExisteCST("'051', '151', '251'"));
  Q_ExisteCSTMonofasica = NovaQueryEdoc(this, "Q_ExisteCSTMonofasica", SQLExisteCST("'002', '015', '053'"));
  // The second text is the origem value each query filters by. The order of this list is the order
  // in which the reference parts appear in the text.
  const std::pair<const char *, const char *> referencias[] = {
      {"Q_TagsNFeRefComplementoEntrada", "CE"}, {"Q_nfRef_Exportacao_indireta", "EI"},
      {"Q_TagsNFeRefDevolucao", "DV"},          {"Q_TagsNFeRefEntradaDocumentos", "ED"},
      {"Q_TagsNFeRefSaidaDocumentos", "SD"},    {"Q_TagsNFeRefECF", "ECF"},
      {"Q_TagsNFeRefCupom", "CUP"},             {"Q_TagsNFeRefNotasProdutor", "PR"},
      {"Q_TagsNFeRefDevolucaoExportIndireta", "DEI"}};
  for (const auto &[nome, origem] : referencias) Q_TagsNFeRef.push_back(NovaQueryEdoc(this, nome, SQLReferencia(origem)));
  Q_TagsNFeFatura = NovaQueryEdoc(this, "Q_TagsNFeFatura", SQLTagsNFeFatura);
  Q_TagsNFeDuplicatas = NovaQueryEdoc(this, "Q_TagsNFeDuplicatas", SQLTagsNFeDuplicatas);
  Q_TagsNFeExportacao = NovaQueryEdoc(this, "Q_TagsNFeExportacao", SQLTagsNFeExportacao);
  Q_ObsCont = NovaQueryEdoc(this, "Q_ObsCont", SQLObsCont);
  Q_TagsNFeAutorizaXML = NovaQueryEdoc(this, "Q_TagsNFeAutorizaXML", SQLTagsNFeAutorizaXML);
  Q_TagsNFeItem = NovaQueryEdoc(this, "Q_TagsNFeItem", SQLTagsNFeItem());
  Q_TagsNFeItemDI = NovaQueryEdoc(this, "Q_TagsNFeItemDI", SQLTagsNFeItemDI);
  Q_TagsNFeItemDIAdicoes = NovaQueryEdoc(this, "Q_TagsNFeItemDIAdicoes", SQLTagsNFeItemDIAdicoes);
  Q_TagsNFeItemCredPresumido = NovaQueryEdoc(this, "Q_TagsNFeItemCredPresumido", SQLTagsNFeItemCredPresumido);
  criarConsultasGruposNFe();
}

// Turns the current row into "name=value" lines; it does not move through the rows, so callers
// loop where they want more than one. The last column is taken for a key and never written, so a
// query of three columns gives at most two lines.
void TF_eDoc::adicionarTagsTX2(QStringList &lista, TQuery *query) {
  const int campos = query->FieldCount() - 1;
  for (int i = 0; i < campos; ++i) {
    TField *f = query->Fields(i);
    // Null means that the tag is absent, while a field holding a space passes and is written with
    // an empty value. The queries use this difference to choose between the two.
    if (f->IsNull()) continue;
    // The list is later joined with line breaks, one tag to a line, so a value must not carry a
    // break of its own into it.
    lista << f->FieldName() + "=" + JuntaLinhas(f->AsString()).trimmed();
  }
}

// Takes a new number from the sequence at every call, so calling it again for the same batch gives
// another number. The number is both added to the list, as in "NumLote=1523", and returned for the
// caller to keep.
double TF_eDoc::gerarNumeroLoteNFe(QStringList &lista) {
  const double lote = RetornaProximoSequencial("kovra_nfe.sq_numero_lote");
  lista << "NumLote=" + FloatToStr(lote);
  return lote;
}

// The rule itself lives in the database package; this method only passes the note's id, together
// with the message title for the operation.
void TF_eDoc::validarRegraTransportadora(double idNota) {
  escreverNFe("begin kovra_nfe.pkg_nota_fiscal.validaregratransportadora(:id_nota); end;",
              [&](TQuery &q) { q.ParamByName("id_nota")->SetAsFloat(idNota); }, "Problemas na Validação");
}

void TF_eDoc::validarCategoriaNotaEntrada(int tpNF, double idNota) {
  // Only incoming notes (type 0) are checked; for the others nothing is logged either.
  if (tpNF != 0) return;
  exibirLog("Validando Categoria da Nota de Entrada", clBlack);
  // The success line below is reached only if this call returns normally, so an exception leaves
  // the log with the opening line alone.
  VerificaCategoriaNotaEntrada(idNota);
  exibirLog("Categoria da Nota de Entrada Validada!!", clBlack);
}

// Writes one AUTXML part for each authorised person. A note with none adds no lines, not even an
// empty part.
void TF_eDoc::gerarTagsAutorizacaoXML(QStringList &lista, double idNota) {
  Abre(Q_TagsNFeAutorizaXML, "id_nota", idNota);
  for (Q_TagsNFeAutorizaXML->First(); !Q_TagsNFeAutorizaXML->Eof(); Q_TagsNFeAutorizaXML->Next()) {
    lista << "INCLUIRPARTE=AUTXML";
    adicionarTagsTX2(lista, Q_TagsNFeAutorizaXML);
    lista << "SALVARPARTE=AUTXML";
  }
  Q_TagsNFeAutorizaXML->Close();
}

// Binds the header query and leaves it closed, for the caller to open or queue. The nota query
// must already be open on its row, since the company, the access key and the vehicle option come
// from it.
void TF_eDoc::parametrosTagsNFe(double idNota, TQuery &nota) {
  // Opens the query, reads its single row and closes it again. Null in the first field means that
  // no item has one of the codes, which gives 0; otherwise the result is 1.
  const auto existe = [&](TQuery *q) {
    Abre(q, "id_nota", idNota);
    const int resultado = q->Fields(0)->IsNull() ? 0 : 1;
    q->Close();
    return resultado;
  };
  TCabecalhoNFe cabecalho;
  // The cache is optional: with no map set, the two checks and the hash are done again at each
  // call. With one, they are kept by note id, which saves work because lerTextosNFe comes here
  // twice for a note. The values stay as first read while the map lives, even if the items change.
  if (FCabecalhosNFe && FCabecalhosNFe->contains(idNota)) {
    cabecalho = FCabecalhosNFe->value(idNota);
  } else {
    cabecalho.existeCST900 = existe(Q_existeCST900);
    cabecalho.existeCSTMonofasica = existe(Q_ExisteCSTMonofasica);
    // The hash is made with the note's own key (the technical responsible's rule).
    cabecalho.hashCSRT =
        HashCSRT(nota.FieldByName("codigo_empresa")->AsFloat(), nota.FieldByName("chave_acesso")->AsString());
    if (FCabecalhosNFe) FCabecalhosNFe->insert(idNota, cabecalho);
  }
  QString impressora;
  // The printer is sent only when the preference is loaded, the box is ticked and an entry after
  // the first is selected; index 0 and the -1 of no selection both count as none.
  if (FPreferencia.carregada && CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0)
    impressora = FPreferencia.impressora;
  // The query may still be open from the note before, so it is closed before the seven values are
  // bound.
  Q_TagsNFe->Close();
  Q_TagsNFe->ParamByName("id_nota")->SetAsFloat(idNota);
  Q_TagsNFe->ParamByName("existeCST900")->SetAsInteger(cabecalho.existeCST900);
  Q_TagsNFe->ParamByName("existeCSTMonofasica")->SetAsInteger(cabecalho.existeCSTMonofasica);
  Q_TagsNFe->ParamByName("impressora_edoc")->SetAsString(impressora);
  Q_TagsNFe->ParamByName("NAO_ENVIA_TRANSP")->SetAsInteger(nota.FieldByName("nao_envia_transp")->AsInteger());
  Q_TagsNFe->ParamByName("AMBIENTE")->SetAsString(letraAmbiente());
  Q_TagsNFe->ParamByName("hashCSRT")->SetAsString(cabecalho.hashCSRT);
}

// Binds the item query from the note's row and leaves it closed. The environment letter is the one
// used for the header, so both judge the technical notes alike.
void TF_eDoc::parametrosItensNFe(double idNota, TQuery &nota) {
  Q_TagsNFeItem->Close();
  Q_TagsNFeItem->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_TagsNFeItem->ParamByName("MODELO_DOC")->SetAsString(nota.FieldByName("modelo")->AsString());
  Q_TagsNFeItem->ParamByName("AMBIENTE")->SetAsString(letraAmbiente());
  Q_TagsNFeItem->ParamByName("EMPRESA")->SetAsFloat(nota.FieldByName("codigo_empresa")->AsFloat());
}

// Queues the queries of many notes in rounds, because the parameters of one round come from the
// rows of the round before. The queries and values should stay the same as those montarTX2NFe
// opens later, or the reading ahead would serve nothing. Add has to take the text and values at
// once: the same query object is bound to the next note before Send.
void TF_eDoc::lerTextosNFe(TDatabase::ReadAhead &leitura, const QList<double> &ids) {
  criarConsultasTX2NFe();
  // By the note alone.
  std::vector<std::unique_ptr<TQuery>> notas;
  // Each note keeps its own query object, since its row is used again in the later rounds. Exactly
  // one is added for each id, so the same index serves both lists.
  for (const double id : ids) {
    notas.push_back(std::make_unique<TQuery>());
    ConsultaNotaTX2(*notas.back(), id);
    leitura.Add(notas.back().get());
    for (TQuery *q : {Q_existeCST900, Q_ExisteCSTMonofasica, Q_TagsNFeFatura, Q_TagsNFeDuplicatas, Q_TagsNFeExportacao,
                      Q_ObsCont, Q_TagsNFeAutorizaXML}) {
      Parametro(q, "id_nota", id);
      leitura.Add(q);
    }
    for (TQuery *ref : Q_TagsNFeRef) {
      Parametro(ref, "id_nota", id);
      leitura.Add(ref);
    }
  }
  // Closes the first round. The notes' own rows are opened right after it, to supply the values
  // for the second.
  leitura.Send();
  // By the note's row: the hash of its key, its items, its addresses.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    TQuery &nota = *notas[size_t(i)];
    nota.Open();
    // An id without a note queues nothing here or in the next round.
    if (nota.IsEmpty()) continue;
    TQuery consulta;
    // The hash query is queued only when ConsultaHashCSRT reports that there is one. The same
    // object is then reused for both address queries, each queued before the next replaces it.
    if (ConsultaHashCSRT(consulta, nota.FieldByName("codigo_empresa")->AsFloat(), nota.FieldByName("chave_acesso")->AsString()))
      leitura.Add(&consulta);
    parametrosItensNFe(ids[i], nota);
    leitura.Add(Q_TagsNFeItem);
    ConsultaEnderecos(consulta, SQLEmailDestinatario, nota.FieldByName("id_entidade_dest")->AsFloat());
    leitura.Add(&consulta);
    ConsultaEnderecos(consulta, SQLEmailTransportadora, nota.FieldByName("sequencial_transportadora")->AsFloat());
    leitura.Add(&consulta);
  }
  // The next round computes the header's hash and tax checks and walks the items, so their queries
  // have to be sent before it starts.
  leitura.Send();
  // By what those read: the header with its hash and tax situations, each item's groups.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    TQuery &nota = *notas[size_t(i)];
    if (nota.IsEmpty()) continue;
    // This opens the two CST checks and works out the hash queued earlier, and then binds the
    // header, which can only now be queued.
    parametrosTagsNFe(ids[i], nota);
    leitura.Add(Q_TagsNFe);
    parametrosItensNFe(ids[i], nota);
    // The item query is really opened here, since the ids of its rows are the parameters of the
    // item groups queued below.
    Q_TagsNFeItem->Open();
    for (Q_TagsNFeItem->First(); !Q_TagsNFeItem->Eof(); Q_TagsNFeItem->Next()) {
      const double idItem = Q_TagsNFeItem->FieldByName("id_item_nota")->AsFloat();
      for (TQuery *q : {Q_TagsNFeItemDIAdicoes, Q_TagsNFeItemExportacao, Q_buscaDrawBack,
                        Q_DetExportIndireta, Q_TagsNFeItemIndicadorOrigemCombustivel}) {
        Parametro(q, "id_item_nota", idItem);
        leitura.Add(q);
      }
      // These two queries also test a technical note, so they need the environment besides the
      // item id.
      for (TQuery *q : {Q_TagsNFeItemDI, Q_TagsNFeItemCredPresumido}) {
        Parametro(q, "id_item_nota", idItem);
        q->ParamByName("AMBIENTE")->SetAsString(letraAmbiente());
        leitura.Add(q);
      }
    }
    // Closed so that the next note can bind the same query again.
    Q_TagsNFeItem->Close();
  }
  leitura.Send();
  // The payment groups take whether the header sent the intermediary line.
  QStringList enviou;
  // One entry is added for every id, even for a missing note, which gives "0". The list must stay
  // the same length and order as ids because both go to lerPagamentosNFe together.
  for (qsizetype i = 0; i < ids.size(); ++i) {
    QString e = "0";
    if (!notas[size_t(i)]->IsEmpty()) {
      parametrosTagsNFe(ids[i], *notas[size_t(i)]);
      Q_TagsNFe->Open();
      // Null and '0' both count as not sent; only '1' changes the flag passed to the payment
      // queries.
      if (Q_TagsNFe->FieldByName("indIntermed_B25c")->AsString().trimmed() == "1") e = "1";
      Q_TagsNFe->Close();
    }
    enviou << e;
  }
  lerPagamentosNFe(leitura, ids, enviou);
}

// Builds the whole text of one note in nfe.NFe and stores it in the database at the end. The order
// of the steps is the order of the sections: header, references, billing, export and remarks, XML
// authorisations, items, payments and e-mail. A call made after lerTextosNFe opens queries with
// the same values.
void TF_eDoc::montarTX2NFe(TNFe &nfe) {
  criarConsultasTX2NFe();
  const double idNota = nfe.id_nota;
  // The list may hold the text of an earlier attempt, and without this the new lines would be
  // added after it.
  nfe.NFe.clear();
  QStringList &tx2 = nfe.NFe;
  tx2 << "INCLUIR";

  TQuery nota;
  ConsultaNotaTX2(nota, idNota);
  nota.Open();
  if (nota.IsEmpty()) throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  const QString ambiente = letraAmbiente();
  parametrosTagsNFe(idNota, nota);
  Q_TagsNFe->Open();
  // The id holds three leading characters and then the 44 of the access key, so an id of 47
  // characters gives its last 44.
  nfe.chave_acesso = Q_TagsNFe->FieldByName("ID_A03")->AsString().mid(3, 44).trimmed();
  if (Q_TagsNFe->IsEmpty() || nfe.chave_acesso.isEmpty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");

  // Both checks run before the header lines are added. If one of them throws, the text stored in
  // the database stays as it was.
  validarCategoriaNotaEntrada(Q_TagsNFe->FieldByName("tpNF_B11")->AsInteger(), idNota);
  validaSeriePessoaFisica(Q_TagsNFe->FieldByName("serie_B07")->AsInteger(), nota.FieldByName("tipo_pessoa")->AsString() == "F");
  adicionarTagsTX2(tx2, Q_TagsNFe);

  // Each row of each kind becomes its own Nref part; kinds without rows add nothing.
  for (TQuery *ref : Q_TagsNFeRef) {
    Abre(ref, "id_nota", idNota);
    for (ref->First(); !ref->Eof(); ref->Next()) {
      tx2 << "INCLUIRPARTE=Nref";
      adicionarTagsTX2(tx2, ref);
      tx2 << "SALVARPARTE=Nref";
    }
    ref->Close();
  }

  Abre(Q_TagsNFeFatura, "id_nota", idNota);
  // The billing query groups by note, so it returns no row when no instalment has a value above
  // zero, where a plain sum would return one row of null. The whole billing section is then left
  // out.
  if (!Q_TagsNFeFatura->IsEmpty()) {
    tx2 << "INCLUIRCOBRANCA";
    adicionarTagsTX2(tx2, Q_TagsNFeFatura);
    tx2 << "SALVARCOBRANCA";
    // Every instalment gets its own pair of markers after the invoice's, so an invoice with three
    // instalments gives four INCLUIRCOBRANCA blocks.
    Abre(Q_TagsNFeDuplicatas, "id_nota", idNota);
    for (Q_TagsNFeDuplicatas->First(); !Q_TagsNFeDuplicatas->Eof(); Q_TagsNFeDuplicatas->Next()) {
      tx2 << "INCLUIRCOBRANCA";
      adicionarTagsTX2(tx2, Q_TagsNFeDuplicatas);
      tx2 << "SALVARCOBRANCA";
    }
    Q_TagsNFeDuplicatas->Close();
  }
  Q_TagsNFeFatura->Close();
  // The export and remark fields go as plain lines, without part markers, and only when their
  // query returned a row.
  for (TQuery *q : {Q_TagsNFeExportacao, Q_ObsCont}) {
    Abre(q, "id_nota", idNota);
    if (!q->IsEmpty()) adicionarTagsTX2(tx2, q);
    q->Close();
  }
  gerarTagsAutorizacaoXML(tx2, idNota);
  Q_TagsNFe->Close();

  // Items.
  parametrosItensNFe(idNota, nota);
  Q_TagsNFeItem->Open();
  // The environment is the same for the whole note, so it is bound once. The item id is not bound
  // by this method.
  Q_TagsNFeItemDI->ParamByName("AMBIENTE")->SetAsString(ambiente);
  IncluiItensTX2(tx2,
                 {Q_TagsNFeItem, "id_item_nota", Q_TagsNFeItemDI, Q_TagsNFeItemDIAdicoes, Q_TagsNFeItemCredPresumido,
                  [this](QStringList &l, TDataSet *q) { adicionarTagsTX2(l, static_cast<TQuery *>(q)); },
                  [&](double idItem) {
                    // Parametro closes the query, so the environment can be bound next and the
                    // query opened for this item.
                    Parametro(Q_TagsNFeItemCredPresumido, "id_item_nota", idItem);
                    Q_TagsNFeItemCredPresumido->ParamByName("AMBIENTE")->SetAsString(ambiente);
                    Q_TagsNFeItemCredPresumido->Open();
                    return true;
                  },
                  [this](QStringList &l, double idItem) {
                    // These three calls add their lines in this order for the same item.
                    incluiTagsExportacaoItem(l, idItem);
                    incluirExportacaoItem(l, idItem);
                    incluirOrigemCombustivelItem(l, idItem);
                  }});

  incluirPagamentoIntermediador(tx2, idNota);

  const auto enderecos = [](const char *sql, double chave) {
    // The query is local and the addresses are copied to a list, so nothing remains open after the
    // return. Blank addresses are skipped, since they would leave empty places in the
    // comma-separated line.
    TQuery q;
    ConsultaEnderecos(q, sql, chave);
    q.Open();
    QStringList lista;
    for (q.First(); !q.Eof(); q.Next())
      if (!q.FieldByName("email")->AsString().trimmed().isEmpty()) lista << q.FieldByName("email")->AsString().trimmed();
    return lista;
  };
  const QStringList destinatario = enderecos(SQLEmailDestinatario, nota.FieldByName("id_entidade_dest")->AsFloat());
  const QStringList transporte =
      enderecos(SQLEmailTransportadora, nota.FieldByName("sequencial_transportadora")->AsFloat());
  // The carrier goes in blind copy only when there is a recipient to put first. When just one side
  // has addresses it takes the EmailDestinatario line, so a note with only carrier addresses is
  // sent straight to the carrier.
  if (!destinatario.isEmpty() && !transporte.isEmpty())
    tx2 << "EmailDestinatario=" + destinatario.join(",") << "EmailCCo=" + transporte.join(",");
  else if (!destinatario.isEmpty() || !transporte.isEmpty())
    tx2 << "EmailDestinatario=" + (destinatario.isEmpty() ? transporte : destinatario).join(",");
  // Without any address the subject, message and PDF lines would have no one to go to, so they are
  // left out as well.
  if (!destinatario.isEmpty() || !transporte.isEmpty())
    tx2 << "Assunto=NOTA FISCAL ELETRÔNICA : " + nota.FieldByName("numero")->AsString()
        << "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica " << "AnexaPDF=1";
  // Closes the block opened by INCLUIR at the start of the text.
  tx2 << "SALVAR";

  // Stores the finished text on the note's row, after every section has been written. An exception
  // in an earlier step therefore leaves the stored text of the previous run in place.
  escreverNFe("update kovra_nfe.nota_fiscal set arquivo_tx2 = :tx2 where id_nota_fiscal = :id_nota_fiscal",
              [&](TQuery &q) {
                // The list becomes one string here, with each tag or marker on its own line.
                q.ParamByName("tx2")->SetAsString(tx2.join("\r\n"));
                q.ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
              },
              {});
}
