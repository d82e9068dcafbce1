// The payment-modality screen's frame: the bank tabs built from their table, the show
// sequence, the paying-bank entry, the saves, the supplier's bank data and the PIX keys.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <Dialogs.h>
#include <DBTimeEdit.h>

#include "C_PesquisaGlobal.h"
#include "U_Banco.h"
#include "U_KOVRA.h"
#include "U_KOVRA_Consultas.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade_Dados.h"

// Records how a payable title is paid, in the Q_Titulo_Modalidade row that the owner form Detalhe
// holds. The constructor builds the tabs once and hidden; the paying bank, and for bank 237 also
// leiaute_pagfor, picks the one that MostraTabBanco shows. Leaving the bank edit and FormShow both
// go through that method and on to AjustaLayoutModalidade. Exits and lookups write straight into
// the row, which is why so many of them ask Editando first. FormShow ends with a snapshot, so
// whatever it fills in has to come before that call.
TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

// Substring test rather than a search for a list item: with Lista "45" the forms "45", "4" and "5"
// all match, while "47" does not. The empty check is needed because every string contains the
// empty one, so a row without a launch form would match any list.
bool FormaNaLista(const QString &Forma, const QString &Lista) {
  return !Forma.isEmpty() && Lista.contains(Forma);
}

namespace {

// The GPS payment codes by the identifier they carry (DEBCAD, reference, CNPJ, CEI, NIT, NB,
// collection title).
const struct {
  // The digit is both the key into IdentificadoresGps and the document type that PesquisaGps takes
  // from the lookup's third column into TIPO_DOCUMENTO.
  const char *tipo;
  // FormCreate splits this at single blanks and puts each code unquoted into a SELECT. A doubled
  // or trailing blank would add an empty code and break the statement, while a list continued on a
  // second literal needs its blank at the join.
  const char *codigos;
} CodigosGps[] = {
    {"1", "1201 3204 4006 6440"},
    {"2", "6009 6106 6203 6300 8001 8109 8133 8141 8150 8168 8176 8206 8257"},
    {"3", "2003 2011 2020 2100 2119 2305 2402 2437 2445 2500 2607 2615 2631 2640 2909 2917 3000 4103 4316 5037 5045 "
          "5053 5061 5088 5096 5100 5118 5126 5134 6408"},
    {"6", "2208 2216 2321 2429 2658 2682 2704 2712 2801 2810 3107 6432"},
    {"7", "1007 1104 1120 1147 1406 1457 1503 1554 1600 1651 1708 6467"},
    {"8", "6459 9008 9016"},
    {"9", "4200 4308"},
};
// The codes whose title names the identifier as the INSS writes it; the others read by type.
const std::map<QString, const char *> DescricoesGps = {
    {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
    {"1201", "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)"},
    {"2100", "Empresas em Geral CNPJ"},
    {"2208", "Empresas em Geral CEI"},
    {"4200", "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)"},
    {"6009", "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"},
    {"9008", "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"}};
// Read with at(), which throws for a missing key. A new type in CodigosGps therefore needs its
// entry here, unless each of its codes has a title of its own in DescricoesGps.
const std::map<QString, const char *> IdentificadoresGps = {{"1", "DEBCAD"}, {"2", "Referência"}, {"3", "CNPJ"},
                                                            {"6", "CEI"},    {"7", "NIT/PIS/PASEP"}, {"8", "NB"},
                                                            {"9", "Número do Título de Cobrança"}};

// The codes are text and keep their leading zeros, since the SQL built from them puts both columns
// between quotes. A name containing an apostrophe would end its literal early.
const char *const Filiais[][2] = {{"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
                                  {"006", "RECIFE"},         {"007", "SALVADOR"},       {"008", "BRASILIA"},
                                  {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},       {"011", "PORTO ALEGRE"},
                                  {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};

// Callers ask the lookup dialog for column 2, so the bank code has to stay second in the select
// list.
const QString SqlBancos = "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO\n"
                          " WHERE UPPER(NOME) LIKE UPPER(:WordSearch)";

// The shared lookup dialog on a statement: the chosen row's column, null when cancelled.
QVariant Pesquisa(const QString &Sql, int Coluna, bool PorPalavras) {
  // The one dialog serves every lookup, so its statement, result column and word-search flag are
  // all set again here; a setting left out would carry over from the previous caller.
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(Sql);
  F_PesquisaGlobal->ResultField = Coluna;
  F_PesquisaGlobal->WordSearch = PorPalavras;
  // Starts null and is filled by the dialog, which is why callers test isNull before they touch
  // the row.
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  return escolhido;
}

// Items and values pair up by position, so both lists need the same length and order: with {"DOC",
// "TED"} and {"700", "018"}, clicking TED stores 018. The buttons and values are set before the
// data source, so the group already has its choices when it is bound.
TDBRadioGroup *CriaGrupo(TForm *form, TWinControl *pai, const QString &nome, const QString &titulo,
                         TDataSource *fonte, const QString &campo, const QStringList &itens,
                         const QStringList &valores, int x, int y, int w, int h, int colunas = 1) {
  auto *g = CreateControl<TDBRadioGroup>(form, pai, nome);
  g->SetCaption(titulo);
  for (const QString &i : itens) g->Items()->Add(i);
  g->SetValues(valores);
  g->SetColumns(colunas);
  g->SetDataSource(fonte);
  g->SetDataField(campo);
  g->SetBounds(x, y, w, h);
  return g;
}

}  // namespace

// AOwner has to be a TF_Titulo_Pagar_Detalhe: the cast is unchecked, and the screen reaches its
// dataset through Detalhe. The order of the body matters as well, because CriaBanco puts its tabs
// on PageControl1 and binds combos to the list sources, so those must exist before the loop over
// AbasBancos.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Detalhe(static_cast<TF_Titulo_Pagar_Detalhe *>(AOwner)) {
  SetName("F_Titulo_Pagar_Detalhe_Modalidade");
  SetCaption("Modalidade de Pagamento");
  SetBounds(0, 0, 900, 790);
  B_AtualizaCadForn = CriaBotao(this, ToolBar1, "B_AtualizaCadForn", "&Atualizar Fornecedor",
                                "Atualizar dados de conta corrente no cadastro do fornecedor", FamiliaAntiga);
  B_Leitor = CriaBotao(this, ToolBar1, "B_Leitor", "&Leitor", "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)",
                       FamiliaAntiga);
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;

  Panel_Banco = CreateControl<TPanel>(this, this, "Panel_Banco");
  Panel_Banco->SetAlign(alTop);
  Panel_Banco->SetHeight(36);
  CriaRotulo(this, Panel_Banco, "Label_Banco", "Banco", 8, 10, 40);
  DBEdit2 = CriaEditDados(this, Panel_Banco, "DBEdit2", ds, "CODIGO_BANCO_MODALIDADE", 52, 7, 60);
  SpeedButton6 = CriaBotaoPesquisa(this, Panel_Banco, "SpeedButton6", 114, 7);
  SpeedButton6->SetHint("Pesquisa Banco");
  SpeedButton7 = CriaBotaoPesquisa(this, Panel_Banco, "SpeedButton7", 138, 7);
  SpeedButton7->SetCaption("+");
  SpeedButton7->SetHint("Cadastrar Bancos");
  DBText_BancoModalidade = CriaTextoDados(this, Panel_Banco, "DBText_BancoModalidade", ds, "BANCO_MODALIDADE", 168, 10, 400);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);

  Q_EmpresaLocal = ConsultaNomeada(this, "Q_EmpresaLocal",
                                   "select cgc, razao_social, tipo_pessoa from kovra_fis.empresa where codigo_empresa = :codigo_empresa");
  // Fills the two members passed by reference and names the source after the query:
  // Q_FinalidadeTedPagto gives DS_FinalidadeTedPagto. The queries stay closed here; MostraTabBanco
  // sets codigo_banco and opens them for the banks that use these lists.
  auto lista = [this](TQuery *&q, TDataSource *&d, const QString &nome, const QString &sql) {
    q = ConsultaNomeada(this, nome, sql);
    d = new TDataSource(this);
    d->SetName("DS_" + nome.mid(2));
    d->SetDataSet(q);
  };
  lista(Q_ModalidadePagFor, DS_ModalidadePagFor, "Q_ModalidadePagFor",
        "select modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao\n"
        "  from kovra_fin.v_descricao_modalidade_pagto where codigo_banco = :codigo_banco order by descricao_modalidade");
  lista(Q_FinalidadeDocPagto, DS_FinalidadeDocPagto, "Q_FinalidadeDocPagto",
        "select finalidade_doc, descricao_finalidade_doc, codigo_banco from kovra_fin.v_finalidade_doc_pagto"
        " where codigo_banco = :codigo_banco");
  lista(Q_CompTipoServicoPagto, DS_CompTipoServicoPagto, "Q_CompTipoServicoPagto",
        "select comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco from kovra_fin.v_comp_tipo_servico_pagto"
        " where codigo_banco = :codigo_banco");
  lista(Q_FinalidadeTedPagto, DS_FinalidadeTedPagto, "Q_FinalidadeTedPagto",
        "select finalidade_ted, descricao_finalidade_ted, codigo_banco from kovra_fin.v_finalidade_ted_pagto"
        " where codigo_banco = :codigo_banco");

  // An in-memory table, one row per piece of a slip's bar code, with the caption to show, the
  // value and the name of the field it belongs to. No statement stands behind it, so its columns
  // have to be defined here.
  Q_Grid = new TMemDataSet(this);
  Q_Grid->SetName("Q_Grid");
  Q_Grid->FieldDefs().Add("DESCRICAO_CAMPO", ftString, 60);
  Q_Grid->FieldDefs().Add("VALOR_CAMPO", ftString, 100);
  Q_Grid->FieldDefs().Add("NOME_CAMPO", ftString, 30);
  DS_Grid = new TDataSource(this);
  DS_Grid->SetName("DS_Grid");
  DS_Grid->SetDataSet(Q_Grid);
  // the clerk corrects the values cut out, adds no field
  Q_Grid->BeforeInsert = [](TDataSet *) { Abort(); };
  // Hooked on both sides of a move, so the row being left and the row arrived at both go through
  // SetaValorCampoBoleto.
  Q_Grid->BeforeScroll = [this](TDataSet *) { SetaValorCampoBoleto(false); };
  Q_Grid->AfterScroll = [this](TDataSet *) { SetaValorCampoBoleto(false); };
  ComPortLeitor = new TComPort(this);
  ComPortLeitor->SetName("ComPortLeitor");
  ComPortLeitor->SetPort("COM2");
  ComPortLeitor->SetBaudRate(br9600);
  ComPortLeitor->SetDataBits(dbEight);
  ComPortLeitor->SetStopBits(sbOneStopBit);
  ComPortLeitor->Parity().Bits = prNone;
  ComPortLeitor->FlowControl().OutCTSFlow = true;
  ComPortLeitor->FlowControl().OutDSRFlow = false;
  ComPortLeitor->FlowControl().ControlDTR = dtrDisable;
  ComPortLeitor->FlowControl().ControlRTS = rtsHandshake;
  ComDataPacketLeitor = new TComDataPacket(this);
  ComDataPacketLeitor->SetName("ComDataPacketLeitor");
  ComDataPacketLeitor->SetComPort(ComPortLeitor);
  // A packet is complete once CR and LF have arrived, so the reader has to send that ending for
  // OnPacket to run.
  ComDataPacketLeitor->SetStopString("\r\n");
  ComDataPacketLeitor->OnPacket = [this](TComponent *s, const QString &p) { ComDataPacketLeitorPacket(s, p); };
  Q_ParametroPerifericos = ConsultaNomeada(this, "Q_ParametroPerifericos",
                                           "select * from kovra_pcp.parametro_balanca\n"
                                           " where codigo_empresa = :codigo_empresa and estacao = :estacao");

  Bancos.reserve(std::size(AbasBancos));  // the handlers hold on to their tab's entry
  for (int i = 0; i < int(std::size(AbasBancos)); ++i) CriaBanco(i);

  // The handlers are attached once the tabs exist, so that building the pages cannot set off
  // PageControl1Change and lay out a half-built screen.
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  DBEdit2->OnKeyDown = [this](TComponent *, int &k, TShiftState) {
    // 114 is the virtual key code of F3, which opens the lookup beside the focused edit throughout
    // this screen.
    if (k == 114) SpeedButton6->Click();
  };
  SpeedButton6->OnClick = [this](TComponent *s) { SpeedButton6Click(s); };
  SpeedButton7->OnClick = [this](TComponent *s) { SpeedButton7Click(s); };
  B_AtualizaCadForn->OnClick = [this](TComponent *s) { B_AtualizaCadFornClick(s); };
  B_Leitor->OnClick = [this](TComponent *s) { B_LeitorClick(s); };
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
  // The global is cleared only if it still points here, so destroying one instance does not lose
  // the pointer to another.
  if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// Every read and write of the modality row by name goes through here. The names are plain strings,
// so a misspelt one shows up when the line runs, not when it is built.
TField *TF_Titulo_Pagar_Detalhe_Modalidade::Campo(const char *Nome) const {
  return Detalhe->Q_Titulo_Modalidade->FieldByName(Nome);
}
bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const { return Detalhe->Q_Titulo_Modalidade->State() == dsInsert; }
// Asked before writing to a field: exits also fire while the row is merely being browsed, and a
// dataset refuses an assignment outside edit or insert.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const {
  const TDataSetState s = Detalhe->Q_Titulo_Modalidade->State();
  return s == dsEdit || s == dsInsert;
}
// A payee is a natural person unless the clerk, the supplier or the favoured party said
// otherwise: a chosen type is never overwritten.
void TF_Titulo_Pagar_Detalhe_Modalidade::PessoaFisicaPadrao() {
  // Applies to a new row alone; a stored row whose type is empty is left as it is.
  if (Inserindo() && Campo("TIPO_PESSOA_FAVORECIDO")->AsString().isEmpty()) Campo("TIPO_PESSOA_FAVORECIDO")->SetAsString("F");
}

// Writes null to the named fields without testing the dataset's state, so the caller has to know
// that the row can be written.
void TF_Titulo_Pagar_Detalhe_Modalidade::Limpa(std::initializer_list<const char *> Campos) {
  for (const char *c : Campos) Campo(c)->Clear();
}

// Bank 237 has two entries, told apart by leiaute_pagfor: "CNAB 240" finds the one flagged
// Cnab240, any other text finds the PAGFOR one. That member must therefore be up to date before
// the call. Other banks match on the number alone, and a bank without a tab gives null, which
// callers have to expect.
TTelaBanco *TF_Titulo_Pagar_Detalhe_Modalidade::TelaDoBanco(int Banco) {
  for (TTelaBanco &t : Bancos)
    if (t.Banco == Banco && (Banco != 237 || t.Cnab240 == (leiaute_pagfor == "CNAB 240"))) return &t;
  return nullptr;
}
TTelaBanco *TF_Titulo_Pagar_Detalhe_Modalidade::TelaDaAba(TTabSheet *Aba) {
  for (TTelaBanco &t : Bancos)
    if (t.Aba == Aba) return &t;
  return nullptr;
}
bool TF_Titulo_Pagar_Detalhe_Modalidade::TabVisivel(TTabSheet *Aba) const { return Aba && Aba->TabVisible(); }

// ---- building the tabs ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBanco(int Indice) {
  // The header with launch form, value and payee is the same for every bank. Below it, Bradesco's
  // PAGFOR layout and HSBC get hand-built pages and leave the method early, while the others get
  // the sub-tabs listed in their AbasBancos entry.
  const TAbaBanco &a = AbasBancos[Indice];
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  // The reserve in the constructor keeps this from moving earlier entries. Handlers built further
  // on capture pointers and references to t, so adding entries beyond that reserve later would
  // leave them pointing at freed memory.
  Bancos.emplace_back();
  TTelaBanco &t = Bancos.back();
  t.Banco = a.banco;
  t.Cnab240 = a.cnab240;
  t.Sufixo = a.sufixo;
  t.Aba = CriaAba(this, PageControl1, a.aba, a.titulo);
  // Hidden until MostraTabBanco chooses the paying bank's tab.
  t.Aba->SetTabVisible(false);
  // The form owns all these components and their names have to be unique within it, so the bank's
  // suffix is appended. Some are found again by such a name, as ckb_Banrisul_tipo_chave_pixClick
  // does, so a change of suffix has to be followed there.
  const QString suf = a.sufixo;
  auto *topo = CreateControl<TPanel>(this, t.Aba, "pnlTopo" + QString(a.aba));
  topo->SetAlign(alTop);
  topo->SetHeight(118);
  CriaRotulo(this, topo, "lblForma" + QString(a.aba), a.banco == 237 && !a.cnab240 ? "Modalidade" : "Forma de Lançamento",
             8, 8, 140);
  // The two kinds of combo write different fields: the lookup stores the code in
  // MODALIDADE_PAGAMENTO, taken from the bank's own list, while the plain combo stores the chosen
  // caption in DESCRICAO_MODALIDADE and leaves the rest to its OnChange.
  if (a.lookup) {
    t.FormaLookup = CreateControl<TDBLookupComboBox>(this, topo, a.combo);
    t.FormaLookup->SetDataSource(ds);
    t.FormaLookup->SetDataField("MODALIDADE_PAGAMENTO");
    t.FormaLookup->SetListSource(DS_ModalidadePagFor);
    t.FormaLookup->SetKeyField("MODALIDADE_PAGAMENTO");
    t.FormaLookup->SetListField("DESCRICAO_MODALIDADE");
    t.FormaLookup->SetBounds(150, 5, 410, 22);
    t.FormaLookup->OnClick = [this, i = Indice](TComponent *) { FormaLookupChange(Bancos[size_t(i)]); };
  } else {
    t.Forma = CreateControl<TDBComboBox>(this, topo, a.combo);
    t.Forma->SetDataSource(ds);
    t.Forma->SetDataField("DESCRICAO_MODALIDADE");
    t.Forma->SetStyle(a.editavel ? csDropDown : csDropDownList);
    // The table ends at an entry with a null caption, and a bank may have no table at all.
    for (const TFormaLancamento *f = a.formas; f && f->caption; ++f) t.Forma->Items()->Add(f->caption);
    t.Forma->SetBounds(150, 5, 410, 22);
    if (a.banco == 237 && !a.cnab240) DBComboBox1 = t.Forma;
    if (a.banco == 399) DBComboBox2 = t.Forma;
    // Bradesco's PAGFOR combo and HSBC's have change handlers of their own; the remaining banks
    // share FormaLancamentoChange. The entry is found again by index when the event fires.
    t.Forma->OnChange = [this, i = Indice](TComponent *s) {
      TTelaBanco &tela = Bancos[size_t(i)];
      if (tela.Forma == DBComboBox1) DBComboBox1Change(s);
      else if (tela.Forma == DBComboBox2) DBComboBox2Change(s);
      else FormaLancamentoChange(tela);
    };
    if (a.editavel) {
      // chosen with the mouse only
      t.Forma->OnKeyPress = [](TComponent *, QChar &k) { k = QChar(); };
      t.Forma->OnKeyDown = [](TComponent *, int &k, TShiftState) { k = 0; };
    }
  }
  CriaRotulo(this, topo, "lblValor" + suf, "Valor", 580, 8, 40);
  t.Valor = CriaEditDados(this, topo, QString(a.valor), ds, "VALOR", 622, 5, 110);
  t.pnlFavorecido = CreateControl<TPanel>(this, topo, a.pnlFavorecido);
  t.pnlFavorecido->SetBounds(4, 32, 560, 82);
  CriaRotulo(this, t.pnlFavorecido, "lblFavorecido" + suf, "Favorecido", 4, 6, 80);
  TDBEdit *favorecido = CriaEditDados(this, t.pnlFavorecido, a.favorecido, ds, "RAZAO_SOCIAL_FAVORECIDO", 90, 3, 420);
  favorecido->SetCharCase(ecUpperCase);
  if (a.pessoaAoNomear)
    favorecido->OnExit = [this](TComponent *) {
      // The default person type waits until a payee has been named, so passing through an empty
      // edit writes nothing.
      if (Editando() && !Campo("RAZAO_SOCIAL_FAVORECIDO")->AsString().isEmpty()) PessoaFisicaPadrao();
    };
  t.pnlDadosFavorecido = CreateControl<TPanel>(this, t.pnlFavorecido, a.pnlDadosFavorecido);
  t.pnlDadosFavorecido->SetBounds(0, 30, 550, 48);
  CriaRotulo(this, t.pnlDadosFavorecido, "lblCnpjCpf" + suf, "CNPJ/CPF", 4, 14, 80);
  CriaEditDados(this, t.pnlDadosFavorecido, "dbeCnpjCpf" + suf, ds, "CNPJ_CPF_FAVORECIDO", 90, 11, 160);
  CriaGrupo(this, t.pnlDadosFavorecido, "rgTipoPessoa" + suf, "", ds, "TIPO_PESSOA_FAVORECIDO", {"Física ", "Jurídica"},
            {"F", "J"}, 270, 0, 220, 44, 2);

  if (a.banco == 237 && !a.cnab240) return CriaPagfor(t);
  if (a.banco == 399) return CriaHsbc(t);
  t.Paginas = CreateControl<TPageControl>(this, t.Aba, "pgc" + QString(a.aba));
  t.Paginas->SetAlign(alClient);
  // The list ends at an entry with a null name. Unlike formas, the pointer itself is not tested,
  // so a bank that gets this far needs a table, even an empty one.
  for (const TSubAbaDef *s = a.subabas; s->nome; ++s) {
    TTabSheet *sub = CriaAba(this, t.Paginas, s->nome, s->titulo);
    // Keyed by type, so a bank has at most one sub-tab of each kind; a second of the same kind
    // would replace the first in this map.
    t.SubAbas[s->tipo] = sub;
    CriaSubAba(t, s->tipo, sub, suf);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaSubAba(TTelaBanco &t, TSubAba Tipo, TTabSheet *aba, const QString &suf) {
  // y is the running height: every row or group placed moves it on, so the order of the statements
  // is the order on the screen. t has to be the entry inside Bancos, not a copy, because the
  // handlers below keep its address.
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  const TNomesBanco &n = NomesDoBanco(t.Banco, t.Cnab240);
  int y = 8;
  const int xEdit = Tipo == saTributo ? 340 : 212;  // the tributes' captions are long
  // Places a caption and an edit and moves y down 28 pixels, so a caller that wants something
  // beside the new edit has to use y - 28.
  auto linha = [&](const QString &nome, const QString &rotulo, const char *campo, int w = 160) {
    CriaRotulo(this, aba, "lbl" + nome, rotulo, 8, y + 3, xEdit - 12);
    TDBEdit *e = CriaEditDados(this, aba, nome, ds, campo, xEdit, y, w);
    y += 28;
    return e;
  };
  switch (Tipo) {
    case saCredito: {
      CriaRotulo(this, aba, "lblBancoForn" + suf, "Banco do Fornecedor", 8, y + 3, 200);
      t.BancoCredito = CriaEditDados(this, aba, n.bancoCredito, ds, "CODIGO_BANCO_FORNECEDOR", 212, y, 60);
      t.PesquisaCredito = CriaBotaoPesquisa(this, aba, n.pesquisaCredito, 274, y);
      CriaTextoDados(this, aba, "dbtBancoCredito" + suf, ds, "BANCO_CREDITO", 300, y + 3, 380);
      y += 28;
      t.ContaFornecedor[0] = linha("dbAgForn" + suf, "Agência do Fornecedor", "CODIGO_AGENCIA_FORNECEDOR", 80);
      t.ContaFornecedor[1] = linha("dbDigAgForn" + suf, "Dígito", "DIGITO_AGENCIA_FORNECEDOR", 30);
      t.ContaFornecedor[2] = linha("dbCcForn" + suf, "Conta Corrente Fornecedor", "CONTA_CORRENTE_FORNECEDOR", 140);
      t.ContaFornecedor[3] = linha("dbDigCcForn" + suf, "Dígito", "DIGITO_CONTA_FORNECEDOR", 30);
      CriaGrupo(this, aba, "rgTipoConta" + suf, "Tipo da Conta", ds, "TIPO_CONTA", {"Conta Corrente", "Poupança"},
                {"1", "2"}, 8, y, 300, 44, 2);
      // Banrisul and Safra put the clearing house beside the account type, so y must not move yet.
      // After five rows from 8 it stands at 148: both groups sit there and y then goes to 198. For
      // banks 637 and 756 the account type is at 148, the clearing house at 198, and y ends at
      // 248.
      if (t.Banco != 41 && t.Banco != 422) y += 50;
      // The same choice is stored under different codes from bank to bank: TED is 018 at Banrisul
      // but 02 at Safra. Banrisul's 009 for PIX is the value that
      // rgpBanrisulCamaraCompensacaoClick and VerificaPixBanrisul test for.
      if (t.Banco == 41)
        t.Compensacao = CriaGrupo(this, aba, "rgpBanrisulCamaraCompensacao", "Câmara de Compensação", ds,
                                  "CODIGO_COMPENSACAO", {"DOC", "TED", "PIX"}, {"700", "018", "009"}, 320, y, 300, 44, 3);
      else if (t.Banco == 422)
        t.Compensacao = CriaGrupo(this, aba, "rgpSafraCamaraCompensacao", "Câmara de Compensação", ds,
                                  "CODIGO_COMPENSACAO", {"DOC", "TED", "CC"}, {"01", "02", "03"}, 320, y, 300, 44, 3);
      else if (t.Banco == 637 || t.Banco == 756)
        t.Compensacao = CriaGrupo(this, aba, t.Banco == 637 ? "rgpSofisaCamaraCompensacao" : "cxDBRadioGroup28",
                                  "Câmara de Compensação", ds, "CODIGO_COMPENSACAO", {"DOC", "TED"}, {"700", "018"}, 320,
                                  y, 300, 44, 2);
      else
        linha("dbeCamaraCompensacao" + suf, "Câmara de Compensação", "CODIGO_COMPENSACAO", 60);
      // Still null where the bank got a plain edit, whose row has already moved y.
      if (t.Compensacao) y += 50;
      if (t.Banco == 41 || t.Banco == 637 || t.Banco == 756) {
        // the bank's own lists of service types, complements and TED purposes
        auto lista = [&](const QString &nome, const QString &rotulo, const char *campo, TDataSource *fonte,
                         const char *descricao) {
          CriaRotulo(this, aba, "lbl" + nome, rotulo, 8, y + 3, 250);
          auto *c = CreateControl<TDBLookupComboBox>(this, aba, nome);
          c->SetDataSource(ds);
          c->SetDataField(campo);
          c->SetListSource(fonte);
          // The same name serves as the row's field and as the key column of the list, so the
          // view's key column has to be called exactly what the row's field is called.
          c->SetKeyField(campo);
          c->SetListField(descricao);
          c->SetBounds(262, y, 360, 22);
          y += 28;
        };
        lista("cmbTipoServico" + suf, "Tipo do Serviço / Tipo do Pagamento", "FINALIDADE_DOC", DS_FinalidadeDocPagto,
              "DESCRICAO_FINALIDADE_DOC");
        lista("cmbCompTipoServico" + suf, "Complemento Tipo Serviço", "COMP_TIPO_SERVICO", DS_CompTipoServicoPagto,
              "DESCRICAO_COMP_TIPO_SERVICO");
        lista("cmbFinalidadeTed" + suf, "Finalidade TED", "FINALIDADE_TED", DS_FinalidadeTedPagto,
              "DESCRICAO_FINALIDADE_TED");
      } else {
        // Whether it is a lookup, radio buttons or a free edit, the service type goes into
        // FINALIDADE_DOC. Banks with a fixed set of codes get buttons and the rest type the code.
        if (t.Banco == 341 || t.Banco == 237) {
          t.TipoServico = CriaGrupo(this, aba, t.Banco == 341 ? "rgTipoServicoItau" : "rgTipoServicoBradesco",
                                    "Tipo do Serviço / Tipo do Pagamento", ds, "FINALIDADE_DOC", ServicosPixItau.itens,
                                    ServicosPixItau.valores, 8, y, 860, 120, 3);
          y += 126;
        } else if (t.Banco == 1) {
          t.TipoServico = CriaGrupo(this, aba, "rgTipoServicoBB", "Tipo do Serviço / Tipo do Pagamento", ds,
                                    "FINALIDADE_DOC", ServicosCreditoBB.itens, ServicosCreditoBB.valores, 8, y, 760, 44, 3);
          y += 50;
        } else
          linha("dbeTipoServico" + suf, "Tipo Serviço / Tipo do Pagamento", "FINALIDADE_DOC", 60);
        linha("dbeFinalidadeTed" + suf, "Finalidade TED", "FINALIDADE_TED", 60);
      }
      if (t.Banco == 637 || t.Banco == 756) {
        CriaGrupo(this, aba, t.Banco == 637 ? "cxDBRadioGroup32" : "cxDBRadioGroup29", "Indicativo Forma de Pagamento", ds,
                  "INDICATIVO_FORMA_PAGAMENTO",
                  {"Débito em Conta Corrente", "Débito Empréstimo/Financiamento", "Débito Cartão de Crédito"},
                  {"01", "02", "03"}, 8, y, 760, 44, 3);
        y += 50;
      }
      if (t.Banco == 745) {
        auto *p = CreateControl<TPanel>(this, aba, "pnlFilialCCCtb");
        p->SetBounds(4, y, 700, 30);
        CriaRotulo(this, p, "lblFilial", "Código Filial", 4, 6, 200);
        TDBEdit *filial = CriaEditDados(this, p, "dbeFilialCitiBank", ds, "CODIGO_FILIAL", 208, 3, 60);
        TSpeedButton *pesquisa = CriaBotaoPesquisa(this, p, "psqFilialCitiBank", 270, 3);
        lblFilialCitiBank = CriaRotulo(this, p, "lblFilialCitiBank", "", 298, 6, 300);
        filial->OnExit = [this](TComponent *s) { dbeFilialCitiBankExit(s); };
        pesquisa->OnClick = [this](TComponent *s) { psqFilialCitiBankClick(s); };
        filial->OnKeyDown = [this](TComponent *s, int &k, TShiftState) {
          if (k == 114) psqFilialCitiBankClick(s);
        };
        // Hidden from the start, yet y still moves past it, so the controls below need not shift
        // when the panel is shown.
        p->SetVisible(false);
        y += 32;
      }
      if (t.Banco == 33) {
        // the title's observation for the bank's file, shown under the launch forms that send it
        auto *p = CreateControl<TPanel>(this, aba, "pnlObservacao");
        p->SetBounds(4, y, 700, 30);
        CriaRotulo(this, p, "lblObservacaoSantander", "Observação", 4, 6, 200);
        // Bound to the title's own source, not to the modality row like the fields around it, and
        // display only: the observation cannot be changed from this page.
        CriaTextoDados(this, p, "dbtObservacaoSantander", Detalhe->Lista->DS_TituloPagar, "OBSERVACAO_PAGFOR", 208, 6, 400);
        p->SetVisible(false);
        y += 32;
      }
      if (t.Banco == 422) SafraGrupos(aba, "", y);
      if (t.Banco == 41) {
        auto *p = CreateControl<TPanel>(this, aba, "pnlBanrisulPix");
        p->SetBounds(4, y, 860, 150);
        // Banrisul alone offers a fifth key type, 05, which pays by bank data instead of a key. It
        // has index 4 in IndiceTipoChave, and the key checks and the locking of the account edits
        // treat that index apart.
        t.TipoChave = CriaGrupo(this, p, "ckb_Banrisul_tipo_chave_pix", "Tipo Chave", ds, "TIPO_CHAVE",
                                {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"},
                                {"01", "02", "03", "04", "05"}, 4, 0, 760, 44, 5);
        // Writes the same TIPO_CONTA as the group further up this page, but with two-digit codes,
        // so a "1" stored from there selects no button here.
        t.TipoConta = CriaGrupo(this, p, "ckb_Banrisul_tipo_conta_pix", "Tipo de Conta", ds, "TIPO_CONTA",
                                {"Conta Corrente", "Conta Pagamento", "Conta Poupança"}, {"01", "02", "03"}, 4, 50, 520,
                                44, 3);
        CriaRotulo(this, p, "lblBanrisulChavePix", "Chave Pix", 4, 104, 80);
        // The memo's parent is this PIX panel, and rgpBanrisulCamaraCompensacaoClick uses that to
        // enable or disable the whole panel through Chave.
        t.Chave = CreateControl<TDBMemo>(this, p, "edt_Banrisul_chave_pix");
        t.Chave->SetDataSource(ds);
        t.Chave->SetDataField("CHAVE_PIX");
        t.Chave->SetBounds(90, 100, 400, 40);
        t.Compensacao->OnClick = [this](TComponent *s) { rgpBanrisulCamaraCompensacaoClick(s); };
        t.TipoChave->OnClick = [this](TComponent *s) { ckb_Banrisul_tipo_chave_pixClick(s); };
      }
      break;
    }
    case saBoleto: {
      CriaRotulo(this, aba, "lblBancoBoleto" + suf, "Banco", 8, y + 3, 200);
      // The slip's bank is kept in the same field as the payee's bank on the credit sub-tab, so
      // changing it on one page changes it on the other.
      t.BancoBoleto = CriaEditDados(this, aba, n.bancoBoleto, ds, "CODIGO_BANCO_FORNECEDOR", 212, y, 60);
      t.PesquisaBoleto = CriaBotaoPesquisa(this, aba, n.pesquisaBoleto, 274, y);
      if (const char *cadastra = CadastroBancoDoBoleto(t.Banco, t.Cnab240)) CriaCadastroBancos(aba, cadastra, 300, y);
      // A plain label rather than a bound text: BancoBoletoExit writes the bank's name into it,
      // and nothing of it goes into the row.
      t.LabelBancoBoleto = CriaRotulo(this, aba, n.labelBoleto, "", 326, y + 3, 380);
      y += 28;
      CriaBoleto(t, aba, y);
      linha("dbeValorDocumento" + suf, "Valor Documento", "VALOR_DOCUMENTO", 110);
      linha("dbeVencimentoBoleto" + suf, "Data Vencimento", "DATA_VENCIMENTO_BOLETO", 100);
      linha("dbePagamentoBoleto" + suf, "Data Pagamento", "DATA_PAGAMENTO_BOLETO", 100);
      // Both groups already exist on the credit sub-tab, so the suffix TT keeps the component
      // names of this second pair distinct.
      if (t.Banco == 422) SafraGrupos(aba, "TT", y);
      if (t.Banco == 1 || t.Banco == 356)
        t.TipoServicoBoleto = CriaGrupo(this, aba, t.Banco == 1 ? "rgTipoServicoDupBB" : "rgTipoServicoDupReal",
                                        "Tipo do Serviço / Tipo do Pagamento", ds, "FINALIDADE_DOC",
                                        ServicosBoletoBBReal.itens, ServicosBoletoBBReal.valores, 8, y, 640, 64, 2);
      else if (t.Banco == 341 || t.Banco == 237)
        t.TipoServicoBoleto = CriaGrupo(this, aba, t.Banco == 341 ? "rgTipoServicoDupItau" : "rgTipoServicoDupBradesco",
                                        "Tipo do Serviço / Tipo do Pagamento", ds, "FINALIDADE_DOC",
                                        ServicosBoletoItau.itens, ServicosBoletoItau.valores, 8, y, 500, 44, 3);
      // The group is 64 pixels high for banks 1 and 356 and 44 for 341 and 237, so its own height
      // is used to find the next free row.
      if (t.TipoServicoBoleto) y += t.TipoServicoBoleto->Height() + 6;
      if (t.Banco == 341) {
        // the slip's payer (the title's company) and drawer (the payee), which the bank's file sends
        auto *p = CreateControl<TPanel>(this, aba, "pnlPagadorItau");
        int py = 4;
        auto pessoa = [&](const QString &nome, const QString &rotulo, const char *razao, const char *tipo,
                          const char *documento) {
          CriaRotulo(this, p, "lbl" + nome, rotulo, 4, py + 3, 200);
          CriaEditDados(this, p, "dbeRazao" + nome, ds, razao, 208, py, 360);
          py += 28;
          CriaGrupo(this, p, "rgTipoPessoa" + nome, "Tipo Pessoa", ds, tipo, {"Física", "Jurídica"}, {"F", "J"}, 4, py, 200,
                    40, 2);
          CriaRotulo(this, p, "lblCnpjCpf" + nome, "CNPJ/CPF", 216, py + 14, 80);
          CriaEditDados(this, p, "dbeCnpjCpf" + nome, ds, documento, 300, py + 11, 160);
          py += 46;
        };
        pessoa("PagadorItau", "Pagador", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR");
        pessoa("SacadorItau", "Sacador", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR");
        // The panel is sized after its contents: each person takes 28 + 46 pixels, so py ends at 4
        // + 2 * 74 = 152. It is the last item on the page, so y stays where it is.
        p->SetBounds(4, y, 860, py);
        p->SetVisible(false);
      }
      break;
    }
    case saContas:
      CriaContas(t, aba);
      break;
    case saTributo: {
      const QString inss = n.codigoPagamento;
      // Each optional tribute field gets a panel of its own, kept by name in PaineisTributo, so
      // its caption, edit and buttons can be handled as one. The names come from the panel's:
      // pnlHonorario gives lblHonorario and dbeHonorario plus the bank's suffix. The exercise
      // label and the INSS code edit are the exceptions, the latter taking the bank's own name for
      // it where there is one.
      auto painel = [&](const QString &tipo, const QString &rotulo, const char *campo, int w = 160) {
        auto *p = CreateControl<TPanel>(this, aba, tipo + suf);
        p->SetBounds(4, y, 860, 28);
        TLabel *l = CriaRotulo(this, p, tipo == "pnlDataExercicio" ? "lblExercicio" + suf : "lbl" + tipo.mid(3) + suf,
                               rotulo, 4, 6, 326);
        if (tipo == "pnlDataExercicio") t.lblExercicio = l;
        TDBEdit *e = CriaEditDados(this, p, (tipo == "pnlCodigoPagamento" && !inss.isEmpty()) ? inss : "dbe" + tipo.mid(3) + suf,
                                   ds, campo, 336, 3, w);
        t.PaineisTributo[tipo] = p;
        y += 30;
        return std::pair{p, e};
      };
      CriaGrupo(this, aba, "rgTipoContribuinte" + suf, "Tipo de Identificação do Contribuinte", ds, "TIPO_CONTRIBUINTE",
                {"CPF", "CNPJ"}, {"1", "2"}, 8, y, 300, 44, 2);
      y += 48;
      linha("dbeIdContribuinte" + suf, "Identificação Contribuinte", "ID_CONTRIBUINTE", 160);
      linha("dbeNomeContribuinte" + suf, "Nome Contribuinte", "NOME_CONTRIBUINTE", 360);
      TDBEdit *receita = linha("dbeCodReceita" + suf, "Código Receita (Tributo)", "CODIGO_RECEITA_TRIBUTO", 80);
      if (t.Banco == 409) {
        // the GPS payment codes of the Unibanco tribute
        TSpeedButton *gps = CriaBotaoPesquisa(this, aba, "psqCodPagGPSUnb", xEdit + 82, y - 28);
        gps->OnClick = [this, receita](TComponent *) { PesquisaGps(receita, 1, "CODIGO_RECEITA_TRIBUTO"); };
        // The shortcut asks whether the button is visible, so F3 opens no GPS list while the
        // layout hides it.
        receita->OnKeyDown = [gps](TComponent *, int &k, TShiftState) {
          if (k == 114 && gps->Visible()) gps->Click();
        };
      }
      auto [pc, ec] = painel("pnlCodigoPagamento", "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS", 80);
      CriaTextoDados(this, pc, "dbtDescricaoInss" + suf, ds, "DESCRICAO_PARAMETRO_PAG_INSS", 446, 6, 400);
      TSpeedButton *bi = CriaBotaoPesquisa(this, pc, n.pesquisaInss, 420, 3);
      // Leaving the code edit is what fills in the parameter's id and description; the lookup
      // button ends by running this same exit.
      ec->OnExit = [this](TComponent *s) { CodigoPagamentoInssExit(s); };
      bi->OnClick = [this, ec](TComponent *) { CodigoPagamentoInssClick(ec); };
      ec->OnKeyDown = [bi](TComponent *, int &k, TShiftState) {
        if (k == 114 && bi->Enabled() && bi->Visible()) bi->Click();
      };
      painel("pnlNumReferencia", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO");
      painel("pnlDataExercicio", "Exercício", "EXERCICIO", 90);
      painel("pnlParcelaTributo", "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO");
      painel("pnlReceitaTributo", "Valor Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA", 110);
      painel("pnlValorOutrasEntidades", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES", 110);
      painel("pnlIeTributo", "Inscrição Estadual / Cód. Município / N° Declaração", "INSCRICAO_ESTADUAL");
      painel("pnlDividaAtivaTributo", "Código Dívida Ativa / N° Etiqueta", "CODIGO_DIVIDA_ATIVA");
      painel("pnlHonorario", "Valor Honorário", "VALOR_HONORARIO", 110);
      auto [pf, ef] = painel("pnlFGTS", "Identificação do FGTS", "ID_FGTS");
      (void)ef;
      // This panel holds two fields, so the seal number is shown and hidden together with the FGTS
      // identification.
      CriaEditDados(this, pf, "dbeLacre" + suf, ds, "NUMERO_LACRE_CONECT_SOCIAL", 508, 3, 120);
      painel("pnlTipoServicoTributo", "Tipo do Serviço / Tipo do Pagamento", "FINALIDADE_DOC", 60);
      if (t.Banco == 409) {
        // the document type of a GPS, picked from the same list as its payment code
        auto [pd, ed] = painel("pnlTipoDocumentoTrib", "Tipo Documento", "TIPO_DOCUMENTO", 60);
        ed->SetName("dbeTipoDocUnb");
        TSpeedButton *bd = CriaBotaoPesquisa(this, pd, "psqTipoDocUnb", 400, 3);
        // Column 3 of the GPS list is the identifier type, where the revenue code's button takes
        // column 1, the code itself.
        bd->OnClick = [this, ed](TComponent *) { PesquisaGps(ed, 3, "TIPO_DOCUMENTO"); };
        ed->OnKeyDown = [bd](TComponent *, int &k, TShiftState) {
          if (k == 114 && bd->Visible()) bd->Click();
        };
      }
      if (!n.fgts.isEmpty()) {
        // Placed on the header panel, the parent of pnlFavorecido, and not on this sub-tab, so it
        // stays in sight whichever sub-tab is open.
        auto *fgts = t.FGTS = CreateControl<TDBCheckBox>(this, t.pnlFavorecido->Parent(), n.fgts);
        fgts->SetCaption("Pagamento de FGTS");
        fgts->SetDataSource(ds);
        fgts->SetDataField("PAGAMENTO_FGTS");
        fgts->SetValueChecked("1");
        fgts->SetValueUnchecked("0");
        fgts->SetBounds(580, 40, 180, 22);
        fgts->OnClick = [this](TComponent *s) { FGTSClick(s); };
      }
      break;
    }
    case saIpva:
      linha("dbeRenavam" + suf, "Renavam", "RENAVAM", 160);
      linha("dbeNovoRenavam" + suf, "Novo Renavam", "NOVO_RENAVAM", 160);
      linha("dbeUF" + suf, "UF", "UNIDADE_FEDERATIVA", 40);
      linha("dbeMunicipio" + suf, "Código Município", "CODIGO_MUNICIPIO", 80);
      linha("dbePlaca" + suf, "Placa", "PLACA", 90);
      // Exercise and instalment share their fields with the tribute sub-tab, so a value entered on
      // either page shows on both.
      linha("dbeExercicioIpva" + suf, "Exercício", "EXERCICIO", 60);
      linha("dbeParcelaIpva" + suf, "Número da Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO", 60);
      break;
    case saPix: {
      const TNomesPix &p = PixDoBanco(t.Banco);
      t.TipoChave = CriaGrupo(this, aba, p.tipoChave, "Tipo Chave", ds, "TIPO_CHAVE",
                              {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"}, {"01", "02", "03", "04"}, 8, y, 640,
                              44, 4);
      y += 50;
      CriaRotulo(this, aba, "lblChave" + suf, "Chave Pix", 8, y + 3, 200);
      t.Chave = CreateControl<TDBMemo>(this, aba, p.chave);
      t.Chave->SetDataSource(ds);
      t.Chave->SetDataField("CHAVE_PIX");
      t.Chave->SetBounds(212, y, 420, 40);
      y += 46;
      t.TipoConta = CriaGrupo(this, aba, p.tipoConta, "Tipo de Conta", ds, "TIPO_CONTA",
                              {"Conta Corrente", "Conta Pagamento", "Conta Poupança"}, {"01", "02", "03"}, 8, y, 500, 44, 3);
      y += 50;
      CriaRotulo(this, aba, "lblQRCode" + suf, "Pix QR-CODE", 8, y + 3, 200);
      t.QRCode = CreateControl<TDBMemo>(this, aba, p.qrCode);
      t.QRCode->SetDataSource(ds);
      t.QRCode->SetDataField("PIX_QRCODE");
      t.QRCode->SetBounds(212, y, 420, 60);
      y += 66;
      // Both lists store into FINALIDADE_DOC, as the service types on the credit and slip pages
      // do; Itaú merely has a list of its own.
      const TListaValores &servicos = t.Banco == 341 ? ServicosPixItau : ServicosPixB;
      t.TipoServicoPix = CriaGrupo(this, aba, p.tipoServico, "Tipo do Serviço / Tipo do Pagamento", ds,
                                   "FINALIDADE_DOC", servicos.itens, servicos.valores, 8, y, 860, 190, 2);
      const bool itau = t.Banco == 341;
      // For Itaú a change of key type also empties the key; the other banks only get the new
      // maximum length. The flag is copied, while t is captured by reference and relies on Bancos
      // staying where it is.
      t.TipoChave->OnClick = [this, &t, itau](TComponent *) { TipoChaveChange(t, itau); };
      break;
    }
    case saNenhuma:
      break;
  }
  // Tests the entry and not the sub-tab type, because Banrisul's key memo lies on the credit page
  // and the others' on the PIX page. Sub-tabs built after it pass here again and merely set the
  // same handlers anew.
  if (t.Chave) {
    TDBMemo *memo = t.Chave;
    TDBRadioGroup *tipo = t.TipoChave;
    memo->OnKeyPress = [this, memo, tipo](TComponent *, QChar &k) { ChavePixKeyPress(memo, tipo, k); };
    // The memo with this name leaves through the form-wide DBM_chave_pixExit, which the save also
    // calls. The others hand over their own memo, so a refused key puts the focus back where it
    // was typed.
    if (memo->Name() == "DBM_chave_pix") memo->OnExit = [this](TComponent *s) { DBM_chave_pixExit(s); };
    else memo->OnExit = [this, memo](TComponent *) { ChavePixExit(memo, Campo("TIPO_CHAVE")->AsString()); };
  }
  if (Tipo == saCredito && t.BancoCredito) {
    TTelaBanco *tela = &t;
    TDBEdit *e = t.BancoCredito;
    // These four banks refuse an unknown payee bank and keep the clerk in the edit. The others go
    // through BancoCreditoExit, which looks the name up without aborting.
    if (QList<int>{41, 422, 637, 756}.contains(t.Banco)) e->OnExit = [this, e](TComponent *) { BancoCreditoValidaExit(e); };
    else e->OnExit = [this, tela](TComponent *) { BancoCreditoExit(*tela); };
    // The edit's own exit runs after a choice, so a bank that was picked gets its name and checks
    // just like one that was typed.
    t.PesquisaCredito->OnClick = [this, e](TComponent *) { PesquisaBanco(e, [e] { e->OnExit(e); }); };
    e->OnKeyDown = [tela](TComponent *, int &k, TShiftState) {
      // FormShow disables the button when the account is the favoured party's. For bank 356 F3
      // respects that as well.
      if (k == 114 && (tela->Banco != 356 || tela->PesquisaCredito->Enabled())) tela->PesquisaCredito->Click();
    };
  }
  if (Tipo == saBoleto && t.BancoBoleto) LigaBancoBoleto(t, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaBancoBoleto(TTelaBanco &t, bool F3Sempre) {
  // BancoBoleto, PesquisaBoleto and LabelBancoBoleto have to be set in the entry before this is
  // called. F3Sempre makes F3 open the lookup even when the edit is disabled, as the PAGFOR and
  // HSBC pages ask for.
  TTelaBanco *tela = &t;
  TDBEdit *e = t.BancoBoleto;
  e->OnExit = [this, tela](TComponent *) { BancoBoletoExit(*tela); };
  t.PesquisaBoleto->OnClick = [this, e](TComponent *) { PesquisaBanco(e, [e] { e->OnExit(e); }); };
  TSpeedButton *b = t.PesquisaBoleto;
  e->OnKeyDown = [e, b, F3Sempre](TComponent *, int &k, TShiftState) {
    if (k == 114 && (F3Sempre || e->Enabled())) b->Click();
  };
}

// Safra's document type and occurrence code, on its credit and its slip sub-tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::SafraGrupos(TTabSheet *Aba, const QString &Sufixo, int &y) {
  // y comes in by reference and leaves 140 pixels further down, so the caller can go on placing
  // controls below the two groups.
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  CriaGrupo(this, Aba, "rgSafraTipoDocumento" + Sufixo, "Tipo Documento", ds, "TIPO_DOCUMENTO",
            {"Duplicata", "Nota Fiscal", "Recibo", "NFF", "Bloqueto", "Outros", "Nota Promissória"},
            {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}, 8, y, 760, 64, 4);
  y += 70;
  // For Safra this field carries the occurrence code; banks 637 and 756 keep their form of payment
  // in it. Its meaning therefore depends on the row's paying bank.
  CriaGrupo(this, Aba, "rgSafraCodigoOcorrencia" + Sufixo, "Código Ocorrência", ds, "INDICATIVO_FORMA_PAGAMENTO",
            {"Inclusão", "Alteração", "Exclusão", "Autorização", "Bloqueio", "Desbloqueio"},
            {"01", "02", "03", "04", "05", "06"}, 8, y, 760, 64, 3);
  y += 70;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaPagfor(TTelaBanco &t) {
  // Three of the five pages repeat the payee's account through conta. Their edits have different
  // names but the same fields, so the account follows the clerk from page to page.
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  PageControl2 = CreateControl<TPageControl>(this, t.Aba, "PageControl2");
  PageControl2->SetAlign(alClient);
  TabSheet_cc = CriaAba(this, PageControl2, "TabSheet_cc", "Crédito em Conta Corrente");
  TabSheet_doc = CriaAba(this, PageControl2, "TabSheet_doc", "DOC - Documento de Ordem de Crédito");
  TabSheet_terceiro = CriaAba(this, PageControl2, "TabSheet_terceiro", "Título de Terceiro");
  TabSheet_ChequeOp = CriaAba(this, PageControl2, "TabSheet_ChequeOp", "Cheque OP");
  TabDDA = CriaAba(this, PageControl2, "TabDDA", "Rastreamento de Títulos (DDA)");
  auto conta = [&](TTabSheet *aba, const QString &edit, const QString &botao, int y) {
    CriaRotulo(this, aba, "lbl" + edit, "Banco do Fornecedor", 8, y + 3, 200);
    TDBEdit *e = CriaEditDados(this, aba, edit, ds, "CODIGO_BANCO_FORNECEDOR", 212, y, 60);
    TSpeedButton *b = CriaBotaoPesquisa(this, aba, botao, 274, y);
    CriaTextoDados(this, aba, "dbtNome" + edit, ds, "BANCO_CREDITO", 300, y + 3, 380);
    CriaRotulo(this, aba, "lblAg" + edit, "Agência do Fornecedor", 8, y + 31, 200);
    CriaEditDados(this, aba, "dbAg" + edit, ds, "CODIGO_AGENCIA_FORNECEDOR", 212, y + 28, 80);
    CriaEditDados(this, aba, "dbDigAg" + edit, ds, "DIGITO_AGENCIA_FORNECEDOR", 296, y + 28, 30);
    CriaRotulo(this, aba, "lblCc" + edit, "Conta Corrente Fornecedor", 8, y + 59, 200);
    CriaEditDados(this, aba, "dbCc" + edit, ds, "CONTA_CORRENTE_FORNECEDOR", 212, y + 56, 140);
    CriaEditDados(this, aba, "dbDigCc" + edit, ds, "DIGITO_CONTA_FORNECEDOR", 356, y + 56, 30);
    b->OnClick = [this, e](TComponent *) {
      // a page's bank edit with an exit of its own runs it; the DOC page's borrows the credit page's
      PesquisaBanco(e, [this, e] {
        // The DDA page's edit has an exit of its own. DBEdit19 and the DOC page's DBEdit26 both
        // end in the second branch, which skips an empty bank. DBEdit19 is read through this when
        // the button is clicked, since the first call of conta runs before the member is assigned.
        if (e != DBEdit19 && e->OnExit) e->OnExit(e);
        else if (!Campo("CODIGO_BANCO_FORNECEDOR")->AsString().isEmpty()) DBEdit19->OnExit(DBEdit19);
      });
    };
    e->OnKeyDown = [b](TComponent *, int &k, TShiftState) {
      if (k == 114) b->Click();
    };
    return e;
  };
  DBEdit19 = conta(TabSheet_cc, "DBEdit19", "SpeedButton2", 8);
  DBEdit19->OnExit = [this](TComponent *) {
    Application->Invoke(DBEdit19, [this] {
      if (Editando()) Campo("BANCO_CREDITO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {},
                                                                     Campo("CODIGO_BANCO_FORNECEDOR")->AsString()));
    });
  };
  CriaGrupo(this, TabSheet_cc, "ZoruzoDBRadioGroup3", "Tipo da Conta", ds, "TIPO_CONTA",
            {"1 - Conta Corrente", "2 - Poupança"}, {"1", "2"}, 8, 100, 300, 44, 2);
  // the balance is consulted at an hour of the day
  auto hora = [&](TTabSheet *aba, const QString &nome, int y) {
    CriaRotulo(this, aba, "lbl" + nome, "Hora Consulta Saldo", 8, y + 3, 200);
    auto *e = CreateControl<TDBTimeEdit>(this, aba, nome);
    e->SetDataSource(ds);
    e->SetDataField("HORA_CONSULTA_SALDO");
    e->SetBounds(212, y, 60, 22);
  };
  hora(TabSheet_cc, "ZoruzoDBDateTimeEdit1", 226);
  CriaGrupo(this, TabSheet_cc, "ZoruzoRadioGroup5", "Tipo de Documento", ds, "TIPO_DOCUMENTO",
            {"01- Nota Fiscal / Fatura", "02 - Fatura", "03 - Nota Fiscal", "04 - Duplicata", "05 - Outros"},
            {"01", "02", "03", "04", "05"}, 8, 150, 600, 70, 3);
  conta(TabSheet_doc, "DBEdit26", "SpeedButton3", 8);
  TDBRadioGroup *finalidade = CriaGrupo(
      this, TabSheet_doc, "ZoruzoRadioGroup3", "Finalidade", ds,
      "FINALIDADE_DOC",
      {"Crédito em Conta Corrente", "Pagamento de Aluguel/Condomínios",
       "Pagamento de Duplicatas/Títulos", "Pagamento de Dividendos",
       "Pagamento de Mensalidades Escolares", "Pagamento de Salários",
       "Pagamento de Fornec/Honor.", "Operações de Câmbio/Fundos/Bolsa Valores",
       "Repasse Arrec./Pagto Tributos", "Transferência Internac. em Reais",
       "DOC/TED para Poupança", "DOC/TED para Depósito Judicial",
       "Pensão Alimentícia", "Restituição de Imposto de Renda", "Outros"},
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
       "14", "99"},
      8, 100, 870, 170, 2);
  TDBRadioGroup *tipoDocTed = CriaGrupo(
      this, TabSheet_doc, "ZoruzoRadioGroup2", "Tipo DOC/TED", ds,
      "CAMPO_LIVRE", {"C (Outra Titularidade)", "D (Mesma Titularidade)"},
      {"C", "D"}, 8, 276, 400, 44, 2);
  hora(TabSheet_doc, "ZoruzoDBDateTimeEdit4", 326);
  // the DOC's own account types (the credit page's "1" and "2" are not among
  // them)
  CriaGrupo(this, TabSheet_doc, "ZoruzoDBRadioGroup1", "Tipo Conta", ds,
            "TIPO_CONTA",
            {"Conta Corrente Individual", "Conta Poupança Individual",
             "Cota Depósito judicial/Dep. consignação Individual",
             "Conta Corrente Conjunta", "Conta Poupança Conjunta",
             "Conta depósito judicial/Dep. consignação conjunta"},
            {"01", "02", "03", "11", "12", "13"}, 8, 354, 870, 84, 2);
  // leaving each of the DOC page's fields gives the next one the file needs its
  // default: the DOC/TED type, the purpose, the DOC's own account type
  static_cast<TWinControl *>(FindComponent("ZoruzoDBDateTimeEdit4"))->OnExit =
      [this](TComponent *) {
        const QString tipo = Campo("CAMPO_LIVRE")->AsString();
        // Tests for C and D and not merely for an empty field, because the DDA page edits the same
        // CAMPO_LIVRE as free text: something typed there is no valid DOC/TED type and is replaced
        // by C.
        if (Editando() && tipo != "C" && tipo != "D")
          Campo("CAMPO_LIVRE")->SetAsString("C");
      };
  tipoDocTed->OnExit = [this](TComponent *) {
    if (Editando() && Campo("FINALIDADE_DOC")->AsString().isEmpty())
      Campo("FINALIDADE_DOC")->SetAsString("1");
  };
  finalidade->OnExit = [this](TComponent *) {
    const QString conta = Campo("TIPO_CONTA")->AsString();
    if (Editando() && (conta.isEmpty() || conta == "1" || conta == "2"))
      Campo("TIPO_CONTA")->SetAsString("01");
  };
  CriaRotulo(this, TabSheet_terceiro, "lbledBanco", "Banco", 8, 11, 200);
  t.BancoBoleto = CriaEditDados(this, TabSheet_terceiro, "edBanco", ds, "CODIGO_BANCO_FORNECEDOR", 212, 8, 60);
  t.PesquisaBoleto = CriaBotaoPesquisa(this, TabSheet_terceiro, "B_Banco_Pagfor", 274, 8);
  CriaCadastroBancos(TabSheet_terceiro, "SpeedButton5", 300, 8);
  t.LabelBancoBoleto = CriaRotulo(this, TabSheet_terceiro, "lbbanco", "", 326, 11, 380);
  int yTerceiro = 36;
  CriaBoleto(t, TabSheet_terceiro, yTerceiro);
  // Comes after the edit, button and label are stored in t, because the handlers are attached to
  // those members.
  LigaBancoBoleto(t, true);
  CriaRotulo(this, TabSheet_ChequeOp, "lblInstrucao", "Instrução", 8, 11, 200);
  CriaEditDados(this, TabSheet_ChequeOp, "Edit1", ds, "INSTRUCAO", 212, 8, 300);
  hora(TabSheet_ChequeOp, "ZoruzoDBDateTimeEdit2", 36);
  TDBEdit *bancoDda = conta(TabDDA, "DBEdit115", "SpeedButton4", 8);
  CriaRotulo(this, TabDDA, "lblCodigoRastreamento", "Código Rastreamento", 8, 103, 200);
  CriaEditDados(this, TabDDA, "dbeCodigoRastreamento", ds, "CODIGO_RASTREAMENTO", 212, 100, 200);
  Panel14 = CreateControl<TPanel>(this, TabDDA, "Panel14");
  Panel14->SetBounds(4, 130, 760, 100);
  int y = 4;
  for (const auto &[rotulo, campo] : {std::pair{"Moeda", "MOEDA"}, {"Campo Livre", "CAMPO_LIVRE"},
                                      {"Dígito Código Barra", "DIGITO_CODIGO_BARRA"},
                                      {"Reconhecimento Dívida", "RECONHECIMENTO_DIVIDA"},
                                      {"Código Motivo Alegação", "CODIGO_MOTIVO_ALEGACAO"}}) {
    CriaRotulo(this, Panel14, QString("lbl") + campo, rotulo, 4, y + 3, 200);
    CriaEditDados(this, Panel14, QString("dbe") + campo, ds, campo, 208, y, 200);
    // Closer than the usual 28 pixels: five rows from 4 end at 99 and fit the 100-pixel panel,
    // where 28 would need 144.
    y += 19;
  }
  TDBRadioGroup *tipoConta = CriaGrupo(this, TabDDA, "cxDBRadioGroup10", "Tipo da Conta", ds, "TIPO_CONTA",
                                       {"1 - Conta Corrente", "2 - Poupança"}, {"1", "2"}, 8, 236, 300, 44, 2);
  TDBRadioGroup *documento = CriaGrupo(
      this, TabDDA, "cxDBRadioGroup18", "Tipo de Documento", ds, "TIPO_DOCUMENTO",
      {"01- Nota Fiscal / Fatura", "02 - Fatura", "03 - Nota Fiscal", "04 - Duplicata", "05 - Outros"},
      {"01", "02", "03", "04", "05"}, 8, 286, 600, 70, 3);
  tipoConta->OnExit = [this, documento](TComponent *) {
    // Proposes the first document type only while the group is shown, so a hidden choice does not
    // get into the row unseen.
    if (documento->Visible() && Editando() && Campo("TIPO_DOCUMENTO")->AsString().isEmpty())
      Campo("TIPO_DOCUMENTO")->SetAsString("01");
  };
  // the slip's own data are asked only of a slip of another bank than Bradesco
  bancoDda->OnExit = [this](TComponent *) {
    TField *banco = Campo("CODIGO_BANCO_FORNECEDOR");
    // A failed name lookup is passed over, so the line after it still decides whether the slip's
    // own data are shown.
    try {
      if (Editando()) Campo("BANCO_CREDITO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, banco->AsString()));
    } catch (const Exception &) {
    }
    // An empty bank hides the panel just as 237 does; 341, for example, shows it.
    Panel14->SetVisible(!banco->IsNull() && banco->AsInteger() != 237);
  };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaHsbc(TTelaBanco &t) {
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  PageControl3 = CreateControl<TPageControl>(this, t.Aba, "PageControl3");
  PageControl3->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl3, "TabSheet1", "Crédito em Conta Corrente");
  TabSheet2 = CriaAba(this, PageControl3, "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC");
  CriaRotulo(this, TabSheet1, "lblDBEdit6", "Banco do Fornecedor", 8, 11, 200);
  DBEdit6 = CriaEditDados(this, TabSheet1, "DBEdit6", ds, "CODIGO_BANCO_FORNECEDOR", 212, 8, 60);
  TSpeedButton *b8 = CriaBotaoPesquisa(this, TabSheet1, "SpeedButton8", 274, 8);
  CriaTextoDados(this, TabSheet1, "dbtBancoHSBC", ds, "BANCO_CREDITO", 300, 11, 380);
  int y = 36;
  for (const auto &[nome, rotulo, campo] :
       {std::tuple{"DBEdit7", "Agência do Fornecedor", "CODIGO_AGENCIA_FORNECEDOR"},
        {"DBEdit9", "Dígito", "DIGITO_AGENCIA_FORNECEDOR"}, {"DBEdit8", "Conta Corrente Fornecedor", "CONTA_CORRENTE_FORNECEDOR"},
        {"DBEdit10", "Dígito", "DIGITO_CONTA_FORNECEDOR"}}) {
    CriaRotulo(this, TabSheet1, QString("lbl") + nome, rotulo, 8, y + 3, 200);
    CriaEditDados(this, TabSheet1, nome, ds, campo, 212, y, 140);
    y += 28;
  }
  CriaGrupo(this, TabSheet1, "ZoruzoDBRadioGroup16", "Câmara de Compensação", ds, "CODIGO_COMPENSACAO", {"DOC", "TED"},
            {"700", "018"}, 8, y, 300, 44, 2);
  TDBRadioGroup *tipoConta = CriaGrupo(this, TabSheet1, "ZoruzoDBRadioGroup6", "Tipo da Conta", ds, "TIPO_CONTA",
                                       {"1 - Conta Corrente", "2 - Poupança"}, {"1", "2"}, 320, y, 300, 44, 2);
  // a payment to a supplier unless the clerk chose another service
  auto fornecedores = [this](TComponent *) {
    if (Editando() && Campo("FINALIDADE_DOC")->AsString().isEmpty()) Campo("FINALIDADE_DOC")->SetAsString("20");
  };
  tipoConta->OnExit = fornecedores;
  // CriaBanco made this edit in the header without keeping a pointer, so it is found by name. That
  // works because the header is finished before this method is called.
  if (auto *cnpj = dynamic_cast<TWinControl *>(FindComponent("dbeCnpjCpf" + t.Sufixo))) cnpj->OnExit = fornecedores;
  // The codes are not in numeric order, so take care to match positions when adding one: the 14th
  // item, the Guia da Previdência Social, is 95, and the 15th, Pagamento Salário, is 30.
  CriaGrupo(this, TabSheet1, "ZoruzoDBRadioGroup12", "Tipo do Serviço / Tipo do Pagamento", ds, "FINALIDADE_DOC",
            {"Pagamento de Dividendos", "Pagamento de Fornecedores", "Paramento de Tributos de Impostos",
             "Pagamento de Empréstimos", "Pagamento de Comissões", "Pagamento de Lojistas ",
             "Pagamento Despesas Viajante em Trânsito", "Pag. Adiantamento/Acerto despesa de Viagens",
             "Reembolso de Despesas", "Reembolso Autorizado",
             "Pagamento de Benefícios (Complementação Aposentaria/Pensão)", "Pagamento Assistência Médica/Odontológica",
             "Pagamento PIS/PASEP", "Pagamento da Guia da Previdência Social", "Pagamento Salário",
             "Pagamento Adiantamento Salário", "Pagamento Décimo Terceiro", "Pagamento de Férias",
             "Pagamento Aposentadoria/Outras"},
            {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70", "90", "91", "92", "95", "30", "31", "32", "33", "39"},
            8, y + 84, 870, 200, 2);
  CriaRotulo(this, TabSheet1, "lblDBEdit11", "Código Pagamento INSS", 8, y + 55, 200);
  TDBEdit *inss = CriaEditDados(this, TabSheet1, "DBEdit11", ds, "CODIGO_PARAMETRO_PAG_INSS", 212, y + 52, 80);
  TSpeedButton *b9 = CriaBotaoPesquisa(this, TabSheet1, "SpeedButton9", 294, y + 52);
  CriaTextoDados(this, TabSheet1, "dbtDescricaoInssHSBC", ds, "DESCRICAO_PARAMETRO_PAG_INSS", 320, y + 55, 500);
  inss->OnExit = [this](TComponent *) {
    // the older tab looks the code up field by field, without a message
    const QString codigo = Campo("CODIGO_PARAMETRO_PAG_INSS")->AsString();
    // "0" counts as no code, just as in CodigoPagamentoInssExit.
    if (!Editando() || codigo.isEmpty() || codigo == "0") return;
    try {
      Campo("DESCRICAO_PARAMETRO_PAG_INSS")
          ->SetValue(RetornaCampo("KOVRA_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO", "CODIGO", {}, codigo));
      const QVariant id = RetornaCampo("KOVRA_RH.PARAMETRO_PAGAMENTO_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO", {}, codigo);
      if (!id.isNull()) Campo("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(id);
    } catch (const Exception &) {
    }
  };
  b9->OnClick = [this, inss](TComponent *) { CodigoPagamentoInssClick(inss); };
  inss->OnKeyDown = [b9](TComponent *, int &k, TShiftState) {
    if (k == 114) b9->Click();
  };
  CriaRotulo(this, TabSheet2, "lblDBEdit13", "Banco", 8, 11, 200);
  DBEdit13 = CriaEditDados(this, TabSheet2, "DBEdit13", ds, "CODIGO_BANCO_FORNECEDOR", 212, 8, 60);
  TSpeedButton *b10 = CriaBotaoPesquisa(this, TabSheet2, "SpeedButton10", 274, 8);
  CriaCadastroBancos(TabSheet2, "SpeedButton11", 300, 8);
  TLabel *label21 = CriaRotulo(this, TabSheet2, "Label21", "", 326, 11, 380);
  // With these three members set, HSBC's title page uses the same bank exit and lookup as the slip
  // sub-tabs of the other banks.
  t.BancoBoleto = DBEdit13;
  t.PesquisaBoleto = b10;
  t.LabelBancoBoleto = label21;
  int yTitulos = 36;
  CriaBoleto(t, TabSheet2, yTitulos);
  auto nome = [this](TDBEdit *, TLabel *rotulo) {
    Application->Invoke(this, [this, rotulo] {
      const QVariant n = RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, Campo("CODIGO_BANCO_FORNECEDOR")->AsString());
      if (rotulo) rotulo->SetCaption(n.toString());
      else if (Editando()) Campo("BANCO_CREDITO")->SetValue(n);
    });
  };
  DBEdit6->OnExit = [nome, this](TComponent *) { nome(DBEdit6, nullptr); };

  b8->OnClick = [this](TComponent *) { PesquisaBanco(DBEdit6, [this] { DBEdit6->OnExit(DBEdit6); }); };
  LigaBancoBoleto(t, true);
}

// ---- the frame ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // The GPS codes are in no table, so the lookup's statement is built as one SELECT from DUAL per
  // code. Code 1104 of type 7 becomes 1104, 'GPS 1104 - NIT/PIS/PASEP', '7', while 1007 takes its
  // full title from DescricoesGps. PesquisaGps relies on the column order: code first, type third.
  QStringList gps;
  for (const auto &g : CodigosGps)
    for (const QString &codigo : QString(g.codigos).split(' '))
      gps << QString("SELECT %1 \"Código\", '%2' \"Descrição\", '%3' \"Tipo documento\" FROM DUAL")
                 .arg(codigo,
                      DescricoesGps.count(codigo) ? QString(DescricoesGps.at(codigo))
                                                  : QString("GPS %1 - %2").arg(codigo, IdentificadoresGps.at(g.tipo)),
                      g.tipo);
  // The union is wrapped in an outer select so that the sort covers all the rows and can name the
  // column by its alias.
  SQL_TipoDocUnb = "SELECT * FROM (" + gps.join("\nUNION ALL ") + ") GPS ORDER BY \"Tipo documento\"";
  QStringList filiais;
  // The code is quoted here, unlike the GPS ones, so '001' stays text and dbeFilialCitiBankExit
  // can compare it with the text field CODIGO_FILIAL.
  for (const auto &f : Filiais) filiais << QString("SELECT '%1' \"Código\", '%2' \"Filial\" FROM DUAL").arg(f[0], f[1]);
  SQL_FilialCitiBank = filiais.join("\nUNION ALL ");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TComponent *Sender) {
  // The order is strict: show the bank's tab, run the inherited show, lay the row out, fill
  // defaults, clear what the launch form does not use, set the locks and finally take the
  // snapshot. A write moved below the snapshot would count as the clerk's own change.
  TQuery *m = Detalhe->Q_Titulo_Modalidade;
  TQuery *t = Detalhe->Lista->Q_TituloPagar;
  FirstTabField = DBEdit2;
  MainTable = m;
  // A goods return, where utiliza_devolucao is 1, is saved by a separate path in B_GravaClick, and
  // no further row may be started from here.
  B_Novo->SetEnabled(Detalhe->Lista->utiliza_devolucao != 1);
  // A stored row carries its layout, and TelaDoBanco needs it for bank 237. For a new row,
  // DBEdit2Exit reads it from the bank's register once a bank is entered.
  if (m->State() == dsEdit) leiaute_pagfor = Campo("LEIAUTE_PAGFOR")->AsString();
  // Hidden before the layout runs, which then decides anew for this row. It is found by name
  // because the builder of the Itaú slip page keeps no pointer to it.
  if (auto *pagador = dynamic_cast<TControl *>(FindComponent("pnlPagadorItau"))) pagador->SetVisible(false);
  // the payee bank's name is read at the show, as its edit's exit reads it, where the row
  // pays to an account: not a PIX transfer nor a QR code
  const auto leBancoCredito = [this] {
    const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
    return forma != "45" && forma != "47" && !Campo("CODIGO_BANCO_FORNECEDOR")->AsString().isEmpty();
  };
  // The company the reader's settings are read for, and a stored row's payee bank name, go to
  // the server now and are answered while the tabs are laid out. A new row's bank may still be
  // filled in by the layout: it is read when asked for.
  TDatabase::ReadAhead leitura(Q_EmpresaLocal->Database());
  try {
    leitura.Add(ConsultaEmpresa().get());
    // Asks for the same table, column and key as DBEdit19's exit does further down, so that read
    // is the one sent ahead.
    if (m->State() == dsEdit && leBancoCredito())
      leitura.Add(ConsultaCampos("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {},
                                 Campo("CODIGO_BANCO_FORNECEDOR")->AsString())
                      .get());
    // Itaú's payer is the title's company, read by each layout of the row
    if (Editando() && Campo("CODIGO_BANCO_MODALIDADE")->AsInteger() == 341) {
      ParametrizaEmpresaLocal();
      leitura.Add(Q_EmpresaLocal);
    }
    leitura.SendAhead();
  } catch (const EDatabaseError &) {
    // each read then goes when asked for, and tells what is wrong
  }
  MostraTabBanco();
  // the company is in by now: the reader's settings are answered while the record is laid out
  bool leitorParametrizado = false;
  try {
    ParametrizaLeitor();
    leitorParametrizado = true;
    leitura.Add(Q_ParametroPerifericos);
    leitura.SendAhead();
  } catch (const EDatabaseError &) {
    // the reader's set-up reads them again, and tells what is wrong
  }
  TF_DetailGrid2::FormShow(Sender);
  // The slip pieces belong to the row shown before; closing the table keeps them from appearing
  // under this one.
  Q_Grid->Close();
  // the controls show the record once it is laid out
  TControlsDisabled contidos(m);
  // Taken once, before AjustaLayoutModalidade can touch the row, so the clearing further down goes
  // by the launch form the row was opened with.
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  // Borrows the exit of the PAGFOR credit edit for every bank, since all it does is put the payee
  // bank's name into BANCO_CREDITO.
  if (leBancoCredito()) DBEdit19->OnExit(DBEdit19);
  // Bar codes and layout choices left over from the last opening go back to their start. The bills
  // layout is reset for banks 237, 33 and 756 alone.
  for (TTelaBanco &b : Bancos) {
    if (b.CodigoBarra) b.CodigoBarra->Clear();
    if (b.TipoLayout && b.TipoLayout->ItemIndex() != 0) b.TipoLayout->SetItemIndex(0);
    if (b.TipoLayoutContas && b.TipoLayoutContas->ItemIndex() != 0 && QList<int>{237, 33, 756}.contains(b.Banco))
      b.TipoLayoutContas->SetItemIndex(0);
  }
  // These two tabs are arranged by their combo's change handler, so it is called here as though
  // the clerk had just chosen the stored launch form.
  if (TabVisivel(TelaDoBanco(237) ? TelaDoBanco(237)->Aba : nullptr) && leiaute_pagfor != "CNAB 240")
    DBComboBox1Change(DBComboBox1);
  else if (TelaDoBanco(399) && TelaDoBanco(399)->Aba->TabVisible())
    DBComboBox2Change(DBComboBox2);
  PreencheFormaLancamentoBB();
  AjustaLayoutModalidade();
  // A new row starts from the account in the supplier's register. Only empty fields are filled, so
  // what the layout has already set stays, and each field has its own try, so one failed read does
  // not cost the others.
  if (m->State() == dsInsert) {
    const QVariant fornecedor = t->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
    for (const auto &[campo, coluna] :
         {std::pair{"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"}, {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE"},
          {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA"}, {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
          {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}})
      try {
        if (Campo(campo)->AsString().isEmpty())
          Campo(campo)->SetValue(RetornaCampo("KOVRA_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR", {}, fornecedor));
      } catch (const Exception &) {
      }
  }
  // a PIX transfer carries a key, not an account; a QR code neither
  if (forma == "45" || (forma == "47" && m->State() == dsEdit)) {
    Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
           "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    if (forma == "45") Limpa({"PIX_QRCODE"});
    else Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
  }
  // A null code reads as 0 and means that the supplier is paid directly. With a favoured party the
  // account on screen is not the supplier's, so copying it into the supplier's register is
  // switched off.
  const double favorecido = t->FieldByName("CODIGO_FAVORECIDO")->AsFloat();
  B_AtualizaCadForn->SetEnabled(favorecido == 0);
  ConfiguraLeitorCodBar(leitorParametrizado);
  // Placed after the lines that enable B_Novo and B_AtualizaCadForn by their own rules; moved
  // above them, those lines could switch the two buttons on again.
  if (Detalhe->v_nota_entrada_fechado) {
    HabilitaControles(PageControl1, false);
    for (TControl *c : std::initializer_list<TControl *>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                         B_AtualizaCadForn, B_Leitor})
      c->SetEnabled(false);
  }
  // The account is the favoured party's, kept on the title. The screen is reused: a title
  // without one gets its edits back.
  const bool travado = favorecido > 0;
  // The number of components serves as a cheap sign that the form has changed since the last scan;
  // while it stays the same, the lists found earlier are reused.
  if (ComponentesDaConta != ComponentCount()) ProcuraControlesDaConta();
  for (TDBEdit *e : EditsDaConta) {
    e->SetReadOnly(travado);
    e->SetColor(travado ? clBtnFace : clWindow);
  }
  for (TDBRadioGroup *g : GruposDaPessoa) g->SetReadOnly(travado);
  for (TTelaBanco &b : Bancos)
    if (b.PesquisaCredito) b.PesquisaCredito->SetEnabled(!travado);
  // The lookup buttons of the PAGFOR and HSBC credit pages are not in any entry's PesquisaCredito,
  // so they are locked by name.
  for (const char *nome : {"SpeedButton2", "SpeedButton8"})
    if (auto *b = dynamic_cast<TSpeedButton *>(FindComponent(nome))) b->SetEnabled(!travado);
  // The starting point for BancoBoletoExit, which proposes a bar-code type when the bank differs
  // from this one.
  NovoCodBanco = Campo("CODIGO_BANCO_FORNECEDOR")->AsFloat();
  // what the layout wrote is the screen's, not the clerk's change
  GuardaEstadoAoAbrir();
}

// The edits and groups of the payee's account among the form's components, looked for once:
// every opening locks or frees them, and the form holds some two thousand components.
void TF_Titulo_Pagar_Detalhe_Modalidade::ProcuraControlesDaConta() {
  static const QStringList daConta = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                      "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR",
                                      "CNPJ_CPF_FAVORECIDO"};
  EditsDaConta.clear();
  GruposDaPessoa.clear();
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent *c = Components(i);
    // An edit is chosen by the field it is bound to and not by its name, so the account edits of
    // all the bank tabs are caught, including ones added later.
    if (auto *e = dynamic_cast<TDBEdit *>(c)) {
      if (daConta.contains(e->DataField(), Qt::CaseInsensitive)) EditsDaConta.push_back(e);
    } else if (auto *g = dynamic_cast<TDBRadioGroup *>(c)) {
      if (g->DataField().compare("TIPO_PESSOA_FAVORECIDO", Qt::CaseInsensitive) == 0) GruposDaPessoa.push_back(g);
    }
  }
  ComponentesDaConta = ComponentCount();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  // With the dataset closed, or for a bank without a tab, tela is null and no tab is asked for.
  // leiaute_pagfor has to be set before the call, or bank 237 could open the wrong one of its two
  // tabs.
  TQuery *m = Detalhe->Q_Titulo_Modalidade;
  const bool aberto = m->Active();
  const int banco = aberto ? Campo("CODIGO_BANCO_MODALIDADE")->AsInteger() : 0;
  TTelaBanco *tela = aberto ? TelaDoBanco(banco) : nullptr;
  // The four banks whose launch forms and service lists come from the database; the others have
  // theirs built into the code.
  const bool listas = QList<int>{41, 422, 637, 756}.contains(banco);
  const std::initializer_list<TQuery *> doBanco = {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto,
                                                   Q_FinalidadeTedPagto};
  // the bank's lists are answered while its tab is laid out
  TDatabase::ReadAhead leitura(Q_ModalidadePagFor->Database());
  if (listas) {
    for (TQuery *q : doBanco) {
      // Closed before the parameter changes, so the opening below reads the rows of this bank and
      // not those of the one shown before.
      q->Close();
      q->ParamByName("codigo_banco")->SetAsInteger(banco);
    }
    try {
      for (TQuery *q : doBanco) leitura.Add(q);
      leitura.SendAhead();
    } catch (const EDatabaseError &) {
      // the opening reads them again, and tells what is wrong
    }
  }
  PageControl1->ShowOnlyTabs(tela ? tela->Aba : nullptr);
  V_ModalidadePagamento.clear();
  if (listas)
    for (TQuery *q : doBanco) q->Open();
  // Comes last, when the right tab is showing and its lists are open.
  AjustaLayoutModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TComponent *) {
  // Leaving the paying bank fixes everything that depends on it: the payee's bank, the name on
  // screen, the layout and with it the tab. Code 0 or an empty one skips the reads and goes
  // straight to MostraTabBanco.
  TQuery *m = Detalhe->Q_Titulo_Modalidade;
  TControlsDisabled contidos(m);
  const int banco = Campo("CODIGO_BANCO_MODALIDADE")->AsInteger();
  if (banco != 0) {
    // Only banks with an electronic remittance count here. A bank that is registered without one
    // gives no layout and ends in the message below.
    const QString codigo = QString::number(banco), condicao = "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL";
    // the payee's stored bank and the paying bank's name and layout go to the server together
    TDatabase::ReadAhead leitura(m->Database());
    try {
      if (Editando()) leitura.Add(ConsultaBancoFornecedorGuardado().get());
      for (const char *c : {"NOME", "LEIAUTE_PAGFOR"})
        leitura.Add(ConsultaCampos("KOVRA_FIN.BANCO", c, "CODIGO_BANCO", condicao, codigo).get());
      leitura.SendAhead();
    } catch (const EDatabaseError &) {
      // each read goes when asked for, and tells what is wrong
    }
    if (Editando()) {
      bool achou = false;
      const QVariant guardado = BancoFornecedorGuardado(achou);
      TField *f = Campo("CODIGO_BANCO_FORNECEDOR");
      if (achou) {
        // An existing row gets the stored bank back, while a new row keeps a bank already entered
        // and is filled only if it has none. A read-only field, locked for a favoured party, is
        // left alone.
        if (!f->ReadOnly() && (m->State() == dsEdit || f->IsNull())) f->SetValue(guardado);
        Campo("BANCO_CREDITO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, f->AsString()));
      }
    }
    const QVariant nome = RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", condicao, codigo);
    if (Editando()) Campo("BANCO_MODALIDADE")->SetValue(nome);
    // Set before MostraTabBanco, which needs it to choose between the two tabs of bank 237.
    leiaute_pagfor = RetornaCampo("KOVRA_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO", condicao, codigo).toString();
    if (leiaute_pagfor.trimmed().isEmpty()) {
      MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, {mbOK});
      // every tab goes: Sofisa's and Banrisul's too
      for (TTelaBanco &b : Bancos) b.Aba->SetTabVisible(false);
      // Ends the exit here, so MostraTabBanco is not reached and the hidden tabs stay hidden.
      Abort();
    }
  }
  MostraTabBanco();
}

std::unique_ptr<TQuery> TF_Titulo_Pagar_Detalhe_Modalidade::ConsultaBancoFornecedorGuardado() {
  // Takes the first bank found in this order: the one stored on this modality, the one in the
  // supplier's register, then that of the entity's active account with the lowest id. On a new row
  // the modality id reads as 0, finds nothing and falls through to the supplier. No row comes back
  // when the title or its supplier is missing.
  return NovaConsulta(
      "SELECT NVL((SELECT M.CODIGO_BANCO_FORNECEDOR FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M\n"
      "             WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),\n"
      "       NVL(F.CODIGO_BANCO, (SELECT C.CODIGO_BANCO FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
      "                             WHERE C.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)\n"
      "                               FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C2\n"
      "                              WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)))) CODIGO_BANCO_FORNECEDOR\n"
      "  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.FORNECEDOR F\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
      {{"titulo", Campo("SEQUENCIAL_TITULO_PAGAR")->AsFloat()},
       {"titulo_modalidade", Campo("ID_TITULO_PAGAR_MODALIDADE")->AsFloat()}});
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorGuardado(bool &Achou) {
  auto q = ConsultaBancoFornecedorGuardado();
  q->Open();
  // Tells two kinds of null apart: no title or supplier at all, and a supplier without a bank.
  // DBEdit2Exit leaves the payee's bank untouched in the first case only.
  Achou = !q->IsEmpty();
  return Achou ? q->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value() : QVariant();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBanco(TDBEdit *Edit, const std::function<void()> &Saida) {
  // Moving the focus first lets the control being left finish its own exit before the dialog
  // opens. The focus then stays on this edit, so its exit does not fire on its own after a choice,
  // and Saida runs it by hand.
  if (Edit->CanFocus()) Edit->SetFocus();
  const QVariant escolhido = Pesquisa(SqlBancos, 2, true);
  if (escolhido.isNull()) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  Edit->Field()->SetAsFloat(escolhido.toDouble());
  Saida();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TComponent *) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // Lists just the banks with an electronic remittance, the same condition DBEdit2Exit checks, so
  // that a chosen bank is one the exit can find.
  const QVariant escolhido = Pesquisa("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO\n"
                                      " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND UPPER(NOME) LIKE UPPER(:WordSearch)",
                                      2, true);
  if (escolhido.isNull()) return;
  Campo("CODIGO_BANCO_MODALIDADE")->SetAsFloat(escolhido.toDouble());
  DBEdit2Exit(DBEdit2);
}

// The "Cadastrar Bancos" buttons beside a slip bank's lookup all open the register as the top one does.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaCadastroBancos(TWinControl *Aba, const QString &Nome, int x, int y) {
  TSpeedButton *b = CriaBotaoPesquisa(this, Aba, Nome, x, y);
  b->SetCaption("+");
  b->SetHint("Cadastrar Bancos");
  b->OnClick = [this](TComponent *s) { SpeedButton7Click(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton7Click(TComponent *) {
  // The form has no owner to free it, so it is released here on both paths, and an exception from
  // the dialog does not leave it behind. Release, unlike a plain delete, lets the form finish its
  // pending messages.
  auto *banco = CreateForm<TF_Banco>(nullptr);
  try {
    banco->ShowModal();
  } catch (...) {
    banco->Release();
    throw;
  }
  banco->Release();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(TComponent *) {
  // The edit is made together with the button that calls this, on bank 745's credit page, so it
  // exists whenever the button can be clicked.
  auto *edit = static_cast<TDBEdit *>(FindComponent("dbeFilialCitiBank"));
  if (edit->CanFocus()) edit->SetFocus();
  const QVariant escolhido = Pesquisa(SQL_FilialCitiBank, 1, false);
  if (escolhido.isNull()) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  // Kept as text so that 001 does not turn into 1. The branch's name follows when the edit is
  // left.
  Campo("CODIGO_FILIAL")->SetAsString(escolhido.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TComponent *) {
  const QString filial = MainTable ? Campo("CODIGO_FILIAL")->AsString() : QString();
  if (filial.isEmpty()) return lblFilialCitiBank->SetCaption("");
  // Searches the same literal rows that the lookup shows, so an unlisted code gives an empty label
  // and no message.
  auto q = NovaConsulta("SELECT * FROM (" + SQL_FilialCitiBank + ") F WHERE \"Código\" = :codigo_filial",
                        {{"codigo_filial", filial}});
  q->Open();
  lblFilialCitiBank->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("Filial")->AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(TComponent *) { AjustaLayoutModalidade(); }

// ---- saving ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  // Runs before the inherited save and aborts on bad PIX data, so a refused row does not reach the
  // database.
  if (Campo("CODIGO_BANCO_MODALIDADE")->AsInteger() == 41) VerificaPixBanrisul();
  TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TComponent *Sender) {
  // The memo's exit is run by hand so that text still being edited reaches the row and is checked
  // before the save, even if the memo has kept the focus. It aborts on a malformed key.
  if (Campo("MODALIDADE_PAGAMENTO")->AsString() == "45") DBM_chave_pixExit(Sender);
  if (Detalhe->Lista->utiliza_devolucao != 1) return TF_DetailGrid2::B_GravaClick(Sender);
  DBM_chave_pixExit(Sender);
  TQuery *m = Detalhe->Q_Titulo_Modalidade;
  // a goods return's row goes into the wizard's transaction, which the wizard decides
  try {
    // Outside a goods return the inherited click has already done the saving. This path bypasses
    // it and has to run the pending exits itself before posting.
    ExecutaOnExit();
    NaTransacaoDaDevolucao(*this, [m] {
      m->Post();
      m->ApplyUpdates();
      // The cached changes are dropped only after ApplyUpdates has succeeded; if it fails, they
      // are still there for another try.
      m->CommitUpdates();
    });
  } catch (...) {
    // Post may have worked before ApplyUpdates failed, which leaves the row in browse. Going back
    // to edit lets the clerk correct it and save again, and the screen stays open because Close is
    // not reached.
    if (m->State() == dsBrowse) m->Edit();
    throw;
  }
  Close();
}

// Bank, agency and account go as the clerk typed them: a number would lose their leading zeros.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaDadosBancariosFornecedor() {
  // All five columns are written each time, so a field left empty on the screen empties the
  // supplier's column too.
  auto q = NovaConsulta("UPDATE KOVRA_MAT.FORNECEDOR SET codigo_banco = :banco, codigo_agencia = :agencia,\n"
                        "  digito_agencia = :digito_agencia, conta_corrente = :conta, digito_conta = :digito_conta\n"
                        " WHERE codigo_fornecedor = :fornecedor",
                        {{"banco", Campo("CODIGO_BANCO_FORNECEDOR")->Value()},
                         {"agencia", Campo("CODIGO_AGENCIA_FORNECEDOR")->AsString()},
                         {"digito_agencia", Campo("DIGITO_AGENCIA_FORNECEDOR")->AsString()},
                         {"conta", Campo("CONTA_CORRENTE_FORNECEDOR")->AsString()},
                         {"digito_conta", Campo("DIGITO_CONTA_FORNECEDOR")->AsString()},
                         {"fornecedor", Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->AsFloat()}});
  q->ExecSQL();
  MessageDlg("Dados atualizados!", mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TComponent *) {
  if (MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?",
                 mtInformation, {mbYes, mbNo}) != mrYes)
    return;
  // at once, outside the modality's save; a goods return's open transaction takes it with the rest
  try {
    const int pagador = Campo("CODIGO_BANCO_MODALIDADE")->AsInteger();
    const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
    // For these banks a PIX payment updates only the supplier's key and key type; the bank account
    // in the register stays untouched. With other banks or launch forms it is the account that is
    // updated, and the key stays.
    if (QList<int>{341, 237, 41, 637}.contains(pagador) && (forma == "45" || forma == "47")) {
      DBM_chave_pixExit(this);
      NovaConsulta("UPDATE KOVRA_MAT.FORNECEDOR SET tipo_chave = :tipo, chave_pix = :chave WHERE codigo_fornecedor = :fornecedor",
                   {{"tipo", Campo("TIPO_CHAVE")->AsString()},
                    {"chave", Campo("CHAVE_PIX")->AsString()},
                    {"fornecedor", Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->AsFloat()}})
          ->ExecSQL();
    } else {
      AtualizaDadosBancariosFornecedor();
    }
  } catch (const Exception &) {
    MessageDlg("Não foi possível atualizar os dados no cad. do forncedor!", mtWarning, {mbOK});
    Abort();
  }
}

// ---- supplier banks ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoExit(TTelaBanco &Tela) {
  // Fills the payee bank's name from its code. When the code has been emptied the name goes too,
  // except under paying bank 1, which keeps the name it had.
  if (!Editando()) return;
  TField *banco = Campo("CODIGO_BANCO_FORNECEDOR");
  if (!banco->AsString().isEmpty())
    Campo("BANCO_CREDITO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, banco->AsString()));
  else if (Tela.Banco != 1)
    Campo("BANCO_CREDITO")->Clear();
  // Banco do Brasil paying into its own accounts uses no clearing house, so the code is emptied.
  if (Tela.Banco == 1 && banco->AsInteger() == 1) Campo("CODIGO_COMPENSACAO")->Clear();
  // Warns and returns the focus without aborting. An emptied code ends here as well, because its
  // name has just been cleared.
  if (Tela.Banco == 237 && Campo("BANCO_CREDITO")->AsString().isEmpty()) {
    MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
    if (Tela.BancoCredito->CanFocus()) Tela.BancoCredito->SetFocus();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoCreditoValidaExit(TDBEdit *Edit) {
  // An empty bank passes without a message; it is only a code that was entered that has to exist.
  // The check runs even while browsing, but the row is written to only in edit or insert.
  if (Campo("CODIGO_BANCO_FORNECEDOR")->AsString().trimmed().isEmpty()) return;
  const QVariant nome =
      RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, Campo("CODIGO_BANCO_FORNECEDOR")->AsString());
  if (nome.isNull()) {
    MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, {mbOK});
    if (Editando()) Campo("BANCO_CREDITO")->Clear();
    if (Edit->CanFocus()) Edit->SetFocus();
    Abort();
  }
  if (Editando()) Campo("BANCO_CREDITO")->SetValue(nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(TTelaBanco &Tela) {
  TField *banco = Campo("CODIGO_BANCO_FORNECEDOR");
  // For these four banks a failed lookup goes on to the caller; for the others the label keeps its
  // last text and the exit continues.
  const bool levanta = QList<int>{41, 422, 637, 756}.contains(Tela.Banco);
  try {
    Tela.LabelBancoBoleto->SetCaption(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, banco->AsString()).toString());
  } catch (const Exception &) {
    if (levanta) throw;
  }
  const bool temBanco = !banco->AsString().trimmed().isEmpty();
  if (Tela.Banco == 237 && Tela.LabelBancoBoleto->Caption().isEmpty() && temBanco) {
    MessageDlg("Banco não encontrado. Verifique!", mtError, {mbOK});
    if (Tela.BancoBoleto->CanFocus()) Tela.BancoBoleto->SetFocus();
  }
  // Proposes the bank's usual bar-code type when the bank has changed or no type is set. Going
  // from 341 to 33 proposes once; leaving the edit again with 33 does not, so a type the clerk
  // picked since then survives.
  const bool propoe = (temBanco && banco->AsFloat() != NovoCodBanco) ||
                      Campo("ID_TIPO_CODBAR")->AsString().isEmpty();
  if (propoe) {
    const double padrao = RetornaTipoCodBarPadrao(banco->AsFloat());
    NovoCodBanco = banco->AsFloat();
    // A result of 0 or less means that the bank has no usual type, and the present one stays.
    if (padrao > 0 && Editando()) Campo("ID_TIPO_CODBAR")->SetAsFloat(padrao);
  }
  if (Tela.TipoCodBar) TipoCodBarExit(Tela);
}

// ---- tributes --------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoInssExit(TComponent *) {
  const QString codigo = Campo("CODIGO_PARAMETRO_PAG_INSS")->AsString();
  // Nothing is looked up while browsing, and "0" counts as no code.
  if (!Editando() || codigo.isEmpty() || codigo == "0") return;
  try {
    auto q = NovaConsulta("SELECT ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM KOVRA_RH.PARAMETRO_PAGAMENTO_INSS\n"
                          " WHERE CODIGO = :codigo",
                          {{"codigo", QString::number(codigo.toInt())}});
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, {mbOK});
      // The code stays as typed so that the clerk can correct it, but the id and description of
      // the earlier code must not remain beside it.
      Limpa({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
      return;
    }
    Campo("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->Value());
    Campo("DESCRICAO_PARAMETRO_PAG_INSS")->SetAsString(q->FieldByName("DESCRICAO")->AsString().left(250));
  } catch (const EAbort &) {
    // A deliberate abort has to pass through, while the handler after it swallows other errors so
    // that a failed read does not hold the clerk in the edit.
    throw;
  } catch (const Exception &) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoInssClick(TDBEdit *Edit) {
  if (Edit->CanFocus()) Edit->SetFocus();
  const QVariant escolhido =
      Pesquisa("SELECT CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\" FROM KOVRA_RH.PARAMETRO_PAGAMENTO_INSS\n"
               " WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch)",
               1, true);
  if (escolhido.isNull()) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  Campo("CODIGO_PARAMETRO_PAG_INSS")->SetAsString(escolhido.toString());
  // Runs whichever exit this edit has, because the HSBC page has its own lookup in place of
  // CodigoPagamentoInssExit.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGps(TDBEdit *Edit, int Coluna, const char *NomeCampo) {
  if (Edit->CanFocus()) Edit->SetFocus();
  // One list serves two fields: column 1 fills the revenue code and column 3 the document type.
  // Picking one does not fill in the other.
  const QVariant escolhido = Pesquisa(SQL_TipoDocUnb, Coluna, false);
  if (escolhido.isNull()) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  Campo(NomeCampo)->SetAsString(escolhido.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FGTSClick(TComponent *) {
  if (!Editando()) return;
  // FGTS is paid by a company, so a new row is set to contributor type 2, CNPJ. A stored row keeps
  // the type it has, though the layout is redone in both cases.
  if (Inserindo() && Campo("PAGAMENTO_FGTS")->AsInteger() == 1) Campo("TIPO_CONTRIBUINTE")->SetAsInteger(2);
  AjustaLayoutModalidade();
}

// ---- PIX keys ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(TDBMemo *Memo, TDBRadioGroup *Tipo, QChar &Key) {
  // Phone keys (01) and CPF/CNPJ keys (03) take digits and backspace only. E-mail and random keys
  // pass through untouched.
  const QString tipo = Tipo ? Tipo->Value() : QString();
  if (tipo != "01" && tipo != "03") return;
  if (!Key.isDigit() && Key != QChar('\b')) {
    Key = QChar();
    return;
  }
  // Adds the country code while the second digit is being typed: with "1" in the memo, pressing 1
  // first makes the text "+551", and the key then completes "+5511". The caret goes to the end so
  // that the digit lands there.
  if (tipo == "01" && Memo->Text().size() == 1 && Memo->Text()[0].isDigit()) {
    Memo->SetText("+55" + Memo->Text());
    Memo->SetSelStart(Memo->Text().size());
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(TDBMemo *Memo, const QString &Tipo) {
  // Moves the text from the memo into the field first; without this the checks below would still
  // see the previous key.
  if (Memo && Editando()) Memo->DataLink()->UpdateRecord();
  const QString chave = Campo("CHAVE_PIX")->AsString().trimmed();
  // Does not return: Abort leaves the exit, and the save or update that called it, before anything
  // further is written.
  auto recusa = [Memo](const QString &texto) {
    MessageDlg(texto, mtError, {mbOK});
    if (Memo && Memo->CanFocus()) Memo->SetFocus();
    Abort();
  };
  if (Tipo == "02" && !chave.isEmpty() && !chave.contains('@'))
    recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
  // A CPF has 11 digits and a CNPJ 14. Phone and random keys have no length check here;
  // TipoChaveChange merely limits how much can be typed.
  if (Tipo == "03" && !chave.isEmpty() && chave.size() != 14 && chave.size() != 11)
    recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
  // The whole key goes to upper case, e-mail addresses included. Trimming served the checks only
  // and is not stored; a null key stays null.
  if (Editando() && !Campo("CHAVE_PIX")->IsNull()) Campo("CHAVE_PIX")->SetAsString(Campo("CHAVE_PIX")->AsString().toUpper());
}

// The record's key, whatever the paying bank: every key memo shows the same field.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(TComponent *) {
  // The memo is needed only to flush its text and to receive the focus when a key is refused. If
  // none is found, ChavePixExit still checks the field itself.
  TDBMemo *memo = nullptr;
  for (TTelaBanco &b : Bancos)
    if (b.Cnab240) memo = b.Chave;
  ChavePixExit(memo, Campo("TIPO_CHAVE")->AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveChange(TTelaBanco &Tela, bool LimpaChave) {
  if (!Tela.Chave) return;
  // The limit follows the key type just chosen, so this has to run on every change of type.
  Tela.Chave->SetMaxLength(TamanhoChavePix(Tela.TipoChave->Value()));
  if (LimpaChave && Editando()) Campo("CHAVE_PIX")->Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TComponent *) {
  TTelaBanco *b = TelaDoBanco(41);
  if (!b) return;
  const bool pix = Campo("CODIGO_COMPENSACAO")->AsString() == "009";
  // While the clearing-house group itself is disabled, the PIX controls keep their state, so this
  // click does not unlock a screen that was locked elsewhere.
  if (b->Compensacao->Enabled()) {
    for (TControl *c : {b->Chave->Parent(), static_cast<TWinControl *>(b->TipoChave), static_cast<TWinControl *>(b->TipoConta)})
      c->SetEnabled(pix);
    HabilitaEdicaoControle(b->Chave, pix);
  }
  // as on saving, "4" and "5" count as launch form 45 here
  const bool transferenciaPix = FormaNaLista(Campo("MODALIDADE_PAGAMENTO")->AsString(), "45");
  // A key belongs to the PIX launch form alone; under any other it is removed from the row at
  // once.
  if (!transferenciaPix && Editando()) Limpa({"CHAVE_PIX", "TIPO_CHAVE"});
  if (pix && !transferenciaPix) {
    Application->MessageBox("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                            ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TComponent *) {
  TTelaBanco *b = TelaDoBanco(41);
  if (!b) return;
  const int tipo = IndiceTipoChave();
  // The account can be edited when PIX is off, when no key type is chosen, or for type 05, which
  // pays by bank data. With "02", for example, the index is 1 and the account is locked, since the
  // key alone names the payee.
  const bool conta = !b->TipoChave->Enabled() || tipo < 0 || tipo == 4;
  // These are the names CriaSubAba gives the edits of Banrisul's credit page. One that is not
  // found is skipped without notice, so a renamed edit would quietly stop being locked.
  for (const char *nome : {"edtBanrisulBancoFornecedor", "dbAgFornBanrisul", "dbDigAgFornBanrisul", "dbCcFornBanrisul",
                           "dbDigCcFornBanrisul"})
    if (auto *e = dynamic_cast<TControl *>(FindComponent(nome))) HabilitaEdicaoControle(e, conta);
  if (b->PesquisaCredito) b->PesquisaCredito->SetEnabled(conta);
  if (b->Chave) b->Chave->SetMaxLength(TamanhoChavePix(b->TipoChave->Value()));
}

// Both columns go to the server in one round trip, each then read as it always was.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixDoFornecedor() {
  // Fifteen significant digits keep the code whole; by default Qt writes six, which would turn
  // 1234567 into 1.23457e+06.
  const QString fornecedor =
      QString::number(Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_FORNECEDOR")->AsFloat(), 'g', 15);
  // Only empty fields are fetched, so a key or type already on the row is kept.
  std::vector<const char *> vazios;
  for (const char *c : {"CHAVE_PIX", "TIPO_CHAVE"})
    if (Campo(c)->AsString().isEmpty()) vazios.push_back(c);
  TDatabase::ReadAhead leitura(Detalhe->Q_Titulo_Modalidade->Database());
  try {
    for (const char *c : vazios) leitura.Add(ConsultaCampos("KOVRA_MAT.Fornecedor", c, "Codigo_Fornecedor", {}, fornecedor).get());
    leitura.SendAhead();
  } catch (const EDatabaseError &) {
    // each read goes alone, and tells what is wrong
  }
  for (const char *c : vazios)
    Campo(c)->SetAsString(RetornaCampo("KOVRA_MAT.Fornecedor", c, "Codigo_Fornecedor", {}, fornecedor).toString());
}

int TF_Titulo_Pagar_Detalhe_Modalidade::IndiceTipoChave() const {
  // Gives 0 to 4 for 01 to 05, and -1 for an empty or unknown type, which callers read as not
  // chosen.
  return QStringList({"01", "02", "03", "04", "05"}).indexOf(Campo("TIPO_CHAVE")->AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::VerificaPixBanrisul() {
  // Checked in order, stopping at the first refusal: clearing code 009 requires launch form 45,
  // that form requires a key type, and the type requires a key. Each refusal aborts, which keeps
  // Grava from saving.
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  const bool pix = FormaNaLista(forma, "45");
  auto recusa = [](const QString &texto) {
    Application->MessageBox(texto, ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
    Abort();
  };
  if (Campo("CODIGO_COMPENSACAO")->AsString() == "009" && !pix)
    recusa("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
  if (pix && IndiceTipoChave() < 0)
    recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! "
           "Por favor verifique");
  // Type 05, index 4, needs no key because it pays by bank data: 05 with an empty key passes, 01
  // with an empty key is refused. A key of blanks counts as empty.
  if (pix && IndiceTipoChave() < 4 && Campo("CHAVE_PIX")->AsString().trimmed().isEmpty())
    recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! "
           "Por favor verifique");
}
