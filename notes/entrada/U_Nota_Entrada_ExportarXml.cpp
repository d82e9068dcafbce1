/*
 * Lists the entry notes that have a stored XML and writes the ticked ones to disk. The constructor
 * builds the two queries and the controls; AtualizaDados reopens the companies and then calls
 * CarregaNotas, which fills the list for the chosen company and dates. Marca and B_GravaClick walk
 * that same list, whose CHECK column is the sole record of what is ticked. The export takes its
 * base folder from the current row of Q_Empresa, not from the combo, so the two have to be moved
 * together.
 */
#include "U_Nota_Entrada_ExportarXml.h"

#include "C_FormKit.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The situation letters and the legend label whose colour paints them.
const struct {
  const char *situacao;
  // A pointer to member lets one static table serve the form: the constructor stores each new
  // label through it and the draw handler reads the label's colour back. Another situation needs a
  // row here and a TLabel field in the class.
  TLabel *TF_Nota_Entrada_ExportarXml::*rotulo;
  const char *nome, *texto;
} Legendas[] = {{"A", &TF_Nota_Entrada_ExportarXml::lbAbertas, "lbAbertas", "Abertas"},
                {"V", &TF_Nota_Entrada_ExportarXml::lbAdvertencias, "lbAdvertencias", "Advertências"},
                {"D", &TF_Nota_Entrada_ExportarXml::lbDivergentes, "lbDivergentes", "Divergentes"},
                {"C", &TF_Nota_Entrada_ExportarXml::lbCanceladas, "lbCanceladas", "Canceladas"},
                {"R", &TF_Nota_Entrada_ExportarXml::lbDenegadas, "lbDenegadas", "Denegadas"},
                {"F", &TF_Nota_Entrada_ExportarXml::lbFechadas, "lbFechadas", "Fechadas"}};

// Keeps the list's controls off while it is walked and puts the record back.
struct TPercorre {
  TQuery *q;
  // The position at the start of the walk. Zero or less means there was no record to go back to,
  // and the destructor then leaves the position alone.
  int registro;
  explicit TPercorre(TQuery *q) : q(q), registro(q->RecNo()) { q->DisableControls(); }
  // Runs on every way out of the block, a thrown Exception included, so the controls do not stay
  // disabled. The record is restored while they are still off, which keeps the grid from following
  // the jump.
  ~TPercorre() {
    if (registro > 0 && !q->IsEmpty()) q->SetRecNo(registro);
    q->EnableControls();
  }
};

}  // namespace

TF_Nota_Entrada_ExportarXml *F_Nota_Entrada_ExportarXml = nullptr;

// Order counts here: the data sources exist before the controls bound to them, and the legend
// labels before the grid whose drawing reads them.
TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_Nota_Entrada_ExportarXml");
  SetCaption("Exportar XML");
  SetBounds(0, 0, 1180, 600);
  // Code 0 is a made-up row for all companies, matching the test for 0 in the note query. The left
  // join keeps a company that has no row in PARAMETRO_LIVROS, with a null path. Company 3 is
  // listed as "(03) " and its name.
  Q_Empresa = ConsultaNotaEntrada(this, "Q_Empresa",
                                  "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, '' CAMINHO_BASE, '' CGC FROM DUAL\n"
                                  "UNION ALL\n"
                                  "SELECT E.CODIGO_EMPRESA, '(' || LTRIM(TO_CHAR(E.CODIGO_EMPRESA, '09')) || ') ' ||\n"
                                  "       E.RAZAO_SOCIAL, L.CAMINHO_BASE, E.CGC\n"
                                  "  FROM KOVRA_FIS.EMPRESA E LEFT JOIN KOVRA_FIS.PARAMETRO_LIVROS L\n"
                                  "    ON L.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                                  " WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                                  "ORDER BY 2");
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  // The label is looked up when the handler runs, so Q_Empresa must not scroll before lblCaminho
  // is created further down.
  Q_Empresa->AfterScroll = [this](TDataSet *) {
    lblCaminho->SetCaption(Q_Empresa->FieldByName("CAMINHO_BASE")->AsString());
  };
  // The inner join to MDE_XMLNFE is what limits the list to notes with an XML, and the one to
  // EMPRESAS_PERMITIDAS limits the companies even when 0 asks for all. TRUNC drops the time of
  // day, so a note entered at 17:30 on the final date still counts. MDE comes from the manifest
  // event with the highest id for the key.
  Q_Nota_Entrada = ConsultaNotaEntrada(
      this, "Q_Nota_Entrada",
      "SELECT 0 \"CHECK\", N.*,\n"
      "  MD.CODIGO CODIGO_MODELO_DOCUMENTO, MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
      "  SUBSTR(T.DESCRICAO, 1, 40) NOME_CATEGORIA,\n"
      "  SUBSTR(CASE WHEN NFE.EMITENTE = 0 THEN KOVRA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')\n"
      "              ELSE KOVRA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) DESC_SITUACAO,\n"
      "  SUBSTR(KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)), 1, 255) DESC_FORMA_EMISSAO,\n"
      "  CASE WHEN F.CODIGO_FORNECEDOR IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END\n"
      "    CODIGO_CLIENTE_FORNECEDOR,\n"
      "  CASE WHEN F.CODIGO_FORNECEDOR IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,\n"
      "  NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY hh24:mi') CRIACAO,\n"
      "  DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,\n"
      "  CASE WHEN HM.CODIGO_EVENTO IN ('CO', '1') THEN 'Sim/Confirmado' WHEN HM.CODIGO_EVENTO IS NOT NULL THEN 'Sim'\n"
      "       END MDE,\n"
      "  TP.VALOR VALOR_TITULO, E.CGC CGC_EMPRESA, X.ARQUIVO_XML DOWNLOAD, X.CHAVE\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "  JOIN KOVRA_FIS.MDE_XMLNFE X ON X.CHAVE = N.CHAVE_ACESSO_NFE\n"
      "  JOIN KOVRA.EMPRESAS_PERMITIDAS E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
      "  JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.CATEGORIA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD =\n"
      "    NVL(N.ID_MODELO_DOCUMENTO_EFD, T.ID_MODELO_DOCUMENTO_EFD)\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      "  LEFT JOIN KOVRA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR\n"
      "  LEFT JOIN KOVRA_NFE.HISTORICO_MANIFESTO HM ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO)\n"
      "    FROM KOVRA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
      "WHERE (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "  AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC\n"
      "                   WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
      "  AND TRUNC(N.DATA_ENTRADA) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
      "ORDER BY N.DATA_ENTRADA, N.NOTA_ENTRADA");
  // the marks live in the list only
  Q_Nota_Entrada->SetCachedUpdates(true);
  // The update object gets no statements here, and no method below applies the cached updates:
  // Edit and Post on CHECK change the list without a write to NOTA_ENTRADA.
  auto *marcas = new TUpdateSQL(this);
  marcas->SetName("Upd_Nota_Entrada");
  Q_Nota_Entrada->SetUpdateObject(marcas);
  DS_Nota_Entrada = new TDataSource(this);
  DS_Nota_Entrada->SetName("DS_Nota_Entrada");
  DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // The inherited save button becomes the export button; the B_GravaClick override replaces the
  // base class's saving and does not call it.
  B_Grava->SetCaption("&Exportar");
  B_Grava->SetHint("Exportar XML para a Caminho configurado nos Parâmetros Fiscais");

  auto *topo = CreateControl<TPanel>(this, this, "Panel_Topo");
  topo->SetAlign(alTop);
  topo->SetHeight(52);
  CriaRotulo(this, topo, "Label_Empresa", "Empresa", 8, 4, 80);
  Combo_Empresa = CreateControl<TDBLookupComboBox>(this, topo, "Combo_Empresa");
  Combo_Empresa->SetBounds(8, 20, 330, 23);
  Combo_Empresa->SetListSource(DS_Empresa);
  Combo_Empresa->SetKeyField("CODIGO_EMPRESA");
  Combo_Empresa->SetListField("RAZAO_SOCIAL");
  // Locate has to come along with the reload: it moves Q_Empresa to the chosen company, which
  // refreshes the path label through AfterScroll and sets the folder B_GravaClick will use.
  Combo_Empresa->OnCloseUp = [this](TComponent *) {
    Q_Empresa->Locate("CODIGO_EMPRESA", Combo_Empresa->KeyValue());
    CarregaNotas();
  };
  CriaRotulo(this, topo, "Label_Caminho", "Caminho", 346, 4, 80);
  lblCaminho = CriaRotulo(this, topo, "lblCaminho", "", 346, 24, 420);
  CriaRotulo(this, topo, "Label_Periodo", "Período Entrada", 780, 4, 120);
  DataInicialEd = CreateControl<TDateTimePicker>(this, topo, "DataInicialEd");
  DataInicialEd->SetBounds(780, 20, 100, 23);
  DataFinalEd = CreateControl<TDateTimePicker>(this, topo, "DataFinalEd");
  DataFinalEd->SetBounds(884, 20, 100, 23);
  // A new date goes through AtualizaDados rather than CarregaNotas, so it also puts the company
  // back to EmpresaNavegador.
  for (TDateTimePicker *d : {DataInicialEd, DataFinalEd}) d->OnChange = [this](TComponent *) { AtualizaDados(); };

  auto *rodape = CreateControl<TPanel>(this, this, "Panel_Rodape");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(30);
  int x = 8;
  for (const auto &l : Legendas) {
    auto *r = CriaRotulo(this, rodape, l.nome, l.texto, x, 8, 90);
    r->Font()->SetStyle(fsBold);
    this->*l.rotulo = r;
    x += 96;
  }
  const TBotoesMarcacao botoes = CriaBotoesMarcacao(this, rodape, "b_", x + 20, 2);
  b_SelecionarTodos = botoes.Todos;
  b_DesmarcarTodos = botoes.Nenhum;
  b_InverterSelecao = botoes.Inverter;
  // Six labels 96 apart, starting at 8, leave x at 584, so the buttons stand at 604, 728 and 852.
  // A further legend row shifts them by itself.
  int xBotao = x + 20;
  for (auto [b, texto] : {std::pair{b_SelecionarTodos, "Selecionar Todos"}, {b_DesmarcarTodos, "Desmarcar Todos"},
                          {b_InverterSelecao, "Inverter Seleção"}}) {
    b->SetCaption(texto);
    b->SetBounds(xBotao, 2, 120, 26);
    xBotao += 124;
  }
  // The three buttons differ only in the rule given to Marca, which maps a row's present mark to
  // its new one.
  b_SelecionarTodos->OnClick = [this](TComponent *) { Marca([](int) { return 1; }); };
  b_DesmarcarTodos->OnClick = [this](TComponent *) { Marca([](int) { return 0; }); };
  b_InverterSelecao->OnClick = [this](TComponent *) { Marca([](int v) { return v == 1 ? 0 : 1; }); };

  grd_Notas = CreateControl<TcxGrid>(this, this, "grd_Notas");
  grd_Notas->SetAlign(alClient);
  view_Notas = CreateControl<TcxGridDBTableView>(this, grd_Notas, "view_Notas");
  view_Notas->SetDataSource(DS_Nota_Entrada);
  view_Notas->SetGroupByBox(false);
  grd_Notas->Levels()->Add()->SetGridView(view_Notas);
  static const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"CHECK", "", 24},
                 {"CODIGO_EMPRESA", "Emp.", 40},
                 {"CODIGO_MODELO_DOCUMENTO", "Mod.", 40},
                 {"ESPECIE", "Esp.", 40},
                 {"SERIE", "Série", 40},
                 {"NOTA_ENTRADA", "Documento", 80},
                 {"DESC_SITUACAO", "Situação", 120},
                 {"DESC_FORMA_EMISSAO", "Modo", 90},
                 {"NOME_CATEGORIA", "Categoria", 160},
                 {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70},
                 {"NOME_CLIENTE_FORNECEDOR", "Razão Social", 220},
                 {"DATA_EMISSAO", "Emissão", 80},
                 {"DATA_ENTRADA", "Entrada", 80},
                 {"VALOR_TOTAL", "Valor Total", 95},
                 {"CHAVE_ACESSO_NFE", "Chave de Acesso", 330},
                 {"CRIACAO", "Criação", 130},
                 {"IMPORTADA_D", "Importada", 60},
                 {"MDE", "MDe", 90}};
  for (const auto &c : colunas) {
    TcxGridDBColumn *coluna = view_Notas->CreateColumn(QString("view_Notas") + c.campo, c.campo, c.titulo, c.largura);
    // The tick is the one column the user can change; the others show query results.
    coluna->SetReadOnly(QString(c.campo) != "CHECK");
  }
  view_Notas->ColumnByFieldName("CHECK")->SetCheckBox("1", "0");
  // The colour is set before the default drawing, which then uses it. A situation that is not in
  // Legendas keeps the colour the canvas already had.
  view_Notas->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                        TGridDrawState State) {
    TCanvas *canvas = view_Notas->Canvas();
    const QString situacao = Q_Nota_Entrada->FieldByName("SITUACAO")->AsString();
    for (const auto &l : Legendas)
      if (situacao == l.situacao) canvas->Font()->SetColor((this->*l.rotulo)->Font()->Color());
    // Comes after the legend colour on purpose: a selected row is white on navy whatever its
    // situation.
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(clNavy);
    }
    view_Notas->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  grd_Notas->BringToFront();
}

// The combo's key must be set before CarregaNotas, which reads the company from the combo and not
// from Q_Empresa.
void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  Q_Empresa->Close();
  Q_Empresa->Open();
  Q_Empresa->Locate("CODIGO_EMPRESA", EmpresaNavegador);
  Combo_Empresa->SetKeyValue(EmpresaNavegador);
  lblCaminho->SetCaption(Q_Empresa->FieldByName("CAMINHO_BASE")->AsString());
  CarregaNotas();
}

// The parameters are set while the query is closed and take effect at Open. Each reload selects
// CHECK as 0 again, so ticks do not outlive a change of company or date.
void TF_Nota_Entrada_ExportarXml::CarregaNotas() {
  Q_Nota_Entrada->Close();
  // A combo with no key converts to 0, which the query reads as all companies.
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Combo_Empresa->KeyValue().toDouble());
  Q_Nota_Entrada->ParamByName("DATA_INICIAL")->SetAsDate(DataInicialEd->Date());
  Q_Nota_Entrada->ParamByName("DATA_FINAL")->SetAsDate(DataFinalEd->Date());
  Q_Nota_Entrada->Open();
  if (Navegador) Navegador->FormataCamposNotaEntrada(Q_Nota_Entrada);
  Q_Nota_Entrada->FieldByName("VALOR_TITULO")->SetDisplayFormat("###,###,##0.00");
}

// Applies Regra to each row of the list, not just to the visible or selected ones.
void TF_Nota_Entrada_ExportarXml::Marca(const std::function<int(int)> &Regra) {
  if (!Q_Nota_Entrada->Active()) return;
  TPercorre percorre(Q_Nota_Entrada);
  for (Q_Nota_Entrada->First(); !Q_Nota_Entrada->Eof(); Q_Nota_Entrada->Next()) {
    // Each row is posted before Next, so its mark is in the cache when the walk moves on.
    Q_Nota_Entrada->Edit();
    TField *check = Q_Nota_Entrada->FieldByName("CHECK");
    check->SetAsInteger(Regra(check->AsInteger()));
    Q_Nota_Entrada->Post();
  }
}

// Goes over the list twice: once to count the ticks, and again to export after the checks and the
// question. A refusal or a "no" therefore leaves files and ticks as they were.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(TComponent *) {
  int marcadas = 0;
  {
    // The block ends before the dialogs, so the grid is live again and back on its record while a
    // message is open.
    TPercorre percorre(Q_Nota_Entrada);
    for (Q_Nota_Entrada->First(); !Q_Nota_Entrada->Eof(); Q_Nota_Entrada->Next())
      marcadas += Q_Nota_Entrada->FieldByName("CHECK")->AsInteger() == 1;
  }
  if (marcadas == 0) {
    MessageDlg("Não há notas fiscais selecionadas.", mtInformation, {mbOK});
    return;
  }
  // One base folder serves the whole export; rows of different companies part only at the tax
  // number folder below it.
  const QString base = Q_Empresa->FieldByName("CAMINHO_BASE")->AsString().trimmed();
  if (base.isEmpty()) {
    MessageDlg("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.",
               mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja exportar o arquivo XML das Notas selecionadas?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  {
    // An Exception thrown in this loop ends the export. Files written by then stay, and the
    // destructor still restores the list.
    TPercorre percorre(Q_Nota_Entrada);
    for (Q_Nota_Entrada->First(); !Q_Nota_Entrada->Eof(); Q_Nota_Entrada->Next()) {
      // Read before the mark is cleared just below; the other way round no row would count as
      // ticked.
      const bool marcada = Q_Nota_Entrada->FieldByName("CHECK")->AsInteger() == 1;
      Q_Nota_Entrada->Edit();
      Q_Nota_Entrada->FieldByName("CHECK")->SetAsInteger(0);
      Q_Nota_Entrada->Post();
      if (!marcada) continue;
      const QDate entrada = Q_Nota_Entrada->FieldByName("DATA_ENTRADA")->AsDateTime().date();
      // the tax number and the key become folder and file names: only their digits
      const QString cgc = Q_Nota_Entrada->FieldByName("CGC_EMPRESA")->AsString().remove(QRegularExpression("\\D"));
      const QString chave = Q_Nota_Entrada->FieldByName("CHAVE")->AsString().remove(QRegularExpression("\\D"));
      // A CGC of 12.345.678/0001-95 and an entry on 15 March 2024 give 12345678000195/2024-03
      // under the base. With its slash left in, the number would open one folder more.
      const QString pasta = QDir(base).filePath(cgc + "/" + entrada.toString("yyyy-MM"));
      // mkpath creates the missing parents too and succeeds when the folder is already there.
      if (!QDir().mkpath(pasta)) throw Exception("Não foi possível criar a pasta " + pasta);
      const QString nome = QDir(pasta).filePath("NF" + chave + ".xml");
      // A file already there counts as done: the row is unticked by now and the loop goes on
      // without a message.
      if (QFile::exists(nome)) continue;
      // QSaveFile writes to a temporary file and gives it the final name only on commit. A failed
      // write thus leaves no half file under that name, which the exists test would skip on the
      // next export.
      QSaveFile arquivo(nome);
      if (!arquivo.open(QIODevice::WriteOnly) ||
          arquivo.write(Q_Nota_Entrada->FieldByName("DOWNLOAD")->AsString().toUtf8()) < 0 || !arquivo.commit())
        throw Exception("Não foi possível gravar o arquivo " + nome);
    }
  }
  MessageDlg("Arquivos exportados com sucesso no caminho \"" + base + "\"!", mtInformation, {mbOK});
}
