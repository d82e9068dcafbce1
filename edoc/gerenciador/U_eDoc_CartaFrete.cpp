// The freight letters of the manager's CT-e: the letters of the selected CT-e, the record of
// every valid issue, the second copies (valid only for the listed users, drafts marked
// "Sem Valor" otherwise), the texts that change with the CIOT and the carrier, and the
// incoming note the database makes of each letter.
#include "DBTables.h"
#include "Dialogs.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_eDoc.h"
#include "U_eDoc_CartaFrete.h"

namespace {

// A party's column by the CT-e's taker role: 0 sender, 1 shipper, 2 receiver, 3 recipient, 4 the payer.
const char *const Tomador =
    "case c.tomador_papel when 0 then c.remetente_id_entidade when 1 then c.expedidor_id_entidade"
    " when 2 then c.recebedor_id_entidade when 3 then c.destinatario_id_entidade when 4 then c.tomador_id_entidade end";

// The text ends in a comma, so the fragment can stand only in front of another column, as in
// SQLCartaFrete. The one arg(n) fills each %1: for n = 2 the columns come out as veiculo2_codigo,
// veiculo2_placa and so on, the names that the Identificacao table prints. Without a brand, the
// first 30 characters of the vehicle's description take its place.
QString Veiculo(int n) {
  return QString(" v%1.codigo_equipamento veiculo%1_codigo, nvl(mb%1.descricao, substr(v%1.descricao, 1, 30)) veiculo%1_marca,"
                 " v%1.numero_placa veiculo%1_placa, v%1.cidade_placa veiculo%1_cidade, v%1.uf_placa veiculo%1_uf,")
      .arg(n);
}

// These joins read v.veiculoN_codigo, so they must follow the join that introduces cte_viagem as
// v. They are left joins: a trip with two vehicles still gives its letter, with the columns of
// vehicles 3 and 4 null.
QString VeiculoJoin(int n) {
  return QString(" left join kovra_fro.equipamento v%1 on v%1.codigo_equipamento = v.veiculo%1_codigo"
                 " left join kovra_fis.bem b%1 on b%1.id_bem = v%1.id_bem"
                 " left join kovra_fis.marca_bem mb%1 on mb%1.id_marca_bem = b%1.id_marca_bem")
      .arg(n);
}

// The letters of the CT-e in key lists 1 and `chave` (6 not printed yet, 5 printed), but not
// those whose subcontractor is one of the group's own companies.
QString SQLCartaFrete(int chave) {
  // Columns and joins are built in the same loop because the aliases v1 to v4, b1 to b4 and mb1 to
  // mb4 in the select list must each have their join. A fifth vehicle would need the loop bound
  // raised and new entries in Identificacao.
  QString veiculos, juncoes;
  for (int n = 1; n <= 4; ++n) {
    veiculos += Veiculo(n);
    juncoes += VeiculoJoin(n);
  }
  // The letter's number joins series and number and pads to 13 digits: series 1 and number 1234
  // give 0000000011234. The balance treats a missing deduction as zero, so a null doesn't wipe out
  // the result: 1000 less INSS 50, SEST/SENAT 10, advance 300, toll 40, IRRF 20 and insurance 30
  // leaves 550. Driver and cargo are each joined on the lowest id of the CT-e, so that several
  // drivers or cargo lines don't repeat the letter. Placeholders go in two steps: arg(chave) fills
  // %1, then the three-text arg fills %2 to %4 in one pass.
  return QString(
             "select cf.id_cte_carta_frete sequencial_carta_frete, c.id_cte, c.serie, c.numero_documento, c.chave_acesso,"
             " c.data_emissao, vp.id_cte_viagem, vp.registro_ciot, c.id_emitente emitente_id_entidade,"
             " lpad(to_char(to_number(to_char(c.serie) || to_char(c.numero_documento))), 13, '0') numero_carta_frete,"
             " nvl(cf.total_subcontratacao, 0) total_subcontratacao, nvl(vp.valor_seguro_carta_frete, 0) valor_seguro,"
             " nvl(vp.valor_pedagio_carta_frete, 0) valor_pedagio, nvl(vp.valor_inss, 0) valor_inss,"
             " nvl(vp.valor_sest_senat, 0) valor_sistsenat, nvl(vp.valor_irrf, 0) valor_irrf,"
             " cf.valor_subcontratacao valor_combinado, cf.quantidade_entregue, cf.percentual_tolerancia,"
             " cf.tipo_tolerancia, nvl(cf.outros_descontos, 0) outros_descontos,"
             " nvl(cf.total_subcontratacao, 0) - nvl(vp.valor_inss, 0) - nvl(vp.valor_sest_senat, 0)"
             " - nvl(c.subcontratado_adiantamento, 0) - nvl(vp.valor_pedagio_carta_frete, 0) - nvl(vp.valor_irrf, 0)"
             " - nvl(vp.valor_seguro_carta_frete, 0) saldo_receber,"
             " (select min(f.nome) from kovra_rh.funcionario f where f.username = user) funcinario,"
             " e.razao_social emitente_razao_social, e.nome_fantasia emitente_fantasia, e.cnpj emitente_cnpj,"
             " e.inscricao_estadual emitente_inscricao_estadual, e.logradouro emitente_logradouro,"
             " e.numero_endereco emitente_numero, e.logradouro || ' - ' || e.numero_endereco emitente_logradouro_completo,"
             " e.cep emitente_cep, e.cidade emitente_cidade, e.uf emitente_uf,"
             " e.cep || ' - ' || e.cidade || ' - ' || e.numero_endereco emitente_cep_completo,"
             " tom.xnome tomador_nome, tom.xfant tomador_fantasia, tome.cpf_cnpj tomador_cnpj, tom.ie_texto tomador_ie,"
             " tom.xlgr tomador_logradouro, tom.nro tomador_numero, tom.xlgr || ' - ' || tom.nro tomador_logradouro_completo,"
             " tom.cep tomador_cep, tom.xmun tomador_cidade, tom.uf tomador_uf,"
             " nvl(f.nome, m.nome) motorista_nome, m.cpf motorista_cpf, f.rg motorista_rg, me.fone motorista_fone,"
             " me.municipio motorista_cidade, mee.uf motorista_uf, f.cnh motorista_cnh, f.validade_cnh motorista_validade_cnh,"
             " f.pis motorista_pis,"
             " sub.id_entidade subcontratado_id_entidade, sub.razao_social subcontratado_nome,"
             " case when se.id_entidade is not null then se.logradouro || ', ' || se.numero_endereco end"
             " subcontratado_endereco, se.municipio subcontratado_cidade,"
             " sub.uf subcontratado_uf, se.fone subcontratado_fone, sub.cpf_cnpj subcontratado_cpf_cnpj,"
             " se.inscricao_estadual subcontratado_rg_ie, c.subcontratado_adiantamento,"
             " exp.xnome || ' - ' || exp.xlgr || ', ' || exp.nro expedidor,"
             " rec.xnome || ' - ' || rec.xlgr || ', ' || rec.nro recebedor,"
             " c.produto_predominante, c.valor_total_carga,"
             " to_char(ca.quantidade) || ' ' || nvl(ca.tipo_medida, tm.tipo_medida) quantidade,"
             " (select listagg(nvl(d.numero, substr(d.chave_acesso, 26, 9)), ',') within group (order by d.id_cte_documento)"
             " from kovra_fis.cte_documento d where d.id_cte = c.id_cte) nota_fiscal,"
             " %2 c.valor_prestacao_servico_total"
             " from kovra_fis.cte c"
             " join kovra_fis.cte_carta_frete cf on cf.id_cte_carta_frete = c.sequencial_carta_frete"
             " join kovra_fis.empresa e on e.codigo_empresa = c.codigo_empresa"
             " left join kovra_fis.cte_viagem_pedido vp on vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido"
             " left join kovra_fis.cte_viagem v on v.id_cte_viagem = vp.id_cte_viagem"
             " left join kovra_ven.entidade sub on sub.id_entidade = cf.id_entidade_subcontratado"
             " left join kovra_ven.entidade_endereco se on se.id_entidade = sub.id_entidade"
             " left join kovra_fis.cte_motorista m on m.id_cte_motorista = (select min(x.id_cte_motorista)"
             " from kovra_fis.cte_motorista x where x.id_cte = c.id_cte)"
             " left join kovra_rh.funcionario f on f.codigo_funcionario = m.codigo_funcionario"
             " left join kovra_ven.entidade mee on mee.id_entidade = f.id_entidade"
             " left join kovra_ven.entidade_endereco me on me.id_entidade = f.id_entidade"
             " left join kovra_fis.v_cte_parte tom on tom.id_entidade = %3"
             " left join kovra_ven.entidade tome on tome.id_entidade = tom.id_entidade"
             " left join kovra_fis.v_cte_parte exp on exp.id_entidade = c.expedidor_id_entidade"
             " left join kovra_fis.v_cte_parte rec on rec.id_entidade = c.recebedor_id_entidade"
             " left join kovra_fis.cte_carga ca on ca.id_cte_carga = (select min(x.id_cte_carga)"
             " from kovra_fis.cte_carga x where x.id_cte = c.id_cte)"
             " left join kovra_fis.v_cte_tipo_medida tm on tm.unidade = ca.unidade"
             " %4"
             " where c.id_cte in (select numero from kovra.clausula_in where chave = 1)"
             " and c.id_cte in (select numero from kovra.clausula_in where chave = %1)"
             " and not exists (select 1 from kovra_fis.empresa g"
             " where kovra.so_numero(g.cgc) = kovra.so_numero(sub.cpf_cnpj))"
             " order by c.serie, c.numero_documento")
      .arg(chave)
      .arg(veiculos, Tomador, juncoes);
}

// The note is made wholly by the database procedure, which gets just the CT-e's id. Nothing here
// checks whether a note exists already; for reprinted letters geraNotaEntradaCartaFrete does that
// before it calls.
void GeraNotaEntrada(double idCte) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("begin kovra_fis.pkg_cte.gerar_nota_entrada_carta_frete(:id_cte); end;");
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.ExecSQL();
}

// The action buttons come back whatever happens.
struct TReligaBotoes {
  // Not owned: the guard lives on the stack of a method of this same form, so the form outlives
  // it.
  TF_eDoc *tela;
  ~TReligaBotoes() { tela->habilitarBotoes(true); }
};

}  // namespace

// ---- Printing -------------------------------------------------------------------------------

void TF_eDoc::imprimeCartaFrete(bool p_imprimir) {
  // Lists 5 and 6 are what the two letter queries filter by, so they are dealt with before
  // SeparaCartasFrete and before the queries open. Keys left over from an earlier run would bring
  // their letters back if they were also in list 1.
  LimpaClausulaIn(5);
  LimpaClausulaIn(6);
  // From here on the method can leave by Abort(), by an exception in a query or in printing, or by
  // its end. The guard on the next line covers them all, so no path needs its own call to turn the
  // buttons on again.
  habilitarBotoes(false);
  TReligaBotoes religa{this};
  TQuery *selecao = selecionarCTe();
  // Abort() raises the silent exception, so the caller's remaining steps are skipped too, not just
  // the rest of this method.
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK}, 0);
    Abort();
  }
  // The queries, the data sources and the report are made together on first use and then kept.
  // This must come before any use of Q_CartaFrete or the labels, which are set only in
  // criarCartaFrete.
  if (!ppCartaFrete) criarCartaFrete();
  SeparaCartasFrete(selecao);
  // The SQL text stays the same between runs and only the key lists change, so a query still open
  // from the last run has to be closed to read the new rows.
  for (TQuery *q : {Q_CartaFrete, Q_CartaFreteImpressa}) {
    q->Close();
    q->Open();
  }
  // One selection can hold both kinds of letter. The new ones are recorded and printed here as
  // valid, and those printed before go through the reissue control afterwards, as a separate
  // report.
  if (!Q_CartaFrete->IsEmpty()) {
    // The issues are recorded before the report runs, so a letter shown only in the preview also
    // counts as issued.
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      registrarEmissaoCartaFrete(Q_CartaFrete->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
    // The loop leaves the query at its end, so it goes back to the first letter. The marks are
    // hidden explicitly because the report is reused and an earlier draft run may have left them
    // visible.
    Q_CartaFrete->First();
    for (TppLabel *marca : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) marca->SetVisible(false);
    ppBDECartaFrete->SetDataSource(DS_CartaFrete);
    imprimirRelatorioCartaFrete(p_imprimir);
  }
  if (!Q_CartaFreteImpressa->IsEmpty()) controlarReimpressaoCartaFrete(p_imprimir);
}

// Shared by first issues and second copies. The caller must already have set the data source and
// the draft marks. A file name in FArquivoCartaFrete wins over p_imprimir: the letter then goes to
// PDF with neither printer nor preview.
void TF_eDoc::imprimirRelatorioCartaFrete(bool p_imprimir) {
  // Makes the first detail band with a visible logo load the pictures again for this run.
  FLogosCartaFrete = false;
  if (!FArquivoCartaFrete.isEmpty()) {
    ppCartaFrete->SetTextFileName(FArquivoCartaFrete);
    ppCartaFrete->SetDeviceType("PDFFile");
    ppCartaFrete->Print();
    return;
  }
  // The device type stays on the reused report, so each branch sets its own and doesn't rely on
  // what the last run left.
  if (p_imprimir) {
    ppCartaFrete->SetDeviceType("Printer");
    ppCartaFrete->SetShowPrintDialog(false);
    ppCartaFrete->Print();
    return;
  }
  ppCartaFrete->SetDeviceType("Screen");
  TF_Preview preview(this);
  preview.Execute(ppCartaFrete);
}

// Adds one row per call, so a letter issued three times has three rows. The work is spread over
// the dataset's events: Append fills user and time, Post sends the row to the database.
void TF_eDoc::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
  // The parameter only decides which old rows are fetched at the first opening. The dataset then
  // stays open for other letters: after opening for letter 10, letter 11 is simply appended, which
  // works because ID_CTE_CARTA_FRETE is set on the row itself and not taken from the parameter.
  if (!qryImpressaocartaFrete->Active()) {
    qryImpressaocartaFrete->ParamByName("id_cte_carta_frete")->SetAsFloat(sequencial_carta_frete);
    qryImpressaocartaFrete->Open();
  }
  qryImpressaocartaFrete->Append();
  // The key comes from the database sequence, so users issuing at the same time don't get the same
  // id. It must be on the row before Post, since Post inserts at once.
  TQuery sequencia;
  sequencia.SetDatabaseName("Data_Base");
  sequencia.SQL()->SetText("select kovra_fis.sq_cte_carta_frete_emissao.nextval id from dual");
  sequencia.Open();
  qryImpressaocartaFrete->FieldByName("ID_CTE_CARTA_FRETE_EMISSAO")->SetAsFloat(sequencia.FieldByName("id")->AsFloat());
  qryImpressaocartaFrete->FieldByName("ID_CTE_CARTA_FRETE")->SetAsFloat(sequencial_carta_frete);
  qryImpressaocartaFrete->Post();
}

// Runs inside Append(), before registrarEmissaoCartaFrete sets the keys. The time is asked of the
// server, so the record doesn't depend on the workstation's clock.
void TF_eDoc::qryImpressaocartaFreteAfterInsert(TDataSet *DataSet) {
  DataSet->FieldByName("USUARIO")->SetAsString(RetornaUsuario());
  DataSet->FieldByName("DATA")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
}

// The cast holds because this handler is attached only to qryImpressaocartaFrete, which is a
// TQuery; don't attach it to another kind of dataset.
void TF_eDoc::qryImpressaocartaFreteAfterPost(TDataSet *DataSet) {
  auto *q = static_cast<TQuery *>(DataSet);
  q->ApplyUpdates();
  // Clears the cache of the row just applied. Without it the row would stay pending and the next
  // letter's ApplyUpdates would take it up again.
  q->CommitUpdates();
}

// There are three outcomes. A user not on the list gets drafts without a question and without a
// record. A listed user may cancel, which prints nothing, or may choose between drafts and valid
// copies. Only valid copies are recorded as issues.
void TF_eDoc::controlarReimpressaoCartaFrete(bool p_imprimir) {
  const bool listado =
      !RetornaCampo("KOVRA_FIS.PARAMETROS_USUARIO_2VIA", "USUARIO", "USUARIO", "", RetornaUsuario().trimmed()).isNull();
  // Starts as a draft, so that a valid copy comes only from an explicit answer by a listed user.
  bool rascunho = true;
  if (listado) {
    // The question shows the numbers without their padding, since the conversion to integer drops
    // the zeros: 0000000011234 appears as 11234.
    QStringList numeros;
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      numeros << QString::number(Q_CartaFreteImpressa->FieldByName("NUMERO_CARTA_FRETE")->AsString().toLongLong());
    // The answer comes back in rascunho. Leaving here happens before any issue is recorded.
    if (!PerguntaReimpressaoCartaFrete(this, numeros.join(", "), rascunho)) return;
    if (!rascunho)
      for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
        registrarEmissaoCartaFrete(Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat());
  }
  // The loops above leave the query at its end. Marks and data source are both set here because
  // the same report may just have printed the new letters, with the marks hidden and the other
  // query behind it.
  Q_CartaFreteImpressa->First();
  for (TppLabel *marca : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) marca->SetVisible(rascunho);
  ppBDECartaFrete->SetDataSource(dsCartaFreteImpressa);
  imprimirRelatorioCartaFrete(p_imprimir);
}

// ---- The report's events ----------------------------------------------------------------------

void TF_eDoc::ppCartaFreteBeforePrint() {
  // A header taken away for one letter is back for the next.
  for (TReportItem *item : cabecalhoCartaFrete) item->SetVisible(true);
  // The contract label isn't in cabecalhoCartaFrete, so it needs its own reset. Both resets come
  // before the header check, which would otherwise have its hiding undone.
  pplblcontrato->SetVisible(true);
  // Trimming makes a registration of blanks count as none, and a null one becomes an empty text
  // too. The result is passed on because the CIOT also decides how much of the header may be
  // removed.
  const bool comCiot =
      TextosCartaFrete(ppBDECartaFrete->FieldValue("REGISTRO_CIOT").toString().trimmed(), ppMemo1, ppMemo2, ppMemo3,
                       pplblcontrato, ppLabel278);
  verificarRetiradaCabecalhoCartaFrete(comCiot);
}

void TF_eDoc::verificarRetiradaCabecalhoCartaFrete(bool comCiot) {
  // The carrier is the emitter of the CT-e at the selection's current row.
  const QVariant emitente = Q_CTeSelecionado->FieldByName("emitente_id_entidade")->AsVariant();
  // With no emitter there is no carrier parameter to look up, so the full header stays.
  if (emitente.isNull()) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select 1 from kovra_ven.parametros where sequencial_transportadora = :transportadora"
                   " and retirar_cabecalho_carta_frete = 1");
  q.ParamByName("transportadora")->SetAsFloat(emitente.toDouble());
  q.Open();
  // The query returns a row only for a carrier that has the option set to 1; a carrier without
  // parameters, or with the option null, keeps the header.
  if (!q.IsEmpty()) ajustarCabecalhoCartaFrete(comCiot);
}

// For a carrier that removes the header, a letter with CIOT loses only the "CARTA FRETE" label. A
// letter without CIOT also loses logos, emitter data and part titles, while the letter's number
// stays, as it isn't in the list.
void TF_eDoc::ajustarCabecalhoCartaFrete(bool comCiot) {
  for (TReportItem *item : cabecalhoCartaFrete) item->SetVisible(comCiot);
  pplblcontrato->SetVisible(false);
}

void TF_eDoc::ppDetailBand7BeforePrint() {
  // Relies on the header's visibility having been decided already for this letter. If the first
  // letter has no header, the flag stays false, and a later letter that shows its logo still loads
  // it.
  if (FLogosCartaFrete || !ppLogoEmpresa->Visible()) return;
  // Set before the attempt, so a failing load is tried once per run and not again for each letter.
  FLogosCartaFrete = true;
  try {
    if (auto logo = RetornaLogotipoEmpresa())
      for (TppImage *imagem : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) imagem->SetPicture(logo->Image());
  } catch (...) {
    // The letter prints without the logos.
  }
}

// ---- Incoming notes -----------------------------------------------------------------------------

void TF_eDoc::geraNotaEntradaCartaFrete() {
  // The queries don't exist until the first printing and are open only after it, hence both tests.
  // The notes are therefore made for the letters of the last imprimeCartaFrete, not for the
  // selection at the time of this call.
  if (Q_CartaFrete && Q_CartaFrete->Active())
    for (Q_CartaFrete->First(); !Q_CartaFrete->Eof(); Q_CartaFrete->Next())
      GeraNotaEntrada(Q_CartaFrete->FieldByName("ID_CTE")->AsFloat());
  // These letters may have had their note made at an earlier issue, so the procedure is called
  // only when no incoming note carries the letter's key. This keeps a second copy from bringing a
  // second note.
  if (Q_CartaFreteImpressa && Q_CartaFreteImpressa->Active())
    for (Q_CartaFreteImpressa->First(); !Q_CartaFreteImpressa->Eof(); Q_CartaFreteImpressa->Next())
      if (RetornaCampo("KOVRA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE", "",
                       Q_CartaFreteImpressa->FieldByName("SEQUENCIAL_CARTA_FRETE")->AsFloat())
              .isNull())
        GeraNotaEntrada(Q_CartaFreteImpressa->FieldByName("ID_CTE")->AsFloat());
}

// ---- The report -----------------------------------------------------------------------------------

namespace {

// One caption and its field; a number format aligns the field right.
struct TCampo {
  // An absent caption, field or format is an empty string, not a null pointer: criarCartaFrete
  // reads the first character of each without a null test.
  const char *rotulo;
  double x, y;
  const char *campo;
  // The caption gets the space from x to xCampo, so an entry with a caption needs xCampo greater
  // than x. "Viagem" at 166 with its field at 178 has a width of 12.
  double xCampo, largura;
  const char *formato;
};

const char *const Valor = "#,0.00";

// The blocks that identify the letter, the same in the three parts (y from the part's top).
// A caption without a field and with a width prints a blank to fill in by hand.
const TCampo Identificacao[] = {
    {"Emissão", 132, 14, "DATA_EMISSAO", 144, 20, "dd/mm/yyyy"},
    {"Viagem", 166, 14, "ID_CTE_VIAGEM", 178, 20, ""},
    {"Chave CT-e", 132, 17.3, "", 150, 0, ""},
    {"", 132, 20.5, "CHAVE_ACESSO", 132, 66, ""},
    {"Cliente Pagador", 2, 24, "TOMADOR_NOME", 24, 100, ""},
    {"", 2, 27.2, "TOMADOR_LOGRADOURO_COMPLETO", 24, 100, ""},
    {"", 126, 27.2, "TOMADOR_CIDADE", 126, 60, ""},
    {"", 188, 27.2, "TOMADOR_UF", 188, 10, ""},
    {"Motorista", 2, 31, "MOTORISTA_NOME", 24, 72, ""},
    {"CPF", 98, 31, "MOTORISTA_CPF", 106, 26, ""},
    {"RG", 134, 31, "MOTORISTA_RG", 140, 22, ""},
    {"Fone", 164, 31, "MOTORISTA_FONE", 172, 26, ""},
    {"CNH", 2, 34.2, "MOTORISTA_CNH", 24, 28, ""},
    {"Validade CNH", 54, 34.2, "MOTORISTA_VALIDADE_CNH", 72, 18, "dd/mm/yyyy"},
    {"Cidade", 92, 34.2, "MOTORISTA_CIDADE", 102, 40, ""},
    {"UF", 144, 34.2, "MOTORISTA_UF", 150, 8, ""},
    {"PIS", 160, 34.2, "MOTORISTA_PIS", 168, 30, ""},
    {"Proprietário", 2, 38, "SUBCONTRATADO_NOME", 24, 92, ""},
    {"CNPJ / CPF", 118, 38, "SUBCONTRATADO_CPF_CNPJ", 136, 40, ""},
    {"Endereço", 2, 41.2, "SUBCONTRATADO_ENDERECO", 24, 62, ""},
    {"", 88, 41.2, "SUBCONTRATADO_CIDADE", 88, 28, ""},
    {"Fone", 118, 41.2, "SUBCONTRATADO_FONE", 126, 22, ""},
    {"Insc. Est. / RG", 150, 41.2, "SUBCONTRATADO_RG_IE", 172, 26, ""},
    {"Placa", 2, 45, "VEICULO1_PLACA", 14, 14, ""},
    {"", 29, 45, "VEICULO1_MARCA", 29, 40, ""},
    {"", 70, 45, "VEICULO1_CIDADE", 70, 22, ""},
    {"", 93, 45, "VEICULO1_UF", 93, 6, ""},
    {"", 101, 45, "VEICULO2_PLACA", 101, 14, ""},
    {"", 116, 45, "VEICULO2_MARCA", 116, 40, ""},
    {"", 157, 45, "VEICULO2_CIDADE", 157, 30, ""},
    {"", 188, 45, "VEICULO2_UF", 188, 6, ""},
    {"", 14, 48.2, "VEICULO3_PLACA", 14, 14, ""},
    {"", 29, 48.2, "VEICULO3_MARCA", 29, 40, ""},
    {"", 70, 48.2, "VEICULO3_CIDADE", 70, 22, ""},
    {"", 93, 48.2, "VEICULO3_UF", 93, 6, ""},
    {"", 101, 48.2, "VEICULO4_PLACA", 101, 14, ""},
    {"", 116, 48.2, "VEICULO4_MARCA", 116, 40, ""},
    {"", 157, 48.2, "VEICULO4_CIDADE", 157, 30, ""},
    {"", 188, 48.2, "VEICULO4_UF", 188, 6, ""},
    {"Natureza", 2, 55.2, "PRODUTO_PREDOMINANTE", 24, 62, ""},
    {"Valor", 88, 55.2, "VALOR_TOTAL_CARGA", 96, 24, Valor},
    {"Quantidade", 124, 55.2, "QUANTIDADE", 142, 56, ""},
    {"Notas", 2, 58.4, "NOTA_FISCAL", 24, 174, ""},
    {"Local de Coleta", 2, 61.6, "EXPEDIDOR", 24, 174, ""},
    {"Local de Entrega", 2, 64.8, "RECEBEDOR", 24, 174, ""},
};

// What each part adds below the blocks.
const TCampo Adiantamento[] = {
    {"Adiantamento de Frete", 2, 68.5, "SUBCONTRATADO_ADIANTAMENTO", 32, 24, Valor},
    {"Outros", 64, 68.5, "OUTROS_DESCONTOS", 76, 24, Valor},
    {"Reimpresso por:", 110, 68.5, "FUNCINARIO", 132, 66, ""},
};
// The last row is at 77.5 and the memo of this part begins at 81, so another row needs the memo
// moved. Field names must match the aliases of SQLCartaFrete. "Diferença", "Falta Mercadorias kg"
// and "Obs." have no column behind them and print as lines to fill in.
const TCampo Motorista[] = {
    {"Frete Combinando R$", 2, 68.5, "VALOR_COMBINADO", 32, 20, Valor},
    {"Peso Chegada", 56, 68.5, "QUANTIDADE_ENTREGUE", 76, 18, "#,0.000"},
    {"Tolerância %", 98, 68.5, "PERCENTUAL_TOLERANCIA", 116, 12, "#,0.00"},
    {"Descontar Quebras", 132, 68.5, "TIPO_TOLERANCIA", 158, 40, ""},
    {"Total", 2, 71.5, "TOTAL_SUBCONTRATACAO", 32, 20, Valor},
    {"Diferença", 56, 71.5, "", 76, 18, ""},
    {"Adiantamento de Frete", 98, 71.5, "SUBCONTRATADO_ADIANTAMENTO", 130, 18, Valor},
    {"(-) Imp Renda na Fonte", 150, 71.5, "VALOR_IRRF", 180, 18, Valor},
    {"(-) Seguro", 2, 74.5, "VALOR_SEGURO", 32, 20, Valor},
    {"(-) INSS", 56, 74.5, "VALOR_INSS", 76, 18, Valor},
    {"(-) Falta Mercadorias kg", 98, 74.5, "", 130, 18, ""},
    {"(-) SEST/SENAT", 150, 74.5, "VALOR_SISTSENAT", 180, 18, Valor},
    {"(-) Pedagio", 2, 77.5, "VALOR_PEDAGIO", 32, 20, Valor},
    {"(-) Outros", 56, 77.5, "OUTROS_DESCONTOS", 76, 18, Valor},
    {"Saldo a Receber", 98, 77.5, "SALDO_RECEBER", 130, 18, Valor},
    {"Obs.", 150, 77.5, "", 158, 40, ""},
};
// Starts at 71.5 because the two composition headings take 68.5 in this part. FUNCINARIO is
// spelled like the alias in SQLCartaFrete; changing one without the other breaks the field.
const TCampo Contrato[] = {
    {"Frete", 2, 71.5, "TOTAL_SUBCONTRATACAO", 14, 18, Valor},
    {"Seguro", 34, 71.5, "VALOR_SEGURO", 46, 16, Valor},
    {"Pedágio", 64, 71.5, "VALOR_PEDAGIO", 78, 16, Valor},
    {"INSS", 96, 71.5, "VALOR_INSS", 106, 16, Valor},
    {"SEST/SENAT", 124, 71.5, "VALOR_SISTSENAT", 142, 16, Valor},
    {"IRRF", 160, 71.5, "VALOR_IRRF", 170, 16, Valor},
    {"Adiantamento", 2, 74.5, "SUBCONTRATADO_ADIANTAMENTO", 24, 18, Valor},
    {"Falta Mercadorias", 44, 74.5, "", 70, 14, ""},
    {"Outros", 86, 74.5, "OUTROS_DESCONTOS", 98, 16, Valor},
    {"Saldo", 116, 74.5, "SALDO_RECEBER", 126, 18, Valor},
    {"Nome do Funcionário", 2, 77.5, "", 32, 50, ""},
    {"Assinatura", 84, 77.5, "", 100, 40, ""},
    {"Reimpresso por:", 142, 77.5, "FUNCINARIO", 164, 34, ""},
    {"ENDEREÇO PARA CORRESPONDÊNCIA", 2, 80.5, "", 48, 150, ""},
};

}  // namespace

// Runs once, from the first imprimeCartaFrete. Queries come first, then the sources over them,
// then the report, since each step uses the objects of the one before.
void TF_eDoc::criarCartaFrete() {
  // The two queries differ only in the key list, so they have the same columns and one report
  // layout can serve both.
  Q_CartaFrete = NovaQueryEdoc(this, "Q_CartaFrete", SQLCartaFrete(6));
  Q_CartaFreteImpressa = NovaQueryEdoc(this, "Q_CartaFreteImpressa", SQLCartaFrete(5));
  // The issues of one letter, cached: each posted row is applied at once.
  qryImpressaocartaFrete = NovaQueryEdoc(this, "qryImpressaocartaFrete",
                                         "select id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data"
                                         " from kovra_fis.cte_carta_frete_emissao"
                                         " where id_cte_carta_frete = :id_cte_carta_frete");
  auto *atualiza = new TUpdateSQL(this);
  atualiza->SetName("updImpressaocartaFrete");
  atualiza->InsertSQL()->SetText("insert into kovra_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete,"
                         " usuario, data) values (:id_cte_carta_frete_emissao, :id_cte_carta_frete, :usuario, :data)");
  // A parameter with the old_ prefix carries the value the field had before the edit, so the row
  // is found even if its key was changed in the dataset.
  atualiza->ModifySQL()->SetText("update kovra_fis.cte_carta_frete_emissao set id_cte_carta_frete = :id_cte_carta_frete,"
                         " usuario = :usuario, data = :data"
                         " where id_cte_carta_frete_emissao = :old_id_cte_carta_frete_emissao");
  atualiza->DeleteSQL()->SetText("delete from kovra_fis.cte_carta_frete_emissao"
                         " where id_cte_carta_frete_emissao = :old_id_cte_carta_frete_emissao");
  // TUpdateSQL statements are used through cached updates; the AfterPost handler then applies the
  // cache after each Post.
  qryImpressaocartaFrete->SetCachedUpdates(true);
  qryImpressaocartaFrete->SetUpdateObject(atualiza);
  qryImpressaocartaFrete->AfterInsert = [this](TDataSet *d) { qryImpressaocartaFreteAfterInsert(d); };
  qryImpressaocartaFrete->AfterPost = [this](TDataSet *d) { qryImpressaocartaFreteAfterPost(d); };

  // Must come before the report is built: ppBDECartaFrete is handed to the report and to each
  // printed field below.
  CriaFontesCartaFrete(this, Q_CartaFrete, Q_CartaFreteImpressa, {DS_CartaFrete, dsCartaFreteImpressa, ppBDECartaFrete});

  ppCartaFrete = new TppReport(this);
  ppCartaFrete->SetName("ppCartaFrete");
  ppCartaFrete->SetDataPipeline(ppBDECartaFrete);
  ppCartaFrete->SetMargins(5, 5, 5, 5);
  // Covers a run of the report that doesn't go through imprimirRelatorioCartaFrete, which resets
  // the same flag itself.
  ppCartaFrete->BeforePrint = [this](TCustomReport *) { FLogosCartaFrete = false; };
  // One letter a page, in three parts: the advance receipt, the driver's copy and the letter.
  auto *detalhe = new TppDetailBand(ppCartaFrete);
  detalhe->SetName("ppDetailBand7");
  // Holds the three parts: their tops are at 0, 94 and 188, and the last box, 91 high, ends at
  // 279.
  detalhe->SetHeight(281);
  // The order matters: the first call decides whether the header is visible, and the second loads
  // the logos only if ppLogoEmpresa is.
  detalhe->BeforePrint = [this](TReportBand *, bool &) {
    ppCartaFreteBeforePrint();
    ppDetailBand7BeforePrint();
  };
  // The fields stay bound to this one pipeline. Printing switches between new and reprinted
  // letters by changing the pipeline's data source, so the layout needn't be built again.
  TReportDataSource *p = ppBDECartaFrete;
  // Places one table in the part whose top is y0. In the second part y0 is 94, so "Viagem", at 14
  // in the table, prints at 108. A format other than the date one counts as a number format and
  // aligns right.
  const auto campos = [&](double y0, const TCampo *lista, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const TCampo &c = lista[i];
      if (*c.rotulo) RotuloRelatorio(detalhe, c.rotulo, c.x, y0 + c.y, c.xCampo - c.x, 6.5, true);
      if (*c.campo)
        CampoRelatorio(detalhe, p, c.campo, c.xCampo, y0 + c.y, c.largura, c.formato,
                       *c.formato && QString(c.formato) != "dd/mm/yyyy" ? reportalign::Right : reportalign::Left, 6.5);
      else if (c.largura > 0)
        RotuloRelatorio(detalhe, QString(int(c.largura / 1.3), QChar('_')), c.xCampo, y0 + c.y, c.largura, 6.5);
    }
  };
  // These arrays hold the addresses of the form's members, so the loop can create the three sets
  // by index while the event handlers still reach each object by its own name.
  TppImage **logos[] = {&ppLogoEmpresa, &ppLogoEmpresa1, &ppLogoEmpresa2};
  TppMemo **memos[] = {&ppMemo1, &ppMemo2, &ppMemo3};
  TppLabel **marcas[] = {&pplblSemValor1, &pplblSemValor2, &pplblSemValor3};
  const char *titulos[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIARIO DE BENS"};
  // The list gathers what ajustarCabecalhoCartaFrete shows or hides: 11 items from each part, 33
  // in all. Anything added to the header must be pushed here too, or it stays on letters printed
  // without one.
  cabecalhoCartaFrete.clear();
  for (int parte = 0; parte < 3; ++parte) {
    const double y = parte * 94;
    auto *borda = new TppShape(detalhe);
    // Parts are 94 apart and boxes 91 high, which leaves a gap of 3 between them.
    borda->SetBounds(0, y, 200, 91);
    // The draft mark first, so that the letter's texts print over it.
    *marcas[parte] = RotuloRelatorio(detalhe, "Sem Valor", 20, y + 28, 160, 54, true, reportalign::Center);
    (*marcas[parte])->SetName(QString("pplblSemValor%1").arg(parte + 1));
    (*marcas[parte])->Font().Color = QColor(205, 205, 205);
    (*marcas[parte])->SetVisible(false);
    *logos[parte] = new TppImage(detalhe);
    (*logos[parte])->SetName(parte == 0 ? QString("ppLogoEmpresa") : QString("ppLogoEmpresa%1").arg(parte));
    (*logos[parte])->SetBounds(2, y + 2, 24, 16);
    cabecalhoCartaFrete.push_back(*logos[parte]);
    cabecalhoCartaFrete.push_back(CampoRelatorio(detalhe, p, "EMITENTE_RAZAO_SOCIAL", 28, y + 2, 100, {}, reportalign::Left, 8, true));
    const std::pair<const char *, const char *> emitente[] = {{"CNPJ", "EMITENTE_CNPJ"},
                                                              {"Inscr. Estadual", "EMITENTE_INSCRICAO_ESTADUAL"},
                                                              {"Endereço", "EMITENTE_LOGRADOURO_COMPLETO"},
                                                              {"CEP", "EMITENTE_CEP_COMPLETO"}};
    double ye = y + 6;
    for (const auto &[rotulo, campo] : emitente) {
      cabecalhoCartaFrete.push_back(RotuloRelatorio(detalhe, rotulo, 28, ye, 20, 6.5, true));
      cabecalhoCartaFrete.push_back(CampoRelatorio(detalhe, p, campo, 48, ye, 80, {}, reportalign::Left, 6.5));
      ye += 3.2;
    }
    // The part's title: a carrier printing without header drops it when there is no CIOT.
    auto *titulo = RotuloRelatorio(detalhe, titulos[parte], 132, y + 2, 66, 9, true);
    // In the third part the fixed label "CARTA FRETE" takes the title's place, and the title is
    // emptied and moved under it. TextosCartaFrete receives both labels for each letter, so the
    // text from titulos doesn't print here.
    if (parte == 2) {
      pplblcontrato = RotuloRelatorio(detalhe, "CARTA FRETE", 132, y + 2, 66, 10, true);
      pplblcontrato->SetName("pplblcontrato");
      ppLabel278 = titulo;
      ppLabel278->SetName("ppLabel278");
      ppLabel278->SetCaption("");
      ppLabel278->SetTop(y + 6.5);
    }
    // Comes after the branch but adds the same object that ppLabel278 points to. pplblcontrato
    // stays out on purpose of the list's rule: it is hidden even when the rest of the header
    // remains.
    cabecalhoCartaFrete.push_back(titulo);
    RotuloRelatorio(detalhe, "Nº", 132, y + 10, 6, 8, true);
    CampoRelatorio(detalhe, p, "NUMERO_CARTA_FRETE", 138, y + 10, 40, {}, reportalign::Left, 8, true);
    campos(y, Identificacao, std::size(Identificacao));
    RotuloRelatorio(detalhe, "M E R C A D O R I A    T R A N S P O R T A D A ", 2, y + 52, 120, 7, true);
    if (parte == 0) campos(y, Adiantamento, std::size(Adiantamento));
    if (parte == 1) campos(y, Motorista, std::size(Motorista));
    // The third part has two headings side by side at 68.5, above the rows of Contrato. Its memo
    // starts at 83.5 and, at 7.5 high, ends exactly on the box's lower edge at 91, so there is no
    // room left for another row.
    if (parte == 2) {
      RotuloRelatorio(detalhe, "C O M P O S I Ç Ã O   D O   D O   F R E T E   -   M O T O R I S T A", 2, y + 68.5,
                      98, 6.5, true);
      RotuloRelatorio(detalhe, "C O M P O S I Ç Ã O   D O   D O   F R E T E   -   P E S O   C H E G A D A ", 100,
                      y + 68.5, 98, 6.5, true);
      campos(y, Contrato, std::size(Contrato));
    }
    *memos[parte] = new TppMemo(detalhe);
    (*memos[parte])->SetName(QString("ppMemo%1").arg(parte + 1));
    (*memos[parte])->SetBounds(20, y + (parte == 0 ? 73 : parte == 1 ? 81 : 83.5), 160, 7.5);
    (*memos[parte])->Font().Size = 6;
    (*memos[parte])->Font().Bold = true;
    (*memos[parte])->SetAlignment(reportalign::Center);
  }
}
