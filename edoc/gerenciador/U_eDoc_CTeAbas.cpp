// The manager's CT-e and trip tabs: their lists and grids, opening the screen on them, the
// CT-e selection every CT-e action starts from, the ticks and the undo of a CT-e's invoicing.
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_ViagensCTe.h"

namespace {

// Needs a table aliased s in the query that embeds it. A situation other than 'A', 'P' or 'C'
// comes out as null, so the grid cell stays blank. The text starts with a space and has no
// trailing comma, which the column list placed before it must supply.
const char *const SituacaoAverbacao =
    " decode(s.situacao_averbacao, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc', null) situacao_averbacao";

// Own CT-e of key list 15, closed.
const QString SQLCte =
    QString("select c.id_cte, c.codigo_empresa, c.modelo_documento_fiscal, c.especie, c.serie, c.numero_documento,"
            " c.situacao, c.id_categoria_cte, c.destinatario_id_entidade, des.razao_social destinatario_razao_social,"
            " c.data_emissao, c.valor_total_carga, c.valor_prestacao_servico_total, c.usuario_criacao, c.forma_emissao,"
            " c.tipo_cte, c.chave_acesso, c.versao_modal, c.id_cte_viagem_pedido, c.numero_protocolo,"
            " c.data_autorizacao, c.numero_protocolo_cancelamento, c.data_cancelamento,"
            " ent.cpf_cnpj cnpj, ent.nome, nvl(cat.documento_manual, 0) documento_manual, s.numero_averbacao,") +
    SituacaoAverbacao +
    ", case when c.situacao in ('P', 'D') and nvl(cat.documento_manual, 0) = 0 then 1 else 0 end sel,"
    " c.id_cte id_nota_fiscal, substr(kovra_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_nota,"
    " decode(c.tipo_cte, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')"
    " descricao_tipo_cte, kovra_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao) modo,"
    " c.numero_protocolo || ' - ' || to_char(c.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"
    " c.numero_protocolo_cancelamento || ' - ' || to_char(c.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')"
    " protocolo_cancelamento, nvl(c.valor_prestacao_servico_total, 0) valor_prest_servico_total,"
    " '' linha_digitavel, nvl(c.cte_importado_terceiro, 0) cte_importado_terceiro"
    " from kovra_fis.cte c"
    " left join kovra_ven.entidade ent on ent.id_entidade = c.id_emitente"
    " left join kovra_ven.entidade des on des.id_entidade = c.destinatario_id_entidade"
    " left join kovra_fis.categoria_cte cat on cat.id_categoria_cte = c.id_categoria_cte" +
    SeguroEmitenteCTe +
    " where c.id_cte in (select numero from kovra.clausula_in where chave = 15) and c.fechado = 1"
    " order by c.numero_documento";

// The columns of the trip lists; situacao is the description there (first 100 characters).
const QString ColunasViagem =
    QString(" c.modelo_documento_fiscal, c.especie, c.serie, c.numero_documento,"
            " substr(kovra_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao, c.id_categoria_cte,"
            " c.destinatario_id_entidade, c.destinatario_razao_social, c.data_emissao, c.valor_total_carga,"
            " nvl(c.valor_prestacao_servico_total, 0) valor_prestacao_servico_total, c.usuario_criacao,"
            " c.forma_emissao, c.emitente_cnpj cnpj, c.codigo_empresa,"
            " kovra_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao) modo, c.id_cte, vp.id_cte_viagem,"
            " c.documento_manual, s.numero_averbacao,") +
    SituacaoAverbacao;

// The trips' CT-e; the sel tests the listed situacao as the list has it.
QString SQLViagem() {
  // ColunasViagem opens with a space, so "select" can be glued straight to it. Unlike
  // SQLViagemCteNfe, this list also brings chave_acesso, which the trip grid shows as a column.
  return SQLCTeDasViagens("select" + ColunasViagem +
                          ", c.chave_acesso, case when substr(kovra_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100)"
                          " in ('P', 'D') and c.documento_manual = 0 then 1 else 0 end sel"
                          " from kovra_fis.v_cte c" + SeguroEmitenteCTe);
}

// The CT-e of the outbound notes of one load list; its sel tests the CT-e's own letter.
const QString SQLViagemCteNfe =
    "select" + ColunasViagem +
    ", case when c.situacao in ('P', 'D') and c.documento_manual = 0 then 1 else 0 end sel"
    " from kovra_fis.v_cte c" +
    SeguroEmitenteCTe +
    " join kovra_fis.cte_viagem_pedido vp on vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido"
    " where c.fechado = 1 and vp.sequencial_pedido in (select ns.sequencial_pedido from kovra_mat.nota_saida ns"
    " where ns.sequencial_romaneio = :sequencial_romaneio)"
    " order by 2, 3, 4";

// The inner joins make this empty unless at least one note of the load list belongs to an order
// that has a CT-e. desfazerFaturamentoCTe relies on that: the query being open with rows is its
// sign that the CT-e came from a load list.
const char *const SQLVerificaFatNFeCTe =
    "select distinct vp.id_cte_viagem from kovra_mat.nota_saida ns"
    " join kovra_fis.cte_viagem_pedido vp on vp.sequencial_pedido = ns.sequencial_pedido"
    " join kovra_fis.cte c on c.id_cte_viagem_pedido = vp.id_cte_viagem_pedido"
    " where ns.sequencial_romaneio = :sequencial_romaneio";

// The CT-e whose ids were put in kovra.clausula_in under key 1, so that table must be filled
// before this is opened. The left joins keep a CT-e that has no category, freight letter or
// outbound note. The pairs ending in _id_entidade and _razao_social are read by names built at run
// time in gerenciaReenvioEmailsCte, so renaming an alias here breaks the e-mail without a build
// error.
const char *const SQLCTeSelecionado =
    "select c.id_cte, c.serie, c.especie, c.numero_documento, c.situacao, c.chave_acesso,"
    " kovra_nfe.descricao_situacao(c.situacao) situacao_nota, kovra_nfe.descricao_forma_emissao(c.forma_emissao) modo,"
    " c.destinatario_id_entidade, c.destinatario_razao_social, c.tomador_id_entidade, c.tomador_razao_social,"
    " c.recebedor_id_entidade, c.recebedor_razao_social, c.expedidor_id_entidade, c.expedidor_razao_social,"
    " c.remetente_id_entidade, c.remetente_razao_social, c.forma_emissao, c.tomador_papel, c.emitente_razao_social,"
    " ce.cidade || ' - ' || ce.uf emitente_cidade, c.id_entidade_email, ns.id_nota_fiscal,"
    " c.id_emitente emitente_id_entidade, cf.id_cte_carta_frete sequencial_carta_frete,"
    " case when exists (select 1 from kovra_fis.cte_carta_frete_emissao e"
    " where e.id_cte_carta_frete = cf.id_cte_carta_frete) then 1 else 0 end impressa, c.documento_manual,"
    " '' linha_digitavel, nvl(c.cte_importado_terceiro, 0) cte_importado_terceiro,"
    " nvl(cat.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema, c.codigo_empresa, c.id_cte_viagem,"
    " c.fechado"
    " from kovra_fis.v_cte c"
    " left join kovra_fis.categoria_cte cat on cat.id_categoria_cte = c.id_categoria_cte"
    " left join kovra_fis.cte_carta_frete cf on cf.id_cte_carta_frete = c.sequencial_carta_frete"
    " left join kovra_fis.cte_viagem_pedido vpn on vpn.id_cte_viagem_pedido = c.id_cte_viagem_pedido"
    " left join kovra_mat.nota_saida ns on ns.sequencial_pedido = vpn.sequencial_pedido"
    " left join kovra_fis.empresa ce on ce.codigo_empresa = c.codigo_empresa"
    " where c.id_cte in (select numero from kovra.clausula_in where chave = 1)"
    " order by c.numero_documento";

// One list of names serves all three queries: FindField gives null for a column that a query
// lacks, and that name is skipped. The total is called VALOR_PREST_SERVICO_TOTAL in the CT-e grid
// and VALOR_PRESTACAO_SERVICO_TOTAL in the trip grid.
void FormatoValores(TDataSet *d) {
  for (const char *campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
    if (TField *f = d->FindField(campo)) f->SetDisplayFormat("#,0.00");
}

// SEL := valor (-1: inverted) on every data row of the grid as shown, found in the query by
// its CT-e id (a number may repeat across series, the id does not).
void MarcaLinhasCTe(TDBGrid *grade, TQuery *q, int valor) {
  TColumn *id = grade->ColumnByFieldName("ID_CTE");
  // The ids are gathered before any edit, because Locate and Post below move the very query the
  // grid is bound to. Rows that return no id are left out.
  QVariantList chaves;
  for (int row = 0; row < grade->RowCount(); ++row) {
    const QVariant chave = grade->RowValue(row, id);
    if (chave.isValid() && !chave.isNull()) chaves << chave;
  }
  for (const QVariant &chave : chaves)
    if (q->Locate("ID_CTE", chave)) {
      q->Edit();
      // With valor -1 a SEL of "1" becomes 0, and anything else, null included, becomes 1. With
      // valor 0 or 1 the old tick is not looked at.
      q->FieldByName("SEL")->SetAsInteger(valor < 0 ? (q->FieldByName("SEL")->AsString() == "1" ? 0 : 1) : valor);
      q->Post();
    }
  q->First();
}

// Reopening discards the ticks made so far and brings back the SEL computed by the SQL. The groups
// are then expanded because MarcaLinhasCTe works from the grid's rows as shown.
void ReabreLista(TDBGrid *grade, TQuery *q) {
  q->Close();
  q->Open();
  q->First();
  grade->FullExpand();
}

}  // namespace

// Builds the queries, the two grids and the undo button at run time and leaves both tabs hidden.
// It has to run before gerenciarCTe or gerenciarViagem, which use these objects without testing
// them.
void TF_eDoc::criarAbasCTe() {
  Q_Cte = NovaQueryEdoc(this, "Q_Cte", SQLCte);
  Q_Viagem = NovaQueryEdoc(this, "Q_Viagem", SQLViagem());
  Q_ViagemCteNfe = NovaQueryEdoc(this, "Q_ViagemCteNfe", SQLViagemCteNfe);
  Q_VerificaFat_NFe_CTe = NovaQueryEdoc(this, "Q_VerificaFat_NFe_CTe", SQLVerificaFatNFeCTe);
  Q_CTeSelecionado = NovaQueryEdoc(this, "Q_CTeSelecionado", SQLCTeSelecionado);
  // SEL is a computed column with no table behind it, so a posted tick has nowhere to go in the
  // database. With cached updates the Post stays in memory, and closing the query drops it.
  for (TQuery *q : {Q_Cte, Q_Viagem}) q->SetCachedUpdates(true);
  for (TQuery *q : {Q_Cte, Q_Viagem, Q_ViagemCteNfe}) q->AfterOpen = [](TDataSet *d) { FormatoValores(d); };
  DS_Cte = NovaFonteEdoc(this, "DS_Cte", Q_Cte);
  DS_Viagem = NovaFonteEdoc(this, "DS_Viagem", Q_Viagem);
  using Colunas = std::vector<std::pair<const char *, const char *>>;
  // Each grid starts with the SEL tick box, stored as "1" or "0". Widths follow the field name:
  // CHAVE_ACESSO gets 320, DESTINATARIO_RAZAO_SOCIAL gets 220 by its ending, SITUACAO gets 110 and
  // SERIE falls to 70.
  const auto grade = [this](TTabSheet *pai, const QString &nome, TDataSource *ds, const Colunas &colunas) {
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->AddColumn("SEL", "SEL", 30)->SetCheckBox("1", "0");
    for (const auto &[campo, titulo] : colunas) {
      const QString c = campo;
      g->AddColumn(campo, titulo, c == "CHAVE_ACESSO" ? 320 : c.endsWith("RAZAO_SOCIAL") ? 220 : c == "SITUACAO_NOTA" || c == "SITUACAO" ? 110 : 70);
    }
    // Hidden but still required: MarcaLinhasCTe reads this column to find the rows to tick, so
    // each column list passed in must contain ID_CTE. The CT-e grid shows the same number through
    // ID_NOTA_FISCAL, which SQLCte fills from id_cte.
    g->ColumnByFieldName("ID_CTE")->SetVisible(false);
    return g;
  };
  cxGridDBTCTeAvulso =
      grade(TabSheetCTe, "cxGridDBTCTeAvulso", DS_Cte,
            {{"MODELO_DOCUMENTO_FISCAL", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"},
             {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"}, {"DESCRICAO_TIPO_CTE", "Tipo Cte"},
             {"NUMERO_AVERBACAO", "Averbação"}, {"SITUACAO_AVERBACAO", "Sit"}, {"DESTINATARIO_ID_ENTIDADE", "Destinatário"},
             {"DESTINATARIO_RAZAO_SOCIAL", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
             {"VALOR_PREST_SERVICO_TOTAL", "Valor Total"}, {"USUARIO_CRIACAO", "Usuário Criação"},
             {"ID_NOTA_FISCAL", "ID"}, {"ID_CTE", "ID_CTE"}, {"CHAVE_ACESSO", "Chave Acesso"}});
  cxGridDBTViagem =
      grade(TabSheetViagem, "cxGridDBTViagem", DS_Viagem,
            {{"MODELO_DOCUMENTO_FISCAL", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"},
             {"ID_CTE_VIAGEM", "Viagem"}, {"SITUACAO", "Situação"}, {"MODO", "Modo"}, {"ID_CATEGORIA_CTE", "Cat"},
             {"NUMERO_AVERBACAO", "Averbação"}, {"SITUACAO_AVERBACAO", "Sit"}, {"DESTINATARIO_ID_ENTIDADE", "Destinatário"},
             {"DESTINATARIO_RAZAO_SOCIAL", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
             {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"}, {"USUARIO_CRIACAO", "Usuário Criação"},
             {"ID_CTE", "ID"}, {"CHAVE_ACESSO", "Chave Acesso"}});
  // The print row's caption: "DANFE" or, on these tabs, "DACTE".
  LblDanfeDacte = lblImpressao;
  btnDesfazerFaturamentoCTe = CreateControl<TButton>(this, Panel1, "btnDesfazerFaturamentoCTe");
  btnDesfazerFaturamentoCTe->SetCaption("Desfazer Manifestação");
  btnDesfazerFaturamentoCTe->SetBounds(btnDesfazer->Left() + btnDesfazer->Width() + 4, btnDesfazer->Top(), 140,
                                       btnDesfazer->Height());
  // Stays hidden on the CT-e tab; gerenciarViagem is what shows it.
  btnDesfazerFaturamentoCTe->SetVisible(false);
  btnDesfazerFaturamentoCTe->OnClick = [this](TComponent *s) { btnDesfazerFaturamentoCTeClick(s); };
  // The one-per-request send walks the CT-e in the order the visible grid shows them.
  ordemGradeCTe = [this] {
    // The visible tab decides which grid is read, so this only works while one of the two tabs is
    // hidden, as gerenciarCTe and gerenciarViagem arrange.
    TDBGrid *grade = TabSheetCTe->TabVisible() ? cxGridDBTCTeAvulso : cxGridDBTViagem;
    TColumn *numero = grade->ColumnByFieldName("NUMERO_DOCUMENTO");
    QStringList ordem;
    // Walks all the rows of the grid, ticked or not. enviarCTe then drops the numbers it cannot
    // find in the selection.
    for (int row = 0; row < grade->RowCount(); ++row) {
      const QVariant v = grade->RowValue(row, numero);
      if (v.isValid() && !v.isNull()) ordem << v.toString();
    }
    return ordem;
  };
  TabSheetCTe->SetTabVisible(false);
  TabSheetViagem->SetTabVisible(false);
}

// Common opening for both tabs; the caller sets the visibility of the CT-e and trip tabs itself.
// False means the list came back empty and the user has already seen the text in vazia, so the
// caller must return without showing the form.
bool TF_eDoc::abrirAbaCTe(TQuery *lista, const QString &vazia) {
  for (TTabSheet *aba : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe})
    aba->SetTabVisible(false);
  btnExportaPlanilha->SetVisible(false);
  Panel4->SetVisible(true);
  btnDocumentos->SetVisible(true);
  BtnCertificados->SetVisible(false);
  btnTermoCompromisso->SetVisible(false);
  LblDanfeDacte->SetCaption("DACTE");
  btnComprovantes->SetVisible(false);
  // Closed first so that a second opening runs the SQL again. For Q_Cte the ids must already be in
  // kovra.clausula_in under key 15, or the list is empty.
  lista->Close();
  lista->Open();
  if (lista->IsEmpty()) {
    MessageDlg(vazia, mtWarning, {mbOK}, 0);
    return false;
  }
  // The company and the CNPJ are taken from the row the list stands on after opening, and serve
  // for the whole list. The parameters are opened first because the contingency reasons below are
  // read from Q_Parametros.
  abreParametros(lista->FieldByName("codigo_empresa")->AsFloat());
  // A null CNPJ is handed on as an invalid QVariant, which keeps it distinct from an empty text.
  const QVariant cnpj = lista->FieldByName("CNPJ")->IsNull() ? QVariant() : QVariant(lista->FieldByName("CNPJ")->AsString());
  configurarParametrosEdoc(cnpj);
  VerificaVencimentoCertificado("cte");
  carregarMotivosContingencia(Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
  return true;
}

// The trip tab is hidden before the CT-e tab is shown. selecionarCTe and ordemGradeCTe ask
// TabSheetCTe->TabVisible() to know which list is in use, so leaving both visible would make them
// read the CT-e list every time.
void TF_eDoc::gerenciarCTe() {
  PageControl1->SetActivePage(TabSheetCTe);
  TabSheetViagem->SetTabVisible(false);
  TabSheetCTe->SetTabVisible(true);
  if (!abrirAbaCTe(Q_Cte, "Nenhum documento eletrônico (Próprio) a ser gerenciado")) return;
  carregarModosCTe();
  ShowModal();
}

void TF_eDoc::gerenciarViagem() {
  TabSheetCTe->SetTabVisible(false);
  TabSheetViagem->SetTabVisible(true);
  btnDesfazerFaturamentoCTe->SetVisible(true);
  if (!abrirAbaCTe(Q_Viagem, "Nenhum documento eletrônico a ser gerenciado")) return;
  carregarModosCTe();
  // The MDF-e check looks at one trip only, the one on the row where Q_Viagem stands after
  // opening.
  verificaMDFeViagem(0, Q_Viagem->FieldByName("id_cte_viagem")->AsInteger());
  ShowModal();
}

// Whichever tab is in use, the answer is the same Q_CTeSelecionado. It belongs to the form, so
// callers must not delete it, and a later call reuses it: keep ids in a list of your own if they
// have to survive another selection.
TQuery *TF_eDoc::selecionarCTe() {
  TabSheetCTe->TabVisible() ? selecionarCTeAvulso() : selecionarCTeViagem();
  return Q_CTeSelecionado;
}

// ---- Ticks ------------------------------------------------------------------------------

void TF_eDoc::marcarSelecaoViagem(int valor) {
  // Starts from a fresh list, so the ticks end up the same however the grid was before the call.
  // The new value is then written over the SEL that the SQL computed.
  ReabreLista(cxGridDBTViagem, Q_Viagem);
  MarcaLinhasCTe(cxGridDBTViagem, Q_Viagem, valor);
}

void TF_eDoc::marcarSelecaoCTe(int valor) {
  ReabreLista(cxGridDBTCTeAvulso, Q_Cte);
  MarcaLinhasCTe(cxGridDBTCTeAvulso, Q_Cte, valor);
}

// Does not reopen the list first, unlike marcarSelecaoViagem: that would bring back the SQL's own
// SEL, and the inversion would work on those values instead of the user's ticks.
void TF_eDoc::inverterSelecaoViagem() { MarcaLinhasCTe(cxGridDBTViagem, Q_Viagem, -1); }

void TF_eDoc::inverterSelecaoCTe() { MarcaLinhasCTe(cxGridDBTCTeAvulso, Q_Cte, -1); }

// ---- Undo of a CT-e's invoicing -----------------------------------------------------------

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TComponent *) {
  TQuery *selecao = SelecaoParaDesfazerFaturamentoCTe([this] { return selecionarCTe(); },
                                                      [this](TQuery *s) { verificaSelecaoFaturamento(s); });
  // A null selection means there is nothing to undo, so the buttons have not been touched yet and
  // need no restoring.
  if (!selecao) return;
  habilitarBotoes(false);
  try {
    // The rows are read first: each undo removes its CT-e from the list.
    QList<QPair<double, double>> marcados;
    for (Q_Viagem->First(); !Q_Viagem->Eof(); Q_Viagem->Next())
      if (Q_Viagem->FieldByName("sel")->AsInteger() == 1)
        marcados << qMakePair(Q_Viagem->FieldByName("id_cte_viagem")->AsFloat(), Q_Viagem->FieldByName("id_cte")->AsFloat());
    for (const auto &[viagem, cte] : marcados) desfazerFaturamentoCTe(viagem, cte);
  } catch (...) {
    // Undos finished before the failure stay, since each one commits by itself. The list is
    // therefore reopened to show what is left, and the error goes on to the caller.
    habilitarBotoes(true);
    remarcarCTeSelecionados(selecao);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  // The active list is the CT-e one: reopened with the selection ticked again.
  remarcarCTeSelecionados(selecao);
  habilitarBotoes(true);
}

// Undoes one CT-e in a block that commits on its own, so a later failure does not bring it back.
// When it came from a load list, the procedure gets a literal 0 for the trip and idViagem is
// ignored.
void TF_eDoc::desfazerFaturamentoCTe(double idViagem, double idCte) {
  const bool doRomaneio = Q_VerificaFat_NFe_CTe->Active() && !Q_VerificaFat_NFe_CTe->IsEmpty();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(doRomaneio ? "begin kovra_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :id_cte); commit; end;"
                              : "begin kovra_fis.pkg_cte.DESFATURAR_CTE(:id_viagem, :id_cte); commit; end;");
  // The load-list text has no :id_viagem, so the parameter may be set only for the other one.
  if (!doRomaneio) q.ParamByName("id_viagem")->SetAsFloat(idViagem);
  q.ParamByName("id_cte")->SetAsFloat(idCte);
  q.ExecSQL();
}
