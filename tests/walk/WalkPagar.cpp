// Financeiro > Títulos a Pagar, a payable the clerk types himself and pays by the typed line of
// a supplier's slip: the modality screen refuses what a bank would refuse (a PIX of 0,00, a
// typed line whose field digit or general digit does not check) and stores the slip whole.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <Febraban.h>

#include <QDate>

namespace {

class WalkPagar : public DiaDoFaturista {};

const QString detalhe = "F_Titulo_Pagar_Detalhe", lista = "F_Titulo_Pagar", tela = "F_Titulo_Pagar_Detalhe_Modalidade";

// Itaú's slip of 150,00 (wallet 109, our-number 12345678) due on a day, its bar code and typed
// line, as the supplier sent it.
const QString livre = "1091234567800057123457000";
QString CodigoDoBoleto(const QDate &vence) {
  return febraban::CodigoBarras("341", febraban::FatorVencimento(vence, CurrentDate(), "341"), 15000, livre);
}
QString LinhaDoBoleto(const QDate &vence) { return febraban::LinhaDigitavel(CodigoDoBoleto(vence)); }

// One digit of the line replaced: the field 1 digit (position 10), the general one (33).
QString Trocado(const QString &linha, int posicao) {
  QString l = linha;
  l[posicao - 1] = l[posicao - 1] == u'9' ? u'0' : QChar(l[posicao - 1].unicode() + 1);
  return l;
}

TEST_F(WalkPagar, PagaPorLinhaDigitavelConferida) {
  const QDate vence = CurrentDate().addDays(12);
  const QString numero = "LATIC-150", vencimento = vence.toString("dd/MM/yyyy");
  const QString linha = LinhaDoBoleto(vence), codigo = CodigoDoBoleto(vence);
  QString criacao;
  Caminha([&](Clerk &c) {
    // "Ad&iciona" on the title's modalities: the paying bank typed, its launch form chosen
    auto novaModalidade = [&](const QString &banco, const QString &formas, const QString &forma) {
      c.Click(detalhe, "SpeedButton1");
      c.Window(tela);
      c.Type(tela, "DBEdit2", banco);
      c.Choose(tela, formas, forma);
    };
    c.Step("pagar-titulo-novo");
    c.Menu("ex_titulo_pagar");
    c.Window(lista);
    c.Click(lista, "B_Novo");
    c.Window(detalhe);
    c.Type(detalhe, "DBEdit1", numero);
    c.Type(detalhe, "DBEdit2", "131000");
    c.Type(detalhe, "DBDateEdit2", vencimento);
    c.Type(detalhe, "DBEdit7", "150,00");
    c.Grab();
    c.Click(detalhe, "B_Grava");
    c.Gone(detalhe);

    // the title opened again on its modalities
    c.Step("pagar-pix-zero");
    c.Type(lista, "Word_Search", numero);
    c.Click(lista, "B_Pesquisa");
    c.ClickCell(lista, "DBGrid1", "Número", numero, "Número");
    c.Click(lista, "B_Altera");
    c.Window(detalhe);
    criacao = c.Text(detalhe, "DBText_CriacaoData");
    c.Tab(detalhe, "PageControl1", "Modalidade Pagamento");
    novaModalidade("237", "DBCBFormaLancamentoBradesco", "Pix Transferência");
    c.Type(tela, "dbeCnpjCpfBradesco", "11222333000181");
    c.Type(tela, "dbValorBradesco", "0,00");
    c.Click(tela, "B_Grava");
    c.Answer("O Valor da modalidade deve ser maior que zero", "OK");
    c.Grab();
    c.Click(tela, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(tela);

    // the slip at Itaú, its line typed three times
    c.Step("pagar-linha-digito-campo");
    novaModalidade("341", "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    c.Type(tela, "dbtCodBancoFornItau", "341");
    c.Pick(tela, "rgTipoLayoutItau", "Linha Digitável");
    c.Type(tela, "edtCodBarItau", Trocado(linha, 10));
    c.Answer("Dac´s da Linha Digitável não conferem!", "OK");
    c.Grab();
    c.Step("pagar-linha-digito-geral");
    c.Type(tela, "edtCodBarItau", Trocado(linha, 33));
    c.Answer("O dígito verificador geral (posição 33) não confere", "OK");
    c.Grab();
    // a slip of two years ago: its factor names a day before the title's issue
    c.Step("pagar-linha-vencida");
    c.Type(tela, "edtCodBarItau", LinhaDoBoleto(CurrentDate().addYears(-2)));
    c.Answer("O campo Data Vencimento não aceita essa data", "OK");
    c.Grab();
    // the right line fills the due date and the currency from its factor and its digit
    c.Step("pagar-linha-certa");
    c.Type(tela, "edtCodBarItau", linha);
    EXPECT_EQ(c.Text(tela, "dbeVencimentoBoletoItau"), vencimento);
    // an amount whose thousands are cut wrong is refused naming the field
    c.Type(tela, "dbValorItau", "1.50,00");
    c.Answer("Valor inválido: \"1.50,00\" (digite um número, como 2.050,00 ou 2050,00).", "OK");
    c.Type(tela, "dbValorItau", "150,00");
    c.Type(tela, "dbeCnpjCpfItau", "11222333000181");
    c.Grab();
    c.Foto("modalidade-boleto");
    c.Click(tela, "B_Grava");
    c.Gone(tela);
    c.SeeInGrid(detalhe, "DBGrid3", "Banco", "341");
    c.Foto("titulo-pagar-modalidades");
    c.Grab();
    for (const QString janela : {detalhe, lista}) {
      c.Close(janela);
      c.Gone(janela);
    }
  });
  EXPECT_EQ(Banco("select string_agg(m.codigo_barra_boleto || '|' || m.linha_digitavel_boleto || '|' || m.codigo_banco || '|' ||"
                  " m.moeda || '|' || m.digito_codigo_barra || '|' || m.fator_vencimento || '|' || m.valor_documento || '|' ||"
                  " m.campo_livre || '|' || m.nosso_numero || '|' || m.carteira || '|' || m.valor || '|' ||"
                  " to_char(m.data_vencimento_boleto, 'DD/MM/YYYY') || '|' || m.codigo_moeda, ';')"
                  " from kovra_fin.titulo_pagar_modalidade m join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar)"
                  " where t.numero_titulo = '" + numero + "'"),
            codigo + "|" + linha + "|341|9|" + codigo.mid(4, 1) + "|" + codigo.mid(5, 4) + "|150.00|" + livre +
                "|12345678|109|150.00|" + vencimento + "|9");
  // the title's creation stamp is the company's hour, whatever zone the server runs in, and the
  // footer shows it so
  EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_pagar where numero_titulo = '" + numero +
                  "' and data_criacao::timestamp between localtimestamp - interval '15 minutes' and localtimestamp"),
            "1");
  EXPECT_TRUE(criacao.startsWith(Banco("select to_char(data_criacao, 'DD/MM/YYYY HH24:MI') from kovra_fin.titulo_pagar"
                                       " where numero_titulo = '" + numero + "'")))
      << criacao.toStdString();
}

}  // namespace
