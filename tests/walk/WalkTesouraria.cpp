// Financeiro > Títulos a Pagar and Financeiro > Tesouraria: the payable of a supplier's invoice
// the clerk closed is listed, takes the supplier's slip as its modality, gets the clerk's visto
// and the supervisor's approval, and is paid by the slip's typed line; its history shows the
// payment. A new payable typed through "Novo", and one abandoned, which leaves nothing.
#include "DiaDoFaturista.h"

#include <SysUtils.h>

#include <QDate>
#include <QLocale>

namespace {

class Tesouraria : public DiaDoFaturista {};

const QString Lista = "F_Titulo_Pagar", Detalhe = "F_Titulo_Pagar_Detalhe", Modalidade = "F_Titulo_Pagar_Detalhe_Modalidade",
              Tela = "F_Tesouraria", Entrada = "F_Nota_Entrada_Novo", EntradaDetalhe = "F_Nota_Entrada_Detalhe_Novo",
              Mapeamento = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

// The digit of a typed line's field: weights 2, 1 from the right, the digits of each product added.
int Modulo10(const QString &campo) {
  int soma = 0, peso = 2;
  for (int i = campo.size() - 1; i >= 0; --i, peso = 3 - peso) {
    const int p = campo[i].digitValue() * peso;
    soma += p / 10 + p % 10;
  }
  return (10 - soma % 10) % 10;
}

// An Itaú slip of that value and due date, as the supplier sends its typed line.
QString LinhaItau(double valor, const QDate &vencimento) {
  int fator = int(QDate(1997, 10, 7).daysTo(vencimento));
  if (fator > 9999) fator = (fator - 1000) % 9000 + 1000;
  const QString livre = "1091234567800057123457000";
  const QString sem = QString("3419%1%2%3").arg(fator, 4, 10, QChar('0')).arg(qint64(valor * 100 + 0.5), 10, 10, QChar('0')).arg(livre);
  int soma = 0, peso = 2;
  for (int i = sem.size() - 1; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += sem[i].digitValue() * peso;
  const int resto = 11 - soma % 11, geral = resto == 0 || resto > 9 ? 1 : resto;
  const QString c1 = "3419" + livre.left(5), c2 = livre.mid(5, 10), c3 = livre.mid(15, 10);
  return c1 + QString::number(Modulo10(c1)) + c2 + QString::number(Modulo10(c2)) + c3 + QString::number(Modulo10(c3)) +
         QString::number(geral) + sem.mid(4, 14);
}

// "Ad&iciona" on the title's modalities: the supplier's Itaú slip by its typed line.
void BoletoItau(Clerk &c, const QString &linha, const QString &valor) {
  c.Tab(Detalhe, "PageControl1", "Modalidade Pagamento");
  c.Click(Detalhe, "SpeedButton1");
  c.Window(Modalidade);
  c.Type(Modalidade, "DBEdit2", "341");
  c.Choose(Modalidade, "dbFormaLancamentoItau", "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
  c.Type(Modalidade, "dbtCodBancoFornItau", "341");
  c.Pick(Modalidade, "rgTipoLayoutItau", "Linha Digitável");
  c.Type(Modalidade, "edtCodBarItau", linha);
  c.Type(Modalidade, "dbValorItau", valor);
  c.Type(Modalidade, "dbeCnpjCpfItau", "11222333000181");
  c.Click(Modalidade, "B_Grava");
  c.Gone(Modalidade);
}

// Financeiro > Tesouraria on one title.
void NaTesouraria(Clerk &c, const QString &numero) {
  c.Menu("tesouraria");
  c.Window(Tela);
  c.ClickCell(Tela, "DBGrid1", "Número", numero, "Número");
}

TEST_F(Tesouraria, OTituloDaNotaFechadaEVistadoAprovadoEPagoPelaLinhaDigitavel) {
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  const QString nota = "(select n.sequencial_nota_entrada from kovra_mat.nota_entrada n join kovra_fis.mde_consultaretorno m "
                       "on m.chave = n.chave_acesso_nfe where m.id_mdeconsultaretorno = 101005)";
  QString numero, linha, valor;
  Caminha([&](Clerk &c) {
    c.Step("tesouraria-nota-fechada");
    c.Menu("Ex_F_Nota_Entrada_Novo");
    c.Window(Entrada);
    c.Tab(Entrada, "PageControl1", "Importação XML");
    ListaImportacaoXml(c, Entrada);
    c.ClickCell(Entrada, "view_ImportacaoXml", "Documento", "101005", "");
    c.Click(Entrada, "b_importa_nota");
    c.Window(Mapeamento);
    c.Type(Mapeamento, "edt_Data", hoje);
    c.Type(Mapeamento, "edt_CategoriaEntrada", "110001");
    c.Click(Mapeamento, "B_Grava");
    c.Answer("Dados Importados com sucesso", "OK");
    c.Window(EntradaDetalhe);
    c.Close(EntradaDetalhe);
    c.Gone(EntradaDetalhe);
    c.Close(Entrada);
    c.Gone(Entrada);
    ASSERT_EQ(Banco("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = " + nota), "F");
    const QString primeiro = " from kovra_fin.titulo_pagar where sequencial_nota_entrada = " + nota +
                             " order by data_vencimento limit 1";
    numero = Banco("select numero_titulo" + primeiro);
    const double v = Banco("select valor" + primeiro).toDouble();
    valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
    linha = LinhaItau(v, QDate::fromString(Banco("select to_char(data_vencimento, 'YYYY-MM-DD')" + primeiro), Qt::ISODate));

    // the close's payable is listed, of the category's species, the clerk's own
    c.Step("tesouraria-titulo-listado");
    c.Menu("ex_titulo_pagar");
    c.Window(Lista);
    c.Type(Lista, "Word_Search", numero);
    c.Click(Lista, "B_Pesquisa");
    c.SeeInGrid(Lista, "DBGrid1", "Número", numero);
    EXPECT_EQ(c.Cell(Lista, "DBGrid1", "Número", numero, "Esp."), "DUP");
    c.Grab();

    // the note fixes the title's document; its modality and its distribution are the clerk's
    c.Step("tesouraria-modalidade");
    c.ClickCell(Lista, "DBGrid1", "Número", numero, "Número");
    c.Click(Lista, "B_Altera");
    c.Window(Detalhe);
    c.Tab(Detalhe, "PageControl1", "Distribuição Financeira");
    EXPECT_TRUE(c.Enabled(Detalhe, "b_adiciona"));
    BoletoItau(c, linha, QString(valor).remove('.'));  // typed as a clerk types it, without thousands
    c.SeeInGrid(Detalhe, "DBGrid3", "Banco", "341");
    c.Grab();
    c.Click(Detalhe, "B_Grava");
    c.Gone(Detalhe);
    c.Close(Lista);
    c.Gone(Lista);

    // the clerk endorses the trade bills, and approves none
    c.Step("tesouraria-visto");
    NaTesouraria(c, numero);
    EXPECT_EQ(c.Cell(Tela, "DBGrid1", "Número", numero, "Sua Alçada"), "Visto");
    c.Click(Tela, "b_Visto");
    c.Answer("Título(s) " + numero + " vistado(s).", "OK");
    EXPECT_EQ(c.Cell(Tela, "DBGrid1", "Número", numero, "Situação"), "Vistado");
    c.ClickCell(Tela, "DBGrid1", "Número", numero, "Número");
    c.Click(Tela, "b_Aprovar");
    c.Answer("Tesouraria: o usuário FATURISTA não tem alçada de aprovação para a espécie do título a pagar " + numero, "OK");
    c.Grab();
    c.Close(Tela);
    c.Gone(Tela);
  });
  EntraComo("supervisor");
  Caminha([&](Clerk &c) {
    c.Step("tesouraria-aprovacao");
    NaTesouraria(c, numero);
    c.Click(Tela, "b_Aprovar");
    c.Answer("Título(s) " + numero + " aprovado(s).", "OK");
    EXPECT_EQ(c.Cell(Tela, "DBGrid1", "Número", numero, "Aprovação"), "SUPERVISOR");
    c.Foto("tesouraria");
    c.Grab();

    // the slip is paid by its own typed line only, from the account at its bank
    c.Step("tesouraria-linha-errada");
    c.ClickCell(Tela, "DBGrid1", "Número", numero, "Número");
    EXPECT_TRUE(c.Text(Tela, "combo_conta").startsWith("341 - ")) << c.Text(Tela, "combo_conta").toStdString();
    QString errada = linha;
    errada[20] = errada[20] == u'9' ? u'0' : QChar(errada[20].unicode() + 1);
    c.Type(Tela, "edt_linha", errada);
    c.Click(Tela, "b_Pagar");
    c.Answer("Confirma o pagamento do título " + numero, "Sim");
    c.Answer("a linha digitável informada não é a do boleto da modalidade", "OK");
    c.Grab();
    c.Step("tesouraria-pagamento");
    c.Type(Tela, "edt_linha", linha);
    c.Click(Tela, "b_Pagar");
    c.Answer("Confirma o pagamento do título " + numero, "Sim");
    c.Answer("Título " + numero + " pago: " + valor + " da conta 341", "OK");
    EXPECT_FALSE(c.Column(Tela, "DBGrid1", "Número").contains(numero));
    c.Grab();
    c.Close(Tela);
    c.Gone(Tela);

    // the title, settled, shows its payment as the payables read it
    c.Step("tesouraria-historico");
    c.Menu("ex_titulo_pagar");
    c.Window(Lista);
    c.Check(Lista, "CheckBox2", true);
    c.Type(Lista, "Word_Search", numero);
    c.Click(Lista, "B_Pesquisa");
    c.ClickCell(Lista, "DBGrid1", "Número", numero, "Número");
    EXPECT_EQ(c.Cell(Lista, "DBGrid1", "Número", numero, "Situação"), "Aprovado");
    c.Click(Lista, "B_Altera");
    c.Window(Detalhe);
    c.Tab(Detalhe, "PageControl1", "Histórico Pagamento");
    EXPECT_EQ(c.Column(Detalhe, "DBGrid1", "Usuário"), QStringList{"SUPERVISOR"});
    EXPECT_EQ(c.Column(Detalhe, "DBGrid1", "Líquido"), QStringList{valor});
    c.Foto("titulo-pagar-historico");
    c.Grab();
    c.Close(Detalhe);
    c.Gone(Detalhe);
  });
  EXPECT_EQ(Banco("select concat_ws('|', t.situacao_aprovacao, t.usuario_criacao, t.usuario_baixa, t.valor_pago = t.valor, "
                  "p.usuario, m.sequencial_conta_corrente, m.valor = -t.valor, m.origem) from kovra_fin.titulo_pagar t "
                  "join kovra_fin.pagamento_titulo p on p.sequencial_titulo_pagar = t.sequencial_titulo_pagar "
                  "join kovra_fin.movimento_bancario m on m.sequencial_movimento = p.sequencial_movimento "
                  "where t.numero_titulo = '" + numero + "'"),
            "A|FATURISTA|SUPERVISOR|t|SUPERVISOR|22001|t|P");
  EXPECT_EQ(Banco("select string_agg(tipo || ':' || usuario, ',' order by id_titulo_pagar_aprovacao) from "
                  "kovra_fin.titulo_pagar_aprovacao a join kovra_fin.titulo_pagar t using (sequencial_titulo_pagar) "
                  "where t.numero_titulo = '" + numero + "'"),
            "V:FATURISTA,A:SUPERVISOR");
}

// "Novo" left without saving burns no key and leaves no row; typed and saved, the title is listed.
TEST_F(Tesouraria, UmNovoTituloAbandonadoNaoDeixaNadaEODigitadoEntraNaLista) {
  const QString chave = "select last_value from kovra_fin.sq_titulo_pagar",
                titulos = "select count(*) from kovra_fin.titulo_pagar";
  const QString antes = Banco(chave), quantos = Banco(titulos);
  const QString vencimento = CurrentDate().addDays(20).toString("dd/MM/yyyy");
  Caminha([&](Clerk &c) {
    c.Step("pagar-novo-abandonado");
    c.Menu("ex_titulo_pagar");
    c.Window(Lista);
    const QStringList chaves = c.Column(Lista, "DBGrid1", "Chave");
    c.Click(Lista, "B_Novo");
    c.Window(Detalhe);
    EXPECT_TRUE(c.Enabled(Detalhe, "DBEdit1"));
    EXPECT_TRUE(c.Enabled(Detalhe, "b_Fornecedor"));
    c.Type(Detalhe, "DBEdit1", "ABANDONADO");
    c.Grab();
    c.Click(Detalhe, "B_Sair");
    c.Answer("Dados alterados. Deseja gravar o registro?", "Não");
    c.Gone(Detalhe);
    EXPECT_EQ(c.Column(Lista, "DBGrid1", "Chave"), chaves);
    c.Grab();

    c.Step("pagar-novo-digitado");
    c.Click(Lista, "B_Novo");
    c.Window(Detalhe);
    c.Type(Detalhe, "DBEdit1", "TESOURARIA-1");
    c.Type(Detalhe, "DBEdit2", "131000");
    c.Type(Detalhe, "DBDateEdit2", vencimento);
    c.Type(Detalhe, "DBEdit7", "320,00");
    c.Grab();
    c.Click(Detalhe, "B_Grava");
    c.Gone(Detalhe);
    c.Type(Lista, "Word_Search", "TESOURARIA-1");
    c.Click(Lista, "B_Pesquisa");
    c.SeeInGrid(Lista, "DBGrid1", "Número", "TESOURARIA-1");
    c.Grab();
  });
  EXPECT_EQ(Banco(titulos).toInt(), quantos.toInt() + 1);
  EXPECT_EQ(Banco("select count(*) from kovra_fin.titulo_pagar where numero_titulo = 'ABANDONADO'"), "0");
  // the saved title took the key after the one the abandoned "Novo" did not burn
  EXPECT_EQ(Banco("select sequencial_titulo_pagar from kovra_fin.titulo_pagar where numero_titulo = 'TESOURARIA-1'").toLongLong(),
            antes.toLongLong() + 1);
  EXPECT_EQ(Banco("select concat_ws('|', usuario_criacao, valor, origem) from kovra_fin.titulo_pagar "
                  "where numero_titulo = 'TESOURARIA-1'"),
            "FATURISTA|320.00|D");
}

}  // namespace
