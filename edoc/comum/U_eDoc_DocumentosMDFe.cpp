#include "U_eDoc_DocumentosMDFe.h"

namespace {

QString Valor(const QString &coluna) { return "to_char(" + coluna + ", 'FM9999999999990.00')"; }

const QString De =
    " from kovra_fis.mdfe_documento d join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id";
const QString Onde =
    " where d.id_mdfe = :id_mdfe and m.codigo_municipio_ibge = :codigo_municipio_ibge and d.modelo_tipo = ";

}  // namespace

const char *const SQLMunDescargaMDFe =
    "select lpad(to_char(m.codigo_municipio_ibge), 7, '0') cMunDescarga_46, max(m.descricao) xMunDescarga_47,"
    " m.codigo_municipio_ibge"
    " from kovra_fis.mdfe_documento d join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id"
    " where d.id_mdfe = :id_mdfe group by m.codigo_municipio_ibge order by m.codigo_municipio_ibge";

const QString SQLInfCTeMDFe = "select nvl(c.chave_acesso, d.chave_acesso) chCTe_49, d.id_mdfe_documento" + De +
                              " left join kovra_fis.cte c on c.id_cte = d.id_cte" + Onde + "1 order by d.id_mdfe_documento";
const QString SQLInfCTMDFe = "select to_char(d.numero) nCT_52, to_char(d.serie) serie_53,"
                             " to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_55, " + Valor("d.valor") +
                             " vCarga_56, d.id_mdfe_documento" + De + Onde + "2 order by d.id_mdfe_documento";
const QString SQLInfNFeMDFe =
    "select nvl(n.chave_acesso, d.chave_acesso) chNFe_58, case when n.forma_emissao = 5 then"
    " kovra_nfe.chave_acesso_contingencia(n.id_nota_fiscal) end SegCodBarra_59, d.id_mdfe_documento" + De +
    " left join kovra_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal" + Onde + "3 order by d.id_mdfe_documento";
const QString SQLInfNFMDFe = "select kovra.so_numero(d.cnpj) CNPJ_61, nvl(d.uf, m.uf) UF_62, to_char(d.numero) nNF_63,"
                             " to_char(d.serie) serie_64, to_char(d.data_emissao, 'YYYY-MM-DD') dEmi_65, " +
                             Valor("d.valor") + " vNF_66, d.pin PIN_67, d.id_mdfe_documento" + De + Onde +
                             "4 order by d.id_mdfe_documento";

const char *const SQLSeguroMDFe =
    "select to_char(case responsavel_seguro when 4 then 1 when 5 then 2 else responsavel_seguro end) respSeg_153,"
    " kovra.so_numero(cnpj_responsavel) CNPJ_154, nome_seguradora xSeg_156, kovra.so_numero(cnpj_seguradora) CNPJ_157,"
    " numero_apolice nApol_158, id_mdfe_seguro from kovra_fis.mdfe_seguro where id_mdfe = :id_mdfe order by id_mdfe_seguro";
const char *const SQLAverbacaoMDFe =
    "select numero_averbacao nAver_159, id_mdfe_seguro_averbacao from kovra_fis.mdfe_seguro_averbacao"
    " where id_mdfe_seguro = :id_mdfe_seguro and trim(numero_averbacao) is not null order by id_mdfe_seguro_averbacao";
