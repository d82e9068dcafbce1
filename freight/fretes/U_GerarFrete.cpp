/*
 * Generates the freight bills of a load's selected exit notes, in one of two modes set by the
 * company's parameters. In manual mode the clerk gives price, nature and carrier and the weight
 * comes from the notes; in automatic mode weight, freight value and carrier come from the orders
 * behind them. FormShow picks the mode, adds up the notes and shows the matching group.
 * b_gerarClick writes the note keys, calls the database procedure that does the work and then
 * opens the bill list. The load, the company and the selected notes must be set before the form is
 * shown.
 */
#include "U_GerarFrete.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "U_Fretes_CTRC.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Holds the latest form built, set at the end of the constructor; the destructor clears it only if
// it still points at the form being destroyed.
TF_GerarFrete *F_GerarFrete = nullptr;

namespace {

// A nature with no SITUACAO counts as 'A' and is offered; only those marked 'I' are left out.
// NaturezaClick has a parameter of the same name, so it reaches this text as ::Natureza.
const QString Natureza = "SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_PEC.NATUREZA_CARGA\n"
                         " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY ID_NATUREZA_CARGA";

// A caption and a numeric edit beside a lookup button, on a group.
TNumEdit *Numero(TForm *form, TWinControl *pai, const QString &nome, const QString &rotulo, int decimais, int x, int y,
                 int w = 80) {
  // The caption sits at y and the edit 16 below it, so a description on the edit's line goes at y
  // + 19: NumEdit3 is placed at 58, its edit falls at 74 and l_natureza at 77.
  CriaRotulo(form, pai, nome + "_Rotulo", rotulo, x, y, w + 40);
  auto *e = CreateControl<TNumEdit>(form, pai, nome);
  e->SetDecimals(decimais);
  e->SetBounds(x, y + 16, w, 21);
  return e;
}

// Puts the search button one pixel right of the edit, reading the edit's bounds, so these must be
// set first: NumEdit1 starts at 10 and is 80 wide, and its button lands at 91. F3 in the edit
// clicks the button while it is enabled.
TSpeedButton *Lupa(TForm *form, TWinControl *pai, const QString &nome, TWinControl *edit,
                   const std::function<void()> &clique) {
  auto *b = CriaBotaoPesquisa(form, pai, nome, edit->Left() + edit->Width() + 1, edit->Top());
  // The handler takes a copy of clique, which refers to a temporary that ends with the call.
  b->OnClick = [clique](TComponent *) { clique(); };
  edit->OnKeyDown = [b](TComponent *, int &key, TShiftState) {
    if (key == VK_F3 && b->Enabled()) b->Click();
  };
  return b;
}

}  // namespace

TF_GerarFrete::TF_GerarFrete(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_GerarFrete");
  SetCaption("Gerar Frete");
  SetClientWidth(600);
  SetHeight(536);
  SetPosition(poScreenCenter);

  // A null CALCULA_FRETE_AUTOMATICO reads as 0, which is manual mode.
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT NVL(CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO, OBSERVACAO_CTRC\n"
                                 "  FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // Sums without grouping return one row even when no item matches, and NVL turns the null sum
  // into 0. FormShow can therefore add the fields without testing for an empty result; a note in
  // situation C or R adds nothing.
  Q_Peso = ConsultaNomeada(this, "Q_Peso",
                           "SELECT NVL(SUM(I.PESO), 0) PESO_NOTA, NVL(SUM(I.QUANTIDADE), 0) QTDE_ITENS\n"
                           "  FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_MAT.NOTA_SAIDA N\n"
                           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                           "   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SITUACAO NOT IN ('C', 'R')");
  // The tare of a product: its individual packings, its packing and its production tare.
#define TARA_PRODUTO "(NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))"
  // Gross weight per order, with the totals repeated on each row so that reading the first is
  // enough. An item without lots adds its weight plus the product's tare times QUANTIDADE_FATURAR:
  // weight 100, tare 2 and quantity 10 give 120. With lots, each adds its own weight and tare, or
  // the product's tare when its own is 0: lots of 50 with tare 3 and 48 with none give 53 + 50 =
  // 103. Classification CCO adds no tare. The orders come from key list 0, which must be filled
  // before opening.
  Q_FretePedidoAutomatico = ConsultaNomeada(
      this, "Q_FretePedidoAutomatico",
      "SELECT X.*, COUNT(*) OVER () QTDE_PEDIDOS, SUM(X.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
      "       SUM(X.VALOR_FRETE) OVER () VALOR_FRETE_TOTAL\n"
      "  FROM (SELECT R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, C.CIDADE, C.UF,\n"
      "               NVL(P.VALOR_FRETE, 0) VALOR_FRETE,\n"
      "               (SELECT NVL(SUM(CASE WHEN NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
      "                                                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
      "                    THEN NVL(I.QUANTIDADE_PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
      "                           ELSE " TARA_PRODUTO " * NVL(I.QUANTIDADE_FATURAR, 0) END\n"
      "                    ELSE (SELECT SUM(NVL(L.PESO, 0) + CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
      "                                   WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL ELSE " TARA_PRODUTO " END)\n"
      "                            FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L\n"
      "                            LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
      "                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) END), 0)\n"
      "                  FROM KOVRA_VEN.ITEM_PEDIDO I\n"
      "                  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "                  LEFT JOIN KOVRA_VEN.EMBALAGEM EM ON EM.SEQUENCIAL_EMBALAGEM = PR.SEQUENCIAL_EMBALAGEM\n"
      "                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) PESO_BRUTO\n"
      "          FROM KOVRA_VEN.ROMANEIO R\n"
      "          JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
      "          LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "           AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)) X\n"
      " ORDER BY X.SEQUENCIAL_PEDIDO");
#undef TARA_PRODUTO
  Q_Transportadora = ConsultaNomeada(this, "Q_Transportadora",
                                     "SELECT RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0) ACEITA_OBS_SUBCONTRATO\n"
                                     "  FROM KOVRA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");

  // The company's own entity, when found, is placed here by FormShow and locked; otherwise the
  // clerk picks the sender.
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Remetente");
  GroupBox1->SetBounds(8, 38, 584, 56);
  NumEdit1 = Numero(this, GroupBox1, "NumEdit1", "Entidade", 0, 10, 16);
  b_remetente = Lupa(this, GroupBox1, "b_remetente", NumEdit1, [this] { b_remetenteClick(b_remetente); });
  l_nome_remetente = CriaRotulo(this, GroupBox1, "l_nome_remetente", "", 122, 35, 340);
  l_uf_remetente = CriaRotulo(this, GroupBox1, "l_uf_remetente", "", 470, 35, 60);
  NumEdit1->OnExit = [this](TComponent *s) { NumEdit1Exit(s); };

  // The manual group. GroupBox4 starts at the same top, 96, because FormShow shows only one of the
  // two.
  GroupBox3 = CreateControl<TGroupBox>(this, this, "GroupBox3");
  GroupBox3->SetCaption("Composição do Frete");
  GroupBox3->SetBounds(8, 96, 584, 218);
  NumEdit2 = Numero(this, GroupBox3, "NumEdit2", "Preço Frete", 0, 10, 18);
  b_preco = Lupa(this, GroupBox3, "b_preco", NumEdit2, [this] { b_precoClick(b_preco); });
  l_preco_descricao = CriaRotulo(this, GroupBox3, "l_preco_descricao", "", 122, 37, 260);
  l_preco_tipo = CriaRotulo(this, GroupBox3, "l_preco_tipo", "", 390, 37, 80);
  NumEdit2->OnExit = [this](TComponent *s) { NumEdit2Exit(s); };
  NumEdit6 = Numero(this, GroupBox3, "NumEdit6", "Valor / Tonelada", 2, 10, 58);
  NumEdit3 = Numero(this, GroupBox3, "NumEdit3", "Natureza Carga", 0, 160, 58);
  b_natureza = Lupa(this, GroupBox3, "b_natureza", NumEdit3, [this] { NaturezaClick(NumEdit3, l_natureza); });
  l_natureza = CriaRotulo(this, GroupBox3, "l_natureza", "", 272, 77, 260);
  NumEdit3->OnExit = [this](TComponent *) { NaturezaExit(NumEdit3, l_natureza); };
  CriaRotulo(this, GroupBox3, "Edit1_Rotulo", "Transportadora", 10, 102, 120);
  Edit1 = CreateControl<TEdit>(this, GroupBox3, "Edit1");
  Edit1->SetBounds(10, 118, 80, 21);
  b_transportadora = Lupa(this, GroupBox3, "b_transportadora", Edit1, [this] { b_transportadoraClick(b_transportadora); });
  l_transportadora = CriaRotulo(this, GroupBox3, "l_transportadora", "", 122, 121, 400);
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  // The order of the items matters: the index is sent to the procedure as QUEM_PAGA, 0 for Pago
  // and 1 for A Pagar.
  ZoruzoRadioGroup1 = CreateControl<TRadioGroup>(this, GroupBox3, "ZoruzoRadioGroup1");
  ZoruzoRadioGroup1->Items()->Add("Pago");
  ZoruzoRadioGroup1->Items()->Add("A Pagar");
  ZoruzoRadioGroup1->SetColumns(2);
  ZoruzoRadioGroup1->SetBounds(10, 150, 240, 56);

  // The automatic group: it asks just for the freight type and the nature, since the carrier,
  // weight and value come from the orders.
  GroupBox4 = CreateControl<TGroupBox>(this, this, "GroupBox4");
  GroupBox4->SetCaption("Composição do Frete");
  GroupBox4->SetBounds(8, 96, 584, 85);
  cxRadioGroup1 = CreateControl<TcxRadioGroup>(this, GroupBox4, "cxRadioGroup1");
  cxRadioGroup1->SetCaption("Tipo Frete");
  // The order follows the TIPO_FRETE codes of the price table, where 1 is CARNE, 2 FARINHA and 3
  // SEBO; b_gerarClick sends the index plus one.
  for (const char *tipo : {"Carne", "Farinha", "Sebo"}) cxRadioGroup1->Items()->Add(tipo);
  cxRadioGroup1->SetColumns(3);
  cxRadioGroup1->SetBounds(10, 18, 250, 56);
  NumEdit9 = Numero(this, GroupBox4, "NumEdit9", "Natureza Carga", 0, 272, 18);
  b_natureza_automatica =
      Lupa(this, GroupBox4, "b_natureza_automatica", NumEdit9, [this] { NaturezaClick(NumEdit9, l_natureza_automatica); });
  l_natureza_automatica = CriaRotulo(this, GroupBox4, "l_natureza_automatica", "", 272, 60, 260);
  NumEdit9->OnExit = [this](TComponent *) { NaturezaExit(NumEdit9, l_natureza_automatica); };

  // Aligned to the bottom so that it moves up with the form when FormShow takes the hidden group's
  // height away.
  GroupBox2 = CreateControl<TGroupBox>(this, this, "GroupBox2");
  GroupBox2->SetCaption("Peso e Observações");
  GroupBox2->SetAlign(alBottom);
  GroupBox2->SetHeight(138);
  // Peso Notas and Qtde Itens are computed and read-only. Considerar Peso starts with the same
  // weight but can be changed, and both weights go to the procedure.
  NumEdit4 = Numero(this, GroupBox2, "NumEdit4", "Peso Notas", 3, 10, 16, 100);
  NumEdit4->SetReadOnly(true);
  NumEdit7 = Numero(this, GroupBox2, "NumEdit7", "Qtde Itens", 3, 130, 16, 100);
  NumEdit7->SetReadOnly(true);
  NumEdit5 = Numero(this, GroupBox2, "NumEdit5", "Considerar Peso", 3, 250, 16, 100);
  CriaRotulo(this, GroupBox2, "Memo1_Rotulo", "Observações", 10, 58, 120);
  Memo1 = CreateControl<TMemo>(this, GroupBox2, "Memo1");
  Memo1->SetMaxLength(200);
  Memo1->SetBounds(10, 74, 350, 58);
  Memo1->OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F8) b_observacao->Click();
  };
  b_observacao = CreateControl<TButton>(this, GroupBox2, "b_observacao");
  b_observacao->SetCaption("Insere Observação Padrão (F8)");
  b_observacao->SetBounds(370, 16, 210, 25);
  b_observacao->OnClick = [this](TComponent *s) { b_observacaoClick(s); };
  b_observacao_transporte = CreateControl<TButton>(this, GroupBox2, "b_observacao_transporte");
  b_observacao_transporte->SetCaption("Insere Observação de Transporte");
  b_observacao_transporte->SetBounds(370, 46, 210, 25);
  b_observacao_transporte->OnClick = [this](TComponent *s) { b_observacao_transporteClick(s); };
  b_gerar = CreateControl<TButton>(this, GroupBox2, "b_gerar");
  b_gerar->SetCaption("Gerar Frete");
  b_gerar->SetBounds(370, 100, 210, 30);
  b_gerar->OnClick = [this](TComponent *s) { b_gerarClick(s); };
  F_GerarFrete = this;
}

TF_GerarFrete::~TF_GerarFrete() {
  if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

// Closes and opens again so that a change made to the parameters meanwhile is seen. Automatico and
// the default observation read the row this leaves open, so it has to run before them.
void TF_GerarFrete::AbreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_Parametros->Open();
}

bool TF_GerarFrete::Automatico() { return Q_Parametros->FieldByName("CALCULA_FRETE_AUTOMATICO")->AsFloat() != 0; }

// Prepares the form for the mode in force: clears and fills the order list if automatic, adds up
// the notes, then sets the weights and shows the matching group. The sender comes last and does
// not depend on the mode.
void TF_GerarFrete::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  AbreParametros();
  cxRadioGroup1->SetItemIndex(0);
  const bool automatico = Automatico();
  double peso = 0, itens = 0;
  // Emptied before the loop so that orders from an earlier use of key 0 do not enter this total.
  if (automatico) LimpaClausulaIn(0);
  // Items are counted from the notes in both modes. Weight is added here only in manual mode; in
  // automatic mode the note's order goes into key list 0 and the weight comes from the order query
  // afterwards.
  for (const TNotaFrete &nota : NotasSelecionadas) {
    Q_Peso->Close();
    Q_Peso->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(nota.SEQUENCIAL_NOTA_SAIDA);
    Q_Peso->Open();
    itens += Q_Peso->FieldByName("QTDE_ITENS")->AsFloat();
    if (automatico) InsereClausulaIn(0, nota.SEQUENCIAL_PEDIDO);
    else peso += Q_Peso->FieldByName("PESO_NOTA")->AsFloat();
  }
  NumEdit7->SetValue(itens);
  if (automatico) {
    // Opened only now that the loop has filled the order list its condition reads.
    Q_FretePedidoAutomatico->Close();
    Q_FretePedidoAutomatico->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(SequencialRomaneio);
    Q_FretePedidoAutomatico->Open();
    NumEdit4->SetValue(Q_FretePedidoAutomatico->FieldByName("PESO_BRUTO_TOTAL")->AsFloat());
    NumEdit5->SetValue(Q_FretePedidoAutomatico->FieldByName("PESO_BRUTO_TOTAL")->AsFloat());
    // In automatic mode this field holds the sum of the orders' freight values, not the value
    // taken from a price row.
    NumEdit6->SetValue(Q_FretePedidoAutomatico->FieldByName("VALOR_FRETE_TOTAL")->AsFloat());
    // The rows all belong to one load, so the first row's carrier is the carrier of them all. With
    // no rows the text is empty and Edit1Exit just clears the name.
    Edit1->SetText(Q_FretePedidoAutomatico->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString());
    Edit1Exit(Edit1);
    GroupBox3->SetVisible(false);
    GroupBox4->SetVisible(true);
    // The form is built tall enough for both groups, 536. Hiding the manual one, 218 high, leaves
    // 318 here; hiding the automatic one, 85 high, leaves 451 in the other branch.
    SetHeight(536 - GroupBox3->Height());
  } else {
    NumEdit4->SetValue(peso);
    NumEdit5->SetValue(peso);
    GroupBox3->SetVisible(true);
    GroupBox4->SetVisible(false);
    SetHeight(536 - GroupBox4->Height());
  }
  // FreteRomaneio E selects Pago, any other value A Pagar; the clerk can still change it.
  ZoruzoRadioGroup1->SetItemIndex(FreteRomaneio == "E" ? 0 : 1);
  // The company's own entity sends the freight when there is one; the clerk cannot change it.
  auto empresa = NovaConsulta("SELECT MIN(E.ID_ENTIDADE) ID_ENTIDADE FROM KOVRA_VEN.ENTIDADE E, KOVRA_FIS.EMPRESA F\n"
                              " WHERE F.CODIGO_EMPRESA = :EMPRESA AND E.CPF_CNPJ = F.CGC",
                              {{"EMPRESA", CodigoEmpresa}});
  // MIN returns one row even when no entity has the company's tax number, so the test is for a
  // null value and not for an empty query. It also settles on the lowest entity when several
  // match.
  empresa->Open();
  if (!empresa->FieldByName("ID_ENTIDADE")->IsNull()) {
    NumEdit1->SetValue(empresa->FieldByName("ID_ENTIDADE")->AsFloat());
    NumEdit1Exit(NumEdit1);
    NumEdit1->SetEnabled(false);
    NumEdit1->SetColor(clMenu);
    b_remetente->SetEnabled(false);
  }
}

// Shows the sender's name and state; zero means no sender and clears both. The state is reached
// through the postal code of the client linked to the entity, and it stays blank when that chain
// has a gap.
void TF_GerarFrete::NumEdit1Exit(TComponent *) {
  if (NumEdit1->Value() == 0) {
    l_nome_remetente->SetCaption("");
    l_uf_remetente->SetCaption("");
    return;
  }
  l_nome_remetente->SetCaption(RetornaCampo("KOVRA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", {}, NumEdit1->Value()).toString());
  auto uf = NovaConsulta("SELECT MIN(CI.UF) UF FROM KOVRA_FIN.CLIENTE C, KOVRA_FIN.CEP CE, KOVRA_FIN.CIDADE CI\n"
                         " WHERE C.ID_ENTIDADE = :ENTIDADE AND CE.CEP = C.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE",
                         {{"ENTIDADE", NumEdit1->Value()}});
  uf->Open();
  l_uf_remetente->SetCaption(uf->FieldByName("UF")->AsString());
}

// Fetches the price row for the code and copies its description, type and value. Zero means no
// price and clears all three. A row counts only if it belongs to the current company, so another
// company's code is refused like an unknown one.
void TF_GerarFrete::NumEdit2Exit(TComponent *) {
  if (NumEdit2->Value() == 0) {
    l_preco_descricao->SetCaption("");
    l_preco_tipo->SetCaption("");
    NumEdit6->SetValue(0);
    return;
  }
  auto preco = NovaConsulta("SELECT COMPLEMENTO_CIDADE, VALOR_FRETE,\n"
                            "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') TIPO\n"
                            "  FROM KOVRA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :PRECO AND CODIGO_EMPRESA = :EMPRESA",
                            {{"PRECO", NumEdit2->Value()}, {"EMPRESA", CodigoEmpresa}});
  preco->Open();
  // A price without COMPLEMENTO_CIDADE is refused too. Abort raises a silent exception, so the
  // clerk sees one message and the lines below do not run; the earlier description and value stay
  // on screen.
  if (preco->IsEmpty() || preco->FieldByName("COMPLEMENTO_CIDADE")->AsString().isEmpty()) {
    Application->MessageBox("Código preço frete inválido!", "Erro", MB_ICONERROR);
    NumEdit2->SetFocus();
    Abort();
  }
  l_preco_descricao->SetCaption(preco->FieldByName("COMPLEMENTO_CIDADE")->AsString());
  l_preco_tipo->SetCaption(preco->FieldByName("TIPO")->AsString());
  NumEdit6->SetValue(preco->FieldByName("VALOR_FRETE")->AsFloat());
}

// Serves both nature fields, the manual NumEdit3 and the automatic NumEdit9, each with its own
// label. Zero clears the label without a lookup, and an unknown code gives a null that shows as
// empty text.
void TF_GerarFrete::NaturezaExit(TNumEdit *Natureza, TLabel *Descricao) {
  Descricao->SetCaption(Natureza->Value() == 0
                            ? QString()
                            : RetornaCampo("KOVRA_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA", {}, Natureza->Value())
                                  .toString());
}

// Clears the name first, so a code that is empty, zero, not numeric or unknown never keeps the
// previous carrier's name. For a numeric code it leaves Q_Transportadora open on that carrier,
// which the transport observation then reads.
void TF_GerarFrete::Edit1Exit(TComponent *) {
  const QString codigo = Edit1->Text().trimmed();
  l_transportadora->SetCaption("");
  if (codigo.isEmpty() || codigo == "0") return;
  bool numero = false;
  const double transportadora = codigo.toDouble(&numero);
  if (!numero) return;  // the generation names the field
  Q_Transportadora->Close();
  Q_Transportadora->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(transportadora);
  Q_Transportadora->Open();
  if (!Q_Transportadora->IsEmpty()) l_transportadora->SetCaption(Q_Transportadora->FieldByName("RAZAO_SOCIAL")->AsString());
}

// Lists the entities whose types are in the setup of the connected database user. DISTINCT is
// needed because an entity with several matching relationships would otherwise appear once for
// each.
void TF_GerarFrete::b_remetenteClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal2->Open("SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.RAZAO_SOCIAL \"Razão Social\",\n"
                          "       E.FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\"\n"
                          "  FROM KOVRA_VEN.ENTIDADE E, KOVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
                          " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                          "   AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE\n"
                          "                                FROM KOVRA_VEN.SETUP_ENTIDADE S, KOVRA_VEN.ITEM_SETUP_ENTIDADE I\n"
                          "                               WHERE S.USERNAME = USER AND I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE)\n"
                          " ORDER BY 2",
                          1, escolha, pgWordSearch, 1, 2);
  if (escolha.isNull()) return;
  NumEdit1->SetValue(escolha.toDouble());
  NumEdit1Exit(NumEdit1);
}

// Limited to the current company's prices, as NumEdit2Exit refuses the others. The company number
// is written into the text with no decimals or exponent.
void TF_GerarFrete::b_precoClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal2->Open("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\",\n"
                          "       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\"\n"
                          "  FROM KOVRA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = " +
                              QString::number(CodigoEmpresa, 'f', 0) + "\n ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE",
                          1, escolha, pgWordSearch, 1, 2);
  if (escolha.isNull()) return;
  NumEdit2->SetValue(escolha.toDouble());
  NumEdit2Exit(NumEdit2);
}

// Shared by both nature searches. Cancelling leaves a null choice, which keeps the field and its
// description unchanged.
void TF_GerarFrete::NaturezaClick(TNumEdit *Natureza, TLabel *Descricao) {
  QVariant escolha;
  F_PesquisaGlobal2->Open(::Natureza, 1, escolha, pgWordSearch, 1, 2);
  if (escolha.isNull()) return;
  Natureza->SetValue(escolha.toDouble());
  NaturezaExit(Natureza, Descricao);
}

// Uses the other search form, which runs a query set up beforehand with a :WordSearch parameter.
// The list holds just the carriers that accept the subcontract observation, while a typed code may
// be any carrier.
void TF_GerarFrete::b_transportadoraClick(TComponent *) {
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KOVRA_VEN.TRANSPORTADORA\n"
      " WHERE UPPER(RAZAO_SOCIAL) LIKE UPPER(:WordSearch) AND ACEITA_OBS_SUBCONTRATO = 1 ORDER BY RAZAO_SOCIAL");
  // The code is the second column, after the name.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolha;
  F_PesquisaGlobal->Open(escolha);
  if (escolha.isNull()) return;
  Edit1->SetText(escolha.toString());
  Edit1Exit(Edit1);
}

// Replaces the whole text of the memo, unlike the transport observation, which is added at the
// end. The parameters are read again so that a text registered after the form opened is found.
void TF_GerarFrete::b_observacaoClick(TComponent *) {
  AbreParametros();
  const QString padrao = Q_Parametros->FieldByName("OBSERVACAO_CTRC")->AsString();
  if (padrao.isEmpty()) {
    Application->MessageBox("Observação não cadastrada", "Erro", MB_ICONERROR);
    return;
  }
  Memo1->SetText(padrao);
}

// In automatic mode the carrier lies in the hidden group: the message alone then.
void TF_GerarFrete::FocaTransportadora() {
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

// Adds a sentence with the carrier and the load's vehicle to the memo. It is refused without a
// carrier, or when the carrier's ACEITA_OBS_SUBCONTRATO is 0 or null.
void TF_GerarFrete::b_observacao_transporteClick(TComponent *) {
  const QString codigo = Edit1->Text().trimmed();
  if (codigo.isEmpty() || codigo == "0") {
    MessageDlg("Informe a Transportadora!", mtWarning, {mbOK});
    FocaTransportadora();
    return;
  }
  // Opens Q_Transportadora for the code now in the edit, so the permission tested below belongs to
  // that carrier.
  Edit1Exit(Edit1);
  if (Q_Transportadora->IsEmpty() || Q_Transportadora->FieldByName("ACEITA_OBS_SUBCONTRATO")->AsFloat() == 0) {
    MessageDlg("Observação não permitida para esta Transportadora! ", mtInformation, {mbOK});
    FocaTransportadora();
    return;
  }
  // Brand, plate and state come from the load's own record, not from the carrier; a field left
  // blank there leaves its place in the sentence blank.
  auto veiculo = NovaConsulta("SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM KOVRA_VEN.ROMANEIO\n"
                              " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                              {{"ROMANEIO", SequencialRomaneio}});
  veiculo->Open();
  Memo1->SetText(Memo1->Text() + "TRANSPORTE SUBCONTRATADO COM " + Q_Transportadora->FieldByName("RAZAO_SOCIAL")->AsString() +
                 ", PROPRIETARIA DO VEICULO MARCA " + veiculo->FieldByName("MARCA_VEICULO")->AsString() + ", PLACA " +
                 veiculo->FieldByName("PLACA_VEICULO")->AsString() + ", UF " + veiculo->FieldByName("UF_PLACA")->AsString());
}

// Checks the carrier, stores the selected notes under key 1, runs the procedure and shows the
// resulting bills before closing. An error raised in between leaves the form open with its values.
void TF_GerarFrete::b_gerarClick(TComponent *) {
  // A carrier that is not a number is named before anything is written, the key lists included.
  const QString codigo = Edit1->Text().trimmed();
  // Starts as true because an empty carrier skips the conversion: it is accepted and sent as 0,
  // while a text such as 12A fails and stops here.
  bool numero = true;
  const double transportadora = codigo.isEmpty() ? 0 : codigo.toDouble(&numero);
  if (!numero) {
    MessageDlg("O campo Transportadora deve conter o código numérico da transportadora!", mtError, {mbOK});
    FocaTransportadora();
    return;
  }
  // Key 1 holds notes and key 0 orders, so the two lists stay apart. It is emptied first, so a
  // second attempt does not carry over the notes of the one before.
  LimpaClausulaIn(1);
  for (const TNotaFrete &nota : NotasSelecionadas) InsereClausulaIn(1, nota.SEQUENCIAL_NOTA_SAIDA);
  AbreParametros();
  const bool automatico = Automatico();
  // Parameters are passed by name, so their order does not matter but the names must match the
  // procedure's. COMMIT sits inside the block: it is reached only if the procedure raises nothing,
  // and the bills are then permanent before the list opens.
  auto bloco = NovaConsulta(
      "BEGIN\n"
      "  KOVRA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(SEQUENCIAL_ROMANEIO => :SEQUENCIAL_ROMANEIO,\n"
      "    ID_ENTIDADE_REMETENTE => :ID_ENTIDADE_REMETENTE, ID_PRECO_FRETE => :ID_PRECO_FRETE,\n"
      "    ID_NATUREZA_CARGA => :ID_NATUREZA_CARGA, QUEM_PAGA => :QUEM_PAGA, OBSERVACAO => :OBSERVACAO,\n"
      "    SEQUENCIAL_TRANSPORTADORA => :SEQUENCIAL_TRANSPORTADORA, CONSIDERAR_PESO => :CONSIDERAR_PESO,\n"
      "    VALOR_FRETE => :VALOR_FRETE, PESO_NOTA => :PESO_NOTA, TIPO_FRETE => :TIPO_FRETE);\n"
      "  COMMIT;\n"
      "END;");
  bloco->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(SequencialRomaneio);
  bloco->ParamByName("ID_ENTIDADE_REMETENTE")->SetAsFloat(NumEdit1->Value());
  bloco->ParamByName("ID_PRECO_FRETE")->SetAsFloat(NumEdit2->Value());
  // Each mode has its own nature field, and the one in the hidden group is ignored.
  bloco->ParamByName("ID_NATUREZA_CARGA")->SetAsFloat(automatico ? NumEdit9->Value() : NumEdit3->Value());
  bloco->ParamByName("QUEM_PAGA")->SetAsFloat(ZoruzoRadioGroup1->ItemIndex());
  bloco->ParamByName("OBSERVACAO")->SetAsString(Memo1->Text());
  bloco->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(transportadora);
  bloco->ParamByName("CONSIDERAR_PESO")->SetAsFloat(NumEdit5->Value());
  // The meaning follows the mode: the price row's value, or what the clerk typed over it, in
  // manual mode; the sum of the orders' freight in automatic mode.
  bloco->ParamByName("VALOR_FRETE")->SetAsFloat(NumEdit6->Value());
  bloco->ParamByName("PESO_NOTA")->SetAsFloat(NumEdit4->Value());
  // Radio indexes start at 0 and the freight types at 1, so Carne goes as 1 and Sebo as 3.
  bloco->ParamByName("TIPO_FRETE")->SetAsFloat(cxRadioGroup1->ItemIndex() + 1);
  bloco->ExecSQL();
  {
    // the list opens on the bills just made: their company, today
    TScopedForm<TF_Fretes_CTRC> lista(CreateForm<TF_Fretes_CTRC>(Application));
    lista->editar_frete = true;
    // The companies are opened before the key is set, so that the lookup has a row to show for it.
    lista->Q_Empresa->Open();
    lista->DBLookupComboBox1->SetKeyValue(CodigoEmpresa);
    // The server's date is used for both ends of the period, so a workstation with a wrong date
    // does not hide the bills just generated.
    const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
    lista->ZoruzoDateTimeEdit1->SetDate(hoje);
    lista->ZoruzoDateTimeEdit2->SetDate(hoje);
    lista->ShowModal();
  }
  // Reached once the list has been dismissed; the notes are already billed, so the form does not
  // stay open for another run.
  Close();
}
