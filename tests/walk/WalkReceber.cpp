// A receivable of the clerk's own, from the host's finance menu: typed in the titles'
// editor, its slip printed from the list's "Boleto" (the printed bar code read back by a
// scanner equal to the typed line the title keeps), settled in cash on the settlement
// screen, and settled again, refused. Two titles' slips made in one batch of the list warn once
// that the account's range nears its end.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include "BoletoDoTitulo.h"
#include "BoletoLido.h"

#include <QMenuBar>
#include <QStatusBar>

namespace {

class Recebivel : public DiaDoFaturista {};

TEST_F(Recebivel, DigitaImprimeOBoletoLiquidaEOutraBaixaERecusada) {
  const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe",
                dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto", tela = "F_Recebimento_Titulo",
                detalhe = "F_Recebimento_Titulo_Banco_Detalhe";
  // due on a Saturday: the title falls due on the next business day, and the save says so
  const QDate dia = CurrentDate().addDays(20), sabado = dia.addDays((6 - dia.dayOfWeek() + 7) % 7);
  const QString numero = "77001-1", vence = sabado.toString("ddMMyyyy");
  QString pdf;
  Caminha([&](Clerk &c) {
    c.Step("recebivel-digitado");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    c.Foto("titulos-receber");
    // the screens open modally: the main menu is out of use meanwhile, and says so
    EXPECT_FALSE(c.Gui([&] { return janela->menuBar()->isEnabled(); }));
    EXPECT_EQ(c.Gui([&] { return janela->statusBar()->currentMessage(); }),
              "Tela \"Títulos a Receber\" aberta em modo modal: feche-a para voltar ao menu.");
    c.Click(lista, "B_Novo");
    c.Window(editor);
    c.Type(editor, "DBEdit12", "DM");
    c.Type(editor, "DBEdit1", numero);
    c.Type(editor, "DBEdit2", "1001");
    c.Type(editor, "DBEdit3", "3.1.1.01");
    c.Type(editor, "DBEdit8", "22001");  // Bradesco's slip: its bank and account come with it
    EXPECT_EQ(c.Text(editor, "DBEdit17"), "12345");
    c.Type(editor, "ZoruzoDBDateTimeEdit3", vence);  // the due date follows the original one
    c.Type(editor, "DBEdit_Valor", "150,00");
    c.Grab();
    c.Foto("titulo-receber");
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    // the save says so in the status line, at the company's hour, with the day the title moved to
    const QString chave = Banco("select sequencial_titulo_receber from kovra_fin.titulo_receber where numero_titulo = '" +
                                numero + "'");
    ASSERT_FALSE(chave.isEmpty());
    const QString vencimento = Banco("select to_char(data_vencimento, 'DD/MM/YYYY') from kovra_fin.titulo_receber"
                                     " where sequencial_titulo_receber = " + chave);
    EXPECT_GT(QDate::fromString(vencimento, "dd/MM/yyyy"), sabado);
    EXPECT_LT(QDate::fromString(vencimento, "dd/MM/yyyy").dayOfWeek(), 6) << vencimento.toStdString();
    const QString aviso = c.Gui([&] { return janela->statusBar()->currentMessage(); });
    EXPECT_TRUE(aviso.contains(": registro gravado às ")) << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith("O vencimento " + sabado.toString("dd/MM/yyyy") + " (sábado) não é dia útil: o título vence em " +
                               vencimento + "."))
        << aviso.toStdString();
    c.Close(lista);
    c.Gone(lista);
    EXPECT_TRUE(c.Gui([&] { return janela->menuBar()->isEnabled(); }));

    c.Step("recebivel-boleto");
    PedeBoletoDoTitulo(c, numero, "boleto do titulo digitado");
    c.Grab();
    c.Foto("boleto");
    const QStringList antes = Impressos();
    c.Click(dialogo, "B_Imprime");
    c.Click("F_MensagemNossoNumero", "B_Sair");  // Bradesco's range is near its end in the demo
    const QString onde = c.Answer("Boletos enviados para " + impressoes, "OK");
    QStringList novos = Impressos();
    for (const QString &a : antes) novos.removeAll(a);
    ASSERT_EQ(novos.size(), 1) << novos.join(", ").toStdString();
    pdf = impressoes + "/" + novos.first();
    EXPECT_TRUE(onde.contains(novos.first())) << onde.toStdString();
    c.Grab();
    c.Close(lista);
    c.Gone(lista);

    c.Step("recebivel-liquidado");
    c.Menu("ex_recebimento_titulo");
    c.Window(tela);
    c.Type(tela, "Edit1", chave);
    c.SeeInGrid(tela, "DBGrid3", "Chave", chave);
    EXPECT_EQ(c.Cell(tela, "DBGrid3", "Chave", chave, "Valor Atualizado"), "150,00");
    c.Foto("liquidacao");
    c.Type(tela, "Edit3", "36750");
    c.Click(tela, "b_baixar");
    c.Window(detalhe);
    c.Grab();
    c.Foto("baixa");
    c.Click(detalhe, "B_Grava");
    c.Answer("Baixa gravada: título " + numero + ", valor líquido 150,00.", "OK");
    c.Gone(detalhe);

    c.Step("recebivel-liquidado-de-novo");
    c.Type(tela, "Edit1", chave);
    c.Answer("Título receber inexistente nesta empresa ou já liquidado !", "OK");
    c.Grab();
    c.Close(tela);
    c.Gone(tela);
  });
  const QString linha = Banco("select linha_digitavel_boleto from kovra_fin.titulo_receber where numero_titulo = '" +
                              numero + "'");
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_EQ(CodigoLido(pdf), CodigoDaLinha(linha)) << linha.toStdString();
  EXPECT_EQ(Banco("select count(*) || '/' || sum(f.valor_liquido) || '/' || t.valor_recebido from kovra_fin.recebimento_fatura f "
                  "join kovra_fin.titulo_receber t using (sequencial_titulo_receber) where t.numero_titulo = '" + numero +
                  "' group by t.valor_recebido"),
            "1/150.00/150.00");
}

// Two titles of the clerk's, their slips made in one batch of the list's "Boleto": the account's
// range near its end is said once for the batch, not once per title, and both slips are made.
TEST_F(Recebivel, OsBoletosDeDoisTitulosAvisamUmaVezQueAFaixaAcaba) {
  const QString lista = "F_Titulo_Receber_Novo", editor = "F_Titulo_Receber_Novo_Detalhe",
                dialogo = "F_Titulo_Receber_Novo_Detalhe_Boleto";
  const QString vence = CurrentDate().addDays(30).toString("ddMMyyyy");
  Caminha([&](Clerk &c) {
    c.Step("titulos-digitados");
    c.Menu("ex_titulo_receber");
    c.Window(lista);
    for (const QString numero : {"77002-1", "77002-2"}) {
      c.Click(lista, "B_Novo");
      c.Window(editor);
      c.Type(editor, "DBEdit12", "DM");
      c.Type(editor, "DBEdit1", numero);
      c.Type(editor, "DBEdit2", "1001");
      c.Type(editor, "DBEdit3", "3.1.1.01");
      c.Type(editor, "DBEdit8", "22001");
      c.Type(editor, "ZoruzoDBDateTimeEdit3", vence);
      c.Type(editor, "DBEdit_Valor", "120,00");
      c.Click(editor, "B_Grava");
      c.Gone(editor);
    }

    c.Step("boletos-em-lote");
    c.Type(lista, "Word_Search", "77002-");
    c.Click(lista, "B_Pesquisa");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "77002-1");
    c.SeeInGrid(lista, "view_TituloReceber", "Número", "77002-2");
    c.Click(lista, "b_SelecionarTodos");
    c.Click(lista, "b_Boleto");
    c.Answer("Confirma a geração dos boletos dos Títulos selecionados?", "Sim");
    c.Window(dialogo);
    c.Type(dialogo, "mmJustificativa", "boletos dos dois titulos");
    c.Click(dialogo, "B_Imprime");
    c.Window("F_MensagemNossoNumero");
    c.Grab();
    c.Click("F_MensagemNossoNumero", "B_Sair");
    // the next title's slip goes without the warning again: the batch's end is what shows next
    c.Answer("Boletos enviados para " + impressoes, "OK");
    c.Grab();
    c.Close(lista);
    c.Gone(lista);
  });
  EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_receber_boleto b join kovra_fin.titulo_receber t"
                  " using (sequencial_titulo_receber) where t.numero_titulo like '77002-%'"),
            "2");
}

}  // namespace
