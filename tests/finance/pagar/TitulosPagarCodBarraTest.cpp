// Bank slips, bills and tributes paid by barcode on the modality screen: slips made by the
// slip rules entered as barcode and as typed line on every bank's slip sub-tab and cut into
// the fields their barcode type configures; the bills' collection barcode and its four
// blocks; the refusals, each leaving the record as it was; what a remittance needs of it.
#include "BoletoFixture.h"
#include "C_PesquisaGlobal.h"
#include "Febraban.h"
#include "TitulosPagarModalidadeFixture.h"

#include <QFile>
#include <QRegularExpression>

namespace {

struct TSlip {
  QString banco, codigo, linha, nossoNumero;
  double valor;
};
// The demo's slips: the slip rules' worked examples of each bank (due 15/03/2025), and
// Safra's, whose free field is its own.
const std::vector<TSlip> &Slips() {
  static const std::vector<TSlip> slips = [] {
    std::vector<TSlip> s;
    const std::map<QString, QString> nossos = {{"001", "12345600001"}, {"033", "0000000001236"}, {"104", ""},
                                               {"237", "00000000006"}, {"341", "12345678"},    {"399", "0000000012345"},
                                               {"756", ""}};
    for (const char *nome : {"001 agreement 6", "033", "104", "237", "341", "399 CNR", "756"}) {
      const TExemplo e = *std::find_if(Exemplos().begin(), Exemplos().end(), [&](const TExemplo &x) { return x.nome == nome; });
      TgbTitulo t;
      Preenche(t, e);
      const QString codigo = t.CodigoBarra.Codigo();
      s.push_back({codigo.left(3), codigo, febraban::LinhaDigitavel(codigo), nossos.at(codigo.left(3)), e.valor});
    }
    const QString safra = febraban::CodigoBarras("422", 1021, 15000, "7012340001234560000543212");
    s.push_back({"422", safra, febraban::LinhaDigitavel(safra), "000054321", 150});
    return s;
  }();
  return slips;
}

// The slip sub-tabs and a launch form that pays a slip of another bank.
struct TAbaBoleto {
  int banco;
  bool pagfor;
  const char *forma;  // a caption of the fixed list, or the code of the bank's rows
};
const TAbaBoleto AbasBoleto[] = {
    {1, false, "Pagamento de Títulos de outros Bancos"},
    {33, false, "Liquidação de Títulos outros Bancos"},
    {41, false, "31"},
    {237, false, "Pagamento de Títulos de Outros Bancos"},
    {237, true, "Título de Terceiro (Boleto Bancário)"},
    {341, false, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS"},
    {356, false, "Pagamento de Títulos de Outros Bancos"},
    {399, false, "Liquidação de Títulos em Carteira em outros Bancos"},
    {409, false, "Pagamento de Títulos de Outros Bancos"},
    {422, false, "COB"},
    {637, false, "31"},
    {745, false, "Pagamento de título bancário (Ficha de Compensação)"},
    {756, false, "31"},
};

class TitulosPagarCodBarraTest : public TitulosPagarModalidadeFixture {
protected:
  // Sicoob's slips get a default type, Bradesco's a second one cutting the free field (the
  // demo leaves both banks to the bank register's own rows): HSBC's fields but its number.
  void SetUp() override {
    TitulosPagarModalidadeFixture::SetUp();
    // the worked examples are slips of a past day: title 132000, which pays them, was issued
    // two weeks before it (a slip due before its title's issue is refused)
    const QDate vencimento = febraban::VencimentoDoFator(Slips().front().codigo.mid(5, 4).toInt(), CurrentDate());
    db.Exec("update kovra_fin.titulo_pagar set data_emissao = to_date('" + vencimento.addDays(-14).toString("yyyy-MM-dd") +
            "', 'YYYY-MM-DD') where sequencial_titulo_pagar = 132000");
    for (const auto &[id, banco, padrao, desvio] : {std::tuple{132997, 756, 1, 800}, {132996, 237, 0, 700}})
      db.Exec(QString("insert into kovra_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                      " values (%1, %2, 'DE TESTE', %3);"
                      " insert into kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem,"
                      " nome_campo, descricao, posicao, tamanho, tipo) select sequencial_config_boleto + %4, %1, %2, ordem,"
                      " nome_campo, descricao, posicao, tamanho, tipo from kovra_fin.config_boleto"
                      " where id_tipo_codbar = 132010 and nome_campo <> 'NOSSO_NUMERO'")
                  .arg(id)
                  .arg(banco)
                  .arg(padrao)
                  .arg(desvio));
  }
  // The paying bank's tab on the launch form (PAGFOR: the bank's older layout).
  TTelaBanco &Aba(TTela &f, const TAbaBoleto &a) {
    db.Exec(QString("update kovra_fin.banco set leiaute_pagfor = '%1' where codigo_banco = 237")
                .arg(a.pagfor ? "PAGFOR" : "CNAB 240"));
    Banco(f, a.banco);
    TTelaBanco *t = f.TelaDoBanco(a.banco);
    if (t->FormaLookup) FormaLookup(f, a.banco, a.forma);
    else Forma(f, a.banco, a.forma);
    return *t;
  }
  // The slip's bank typed and left.
  static void BancoDoBoleto(TTelaBanco &t, const QVariant &banco) {
    t.BancoBoleto->Field()->SetValue(banco);
    Sai(t.BancoBoleto);
  }
  static void Sai(TControl *c) {
    Application->Invoke(c, [c] {
      if (auto *e = dynamic_cast<TCustomEdit *>(c); e && e->OnExit) e->OnExit(e);
    });
  }
  static void Enter(TEdit *e) {
    Application->Invoke(e, [e] {
      int k = 13;
      e->OnKeyDown(e, k, TShiftState());
    });
  }
  static void Layout(TRadioGroup *g, int i) {
    Application->Invoke(g, [g, i] { g->SetItemIndex(i); });
  }
  // The grid's rows, "caption=value".
  static QStringList Grade(TTela &f) {
    QStringList linhas;
    if (!f.Q_Grid->Active()) return linhas;
    for (f.Q_Grid->First(); !f.Q_Grid->Eof(); f.Q_Grid->Next())
      linhas << f.Q_Grid->FieldByName("DESCRICAO_CAMPO")->AsString() + "=" + f.Q_Grid->FieldByName("VALOR_CAMPO")->AsString();
    return linhas;
  }
  // The slip typed as its line on the tab and the modality saved for the slip's value.
  void GravaPelaLinha(TTela &f, TTelaBanco &t, const TSlip &s) {
    Layout(t.TipoLayout, 1);
    t.CodigoBarra->SetText(s.linha);
    Sai(t.CodigoBarra);
    Campo(f, "VALOR")->SetAsFloat(s.valor);
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved";
  }
  void SemFalhas() {
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
    falhas.clear();
  }
};

// Every slip sub-tab takes a slip of the demo banks as barcode (checked on leaving, cut on
// Enter) and as typed line (checked and cut on leaving), field by field where its type puts
// them; the grid shows what was cut.
TEST_F(TitulosPagarCodBarraTest, DemoSlipsOnEverySlipTabAsBarcodeAndTypedLine) {
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    for (size_t i = 0; i < std::size(AbasBoleto); ++i) {
      const TAbaBoleto &a = AbasBoleto[i];
      const TSlip &s = Slips()[i % Slips().size()];
      SCOPED_TRACE(QString("tab %1%2, slip of %3").arg(a.banco).arg(a.pagfor ? " PAGFOR" : "").arg(s.banco).toStdString());
      TTelaBanco &t = Aba(f, a);
      {
        // the bank register, opened beside the slip bank's lookup
        TControl *cadastra = nullptr;
        for (int c = 0; c < t.BancoBoleto->Parent()->ControlCount(); ++c)
          if (t.BancoBoleto->Parent()->Controls(c)->Hint() == "Cadastrar Bancos") cadastra = t.BancoBoleto->Parent()->Controls(c);
        ASSERT_TRUE(cadastra);
        bool aberto = false;
        dialogs.OnModal("F_Banco", [&](TForm &b) {
          aberto = true;
          b.SetModalResult(mrCancel);
        });
        Clica(cadastra);
        EXPECT_TRUE(aberto);
      }
      BancoDoBoleto(t, s.banco.toInt());
      Campo(f, "VALOR")->SetAsFloat(s.valor);  // the modality pays the slip's value
      ASSERT_FALSE(Campo(f, "ID_TIPO_CODBAR")->IsNull()) << "the bank's default type";
      EXPECT_FALSE(t.LabelTipo->Caption().isEmpty());
      for (int layout : {0, 1}) {
        Layout(t.TipoLayout, layout);
        EXPECT_EQ(t.RotuloBarra->Caption(), layout ? "Linha Digitável" : "Código de Barra");
        for (const char *c : {"VALOR_DOCUMENTO", "NOSSO_NUMERO", "CODIGO_BANCO", "CODIGO_BARRA_BOLETO",
                              "LINHA_DIGITAVEL_BOLETO", "CAMPO_LIVRE", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA"})
          Campo(f, c)->Clear();
        t.CodigoBarra->SetText(layout ? s.linha : s.codigo);
        Sai(t.CodigoBarra);
        if (layout == 0) {
          EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull()) << "leaving a barcode does not cut it";
          Enter(t.CodigoBarra);
        }
        EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), s.valor) << layout;
        EXPECT_EQ(Campo(f, "CODIGO_BANCO")->AsString(), s.banco) << layout;
        // whatever the type configures, the slip is stored whole
        EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO")->AsString(), s.codigo) << layout;
        EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), s.linha) << layout;
        EXPECT_EQ(Campo(f, "CAMPO_LIVRE")->AsString(), s.codigo.mid(19, 25)) << layout;
        EXPECT_EQ(Campo(f, "FATOR_VENCIMENTO")->AsString(), "1021") << layout;
        EXPECT_EQ(Campo(f, "DIGITO_CODIGO_BARRA")->AsString(), s.codigo.mid(4, 1)) << layout;
        if (!s.nossoNumero.isEmpty()) EXPECT_EQ(Campo(f, "NOSSO_NUMERO")->AsString(), s.nossoNumero) << layout;
        EXPECT_TRUE(Grade(f).contains("Valor do Documento=" + FormatFloat("0.##", s.valor)) || s.banco == "237")
            << Grade(f).join(", ").toStdString();
        f.Q_Grid->First();
        Grab(&f, QString("boleto_%1%2_%3").arg(a.banco).arg(a.pagfor ? "_pagfor" : "").arg(layout ? "linha" : "barra"));
      }
      SemFalhas();
    }
  });
  SemFalhas();
}

// The slip edits' refusals: each message, the focus back in the edit, the record untouched.
TEST_F(TitulosPagarCodBarraTest, SlipRefusalsLeaveTheRecordAsItWas) {
  const TSlip &itau = Slips()[4];
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    TTelaBanco &t = Aba(f, AbasBoleto[5]);
    BancoDoBoleto(t, 341);
    const struct {
      int layout;
      QString texto, mensagem;
    } casos[] = {
        {0, itau.linha, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {0, itau.codigo + "1", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {0, QString(itau.codigo).replace(4, 1, itau.codigo[4] == '1' ? "2" : "1"),
         "Dígito verificador do Código de Barras não confere!"},
        {1, itau.codigo, "Dac´s da Linha Digitável não conferem!"},  // a barcode judged as a typed line
        {1, QString(itau.linha).replace(9, 1, itau.linha[9] == '1' ? "2" : "1"), "Dac´s da Linha Digitável não conferem!"},
        {0, QString(itau.codigo).replace(20, 1, "A"), "O Código de Barra deve conter somente dígitos!"},
        {1, QString(itau.linha).replace(3, 1, "x"), "A Linha Digitável deve conter somente dígitos!"},
    };
    for (const auto &c : casos) {
      SCOPED_TRACE(c.texto.toStdString());
      Layout(t.TipoLayout, c.layout);
      Campo(f, "VALOR_DOCUMENTO")->Clear();
      t.CodigoBarra->SetText(c.texto);
      dialogs.Answer(mrOk, c.mensagem);
      Sai(t.CodigoBarra);
      EXPECT_EQ(dialogs.Pending(), 0);
      EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
      EXPECT_TRUE(Campo(f, "CODIGO_BARRA_BOLETO")->IsNull());
    }
    // the edit takes 47 characters: a typed line of 48 cannot be entered
    t.CodigoBarra->SetText(itau.linha + "1");
    EXPECT_EQ(t.CodigoBarra->Text(), itau.linha);
    // "!" and nothing: Enter cuts nothing
    Layout(t.TipoLayout, 0);
    for (const char *nada : {"!", ""}) {
      t.CodigoBarra->SetText(nada);
      Enter(t.CodigoBarra);
      EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    }
    // checked first: a text shorter than a barcode is refused by its digit before it is cut
    t.CodigoBarra->SetText(itau.codigo.left(40));
    dialogs.Answer(mrOk, "Dígito verificador do Código de Barras não confere!");
    Enter(t.CodigoBarra);
    EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    // the fault Enter told is not told again as the clerk leaves the unchanged text; changed, it is
    Sai(t.CodigoBarra);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
    t.CodigoBarra->SetText(QString(itau.codigo).replace(4, 1, itau.codigo[4] == '1' ? "2" : "1"));
    dialogs.Answer(mrOk, "Dígito verificador do Código de Barras não confere!");
    Sai(t.CodigoBarra);
    EXPECT_EQ(dialogs.Pending(), 0);
    // Itaú's second type reaches past the barcode's 44 digits
    Campo(f, "ID_TIPO_CODBAR")->SetAsInteger(132009);
    t.CodigoBarra->SetText(itau.codigo);
    dialogs.Answer(mrOk, "até a posição 47 e o código de barras informado possui apenas 44 posições.");
    Enter(t.CodigoBarra);
    // launch form 01 is not checked: the text is cut as it stands, a text shorter than the
    // type's fields refused naming both positions, a typed line with a wrong digit cut
    Campo(f, "ID_TIPO_CODBAR")->SetAsInteger(132008);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    t.CodigoBarra->SetText(itau.codigo.left(40));
    dialogs.Answer(mrOk, "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui "
                         "apenas 40 posições.");
    Enter(t.CodigoBarra);
    EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    Layout(t.TipoLayout, 1);
    t.CodigoBarra->SetText(QString(itau.linha).replace(9, 1, itau.linha[9] == '1' ? "2" : "1"));
    Sai(t.CodigoBarra);
    EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), 150);
    // a type naming a field the modality has not, or a value that is no number: the type and
    // the field named, no field half-filled
    Campo(f, "VALOR_DOCUMENTO")->Clear();
    Campo(f, "CODIGO_BANCO")->SetAsString("999");
    Layout(t.TipoLayout, 0);
    db.Exec("insert into kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, descricao,"
            " posicao, tamanho, tipo) values (132990, 132008, 99, 'CAMPO_INEXISTENTE', 'Inexistente', 1, 2, 0)");
    t.CodigoBarra->SetText(itau.codigo);
    dialogs.Answer(mrOk, "O tipo de código de barras 132008 configura o campo CAMPO_INEXISTENTE (Inexistente)");
    Enter(t.CodigoBarra);
    EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    EXPECT_EQ(Campo(f, "CODIGO_BANCO")->AsString(), "999");
    db.Exec("update kovra_fin.config_boleto set nome_campo = 'VALOR_DOCUMENTO', posicao = 20 where sequencial_config_boleto = 132990");
    db.Exec("update kovra_fin.config_boleto set ordem = 0 where sequencial_config_boleto = 132990");
    t.CodigoBarra->SetText(QString(itau.codigo).replace(19, 2, "AB"));
    dialogs.Answer(mrOk, "lê o campo VALOR_DOCUMENTO");
    Enter(t.CodigoBarra);
    EXPECT_EQ(Campo(f, "CODIGO_BANCO")->AsString(), "999");
  });
  SemFalhas();
}

// What a clerk gets wrong in a slip, on leaving the edit and on Enter alike: each refused with
// its own message before anything is cut, the slip's fields and the grid as they were.
TEST_F(TitulosPagarCodBarraTest, EveryWrongSlipIsRefusedBeforeItIsCut) {
  const TSlip &itau = Slips()[4], &bb = Slips()[0];
  auto troca = [](QString t, int posicao, const QString &por) { return t.replace(posicao - 1, por.size(), por); };
  const QString outro = itau.linha[9] == u'1' ? "2" : "1";
  const QString geral = itau.linha[32] == u'1' ? "2" : "1";
  const QString conta = arrecadacao::CodigoBarras('3', '6', 18750, "0048", "20271231");
  const QString outroBanco = "é de um boleto do banco 001 e o banco do fornecedor/pagamento informado é 341!";
  const struct {
    int layout;
    QString texto, mensagem;
  } casos[] = {
      {1, troca(itau.linha, 10, outro), "Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
      {1, troca(itau.linha, 33, geral), "O dígito verificador geral (posição 33) não confere"},
      // 150,00 typed as 250,00: the field digits do not cover the value, the general one does
      {1, troca(itau.linha, 43, "2"), "O dígito verificador geral (posição 33) não confere"},
      {1, troca(itau.linha, 5, "\uFF11"), "O dígito \"\uFF11\" da posição 5 foi digitado em largura dupla."},
      {0, troca(itau.codigo, 20, "-"), "O caractere \"-\" da posição 20 não é um dígito de 0 a 9."},
      {1, troca(itau.linha, 11, " "), "A Linha Digitável deve conter somente dígitos!\rHá um espaço na posição 11."},
      {0, bb.codigo, outroBanco},
      {1, bb.linha, outroBanco},
      {0, conta, "O Código de Barra é de uma conta ou tributo (começa por 8), não de um boleto!"},
      {1, arrecadacao::LinhaDigitavel(conta).left(47), "A Linha Digitável é de uma conta ou tributo (começa por 8)"},
  };
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    TTelaBanco &t = Aba(f, AbasBoleto[5]);
    BancoDoBoleto(t, 341);
    for (const auto &c : casos) {
      SCOPED_TRACE(c.texto.toStdString());
      Layout(t.TipoLayout, c.layout);
      const QStringList grade = Grade(f);
      for (const char *campo : {"VALOR_DOCUMENTO", "CODIGO_BARRA_BOLETO", "CAMPO_LIVRE", "NOSSO_NUMERO"})
        Campo(f, campo)->Clear();
      t.CodigoBarra->SetText(c.texto);
      dialogs.Answer(mrOk, c.mensagem);
      Sai(t.CodigoBarra);
      dialogs.Answer(mrOk, c.mensagem);
      Enter(t.CodigoBarra);
      EXPECT_EQ(dialogs.Pending(), 0);
      for (const char *campo : {"VALOR_DOCUMENTO", "CODIGO_BARRA_BOLETO", "CAMPO_LIVRE", "NOSSO_NUMERO"})
        EXPECT_TRUE(Campo(f, campo)->IsNull()) << campo;
      EXPECT_EQ(Grade(f), grade) << "the grid as it was";
    }
    // the slip of the tab's bank itself goes through, checked and cut
    Layout(t.TipoLayout, 1);
    t.CodigoBarra->SetText(itau.linha);
    Sai(t.CodigoBarra);
    EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO")->AsString(), itau.codigo);
    Grab(&f, "boleto_recusas");
  });
  SemFalhas();
}

// The configuration's own rules: a value in cents, two segments into one number field, a
// null number shown as "0", a blank text as " ", the clerk's corrections written back.
TEST_F(TitulosPagarCodBarraTest, TheGridAndTheConfiguredFields) {
  db.Exec("insert into kovra_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) values (132991, 341, 'TESTE')");
  db.Exec("insert into kovra_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, ordem, nome_campo, descricao,"
          " posicao, tamanho, tipo) values"
          " (132991, 132991, 1, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),"
          " (132992, 132991, 2, 'VALOR_RECEITA_BRUTA_ACUMULADA', 'Receita', 6, 2, 0),"
          " (132993, 132991, 3, 'VALOR_RECEITA_BRUTA_ACUMULADA', 'Receita', 8, 2, 0),"
          " (132994, 132991, 4, 'VALOR_HONORARIO', 'Honorário', 1, 1, 1),"
          " (132995, 132991, 5, 'INSTRUCAO', 'Instrução', 1, 1, 1)");
  const QString codigo = febraban::CodigoBarras("341", 1021, 150000, "1091234567800057123457000");
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    TTelaBanco &t = Aba(f, AbasBoleto[5]);
    BancoDoBoleto(t, 341);
    Campo(f, "ID_TIPO_CODBAR")->SetAsInteger(132991);
    Sai(t.TipoCodBar);
    EXPECT_EQ(t.LabelTipo->Caption(), "TESTE");
    EXPECT_EQ(Grade(f), QStringList({"Valor=0", "Receita=0"})) << "null numbers show 0";
    t.CodigoBarra->SetText(codigo);
    // a slip of another value than the modality's is said as soon as it is read
    dialogs.Answer(mrOk, "Atenção! O boleto é de 1.500,00 e o valor da modalidade é 150,00. Verifique o boleto ou o "
                         "valor antes de gravar.");
    Enter(t.CodigoBarra);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), 1500) << "0000150000 in cents";
    EXPECT_EQ(Campo(f, "VALOR_RECEITA_BRUTA_ACUMULADA")->AsFloat(), 1021) << "10 then 21";
    EXPECT_EQ(Grade(f), QStringList({"Valor=1500", "Receita=1021"}));
    Layout(t.TipoLayout, 1);
    EXPECT_EQ(Grade(f), QStringList({"Honorário=0", "Instrução= "}));
    // corrections reach the record when the value is left and all of them before the post
    f.Q_Grid->First();
    f.Q_Grid->Edit();
    f.Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("12,5");
    f.SetaValorCampoBoleto(false);
    EXPECT_EQ(Campo(f, "VALOR_HONORARIO")->AsFloat(), 12.5);
    f.Q_Grid->Last();
    f.Q_Grid->Edit();
    f.Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("PAGAR NO DIA");
    f.Q_Grid->Post();
    f.SetaValorCampoBoleto(true);
    EXPECT_EQ(Campo(f, "INSTRUCAO")->AsString(), "PAGAR NO DIA");
    f.Q_Grid->First();
    f.Q_Grid->Edit();
    f.Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("doze");
    dialogs.Answer(mrOk, "O valor informado para Honorário não é um número");
    Application->Invoke(&f, [&f] { f.SetaValorCampoBoleto(false); });
    EXPECT_EQ(Campo(f, "VALOR_HONORARIO")->AsFloat(), 12.5);
    f.Q_Grid->Edit();
    f.Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString("12,5");
    f.Q_Grid->Post();
    // no row is added to the grid
    Application->Invoke(&f, [&f] { f.Q_Grid->Append(); });
    EXPECT_EQ(f.Q_Grid->RecordCount(), 2);
  });
  SemFalhas();
}

// Santander stores the 44 digits of a slip typed as its line; the Sicoob, Banrisul, Safra
// and Sofisa tabs want the slip's bank first; the type lookup offers the bank's types.
TEST_F(TitulosPagarCodBarraTest, SantanderStoresTheBarcodeAndTheSupplierBankComesFirst) {
  const TSlip &bb = Slips()[0];
  NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    TTelaBanco &s = Aba(f, AbasBoleto[1]);
    Forma(f, 33, "Liquidação de Títulos do Próprio Banco");
    BancoDoBoleto(s, 1);
    Layout(s.TipoLayout, 1);
    s.CodigoBarra->SetText(bb.linha);
    Sai(s.CodigoBarra);
    EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO")->AsString(), bb.codigo);
    EXPECT_EQ(Campo(f, "NOSSO_NUMERO")->AsString(), "12345600001");
    for (int i : {2, 9, 10, 12}) {
      SCOPED_TRACE(AbasBoleto[i].banco);
      TTelaBanco &t = Aba(f, AbasBoleto[i]);
      Campo(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
      Campo(f, "VALOR_DOCUMENTO")->Clear();
      t.CodigoBarra->SetText(bb.codigo);
      dialogs.Answer(IDOK, "Informe o banco do fornecedor/pagamento para continuar!");
      Sai(t.CodigoBarra);
      EXPECT_EQ(dialogs.Pending(), 0);
      t.CodigoBarra->Clear();
      Sai(t.CodigoBarra);  // both empty: no warning
      EXPECT_TRUE(Campo(f, "VALOR_DOCUMENTO")->IsNull());
    }
    TTelaBanco &itau = Aba(f, AbasBoleto[5]);
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->Clear();
    dialogs.Answer(IDOK, "Informe o banco do fornecedor/pagamento para continuar!");
    Sai(itau.TipoCodBar);
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
    dialogs.OnModal("F_PesquisaGlobal", [&](TForm &p) {
      auto &l = static_cast<TF_PesquisaGlobal &>(p);
      EXPECT_EQ(Coluna(l.Query, "Código"), QStringList({"132008", "132009"}));
      ASSERT_TRUE(l.Query->Locate("Código", 132009));
      Clica(l.B_OK);
    });
    Clica(itau.PesquisaTipo);
    EXPECT_EQ(Campo(f, "ID_TIPO_CODBAR")->AsInteger(), 132009);
    EXPECT_EQ(itau.LabelTipo->Caption(), "ITAU NOSSO NUMERO ESTENDIDO");
  });
  SemFalhas();
}

// Bills and tributes: value identifiers 6, 7, 8 and 9 and the segments' due dates, from the
// barcode and from the four blocks; every refusal writes nothing.
TEST_F(TitulosPagarCodBarraTest, BillsAndTributesByBarcodeAndByBlocks) {
  // title 132003 was issued two days ago
  const QDate emissao = CurrentDate().addDays(-2);
  const QString depois = emissao.addDays(10).toString("yyyyMMdd"), antes = emissao.addDays(-1).toString("yyyyMMdd");
  const struct {
    QChar segmento, identificador;
    qint64 valor;
    QString empresa, livre;
    QDate vencimento;
  } contas[] = {
      {'3', '6', 18750, "0048", depois + "1234567", emissao.addDays(10)},
      {'2', '7', 4210, "0101", emissao.toString("yyyyMMdd") + "99", emissao},  // on the issue date
      {'5', '8', 250000, "0064", "00000000998877", QDate()},
      {'1', '9', 1, "7777", antes + "0", QDate()},  // before the issue date
      {'6', '6', 9990, "11222333", depois + "445566", emissao.addDays(10)},  // segment 6: from position 24
      {'6', '8', 9990, "11222333", antes, QDate()},
      {'2', '8', 500, "0001", "20270230", QDate()},  // 30 February
  };
  NaTela(132003, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 33);
    Forma(f, 33, "Pagamento de Contas e Tributos com Código de Barras");
    TTelaBanco &t = *f.TelaDoBanco(33);
    EXPECT_TRUE(t.SubAbas[saContas]->TabVisible());
    Campo(f, "DATA_VENCIMENTO_BOLETO")->SetAsDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    for (const auto &c : contas) {
      const QString codigo = arrecadacao::CodigoBarras(c.segmento, c.identificador, c.valor, c.empresa, c.livre);
      SCOPED_TRACE(codigo.toStdString());
      Campo(f, "CODIGO_BARRA_BOLETO")->SetAsString(codigo);
      Sai(t.CodBarContas);
      EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), arrecadacao::LinhaDigitavel(codigo));
      EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BLOCO4")->AsString(), arrecadacao::LinhaDigitavel(codigo).mid(36));
      EXPECT_DOUBLE_EQ(Campo(f, "VALOR")->AsFloat(), c.valor / 100.0);
      EXPECT_DOUBLE_EQ(Campo(f, "VALOR_DOCUMENTO")->AsFloat(), c.valor / 100.0) << "Santander's document value";
      if (c.vencimento.isValid()) {
        EXPECT_EQ(Campo(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime().date(), c.vencimento);
      } else {
        EXPECT_EQ(Campo(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime().date(), QDate(2030, 1, 1)) << "kept";
      }
      EXPECT_EQ(t.VencimentoContas->ReadOnly(), c.vencimento.isValid()) << "the due date the barcode carries";
      Campo(f, "DATA_VENCIMENTO_BOLETO")->SetAsDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    }
    // a wrong general digit, 45 characters, a letter: nothing written
    const QString energia = arrecadacao::CodigoBarras('3', '6', 18750, "0048", depois);
    Campo(f, "VALOR")->SetAsFloat(1);
    for (const auto &[codigo, mensagem] :
         {std::pair{QString(energia).replace(3, 1, energia[3] == '1' ? "2" : "1"), QString("Atenção! Dígito Verificador não confere!")},
          {energia + "1", "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
          {QString(energia).replace(10, 1, "O"), "O Código de Barra deve conter somente dígitos!"}}) {
      Campo(f, "CODIGO_BARRA_BOLETO")->SetAsString(codigo);
      Campo(f, "LINHA_DIGITAVEL_BOLETO")->Clear();
      dialogs.Answer(mrOk, mensagem);
      Sai(t.CodBarContas);
      EXPECT_EQ(dialogs.Pending(), 0) << mensagem.toStdString();
      EXPECT_EQ(Campo(f, "VALOR")->AsFloat(), 1);
      EXPECT_TRUE(Campo(f, "LINHA_DIGITAVEL_BOLETO")->IsNull());
    }
    Grab(&f, "contas_santander_barra");
    // the four blocks, typed one after the other
    Layout(t.TipoLayoutContas, 1);
    EXPECT_TRUE(t.CodBarContas->ReadOnly());
    EXPECT_FALSE(t.Blocos[0]->ReadOnly());
    EXPECT_TRUE(t.ValorContas->ReadOnly());
    const QString linha = arrecadacao::LinhaDigitavel(energia);
    Campo(f, "CODIGO_BARRA_BOLETO")->Clear();
    for (int n = 0; n < 4; ++n) Campo(f, QString("LINHA_DIGITAVEL_BLOCO%1").arg(n + 1).toLatin1().constData())->Clear();
    Campo(f, "LINHA_DIGITAVEL_BLOCO2")->SetAsString(linha.mid(12, 12));
    dialogs.Answer(mrOk, "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos.");
    Sai(t.Blocos[1]);
    EXPECT_EQ(dialogs.Pending(), 0);
    Campo(f, "LINHA_DIGITAVEL_BLOCO2")->Clear();  // the clerk goes back to block 1
    Campo(f, "LINHA_DIGITAVEL_BLOCO1")->SetAsString(linha.left(11));
    dialogs.Answer(mrOk, "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos.");
    Sai(t.Blocos[0]);
    Campo(f, "LINHA_DIGITAVEL_BLOCO1")->SetAsString(linha.left(11) + (linha[11] == '1' ? "2" : "1"));
    dialogs.Answer(mrOk, "Atenção! Dígito Verificardo não confere!");
    Sai(t.Blocos[0]);
    Campo(f, "LINHA_DIGITAVEL_BLOCO1")->SetAsString(linha.left(12));
    Sai(t.Blocos[0]);
    Campo(f, "LINHA_DIGITAVEL_BLOCO2")->SetAsString(linha.mid(12, 12));
    Sai(t.Blocos[1]);
    Campo(f, "LINHA_DIGITAVEL_BLOCO3")->SetAsString(linha.mid(24, 12));
    Sai(t.Blocos[2]);
    EXPECT_TRUE(Campo(f, "CODIGO_BARRA_BOLETO")->IsNull()) << "three blocks are not a barcode";
    Campo(f, "LINHA_DIGITAVEL_BLOCO4")->SetAsString(linha.mid(36, 12));
    Sai(t.Blocos[3]);
    EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO")->AsString(), energia) << "the fourth block completes it";
    EXPECT_DOUBLE_EQ(Campo(f, "VALOR")->AsFloat(), 187.5);
    EXPECT_EQ(Campo(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime().date(), emissao.addDays(10));
    EXPECT_TRUE(t.VencimentoContas->ReadOnly());
    Grab(&f, "contas_santander_linha");
    // the clear buttons
    Clica(static_cast<TControl *>(f.FindComponent("SpeedButton28")));
    EXPECT_TRUE(Campo(f, "LINHA_DIGITAVEL_BOLETO")->IsNull());
    Clica(static_cast<TControl *>(f.FindComponent("SpeedButton24")));
    EXPECT_TRUE(Campo(f, "CODIGO_BARRA_BOLETO")->IsNull());
  });
  SemFalhas();
}

// The bills sub-tab of every bank that has one takes a bill as barcode and as its four blocks
// alike; only Santander keeps the bill's value as the document's too.
TEST_F(TitulosPagarCodBarraTest, EveryBanksBillsSubTabTakesBillsAlike) {
  const struct {
    TAbaBoleto aba;
    bool valorDocumento;
    const char *limpaBarra, *limpaLinha;
  } bancos[] = {
      {{33, false, "Pagamento de Contas e Tributos com Código de Barras"}, true, "SpeedButton24", "SpeedButton28"},
      {{237, false, "Pagamento de Contas e Tributos com Código de Barras\t"}, false, "SpeedButton27", "SpeedButton13"},
      {{41, false, "11"}, false, "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
      {{637, false, "11"}, false, "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"},
      {{756, false, "11"}, false, "SpeedButton30", "SpeedButton32"},
  };
  const QDate emissao = CurrentDate().addDays(-2);  // title 132003's issue date
  const QString vence = emissao.addDays(10).toString("yyyyMMdd");
  const QString agua = arrecadacao::CodigoBarras('2', '7', 4210, "0101", vence + "99");
  const QString tributo = arrecadacao::CodigoBarras('5', '8', 250000, "0064", "00000000998877");
  for (const auto &b : bancos) {
    SCOPED_TRACE(b.aba.banco);
    NaTela(132003, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
      TTelaBanco &t = Aba(f, b.aba);
      ASSERT_TRUE(t.SubAbas[saContas] && t.SubAbas[saContas]->TabVisible());
      ASSERT_TRUE(t.CodBarContas);
      EXPECT_EQ(t.TipoLayoutContas->ItemIndex(), 0);
      EXPECT_TRUE(t.Blocos[0]->ReadOnly());
      EXPECT_TRUE(t.ValorContas->ReadOnly());
      // by barcode: a water bill due in ten days, a tribute without due date
      for (const auto &[codigo, valor, vencimento] :
           {std::tuple{agua, 42.10, emissao.addDays(10)}, {tributo, 2500.0, QDate()}}) {
        SCOPED_TRACE(codigo.toStdString());
        Campo(f, "DATA_VENCIMENTO_BOLETO")->SetAsDateTime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        Campo(f, "VALOR_DOCUMENTO")->Clear();
        Campo(f, "CODIGO_BARRA_BOLETO")->SetAsString(codigo);
        Sai(t.CodBarContas);
        const QString linha = arrecadacao::LinhaDigitavel(codigo);
        EXPECT_EQ(Campo(f, "LINHA_DIGITAVEL_BOLETO")->AsString(), linha);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(t.Blocos[n]->Text(), linha.mid(n * 12, 12)) << n;
        EXPECT_DOUBLE_EQ(Campo(f, "VALOR")->AsFloat(), valor);
        EXPECT_EQ(Campo(f, "VALOR_DOCUMENTO")->IsNull(), !b.valorDocumento);
        EXPECT_EQ(Campo(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime().date(), vencimento.isValid() ? vencimento : QDate(2030, 1, 1));
        EXPECT_EQ(t.VencimentoContas->ReadOnly(), vencimento.isValid());
      }
      // a wrong general digit changes nothing
      Campo(f, "VALOR")->SetAsFloat(1);
      Campo(f, "LINHA_DIGITAVEL_BOLETO")->Clear();
      Campo(f, "CODIGO_BARRA_BOLETO")->SetAsString(QString(agua).replace(3, 1, agua[3] == '1' ? "2" : "1"));
      dialogs.Answer(mrOk, "Atenção! Dígito Verificador não confere!");
      Sai(t.CodBarContas);
      EXPECT_EQ(dialogs.Pending(), 0);
      EXPECT_EQ(Campo(f, "VALOR")->AsFloat(), 1);
      EXPECT_TRUE(Campo(f, "LINHA_DIGITAVEL_BOLETO")->IsNull());
      // by the four blocks: the fourth completes the barcode
      Layout(t.TipoLayoutContas, 1);
      EXPECT_TRUE(t.CodBarContas->ReadOnly());
      EXPECT_FALSE(t.Blocos[0]->ReadOnly());
      Clica(static_cast<TControl *>(f.FindComponent(b.limpaBarra)));
      Clica(static_cast<TControl *>(f.FindComponent(b.limpaLinha)));
      EXPECT_TRUE(Campo(f, "CODIGO_BARRA_BOLETO")->IsNull());
      EXPECT_TRUE(Campo(f, "LINHA_DIGITAVEL_BOLETO")->IsNull());
      const QString linha = arrecadacao::LinhaDigitavel(agua);
      for (int n = 0; n < 4; ++n) Campo(f, QString("LINHA_DIGITAVEL_BLOCO%1").arg(n + 1).toLatin1().constData())->Clear();
      for (int n = 0; n < 4; ++n) {
        Campo(f, QString("LINHA_DIGITAVEL_BLOCO%1").arg(n + 1).toLatin1().constData())->SetAsString(linha.mid(n * 12, 12));
        Sai(t.Blocos[n]);
        if (n < 3) EXPECT_TRUE(Campo(f, "CODIGO_BARRA_BOLETO")->IsNull()) << n;
      }
      EXPECT_EQ(Campo(f, "CODIGO_BARRA_BOLETO")->AsString(), agua);
      EXPECT_DOUBLE_EQ(Campo(f, "VALOR")->AsFloat(), 42.10);
      EXPECT_EQ(Campo(f, "DATA_VENCIMENTO_BOLETO")->AsDateTime().date(), emissao.addDays(10));
    });
    SemFalhas();
  }
}

// The typed lines docs/demo.md lists for the clerk hold on any day: the demo's bill and tribute,
// which carry no due-date factor; no slip's line, which a later day refuses as due before the
// title's issue (the guide sends the clerk to the slip the demo prints).
TEST_F(TitulosPagarCodBarraTest, TheReadmesTypedLinesHoldOnAnyDay) {
  QFile readme(QString(KOVRA_SOURCE_DIR) + "/docs/demo.md");
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(readme.readAll());
  for (const TSlip &s : Slips()) EXPECT_FALSE(texto.contains(s.linha)) << s.linha.toStdString();
  EXPECT_FALSE(texto.contains(QRegularExpression("\\b\\d{47}\\b"))) << "a slip's typed line of a fixed day";
  for (const QString &conta : {QString("83610000001875000482027123112345678901234500"),
                               QString("85830000025000000640000000099887766554433221")}) {
    QStringList blocos;
    const QString linha = arrecadacao::LinhaDigitavel(conta);
    for (int n = 0; n < 4; ++n) blocos << linha.mid(12 * n, 12);
    EXPECT_TRUE(texto.contains("| " + blocos.join(' ') + " |")) << linha.toStdString();
  }
  EXPECT_EQ(Committed("select codigo_banco || moeda || digito_codigo_barra || fator_vencimento || '0000015000' || campo_livre"
                      " from kovra_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 132000"),
            Slips()[0].codigo)
      << "the stored Banco do Brasil slip";
}

// What a CNAB 240 remittance takes of a stored slip (segment J: the 44-digit barcode, its due
// date factor and value) and of a stored bill (segment O: barcode, value, due date): every
// demo slip paid at Itaú and the demo bill at Santander, stored and read back.
TEST_F(TitulosPagarCodBarraTest, StoredSlipsAndBillsHoldWhatARemittanceNeeds) {
  for (const TSlip &s : Slips()) {
    SCOPED_TRACE(s.banco.toStdString());
    db.Exec("delete from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 132000");
    db.Exec(QString("update kovra_fin.titulo_pagar set valor = %1 where sequencial_titulo_pagar = 132000").arg(s.valor));
    NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
      TTelaBanco &t = Aba(f, AbasBoleto[5]);
      BancoDoBoleto(t, s.banco.toInt());
      // Bradesco's default type of the bank register cuts no free field: one that does
      if (s.banco == "237") {
        Campo(f, "ID_TIPO_CODBAR")->SetAsInteger(132996);
        Sai(t.TipoCodBar);
      }
      GravaPelaLinha(f, t, s);
    });
    const QStringList r = Committed("select codigo_banco || moeda || digito_codigo_barra || fator_vencimento ||"
                                    " lpad(to_char(valor_documento * 100, 'FM9999999999'), 10, '0') || campo_livre"
                                    " || '|' || fator_vencimento || '|' || valor_documento from kovra_fin.titulo_pagar_modalidade"
                                    " where sequencial_titulo_pagar = 132000")
                              .split('|');
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], s.codigo) << "the barcode a segment J writes";
    EXPECT_TRUE(febraban::CodigoBarrasDaLinha(s.linha) == r[0]);
    EXPECT_EQ(r[1], s.codigo.mid(5, 4));
    EXPECT_EQ(r[2].toDouble() * 100, s.codigo.mid(9, 10).toDouble());
  }
  SemFalhas();
}

// Every demo type of a slip bank, chosen in its lookup, stores what a slip typed as its line
// carries: barcode, typed line, due-date factor, free field and its bank's our-number.
TEST_F(TitulosPagarCodBarraTest, EveryDemoTypeStoresTheSlipAndItsOurNumber) {
  const auto slip = [](const QString &banco) {
    return *std::find_if(Slips().begin(), Slips().end(), [&](const TSlip &s) { return s.banco == banco; });
  };
  struct Caso {
    int tipo;
    const char *banco, *nossoNumero;
  };
  for (const Caso &c : {Caso{36301, "237", "00000000006"}, Caso{132001, "001", "12345600001"},
                        Caso{132003, "033", "0000000001236"}, Caso{132004, "104", "000000000000019"},
                        Caso{132005, "104", "000000000000019"}, Caso{132011, "399", "0000000012345"},
                        Caso{132013, "422", "000054321"}}) {
    SCOPED_TRACE(c.tipo);
    const TSlip s = slip(c.banco);
    db.Exec("delete from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 132000");
    db.Exec(QString("update kovra_fin.titulo_pagar set valor = %1 where sequencial_titulo_pagar = 132000").arg(s.valor));
    NaTela(132000, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
      TTelaBanco &t = Aba(f, AbasBoleto[5]);
      BancoDoBoleto(t, s.banco.toInt());
      dialogs.OnModal("F_PesquisaGlobal", [&](TForm &p) {
        auto &l = static_cast<TF_PesquisaGlobal &>(p);
        ASSERT_TRUE(l.Query->Locate("Código", c.tipo)) << Coluna(l.Query, "Código").join(",").toStdString();
        Clica(l.B_OK);
      });
      Clica(t.PesquisaTipo);
      ASSERT_EQ(Campo(f, "ID_TIPO_CODBAR")->AsInteger(), c.tipo);
      GravaPelaLinha(f, t, s);
    });
    EXPECT_EQ(Committed("select concat_ws('|', codigo_barra_boleto, linha_digitavel_boleto, fator_vencimento, campo_livre,"
                        " nosso_numero) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 132000"),
              QStringList({s.codigo, s.linha, "1021", s.codigo.mid(19), c.nossoNumero}).join('|'));
  }
  SemFalhas();
}

}  // namespace
