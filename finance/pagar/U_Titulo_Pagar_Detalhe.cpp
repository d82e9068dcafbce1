// The payable-title detail: layout, the show rules of each state of the title, saving,
// closing and "Novo".
#include "U_Titulo_Pagar_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QScopeGuard>

#include <optional>

#include "Biblioteca.h"
#include "U_Datamodule_Library.h"
#include "U_GerarParcelasContasPagar.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe_Anexos.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"

// Builds the window for one payable title and decides which of its controls the user may touch.
// The constructor creates controls bound to the data source of the list window, FormCreate adds
// the helper forms, and FormShow reads the configuration and applies the locks for the title's
// origin, approval and closed note in a fixed order, where a later rule overrides an earlier one.
// The dataset belongs to the list, so edits made here act on the list's own record. Saving goes
// through Grava, which joins an already open transaction in the return flow, and FormClose may
// refuse to close.
TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// Pairs the text of an origin button with the one-letter code stored in the ORIGEM field.
struct TOrigem {
  const char *caption, *valor;
};
// Position matters: FormCreate splits these pairs into two parallel lists, so an entry's place
// here is also its button index. "O" sits at 6 in this table and at 5 in the shorter one, which is
// why buttons are looked up by code and not by a fixed number.
const TOrigem OrigensAcademico[] = {{"Notas de Entradas", "M"}, {"Contratos", "T"},     {"Adiantamento", "A"},
                                    {"Outras Despesas", "D"},   {"Previsões", "P"},     {"Acadêmico", "C"},
                                    {"Conversão", "O"},         {"Folha Pagamento", "L"}};
const TOrigem Origens[] = {{"Notas de Entradas", "M"}, {"Contratos", "T"}, {"Adiantamento", "A"},
                           {"Outras Despesas", "D"},   {"Previsões", "P"}, {"Conversão", "O"},
                           {"Folha Pagamento", "L"}};

// The global pointer of the entry-note window serves as the sign that the title is being handled
// from there. While it is set, most rules below leave the origin group as they find it.
bool NotaEntradaAberta() { return F_Nota_Entrada_Titulo_Pagar != nullptr; }

}  // namespace

// The owner must be a TF_Titulo_Pagar: the cast is unchecked, and the layout methods read its data
// source while the constructor is still running. Header and tab sheets come first because the
// later Cria methods use the sheets as parents.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Lista(static_cast<TF_Titulo_Pagar *>(AOwner)) {
  SetName("F_Titulo_Pagar_Detalhe");
  SetCaption("Título Pagar Detalhe");
  SetBounds(0, 0, 900, 650);
  ToolButton1 = CriaDivisor(this, ToolBar1, "ToolButton1");
  b_parcela = CriaBotao(this, ToolBar1, "b_parcela", "G&erar Parcelas", "Gera as parcelas do Título", FamiliaAntiga);
  b_parcela->SetWidth(104);
  b_parcela->OnClick = [this](TComponent *s) { b_parcelaClick(s); };

  Q_Total = ConsultaNomeada(this, "Q_Total", {});
  Ds_Total = new TDataSource(this);
  Ds_Total->SetName("Ds_Total");
  Ds_Total->SetDataSet(Q_Total);
  // For origin 'T' the rate comes from the :VALOR_CAMBIO parameter, for other origins from the
  // index value on :DATA. COTACAO_HOJE takes the index value in both cases. With ORIGEM 'T' and
  // VALOR_CAMBIO 5.10 the first column gives 5.10, whatever the index says for that date.
  Q_Cotacao = ConsultaNomeada(
      this, "Q_Cotacao",
      "SELECT DECODE(:ORIGEM, 'T', CAST(:VALOR_CAMBIO AS NUMERIC), KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA)) VALOR_CAMBIO,\n"
      "  KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA) COTACAO_HOJE FROM DUAL");
  Q_Baixa = ConsultaNomeada(this, "Q_Baixa", {});

  CriaCabecalho();
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl1, "TabSheet1", "Documento");
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Distribuição Financeira");
  tbFavorecido = CriaAba(this, PageControl1, "tbFavorecido", "Favorecido");
  TabSheet4 = CriaAba(this, PageControl1, "TabSheet4", "Modalidade Pagamento");
  TabSheet3 = CriaAba(this, PageControl1, "TabSheet3", "Histórico Pagamento");
  TabSheet5 = CriaAba(this, PageControl1, "TabSheet5", "Ocorrências");
  tabAnexos = CriaAba(this, PageControl1, "tabAnexos", "Anexos");
  TabSheet6 = CriaAba(this, PageControl1, "TabSheet6", "Nota Entrada");
  TabSheet7 = CriaAba(this, PageControl1, "TabSheet7", "Histórico Cancelamento PagFor");
  tbs_Conversao = CriaAba(this, PageControl1, "tbs_Conversao", "Conversão");
  tabTitulosAdiantamento = CriaAba(this, PageControl1, "tabTitulosAdiantamento", "Títulos de Adiantamento");
  tbHistoricoCancelamentoBaixa = CriaAba(this, PageControl1, "tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
  tbsHistoricoAprovacao = CriaAba(this, PageControl1, "tbsHistoricoAprovacao", "Histórico Aprovação");
  CriaDocumento();
  CriaFavorecido();
  CriaOcorrencias();
  CriaDistribuicao();
  CriaHistorico();
  CriaAnexos();
  CriaHistoricosCancelamento();
  CriaNotaEntrada();
  CriaModalidades();
  CriaConversao();
  CriaTitulosAdiantamento();
  // Attached after the pages are filled, so the handler cannot run against controls that do not
  // exist yet.
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
}

// MainTable is assigned in FormShow, so before the first show the answer is false rather than a
// null dereference.
bool TF_Titulo_Pagar_Detalhe::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Enabled state and colour change together here. Code that calls SetEnabled directly has to set
// the colour itself, as the loop near the end of FormShow does.
void TF_Titulo_Pagar_Detalhe::Trava(TWinControl *Controle, bool Travado) {
  Controle->SetEnabled(!Travado);
  Controle->SetColor(Travado ? clBtnFace : clWindow);
}

// ---- layout ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaCabecalho() {
  TDataSource *ds = Lista->DS_TituloPagar;
  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(170);
  TPanel *c = Panel_Cabecalho;
  // Lays out one code field: label at y, edit and search button 16 below, and the description if a
  // field name is given. For the company, x is 8 and the width 80, so the button lands at 90 and
  // the description at 116. The button is handed back through the reference b, the edit as the
  // result.
  auto codigo = [&](const QString &nome, const QString &botao, const QString &texto, const QString &campo,
                    const QString &descricao, int x, int y, TSpeedButton *&b, int largura = 80) {
    CriaRotulo(this, c, "lbl" + nome, texto, x, y, 120);
    TDBEdit *e = CriaEditDados(this, c, nome, ds, campo, x, y + 16, largura);
    b = CriaBotaoPesquisa(this, c, botao, x + largura + 2, y + 16);
    if (!descricao.isEmpty()) CriaTextoDados(this, c, "DBText_" + nome, ds, descricao, x + largura + 28, y + 16, 260);
    return e;
  };
  DBEdit20 = codigo("DBEdit20", "b_Empresa", "Empresa", "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", 8, 4, b_Empresa);
  DBEdit13 = codigo("DBEdit13", "B_Local", "Local", "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_LOCAL", 8, 44, B_Local);
  DBEdit15 = codigo("DBEdit15", "B_Especie", "Espécie", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", 8, 84, B_Especie);
  DBEdit2 = codigo("DBEdit2", "b_Fornecedor", "Fornecedor", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", 8, 124,
                   b_Fornecedor);
  CriaRotulo(this, c, "lblDBEdit1", "Número", 400, 84, 80);
  DBEdit1 = CriaEditDados(this, c, "DBEdit1", ds, "NUMERO_TITULO", 400, 100, 120);
  CriaRotulo(this, c, "lblChave", "Chave", 400, 124, 80);
  CriaTextoDados(this, c, "DBText_Chave", ds, "SEQUENCIAL_TITULO_PAGAR", 400, 140, 90);
  DBEdit18 = codigo("DBEdit18", "B_Contrato", "Contrato", "ID_CONTRATO", {}, 530, 84, B_Contrato);
  dbdtDocumento = codigo("dbdtDocumento", "b_Matricula", "Documento", "DOCUMENTO", {}, 530, 124, b_Matricula, 100);
  // These labels are found by the name the lambda gave them, "lbl" plus the edit's name. Renaming
  // DBEdit18 or dbdtDocumento, or changing the prefix, would make the lookup return null, and the
  // loop below uses the pointers without a test.
  Label_Contrato = dynamic_cast<TLabel *>(FindComponent("lblDBEdit18"));
  Label_Documento = dynamic_cast<TLabel *>(FindComponent("lbldbdtDocumento"));
  for (TControl *o : std::initializer_list<TControl *>{Label_Contrato, DBEdit18, B_Contrato, Label_Documento,
                                                        dbdtDocumento, b_Matricula})
    o->SetVisible(false);
  // The group gets no buttons here. FormCreate fills them, once it knows which of the two origin
  // tables applies.
  RG_Origem = CreateControl<TDBRadioGroup>(this, c, "RG_Origem");
  RG_Origem->SetCaption("Origem");
  RG_Origem->SetBounds(690, 2, 200, 164);
  RG_Origem->SetDataSource(ds);
  RG_Origem->SetDataField("ORIGEM");
  Label32 = CriaRotulo(this, c, "Label32", "Emissão", 400, 4, 80);
  CriaTextoDados(this, c, "DBText_Emissao", ds, "DATA_EMISSAO", 400, 20, 90);

  DBEdit20->OnExit = [this](TComponent *s) { DBEdit20Exit(s); };
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  DBEdit15->OnExit = [this](TComponent *s) { DBEdit15Exit(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  DBEdit18->OnExit = [this](TComponent *s) { DBEdit18Exit(s); };
  b_Fornecedor->OnClick = [this](TComponent *s) { b_FornecedorClick(s); };
  b_Empresa->OnClick = [this](TComponent *s) { b_EmpresaClick(s); };
  B_Especie->OnClick = [this](TComponent *s) { B_EspecieClick(s); };
}

void TF_Titulo_Pagar_Detalhe::CriaDocumento() {
  TDataSource *ds = Lista->DS_TituloPagar;
  TTabSheet *p = TabSheet1;
  auto rotulo = [&](const QString &nome, const QString &texto, int x, int y, int w = 110) {
    return CriaRotulo(this, p, nome, texto, x, y, w);
  };
  auto data = [&](const QString &nome, const QString &campo, int x, int y) {
    auto *e = CreateControl<TDBDateEdit>(this, p, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, 100, 22);
    return e;
  };
  auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w = 100) {
    return CriaEditDados(this, p, nome, ds, campo, x, y, w);
  };
  Label6 = rotulo("Label6", "Emissão", 8, 6);
  DBDateEdit1 = data("DBDateEdit1", "DATA_EMISSAO", 8, 22);
  rotulo("Label_VencOriginal", "Vencimento Original", 120, 6, 128);
  DBDateEdit2 = data("DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", 120, 22);
  rotulo("Label_Vencimento", "Vencimento", 252, 6);
  DBDateEdit3 = data("DBDateEdit3", "DATA_VENCIMENTO", 252, 22);
  rotulo("Label_Moeda", "Moeda", 364, 6);
  DBEdit4 = edit("DBEdit4", "CODIGO_INDICE", 364, 22, 50);
  b_indice = CriaBotaoPesquisa(this, p, "b_indice", 416, 22);
  CriaTextoDados(this, p, "DBText_Indice", ds, "DESCRICAO_INDICE", 442, 22, 140);
  Label45 = rotulo("Label45", "Cotação Dia", 590, 6);
  DBText28 = CriaTextoDados(this, p, "DBText28", ds, "COTACAO_DIA", 590, 22, 160);
  rotulo("Label_Valor", "Valor", 8, 50);
  DBEdit7 = edit("DBEdit7", "VALOR", 8, 66, 110);
  rotulo("Label_ValorAtualizado", "Valor Atualizado", 124, 50);
  CriaTextoDados(this, p, "DBText_ValorAtualizado", ds, "VALOR_ATUALIZADO", 124, 66, 110);
  rotulo("Label_Abatimento", "Abatimento", 240, 50);
  CriaTextoDados(this, p, "DBText_Abatimento", ds, "ABATIMENTO", 240, 66, 90);
  rotulo("Label_Desconto", "Desconto", 344, 50);
  ZoruzoDBCalcEdit4 = edit("ZoruzoDBCalcEdit4", "DESCONTO", 344, 66, 90);
  DBComboBox1 = CreateControl<TDBComboBox>(this, p, "DBComboBox1");
  DBComboBox1->SetDataSource(ds);
  DBComboBox1->SetDataField("DESC_TIPO_DESCONTO");
  DBComboBox1->Items()->Add("%");
  DBComboBox1->Items()->Add("$");
  DBComboBox1->SetBounds(436, 66, 44, 22);
  rotulo("Label_Ate", "Até", 484, 50, 40);
  DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO", 484, 66);
  rotulo("Label_NumeroBanco", "Nº Título Banco", 600, 50);
  DBEdit11 = edit("DBEdit11", "NUMERO_TITULO_BANCO", 600, 66, 130);
  // Describes one charge field. The first member is the address of the form's own pointer, so the
  // loop below can store the created control in the right member.
  struct TEncargo {
    TDBEdit **edit;
    const char *nome, *campo, *titulo;
    int x, y, w;
  };
  const TEncargo encargos[] = {
      {&DBEdit8, "DBEdit8", "MULTA", "Multa R$", 8, 94, 80},
      {&dbMultaPerc, "dbMultaPerc", "JUROS_MULTA", "%", 92, 94, 50},
      {&DBEdit9, "DBEdit9", "MORA_DIARIA", "Mora Diária R$", 150, 94, 80},
      {&dbMoraPerc, "dbMoraPerc", "JUROS_MORA", "%", 234, 94, 50},
      {&DBEdit12, "DBEdit12", "VALOR_JUROS", "Valor Juros", 292, 94, 80},
      {&DBEdit16, "DBEdit16", "DESCONTO_DIARIO", "Desconto Diário", 380, 94, 100},
      {&DBEdit14, "DBEdit14", "DESPESAS", "Despesas", 492, 94, 80},
      {&dbEdtTaxaBoleto, "dbEdtTaxaBoleto", "TAXA_BOLETO", "Taxa de Boleto", 584, 94, 96},
  };
  // The label takes the row's y and the edit goes 16 below it. The DBEdit8 row (8, 94, 80) gives a
  // label at y 94 with width 90 and an edit at y 110 with width 80. A new charge needs a row in
  // the table and a member pointer to receive it.
  for (const TEncargo &e : encargos) {
    rotulo(QString("Label_") + e.nome, e.titulo, e.x, e.y, e.w + 10);
    *e.edit = edit(e.nome, e.campo, e.x, e.y + 16, e.w);
  }
  rotulo("Label_Banco", "Banco Portador", 8, 138);
  DBEdit10 = edit("DBEdit10", "CODIGO_BANCO", 8, 154, 60);
  b_Banco = CriaBotaoPesquisa(this, p, "b_Banco", 70, 154);
  CriaTextoDados(this, p, "DBText_Banco", ds, "NOME_BANCO", 96, 154, 200);
  pnlFechamentoCambio = CreateControl<TPanel>(this, p, "pnlFechamentoCambio");
  pnlFechamentoCambio->SetBounds(320, 134, 330, 46);
  CriaRotulo(this, pnlFechamentoCambio, "Label_FechamentoCambio", "Fechamento Câmbio", 4, 2, 130);
  cxDBDateEdit1 = CreateControl<TDBDateEdit>(this, pnlFechamentoCambio, "cxDBDateEdit1");
  cxDBDateEdit1->SetDataSource(ds);
  cxDBDateEdit1->SetDataField("DATA_FECHAMENTO_CAMBIO");
  cxDBDateEdit1->SetBounds(4, 18, 100, 22);
  DBEdit3 = CriaEditDados(this, pnlFechamentoCambio, "DBEdit3", ds, "VALOR_FECHAMENTO_CAMBIO", 110, 18, 100);
  pnlOrdemVenda = CreateControl<TPanel>(this, p, "pnlOrdemVenda");
  pnlOrdemVenda->SetBounds(660, 134, 220, 46);
  CriaRotulo(this, pnlOrdemVenda, "Label_OrdemVenda", "Ordem de Venda", 4, 2, 110);
  edtOrdemExp = CriaEditDados(this, pnlOrdemVenda, "edtOrdemExp", ds, "ID_ORDEM_VENDA", 4, 18, 70);
  btnOrdemVenda = CriaBotaoPesquisa(this, pnlOrdemVenda, "btnOrdemVenda", 76, 18);
  lblOrdemVenda = CriaRotulo(this, pnlOrdemVenda, "lblOrdemVenda", {}, 102, 21, 110);
  pgcObservacao = CreateControl<TPageControl>(this, p, "pgcObservacao");
  pgcObservacao->SetBounds(8, 186, 870, 120);
  TTabSheet *obs = CriaAba(this, pgcObservacao, "tabObservacao", "Observação");
  TTabSheet *obsPag = CriaAba(this, pgcObservacao, "tabObservacaoPagEletronico", "Observação Pagamento Eletrônico");
  edmObservacao = CreateControl<TDBMemo>(this, obs, "edmObservacao");
  edmObservacao->SetDataSource(ds);
  edmObservacao->SetDataField("OBSERVACAO");
  edmObservacao->SetMaxLength(1024);
  edmObservacao->SetAlign(alClient);
  edmObservacaoPagEletronico = CreateControl<TDBMemo>(this, obsPag, "edmObservacaoPagEletronico");
  edmObservacaoPagEletronico->SetDataSource(ds);
  edmObservacaoPagEletronico->SetDataField("OBSERVACAO_PAGFOR");
  edmObservacaoPagEletronico->SetMaxLength(40);
  edmObservacaoPagEletronico->SetAlign(alClient);
  // Draws one audit line, with the user at x 120 and the date at x 264. Both are display texts, so
  // nothing on these lines can be typed over.
  auto usuario = [&](const QString &nome, const QString &texto, const char *u, const char *d, int y) {
    rotulo("Label_" + nome, texto, 8, y, 110);
    CriaTextoDados(this, p, "DBText_" + nome + "Usuario", ds, u, 120, y, 140);
    CriaTextoDados(this, p, "DBText_" + nome + "Data", ds, d, 264, y, 150);
  };
  usuario("Criacao", "Criação", "USUARIO_CRIACAO", "DATA_CRIACAO", 312);
  usuario("Visto", "Visto", "USUARIO_VISTO", "DATA_VISTO", 330);
  usuario("Aprovacao", "Aprovação", "USUARIO_APROVACAO", "DATA_APROVACAO", 348);
  usuario("Redirecionamento", "Redirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO", 366);

  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  // The net value is recalculated only with the record in edit or insert state and a fee other
  // than zero; just tabbing through a title that is being viewed changes nothing.
  dbEdtTaxaBoleto->OnExit = [this](TComponent *) {
    if (Editando() && MainTable->FieldByName("TAXA_BOLETO")->AsFloat() != 0) Calcula_Valor_Liquido();
  };
  DBEdit7->OnExit = [this](TComponent *s) { DBEdit7Exit(s); };
  // The exchange closing value shares the handler of the title value, so a change to DBEdit7Exit
  // reaches both fields.
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit7Exit(s); };
  dbMultaPerc->OnExit = [this](TComponent *s) { dbMultaPercExit(s); };
  DBEdit8->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };
  // The discount limit date runs the handler of the fine field DBEdit8. Whoever edits that handler
  // must expect to be called from here too.
  DBDateEdit4->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };
  dbMoraPerc->OnExit = [this](TComponent *s) { dbMoraPercExit(s); };
  DBEdit12->OnExit = [this](TComponent *s) { DBEdit12Exit(s); };
  DBEdit16->OnExit = [this](TComponent *s) { DBEdit16Exit(s); };
  ZoruzoDBCalcEdit4->OnExit = [this](TComponent *s) { ZoruzoDBCalcEdit4Exit(s); };
  // Value and type of the discount share one handler, since the same number means something else
  // under "%" than under "$".
  DBComboBox1->OnExit = [this](TComponent *s) { ZoruzoDBCalcEdit4Exit(s); };
  DBDateEdit2->OnExit = [this](TComponent *s) { DBDateEdit2Exit(s); };
  DBDateEdit3->OnExit = [this](TComponent *s) { DBDateEdit3Exit(s); };
  edtOrdemExp->OnExit = [this](TComponent *s) { edtOrdemExpExit(s); };
}

void TF_Titulo_Pagar_Detalhe::CriaFavorecido() {
  TDataSource *ds = Lista->DS_TituloPagar;
  TTabSheet *p = tbFavorecido;
  CriaRotulo(this, p, "Label_Favorecido", "Favorecido", 8, 6, 110);
  edtFavorecido = CriaEditDados(this, p, "edtFavorecido", ds, "CODIGO_FAVORECIDO", 8, 22, 80);
  btnFavorecido = CriaBotaoPesquisa(this, p, "btnFavorecido", 90, 22);
  CriaTextoDados(this, p, "DBText_RazaoFavorecido", ds, "RAZAO_FAVORECIDO", 116, 22, 320);
  // Kept in a member because PageControl1Change switches its caption between CNPJ and CPF when the
  // page is opened.
  lblCNPJ = CriaRotulo(this, p, "lblCNPJ", "CNPJ", 8, 52, 110);
  CriaTextoDados(this, p, "DBText_CGCFavorecido", ds, "CGC_FAVORECIDO", 8, 68, 160);
  CriaRotulo(this, p, "Label_BancoFav", "Banco", 180, 52, 110);
  CriaTextoDados(this, p, "DBText_BancoFav", ds, "BANCO_FAV", 180, 68, 200);
  CriaRotulo(this, p, "Label_AgenciaFav", "Agência", 390, 52, 110);
  CriaTextoDados(this, p, "DBText_AgenciaFav", ds, "CODIGO_AGENCIA_FAV", 390, 68, 100);
  CriaRotulo(this, p, "Label_ContaFav", "Conta", 500, 52, 110);
  CriaTextoDados(this, p, "DBText_ContaFav", ds, "CONTA_CORRENTE_FAV", 500, 68, 140);
  edtFavorecido->OnExit = [this](TComponent *s) { edtFavorecidoExit(s); };
}

// ---- operations -----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::HabilitaOrigem(const QString &Valor, bool Habilita) {
  // Values and buttons share their index, so the position of the code is the number of the button.
  // A code that the current table lacks, such as "C" without the academic option, gives -1 and the
  // call does nothing.
  const int i = RG_Origem->Values().indexOf(Valor);
  if (i >= 0) RG_Origem->Buttons(i)->SetEnabled(Habilita);
}

// Asks the database and not the grid's dataset, so cost lines that are not yet written there do
// not count.
bool TF_Titulo_Pagar_Detalhe::TemRateio() const {
  return ExisteLinha("SELECT 1 FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"T", Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
}

void TF_Titulo_Pagar_Detalhe::ReabreTotal(double Chave) {
  // The query is closed before its key changes, because an open dataset would go on showing the
  // rows of the previous key.
  Q_Total->Close();
  Q_Total->ParamByName("Chave")->SetAsFloat(Chave);
  Q_Total->Open();
}

// Writes a dataset with cached updates and hands it back in edit state, so the user can go on
// typing. Post moves the record into the cache, ApplyUpdates sends it to the database and
// CommitUpdates clears the cache, so the order is fixed. It issues no transaction commit itself,
// which is what b_parcelaClick relies on in the return flow.
void TF_Titulo_Pagar_Detalhe::Gravar(TQuery *Tabela) {
  try {
    Tabela->Post();
    Tabela->ApplyUpdates();
    Tabela->CommitUpdates();
    Tabela->Edit();
  } catch (...) {
    // If Post worked and ApplyUpdates failed, the dataset is in browse state and has to be
    // reopened for editing. If Post itself failed, it is still in edit or insert and is left
    // alone. The error goes on to the caller either way.
    if (Tabela->State() == dsBrowse) Tabela->Edit();
    throw;
  }
}

void TF_Titulo_Pagar_Detalhe::Verifica_Empresa_Permitida(double Empresa, TWinControl *Controle) {
  // A company listed in the permitted table passes silently. Otherwise the focus moves first and
  // the exception follows, so the user lands on the field at fault; Controle may be null when
  // there is no field to return to.
  if (ExisteLinha("SELECT 1 FROM KOVRA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :E", {{"E", Empresa}})) return;
  if (Controle && Controle->CanFocus()) Controle->SetFocus();
  throw Exception("Empresa não permitida!");
}

void TF_Titulo_Pagar_Detalhe::AposRecarregarTitulo() {
  AbreCusto();
  // With the entry-note window open the header keeps the state it already has. The locks below
  // apply to a title reloaded from the list.
  if (NotaEntradaAberta()) return;
  for (TControl *c : std::initializer_list<TControl *>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1,
                                                       DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                                                       b_Fornecedor})
    c->SetEnabled(false);
  Label32->SetVisible(false);
  TabSheet6->SetTabVisible(false);
}

void TF_Titulo_Pagar_Detalhe::Habilita_Data_Emissao() {
  // The list window decides whether the issue date may be edited. The field is set outright in
  // both directions, so whatever an earlier rule did to it is replaced.
  const bool sim = Lista->habilitarDataEmissao(MainTable);
  DBDateEdit1->SetEnabled(sim);
  DBDateEdit1->SetColor(sim ? clWindow : clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::Exibe_Fechamento_Cambio() {
  // The panel stays hidden for a title in the national currency, and also when no national
  // currency is configured or the field read raises an exception. With national index 1, a title
  // with index 2 shows the panel and keeps its closing data, while one with index 1 goes on to the
  // clearing below.
  bool mostra = false;
  try {
    const QVariant nacional = Configuracao.value("MOEDA_NACIONAL");
    if (!nacional.isNull())
      mostra = MainTable && MainTable->FieldByName("CODIGO_INDICE")->AsString() != nacional.toString();
  } catch (const Exception &) {
    mostra = false;
  }
  pnlFechamentoCambio->SetVisible(mostra);
  // Past this point the method changes data, not just the display: it puts the record into edit
  // state and clears both closing fields. MainTable must already be set, so FormShow assigns it
  // long before calling here.
  if (mostra) return;
  // a title in the national currency keeps no exchange closing
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("DATA_FECHAMENTO_CAMBIO")->Clear();
  MainTable->FieldByName("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
}

void TF_Titulo_Pagar_Detalhe::Define_Local_Cobranca() {
  TQuery *t = Lista->Q_TituloPagar;
  if (t->FieldByName("ORIGEM")->AsString() != "M") return;
  // Looks for a collection place set up for this company and the current database user, compared
  // without regard to case.
  auto q = NovaConsulta(
      "SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL FROM KOVRA_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON P.CODIGO_EMPRESA_LOCAL = E.CODIGO_EMPRESA\n"
      " WHERE P.CODIGO_EMPRESA = :E AND UPPER(P.USUARIO) = UPPER(USER)",
      {{"E", t->FieldByName("CODIGO_EMPRESA")->AsFloat()}});
  q->Open();
  // With no such setting the user chooses the place freely, so the field and its button are opened
  // explicitly in case an earlier rule had closed them.
  if (q->IsEmpty()) {
    DBEdit13->SetEnabled(true);
    DBEdit13->SetColor(clWindow);
    B_Local->SetEnabled(true);
    return;
  }
  // The configured place fills a new title or one whose place is zero. A title that already has
  // another place keeps it, yet the field is locked below all the same.
  if (t->State() == dsInsert || t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat() == 0) {
    t->FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(q->Fields(0)->Value());
    t->FieldByName("RAZAO_SOCIAL_LOCAL")->SetValue(q->Fields(1)->Value());
  }
  DBEdit13->SetEnabled(false);
  DBEdit13->SetColor(clMenu);
  B_Local->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool replicacao = Configuracao.value("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
  // Under data replication the company may not be changed. Both branches of this method apply the
  // rule, and FormShow lifts it again for a title being inserted.
  auto empresaPorReplicacao = [&] {
    DBEdit20->SetEnabled(!replicacao);
    DBEdit20->SetReadOnly(replicacao);
    b_Empresa->SetEnabled(!replicacao);
  };
  const std::initializer_list<TControl *> encargos = {dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8,
                                                         DBEdit9,     DBEdit16,   DBEdit14, dbEdtTaxaBoleto};
  // AtivaOuDesativa chooses between an open and a locked title. The method runs in FormShow after
  // the approval rules and sets the controls outright, so it can undo a lock or a release made
  // there.
  if (AtivaOuDesativa) {
    empresaPorReplicacao();
    DBEdit13->SetEnabled(true);
    B_Local->SetEnabled(true);
    if (!NotaEntradaAberta()) {
      RG_Origem->SetReadOnly(false);
      RG_Origem->SetEnabled(true);
      B_Novo->SetVisible(true);
      Novo1->SetEnabled(true);
    }
    b_parcela->SetEnabled(true);
    for (TSpeedButton *b : {b_adiciona, b_modifica, b_exclui}) b->SetEnabled(true);
    for (TMenuItem *m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
    for (TControl *c : encargos) c->SetEnabled(true);
    for (TControl *c : std::initializer_list<TControl *>{DBEdit4, b_indice, DBEdit10, b_Banco, DBEdit11, DBEdit1,
                                                               b_Matricula})
      c->SetEnabled(true);
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(false);
    return;
  }
  DBEdit13->SetEnabled(false);
  B_Local->SetEnabled(false);
  if (!NotaEntradaAberta()) RG_Origem->SetReadOnly(true);
  b_parcela->SetEnabled(true);
  // A user with the right to change the distribution keeps the three buttons even on a locked
  // title. The matching menu items are switched off regardless.
  if (!altera_distribuicao)
    for (TSpeedButton *b : {b_adiciona, b_modifica, b_exclui}) b->SetEnabled(false);
  for (TMenuItem *m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
  Novo1->SetEnabled(false);
  B_Novo->SetEnabled(false);
  for (TControl *c : encargos) c->SetEnabled(false);
  for (TControl *c : std::initializer_list<TControl *>{DBEdit4, b_indice, DBEdit10, b_Banco, DBEdit11})
    c->SetEnabled(false);
  empresaPorReplicacao();
  // A locked title can still be partly editable when the list's query says so. The Active test
  // comes first, so a closed query counts as "no" and its field is not read.
  const bool altera = Lista->Q_BloqueiaAlteracaoTitulo->Active() &&
                      Lista->Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR")->AsInteger() != 0;
  for (TControl *c : std::initializer_list<TControl *>{DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2,
                                                             DBDateEdit3, DBEdit7, ZoruzoDBCalcEdit4, DBComboBox1,
                                                             DBDateEdit4, DBEdit1, b_Matricula})
    c->SetEnabled(altera);
  // The issue date is only ever closed here, not opened; Habilita_Data_Emissao settles it at the
  // end of the show.
  if (!altera) DBDateEdit1->SetEnabled(false);
  DBComboBox1->SetColor(altera ? clWindow : clMenu);
  edmObservacao->SetReadOnly(!altera);
  edmObservacaoPagEletronico->SetReadOnly(true);
}

// ---- show ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  F_Titulo_Pagar_Detalhe = this;
  // These three forms belong to Application and would outlive this window, so the destructor frees
  // them. The instalment and modality forms created next are owned by this form and go with it.
  F_Titulo_Pagar_Detalhe_Ocorrencia = CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(Application);
  F_Titulo_Pagar_Detalhe_Custo = CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(Application);
  F_Titulo_Pagar_Detalhe_Anexos = CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(Application);
  F_Parcelas = CreateForm<TF_GerarParcelasContasPagar>(this);
  F_Titulo_Pagar_Detalhe_Modalidade = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
  // the save's transaction also carries the rebuild of a note title's lines
  OnCommit = [this](int Tipo) {
    // A type other than 0 leaves the lines untouched. For type 0 the notes are unlinked first, so
    // that the cost lines are then built without them.
    if (Tipo != 0) return;
    DesvinculaNotas();
    GeraCustoTituloPagar();
  };
  academico = RetornaConfiguracao("utiliza_academico").toInt() == 1;
  // Captions and codes are collected in the same order, because the group matches its button
  // number i to value number i.
  QStringList captions, valores;
  if (academico)
    for (const TOrigem &o : OrigensAcademico) captions << o.caption, valores << o.valor;
  else
    for (const TOrigem &o : Origens) captions << o.caption, valores << o.valor;
  RG_Origem->Items()->Clear();
  for (const QString &c : captions) RG_Origem->Items()->Add(c);
  RG_Origem->SetValues(valores);
  // Has to follow SetValues: before that the code "A" would not be found and the call would have
  // no effect.
  HabilitaOrigem("A", false);
  CriaPesquisas();
  RG_Origem->OnExit = [this](TComponent *s) { RG_OrigemExit(s); };
  RG_Origem->OnEnter = [this](TComponent *s) { RG_OrigemEnter(s); };
  RG_Origem->OnClick = [this](TComponent *s) { RG_OrigemClick(s); };
}

// The configuration the show rules read, in one statement (read ahead with the pages' own).
const char *const SqlConfiguracao =
    "SELECT CALCULO_FATURAMENTO, PLANO_CONTAS_UNIFICADO, MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, APROVACAO_PAGAMENTO,\n"
    "  UTILIZA_REPLICACAO_DADOS FROM KOVRA.CONFIG_KOVRA";

void TF_Titulo_Pagar_Detalhe::LeConfiguracao() {
  // The old values go first, so an empty configuration table leaves the map empty. Readers then
  // get a null value, and toInt gives 0, which means "option off" in the tests below.
  Configuracao.clear();
  auto q = NovaConsulta(SqlConfiguracao);
  q->Open();
  if (q->IsEmpty()) return;
  // Values are kept under the upper-case column name. A column added to SqlConfiguracao can
  // therefore be read by name with no change here.
  for (int i = 0; i < q->FieldCount(); ++i) Configuracao.insert(q->Fields(i)->FieldName().toUpper(), q->Fields(i)->Value());
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  // The global is cleared only if it still points at this instance; a newer form that has taken it
  // over keeps its pointer.
  if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
  // The pointer is set to null after Free, so code that tests the global does not reach a
  // destroyed form.
  if (F_Titulo_Pagar_Detalhe_Ocorrencia) {
    F_Titulo_Pagar_Detalhe_Ocorrencia->Free();
    F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
  }
  if (F_Titulo_Pagar_Detalhe_Custo) {
    F_Titulo_Pagar_Detalhe_Custo->Free();
    F_Titulo_Pagar_Detalhe_Custo = nullptr;
  }
  if (F_Titulo_Pagar_Detalhe_Anexos) {
    F_Titulo_Pagar_Detalhe_Anexos->Free();
    F_Titulo_Pagar_Detalhe_Anexos = nullptr;
  }
  RemoveAnexosAbertos();
}

// The pages' statements that take the title's key alone go to the server in one round trip;
// each page then opens its own from what was read (the show writes nothing meanwhile).
void TF_Titulo_Pagar_Detalhe::LeAdiante(std::optional<TDatabase::ReadAhead> &Leitura, double Chave) {
  // Leitura belongs to FormShow and stays alive while the pages open their queries; FormShow ends
  // it with reset once they are done. The server's date and the configuration travel in the same
  // batch as the queries of the pages.
  Leitura.emplace(TDatabase::FindDatabase("Data_Base"));
  const std::unique_ptr<TQuery> agora = ConsultaDataHoraServidor();
  Leitura->Add(agora.get());
  Leitura->Add(NovaConsulta(SqlConfiguracao).get());
  for (TQuery *q : {Q_Total, Q_Total_Modalidade, Q_Titulo_Modalidade, Q_ConfigKovra, Q_Custo_Titulo_Pagar, Q_Total_Custo,
                    Q_HistoricoOcorrencia, Q_TituloPagarAnexos, Q_HistoricoCancelamentoPagFor, Q_HistoricoCancelamento,
                    Q_HistoricoAprovacao, Q_NotaEntrada, Q_TipoBaixa, Q_TitulosAdiantamento}) {
    // Only a statement with exactly one parameter can be given the title's key by position. One
    // with none or with several is left out of the batch and is opened later by its own page.
    if (q->Params().Count() != 1) continue;
    q->Close();
    q->Params()[0]->SetAsFloat(Chave);
    Leitura->Add(q);
  }
  Leitura->Send();
  // The server's date is taken from this batch and kept in hojeDoShow, so pages that need today's
  // date during the show cause no further round trip.
  agora->Open();
  hojeDoShow = agora->FieldByName("Data")->AsDateTime().date();
}

// During the show the date read in advance is used; at other times hojeDoShow is invalid and the
// server is asked. This keeps a window left open past midnight from working with yesterday's date.
QDate TF_Titulo_Pagar_Detalhe::HojeServidor() const {
  return hojeDoShow.isValid() ? hojeDoShow : DateTimeToQDateTime(RetornaDataHoraServidor()).date();
}

void TF_Titulo_Pagar_Detalhe::FormShow(TComponent *Sender) {
  TQuery *t = Lista->Q_TituloPagar;
  // Set before anything else because Editando, the page methods and the rules below work through
  // MainTable.
  MainTable = t;
  const double chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  std::optional<TDatabase::ReadAhead> leitura;
  const auto diaDoShow = qScopeGuard([this] { hojeDoShow = QDate(); });  // also when the show fails
  LeAdiante(leitura, chave);
  pgcObservacao->SetActivePage(pgcObservacao->Pages(0));
  ReabreTotal(chave);
  LayoutNotaEntrada();
  // Must come before the first use of Configuracao, here and in the methods called further down,
  // or they would judge this title by the values of the previous show.
  LeConfiguracao();
  if (Configuracao.value("CALCULO_FATURAMENTO").toString() == "METODO_C") Label6->SetCaption("Movimento");
  // Takes the first enabled control among origin, place and company. The title type is the
  // fallback and is not tested, so there is a value in any case.
  FirstTabField = RG_Origem->Enabled() ? static_cast<TWinControl *>(RG_Origem)
                  : DBEdit13->Enabled() ? static_cast<TWinControl *>(DBEdit13)
                  : DBEdit20->Enabled() ? static_cast<TWinControl *>(DBEdit20)
                                        : static_cast<TWinControl *>(DBEdit15);
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado = Configuracao.value("PLANO_CONTAS_UNIFICADO").toInt();
  Panel12->SetVisible(plano_contas_unificado == 1);
  DBGrid2->Columns(2)->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  PageControl1->SetActivePage(TabSheet1);
  for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                        "DESCONTO_DIARIO"})
    t->FieldByName(c)->SetDisplayFormat(",0.00");
  const QString indice = t->FieldByName("CODIGO_INDICE")->AsString();
  // The daily quote appears only for a currency that is neither the national nor the first foreign
  // one. With 1 and 2 configured for these, index 3 shows it, while 1, 2 or an empty index hide
  // it.
  const bool cotacao = !indice.isEmpty() && indice != Configuracao.value("MOEDA_NACIONAL").toString() &&
                       indice != Configuracao.value("MOEDA_ESTRANGEIRA1").toString();
  Label45->SetVisible(cotacao);
  DBText28->SetVisible(cotacao);
  historicoNoShow = true;
  AbreModalidades();
  historicoNoShow = false;
  AbreHistorico();
  AbreCusto();
  AbreOcorrencias();
  AbreAnexos();
  AbreHistoricosCancelamento();
  AbreNotaEntrada();
  // The read-ahead ends once the pages have opened. From here on the rules may write to the
  // record, and answers fetched earlier must not be used for later queries.
  leitura.reset();
  // Normal end of the cached date; the scope guard above covers the exits by exception.
  hojeDoShow = QDate();
  desvincularNotas = false;
  RG_OrigemChange(RG_Origem);
  // A title being edited without an origin becomes "M". This happens before origem is read below,
  // so a new title goes through the rest of the rules as an entry-note title.
  if (Editando() && t->FieldByName("ORIGEM")->AsString().isEmpty()) t->FieldByName("ORIGEM")->SetAsString("M");
  if (t->FieldByName("PEDIDO_CHEQUE")->AsInteger() == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation, {mbOK});

  const bool replicacao = Configuracao.value("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
  auto empresaPorReplicacao = [&] {
    DBEdit20->SetEnabled(!replicacao);
    b_Empresa->SetEnabled(!replicacao);
  };
  // A snapshot: the rules below test this copy, so a later change of the field during the show
  // would not alter their outcome.
  const QString origem = t->FieldByName("ORIGEM")->AsString();
  const std::initializer_list<TControl *> cabecalho = {DBEdit15, B_Especie, DBEdit1,  DBDateEdit2, DBDateEdit3,
                                                          DBEdit4,  b_indice,  DBEdit7, DBEdit2,     b_Fornecedor};
  const std::initializer_list<TControl *> desconto = {ZoruzoDBCalcEdit4, DBComboBox1, DBDateEdit4};
  // First layer of locks. A new title opens the whole header; an existing one is judged by its
  // approval only when the configuration uses approval. Without that option neither branch runs,
  // and the later rules decide alone.
  if (t->State() == dsInsert) {
    if (!NotaEntradaAberta()) RG_Origem->SetEnabled(true);
    DBEdit20->SetEnabled(true);
    b_Empresa->SetEnabled(true);
    for (TControl *c : cabecalho) c->SetEnabled(true);
    Label32->SetVisible(origem == "M" || origem == "T" || origem == "A");
    TabSheet6->SetTabVisible(Label32->Visible());
  } else if (Configuracao.value("APROVACAO_PAGAMENTO").toInt() == 1) {
    const QString situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
    // "A" and "V" both count as approved; an empty or other status leaves the title open for
    // editing.
    const bool aprovado = situacao == "A" || situacao == "V";
    if (!aprovado) {
      if (!NotaEntradaAberta()) RG_Origem->SetEnabled(true);
      for (TControl *c : cabecalho) c->SetEnabled(true);
      for (TControl *c : desconto) c->SetEnabled(true);
      DBComboBox1->SetColor(clWindow);
      Label32->SetVisible(origem == "M" || origem == "T" || origem == "A");
    TabSheet6->SetTabVisible(Label32->Visible());
      empresaPorReplicacao();
    } else if (origem != "P") {
      for (TControl *c : cabecalho) c->SetEnabled(false);
      for (TControl *c : desconto) c->SetEnabled(false);
      DBEdit13->SetEnabled(false);
      B_Local->SetEnabled(false);
      DBDateEdit1->SetEnabled(false);
      DBComboBox1->SetColor(clMenu);
      if (!NotaEntradaAberta()) RG_Origem->SetEnabled(false);
      // An approved title stays locked except for its number and the two notes, which are reopened
      // after the general lock. This line must therefore follow the loop over cabecalho, which
      // contains DBEdit1.
      DBEdit1->SetEnabled(true);
      edmObservacao->SetReadOnly(false);
      edmObservacaoPagEletronico->SetReadOnly(false);
      TabSheet6->SetTabVisible(true);
      empresaPorReplicacao();
    } else {
      // An approved forecast still has dates, value and currency open, but its supplier and
      // discount are not among the controls released here.
      if (!NotaEntradaAberta()) RG_Origem->SetEnabled(true);
      for (TControl *c : std::initializer_list<TControl *>{DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7})
        c->SetEnabled(true);
      TabSheet6->SetTabVisible(false);
      empresaPorReplicacao();
    }
    if (aprovado) {
      // The right to change the distribution is read for the current user. With no value found,
      // altera_distribuicao keeps what it had, so the default is decided where the flag was set
      // before.
      const QVariant altera = RetornaCampo("KOVRA_RH.FUNCIONARIO", "ALTERAR_DISTRIBUICAO", "USERNAME", {}, RetornaUsuario());
      if (!altera.isNull()) altera_distribuicao = altera.toInt() != 0;
    }
  }
  // An integrated title with a record number gets its origin group back, even if the approval
  // rules have just closed it.
  if (!t->FieldByName("DATA_INTEGRACAO")->IsNull() && t->FieldByName("NUMERO_RECNO_DATAFLEX")->AsFloat() != 0 &&
      !NotaEntradaAberta())
    RG_Origem->SetEnabled(true);
  gerou_parcela = 0;
  // A title added from the entry note without a given due date starts with both dates empty, so
  // the user has to fill them in. The exit handlers of place and company are then called by hand,
  // as if the user had left those fields.
  if (NotaEntradaAberta() && F_Nota_Entrada_Titulo_Pagar->flag == "Adiciona") {
    if (F_Nota_Entrada_Titulo_Pagar->InsereDataVencimentoTitulo.isEmpty()) {
      t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Clear();
      t->FieldByName("DATA_VENCIMENTO")->Clear();
    }
    DBEdit13Exit(DBEdit13);
    DBEdit20Exit(DBEdit20);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  }
  AtivaDesativaControle();
  // In the return flow the title is filled from the values the wizard left in the list window:
  // company, supplier, value, and the server's current time as issue date. This stands after
  // AtivaDesativaControle, which could otherwise switch "Novo" and the instalments back on.
  if (Lista->utiliza_devolucao == 1) {
    t->FieldByName("CODIGO_EMPRESA")->SetAsFloat(Lista->v_EmpresaDevolucao);
    t->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(Lista->v_ClienteDevolucao);
    t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetValue(
        RetornaCampo("KOVRA_MAT.Fornecedor", "Razao_Social", "CODIGO_FORNECEDOR", {}, Lista->v_ClienteDevolucao));
    t->FieldByName("VALOR")->SetAsFloat(Lista->v_ValorDevolucao);
    t->FieldByName("DATA_EMISSAO")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    B_Novo->SetEnabled(false);
    Novo1->SetEnabled(false);
    b_parcela->SetEnabled(false);  // a return has one title: the wizard keeps it from instalments
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // The test for Enabled is needed because Trava also unlocks: for a title without settlements it
  // would otherwise reopen a currency field that an earlier rule had closed.
  if (DBEdit4->Enabled()) Trava(DBEdit4, !Q_Baixa->IsEmpty());  // a settled title keeps its currency
  // Repeats the release of the company for a new title, since AtivaDesativaControle has just
  // applied the replication lock to it.
  if (t->State() == dsInsert) {
    DBEdit20->SetEnabled(true);
    DBEdit20->SetReadOnly(false);
    b_Empresa->SetEnabled(true);
  }
  // Has to follow AtivaDesativaControle, which sets the place field by its own rule and would undo
  // the lock made here.
  Define_Local_Cobranca();
  // A conversion title cannot change origin at all. For other titles just the "O" button is
  // closed, so a user cannot turn them into a conversion.
  if (origem == "O") RG_Origem->SetEnabled(false);
  else HabilitaOrigem("O", false);
  if (Editando()) HabilitaOrigem("L", false);
  // A payroll title is shown for reading, whatever the earlier rules opened. The note for
  // electronic payment is the exception and stays writable.
  if (origem == "L") {
    for (TControl *c : std::initializer_list<TControl *>{
             DBEdit1, DBEdit2, b_Fornecedor, DBEdit13, B_Local, DBEdit15, B_Especie, DBEdit18, B_Contrato, DBEdit20,
             b_Empresa, DBEdit4, b_indice, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
             DBEdit14, dbEdtTaxaBoleto, DBEdit11, DBEdit10, b_Banco, dbdtDocumento, b_Matricula, DBDateEdit1,
             DBDateEdit2, DBDateEdit3, DBDateEdit4, DBComboBox1, ZoruzoDBCalcEdit4, RG_Origem})
      c->SetEnabled(false);
    edmObservacao->SetReadOnly(true);
    edmObservacaoPagEletronico->SetReadOnly(false);
  }
  // May put the record into edit state and clear its closing fields, so it stands after the
  // Editando test for the "L" button, which would otherwise see the changed state.
  Exibe_Fechamento_Cambio();
  HabilitaOrigem("A", false);
  if (origem == "A") {
    RG_Origem->SetEnabled(false);
    DBEdit2->SetEnabled(false);
    b_Fornecedor->SetEnabled(false);
    b_parcela->SetEnabled(false);
  }
  // A closed entry note, or a title tied to an entry tax record, locks header and pages entirely.
  // In the tax case alone both notes are released again afterwards.
  if (v_nota_entrada_fechado || !t->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull()) {
    HabilitaControles(Panel_Cabecalho, false);
    HabilitaControles(PageControl1, false);
    b_parcela->SetEnabled(false);
    if (!v_nota_entrada_fechado) {
      edmObservacao->SetEnabled(true);
      edmObservacaoPagEletronico->SetEnabled(true);
    }
  }
  // Here the lock covers the header and the first page, not all the pages, so the cost
  // distribution can still be worked on by whoever holds the right to it.
  if (nota_fechada_na_lista) {
    HabilitaControles(Panel_Cabecalho, false);
    HabilitaControles(TabSheet1, false);
    b_parcela->SetEnabled(false);
    for (TSpeedButton *b : {b_adiciona, b_modifica, b_exclui}) b->SetEnabled(AtivaOuDesativa || altera_distribuicao);
  }
  if (origem == "T") {
    B_Novo->SetVisible(false);
    B_Novo->SetEnabled(false);
    Novo1->SetVisible(false);
    Novo1->SetEnabled(false);
  }
  // Company and supplier are closed for an entry-note title. Standing this late, the rule also
  // overrides the release of the company for a new title a few lines up.
  if (origem == "M") {
    DBEdit20->SetEnabled(false);
    b_Empresa->SetEnabled(false);
    DBEdit2->SetEnabled(false);
    b_Fornecedor->SetEnabled(false);
  }
  // SetEnabled does not touch the colours used here, so they are brought into line in one pass. A
  // rule that enables or disables one of these fields belongs above this loop.
  for (TControl *c : std::initializer_list<TControl *>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2,
                                                             DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
  habilita_origem_previsao();
  AbreConversao();
  AbreTitulosAdiantamento();
  // Runs after the locks above, so the list's answer about the issue date wins over them, for
  // instance over the lock of a payroll title.
  Habilita_Data_Emissao();
  Exibe_Ordem_Venda();
}

// ---- save, close, new ---------------------------------------------------------------------

void NaTransacaoDaDevolucao(TF_DetailGridComum &Form, const std::function<void()> &Acao) {
  // Runs a save inside the transaction that the return wizard already holds. Outside that flow, or
  // with no transaction open, the action runs directly and the form handles its own transaction.
  TDatabase *db = DataModule_Library->Database1;
  if (!F_Titulo_Pagar || F_Titulo_Pagar->utiliza_devolucao != 1 || !db->InTransaction()) return Acao();
  // Holds a reference to the form's flag and a copy of its value, so the destructor puts the flag
  // back both on a normal return and when the action throws.
  struct Restaura {
    bool &confirma, antes;
    ~Restaura() { confirma = antes; }
  } restaura{Form.ConfirmaTransacao, Form.ConfirmaTransacao};
  // Keeps the form from committing, which would end the wizard's transaction before its other
  // steps are finished.
  Form.ConfirmaTransacao = false;
  db->Savepoint("TITULO_PAGAR");
  try {
    Acao();
  } catch (...) {
    // Undoes just this save; what the wizard wrote before the savepoint remains. Rolling back
    // leaves the savepoint itself in place, so it is released as well before the error goes on.
    db->RollbackToSavepoint("TITULO_PAGAR");
    db->ReleaseSavepoint("TITULO_PAGAR");
    throw;
  }
  db->ReleaseSavepoint("TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::Grava() {
  NaTransacaoDaDevolucao(*this, [this] { TF_DetailGrid2::Grava(); });
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TComponent *Sender) {
  // Runs before the checks, so that they judge the values the exit handlers leave behind and not
  // those from before.
  ExecutaOnExit();
  TQuery *t = Lista->Q_TituloPagar;
  // The text is trimmed, so a number made of spaces counts as empty. Each failed check returns
  // with nothing saved and the window still open.
  if (t->FieldByName("NUMERO_TITULO")->AsString().trimmed().isEmpty()) {
    MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, {mbOK});
    return;
  }
  if (t->FieldByName("CODIGO_ESPECIE")->AsString().trimmed().isEmpty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError, {mbOK});
    return;
  }
  if (t->FieldByName("DATA_VENCIMENTO")->IsNull()) {
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, {mbOK});
    if (DBDateEdit3->CanFocus()) DBDateEdit3->SetFocus();
    return;
  }
  // The save needs a record in edit or insert state; a title that was only being viewed is put
  // into edit first.
  if (t->State() == dsBrowse) t->Edit();
  // In the return flow a save also ends the window. If Grava throws, Close is not reached and the
  // user can correct the title.
  if (Lista->utiliza_devolucao == 1) {
    Grava();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The shortest due term of the company, or of the title's commitments when they give one.
bool TF_Titulo_Pagar_Detalhe::PrazoMinimoAtendido() {
  TQuery *t = MainTable;
  // Without both dates there is no term to measure, so the check passes; B_GravaClick asks for the
  // due date separately.
  if (t->FieldByName("DATA_VENCIMENTO")->IsNull() || t->FieldByName("DATA_EMISSAO")->IsNull()) return true;
  const QVariant parametro = RetornaCampo("KOVRA_FIN.PARAMETROS", "DIAS_MINIMO_VENCIMENTO", "CODIGO_EMPRESA", {},
                                          t->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
  // A company without the parameter gives a null value, which becomes 0 and switches the check off
  // below.
  int minimo = parametro.toInt();
  const int dias = int(t->FieldByName("DATA_EMISSAO")->AsDateTime().date().daysTo(
      t->FieldByName("DATA_VENCIMENTO")->AsDateTime().date()));
  // The commitments are consulted only when the title has changed. NVL turns "no term given" into
  // -1, which keeps the company's value; 0 or more replaces it. With a company term of 5 and
  // commitments of 10 and 15, the minimum becomes 10, so a title due 7 days after issue is
  // stopped, though 5 alone would let it pass.
  if (DadosAlterados()) {
    auto empenho = NovaConsulta(
      "SELECT NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C, KOVRA_FIN.PARAMETROS_EMPENHO E,\n"
      "  KOVRA_FIN.PARAMETROS P, KOVRA_FIN.TITULO_PAGAR T\n"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :T AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
      "   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ID_PARAMETRO = E.ID_PARAMETRO AND C.CODIGO_EMPENHO = E.CODIGO_EMPENHO",
      {{"T", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
    empenho->Open();
    if (empenho->Fields(0)->AsInteger() >= 0) minimo = empenho->Fields(0)->AsInteger();
  }
  if (minimo <= 0 || dias >= minimo || VerificaRegistroAlterado(t)) return true;
  // A title that resulted from a conversion is exempt from the minimum term. The query stands
  // last, so it costs a database call only when the title would otherwise be refused.
  if (ExisteLinha("SELECT 1 FROM KOVRA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = :T",
                  {{"T", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}}))
    return true;
  MessageDlg("O prazo de vencimento deve ser maior que " + QString::number(minimo) + " dias!", mtInformation, {mbOK});
  PageControl1->SetActivePage(TabSheet1);
  if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  return false;
}

// The order counts: the question about saving comes first, then the checks of the distribution and
// the term, then the refresh of the list, and finally the reset of the controls. Each step before
// the refresh may stop the closing with caNone, leaving list and controls as they are.
void TF_Titulo_Pagar_Detalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TQuery *t = MainTable;
  if (Lista->utiliza_devolucao == 1) {
    // the wizard owns the transaction: what is not saved is dropped or stored in it
    if (t && DadosAlterados() &&
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo}) == mrYes)
      NaTransacaoDaDevolucao(*this, [t] {
        t->Post();
        t->ApplyUpdates();
      });
  } else if (t && !NO_Update && DadosAlterados()) {
    const int r = MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel});
    // Cancel keeps the window open, "Yes" saves and "No" discards and notes the fact in
    // nao_gravou. If Grava throws, the rest of the closing does not run.
    if (r == mrCancel) {
      Action = caNone;
      return;
    }
    if (r == mrYes) Grava();
    else {
      Cancela();
      nao_gravou = true;
    }
  }
  // Verifica_Rateio objects by raising EAbort, which is turned here into a refusal to close. Other
  // exceptions pass through to the caller.
  if (AtivaOuDesativa && t && !NotaEntradaAberta()) {
    try {
      Verifica_Rateio();
    } catch (const EAbort &) {
      Action = caNone;
      return;
    }
  }
  if (AtivaOuDesativa && t && Lista->utiliza_devolucao != 1 && !PrazoMinimoAtendido()) {
    Action = caNone;
    return;
  }
  // the list shows the new instalments (after the term check, which is about the title itself)
  if (AtivaOuDesativa && gerou_parcela == 1) {
    Lista->Q_TituloPagar->Close();
    Lista->Q_TituloPagar->ParamByName("chave")->SetAsFloat(0);
    Lista->Combo_Empresa->SetKeyValue(0);
    Lista->CheckBox1->SetChecked(true);
    Lista->CheckBox2->SetChecked(false);
    Lista->CheckBox3->SetChecked(false);
    Lista->ComboBox1->SetItemIndex(0);
    Lista->ComboBox2->SetItemIndex(0);
    Lista->Word_Search->SetText({});
    Lista->B_PesquisaClick(Lista->B_Pesquisa);
  }
  // Opens the controls again because several show rules only close them, the payroll block for
  // example. If the form is shown again, a title would otherwise inherit the locks of the one
  // before. DBDateEdit1 is not in the list: Habilita_Data_Emissao sets it on each show.
  for (TControl *c : std::initializer_list<TControl *>{
           DBEdit1, DBEdit2, b_Fornecedor, DBEdit13, B_Local, DBEdit15, B_Especie, DBEdit18, B_Contrato, DBEdit20,
           b_Empresa, DBEdit4, b_indice, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
           DBEdit14, dbEdtTaxaBoleto, DBEdit11, DBEdit10, b_Banco, dbdtDocumento, b_Matricula, DBDateEdit2,
           DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1, ZoruzoDBCalcEdit4,
           RG_Origem})
    c->SetEnabled(true);
  // Drops an edit still pending, such as one declined in the return flow or the edit state that
  // Gravar leaves behind, so the list gets its dataset back out of edit.
  if (t && (t->State() == dsEdit || t->State() == dsInsert)) t->Cancel();
  RemoveAnexosAbertos();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TComponent *Sender) {
  // The current title is completed and checked before a new one begins. If Verifica_Rateio aborts,
  // the lines below do not run and the user stays on the current title.
  GeraCustoTituloPagar();
  Verifica_Rateio();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->SetEnabled(true);
  if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
  // Released after the base handler, since a new title needs its company even where replication
  // had locked the field.
  DBEdit20->SetEnabled(true);
  DBEdit20->SetReadOnly(false);
  DBEdit20->SetColor(clWindow);
  b_Empresa->SetEnabled(true);
  for (TControl *c : std::initializer_list<TControl *>{ZoruzoDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                             edmObservacaoPagEletronico})
    c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TComponent *) {
  // The cost lines are rebuilt when their page is opened, so changes made to the title on other
  // pages are reflected there.
  if (PageControl1->ActivePage() == TabSheet2) GeraCustoTituloPagar();
  if (PageControl1->ActivePage() == TabSheet4) {
    AbreModalidades();
    AtualizaValorCarteira();
  }
  if (PageControl1->ActivePage() == TabSheet3) {
    TQuery *t = MainTable;
    const QString indice = t->FieldByName("CODIGO_INDICE")->AsString();
    // Compared with the configuration read at the show. A foreign title gets the panels for its
    // currency and that currency's symbol as caption.
    const bool estrangeira = indice != Configuracao.value("MOEDA_NACIONAL").toString();
    Exibe_Paineis_Moeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(Retorna_Cifra_Moeda(t->FieldByName("CODIGO_INDICE")->AsFloat()));
    // nothing open, nothing to quote (the record stays unchanged, or its close would ask to save)
    DBText35->SetVisible(t->FieldByName("VALOR_ABERTO")->AsFloat() != 0);
  }
  if (PageControl1->ActivePage() != tbFavorecido) return;
  const QString tipo = MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->AsString();
  // Any type other than "J", an empty one included, is labelled CPF.
  lblCNPJ->SetCaption(tipo == "J" ? "CNPJ" : "CPF");
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TComponent *) {
  TQuery *t = MainTable;
  if (t->FieldByName("VALOR")->IsNull()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    return;
  }
  // An open title is saved before instalments are generated, so the wizard works from stored data.
  // In the return flow Gravar writes without a commit and leaves the transaction to its owner;
  // otherwise the normal save runs.
  if (AtivaOuDesativa && t->FieldByName("DATA_BAIXA")->IsNull() && Editando()) {
    if (Lista->utiliza_devolucao == 1) Gravar(t);
    else Grava();
  }
  GeraCustoTituloPagar();
  F_Parcelas->Edit1->SetText("1");
  F_Parcelas->Label7->SetCaption(FormatFloat("##,###,##0.00", t->FieldByName("VALOR")->AsFloat()));
  F_Parcelas->cxDateEdit1->SetDate(t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date());
  F_Parcelas->ZoruzoRadioGroup1->SetItemIndex(2);
  F_Parcelas->ShowModal();
  // The instalment form reports the key of the title to go on with, and 0 means there is none, so
  // the current title is reloaded. With 0 reported and 1234 on screen, 1234 is opened again; with
  // 1300 reported, 1300 is.
  double chave = F_Parcelas->v_new_sequencial;
  if (chave == 0) chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  Lista->AbreTitulo(0, chave);
  // The reload leaves the dataset out of edit state, so it is put back for the user to go on
  // working.
  Lista->Q_TituloPagar->Edit();
  AbreCusto();
  PageControl1->SetActivePage(TabSheet1);
  if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  // Tells FormClose to refresh the list. It is set even when the instalment window was closed
  // without a new key.
  gerou_parcela = 1;
}
