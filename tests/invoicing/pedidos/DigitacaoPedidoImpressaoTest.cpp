// The order print dialog opened from the browser on the demo's orders: the three page
// reports as previewed and as printed (to a print folder), the text print as its call
// record and page grid, and the IMPRESSO mark that only a printed job sets.
#include "DigitacaoPedidoFixture.h"
#include "Golden.h"
#include "U_DigitacaoPedidoParametroRelatorio.h"

#include <Printers.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ImpressaoPedido : public DigitacaoPedido {
protected:
  void SetUp() override {
    DigitacaoPedido::SetUp();
    ASSERT_TRUE(pasta.isValid());
    qputenv("KOVRA_PRINT_TO", pasta.path().toUtf8());
    TRDprint::SetSetupHook([](TRDprint &) { return true; });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (impressoraDesligada) throw EPrinterError("A impressora LPT1 não respondeu.");
      jobs.push_back(job);
    });
  }
  void TearDown() override {
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    qunsetenv("KOVRA_PRINT_TO");
    DigitacaoPedido::TearDown();
  }
  // Ticks these orders in the "Imprime" column, as the clerk clicks their cells.
  static void Marca(TF_DigitacaoPedido &f, std::initializer_list<int> pedidos) {
    for (int p : pedidos) {
      ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", p)) << p;
      f.MainTable->Edit();
      f.MainTable->FieldByName("SELECIONA")->SetAsInteger(1);
      f.MainTable->Post();
    }
  }
  // The print dialog of the browser, driven by `passos`.
  void Dialogo(TF_DigitacaoPedido &f, std::function<void(TF_DigitacaoPedidoParametroRelatorio &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoParametroRelatorio", [passos](TForm &form) {
      passos(static_cast<TF_DigitacaoPedidoParametroRelatorio &>(form));
      form.SetModalResult(mrCancel);
    });
    Clica(f.B_Print);
  }
  // A preview of the chosen report: its pages' texts, and the report written as PDF and
  // PNG under the screens folder.
  std::vector<QStringList> Visualiza(TF_DigitacaoPedidoParametroRelatorio &d, const QString &nome = {}) {
    std::vector<QStringList> paginas;
    dialogs.OnModal("F_Preview", [&](TForm &form) {
      TppReport *rel = d.RelatorioEscolhido();
      for (int i = 0; i < rel->PageCount(); ++i) paginas.push_back(rel->PageTexts(i));
      if (!nome.isEmpty()) {
        const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/" + nome + ".pdf";
        rel->WritePdf(pdf);
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", pdf,
                                       QString(KOVRA_BUILD_BIN_DIR) + "/../screens/" + nome});
      }
      form.Close();
    });
    Clica(d.B_Visualiza);
    return paginas;
  }
  QString Impressos() const {
    return Committed("SELECT coalesce(string_agg(numero_pedido::text, ',' ORDER BY numero_pedido), '-')"
                     " FROM kovra_ven.pedido WHERE impresso = 1");
  }
  QTemporaryDir pasta;
  std::vector<textprint::Job> jobs;
  bool impressoraDesligada = false;
};

// The order whose page holds a text (-1 when none does).
int PaginaCom(const std::vector<QStringList> &paginas, const QString &texto) {
  for (size_t i = 0; i < paginas.size(); ++i)
    if (paginas[i].contains(texto)) return int(i);
  return -1;
}

TEST_F(ImpressaoPedido, PrintsTheTickedOrdersAsTheSalesReportAndMarksThemOncePrinted) {
  TF_DigitacaoPedido &f = Pesquisada();
  Marca(f, {70003, 70004, 70019});
  f.MainTable->Locate("NUMERO_PEDIDO", 70001);
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    EXPECT_EQ(d.Caption(), "Impressão de Pedidos");
    EXPECT_EQ(d.Label2->Caption(), f.Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString());
    EXPECT_FALSE(d.CheckBox2->Enabled());
    Grab(&d, "digitacao-pedido-impressao");
    const std::vector<QStringList> paginas = Visualiza(d, "digitacao-pedido-venda");
    ASSERT_FALSE(paginas.empty());
    const QStringList &p = paginas[0];
    // the ticked orders, not the current one, in key order, one after the other
    EXPECT_TRUE(p.contains("Pedidos de Venda"));
    EXPECT_TRUE(p.contains("70003") && p.contains("70004")) << p.join(" | ").toStdString();
    EXPECT_EQ(PaginaCom(paginas, "70001"), -1);
    EXPECT_TRUE(p.contains("1 - FRIGORIFICO VALE DO RIO VERDE LTDA"));
    EXPECT_TRUE(p.contains("11.222.333/0001-81"));
    EXPECT_TRUE(p.contains("DIANTEIRO BOVINO RESFRIADO"));
    // items of 70003: 240 and 50 kg at 21,50 and 59,90; shipped, so valued by their weight
    EXPECT_TRUE(p.contains("5.160,00") && p.contains("2.995,00") && p.contains("8.155,00"));
    EXPECT_TRUE(p.contains("PEDIDO: ENTREGAR PELA DOCA 2")) << p.join(" | ").toStdString();
    EXPECT_TRUE(p.contains("ALBIRON Software"));
    EXPECT_TRUE(p.contains(QString("Página 1 de %1").arg(paginas.size())));
    EXPECT_TRUE(p.contains("AV. PAULISTA - 1500 - BELA VISTA"));
    // 70004's customer is in Pará, a region without ICMS rows of its group: its item is
    // marked, but the first order decides the note, and it has none
    EXPECT_TRUE(p.contains("*"));
    EXPECT_FALSE(p.join(" ").contains("Divergência"));
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // a preview marks nothing
  EXPECT_EQ(Impressos(), "-");
  EXPECT_GT(QFileInfo(QString(KOVRA_BUILD_BIN_DIR) + "/../screens/digitacao-pedido-venda.pdf").size(), 1000);

  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) { Clica(d.B_Imprime); });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList({"*.pdf"}).size(), 1);
  EXPECT_EQ(Impressos(), "70003,70004,70019");
}

TEST_F(ImpressaoPedido, TwoOrdersShareAPageOrEachHasItsOwn) {
  TF_DigitacaoPedido &f = Pesquisada();
  Marca(f, {70003, 70004, 70019});
  struct Caso {
    int formato;
    int paginas, pagina70004, pagina70019;
  };
  const Caso casos[] = {{2, 2, 0, 1}, {1, 3, 1, 2}};
  for (const Caso &c : casos) {
    Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
      d.RadioGroup2->SetItemIndex(c.formato);
      const std::vector<QStringList> paginas = Visualiza(d);
      EXPECT_EQ(int(paginas.size()), c.paginas) << c.formato;
      EXPECT_EQ(PaginaCom(paginas, "70003"), 0);
      EXPECT_EQ(PaginaCom(paginas, "70004"), c.pagina70004) << c.formato;
      EXPECT_EQ(PaginaCom(paginas, "70019"), c.pagina70019) << c.formato;
    });
  }
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ImpressaoPedido, TheDivergenceNoteOfTheFirstOrderShowsUnderEveryOrderAndFourDecimalsAnOrdersPrices) {
  db.Exec("UPDATE kovra_ven.item_pedido SET valor_unitario = 23.805 WHERE sequencial_item_pedido = 70005");
  TF_DigitacaoPedido &f = Pesquisada();
  Marca(f, {70004, 70019});
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    const std::vector<QStringList> paginas = Visualiza(d);
    ASSERT_FALSE(paginas.empty());
    const QStringList &p = paginas[0];
    EXPECT_EQ(p.count("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)"), 2);
    // 70004's price of three decimals: four decimals for it, two for 70019
    EXPECT_TRUE(p.contains("23,8050")) << p.join(" | ").toStdString();
    EXPECT_TRUE(p.contains("32,00")) << p.join(" | ").toStdString();
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ImpressaoPedido, TheDistributionReportCanLeaveOutTheOrdersAlreadyPrinted) {
  db.Exec("UPDATE kovra_ven.pedido SET impresso = 1 WHERE sequencial_pedido = 70004");
  TF_DigitacaoPedido &f = Pesquisada();
  Marca(f, {70003, 70004});
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    d.RadioGroup1->SetItemIndex(2);
    EXPECT_TRUE(d.CheckBox2->Enabled());
    std::vector<QStringList> paginas = Visualiza(d, "digitacao-pedido-distribuicao");
    ASSERT_FALSE(paginas.empty());
    EXPECT_TRUE(paginas[0].contains("Qtde. Solicitada"));
    EXPECT_TRUE(paginas[0].contains("Data Embarque:"));
    EXPECT_NE(PaginaCom(paginas, "70004"), -1);
    d.CheckBox2->SetChecked(true);
    paginas = Visualiza(d);
    EXPECT_NE(PaginaCom(paginas, "70003"), -1);
    EXPECT_EQ(PaginaCom(paginas, "70004"), -1);
    Clica(d.B_Imprime);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Impressos(), "70003,70004");
}

TEST_F(ImpressaoPedido, AModelBCompanyAlwaysPrintsItsOwnReportOnePerPage) {
  TF_DigitacaoPedido &f = Tela();
  f.ComboEmpresa->SetKeyValue(2);
  f.ComboEmpresaCloseUp(f.ComboEmpresa);
  Clica(f.B_Localiza);
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70015));
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    EXPECT_EQ(d.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(d.RadioGroup2->ItemIndex(), 1);
    EXPECT_FALSE(d.RadioGroup1->Enabled());
    EXPECT_FALSE(d.RadioGroup2->Enabled());
    EXPECT_EQ(d.RelatorioEscolhido(), d.RepModeloB);
    const std::vector<QStringList> paginas = Visualiza(d, "digitacao-pedido-modelo-b");
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList &p = paginas[0];
    for (const char *t : {"ICMS (%)", "IPI (%)", "Total Item", "Peso Bruto", "Usuário: ", "FATURISTA", "01",
                          "2001 PICANHA BOVINA RESFRIADA", "1.497,50"})
      EXPECT_TRUE(p.contains(t)) << t << ": " << p.join(" | ").toStdString();
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ImpressaoPedido, TheTextPrintNeverRunsContinuousAndBreaksAfterNineteenItems) {
  // 70004 with twenty items
  for (int i = 1; i < 20; ++i)
    db.Exec(QString("INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                    " quantidade, quantidade_original, peso, codigo_almoxarifado, valor_unitario, preco_unitario,"
                    " tipo_unidade_medida, expedido) VALUES (%1, 70004, %2, %3, %3, %3, 1, 10.5, 10.5, 'P', 0)")
                .arg(79000 + i)
                .arg(1 + i % 5)
                .arg(i));
  TF_DigitacaoPedido &f = Pesquisada();
  Marca(f, {70003, 70004});
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    d.RadioGroup1->SetItemIndex(1);
    EXPECT_EQ(d.RadioGroup2->ItemIndex(), 2);
    dialogs.Answer(mrOk, "Opção não permitida para \"Venda (Matricial)\"");
    d.RadioGroup2->SetItemIndex(0);
    EXPECT_EQ(d.RadioGroup2->ItemIndex(), 2);
    EXPECT_EQ(d.RelatorioEscolhido(), nullptr);
    Clica(d.B_Imprime);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_EQ(jobs.size(), 1u);
  // 70003 from line 1, 70004 from line 35 of the same sheet, its 20th item on the next one
  ASSERT_EQ(jobs[0].pages.size(), 2u);
  // the demo's orders are dated the day the template was made: the goldens hold that date as DD/MM/AAAA
  const QString emissao = Committed("SELECT to_char(data_emissao, 'DD/MM/YYYY') FROM kovra_ven.pedido"
                                    " WHERE sequencial_pedido = 70003");
  ExpectGolden(jobs[0].Record().replace(emissao, "DD/MM/AAAA").toUtf8(), "impressao-pedidos.record.txt");
  ExpectGolden(jobs[0].Grid().replace(emissao, "DD/MM/AAAA").toUtf8(), "impressao-pedidos.grid.txt");
  EXPECT_EQ(Impressos(), "70003,70004");

  // a printer that does not answer: said, and nothing more is marked
  db.Exec("UPDATE kovra_ven.pedido SET impresso = 0");
  impressoraDesligada = true;
  Dialogo(f, [&](TF_DigitacaoPedidoParametroRelatorio &d) {
    d.RadioGroup1->SetItemIndex(1);
    Clica(d.B_Imprime);
  });
  EXPECT_EQ(falhas, QStringList{"Os pedidos não foram impressos: A impressora LPT1 não respondeu."});
  EXPECT_EQ(Impressos(), "-");
}

}  // namespace
