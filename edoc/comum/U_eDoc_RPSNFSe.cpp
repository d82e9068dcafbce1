/*
 * Holds the NFS-e statements and composes a note's RPS text from them. ComporRPSNFSe first reads
 * the print data, passes them as a parameter to the header query of the chosen layout, and then
 * adds the lines that layout needs. The two layouts share the same joins and tax sums and differ
 * in column names, in how the print data travel and in where the e-mail lines go. The queries
 * belong to the caller and are closed and reopened here for the note at hand.
 */
#include "U_eDoc_RPSNFSe.h"

#include "SysUtils.h"

// Notes in situation P or D come with sel 1, the others with 0. The left joins keep a note that
// has no outgoing-note row or no registered recipient, whose name then comes from the note itself.
// A note with several titles shows the lowest title id, as the subquery may return one value at
// most.
const char *const SQLListaNFSe =
    "select case when nf.situacao in ('P','D') then 1 else 0 end sel,"
    " nf.modelo, nf.especie, nf.serie, nf.numero numero_documento,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"
    " ns.sequencial_categoria_pedido categoria, nf.id_entidade_dest, e.codigo_entidade codigo_entidade_dest,"
    " nvl(e.nome, nf.destinatario) nome_dest, nf.data_emissao, nf.data_saida_entrada, nf.valor_total,"
    " nf.usuario_criacao || ' ' || to_char(nf.data_criacao, 'dd/mm/yyyy') criacao, nf.id_nota_fiscal,"
    " nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,"
    " ns.sequencial_nota_saida, nf.usuario_criacao,"
    " (select min(r.sequencial_titulo_receber) from kovra_fin.relacionamento_titulo_receber r"
    "   where r.sequencial_nota_saida = ns.sequencial_nota_saida) sequencial_titulo_receber,"
    " cast(null as varchar(60)) linha_digitavel"
    " from kovra_nfe.nota_fiscal nf"
    " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = :id_nota_fiscal)"
    " order by nf.especie, nf.serie, nf.numero";

// Sums the titles into one text of name=value pieces parted by "|". With one address row, titles
// of 100.00 and 50.00 give ValorTotalLiquido=150.00 and DataVencimentoFatura=Parcelado, while a
// single title gives its own due date. An aggregate without group by would return a row even for
// no titles; the having clause removes it, and ComporRPSNFSe relies on that emptiness.
const char *const SQLDadosImpressaoNFSe =
    "select 'NumeroFatura=' || max(t.numero_titulo) || '|ValorTotalLiquido=' || to_char(sum(t.valor), 'FM999999990.00') ||"
    " '|DataVencimentoFatura=' || case when count(1) = 1 then to_char(max(t.data_vencimento), 'dd/mm/yyyy')"
    " else 'Parcelado' end || '|PrestacaoServ=xxxxx|ValorExtenso=' || kovra.extenso(sum(t.valor)) ||"
    " '|EndCobranca=' || max(en.logradouro || ', ' || en.numero_endereco || ' - ' || en.bairro || ' - ' || en.municipio)"
    " dadosimpressao"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = ns.sequencial_nota_saida"
    " join kovra_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    " left join kovra_ven.entidade_endereco en on en.id_entidade = nf.id_entidade_dest"
    " where nf.id_nota_fiscal = :id_nota_fiscal having count(1) > 0";

namespace {

// The note, its company and recipient, and its service items' taxes and largest texts.
const char *const SQLDaNota =
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fis.empresa emp on emp.codigo_empresa = nf.codigo_empresa"
    " left join kovra_nfe.parametros p on p.codigo_empresa = nf.codigo_empresa"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_ven.entidade_endereco en on en.id_entidade = e.id_entidade"
    " left join (select sequencial_nota_saida, sum(round(nvl(base_calculo_pis, 0) * nvl(aliquota_percentual_pis, 0) / 100, 2)) pis,"
    "  sum(round(nvl(base_calculo_cofins, 0) * nvl(aliquota_percentual_cofins, 0) / 100, 2)) cofins,"
    "  sum(round(nvl(valor_total, 0) * nvl(aliquota_csll, 0) / 100, 2)) csll,"
    "  sum(round(nvl(valor_total, 0) * nvl(irrf, 0) / 100, 2)) ir,"
    "  sum(round(nvl(valor_total, 0) * nvl(inss, 0) / 100, 2)) inss, sum(quantidade) quantidade,"
    "  max(descricao) descricao, max(valor_unitario) valor_unitario, max(iss) aliquota,"
    "  max(codigo_natureza_operacao) natureza"
    "  from kovra_mat.item_nota_servico group by sequencial_nota_saida) i"
    " on i.sequencial_nota_saida = ns.sequencial_nota_saida"
    " where nf.id_nota_fiscal = :id_nota_fiscal";

// Wraps an SQL expression so the value arrives as text with a point and two decimals, whatever the
// session's number settings: 1234.5 becomes 1234.50 and 0.5 becomes 0.50. FM drops the leading
// blanks; a null stays null.
QString Valor2(const QString &expressao) { return "to_char(" + expressao + ", 'FM999999990.00')"; }

// The 'FA' addresses of the note's recipient (R) and of its carrier (T).
const char *const SQLEmailsNFSe =
    "select 'R' quem, m.email from kovra_nfe.nota_fiscal nf, kovra_ven.entidade_email m"
    " where m.id_entidade = nf.id_entidade_dest and m.tipo_mail = 'FA' and nf.id_nota_fiscal = :id"
    " union all"
    " select 'T', m.email from kovra_nfe.nota_fiscal nf, kovra_ven.transportadora t, kovra_ven.entidade_email m"
    " where t.sequencial_transportadora = nf.sequencial_transportadora and m.id_entidade = t.id_entidade"
    " and m.tipo_mail = 'FA' and nf.id_nota_fiscal = :id";

// Gives the query the note's id and leaves it on the first row, which is why the loops over
// reopened queries start without First().
void Reabre(TQuery *q, double idNota) {
  q->Close();
  q->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  q->Open();
}

// Sorts the addresses into recipient and carrier. Two recipient addresses and one carrier address
// give EmailDestinatario with the two and EmailCCo with the third; if just one side has addresses,
// even the carrier's, they go in EmailDestinatario. With none on either side the subject and text
// lines are left out as well.
void IncluiEmails(QStringList &rps, double idNota, const QString &numero) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SQLEmailsNFSe);
  q.ParamByName("id")->SetAsFloat(idNota);
  q.Open();
  QStringList destinatario, transportadora;
  for (; !q.Eof(); q.Next())
    (q.FieldByName("quem")->AsString() == "R" ? destinatario : transportadora) << q.FieldByName("email")->AsString().trimmed();
  if (destinatario.isEmpty() && transportadora.isEmpty()) return;
  if (!destinatario.isEmpty() && !transportadora.isEmpty())
    rps << "EmailDestinatario=" + destinatario.join(";") << "EmailCCo=" + transportadora.join(";");
  else
    rps << "EmailDestinatario=" + (destinatario.isEmpty() ? transportadora : destinatario).join(";");
  rps << "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : " + numero
      << "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ";
}

}  // namespace

// The aliases are quoted because they become the TX2 field names and must keep their letter case.
// Taxes are rounded per service item before being summed: two items with a base of 10.10 at 1.65%
// give 0.17 + 0.17 = 0.34, where rounding the total would give 0.33. A company without a
// parametros row counts as environment 2 and sends '555555' as its municipal registration. The
// text is built at program start, so another file's static initialiser must not read it.
const QString SQLTagsNFSe =
    "select nf.numero \"NumeroRps\", nf.serie \"SerieRps\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissao\","
    " 6 \"TipoTributacao\", emp.codigo_municipio \"CodigoCidadePrestacao\", e.razao_social \"RazaoSocialTomador\","
    " en.logradouro \"EnderecoTomador\", en.numero_endereco \"NumeroTomador\", en.municipio \"DescricaoCidadeTomador\","
    " en.codigo_municipio \"CodigoCidadeTomador\", e.uf \"UfTomador\", '1058' \"PaisTomador\", en.fone \"TelefoneTomador\","
    " kovra.so_numero(en.cep) \"CepTomador\", en.bairro \"BairroTomador\", kovra.so_numero(e.cpf_cnpj) \"CpfCnpjTomador\","
    " en.inscricao_estadual \"InscricaoEstadualTomador\","
    " case when nvl(p.identificacao_ambiente_nfe, 2) = 2 then '555555' else emp.inscricao_municipal end"
    " \"InscricaoMunicipalPrestador\", emp.razao_social \"razaoSocialPrestador\","
    " ns.codigo_atividade_servico \"CodigoTributacaoMunicipio\", e.inscricao_municipal \"InscricaoMunicipalTomador\", " +
    Valor2("i.pis") + " \"ValorPis\", " + Valor2("i.cofins") + " \"ValorCofins\", " + Valor2("i.csll") + " \"ValorCsll\", " +
    Valor2("i.ir") + " \"ValorIr\", " + Valor2("i.inss") + " \"ValorInss\", " + Valor2("i.quantidade") +
    " \"QuantidadeServicos\", i.descricao \"DiscriminacaoServico\", " + Valor2("i.valor_unitario") +
    " \"ValorUnitarioServico\", to_char(i.aliquota, 'FM990.00') \"AliquotaISS\", 2 \"IssRetido\","
    " nf.id_nota_fiscal \"idIntegracao\", :dados_impressao || '|Observacao=' || ns.observacoes_corpo \"dadosimpressao\","
    " nf.id_nota_fiscal" +
    QString(SQLDaNota);

// Here the note's remarks have a column of their own, Observacao, instead of being joined to the
// print data as in the standard layout. The cast gives the print parameter a text type even when
// it is null, and limits it to 4000 characters.
const QString SQLTagsNFSeVarzelo =
    "select nf.numero \"Numerort\", nf.serie \"codigoseriert\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissaoRT\","
    " 0 \"NumeroNfd\", nf.serie \"CodSerieDocumento\", i.natureza \"CodNaturezaOperacao\", emp.codigo_municipio \"CodigoCidade\","
    " case when nvl(p.identificacao_ambiente_nfe, 2) = 2 then '555555' else emp.inscricao_municipal end"
    " \"InscricaoMunicipalEmissor\", to_char(nf.data_emissao, 'yyyy-mm-dd') \"DataEmissao\","
    " e.razao_social \"RazaoTomador\", e.razao_social \"NomeFantasiaTomador\", en.logradouro \"EnderecoTomador\","
    " en.numero_endereco \"NumeroEnderecoTomador\", en.municipio \"CidadeTomador\", e.uf \"EstadoTomador\","
    " 'Brasil' \"PaisTomador\", en.fone \"FoneTomador\", en.fone \"FaxTomador\", kovra.so_numero(en.cep) \"CepTomador\","
    " en.bairro \"BairroTomador\", emp.email_financeiro \"EmailTomador\", e.tipo_pessoa \"tppessoa\","
    " kovra.so_numero(e.cpf_cnpj) \"CpfCnpjTomador\", en.inscricao_estadual \"InscricaoEstadualTomador\","
    " e.inscricao_municipal \"InscricaoMunicipalTomador\", ns.observacoes_corpo \"Observacao\", " +
    Valor2("i.pis") + " \"Pis\", " + Valor2("i.cofins") + " \"Cofins\", " + Valor2("i.csll") + " \"Csll\", " +
    Valor2("i.ir") + " \"Irrf\", " + Valor2("i.inss") + " \"Inss\","
    " 0 \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\", cast(:DADOS_IMPRESSAO as varchar(4000)) \"DADOSIMPRESSAO\","
    " nf.id_nota_fiscal \"idIntegracao\", nf.id_nota_fiscal" +
    QString(SQLDaNota);

// The window count repeats the number of titles in each row, so the first row already tells
// whether there are installments. The title number settles the order of equal due dates.
const char *const SQLFaturaNFSe =
    "select to_char(t.valor, 'FM999999990.00') valor, t.numero_titulo, to_char(t.data_vencimento, 'dd/mm/yyyy') data_vencimento,"
    " count(1) over () cont"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = ns.sequencial_nota_saida"
    " join kovra_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    " where nf.id_nota_fiscal = :id_nota_fiscal order by t.data_vencimento, t.numero_titulo";

// Gives one row per service item, where the header statements fold the items into one row with the
// summed quantity and the largest description and unit price.
const char *const SQLItensNFSeVarzelo =
    "select to_char(i.quantidade, 'FM999999990.00') \"Quantidade\", i.descricao \"Descricao\","
    " ns.codigo_atividade_servico \"Codatividade\", to_char(i.valor_unitario, 'FM999999990.00') \"ValorUnitario\","
    " to_char(i.iss, 'FM990.00') \"Aliquota\", i.sequencial_item_nota_servico"
    " from kovra_nfe.nota_fiscal nf"
    " join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal"
    " join kovra_mat.item_nota_servico i on i.sequencial_nota_saida = ns.sequencial_nota_saida"
    " where nf.id_nota_fiscal = :id_nota_fiscal order by i.sequencial_item_nota_servico";

const char *const CamposConsultaNFSe =
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

// A null :data makes to_date null, and nvl then puts in today's date at midnight; a text in
// another format makes the update fail. The present situation is not tested, so the caller decides
// beforehand whether the note may be cancelled.
const char *const SQLCancelaNFSe =
    "update kovra_nfe.nota_fiscal set situacao = 'C', numero_protocolo_cancelamento = :protocolo,"
    " data_cancelamento = nvl(to_date(:data, 'dd/MM/YYYY HH24:MI:ss'), trunc(sysdate))"
    " where id_nota_fiscal = :id";

// Composes the text strictly in output order, since the INCLUIR and SALVAR lines delimit the
// blocks. The queries it opened stay open on return, and the next call closes them before binding
// another note.
QStringList ComporRPSNFSe(double idNota, bool varzelo, const TRPSNFSe &rps) {
  QStringList linhas{"INCLUIRRPS"};
  // The print data go in as the header's parameter: the standard layout takes one blank
  // without titles, VARZELO's none.
  Reabre(rps.dadosImpressao, idNota);
  // The pointer is into the open dadosImpressao query, so that query must stay open until the text
  // has been copied into the header's parameter.
  const TField *dados = rps.dadosImpressao->IsEmpty() ? nullptr : rps.dadosImpressao->FieldByName("dadosimpressao");
  TQuery *tags = varzelo ? rps.tagsVarzelo : rps.tags;
  tags->Close();
  tags->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  TParam *impressao = tags->ParamByName(varzelo ? "DADOS_IMPRESSAO" : "dados_impressao");
  // A row whose text is null or empty is treated like a note without titles.
  if (dados && !dados->IsNull() && !dados->AsString().isEmpty())
    impressao->SetAsString(dados->AsString());
  else if (varzelo)
    impressao->Clear();
  else
    impressao->SetAsString(" ");
  tags->Open();
  // The joins to the outgoing note and the company are inner ones, so a note lacking either also
  // ends here, before any field is written. The 'f' format with no decimals keeps a long id
  // readable: 12345678 would otherwise print as 1.23457e+07.
  if (tags->IsEmpty()) throw Exception("NFSe " + QString::number(idNota, 'f', 0) + " não encontrada!");
  rps.Campos(linhas, tags);
  rps.Impressora(linhas);
  // The two layouts name the RPS number differently; it is kept for the e-mail subject.
  const QString numero = tags->FieldByName(varzelo ? "Numerort" : "NumeroRps")->AsString();
  // The standard layout has its e-mail lines inside the RPS block, before SALVARRPS. VARZELO
  // closes the block first and puts them after the services, at the very end.
  if (!varzelo) {
    IncluiEmails(linhas, idNota, numero);
    linhas << "SALVARRPS";
    return linhas;
  }
  linhas << "SALVARRPS";
  // One title is the print data's due date; several are the installments.
  Reabre(rps.fatura, idNota);
  // Three titles give cont 3 and three INCLUIRFATURA blocks, earliest due date first.
  if (!rps.fatura->IsEmpty() && rps.fatura->FieldByName("cont")->AsInteger() > 1)
    for (; !rps.fatura->Eof(); rps.fatura->Next())
      linhas << "INCLUIRFATURA" << "NumFatura=" + rps.fatura->FieldByName("numero_titulo")->AsString()
             << "VencimentoFatura=" + rps.fatura->FieldByName("data_vencimento")->AsString()
             << "ValorFatura=" + rps.fatura->FieldByName("valor")->AsString() << "SALVARFATURA";
  Reabre(rps.itensVarzelo, idNota);
  for (; !rps.itensVarzelo->Eof(); rps.itensVarzelo->Next()) {
    linhas << "INCLUIRSERVICO";
    rps.Campos(linhas, rps.itensVarzelo);
    linhas << "SALVARSERVICO";
  }
  IncluiEmails(linhas, idNota, numero);
  return linhas;
}
