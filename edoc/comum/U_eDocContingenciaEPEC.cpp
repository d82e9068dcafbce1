/*
 * Lists the NF-e with form of emission 4 still in situation P or R and sends the ticked ones
 * through callbacks given by the manager that opened the dialog. Ticks live only in the open
 * query; a send copies the ticked ids to key list 1, which the manager's selection reads, and to
 * key list 2, which this dialog's own query reads. The manager then walks Q_Nota itself, and the
 * scroll events this causes drive the sent counter. After a send the manager's log is copied and
 * the list is reopened, so situations and totals come fresh from the database.
 */
#include "U_eDocContingenciaEPEC.h"

#include "ComCtrls.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "cxGrid.h"

#include <QCoreApplication>

namespace {

// The first condition finds the pending notes; the key list condition tests neither form nor
// situation, so a note that has just been authorised still shows, but unticked, since sel is 1
// only for P, D and R. The sums over () repeat the totals on every row, so the labels can read
// them from whichever row is current: three notes in R, P and A give qtd_erros 2, qtd_autorizados
// 1 and qtd_total 3.
const char *const SQLNota =
    "select case when nf.situacao in ('P','D','R') then 1 else 0 end sel, nvl(m.codigo, '55') modelo, nf.especie,"
    " nf.serie, nf.numero numero_documento, substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo, nf.categoria, nf.id_entidade_dest,"
    " e.codigo_entidade codigo_entidade_dest, e.nome nome_dest, nf.data_emissao, nf.data_saida_entrada,"
    " nf.valor_total, nf.usuario_criacao || ' ' || to_char(nf.data_criacao, 'dd/mm/yyyy') criacao,"
    " nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,"
    " nf.peso_bruto, e.nome razao, nf.arquivo_nfe,"
    " sum(case when nf.situacao in ('R','P') then 1 else 0 end) over () qtd_erros,"
    " sum(case when nf.situacao = 'A' then 1 else 0 end) over () qtd_autorizados, count(1) over () qtd_total"
    " from kovra_nfe.nota_fiscal nf"
    " left join kovra_fis.modelo_documento_efd m on m.id_modelo_documento_efd = nf.id_modelo_documento_efd"
    " left join kovra_ven.entidade e on e.id_entidade = nf.id_entidade_dest"
    " where (nf.forma_emissao = 4 and nf.situacao in ('P','R'))"
    " or nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 2)"
    " order by nf.numero";

// The note's items by its origin, each regenerated with the note's origin. Origins whose
// item tables this database does not hold have no items to regenerate.
const char *const SQLRegeraNota =
    "SELECT kovra_nfe.\"pkg_nota_fiscal.gerar_nfe\"(nf.sequencial_nota, nf.origem, 1)"
    " FROM kovra_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = :id_nota_fiscal";
// The union tags each item table with the origin it serves. The join needs both origem and
// sequencial_nota, because the same note number may occur in both tables. The work is done inside
// the function, called once per item row.
const char *const SQLRegeraItens =
    "SELECT kovra_nfe.\"pkg_item_nota.gerar_item_nfe\"(i.sequencial_item, nf.origem, 1)"
    " FROM kovra_nfe.nota_fiscal nf, ("
    "  SELECT 'F' origem, id_item_saida_produto sequencial_item, sequencial_nota_saida sequencial_nota"
    "  FROM kovra_ven.item_saida_produto"
    "  UNION ALL SELECT 'ES', sequencial_item_entrada, sequencial_nota_entrada FROM kovra_mat.item_entrada) i"
    " WHERE nf.id_nota_fiscal = :id_nota_fiscal AND i.origem = nf.origem AND i.sequencial_nota = nf.sequencial_nota";

}  // namespace

// The struct g is copied, but its query and log pointers are not owned here, so the manager's
// objects must outlive this dialog.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent *AOwner, const TGerenciadorEPEC &g)
    : TF_DetailGrid5(AOwner), gerenciador(g) {
  SetName("F_eDocContingenciaEPEC");
  SetCaption("Documentos em Contingência EPEC não Autorizados");
  SetClientWidth(980);
  SetClientHeight(560);
  B_Novo->SetVisible(false);
  const auto botao = [this](const QString &nome, const QString &caption, const QString &hint) {
    return CriaBotao(this, ToolBar1, nome, caption, hint, FamiliaNova);
  };
  B_Transmitir = botao("B_Transmitir", "&Transmitir", "Transmitir os documentos selecionados");
  B_Resolver = botao("B_Resolver", "&Resolver", "Gerar novamente e transmitir os documentos selecionados");
  B_Localiza = botao("B_Localiza", "Localiza", "Localizar os documentos");
  B_SelecionarTodos = botao("B_SelecionarTodos", "Todos", "Selecionar todos");
  B_DesmarcarTodos = botao("B_DesmarcarTodos", "Nenhum", "Desmarcar todos");
  B_InverterSelecao = botao("B_InverterSelecao", "Inverter", "Inverter a seleção");
  B_Exportar = botao("B_Exportar", "Excel", "Exportar para Excel");
  B_Exportar->SetVisible(false);
  B_Transmitir->OnClick = [this](TComponent *) { transmitir(false); };
  B_Resolver->OnClick = [this](TComponent *) { transmitir(true); };
  B_Localiza->OnClick = [this](TComponent *) { abrirLista(); };
  B_SelecionarTodos->OnClick = [this](TComponent *) { marcar(1); };
  B_DesmarcarTodos->OnClick = [this](TComponent *) { marcar(0); };
  B_InverterSelecao->OnClick = [this](TComponent *) { marcar(-1); };
  B_Exportar->OnClick = [this](TComponent *) {
    if (!Q_Nota->IsEmpty()) ExportaGridExcel(cxGrid1);
  };

  Q_Nota = NovaQueryEdoc(this, "Q_Nota", SQLNota);
  // SEL is computed by the query and has no table column behind it. Cached updates let marcar post
  // ticks that stay in the client; closing the query drops them.
  Q_Nota->SetCachedUpdates(true);
  Q_Nota->AfterOpen = [this](TDataSet *d) {
    if (auto *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
    mostraContadores();
  };
  // This is how progress is seen: the manager moves this query while it sends, and each move lands
  // here.
  Q_Nota->AfterScroll = [this](TDataSet *) { contaEnvio(); };
  DS_Nota = new TDataSource(this);
  DS_Nota->SetName("DS_Nota");
  DS_Nota->SetDataSet(Q_Nota);

  auto *contadores = CreateControl<TPanel>(this, this, "pnlContadores");
  contadores->SetAlign(alTop);
  contadores->SetHeight(24);
  lblEnviados = RotuloEdoc(this, contadores, "lblEnviados", "", 8, 4, 260);
  lblAutorizados = RotuloEdoc(this, contadores, "lblAutorizados", "", 280, 4, 200);
  lblAutorizados->Font()->SetColor(clGreen);
  lblErros = RotuloEdoc(this, contadores, "lblErros", "", 490, 4, 200);
  lblErros->Font()->SetColor(clRed);

  RichProgresso = CreateControl<TRichEdit>(this, this, "RichProgresso");
  RichProgresso->SetAlign(alBottom);
  RichProgresso->SetHeight(150);
  RichProgresso->SetReadOnly(true);

  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  DBTVNota = new TcxGridDBTableView(this);
  DBTVNota->SetName("DBTVNota");
  DBTVNota->SetDataSource(DS_Nota);
  DBTVNota->SetGroupByBox(false);
  cxGrid1->Levels()->Add()->SetGridView(DBTVNota);
  // The tick is the one column left editable; the columns created in the loop below are read-only.
  DBTVNota->CreateColumn("DBTVNotaSEL", "SEL", "", 24)->SetCheckBox("1", "0");
  const std::pair<const char *, const char *> colunas[] = {
      {"MODELO", "Mod."}, {"ESPECIE", "Esp."}, {"SERIE", "Serie "}, {"NUMERO_DOCUMENTO", "Documento"},
      {"ID_NOTA_FISCAL", "Chave"}, {"MODO", "Modo "}, {"SITUACAO_NOTA", "Situação"},
      {"CODIGO_ENTIDADE_DEST", "Destinatário"}, {"RAZAO", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
      {"DATA_SAIDA_ENTRADA", "Saída/Entrada"}, {"VALOR_TOTAL", "Valor Total"}, {"CATEGORIA", "Categoria "},
      {"CRIACAO", "Usuário Criação"}, {"CHAVE_ACESSO", "Chave de Acesso"}};
  for (const auto &[campo, titulo] : colunas)
    DBTVNota->CreateColumn(QString("DBTVNota") + campo, campo, titulo, QString(campo) == "CHAVE_ACESSO" ? 300 : 80)
        ->SetReadOnly(true);

  // Key list 2 is emptied here and not before each send, so notes sent in several rounds stay
  // listed while the dialog is open. It must happen before FormShow opens the query.
  LimpaClausulaIn(2);
}

// Only ticked notes the send reaches count, each once: the dialog's own walk over the
// selection and the rows the manager merely passes are not sends.
void TF_eDocContingenciaEPEC::contaEnvio() {
  if (!vEnviandoSefaz || !contandoEnvios || Q_Nota->IsEmpty() || Q_Nota->FieldByName("SEL")->AsInteger() != 1) return;
  // The set makes a second visit to a note harmless: passing notes 10, 11 and 10 again leaves
  // qtdEnvio at 2.
  notasEnviadas.insert(Q_Nota->FieldByName("ID_NOTA_FISCAL")->AsFloat());
  qtdEnvio = notasEnviadas.size();
  lblEnviados->SetCaption(
      QString("Documentos Enviados: %1 / %2").arg(qtdEnvio).arg(Q_Nota->FieldByName("qtd_total")->AsInteger()));
}

// Runs after each opening. An empty result has no row to read the totals from, so they count as 0,
// while qtdEnvio keeps the figure of the last send.
void TF_eDocContingenciaEPEC::mostraContadores() {
  const bool vazio = Q_Nota->IsEmpty();
  const auto valor = [&](const char *campo) { return vazio ? 0 : Q_Nota->FieldByName(campo)->AsInteger(); };
  lblEnviados->SetCaption(QString("Documentos Enviados: %1 / %2").arg(qtdEnvio).arg(valor("qtd_total")));
  lblAutorizados->SetCaption(QString("Autorizados: %1").arg(valor("qtd_autorizados")));
  lblErros->SetCaption(QString("Com Erro: %1").arg(valor("qtd_erros")));
}

void TF_eDocContingenciaEPEC::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  abrirLista();
}

// Closing first makes the query run again; the ticks go back to those the SQL computes from the
// situation.
void TF_eDocContingenciaEPEC::abrirLista() {
  Q_Nota->Close();
  Q_Nota->Open();
}

// Works on the rows of the grid view, not of the query. The ids are gathered first because Locate
// and Post then move the query's cursor, and the controls are disabled so that the grid does not
// follow each move.
void TF_eDocContingenciaEPEC::marcar(int valor) {
  TColumn *id = DBTVNota->ColumnByFieldName("ID_NOTA_FISCAL");
  QList<QVariant> ids;
  for (int row = 0; row < DBTVNota->RowCount(); ++row) ids << DBTVNota->RowValue(row, id);
  Q_Nota->DisableControls();
  for (const QVariant &nota : ids)
    if (Q_Nota->Locate("ID_NOTA_FISCAL", nota)) {
      const int atual = Q_Nota->FieldByName("SEL")->AsInteger();
      Q_Nota->Edit();
      // With -1 a row at 1 becomes 0 and any other becomes 1; with 1 or 0 the current value does
      // not matter.
      Q_Nota->FieldByName("SEL")->SetAsInteger(valor < 0 ? (atual == 1 ? 0 : 1) : valor);
      Q_Nota->Post();
    }
  Q_Nota->EnableControls();
}

// Replication mode is switched on before the transaction and off after it has ended, on success as
// on failure. An error is rethrown so that transmitir stops before sending.
void TF_eDocContingenciaEPEC::regerarNFe(double idNota) {
  TDatabase *db = DataModule_Library->Database1;
  TQuery q;
  q.SetDatabase(db);
  // The parameter is set only for the two regeneration statements; the replication calls do not
  // have it, and looking up a missing parameter raises an error.
  const auto executa = [&q, idNota](const QString &sql, bool daNota) {
    q.SQL()->SetText(sql);
    if (daNota) q.ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    q.ExecSQL();
  };
  executa("SELECT kovra.\"pkg_rpl.enable_replication_mode\"()", false);
  try {
    db->StartTransaction();
    executa(SQLRegeraNota, true);
    executa(SQLRegeraItens, true);
    db->Commit();
  } catch (...) {
    // The failure may come from StartTransaction itself, when there is nothing to roll back.
    if (db->InTransaction()) db->Rollback();
    executa("SELECT kovra.\"pkg_rpl.disable_replication_mode\"()", false);
    throw;
  }
  executa("SELECT kovra.\"pkg_rpl.disable_replication_mode\"()", false);
}

// Shared by the plain send and the one that regenerates first. The order matters: fill the key
// lists, reopen the manager's selection, send, then reload this list.
void TF_eDocContingenciaEPEC::transmitir(bool regerar) {
  // One switch for both directions, so the buttons, the grid and vEnviandoSefaz cannot disagree.
  // It is turned back on in the catch too, or a failed send would leave the dialog locked.
  const auto habilita = [this](bool sim) {
    for (TSpeedButton *b : {B_Transmitir, B_Resolver, B_Grava}) b->SetEnabled(sim);
    DBTVNota->SetReadOnly(!sim);
    vEnviandoSefaz = !sim;
  };
  habilita(false);
  try {
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    QList<double> selecionadas;
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next())
      if (Q_Nota->FieldByName("SEL")->AsInteger() == 1) selecionadas << Q_Nota->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    // Each regeneration commits on its own. If the second of three notes fails, the first stays
    // regenerated, the third is untouched and nothing is sent, because the exception leaves before
    // the manager is called.
    for (double nota : selecionadas) {
      if (regerar) regerarNFe(nota);
      InsereClausulaIn(1, nota);
      InsereClausulaIn(2, nota);
    }
    qtdEnvio = 0;
    notasEnviadas.clear();
    RichProgresso->Clear();
    EscreveLogEdoc(RichProgresso, "Aguarde o processamento em vermelho", clRed);
    // Reopened only after key list 1 is complete, so that the selection holds the notes just
    // inserted.
    gerenciador.Q_NFeSelecionada->Close();
    gerenciador.Q_NFeSelecionada->Open();
    // Set before First so that a scroll to the first row already counts; if the explicit call
    // below counts the same note again, the set absorbs it.
    contandoEnvios = true;
    Q_Nota->First();
    contaEnvio();  // the send starts at this row, whether or not the jump scrolled
    try {
      gerenciador.resolverNFeFacade(Q_Nota);
    } catch (...) {
      contandoEnvios = false;
      throw;
    }
    // Cleared before abrirLista, whose reopening may scroll to a ticked row while vEnviandoSefaz
    // is still true.
    contandoEnvios = false;
    TRichEdit *log = gerenciador.RichProgresso;
    // The copied text is added in one piece, so it takes a single colour and style, those at the
    // current selection of the manager's log.
    RichProgresso->SelAttributes()->SetColor(log->SelAttributes()->Color());
    RichProgresso->SelAttributes()->SetStyle(log->SelAttributes()->Style());
    RichProgresso->Lines()->Add(log->Text());
    EscreveLogEdoc(RichProgresso, "Processo Concluído", clBlack);
    abrirLista();
  } catch (...) {
    habilita(true);
    throw;
  }
  habilita(true);
  // Focusing a control that cannot take the focus raises an exception, hence the test.
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
}

void TF_eDocContingenciaEPEC::B_GravaClick(TComponent *) { transmitir(false); }

// The result is mrCancel even after a successful send, so the caller cannot tell from it whether
// notes went out.
void TF_eDocContingenciaEPEC::B_SairClick(TComponent *) { SetModalResult(mrCancel); }
