// The invoicing screen: bank slips of the notes of a range of load lists, on
// the dot-matrix printer through each bank's layout or on a laser printer.
#include <Dialogs.h>
#include <RDprint.h>

#include "C_FormKit.h"
#include "U_BoletoLaser.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_MensagemNossoNumero.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

// Prepares the menu entry, queries and printer objects that b_imprime_boletoClick uses later; no
// query is opened here.
void TF_Faturamento::CriaComponentesBoleto() {
  ImprimeBoletos1 = CriaItem(this, PopupMenu1, "ImprimeBoletos1", "Imprimir &Boletos");
  ImprimeBoletos1->OnClick = [this](TComponent *s) { b_imprime_boletoClick(s); };
  const auto query = [this](const QString &nome, const QString &sql) {
    auto *q = new TQuery(this);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(sql);
    return q;
  };
  Q_Impressao_Boleto = query("Q_Impressao_Boleto", SqlImpressaoBoleto);
  Q_Impressao_Boleto_Laser = query("Q_Impressao_Boleto_Laser", SqlImpressaoBoletoLaser);
  // The texts are kept as created because the laser query gets a filter and an order added at each
  // print. Starting again from the kept text stops the clauses of one run from piling up on the
  // next.
  sql_impressao_boleto = Q_Impressao_Boleto->SQL()->Text();
  sql_impressao_boleto_laser = Q_Impressao_Boleto_Laser->SQL()->Text();
  // A split load list's slips carry the note's own customer as payer.
  sql_imp_boleto_laser_zirevevi = QString(sql_impressao_boleto_laser)
                                      .replace("CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE", "CLI.CODIGO_CLIENTE = NS.CODIGO_CLIENTE");
  Q_DadosCedente = CriaQueryDadosCedente(this, "4405");
  Q_AgenciaBoleto = CriaQueryAgenciaBoleto(this);
  Q_Observacao_Banco = CriaQueryObservacaoBanco(this, "4405");
  Q_ParametrosFinanceiro = CriaQueryParametrosFinanceiro(this);
  gbBoleto = CriaBoleto(this);
  RDprint = new TRDprint(this);
  RDprint->SetName("RDprint");
  RDprint->SetTamanhoQteLinhas(24);
  RDprint->SetTamanhoQteColunas(82);
  RDprint->SetPortaComunicacao("LPT1");
  RDprint->SetUsaGerenciadorImpr(false);
  RDprint->OpcoesPreview()->SetPreview(false);
}

// Gathers the notes of the chosen range in situation G or I, joins their keys into a list and
// hands it to one of two print paths: M for the dot-matrix printer, L for the laser one. Another
// method prints nothing. The bank typed in the dialog narrows the slips further, so a range that
// has notes can still end with no slip for that bank.
void TF_Faturamento::b_imprime_boletoClick(TComponent *) {
  Timer1->SetEnabled(false);
  TF_Faturamento_Impressao_Parametros *p = ParametrosImpressao();
  p->MostraControlesBoleto(true);
  if (p->ShowModal() != mrOk) {
    ReativaTimer();
    return;
  }
  const QString metodo = p->Metodo_Impressao;
  TQuery notas;
  notas.SetDatabaseName("Data_Base");
  notas.SQL()->SetText(
      "SELECT /*PRG# 4405*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio FROM "
      "KOVRA_MAT.Nota_Saida N, KOVRA_VEN.Romaneio R \n WHERE n.sequencial_romaneio = r.sequencial_romaneio \n"
      "   AND r.sequencial_romaneio BETWEEN :sequencial_romaneio_inicial AND :sequencial_romaneio_final\n"
      "   AND n.situacao IN ('G','I') \nORDER BY n.sequencial_romaneio, n.sequencial_nota_saida ");
  notas.ParamByName("sequencial_romaneio_inicial")->SetAsFloat(p->Romaneio_Inicial->Value());
  notas.ParamByName("sequencial_romaneio_final")->SetAsFloat(p->Romaneio_Final->Value());
  notas.Open();
  // The keys pass through qint64 because QString::number keeps six significant digits of a double:
  // 1234567 would come out as 1.23457e+06 and spoil the IN list.
  QStringList chaves;
  for (; !notas.Eof(); notas.Next())
    chaves << QString::number(qint64(notas.FieldByName("sequencial_nota_saida")->AsFloat()));
  if (chaves.isEmpty()) {
    MessageDlg(QString::fromUtf8("Não há boletos a serem impressos !"), mtInformation, {mbOK});
    return;
  }
  const QString lista = chaves.join(",");
  const QDateTime dataBase = p->ZoruzoDateTimeEdit1->Date().startOfDay();
  if (metodo == "M") {
    if (!ImprimeBoletosMatricial(Q_Impressao_Boleto, sql_impressao_boleto,
                                 "and nota_saida.sequencial_nota_saida in (" + lista + ")", p->boleto_1->Value(),
                                 p->CurrencyEdit1->Value(), dataBase, &RDprint)) {
      MessageDlg(QString::fromUtf8("Não há boletos a serem impressos para este banco!"), mtError, {mbOK});
      return;
    }
  } else if (metodo == "L") {
    // The load list counts as split when ZIREVEVI is above zero or DISTRIBUIR is C on the screen's
    // current row. With that query closed or empty the plain text is used.
    const bool dividido = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() &&
                          (Q_Romaneio->FieldByName("ZIREVEVI")->AsFloat() > 0 ||
                           Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C");
    Q_Impressao_Boleto_Laser->Close();
    // Order matters here: the text is replaced first, the two clauses are added next, and the
    // parameters are set last, because changing the SQL rebuilds the parameter list.
    Q_Impressao_Boleto_Laser->SQL()->SetText(dividido ? sql_imp_boleto_laser_zirevevi : sql_impressao_boleto_laser);
    Q_Impressao_Boleto_Laser->SQL()->Add(" where t.sequencial_nota_saida in (" + lista + ") ");
    Q_Impressao_Boleto_Laser->SQL()->Add(" order by t.numero_titulo ");
    Q_Impressao_Boleto_Laser->ParamByName("banco")->SetAsFloat(p->CurrencyEdit1->Value());
    Q_Impressao_Boleto_Laser->ParamByName("data_base")->SetAsDateTime(dataBase);
    Q_Impressao_Boleto_Laser->ParamByName("OPCAO_VALOR")->SetAsFloat(0);
    Q_Impressao_Boleto_Laser->Open();
    Q_Impressao_Boleto_Laser->First();
    if (Q_Impressao_Boleto_Laser->IsEmpty()) {
      MessageDlg(QString::fromUtf8("Não há boletos a serem impressos para este banco!"), mtError, {mbOK});
      return;
    }
    // The laser routine gets the queries, the screen's settings and a callback, so it can ask
    // whether a bank account's number range has run out without knowing this form.
    TBoletoLaser boletos{false, "4405", Q_Impressao_Boleto_Laser, Q_DadosCedente, Q_AgenciaBoleto,
                         Q_Observacao_Banco, Q_ParametrosFinanceiro, Q_Parametros, gbBoleto, Metodo_Faturamento,
                         Calculo_Mora, {},
                         [this](double banco, double conta) { return AcabouFaixaNN(banco, conta); }};
    ImprimeBoletosLaser(boletos);
  }
  ReativaTimer();
}

// The leading :: picks the free function; without it the name would resolve to this member, which
// takes two arguments.
bool TF_Faturamento::AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente) {
  return ::AcabouFaixaNN(CodigoBanco, SeqContaCorrente, "4405");
}
