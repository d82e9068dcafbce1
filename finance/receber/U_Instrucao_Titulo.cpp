/*
 * Lets a clerk pick a collection instruction, gather open receivable titles under it in an
 * in-memory list, and store the list as instructions in one go. Searches build a statement text,
 * Montar_SQL_Titulo runs it without the titles already pending, b_adicionaClick copies titles into
 * Q_Pendente, and b_confirmarClick writes them to the database. An instruction that changes the
 * collection species also asks for the species and, for bank collection, a local company and
 * current account. The same screen serves a goods return when devolucao is set: the titles then
 * come from the returned order, amounts come from retorno, and the transaction belongs to the
 * caller.
 */
#include "U_Instrucao_Titulo.h"

#include "Biblioteca.h"
#include "C_PesquisaGlobal.h"
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"
#include "U_Instrucao_Titulo_Detalhe.h"
#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

// Points to the screen created last; the constructor sets it and the destructor clears it.
TF_Instrucao_Titulo *F_Instrucao_Titulo = nullptr;

namespace {

const QString Nenhum = "< Nenhum >";

// The quoted aliases are the field names used by the grid, the filter, PreencheLinha and the
// wrapping statements, so renaming one means changing them all. Column order counts too: FormShow
// preselects index 4, "Favorecido". SQL_Titulo_Pedido is cut from this text by exact replacement,
// and a replacement that finds no match changes nothing and gives no error, so edits to the
// bordero column or the company line must be repeated there. The text ends inside its WHERE, which
// lets callers append further AND lines.
const QString SQL_Titulo = QStringLiteral(
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       E.CODIGO_ESPECIE \"Especie\", SUBSTR(KOVRA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) "
    "\"Favorecido\",\n"
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
    "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO,\n"
    "       T.NUMERO_TITULO_BANCO, T.SEQUENCIAL_BORDERO \"Borderô\",\n"
    "       KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM KOVRA_FIN.V_TITULO_RECEBER T, KOVRA_FIN.ESPECIE_TITULO E\n"
    " WHERE T.DATA_BAIXA IS NULL\n"
    "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n");

// The returned order's titles: the same columns but the bordero.
const QString SQL_Titulo_Pedido = QString(SQL_Titulo)
                                      .replace(", T.SEQUENCIAL_BORDERO \"Borderô\"", "")
                                      .replace("   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n",
                                               "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
                                               "         FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                                               "        WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n");

// The open titles of closed load lists that go to the bank and have no instruction for a
// remittance yet, by company and local company (0: any).
const QString SQL_PastasFechadas =
    SQL_Titulo +
    "   AND E.REMESSA_BANCARIA = 1\n"
    "   AND T.CODIGO_EMPRESA_LOCAL = DECODE(:CODIGO_EMPRESA_LOCAL, 0, T.CODIGO_EMPRESA_LOCAL, :CODIGO_EMPRESA_LOCAL)\n"
    "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_COBRANCA C\n"
    "                WHERE C.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND C.TIPO = 'CO')\n"
    "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_VEN.ITEM_ROMANEIO IR, KOVRA_VEN.ROMANEIO RO\n"
    "                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                  AND IR.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
    "                  AND RO.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO AND RO.DATA_BAIXA IS NOT NULL)\n"
    "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.INSTRUCAO_TITULO I, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
    "                    WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                      AND IC.ID_INSTRUCAO_COBRANCA = I.ID_INSTRUCAO_COBRANCA AND IC.GERA_REMESSA = 1)\n";

// An amount of a return's complement as it is stored, and read back.
QString TextoValor(double Valor) { return FormatFloat("0.00", Valor); }
// Accepts both notations. With a comma, points are thousands separators: "1.234,56" loses its
// point, the comma becomes a point, and the result is 1234.56. Without a comma the point is the
// decimal mark, so TextoValor's "1234.56" is read back unchanged. Text that is no number counts as
// 0.
double ValorDoTexto(QString Texto) {
  Texto = Texto.trimmed();
  if (Texto.contains(',')) Texto = Texto.remove('.').replace(',', '.');
  return Texto.toDouble();
}

// Fills ComboBox2 and is indexed by its ItemIndex in Filtro, so both share this order. The three
// words become LIKE patterns; the other entries are pasted into the SQL as they stand and must be
// valid Oracle operators.
const QStringList Operadores = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

}  // namespace

// ---- the current account ------------------------------------------------------------

void TContaCorrente::carregaDados(double SequencialContaCorrente) {
  // The outer joins keep an account that has no agency or bank on record; its names then simply
  // stay blank.
  auto q = NovaConsulta("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO,\n"
                        "       A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA\n"
                        "  FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A, KOVRA_FIN.BANCO B\n"
                        " WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO(+) = C.CODIGO_BANCO\n"
                        "   AND C.SEQUENCIAL_CONTA_CORRENTE = :conta");
  q->ParamByName("conta")->SetAsFloat(SequencialContaCorrente);
  q->Open();
  // Cleared before the empty test, so an unknown key leaves no data of the previously chosen
  // account. ConfereContaCorrente relies on this when it tests the key after loading.
  limpaDados();
  if (q->IsEmpty()) return;
  sequencialContaCorrente = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  numeroConta = q->FieldByName("NUMERO_CONTA")->AsFloat();
  codigoBanco = q->FieldByName("CODIGO_BANCO")->AsFloat();
  descricaoConta = q->FieldByName("NOME")->AsString();
  nomeBanco = q->FieldByName("NOME_BANCO")->AsString();
  codigoAgencia = q->FieldByName("NUMERO_AGENCIA")->AsString();
  nomeAgencia = q->FieldByName("NOME_AGENCIA")->AsString();
}

// Assigning a fresh object resets every field to its initial value, so a field added later is
// covered without a change here.
void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

// ---- the screen -------------------------------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Instrucao_Titulo");
  SetCaption("Instruções");
  SetBounds(0, 0, 980, 670);
  SetPosition(poScreenCenter);
  F_Instrucao_Titulo = this;
  auto fonte = [this](TDataSet *d, const QString &nome) { return TF_Recebimento_Titulo::CriaFonte(this, d, nome); };
  // The extra row with code 0 stands for all companies and matches the DECODE on :EMPRESA in
  // SQL_Titulo, where 0 compares the company with itself. The other rows are limited to companies
  // the user has permission for.
  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT * FROM (SELECT 0 CODIGO_EMPRESA, '<Todas>' NOME FROM DUAL UNION ALL\n"
                              "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL\n"
                              "  FROM KOVRA_FIS.EMPRESA E WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1) X ORDER BY NOME");
  DS_Empresa = fonte(Q_Empresa, "DS_Empresa");
  Q_Titulo = ConsultaNomeada(this, "Q_Titulo", SQL_Titulo);
  DS_Titulo = fonte(Q_Titulo, "DS_Titulo");
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT CODIGO_INSTRUCAO_COBRANCA, CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL,\n"
                                 "       INSTRUCAO_PARCIAL_DEPOSITO, INSTRUCAO_INTEGRAL_DEPOSITO, CLASSIFICACAO_SEM_ENVIO,\n"
                                 "       CLASSIFICACAO_COM_ENVIO, DEVOLUCAO_OUTRA_VENDA_C_ENVIO, DEVOLUCAO_OUTRA_VENDA_S_ENVIO\n"
                                 "  FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
  // Pending rows live only in memory until b_confirmarClick inserts them. The field list is the
  // contract between PreencheLinha, which fills it, and the confirmation, which reads it;
  // FAVORECIDO's 40 characters match the SUBSTR in SQL_Titulo.
  Q_Pendente = new TRxMemoryData(this);
  Q_Pendente->SetName("Q_Pendente");
  const std::tuple<const char *, TFieldType, int> campos[] = {
      {"SEQUENCIAL_TITULO_RECEBER", ftFloat, 0}, {"NUMERO_TITULO", ftString, 30},  {"NUMERO_TITULO_BANCO", ftString, 30},
      {"DATA_VENCIMENTO", ftDateTime, 0},        {"VALOR", ftFloat, 0},            {"FAVORECIDO", ftString, 40},
      {"CODIGO_INSTRUCAO_COBRANCA", ftFloat, 0}, {"DATA", ftDateTime, 0},          {"USUARIO", ftFloat, 0},
      {"COMPLEMENTO", ftString, 30},             {"DESCRICAO_INSTRUCAO", ftString, 40}, {"ID_ESPECIE_COBRANCA", ftFloat, 0},
      {"OBSERVACAO", ftString, 1024},            {"SEQUENCIAL_CONTA_CORRENTE", ftFloat, 0}};
  for (const auto &[nome, tipo, tamanho] : campos) Q_Pendente->FieldDefs().Add(nome, tipo, tamanho);
  DS_Pendente = fonte(Q_Pendente, "DS_Pendente");

  // ---- the instruction and its species
  // The panels stack from the top in the order of their tops.
  Panel_Instrucao = CreateControl<TPanel>(this, this, "Panel_Instrucao");
  Panel_Instrucao->SetBounds(0, 40, 980, 112);
  Panel_Instrucao->SetAlign(alTop);
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, texto, x, y, w);
  };
  auto edit = [this](TWinControl *pai, const QString &nome, int x, int y, int w) { return TF_Recebimento_Titulo::CriaEdit(this, pai, nome, x, y, w); };
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaBotaoEm(this, pai, nome, caption, x, y, w);
  };
  rotulo(Panel_Instrucao, "Label_Instrucao", "Instrução", 8, 8, 80);
  Edit_Instrucao = edit(Panel_Instrucao, "Edit_Instrucao", 8, 26, 70);
  b_instrucao = botao(Panel_Instrucao, "b_instrucao", "...", 80, 25, 24);
  Lb_Instrucao = rotulo(Panel_Instrucao, "Lb_Instrucao", Nenhum, 110, 29, 300);
  rotulo(Panel_Instrucao, "Label_Especie", "Espécie Cobrança", 8, 56, 120);
  Edit_Especie = edit(Panel_Instrucao, "Edit_Especie", 8, 74, 70);
  b_especie = botao(Panel_Instrucao, "b_especie", "...", 80, 73, 24);
  Lb_Especie = rotulo(Panel_Instrucao, "Lb_Especie", Nenhum, 110, 77, 300);
  Panel_MoraMulta = CreateControl<TPanel>(this, Panel_Instrucao, "Panel_MoraMulta");
  Panel_MoraMulta->SetBounds(420, 8, 160, 60);
  rotulo(Panel_MoraMulta, "Label_Mora", "Mora Diária R$", 4, 6, 86);
  LbMora = rotulo(Panel_MoraMulta, "LbMora", "", 90, 6, 60);
  rotulo(Panel_MoraMulta, "Label_Multa", "Multa %", 4, 32, 86);
  LbMulta = rotulo(Panel_MoraMulta, "LbMulta", "", 90, 32, 60);
  Panel_Conta = CreateControl<TPanel>(this, Panel_Instrucao, "Panel_Conta");
  Panel_Conta->SetBounds(590, 4, 380, 104);
  rotulo(Panel_Conta, "Label_EmpresaLocal", "Empresa Local", 4, 4, 100);
  EdtEmpresaLocal = edit(Panel_Conta, "EdtEmpresaLocal", 4, 22, 60);
  b_pesquisaEmpresaLocal = botao(Panel_Conta, "b_pesquisaEmpresaLocal", "...", 66, 21, 24);
  LbEmpresaLocal = rotulo(Panel_Conta, "LbEmpresaLocal", "", 96, 25, 280);
  rotulo(Panel_Conta, "Label_ContaCorrente", "Conta Corrente", 4, 50, 100);
  EdtContaCorrente = edit(Panel_Conta, "EdtContaCorrente", 4, 68, 80);
  b_pesquisaContaCorrente = botao(Panel_Conta, "b_pesquisaContaCorrente", "...", 86, 67, 24);
  LbConta = rotulo(Panel_Conta, "LbConta", "", 116, 52, 260);
  LbBanco = rotulo(Panel_Conta, "LbBanco", "", 116, 70, 260);
  LbAgencia = rotulo(Panel_Conta, "LbAgencia", "", 116, 86, 260);

  // ---- the search
  Panel_Filtro = CreateControl<TPanel>(this, this, "Panel_Filtro");
  // The top is 40 + 112 = 152, where Panel_Instrucao ends, and Panel_Titulos follows at 152 + 122
  // = 274. When a height changes, keep the tops rising in this order, because they decide the
  // stacking.
  Panel_Filtro->SetBounds(0, 152, 980, 122);
  Panel_Filtro->SetAlign(alTop);
  rotulo(Panel_Filtro, "Label_Empresa", "Empresa", 8, 6, 80);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, Panel_Filtro, "DBLookupComboBox1");
  DBLookupComboBox1->SetListSource(DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("NOME");
  DBLookupComboBox1->SetBounds(8, 24, 300, 22);
  rotulo(Panel_Filtro, "Label_Campo", "Campo", 320, 6, 80);
  ComboBox1 = CreateControl<TComboBox>(this, Panel_Filtro, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox1->SetBounds(320, 24, 140, 22);
  ComboBox2 = CreateControl<TComboBox>(this, Panel_Filtro, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  for (const QString &o : Operadores) ComboBox2->Items()->Add(o);
  ComboBox2->SetBounds(466, 24, 100, 22);
  Edit_Pesquisa = edit(Panel_Filtro, "Edit_Pesquisa", 572, 24, 180);
  B_Pesquisa = botao(Panel_Filtro, "B_Pesquisa", "&Pesquisar", 760, 23, 90);
  SpeedButton2 = botao(Panel_Filtro, "SpeedButton2", "Pesquisar e &Incluir", 856, 23, 116);
  RadioGroup1 = CreateControl<TRadioGroup>(this, Panel_Filtro, "RadioGroup1");
  // Filtro reads the position: 0 turns the word to upper case, 1 to lower case, and 2 leaves it as
  // typed.
  for (const char *c : {"&Maiúsculas", "Mi&núsculas", "&Idêntico"}) RadioGroup1->Items()->Add(c);
  RadioGroup1->SetColumns(3);
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetBounds(320, 50, 330, 38);
  CheckBox1 = CreateControl<TCheckBox>(this, Panel_Filtro, "CheckBox1");
  CheckBox1->SetCaption("Período");
  CheckBox1->SetBounds(8, 56, 70, 20);
  auto data = [this](const QString &nome, int x) {
    auto *e = CreateControl<TMaskEdit>(this, Panel_Filtro, nome);
    // The 1 in the mask's second part keeps the slashes in Text, so the edit holds the same
    // dd/MM/yyyy form that CheckBox1Click writes into it.
    e->SetEditMask("!99/99/0000;1;_");
    e->SetBounds(x, 54, 90, 22);
    return e;
  };
  DateEdit1 = data("DateEdit1", 80);
  DateEdit2 = data("DateEdit2", 174);
  RadioGroup2 = CreateControl<TRadioGroup>(this, Panel_Filtro, "RadioGroup2");
  // TextoBase reads the position: 1 filters by issue date, anything else by due date.
  for (const char *c : {"Vencimento", "Emissão"}) RadioGroup2->Items()->Add(c);
  RadioGroup2->SetColumns(2);
  RadioGroup2->SetItemIndex(0);
  RadioGroup2->SetBounds(660, 50, 200, 38);
  CheckBox2 = CreateControl<TCheckBox>(this, Panel_Filtro, "CheckBox2");
  CheckBox2->SetCaption("Todos os Títulos de Pastas Fechadas");
  CheckBox2->SetBounds(8, 94, 250, 20);
  cbEspecie = CreateControl<TCheckBox>(this, Panel_Filtro, "cbEspecie");
  cbEspecie->SetCaption("Espécie");
  cbEspecie->SetBounds(270, 94, 70, 20);
  edEspecie = edit(Panel_Filtro, "edEspecie", 342, 93, 60);
  SpeedButton1 = botao(Panel_Filtro, "SpeedButton1", "...", 404, 92, 24);
  Lb_EspecieTitulo = rotulo(Panel_Filtro, "Lb_EspecieTitulo", "", 434, 96, 300);

  // ---- titles and pending rows
  auto *titulos = CreateControl<TPanel>(this, this, "Panel_Titulos");
  titulos->SetBounds(0, 274, 980, 220);
  titulos->SetAlign(alTop);
  DBGrid1 = CriaGradeLeitura(this, titulos, "DBGrid1", DS_Titulo,
                             {{"Codigo Empresa", "Empresa", 60},
                              {"Chave", "Chave", 70},
                              {"Especie", "Esp.", 40},
                              {"Numero", "Número", 100},
                              {"NUMERO_TITULO_BANCO", "No Titulo Banco", 110},
                              {"Favorecido", "Favorecido", 260},
                              {"Vencimento", "Vencimento", 86},
                              {"Valor", "Valor", 96}});
  DBGrid1->SetBounds(8, 4, 850, 210);
  // Multiple selection feeds b_selecionaClick and b_adicionaClick, which work on SelectedRows.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  b_seleciona = botao(titulos, "b_seleciona", "Selecionar &Todos", 866, 4, 104);
  b_adiciona = botao(titulos, "b_adiciona", "&Adiciona", 866, 34, 104);
  auto *pendentes = CreateControl<TPanel>(this, this, "Panel_Pendentes");
  pendentes->SetAlign(alClient);
  DBGrid2 = CriaGradeLeitura(this, pendentes, "DBGrid2", DS_Pendente,
                             {{"SEQUENCIAL_TITULO_RECEBER", "Chave", 70},
                              {"NUMERO_TITULO", "Número", 100},
                              {"NUMERO_TITULO_BANCO", "No Título Banco", 110},
                              {"DATA_VENCIMENTO", "Vencimento", 86},
                              {"VALOR", "Valor", 96},
                              {"DESCRICAO_INSTRUCAO", "Instrução", 240},
                              {"COMPLEMENTO", "Complemento", 140}});
  DBGrid2->SetBounds(8, 4, 850, 150);
  b_remove = botao(pendentes, "b_remove", "&Remove", 866, 4, 104);
  b_confirmar = botao(pendentes, "b_confirmar", "&Confirmar", 866, 34, 104);
  rotulo(pendentes, "Label_Total", "Total", 700, 160, 40);
  Lb_Total = rotulo(pendentes, "Lb_Total", "0.00", 744, 160, 110);

  // Handlers are attached after all controls exist, since most of them touch several controls at
  // once. Those that use contaCorrenteSelecionada or F_Detalhe also need FormCreate to have run.
  Edit_Instrucao->OnExit = [this](TComponent *s) { Edit_InstrucaoExit(s); };
  Edit_Especie->OnExit = [this](TComponent *s) { Edit_EspecieExit(s); };
  OnCloseQuery = [this](TComponent *s, bool &c) { FormCloseQuery(s, c); };
  b_instrucao->OnClick = [this](TComponent *s) { b_instrucaoClick(s); };
  b_especie->OnClick = [this](TComponent *s) { b_especieClick(s); };
  B_Pesquisa->OnClick = [this](TComponent *s) { B_PesquisaClick(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  b_seleciona->OnClick = [this](TComponent *s) { b_selecionaClick(s); };
  b_adiciona->OnClick = [this](TComponent *s) { b_adicionaClick(s); };
  b_remove->OnClick = [this](TComponent *s) { b_removeClick(s); };
  b_confirmar->OnClick = [this](TComponent *s) { b_confirmarClick(s); };
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
  CheckBox2->OnClick = [this](TComponent *s) { CheckBox2Click(s); };
  cbEspecie->OnClick = [this](TComponent *s) { cbEspecieClick(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  edEspecie->OnExit = [this](TComponent *s) { edEspecieExit(s); };
  EdtEmpresaLocal->OnExit = [this](TComponent *s) { EdtEmpresaLocalExit(s); };
  b_pesquisaEmpresaLocal->OnClick = [this](TComponent *) { ConfereEmpresaLocal(true); };
  DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaPorColuna(c); };
  EdtContaCorrente->OnExit = [this](TComponent *) { ConfereContaCorrente(false); };
  b_pesquisaContaCorrente->OnClick = [this](TComponent *) { ConfereContaCorrente(true); };
  const std::pair<TEdit *, TSpeedButton *> f3[] = {
      {Edit_Instrucao, b_instrucao}, {Edit_Especie, b_especie}, {edEspecie, SpeedButton1},
      {EdtEmpresaLocal, b_pesquisaEmpresaLocal}, {EdtContaCorrente, b_pesquisaContaCorrente}};
  // F3 in an edit acts as a click on its lookup button, but only while that button is enabled, so
  // the key cannot open a species search that the instruction has switched off. The button is
  // captured by copy because the table is local and is gone by the time a key is pressed.
  for (const auto &[e, b] : f3)
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  Q_Pendente->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR")->SetDisplayFormat(",0.00"); };
  // Runs after each opening, whichever statement Q_Titulo holds. FindField lets a statement
  // without "Valor" pass, and the add button follows whether titles were found.
  Q_Titulo->AfterOpen = [this](TDataSet *d) {
    if (TField *f = d->FindField("Valor")) f->SetDisplayFormat(",0.00");
    b_adiciona->SetEnabled(!d->IsEmpty());
  };
}

// A second instance may have replaced the global pointer, so only the instance it still points to
// may clear it.
TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
  if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
}

void TF_Instrucao_Titulo::FormCreate(TComponent *Sender) {
  TF_Single_Form::FormCreate(Sender);
  // Taken before any search rewrites Q_Titulo. sql_anterior_titulo stays the plain base that
  // TextoBase and b_confirmarClick extend, while sql_apos_pesquisa is replaced by each search and
  // is what Montar_SQL_Titulo runs.
  sql_anterior_titulo = sql_apos_pesquisa = Q_Titulo->SQL()->Text();
  F_Detalhe = new TF_Instrucao_Titulo_Detalhe(this, this);
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(0);
  // Owned by the form and deleted in FormDestroy; the handlers use it without a null test.
  contaCorrenteSelecionada = new TContaCorrente;
}

void TF_Instrucao_Titulo::FormDestroy(TComponent *Sender) {
  TF_Single_Form::FormDestroy(Sender);
  delete contaCorrenteSelecionada;
  contaCorrenteSelecionada = nullptr;
}

void TF_Instrucao_Titulo::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Panel_Conta->SetVisible(false);
  // The number lists in KOVRA.CLAUSULA_IN used here: 0 holds titles gathered by search and
  // include, 5 titles already instructed for a return, 6 titles now pending. They are emptied so
  // that keys from an earlier showing do not filter this one.
  for (int chave : {0, 5, 6}) LimpaClausulaIn(chave);
  // In return mode AbreDevolucao has already written the proposed instruction, and resetting the
  // label would hide it.
  if (!devolucao) Lb_Instrucao->SetCaption(Nenhum);
  Lb_Especie->SetCaption(Nenhum);
  CheckBox1Click(CheckBox1);
  CheckBox2Click(CheckBox2);
  // Reopening empties the memory set. It must be open before Montar_SQL_Titulo, which walks its
  // rows to build list 6.
  Q_Pendente->Close();
  Q_Pendente->Open();
  // A return keeps the order's titles that AbreTitulosPedido loaded before the form was shown. In
  // both modes Q_Titulo is open from here on, which the field list below needs.
  if (!devolucao) Montar_SQL_Titulo();
  ComboBox1->Items()->Clear();
  for (int i = 0; i < Q_Titulo->FieldCount(); ++i) ComboBox1->Items()->Add(Q_Titulo->Fields(i)->FieldName());
  ComboBox1->SetItemIndex(4);  // "Favorecido"
  ComboBox2->SetItemIndex(0);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("empresa")->SetAsFloat(RetornaEmpresa());
  Q_Parametros->Open();
  AtualizaBotoes();
  ExibeMoraMulta();
}

// Returns the typed instruction, positioned on its row. When the code is unknown or the user lacks
// permission it shows a message and raises the silent Abort exception, so callers can read the
// result without testing it, and nothing after the call runs on failure.
std::unique_ptr<TQuery> TF_Instrucao_Titulo::LeInstrucao() {
  auto q = NovaConsulta("SELECT CAMPO_MODIFICACAO, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO TEM_COMPLEMENTO,\n"
                        "       KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(ID_INSTRUCAO_COBRANCA) PERMISSAO\n"
                        "  FROM KOVRA_FIN.INSTRUCAO_COBRANCA WHERE ID_INSTRUCAO_COBRANCA = :codigo");
  q->ParamByName("codigo")->SetAsString(Edit_Instrucao->Text().trimmed());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Instrução cobrança inválida !", mtError, {mbOK});
    FocaControle(Edit_Instrucao);
    Abort();
  }
  if (q->FieldByName("PERMISSAO")->AsInteger() == 0) {
    MessageDlg("Operação não permitida! Usuário: \"" + RetornaUsuario() +
                   "\", não tem permissão na instrução de cobrança: \"" + q->FieldByName("DESCRICAO")->AsString() +
                   "\".  Por favor, verifique",
               mtInformation, {mbOK});
    Abort();
  }
  return q;
}

// The label is reset before the lookup, so an aborted LeInstrucao does not leave the old
// description beside a new code. A CAMPO_MODIFICACAO of "I" marks an instruction that changes the
// species and opens that field. For other instructions the species, local company and account are
// wiped, so that leftovers cannot reach a pending row or the search.
void TF_Instrucao_Titulo::Edit_InstrucaoExit(TComponent *) {
  Lb_Instrucao->SetCaption(Nenhum);
  if (Edit_Instrucao->Text().trimmed().isEmpty()) return;
  auto q = LeInstrucao();
  Lb_Instrucao->SetCaption(q->FieldByName("DESCRICAO")->AsString());
  const bool especie = q->FieldByName("CAMPO_MODIFICACAO")->AsString() == "I";
  Edit_Especie->SetEnabled(especie);
  b_especie->SetEnabled(especie);
  if (especie) FocaControle(Edit_Especie);
  else {
    for (TEdit *e : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente}) e->SetText({});
    for (TLabel *l : {LbEmpresaLocal, LbConta, LbBanco, LbAgencia}) l->SetCaption({});
    Lb_Especie->SetCaption(Nenhum);
    Panel_Conta->SetVisible(false);
    contaCorrenteSelecionada->limpaDados();
    // no species to ask for: on to the search
    if (ComboBox1->Enabled()) FocaControle(ComboBox1);
  }
  ExibeMoraMulta();
}

void TF_Instrucao_Titulo::b_instrucaoClick(TComponent *) {
  QString sql = "SELECT UPPER(DESCRICAO) \"Descrição\", ID_INSTRUCAO_COBRANCA \"Código\" FROM KOVRA_FIN.INSTRUCAO_COBRANCA\n"
                " WHERE UPPER(DESCRICAO) LIKE UPPER(:wordsearch)\n"
                "   AND KOVRA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(ID_INSTRUCAO_COBRANCA) = 1\n";
  // The company's parameter, when set, is the highest code offered: with 50, codes up to 50 are
  // listed. A null parameter or no parameter row means no limit. The condition and the binding
  // depend on the same flag, because binding :limite without its line would look for a parameter
  // the statement does not have.
  const bool limite = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                      !Q_Parametros->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->IsNull();
  if (limite) sql += "   AND ID_INSTRUCAO_COBRANCA <= :limite\n";
  if (PesquisaCodigo(sql + " ORDER BY 2", Edit_Instrucao, [&](TQuery *q) {
        if (limite) q->ParamByName("limite")->SetAsFloat(Q_Parametros->FieldByName("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
      }))
    Edit_InstrucaoExit(Edit_Instrucao);
}

// An empty or non-numeric code converts to 0 and answers false without a query. The type is read
// from the database at each call, so the answer follows the edit even before its exit handler has
// run.
bool TF_Instrucao_Titulo::InstrucaoAlteraEspecie() const {
  const double codigo = Edit_Instrucao->Text().trimmed().toDouble();
  return codigo > 0 && RetornaCampo("KOVRA_FIN.INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO", "ID_INSTRUCAO_COBRANCA", {}, codigo)
                               .toString() == "I";
}

// The panel appears only when the instruction changes the species and a species code is given. The
// labels are cleared before that test, so figures of an earlier species never remain behind a
// hidden panel.
void TF_Instrucao_Titulo::ExibeMoraMulta() {
  const double especie = Edit_Especie->Text().trimmed().toDouble();
  const bool mostra = InstrucaoAlteraEspecie() && especie > 0;
  Panel_MoraMulta->SetVisible(mostra);
  LbMora->SetCaption({});
  LbMulta->SetCaption({});
  if (!mostra) return;
  auto q = NovaConsulta("SELECT PERCENTUAL_MORA_DIARIA, MULTA FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :e");
  q->ParamByName("e")->SetAsFloat(especie);
  q->Open();
  LbMora->SetCaption(FormatFloat(",0.00", q->FieldByName("PERCENTUAL_MORA_DIARIA")->AsFloat()));
  LbMulta->SetCaption(FormatFloat(",0.00", q->FieldByName("MULTA")->AsFloat()));
}

void TF_Instrucao_Titulo::Edit_EspecieExit(TComponent *) {
  // Only a species change asks for its species (a confirmed one has cleared the screen).
  if (InstrucaoAlteraEspecie()) ConfereEspecie();
  // Not reached when ConfereEspecie aborts on an empty species, so a return's instruction is
  // proposed only after that check has passed.
  if (devolucao) PropoeInstrucaoDevolucao();
}

// An empty species stops the caller through Abort; an unknown one only shows the placeholder. Type
// "CO" opens the account panel, and its visibility then works as a flag: b_adicionaClick demands
// an account, PreencheLinha stores it, and Vincula filters by the local company only while the
// panel is visible.
void TF_Instrucao_Titulo::ConfereEspecie() {
  if (Edit_Especie->Text().trimmed().isEmpty()) {
    MessageDlg("É necessário selecionar uma Espécie Cobrança!", mtWarning, {mbOK});
    Abort();
  }
  ExibeMoraMulta();
  auto q = NovaConsulta("SELECT DESCRICAO, TIPO FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :e");
  q->ParamByName("e")->SetAsString(Edit_Especie->Text().trimmed());
  q->Open();
  Lb_Especie->SetCaption(q->IsEmpty() ? Nenhum : q->FieldByName("DESCRICAO")->AsString());
  Panel_Conta->SetVisible(q->FieldByName("TIPO")->AsString() == "CO");
}

void TF_Instrucao_Titulo::b_especieClick(TComponent *) {
  if (PesquisaCodigo("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM KOVRA_FIN.ESPECIE_COBRANCA\n"
                     " WHERE DESCRICAO LIKE :wordsearch ORDER BY 1",
                     Edit_Especie))
    Edit_EspecieExit(Edit_Especie);
}

// Runs a statement in the shared search dialog and copies the chosen row's second column into the
// edit, so callers must select the code second and use :wordsearch. Cancelling returns false and
// leaves the edit untouched. Vincula is optional and binds extra parameters after the text is set.
// The dialog's settings are shared, and ConfereContaCorrente uses others, so they are set again
// before each opening.
bool TF_Instrucao_Titulo::PesquisaCodigo(const QString &Sql, TEdit *Edit, const std::function<void(TQuery *)> &Vincula) {
  TQuery *q = F_PesquisaGlobal->Query;
  q->Close();
  q->SQL()->SetText(Sql);
  if (Vincula) Vincula(q);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant resultado;
  F_PesquisaGlobal->Open(resultado);
  if (resultado.isNull()) return false;
  Edit->SetText(resultado.toString());
  return true;
}

// Also called by FormShow to bring visibility in line with the box. Ticking it sets both dates to
// today and drops the load-list filter, since the two filters exclude each other.
void TF_Instrucao_Titulo::CheckBox1Click(TComponent *) {
  const bool periodo = CheckBox1->Checked();
  for (TControl *c : std::initializer_list<TControl *>{DateEdit1, DateEdit2, RadioGroup2}) c->SetVisible(periodo);
  if (periodo) {
    const QString hoje = CurrentDate().toString("dd/MM/yyyy");
    DateEdit1->SetText(hoje);
    DateEdit2->SetText(hoje);
    CheckBox2->SetChecked(false);
  }
}

void TF_Instrucao_Titulo::CheckBox2Click(TComponent *) {
  const bool pastas = CheckBox2->Checked();
  for (TControl *c : std::initializer_list<TControl *>{cbEspecie, edEspecie, SpeedButton1, Lb_EspecieTitulo})
    c->SetVisible(pastas);
  if (!pastas) return;
  // Each time the load-list filter is chosen, the species filter starts unticked. The handler is
  // called directly so that the edit and its button are disabled to match.
  cbEspecie->SetChecked(false);
  cbEspecieClick(cbEspecie);
  CheckBox1->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieClick(TComponent *) {
  const bool especie = cbEspecie->Checked();
  edEspecie->SetEnabled(especie);
  edEspecie->SetColor(especie ? clWhite : clBtnFace);
  SpeedButton1->SetEnabled(especie);
}

void TF_Instrucao_Titulo::SpeedButton1Click(TComponent *) {
  if (PesquisaCodigo("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM KOVRA_FIN.ESPECIE_TITULO\n"
                     " WHERE DESCRICAO LIKE :wordsearch ORDER BY 1",
                     edEspecie))
    edEspecieExit(edEspecie);
}

// Only shows the description; an empty code clears it. The search uses the code itself, and only
// when cbEspecie is ticked.
void TF_Instrucao_Titulo::edEspecieExit(TComponent *) {
  const QString codigo = edEspecie->Text().trimmed();
  Lb_EspecieTitulo->SetCaption(
      codigo.isEmpty() ? QString()
                       : RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", {}, codigo).toString());
}

// The search's statement: the open titles of the period when "Período" is checked, else
// those of closed load lists when that filter is.
QString TF_Instrucao_Titulo::TextoBase() const {
  // The period is tested first and wins if both boxes should be ticked. Each branch brings its own
  // parameters, which Vincula binds only where they occur.
  if (CheckBox1->Checked())
    return sql_anterior_titulo + (RadioGroup2->ItemIndex() == 1
                                      ? "   AND T.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
                                      : "   AND T.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n");
  if (CheckBox2->Checked())
    return SQL_PastasFechadas + (cbEspecie->Checked() ? " AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE\n" : QString());
  return sql_anterior_titulo;
}

// The filter line: the chosen field compared with the word by the chosen operator; the word
// is bound, never part of the statement.
QString TF_Instrucao_Titulo::Filtro() {
  // Stores the word in palavra as a side effect, which Vincula later binds to :PALAVRA, so this
  // must run before the binding. The case choice changes only the word and not the column: "silva"
  // under the first option becomes "SILVA" and matches text stored in capitals.
  palavra = Edit_Pesquisa->Text().trimmed();
  if (RadioGroup1->ItemIndex() == 0) palavra = palavra.toUpper();
  else if (RadioGroup1->ItemIndex() == 1) palavra = palavra.toLower();
  // With no word there is no condition and no :PALAVRA in the statement, so the base returns all
  // its titles.
  if (palavra.isEmpty() || ComboBox1->ItemIndex() < 0) return {};
  const QString campo = CampoEntreAspas(ComboBox1->Items()->Strings(ComboBox1->ItemIndex()));
  const QString op = ComboBox2->ItemIndex() >= 0 ? Operadores[ComboBox2->ItemIndex()] : "Contendo";
  if (op == "Contendo") return "AND " + campo + " LIKE '%' || :PALAVRA || '%'";
  if (op == "Iniciado") return "AND " + campo + " LIKE :PALAVRA || '%'";
  if (op == "Finalizado") return "AND " + campo + " LIKE '%' || :PALAVRA";
  return "AND " + campo + " " + op + " :PALAVRA";
}

// Wraps the base as X so that the filter can use its aliases, which Oracle does not allow in the
// WHERE of the same SELECT. The 1 = 1 lets a filter beginning with AND follow directly, and an
// empty filter still leaves a valid statement.
static QString Derivada(const QString &Base, const QString &Filtro) {
  return "SELECT * FROM (" + Base + ") X\nWHERE 1 = 1\n" + MarcadorWhere + "\n" + Filtro + "\n" + MarcadorOrderBy;
}

void TF_Instrucao_Titulo::B_PesquisaClick(TComponent *) {
  // The disabled button is not enough in return mode, because ConfereEmpresaLocal calls this too;
  // a search would replace the returned order's titles.
  if (devolucao) return;
  TCursorAmpulheta ampulheta;
  sql_apos_pesquisa = Derivada(TextoBase(), Filtro());
  Montar_SQL_Titulo();
}

// Search and include: the titles found go into key list 0 (kept while the screen lives, so
// searches add up) and the grid shows them all; the first is added at once.
void TF_Instrucao_Titulo::SpeedButton2Click(TComponent *) {
  if (devolucao) return;
  TCursorAmpulheta ampulheta;
  // Taken once and used for both the key search and the grid statement, so both work under the
  // same period or load-list condition.
  const QString base = TextoBase();
  const QString filtro = Filtro();
  LimpaClausulaIn(6);
  QList<double> pendentes;
  // List 6 is refreshed first, so the search below does not find titles that are already pending
  // and add them a second time.
  for (Q_Pendente->First(); !Q_Pendente->Eof(); Q_Pendente->Next())
    pendentes << Q_Pendente->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  InsereClausulaInNumeros(6, pendentes);
  auto aux = NovaConsulta("SELECT * FROM ( " + Derivada(base, filtro) +
                          " ) Y WHERE \"Chave\" NOT IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 6)");
  Vincula(aux.get());
  aux->Open();
  QList<double> achados;
  for (aux->First(); !aux->Eof(); aux->Next()) achados << aux->FieldByName("Chave")->AsFloat();
  InsereClausulaInNumeros(0, achados);
  // The grid statement reads list 0 and leaves the word filter out, so titles found earlier with a
  // different word can stay in view beside the new ones.
  sql_apos_pesquisa =
      Derivada(base + "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n", {});
  Montar_SQL_Titulo();
  // With the marks cleared, b_adicionaClick takes its single-title path and adds the row First()
  // reached. When this search finds nothing, nothing is added.
  if (!achados.isEmpty()) {
    DBGrid1->SelectedRows()->Clear();
    Q_Titulo->First();
    b_adicionaClick(b_adiciona);
  }
}

// One binder for all search statements. Only the company must be present; the other parameters are
// looked up and skipped when the text does not contain them. A local company of 0 means any, and
// it is also sent when the account panel is hidden, so text left in a hidden edit does not narrow
// the search.
void TF_Instrucao_Titulo::Vincula(TQuery *q) {
  q->ParamByName("empresa")->SetAsFloat(DBLookupComboBox1->KeyValue().toDouble());
  if (TParam *p = q->Params().FindParam("DATA_INICIAL")) p->SetAsDate(TF_Recebimento_Titulo::DataDe(DateEdit1).toDate());
  if (TParam *p = q->Params().FindParam("DATA_FINAL")) p->SetAsDate(TF_Recebimento_Titulo::DataDe(DateEdit2).toDate());
  if (TParam *p = q->Params().FindParam("PALAVRA")) p->SetAsString(palavra);
  if (TParam *p = q->Params().FindParam("CODIGO_ESPECIE")) p->SetAsString(edEspecie->Text().trimmed());
  if (TParam *p = q->Params().FindParam("CODIGO_EMPRESA_LOCAL")) {
    const QString local = Panel_Conta->Visible() ? EdtEmpresaLocal->Text().trimmed() : QString();
    p->SetAsFloat(local.isEmpty() ? 0 : local.toDouble());
  }
}

// Rebuilds list 6 from the pending rows and runs the last search without them, so a title leaves
// the grid when added and can return when removed. The exclusion is appended only when something
// is pending. The loop leaves Q_Pendente on its last row, so callers must finish with the current
// pending row before calling this.
void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
  LimpaClausulaIn(6);
  QList<double> pendentes;
  for (Q_Pendente->First(); !Q_Pendente->Eof(); Q_Pendente->Next())
    pendentes << Q_Pendente->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  InsereClausulaInNumeros(6, pendentes);
  TQuery *q = Q_Titulo;
  q->Close();
  q->SQL()->SetText("SELECT * FROM ( " + sql_apos_pesquisa + " ) Y" +
                    (pendentes.isEmpty() ? QString()
                                         : "\n WHERE \"Chave\" NOT IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 6)"));
  Vincula(q);
  q->Open();
}

void TF_Instrucao_Titulo::b_selecionaClick(TComponent *) {
  TQuery *q = Q_Titulo;
  if (!q->Active()) return;
  // Marking works on the current row, so the whole set is walked. Controls stay off meanwhile to
  // spare the grid a redraw per row, and each DisableControls needs its EnableControls.
  q->DisableControls();
  for (q->First(); !q->Eof(); q->Next()) DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
  q->First();
  q->EnableControls();
}

// To be called after each change of valor_total or of the pending rows: the total, Remove and
// Confirm are refreshed only here.
void TF_Instrucao_Titulo::AtualizaBotoes() {
  Lb_Total->SetCaption(FormatFloat("0.00", valor_total));
  b_remove->SetEnabled(Q_Pendente->Active() && !Q_Pendente->IsEmpty());
  b_confirmar->SetEnabled(b_remove->Enabled());
}

// The current title into the pending row being inserted, with the instruction's values.
void TF_Instrucao_Titulo::PreencheLinha(const QString &Complemento, const QVariant &Data, const QString &Observacao) {
  // Needs Q_Titulo on the title to copy and Q_Pendente in insert mode; the caller posts the row.
  TDataSet *t = Q_Titulo, *p = Q_Pendente;
  auto f = [p](const char *c) { return p->FieldByName(c); };
  f("SEQUENCIAL_TITULO_RECEBER")->SetValue(t->FieldByName("Chave")->Value());
  f("NUMERO_TITULO")->SetValue(t->FieldByName("Numero")->Value());
  f("NUMERO_TITULO_BANCO")->SetValue(t->FieldByName("NUMERO_TITULO_BANCO")->Value());
  f("DATA_VENCIMENTO")->SetValue(t->FieldByName("Vencimento")->Value());
  f("VALOR")->SetValue(t->FieldByName("Valor")->Value());
  f("FAVORECIDO")->SetValue(t->FieldByName("Favorecido")->Value());
  f("CODIGO_INSTRUCAO_COBRANCA")->SetAsFloat(Edit_Instrucao->Text().trimmed().toDouble());
  f("DATA")->SetValue(Data);
  f("COMPLEMENTO")->SetAsString(Complemento);
  f("DESCRICAO_INSTRUCAO")->SetAsString(Lb_Instrucao->Caption());
  f("OBSERVACAO")->SetAsString(Observacao);
  // The species is stored only while its edit is enabled. A null here makes b_confirmarClick skip
  // the fine and interest step for the row.
  if (Edit_Especie->Enabled() && !Edit_Especie->Text().trimmed().isEmpty())
    f("ID_ESPECIE_COBRANCA")->SetAsFloat(Edit_Especie->Text().trimmed().toDouble());
  else f("ID_ESPECIE_COBRANCA")->Clear();
  if (Panel_Conta->Visible()) f("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(contaCorrenteSelecionada->getSequencialContaCorrente());
  else f("SEQUENCIAL_CONTA_CORRENTE")->Clear();
}

void TF_Instrucao_Titulo::b_adicionaClick(TComponent *) {
  if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
  // All checks come before the append, and LeInstrucao may abort, so a refusal leaves no
  // half-filled row in Q_Pendente.
  if (Panel_Conta->Visible() && !ConfereContaCorrente(false)) return;
  auto instrucao = LeInstrucao();
  const bool especie = InstrucaoAlteraEspecie();
  const bool temComplemento = instrucao->FieldByName("TEM_COMPLEMENTO")->AsInteger() == 1;
  const QString tipo = instrucao->FieldByName("TIPO_COMPLEMENTO")->AsString();
  // The server's date at midnight is the default instruction date, independent of the
  // workstation's clock.
  const QDateTime hoje(DateTimeToQDateTime(RetornaDataHoraServidor()).date(), QTime(0, 0));
  // Appends a row and prepares the detail form for it. Without a complement the edit is disabled
  // and holds "."; type "V" is read-only and also holds "."; type "D" is typed under a date mask.
  // The mask is cleared first so that a date mask from the previous use does not carry over.
  auto novaLinha = [&] {
    Q_Pendente->Append();
    F_Detalhe->DBEdit1->SetEditMask({});
    F_Detalhe->DBEdit1->SetEnabled(temComplemento);
    F_Detalhe->DBEdit1->SetColor(temComplemento ? clWindow : clBtnFace);
    F_Detalhe->DBEdit1->SetReadOnly(temComplemento && tipo == "V");
    if (temComplemento && tipo == "D") F_Detalhe->DBEdit1->SetEditMask("99/99/0000");
    if (!temComplemento || tipo == "V") Q_Pendente->FieldByName("COMPLEMENTO")->SetAsString(".");
  };
  novaLinha();
  // Without the clerk's answer nothing stays pending.
  auto pergunta = [&]() -> bool {
    if (especie) return true;
    if (F_Detalhe->ShowModal() == mrOk) return true;
    // Discards the row appended by novaLinha; otherwise it would stay open in insert mode.
    Q_Pendente->Cancel();
    return false;
  };
  const int marcados = DBGrid1->SelectedRows()->Count();
  // One marked title is the one added, wherever the cursor stands.
  if (marcados == 1) Q_Titulo->GotoBookmark(DBGrid1->SelectedRows()->Items(0));
  QString complemento, observacao;
  QVariant data = hoje;
  if (!pergunta()) return;
  // A species change asks nothing: its complement is the species code and its note a point.
  // Otherwise the answers are copied out of the appended row now, because the path for several
  // titles cancels that row and would lose them.
  if (especie) {
    complemento = Edit_Especie->Text().trimmed();
    observacao = ".";
  } else {
    complemento = Q_Pendente->FieldByName("COMPLEMENTO")->AsString();
    observacao = Q_Pendente->FieldByName("OBSERVACAO")->AsString();
    data = Q_Pendente->FieldByName("DATA")->Value();
  }
  // With no mark or one, the row already appended is filled and posted.
  if (marcados < 2) {
    PreencheLinha(devolucao ? ComplementoDevolucao() : complemento, data, observacao);
    Q_Pendente->Post();
    valor_total += Q_Pendente->FieldByName("VALOR")->AsFloat();
  } else {
    TQuery *t = Q_Titulo;
    // With several marks the first row served only to collect the answers, so it is dropped and
    // each marked title gets its own row. In return mode the amount is worked out again for each
    // title, because ComplementoDevolucao reads the current row of Q_Titulo.
    Q_Pendente->Cancel();
    t->DisableControls();
    for (t->First(); !t->Eof(); t->Next()) {
      if (!DBGrid1->SelectedRows()->CurrentRowSelected()) continue;
      Q_Pendente->Append();
      PreencheLinha(devolucao ? ComplementoDevolucao() : complemento, data, observacao);
      Q_Pendente->Post();
      valor_total += Q_Pendente->FieldByName("VALOR")->AsFloat();
    }
    t->EnableControls();
  }
  DBGrid1->SelectedRows()->Clear();
  // Takes the added titles out of the grid. A return skips this and keeps its order's titles
  // listed until the confirmation.
  if (!devolucao) Montar_SQL_Titulo();
  AtualizaBotoes();
}

// The current pending row only.
void TF_Instrucao_Titulo::b_removeClick(TComponent *) {
  if (Q_Pendente->IsEmpty()) return;
  // Subtracted before the delete, which moves the cursor to another row. With 150.00 pending,
  // removing a title of 50.00 leaves 100.00.
  valor_total -= Q_Pendente->FieldByName("VALOR")->AsFloat();
  Q_Pendente->Delete();
  if (!devolucao) Montar_SQL_Titulo();
  AtualizaBotoes();
}

void TF_Instrucao_Titulo::b_confirmarClick(TComponent *) {
  TDatabase *db = DataModule_Library->Database1;
  // stand-alone, the confirmation is the end of the clerk's work: it commits whatever was open;
  // a goods return's rows stay in the wizard's transaction
  const bool propria = !devolucao;
  if (propria && !db->InTransaction()) db->StartTransaction();
  try {
    auto ins = NovaConsulta("INSERT INTO KOVRA_FIN.Instrucao_Titulo (SEQUENCIAL_INSTRUCAO_RECEBER, ID_INSTRUCAO_COBRANCA,\n"
                            "  SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)\n"
                            "VALUES (:SEQUENCIAL, :CODIGO, :TITULO, :DATA, UID, :COMPLEMENTO, :OBSERVACAO, :CONTA)");
    // One prepared insert serves all rows, so each parameter must be set again on each pass.
    for (Q_Pendente->First(); !Q_Pendente->Eof(); Q_Pendente->Next()) {
      auto f = [this](const char *c) { return Q_Pendente->FieldByName(c); };
      // Drawn in advance rather than inside the insert, because a return must link the same number
      // to itself further down.
      const double sequencial = RetornaProximoSequencial("kovra_fin.sq_instrucao_titulo");
      ins->ParamByName("SEQUENCIAL")->SetAsFloat(sequencial);
      ins->ParamByName("CODIGO")->SetAsFloat(f("CODIGO_INSTRUCAO_COBRANCA")->AsFloat());
      ins->ParamByName("TITULO")->SetAsFloat(f("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      ins->ParamByName("DATA")->SetAsDate(f("DATA")->AsDateTime().date());
      ins->ParamByName("COMPLEMENTO")->SetAsString(f("COMPLEMENTO")->AsString());
      ins->ParamByName("OBSERVACAO")->SetAsString(f("OBSERVACAO")->AsString());
      TParam *conta = ins->ParamByName("CONTA");
      // Without an account the parameter is cleared, or the previous row's account would be stored
      // again. The type is given explicitly, as a null carries no value from which it could be
      // derived.
      if (f("SEQUENCIAL_CONTA_CORRENTE")->AsFloat() != 0) conta->SetAsFloat(f("SEQUENCIAL_CONTA_CORRENTE")->AsFloat());
      else {
        conta->SetDataType(ftFloat);
        conta->Clear();
      }
      ins->ExecSQL();
      if (devolucao) {
        auto liga = NovaConsulta("BEGIN\nkovra_ven.pkg_devolucao_pedido.relaciona_instrucao(:devolucao, :instrucao);\nEND;");
        liga->ParamByName("devolucao")->SetAsFloat(retorno.IdDevolucaoPedido);
        liga->ParamByName("instrucao")->SetAsFloat(sequencial);
        liga->ExecSQL();
        // Records the title as instructed, so AbreTitulosPedido(true) leaves it out when the list
        // is reopened. The continue then skips the fine and interest step, which applies only
        // outside a return.
        InsereClausulaIn(5, f("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
        continue;
      }
      if (f("ID_ESPECIE_COBRANCA")->IsNull()) continue;
      // A title of miscellaneous origin moved to a bank collection of another bank takes the
      // species' fine and daily interest.
      auto e = NovaConsulta("SELECT E.PERCENTUAL_MORA_DIARIA, E.MULTA, T.\"Valor\" VALOR\n"
                            "  FROM KOVRA_FIN.ESPECIE_COBRANCA E, (" + sql_anterior_titulo + ") T\n"
                            " WHERE E.ID_ESPECIE_COBRANCA = :especie AND T.\"Chave\" = :titulo\n"
                            "   AND T.\"Origem\" = 'D' AND E.TIPO = 'CO' AND NVL(T.\"Codigo Banco\", -1) <> NVL(E.CODIGO_BANCO, -1)");
      // The base statement contains :EMPRESA, and 0 opens it to any company because the title is
      // already fixed by its key.
      e->ParamByName("especie")->SetAsFloat(f("ID_ESPECIE_COBRANCA")->AsFloat());
      e->ParamByName("titulo")->SetAsFloat(f("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      e->ParamByName("empresa")->SetAsFloat(0);
      e->Open();
      // No row means one of the conditions in the query does not hold, and the title keeps its
      // present fine and interest.
      if (e->IsEmpty()) continue;
      const double valor = e->FieldByName("VALOR")->AsFloat(), taxa = e->FieldByName("PERCENTUAL_MORA_DIARIA")->AsFloat(),
                   multa = e->FieldByName("MULTA")->AsFloat();
      const bool moraC = RetornaConfiguracao("CALCULO_MORA").toString().toUpper() == "METODO_C";
      const bool multaC = RetornaConfiguracao("CALCULO_MULTA").toString().toUpper() == "METODO_C";
      auto u = NovaConsulta("UPDATE KOVRA_FIN.TITULO_RECEBER SET MULTA = :multa, MORA_DIARIA = :mora\n"
                            " WHERE SEQUENCIAL_TITULO_RECEBER = :titulo");
      // METODO_C works in opposite directions for the two values. For a title of 1000.00 with a
      // daily rate of 0.2 and a fine of 2, it stores interest 0.2 and fine 1000 × 2 / 100 = 20.00;
      // any other setting stores interest 1000 × 0.2 / 100 = 2.00 and fine 2.
      u->ParamByName("mora")->SetAsFloat(moraC ? taxa : valor * taxa / 100);
      u->ParamByName("multa")->SetAsFloat(multaC ? valor * multa / 100 : multa);
      u->ParamByName("titulo")->SetAsFloat(f("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      u->ExecSQL();
    }
  } catch (...) {
    // Only a stand-alone confirmation rolls back; in a return the exception passes on and the open
    // transaction is left to the caller. The pending rows are still in memory, because they are
    // emptied only after success.
    if (propria && db->InTransaction()) db->Rollback();
    throw;
  }
  if (propria) db->Commit();
  // Lists the order's titles again without those in list 5, which now includes the ones just
  // confirmed.
  if (devolucao) AbreTitulosPedido(true);
  Atualiza_Dados();
  valor_total = 0;
  AtualizaBotoes();
  if (!devolucao) FocaControle(Edit_Instrucao);
  MessageDlg("Operação confirmada !", mtInformation, {mbOK});
}

// Empties the pending rows and the input fields after a confirmation. A return keeps its
// instruction, since further titles of the order may need the same one.
void TF_Instrucao_Titulo::Atualiza_Dados() {
  Q_Pendente->Close();
  Q_Pendente->Open();
  if (!devolucao) {
    Edit_Instrucao->SetText({});
    Lb_Instrucao->SetCaption(Nenhum);
  }
  for (TEdit *e : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente}) e->SetText({});
  for (TLabel *l : {LbEmpresaLocal, LbConta, LbBanco, LbAgencia, LbMora, LbMulta}) l->SetCaption({});
  Lb_Especie->SetCaption(Nenhum);
  // Hidden before the search runs again, so that Vincula binds 0 for the local company and the
  // grid is not narrowed by an entry just cleared.
  Panel_Conta->SetVisible(false);
  Panel_MoraMulta->SetVisible(false);
  contaCorrenteSelecionada->limpaDados();
  if (!devolucao) Montar_SQL_Titulo();
}

void TF_Instrucao_Titulo::EdtEmpresaLocalExit(TComponent *) { ConfereEmpresaLocal(false); }

// With Pesquisa the clerk first picks from the dialog, then the same check runs as for a typed
// code. Cancelling keeps the present text, and an empty code ends quietly.
void TF_Instrucao_Titulo::ConfereEmpresaLocal(bool Pesquisa) {
  if (Pesquisa && b_pesquisaEmpresaLocal->Enabled()) {
    const QVariant escolhida = TF_Recebimento_Titulo::Pesquisa(
        "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA", 1,
        false);
    if (!escolhida.isNull()) EdtEmpresaLocal->SetText(escolhida.toString());
  }
  const QString codigo = EdtEmpresaLocal->Text().trimmed();
  if (codigo.isEmpty()) return;
  const QVariant nome = RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, codigo);
  if (nome.isNull()) {
    Application->MessageBox("Empresa Local não cadastrada!", ".:: Atenção ::.", MB_ICONWARNING);
    LbEmpresaLocal->SetCaption({});
    FocaControle(EdtEmpresaLocal);
    return;
  }
  LbEmpresaLocal->SetCaption(nome.toString());
  // The local company is a parameter of the load-list search, so the titles are fetched again for
  // it.
  B_PesquisaClick(EdtEmpresaLocal);
}

void TF_Instrucao_Titulo::OrdenaPorColuna(TColumn *Column) {
  if (!Q_Titulo->Active()) return;
  TCursorAmpulheta ampulheta;
  // The alias is quoted because names such as "Data Emissão" contain spaces and mixed case.
  // sql_apos_pesquisa is not changed, so the next Montar_SQL_Titulo builds the statement without
  // this order.
  OrdenaAposMarcador(Q_Titulo, "/* Clausula ORDER BY T */", "ORDER BY " + CampoEntreAspas(Column->FieldName()));
}

// Returns true only when an account is loaded in contaCorrenteSelecionada and shown. It needs a
// species with a bank and a local company first, as these two decide which accounts qualify.
// Refusals show a message or end in a cancelled choice, and b_adicionaClick then adds nothing.
bool TF_Instrucao_Titulo::ConfereContaCorrente(bool Pesquisa) {
  auto aviso = [](const QString &texto, int icone = MB_ICONWARNING) {
    Application->MessageBox(texto, ".:: Atenção ::.", icone);
  };
  const QString especie = Edit_Especie->Text().trimmed();
  if (especie.isEmpty()) {
    aviso("Informe a Epécie de Cobrança!");
    FocaControle(Edit_Especie);
    return false;
  }
  const QVariant banco = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "CODIGO_BANCO", "ID_ESPECIE_COBRANCA", {}, especie);
  // The bank comes back null both for an unknown species and for one without a bank; asking for
  // the key itself tells the two apart and picks the right message.
  if (RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", {}, especie).isNull()) {
    aviso("Espécie de Cobrança não cadastrada!");
    return false;
  }
  if (banco.isNull()) {
    aviso("Banco não informado na Epécie de Cobrança!");
    return false;
  }
  if (EdtEmpresaLocal->Text().trimmed().isEmpty()) {
    aviso("Informe a Empresa Local!", MB_ICONINFORMATION);
    return false;
  }
  // Accounts at the species' bank that belong to the local company, or to a company that has the
  // local one as a branch. The text is shared by the dialog and the check, so both accept the same
  // accounts.
  const QString candidatas =
      "SELECT C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", C.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\",\n"
      "       A.NUMERO_AGENCIA \"Agência\", A.NOME \"Nome Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
      "  FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.BANCO B, KOVRA_FIN.AGENCIA A\n"
      " WHERE B.CODIGO_BANCO = C.CODIGO_BANCO AND A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA\n"
      "   AND C.CODIGO_BANCO = :banco\n"
      "   AND (C.CODIGO_EMPRESA = :local OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F\n"
      "        WHERE F.CODIGO_EMPRESA_FILIAL = :local))\n";
  // Returns the seventh column, "Chave", so columns may not be added or moved before it without
  // changing ResultField. A cancelled dialog gives 0.
  auto escolhe = [&]() -> double {
    TQuery *q = F_PesquisaGlobal->Query;
    q->Close();
    q->SQL()->SetText(candidatas + " ORDER BY 3, 1");
    q->ParamByName("banco")->SetAsFloat(banco.toDouble());
    q->ParamByName("local")->SetAsString(EdtEmpresaLocal->Text().trimmed());
    F_PesquisaGlobal->ResultField = 7;
    F_PesquisaGlobal->WordSearch = false;
    QVariant r;
    F_PesquisaGlobal->Open(r);
    return r.isNull() ? 0 : r.toDouble();
  };
  double escolhida = 0;
  if (Pesquisa && b_pesquisaContaCorrente->Enabled()) escolhida = escolhe();
  const QString numero = EdtContaCorrente->Text().trimmed();
  if (numero.isEmpty() && !Pesquisa) {
    aviso("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança.");
    FocaControle(EdtContaCorrente);
    return false;
  }
  // '0' and 0 switch off their conditions. A typed number 12345 is sent with key 0 and matches by
  // number alone; an account picked with key 77 is sent with number '0' and matches by key alone,
  // whatever the edit still shows.
  auto q = NovaConsulta("SELECT * FROM (" + candidatas +
                        ") X WHERE (\"Número\" = :numero OR :numero = '0') AND (\"Chave\" = :chave OR :chave = 0)");
  q->ParamByName("banco")->SetAsFloat(banco.toDouble());
  q->ParamByName("local")->SetAsString(EdtEmpresaLocal->Text().trimmed());
  q->ParamByName("numero")->SetAsString(Pesquisa || numero.isEmpty() ? QString("0") : numero);
  q->ParamByName("chave")->SetAsFloat(escolhida);
  q->Open();
  double chave = 0;
  if (q->IsEmpty()) {
    for (TLabel *l : {LbConta, LbBanco, LbAgencia}) l->SetCaption({});
    aviso("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
    FocaControle(EdtContaCorrente);
    return false;
  }
  // A single match is taken directly. The same number may exist in several agencies, and then the
  // clerk decides in the dialog.
  if (q->RecordCount() == 1) chave = q->FieldByName("Chave")->AsFloat();
  else chave = escolhe();
  contaCorrenteSelecionada->carregaDados(chave);
  if (contaCorrenteSelecionada->getSequencialContaCorrente() <= 0) return false;
  const TContaCorrente &c = *contaCorrenteSelecionada;
  LbConta->SetCaption(c.descricaoConta);
  LbBanco->SetCaption(QString::number(qint64(c.codigoBanco)) + " - " + c.nomeBanco);
  LbAgencia->SetCaption(c.codigoAgencia + " - " + c.nomeAgencia);
  // The integer conversion keeps all digits: QString::number on the double 1234567 would give
  // "1.23457e+06".
  EdtContaCorrente->SetText(QString::number(qint64(c.numeroConta)));
  return true;
}

// The instruction screen on its own.
// ---- return mode ------------------------------------------------------------------

double TF_Instrucao_Titulo::Truncar(double Valor) {
  // Keeps two decimals and rounds a positive amount on the third. For 10.256 the fraction gives
  // 25.6001, so b is 25, c is 6 and the result is 10.26; for 10.254 c is 4 and it stays 10.25. The
  // added 0.0001 makes up for binary fractions: 1.005 is held slightly below its value, and
  // without it c would be 4 instead of 5.
  const double inteiro = std::trunc(Valor), f = Valor - inteiro;
  const double a = f * 100 + 0.0001;
  const double b = std::trunc(a);
  const double c = std::trunc((a - b) * 10);
  return inteiro + b / 100 + (c >= 5 ? 0.01 : 0);
}

// A null code, meaning an unset parameter, leaves the present instruction alone. The exit handler
// is not run, so permission is checked only when b_adicionaClick calls LeInstrucao.
void TF_Instrucao_Titulo::PoeInstrucao(const QVariant &Codigo) {
  if (Codigo.isNull()) return;
  Edit_Instrucao->SetText(QString::number(qint64(Codigo.toDouble())));
  Lb_Instrucao->SetCaption(
      RetornaCampo("KOVRA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "ID_INSTRUCAO_COBRANCA", {}, Codigo).toString());
}

// Picks the parameter column from the return's type and extent, and from whether the species is
// collected electronically. The weight-loss case must be tested first, as its type 0 would
// otherwise fall under the partial or integral columns. For example, type 1 with extent 0 and a
// species that is not electronic gives INSTRUCAO_PARCIAL_DEPOSITO. Types with no column keep the
// instruction as it is.
void TF_Instrucao_Titulo::PropoeInstrucaoDevolucao() {
  const QString especie = Edit_Especie->Text().trimmed();
  if (especie.isEmpty() || !Q_Parametros->Active() || Q_Parametros->IsEmpty()) return;
  const bool eletronica =
      RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "COBRANCA_ELETRONICA", "ID_ESPECIE_COBRANCA", {}, especie).toInt() == 1;
  const TContextoDevolucao &r = retorno;
  const bool devolucaoOuRefaturamento = r.Tipo == 0 || r.Tipo == 1;
  const char *coluna = nullptr;
  if ((r.Tipo == 0 && r.QuebraPeso) || r.Tipo == 6) coluna = eletronica ? "CLASSIFICACAO_COM_ENVIO" : "CLASSIFICACAO_SEM_ENVIO";
  else if (devolucaoOuRefaturamento && r.Extensao == 0)
    coluna = eletronica ? "CODIGO_INSTRUCAO_PARCIAL" : "INSTRUCAO_PARCIAL_DEPOSITO";
  else if (devolucaoOuRefaturamento) coluna = eletronica ? "CODIGO_INSTRUCAO_INTEGRAL" : "INSTRUCAO_INTEGRAL_DEPOSITO";
  else if (r.Tipo == 8) coluna = eletronica ? "DEVOLUCAO_OUTRA_VENDA_C_ENVIO" : "DEVOLUCAO_OUTRA_VENDA_S_ENVIO";
  if (coluna) PoeInstrucao(Q_Parametros->FieldByName(coluna)->Value());
}

// What the return takes off the current title.
QString TF_Instrucao_Titulo::ComplementoDevolucao() const {
  const TContextoDevolucao &r = retorno;
  auto titulo = [this](const char *c) { return Q_Titulo->FieldByName(c)->AsFloat(); };
  if (r.Composicao == "O") return TextoValor(Truncar(r.DescontoSobrepreco));
  // For grouped orders the amount is limited to the title's value less its rebate. With a value of
  // 100, a rebate of 10 and a return of 95, 100 is below 105, so 90 is written; a return of 80
  // fits and is written in full.
  if (r.PedidoAgrupado) {
    const double valor = titulo("Valor"), abatimento = titulo("ABATIMENTO");
    return TextoValor(valor < r.TotalDesconto + abatimento ? valor - abatimento : r.TotalDesconto);
  }
  // Here the limit is the title's open balance. A return of 50 plus 5 of ICMS ST makes 55: an open
  // balance of 60 takes 55, one of 40 takes 40.
  if (r.Extensao == 1 || r.Tipo == 3 || r.Tipo == 6) {
    const double valor = r.TotalDesconto2 + r.TotalValorIcmsSt, aberto = titulo("VALOR_ABERTO");
    return TextoValor(aberto >= valor ? valor : aberto);
  }
  return TextoValor(r.TotalGeral);
}

// Opens the returned order's titles, optionally without those in list 5. The statement has no
// company parameter, so it is bound here and not through Vincula.
void TF_Instrucao_Titulo::AbreTitulosPedido(bool SemInstruidos) {
  TQuery *q = Q_Titulo;
  q->Close();
  q->SQL()->SetText(SemInstruidos ? "SELECT * FROM (" + SQL_Titulo_Pedido +
                                        ") Y\n WHERE \"Chave\" NOT IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 5)"
                                  : SQL_Titulo_Pedido);
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(retorno.SequencialPedido);
  q->Open();
}

// A whole return of a plain order closes when its integral instructions add up to the
// return; a clerk who does not go on loses this return's instructions.
void TF_Instrucao_Titulo::FormCloseQuery(TComponent *, bool &CanClose) {
  const TContextoDevolucao &r = retorno;
  // The check applies only to returns of type 0 or 1 with extent 1, ungrouped and with a
  // composition other than "O"; all others close freely.
  if (!devolucao || r.PedidoAgrupado || (r.Tipo != 0 && r.Tipo != 1) || r.Extensao != 1 || r.Composicao == "O") return;
  auto q = NovaConsulta("SELECT I.COMPLEMENTO FROM KOVRA_FIN.INSTRUCAO_TITULO I, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                        " WHERE R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
                        "   AND R.SEQUENCIAL_PEDIDO = :pedido AND I.ID_INSTRUCAO_COBRANCA = :integral");
  q->ParamByName("pedido")->SetAsFloat(r.SequencialPedido);
  q->ParamByName("integral")->SetAsFloat(Q_Parametros->FieldByName("CODIGO_INSTRUCAO_INTEGRAL")->AsFloat());
  q->Open();
  double soma = 0;
  // The complement is stored as text, so each one is parsed. The sum covers all integral
  // instructions on the order's titles, not only those confirmed in this showing.
  for (q->First(); !q->Eof(); q->Next()) soma += ValorDoTexto(q->FieldByName("COMPLEMENTO")->AsString());
  // Half a cent of tolerance absorbs floating-point residue: 150.00 against 150.001 passes, while
  // 149.99 against 150.00 raises the question.
  if (std::abs(soma - r.TotalDesconto) < 0.005) return;
  if (MessageDlg("Valor da Instrução (R$ " + FormatFloat("###,###,##0.00", soma) +
                     ") não confere com o Valor Total da Devolução (R$ " + FormatFloat("###,###,##0.00", r.TotalDesconto) +
                     "). Deseja Continuar!",
                 mtConfirmation, {mbYes, mbNo}) == mrYes)
    return;
  // The instructions go first, because they are found through the link table that the second
  // DELETE empties.
  auto apaga = NovaConsulta("BEGIN\n"
                            " DELETE FROM KOVRA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER IN\n"
                            "   (SELECT SEQUENCIAL_INSTRUCAO_RECEBER FROM KOVRA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO\n"
                            "     WHERE ID_DEVOLUCAO_PEDIDO = :devolucao);\n"
                            " DELETE FROM KOVRA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO WHERE ID_DEVOLUCAO_PEDIDO = :devolucao;\n"
                            "END;");
  apaga->ParamByName("devolucao")->SetAsFloat(r.IdDevolucaoPedido);
  apaga->ExecSQL();
  // Without this the titles would remain excluded as already instructed. They are listed again and
  // the screen stays open, so the clerk can start over.
  LimpaClausulaIn(5);
  AbreTitulosPedido(false);
  CanClose = false;
}

void TF_Instrucao_Titulo::AbreDevolucao(TComponent *Dono, const TContextoDevolucao &Retorno) {
  auto *tela = CreateForm<TF_Instrucao_Titulo>(Dono);
  // Frees the form on leaving the scope, even when opening the titles or the dialog throws.
  struct Libera {
    TF_Instrucao_Titulo *t;
    ~Libera() { t->Free(); }
  } libera{tela};
  // Both must be set before ShowModal, since FormShow behaves differently in return mode, and
  // before AbreTitulosPedido, which reads the order from retorno.
  tela->devolucao = true;
  tela->retorno = Retorno;
  tela->AbreTitulosPedido(false);
  for (TControl *c : std::initializer_list<TControl *>{tela->ComboBox1, tela->ComboBox2, tela->Edit_Pesquisa,
                                                       tela->B_Pesquisa, tela->SpeedButton2})
    c->SetEnabled(false);
  // Proposes a first instruction by extent alone. It uses its own query because Q_Parametros is
  // opened only in FormShow; leaving the species field may later replace the proposal through
  // PropoeInstrucaoDevolucao.
  if (Retorno.Tipo == 0 || Retorno.Tipo == 1) {
    auto p = NovaConsulta("SELECT CODIGO_INSTRUCAO_PARCIAL, CODIGO_INSTRUCAO_INTEGRAL FROM KOVRA_FIN.PARAMETROS\n"
                          " WHERE CODIGO_EMPRESA = :empresa");
    p->ParamByName("empresa")->SetAsFloat(RetornaEmpresa());
    p->Open();
    if (!p->IsEmpty())
      tela->PoeInstrucao(p->FieldByName(Retorno.Extensao == 1 ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL")->Value());
  }
  tela->ShowModal();
  tela->devolucao = false;
}

// Entry point for opening the screen outside a return; devolucao is not set here, so the
// confirmation handles its own transaction. A nonzero Modal asks for a modal showing.
KOVRA_EXPORT void ex_instrucao_titulo(void *, unsigned char Modal) {
  auto *tela = CreateForm<TF_Instrucao_Titulo>(Application);
  ExibeFormulario(tela, Modal != 0);
}
