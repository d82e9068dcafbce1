/*
 * Shows, for reading only, the receivable title behind an item under approval: its heading data,
 * collection instructions, discounted order items and commission entries. The caller sets
 * titulo_aprovacao and empresa_aprovacao before showing the form; FormShow opens the title first,
 * takes its key and its order from that row and opens the other three queries with them. Mostra
 * then copies the heading and the totals into labels, while the grids follow their data sources.
 * With titulo_historico set, FormShow opens nothing and the form shows what the queries already
 * hold. The two buttons hand the same title or order to other forms whose controls are switched
 * off first.
 */
#include "U_AprovacaoTituloPagarDetalhe.h"

#include "C_FormKit.h"
#include "U_DevolucaoDigitacaoPedido.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Points to the form created last; the constructor sets it and the destructor clears it.
TF_AprovacaoTituloPagarDetalhe *F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

// A title related to several orders is shown with the highest order key, and both subqueries use
// the same MAX so that the notes belong to that order. The outer join keeps a title without
// representative, whose REPRESENTANTE then reads " - ". Code 125 is padded to 00000125.
const QString SQL_Detalhes = QStringLiteral(
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO,\n"
    "       (SELECT MAX(R.SEQUENCIAL_PEDIDO) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "         WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_PEDIDO,\n"
    "       LPAD(RP.CODIGO_REPRESENTANTE, 8, '0') || ' - ' || RP.RAZAO_SOCIAL REPRESENTANTE,\n"
    "       SUBSTR(KOVRA_VEN.NOTAS_PEDIDO((SELECT MAX(R.SEQUENCIAL_PEDIDO) FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "         WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)), 1, 100) NOTA_SAIDA\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.REPRESENTANTE RP\n"
    " WHERE RP.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");

// Remittance and return are outer joined, so an instruction not yet sent or answered still appears
// with those columns null. The join to INSTRUCAO_COBRANCA is an inner one: an instruction without
// its type would drop out. OBSERVACAO_MOSTRAR is the first 250 characters, for the grid.
const QString SQL_Instrucao = QStringLiteral(
    "SELECT I.DATA, I.ID_INSTRUCAO_COBRANCA CODIGO_INSTRUCAO_COBRANCA, I.USUARIO, I.COMPLEMENTO,\n"
    "       I.SEQUENCIAL_INSTRUCAO_RECEBER, I.SEQUENCIAL_TITULO_RECEBER, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO,\n"
    "       RM.NUMERO_REMESSA, RM.DATA_REMESSA, RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO,\n"
    "       SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, I.OBSERVACAO\n"
    "  FROM KOVRA_FIN.INSTRUCAO_TITULO I, KOVRA_FIN.INSTRUCAO_COBRANCA C, KOVRA_FIN.REMESSA RM, KOVRA_FIN.RETORNO RT\n"
    " WHERE C.ID_INSTRUCAO_COBRANCA = I.ID_INSTRUCAO_COBRANCA\n"
    "   AND RM.SEQUENCIAL_REMESSA(+) = I.SEQUENCIAL_REMESSA AND RT.SEQUENCIAL_RETORNO(+) = I.SEQUENCIAL_RETORNO\n"
    "   AND I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY I.DATA");

// One row per discounted item and debiting entry of the order (0 without such an entry).
const QString SQL_Comissao = QStringLiteral(
    "SELECT X.*, SUM(X.\"Desconto\") OVER () DESCONTO_TOTAL FROM (\n"
    "SELECT P.DESCRICAO \"Produto\", IP.QUANTIDADE_DEVOLVIDA \"Qtd Devolvida\", IP.DESCONTO \"Desconto\",\n"
    "       M.DESCRICAO \"Motivo\", NVL(CC.VALOR_COMISSAO, 0) \"Desc. Comissão\",\n"
    "       DECODE(IP.TIPO_DEVOLUCAO, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso', 'R', 'Refaturamento')\n"
    "       TIPO_DEVOLUCAO\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO IP\n"
    "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = IP.CODIGO_MOTIVO_DEVOLUCAO\n"
    "  LEFT JOIN (SELECT C.SEQUENCIAL_PEDIDO, C.VALOR_COMISSAO FROM KOVRA_FIN.CONTA_CORRENTE_AGENTE C\n"
    "               LEFT JOIN KOVRA_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO\n"
    "              WHERE E.ID_ESPECIE_COMISSAO IS NULL OR E.OPERACAO = 'D') CC ON CC.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    " WHERE IP.DESCONTO <> 0 AND IP.SEQUENCIAL_PEDIDO = :sequencial_pedido) X\n"
    " ORDER BY X.\"Produto\"");

// Type 'D' marks reversals; any other type, null included, counts as 'C'. The three sums run over
// the whole result and repeat on every row, so a reader needs no particular row. A 'C' entry with
// base 1000 and commission 30 plus a 'D' entry with commission 10 give VALOR_PEDIDO 1000,
// VALOR_COMISSAO_PEDIDO 30 and EXTORNO_COMISSAO 10.
const QString SQL_ContaCorrente = QStringLiteral(
    "SELECT C.*, C.VALOR_COMISSAO VALOR, C.ALIQUOTA ALIQUOTA_COMISSAO, C.DATA_LIBERACAO DATA,\n"
    "       DECODE(C.TIPO_LIBERACAO, 'D', 'D', 'C') TIPO,\n"
    "       SUM(DECODE(C.TIPO_LIBERACAO, 'D', 0, C.VALOR_BASE)) OVER () VALOR_PEDIDO,\n"
    "       SUM(DECODE(C.TIPO_LIBERACAO, 'D', 0, C.VALOR_COMISSAO)) OVER () VALOR_COMISSAO_PEDIDO,\n"
    "       SUM(DECODE(C.TIPO_LIBERACAO, 'D', C.VALOR_COMISSAO, 0)) OVER () EXTORNO_COMISSAO\n"
    "  FROM KOVRA_FIN.CONTA_CORRENTE_AGENTE C\n"
    " WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
    " ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE");

// Thousands separators and two fixed decimals; zero shows with its decimals instead of as a blank.
const char *const Mascara = "##,###,##0.00";

// A column that is missing or is not a TFloatField is passed over silently, so a misspelt name
// shows up only as an unformatted value.
void Formata(TDataSet *d, std::initializer_list<const char *> campos) {
  for (const char *c : campos)
    if (auto *f = dynamic_cast<TFloatField *>(d->FindField(c))) f->SetDisplayFormat(Mascara);
}

}  // namespace

// Builds in the order of dependence: queries, then the data sources on them, then the grids on the
// sources. No query is opened here, because the keys are known only when the form is shown.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent *AOwner) : TF_Consult_Form(AOwner) {
  SetName("F_AprovacaoTituloPagarDetalhe");
  SetCaption("Detalhes da Devolução");
  SetBounds(0, 0, 860, 560);
  SetPosition(poScreenCenter);
  F_AprovacaoTituloPagarDetalhe = this;
  b_detalhe->SetVisible(false);
  b_titulo = CriaBotao(this, ToolBar1, "b_titulo", "&Título Receber", "", FamiliaAntiga);
  b_pedido = CriaBotao(this, ToolBar1, "b_pedido", "&Pedido", "", FamiliaAntiga);
  // The source is created with the form as its owner, which frees it; the returned pointer must
  // not be deleted.
  auto fonte = [this](TDataSet *d, const QString &nome) {
    auto *s = new TDataSource(this);
    s->SetName(nome);
    s->SetDataSet(d);
    return s;
  };
  Q_Detalhes = ConsultaNomeada(this, "Q_Detalhes", SQL_Detalhes);
  Q_Instrucao = ConsultaNomeada(this, "Q_Instrucao", SQL_Instrucao);
  Q_Comissao = ConsultaNomeada(this, "Q_Comissao", SQL_Comissao);
  Q_ContaCorrente = ConsultaNomeada(this, "Q_ContaCorrente", SQL_ContaCorrente);
  DS_Detalhes = fonte(Q_Detalhes, "DS_Detalhes");
  DS_Instrucao = fonte(Q_Instrucao, "DS_Instrucao");
  DS_Comissao = fonte(Q_Comissao, "DS_Comissao");
  DS_ContaCorrente = fonte(Q_ContaCorrente, "DS_ContaCorrente");
  // The formats are applied after each opening, when the result's fields are there to be found.
  Q_Comissao->AfterOpen = [](TDataSet *d) { Formata(d, {"Qtd Devolvida", "Desconto", "Desc. Comissão"}); };
  // The last three are the totals: Mostra reads them by DisplayText, so this mask also shapes the
  // labels at the foot.
  Q_ContaCorrente->AfterOpen = [](TDataSet *d) {
    Formata(d, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO_PEDIDO", "EXTORNO_COMISSAO"});
  };

  auto *cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  cabecalho->SetBounds(0, 40, 860, 60);
  cabecalho->SetAlign(alTop);
  // Makes a title label and, 20 pixels below it, the bold value label, and returns only the latter
  // for Mostra to fill. "Lb_Pedido" thus yields "lblLb_Pedido" at height 8 and "Lb_Pedido" at 28.
  auto par = [&](const QString &nome, const QString &titulo, int x, int w) {
    CriaRotulo(this, cabecalho, "lbl" + nome, titulo, x, 8, w)->Font()->SetColor(clNavy);
    TLabel *valor = CriaRotulo(this, cabecalho, nome, "", x, 28, w);
    valor->Font()->SetColor(clNavy);
    valor->Font()->SetStyle(fsBold);
    return valor;
  };
  Lb_Pedido = par("Lb_Pedido", "Pedido", 8, 100);
  Lb_Nota = par("Lb_Nota", "Nota Fiscal", 116, 160);
  Lb_Agente = par("Lb_Agente", "Agente", 284, 380);
  Lb_Titulo = par("Lb_Titulo", "Título", 672, 170);

  auto *rodape = CreateControl<TPanel>(this, this, "Panel_Totais");
  rodape->SetBounds(0, 520, 860, 40);
  rodape->SetAlign(alBottom);
  // Title and value stand side by side and take 222 pixels together: from x = 8 the value starts
  // at 120 and ends at 230, clear of the next pair at 290.
  auto total = [&](const QString &nome, const QString &titulo, int x) {
    CriaRotulo(this, rodape, "lbl" + nome, titulo, x, 12, 110);
    return CriaRotulo(this, rodape, nome, "", x + 112, 12, 110);
  };
  Lb_ValorBase = total("Lb_ValorBase", "Total Valor Base", 8);
  Lb_Comissao = total("Lb_Comissao", "Comissão", 290);
  Lb_Extorno = total("Lb_Extorno", "Extorno Comissão", 572);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabInstrucoes = CriaAba(this, PageControl1, "TabInstrucoes", "Instruções");
  TabItens = CriaAba(this, PageControl1, "TabItens", "Itens Devolvidos");
  TabContaCorrente = CriaAba(this, PageControl1, "TabContaCorrente", "Conta Corrente");
  // The user column shows USERNAME, which the query takes from USUARIO_CRIACAO, not the USUARIO
  // column it also selects.
  DBGrid1 = CriaGradeLeitura(this, TabInstrucoes, "DBGrid1", DS_Instrucao,
                             {{"DATA", "Data", 90}, {"USERNAME", "Usuário", 100}, {"DESCRICAO", "Descrição", 220},
                              {"COMPLEMENTO", "Complemento", 120}, {"OBSERVACAO_MOSTRAR", "Observação", 260}});
  DBGrid2 = CriaGradeLeitura(this, TabItens, "DBGrid2", DS_Comissao,
                             {{"Produto", "Produto", 260}, {"Qtd Devolvida", "Qtde Devolvida", 110},
                              {"Desconto", "Desconto", 90}, {"Motivo", "Motivo", 200}, {"TIPO_DEVOLUCAO", "Tipo", 110}});
  // Three columns go by the query's aliases: "Comissão" is VALOR_COMISSAO under the name VALOR,
  // "Liberação" is DATA_LIBERACAO under the name DATA, and "Tipo" is the type reduced to D or C.
  DBGrid3 = CriaGradeLeitura(this, TabContaCorrente, "DBGrid3", DS_ContaCorrente,
                             {{"TIPO", "Tipo", 40}, {"DATA_CRIACAO", "Data Criação", 90}, {"USUARIO", "Usuário", 90},
                              {"DATA", "Liberação", 90}, {"DOCUMENTO", "Documento", 110}, {"VALOR", "Comissão", 90},
                              {"VALOR_BASE", "Valor Base", 100}, {"ALIQUOTA_COMISSAO", "Alíquota", 70}});
  for (TDBGrid *g : {DBGrid1, DBGrid2, DBGrid3}) g->SetAlign(alClient);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  CriaItemDoBotao(this, PopupMenu1, "TituloReceber1", "Título Receber", "Ctrl+T", b_titulo);
  CriaItem(this, PopupMenu1, "Pedido1", "Pedido", "Ctrl+P");
  for (TDBGrid *g : {DBGrid1, DBGrid2, DBGrid3}) g->SetPopupMenu(PopupMenu1);
  b_titulo->OnClick = [this](TComponent *s) { b_tituloClick(s); };
  b_pedido->OnClick = [this](TComponent *s) { b_pedidoClick(s); };
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe() {
  // Cleared only when it still points here: if a second form was created meanwhile, freeing the
  // first must leave the pointer to the second intact.
  if (F_AprovacaoTituloPagarDetalhe == this) F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TComponent *Sender) {
  TF_Consult_Form::FormShow(Sender);
  // For a historical title the queries are left untouched, so whoever shows the form has to open
  // them beforehand; labels of a closed query stay blank.
  if (!titulo_historico) {
    // Closes before setting the parameter so that Open runs the query afresh with the new key,
    // also when the form is shown again.
    auto abre = [](TQuery *q, const QString &parametro, double valor) {
      q->Close();
      q->ParamByName(parametro)->SetAsFloat(valor);
      q->Open();
    };
    // Has to come first: the keys for the other three queries are read from its row.
    abre(Q_Detalhes, "sequencial_titulo_receber", titulo_aprovacao);
    const double titulo = Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    const double pedido = Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", titulo);
    abre(Q_Comissao, "sequencial_pedido", pedido);
    abre(Q_ContaCorrente, "sequencial_pedido", pedido);
  }
  PageControl1->SetActivePage(TabInstrucoes);
  // b_pedidoClick is reachable only for a title under approval; b_tituloClick serves both cases.
  b_pedido->SetEnabled(!titulo_historico);
  Mostra();
}

// Rewrites all seven labels on each show, so nothing remains from a title shown before.
void TF_AprovacaoTituloPagarDetalhe::Mostra() {
  auto texto = [](TQuery *q, const char *campo) {
    // Active is tested before IsEmpty and the field, so a closed query is never asked for a row.
    // An order without commission entries leaves the totals blank, not zero.
    return q->Active() && !q->IsEmpty() ? q->FieldByName(campo)->DisplayText() : QString();
  };
  Lb_Pedido->SetCaption(texto(Q_Detalhes, "SEQUENCIAL_PEDIDO"));
  Lb_Nota->SetCaption(texto(Q_Detalhes, "NOTA_SAIDA"));
  Lb_Agente->SetCaption(texto(Q_Detalhes, "REPRESENTANTE"));
  Lb_Titulo->SetCaption(texto(Q_Detalhes, "NUMERO_TITULO"));
  Lb_ValorBase->SetCaption(texto(Q_ContaCorrente, "VALOR_PEDIDO"));
  Lb_Comissao->SetCaption(texto(Q_ContaCorrente, "VALOR_COMISSAO_PEDIDO"));
  Lb_Extorno->SetCaption(texto(Q_ContaCorrente, "EXTORNO_COMISSAO"));
}

// Reuses the list form without showing it here: its query is reloaded with this title's key, its
// detail form is locked, and the list's own button is clicked to open it.
void TF_AprovacaoTituloPagarDetalhe::b_tituloClick(TComponent *) {
  const double titulo = Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  auto lista = CreateScopedForm<TF_Titulo_Receber_Novo>(this);
  TQuery *q = lista->Q_Titulo_Receber;
  q->Close();
  // A historical title does not use empresa_aprovacao; the company then comes from
  // RetornaEmpresa().
  q->ParamByName("empresa")->SetAsFloat(titulo_historico ? RetornaEmpresa() : empresa_aprovacao);
  q->ParamByName("Chave")->SetAsFloat(titulo);
  // All three state parameters get the same value, whatever the state of the title, since the
  // title is named by Chave.
  for (const char *p : {"aberto", "liquidado", "vencido"}) q->ParamByName(p)->SetAsString("S");
  q->Open();
  // The detail form is obtained from the list, so it must not be kept beyond this method, where
  // lista goes out of scope.
  TF_Titulo_Receber_Novo_Detalhe *d = lista->Detalhe();
  HabilitaControles(d, false);
  // After the general switch-off, not before it, or the exit button would be disabled with the
  // rest.
  d->B_Sair->SetEnabled(true);
  d->Novo1->SetVisible(false);
  d->Grava1->SetVisible(false);
  d->b_parcela->SetVisible(false);
  d->ZoruzoDBRadioGroup1->SetReadOnly(true);
  d->b_del_instrucao->SetEnabled(false);
  // Last on purpose: the restrictions above have to be in place when the detail is opened.
  lista->B_Altera->Click();
}

void TF_AprovacaoTituloPagarDetalhe::b_pedidoClick(TComponent *) {
  // Created only for its Q_Pedido. Being declared before entrada, it is destroyed after it, so the
  // query outlives the form that reads from it.
  auto assistente = CreateScopedForm<TF_DevolucaoMercadoriaAssistente>(this);
  auto entrada = CreateScopedForm<TF_DevolucaoDigitacaoPedido>(this);
  TQuery *pedido = assistente->Q_Pedido;
  pedido->Close();
  pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  pedido->Open();
  // An order that is no longer found ends here with a message; both forms are released without
  // entrada having received a record.
  if (pedido->IsEmpty()) {
    MessageDlg("O pedido " + Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO")->AsString() + " não foi encontrado.",
               mtInformation, {mbOK});
    return;
  }
  HabilitaControles(entrada.get(), false);
  entrada->B_Sair->SetEnabled(true);
  // Receives the open query standing on the order's row, which is why the empty case returns
  // earlier and the controls are locked first.
  entrada->AlteraRegistro(pedido);
}
