// The order editor opened from the browser of the plant's orders: an existing order with
// its header and items, a new order typed and saved, the saves its rules refuse, closing
// and reopening.
#include "C_PesquisaGlobal5.h"
#include "DigitacaoPedidoFixture.h"
#include "FakeManagerEdoc.h"
#include "ServicosCobrancaFake.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_HistoricoTransacaoPagamento.h"
#include "U_KOVRA.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>

namespace {

class DigitacaoPedidoDetalhe : public DigitacaoPedido {
protected:
  // A value typed into a header edit and the edit left, as the clerk does it.
  static void Digita(TF_DigitacaoPedidoDetalhe &d, TDBEdit *edit, const QVariant &valor) {
    Application->Invoke(edit, [&] {
      d.MainTable->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    });
  }
  // A new order of client `cliente` by agent 2001, its terms filled by the client. A header
  // the client completes is saved by the client's exit, whose item screen opens by itself
  // (`item` false: the header stays incomplete or its save is refused, no screen opens);
  // the screen is left at once.
  void Cabecalho(TF_DigitacaoPedidoDetalhe &d, double cliente, bool item = true) {
    Digita(d, d.DBEdit1, 2001);
    if (item) DeixaItem();
    Digita(d, d.DBEdit4, cliente);
  }
  // The item screen that opens by itself next, left at once.
  void DeixaItem() {
    dialogs.OnModal("F_DigitacaoPedidoDetalheProduto", [](TForm &t) { Clica(static_cast<TF_DetailGrid5 &>(t).B_Sair); });
  }
};

TEST_F(DigitacaoPedidoDetalhe, OpensAnExistingOrderWithItsHeaderItemsAndLocks) {
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.Caption(), "Detalhe Pedido");
    EXPECT_EQ(d.DBEdit_Numero->Text(), "70005");
    EXPECT_EQ(d.DBEdit4->Text(), "1001");
    EXPECT_EQ(d.DBEdit5->Text(), "23001");
    EXPECT_EQ(d.txtSituacaoPedido->Caption(), "Em Expedição");
    // agent and client are fixed on an existing order; its terms are shown
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.DBEdit1->Enabled());
    EXPECT_EQ(d.DBEdit4->Color(), clMenu);
    EXPECT_EQ(Coluna(d.Q_Item_Pedido, "CODIGO_PRODUTO").size(), 2);
    EXPECT_EQ(d.Q_Peso->FieldByName("VALOR_TOTAL")->AsFloat(), 21.5 * 120 + 45 * 40);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    EXPECT_FALSE(d.alterarPedido());  // closed
    EXPECT_FALSE(d.permiteAlterarPedidoCliente());  // not derived
    // an agent who gives no discount and no agreement that grants one: no discounts tab
    EXPECT_FALSE(d.TabSheet1->TabVisible());
    for (TTabSheet *t : {d.Tab_Produto, d.Tab_LocalEntrega, d.TabFretes, d.tabComissao}) {
      d.PageControl1->SetActivePage(t);
      d.PageControl1Change(d.PageControl1);
      Grab(&d, "pedido-detalhe-" + t->Name());
    }
    d.PageControl1->SetActivePage(d.Tab_Produto);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The alerts of a new order look at the clerk's own orders: those of the agent whose entity is
// her employee row's, whoever typed them, not the ones she typed for other agents.
TEST_F(DigitacaoPedidoDetalhe, TheAlertsOfANewOrderLookAtTheOrdersOfTheClerksOwnAgent) {
  db.Exec("UPDATE kovra_ven.parametros SET emitir_alerta_pedido_pendente = 1, emitir_alert_pedido_dt_futura = 1,"
          " cancelar_aut_pedidos = 0 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_ven.pedido SET data_emissao = current_date, data_criacao = current_date WHERE codigo_empresa = 1");
  const QString dela = "(SELECT r.codigo_representante FROM kovra_fin.representante r JOIN kovra_rh.funcionario f"
                       " ON f.id_entidade = r.id_entidade WHERE f.username = 'FATURISTA')";
  const QString deOutro = "(SELECT min(codigo_representante) FROM kovra_fin.representante WHERE codigo_representante"
                          " <> " + dela + ")";
  // one order of the company typed yesterday, pending, delivered in three days
  const QString ontem = "UPDATE kovra_ven.pedido SET data_emissao = current_date - 1, data_criacao = current_date - 1,"
                        " data_entrega = current_date + 3, situacao = 'E', sequencial_romaneio = NULL,"
                        " usuario_digitacao = '%1', codigo_representante = %2 WHERE sequencial_pedido ="
                        " (SELECT min(sequencial_pedido) FROM kovra_ven.pedido WHERE codigo_empresa = 1)";
  TF_DigitacaoPedido &f = Pesquisada();
  struct TCaso {
    const char *digitou;
    QString agente;
    bool alerta;
  } casos[] = {{"FATURISTA", deOutro, false}, {"VENDEDOR", dela, true}};
  for (const TCaso &c : casos) {
    db.Exec(ontem.arg(c.digitou, c.agente));
    if (c.alerta) {
      dialogs.Answer(mrOk, "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar"
                           " as infromações.");
      dialogs.Answer(mrOk, "Atenção! Existem pedidos digitados em dias anteriores com data entrega futura");
    }
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &) {
      EXPECT_EQ(dialogs.Pending(), 0) << c.digitou;
      EXPECT_EQ(dialogs.Unexpected(), QStringList{}) << c.digitou;
      dialogs.Answer(mrNo, "Dados alterados");
    });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A condition of the client's situation kept for another company is refused by the save,
// even when the client's terms put it on the order.
TEST_F(DigitacaoPedidoDetalhe, TheSaveRefusesAConditionOfTheClientsSituationKeptForAnotherCompany) {
  db.Exec("UPDATE kovra_fin.condicao_situacao SET codigo_empresa = 2 WHERE sequencial_situacao_cliente = 71001"
          " AND sequencial_condicao_pagamento = 2");
  TF_DigitacaoPedido &f = Pesquisada();
  const QString antes = Committed("SELECT count(*) FROM kovra_ven.pedido");
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    // the save before the item screen is refused already, so no item screen opens
    Digita(d, d.DBEdit1, 2001);
    dialogs.Answer(mrOk, "Esta Condição de Pagamento não é autorizada para este Cliente!");
    Digita(d, d.DBEdit4, 71001);
    ASSERT_EQ(d.DBEdit6->Text(), "2");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    dialogs.Answer(mrOk, "Esta Condição de Pagamento não é autorizada para este Cliente!");
    Clica(d.B_Grava);
    EXPECT_TRUE(d.Visible());
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido"), antes);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, ANewOrderTakesTheClientsTermsAndIsSavedWithItsNumber) {
  TF_DigitacaoPedido &f = Pesquisada();
  const QString proximo = Committed("SELECT last_value + 1 FROM kovra_ven.sq_pedido");
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.MainTable->State(), dsInsert);
    EXPECT_FALSE(d.TabSheet1->TabVisible());
    Cabecalho(d, 71001);
    EXPECT_EQ(d.MainTable->FieldByName("NOME_CLIENTE")->AsString(), "EMPORIO PAULISTA LTDA");
    // one table, one condition, one species: filled and locked
    EXPECT_EQ(d.DBEdit5->Text(), "23001");
    EXPECT_EQ(d.DBEdit6->Text(), "2");
    EXPECT_EQ(d.DBEdit11->Text(), "26001");
    EXPECT_EQ(d.DBEdit5->Color(), clMenu);
    EXPECT_EQ(d.DBEdit3->Text(), "1");  // the agent's default category
    Grab(&d, "pedido-detalhe-novo");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT numero_pedido || '|' || codigo_cliente || '|' || sequencial_tabela_preco || '|' ||"
                      " sequencial_condicao_pagamento || '|' || id_especie_cobranca || '|' || pedido_cliente || '|' ||"
                      " sequencial_regiao_venda || '|' || sequencial_setor_venda || '|' || situacao || '|' || fechado"
                      " || '|' || tipo_frete || '|' || usuario_digitacao FROM kovra_ven.pedido WHERE codigo_cliente ="
                      " 71001"),
            proximo + "|71001|23001|2|26001|S/N|70002|70001|A|0|C|FATURISTA");
  // the browser shows it, and a change of it is saved in place
  EXPECT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", proximo.toInt()));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_FALSE(d.DBEdit4->Enabled());
    Application->Invoke(&d, [&] {
      d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-77");
      d.Lista->Q_Observacoes->FieldByName("OBSERVACAO_PEDIDO")->SetAsString("Entregar pela manhã");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Committed("SELECT pedido_cliente || '|' || observacao_pedido FROM kovra_ven.pedido WHERE numero_pedido = " +
                      proximo),
            "OC-77|Entregar pela manhã");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// A new header the client leaves incomplete opens no item screen and stores nothing: the
// focus goes to the control that stands for the first step missing (a section still to
// choose: the client edit); an inactive client is refused before anything opens.
TEST_F(DigitacaoPedidoDetalhe, AnIncompleteHeaderOpensNoItemAndFocusesWhatIsMissing) {
  struct Caso {
    const char *prepara, *mensagem;
    TDBEdit *TF_DigitacaoPedidoDetalhe::*foco;
  };
  const Caso casos[] = {
      {"INSERT INTO kovra_ven.secao_comercial VALUES (71901, 'BALCAO');"
       " INSERT INTO kovra_ven.secao_comercial_cliente VALUES (71901, 71001, 23001)",
       nullptr, &TF_DigitacaoPedidoDetalhe::DBEdit4},
      {"UPDATE kovra_ven.entidade SET ativa = 0 WHERE id_entidade = 71001", "encontra-se inativado", nullptr},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.prepara);
    db.Exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      if (c.mensagem) dialogs.Answer(mrOk, c.mensagem);
      Cabecalho(d, 71001, false);
      EXPECT_EQ(d.MainTable->State(), dsInsert);
      if (c.foco) EXPECT_EQ(d.ActiveControl(), d.*c.foco);
      dialogs.Answer(mrNo, "Dados alterados");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    db.Exec("DELETE FROM kovra_ven.secao_comercial_cliente; UPDATE kovra_ven.entidade SET ativa = 1"
            " WHERE id_entidade = 71001");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// What the client's exit makes of the agent, the region filter "R" and the addresses. A
// client typed without agent brings his region, must have an agent there, and leaves the
// agent to type (nothing else is taken over); under "R" he must be the agent's in one of the
// agent's regions, the lookup offering only those (an agent without region: key list 2
// holds 0 and nobody passes), else the client edit is emptied; an address that is missing
// stops the exit with its message, also while the header is still incomplete.
struct TSaidaCliente {
  const char *nome, *prepara;
  bool porRegiao, comAgente;
  const char *mensagem;  // null: none
  const char *cliente;   // CODIGO_CLIENTE after the exit ("": emptied)
  bool item;             // the header is saved and the first item opens
  const char *regioes;   // key list 2 after the lookup (null: no lookup; "": not read)
  bool ofereceCliente;   // the lookup offers the client
  const char *agente = nullptr;  // the agent's exit refuses him with this warning (null: none)
};
const char *const SemRegiaoDoAgente = "DELETE FROM kovra_fin.regiao_representante WHERE codigo_representante = 26001";
const char *const RegiaoMensagem =
    "Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!";
const TSaidaCliente SaidasCliente[] = {
    {"SemAgente", "", false, false, nullptr, "71001", false, "", true},
    // the lookup shows closed links too; no agent of the client serves his region
    {"SemAgenteNaRegiao",
     "UPDATE kovra_fin.cliente_representante SET data_exclusao = oracle.sysdate() WHERE codigo_cliente = 71001", false,
     false, "Não existe Representante relacionado com este cliente!", "71001", false, "", true},
    {"NaRegiaoDoAgente", "", true, true, nullptr, "71001", true, "70001,70002", true},
    // outside the filter a client who is not the agent's stays in the edit
    {"NaoEDoAgente",
     "UPDATE kovra_fin.cliente_representante SET data_exclusao = oracle.sysdate() WHERE codigo_cliente = 71001"
     " AND codigo_representante = 26001",
     false, true, "Este Cliente não é deste Representante!", "", false, nullptr, false},
    // an agent serving no region the user sells in is refused at his own exit already
    {"AgenteSemRegiao", SemRegiaoDoAgente, true, true, RegiaoMensagem, "", false, nullptr, false,
     "Este representante não está relacionado com pelo menos uma região de venda"},
    {"ForaDasRegioesDoAgente",
     "DELETE FROM kovra_fin.regiao_representante WHERE codigo_representante = 26001 AND sequencial_regiao_venda = 70002",
     true, true, RegiaoMensagem, "", false, "70001", false},
    // a section still to choose: the save is not reached, the exit itself refuses
    {"SemCepDoCliente",
     "UPDATE kovra_fin.cliente SET cep = NULL WHERE codigo_cliente = 71001;"
     " INSERT INTO kovra_ven.secao_comercial VALUES (71901, 'BALCAO');"
     " INSERT INTO kovra_ven.secao_comercial_cliente VALUES (71901, 71001, 23001)",
     false, true, "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!", "71001",
     false, nullptr, false},
    {"SemCodigoIbge",
     "UPDATE kovra_fin.cidade SET codigo_municipio_ibge = NULL WHERE id_cidade ="
     " (SELECT codigo_cidade FROM kovra_fin.cep WHERE cep = '01310-100')",
     false, true, "Código do município no IBGE não informado!", "71001", false, nullptr, false},
};

class DigitacaoPedidoSaidaCliente : public DigitacaoPedidoDetalhe, public testing::WithParamInterface<TSaidaCliente> {};

TEST_P(DigitacaoPedidoSaidaCliente, FollowsTheAgentTheRegionAndTheAddresses) {
  const TSaidaCliente &c = GetParam();
  db.Exec(QString("UPDATE kovra_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = 1")
              .arg(c.porRegiao ? "R" : "N"));
  if (*c.prepara) db.Exec(c.prepara);
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    // the clerk's own agent comes first: it is replaced or emptied
    if (c.agente) dialogs.Answer(mrOk, c.agente);
    Digita(d, d.DBEdit1, c.comAgente ? QVariant(2001) : QVariant());
    if (c.regioes) {
      dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
        EXPECT_EQ(Coluna(p.Query, "Código").contains("71001"), c.ofereceCliente);
        p.B_Cancela->Click();
      });
      Clica(d.B_Cliente);
      if (*c.regioes) {
        auto lista = NovaConsulta("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM kovra.clausula_in"
                                  " WHERE chave = 2");
        lista->Open();
        EXPECT_EQ(lista->Fields(0)->AsString(), c.regioes);
      }
    }
    if (c.mensagem) dialogs.Answer(mrOk, c.mensagem);
    // the client's exit, refused, runs the agent's exit again
    if (c.agente) dialogs.Answer(mrOk, c.agente);
    if (c.item) DeixaItem();
    Digita(d, d.DBEdit4, 71001);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_CLIENTE")->AsString(), *c.cliente ? c.cliente : "");
    // only the region's refusal empties the client edit
    EXPECT_EQ(d.DBEdit4->Text().isEmpty(), c.mensagem == RegiaoMensagem);
    if (!c.comAgente) {
      // the region is the client's; agent and terms stay to type
      EXPECT_EQ(d.MainTable->FieldByName("NOME_CLIENTE")->AsString(), "EMPORIO PAULISTA LTDA");
      EXPECT_EQ(d.MainTable->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsString(), "70002");
      EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull());
      EXPECT_EQ(d.DBEdit5->Text(), "");
    }
    EXPECT_EQ(d.MainTable->State(), c.item ? dsEdit : dsInsert);
    if (!c.item) dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), c.item ? "1" : "0");
}
INSTANTIATE_TEST_SUITE_P(Casos, DigitacaoPedidoSaidaCliente, testing::ValuesIn(SaidasCliente),
                         [](const testing::TestParamInfo<TSaidaCliente> &i) { return std::string(i.param.nome); });

// The agent's categories without a default leave the category to the clerk: choosing it on
// a header otherwise complete saves the order and opens its first item, once.
TEST_F(DigitacaoPedidoDetalhe, ACategoryChosenOnACompleteNewHeaderOpensTheFirstItemOnce) {
  db.Exec("UPDATE kovra_ven.categoria_pedido_representante SET \"default\" = 0 WHERE codigo_representante = 26001");
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Cabecalho(d, 71001, false);
    EXPECT_EQ(d.DBEdit3->Text(), "");
    EXPECT_EQ(d.MainTable->State(), dsInsert);
    dialogs.OnModal("F_DigitacaoPedidoDetalheProduto", [&](TForm &t) {
      EXPECT_EQ(Committed("SELECT sequencial_categoria_pedido FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), "2");
      Clica(static_cast<TF_DetailGrid5 &>(t).B_Sair);
    });
    Digita(d, d.DBEdit3, 2);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    // the order is stored: leaving the category again opens nothing more
    Digita(d, d.DBEdit3, 2);
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("SELECT count(*) || '|' || max(sequencial_categoria_pedido) FROM kovra_ven.pedido"
                      " WHERE codigo_cliente = 71001"),
            "1|2");
}

TEST_F(DigitacaoPedidoDetalhe, RefusedSavesShowTheirMessageOnceAndStoreNothing) {
  struct Caso {
    double cliente;
    const char *prepara, *mensagem;
    // the client completes the header, so its exit saves it to open the first item, refused
    bool naSaidaDoCliente;
  };
  const Caso casos[] = {
      {71002, nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!", true},
      {71003, nullptr, "Cidade não informada para o CEP da entidade do cliente!", true},
      {71001, "UPDATE kovra_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 1",
       "É necessário informar a data de entrega!", false},
      {71001, "INSERT INTO kovra_ven.ocorrencia_tabela_preco VALUES (71001, 23001, trunc(oracle.sysdate()) - 1, 'B')",
       "Não é possível realizar esta operação com uma Tabela Bloqueada!", true},
      {71001, "UPDATE kovra_ven.parametros SET filtro_categoria_pedido = 7 WHERE codigo_empresa = 1",
       "FILTRO_CATEGORIA_PEDIDO", true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    if (c.prepara) db.Exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      if (c.naSaidaDoCliente) dialogs.Answer(mrOk, c.mensagem);
      Cabecalho(d, c.cliente, false);
      EXPECT_EQ(dialogs.Pending(), 0);
      dialogs.Answer(mrNo, "Fechar o pedido?");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_TRUE(d.Visible());
      EXPECT_EQ(d.MainTable->State(), dsInsert);
      dialogs.Answer(mrNo, "Dados alterados");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed(QString("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = %1").arg(c.cliente)), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    db.Exec("UPDATE kovra_ven.parametros SET layout_exportacao_dados = 1, filtro_categoria_pedido = 0"
            " WHERE codigo_empresa = 1");
    db.Exec("DELETE FROM kovra_ven.ocorrencia_tabela_preco");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, ASequenceNameThatIsNoPlainNameIsRefusedBeforeAnyStatement) {
  for (const char *nome : {"kovra_ven.sq_pedido; DELETE FROM kovra_ven.pedido", "nextval('x')", "a.b.c"}) {
    SCOPED_TRACE(nome);
    try {
      RetornaProximoSequencial(nome);
      ADD_FAILURE() << "accepted";
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().endsWith("não existe!"));
    }
  }
  EXPECT_GT(RetornaProximoSequencial(" Kovra_Ven.SQ_Pedido "), 0);
  EXPECT_NE(Committed("SELECT count(*) FROM kovra_ven.pedido"), "0");
}

// Client 1003 of the demo with what the save needs of it (an address and its agent).
void AceitaCliente1003(TestDatabase &db) {
  db.Exec("UPDATE kovra_ven.entidade SET cep = '01310-100', ativa = 1 WHERE id_entidade = 3");
  db.Exec("UPDATE kovra_fin.cliente SET cep = '01310-100' WHERE codigo_cliente = 1003");
  db.Exec("INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1003, 26001)");
}

TEST_F(DigitacaoPedidoDetalhe, LimitsPerOrderAndPerDayFollowTheClientTheHeadOfficeAndTheCard) {
  // 1004's head office is 1003, whose 5000 is the network's limit. Of the day's orders of the
  // network only 70006 is left: it and this order 70004 are worth 1000,00 each.
  db.Exec("UPDATE kovra_fin.cliente SET limite_pedido = 5000 WHERE codigo_cliente = 1003");
  db.Exec("UPDATE kovra_ven.pedido SET data_emissao = data_emissao - 1 WHERE codigo_cliente IN (1003, 1004)"
          " AND sequencial_pedido NOT IN (70004, 70006)");
  for (int pedido : {70004, 70006}) {
    db.Exec(QString("DELETE FROM kovra_ven.item_pedido WHERE sequencial_pedido = %1 AND sequencial_item_pedido >"
                    " (SELECT min(sequencial_item_pedido) FROM kovra_ven.item_pedido WHERE sequencial_pedido = %1)")
                .arg(pedido));
    db.Exec(QString("UPDATE kovra_ven.item_pedido SET quantidade = 1, valor_unitario = 1000, tipo_unidade_medida = 'P',"
                    " expedido = 0 WHERE sequencial_pedido = %1").arg(pedido));
  }
  const char *proprio = "UPDATE kovra_fin.cliente SET limite_pedido = %1 WHERE codigo_cliente = 1004";
  struct Caso {
    QString prepara;
    double pendente;
    bool pedidoExcede, diaExcede;
  } casos[] = {
      // the head office's 5000 when the client's own limit is 0, none with -1
      {QString(proprio).arg(0), 3000, false, false},
      {QString(proprio).arg(0), 4001, true, true},
      {QString(proprio).arg(-1), 9000, false, false},
      // the client's own 1000 for the order; the day: 1000 + 1000 + 1 over 2000
      {QString(proprio).arg(1000), 0, false, true},
      {QString(proprio).arg(2000), 0, false, false},
      {QString(proprio).arg(2000), 1, false, true},
      // a card order passes the order's limit, not the day's
      {QString(proprio).arg(0) + "; UPDATE kovra_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 26001",
       4001, false, true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.prepara.toStdString());
    db.Exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
    Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      EXPECT_EQ(d.UltrapassouLimitePedido(c.pendente), c.pedidoExcede);
      EXPECT_EQ(d.UltrapassouLimiteDia(c.pendente), c.diaExcede);
    });
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
    db.Exec("UPDATE kovra_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 26001");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, TheCreditGroupShowsTheNetworkAndASaveOverALimitIsRefused) {
  AceitaCliente1003(db);
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    // a branch: the network's per-order limit, its figures read from the finance package
    EXPECT_EQ(d.lblColunaCredito->Caption(), "Rede");
    EXPECT_EQ(d.lblValorCredito[0]->Caption(), "20.000,00");
    EXPECT_EQ(d.lblValorCredito[4]->Caption(), "10.000,00");
    Grab(&d, "pedido-detalhe-credito-rede");
  });
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  // 70002 of 1003 (1198,00): its own limit per order, then the credit limit when the category changes
  struct Caso {
    const char *prepara, *mensagem;
    bool mudaCategoria;
  } casos[] = {
      {"UPDATE kovra_fin.cliente SET limite_pedido = 1000 WHERE codigo_cliente = 1003",
       "Valor do Pedido Ultrapassou o limite por pedido do Cliente !", false},
      {"UPDATE kovra_fin.cliente SET limite_pedido = 0, limite_credito = 0 WHERE codigo_cliente = 1003;"
       " UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1;"
       " INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
       " sequencial_categoria_pedido, destino) SELECT 71001, p.id_grupo_icms, '000', '5101', 2, 'SE'"
       " FROM kovra_ven.produto p WHERE p.codigo_produto = '2001'",
       "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", true},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    db.Exec(c.prepara);
    TF_DigitacaoPedido &g = Pesquisada();
    ASSERT_TRUE(g.MainTable->Locate("NUMERO_PEDIDO", 70002));
    Editor(g, g.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      EXPECT_EQ(d.lblColunaCredito->Caption(), "Cliente");
      Application->Invoke(&d, [&] {
        d.MainTable->Edit();
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-9");
        if (c.mudaCategoria) d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2);
      });
      dialogs.Answer(mrNo, "Fechar o pedido?");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      dialogs.Answer(mrNo, "Dados alterados");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE pedido_cliente = 'OC-9'"), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, TheMaximumPriceTakesTheReleasedPriceAndTheApproval) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET necessita_aprovacao = 0");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    d.ValidaPrecoMaximo(11.0, 0, 12.0, 10.0);  // under the released price
    d.ValidaPrecoMaximo(10.0, 0, 0, 10.0);
    d.ValidaPrecoMaximo(12.5, 0, 0, 10.0, 7);  // a FIFO campaign
    dialogs.Answer(mrOk, "O valor máximo permitido é de R$ 12,0000");
    EXPECT_THROW(d.ValidaPrecoMaximo(12.5, 0, 12.0, 10.0), EAbort);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::ArredondaDecimais(2, 0.125), 0.12);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::TruncaDecimais(2, 0.129), 0.12);
  });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedidoDetalhe, ClosingValidatesTheOrderAndReopeningNeedsTheRight) {
  AceitaCliente1003(db);
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));  // open, one item
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_TRUE(d.alterarPedido());
    Clica(d.B_FecharPedido);
    // the label follows the stored order, not the row the browser read
    EXPECT_EQ(d.txtSituacaoPedido->Caption(), "Pendente");
    EXPECT_EQ(d.txtSituacaoPedido->Color(), TColor(RGB(30, 144, 255)));
  });
  // a stock order (nothing of it made to order) at a plant that produces to order goes to expedition
  EXPECT_EQ(Committed("SELECT fechado || situacao_producao FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "1ES");
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    dialogs.Answer(mrOk, "Usuário sem permissão para Reabrir pedido");
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    db.Exec("UPDATE kovra_rh.funcionario SET permite_reabrir_pedido = 1 WHERE username = 'FATURISTA'");
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    EXPECT_EQ(d.txtSituacaoPedido->Caption(), "Incompleto");
    EXPECT_EQ(d.txtSituacaoPedido->Color(), clRed);
    EXPECT_TRUE(d.B_Grava->Enabled());
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_EQ(Committed("SELECT fechado || '|' || revalidar_pedido FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "0|1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// At the plant that produces to order, an order with an item made to order goes to planning
// and a stock order to expedition. Under a mix table the predicted quantity must be reached,
// and closing sets it to the items' total and locks "&Calcular".
TEST_F(DigitacaoPedidoDetalhe, ClosingPlansWhatIsMadeToOrderAndHoldsThePredictedMix) {
  AceitaCliente1003(db);
  struct Caso {
    bool encomenda, mix;
    double acimaDoTotal;  // predicted quantity typed, relative to the items' total
    const char *recusa, *fechado;
  };
  for (const Caso c : {Caso{true, false, 0, nullptr, "1PL"}, Caso{false, true, 1, "não atingiu a quantidade Prevista", "0ES"},
                       Caso{false, true, -1, nullptr, "1ES"}}) {
    SCOPED_TRACE(c.fechado);
    db.Exec(QString("UPDATE kovra_ven.item_pedido SET produto_encomenda = %1 WHERE sequencial_pedido = 70002")
                .arg(c.encomenda ? 1 : 0));
    db.Exec(QString("UPDATE kovra_ven.tabela_preco SET tipo_qtde_negociada = 'P', variacao_unidade_vendida = %1"
                    " WHERE sequencial_tabela_preco = 23001")
                .arg(c.mix ? 1 : 0));
    db.Exec("UPDATE kovra_ven.pedido SET fechado = 0, situacao_producao = 'ES', quantidade_prevista = NULL"
            " WHERE sequencial_pedido = 70002");
    TF_DigitacaoPedido &f = Pesquisada();
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
    double total = 0;
    Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      total = d.Q_Item_Pedido->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
      if (c.mix) Digita(d, d.edtQuantidadePrevista, total + c.acimaDoTotal);
      if (c.recusa) dialogs.Answer(mrOk, c.recusa);
      Clica(d.B_FecharPedido);
      EXPECT_EQ(d.B_FecharPedido->Caption(), c.recusa ? "&Fechar" : "&Reabrir");
      if (c.mix && !c.recusa) EXPECT_FALSE(d.btnCalcular->Enabled());
    });
    EXPECT_EQ(Committed("SELECT fechado || situacao_producao FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
              c.fechado);
    if (c.mix && !c.recusa)
      EXPECT_EQ(Committed("SELECT quantidade_prevista FROM kovra_ven.pedido WHERE sequencial_pedido = 70002").toDouble(),
                std::nearbyint(total));
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Under a mix table the predicted quantity left is measured against the items the screen shows
// now, also those added since the order list was read: a prediction below them leaves nothing
// to reach, and "&Calcular" asks nothing.
TEST_F(DigitacaoPedidoDetalhe, ThePredictedMixIsMeasuredAgainstTheItemsShownNow) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra_ven.tabela_preco SET tipo_qtde_negociada = 'P', variacao_unidade_vendida = 1"
          " WHERE sequencial_tabela_preco = 23001");
  db.Exec("UPDATE kovra_ven.pedido SET fechado = 0, quantidade_prevista = NULL WHERE sequencial_pedido = 70002");
  Pedido(70002, [&](TF_DigitacaoPedidoDetalhe &d) {
    const double antes = d.Q_Item_Pedido->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
    // a second item, as the item screen leaves it: written, and the items read again
    db.Exec("INSERT INTO kovra_ven.item_pedido SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i)"
            " || '{\"sequencial_item_pedido\": 70098, \"quantidade\": 200}'::jsonb)).* FROM kovra_ven.item_pedido i"
            " WHERE sequencial_item_pedido = 70002");
    Application->Invoke(&d, [&] { d.AbreItens(); });
    const double total = d.Q_Item_Pedido->FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat();
    ASSERT_GT(total, antes + 1);
    struct Caso {
      double prevista, restante;
    } casos[] = {{total - 1, 0}, {total + 3, 3}, {total, 0}};
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.prevista);
      Digita(d, d.edtQuantidadePrevista, c.prevista);
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("RESTANTE_MIX_PRODUTO")->AsFloat(), c.restante);
    }
    ASSERT_TRUE(d.btnCalcular->Enabled());
    Clica(d.btnCalcular);
    EXPECT_EQ(dialogs.Pending(), 0);
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Saves of a new order of 71001 or of a demo order refused by the rules on regions, the
// customer of the agent, the category of a shipped order, the ICMS groups, the grouping of
// platform orders and the export port.
TEST_F(DigitacaoPedidoDetalhe, TheRulesOnRegionsCategoriesGroupsAndPortsRefuseWithTheirMessage) {
  struct Caso {
    int pedido;  // 0: a new order of 71001
    QString prepara;
    std::function<void(TQuery *)> muda;
    const char *mensagem;
  };
  const auto categoria2 = [](TQuery *m) { m->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(2); };
  const auto nada = [](TQuery *) {};
  const Caso casos[] = {
      // the ICMS rules that hold for every destination or category gone, none taxes category 2
      {70002,
       "DELETE FROM kovra_ven.item_grupo_icms WHERE destino IS NULL OR sequencial_categoria_pedido IS NULL",
       categoria2, "para o destino RJ e a categoria 2"},
      {0, "INSERT INTO kovra_fin.regiao_especie_cobranca VALUES (70002, 78)", nada,
       "Espécie de Cobrança não permitida para esta Região de Venda! "},
      // an order typed before (a client typed now is refused at his exit already)
      {70002, "DELETE FROM kovra_fin.regiao_representante WHERE codigo_representante = 26001", nada,
       "Este agente não é permitido para a região do cliente!"},
      {0, "UPDATE kovra_rh.funcionario SET visualizar_pedidos = 0 WHERE username = 'FATURISTA';"
          " DELETE FROM kovra_fin.regiao_usuario WHERE usuario = 'FATURISTA' AND sequencial_regiao_venda = 70002",
       // the agent typed is refused at his exit already, for the regions the user sells in
       nada, "Este representante não está relacionado com pelo a região de venda"},
      {0, "UPDATE kovra_ven.categoria_pedido SET retorno_benef_terceiro = 1 WHERE sequencial_categoria_pedido = 1", nada,
       "Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro 71001 - EMPORIO PAULISTA LTDA"},
      {70002, "UPDATE kovra_ven.pedido SET pedido_plataforma = 1 WHERE sequencial_pedido = 70002;"
              " UPDATE kovra.config_kovra SET utiliza_pedido_plataforma = '1';"
              " INSERT INTO kovra_ven.distribuicao_pedido VALUES (71001, NULL);"
              " INSERT INTO kovra_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, sequencial_pedido,"
              " id_distribuicao_pedido) VALUES (71001, 70002, 71001)",
       nada, "O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"},
      {70002, "UPDATE kovra_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1003;"
              " UPDATE kovra_ven.categoria_pedido SET venda_exportacao_indireta = 1",
       [](TQuery *m) { m->FieldByName("SEQUENCIAL_PORTO")->SetAsFloat(999); },
       "O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido!"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    TestDatabase proprio;
    PGconn *velho = std::exchange(host, ConectaComoHost(proprio));
    Database1()->SetHandle(host);
    PQfinish(velho);  // only once the database has let it go
    const auto exec = [&](const QString &sql) { proprio.Exec(sql); };
    AceitaCliente1003(proprio);
    if (!c.prepara.isEmpty()) exec(c.prepara);
    TF_DigitacaoPedido &f = Pesquisada();
    if (c.pedido) ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", c.pedido));
    Editor(f, c.pedido ? f.B_Altera : f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      if (!c.pedido) {
        // the client completes the header: its exit saves it for the first item, refused
        dialogs.Answer(mrOk, c.mensagem);
        Cabecalho(d, 71001, false);
        EXPECT_EQ(dialogs.Pending(), 0);
      }
      Application->Invoke(&d, [&] {
        if (d.MainTable->State() == dsBrowse) d.MainTable->Edit();
        d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-R");
        c.muda(d.MainTable);
      });
      // a closed order is not offered to be closed
      if (d.MainTable->FieldByName("FECHADO")->AsInteger() != 1) dialogs.Answer(mrNo, "Fechar o pedido?");
      dialogs.Answer(mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_TRUE(d.Visible());
      // a closed or invoiced order's screen closes without the question
      if (d.exibeMensagem) dialogs.Answer(mrNo, "Dados alterados");
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(proprio.Scalar("SELECT count(*) FROM kovra_ven.pedido WHERE pedido_cliente = 'OC-R'"), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A new order saved with a delivery place of the client's and under his commercial
// agreement; the delivery, freight and export panels as the clerk works them.
TEST_F(DigitacaoPedidoDetalhe, ANewOrderKeepsItsDeliveryPlaceFreightAndAgreement) {
  db.Exec("INSERT INTO kovra_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, desconto_financeiro,"
          " desconto_financeiro_acrescido, desconto_instrucao) VALUES (71001, 71001, 2.5, 1, 4)");
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_frete_pedido = 1, versao_xml_nfe = '4.00' WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_rh.funcionario SET visualiza_frete_pedido = 1 WHERE username = 'FATURISTA'");
  db.Exec("UPDATE kovra_fin.cliente SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1 WHERE codigo_cliente = 71001");
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Cabecalho(d, 71001);
    Application->Invoke(&d, [&] {
      d.AbreLocalEntrega();
      d.buscaModalidadeFretePadrao();
    });
    // the main address first; "Outro" frees the place's combo
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    EXPECT_FALSE(d.DBLookupComboBox2->Enabled());
    EXPECT_EQ(d.Q_LocalEntrega->FieldByName("UF_CLIENTE")->AsString(), "UF: SP");
    Application->Invoke(&d, [&] { d.check_outro->SetChecked(true); d.check_outroClick(d.check_outro); });
    EXPECT_TRUE(d.DBLookupComboBox2->Enabled());
    EXPECT_FALSE(d.check_enderecoprincipal->Checked());
    Application->Invoke(&d, [&] {
      d.DBLookupComboBox2->Choose(0);
      d.DBLookupComboBox2Exit(d.DBLookupComboBox2);
    });
    EXPECT_EQ(d.lb_bairro_local_entrega->Caption(), "Bairro: MOOCA");
    EXPECT_EQ(d.lb_uf_local_entrega->Caption(), "UF: SP");
    // the client's own modality 0 with his charge; modality 1 frees the client of it
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger(), 0);
    EXPECT_EQ(d.MainTable->FieldByName("COBRAR_FRETE_VENDA")->AsInteger(), 1);
    EXPECT_TRUE(d.chkCobrarFrete->Visible());
    Application->Invoke(&d, [&] {
      d.MainTable->FieldByName("VALOR_FRETE")->SetAsFloat(150);
      d.MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(1);
      d.dblkModalidadeFreteCloseUp(d.dblkModalidadeFrete);
    });
    EXPECT_FALSE(d.chkCobrarFrete->Enabled());
    EXPECT_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 0);
    EXPECT_TRUE(d.DBEdit_ValorFrete->ReadOnly());
    d.PageControl1->SetActivePage(d.Tab_LocalEntrega);
    Grab(&d, "pedido-detalhe-entrega-local");
    d.PageControl1->SetActivePage(d.TabFretes);
    Grab(&d, "pedido-detalhe-fretes");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT sequencial_local_entrega || '|' || codigo_modalidade_frete || '|' || tipo_frete || '|' ||"
                      " cobrar_frete_venda || '|' || condicao_desconto_valor || '|' || condicao_desconto_acrescer"
                      " FROM kovra_ven.pedido WHERE codigo_cliente = 71001"),
            "71001|1|F|0|2.5000|1");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// An order delivered again shows its history; NF-e version 3 offers no modality 3 or 4;
// the port's name follows its code.
TEST_F(DigitacaoPedidoDetalhe, TheRedeliveryHistoryModalitiesAndPortOfAnExistingOrder) {
  db.Exec("UPDATE kovra_ven.parametros SET versao_xml_nfe = '3.10' WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1001");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70003));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.tabHistoricoReentrega->TabVisible());
    EXPECT_EQ(Coluna(d.Q_HistoricoReentrega, "MOTIVO"), QStringList{"71001 - CLIENTE AUSENTE NA ENTREGA"});
    const QStringList modalidades = Coluna(d.Q_ModalidadePadrao, "CODIGO_MODALIDADE_FRETE");
    EXPECT_FALSE(modalidades.contains("3"));
    EXPECT_FALSE(modalidades.contains("4"));
    EXPECT_TRUE(d.check_enderecoprincipal->Checked());
    d.PageControl1->SetActivePage(d.Tab_LocalEntrega);
    d.pgEntrega->SetActivePage(d.tabHistoricoReentrega);
    Grab(&d, "pedido-detalhe-reentrega");
    EXPECT_TRUE(d.Tab_Exp->TabVisible());
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("SEQUENCIAL_PORTO")->SetAsFloat(71001);
      d.DBEdit14Exit(d.DBEdit14);
    });
    EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_PORTO")->AsString(), "PORTO DE SANTOS");
    d.PageControl1->SetActivePage(d.Tab_Exp);
    Grab(&d, "pedido-detalhe-exportacao");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The demo login "vendedor" is agent 71010: his new order is his, with his category.
TEST_F(DigitacaoPedidoDetalhe, AnAgentsNewOrderIsHisOwn) {
  PGconn *velho = std::exchange(host, ConectaComoHost(db, "vendedor"));
  Database1()->SetHandle(host);
  PQfinish(velho);  // only once the database has let it go
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.vRepresentanteDigitando);
    EXPECT_EQ(d.vTipoRepresentante, "V");
    EXPECT_EQ(d.DBEdit1->Text(), "71010");
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsInteger(), 71010);
    EXPECT_EQ(d.MainTable->FieldByName("FORMA_PEDIDO")->AsString(), "N");
    // a seller may not hand his order to another agent where the teams decide it
    d.vFiltro_digitacao_pedido = "E";
    EXPECT_FALSE(d.AgentePodeMudar() && d.vTipoRepresentante == "V");
    // the company sells by region: its agent serves the client's region
    d.vFiltro_digitacao_pedido = "R";
    DeixaItem();
    Digita(d, d.DBEdit4, 71001);
    EXPECT_EQ(d.DBEdit5->Text(), "23001");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT codigo_representante || '|' || usuario_digitacao FROM kovra_ven.pedido"
                      " WHERE codigo_cliente = 71001"),
            "71010|VENDEDOR");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// Below the species' minimum an order is not saved, unless its client has species of his
// own; leaving it there keeps the clerk typing, or empties the order of its items.
TEST_F(DigitacaoPedidoDetalhe, AnOrderBelowItsSpeciesMinimumIsNotSaved) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra_fin.especie_cobranca_repres SET pedido_minimo = 5000 WHERE codigo_representante = 26001");
  db.Exec("INSERT INTO kovra_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca) VALUES (1003, 26001)");
  const auto edita = [&](TF_DigitacaoPedidoDetalhe &d, const QString &pedidoCliente) {
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString(pedidoCliente);
    });
  };
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    edita(d, "OC-P");
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE pedido_cliente = 'OC-P'"), "1");
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  db.Exec("DELETE FROM kovra_fin.especie_cobranca_cliente WHERE codigo_cliente = 1003");
  TF_DigitacaoPedido &g = Pesquisada();
  ASSERT_TRUE(g.MainTable->Locate("NUMERO_PEDIDO", 70002));
  const QString minimo = "O Valor do pedido está abaixo do valor mínimo ( 5.000,00 ) para a Espécie Pagamento ( 26001 )!";
  Editor(g, g.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    edita(d, "OC-M");
    dialogs.Answer(mrOk, minimo);
    Clica(d.B_Grava);
    EXPECT_TRUE(d.Visible());
    EXPECT_FALSE(d.GravandoPedido);
    // leaving: OK keeps the screen open, Cancel leaves it
    dialogs.Answer(mrOk, "Deseja continuar digitando o pedido?");
    dialogs.OnModal("F_DigitacaoPedidoDetalhe", [this](TForm &form) {
      dialogs.Answer(mrCancel, "Deseja continuar digitando o pedido?");
      Clica(static_cast<TF_DigitacaoPedidoDetalhe &>(form).B_Sair);
    });
  });
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE pedido_cliente = 'OC-M'"), "0");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70002"), "0");
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::IndiceMoedaTabela(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The default species: the client's default, else the species of his last invoiced order of
// the category, else the company's.
TEST_F(DigitacaoPedidoDetalhe, TheDefaultSpeciesComesFromTheClientHisLastInvoiceOrTheCompany) {
  db.Exec("UPDATE kovra_ven.parametros SET id_especie_cobranca_padrao = 19001 WHERE codigo_empresa = 1");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 71001, 1, 2), 26001);  // his own
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 1001, 1, 2), 26001);   // order 70007, invoiced
    EXPECT_EQ(d.buscaEspecieCobrancaPadrao(1, 1001, 2, 2), 19001);   // the company's
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Runs `sql` on another session; a failure fails the test.
void Executa(PGconn *c, const QString &sql) {
  PGresult *r = PQexec(c, sql.toUtf8().constData());
  EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
      << PQresultErrorMessage(r);
  PQclear(r);
}

// A thread that waits until the session `pid` waits for a lock, then runs `faz` on a
// connection of its own.
std::thread QuandoEsperar(const TestDatabase &db, int pid, std::function<void(PGconn *)> faz) {
  return std::thread([&db, pid, faz] {
    PGconn *c = db.ConnectAdmin();
    for (int i = 0; i < 400 && !EsperaBloqueio(c, pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_TRUE(EsperaBloqueio(c, pid));
    faz(c);
    PQfinish(c);
  });
}

// Another clerk's save of an order of 71001 for today holds the client as this clerk saves
// one for the same day: this save waits for it, then asks, and the No stores nothing.
TEST_F(DigitacaoPedidoDetalhe, TwoClerksSavingOrdersOfOneClientForOneDayTheSecondIsAsked) {
  db.Exec("UPDATE kovra_ven.parametros SET validar_duplicidade_pedido = 1 WHERE codigo_empresa = 1");
  PGconn *outro = db.ConnectAdmin();
  Executa(outro, "BEGIN; SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 71001 FOR UPDATE;"
                 " INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                 " codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento,"
                 " id_especie_cobranca, sequencial_regiao_venda, data_emissao, data_entrega, situacao, data_criacao)"
                 " VALUES (71900, 71900, 1, 71001, 26001, 1, 23001, 2, 26001, 70002, trunc(oracle.sysdate()),"
                 " trunc(oracle.sysdate()), 'A', oracle.sysdate())");
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Digita(d, d.DBEdit1, 2001);
    Application->Invoke(&d, [&] {
      d.CheckBox1->SetChecked(true);
      d.MainTable->FieldByName("DATA_ENTREGA")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
    });
    // the client completes the header: its exit saves it for the first item, and waits
    std::thread juiz = QuandoEsperar(db, PQbackendPID(host), [&](PGconn *) { Executa(outro, "COMMIT"); });
    dialogs.Answer(mrNo, "Esse cliente já possui pedido para a entrega no dia");
    Digita(d, d.DBEdit4, 71001);
    juiz.join();
    EXPECT_TRUE(d.Visible());
    dialogs.Answer(mrNo, "Dados alterados");
  });
  PQfinish(outro);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT string_agg(sequencial_pedido::text, ',') FROM kovra_ven.pedido WHERE codigo_cliente = 71001"),
            "71900");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The session dies while its save waits: neither the order nor its occurrence is stored, and
// the client is free again.
TEST_F(DigitacaoPedidoDetalhe, ASessionKilledMidSaveLeavesNoOrderNorOccurrence) {
  db.Exec("UPDATE kovra.config_kovra SET controla_numeracao_pedido = 1");
  TF_DigitacaoPedido &f = Pesquisada();
  PGconn *outro = db.ConnectAdmin();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Digita(d, d.DBEdit1, 2001);
    // the occurrence of the new order is its save's last statement
    Executa(outro, "BEGIN; LOCK TABLE kovra_ven.ocorrencia_pedido IN EXCLUSIVE MODE");
    const int pid = PQbackendPID(host);
    std::thread carrasco = QuandoEsperar(db, pid, [pid](PGconn *c) {
      Executa(c, QString("SELECT pg_terminate_backend(%1)").arg(pid));
    });
    // the client completes the header: its exit saves it for the first item
    Digita(d, d.DBEdit4, 71001);
    carrasco.join();
    Executa(outro, "ROLLBACK");
    EXPECT_FALSE(falhas.isEmpty());  // the lost connection, as the clerk is told
    falhas.clear();
    d.AbandonModal();  // nothing is left to ask on a dead connection
  });
  PQfinish(outro);
  falhas.clear();
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), "0");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.ocorrencia_pedido"), "0");
  PGconn *livre = db.ConnectAdmin();
  Executa(livre, "BEGIN; SELECT 1 FROM kovra_fin.cliente WHERE codigo_cliente = 71001 FOR UPDATE NOWAIT; ROLLBACK");
  PQfinish(livre);
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
}

// A Paraguayan category reserves the note number: another clerk's order takes 500 of series
// 1 as this one saves it too; this save waits, then is refused and keeps nothing.
TEST_F(DigitacaoPedidoDetalhe, TwoOrdersReservingOneNoteNumberOneIsRefused) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET utiliza_numeracao_nf_reservada = 1 WHERE sequencial_categoria_pedido = 1");
  PGconn *outro = db.ConnectAdmin();
  Executa(outro, "BEGIN; INSERT INTO kovra_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final,"
                 " motivo, codigo_empresa, sequencial_pedido) VALUES (71900, 1, 500, 500,"
                 " 'Numeração Reservada para o Pedido 70003', 1, 70003)");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.pnlNumeroReservado->Visible());
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("NUMERO_RESERVADO_NOTA")->SetAsFloat(500);
      d.MainTable->FieldByName("SERIE_RESERVADO_NOTA")->SetAsString("1");
    });
    std::thread juiz = QuandoEsperar(db, PQbackendPID(host), [&](PGconn *) { Executa(outro, "COMMIT"); });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    dialogs.Answer(mrOk, "O número 500 da série 1 já foi reservado para outro pedido!");
    Clica(d.B_Grava);
    juiz.join();
    dialogs.Answer(mrNo, "Dados alterados");
  });
  PQfinish(outro);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT string_agg(sequencial_pedido::text, ',') FROM kovra_mat.inutilizacao_nfe WHERE numero_inicial = 500"),
            "70003");
  EXPECT_EQ(Committed("SELECT coalesce(numero_reservado_nota::text, '-') FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "-");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// A reservation the database refuses for another cause than a number held by another
// order says what failed, not that the number is taken.
TEST_F(DigitacaoPedidoDetalhe, AReservationRefusedForAnotherCauseSaysWhatFailed) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET utiliza_numeracao_nf_reservada = 1 WHERE sequencial_categoria_pedido = 1");
  db.Exec("ALTER TABLE kovra_mat.inutilizacao_nfe ADD CONSTRAINT ck_teste_numero CHECK (numero_inicial <> 950) NOT VALID");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("NUMERO_RESERVADO_NOTA")->SetAsFloat(950);
      d.MainTable->FieldByName("SERIE_RESERVADO_NOTA")->SetAsString("1");
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    dialogs.Answer(mrOk, "Não foi possível gravar a Numeração de Nota Fiscal Reservada do pedido: ");
    Clica(d.B_Grava);
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_mat.inutilizacao_nfe WHERE numero_inicial = 950"), "0");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// Under a category that checks its clients at the registry, the save records what the
// registry's stand-in answers: enabled, not enabled (the client blocked for it), or, the
// registry down, not consulted, which the supervisor may release.
TEST_F(DigitacaoPedidoDetalhe, TheRegistryEnablesBlocksOrIsNotConsultedOnTheSave) {
  QTemporaryDir dados;
  int porta = 0;
  std::shared_ptr<void> servico = StartFakeManagerEdoc(porta, dados.path());
  auto *manager = static_cast<FakeManagerEdoc *>(servico.get());
  db.Exec(QString("UPDATE kovra_nfe.parametros SET mensageiro = 'M', edoc_host = 'http://127.0.0.1', edoc_porta = '%1',"
                  " edoc_grupo = 'FRIGOVALE', edoc_usuario = 'demo', edoc_senha = 'demo' WHERE codigo_empresa = 1")
              .arg(porta));
  db.Exec("UPDATE kovra_ven.parametros SET consultar_sefaz_pedido = 1 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1 WHERE sequencial_categoria_pedido = 1");
  db.Exec("UPDATE kovra_ven.entidade SET cep = '01310-100' WHERE id_entidade = 71003");
  db.Exec("UPDATE kovra_fin.cliente SET cep = '01310-100' WHERE codigo_cliente = 71003");
  struct Caso {
    double cliente;
    bool fora;
    const char *situacao, *texto;
  } casos[] = {{71001, false, "H", "HABILITADO"},
               {71003, false, "B", "NÃO HABILITADO - VENDA BLOQUEADA!"},
               {71001, true, "N", "Não foi possível consultar..."}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.situacao);
    if (c.fora) {
      // no reply kept from before, and the registry down
      db.Exec("DELETE FROM kovra.cache_cadastro");
      manager->ScriptFault(FakeManagerEdoc::Excecao);
    }
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      // the client's exit saves the complete header; a client the registry blocks gets no
      // item, and his next save is refused, his block recorded
      const bool bloqueado = QString(c.situacao) == "B";
      if (bloqueado) dialogs.Answer(mrOk, "O Cliente está com a Situação Bloqueado na Sefaz");
      Cabecalho(d, c.cliente, !bloqueado);
      dialogs.Answer(mrNo, "Fechar o pedido?");
      if (bloqueado) dialogs.Answer(mrOk, "Cliente Bloqueado");
      Clica(d.B_Grava);
      EXPECT_EQ(d.txtSituacaoConsultaSefaz->Caption(), QString::fromUtf8(c.texto));
      EXPECT_EQ(d.btnHabilitaPedido->Enabled(), QString(c.situacao) == "N");
    });
    EXPECT_EQ(Committed(QString("SELECT string_agg(situacao_sintegra, ',' ORDER BY situacao_sintegra) "
                                "FROM kovra_ven.pedido WHERE codigo_cliente = %1"
                                " AND data_criacao > oracle.sysdate() - 1").arg(c.cliente)),
              c.fora ? "H,N" : c.situacao);
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  // the client the registry does not enable is blocked for it
  EXPECT_EQ(Committed("SELECT tipo || tipo_motivo FROM kovra_fin.historico_bloqueio_cliente WHERE codigo_cliente = 71003"),
            "B7");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// An open order already in a load list is closed as it is saved, without the question.
TEST_F(DigitacaoPedidoDetalhe, AnOpenOrderOfALoadListIsClosedAsItIsSaved) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = 70100 WHERE sequencial_pedido = 70002");
  db.Exec("UPDATE kovra_rh.funcionario SET alterar_pedidos = 1, altera_pedido_aprovado = 1 WHERE username = 'FATURISTA'");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-A");
    });
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT fechado || '|' || pedido_cliente FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "1|OC-A");
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The delivery date of a new order within the company's days: at the limit it passes, a day
// later it is refused; in business days the limit is the financial package's third next
// business day.
TEST_F(DigitacaoPedidoDetalhe, TheDeliveryDateStaysWithinTheCompanysDays) {
  const QDate uteis = QDate::fromString(
      Committed("WITH RECURSIVE d(n, dia) AS (SELECT 0, trunc(oracle.sysdate())::date UNION ALL"
                " SELECT n + 1, kovra_fin.\"pkg_financeiro.vencimento_prorrogado\"(1, to_char(dia + 1, 'DD/MM/YYYY'))::date"
                " FROM d WHERE n < 3) SELECT to_char(dia, 'YYYY-MM-DD') FROM d WHERE n = 3"),
      Qt::ISODate);
  struct Caso {
    const char *tipo;
    int maximo;
    QDate entrega;
    const char *recusa;
  } casos[] = {{"C", 30, CurrentDate().addDays(30), nullptr},
               {"C", 30, CurrentDate().addDays(31), "ultrapassou o limite permitido de 30 dias!"},
               {"U", 3, uteis, nullptr},
               {"U", 3, uteis.addDays(1), "ultrapassou o limite permitido de 3 dias úteis!"}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.entrega.toString("dd/MM/yyyy").toStdString());
    db.Exec(QString("UPDATE kovra_ven.parametros SET dias_maximo_entrega = %1, tipo_dias_maximo_entrega = '%2'"
                    " WHERE codigo_empresa = 1")
                .arg(c.maximo)
                .arg(c.tipo));
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      Application->Invoke(&d, [&] {
        d.CheckBox1->SetChecked(true);
        d.MainTable->FieldByName("DATA_ENTREGA")->SetAsDateTime(QDateTime(c.entrega, QTime()));
      });
      // the client completes the header: its exit saves it for the first item, or is refused
      if (c.recusa) dialogs.Answer(mrOk, QString::fromUtf8(c.recusa));
      Cabecalho(d, 71001, !c.recusa);
      EXPECT_EQ(dialogs.Pending(), 0);
      dialogs.Answer(mrNo, "Fechar o pedido?");
      if (c.recusa) {
        dialogs.Answer(mrOk, QString::fromUtf8(c.recusa));
        Clica(d.B_Grava);
        EXPECT_TRUE(d.Visible());
        dialogs.Answer(mrNo, "Dados alterados");
      } else {
        Clica(d.B_Grava);
      }
    });
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), c.recusa ? "0" : "1");
    db.Exec("DELETE FROM kovra_ven.pedido WHERE codigo_cliente = 71001");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A store's order made by its network order's distribution is closed, yet its delivery date
// stays open to the clerk: a date typed there is saved as the edit is left, for no save button
// is left to press and leaving asks nothing.
TEST_F(DigitacaoPedidoDetalhe, ADerivedOrdersDeliveryDateIsSavedAsItsEditIsLeft) {
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_pedido_origem = 70002, data_entrega = trunc(oracle.sysdate()) + 2"
          " WHERE sequencial_pedido = 70005");
  const QDate nova = CurrentDate().addDays(5);
  Pedido(70005, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_FALSE(d.B_FecharPedido->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    ASSERT_TRUE(d.ZoruzoDBDateTimeEdit1->Enabled());
    Application->Invoke(&d, [&] { d.SetActiveControl(d.ZoruzoDBDateTimeEdit1); });
    QWidget *data = QApplication::focusWidget();
    ASSERT_NE(data, nullptr);
    QTest::keyClick(data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(data, nova.toString("dd/MM/yyyy"));
    QTest::keyClick(data, Qt::Key_Tab);
    QApplication::processEvents();
    Clica(d.B_Sair);
  });
  EXPECT_EQ(Committed("SELECT to_char(data_entrega, 'DD/MM/YYYY') FROM kovra_ven.pedido WHERE sequencial_pedido = 70005"),
            nova.toString("dd/MM/yyyy"));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// Under the sales-team filter the team typed is one of the clerk's own teams: another team's
// code leaves the order without a team, as a code of no team does.
TEST_F(DigitacaoPedidoDetalhe, TheSalesTeamTypedIsOneOfTheClerksOwnTeams) {
  db.Exec("UPDATE kovra_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1");
  db.Exec("INSERT INTO kovra_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao, codigo_empresa)"
          " VALUES (71099, 99, 'EQUIPE DE OUTROS', 1)");
  Pedido(70002, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.Panel_EquipeVenda->Visible());
    struct Caso {
      int equipe;
      const char *descricao;
    } casos[] = {{12, "EQUIPE VAREJO"}, {99, ""}, {15, "EQUIPE INSUMOS"}, {98, ""}};
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.equipe);
      Digita(d, d.dbEquipeVenda, c.equipe);
      EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EQUIPE_VENDA")->AsString(), c.descricao);
      EXPECT_EQ(d.MainTable->FieldByName("ID_EQUIPE_VENDA")->IsNull(), *c.descricao == 0);
    }
    Application->Invoke(&d, [&] { d.MainTable->Cancel(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A closed order lets the clerk look at its items, on every row he moves to, but neither add
// nor delete one.
TEST_F(DigitacaoPedidoDetalhe, AClosedOrdersItemsCanBeLookedAtButNotAddedOrDeleted) {
  Pedido(70005, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    for (int linha = 0; linha < 2; ++linha) {
      SCOPED_TRACE(linha);
      Application->Invoke(&d, [&] { linha == 0 ? d.Q_Item_Pedido->Last() : d.Q_Item_Pedido->First(); });
      bool adiciona = d.B_Adiciona->Enabled(), exclui = d.B_Exclui->Enabled();
      for (TControl *c = d.B_Adiciona->Parent(); c; c = c->Parent()) adiciona = adiciona && c->Enabled();
      for (TControl *c = d.B_Exclui->Parent(); c; c = c->Parent()) exclui = exclui && c->Enabled();
      EXPECT_FALSE(adiciona);
      EXPECT_FALSE(exclui);
      bool altera = d.B_Altera->Enabled();
      for (TControl *c = d.B_Altera->Parent(); c; c = c->Parent()) altera = altera && c->Enabled();
      EXPECT_TRUE(altera);
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The commission tab: the agent's entries of the order, a debit taken off the total.
TEST_F(DigitacaoPedidoDetalhe, TheCommissionTabTotalsTheAgentsEntriesOfTheOrder) {
  db.Exec("INSERT INTO kovra_fin.especie_comissao VALUES (71001, 'COMISSAO DE VENDA')");
  db.Exec("INSERT INTO kovra_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante,"
          " sequencial_pedido, id_especie_comissao, data_criacao, operacao, documento, valor_base, aliquota,"
          " valor_comissao) VALUES (71001, 26001, 70005, 71001, trunc(oracle.sysdate()), 'C', 'NF 1241', 4380, 3, 131.4),"
          " (71002, 26001, 70005, 71001, trunc(oracle.sysdate()), 'D', 'DEV 12', 1000, 3, 30)");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    d.PageControl1->SetActivePage(d.tabComissao);
    d.PageControl1Change(d.PageControl1);
    EXPECT_EQ(Coluna(d.Q_ItemComissao, "DOCUMENTO"), (QStringList{"NF 1241", "DEV 12"}));
    EXPECT_EQ(d.lblTotalComissao->Caption(), "Total: 101,40");
    EXPECT_EQ(d.Q_ItemComissao->FieldByName("VALOR_BASE")->DisplayText(), "4.380,00");
    Grab(&d, "pedido-detalhe-comissao");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A client who needs his purchase-order number on his notes: an order with items is not
// saved with "S/N", and is with the number.
TEST_F(DigitacaoPedidoDetalhe, AnOrderOfAClientWhoNeedsHisPurchaseOrderCarriesIt) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 1003");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    Application->Invoke(&d, [&] {
      d.MainTable->Edit();
      d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("S/N");
      d.MainTable->FieldByName("OBS_CONT")->SetAsString("FILIAL 2");
    });
    dialogs.Answer(mrOk, "É obrigatório informar o Pedido Cliente na aba entrega!");
    Clica(d.B_Grava);
    EXPECT_TRUE(d.Visible());
    Application->Invoke(&d, [&] { d.MainTable->FieldByName("PEDIDO_CLIENTE")->SetAsString("OC-4471"); });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_EQ(Committed("SELECT pedido_cliente || '|' || obs_cont FROM kovra_ven.pedido WHERE sequencial_pedido = 70002"),
            "OC-4471|FILIAL 2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The situation label takes the situation's colour, and the situation decides what the
// clerk may touch: an open order its header but the terms its items fix, a closed one
// nothing but its items and the reopening, an invoiced one not even that.
TEST_F(DigitacaoPedidoDetalhe, TheSituationColoursItsLabelAndDecidesTheControls) {
  struct Caso {
    int pedido;
    const char *situacao;
    TColor cor;
    const char *botao;
    bool fechar, editavel;
  };
  const Caso casos[] = {{70002, "Incompleto", clRed, "&Fechar", true, true},
                        {70005, "Em Expedição", TColor(RGB(60, 179, 113)), "&Reabrir", true, false},
                        {70008, "Cancelado", TColor(RGB(140, 0, 140)), "&Reabrir", false, false}};
  TF_DigitacaoPedido &f = Pesquisada();
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.pedido);
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", c.pedido));
    Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      EXPECT_EQ(d.txtSituacaoPedido->Caption(), c.situacao);
      EXPECT_EQ(d.txtSituacaoPedido->Color(), c.cor);
      EXPECT_EQ(d.txtSituacaoPedido->Font()->Color(), clWhite);
      EXPECT_EQ(d.B_FecharPedido->Caption(), c.botao);
      EXPECT_EQ(d.B_FecharPedido->Enabled(), c.fechar);
      EXPECT_EQ(d.DBEdit6->ReadOnly() || !d.DBEdit6->Enabled(), true);  // the condition of an order with items
      EXPECT_EQ(!d.DBEdit_PedidoCliente->ReadOnly(), c.editavel);
      EXPECT_EQ(d.B_Grava->Enabled(), c.editavel);
      EXPECT_TRUE(d.B_Sair->Enabled());
      EXPECT_TRUE(d.cxGridItens->Enabled());
      if (c.editavel) {
        // an order with items keeps its table; the section belongs to a new order
        EXPECT_FALSE(d.DBEdit5->Enabled());
        EXPECT_FALSE(d.B_TabelaPreco->Enabled());
        EXPECT_FALSE(d.DBEdit9->Enabled());
        EXPECT_TRUE(d.DBEdit_Numero->ReadOnly());  // shown, never typed
        Grab(&d, "pedido-detalhe-situacao-aberto");
      }
    });
  }
  // a consultation shows any order read-only
  f.origem = "CO";
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.DBEdit_PedidoCliente->ReadOnly());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.B_FecharPedido->Enabled());
    EXPECT_TRUE(d.B_Sair->Enabled());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An order typed from an occurrence report with an item priced zero: leaving it asks, No
// keeps the screen, Yes deletes the order, its items and its link to the report.
TEST_F(DigitacaoPedidoDetalhe, LeavingAReportOrderWithAZeroPriceDeletesItWhenTheClerkAgrees) {
  AceitaCliente1003(db);
  db.Exec("UPDATE kovra_ven.item_pedido SET valor_unitario = 0 WHERE sequencial_pedido = 70002");
  db.Exec("UPDATE kovra_fin.especie_cobranca_repres SET pedido_minimo = 0");
  db.Exec("INSERT INTO kovra_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_pedido)"
          " VALUES (71001, 70002)");
  TF_DigitacaoPedido &f = Pesquisada();
  f.origem = "BO";
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
  const char *pergunta = "Há produto(s) com valor unitário zerado!";
  // the screen closes once its handler ends: No keeps it for a second round, Yes lets it go
  for (int resposta : {mrNo, mrYes})
    dialogs
        .OnModal("F_DigitacaoPedidoDetalhe",
                 [](TForm &form) { Clica(static_cast<TF_DigitacaoPedidoDetalhe &>(form).B_Sair); })
        .Answer(resposta, pergunta);
  Clica(f.B_Altera);
  EXPECT_EQ(Committed("SELECT (SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido = 70002) || '|' ||"
                      " (SELECT count(*) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70002) || '|' ||"
                      " (SELECT count(*) FROM kovra_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 70002)"),
            "0|0|0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The terms of a new order of 71001: a table, condition or species the client may not use
// is refused with its message and the field keeps what was typed; condition 0 is nothing.
TEST_F(DigitacaoPedidoDetalhe, TheTermsRefuseWhatTheClientMayNotUse) {
  db.Exec("INSERT INTO kovra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa)"
          " VALUES (71090, 71090, 'TABELA DO AGENTE', 1)");
  db.Exec("INSERT INTO kovra_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante)"
          " VALUES (71090, 2001)");
  db.Exec("INSERT INTO kovra_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento,"
          " descricao, dias) VALUES (71091, 71091, 'SEM PARCELAS', 0)");
  db.Exec("INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (71092, 'A VISTA', 'AV')");
  db.Exec("UPDATE kovra_fin.especie_cobranca SET valida_minimo_parcelas = 1, valor_minimo_parcela = 1500"
          " WHERE id_especie_cobranca = 26001");
  struct Caso {
    TDBEdit *TF_DigitacaoPedidoDetalhe::*edit;
    QVariant valor;
    const char *mensagem;  // nullptr: accepted silently
  };
  const Caso casos[] = {
      {&TF_DigitacaoPedidoDetalhe::DBEdit11, 71092, "Essa Espécie Cobrança não é autorizada para este Cliente!"},
      {&TF_DigitacaoPedidoDetalhe::DBEdit5, 71090, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
      {&TF_DigitacaoPedidoDetalhe::DBEdit6, 0, nullptr},
      {&TF_DigitacaoPedidoDetalhe::DBEdit6, 99999, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
      {&TF_DigitacaoPedidoDetalhe::DBEdit6, 71091, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
  };
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Cabecalho(d, 71001);
    EXPECT_EQ(d.MainTable->FieldByName("DESCR_VALOR_MIN_PARCELA")->AsString(), "1.500,00");
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.valor.toString().toStdString());
      TDBEdit *edit = d.*c.edit;
      if (c.mensagem) dialogs.Answer(mrOk, c.mensagem);
      Digita(d, edit, c.valor);
      EXPECT_EQ(edit->Text(), c.valor.toString());
      EXPECT_EQ(dialogs.Pending(), 0);
    }
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The discounts tab of a Suframa client whose registration runs out on the order's day
// carries the Suframa rate; a promotional discount of the agreement replaces it.
TEST_F(DigitacaoPedidoDetalhe, TheDiscountsTabCarriesTheSuframaRateUnlessTheAgreementGivesOne) {
  db.Exec("UPDATE kovra_fin.cliente SET suframa = '200400401', data_validade_suframa = trunc(oracle.sysdate())"
          " WHERE codigo_cliente = 71001");
  db.Exec("INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,"
          " sequencial_categoria_pedido, destino, desconto_suframa) SELECT 71099, min(id_grupo_icms), '000', '5101', 1,"
          " (SELECT codigo_regiao_uf FROM kovra_mat.estado WHERE uf = 'SP'), 7 FROM kovra_ven.grupo_icms");
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    Cabecalho(d, 71001);
    EXPECT_TRUE(d.TabSheet1->TabVisible());
    EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 7);
    EXPECT_FALSE(d.DBEdit2->Enabled());
    EXPECT_TRUE(d.Label34->Visible());
    EXPECT_FALSE(d.DBEdit7->Visible());  // the client takes no special discount
    d.PageControl1->SetActivePage(d.TabSheet1);
    Grab(&d, "pedido-detalhe-descontos-suframa");
    db.Exec("INSERT INTO kovra_ven.condicao_desconto (id_condicao_desconto, codigo_cliente, desconto_promocional)"
            " VALUES (71099, 71001, 3)");
    Application->Invoke(&d, [&] { d.Visualiza_Descontos(); });
    EXPECT_EQ(d.MainTable->FieldByName("DESCONTO_PROMOCIONAL")->AsFloat(), 3);
    d.PageControl1->SetActivePage(d.Tab_Produto);
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The item grid draws a cancelled item red and a fully cut one green, whichever is current.
TEST_F(DigitacaoPedidoDetalhe, TheItemGridMarksCancelledAndCutItems) {
  db.Exec("UPDATE kovra_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_item_pedido ="
          " (SELECT min(sequencial_item_pedido) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70005)");
  db.Exec("UPDATE kovra_ven.item_pedido SET quantidade = 0, quantidade_corte = 40 WHERE sequencial_item_pedido ="
          " (SELECT max(sequencial_item_pedido) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70005)");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    TDBGrid *g = d.cxGridItens;
    ASSERT_EQ(g->RowCount(), 2);
    // the colours of the text drawn in each row's description cell
    const auto cores = [&](int row) {
      QImage imagem(300, 20, QImage::Format_RGB32);
      imagem.fill(Qt::white);
      QPainter pintor(&imagem);
      g->PaintCell(&pintor, QRect(0, 0, 300, 20), g->RowLine(row), 1, false, false);
      pintor.end();
      QSet<QRgb> vistas;
      for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 20; ++y) vistas << imagem.pixel(x, y);
      return vistas;
    };
    EXPECT_TRUE(cores(0).contains(qRgb(255, 0, 0)));
    EXPECT_TRUE(cores(1).contains(qRgb(0, 128, 0)));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Over a cell of "Nº Itens" the clerk reads what the column is for, once per record.
TEST_F(DigitacaoPedidoDetalhe, TheItemCountColumnExplainsItselfOncePerRecord) {
  db.Exec("UPDATE kovra_ven.tabela_preco SET variacao_unidade_vendida = 1 WHERE sequencial_tabela_preco = 23001");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    TDBGrid *g = d.cxGridItens;
    QTableView *qt = g->View();
    const auto ponto = [&](int row, const char *campo) {
      const auto &colunas = g->VisibleColumns();
      const int c = int(std::find(colunas.begin(), colunas.end(), g->ColumnByFieldName(campo)) - colunas.begin());
      return qt->visualRect(qt->model()->index(g->RowLine(row), c)).center();
    };
    ASSERT_TRUE(g->ColumnByFieldName("QUANTIDADE_ITEM_FATOR")->Visible());
    const QString dica = "Base de calculo para variação de preços por unidade vendida";
    QPoint p = ponto(0, "QUANTIDADE_ITEM_FATOR");
    d.cxGridItensDBTVMouseMove(p.x(), p.y());
    EXPECT_EQ(g->ShownHint(), dica);
    g->HideHint();
    d.cxGridItensDBTVMouseMove(p.x() + 2, p.y());
    EXPECT_TRUE(g->ShownHint().isEmpty());  // the same record: not again
    p = ponto(1, "QUANTIDADE_ITEM_FATOR");
    d.cxGridItensDBTVMouseMove(p.x(), p.y());
    EXPECT_EQ(g->ShownHint(), dica);
    p = ponto(1, "NOME");
    d.cxGridItensDBTVMouseMove(p.x(), p.y());
    EXPECT_TRUE(g->ShownHint().isEmpty());
    EXPECT_EQ(d.registroDicaItens, 0);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The category a new order takes from the client's terms is read as a typed one (its stock
// quota reaches the items); a typed category is checked against the company's filter.
TEST_F(DigitacaoPedidoDetalhe, TheCategoryIsCheckedByTheFilterAndSwitchesWhatItCarries) {
  // a delivery date still to type keeps the header incomplete: each category is checked on a
  // new order, and no item opens
  db.Exec("UPDATE kovra_ven.parametros SET layout_exportacao_dados = 3 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET utiliza_cota_estoque = 1 WHERE sequencial_categoria_pedido = 1");
  db.Exec("INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, faturamento_produto_falta)"
          " VALUES (71091, 'FALTA DO CLIENTE', 1), (71092, 'INATIVA DO CLIENTE', 0)");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = 71092");
  db.Exec("INSERT INTO kovra_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente)"
          " VALUES (71091, 71001), (71092, 71001)");
  struct Caso {
    int filtro, categoria;
    bool aceita, nota;
  };
  // 1 is the agent's, 71091 and 71092 the client's (71092 inactive)
  const Caso casos[] = {{0, 1, true, false},  {0, 71091, false, false}, {1, 71091, true, true},
                        {1, 1, false, false}, {2, 71091, true, true},   {3, 1, true, false},
                        {2, 71092, false, false}};
  const char *recusa = "Categoria não localizada!";
  for (const Caso &c : casos) {
    SCOPED_TRACE(QString("%1/%2").arg(c.filtro).arg(c.categoria).toStdString());
    db.Exec(QString("UPDATE kovra_ven.parametros SET filtro_categoria_pedido = %1").arg(c.filtro));
    TF_DigitacaoPedido &f = Pesquisada();
    Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
      // the category the client's terms fill switches on what it carries
      Cabecalho(d, 71001, false);
      EXPECT_EQ(d.DBEdit3->Text(), c.filtro == 1 ? "71091" : c.filtro == 3 ? "" : "1");
      EXPECT_EQ(d.vValidarCotaEstoqueComercial, c.filtro == 0 || c.filtro == 2);
      if (!c.aceita) dialogs.Answer(mrOk, recusa);
      Digita(d, d.DBEdit3, c.categoria);
      EXPECT_EQ(d.Categoria_OK, c.aceita);
      EXPECT_EQ(d.pnlNotaDevolucao->Visible(), c.nota);
      EXPECT_EQ(d.NotaDevolucao_Ok, !c.nota);
      if (c.aceita) EXPECT_EQ(d.vValidarCotaEstoqueComercial, c.categoria == 1);
      Application->Invoke(&d, [&] { d.MainTable->Cancel(); });
    });
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The payment history of a card order opens from its panel, also on a closed order.
TEST_F(DigitacaoPedidoDetalhe, TheCardPanelOpensTheOrdersPaymentHistory) {
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70005));  // closed
  double pedido = 0;
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    EXPECT_TRUE(d.btnSituacaoPagamento->Enabled());
    dialogs.OnModal("F_HistoricoTransacaoPagamento", [&](TForm &form) {
      form.SetModalResult(mrCancel);
    });
    Clica(d.btnSituacaoPagamento);
  });
  EXPECT_GT(pedido, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// Closing a card order served by the checkout creates its payment link first; a checkout out
// of reach names the failure and leaves the order saved and open.
TEST_F(DigitacaoPedidoDetalhe, ClosingACardOrderCreatesItsPaymentLinkOrStaysOpen) {
  AceitaCliente1003(db);
  ServicosCobrancaFake servicos{db};
  db.Exec("UPDATE kovra_fin.especie_cobranca SET tipo = 'CT', tipo_integracao_api = 1, id_integracao_api = 36250"
          " WHERE id_especie_cobranca = (SELECT id_especie_cobranca FROM kovra_ven.pedido WHERE sequencial_pedido = 70002)");
  const auto pedido = [&] {
    return Committed("SELECT fechado || '|' || COALESCE(cartao_situacao, '-') || '|' || (id_link IS NOT NULL)"
                     " FROM kovra_ven.pedido WHERE sequencial_pedido = 70002");
  };
  TF_DigitacaoPedido &f = Pesquisada();
  for (const bool alcanca : {false, true}) {
    SCOPED_TRACE(alcanca);
    db.Exec("UPDATE kovra_mat.integracao_api SET url = '" +
            (alcanca ? servicos.checkout.BaseURL() : QString("http://127.0.0.1:1/checkout")) +
            "/' WHERE id_integracao_api = 36250");
    ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70002));
    Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
      if (!alcanca) dialogs.Answer(mrOk, "Erro ao comunicar com a Cielo ");
      Clica(d.B_FecharPedido);
      EXPECT_EQ(d.B_FecharPedido->Caption(), alcanca ? "&Reabrir" : "&Fechar");
    });
    EXPECT_EQ(pedido(), alcanca ? "1|P|true" : "0|-|false");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

// The agent look-up lists each code the clerk can type once, even where two agent rows
// share one entity (1002, 2001), and the one chosen is the one the typed code brings.
TEST_F(DigitacaoPedidoDetalhe, TheAgentLookupListsEachCodeOnceAndChoosesTheTypedCodesAgent) {
  TF_DigitacaoPedido &f = Pesquisada();
  Editor(f, f.B_Novo, [&](TF_DigitacaoPedidoDetalhe &d) {
    dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      const QStringList codigos = Coluna(p.Query, "Código");
      EXPECT_EQ(codigos.count("1002"), 1);
      EXPECT_EQ(codigos.count("2001"), 1);
      EXPECT_EQ(QSet<QString>(codigos.begin(), codigos.end()).size(), codigos.size());
      ASSERT_TRUE(p.Query->Locate("Código", 2001));
      p.B_OK->Click();
    });
    Clica(d.b_representante);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsString(), "26001");
    Digita(d, d.DBEdit1, 1002);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsString(), "1002");
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
}

}  // namespace
