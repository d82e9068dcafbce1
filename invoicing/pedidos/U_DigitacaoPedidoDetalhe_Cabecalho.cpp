// The order editor's header: client, agent, sales team, category, price table, payment
// condition and collection species, with their lookups, what the client brings along, the
// discount ceilings and the registry situation of the client.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_MotivoSintegra.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QSet>

namespace {

// Handles the header fields of an order: each lookup writes a code into the dataset, and the
// field's exit handler checks that code, fills what depends on it and raises a flag such as
// Agente_OK or TabelaPreco_OK. The client's exit does the most, because it also fills category,
// price table, payment condition and collection species in that order, each needing the one
// before. When the flags of a new order are all up, the first item opens by itself. A refusal
// shows a message and calls Abort, whose silent exception stops the handler and its callers.
bool Numero(const QString &texto, double &valor) {
  bool ok = false;
  valor = texto.trimmed().toDouble(&ok);
  return ok;
}

// The categories an order may take by the company's filter: the agent's (0), the client's (1)
// or both, agent rows first (2) or client rows first (3); active ones only. The arguments are
// SQL operands (parameters or numbers); an empty company takes every company, an empty
// category every category.
QString SQLCategorias(int filtro, const QString &representante, const QString &cliente, const QString &empresa,
                      const QString &categoria) {
  // Builds one SELECT over a link table, marked with the literal 'R' or 'C' in TIPO. Both branches
  // must return the same columns because they may be joined by UNION. The mark also keeps the
  // union from merging them: a category linked to the agent and to the client comes back twice,
  // and callers that count categories must allow for that.
  const auto ramo = [&](const char *tabela, const char *coluna, const QString &chave, const char *tipo) {
    QString sql = QString("SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO, NVL(L.\"DEFAULT\", 0) PADRAO, '%1' TIPO,"
                          " NVL(CP.CATEGORIA_DEFAULT, 0) PRINCIPAL, NVL(CP.FATURAMENTO_PRODUTO_FALTA, 0)"
                          " FATURAMENTO_PRODUTO_FALTA\n"
                          "  FROM KOVRA_VEN.CATEGORIA_PEDIDO CP JOIN KOVRA_VEN.%2 L"
                          " ON L.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                          " WHERE L.%3 = %4 AND CP.ATIVA = 1")
                      .arg(tipo, tabela, coluna, chave);
    if (!empresa.isEmpty())
      sql += " AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM KOVRA_VEN.CATEGORIA_PEDIDO_EMPRESA E"
             " WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND E.CODIGO_EMPRESA = " +
             empresa + "))";
    if (!categoria.isEmpty()) sql += " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = " + categoria;
    return sql;
  };
  const QString agente = ramo("CATEGORIA_PEDIDO_REPRESENTANTE", "CODIGO_REPRESENTANTE", representante, "R");
  const QString doCliente = ramo("CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", cliente, "C");
  const bool ambos = filtro == 2 || filtro == 3;
  const QString origem = filtro == 1 ? doCliente : ambos ? agente + "\n UNION\n" + doCliente : agente;
  // Sorting on the mark decides who comes first: 'R' sorts after 'C', so descending puts the
  // agent's rows on top (2) and ascending the client's (3). Within that, the link's default goes
  // before the category's own. Type and main flag are shown only when both sources are listed. A
  // filter value outside 1 to 3 gives the agent's categories.
  return QString("SELECT X.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", X.DESCRICAO \"Descrição\", X.PADRAO \"Padrão\"%1,"
                 " X.FATURAMENTO_PRODUTO_FALTA\n  FROM (%2) X\n ORDER BY %3X.PADRAO DESC, X.PRINCIPAL DESC")
      .arg(ambos ? ", X.TIPO \"Tipo\", X.PRINCIPAL \"Principal\"" : "", origem,
           filtro == 2 ? "X.TIPO DESC, " : filtro == 3 ? "X.TIPO ASC, " : "");
}

// The values of the parameters the statement has (a filter leaves some out).
void DefineParametros(TQuery *q, std::initializer_list<std::pair<const char *, double>> valores) {
  for (const auto &[nome, valor] : valores)
    if (TParam *p = q->Params().FindParam(nome)) p->SetAsFloat(valor);
}

}  // namespace

// Runs a lookup for a data-bound field and then behaves as if the user had typed the choice. The
// value goes into the dataset, not into the control, and the exit handler is called by hand so
// that the checks and dependent fields follow.
void TF_DigitacaoPedidoDetalhe::Pesquisa(TDBEdit *Edit, const QString &Sql, int Coluna, int Operador, int Campo,
                                         const std::function<bool()> &Escolhido) {
  if (Edit->CanFocus()) SetActiveControl(Edit);
  QVariant v;
  F_PesquisaGlobal5->Open(Sql, Coluna, v, {}, pgWordSearch, Operador, Campo);
  // A null value means nothing was chosen; the order is then left as it was, without even entering
  // edit mode.
  if (v.isNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName(Edit->DataField())->SetValue(v);
  // `Escolhido` runs after the value is stored. Returning true says that it has already done the
  // follow-up, so the exit handler is not run a second time; false, or no callback, leaves the
  // work to the exit.
  if (Escolhido && Escolhido()) return;
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- client ------------------------------------------------------------------------

namespace {
const char *const SQLClientesDoAgente =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
    " E.CPF_CNPJ \"CNPJ\"\n  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
    " ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE";
const char *const SQLVinculoAtivo = "CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL";
// The 2 is the key of the list that CarregaRegioesAgente writes. A statement using this condition
// needs that method to have run just before, otherwise it filters by whatever an earlier call left
// in the list.
const char *const SQLRegiaoNaLista = "C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2)";
}  // namespace

// Replaces list 2 with the regions of the order's agent. It clears first so that regions of a
// previously chosen agent do not remain, and reads CODIGO_REPRESENTANTE, which must therefore
// already be filled.
void TF_DigitacaoPedidoDetalhe::CarregaRegioesAgente() {
  LimpaClausulaIn(2);
  auto q = NovaConsulta("SELECT SEQUENCIAL_REGIAO_VENDA FROM KOVRA_FIN.REGIAO_REPRESENTANTE"
                        " WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE");
  q->ParamByName("REPRESENTANTE")->SetAsFloat(MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->Open();
  QList<double> regioes;
  for (; !q->Eof(); q->Next()) regioes << q->Fields(0)->AsFloat();
  if (regioes.isEmpty()) regioes << 0;  // no region: no client of his passes
  InsereClausulaInNumeros(2, regioes);
}

// Chooses which clients the lookup offers. Under the region filter with an agent set, they are the
// agent's active clients in the order's region or, with no region, in any of the agent's.
// Otherwise an agent, if there is one, narrows the list under the other filters, and without one
// the list is not narrowed. The numbers placed in the text come from dataset fields through
// qint64, so they are plain integers.
void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TComponent *) {
  TQuery *m = MainTable;
  QString sql = SQLClientesDoAgente;
  const bool porRegiao = vFiltro_digitacao_pedido == "R";
  if (porRegiao && !m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull()) {
    // the agent's clients in the order's region, or in any of his
    const double regiao = m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat();
    sql += QString("\n WHERE CR.CODIGO_REPRESENTANTE = %1 AND %2 AND ")
               .arg(qint64(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()))
               .arg(SQLVinculoAtivo);
    if (regiao != 0) {
      sql += QString("C.SEQUENCIAL_REGIAO_VENDA = %1").arg(qint64(regiao));
    } else {
      CarregaRegioesAgente();
      sql += SQLRegiaoNaLista;
    }
    // With agent and region already settled, the ordinary exit handler is enough after the choice.
    // The other path passes buscaRepresentanteCliente, which may first replace the agent by the
    // client's only one.
    Pesquisa(DBEdit4, sql + "\n ORDER BY 2");
    return;
  }
  const double agente = m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat();
  if (!porRegiao && agente > 0)
    sql += QString("\n WHERE CR.CODIGO_REPRESENTANTE = %1 AND %2").arg(qint64(agente)).arg(SQLVinculoAtivo);
  Pesquisa(DBEdit4, sql + "\n ORDER BY 2", 1, 1, 2, [this] { return buscaRepresentanteCliente(); });
}

// Opens Q_Cliente for the entity code typed in the order and copies the client's internal code,
// name and state. Callers go on reading Q_Cliente afterwards, so it stays open. If the entity has
// no client code the method aborts, and code after the call can count on a filled CODIGO_CLIENTE.
void TF_DigitacaoPedidoDetalhe::AbreClienteDigitado() {
  TQuery *m = MainTable;
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")->SetAsFloat(m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat());
  Q_Cliente->ParamByName("CODIGO_EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Cliente->Open();
  if (Q_Cliente->IsEmpty() || Q_Cliente->FieldByName("CODIGO_CLIENTE")->IsNull()) {
    MessageDlg("Este Cliente não é deste Representante!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    Abort();
  }
  m->FieldByName("CODIGO_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsFloat());
  m->FieldByName("NOME_CLIENTE")->SetAsString(Q_Cliente->FieldByName("NOME")->AsString());
  v_UF_Cliente = Q_Cliente->FieldByName("UF")->AsString();
}

// Copies the client's sales region and its name into the order. It looks up by CODIGO_CLIENTE, so
// the client must have been opened first. A client without a region aborts the exit, since the
// agent lookup that follows in buscaRepresentanteCliente searches by region.
void TF_DigitacaoPedidoDetalhe::AssumeRegiaoCliente() {
  TQuery *m = MainTable;
  const QVariant regiao = RetornaCampo("KOVRA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", {},
                                       QString::number(qint64(m->FieldByName("CODIGO_CLIENTE")->AsFloat())));
  if (regiao.isNull()) {
    MessageDlg(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou "
               "informe uma região \r na tela de seleção de pedidos.",
               mtInformation, {mbOK});
    Abort();
  }
  m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  m->FieldByName("REGIAO_VENDA")->SetValue(
      RetornaCampo("KOVRA_FIN.REGIAO_VENDA", "NOME", "SEQUENCIAL_REGIAO_VENDA", {}, regiao.toString()));
}

// Finds the agents linked to the client who serve the client's region. The return value tells the
// caller whether the agent was set and both exits have already run; false means the caller has to
// carry on itself.
bool TF_DigitacaoPedidoDetalhe::buscaRepresentanteCliente() {
  TQuery *m = MainTable;
  if (!m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->IsNull() && VerificaRegistroAlterado(m) && !sair)
    AbreClienteDigitado();
  AssumeRegiaoCliente();
  // DISTINCT is applied inside and the window count outside, so QTDE_AGENTE counts agents and not
  // joined rows: one entity reached through two agent rows counts as 1. The region must also be
  // assigned to at least one user, whoever that is.
  auto agentes = NovaConsulta(
      "SELECT X.ENTIDADE_REPRESENTANTE, COUNT(*) OVER () QTDE_AGENTE FROM (\n"
      " SELECT DISTINCT ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE\n"
      "   FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "   JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE\n"
      "   JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
      "   JOIN KOVRA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
      "   JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
      "  WHERE RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND CR.CODIGO_CLIENTE = :CLIENTE AND " +
      QString(SQLVinculoAtivo) +
      "\n    AND EXISTS (SELECT 1 FROM KOVRA_FIN.REGIAO_USUARIO RU"
      " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA)) X");
  agentes->ParamByName("REGIAO")->SetAsFloat(m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat());
  agentes->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  agentes->Open();
  if (agentes->IsEmpty()) {
    MessageDlg("Não existe Representante relacionado com este cliente!", mtWarning, {mbOK});
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    else if (Panel_AgenteCliente->CanFocus()) SetActiveControl(Panel_AgenteCliente);
    Abort();
  }
  // The agent is replaced only if the agent box is not blank and exactly one agent qualifies. With
  // an empty box, or with two or more candidates, the choice stays with the user.
  if (DBEdit1->Text().trimmed().isEmpty() || agentes->FieldByName("QTDE_AGENTE")->AsInteger() != 1) return false;
  m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(agentes->FieldByName("ENTIDADE_REPRESENTANTE")->Value());
  // The agent's exit comes first because the client's exit checks the client against
  // CODIGO_REPRESENTANTE. As the agent's entity code is set by then, DBEdit4Exit does not come
  // back into this method.
  DBEdit1Exit(DBEdit1);
  DBEdit4Exit(DBEdit4);
  return true;
}

// Validates the client and brings in what depends on it. The order of steps matters: the link to
// the agent is checked, then the client is opened, then region, terms, delivery place and freight
// are filled from it, and the items are started last. An Abort on the way leaves the later steps
// undone.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  // An emptied code clears the derived client fields as well, so that no name or internal code of
  // the former client remains beside a blank box.
  if (DBEdit4->Text().trimmed().isEmpty()) {
    if (Editando()) {
      m->FieldByName("CODIGO_CLIENTE")->Clear();
      m->FieldByName("NOME_CLIENTE")->Clear();
      m->FieldByName("ID_ENTIDADE_CLIENTE")->SetAsFloat(0);
    }
    v_UF_Cliente.clear();
    return;
  }
  // When just viewing, or when nothing in the record has changed, only the current code is
  // remembered; no check, message or refill happens on simply passing through the field.
  if (!Editando() || !VerificaRegistroAlterado(m)) {
    vcodClienteNovo = m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
    return;
  }
  // without an agent the client's region and agents are looked up; the agent stays to type
  if (m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull() && buscaRepresentanteCliente()) return;
  vcodClienteNovo = m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsFloat();
  // Without an agent there is no link to check. Discounts, freight default and credit are brought
  // up to date for the client, and the handler ends before Cliente_OK is set, so the items do not
  // start from here.
  if (m->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull()) {
    Visualiza_Descontos();
    if (vcodClienteAntigo != vcodClienteNovo) {
      vExecutouAtualizacaoLimiteCredCliente = false;
      buscaModalidadeFretePadrao();
    }
    AtualizaCreditoCliente();
    return;
  }
  // the client must be the agent's, and under the region filter of the order's region (a
  // client kept) or of one of the agent's regions (a client changed)
  const bool porRegiao = vFiltro_digitacao_pedido == "R";
  const double regiao = m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat();
  // a client left as he was keeps the order's region
  const bool manterRegiao = regiao != 0 && vcodClienteAntigo == vcodClienteNovo;
  const bool mesmaRegiao = porRegiao && manterRegiao;
  // The region list is written only when the statement below will read it. Example: an order in
  // region 5 with an unchanged client is checked against region 5 alone; once the client changes,
  // any region of the agent is accepted and the order takes the new client's own region further
  // down.
  if (porRegiao && !mesmaRegiao) CarregaRegioesAgente();
  auto vinculo = NovaConsulta(
      "SELECT CR.* FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE\n"
      "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE CR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND E.CODIGO_ENTIDADE = :ENTIDADE_CLIENTE AND " +
      QString(SQLVinculoAtivo) +
      (mesmaRegiao ? " AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO" : porRegiao ? QString(" AND ") + SQLRegiaoNaLista : ""));
  vinculo->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  vinculo->ParamByName("ENTIDADE_CLIENTE")->SetAsFloat(vcodClienteNovo);
  // The parameter exists in the statement only in the single-region case, so it is bound under the
  // same condition that added it.
  if (mesmaRegiao) vinculo->ParamByName("REGIAO")->SetAsFloat(regiao);
  vinculo->Open();
  if (vinculo->IsEmpty()) {
    if (!porRegiao) {
      MessageDlg("Este Cliente não é deste Representante!", mtWarning, {mbOK});
    } else {
      MessageDlg("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!",
                 mtWarning, {mbOK});
      m->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Clear();
    }
    if (DBEdit4->CanFocus()) SetActiveControl(DBEdit4);
    Abort();
  }
  // The species is cleared before the terms are filled, because AssumeTermosCliente writes one
  // only when the choice is clear. Without this the former client's species could remain.
  m->FieldByName("ID_ESPECIE_COBRANCA")->Clear();
  // The lines below read Q_Cliente and v_UF_Cliente, both refreshed by this call: the entity for
  // the active check, the state "EX" for the extra tab, and TEM_SECAO for the section panel.
  AbreClienteDigitado();
  m->FieldByName("ID_ENTIDADE_CLIENTE")->SetAsFloat(Q_Cliente->FieldByName("ID_ENTIDADE")->AsFloat());
  Tab_Exp->SetTabVisible(v_UF_Cliente == "EX");
  Cliente_OK = true;
  if (!manterRegiao) AssumeRegiaoCliente();
  // A client without sections has nothing to choose, so the step counts as done and the panel
  // stays hidden. Otherwise the flag goes down, and the start of the items from this exit waits
  // for it.
  Secao_OK = Q_Cliente->FieldByName("TEM_SECAO")->AsInteger() == 0;
  Panel_Secao->SetVisible(!Secao_OK);
  AssumeTermosCliente();
  Visualiza_Descontos();
  AbreLocalEntrega();
  if (const QString falha = FalhaEnderecoCliente(m->FieldByName("CODIGO_CLIENTE")->Value()); !falha.isEmpty()) {
    MessageDlg(falha, mtWarning, {mbOK});
    Abort();
  }
  // the client's freight defaults come before a complete header is saved for its first item
  if (vcodClienteAntigo != vcodClienteNovo) {
    vExecutouAtualizacaoLimiteCredCliente = false;
    buscaModalidadeFretePadrao();
  }
  AtualizaCreditoCliente();
  if (RetornaEntidadeAtiva(Q_Cliente->FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
  // an inactive client is refused before its first item opens
  IniciaItensAutomatico(true);
}

namespace {
// The conditions of the client's credit situation that have instalments, of no company or
// the order's, and fit the table by its price type.
const char *const SQLCondicoesPermitidas =
    "  FROM KOVRA_VEN.CONDICAO_PAGAMENTO P\n"
    " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.CONDICAO_SITUACAO S JOIN KOVRA_FIN.CLIENTE C"
    " ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "        WHERE C.CODIGO_CLIENTE = :CLIENTE AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " AND (S.CODIGO_EMPRESA IS NULL OR S.CODIGO_EMPRESA = :EMPRESA))\n"
    "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.PARCELA_CONDICAO PC"
    " WHERE PC.CODIGO_CONDICAO_PAGAMENTO = P.CODIGO_CONDICAO_PAGAMENTO)\n";
// A table limits the conditions according to its price type: 'CA' through the conditions linked to
// the table, 'CO' through the conditions of its price items, while 'UN' accepts any condition. The
// fragment begins with AND, so it can only be added to a statement that already has a WHERE over
// the alias P.
const char *const SQLCondicaoDaTabela =
    "   AND (EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.TABELA_PRECO_CONDICAO TC"
    " ON TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
    "         WHERE T.TIPO_PRECO = 'CA' AND T.NUMERO_TABELA = :TABELA"
    " AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
    "     OR EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_VEN.ITEM_PRECO IP"
    " ON IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO\n"
    "         WHERE T.TIPO_PRECO = 'CO' AND T.NUMERO_TABELA = :TABELA"
    " AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
    "     OR EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO T WHERE T.TIPO_PRECO = 'UN' AND T.NUMERO_TABELA = :TABELA))";
}  // namespace

// Fills category, price table, payment condition and collection species from the client and the
// agent. The sequence is fixed, since the condition is searched with the table just written and
// the species with the condition just written. A term with several candidates and no clear default
// is left for the user, and a term with a single candidate may also be locked.
void TF_DigitacaoPedidoDetalhe::AssumeTermosCliente() {
  // the terms the client fixes are filled here; the client's own exit decides on the items
  TDuranteAcao preenchendo(PreenchendoTermos);
  TQuery *m = MainTable;
  const double cliente = m->FieldByName("CODIGO_CLIENTE")->AsFloat();
  const double agente = m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat();
  const bool descentralizada =
      RetornaCampo("KOVRA_VEN.PARAMETROS", "NVL(TABELA_PRECO_DESCENTRALIZADA, 0)", "CODIGO_EMPRESA", {},
                   m->FieldByName("CODIGO_EMPRESA")->AsString())
          .toInt() == 1;
  // the category: the only one the company's filter allows, or the default one
  if (m->State() == dsInsert || m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull()) {
    auto cat = NovaConsulta(SQLCategorias(vFiltroCategoriaVenda, ":REPRESENTANTE", ":CLIENTE", {}, {}));
    DefineParametros(cat.get(), {{"REPRESENTANTE", agente}, {"CLIENTE", cliente}});
    cat->Open();
    // Distinct codes are counted instead of rows because filters 2 and 3 can return a category
    // twice. Category 7 linked to both agent and client gives two rows but one code, so it is
    // taken as the only choice.
    QSet<double> distintas;
    for (cat->First(); !cat->Eof(); cat->Next()) distintas << cat->FieldByName("Código")->AsFloat();
    cat->First();
    // With several categories only the first row is tested for the default mark, so the sort order
    // of SQLCategorias decides which source's default is considered.
    if (!cat->IsEmpty() && (distintas.size() == 1 || cat->FieldByName("Padrão")->AsInteger() == 1)) {
      m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(cat->FieldByName("Código")->Value());
      m->FieldByName("DESCRICAO_CATEGORIA")->SetValue(cat->FieldByName("Descrição")->Value());
      // what the category switches on (the stock quota among it) follows it
      AplicaCategoriaPedido();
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
    // Several tables of the agent give no reason to prefer one, so the query is closed and the
    // Active test below skips the filling. For the client's own tables the first row is used
    // however many there are.
    if (tab->FieldByName("N")->AsInteger() > 1) tab->Close();
  }
  if (tab->Active() && !tab->IsEmpty()) {
    m->FieldByName("NUMERO_TABELA")->SetValue(tab->FieldByName("NUMERO_TABELA")->Value());
    m->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tab->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    m->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(tab->FieldByName("DESCRICAO")->Value());
    m->FieldByName("TIPO_QTDE_NEGOCIADA")->SetValue(tab->FieldByName("TIPO_QTDE_NEGOCIADA")->Value());
    m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->SetValue(tab->FieldByName("VARIACAO_UNIDADE_VENDIDA")->Value());
    TabelaPreco_OK = true;
    // With a single table there is nothing to choose, so field and button are locked. A client
    // with 3 tables gets the first one filled in, while both stay open for another choice.
    const bool trava = tab->FieldByName("N")->AsInteger() < 2;
    Trava(DBEdit5, trava);
    B_TabelaPreco->SetEnabled(!trava);
  }
  // the payment condition: the one of the client's situation the table admits
  auto cond = NovaConsulta(
      QString("SELECT P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO, P.SEQUENCIAL_CONDICAO_PAGAMENTO, COUNT(*) OVER () N\n"
              "  FROM KOVRA_FIN.CLIENTE C JOIN KOVRA_FIN.CONDICAO_SITUACAO S"
              " ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
              "  JOIN KOVRA_VEN.CONDICAO_PAGAMENTO P ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
              " WHERE C.CODIGO_CLIENTE = :CLIENTE\n") +
      SQLCondicaoDaTabela);
  cond->ParamByName("CLIENTE")->SetAsFloat(cliente);
  cond->ParamByName("TABELA")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
  cond->Open();
  // A condition is filled in, and its field locked, only if it is the single one that fits both
  // the client's situation and the table. With none or several, the field keeps its content and
  // stays as it was.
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
  // Passed as a value and not through AsFloat, so that an order without a condition hands over
  // null instead of 0.
  esp->ParamByName("CONDICAO")->SetValue(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  esp->Open();
  // These two counts outlive the method. B_EspeciePagamentoClick and DBEdit11Exit use a non-zero
  // first count to judge by the client's species instead of the agent's.
  especie_pagamento_cliente = esp->IsEmpty() ? 0 : esp->FieldByName("N")->AsInteger();
  especie_pagamento_cliente_padrao = esp->IsEmpty() ? 0 : esp->FieldByName("PADROES")->AsInteger();
  // Either a single species or a single default settles the choice. With 3 species and one default
  // the default is filled and the field stays open; with 3 species and two defaults nothing is
  // filled; with exactly 1 species the field is locked.
  if (especie_pagamento_cliente == 1 || especie_pagamento_cliente_padrao == 1) {
    m->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(esp->FieldByName("ID_ESPECIE_COBRANCA")->Value());
    // The exit handler is run by hand to fetch description and type, and it aborts if the species
    // is refused. The flag is set again afterwards because the handler can return early without
    // setting it.
    DBEdit11Exit(DBEdit11);
    EspeciePagamento_OK = true;
    Trava(DBEdit11, especie_pagamento_cliente == 1);
    B_EspeciePagamento->SetEnabled(especie_pagamento_cliente != 1);
  }
  if (esp->IsEmpty() && BuscaEspecieCobrancaVenda()) AssumeEspecieCobrancaPadrao();
  pnlSituacaoPagamento->SetVisible(m->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT");
}

// ---- agent, team and terms ------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::b_representanteClick(TComponent *) {
  // The clerk types the entity's code: an entity behind two agent rows is one agent here, the one
  // the code's exit takes.
  Pesquisa(DBEdit1,
           "SELECT * FROM (SELECT DISTINCT ON (E.CODIGO_ENTIDADE) E.CODIGO_ENTIDADE \"Código\","
           " NVL(R.NOME_FANTASIA, R.RAZAO_SOCIAL) \"Nome\""
           " FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
           " ORDER BY E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE) A ORDER BY 2");
}

// Turns the typed entity code into the agent's internal code, name, entity and order form. A blank
// or 0 removes the agent and lowers Agente_OK, which keeps the items from starting; text that is
// no number is ignored and changes nothing.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TComponent *) {
  if (sair || !Editando()) return;
  TQuery *m = MainTable;
  double codigo = 0;
  if (DBEdit1->Text().trimmed().isEmpty() || (Numero(DBEdit1->Text(), codigo) && codigo == 0)) {
    // no agent: a client typed next looks his up
    for (const char *c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
      m->FieldByName(c)->Clear();
    Agente_OK = false;
    Visualiza_Descontos();
    return;
  }
  if (!Numero(DBEdit1->Text(), codigo)) return;
  // The user's right to this agent is checked only when the record has changed, so leaving the
  // field of an untouched order does not refuse an agent who was accepted before.
  if (VerificaRegistroAlterado(m)) ValidaAgenteDoUsuario(codigo);
  auto q = NovaConsulta(
      "SELECT R.CODIGO_REPRESENTANTE, NVL(R.NOME_FANTASIA, R.RAZAO_SOCIAL) NOME, R.ID_ENTIDADE, NVL(E.ATIVA, 0) ATIVA,"
      " R.VENDA_PADRAO\n"
      "  FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
      " WHERE E.CODIGO_ENTIDADE = :CODIGO ORDER BY R.CODIGO_REPRESENTANTE");
  // An entity may stand behind more than one agent row; the ordering makes the lowest
  // CODIGO_REPRESENTANTE the one used, the same row that the lookup offers.
  q->ParamByName("CODIGO")->SetAsFloat(codigo);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Agente não encontrado!", mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    Abort();
  }
  m->FieldByName("CODIGO_REPRESENTANTE")->SetValue(q->FieldByName("CODIGO_REPRESENTANTE")->Value());
  m->FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(q->FieldByName("NOME")->Value());
  m->FieldByName("ID_ENTIDADE_REPRESENTANTE")->SetValue(q->FieldByName("ID_ENTIDADE")->Value());
  m->FieldByName("FORMA_PEDIDO")->SetValue(q->FieldByName("VENDA_PADRAO")->Value());
  // Only under the team filter, and only while the order has no team, is the agent's default team
  // proposed. Its exit is then called to find the team's id and description, which a code set by
  // program would not bring along.
  if (vFiltro_digitacao_pedido == "E" && m->FieldByName("CODIGO_EQUIPE_VENDA")->AsString().trimmed().isEmpty()) {
    const QString equipe = buscaEquipeVendaPadrao(q->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
    if (!equipe.isEmpty()) {
      m->FieldByName("CODIGO_EQUIPE_VENDA")->SetAsString(equipe);
      dbEquipeVendaExit(dbEquipeVenda);
    }
  }
  Visualiza_Descontos();
  Agente_OK = true;
  if (q->FieldByName("ATIVA")->AsInteger() == 0) {
    MessageDlg("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
               {mbOK});
    Abort();
  }
}

// A typed agent serves a region the user may sell in (the order's, when it has one), or
// belongs to one of the user's sales teams (the order's, when it has one).
void TF_DigitacaoPedidoDetalhe::ValidaAgenteDoUsuario(double Agente) {
  // The filter mode decides what is checked: "R" goes by regions, "E" by sales teams, and any
  // other value passes without a check. Returning normally means the agent is accepted; a refusal
  // leaves through Abort, so DBEdit1Exit does not go on to write the agent.
  TQuery *m = MainTable;
  Lista->BuscaPermissaoUsuario();
  // A user who may see all orders is not tied to regions of their own. The join to REGIAO_USUARIO
  // remains, though, so the region still has to be assigned to somebody.
  const bool todas = Lista->Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
  if (vFiltro_digitacao_pedido == "R") {
    const double regiao = m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat();
    auto q = NovaConsulta(QString(" SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE \n"
                                  "   FROM KOVRA_FIN.REPRESENTANTE R, KOVRA_VEN.ENTIDADE E,"
                                  " KOVRA_FIN.REGIAO_REPRESENTANTE RR, KOVRA_FIN.REGIAO_USUARIO RU\n"
                                  "  WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                                  "    AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
                                  "    AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE\n") +
                          (todas ? "" : "    AND RU.USUARIO = USER \n") +
                          (regiao != 0 ? "    AND RU.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA " : ""));
    // The region is bound only when its condition was added. For an order in region 5, the agent
    // must serve region 5; with no region set, one shared region is enough.
    q->ParamByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(Agente);
    if (regiao != 0) q->ParamByName("SEQUENCIAL_REGIAO_VENDA")->SetAsFloat(regiao);
    q->Open();
    if (!q->IsEmpty()) return;
    if (regiao == 0) {
      MessageDlg("Este representante não está relacionado com pelo menos uma região de venda ou \rnão há permissões nas "
                 "regiões de venda para o usuário ! ",
                 mtWarning, {mbOK});
      Abort();
    }
    MessageDlg(todas ? "Este representante não está relacionado com a região de venda ou \rnão há permissões na região "
                       "de venda para o usuário ! "
                     : "Este representante não está relacionado com pelo a região de venda ou \rnão há permissões nas "
                       "região de venda para o usuário ! ",
               mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
    Abort();
  }
  if (vFiltro_digitacao_pedido != "E") return;
  const QString equipe = m->FieldByName("CODIGO_EQUIPE_VENDA")->AsString().trimmed();
  // Both an empty code and "0" stand for an order without a team. The agent may then belong to any
  // team of the user; otherwise the agent has to be in that very team.
  const bool daEquipe = !equipe.isEmpty() && equipe != "0";
  auto q = NovaConsulta(QString("SELECT 1 FROM KOVRA_FIN.REPRESENTANTE R JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE\n"
                                "  JOIN KOVRA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                                "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA\n"
                                "  JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
                                " AND EU.USERNAME = USER\n"
                                " WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE") +
                        (daEquipe ? " AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE" : ""));
  q->ParamByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(Agente);
  if (daEquipe) q->ParamByName("EQUIPE")->SetAsString(equipe);
  q->Open();
  if (!q->IsEmpty()) return;
  MessageDlg("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !", mtWarning,
             {mbOK});
  // While vRepresentanteDigitando is set the focus is not moved, but the refusal still aborts.
  if (!vRepresentanteDigitando && DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
  Abort();
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TComponent *) {
  Pesquisa(dbEquipeVenda,
           "SELECT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\" FROM KOVRA_VEN.EQUIPE_VENDA EV"
           " JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EU.USERNAME = USER"
           " ORDER BY 2");
}

// Resolves the typed team code to its id and description. Text that is not a number, including an
// empty box, leaves both as they are.
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TComponent *) {
  if (sair || !Editando()) return;
  double codigo = 0;
  if (!Numero(dbEquipeVenda->Text(), codigo)) return;
  // only a team the user belongs to; another code leaves the order without a team
  auto q = NovaConsulta("SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM KOVRA_VEN.EQUIPE_VENDA EV"
                        " JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
                        " AND EU.USERNAME = USER WHERE EV.CODIGO_EQUIPE_VENDA = :C");
  q->ParamByName("C")->SetAsFloat(codigo);
  q->Open();
  // No test for an empty result is made: fields of an empty query give null, and writing null is
  // what removes the former team.
  MainTable->FieldByName("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
  MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

// The lookup receives numbers in the text instead of parameters, with 0 for a missing agent or
// client, which then matches only links stored under 0. Unlike the checks elsewhere, it also
// passes the company, so categories restricted to other companies are not offered.
void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(TComponent *) {
  const auto inteiro = [this](const char *campo) {
    return QString::number(qint64(MainTable->FieldByName(campo)->AsFloat()));
  };
  Pesquisa(DBEdit3, SQLCategorias(vFiltroCategoriaVenda, inteiro("CODIGO_REPRESENTANTE"), inteiro("CODIGO_CLIENTE"),
                                  inteiro("CODIGO_EMPRESA"), {}));
}

// Applies and validates a changed category, then refreshes the parts of the header that depend on
// it. The refresh at the end also runs for an unchanged category, so that the panels are right
// when an existing order is merely walked through.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  TField *campo = m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
  if (campo->AsString().trimmed().isEmpty()) {
    if (Editando()) m->FieldByName("DESCRICAO_CATEGORIA")->Clear();
    return;
  }
  const bool alterado = Editando() && VerificaRegistroAlterado(m);
  if (alterado && !campo->IsNull() && campo->AsFloat() != 0) {
    AplicaCategoriaPedido();
    m->FieldByName("DESCRICAO_CATEGORIA")->SetValue(
        RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ATIVA = 1",
                     QString::number(qint64(campo->AsFloat()))));
    // The same statement that feeds the lookup is narrowed to the one category: a row means that
    // the agent or the client, as the filter demands, is linked to it and it is active. The
    // parameter :PEDIDO carries the category code, not an order number.
    auto valida = NovaConsulta(SQLCategorias(vFiltroCategoriaVenda, ":REPRESENTANTE", ":CLIENTE", {}, ":PEDIDO"));
    // Under filter 0 the statement has no :CLIENTE and under filter 1 no :REPRESENTANTE, so the
    // values go through DefineParametros, which skips names the statement lacks.
    DefineParametros(valida.get(), {{"REPRESENTANTE", m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()},
                                    {"CLIENTE", m->FieldByName("CODIGO_CLIENTE")->AsFloat()},
                                    {"PEDIDO", campo->AsFloat()}});
    valida->Open();
    Categoria_OK = !valida->IsEmpty();
    AtualizaCreditoCliente();
    // a category that invoices what is missing asks for the return note first
    const bool falta = Categoria_OK && valida->FieldByName("FATURAMENTO_PRODUTO_FALTA")->AsInteger() == 1;
    if (!falta && !m->FieldByName("NOTA_DEVOLUCAO")->IsNull()) m->FieldByName("NOTA_DEVOLUCAO")->Clear();
    pnlNotaDevolucao->SetVisible(falta);
    NotaDevolucao_Ok = !falta;
    if (!Categoria_OK) {
      MessageDlg("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se "
                 "está ativa!",
                 mtWarning, {mbOK});
      if (DBEdit3->CanFocus()) SetActiveControl(DBEdit3);
      Abort();
    }
    // A failure while deciding about the registry check merely hides its group; it must not stop
    // the category from being accepted.
    try {
      gbConsultaSefaz->SetVisible(ativaConsultaSEFAZ(campo->AsFloat()));
    } catch (const std::exception &) {
      gbConsultaSefaz->SetVisible(false);
    }
    IniciaItensAutomatico();
  }
  VerificaNumeracaoReservada();
  AjustaPaineisCabecalho();
  if (BuscaEspecieCobrancaVenda() && alterado) AssumeEspecieCobrancaPadrao();
}

// Opens the first item of a new order once the header is complete. Several exits call it, each
// after setting its own flag, so the order in which the user fills the fields does not matter: the
// call that finds the last flag up opens the item.
void TF_DigitacaoPedidoDetalhe::IniciaItensAutomatico(bool doCliente) {
  // while the client fills the terms, or with an item screen open, nothing starts again
  if (PreenchendoTermos || IniciandoItens || F_DigitacaoPedidoDetalheProduto) return;
  // Saved orders are never opened this way, and without a valid agent the walk over the steps is
  // not even begun.
  if (MainTable->State() != dsInsert || !Agente_OK) return;
  // each flag with the control the client's exit focuses when it is the first one missing
  const std::pair<bool, TWinControl *> passos[] = {
      {Cliente_OK, DBEdit1},           {!doCliente || Secao_OK, DBEdit4},     {Categoria_OK, DBEdit9},
      {TabelaPreco_OK, DBEdit3},       {CondicaoPagamento_OK, DBEdit5},       {EspeciePagamento_OK, DBEdit6},
      {NotaDevolucao_Ok, DBEdit11},    {DataEntrega_OK, DBNotaDevolucao},     {QuantidadePrevista_OK, edtQuantidadePrevista}};
  // The first step not yet done ends the method. The section is required only on the client's
  // path; there the user is also taken to a control, while calls from other exits leave the focus
  // alone.
  for (const auto &[pronto, foco] : passos)
    if (!pronto) {
      if (doCliente && foco->CanFocus()) SetActiveControl(foco);
      return;
    }
  if (!B_Adiciona->Enabled()) return;
  // Held during the click because the click may lead back into exit handlers that call this method
  // again.
  TDuranteAcao iniciando(IniciandoItens);
  B_Adiciona->Click();
  AtualizaPainelBoletim();
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(TComponent *) {
  Pesquisa(DBEdit5, alimentaSqlTabelaPreco("L"), 2);
}

void TF_DigitacaoPedidoDetalhe::MostraColunasVariacao(int variacao) {
  for (const char *c : {"QUANTIDADE_ITEM_FATOR", "PRECO_MINIMO"}) cxGridItens->ColumnByFieldName(c)->SetVisible(variacao > 0);
}

// Validates a changed price table and takes over its settings. The checks run from general to
// particular, first whether the table is blocked and then whether this client or agent may use it,
// and nothing but the flag and the items follows once the settings are written.
void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  if (m->FieldByName("NUMERO_TABELA")->AsString().trimmed().isEmpty()) {
    if (Editando()) m->FieldByName("DESCRICAO_TABELA_PRECO")->Clear();
    return;
  }
  if (!Editando() || m->FieldByName("NUMERO_TABELA")->AsFloat() == 0 || !VerificaRegistroAlterado(m)) return;
  // This never returns, because Abort raises an exception. The code after each call relies on
  // that, for instance when it reads `tabela` without testing again for a row.
  const auto recusa = [this](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (DBEdit5->CanFocus()) SetActiveControl(DBEdit5);
    Abort();
  };
  // Only the newest occurrence counts, with the id deciding between two of the same date. A table
  // blocked and later released therefore passes, and so does one without any occurrence.
  auto bloqueio = NovaConsulta(
      "SELECT O.SITUACAO FROM KOVRA_VEN.OCORRENCIA_TABELA_PRECO O JOIN KOVRA_VEN.TABELA_PRECO T"
      " ON T.SEQUENCIAL_TABELA_PRECO = O.SEQUENCIAL_TABELA_PRECO\n WHERE T.NUMERO_TABELA = :NUMERO"
      " ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC");
  bloqueio->ParamByName("NUMERO")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
  bloqueio->Open();
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("SITUACAO")->AsString() == "B")
    recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!");
  const bool descentralizada = ParametroItem("TABELA_PRECO_DESCENTRALIZADA") == 1;
  // The client's own tables take precedence, and the agent's count only if the client has none.
  // With the client linked to table 12 and the agent to 12 and 30, table 30 is refused; for a
  // client without links both would pass.
  auto tabela = NovaConsulta(
      QString("SELECT T.DESCRICAO, T.TIPO_PRECO, NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,"
              " NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA, T.SEQUENCIAL_TABELA_PRECO\n"
              "  FROM KOVRA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = :NUMERO%1\n"
              "   AND (EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE_TABELA_PRECO C WHERE C.CODIGO_CLIENTE = :CLIENTE"
              " AND C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)\n"
              "     OR (NOT EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE_TABELA_PRECO C WHERE C.CODIGO_CLIENTE = :CLIENTE)\n"
              "         AND EXISTS (SELECT 1 FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE R"
              " WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE AND R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)))\n"
              " ORDER BY T.SEQUENCIAL_TABELA_PRECO")
          .arg(descentralizada ? " AND T.CODIGO_EMPRESA = :EMPRESA" : ""));
  tabela->ParamByName("NUMERO")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
  tabela->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  tabela->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  if (descentralizada) tabela->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
  tabela->Open();
  if (tabela->IsEmpty()) recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
  // Shares the quantity settings between the general query and the one with the index. Type "P"
  // with variation 1 turns on the figure per product mix, "I" with variation 1 the figure per
  // item, and any other variation turns both off, so the two are never on together.
  const auto aplica = [&](TQuery *q) {
    const QString tipo = q->FieldByName("TIPO_QTDE_NEGOCIADA")->AsString();
    const int variacao = q->FieldByName("VARIACAO_UNIDADE_VENDIDA")->AsInteger();
    Lista->vExibirQtdeNegociadaMixProduto = tipo == "P" && variacao == 1;
    Lista->vQtdeNegociadaPorItem = tipo == "I" && variacao == 1;
    m->FieldByName("VARIACAO_UNIDADE_VENDIDA")->SetAsInteger(variacao);
    m->FieldByName("TIPO_QTDE_NEGOCIADA")->SetAsString(tipo);
    MostraColunasVariacao(variacao);
  };
  aplica(tabela.get());
  m->FieldByName("TIPO_PRECO")->SetValue(tabela->FieldByName("TIPO_PRECO")->Value());
  m->FieldByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tabela->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
  const bool paraguai = RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toString() == "5860";
  const QString empresa = QString::number(qint64(Lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  m->FieldByName("DESCRICAO_TABELA_PRECO")
      ->SetValue(RetornaCampo("KOVRA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                              descentralizada || paraguai ? "CODIGO_EMPRESA = " + empresa : QString(),
                              m->FieldByName("NUMERO_TABELA")->AsString()));
  // Here the table is read again for the company together with its index. The description becomes
  // table and index joined by " - ", and the second `aplica` overrides what the first one set;
  // without a row, the earlier values stand.
  if (paraguai) {
    auto indice = NovaConsulta(
        "SELECT I.DESCRICAO DESCRICAO_INDICE, I.CODIGO_INDICE, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,"
        " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, T.DESCRICAO\n"
        "  FROM KOVRA_VEN.TABELA_PRECO T JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
        " WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA");
    indice->ParamByName("NUMERO")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
    indice->ParamByName("EMPRESA")->SetAsFloat(empresa.toDouble());
    indice->Open();
    ValidaIndiceDolar();
    if (!indice->IsEmpty()) {
      m->FieldByName("DESCRICAO_TABELA_PRECO")
          ->SetAsString(indice->FieldByName("DESCRICAO")->AsString() + " - " +
                        indice->FieldByName("DESCRICAO_INDICE")->AsString());
      aplica(indice.get());
    }
  }
  TabelaPreco_OK = true;
  AtualizaQuantidadeNegociada();
  IniciaItensAutomatico();
}


void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(TComponent *) {
  // Shows the conditions that DBEdit6Exit would accept, since both build on the same two
  // fragments. The placeholders are replaced in the text by integers, a missing value becoming 0.
  TQuery *m = MainTable;
  // the lookup takes its statement whole: the order's own numbers, never typed text
  QString sql = QString("SELECT DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n") +
                SQLCondicoesPermitidas + SQLCondicaoDaTabela + "\n ORDER BY 1";
  sql.replace(":CLIENTE", QString::number(qint64(m->FieldByName("CODIGO_CLIENTE")->AsFloat())))
      .replace(":EMPRESA", QString::number(qint64(m->FieldByName("CODIGO_EMPRESA")->AsFloat())))
      .replace(":TABELA", QString::number(qint64(m->FieldByName("NUMERO_TABELA")->AsFloat())));
  Pesquisa(DBEdit6, sql, 2);
}

// Checks a typed payment condition against the client first and against the price table second, so
// the message tells the user which of the two refuses it. Description and internal code are
// written before the checks, and CondicaoPagamento_OK is raised only after them.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  if (m->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString().trimmed().isEmpty()) {
    if (Editando()) {
      m->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->Clear();
      m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
    }
    return;
  }
  double codigo = 0;
  const QString digitado = m->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString().trimmed();
  // The result is deliberately not needed: text that is no number leaves `codigo` at 0, and the
  // lookup then runs with 0.
  Numero(digitado, codigo);
  auto q = NovaConsulta("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO"
                        " WHERE CODIGO_CONDICAO_PAGAMENTO = :C");
  q->ParamByName("C")->SetAsFloat(codigo);
  q->Open();
  // A typed 0 that matches no condition is let through in silence, without raising the flag, so
  // the items still wait for a condition.
  if (q->IsEmpty() && digitado == "0") return;
  if (!Editando() || !VerificaRegistroAlterado(m)) return;
  m->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
  m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(q->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
  // Counts whether the condition is among the permitted ones, with or without the price table
  // fragment. :TABELA exists only when that fragment is added, and is bound only then.
  const auto confere = [&](const QString &filtro) {
    auto c = NovaConsulta(QString("SELECT COUNT(*) N") + SQLCondicoesPermitidas + filtro +
                          "   AND P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO");
    c->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
    c->ParamByName("EMPRESA")->SetAsFloat(m->FieldByName("CODIGO_EMPRESA")->AsFloat());
    if (!filtro.isEmpty()) c->ParamByName("TABELA")->SetAsFloat(m->FieldByName("NUMERO_TABELA")->AsFloat());
    c->ParamByName("CODIGO")->SetAsFloat(codigo);
    c->Open();
    return c->FieldByName("N")->AsInteger() > 0;
  };
  if (q->IsEmpty() || !confere({})) {
    MessageDlg("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError, {mbOK});
    Abort();
  }
  if (RetornaCampo("KOVRA_VEN.PARCELA_CONDICAO", "COUNT(*)", "CODIGO_CONDICAO_PAGAMENTO", {},
                   QString::number(qint64(codigo)))
          .toInt() == 0) {
    MessageDlg("Esta Condição de Pagamento não possui parcelas cadastradas !", mtWarning, {mbOK});
    Abort();
  }
  if (!confere(SQLCondicaoDaTabela)) {
    MessageDlg("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning, {mbOK});
    Abort();
  }
  CondicaoPagamento_OK = true;
  IniciaItensAutomatico();
  Visualiza_Descontos();
  AtualizaCreditoCliente();
}

// Offers the species allowed for the chosen condition, taken from the client's list or, when the
// client has none permitted, from the agent's. If BuscaEspecieCobrancaVenda answers true, no
// lookup is opened at all.
void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(TComponent *) {
  if (DBEdit11->CanFocus()) SetActiveControl(DBEdit11);
  if (BuscaEspecieCobrancaVenda()) return;
  TQuery *m = MainTable;
  const bool doCliente = especie_pagamento_cliente != 0;
  const QString ligacao = doCliente ? QString("KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE L WHERE L.CODIGO_CLIENTE = %1")
                                          .arg(qint64(m->FieldByName("CODIGO_CLIENTE")->AsFloat()))
                                    : QString("KOVRA_FIN.ESPECIE_COBRANCA_REPRES L WHERE L.CODIGO_REPRESENTANTE = %1")
                                          .arg(qint64(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat()));
  const QString sql =
      QString("SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\",\n"
              " DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', 'CT',"
              " 'Cartão de Crédito', E.TIPO) \"Tipo\"\n"
              "  FROM KOVRA_FIN.ESPECIE_COBRANCA E\n"
              " WHERE KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, %1) = 1\n"
              "   AND E.ID_ESPECIE_COBRANCA IN (SELECT L.ID_ESPECIE_COBRANCA FROM %2)\n ORDER BY 1")
          .arg(qint64(m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()))
          .arg(ligacao);
  // The lookup's statement is counted first, so that an empty choice gives an explanation naming
  // whose list failed instead of an empty window.
  auto existe = NovaConsulta("SELECT COUNT(*) N FROM (" + sql + ") X");
  existe->Open();
  if (existe->FieldByName("N")->AsInteger() == 0) {
    MessageDlg(doCliente ? "As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"
                         : "As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, "
                           "verifique!",
               mtWarning, {mbOK});
    Abort();
  }
  Pesquisa(DBEdit11, sql, 2);
}

// Checks a changed collection species twice: that the payment condition permits it, and that the
// client or the agent is allowed to use it. A blank code clears the three derived texts instead.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(TComponent *) {
  if (sair) return;
  TQuery *m = MainTable;
  if (m->FieldByName("ID_ESPECIE_COBRANCA")->AsString().trimmed().isEmpty()) {
    if (Editando())
      for (const char *c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
        m->FieldByName(c)->Clear();
    return;
  }
  double codigo = 0;
  if (!Editando() || !Numero(m->FieldByName("ID_ESPECIE_COBRANCA")->AsString(), codigo) || codigo == 0 ||
      !VerificaRegistroAlterado(m))
    return;
  const double condicao = m->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat();
  // Without a payment condition there is nothing to test the species against, so this part is
  // skipped, and description and type are not read either.
  if (condicao > 0) {
    auto q = NovaConsulta("SELECT DESCRICAO, TIPO, NVL(VALIDA_MINIMO_PARCELAS, 0) VALIDA, VALOR_MINIMO_PARCELA"
                          " FROM KOVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :C"
                          " AND KOVRA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, :P) = 1");
    q->ParamByName("C")->SetAsFloat(codigo);
    q->ParamByName("P")->SetAsFloat(condicao);
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!", mtWarning, {mbOK});
      m->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->Clear();
      m->FieldByName("DESCR_VALOR_MIN_PARCELA")->Clear();
      Abort();
    }
    m->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    m->FieldByName("TIPO_ESPECIE_COBRANCA")->SetValue(q->FieldByName("TIPO")->Value());
    // Species that enforce a minimum instalment show it with thousands separators and two
    // decimals, so 1234.5 appears as 1,234.50 under such a locale; the others show a fixed text,
    // even if an amount is stored.
    m->FieldByName("DESCR_VALOR_MIN_PARCELA")
        ->SetAsString(q->FieldByName("VALIDA")->AsInteger() == 1
                          ? FormatFloat(",0.00", q->FieldByName("VALOR_MINIMO_PARCELA")->AsFloat())
                          : QString("Não há"));
  }
  if (!BuscaEspecieCobrancaVenda()) {
    // The count left by AssumeTermosCliente selects the table and the code together; both must
    // follow the same choice, or a client's code would be compared with agent rows.
    const bool doCliente = especie_pagamento_cliente != 0;
    auto q = NovaConsulta(doCliente ? "SELECT COUNT(*) N FROM KOVRA_FIN.ESPECIE_COBRANCA_CLIENTE"
                                      " WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_CLIENTE = :D"
                                    : "SELECT COUNT(*) N FROM KOVRA_FIN.ESPECIE_COBRANCA_REPRES"
                                      " WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_REPRESENTANTE = :D");
    q->ParamByName("E")->SetAsFloat(codigo);
    q->ParamByName("D")->SetAsFloat(m->FieldByName(doCliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE")->AsFloat());
    q->Open();
    if (q->FieldByName("N")->AsInteger() == 0) {
      MessageDlg(doCliente ? "Essa Espécie Cobrança não é autorizada para este Cliente!"
                           : "Essa Espécie Cobrança não é deste Representante!",
                 mtWarning, {mbOK});
      Abort();
    }
  }
  EspeciePagamento_OK = true;
  // "CT" is the credit card type. The test reads the field written above, so it has to come after
  // the species query; a status already stored is kept, and only an empty one gets the starting
  // text.
  pnlSituacaoPagamento->SetVisible(m->FieldByName("TIPO_ESPECIE_COBRANCA")->AsString() == "CT");
  if (pnlSituacaoPagamento->Visible() && m->FieldByName("DESCRICAO_CARTAO_SITUACAO")->AsString().isEmpty())
    m->FieldByName("DESCRICAO_CARTAO_SITUACAO")->SetAsString("Aguardando geração do link.");
  Visualiza_Descontos();
  AjustaPainelSituacaoCliente();
  IniciaItensAutomatico();
  if (CheckBox1->CanFocus()) SetActiveControl(CheckBox1);
}

// Checks the remittance client and shows its name. An unknown one is cleared after the message,
// without Abort, so the user can leave the field; the registry situation is asked for again in
// either case, including when the field is empty.
void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(TComponent *) {
  if (sair || !Editando()) return;
  TQuery *m = MainTable;
  if (m->FieldByName("CODIGO_CLIENTE_REMESSA")->IsNull()) {
    Lista->ConsultaClienteNotaRemessaSituacaoSEFAZ();
    return;
  }
  // the remittance client is one of the order's agent's own clients
  auto q = NovaConsulta("SELECT C.CODIGO_CLIENTE, E.NOME FROM KOVRA_FIN.CLIENTE C\n"
                        "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                        "  JOIN KOVRA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                        " AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL\n"
                        " WHERE C.CODIGO_CLIENTE = :CLIENTE AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE");
  q->ParamByName("CLIENTE")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE_REMESSA")->AsFloat());
  q->ParamByName("REPRESENTANTE")->SetAsFloat(m->FieldByName("CODIGO_REPRESENTANTE")->AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Cliente não Encontrado", mtError, {mbOK});
    m->FieldByName("RAZAO_CLIENTE_REMESSA")->Clear();
    m->FieldByName("CODIGO_CLIENTE_REMESSA")->Clear();
  } else {
    m->FieldByName("RAZAO_CLIENTE_REMESSA")->SetValue(q->FieldByName("NOME")->Value());
  }
  Lista->ConsultaClienteNotaRemessaSituacaoSEFAZ();
}

// ---- the client at the registry ----------------------------------------------------------

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido) {
  // The general rule for company and client entity is asked first and can switch the check off
  // whatever the category says. A category of 0 means none chosen, and the general answer then
  // stands; a category with no setting of its own counts as switched on.
  if (!VerificaConsultaSefaz("PEDIDO", MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                             MainTable->FieldByName("ID_ENTIDADE_CLIENTE")->AsFloat()))
    return false;
  if (categoriaPedido == 0) return true;
  return RetornaCampo("KOVRA_VEN.CATEGORIA_PEDIDO", "NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1)",
                      "SEQUENCIAL_CATEGORIA_PEDIDO", {}, QString::number(qint64(categoriaPedido)))
             .toInt() == 1;
}

// Translates the situation letter into the caption. Letters other than H, B and F share the text
// for a failed query, and of these only "N" enables the button for releasing the order by hand.
void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoSefaz() {
  const QString situacao = MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString();
  txtSituacaoConsultaSefaz->SetCaption(situacao == "H"   ? "HABILITADO"
                                       : situacao == "B" ? "NÃO HABILITADO - VENDA BLOQUEADA!"
                                       : situacao == "F" ? "HABILITADO PELO USUÁRIO"
                                       : situacao.isEmpty() ? QString()
                                                            : "Não foi possível consultar...");
  btnHabilitaPedido->SetEnabled(situacao == "N");
}

// Releases an order whose client could not be checked at the registry. The steps narrow down: the
// situation must allow it, the user needs the permission, must confirm with a login and is then
// asked for a reason. Giving up at the login leaves the order untouched.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TComponent *) {
  const QString situacao = MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString();
  // The button is normally disabled in these situations, yet the letter is tested again because
  // the caption and the button are only as fresh as the last AtualizaSituacaoSefaz.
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
  // Only a confirmed reason changes the situation and leaves an occurrence with the client. The
  // saving below runs in both cases.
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
    // An open transaction is joined instead of starting another. The insert is not committed in
    // this method itself; Grava() follows directly after it.
    if (!db->InTransaction()) db->StartTransaction();
    ocorrencia->ExecSQL();
    btnHabilitaPedido->SetEnabled(false);
  }
  // The dialog is destroyed before saving, so its memo must have been read by now; the text was
  // already bound to the insert above.
  motivo.reset();
  Grava();
  // The dataset returns to edit mode after the saving, so the user can go on working on the
  // header.
  MainTable->Edit();
}
