/*
 * Edits one freight bill directly in the current row of the list form's query. The constructor
 * builds the controls on the list's data source, and FormShow prepares a new or stored bill, so it
 * runs again when the row changes. Leaving a field looks its code up and fills labels or bill
 * columns; price, weight and charges lead on to subtotal, tax base and total. Q_FretesBeforePost,
 * hooked into the list's query while this form lives, holds the save rules and stops a save by
 * Abort. The transported notes have their own query, edited through F_Nota and then read again.
 */
#include "U_Fretes_CTRC_Detalhe.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "DecimalRound.h"
#include "U_Frete_CTRC_Nota.h"
#include "U_Fretes_CTRC.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

// Set by the constructor and cleared by the destructor, so it is null while no detail form exists.
TF_Fretes_CTRC_Detalhe *F_Fretes_CTRC_Detalhe = nullptr;

namespace {

// An entity's name, address (street and number), city, state, CPF/CNPJ, registration and kind.
std::unique_ptr<TQuery> Entidade(double Id) {
  // The corporate name stands in when the trade name is null. A blank code field reads as 0
  // through AsFloat and is looked up like another code, so callers test IsEmpty before they read a
  // column.
  auto e = NovaConsulta("SELECT NVL(NOME, RAZAO_SOCIAL) NOME, ENDERECO || ' ' || NUMERO ENDERECO, CIDADE, UF, CPF_CNPJ,\n"
                        "       RG_INSCRICAO, TIPO_ENTIDADE FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                        {{"ID", Id}});
  // Handed over already open; the caller owns the query and it closes when the unique_ptr goes out
  // of scope.
  e->Open();
  return e;
}

// The word-search lookup over a statement that binds :WordSearch; null when cancelled.
QVariant PesquisaPorPalavra(const QString &Sql, int Resultado) {
  // The search form and its query are shared, so the query is closed before its statement is
  // replaced and the result column is set anew for this search.
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(Sql);
  // Counted from 1: the state lookup passes 1 for UF, its first column, and the carrier lookup
  // passes 2 for the code that follows the name.
  F_PesquisaGlobal->ResultField = Resultado;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  return escolha;
}

// Text of blanks counts as empty, but the number 0 does not, since it reads as "0". A column where
// 0 means "no code" needs VazioOuZero.
bool Vazio(TField *f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }
// For codes: null, blanks and 0 are alike missing. The blank test comes first, so the number is
// read from a field that has some text.
bool VazioOuZero(TField *f) { return Vazio(f) || f->AsFloat() == 0; }

// A fixed list of captions coded 0, 1, 2 and on, as CODIGO and DESCRICAO.
QString ListaFixa(const QStringList &Itens) {
  // The position in the list is the code that gets stored, so a new caption belongs at the end;
  // moving one would change the meaning of rows already saved. Captions go into the SQL literal as
  // they stand and must hold no apostrophe.
  QStringList linhas;
  for (int i = 0; i < Itens.size(); ++i)
    linhas << QString("SELECT %1 CODIGO, '%2' DESCRICAO FROM DUAL").arg(i).arg(Itens[i]);
  // For M3 and KG this gives "SELECT 0 CODIGO, 'M3' DESCRICAO FROM DUAL", UNION ALL, the same with
  // 1 and 'KG', and then one ORDER BY over the whole union, which keeps the order of the list.
  return linhas.join("\nUNION ALL ") + "\nORDER BY 1";
}

// Shared by the plate, pickup and delivery lookups. They take column 1 as the result and column 2
// as the search column, so the column order is part of the contract.
const char *const SqlCidade =
    "SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM KOVRA_FIN.CIDADE ORDER BY \"Cidade\"";

}  // namespace

// The list form must exist before this one: Lista is taken from F_Fretes_CTRC here, and its data
// source and query are used during construction.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Lista(F_Fretes_CTRC) {
  SetName("F_Fretes_CTRC_Detalhe");
  SetCaption("Detalhes Fretes");
  SetClientWidth(900);
  SetClientHeight(680);
  F_Fretes_CTRC_Detalhe = this;
  TDataSource *ds = Lista->DS_Fretes;

  // The label sits at y and the edit 16 below it, so the y given by callers is the label's. This
  // helper and the ones after it capture the constructor's locals by reference and can be called
  // only while the constructor runs.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &rotulo, const QString &campo, int x, int y,
                  int w, bool maiusculas = false) {
    CriaRotulo(this, pai, nome + "_Rotulo", rotulo, x, y, w + 30);
    TDBEdit *e = CriaEditDados(this, pai, nome, ds, campo, x, y + 16, w);
    if (maiusculas) e->SetCharCase(ecUpperCase);
    return e;
  };
  // Puts the search button one unit right of its edit: an edit at x 8 with width 70 gets its
  // button at 8 + 70 + 1 = 79, on the edit's own top.
  auto lupa = [&](TWinControl *pai, const QString &nome, TDBEdit *e, std::function<void()> clique, bool f3 = true) {
    auto *b = CriaBotaoPesquisa(this, pai, nome, e->Left() + e->Width() + 1, e->Top());
    // The handler outlives the constructor, so it holds its own copy of clique rather than a
    // reference.
    b->OnClick = [clique](TComponent *) { clique(); };
    if (f3)
      e->OnKeyDown = [b](TComponent *, int &key, TShiftState) {
        // F3 acts as the button does, and the Enabled test keeps it from opening a lookup whose
        // button TravaVeiculo has switched off.
        if (key == VK_F3 && b->Enabled()) b->Click();
      };
    return b;
  };
  // A dash stands for "nothing known". Cfop reads the sender's state back from such a label and
  // treats the dash as missing, so the placeholder must stay the same in both places.
  auto rotulo = [&](TWinControl *pai, const QString &nome, int x, int y, int w) {
    return CriaRotulo(this, pai, nome, "-", x, y, w);
  };
  auto grupo = [&](TWinControl *pai, const QString &nome, const QString &titulo, int x, int y, int w, int h) {
    auto *g = CreateControl<TGroupBox>(this, pai, nome);
    g->SetCaption(titulo);
    g->SetBounds(x, y, w, h);
    return g;
  };
  // Captions and stored values pair up by position, and having as many columns as items keeps them
  // on one row. The values need not be consecutive: "Outros" of QUEMPAGA is the third caption but
  // stores 3, after 0 and 1.
  auto radio = [&](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo,
                   const QStringList &itens, const QStringList &valores, int x, int y, int w) {
    auto *r = CreateControl<TDBRadioGroup>(this, pai, nome);
    r->SetCaption(titulo);
    for (const QString &i : itens) r->Items()->Add(i);
    r->SetValues(valores);
    r->SetColumns(int(itens.size()));
    r->SetBounds(x, y, w, 40);
    r->SetDataSource(ds);
    r->SetDataField(campo);
    return r;
  };

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl1, "TabSheet1", "&CTRC");
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Dados Adicionais");
  TabSheet3 = CriaAba(this, PageControl1, "TabSheet3", "&Nota Fiscal Transportada");

  // ---- "&CTRC": identification
  TTabSheet *p = TabSheet1;
  CriaRotulo(this, p, "Label_Chave", "Chave", 8, 4, 60);
  DBTextChave = CriaTextoDados(this, p, "DBTextChave", ds, "ID_FRETE_CTRC", 8, 20, 70);
  DBEditNumero = edit(p, "DBEditNumero", "N.° do CTRC", "NUMERO_CTRC", 84, 4, 80, true);
  CriaRotulo(this, p, "Label_Formulario", "Formulário", 170, 4, 70);
  // Bound to the same column as DBEditNumero, so it repeats the bill's number and follows a change
  // of it.
  DBTextFormulario = CriaTextoDados(this, p, "DBTextFormulario", ds, "NUMERO_CTRC", 170, 20, 70);
  DBEditSerie = edit(p, "DBEditSerie", "Série", "SERIE", 244, 4, 40);
  auto data = [&](const QString &nome, const QString &texto, const QString &campo, int x) {
    CriaRotulo(this, p, nome + "_Rotulo", texto, x, 4, 150);
    auto *d = CreateControl<TDBDateEdit>(this, p, nome);
    d->SetDataSource(ds);
    d->SetDataField(campo);
    d->SetBounds(x, 20, 100, 21);
    return d;
  };
  DBDateEmissao = data("DBDateEmissao", "Data de Emissão", "DATA_EMISSAO", 292);
  DBDateRetorno = data("DBDateRetorno", "Data de Retorno", "DATA_RETORNO", 398);
  DBDatePrevisao = data("DBDatePrevisao", "Data Previsão Entrega", "DATA_PREVISAO_ENTREGA", 504);
  DBDateEmissao->OnExit = [this](TComponent *) { EmissaoExit(); };
  RG_QuemPaga = radio(p, "RG_QuemPaga", "Frete", "QUEMPAGA", {"Pago", "A Pagar", "Outros"}, {"0", "1", "3"}, 8, 46, 226);
  // Codes 1, 2 and 3 match TIPO_FRETE of the price table, which lets PrecoExit copy that column
  // into TIPO_PRECO without conversion.
  RG_TipoPreco =
      radio(p, "RG_TipoPreco", "Tipo de Frete ", "TIPO_PRECO", {"Carne", "Farinha", "Sebo"}, {"1", "2", "3"}, 238, 46, 226);
  RG_TipoViagem = radio(p, "RG_TipoViagem", "Tipo Viagem", "TIPO_VIAGEM", {"Ida", "Volta"}, {"I", "V"}, 468, 46, 128);
  RG_TipoServico =
      radio(p, "RG_TipoServico", "Tipo Serviço", "TIPO_SERVICO", {"Normal", "Subcontratação"}, {"0", "1"}, 600, 46, 292);

  // ---- "&CTRC": sender and recipient
  const QString sqlEntidade =
      "SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.RAZAO_SOCIAL \"Razão Social\", E.NOME \"Fantasia\",\n"
      "       E.CPF_CNPJ \"CPF / CNPJ\"\n"
      "  FROM KOVRA_VEN.ENTIDADE E\n"
      "  JOIN KOVRA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  JOIN KOVRA_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
      "  JOIN KOVRA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE\n"
      // the connected user, as the database knows it: no name is put into the statement
      " WHERE UPPER(S.USERNAME) = UPPER(USER)\n"
      " ORDER BY \"Razão Social\"";
  // The entity goes into the statement as a whole number, so it needs no quoting. Id is the fourth
  // column, which is why the callers ask for result 4 and search in column 1, the property's name.
  auto propriedades = [](double entidade) {
    return QString("SELECT PR.NOME \"Propriedade\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\", PR.ID_PROPRIEDADE_RURAL \"Id\"\n"
                   "  FROM KOVRA_PEC.PROPRIEDADE_RURAL PR\n"
                   "  LEFT JOIN KOVRA_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                   "  LEFT JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                   " WHERE PR.ID_ENTIDADE = %1 ORDER BY 1, 2")
        .arg(qint64(entidade));
  };
  GB_Remetente = grupo(p, "GB_Remetente", " Remetente ", 8, 90, 440, 160);
  DBEditRemetente = edit(GB_Remetente, "DBEditRemetente", "Entidade", "ID_ENTIDADE_REMETENTE", 8, 18, 70);
  // Captured by value because the click comes long after the constructor has ended and its local
  // sqlEntidade is gone.
  b_remetente = lupa(GB_Remetente, "b_remetente", DBEditRemetente,
                     [=, this] { Pesquisa(DBEditRemetente, "ID_ENTIDADE_REMETENTE", sqlEntidade, 1, 2); });
  CB_RuralRemetente = CreateControl<TDBCheckBox>(this, GB_Remetente, "CB_RuralRemetente");
  CB_RuralRemetente->SetCaption("Pr. Rural");
  CB_RuralRemetente->SetValueChecked("1");
  CB_RuralRemetente->SetValueUnchecked("0");
  CB_RuralRemetente->SetDataSource(ds);
  CB_RuralRemetente->SetDataField("PROPRIEDADE_RURAL_REMETENTE");
  CB_RuralRemetente->SetBounds(110, 34, 80, 21);
  DBEditPropRemetente = edit(GB_Remetente, "DBEditPropRemetente", "Propriedade", "ID_PROPRIEDADE_REMETENTE", 200, 18, 70);
  // The sender's code is read when the button is clicked, so the list shows the properties of the
  // entity that is in the bill at that moment.
  b_prop_remetente = lupa(GB_Remetente, "b_prop_remetente", DBEditPropRemetente, [=, this] {
    Pesquisa(DBEditPropRemetente, "ID_PROPRIEDADE_REMETENTE", propriedades(Campo("ID_ENTIDADE_REMETENTE")->AsFloat()), 4,
             1);
  });
  l_nome_remetente = rotulo(GB_Remetente, "l_nome_remetente", 8, 64, 420);
  l_end_remetente = rotulo(GB_Remetente, "l_end_remetente", 8, 82, 420);
  l_cidade_remetente = rotulo(GB_Remetente, "l_cidade_remetente", 8, 100, 300);
  l_uf_remetente = rotulo(GB_Remetente, "l_uf_remetente", 320, 100, 40);
  l_cnpj_remetente = rotulo(GB_Remetente, "l_cnpj_remetente", 8, 118, 200);
  l_ie_remetente = rotulo(GB_Remetente, "l_ie_remetente", 220, 118, 200);
  DBEditRemetente->OnExit = [this](TComponent *) { RemetenteExit(); };
  DBEditPropRemetente->OnExit = [this](TComponent *) { PropRemetenteExit(); };
  CB_RuralRemetente->OnClick = [this](TComponent *) { RuralClick(CB_RuralRemetente, DBEditPropRemetente, b_prop_remetente); };

  GB_Destinatario = grupo(p, "GB_Destinatario", " Destinatário ", 452, 90, 440, 160);
  DBEditDestinatario = edit(GB_Destinatario, "DBEditDestinatario", "Entidade", "ID_ENTIDADE_DESTINATARIO", 8, 18, 70);
  b_destinatario = lupa(GB_Destinatario, "b_destinatario", DBEditDestinatario,
                        [=, this] { Pesquisa(DBEditDestinatario, "ID_ENTIDADE_DESTINATARIO", sqlEntidade, 1, 2); });
  CB_RuralDestinatario = CreateControl<TDBCheckBox>(this, GB_Destinatario, "CB_RuralDestinatario");
  CB_RuralDestinatario->SetCaption("Pr. Rural");
  CB_RuralDestinatario->SetValueChecked("1");
  CB_RuralDestinatario->SetValueUnchecked("0");
  CB_RuralDestinatario->SetDataSource(ds);
  CB_RuralDestinatario->SetDataField("PROPRIEDADE_RURAL_DESTINATARIO");
  CB_RuralDestinatario->SetBounds(110, 34, 80, 21);
  DBEditPropDestinatario =
      edit(GB_Destinatario, "DBEditPropDestinatario", "Propriedade", "ID_PROPRIEDADE_DESTINATARIO", 200, 18, 70);
  b_prop_destinatario = lupa(GB_Destinatario, "b_prop_destinatario", DBEditPropDestinatario, [=, this] {
    Pesquisa(DBEditPropDestinatario, "ID_PROPRIEDADE_DESTINATARIO",
             propriedades(Campo("ID_ENTIDADE_DESTINATARIO")->AsFloat()), 4, 1);
  });
  l_nome_destinatario = rotulo(GB_Destinatario, "l_nome_destinatario", 8, 62, 420);
  // The recipient's address, city and state are columns of the bill, not labels as for the sender,
  // so they can differ from the entity's register. DestinatarioExit decides when they are
  // overwritten and whether they can be typed.
  DBEditEndDestinatario = CriaEditDados(this, GB_Destinatario, "DBEditEndDestinatario", ds, "ENDERECO_DESTINATARIO", 8, 80, 420);
  DBEditCidDestinatario = CriaEditDados(this, GB_Destinatario, "DBEditCidDestinatario", ds, "CIDADE_DESTINATARIO", 8, 104, 300);
  DBEditUfDestinatario = CriaEditDados(this, GB_Destinatario, "DBEditUfDestinatario", ds, "UF_DESTINATARIO", 312, 104, 40);
  DBEditUfDestinatario->SetCharCase(ecUpperCase);
  l_cnpj_destinatario = rotulo(GB_Destinatario, "l_cnpj_destinatario", 8, 132, 200);
  l_ie_destinatario = rotulo(GB_Destinatario, "l_ie_destinatario", 220, 132, 200);
  DBEditDestinatario->OnExit = [this](TComponent *) { DestinatarioExit(); };
  DBEditPropDestinatario->OnExit = [this](TComponent *) { PropDestinatarioExit(); };
  CB_RuralDestinatario->OnClick = [this](TComponent *) {
    RuralClick(CB_RuralDestinatario, DBEditPropDestinatario, b_prop_destinatario);
  };

  // ---- "&CTRC": vehicle
  GB_Veiculo = grupo(p, "GB_Veiculo", " Veículo ", 8, 254, 440, 190);
  DBEditVeiculo = edit(GB_Veiculo, "DBEditVeiculo", "Cód. Veículo", "CODIGO_VEICULO", 8, 18, 70);
  // Searches by plate, column 3, but returns the equipment code, column 2; VeiculoExit then fills
  // in the rest of the vehicle.
  b_veiculo = lupa(GB_Veiculo, "b_veiculo", DBEditVeiculo, [this] {
    Pesquisa(DBEditVeiculo, "CODIGO_VEICULO",
             "SELECT DISTINCT SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\",\n"
             "       CODIGO_EQUIPAMENTO \"Código\", NUMERO_PLACA \"Placa\"\n"
             "  FROM KOVRA_FRO.EQUIPAMENTO ORDER BY \"Código\"",
             2, 3);
  });
  l_veiculo = CriaTextoDados(this, GB_Veiculo, "l_veiculo", ds, "DESCRICAO_VEICULO", 110, 37, 320);
  DBEditMarca = edit(GB_Veiculo, "DBEditMarca", "Marca", "MARCA_VEICULO", 8, 58, 120, true);
  DBEditPlaca = edit(GB_Veiculo, "DBEditPlaca", "Placa", "PLACA", 134, 58, 80, true);
  DBEditUfPlaca = edit(GB_Veiculo, "DBEditUfPlaca", "UF", "UF_PLACA_V", 220, 58, 36, true);
  b_uf_placa = lupa(GB_Veiculo, "b_uf_placa", DBEditUfPlaca, [this] {
    const QVariant escolha = PesquisaPorPalavra("SELECT UF \"UF\", NOME \"Estado\" FROM KOVRA_MAT.ESTADO\n"
                                                " WHERE UPPER(NOME) LIKE UPPER(:WordSearch) ORDER BY NOME",
                                                1);
    if (escolha.isNull()) return;
    // A field can be written only while its dataset is in edit or insert state. A bill being
    // browsed is put into edit first, and one already being inserted or edited is left in its
    // state; the same test recurs before other field writes here.
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    Campo("UF_PLACA_V")->SetAsString(escolha.toString());
  });
  DBEditCarreta = edit(GB_Veiculo, "DBEditCarreta", "Placa Carreta", "PLACA_CARRETA", 290, 58, 80, true);
  DBEditCidadePlaca = edit(GB_Veiculo, "DBEditCidadePlaca", "Cidade", "ID_CIDADE_PLACA", 8, 98, 70);
  b_cidade_placa = lupa(GB_Veiculo, "b_cidade_placa", DBEditCidadePlaca,
                        [this] { Pesquisa(DBEditCidadePlaca, "ID_CIDADE_PLACA", SqlCidade, 1, 2); });
  l_cidade_placa = rotulo(GB_Veiculo, "l_cidade_placa", 110, 117, 240);
  l_uf_cidade_placa = rotulo(GB_Veiculo, "l_uf_cidade_placa", 360, 117, 40);
  DBEditTransportadora = edit(GB_Veiculo, "DBEditTransportadora", "Transportadora", "TRANSPORTADORA", 8, 138, 60);
  b_transportadora = lupa(GB_Veiculo, "b_transportadora", DBEditTransportadora, [this] {
    const QVariant escolha = PesquisaPorPalavra(
        "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KOVRA_VEN.TRANSPORTADORA\n"
        " WHERE UPPER(RAZAO_SOCIAL) LIKE UPPER(:WordSearch) ORDER BY RAZAO_SOCIAL",
        2);
    if (escolha.isNull()) return;
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    Campo("TRANSPORTADORA")->SetAsVariant(escolha);
    // Writing the field does not raise the edit's exit event, so the exit's work is called by hand
    // to bring the carrier's name into the bill.
    TransportadoraExit();
  });
  CriaTextoDados(this, GB_Veiculo, "DBTextTransportadora", ds, "RAZAO_SOCIAL_TRANSPORTADORA", 92, 157, 110);
  DBEditMotorista = edit(GB_Veiculo, "DBEditMotorista", "Motorista", "CODIGO_MOTORISTA", 206, 138, 60);
  b_motorista = lupa(GB_Veiculo, "b_motorista", DBEditMotorista, [this] {
    Pesquisa(DBEditMotorista, "CODIGO_MOTORISTA",
             "SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\" FROM KOVRA_RH.FUNCIONARIO ORDER BY NOME", 1, 2);
  });
  CriaTextoDados(this, GB_Veiculo, "DBTextMotorista", ds, "NOME_MOTORISTA", 290, 157, 80);
  DBEditViagem = edit(GB_Veiculo, "DBEditViagem", "Viagem", "ID_VIAGEM_TRANSPORTADORA", 372, 138, 40);
  // the trip's lookup opens from its button only
  b_viagem = lupa(
      GB_Veiculo, "b_viagem", DBEditViagem,
      [this] {
        Pesquisa(DBEditViagem, "ID_VIAGEM_TRANSPORTADORA",
                 "SELECT V.ID_VIAGEM_TRANSPORTADORA \"Código\", V.CODIGO_EMPRESA \"Empresa\", V.DATA \"Data\",\n"
                 "       V.PLACA_VEICULO \"Placa Veículo\", F.NOME \"Motorista\"\n"
                 "  FROM KOVRA_VEN.VIAGEM_TRANSPORTADORA V\n"
                 "  LEFT JOIN KOVRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = V.CODIGO_MOTORISTA",
                 1, 1, false);
      },
      false);
  DBEditVeiculo->OnExit = [this](TComponent *) { VeiculoExit(); };
  DBEditUfPlaca->OnExit = [this](TComponent *) { UfPlacaExit(); };
  DBEditCidadePlaca->OnExit = [this](TComponent *) { CidadeExit(DBEditCidadePlaca, l_cidade_placa, l_uf_cidade_placa); };
  DBEditTransportadora->OnExit = [this](TComponent *) { TransportadoraExit(); };
  DBEditMotorista->OnExit = [this](TComponent *) { MotoristaExit(); };

  // ---- "&CTRC": freight composition
  GB_Composicao = grupo(p, "GB_Composicao", " Composição do Frete ", 452, 254, 440, 190);
  TGroupBox *c = GB_Composicao;
  DBEditPreco = edit(c, "DBEditPreco", "Preço Frete", "ID_PRECO_FRETE", 8, 18, 60);
  // Lists the prices of the company selected in the list form, the same condition PrecoExit uses
  // when it checks the code, so a price picked here is found there.
  b_preco = lupa(c, "b_preco", DBEditPreco, [this] {
    QVariant escolha;
    F_PesquisaGlobal2->Open(QString("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\",\n"
                                    "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\"\n"
                                    "  FROM KOVRA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = %1\n"
                                    " ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE")
                                .arg(qint64(Lista->Empresa())),
                            1, escolha, pgWordSearch, 1, 2);
    if (escolha.isNull()) return;
    // Focus comes before the write so that PrecoEnter notes the old price. PrecoExit sees a change
    // by comparing against that note, and with the order reversed it would find old and new equal
    // and leave the toll as it was.
    DBEditPreco->SetFocus();
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    Campo("ID_PRECO_FRETE")->SetAsVariant(escolha);
    PrecoExit();
  });
  l_preco = rotulo(c, "l_preco", 96, 37, 220);
  CriaRotulo(this, c, "Label_ValorTonelada", "Valor / Tonelada", 330, 18, 100);
  l_valor_tonelada = rotulo(c, "l_valor_tonelada", 330, 37, 100);
  DBEditPeso = edit(c, "DBEditPeso", "Frete Peso/Vol", "PESO_FRETE", 8, 58, 90);
  DBEditSubtotal = edit(c, "DBEditSubtotal", "Valor do Frete", "VALOR_SUBTOTAL", 104, 58, 90);
  DBEditSecCat = edit(c, "DBEditSecCat", "Sec/Cat", "VALOR_SEC_CAT", 200, 58, 70);
  DBEditDespesas = edit(c, "DBEditDespesas", "Despesas", "VALOR_DESPESAS", 276, 58, 70);
  DBEditPedagio = edit(c, "DBEditPedagio", "Pedágio", "VALOR_PEDAGIO", 352, 58, 70);
  DBEditOutros = edit(c, "DBEditOutros", "Outros", "VALOR_OUTROS", 8, 98, 60);
  DBEditBase = edit(c, "DBEditBase", "Base de Cálculo", "BASE_CALCULO", 74, 98, 96);
  DBEditAliquota = edit(c, "DBEditAliquota", "Alíquota", "ALIQUOTA", 176, 98, 60);
  DBEditIcms = edit(c, "DBEditIcms", "Valor do ICMS", "VALOR_ICMS", 242, 98, 86);
  DBEditTotal = edit(c, "DBEditTotal", "Total Prestação", "VALOR_TOTAL", 334, 98, 96);
  DBEditSituacao = edit(c, "DBEditSituacao", "Sit. Trib. ICMS", "SITUACAO_TRIBUTACAO_ICMS", 8, 138, 60);
  b_situacao = lupa(c, "b_situacao", DBEditSituacao, [this] {
    QVariant escolha;
    F_PesquisaGlobal2->Open("SELECT DESCRICAO \"descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                            "  FROM KOVRA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO",
                            2, escolha, pgWordSearch, 1, 1);
    if (!escolha.isNull()) {
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      Campo("SITUACAO_TRIBUTACAO_ICMS")->SetAsVariant(escolha);
    }
    // Runs after a cancelled search too; it then only works out again, from the unchanged code,
    // whether the reduced rate can be typed.
    SituacaoExit();
  });
  DBEditAliquotaRed = edit(c, "DBEditAliquotaRed", "Aliquota Red", "ALIQUOTA_REDUCAO", 110, 138, 70);
  DBEditCfop = edit(c, "DBEditCfop", "CFOP", "CODIGO_NATUREZA_OPERACAO", 196, 138, 60);
  // Offers operations with OPERACAO 'S', the condition that the save rules check again for a code
  // typed by hand.
  b_cfop = lupa(c, "b_cfop", DBEditCfop, [this] {
    Pesquisa(DBEditCfop, "CODIGO_NATUREZA_OPERACAO",
             "SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM KOVRA_MAT.NATUREZA_OPERACAO\n"
             " WHERE OPERACAO = 'S' ORDER BY NOME",
             2, 1, false);
  });
  DBEditPreco->OnEnter = [this](TComponent *) { PrecoEnter(); };
  DBEditPreco->OnExit = [this](TComponent *) { PrecoExit(); };
  DBEditSubtotal->OnEnter = [this](TComponent *) { SubtotalEnter(); };
  // These five edits are the parts of the tax base, so leaving one of them brings base and total
  // up to date. A new charge column must be added here and to the sum in CalculaTotal.
  for (TDBEdit *e : {DBEditSubtotal, DBEditSecCat, DBEditDespesas, DBEditPedagio, DBEditOutros})
    e->OnExit = [this](TComponent *) { CalculaTotal(); };
  // Entering the base or the total computes both again from their parts. For the total this also
  // takes in an ICMS value changed since, where the parameters add the tax to it.
  for (TDBEdit *e : {DBEditBase, DBEditTotal}) e->OnEnter = [this](TComponent *) { CalculaTotal(); };
  DBEditAliquota->OnExit = [this](TComponent *) { AliquotaExit(); };
  DBEditSituacao->OnExit = [this](TComponent *) { SituacaoExit(); };

  // ---- "&CTRC": consignee
  GB_Consignatario = grupo(p, "GB_Consignatario", "Consignatário", 8, 448, 440, 150);
  DBEditConsignatario = edit(GB_Consignatario, "DBEditConsignatario", "Entidade", "ID_ENTIDADE_CONSIGNATARIO", 8, 18, 70);
  b_consignatario = lupa(GB_Consignatario, "b_consignatario", DBEditConsignatario,
                         [=, this] { Pesquisa(DBEditConsignatario, "ID_ENTIDADE_CONSIGNATARIO", sqlEntidade, 1, 2); });
  // Name, CPF/CNPJ and registration are shown from columns of the bill that ConsignatarioExit
  // fills, so a stored bill shows them without a lookup; that is why FormShow does not replay this
  // exit.
  DBTextNomeConsignatario = CriaTextoDados(this, GB_Consignatario, "DBTextNomeConsignatario", ds, "NOME_CONSIGNATARIO", 110, 37, 320);
  DBTextCnpjConsignatario = CriaTextoDados(this, GB_Consignatario, "DBTextCnpjConsignatario", ds, "CPF_CNPJ_CONSIGNATARIO", 8, 62, 200);
  DBTextIeConsignatario = CriaTextoDados(this, GB_Consignatario, "DBTextIeConsignatario", ds, "RG_INSC_CONSIGNATARIO", 220, 62, 200);
  DBEditEndConsignatario = CriaEditDados(this, GB_Consignatario, "DBEditEndConsignatario", ds, "ENDERECO_CONSIGNATARIO", 8, 82, 420);
  DBEditCidConsignatario = CriaEditDados(this, GB_Consignatario, "DBEditCidConsignatario", ds, "CIDADE_CONSIGNATARIO", 8, 110, 300);
  DBEditUfConsignatario = CriaEditDados(this, GB_Consignatario, "DBEditUfConsignatario", ds, "UF_CONSIGNATARIO", 312, 110, 40);
  DBEditConsignatario->OnExit = [this](TComponent *) { ConsignatarioExit(); };

  // ---- "Dados Adicionais"
  p = TabSheet2;
  DBEditColeta = edit(p, "DBEditColeta", "Local de Coleta", "ID_CIDADE_COLETA", 8, 8, 70);
  b_coleta = lupa(p, "b_coleta", DBEditColeta, [this] { Pesquisa(DBEditColeta, "ID_CIDADE_COLETA", SqlCidade, 1, 2); });
  l_coleta = rotulo(p, "l_coleta", 110, 27, 260);
  l_uf_coleta = rotulo(p, "l_uf_coleta", 380, 27, 40);
  DBEditEntrega = edit(p, "DBEditEntrega", "Local da Entrega", "ID_CIDADE_ENTREGA", 452, 8, 70);
  b_entrega = lupa(p, "b_entrega", DBEditEntrega, [this] { Pesquisa(DBEditEntrega, "ID_CIDADE_ENTREGA", SqlCidade, 1, 2); });
  l_entrega = rotulo(p, "l_entrega", 554, 27, 260);
  l_uf_entrega = rotulo(p, "l_uf_entrega", 824, 27, 40);
  DBEditColeta->OnExit = [this](TComponent *) { CidadeExit(DBEditColeta, l_coleta, l_uf_coleta); };
  DBEditEntrega->OnExit = [this](TComponent *) { CidadeExit(DBEditEntrega, l_entrega, l_uf_entrega); };
  CriaRotulo(this, p, "Label_Observacao", "Observações", 8, 52, 100);
  DBMemoObservacao = CreateControl<TDBMemo>(this, p, "DBMemoObservacao");
  DBMemoObservacao->SetDataSource(ds);
  DBMemoObservacao->SetDataField("OBSERVACAO");
  // Limits what is typed. b_observacaoClick writes the field directly and so has a length test of
  // its own.
  DBMemoObservacao->SetMaxLength(200);
  DBMemoObservacao->SetBounds(8, 68, 700, 80);
  DBMemoObservacao->OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F3) b_observacao->Click();
  };
  // Reached in three ways: by click, by F3 while the memo has the focus, and by F8 from the form's
  // own key handler.
  b_observacao = CreateControl<TButton>(this, p, "b_observacao");
  b_observacao->SetCaption("Insere Observação Padrão (F8)");
  b_observacao->SetBounds(714, 68, 176, 25);
  b_observacao->OnClick = [this](TComponent *s) { b_observacaoClick(s); };
  b_condicoes = CreateControl<TButton>(this, p, "b_condicoes");
  b_condicoes->SetCaption("Cond. Especiais");
  b_condicoes->SetHint("Condições Especiais de Transpoortes");
  b_condicoes->SetBounds(714, 98, 176, 25);
  b_condicoes->OnClick = [this](TComponent *s) { b_condicoesClick(s); };
  GB_Seguradora = grupo(p, "GB_Seguradora", "Seguradora", 8, 156, 700, 110);
  DBEditRntrc = edit(GB_Seguradora, "DBEditRntrc", "Nr. RNTRC", "NUMERO_RNTRC", 8, 18, 120);
  DBEditSeguradora = edit(GB_Seguradora, "DBEditSeguradora", "Seguradora", "SEGURADORA", 136, 18, 300, true);
  DBEditApolice = edit(GB_Seguradora, "DBEditApolice", "Nr. Apólice", "NUMERO_APOLICE", 8, 60, 160, true);
  DBEditAverbacao = edit(GB_Seguradora, "DBEditAverbacao", "Averbação", "AVERBACAO", 176, 60, 160, true);
  auto lista = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo,
                   TDataSource *fonte, int x, int y) {
    CriaRotulo(this, pai, nome + "_Rotulo", texto, x, y, 160);
    auto *l = CreateControl<TDBLookupComboBox>(this, pai, nome);
    l->SetDataSource(ds);
    l->SetDataField(campo);
    l->SetListSource(fonte);
    l->SetKeyField("CODIGO");
    l->SetListField("DESCRICAO");
    l->SetBounds(x, y + 16, 160, 21);
    return l;
  };
  // The stored codes follow the positions: Remetente is 0 and Tomador de Serviços is 5. The query
  // is built here and opened by FormShow.
  Q_Responsavel = ConsultaNomeada(this, "Q_Responsavel", ListaFixa({"Remetente", "Expedidor", "Recebedor", "Destinatário",
                                                                  "Emitente CTe", "Tomador de Serviços"}));
  DS_Responsavel = CriaFonteLeitura(this, "DS_Responsavel", Q_Responsavel);
  Q_Unidade = ConsultaNomeada(this, "Q_Unidade", ListaFixa({"M3", "KG", "TON", "UNIDADE", "LITROS"}));
  DS_Unidade = CriaFonteLeitura(this, "DS_Unidade", Q_Unidade);
  DBLookupResponsavel = lista(GB_Seguradora, "DBLookupResponsavel", "Responsável Seguro", "RESPONSAVEL_SEGURO",
                              DS_Responsavel, 344, 60);

  // ---- "&Nota Fiscal Transportada"
  p = TabSheet3;
  GB_Mercadoria = grupo(p, "GB_Mercadoria", " Mercadoria Transportada ", 8, 4, 880, 114);
  DBEditNatureza = edit(GB_Mercadoria, "DBEditNatureza", "Natureza da Carga", "ID_NATUREZA_CARGA", 8, 18, 70);
  b_natureza = lupa(GB_Mercadoria, "b_natureza", DBEditNatureza, [this] {
    Pesquisa(DBEditNatureza, "ID_NATUREZA_CARGA",
             "SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_PEC.NATUREZA_CARGA\n"
             " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY \"Código\"",
             1, 2);
  });
  l_natureza = rotulo(GB_Mercadoria, "l_natureza", 110, 37, 300);
  DBEditNatureza->OnExit = [this](TComponent *) { NaturezaExit(); };
  DBEditVolumes = edit(GB_Mercadoria, "DBEditVolumes", "Quantidade", "QTDE_VOLUMES", 8, 60, 70);
  DBEditEspecie = edit(GB_Mercadoria, "DBEditEspecie", "Espécie", "ESPECIE", 84, 60, 120, true);
  DBEditPesoFatura = edit(GB_Mercadoria, "DBEditPesoFatura", "Peso (Kg)", "PESO_FATURA", 210, 60, 90);
  DBEditM3 = edit(GB_Mercadoria, "DBEditM3", "M³ / L", "M3_LITROS", 306, 60, 80);
  DBEditTotalFatura = edit(GB_Mercadoria, "DBEditTotalFatura", "Valor da Mercadoria", "TOTAL_FATURA", 392, 60, 110);
  DBLookupUnidade = lista(GB_Mercadoria, "DBLookupUnidade", "Unidade Medida", "UNIDADE_MEDIDA", DS_Unidade, 510, 60);

  GB_Notas = grupo(p, "GB_Notas", "Dados Notas Fiscais Transportadas", 8, 124, 880, 470);
  // The outer join keeps notes that have no row in NOTA_FISCAL; their CHAVE_ACESSO is null. Both
  // DECODEs have a default: a flag other than 1 reads TERCEIROS, and a model other than 55 reads
  // NF Modelo 1A.
  Q_FreteCTRCNota = ConsultaNomeada(
      this, "Q_FreteCTRCNota",
      "SELECT N.*, DECODE(N.NOTA_FISCAL_PROPRIA, 1, 'PRÓPRIA', 'TERCEIROS') NF_PROPRIA_DESCRICAO,\n"
      "       DECODE(N.MODELO_NF, '55', 'NFe', 'NF Modelo 1A') MODELO_DESCRICAO, NF.CHAVE_ACESSO\n"
      "  FROM KOVRA_PEC.FRETE_CTRC_NOTA N\n"
      "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC ORDER BY N.ID_FRETE_CTRC_NOTA");
  // One list feeds both the insert and the update, so a new column of the table is added here
  // once. The row's key is left out because each statement names it separately, and the joined or
  // decoded columns of the select do not belong here.
  static const QStringList colunasNota = {"ID_FRETE_CTRC",   "SEQUENCIAL_NOTA_SAIDA", "NOTA_FISCAL_PROPRIA",
                                          "SERIE",           "NUMERO_DOCUMENTO",      "DATA_EMISSAO",
                                          "BASE_CALCULO_ICMS", "VALOR_ICMS",          "BASE_CALCULO_ICMS_ST",
                                          "VALOR_ICMS_ST",   "VALOR_PRODUTOS",        "VALOR_TOTAL_NF",
                                          "CODIGO_NATUREZA_OPERACAO", "MODELO_NF",    "CHAVE_ACESSO_NFE"};
  // For SERIE the loop adds ":SERIE" to the insert's values and "SERIE = :SERIE" to the update's
  // assignments, so columns and values stay in step.
  QStringList valores, altera;
  for (const QString &col : colunasNota) {
    valores << ":" + col;
    altera << col + " = :" + col;
  }
  Upd_FreteCTRCNota = new TUpdateSQL(this);
  Upd_FreteCTRCNota->SetName("Upd_FreteCTRCNota");
  Upd_FreteCTRCNota->InsertSQL()->SetText("INSERT INTO KOVRA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, " +
                                          colunasNota.join(", ") + ")\nVALUES (:ID_FRETE_CTRC_NOTA, " +
                                          valores.join(", ") + ")");
  // The OLD_ prefix binds the key as it was read, so the row is found by its stored key and not by
  // an edited one.
  Upd_FreteCTRCNota->ModifySQL()->SetText("UPDATE KOVRA_PEC.FRETE_CTRC_NOTA SET " + altera.join(", ") +
                                          "\n WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA");
  Upd_FreteCTRCNota->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA");
  // A Post is kept in the query until the updates are applied, and then goes out through the three
  // statements above. They are needed because the select has a join and computed columns that
  // cannot be written back.
  Q_FreteCTRCNota->SetCachedUpdates(true);
  Q_FreteCTRCNota->SetUpdateObject(Upd_FreteCTRCNota);
  Q_FreteCTRCNota->OnNewRecord = [this](TDataSet *d) { Q_FreteCTRCNotaNewRecord(d); };
  Q_FreteCTRCNota->BeforePost = [this](TDataSet *d) { Q_FreteCTRCNotaBeforePost(d); };
  // Set after each opening, when the fields can be looked up by name; AbreNotas closes and opens
  // this query repeatedly.
  Q_FreteCTRCNota->AfterOpen = [this](TDataSet *) {
    for (const char *col : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                            "VALOR_TOTAL_NF"})
      Q_FreteCTRCNota->FieldByName(col)->SetDisplayFormat(",0.00");
  };
  DS_Frete_CTRC_Nota = new TDataSource(this);
  DS_Frete_CTRC_Nota->SetName("DS_Frete_CTRC_Nota");
  DS_Frete_CTRC_Nota->SetDataSet(Q_FreteCTRCNota);
  DBGridNotas = CriaGradeLeitura(this, GB_Notas, "DBGridNotas", DS_Frete_CTRC_Nota,
                                 {{"NF_PROPRIA_DESCRICAO", "Tipo Nota", 80},
                                  {"CHAVE_ACESSO", "Chave de Acesso", 300},
                                  {"SERIE", "Série", 40},
                                  {"MODELO_DESCRICAO", "Espécie", 90},
                                  {"NUMERO_DOCUMENTO", "Documento", 80},
                                  {"DATA_EMISSAO", "Data Emissão", 80},
                                  {"VALOR_TOTAL_NF", "Total Produtos", 90},
                                  {"BASE_CALCULO_ICMS", "Total Nota", 90},
                                  {"CODIGO_NATUREZA_OPERACAO", "CFOP", 50}});
  DBGridNotas->SetBounds(8, 22, 864, 400);
  auto botao = [&](const QString &nome, const QString &texto, int x) {
    auto *b = CreateControl<TSpeedButton>(this, GB_Notas, nome);
    b->SetCaption(texto);
    b->SetBounds(x, 430, 90, 25);
    return b;
  };
  b_nota_adiciona = botao("b_nota_adiciona", "Adiciona", 8);
  b_nota_altera = botao("b_nota_altera", "Modifica", 102);
  b_nota_exclui = botao("b_nota_exclui", "Exclui", 196);
  b_nota_adiciona->OnClick = [this](TComponent *s) { b_nota_adicionaClick(s); };
  b_nota_altera->OnClick = [this](TComponent *s) { b_nota_alteraClick(s); };
  b_nota_exclui->OnClick = [this](TComponent *s) { b_nota_excluiClick(s); };

  B_Novo->SetHint("Grava e insere um novo registro");
  B_Grava->SetHint("Grava e fecha a tela");
  // Lets the form see keys before the focused control does, without which F8 would not reach the
  // handler below from inside an edit.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F8) b_observacao->Click();
  };
  // Owned by this form and kept for its whole life; the three note buttons hand it the notes
  // query.
  F_Nota = CreateForm<TF_Frete_CTRC_Nota>(this);

  // The handler already on the list's query is kept, not replaced: Q_FretesBeforePost calls it
  // first and the destructor puts it back. Reading it must come before the assignment on the next
  // line.
  AntesGravar = Lista->Q_Fretes->BeforePost;
  Lista->Q_Fretes->BeforePost = [this](TDataSet *d) { Q_FretesBeforePost(d); };
}

TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
  // The installed hook captures this form, so it has to come off before the form is gone, or the
  // list's next save would call into a destroyed object. The list is reached through its global,
  // which can be tested for null.
  if (F_Fretes_CTRC) F_Fretes_CTRC->Q_Fretes->BeforePost = AntesGravar;
  // Cleared only if it still points here, so a form created later keeps its own pointer.
  if (F_Fretes_CTRC_Detalhe == this) F_Fretes_CTRC_Detalhe = nullptr;
}

// Reaches the list's query, while the state tests use MainTable; the code relies on both being the
// same dataset.
TField *TF_Fretes_CTRC_Detalhe::Campo(const char *Nome) const { return Lista->Q_Fretes->FieldByName(Nome); }

// True until the bill is first posted. Exits and save rules that treat a new bill differently
// therefore change their behaviour after a save, even while the form stays open.
bool TF_Fretes_CTRC_Detalhe::Novo() const { return Lista->Q_Fretes->State() == dsInsert; }

// Does not return: Abort raises the silent exception, so the code after a refusal can rely on the
// tested value. Called from a BeforePost it also keeps the record from being posted.
void TF_Fretes_CTRC_Detalhe::Recusa(const QString &Mensagem, TTabSheet *Pagina, TWinControl *Controle, bool Erro) {
  MessageDlg(Mensagem, Erro ? mtError : mtInformation, {mbOK});
  // The page is brought forward first, because a control on a hidden page cannot take the focus.
  if (Pagina) PageControl1->SetActivePage(Pagina);
  if (Controle && Controle->CanFocus()) Controle->SetFocus();
  Abort();
}

// Resultado and ColunaPesquisa count the statement's columns from 1. A cancelled search leaves the
// bill untouched and does not start an edit.
void TF_Fretes_CTRC_Detalhe::Pesquisa(TDBEdit *Edit, const char *Coluna, const QString &Sql, int Resultado,
                                      int ColunaPesquisa, bool Sair) {
  QVariant escolha;
  F_PesquisaGlobal2->Open(Sql, Resultado, escolha, pgWordSearch, 1, ColunaPesquisa);
  if (escolha.isNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo(Coluna)->SetAsVariant(escolha);
  // Setting a field does not raise the control's event, so the edit's own exit handler is called
  // to fill what depends on the code. Callers pass Sair as false when nothing has to follow.
  if (Sair && Edit->OnExit) Edit->OnExit(Edit);
}

void TF_Fretes_CTRC_Detalhe::Habilita(TWinControl *Controle, bool Habilitado) {
  Controle->SetEnabled(Habilitado);
  // The grey background shows that a field is locked; enabling it again restores the window
  // colour, so the two properties are changed together here.
  Controle->SetColor(Habilitado ? clWindow : clBtnFace);
}

// With a vehicle code the plate data come from the equipment register and are locked; without one
// they are typed by hand. The state's search button is switched as well, which also stops F3 in
// that edit.
void TF_Fretes_CTRC_Detalhe::TravaVeiculo(bool Travado) {
  for (TDBEdit *e : {DBEditMarca, DBEditPlaca, DBEditUfPlaca, DBEditCarreta}) Habilita(e, !Travado);
  b_uf_placa->SetEnabled(!Travado);
}

void TF_Fretes_CTRC_Detalhe::AbreNotas() {
  // The query is not tied to the bill as a detail, so it must be closed, given the current key and
  // opened again after the row changes or a note was edited.
  Q_FreteCTRCNota->Close();
  Q_FreteCTRCNota->ParamByName("ID_FRETE_CTRC")->SetAsFloat(Campo("ID_FRETE_CTRC")->AsFloat());
  Q_FreteCTRCNota->Open();
}

// ---- opening --------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::FormShow(TComponent *Sender) {
  // Assigned before the inherited FormShow so that it is already in place when that code runs.
  FirstTabField = DBEditNumero;
  TF_DetailGrid2::FormShow(Sender);
  // FormShow also runs when B_NovoClick starts another bill, so the lists are closed before they
  // are opened and their rows are read afresh.
  for (TQuery *q : {Q_Responsavel, Q_Unidade}) {
    q->Close();
    q->Open();
  }
  // PrecoExit reads this flag: while it is true the stored toll is kept and the focus is not
  // moved. PrecoExit resets it at the end of its work.
  Abrindo = true;
  // Forgets the rate of the bill shown before; otherwise SubtotalEnter could price this bill with
  // it.
  ValorTonelada = 0;
  PageControl1->SetActivePage(TabSheet1);
  // AliquotaExit compares displayed text with "0,00", so its test depends on this format and on a
  // comma as decimal separator.
  for (const char *c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                        "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "ALIQUOTA_REDUCAO", "VALOR_TOTAL"})
    Campo(c)->SetDisplayFormat(",0.00");
  const double empresa = Lista->Empresa();
  if (Novo()) {
    // The key is needed before the bill is saved: AbreNotas binds it below, and new notes copy it.
    Campo("ID_FRETE_CTRC")->SetAsFloat(RetornaProximoSequencial("KOVRA_PEC.SQ_FRETE_CTRC"));
    // The pool's next number; it is taken again under the pool's lock when the bill is saved.
    auto numero = NovaConsulta("SELECT KOVRA_PEC.PROXIMO_NUMERO_CTRC(:EMPRESA) NUMERO, KOVRA_PEC.SERIE_CTRC(:EMPRESA_SERIE) SERIE "
                               "FROM DUAL",
                               {{"EMPRESA", empresa}, {"EMPRESA_SERIE", empresa}});
    numero->Open();
    // Proposes 1 when the pool gives null. The value is kept so that the save can tell an
    // untouched number from one the user typed.
    NumeroProposto = numero->FieldByName("NUMERO")->IsNull() ? 1 : numero->FieldByName("NUMERO")->AsFloat();
    Campo("NUMERO_CTRC")->SetAsFloat(NumeroProposto);
    Campo("SERIE")->SetAsString(numero->FieldByName("SERIE")->AsString());
    Campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime(0, 0)));
    // Starting values for a new bill: 0 is "Pago" and, below, 3 is "Sebo" in the two radio groups.
    Campo("QUEMPAGA")->SetAsInteger(0);
    Campo("TIPO_PRECO")->SetAsInteger(3);
    DestinatarioGravado = PropDestinatarioGravada = ConsignatarioGravado = 0;
  } else {
    // The codes as stored. The exits replayed below compare against them, so opening a bill does
    // not overwrite an address that was typed by hand and saved.
    DestinatarioGravado = Campo("ID_ENTIDADE_DESTINATARIO")->AsFloat();
    PropDestinatarioGravada = Campo("ID_PROPRIEDADE_DESTINATARIO")->AsFloat();
    ConsignatarioGravado = Campo("ID_ENTIDADE_CONSIGNATARIO")->AsFloat();
  }
  // The mask takes up to three letters, a blank, a digit, a letter or digit, and two digits, so
  // ABC 1234 and ABC 1D23 both fit. A stored bill shows its plate without a mask.
  DBEditPlaca->SetEditMask(Novo() ? "lll 9a99" : "");
  // Comes after the new bill has received its key, which the notes query binds.
  AbreNotas();
  // Both start equal, so replaying NaturezaExit does not set the CFOP again. On a new bill both
  // are 0, and the first cargo nature chosen calls Cfop.
  v_old_natureza_carga = v_new_natureza_carga = Campo("ID_NATUREZA_CARGA")->AsFloat();
  if (!Novo()) {
    // Labels that are not bound to a field are filled by running the same exits the user would
    // trigger. A code of 0 is skipped, which matters for the cargo nature, whose exit refuses an
    // empty code and would break off the opening.
    auto replay = [this](const char *c, const std::function<void()> &saida) {
      if (Campo(c)->AsFloat() != 0) saida();
    };
    replay("ID_ENTIDADE_REMETENTE", [this] { RemetenteExit(); });
    replay("ID_ENTIDADE_DESTINATARIO", [this] { DestinatarioExit(); });
    replay("ID_NATUREZA_CARGA", [this] { NaturezaExit(); });
    replay("ID_CIDADE_PLACA", [this] { CidadeExit(DBEditCidadePlaca, l_cidade_placa, l_uf_cidade_placa); });
    replay("ID_PRECO_FRETE", [this] { PrecoExit(); });
    replay("ID_CIDADE_COLETA", [this] { CidadeExit(DBEditColeta, l_coleta, l_uf_coleta); });
    replay("ID_CIDADE_ENTREGA", [this] { CidadeExit(DBEditEntrega, l_entrega, l_uf_entrega); });
    // Runs after RemetenteExit on purpose: the property's address and registration replace those
    // of the entity in the same labels.
    if (Campo("PROPRIEDADE_RURAL_REMETENTE")->AsFloat() == 1) replay("ID_PROPRIEDADE_REMETENTE", [this] { PropRemetenteExit(); });
    if (Campo("PROPRIEDADE_RURAL_DESTINATARIO")->AsFloat() == 1)
      replay("ID_PROPRIEDADE_DESTINATARIO", [this] { PropDestinatarioExit(); });
  }
  // Shows or hides the property edit to match the tick box; the tick alone does not do it when a
  // bill is opened.
  RuralClick(CB_RuralRemetente, DBEditPropRemetente, b_prop_remetente);
  RuralClick(CB_RuralDestinatario, DBEditPropDestinatario, b_prop_destinatario);
  // Only the lock is set. Running VeiculoExit here would copy the register's present plate data
  // over what the bill has stored and would move the focus.
  TravaVeiculo(!Vazio(Campo("CODIGO_VEICULO")));
  // Enables or greys the reduced rate according to the stored tax situation.
  SituacaoExit();
  const bool liberado = Campo("LIBERADO")->AsFloat() == 1;
  // A released bill can be looked at but not changed. On the third page only the cargo group is
  // disabled, not the page itself, so the grid of notes can still be scrolled.
  for (TWinControl *w : std::initializer_list<TWinControl *>{TabSheet1, TabSheet2, GB_Mercadoria}) w->SetEnabled(!liberado);
  for (TSpeedButton *b : {b_nota_adiciona, b_nota_altera, b_nota_exclui}) b->SetEnabled(!liberado);
  // Stays last: the replayed exits and RuralClick may already have started an edit or written
  // fields of their own by this point.
  GuardaEstadoAoAbrir();
}

void TF_Fretes_CTRC_Detalhe::B_NovoClick(TComponent *Sender) {
  // Saving comes first. If a save rule refuses, its Abort leaves this method and the current bill
  // stays on screen with no new row inserted.
  Grava();
  MainTable->Insert();
  // Needs the row already in insert state, since FormShow uses Novo to choose between default
  // values and a replay of the stored codes.
  FormShow(Sender);
}

// ---- field exits ----------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::RemetenteExit() {
  // Fills labels only; the sender's address is not stored in the bill. Cfop later reads the
  // sender's state from l_uf_remetente, so this exit must have run before it.
  auto e = Entidade(Campo("ID_ENTIDADE_REMETENTE")->AsFloat());
  // An unknown entity and a blank column both show as a dash, so labels of the previous sender do
  // not remain.
  auto mostra = [&](TLabel *l, const char *c) {
    const QString t = e->IsEmpty() ? QString() : e->FieldByName(c)->AsString();
    l->SetCaption(t.trimmed().isEmpty() ? "-" : t);
  };
  mostra(l_nome_remetente, "NOME");
  mostra(l_end_remetente, "ENDERECO");
  mostra(l_cidade_remetente, "CIDADE");
  mostra(l_uf_remetente, "UF");
  mostra(l_cnpj_remetente, "CPF_CNPJ");
  mostra(l_ie_remetente, "RG_INSCRICAO");
}

void TF_Fretes_CTRC_Detalhe::PropRemetenteExit() {
  TQuery *q = Lista->Q_PropriedadeRural;
  Lista->AbrePropriedade(Campo("ID_PROPRIEDADE_REMETENTE")->AsFloat());
  // When no property is found, the labels keep what RemetenteExit put there. When one is found,
  // the name label still shows the entity, and only address, city, state, CPF and registration
  // change.
  if (q->IsEmpty()) return;
  l_end_remetente->SetCaption(q->FieldByName("Propriedade")->AsString());
  l_cidade_remetente->SetCaption(q->FieldByName("Cidade")->AsString());
  l_uf_remetente->SetCaption(q->FieldByName("UF")->AsString());
  l_cnpj_remetente->SetCaption(q->FieldByName("CPF")->AsString());
  l_ie_remetente->SetCaption(q->FieldByName("Inscricao")->AsString());
}

void TF_Fretes_CTRC_Detalhe::DestinatarioExit() {
  const double destinatario = Campo("ID_ENTIDADE_DESTINATARIO")->AsFloat();
  auto e = Entidade(destinatario);
  l_nome_destinatario->SetCaption(e->IsEmpty() ? "-" : e->FieldByName("NOME")->AsString());
  l_cnpj_destinatario->SetCaption(e->IsEmpty() ? "-" : e->FieldByName("CPF_CNPJ")->AsString());
  l_ie_destinatario->SetCaption(e->IsEmpty() ? "-" : e->FieldByName("RG_INSCRICAO")->AsString());
  // With an unknown code the labels turn to dashes, but the address already in the bill stays as
  // it is.
  if (e->IsEmpty()) return;
  // Copies the address for a new bill or a changed code. With 50 stored, leaving the field at 50
  // keeps the bill's own address, while 61 brings in that entity's address and becomes the code
  // compared next time.
  if (Novo() || destinatario != DestinatarioGravado) {
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    Campo("ENDERECO_DESTINATARIO")->SetAsString(e->FieldByName("ENDERECO")->AsString());
    Campo("CIDADE_DESTINATARIO")->SetAsString(e->FieldByName("CIDADE")->AsString());
    Campo("UF_DESTINATARIO")->SetAsString(e->FieldByName("UF")->AsString());
    DestinatarioGravado = destinatario;
  }
  // The three address fields can be typed over only for an entity of kind "E"; for other kinds
  // they keep what was copied from the register.
  const bool editavel = e->FieldByName("TIPO_ENTIDADE")->AsString() == "E";
  for (TDBEdit *d : {DBEditEndDestinatario, DBEditCidDestinatario, DBEditUfDestinatario}) d->SetReadOnly(!editavel);
}

void TF_Fretes_CTRC_Detalhe::PropDestinatarioExit() {
  TQuery *q = Lista->Q_PropriedadeRural;
  const double propriedade = Campo("ID_PROPRIEDADE_DESTINATARIO")->AsFloat();
  Lista->AbrePropriedade(propriedade);
  if (q->IsEmpty()) return;
  // The same rule as for the entity's address, with its own remembered code: an unchanged property
  // leaves the stored address alone.
  if (Novo() || propriedade != PropDestinatarioGravada) {
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    // The property's name takes the place of the street address in the bill, replacing what
    // DestinatarioExit may have copied. When a stored bill is opened, this exit therefore comes
    // second.
    Campo("ENDERECO_DESTINATARIO")->SetAsString(q->FieldByName("Propriedade")->AsString());
    Campo("CIDADE_DESTINATARIO")->SetAsString(q->FieldByName("Cidade")->AsString());
    Campo("UF_DESTINATARIO")->SetAsString(q->FieldByName("UF")->AsString());
    PropDestinatarioGravada = propriedade;
  }
  l_cnpj_destinatario->SetCaption(q->FieldByName("CPF")->AsString());
  l_ie_destinatario->SetCaption(q->FieldByName("Inscricao")->AsString());
}

void TF_Fretes_CTRC_Detalhe::ConsignatarioExit() {
  const double consignatario = Campo("ID_ENTIDADE_CONSIGNATARIO")->AsFloat();
  auto e = Entidade(consignatario);
  // The edit starts even when the entity is not found, because the copies below then write nulls.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  auto copia = [&](const char *destino, const char *origem) {
    // Null when the entity is missing, so clearing the code also clears the consignee's name,
    // CPF/CNPJ and registration.
    Campo(destino)->SetAsVariant(e->IsEmpty() ? QVariant() : e->FieldByName(origem)->AsVariant());
  };
  copia("NOME_CONSIGNATARIO", "NOME");
  copia("CPF_CNPJ_CONSIGNATARIO", "CPF_CNPJ");
  copia("RG_INSC_CONSIGNATARIO", "RG_INSCRICAO");
  // The address follows only a new bill or a changed code, so an address corrected by hand
  // survives leaving the field again. Going from 50 to blank counts as a change and empties it.
  if (Novo() || consignatario != ConsignatarioGravado) {
    copia("ENDERECO_CONSIGNATARIO", "ENDERECO");
    copia("CIDADE_CONSIGNATARIO", "CIDADE");
    copia("UF_CONSIGNATARIO", "UF");
    ConsignatarioGravado = consignatario;
  }
}

// Serves the plate, pickup and delivery cities: the column comes from the edit's own binding, and
// the result goes only to the two labels passed in.
void TF_Fretes_CTRC_Detalhe::CidadeExit(TDBEdit *Cidade, TLabel *Nome, TLabel *Uf) {
  const QString campo = Cidade->DataField();
  auto c = NovaConsulta("SELECT DESCRICAO, UF FROM KOVRA_FIN.CIDADE WHERE ID_CIDADE = :ID",
                        {{"ID", Campo(campo.toUtf8().constData())->AsFloat()}});
  c->Open();
  Nome->SetCaption(c->IsEmpty() ? "-" : c->FieldByName("DESCRICAO")->AsString());
  Uf->SetCaption(c->IsEmpty() ? "-" : c->FieldByName("UF")->AsString());
}

void TF_Fretes_CTRC_Detalhe::UfPlacaExit() {
  const QString uf = Campo("UF_PLACA_V")->AsString().trimmed();
  // A blank state is accepted; one not found in the table is refused, and the focus returns to the
  // field.
  if (uf.isEmpty()) return;
  if (RetornaCampo("KOVRA_MAT.ESTADO", "NOME", "UF", {}, uf).isNull())
    Recusa("Unidade de Federação não localizada! Verifique se foi informada corretamente.", nullptr, DBEditUfPlaca);
}

// Keeps the carrier's name in the bill in step with its code: a blank code clears the name, so no
// name of an earlier carrier remains.
void TF_Fretes_CTRC_Detalhe::TransportadoraExit() {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetAsVariant(Vazio(Campo("TRANSPORTADORA"))
                         ? QVariant()
                         : RetornaCampo("KOVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", {},
                                        Campo("TRANSPORTADORA")->AsFloat()));
}

// Works like TransportadoraExit for the driver: the name is stored with the bill, and a blank code
// sets it to null.
void TF_Fretes_CTRC_Detalhe::MotoristaExit() {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("NOME_MOTORISTA")
      ->SetAsVariant(Vazio(Campo("CODIGO_MOTORISTA"))
                         ? QVariant()
                         : RetornaCampo("KOVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", {},
                                        Campo("CODIGO_MOTORISTA")->AsFloat()));
}

void TF_Fretes_CTRC_Detalhe::EmissaoExit() {
  // Fills only an empty return date, so a later change of the issue date does not move it. The
  // save rules apply the same default for a bill on which this field was never left.
  if (Campo("DATA_RETORNO")->IsNull() && !Campo("DATA_EMISSAO")->IsNull())
    Campo("DATA_RETORNO")->SetAsDateTime(Campo("DATA_EMISSAO")->AsDateTime());
}

// Used for sender and recipient alike; the property column is found through the edit's binding.
// Unticking does more than hide the edit: it also removes the property code from the bill.
void TF_Fretes_CTRC_Detalhe::RuralClick(TDBCheckBox *Caixa, TDBEdit *Propriedade, TSpeedButton *Botao) {
  const bool marcado = Caixa->Checked();
  for (TControl *c : std::initializer_list<TControl *>{Propriedade, Botao}) c->SetVisible(marcado);
  if (!marcado) {
    TField *f = Campo(Propriedade->DataField().toUtf8().constData());
    // FormShow calls this for bills without a property too, and the null test keeps those from
    // being put into edit for nothing.
    if (!f->IsNull()) {
      if (MainTable->State() == dsBrowse) MainTable->Edit();
      f->Clear();
    }
  }
}

void TF_Fretes_CTRC_Detalhe::NaturezaExit() {
  if (VazioOuZero(Campo("ID_NATUREZA_CARGA")))
    Recusa("A Natureza da Carga é de preenchimento Obrigatório!", nullptr, DBEditNatureza);
  v_new_natureza_carga = Campo("ID_NATUREZA_CARGA")->AsFloat();
  l_natureza->SetCaption(
      RetornaCampo("KOVRA_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA", {}, v_new_natureza_carga).toString());
  // The old value stays as it was at opening, so each exit with a different nature sets the CFOP
  // again, while an unchanged nature keeps a CFOP chosen by hand.
  if (v_new_natureza_carga != v_old_natureza_carga) Cfop();
}

// The reduced rate can be typed only when the tax situation has a reduction type other than 0. A
// blank situation skips the lookup and counts as no reduction; the stored rate is not changed
// here.
void TF_Fretes_CTRC_Detalhe::SituacaoExit() {
  const QString situacao = Campo("SITUACAO_TRIBUTACAO_ICMS")->AsString().trimmed();
  const bool reduz =
      !situacao.isEmpty() &&
      RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "NVL(CODIGO_TIPO_REDUCAO, 0)", "CODIGO_SITUACAO_TRIBUTARIA", {}, situacao)
              .toDouble() != 0;
  Habilita(DBEditAliquotaRed, reduz);
}

void TF_Fretes_CTRC_Detalhe::VeiculoExit() {
  // No code means a vehicle outside the register, so its plate data are opened for typing and what
  // is there is kept.
  if (Vazio(Campo("CODIGO_VEICULO"))) {
    TravaVeiculo(false);
    return;
  }
  const double veiculo = Campo("CODIGO_VEICULO")->AsFloat();
  auto v = NovaConsulta("SELECT SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO,\n"
                        "       SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA\n"
                        "  FROM KOVRA_FRO.EQUIPAMENTO E LEFT JOIN KOVRA_FRO.MARCA M ON M.CODIGO_MARCA = E.CODIGO_MARCA\n"
                        " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO",
                        {{"CODIGO", veiculo}});
  v->Open();
  // A register row without a description is treated like a missing one. The data fields are
  // unlocked and the focus goes back to the code, but nothing is aborted.
  if (v->IsEmpty() || v->FieldByName("DESCRICAO")->IsNull()) {
    MessageDlg("O veículo informado não existe cadastrado no módulo patrimonial!", mtError, {mbOK});
    TravaVeiculo(false);
    if (DBEditVeiculo->CanFocus()) DBEditVeiculo->SetFocus();
    return;
  }
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("DESCRICAO_VEICULO")->SetAsString(v->FieldByName("DESCRICAO")->AsString());
  // The mask for typed plates is taken off first, since the register's plate is shown as it is
  // stored and need not have that form.
  DBEditPlaca->SetEditMask("");
  // These are copied as variants so that a null in the register stays null in the bill.
  Campo("MARCA_VEICULO")->SetAsVariant(v->FieldByName("MARCA")->AsVariant());
  Campo("PLACA")->SetAsVariant(v->FieldByName("NUMERO_PLACA")->AsVariant());
  Campo("UF_PLACA_V")->SetAsVariant(v->FieldByName("UF_PLACA")->AsVariant());
  Campo("PLACA_CARRETA")->SetAsVariant(v->FieldByName("PLACA_CARRETA")->AsVariant());
  TravaVeiculo(true);
  // Goes past the fields just locked to the next one in the group that can be typed.
  if (DBEditCidadePlaca->CanFocus()) DBEditCidadePlaca->SetFocus();
}

// ---- freight computations -------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::PrecoEnter() { PrecoAoEntrar = Campo("ID_PRECO_FRETE")->AsFloat(); }

// Checks the price against the selected company, takes over its rate and freight type, and passes
// on to subtotal and totals. It serves the user leaving the field, the lookup, and FormShow
// opening a stored bill.
void TF_Fretes_CTRC_Detalhe::PrecoExit() {
  const double preco = Campo("ID_PRECO_FRETE")->AsFloat();
  // A bill without a price is valid. With the rate at 0, SubtotalEnter leaves a freight value
  // typed by hand alone.
  if (preco == 0) {
    ValorTonelada = 0;
    Abrindo = false;
    return;
  }
  auto q = NovaConsulta("SELECT VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE\n"
                        "  FROM KOVRA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :PRECO AND CODIGO_EMPRESA = :EMPRESA",
                        {{"PRECO", preco}, {"EMPRESA", Lista->Empresa()}});
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Código preço frete inválido", mtError, {mbOK});
    Campo("ID_PRECO_FRETE")->Clear();
    if (DBEditPreco->CanFocus()) DBEditPreco->SetFocus();
    Abort();
  }
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  ValorTonelada = q->FieldByName("VALOR_FRETE")->AsFloat();
  l_preco->SetCaption(q->FieldByName("COMPLEMENTO_CIDADE")->AsString());
  if (!q->FieldByName("TIPO_FRETE")->IsNull()) Campo("TIPO_PRECO")->SetAsFloat(q->FieldByName("TIPO_FRETE")->AsFloat());
  // The toll is copied only when the price differs from the one noted on entering, so a toll
  // corrected by hand survives passing through the field.
  if (!Abrindo && preco != PrecoAoEntrar)
    Campo("VALOR_PEDAGIO")->SetAsFloat(q->FieldByName("VALOR_PEDAGIO")->AsFloat());
  l_valor_tonelada->SetCaption(FormatFloat("###,##0.00", ValorTonelada));
  // The price just handled becomes the reference, so a second exit with the same code does not
  // count as a change.
  PrecoAoEntrar = preco;
  if (!Abrindo && DBEditSubtotal->CanFocus()) DBEditSubtotal->SetFocus();
  // Called directly because no enter event comes while a bill is opening or when the edit cannot
  // take the focus. If the event did run it already, the second call finds the value equal and
  // returns. It precedes CalculaTotal, whose sum includes this subtotal.
  SubtotalEnter();
  CalculaTotal();
  Abrindo = false;
}

void TF_Fretes_CTRC_Detalhe::SubtotalEnter() {
  const double peso = Campo("PESO_FRETE")->AsFloat();
  // Without a rate or a weight nothing is computed, and a typed freight value stands. With both,
  // entering the field replaces what was typed.
  if (ValorTonelada <= 0 || peso <= 0) return;
  // Weight in kilos becomes tonnes: 12345 kg at 85.37 is 1053.89265, rounded to 1053.893 and then
  // 1053.89. The two steps must not be merged: 2.3346 goes to 2.335 and then to the even 2.34,
  // where one step gives 2.33.
  const double valor = RoundStored(RoundStored(peso / 1000 * ValorTonelada, 3, arMetadePar), 2, arMetadePar);
  // An equal value returns early, so merely entering the field does not put the bill into edit.
  if (Campo("VALOR_SUBTOTAL")->AsFloat() == valor) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("VALOR_SUBTOTAL")->SetAsFloat(valor);
}

// The base is the sum of the five charges, null counting as 0. Charges of 1000, 20 and 30 give
// 1050; with an ICMS of 126 the total is 1176 if the parameter ICMS_PAGO_TOMADOR is set, and 1050
// if not.
void TF_Fretes_CTRC_Detalhe::CalculaTotal() {
  double base = 0;
  for (const char *c : {"VALOR_SEC_CAT", "VALOR_SUBTOTAL", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS"})
    base += Campo(c)->AsFloat();
  const bool tomador =
      !Lista->Q_Parametros->IsEmpty() && Lista->Q_Parametros->FieldByName("ICMS_PAGO_TOMADOR")->AsFloat() != 0;
  const double total = base + (tomador ? Campo("VALOR_ICMS")->AsFloat() : 0);
  // Avoids starting an edit when nothing changes. The null tests are needed because null also
  // reads as 0: a bill with no charges yet would seem equal and would not get its zeros.
  if (Campo("BASE_CALCULO")->AsFloat() == base && Campo("VALOR_TOTAL")->AsFloat() == total &&
      !Campo("BASE_CALCULO")->IsNull() && !Campo("VALOR_TOTAL")->IsNull())
    return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("BASE_CALCULO")->SetAsFloat(base);
  Campo("VALOR_TOTAL")->SetAsFloat(total);
}

void TF_Fretes_CTRC_Detalhe::AliquotaExit() {
  const QString base = Campo("BASE_CALCULO")->DisplayText().trimmed();
  const QString aliquota = Campo("ALIQUOTA")->DisplayText().trimmed();
  // Tests what is displayed, so a rate that rounds to "0,00" counts as none. The ICMS value is
  // then left as it is.
  if (base.isEmpty() || aliquota.isEmpty() || base == "0,00" || aliquota == "0,00") return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  // A base of 1050 at a rate of 12 gives 126. The base itself is not changed here, and the total
  // takes the new tax in when CalculaTotal next runs.
  Campo("VALOR_ICMS")->SetAsFloat(Campo("BASE_CALCULO")->AsFloat() * (Campo("ALIQUOTA")->AsFloat() / 100));
}

// Derives the operation code from the pair of states. The sender's state comes from the label
// RemetenteExit filled, the recipient's from the bill. Refusals send the focus to the cargo
// nature, because NaturezaExit is what calls this.
void TF_Fretes_CTRC_Detalhe::Cfop() {
  const QString remetente = l_uf_remetente->Caption().trimmed();
  const QString destinatario = Campo("UF_DESTINATARIO")->AsString().trimmed();
  if (remetente.isEmpty() || remetente == "-")
    Recusa("U.F. do Remetente inexistente ou não Informado!", nullptr, DBEditNatureza);
  if (destinatario.isEmpty() || destinatario == "-")
    Recusa("U.F. do Destinatário inexistente ou não Informado!", nullptr, DBEditNatureza);
  // Null becomes -1 so that one range test covers it along with values outside 0 to 3. The payer
  // is only checked here and takes no part in the query below.
  const double pagador = Campo("QUEMPAGA")->IsNull() ? -1 : Campo("QUEMPAGA")->AsFloat();
  if (pagador < 0 || pagador > 3) Recusa("Tipo de Frete(Pago/A Pagar) não Informado!", nullptr, DBEditNatureza);
  auto q = NovaConsulta("SELECT F.CODIGO_NATUREZA_OPERACAO\n"
                        "  FROM KOVRA_VEN.NATUREZA_OPERACAO_FRETE F\n"
                        "  JOIN KOVRA_MAT.ESTADO R ON R.UF = F.UF_REMETENTE\n"
                        "  JOIN KOVRA_MAT.ESTADO D ON D.UF = F.UF_DESTINATARIO\n"
                        " WHERE F.UF_REMETENTE = :REMETENTE AND F.UF_DESTINATARIO = :DESTINATARIO",
                        {{"REMETENTE", remetente}, {"DESTINATARIO", destinatario}});
  q->Open();
  // A pair of states with no entry leaves the CFOP already in the bill, and the user chooses it.
  if (q->IsEmpty()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  Campo("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(q->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat());
}

// ---- observation aids ----------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::b_observacaoClick(TComponent *) {
  const QString atual = Campo("OBSERVACAO")->AsString();
  // With 92 characters and the line break, 107 of the memo's 200 remain for the standard text.
  if (atual.size() > 92) {
    MessageDlg("Não há espaço suficiente para colar a Observação padrão!!!", mtInformation, {mbOK});
    return;
  }
  const QString padrao = Lista->Q_Parametros->IsEmpty() ? QString()
                                                        : Lista->Q_Parametros->FieldByName("OBSERVACAO_CTRC")->AsString();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  // The standard text goes after what is there, on a new line, and the break is left out when the
  // field was empty.
  Campo("OBSERVACAO")->SetAsString((atual.isEmpty() ? QString() : atual + "\n") + padrao);
}

// Adds the transport temperature for the products on the transported note; this applies only when
// the bill marks that note as the company's own.
void TF_Fretes_CTRC_Detalhe::b_condicoesClick(TComponent *) {
  auto q = NovaConsulta("SELECT DISTINCT T.DESCRICAO\n"
                        "  FROM KOVRA_MAT.NOTA_SAIDA N\n"
                        "  JOIN KOVRA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
                        "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                        "  JOIN KOVRA_VEN.TIPO_CONSERVACAO T ON T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO\n"
                        " WHERE N.NOTA_SAIDA = :NOTA AND T.DESCRICAO IN ('RESFRIADO', 'CONGELADO')\n"
                        " ORDER BY T.DESCRICAO",
                        {{"NOTA", Campo("NOTA_SAIDA_TRANSPORTADA")->AsFloat()}});
  q->Open();
  QString linha;
  if (!q->IsEmpty() && Campo("NOTA_PROPRIA")->AsFloat() == 1) {
    // Only the first row is used, and the descriptions are sorted. CONGELADO comes before
    // RESFRIADO, so a note with both kinds of product gets the frozen range.
    const QString tipo = q->FieldByName("DESCRICAO")->AsString();
    if (tipo == "CONGELADO") linha = "MANTER CONGELADO DE -25C A -15C ";
    else if (tipo == "RESFRIADO") linha = "MANTER RESFRIADO DE 0C A 5C ";
  }
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  const QString atual = Campo("OBSERVACAO")->AsString();
  Campo("OBSERVACAO")->SetAsString((atual.isEmpty() ? QString() : atual + "\n") + linha);
}

// ---- transported notes ----------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::b_nota_adicionaClick(TComponent *) {
  if (MainTable->State() == dsInsert || MainTable->State() == dsEdit) {
    // The bill has to be stored before a note can refer to it. If a save rule refuses, the Abort
    // ends this click and the note form does not open.
    Grava();
    // Goes back to edit, so the user continues on the same bill; from here on Novo is false and
    // the bill is treated as a stored one.
    MainTable->Edit();
    GuardaEstadoAoAbrir();  // saved: nothing of the bill is pending now
  }
  F_Nota->NovoRegistro(Q_FreteCTRCNota);
  // Read again from the database, since the access key and the decoded columns of the grid come
  // from the select and are not filled by editing a row.
  AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_nota_alteraClick(TComponent *) {
  // Unlike adding, this does not save the bill first: a note in the list already belongs to a
  // stored bill.
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Nota->AlteraRegistro(Q_FreteCTRCNota);
  AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::b_nota_excluiClick(TComponent *) {
  if (Q_FreteCTRCNota->IsEmpty()) return;
  F_Nota->ExcluiRegistro(Q_FreteCTRCNota);
  AbreNotas();
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaNewRecord(TDataSet *) {
  // A new note starts as model 55 and as the company's own, with its key taken from the sequence
  // and linked to the bill on screen.
  Q_FreteCTRCNota->FieldByName("MODELO_NF")->SetAsString("55");
  Q_FreteCTRCNota->FieldByName("NOTA_FISCAL_PROPRIA")->SetAsInteger(1);
  Q_FreteCTRCNota->FieldByName("ID_FRETE_CTRC_NOTA")->SetAsFloat(RetornaProximoSequencial("KOVRA_PEC.SQ_FRETE_CTRC_NOTA"));
  Q_FreteCTRCNota->FieldByName("ID_FRETE_CTRC")->SetAsFloat(Campo("ID_FRETE_CTRC")->AsFloat());
}

void TF_Fretes_CTRC_Detalhe::Q_FreteCTRCNotaBeforePost(TDataSet *) {
  TField *modelo = Q_FreteCTRCNota->FieldByName("MODELO_NF");
  // A note of model 1A is stored as a third party's, whatever was chosen; this runs before the
  // model check so the row is consistent when posted.
  if (modelo->AsString() == "1A") Q_FreteCTRCNota->FieldByName("NOTA_FISCAL_PROPRIA")->SetAsInteger(0);
  auto primeira = NovaConsulta("SELECT MODELO_NF, DECODE(MODELO_NF, '55', 'NFe', 'NF Modelo 1A') DESCRICAO\n"
                               "  FROM KOVRA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID ORDER BY ID_FRETE_CTRC_NOTA",
                               {{"ID", Q_FreteCTRCNota->FieldByName("ID_FRETE_CTRC")->AsFloat()}});
  primeira->Open();
  // The first stored note sets the model for the whole bill: with a 55 there, a 1A is refused. A
  // bill without notes accepts either. When a bill's single note is altered, its own stored model
  // is the one compared.
  if (!primeira->IsEmpty() && primeira->FieldByName("MODELO_NF")->AsString() != modelo->AsString()) {
    MessageDlg("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie " +
                   primeira->FieldByName("DESCRICAO")->AsString() + "!\nSomente é possível inserir notas com a mesma espécie.",
               mtError, {mbOK});
    Abort();
  }
}

// ---- save rules -------------------------------------------------------------------

void TF_Fretes_CTRC_Detalhe::Q_FretesBeforePost(TDataSet *) {
  // The list's own handler runs first, so values it sets are in place for the checks below, and an
  // Abort in it stops the save before these messages appear.
  if (AntesGravar) AntesGravar(Lista->Q_Fretes);
  if (Campo("DATA_RETORNO")->IsNull()) Campo("DATA_RETORNO")->SetAsVariant(Campo("DATA_EMISSAO")->AsVariant());
  if (Vazio(Campo("NUMERO_CTRC"))) Recusa("É necessário Informar o número CTRC!", TabSheet1, DBEditNumero);
  if (Campo("DATA_EMISSAO")->IsNull()) Recusa("É necessário Informar a data de Emissão!", TabSheet1, DBDateEmissao);
  const bool cte = Lista->Parametro("UTILIZA_CTE");
  // These checks apply only when the company issues CT-e. They look for blanks, so a code of 0
  // passes here and is caught by the general checks further down.
  if (cte) {
    if (Vazio(Campo("ID_CIDADE_COLETA"))) Recusa("É necessário Informar o Local de Coleta!", TabSheet2, DBEditColeta);
    if (Vazio(Campo("TOTAL_FATURA"))) Recusa("É necessário Informar o Valor da Fatura!", TabSheet3, DBEditTotalFatura);
    if (Vazio(Campo("ID_CIDADE_ENTREGA"))) Recusa("É necessário Informar o Local da Entrega!", TabSheet2, DBEditEntrega);
    if (Vazio(Campo("ID_ENTIDADE_REMETENTE")))
      Recusa("É necessário Informar dados do Remetente!", TabSheet1, DBEditRemetente);
    if (Vazio(Campo("ID_ENTIDADE_DESTINATARIO")))
      Recusa("É necessário Informar dados do Destinatário!", TabSheet1, DBEditDestinatario);
    if (Vazio(Campo("SITUACAO_TRIBUTACAO_ICMS")))
      Recusa("É necessário Informar a Situação Tributária do ICMS!", TabSheet1, DBEditSituacao);
    // Read once and used twice: a value other than 0 makes the reduced rate mandatory, and null
    // means that the situation code is not in the table.
    const QVariant reducao = RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "NVL(CODIGO_TIPO_REDUCAO, 0)",
                                          "CODIGO_SITUACAO_TRIBUTARIA", {}, Campo("SITUACAO_TRIBUTACAO_ICMS")->AsString());
    if (!reducao.isNull() && reducao.toDouble() != 0 && Campo("ALIQUOTA_REDUCAO")->AsFloat() == 0)
      Recusa("É necessário informar o campo Alíquota de Redução!", TabSheet1, DBEditAliquotaRed);
    if (Vazio(Campo("CODIGO_NATUREZA_OPERACAO"))) Recusa("É necessário Informar o CFOP.", TabSheet1, DBEditCfop);
    if (Vazio(Campo("QUEMPAGA"))) Recusa("É necessário Informar o campo Quem Paga do Frete!", TabSheet1, RG_QuemPaga);
    if (Vazio(Campo("CODIGO_VEICULO")))
      Recusa("É necessário Informar o campo Código Veículo!", TabSheet1, DBEditVeiculo);
    // The unknown situation is reported after the other missing fields, as an error rather than as
    // information.
    if (reducao.isNull())
      Recusa("Situação Tributária ICMS inexistente !", TabSheet1, DBEditSituacao, true);
  }
  // Null is kept as null instead of turning into an empty text.
  Campo("OBSERVACAO")->SetAsVariant(Campo("OBSERVACAO")->IsNull() ? QVariant()
                                                                 : QVariant(Campo("OBSERVACAO")->AsString().toUpper()));
  // The company comes from the list's selection on each save, so the bill cannot keep a different
  // one.
  Campo("CODIGO_EMPRESA")->SetAsFloat(Lista->Empresa());
  // Only a bill that was already stored is marked as altered, with the user who did it.
  if (!Novo()) {
    Campo("USUARIO_ALTERACAO")->SetAsString(RetornaUsuario());
    Campo("ALTERADO")->SetAsInteger(1);
  }
  // From here the checks hold with or without CT-e, and a code of 0 counts as missing as well as a
  // blank one.
  if (VazioOuZero(Campo("ID_ENTIDADE_REMETENTE")))
    Recusa("O campo Entidade do Remetente não foi informado!", TabSheet1, DBEditRemetente);
  if (VazioOuZero(Campo("ID_ENTIDADE_DESTINATARIO")))
    Recusa("O campo Entidade do Destinatário não foi informado!", TabSheet1, DBEditDestinatario);
  if (VazioOuZero(Campo("ID_NATUREZA_CARGA")))
    Recusa("O campo Natureza Carga não foi informado!", TabSheet3, DBEditNatureza);
  if (VazioOuZero(Campo("ID_CIDADE_COLETA")))
    Recusa("O campo Local de Coleta não foi informado!", TabSheet2, DBEditColeta);
  if (VazioOuZero(Campo("ID_CIDADE_ENTREGA")))
    Recusa("O campo Local de Entrega não foi informado!", TabSheet2, DBEditEntrega);
  if (Vazio(Campo("CODIGO_NATUREZA_OPERACAO"))) Recusa("O campo CFOP não foi informado!", TabSheet1, DBEditCfop);
  // The code is cut to its whole part for the lookup, so 5352.01 is checked as 5352. It must be an
  // operation with OPERACAO 'S', as in the search button's list.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = TRUNC(:CFOP) AND OPERACAO = 'S'",
                   {{"CFOP", Campo("CODIGO_NATUREZA_OPERACAO")->AsFloat()}}))
    Recusa("Natureza de Operação inexistente !", TabSheet1, DBEditCfop, true);
  // A trip is optional. If one is given, it should have both the driver and the plate of the bill;
  // a mismatch is only asked about, and a "no" aborts the save. The dialog is the last condition,
  // so it appears only when the others hold.
  if (!VazioOuZero(Campo("ID_VIAGEM_TRANSPORTADORA")) &&
      !ExisteLinha("SELECT 1 FROM KOVRA_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = :VIAGEM\n"
                   "   AND CODIGO_MOTORISTA = :MOTORISTA AND PLACA_VEICULO = :PLACA",
                   {{"VIAGEM", Campo("ID_VIAGEM_TRANSPORTADORA")->AsFloat()},
                    {"MOTORISTA", Campo("CODIGO_MOTORISTA")->AsFloat()},
                    {"PLACA", Campo("PLACA")->AsString()}}) &&
      MessageDlg("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    Abort();
  // No page or control is passed, because the missing number belongs to the vehicle's register and
  // cannot be typed on this form.
  if (!Vazio(Campo("CODIGO_VEICULO")) && cte &&
      RetornaCampo("KOVRA_FRO.EQUIPAMENTO", "RNTRC", "CODIGO_EQUIPAMENTO", {}, Campo("CODIGO_VEICULO")->AsFloat())
          .toString()
          .trimmed()
          .isEmpty())
    Recusa("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!", nullptr, nullptr, true);
  const double categoria =
      Lista->Q_Parametros->IsEmpty() ? 0 : Lista->Q_Parametros->FieldByName("CATEGORIA_FRETE_SAIDA")->AsFloat();
  // Asks only when the category is marked for register 70 and series, issue date, total or model
  // of the transported note is missing. The user may go on without them; a "no" aborts the save.
  if (categoria != 0 &&
      RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "REGISTRO_70", "SEQUENCIAL_CATEGORIA_PEDIDO", {}, categoria).toDouble() == 1 &&
      (Vazio(Campo("SERIE_NF_TRANSPORTADA")) || Campo("EMISSAO_NF_TRANSPORTADA")->IsNull() ||
       Campo("TOTAL_NF_TRANSPORTADA")->IsNull() || Vazio(Campo("MODELO_NF_TRANSPORTADA"))) &&
      MessageDlg("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o "
                 "arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas "
                 "informações são necessárias para geração do Sintegra. Deseja Continuar? ",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  // A new bill that kept the proposed number takes the pool's next one here, inside the
  // save's transaction, whose lock of the pool lasts until the commit.
  if (Novo() && Campo("NUMERO_CTRC")->AsFloat() == NumeroProposto && Lista->Q_Fretes->Database()->InTransaction()) {
    auto numero = NovaConsulta("SELECT KOVRA_PEC.PROXIMO_NUMERO_CTRC(:EMPRESA) NUMERO FROM DUAL", {{"EMPRESA", Lista->Empresa()}});
    numero->Open();
    // If the pool gives no number, the one proposed at opening stays in the bill.
    if (!numero->FieldByName("NUMERO")->IsNull()) {
      // The remembered number moves along with the field. Should the save fail after this point,
      // the bill still counts as having the proposed number, and the next attempt asks the pool
      // again.
      NumeroProposto = numero->FieldByName("NUMERO")->AsFloat();
      Campo("NUMERO_CTRC")->SetAsFloat(NumeroProposto);
    }
  }
}
