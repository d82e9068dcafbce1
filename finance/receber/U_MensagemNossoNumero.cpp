/*
 * Compares the slip counter of a bank or account with the account's range end and warns in a modal
 * form built entirely in code. AcabouFaixaNN runs one query, tells apart a used-up range, one
 * close to its end and one with room left, and creates the form just for the warning.
 * F_MensagemNossoNumero points at that form while it is open. The result and the warning are
 * decided separately, so a warning can go with a false result.
 */
#include "U_MensagemNossoNumero.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <memory>

TF_MensagemNossoNumero *F_MensagemNossoNumero = nullptr;

TF_MensagemNossoNumero::TF_MensagemNossoNumero(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MensagemNossoNumero");
  SetCaption(QString::fromUtf8("Limite da Faixa de Nosso Número atingido ..."));
  SetClientWidth(530);
  SetClientHeight(240);
  B_Sair->SetCaption("&Ok");
  auto rotulo = [this](const QString &nome, int topo, int altura) {
    TLabel *l = CreateControl<TLabel>(this, this, nome);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetAlignment(taCenter);
    l->SetBounds(10, topo, 510, altura);
    return l;
  };
  lblMensagem = rotulo("lblMensagem", 45, 120);
  lblMensagem->Font()->SetName("MS Sans Serif");
  lblMensagem->Font()->SetSize(9);
  lblMensagem->Font()->SetColor(clRed);
  lblMensagem->Font()->SetStyle(fsBold);
  Label1 = rotulo("Label1", 170, 60);
  Label1->SetCaption(QString::fromUtf8(
      "Observação: Caso não deseje visualizar esta mensagem até que se atualize\r"
      "a Faixa de números válidos, acesse o cadastro de Contas Correntes\r"
      "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
}

bool AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente, const QString &Chamado, bool Avisa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT /*PRG# " + Chamado +
      "*/ nvl(B.TIPO_NUMERACAO_BOLETO,'B') TIPO_NUMERACAO_BOLETO, DECODE(nvl(B.TIPO_NUMERACAO_BOLETO,'B'),'B',"
      "NVL(B.NUMERO_BOLETO, 0) ,'C',NVL(CC.NUMERO_BOLETO,0)) NUMERO_BOLETO, B.NOME NOME_BANCO, (CC.NUMERO_CONTA "
      "||'-'||CC.DIGITO ||'(' || CC.NOME ||')') NOME_CONTA, CC.NOSSO_NUMERO_INI, CC.NOSSO_NUMERO_FIM, "
      "CC.FLAG_MENSAGEM, CC.QUANTIDADE_RESTA_MSG FROM KOVRA_FIN.BANCO B, KOVRA_FIN.AGENCIA AG, "
      "KOVRA_FIN.CONTA_CORRENTE CC WHERE B.CODIGO_BANCO = AG.CODIGO_BANCO AND AG.SEQUENCIAL_AGENCIA = "
      "CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = :CODIGO_BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE = "
      ":SEQ_NUMERO_CONTA");
  q.ParamByName("CODIGO_BANCO")->SetAsFloat(CodigoBanco);
  q.ParamByName("SEQ_NUMERO_CONTA")->SetAsFloat(SeqContaCorrente);
  q.Open();
  // No row, or an account without a range end, counts as no limit: the result is false and nothing
  // is shown.
  if (q.IsEmpty() || q.FieldByName("NOSSO_NUMERO_FIM")->IsNull()) return false;

  const double atual = q.FieldByName("NUMERO_BOLETO")->AsFloat();
  const double proximo = atual + 1;
  const double fim = q.FieldByName("NOSSO_NUMERO_FIM")->AsFloat();
  const bool porBanco = q.FieldByName("TIPO_NUMERACAO_BOLETO")->AsString() == "B";
  const QString conta = "da conta corrente " + q.FieldByName("NOME_CONTA")->AsString();
  QString primeira;
  bool acabou = false;
  // With a range end of 1000, a counter at 999 makes the next number 1000: it warns but returns
  // false, as that number is still inside the range. A counter at 1000 makes it 1001, which warns
  // and returns true.
  if (proximo >= fim) {
    acabou = proximo > fim;
    primeira = "A faixa de nosso-número " + (porBanco ? QString("acabou!") : conta + " acabou!");
  } else if (atual + q.FieldByName("QUANTIDADE_RESTA_MSG")->AsFloat() >= fim &&
             q.FieldByName("FLAG_MENSAGEM")->AsInteger() == 1) {
    // The early warning: a counter at 950 with a margin of 50 reaches an end of 1000. acabou stays
    // false here, so the caller may go on.
    primeira = QString::fromUtf8("A faixa de nosso-número atual ") +
               (porBanco ? QString::fromUtf8("está acabando!!") : conta + QString::fromUtf8(" está acabando!!"));
  } else {
    return false;
  }
  if (!Avisa) return acabou;
  const QString texto = QStringList{primeira,
                                    QString::fromUtf8("Nosso-Número: "),
                                    " Atual  -> " + FloatToStr(proximo),
                                    " Limite -> " + q.FieldByName("NOSSO_NUMERO_FIM")->AsString(),
                                    "",
                                    "Entre em contato com o Banco " + q.FieldByName("NOME_BANCO")->AsString() +
                                        ", para obter uma nova faixa."}
                            .join(QChar(13));
  // The unique_ptr destroys the form when the function ends. The global is cleared before that,
  // both after a normal close and after an exception out of ShowModal.
  std::unique_ptr<TF_MensagemNossoNumero> form(F_MensagemNossoNumero = new TF_MensagemNossoNumero(Application));
  form->lblMensagem->SetCaption(texto);
  try {
    form->ShowModal();
  } catch (...) {
    F_MensagemNossoNumero = nullptr;
    throw;
  }
  F_MensagemNossoNumero = nullptr;
  return acabou;
}
