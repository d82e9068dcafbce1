// Companies that do not issue NF-e print their notes on pre-printed paper: each note on the
// stored layout of its category, marked printed ('A') as it goes; and the cancellation of
// printed notes, whole or of the paper form only.
#include "Dialogs.h"
#include "Forms.h"
#include "Printers.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_LayoutNotaFiscal.h"
#include "U_eDoc.h"
#include "U_eDoc_RecusaCancelamento.h"
#include "U_eDocValidaNumeroNota.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The header as the layouts read it. An outbound note takes order, load list and carrier from
// its outbound note; an entry its category from the entry note. The note's own columns are
// listed so that the weights can come as text under their own names.
const char *const SQLNotaFiscalImpressao =
    "select nf.id_nota_fiscal, nf.codigo_empresa, nf.modelo, nf.serie, nf.numero, nf.chave_acesso, nf.situacao,"
    " nf.forma_emissao, nf.tipo_documento, nf.origem, nf.sequencial_nota, nf.data_emissao, nf.data_saida_entrada,"
    " nf.valor_total, nf.destinatario, nf.numero_protocolo, nf.data_autorizacao, nf.numero_protocolo_cancelamento,"
    " nf.data_cancelamento, nf.placa_veiculo, nf.sequencial_romaneio, nf.numero_recibo, nf.usuario_transmissao,"
    " nf.motivo_contingencia, nf.sequencial_transportadora, nf.sequencial_nota_saida, nf.supplier_pay_data_cancelada,"
    " nf.natureza_operacao, nf.finalidade, nf.consumidor_final, nf.indicador_presenca, nf.indicador_intermediador,"
    " nf.codigo_numerico, nf.id_entidade_dest, nf.modalidade_frete, nf.quantidade_volumes, nf.especie_volumes,"
    " nf.informacoes_complementares, nf.informacoes_fisco, nf.uf_saida_pais, nf.local_exportacao, nf.local_despacho,"
    " nf.data_contingencia, nf.id_modelo_documento_efd, nf.categoria, nf.justificativa_cancelamento,"
    " nf.motivo_cancelamento, nf.usuario_cancelamento, nf.reimprime_nota, nf.id_recepcao_produto,"
    " nf.sequencial_pedido_destino, nf.id_cupom, nf.especie, nf.inscricao_subst_tributario, nf.forma_pgto_sefaz,"
    " nf.descricao_pagamento, nf.tipo_devolucao, nf.usuario_criacao, nf.data_criacao, nf.valor_aprox_tributos,"
    " nf.numero numero_documento, v.cnpj_emit, 1 sel,"
    " case when length(e.cpf_cnpj) > 1 and strpos(e.cpf_cnpj, '-') = 0 then substr(e.cpf_cnpj, 1,"
    "   length(e.cpf_cnpj) - 1) || '-' || substr(e.cpf_cnpj, length(e.cpf_cnpj)) else e.cpf_cnpj end cnpj_cpf_dest,"
    " coalesce(e.endereco, v.xlgr_e06) || ', ' || coalesce(e.numero, v.nro_e07) endereco_dest,"
    " to_char(coalesce(ns.total_produtos, ne.total_produtos, 0), 'FM999999999990.00') total_produtos,"
    " to_char(coalesce(it.base_icms, 0), 'FM999999999990.00') base_calculo_icms,"
    " to_char(coalesce(it.valor_icms, 0), 'FM999999999990.00') valor_icms,"
    " to_char(coalesce(ns.frete, 0), 'FM999999999990.00') valor_frete,"
    " to_char(coalesce(ns.despesas_acessorias, ne.despesas_acessorias, 0), 'FM999999999990.00') despesas_acessorias,"
    " to_char(0, 'FM999999999990.00') valor_seguro,"
    " to_char(coalesce(p.frete_base_icms_retencao, 0), 'FM999999999990.00') transp_base_icms_retencao,"
    " to_char(coalesce(p.frete_valor_icms_retencao, 0), 'FM999999999990.00') transp_valor_icms_retencao,"
    " p.frete_aliquota_icms_retencao transp_aliquota_icms_retencao,"
    " to_char(coalesce(nf.peso_bruto, 0), 'FM999999999990.00') peso_bruto,"
    " to_char(coalesce(nf.peso_liquido, 0), 'FM999999999990.00') peso_liquido,"
    " case when nf.tipo_documento = 1 then 'Saída' else 'Entrada' end tipo,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"
    " nf.numero_protocolo || ' - ' || to_char(nf.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') protocolo,"
    " nf.numero_protocolo_cancelamento || ' - ' || to_char(nf.data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"
    "   protocolo_cancelamento,"
    " coalesce(case when nf.tipo_documento = 1 then cp.id_layout_nota_fiscal else cne.id_layout_nota_fiscal end, 0)"
    "   id_layout_nota_fiscal,"
    " case when nf.tipo_documento = 1 then cp.descricao else cne.descricao end desc_categoria,"
    " cond.descricao forma_pagamento,"
    " case when cond.codigo_condicao_pagamento is null then null when cond.tipo_condicao = 0 then 'CONTADO'"
    "   else 'CREDITO' end condicao_venda,"
    " cond.sequencial_condicao_pagamento,"
    " (select max(pc.quantidade_dias) from kovra_ven.parcela_condicao pc"
    "   where pc.codigo_condicao_pagamento = cond.codigo_condicao_pagamento) prazo,"
    " kovra.extenso_espanhol(nf.valor_total, case when nf.tipo_documento = 1 then coalesce(tp.codigo_indice, 1) else 1 end)"
    "   valor_total_extenso,"
    " coalesce(it.iva_5, 0) valor_iva_5, coalesce(it.iva_10, 0) valor_iva_10,"
    " coalesce(it.iva_5, 0) + coalesce(it.iva_10, 0) valor_iva,"
    " r.data_saida data_saida_romaneio, cast(null as varchar) desc_marca_veiculo,"
    " t.razao_social razao_social_transp, t.cgc cnpj_transp,"
    " r.nome_motorista, cast(null as varchar) rg_motorista, cast(null as varchar) endereco_motorista,"
    " v.xmun_c11 || ' - ' || v.uf_c12 ponto_partida, v.xmun_e11 || ' - ' || v.uf_e12 ponto_chegada,"
    " 'EMBARQUE No.: ' || coalesce(cast(ns.sequencial_romaneio as varchar), '') || ' Pedido: '"
    "   || coalesce(cast(ns.sequencial_pedido as varchar), '') || ' NF: ' || nf.numero rodape,"
    " kovra.extenso_ingles(nf.valor_total, case when nf.tipo_documento = 1 then coalesce(tp.codigo_indice, 1) else 1 end)"
    "   valor_total_extenso_ingles,"
    " nf.valor_total valor_liquido,"
    // No sales-order (export) data is kept here yet: the columns are there, empty, for the layouts.
    " cast(null as varchar) numero_referencia_frigorifico, cast(null as varchar) desc_ordem_venda,"
    " 0 valor_adiantamento, cast(null as varchar) nome_navio, cast(null as varchar) codigo_incoterms,"
    " cast(null as varchar) desc_incoterms, cast(null as varchar) numero_invoice,"
    " r.numero_container, case when nf.tipo_documento = 1 then ns.observacoes_corpo end observacoes_corpo,"
    " substr(nf.natureza_operacao, 1, 4) codigo_natureza_operacao,"
    " substr(nf.natureza_operacao, 5) desc_natureza_operacao,"
    " to_char(oracle.sysdate(), 'HH24:MI:SS') hora_emissao,"
    " t.endereco xender_trans, t.cidade xmun_trans, t.uf uf_trans, t.inscricao_estadual ie_trans,"
    " t.cgc cpf_cnpj_trans,"
    " case when nf.tipo_documento = 0 then 'X' else '' end entrada,"
    " case when nf.tipo_documento = 1 then 'X' else '' end saida"
    " from kovra_nfe.nota_fiscal nf"
    " left join kovra_nfe.vw_nfe2 v on v.id_nota_fiscal = nf.id_nota_fiscal"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " left join kovra_mat.nota_saida ns on ns.id_nota_fiscal = nf.id_nota_fiscal and nf.tipo_documento = 1"
    " left join kovra_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido"
    " left join kovra_ven.categoria_pedido cp on cp.sequencial_categoria_pedido ="
    "   coalesce(ns.sequencial_categoria_pedido, p.sequencial_categoria_pedido)"
    " left join kovra_ven.condicao_pagamento cond on cond.codigo_condicao_pagamento = p.codigo_condicao_pagamento"
    " left join kovra_ven.tabela_preco tp on tp.sequencial_tabela_preco = p.sequencial_tabela_preco"
    " left join kovra_ven.romaneio r on r.sequencial_romaneio = coalesce(ns.sequencial_romaneio, p.sequencial_romaneio)"
    " left join kovra_mat.nota_entrada ne on ne.id_nota_fiscal = nf.id_nota_fiscal and nf.tipo_documento = 0"
    " left join kovra_mat.categoria_nota_entrada cne on cne.categoria = ne.categoria"
    " left join kovra_ven.transportadora t on t.sequencial_transportadora ="
    "   coalesce(nf.sequencial_transportadora, ns.sequencial_transportadora, ne.sequencial_transportadora)"
    " left join (select i.id_nota_fiscal, sum(i.base_icms) base_icms, sum(i.valor_icms) valor_icms,"
    "   sum(case when i.aliquota_icms = 5 then i.valor_icms end) iva_5,"
    "   sum(case when i.aliquota_icms = 10 then i.valor_icms end) iva_10"
    "   from kovra_nfe.item_nota_fiscal i group by i.id_nota_fiscal) it on it.id_nota_fiscal = nf.id_nota_fiscal"
    " where nf.id_nota_fiscal = :id_nota_fiscal";

// The items: a weight-measured item's quantity is its weight. The item totals under their
// tax rate 0, 5 or 10, with the note's sums of each.
const char *const SQLItemNotaImpressao =
    "select i.codigo_produto,"
    " case when upper(i.unidade) = 'KG' then null else i.quantidade end quantidade,"
    " case when upper(i.unidade) = 'KG' then i.quantidade end peso,"
    " i.quantidade quantidadecomercial, i.descricao,"
    " to_char(i.valor_unitario, 'FM999999999990.00') valor_unitario,"
    " case when coalesce(i.aliquota_icms, 0) = 0 then i.valor_total else 0 end base_iva_isentas,"
    " case when i.aliquota_icms = 5 then i.valor_total else 0 end base_iva_5,"
    " case when i.aliquota_icms = 10 then i.valor_total else 0 end base_iva_10,"
    " sum(case when coalesce(i.aliquota_icms, 0) = 0 then i.valor_total else 0 end) over () total_iva_isentas,"
    " sum(case when i.aliquota_icms = 5 then i.valor_total else 0 end) over () total_iva_5,"
    " sum(case when i.aliquota_icms = 10 then i.valor_total else 0 end) over () total_iva_10,"
    " coalesce(to_char(case when upper(i.unidade) = 'KG' then null else i.quantidade end, 'FM999999990'), '')"
    "   || ' UNID. '"
    "   || i.descricao || ' ' || replace(to_char(case when upper(i.unidade) = 'KG' then i.quantidade else 0 end,"
    "   'FM999999999990.00'), '.', ',') || ' KG.' desc_item,"
    " i.unidade unidade_medida,"
    " to_char(i.valor_total, 'FM999999999990.00000') total_item, i.valor_total valor_total_item,"
    " i.ncm classificacao_fiscal, lpad(coalesce(i.cst_icms, ''), 3, '0') situacao_tributaria,"
    " sum(case when upper(i.unidade) = 'KG' then 0 else i.quantidade end) over () quantidade_total,"
    " sum(case when upper(i.unidade) = 'KG' then i.quantidade else 0 end) over () peso_total"
    " from kovra_nfe.item_nota_fiscal i where i.id_nota_fiscal = :id_nota_fiscal order by i.numero_item";

// The query is created on the first call and kept in the caller's member through the reference. On
// later calls nome and sql are ignored, so a changed text would not reach a query that already
// exists.
TQuery *Cria(TF_eDoc *dono, TQuery *&q, const QString &nome, const QString &sql) {
  if (!q) q = NovaQueryEdoc(dono, nome, sql);
  return q;
}

}  // namespace

void TF_eDoc::btnImprimeNotaClick(TComponent *) { imprimirNotas(selecionarNFe()); }

// The two cancel buttons share cancelarImpressao and differ in this number, which reaches the
// cancellation through vImprimeCancelamento.
void TF_eDoc::BtnCancelaIntegralClick(TComponent *) { cancelarImpressao(0); }

void TF_eDoc::BtnCancelaFormularioClick(TComponent *) { cancelarImpressao(1); }

bool TF_eDoc::validaImpressaoNotas(TQuery *selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK}, 0);
    return false;
  }
  // Exactly 50 notes pass and 51 are refused.
  if (selecao->RecordCount() > 50) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 Notas", mtWarning, {mbOK}, 0);
    return false;
  }
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The count looks at the notes stored under key 1 of clausula_in, not at the rows of selecao, so
  // both must hold the same notes. One note in a situation other than 'D' refuses the whole
  // selection.
  q.SQL()->SetText("select count(*) qtd from kovra_nfe.nota_fiscal where situacao <> 'D'"
                   " and id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)");
  q.Open();
  if (q.FieldByName("qtd")->AsInteger() > 0) {
    MessageDlg("Atenção! Somente é permitido imprimir Notas em Digitação!", mtWarning, {mbOK}, 0);
    return false;
  }
  return true;
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
  // The layout form is created just to reach SetCustomForm and is not shown; the unique_ptr frees
  // it on return.
  std::unique_ptr<TF_LayoutNotaFiscal> layout(CreateForm<TF_LayoutNotaFiscal>(nullptr));
  layout->SetCustomForm("Custom", 18, 18);
}

void TF_eDoc::CriaNovoReport() {
  // The old report goes first because its successor takes the same name under the same owner, and
  // component names must be unique there. Deleting a null pointer on the first call does nothing.
  delete CurrentReport;
  CurrentReport = new TppReport(this);
  CurrentReport->SetName("CurrentReport");
  // The query, source and pipeline that read the stored layouts are made once and serve all later
  // reports; just the report itself is renewed for each note.
  if (!ppQ_Reports) {
    const TLayoutsDaNota layouts = NovosLayoutsDaNota(this);
    ppQ_Reports = layouts.consulta;
    ppDS_Reports = layouts.fonte;
    pp_Reports = layouts.pipeline;
  }
  TQuery preferencia;
  preferencia.SetDatabaseName("Data_Base");
  // The printer is read from the saved preference and not from the screen, so a choice that has
  // not been saved yet does not count here. Without a saved name the report keeps its own default
  // printer.
  preferencia.SQL()->SetText("select p.impressora from kovra.usuario_preferencias p, kovra_rh.funcionario f"
                             " where p.id_entidade = f.id_entidade and upper(f.username) = trim(USER)");
  preferencia.Open();
  const QString impressora = preferencia.IsEmpty() ? QString() : preferencia.FieldByName("impressora")->AsString().trimmed();
  if (!impressora.isEmpty()) CurrentReport->SetPrinterName(impressora);
}

void TF_eDoc::removePipelinesNota() {
  // The names must match those given in criaPipelinesNota: what is left undeleted would clash with
  // the component created for the next note. A name that is not found is passed over, as on the
  // first note. The two queries stay and are reused.
  for (const char *nome : {"DS_NotaFiscal", "DS_ItemNota", "RBpp_NotaFiscal", "RBpp_ItemNota"})
    if (TComponent *c = FindComponent(nome)) delete c;
}

void TF_eDoc::criaPipelinesNota(double idNota) {
  // The item query has to exist before the header is opened, because opening the header fires the
  // scroll handler, which uses it.
  Cria(this, Q_ItemNota, "Q_ItemNota", SQLItemNotaImpressao);
  if (!Q_NotaFiscal) {
    Cria(this, Q_NotaFiscal, "Q_NotaFiscal", SQLNotaFiscalImpressao);
    // The handler is attached once, together with the creation of the query. It keeps the items on
    // the note under the header's cursor should the report move it.
    Q_NotaFiscal->AfterScroll = [this](TDataSet *) {
      Q_ItemNota->Close();
      Q_ItemNota->ParamByName("id_nota_fiscal")->SetAsFloat(Q_NotaFiscal->FieldByName("id_nota_fiscal")->AsFloat());
      Q_ItemNota->Open();
    };
  }
  // Closed before the parameter changes, since the new id takes effect at the next Open.
  Q_NotaFiscal->Close();
  Q_NotaFiscal->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_NotaFiscal->Open();
  // The items are also opened directly by id, so they do not depend on the scroll event having
  // fired.
  Q_ItemNota->Close();
  Q_ItemNota->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_ItemNota->Open();
  for (const auto &[query, fonte, pipeline] : {std::tuple<TQuery *, QString, QString>{Q_NotaFiscal, "DS_NotaFiscal", "RBpp_NotaFiscal"},
                                               {Q_ItemNota, "DS_ItemNota", "RBpp_ItemNota"}}) {
    // Both components belong to the form, which frees them at its end if removePipelinesNota has
    // not done so before.
    auto *ds = new TDataSource(this);
    ds->SetName(fonte);
    ds->SetDataSet(query);
    auto *pp = new TppDBPipeline(this);
    pp->SetName(pipeline);
    pp->SetDataSource(ds);
  }
}

void TF_eDoc::marcaNotaImpressa(double idNota) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    // The block commits by itself, so the mark holds at once: if the third note fails, the first
    // two remain marked as printed.
    q.SQL()->SetText("BEGIN UPDATE KOVRA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;"
                     " COMMIT; END;");
    q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    q.ExecSQL();
  } catch (const std::exception &E) {
    // The original text is kept after the heading, so the reader sees both which step failed and
    // why. The exception then stops imprimirNotas before the next note.
    throw Exception("Problemas ao setar a situação da Nota para Impressa! \r" + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc::imprimirNotas(TQuery *selecao) {
  // The check has to come before any dialog or report, as it is what refuses an empty selection;
  // the lines below read the first row without testing again.
  if (!validaImpressaoNotas(selecao)) return;
  AtribuiPropriedadesImpressora();
  selecao->First();
  {
    // The clerk confirms the number of the first note alone, ahead of the whole batch. Any answer
    // but OK leaves with nothing printed or marked. The block frees the dialog before printing
    // starts.
    std::unique_ptr<TF_eDocValidaNumeroNota> confirmacao(CreateForm<TF_eDocValidaNumeroNota>(nullptr));
    confirmacao->v_numero_nota = selecao->FieldByName("numero_documento")->AsInteger();
    if (confirmacao->ShowModal() != mrOk) return;
  }
  // Ids and numbers are copied out first, so the printing loop does not depend on where the cursor
  // of selecao stands or on the query staying open.
  QList<std::pair<double, QString>> notas;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    notas.append({selecao->FieldByName("id_nota_fiscal")->AsFloat(), selecao->FieldByName("numero_documento")->AsString()});
  try {
    for (const auto &[idNota, numero] : notas) {
      // The order matters: the new report comes first, then the pipelines of the previous note are
      // removed so that their names are free, then those of this note are made. The layout is
      // loaded last, because it needs the report, the layout query and the opened header.
      CriaNovoReport();
      removePipelinesNota();
      criaPipelinesNota(idNota);
      CarregaLayoutDaNota(CurrentReport, ppQ_Reports, pp_Reports, Q_NotaFiscal);
      CurrentReport->SetDeviceType("Printer");
      // The print dialog lets the clerk choose the printer or a file. Given up, the note is
      // not on paper: nothing more is printed or marked.
      TPrintDialog dialogo(this);
      // The dialog opens for each note. Giving up at the third of five leaves two printed and
      // marked and three untouched, and the selection is still restored after the loop.
      if (!dialogo.Execute()) break;
      // The printer of the dialog goes ahead of the one set on the report, which serves when the
      // dialog names none.
      QString destino = dialogo.PrinterName().isEmpty() ? CurrentReport->PrinterName() : dialogo.PrinterName();
      // A folder becomes a file inside it: "/tmp/saida" and note 123 give
      // "/tmp/saida/nota-123.pdf". Through the leading slash that path is then exported as a PDF,
      // while a plain name such as "Laser1" goes to the printer.
      if (QFileInfo(destino).isDir()) destino = QDir(destino).filePath("nota-" + numero + ".pdf");
      if (destino.startsWith('/'))
        CurrentReport->ExportToPdf(destino);
      else
        CurrentReport->PrintToPrinter(destino);
      // Marked after the print call has returned, so a note whose printing threw stays in its
      // former situation and can be chosen again.
      marcaNotaImpressa(idNota);
    }
  } catch (...) {
    // Restores the selection on failure too, then passes the same exception on unchanged.
    reselecionarNotas(selecao);
    throw;
  }
  reselecionarNotas(selecao);
}

// ---- Cancellation of printed notes ----------------------------------------------------

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  btnCancelaIntegral->SetEnabled(habilitar);
  btnDocumentosImpressao->SetEnabled(habilitar || habilitarCasoException);
  btnComprovante->SetEnabled(habilitar || habilitarCasoException);
  btnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
}

void TF_eDoc::cancelarImpressao(int pImprime) {
  TQuery *selecao = selecionarNFe();
  // A local guard: on each way out, by a refusal, an error or the normal end, it resets the print
  // mode and enables the controls. Without it the mode of this click could be carried into a later
  // cancellation.
  struct Fim {
    TF_eDoc *tela;
    ~Fim() {
      tela->vImprimeCancelamento = 0;
      tela->habilitaControlesImpressao(true, false);
    }
  } fim{this};
  try {
    // This runs ahead of the question, so a selection refused by an exception does not reach it;
    // the message goes to the log through the catch below.
    verificaSelecaoCancelamento(selecao);
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
      vImprimeCancelamento = pImprime;
      // The answers of an earlier cancellation are wiped before the work starts.
      // cancelarNotaImpressa refuses to go on unless confirmado is set again in between.
      DadosCancelamento.justificativa.clear();
      DadosCancelamento.confirmado = false;
      habilitaControlesImpressao(false, false);
      gerenciaCancelamento(selecao);
    }
    if (DadosCancelamento.confirmado && TabSheetNFe->TabVisible()) {
      GroupBoxCancelamento->SetVisible(true);
      GroupBoxCancelamento->SetHeight(50);
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // A second error while restoring the selection is dropped, so that the first one, which
    // explains the failure, still reaches the log.
    try {
      reselecionarNotas(selecao);
    } catch (const std::exception &) {
    }
    exibirLog("", clRed);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

void TF_eDoc::cancelarNotaImpressa(double idNota) {
  // Created once and reused for each note. A note without a cancellation date gets the current
  // database time through nvl; one that has a date keeps it.
  if (!Q_cancelamento) {
    Q_cancelamento = NovaQueryEdoc(this, "Q_cancelamento",
                                   "select t.chave_acesso, t.id_nota_fiscal, t.numero numero_documento, t.serie, t.situacao,"
                                   " t.justificativa_cancelamento, t.data_emissao,"
                                   " nvl(t.data_cancelamento, SYSDATE) data_cancelamento_nfe"
                                   " from kovra_nfe.nota_fiscal t where t.id_nota_fiscal = :id_nota_fiscal");
  }
  // The date written below is read from Q_cancelamento, so the query must stand on this note once
  // the check has passed.
  if (!NotaImpressaCancelavel(Q_cancelamento, idNota)) return;
  // Without a confirmation the method returns before any transaction is opened and nothing is
  // changed.
  if (!DadosCancelamento.confirmado) return;
  TDatabase *db = DataModule_Library->Database1;
  try {
    // A transaction that is already open is joined rather than nested. The Commit below then ends
    // that one too, together with whatever else it held.
    if (!db->InTransaction()) db->StartTransaction();
    // The cancellation data and the new situation are written in one transaction, so a failure in
    // either undoes both.
    gravarCancelamentoNFe(idNota, Q_cancelamento->FieldByName("data_cancelamento_nfe")->AsDateTime());
    // No authority answers for a paper note: its cancellation is recorded here, or it would
    // stay printed.
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("UPDATE KOVRA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    q.ExecSQL();
    db->Commit();
  } catch (const std::exception &E) {
    // The message box is for companies that do not work on paper; with paper notes the error
    // travels on by the exception alone.
    if (!NotasEmPapel())
      MessageDlg("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo"
                 " \"\"Progresso\"\" !",
                 mtError, {mbOK}, 0);
    // Rolled back before the exception leaves, so no half-written cancellation stays open. The
    // test covers a failure that came before a transaction was running.
    if (db->InTransaction()) db->Rollback();
    throw Exception(QString::fromUtf8(E.what()));
  }
}
