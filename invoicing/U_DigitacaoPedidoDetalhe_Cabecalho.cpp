// The order editor's header: client, agent, sales team, category, price table, payment
// condition and collection species, with their lookups, what the client brings along, the
// discount ceilings and the registry situation of the client.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_MotivoSintegra.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Parses the whole trimmed text in C notation: "12" and "1.5" pass, while "1,5", "12a" and an
// empty text fail and leave valor at 0. Callers test the result before using valor.
bool Numero(const QString &texto, double &valor) {
  bool ok = false;
  valor = texto.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

// Shared by the lookup buttons: shows the search over Sql, writes the chosen value to the dataset
// field bound to Edit and then runs Edit's own exit handler, so a picked code goes through the
// same checks as a typed one.
void TF_DigitacaoPedidoDetalhe::Pesquisa(TDBEdit *Edit, const QString &Sql, int Coluna, int Operador, int Campo) {
  if (Edit->CanFocus()) SetActiveControl(Edit);
  QVariant v;
  F_PesquisaGlobal5->Open(Sql, Coluna, v, {}, pgWordSearch, Operador, Campo);
  // A null value means nothing was chosen; the order is left as it was, not even put in edit mode.
  if (v.isNull()) return;
  // Edit mode has to come before the handler below, since the exit handlers here skip their lookup
  // outside it.
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName(Edit->DataField())->SetValue(v);
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- client ------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TComponent *) {
  // Cast to an integer further down, so a code such as 1234567 enters the SQL in full digits and
  // not as 1.23457e+06.
  const double agente = MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat();
  QString sql =
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
      " E.CPF_CNPJ \"CNPJ\"\n  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
      " ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE";
  // With an agent set, only clients with a live link to it are listed; without one, any linked
  // client shows, and DISTINCT folds a client with several agents into one row.
  if (agente > 0)
    sql += QString("\n WHERE CR.CODIGO_REPRESENTANTE = %1 AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL")
               .arg(qint64(agente));
  Pesquisa(DBEdit4, sql + "\n ORDER BY 2");
}

// Validates the client and pulls in all that hangs on it, in a fixed order: entity code to client
// code, link to the agent, identification fields, sales region, commercial terms, discount
// ceilings, credit and the active check. Abort() ends the handler at a refusal, so later steps
// count on the earlier ones having passed.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  if (DBEdit4->Text().trimmed().isEmpty()) {
    if (Editando()) {
      m->FieldByName("CODIGO_CLIENTE")->Clear();
      m->FieldByName("NOME_CLIENTE")->Clear();
      m->FieldByName("ID_ENTIDADE_CLIENTE")->SetAsFloat(0);
    }
    v_UF_Cliente.clear();
    return;
  }
  vcodClienteNovo = m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
  // When VerificaRegistroAlterado reports no change the handler stops, so merely passing through
  // the field does not overwrite terms already chosen.
  if (!Editando() || !VerificaRegistroAlterado(m)) return;
  Q_Cliente->Close();
  // The clerk types an entity code; Q_Cliente turns it, within the order's company, into the
  // client code that the rest of the handler uses.
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetAsFloat(vcodClienteNovo);
  Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Cliente->Open();
  // Two misses are covered: no row at all, and a row whose client code is null. Both are refused
  // before the client fields below are written.
  if (Q_Cliente->IsEmpty() || Q_Cliente->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    MessageDlg("Este Cliente não é deste Representante!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    Abort();
  }
  const double cliente = Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat();
  // Checked only once the order has an agent. A link with an exclusion date or user counts as
  // ended, so N is 0 for a client whose only link was removed.
  if (!m->FieldByName("CODIGO_REPRESENTANTE")->IsNull()) {
    auto vinculo = NovaConsulta(
        "SELECT COUNT(*) N FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR\n"
        " WHERE CR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND CR.CODIGO_CLIENTE = :CLIENTE"
        " AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL");
    vinculo->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
    vinculo->ParamByName("CLIENTE")->SetAsFloat(cliente);
    vinculo->Open();
    if (vinculo->FieldByName("N")->AsInteger() == 0) {
      MessageDlg("Este Cliente não é deste Representante!", mtWarning, {mbOK});
      if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
      Abort();
    }
  }
  // The species belonged to the previous client; left in place it would outlive the change
  // whenever AssumeTermosCliente finds no clear choice for the new one.
  m->FieldByName("ID_ESPECIE_COBRANCA")->Clear();
  m->FieldByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
  m->FieldByName("NOME_CLIENTE")->SetAsString(Q_Cliente->FieldByName("NOME")->AsString());
  m->FieldByName("ID_ENTIDADE_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("ID_ENTIDADE")->AsFloat());
  v_UF_Cliente = Q_Cliente->FieldByName("UF")->AsString();
  Tab_Exp->SetTabVisible(v_UF_Cliente == "EX");
  Cliente_OK = true;
  const QVariant regiao = RetornaCampo("KOVRA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", {},
                                       QString::number(qint64(cliente)));
  if (regiao.isNull()) {
    MessageDlg(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
               "informe uma região \r na tela de seleção de pedidos.",
               mtInformation, {mbOK});
    Abort();
  }
  m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  m->FieldByName("REGIAO_VENDA")->SetValue(
      RetornaCampo("KOVRA_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", {}, regiao.toString()));
  // No sections means nothing to choose, so the check passes at once and the panel stays hidden;
  // otherwise the panel opens and Secao_OK starts false.
  Secao_OK = Q_Cliente->FieldByName("TEM_SECAO")->AsInteger() == 0;
  Panel_Secao->SetVisible(!Secao_OK);
  // Terms come before ceilings because LeDescontosMaximos binds the species and payment condition
  // that AssumeTermosCliente may have just filled.
  AssumeTermosCliente();
  LeDescontosMaximos();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
  if (RetornaEntidadeAtiva(Q_Cliente->FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

// Proposes category, price table, payment condition and collection species for the client just
// set. The order matters: conditions are filtered by the chosen table and species by the chosen
// condition. Where the rules of a step do not settle the choice, the field is left for the clerk.
void TF_DigitacaoPedidoDetalhe::AssumeTermosCliente() {
  TQuery *m = MainTable;
  const double cliente = m->FieldByName("CODIGO_CLIENTE")->AsFloat();
  const double agente = m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat();
  const bool descentralizada =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(TABELA_PRECO_DESCENTRALIZADA, 0)", "CODIGO_EMPRESA", {},
                   m->FieldByName("CODIGO_EMPRESA")->AsString())
          .toInt() == 1;
  // the category: the agent's one, or its default
  if (m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull()) {
    auto cat = NovaConsulta(
        "SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO, NVL(R.\"DEFAULT\", 0) PADRAO, COUNT(*) OVER () N\n"
        "  FROM KOVRA_VEN.CATEGORIA_PEDIDO CP JOIN KOVRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R"
        " ON R.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        " WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(CP.ATIVA, 1) = 1\n"
        " ORDER BY NVL(R.\"DEFAULT\", 0) DESC, NVL(CP.CATEGORIA_DEFAULT, 0) DESC");
    cat->ParamByName("REPRESENTANTE")->SetAsFloat(agente);
    cat->Open();
    // COUNT(*) OVER () repeats the total on each row and the sort puts a default first, so the
    // first row settles it: one category, or a default among several, is taken; three with no
    // default leave the field empty.
    if (!cat->IsEmpty() && (cat->FieldByName("N")->AsInteger() == 1 || cat->FieldByName("PADRAO")->AsInteger() == 1)) {
      m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(cat->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
      m->FieldByName("DESCRICAO_CATEGORIA")->SetValue(cat->FieldByName("DESCRICAO")->Value());
    }
  }
  Categoria_OK = m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat() != 0;
  // the price table: the client's (default first), else the agent's only one
  auto tab = NovaConsulta(
      QString("SELECT T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_QTDE_NEGOCIADA, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0)"
              " VARIACAO_UNIDADE_VENDIDA, T.SEQUENCIAL_TABELA_PRECO, COUNT(*) OVER () N\n"
              "  FROM KOVRA_FIN.CLIENTE_TABELA_PRECO C JOIN KOVRA_VEN.TABELA_PRECO T"
              " ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO\n"
              " WHERE C.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) <> 1%1\n"
              " ORDER BY NVL(C.PADRAO, 0) DESC")
          .arg(descentralizada ? " AND T.CODIGO_EMPRESA = :EMPRESA" : ""));
  tab->ParamByName("CLIENTE")->SetAsFloat(cliente);
  if (descentralizada) tab->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  tab->Open();
  if (tab->IsEmpty()) {
    tab = NovaConsulta(
        QString("SELECT T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_QTDE_NEGOCIADA, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0)"
                " VARIACAO_UNIDADE_VENDIDA, T.SEQUENCIAL_TABELA_PRECO, COUNT(1) OVER () N\n"
                "  FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE TP"
                " ON TP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
                " WHERE TP.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1%1")
            .arg(descentralizada ? " AND T.CODIGO_EMPRESA = :EMPRESA" : ""));
    tab->ParamByName("REPRESENTANTE")->SetAsFloat(agente);
    if (descentralizada) tab->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
    tab->Open();
    // Several agent tables give no basis for picking one; closing the query makes the Active()
    // test below fail and the choice stays with the clerk. With client tables the first row is
    // taken even among several.
    if (tab->FieldByName("N")->AsInteger() > 1) tab->Close();
  }
  if (tab->Active() && !tab->IsEmpty()) {
    m->FieldByName("NUMERO_TABELA")->SetValue(tab->FieldByName("NUMERO_TABELA")->Value());
    m->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tab->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    m->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(tab->FieldByName("DESCRICAO")->Value());
    m->FieldByName("TIPO_QTDE_NEGOCIADA")->SetValue(tab->FieldByName("TIPO_QTDE_NEGOCIADA")->Value());
    m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->SetValue(tab->FieldByName("VARIACAO_UNIDADE_VENDIDA")->Value());
    TabelaPreco_OK = true;
    // A sole table is locked along with its button; with three client tables the first is filled
    // in but the clerk can still switch.
    const bool trava = tab->FieldByName("N")->AsInteger() < 2;
    Trava(DBEdit5, trava);
    B_TabelaPreco->SetEnabled(!trava);
  }
  // the payment condition: the one of the client's situation the table admits
  auto cond = NovaConsulta(
      "SELECT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO, P.SEQUENCIAL_CONDICAO_PAGAMENTO, COUNT(*) OVER () N\n"
      "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CONDICAO_SITUACAO S"
      " ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
      "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO P ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      " WHERE C.CODIGO_CLIENTE = :CLIENTE\n"
      "   AND (EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_CONDICAO TC"
      " ON TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
      "         WHERE T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :TABELA"
      " AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
      "     OR EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.ITEM_PRECO IP"
      " ON IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
      "         WHERE T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :TABELA"
      " AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
      "     OR EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :TABELA))");
  // What the table admits depends on its TIPO_PRECO: 'CA' lists conditions of its own, 'CO' admits
  // those found on its item prices, 'UN' admits all. The number bound here may have been set just
  // above, so this query has to follow the price table.
  cond->ParamByName("CLIENTE")->SetAsFloat(cliente);
  cond->ParamByName("TABELA")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
  cond->Open();
  // Exactly one admitted condition is filled in and locked; none or several leave field and button
  // as they are.
  if (cond->FieldByName("N")->AsInteger() == 1) {
    m->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->SetValue(cond->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value());
    m->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(cond->FieldByName("DESCRICAO")->Value());
    m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(cond->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    CondicaoPagamento_OK = true;
    Trava(DBEdit6, true);
    B_CondicaoPagamento->SetEnabled(false);
  }
  // the collection species: the client's own permitted for the condition (default first)
  auto esp = NovaConsulta(
      "SELECT E.ID_ESPECIE_COBRANCA, COUNT(*) OVER () N, SUM(NVL(EC.PADRAO, 0)) OVER () PADROES\n"
      "  FROM KOVRA_FIN.ESPECIE_COBRANCA E JOIN KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE EC"
      " ON EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n"
      " WHERE EC.CODIGO_CLIENTE = :CLIENTE\n"
      "   AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :CONDICAO) = 1\n"
      " ORDER BY NVL(EC.PADRAO, 0) DESC");
  esp->ParamByName("CLIENTE")->SetAsFloat(cliente);
  esp->ParamByName("CONDICAO")->SetValue(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  esp->Open();
  especie_pagamento_cliente = esp->IsEmpty() ? 0 : esp->FieldByName("N")->AsInteger();
  especie_pagamento_cliente_padrao = esp->IsEmpty() ? 0 : esp->FieldByName("PADROES")->AsInteger();
  // Of four species with one default, that default is first in the sort and is taken, yet the
  // field stays open; with two defaults none is taken. A sole species is taken and locked.
  if (especie_pagamento_cliente == 1 || especie_pagamento_cliente_padrao == 1) {
    m->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(esp->FieldByName("ID_ESPECIE_COBRANCA")->Value());
    // No focus change happens here, so the handler is run by hand to fetch description, type,
    // minimum instalment and ceilings.
    DBEdit11Exit(DBEdit11);
    EspeciePagamento_OK = true;
    Trava(DBEdit11, especie_pagamento_cliente == 1);
    B_EspeciePagamento->SetEnabled(especie_pagamento_cliente != 1);
  }
  // The fallback applies to a client with no permitted species, not to one with several undecided
  // ones.
  if (esp->IsEmpty() && BuscaEspecieCobrancaVenda()) AssumeEspecieCobrancaPadrao();
  // Repeated here because DBEdit11Exit, which also sets it, is not called on each path above.
  pnlSituacaoPagamento->SetVisible(m->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT");
}

// Reads the promotional, special and financial discount ceilings into members for the present
// company, agent, client, species and condition. The values do not follow those fields by
// themselves, so the client, condition and species handlers call this again after a change.
void TF_DigitacaoPedidoDetalhe::LeDescontosMaximos() {
  TQuery *m = MainTable;
  auto q = NovaConsulta(
      "SELECT KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE(:E, :R, :C, :S, :P) PROMOCIONAL,\n"
      "       KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(:E, :R, :C, :S, :P) ESPECIAL,\n"
      "       KOVRA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE(:E, :R, :C, :S, :P) FINANCEIRO FROM DUAL");
  q->ParamByName("E")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  q->ParamByName("R")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->ParamByName("C")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  q->ParamByName("S")->SetAsFloat(m->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
  q->ParamByName("P")->SetAsFloat(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat());
  q->Open();
  promocional_ate = q->FieldByName("PROMOCIONAL")->AsFloat();
  especial_ate = q->FieldByName("ESPECIAL")->AsFloat();
  financeiro_ate = q->FieldByName("FINANCEIRO")->AsFloat();
}

// ---- agent, team and terms ------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_representanteClick(TComponent *) {
  // Offers entity codes, not agent codes; DBEdit1Exit translates the one picked.
  Pesquisa(DBEdit1,
           "SELECT E.CODIGO_ENTIDADE \"Código\", NVL(R.NOME_FANTASIA, R.RAZAO_SOCIAL) \"Nome\""
           " FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE ORDER BY 2");
}

// Turns the typed entity code into the agent's own code, name and entity id. Text that is not a
// number leaves those three as they are, and an unknown code is refused before any of them is
// written.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  if (!Numero(DBEdit1->Text(), codigo)) return;
  auto q = NovaConsulta(
      "SELECT R.CODIGO_REPRESENTANTE, NVL(R.NOME_FANTASIA, R.RAZAO_SOCIAL) NOME, R.ID_ENTIDADE, NVL(E.ATIVA, 0) ATIVA\n"
      "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO");
  q->ParamByName("CODIGO")->SetAsFloat(codigo);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Agente não encontrado!", mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    Abort();
  }
  MainTable->FieldByName("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName("CODIGO_REPRESENTANTE")->Value());
  MainTable->FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName("NOME")->Value());
  MainTable->FieldByName("ID_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName("ID_ENTIDADE")->Value());
  Agente_OK = true;
  if (q->FieldByName("ATIVA")->AsInteger() == 0) {
    MessageDlg("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
               {mbOK});
    Abort();
  }
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TComponent *) {
  Pesquisa(dbEquipeVenda,
           "SELECT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\" FROM KOVRA_VEN.EQUIPE_VENDA EV"
           " JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER"
           " ORDER BY 2");
}

// The order stores the team's id while the clerk types its code; id and description are fetched
// together so they stay in step.
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  if (!Numero(dbEquipeVenda->Text(), codigo)) return;
  auto q = NovaConsulta("SELECT ID_EQUIPE_VENDA, DESCRICAO FROM KOVRA_VEN.EQUIPE_VENDA WHERE CODIGO_EQUIPE_VENDA = :C");
  q->ParamByName("C")->SetAsFloat(codigo);
  q->Open();
  MainTable->FieldByName("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
  MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TComponent *) {
  Pesquisa(DBEdit3, QString("SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\""
                            " FROM KOVRA_VEN.CATEGORIA_PEDIDO CP JOIN KOVRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R"
                            " ON R.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"
                            " WHERE R.CODIGO_REPRESENTANTE = %1 ORDER BY 2")
                        .arg(qint64(MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat())));
}

// Besides the description, the category decides whether the registry box shows and may bring a
// default species, so a change here reaches beyond its own field.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  // Set before the early return, so an empty, non-numeric or zero code marks the category as
  // missing.
  Categoria_OK = Numero(DBEdit3->Text(), codigo) && codigo != 0;
  if (!Categoria_OK) return;
  MainTable->FieldByName("DESCRICAO_CATEGORIA")->SetValue(
      RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", {}, DBEdit3->Text()));
  // A std::exception while reading the consultation settings only hides the box; the steps after
  // it still run.
  try {
    gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(codigo));
  } catch (const std::exception &) {
    gbConsultaSefaz->SetVisible(false);
  }
  VerificaNumeracaoReservada();
  if (BuscaEspecieCobrancaVenda() && VerificaRegistroAlterado(MainTable)) AssumeEspecieCobrancaPadrao();
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TComponent *) {
  // Either link is enough, to the agent or to the client, hence the outer joins; DISTINCT removes
  // the repeats they produce when a table is linked to many.
  Pesquisa(DBEdit5, QString("SELECT DISTINCT T.NUMERO_TABELA \"Número\", T.DESCRICAO \"Descrição\""
                            " FROM KOVRA_VEN.TABELA_PRECO T LEFT JOIN KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
                            " ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
                            " LEFT JOIN KOVRA_FIN.CLIENTE_TABELA_PRECO C ON C.SEQUENCIAL_TABELA_PRECO ="
                            " T.SEQUENCIAL_TABELA_PRECO WHERE NVL(T.CANCELADO, 0) <> 1 AND (R.CODIGO_REPRESENTANTE = %1"
                            " OR C.CODIGO_CLIENTE = %2) ORDER BY 2")
                        .arg(qint64(MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()))
                        .arg(qint64(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat())));
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TComponent *) {
  if (sair || !Editando()) return;
  double numero = 0;
  if (!Numero(DBEdit5->Text(), numero)) return;
  // If a number belongs to more than one table, the sort makes the row with the lowest
  // SEQUENCIAL_TABELA_PRECO the one used.
  auto q = NovaConsulta("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_QTDE_NEGOCIADA,"
                        " NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA FROM KOVRA_VEN.TABELA_PRECO"
                        " WHERE NUMERO_TABELA = :N ORDER BY SEQUENCIAL_TABELA_PRECO");
  q->ParamByName("N")->SetAsFloat(numero);
  q->Open();
  TabelaPreco_OK = !q->IsEmpty();
  for (const char *c : {"SEQUENCIAL_TABELA_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"})
    MainTable->FieldByName(c)->SetValue(q->FieldByName(c)->Value());
  MainTable->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TComponent *) {
  Pesquisa(DBEdit6, "SELECT CODIGO_CONDICAO_PAGAMENTO \"Código\", DESCRICAO \"Descrição\""
                    " FROM KOVRA_VEN.CONDICAO_PAGAMENTO ORDER BY 2");
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  if (!Numero(DBEdit6->Text(), codigo)) return;
  auto q = NovaConsulta("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO"
                        " WHERE CODIGO_CONDICAO_PAGAMENTO = :C");
  q->ParamByName("C")->SetAsFloat(codigo);
  q->Open();
  CondicaoPagamento_OK = !q->IsEmpty();
  MainTable->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  MainTable->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
  // The ceilings depend on the condition, so they are read once its new key is in the dataset.
  LeDescontosMaximos();
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TComponent *) {
  Pesquisa(DBEdit11, "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.ESPECIE_COBRANCA"
                     " ORDER BY 2");
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  // Reads the dataset field and not the edit's text, because AssumeTermosCliente sets the field
  // and then calls this handler directly.
  if (!Numero(MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsString(), codigo)) return;
  auto q = NovaConsulta("SELECT DESCRICAO, TIPO, NVL(VALIDA_MINIMO_PARCELAS, 0) VALIDA, VALOR_MINIMO_PARCELA"
                        " FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :C");
  q->ParamByName("C")->SetAsFloat(codigo);
  q->Open();
  EspeciePagamento_OK = !q->IsEmpty();
  MainTable->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(q->FieldByName("DESCRICAO")->Value());
  MainTable->FieldByName("TIPO_ESPECIE_COBRANCA")->SetValue(q->FieldByName("TIPO")->Value());
  // With VALIDA at 1 a minimum of 1250.5 shows with a thousands separator and two decimals;
  // otherwise the text says there is none, whatever VALOR_MINIMO_PARCELA holds.
  MainTable->FieldByName("DESCR_VALOR_MIN_PARCELA")->SetAsString(
      q->FieldByName("VALIDA")->AsInteger() == 1 ? FormatFloat(",0.00", q->FieldByName("VALOR_MINIMO_PARCELA")->AsFloat())
                                                 : QString("Não há"));
  pnlSituacaoPagamento->SetVisible(q->FieldByName("TIPO")->AsString() == "CT");
  LeDescontosMaximos();
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TComponent *) {
  if (sair || !Editando()) return;
  Lista->ConsultaClienteNotaRemessaSituacaoSEFAZ();
}

// ---- the client at the registry ----------------------------------------------------------

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido) {
  // The check on company and client has the first word; a category can only switch the
  // consultation off, not on.
  if (!VerificaConsultaSefaz("PEDIDO", MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                             MainTable->FieldByName("ID_ENTIDADE_CLIENTE")->AsFloat()))
    return false;
  // Zero stands for no category, leaving the decision to the test above. A category with a null
  // setting counts as 1 through the NVL.
  if (categoriaPedido == 0) return true;
  return RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1)",
                      "SEQUENCIAL_CATEGORIA_PEDIDO", {}, QString::number(qint64(categoriaPedido)))
             .toInt() == 1;
}

// Shows the stored situation in words. "H", "B" and "F" have their own text, empty shows nothing,
// and any other value, "N" included, reads as a consultation that could not be made.
void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoSefaz() {
  const QString situacao = MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString();
  txtSituacaoConsultaSefaz->SetCaption(situacao == "H"   ? "HABILITADO"
                                       : situacao == "B" ? "NÃO HABILITADO - VENDA BLOQUEADA!"
                                       : situacao == "F" ? "HABILITADO PELO USUÁRIO"
                                       : situacao.isEmpty() ? QString()
                                                            : "Não foi possível consultar...");
  // Only "N" enables the button; btnHabilitaPedidoClick tests the situation again on its own.
  btnHabilitaPedido->SetEnabled(situacao == "N");
}

// Releases by hand an order whose situation is none of "B", "H" and "F". The gates come in order:
// situation, the user's permission, a login confirmation and a reason. The first three leave the
// order untouched when they fail.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TComponent *) {
  const QString situacao = MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString();
  if (situacao == "B" || situacao == "H" || situacao == "F") {
    MessageDlg("Não é possivel Habilitar o pedido por que o pedido esta com a situação: " +
                   txtSituacaoConsultaSefaz->Caption(),
               mtWarning, {mbOK});
    return;
  }
  if (RetornaCampo("KOVRA_RH.FUNCIONARIO", "NVL(LIBERA_PEDIDO_SEM_SINTEGRA, 0)", "USERNAME", {}, RetornaUsuario())
          .toInt() != 1) {
    MessageDlg("Usuário sem permissão para Habilitar o Pedido", mtWarning, {mbOK});
    Abort();
  }
  std::unique_ptr<TF_Login_Confirmacao> login(new TF_Login_Confirmacao(this));
  login->ShowModal();
  if (!login->conectou) return;
  std::unique_ptr<TF_MotivoSintegra> motivo(new TF_MotivoSintegra(this));
  motivo->ShowModal();
  if (!Editando()) MainTable->Edit();
  if (motivo->ok) {
    MainTable->FieldByName("SITUACAO_SINTEGRA")->SetAsString("F");
    txtSituacaoConsultaSefaz->SetCaption("HABILITADO PELO USUÁRIO");
    auto ocorrencia = NovaConsulta(
        "INSERT INTO KOVRA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA,"
        " TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO)\n"
        "VALUES (KOVRA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CLIENTE, SYSDATE, 'O', 0, :HISTORICO, SYSDATE, USER)");
    ocorrencia->ParamByName("CLIENTE")->SetAsFloat(MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
    ocorrencia->ParamByName("HISTORICO")->SetAsString(motivo->Memo1->Lines()->Text().trimmed());
    TDatabase *db = MainTable->Database();
    // Starting a transaction is skipped when one is open, so the insert joins the work in
    // progress.
    if (!db->InTransaction()) db->StartTransaction();
    ocorrencia->ExecSQL();
    btnHabilitaPedido->SetEnabled(false);
  }
  motivo.reset();
  Grava();
  // Makes sure the order is in edit mode after the save, so the field handlers, which check
  // Editando(), go on working.
  MainTable->Edit();
}
