// Financeiro > Títulos a Pagar, a payable the clerk types himself and pays by the typed line of
// a supplier's slip: the modality screen refuses what a bank would refuse (a PIX of 0,00, a
// typed line whose field digit or general digit does not check) and stores the slip whole.
#include "DiaDoFaturista.h"

#include <QDate>

namespace {

class WalkPagar : public DiaDoFaturista {};

const QString detalhe = "F_Titulo_Pagar_Detalhe", lista = "F_Titulo_Pagar", tela = "F_Titulo_Pagar_Detalhe_Modalidade";

// Itaú's slip of 150,00 (wallet 109, our-number 12345678) as the supplier sent its line.
const QString linha = "34191091233456780005671234570001210210000015000";
const QString codigo = "34192102100000150001091234567800057123457000";

// One digit of the line replaced: the field 1 digit (position 10), the general one (33).
QString Trocado(int posicao) {
  QString l = linha;
  l[posicao - 1] = l[posicao - 1] == u'9' ? u'0' : QChar(l[posicao - 1].unicode() + 1);
  return l;
}

TEST_F(WalkPagar, PagaPorLinhaDigitavelConferida) {
  const QString numero = "LATIC-150", vencimento = QDate::currentDate().addDays(12).toString("dd/MM/yyyy");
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
    c.Type(tela, "edtCodBarItau", Trocado(10));
    c.Answer("Dac´s da Linha Digitável não conferem!", "OK");
    c.Grab();
    c.Step("pagar-linha-digito-geral");
    c.Type(tela, "edtCodBarItau", Trocado(33));
    c.Answer("O dígito verificador geral (posição 33) não confere", "OK");
    c.Grab();
    c.Step("pagar-linha-certa");
    c.Type(tela, "edtCodBarItau", linha);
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
                  " m.campo_livre || '|' || m.nosso_numero || '|' || m.carteira || '|' || m.valor, ';')"
                  " from kovra_fin.titulo_pagar_modalidade m join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar)"
                  " where t.numero_titulo = '" + numero + "'"),
            codigo + "|" + linha + "|341|9|2|1021|150.00|1091234567800057123457000|12345678|109|150.00");
}

}  // namespace
