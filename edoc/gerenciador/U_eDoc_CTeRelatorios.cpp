// The manager's CT-e prints: the preview of the selected CT-e (the manager's DACTE, or the
// DACTE conference report for those it cannot print yet), the delivery receipts' breaks and
// the stub list of the selected notes.
#include "Dialogs.h"
#include "Forms.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc.h"
#include "U_eDoc_ComprovanteEntrega.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// A party's columns by the taker's role: 0 the sender, 1 and 3 the addressee, else the taker.
QString Tomador(const QString &coluna) {
  // A single arg call replaces each %1 in the text, so Tomador("fone") expands to rem.fone,
  // des.fone, des.fone and tom.fone in one case expression. The result is spliced into the select
  // as it stands, so coluna must be a column name of the party view, and the aliases rem, des and
  // tom must stay joined in SQLDacteConferencia. A null role falls into the else branch.
  return QString("case c.tomador_papel when 0 then rem.%1 when 1 then des.%1 when 3 then des.%1 else tom.%1 end").arg(coluna);
}
// The address part: the addressee only for 1, the sender for 0, else the taker.
QString TomadorEndereco(const QString &coluna) {
  return QString("case c.tomador_papel when 0 then rem.%1 when 1 then des.%1 else tom.%1 end").arg(coluna);
}

// One column holds the CNPJ of a legal entity and the CPF of a person.
QString CnpjCpf(const QString &parte) { return QString("%1e.cpf_cnpj").arg(parte); }

// One row per driver of each CT-e of key list 5 (manual 0) or 25 (manual 1).
QString SQLDacteConferencia() {
  // CnpjCpf appends an "e" to its argument, so "r", "d", "t", "rc" and "ex" address the entity
  // joins re, de, te, rce and exe; renaming one of these aliases breaks the select. The inner join
  // with the drivers gives the row count: two drivers make two rows, and a CT-e with no driver
  // makes none. Insurance, cargo and toll voucher are therefore joined by their lowest id and the
  // cities grouped by municipality code, since a second match there would print each driver twice.
  // The order keeps the rows of one CT-e together, as the report's group needs.
  return "select c.id_cte, c.codigo_empresa, c.modelo_documento_fiscal, c.especie, c.serie, c.numero_documento,"
         " c.data_emissao, c.situacao, c.chave_acesso, c.forma_emissao, c.tipo_cte, c.tipo_servico, c.tomador_papel,"
         " c.natureza_operacao, c.produto_predominante, c.rntrc, c.observacoes_gerais, c.informacoes_fisco,"
         " ent.cpf_cnpj cnpj, ent.nome, c.emitente_razao_social, c.emitente_cnpj,"
         " c.cfop || ' - ' || c.natureza_operacao cfop,"
         " " + Tomador("ie") + " tomador_ie, " + Tomador("xnome") + " tomador_nome, " + Tomador("xfant") +
         " tomador_fantasia, " + Tomador("fone") + " tomador_fone, " + Tomador("xlgr") + " || ', ' || " +
         Tomador("nro") + " tomador_endereco, " + Tomador("email") + " tomador_email, " + TomadorEndereco("cep") +
         " tomador_cep, " + TomadorEndereco("xmun") + " tomador_cidade, " + TomadorEndereco("uf") + " tomador_uf, " +
         TomadorEndereco("xpais") + " tomador_pais,"
         " " + CnpjCpf("r") + " rem_cnpj_cpf, " + CnpjCpf("d") + " dest_cnpj_cpf, " + CnpjCpf("t") + " tomador_cnpj,"
         " rem.xnome remetente_nome, rem.xlgr || ', ' || rem.nro remetente_endereco, rem.xmun || ' - ' || rem.uf"
         " remetente_cidade, des.xnome destinatario_nome, des.xlgr || ', ' || des.nro destinatario_endereco,"
         " des.xmun || ' - ' || des.uf destinatario_cidade,"
         " rec.xnome recebedor_nome, " + CnpjCpf("rc") + " recebedor_cnpj_cpf, rec.xmun || ' - ' || rec.uf recebedor_cidade,"
         " exp.xnome expedidor_nome, " + CnpjCpf("ex") + " expedidor_cnpj_cpf, exp.xmun || ' - ' || exp.uf expedidor_cidade,"
         " nvl(c.icms_cst, '0') icms_cst, decode(nvl(cb.mrodo_lotacao, 0), 0, 'NÃO', 'SIM') mrodo_lotacao,"
         " c.registro_ciot,"
         " decode(c.tipo_cte, 0, 'CT-e Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')"
         " descricao_tipo_cte,"
         " decode(c.tipo_servico, 0, 'Normal', 1, 'Subcontratação', 2, 'Redespacho', 3, 'Redespacho Intermediário',"
         " 4, 'Vinculado ao Multimodal') descricao_tipo_servico,"
         " decode(c.tomador_papel, 0, 'Remetente', 1, 'Destinatário', 2, 'Outros') descricao_tomador,"
         " nvl(ci.descricao || ' - ' || ci.uf, c.municipio_inicio || ' - ' || c.uf_inicio) origem_prestacao,"
         " nvl(cf.descricao || ' - ' || cf.uf, c.municipio_fim || ' - ' || c.uf_fim) destino_prestacao,"
         " '(' || c.icms_cst || ') ' || st.descricao descricao_cst_icms,"
         " emp.razao_social empresa_nome, emp.logradouro || ', ' || emp.numero_endereco || ' - ' || emp.bairro || ' - ' ||"
         " emp.cidade || '/' || emp.uf empresa_endereco, emp.fone empresa_fone, emp.cep empresa_cep,"
         " decode(nvl(cb.forma_pagamento, 0), 0, 'PAGO', 1, 'A PAGAR', 'OUTROS') descricao_pagamento, 0 valor_icms_st,"
         " c.icms_base icms_base_calculo, c.icms_aliquota, c.icms_reducao_base icms_aliquota_reducao, c.icms_valor,"
         " c.valor_total_carga, cs.valor_prestacao_servico_total ctesub_valor_documento, c.valor_receber valor_prestacao_serv_receber,"
         " c.valor_prestacao_servico_total valor_prest_servico_total,"
         " sg.nome seguradora, decode(seg.responsavel_seguro, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor',"
         " 3, 'Destinatário', 4, 'Emitente do CT-e', 5, 'Tomador de Serviço') responsavel_seguro,"
         " seg.numero_apolice, seg.numero_averbacao,"
         " tm.tipo_medida unidade_carga, replace(to_char(ca.quantidade, 'FM999999999990.0000'), '.', ',') quantidade_carga,"
         " vp.cnpj_fornecedor pedagio_fornecedor, vp.numero_comprovante pedagio_comprovante,"
         " vp.cnpj_pagamento pedagio_responsavel, m.nome nome_motorista, m.cpf cpf_motorista"
         " from kovra_fis.v_cte c"
         " join kovra_fis.cte cb on cb.id_cte = c.id_cte"
         " join kovra_fis.cte_motorista m on m.id_cte = c.id_cte"
         " join kovra_fis.empresa emp on emp.codigo_empresa = c.codigo_empresa"
         " left join kovra_ven.entidade ent on ent.id_entidade = c.id_emitente"
         " left join kovra_fis.v_cte_parte rem on rem.id_entidade = c.remetente_id_entidade"
         " left join kovra_fis.v_cte_parte des on des.id_entidade = c.destinatario_id_entidade"
         " left join kovra_fis.v_cte_parte tom on tom.id_entidade = c.tomador_id_entidade"
         " left join kovra_fis.v_cte_parte rec on rec.id_entidade = c.recebedor_id_entidade"
         " left join kovra_fis.v_cte_parte exp on exp.id_entidade = c.expedidor_id_entidade"
         " left join kovra_ven.entidade re on re.id_entidade = c.remetente_id_entidade"
         " left join kovra_ven.entidade de on de.id_entidade = c.destinatario_id_entidade"
         " left join kovra_ven.entidade te on te.id_entidade = (case c.tomador_papel when 0 then c.remetente_id_entidade"
         " when 1 then c.destinatario_id_entidade when 3 then c.destinatario_id_entidade else c.tomador_id_entidade end)"
         " left join kovra_ven.entidade rce on rce.id_entidade = c.recebedor_id_entidade"
         " left join kovra_ven.entidade exe on exe.id_entidade = c.expedidor_id_entidade"
         " left join (select codigo_municipio_ibge, min(descricao) descricao, min(uf) uf from kovra_fin.cidade"
         " group by codigo_municipio_ibge) ci on ci.codigo_municipio_ibge = c.codigo_municipio_inicio"
         " left join (select codigo_municipio_ibge, min(descricao) descricao, min(uf) uf from kovra_fin.cidade"
         " group by codigo_municipio_ibge) cf on cf.codigo_municipio_ibge = c.codigo_municipio_fim"
         " left join kovra_fis.situacao_tributaria st on st.codigo_situacao_tributaria = c.icms_cst"
         " left join kovra_fis.cte cs on cs.id_cte = c.id_cte_substituido"
         " left join kovra_fis.cte_seguro seg on seg.id_cte_seguro = (select min(x.id_cte_seguro)"
         " from kovra_fis.cte_seguro x where x.id_cte = c.id_cte)"
         " left join kovra_fis.seguradora sg on sg.id_seguradora = seg.id_seguradora"
         " left join kovra_fis.cte_carga ca on ca.id_cte_carga = (select min(x.id_cte_carga)"
         " from kovra_fis.cte_carga x where x.id_cte = c.id_cte)"
         " left join kovra_fis.v_cte_tipo_medida tm on tm.unidade = ca.unidade"
         " left join kovra_fis.cte_vale_pedagio vp on vp.id_cte_vale_pedagio = (select min(x.id_cte_vale_pedagio)"
         " from kovra_fis.cte_vale_pedagio x where x.id_cte = c.id_cte)"
         " where c.id_cte in (select numero from kovra.clausula_in where chave = decode(:manual, 1, 25, 5))"
         " order by c.numero_documento, c.id_cte, m.id_cte_motorista";
}

// Positions 26 to 34 of the 44-digit access key hold the note's number, after state (2), year and
// month (4), CNPJ (14), model (2) and series (3). Without a key desc_doc_nfe is null and the type
// reads NF, while desc_nf is built from series and number in both cases. retirada_cnpj is a typed
// null that gives the report's field a column to bind to.
const char *const SQLDocDacte =
    "select case when d.chave_acesso is not null then 'CHAVE: ' || d.chave_acesso || ' NF ' ||"
    " substr(d.chave_acesso, 26, 9) end desc_doc_nfe,"
    " case when d.chave_acesso is not null then 'NFe' else 'NF' end tp_doc, cast(null as varchar(20)) retirada_cnpj,"
    " d.serie || '/' || d.numero desc_nf, d.chave_acesso nfe_chave_acesso, d.id_cte_documento"
    " from kovra_fis.cte_documento d where d.id_cte = :id_cte order by d.id_cte_documento";

// The value components, then one TARIFA row per cargo unit 01 (by the thousand) and 02.
const char *const SQLServicoDacte =
    "select descricao_tipo_despesa, valor, id_cte_servico, unidade, tarifa from ("
    " select m.descricao descricao_tipo_despesa, cp.valor, cp.id_cte_componente id_cte_servico, '01' unidade,"
    " 0 tarifa, 0 ordem from kovra_fis.cte_componente cp"
    " left join kovra_mat.material m on m.codigo_material = cp.codigo_material where cp.id_cte = :id_cte"
    " union all"
    " select 'TARIFA', case when nvl(sum(ca.quantidade), 0) = 0 then 0 else"
    " (select nvl(sum(x.valor), 0) from kovra_fis.cte_componente x where x.id_cte = :id_cte)"
    " / (sum(ca.quantidade) / decode(ca.unidade, '01', 1000, 1)) end, null, ca.unidade, 0, 1"
    " from kovra_fis.cte_carga ca where ca.id_cte = :id_cte and ca.unidade in ('01', '02') group by ca.unidade"
    ") s order by ordem, id_cte_servico, unidade";

// The descending order puts the trailers, code '00', after the traction vehicles: '03' (Cavalo
// Mecânico) comes before '00' (Reboque). A code outside the list still counts as Tração but leaves
// tipo_rodado null. The RNTRC comes from the CT-e itself, so its vehicles all show the same one,
// and uf is a typed null.
const char *const SQLDacteTransportador =
    "select v.id_cte, decode(v.tipo_rodado, '00', 'Reboque', 'Tração') tipo_veiculo,"
    " decode(v.tipo_rodado, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco', '03', 'Cavalo Mecânico', '04', 'VAN',"
    " '05', 'Utilitário', '06', 'Outros') tipo_rodado, v.placa placa_veiculo, cast(null as varchar(20)) uf,"
    " c.rntrc rntrc_proprietario from kovra_fis.cte_veiculo v join kovra_fis.cte c on c.id_cte = v.id_cte"
    " where v.id_cte = :id_cte order by v.id_cte, v.tipo_rodado desc, v.placa";

// One row per selected note (key list 1) and break of :linhas items.
const char *const SQLComprovanteQuebra =
    "select q.id_nota_fiscal, q.quebra, q.quebra * :linhas - (:linhas - 1) inicio_selecao, q.quebra * :linhas fim_selecao,"
    " q.quebra_final, nf.numero numero_documento, nf.serie, nf.codigo_empresa, ns.sequencial_pedido"
    " from (select distinct i.id_nota_fiscal, ceil(i.linha * 1.0 / :linhas) quebra, ceil(i.itens / 13.0) quebra_final"
    "       from (select it.id_nota_fiscal, row_number() over (partition by it.id_nota_fiscal order by it.numero_item) linha,"
    "               count(*) over (partition by it.id_nota_fiscal) itens"
    "             from kovra_nfe.item_nota_fiscal it"
    "             where it.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)) i) q"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = q.id_nota_fiscal"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " order by q.id_nota_fiscal, q.quebra";

// The stubs of the NF-e of key list 13 of the companies the session may see.
const char *const SQLCanhotos =
    "select kovra.formata_cnpj(e.cpf_cnpj) cnpj_cliente, nf.destinatario razao_social, nf.numero numero_documento,"
    " nf.serie, nf.data_emissao, nf.valor_total,"
    " case when nf.origem = 'A' then r.placa_veiculo else nf.placa_veiculo end placa,"
    " case when nf.origem = 'A' then ns.sequencial_romaneio else nf.sequencial_romaneio end sequencial_romaneio,"
    " kovra_nfe.descricao_situacao(nf.situacao) situacao, nf.chave_acesso codbarra, emp.razao_social empresa,"
    " p.codigo_representante representante, ns.sequencial_pedido pedido, ec.descricao especie_cobranca,"
    " 'SÉRIE : ' || nf.serie serie_extenso, 'No. ' || nf.numero numero_extenso, user usuario"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra.empresas_permitidas emp on emp.codigo_empresa = nf.codigo_empresa"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido"
    " left join kovra_ven.romaneio r on r.sequencial_romaneio = ns.sequencial_romaneio"
    " left join kovra_fin.especie_cobranca ec on ec.id_especie_cobranca = nvl(p.id_especie_cobranca, ns.id_especie_cobranca)"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 13) and upper(nf.especie) = 'NFE'"
    " order by 8, nf.data_emissao, nf.numero";

// The company's logo into the image once per print; the report goes on without it.
void Logotipo(TppImage *imagem) {
  // Tag 0 means not tried yet. The caller that wants the logo fetched again for a new print has to
  // set the tag back to 0. An invisible image returns here untagged, so it is still loaded if it
  // is made visible later.
  if (!imagem || !imagem->Visible() || imagem->Tag() != 0) return;
  try {
    // The tag is set before the fetch, so a failing logo is tried once and not again at each band
    // that prints. The empty catch then lets the page print without it.
    imagem->SetTag(1);
    // A null picture leaves the image as it is, and the tag still stops further attempts.
    if (auto picture = RetornaLogotipoEmpresa()) imagem->SetPicture(picture->Image());
  } catch (...) {
  }
}

}  // namespace

// ---- DACTE conference ------------------------------------------------------------------

void TF_eDoc::DacteConferenciaBeforePrint(TppImage *logo) { Logotipo(logo); }

// Runs before the group header prints. The page count lives in the form's paginaDacte and not in
// the report, so that previewCTe can zero it before it starts; the label receives its text at
// print time because it is created empty.
void TF_eDoc::ppHeaderBand1BeforePrint(TppImage *logo, TppLabel *pagina) {
  Logotipo(logo);
  CabecalhoDacte(ConsultasDacte(), paginaDacte, pagina);
}

// Runs for each detail row, that is for each driver of the CT-e, with the same four queries the
// pipelines read.
void TF_eDoc::ppDetailBand4BeforePrint() { TransportadorDacte(ConsultasDacte()); }

// Runs for each document row of the subreport. The three items are handed over from the band's
// lambda because the two reports have their own copies of them and the form keeps no member for
// either.
void TF_eDoc::ppDetailBand6BeforePrint(TReportItem *descricao, TReportItem *cpf, TReportItem *chave) {
  ChaveDacte(ConsultasDacte(), descricao, cpf, chave);
}

// Builds one of the two conference reports, which share the layout and the four queries. The
// manual flag changes the component names, the title and the image member, and is passed on to
// GrupoDacte. The form owns the report; the caller keeps the pointer and builds each kind once, so
// whatever varies between prints must be set in the BeforePrint handlers and not here.
TppReport *TF_eDoc::montaDacteConferencia(bool manual) {
  // This has to come first: the pipelines below are built on the four query members, which belong
  // to these SQL texts.
  CriaConsultasDacte(this, ConsultasDacte(), SQLDacteConferencia(), SQLDocDacte, SQLServicoDacte,
                     SQLDacteTransportador);
  auto *r = new TppReport(this);
  r->SetName(manual ? "ppRCT" : "DacteConferencia");
  TppDBPipeline *ctes = PipelineRelatorio(this, Q_DacteConferencia), *docs = PipelineRelatorio(this, Q_DocDacte),
                *servicos = PipelineRelatorio(this, Q_ServicoDacte),
                *veiculos = PipelineRelatorio(this, Q_DacteTransportador);
  // The main pipeline drives the detail band with the driver rows; documents, components and
  // vehicles are attached to their own subreports further down.
  r->SetDataPipeline(ctes);

  // The report's own logo at the foot of each page.
  auto *rodape = new TppFooterBand(r);
  rodape->SetHeight(12);
  auto *logoRelatorio = new TppImage(rodape);
  // The two reports belong to the same form, so their components carry different names for the
  // manual and the normal one.
  logoRelatorio->SetName(manual ? "ppImage4" : "ppImage2");
  logoRelatorio->SetBounds(0, 1, 16, 10);
  RotuloRelatorio(rodape, "Documento para Conferência - SEM VALOR FISCAL", 20, 4, 120, 7);
  // The report object is reused for later prints, and Logotipo skips an image whose tag is 1.
  // Zeroing the tag at the start of each print fetches the footer logo again. Capturing the plain
  // pointer is sound because the image hangs from this report's own footer band.
  r->BeforePrint = [this, logoRelatorio](TCustomReport *) {
    logoRelatorio->SetTag(0);
    DacteConferenciaBeforePrint(logoRelatorio);
  };

  // One CT-e per page, its header is the group's (a CT-e has one row per driver).
  const auto [grupo, cabecalho] = GrupoDacte(r, manual, 124);
  auto *logo = new TppImage(cabecalho);
  logo->SetName(manual ? "ppImageRCT" : "ppImageDacte");
  logo->SetBounds(0, 0, 30, 20);
  (manual ? ppImageRCT : ppImageDacte) = logo;
  RotuloRelatorio(cabecalho, manual ? "CT - Conhecimento de Transporte" : "DACTE - Documento Auxiliar do CT-e", 35, 1,
                  120, 12, true);
  RotuloRelatorio(cabecalho, "Documento para Conferência - SEM VALOR FISCAL", 35, 8, 120, 9, true);
  // Created empty and kept in a variable because the header's BeforePrint hands it to
  // CabecalhoDacte, which receives the form's page counter along with it.
  auto *pagina = RotuloRelatorio(cabecalho, "", 165, 1, 25);
  pagina->SetName("ppLabelPagina");
  CampoRelatorio(cabecalho, ctes, "EMPRESA_NOME", 35, 13, 130, {}, reportalign::Left, 8, true);
  CampoRelatorio(cabecalho, ctes, "EMPRESA_ENDERECO", 35, 17, 155, {}, reportalign::Left, 7);
  // The lambda keeps the logo and the label of this report, so both reports can share the one
  // handler without mixing up their components.
  cabecalho->BeforePrint = [this, logo, pagina](TReportBand *, bool &) { ppHeaderBand1BeforePrint(logo, pagina); };
  // Each entry reads label, left, top, label width, field, field left, field width and format:
  // "Serviço:" starts at 56, is 16 wide, and its field follows at 72. An entry with an empty label
  // and width 0 is the continuation line of the party above it, such as street and city.
  // QUANTIDADE_CARGA has no format because the SQL already delivers text, with 1234.5 arriving as
  // "1234,5000"; the money fields arrive as numbers and are formatted here.
  CamposRotulados(cabecalho, ctes, {
      {"Tipo:", 0, 23, 12, "DESCRICAO_TIPO_CTE", 12, 40, ""},          {"Serviço:", 56, 23, 16, "DESCRICAO_TIPO_SERVICO", 72, 40, ""},
      {"Tomador:", 116, 23, 16, "DESCRICAO_TOMADOR", 132, 30, ""},     {"Pgto:", 164, 23, 10, "DESCRICAO_PAGAMENTO", 174, 16, ""},
      {"Série:", 0, 29, 12, "SERIE", 12, 12, ""},                      {"Número:", 26, 29, 15, "NUMERO_DOCUMENTO", 41, 22, ""},
      {"Emissão:", 66, 29, 16, "DATA_EMISSAO", 82, 22, "dd/mm/yyyy"}, {"Lotação:", 108, 29, 16, "MRODO_LOTACAO", 124, 10, ""},
      {"CIOT:", 138, 29, 10, "REGISTRO_CIOT", 148, 42, ""},
      {"CFOP:", 0, 35, 12, "CFOP", 12, 178, ""},
      {"Origem:", 0, 41, 14, "ORIGEM_PRESTACAO", 14, 76, ""},          {"Destino:", 96, 41, 16, "DESTINO_PRESTACAO", 112, 78, ""},
      {"Remetente:", 0, 47, 22, "REMETENTE_NOME", 22, 110, ""},        {"CNPJ/CPF:", 134, 47, 18, "REM_CNPJ_CPF", 152, 38, ""},
      {"", 0, 51, 0, "REMETENTE_ENDERECO", 22, 110, ""},                {"", 0, 51, 0, "REMETENTE_CIDADE", 134, 56, ""},
      {"Destinatário:", 0, 56, 22, "DESTINATARIO_NOME", 22, 110, ""},  {"CNPJ/CPF:", 134, 56, 18, "DEST_CNPJ_CPF", 152, 38, ""},
      {"", 0, 60, 0, "DESTINATARIO_ENDERECO", 22, 110, ""},             {"", 0, 60, 0, "DESTINATARIO_CIDADE", 134, 56, ""},
      {"Expedidor:", 0, 65, 22, "EXPEDIDOR_NOME", 22, 110, ""},        {"Recebedor:", 0, 70, 22, "RECEBEDOR_NOME", 22, 110, ""},
      {"Tomador:", 0, 75, 22, "TOMADOR_NOME", 22, 110, ""},            {"CNPJ/CPF:", 134, 75, 18, "TOMADOR_CNPJ", 152, 38, ""},
      {"", 0, 79, 0, "TOMADOR_ENDERECO", 22, 90, ""},                   {"", 0, 79, 0, "TOMADOR_CIDADE", 114, 40, ""},
      {"", 0, 79, 0, "TOMADOR_UF", 156, 8, ""},                         {"", 0, 79, 0, "TOMADOR_CEP", 166, 24, ""},
      {"Produto:", 0, 85, 16, "PRODUTO_PREDOMINANTE", 16, 80, ""},     {"Valor Carga:", 100, 85, 22, "VALOR_TOTAL_CARGA", 122, 30, "#,0.00"},
      {"Medida:", 0, 90, 16, "UNIDADE_CARGA", 16, 40, ""},             {"Qtde:", 60, 90, 12, "QUANTIDADE_CARGA", 72, 30, ""},
      {"CST:", 0, 96, 10, "DESCRICAO_CST_ICMS", 10, 60, ""},           {"Base:", 72, 96, 10, "ICMS_BASE_CALCULO", 82, 22, "#,0.00"},
      {"Alíq.:", 106, 96, 11, "ICMS_ALIQUOTA", 117, 14, "#,0.00"},     {"Red.:", 133, 96, 10, "ICMS_ALIQUOTA_REDUCAO", 143, 14, "#,0.00"},
      {"ICMS:", 159, 96, 10, "ICMS_VALOR", 169, 21, "#,0.00"},
      {"Prestação:", 0, 102, 18, "VALOR_PREST_SERVICO_TOTAL", 18, 26, "#,0.00"},
      {"A Receber:", 48, 102, 18, "VALOR_PRESTACAO_SERV_RECEBER", 66, 26, "#,0.00"},
      {"Seguradora:", 0, 108, 20, "SEGURADORA", 20, 60, ""},           {"Resp.:", 82, 108, 12, "RESPONSAVEL_SEGURO", 94, 34, ""},
      {"Apólice:", 130, 108, 14, "NUMERO_APOLICE", 144, 46, ""},       {"Averbação:", 0, 113, 20, "NUMERO_AVERBACAO", 20, 60, ""},
      {"Pedágio:", 82, 113, 15, "PEDAGIO_FORNECEDOR", 97, 30, ""},     {"Compr.:", 130, 113, 14, "PEDAGIO_COMPROVANTE", 144, 46, ""},
      {"Chave:", 0, 118, 12, "CHAVE_ACESSO", 12, 110, ""},
  });

  // One line per driver, then the documents, the components and the vehicles of the CT-e.
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetName(manual ? "ppDetailBand15" : "ppDetailBand4");
  detalhe->SetHeight(5);
  // The detail band repeats per driver, so this handler runs again for the second driver of the
  // same CT-e.
  detalhe->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand4BeforePrint(); };
  CamposRotulados(detalhe, ctes, {{"Motorista:", 0, 0, 20, "NOME_MOTORISTA", 20, 90, ""},
                                  {"CPF:", 112, 0, 10, "CPF_MOTORISTA", 122, 40, ""}});
  auto *rodapeGrupo = new TppGroupFooterBand(r);
  // The subreports sit in the group's footer, so they print once, after the last driver. In the
  // detail band a CT-e with two drivers would list its documents, components and vehicles twice.
  grupo->SetFooterBand(rodapeGrupo);
  rodapeGrupo->SetHeight(24);
  auto *documentos = new TppSubReport(rodapeGrupo);
  // The three subreports are stacked at 2, 9 and 16 inside a footer 24 high, so moving or adding
  // one means adjusting the others and the footer's height.
  documentos->SetBounds(0, 2, 190, 5);
  documentos->TitleBand()->SetHeight(5);
  RotuloRelatorio(documentos->TitleBand(), "Documentos", 0, 0, 60, 8, true);
  documentos->SetDataPipeline(docs);
  documentos->DetailBand()->SetName(manual ? "ppDetailBand16" : "ppDetailBand6");
  documentos->DetailBand()->SetHeight(5);
  CampoRelatorio(documentos->DetailBand(), docs, "TP_DOC", 0, 0, 12);
  // This field and the key field below start at the same place, 14 from the left. They are
  // alternatives for the same line, and the row's data decides between them in the band's
  // BeforePrint.
  auto *descricao = CampoRelatorio(documentos->DetailBand(), docs, "DESC_NF", 14, 0, 60);
  descricao->SetName("ppDBDocumentoDescricao");
  auto *cpf = CampoRelatorio(documentos->DetailBand(), docs, "RETIRADA_CNPJ", 80, 0, 40);
  cpf->SetName("ppDBcpfEmitente");
  auto *chave = CampoRelatorio(documentos->DetailBand(), docs, "DESC_DOC_NFE", 14, 0, 176);
  chave->SetName("ppDBChave");
  // The choice depends on the current document, so it is made before each row prints and cannot be
  // settled once while the report is built.
  documentos->DetailBand()->BeforePrint = [this, descricao, cpf, chave](TReportBand *, bool &) {
    ppDetailBand6BeforePrint(descricao, cpf, chave);
  };
  auto *componentes = new TppSubReport(rodapeGrupo);
  componentes->SetBounds(0, 9, 120, 4);
  componentes->TitleBand()->SetHeight(5);
  RotuloRelatorio(componentes->TitleBand(), "Componentes do valor", 0, 0, 60, 8, true);
  // This pipeline also brings the TARIFA rows, sorted after the components. With components adding
  // up to 500.00 and 2000 of unit 01, the row shows 500 / (2000 / 1000) = 250.00; with 20 of unit
  // 02 it shows 500 / 20 = 25.00. A cargo quantity of zero or null yields 0 and so avoids the
  // division.
  componentes->SetDataPipeline(servicos);
  componentes->DetailBand()->SetHeight(4);
  CampoRelatorio(componentes->DetailBand(), servicos, "DESCRICAO_TIPO_DESPESA", 0, 0, 80);
  CampoRelatorio(componentes->DetailBand(), servicos, "VALOR", 82, 0, 30, "#,0.00", reportalign::Right);
  auto *transporte = new TppSubReport(rodapeGrupo);
  transporte->SetBounds(0, 16, 190, 4);
  transporte->TitleBand()->SetHeight(5);
  RotuloRelatorio(transporte->TitleBand(), "Veículos", 0, 0, 60, 8, true);
  transporte->SetDataPipeline(veiculos);
  transporte->DetailBand()->SetHeight(4);
  // The label is inside the detail band, so it repeats beside each plate, unlike the heading in
  // the title band.
  RotuloRelatorio(transporte->DetailBand(), "Veículo:", 0, 0, 16);
  CampoRelatorio(transporte->DetailBand(), veiculos, "PLACA_VEICULO", 16, 0, 24);
  CampoRelatorio(transporte->DetailBand(), veiculos, "TIPO_VEICULO", 42, 0, 24);
  CampoRelatorio(transporte->DetailBand(), veiculos, "TIPO_RODADO", 68, 0, 40);
  CampoRelatorio(transporte->DetailBand(), veiculos, "RNTRC_PROPRIETARIO", 110, 0, 30);
  return r;
}

void TF_eDoc::previewCTe() {
  // The counter belongs to the form and outlives the reports, so without this the numbering would
  // start from where the last preview stopped.
  paginaDacte = 0;
  // Both flags are filled by DactesDaSelecao and tell which conference reports are due. They are
  // independent: one selection can need both, one or neither.
  bool conferencia = false, manual = false;
  // The clerk learns why a DACTE is missing; the conference reports of the others still follow.
  if (!DactesDaSelecao([this] { return selecionarCTe(); },
                       [this](TQuery *cte) {
                         // The key is trimmed because it goes to the server as the document's
                         // identifier, and padding from the column would become part of it.
                         return baixarPdfManager("cte", cte->FieldByName("chave_acesso")->AsString().trimmed());
                       },
                       [this](const QString &falha) { exibirLog(falha, clRed); },
                       [this](bool ligados) { habilitarBotoes(ligados); }, conferencia, manual))
    return;
  const auto mostra = [this](bool comoManual) {
    // A reference to the member pointer, so that the report built on the next line is stored in
    // the form and found again at the next preview.
    TppReport *&relatorio = comoManual ? ppRCT : DacteConferencia;
    if (!relatorio) relatorio = montaDacteConferencia(comoManual);
    // Both reports read this one query, so it is opened for the wanted key list, 5 or 25, just
    // before each of them prints. It comes after the build, which is what guarantees that the
    // query exists at the first preview.
    AbreConferenciaDacte(Q_DacteConferencia, comoManual);
    // Leaves before the buttons are disabled, so nothing has to be restored when there is no row
    // to print.
    if (Q_DacteConferencia->IsEmpty()) return;
    habilitarBotoes(false);
    // The destructor switches the buttons back on along each way out: the return after the file,
    // the end of the preview and an exception from either.
    struct Religa {
      TF_eDoc *tela;
      ~Religa() { tela->habilitarBotoes(true); }
    } religa{this};
    // With a base path set, the report goes to a file and no preview opens. The suffixes differ so
    // that the second report does not overwrite the first: a base of "lote" gives "lote-dacte.pdf"
    // and "lote-rct.pdf".
    if (!FArquivoComprovantes.isEmpty()) {
      EnviaRelatorioEdoc(relatorio, true, FArquivoComprovantes + (comoManual ? "-rct.pdf" : "-dacte.pdf"));
      return;
    }
    TF_Preview preview(this);
    preview.Execute(relatorio);
  };
  // The normal report comes first and the manual one after it. They cannot overlap, since both use
  // the same main query.
  if (conferencia) mostra(false);
  if (manual) mostra(true);
}

// ---- Delivery receipts and stubs -------------------------------------------------------

void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza) {
  // Created at the first print and kept by the form; later prints just change the parameter.
  if (!Q_ComprovanteQuebra) Q_ComprovanteQuebra = NovaQueryEdoc(this, "Q_ComprovanteQuebra", SQLComprovanteQuebra);
  Q_ComprovanteQuebra->Close();
  // linhas is the number of items per receipt and must be greater than zero, because the SQL
  // divides by it. With 10 lines, a note of 23 items gives breaks 1, 2 and 3 with the ranges 1-10,
  // 11-20 and 21-30. The items are numbered by numero_item within the note, so gaps in the item
  // numbers do not shift the ranges. Key list 1 must hold the notes before the query opens.
  Q_ComprovanteQuebra->ParamByName("linhas")->SetAsInteger(linhas);
  Q_ComprovanteQuebra->Open();
  imprimirRelatorioComprovante(linhas, Visualiza);
}

void TF_eDoc::montaCanhotos() {
  // The SQL sorts by "order by 8", the position of sequencial_romaneio in the select list, so a
  // column inserted before it changes the printing order. For origin 'A' the plate and the
  // romaneio come from the linked outgoing note, otherwise from the fiscal note itself.
  Q_Canhotos = NovaQueryEdoc(this, "Q_Canhotos", SQLCanhotos);
  // The display format is set after each opening, when the result's fields are there to be found;
  // FindField returns null for an absent column and the handler then does nothing.
  Q_Canhotos->AfterOpen = [](TDataSet *d) {
    if (TField *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
  };
  auto *c = ppCanhotos = new TppReport(this);
  c->SetName("ppCanhotos");
  c->SetReportTitle("Relação de Canhotos");
  TppDBPipeline *canhotos = PipelineRelatorio(this, Q_Canhotos, "ppDBCanhotos");
  c->SetDataPipeline(canhotos);
  auto *cabecalho = new TppHeaderBand(c);
  cabecalho->SetHeight(16);
  RotuloRelatorio(cabecalho, "RELAÇÃO DE CANHOTOS", 0, 0, 120, 12, true);
  CampoRelatorio(cabecalho, canhotos, "EMPRESA", 0, 7, 120, {}, reportalign::Left, 8);
  CampoRelatorio(cabecalho, canhotos, "USUARIO", 0, 11, 60, {}, reportalign::Left, 7);
  PaginaCanhotos(cabecalho);
  // The returned band is the one that repeats per note; the fields and the key added below go into
  // it and so belong to each stub.
  TReportBand *canhoto = CanhotoCanhotos(c, canhotos);
  CamposRotulados(canhoto, canhotos, {{"Romaneio:", 0, 14, 16, "SEQUENCIAL_ROMANEIO", 16, 20, ""},
                                      {"Placa:", 40, 14, 12, "PLACA", 52, 20, ""},
                                      {"Pedido:", 75, 14, 13, "PEDIDO", 88, 20, ""},
                                      {"Repr.:", 110, 14, 11, "REPRESENTANTE", 121, 16, ""},
                                      {"Cobrança:", 140, 14, 17, "ESPECIE_COBRANCA", 157, 33, ""}});
  ChaveCanhoto(canhoto, canhotos, "codBarra", "CODBARRA");
}

void TF_eDoc::imprimeCanhotos(bool Visualiza) {
  // The query doubles as the mark that the report exists: montaCanhotos creates both, so testing
  // one is enough.
  if (!Q_Canhotos) montaCanhotos();
  // Cleared before the selection is checked, so that an early return leaves no notes of the
  // previous print in the list.
  LimpaClausulaIn(13);
  TQuery *selecao = Q_NFeSelecionada;
  if (!selecao || !selecao->Active()) return;  // no NF-e selection yet: no stubs
  // Prints what selecionarNFe last selected, not what the tab shows now. The loop leaves the
  // selection's cursor at the end, so later code must position it again.
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    InsereClausulaIn(13, selecao->FieldByName("id_nota_fiscal")->AsFloat());
  // Closing first makes Open run the SQL again; the key list is read by the select and is no
  // parameter, so a query left open would keep the stubs of the last print.
  Q_Canhotos->Close();
  Q_Canhotos->Open();
  if (Q_Canhotos->IsEmpty()) return;
  EnviaRelatorioEdoc(ppCanhotos, Visualiza,
                     FArquivoComprovantes.isEmpty() ? QString() : FArquivoComprovantes + "-canhotos.pdf");
}
