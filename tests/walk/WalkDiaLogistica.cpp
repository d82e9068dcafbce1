// Logistics: trip monitoring in both integrations, the routing service, the cargo-risk
// service and the cattle traceability.
#include "DiaDaPlanta.h"

#include "FakeCargoRisk.h"
#include "FakeRouteRelease.h"
#include "FakeTraceability.h"
#include "FakeTripPlanner.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QTextBlock>
#include <QTextEdit>

namespace {

using namespace planta;

const QString SerraAzul = "( 17) FRIGORIFICO SERRA AZUL LTDA", CampoLimpo = "( 71) FRIGORIFICO CAMPO LIMPO LTDA";
const QString Monitoramento = "F_IntegracaoMonitoramentoViagens";

class Monitora : public DiaDoFaturista {
protected:
  // Today's authorised load lists of the company, the load list ticked, and its trip
  // monitoring opened from the invoicing screen.
  void AbreMonitoramento(Clerk &c, const QString &empresa, const QString &romaneio) {
    c.Choose(Fat, "combo_empresas", empresa);
    for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"})
      c.Check(Fat, caixa, QString(caixa) == "cbAutorizados");
    c.Click(Fat, "B_Localiza");
    Marca(c, romaneio);
    c.Click(Fat, "b_Monitoramento");
    c.Window(Monitoramento);
  }
  // Runs an action of the screen until its last line shows, grabs and closes the screen.
  void Acao(Clerk &c, const QString &botao, const QString &ultimaLinha) {
    c.Click(Monitoramento, botao);
    if (botao == "btnCancela") c.Answer("Confirma o cancelamento", "Sim");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").trimmed().endsWith(ultimaLinha); },
              "\"" + ultimaLinha + "\" no monitoramento", 30000);
    c.Grab();
    c.Close(Monitoramento);
    c.Gone(Monitoramento);
  }
};

// The trip of a load list of each demo company followed from the invoicing screen: the
// trip registry's sent and cancelled, the route-release one sent, released and reverted.
TEST_F(Monitora, AcompanhaAsViagensDosRomaneiosNasDuasIntegracoes) {
  Caminha([this](Clerk &c) {
    c.Step("monitoramento-trafegus-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, CampoLimpo, "170201");
    c.Foto("monitoramento");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - Trafegus");
    Acao(c, "btn_Envia", "Viagem Efetivada com sucesso!");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170201", "Monitoramento"), "Efetivada");

    c.Step("monitoramento-trafegus-cancela");
    AbreMonitoramento(c, CampoLimpo, "170201");
    Acao(c, "btnCancela", "Viagem Cancelada com sucesso!");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170201", "Monitoramento"), "Cancelada");

    c.Step("monitoramento-pathfind-envia");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btn_Envia",
         "Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema "
         "de monitoramento");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Viagem em Liberacao");

    c.Step("monitoramento-pathfind-resolve");
    std::static_pointer_cast<FakeRouteRelease>(sandbox["routerelease"])->Grant("RT-170101");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btnCorrige", "Processo de Liberação de Viagem Concluído");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Viagem Liberada");

    c.Step("monitoramento-pathfind-cancela");
    AbreMonitoramento(c, SerraAzul, "170101");
    Acao(c, "btnCancela", "Liberação de Viagem Cancelada");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "170101", "Monitoramento"), "Pendente");
  });
}

// The route-planning company's invoiced load list followed from the invoicing screen: its
// trip sent with a delivery per order, the NF-e and their items, then cancelled.
TEST_F(Monitora, EnviaECancelaAViagemFaturadaDoRoteirizador) {
  Caminha([this](Clerk &c) {
    c.Step("monitoramento-ravex-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, "( 77) FRIGORIFICO VALE DO BOI LTDA", "171101");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - Ravex");
    EXPECT_FALSE(c.Visible(Monitoramento, "btnCorrige"));
    Acao(c, "btn_Envia", "Notas Fiscal Concluída");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "171101", "Monitoramento"), "Enviada");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    ASSERT_EQ(planner->Trips().size(), 1);
    const QString viagem = planner->Trips().first();
    const QJsonArray entregas = planner->Trip(viagem)["entregas"].toArray();
    ASSERT_EQ(entregas.size(), 3);
    for (const QJsonValue &e : entregas) {
      ASSERT_EQ(e["notas"].toArray().size(), 1);
      EXPECT_EQ(e["notas"].toArray().at(0)["itens"].toArray().size(), 2);
    }

    c.Step("monitoramento-ravex-cancela");
    AbreMonitoramento(c, "( 77) FRIGORIFICO VALE DO BOI LTDA", "171101");
    Acao(c, "btnCancela", "Viagem Faturada cancelada com sucesso");
    EXPECT_TRUE(planner->Trip(viagem)["cancelada"].toBool());
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "171101", "Monitoramento"), "Pendente");
  });
}

// Company 97 sends its trips over the provider's SOAP service: today's load list 171504 opened
// in "&eDoc", its note ticked, "Monitoramento" sends the trip, which the load list keeps as "A"
// with the copies of request and reply.
TEST_F(Monitora, EnviaAViagemSoapDoRomaneioPeloGerenciador) {
  Caminha([this](Clerk &c) {
    const QString edoc = "F_eDoc_Nativo";
    c.Step("monitoramento-soap-envia");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", "( 97) FRIGORIFICO RIO DAS GARCAS LTDA");
    ListaTodos(c);
    Marca(c, "171504");
    c.Click(Fat, "b_eDoc");
    c.Answer("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!",
             "OK");
    c.Window(edoc);
    c.SeeInGrid(edoc, "DBTVRomaneio", "Romaneio", "171504");
    c.Click(edoc, "b_SelecionarTodos");
    c.Click(edoc, "BtnMonitoramento");
    c.Answer("Confirma o envio do XML Viagem para Monitoramento?", "Sim");
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Viagem importada com sucesso"); },
              "a viagem aceita", 30000);
    EXPECT_TRUE(c.Text(edoc, "RichProgresso").contains("Envio do XML Concluído!"));
    EXPECT_EQ(Banco("select status_monitoramento || '/' || (length(xml_envio_monitoramento) > 0) || '/' ||"
                    " (length(xml_retorno_monitoramento) > 0) from kovra_ven.romaneio where sequencial_romaneio = 171504"),
              "A/true/true");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    ASSERT_EQ(planner->SoapTrips().size(), 1);
    EXPECT_EQ(planner->SoapTrips()[0].Identificador, "171504");
    EXPECT_EQ(planner->SoapTrips()[0].Itens, 2);
    c.Grab();
  });
}

// The cargo-risk company's load list followed from the invoicing screen: its SMP registered,
// refused by the service and released by "Resolve", registered anew and cancelled.
TEST_F(Monitora, RegistraLiberaECancelaASMPDoRomaneio) {
  Caminha([this](Clerk &c) {
    const QString RioVerde = "( 82) FRIGORIFICO RIO VERDE LTDA";
    auto servico = std::static_pointer_cast<FakeCargoRisk>(sandbox["cargorisk"]);
    c.Step("monitoramento-smp-envia");
    c.Menu("executa_faturamento");
    AbreMonitoramento(c, RioVerde, "172001");
    EXPECT_EQ(c.Gui([&] { return c.Window(Monitoramento)->windowTitle(); }),
              "Integração Monioramento de Viagem - ApisulLog");
    Acao(c, "btn_Envia", "SMP Inserido");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "SMP em processamento");
    const QPair<int, int> primeira = servico->Last();
    ASSERT_NE(primeira.first, 0);

    c.Step("monitoramento-smp-resolve");
    servico->SetStatus(primeira.first, primeira.second, "Recusada");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btnCorrige", "Update concluído");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "Pendente de envio");

    c.Step("monitoramento-smp-reenvia");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btn_Envia", "SMP Inserido");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "SMP em processamento");
    const QPair<int, int> segunda = servico->Last();
    EXPECT_NE(segunda, primeira);

    c.Step("monitoramento-smp-cancela");
    AbreMonitoramento(c, RioVerde, "172001");
    Acao(c, "btnCancela", "Cancelamento SMP Concluído");
    EXPECT_EQ(servico->Status(segunda.first, segunda.second), "Cancelada");
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172001", "Monitoramento"), "Pendente de envio");
  });
}

// Vendas > Roteirização de Pedidos: the picked orders and a truck go to the route planner, it
// plans them, and its route comes back as a new load list with the orders on it.
TEST_F(Monitora, RoteirizaPedidosEProcessaORetorno) {
  Caminha([this](Clerk &c) {
    const QString Rot = "F_IntegracaoPedidosRoteirizacao";
    c.Step("roteirizacao-envia-pedidos");
    c.Menu("ex_integracao_pedidos_roteirizacao");
    c.Window(Rot);
    for (const char *pedido : {"171201", "171202", "171203"})
      c.ClickCell(Rot, "grdPedidos", "Pedido", pedido, "Pedido", false, Qt::ControlModifier);
    c.ClickCell(Rot, "grdVeiculos", "Código", "171002", "Placa");
    c.Grab();
    c.Click(Rot, "btnMonitoramento");
    c.Window(Monitoramento);
    c.Click(Monitoramento, "btnEnviaPedidos");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").contains("Pedido 171203 integrado com sucesso..."); },
              "os pedidos no roteirizador", 30000);
    c.Grab();

    c.Step("roteirizacao-envia-carga");
    c.Click(Monitoramento, "btnEnviaCarga");
    // the vehicle's type is sent first, and its line ends alike
    c.WaitFor(
        [&] {
          const QString retorno = c.Text(Monitoramento, "memoRetorno").trimmed();
          return retorno.endsWith("Veículo enviado com sucesso...") && !retorno.endsWith("Tipo Veículo enviado com sucesso...");
        },
        "o veículo no roteirizador", 30000);

    c.Step("roteirizacao-processa-retorno");
    auto planner = std::static_pointer_cast<FakeTripPlanner>(sandbox["tripplanner"]);
    const QList<QJsonObject> pedidos = planner->Registered("pedido");
    ASSERT_EQ(pedidos.size(), 3);
    ASSERT_EQ(planner->PlanRoutes(pedidos[0]["estimativaEntrega"].toString().left(10)).size(), 1);
    c.Click(Monitoramento, "btnProcessaRetorno");
    c.WaitFor([&] { return c.Text(Monitoramento, "memoRetorno").contains("concluída..."); }, "o retorno das rotas", 30000);
    c.Grab();
    c.Close(Monitoramento);
    c.Gone(Monitoramento);
    c.Click(Rot, "btnLocaliza");
    c.SeeInGrid(Rot, "grdRotas", "Pedidos", "3");
    c.Grab();
  });
}

// Company 87 takes part in the traceability service: load list 172500's notes sent from
// "&eDoc" and authorised, the documents of its orders stored and sent after authorisation,
// the load list "E"; then load list 172510, the service refusing its order: "P", the failure
// red in the log and the e-mail queued for the company's recipient.
TEST_F(Dia, ORastroDoBoiEnviaARastreabilidadeDosRomaneiosAutorizados) {
  const QString RastroDoBoi = "( 87) FRIGORIFICO RASTRO DO BOI LTDA", edoc = "F_eDoc_Nativo", notas = "DBTVRomaneio";
  auto servico = std::static_pointer_cast<FakeTraceability>(sandbox["traceability"]);
  const auto situacoes = [this](const QString &romaneio) {
    return Banco("select string_agg(f.situacao, ',' order by f.id_nota_fiscal) from kovra_nfe.nota_fiscal f join "
                 "kovra_mat.nota_saida n on n.id_nota_fiscal = f.id_nota_fiscal where n.sequencial_romaneio = " + romaneio);
  };
  const auto rastreio = [this](const QString &romaneio) {
    return Banco("select situacao from kovra_ven.safetrace where sequencial_romaneio = " + romaneio);
  };
  // The colour of the log's line that starts so, as the screen shows it.
  const auto corDaLinha = [&](Clerk &c, const QString &inicio) {
    QWidget *tela = c.Window(edoc);
    return c.Gui([&] {
      QWidget *log = tela->findChild<QWidget *>("RichProgresso");
      QTextEdit *texto = log ? (qobject_cast<QTextEdit *>(log) ? qobject_cast<QTextEdit *>(log)
                                                                 : log->findChild<QTextEdit *>())
                             : nullptr;
      if (!texto) return QString("sem log");
      for (QTextBlock b = texto->document()->begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(inicio) && !b.begin().atEnd())
          return b.begin().fragment().charFormat().foreground().color().name();
      return QString("sem a linha");
    });
  };
  // Today's load lists of the company, one ticked and opened in "&eDoc", its notes all ticked.
  const auto abreEdoc = [&](Clerk &c, const QString &romaneio) {
    c.Choose(Fat, "combo_empresas", RastroDoBoi);
    ListaTodos(c);
    Marca(c, romaneio);
    c.Click(Fat, "b_eDoc");
    c.Window(edoc);
    c.SeeInGrid(edoc, notas, "Romaneio", romaneio);
    c.Click(edoc, "b_SelecionarTodos");
  };
  Caminha([&](Clerk &c) {
    c.Step("rastreio-faturamento");
    c.Menu("executa_faturamento");
    c.Choose(Fat, "combo_empresas", RastroDoBoi);
    ListaTodos(c);
    EXPECT_EQ(c.Column(Fat, Grade, "Romaneio"), QStringList({"172500", "172510"}));
    EXPECT_EQ(c.Cell(Fat, Grade, "Romaneio", "172500", "Notas Fiscais"), "3");

    c.Step("rastreio-edoc-172500");
    abreEdoc(c, "172500");
    EXPECT_EQ(c.Column(edoc, notas, "Documento"), QStringList({"172500", "172501", "172502"}));
    c.Grab();

    c.Step("rastreio-envia-172500");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return situacoes("172500") == "A,A,A"; }, "as notas do romaneio 172500 autorizadas", 60000);
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains("Envio do XML Concluído!"); },
              "o envio da rastreabilidade do romaneio 172500", 60000);
    const QString log = c.Text(edoc, "RichProgresso");
    EXPECT_TRUE(log.contains("Iniciando o envio do XML da Safe Trace... Romaneio: 172500") &&
                log.contains("Pedido 172502 gravado e não enviado à Safe Trace: o cliente não está ativo na Safe Trace."))
        << log.toStdString();
    EXPECT_EQ(rastreio("172500"), "E");
    EXPECT_EQ(Banco("select string_agg(sequencial_pedido || situacao || (length(xml_remessa) > 0), ',' order by "
                    "sequencial_pedido) from kovra_ven.safetrace_pedido where sequencial_pedido between 172500 and 172502"),
              "172500Etrue,172501Etrue,172502Etrue");
    EXPECT_EQ(servico->Documents().keys(), QStringList({"172500", "172501"}));
    EXPECT_EQ(corDaLinha(c, "Envio do XML Concluído!"), QColor(Qt::darkGreen).name());
    c.Grab();
    c.Close(edoc);
    c.Gone(edoc);

    c.Step("rastreio-edoc-172510-recusado");
    servico->ScriptFailure(FakeTraceability::Recusa, "Falha de estrutura");
    abreEdoc(c, "172510");
    c.Click(edoc, "btnEnvia");
    c.WaitFor([&] { return situacoes("172510") == "A"; }, "a nota do romaneio 172510 autorizada", 60000);
    const QString falha = "Falha no envio do XML. Erro: FALHA: Falha de estrutura Pedido: 172510";
    c.WaitFor([&] { return c.Text(edoc, "RichProgresso").contains(falha); },
              "a recusa da rastreabilidade do romaneio 172510", 60000);
    EXPECT_EQ(corDaLinha(c, falha), QColor(Qt::red).name());
    EXPECT_EQ(rastreio("172510"), "P");
    EXPECT_EQ(Banco("select count(*) from kovra_ven.safetrace_pedido where sequencial_pedido = 172510 and "
                    "length(xml_remessa) > 0"),
              "1");
    EXPECT_FALSE(servico->Documents().contains("172510"));
    EXPECT_EQ(Banco("select count(*) || '/' || max(destinatario) || '/' || max(mensagem) from kovra.notificacao where "
                    "tabela = 'KOVRA_VEN.SAFETRACE' and chave = (select id_safetrace::text from kovra_ven.safetrace "
                    "where sequencial_romaneio = 172510)"),
              "1/rastreabilidade@rastrodoboi.example/O XML de rastreabilidade do romaneio 172510 não foi aceito. "
              "Retorno do serviço: FALHA: Falha de estrutura");
    c.Grab();
  });
}

}  // namespace
