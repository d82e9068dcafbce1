/*
 * Runs through the orders of a load list, asks the tax authority's registry about their customers
 * and stores each verdict. gerenciaConsultaClienteSefaz is the way in: it keeps the load list and
 * shows the form only if some order calls for the check, and the form's activation then starts
 * consultarClientesRomaneio. The caller reads the outcome afterwards from bloqueado, sMsg and
 * qtdeNaoConsultado. validarPedidosSemConsulta is a separate step that asks for a supervisor's
 * login. The SQL pieces that differ between kinds of check come from TVariante, so a derived form
 * can reuse the whole run.
 */
#include "U_FaturamentoConsultaClienteSefaz.h"

#include <Dialogs.h>
#include <DBTables.h>
#include <SysUtils.h>

#include "U_ExpedicaoLogin.h"
#include "U_SEFAZ.h"

namespace {

// The columns are 8, 31, 17 and 12 characters wide, and the report lines built further down have
// to keep these widths.
const QString Borda = "+--------+-------------------------------+-----------------+------------+";
const TColor Verde = RGB(0, 128, 0), Vermelho = RGB(255, 0, 0), Preto = RGB(0, 0, 0);

// Only sets the database and the text; binding the parameters and opening or executing stay with
// the caller.
TQuery *Nova(TQuery &q, const QString &sql) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  return &q;
}

}  // namespace

// The load list condition goes by the master where there is one. If 501 and 502 have 500 as
// master, a run for 500 takes the orders of all three, while a run for 501 finds none, because its
// own rows count under 500. A category without a GERAR_NOTA_REMESSA value is treated as 1.
TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(TComponent *AOwner)
    : TF_FaturamentoConsultaClienteSefaz(
          AOwner, {"AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n", "", "",
                   "AND NVL(CP.GERAR_NOTA_REMESSA, 1) = 1", "SITUACAO_SEFAZ_FATURAMENTO", "NAO"}) {}

// The texts of the variant are pasted into the SQL as they stand. The load list condition must
// therefore name :SEQUENCIAL_ROMANEIO, which is bound later, and each text must fit the place
// where it is inserted.
TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(TComponent *AOwner, const TVariante &Variante)
    : TF_Single_Form5(AOwner), variante(Variante) {
  SetName("F_FaturamentoConsultaClienteSefaz");
  SetCaption("Consulta Cliente Sefaz");
  SetBorderStyle(bsDialog);
  SetClientWidth(600);
  SetClientHeight(420);
  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetBounds(8, 48, 580, 16);
  ProgressBar1 = CreateControl<TProgressBar>(this, this, "ProgressBar1");
  ProgressBar1->SetBounds(8, 68, 584, 18);
  RichEdit1 = CreateControl<TRichEdit>(this, this, "RichEdit1");
  RichEdit1->SetBounds(8, 92, 584, 320);
  RichEdit1->SetReadOnly(true);
  // The report is lined up with blanks, so it needs a fixed-width font.
  RichEdit1->Font()->SetName("Courier New");
  RichEdit1->Font()->SetSize(9);
  // Created with this form as its owner, which is why the destructor has nothing to delete.
  sefaz = new TF_SEFAZ(this);
  OnActivate = [this](TComponent *) { executaConsultaSefaz(); };
  // The show event comes before the activation, so the old report is gone before the new run
  // writes its first line.
  OnShow = [this](TComponent *Sender) {
    FormShow(Sender);
    limparResultado();
  };
}

TF_FaturamentoConsultaClienteSefaz::~TF_FaturamentoConsultaClienteSefaz() = default;

// The results are members and outlive a run. Without a check to make, the reset here keeps the
// flags of the previous load list from being read as those of this one.
void TF_FaturamentoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio) {
  romaneioConsulta = romaneio;
  if (possuiPedidosConsultaSefaz(romaneio)) {
    ShowModal();
  } else {
    bloqueado = false;
    qtdeNaoConsultado = 0;
  }
}

void TF_FaturamentoConsultaClienteSefaz::executaConsultaSefaz() { consultarClientesRomaneio(romaneioConsulta); }

// The right is read for the supervisor who confirms, not for the clerk at the
// screen: the clerk asking is not the one allowed to release.
bool TF_FaturamentoConsultaClienteSefaz::validarPedidosSemConsulta() {
  // The global pointer refers to the login form only while it is open, and the unique_ptr destroys
  // that form on return. Both results are therefore copied out and the global is cleared before
  // then.
  std::unique_ptr<TF_ExpedicaoLogin> login(F_ExpedicaoLogin = new TF_ExpedicaoLogin(Application));
  login->ShowModal();
  const bool conectou = login->Conectou;
  const QString usuario = login->Current_User;
  F_ExpedicaoLogin = nullptr;
  // There are three ways out: false when nobody logged in, an abort when the user lacks the right,
  // and true when the release is granted.
  if (!conectou) return false;
  TQuery q;
  Nova(q, " SELECT f.libera_pedido_sem_sintegra, f.username \r\n   FROM kovra_rh.funcionario f       \r\n"
          "  WHERE username =  trim(:usuario)         ");
  q.ParamByName("usuario")->SetAsString(usuario);
  q.Open();
  // Only the value 1 grants the release; a missing employee row or an empty column is refused like
  // any other value.
  if (q.IsEmpty() || q.FieldByName("libera_pedido_sem_sintegra")->AsInteger() != 1) {
    MessageDlg(QString::fromUtf8("Usuário sem permissão para Liberar Romaneio"), mtWarning, {mbOK});
    // Abort raises a silent exception, so the caller's remaining steps are skipped too, which a
    // plain false would leave to the caller.
    Abort();
  }
  return true;
}

void TF_FaturamentoConsultaClienteSefaz::limparResultado() {
  ProgressBar1->SetPosition(0);
  Label1->SetCaption("");
  RichEdit1->Clear();
}

void TF_FaturamentoConsultaClienteSefaz::adicionarLinhaResultado(const QString &Texto, TColor Cor) {
  // The attributes apply to text inserted afterwards, so they have to be set before the line is
  // added.
  RichEdit1->SelAttributes()->SetColor(Cor);
  RichEdit1->SelAttributes()->SetStyle(0);
  RichEdit1->Lines()->Add(Texto);
}

// The newest history row decides, and the higher id wins when two rows carry the same date. A
// customer without history gives "N", which the run treats as not blocked.
QString TF_FaturamentoConsultaClienteSefaz::retornaSituacaoBloqueio(double cliente) {
  TQuery q;
  Nova(q, "SELECT TIPO FROM KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE "
          "ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC");
  q.ParamByName("CLIENTE")->SetAsFloat(cliente);
  q.Open();
  return q.IsEmpty() ? QString("N") : q.FieldByName("TIPO")->AsString();
}

// A category without a value counts as 1, so orders are checked unless their category says 0.
// Flags of NULL and 0 add up to 1 and give true; only zeros give 0, and a load list without orders
// gives a NULL sum that reads as 0, so both give false.
bool TF_FaturamentoConsultaClienteSefaz::possuiPedidosConsultaSefaz(double romaneio) {
  TQuery q;
  Nova(q, "SELECT SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE\r\n  FROM KOVRA_VEN.PEDIDO PD, \r\n"
          "       KOVRA_VEN.CATEGORIA_PEDIDO CP\r\n WHERE PD.SEQUENCIAL_CATEGORIA_PEDIDO = "
          "CP.SEQUENCIAL_CATEGORIA_PEDIDO\r\n   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  return q.FieldByName("QTDE")->AsFloat() > 0;
}

void TF_FaturamentoConsultaClienteSefaz::gravarOcorrenciaCliente(const QString &cnpj, const QString &historico,
                                                                 const QString &retorno, double cliente) {
  TQuery q;
  Nova(q, "INSERT /*PRG #9001*/ INTO KOVRA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, "
          "DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO) VALUES ("
          "KOVRA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, 'Z', '0', :HISTORICO, SYSDATE, USER, "
          ":NOME_ARQUIVO, :ARQUIVO)");
  q.ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
  q.ParamByName("HISTORICO")->SetAsString(historico);
  // The occurrence is recorded even without a reply; file name and content are then NULL.
  // Otherwise the name is the customer's number followed by day, month and four-digit year.
  if (!retorno.isEmpty()) {
    q.ParamByName("NOME_ARQUIVO")->SetAsString(cnpj + CurrentDate().toString("ddMMyyyy") + ".xml");
    q.ParamByName("ARQUIVO")->SetAsString(retorno);
  } else {
    q.ParamByName("NOME_ARQUIVO")->Clear();
    q.ParamByName("ARQUIVO")->Clear();
  }
  q.ExecSQL();
}

// The new row becomes the customer's latest, so retornaSituacaoBloqueio answers "B" for the
// customer's next order in the same run and the registry is not asked again.
void TF_FaturamentoConsultaClienteSefaz::gravarBloqueioCliente(double cliente) {
  TQuery q;
  Nova(q, "INSERT /*PRG #9001*/ INTO KOVRA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, "
          "CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO) VALUES(KOVRA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, "
          "'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, USER, 7)");
  q.ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
  q.ExecSQL();
}

// One statement serves both columns: DECODE writes the one that belongs to tipo and sets the other
// to its own value. With tipo 2 and "H", SITUACAO_SEFAZ_REMESSA becomes "H" and the billed
// customer's column stays. A column name cannot be a bound parameter, so it is joined into the
// text.
void TF_FaturamentoConsultaClienteSefaz::atualizarSituacaoPedido(const QString &situacao, int tipo, double pedido) {
  const QString &coluna = variante.ColunaFaturado;
  TQuery q;
  Nova(q, "UPDATE /*PRG #9001*/ KOVRA_VEN.PEDIDO\r\n  SET  " + coluna + " = DECODE(:TIPO,1,:SITUACAO, " + coluna +
              "), \r\n       SITUACAO_SEFAZ_REMESSA     = DECODE(:TIPO,2,:SITUACAO, SITUACAO_SEFAZ_REMESSA  )  \r\n"
              " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
  q.ParamByName("TIPO")->SetAsFloat(tipo);
  q.ParamByName("SITUACAO")->SetAsString(situacao);
  q.ParamByName("PEDIDO")->SetAsFloat(pedido);
  q.ExecSQL();
}

void TF_FaturamentoConsultaClienteSefaz::consultarClientesRomaneio(double romaneio) {
  bloqueado = false;
  qtdeNaoConsultado = 0;
  sMsg.clear();
  // Builds the SELECT for one kind of customer: 1 for the one billed, 2 for the one receiving the
  // shipment. Extra tables follow the last table directly, so their text has to start with a
  // comma, and extra filters have to start with AND.
  const auto ramo = [this](int tipo) {
    return QString("SELECT /*PRG #9001*/ PD.SEQUENCIAL_PEDIDO,  %1 TIPO_CONSULTA,\n"
                   "PD.CODIGO_EMPRESA,\nCL.CODIGO_CLIENTE,\nCL.CGC,\nCL.UF,\n"
                   "SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA,\nCL.TIPO_PESSOA,\n"
                   "COUNT(1) OVER() TOTAL\n"
                   "FROM KOVRA_FIN.CLIENTE CL,\nKOVRA_VEN.PEDIDO PD,\nKOVRA_VEN.ROMANEIO RO,\n"
                   "KOVRA_VEN.CATEGORIA_PEDIDO CP\n%2"
                   "WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n%3"
                   "AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n%4%5")
        .arg(tipo)
        .arg(variante.Tabelas)
        .arg(tipo == 1 ? "AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1\nAND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
                       : variante.Remessa + "\nAND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE_REMESSA\n"
                                            "AND PD.CODIGO_CLIENTE_REMESSA IS NOT NULL\n")
        .arg(variante.Romaneios, variante.Filtros);
  };
  TQuery q;
  // An order with both customers gives two rows, which UNION keeps apart because TIPO_CONSULTA
  // differs. Each row then updates its own column of the order.
  Nova(q, ramo(1) + "UNION\n" + ramo(2));
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  q.Open();
  if (q.IsEmpty()) {
    RichEdit1->SetText(QString::fromUtf8("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
    return;
  }
  ProgressBar1->SetMax(q.FieldByName("TOTAL")->AsInteger());
  Label1->SetCaption("Consultando o Romaneio... " + FloatToStr(romaneio));
  adicionarLinhaResultado(Borda, Preto);
  adicionarLinhaResultado(QString::fromUtf8("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"), Preto);
  adicionarLinhaResultado(Borda, Preto);
  for (q.First(); !q.Eof(); q.Next()) {
    ProgressBar1->StepBy(1);
    // Lets the window redraw between calls, as the loop holds the main thread until the last
    // order.
    Application->ProcessMessages();
    const double pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const int tipo = q.FieldByName("TIPO_CONSULTA")->AsInteger();
    const double cliente = q.FieldByName("CODIGO_CLIENTE")->AsFloat();
    // The customer column is 8 for the code, 1 for the hyphen and 22 for the name, the 31 of the
    // border. A longer name is cut, so it cannot push the later columns aside.
    const QString inicio = "|" + FloatToStr(pedido).rightJustified(8) + "|" + FloatToStr(cliente).rightJustified(8) + "-" +
                           q.FieldByName("NOME_FANTASIA")->AsString().leftJustified(22, ' ', true) + "|";
    // Collects the blocked customers' codes, parted by a carriage return: 10 and 25 become
    // "10\r25".
    const auto bloqueia = [&] {
      bloqueado = true;
      sMsg += (sMsg.isEmpty() ? QString() : QString("\r")) + FloatToStr(cliente);
    };
    if (retornaSituacaoBloqueio(cliente) == "B") {
      adicionarLinhaResultado(inicio + " NAO CONSULTADO  |     SIM    |", Vermelho);
      bloqueia();
      continue;
    }
    // Only customers of type "J" are looked up at the registry; the others are marked enabled
    // without a call.
    if (q.FieldByName("TIPO_PESSOA")->AsString() != "J") {
      atualizarSituacaoPedido("H", tipo, pedido);
      adicionarLinhaResultado(inicio + " HABILITADO      |     " + variante.Nao + "    |", Verde);
      continue;
    }
    int resultado;
    try {
      resultado = sefaz->ConsultaCNPJ(q.FieldByName("CODIGO_EMPRESA")->AsFloat(), q.FieldByName("CGC")->AsString(),
                                      q.FieldByName("UF")->AsString());
    } catch (const std::exception &) {
      // A failed call concerns this order only: it is counted, nothing is stored for it, and the
      // run goes on with the next one.
      ++qtdeNaoConsultado;
      adicionarLinhaResultado("***ERRO NA CONSULTA A SEFAZ***", Vermelho);
      continue;
    }
    // Written before the verdict is looked at, so a reply that settles nothing is on record as
    // well.
    gravarOcorrenciaCliente(q.FieldByName("CGC")->AsString(), QString::fromUtf8("Consulta Automática Sefaz"),
                            sefaz->XMLCadastro.XML, cliente);
    // 0 enables the order. 1 blocks the customer as well as the order and raises the flag the
    // caller reads.
    if (resultado == 0) {
      atualizarSituacaoPedido("H", tipo, pedido);
      adicionarLinhaResultado(inicio + QString::fromUtf8(" HABILITADO      |     NÃO    |"), Verde);
    } else if (resultado == 1) {
      gravarBloqueioCliente(cliente);
      atualizarSituacaoPedido("B", tipo, pedido);
      adicionarLinhaResultado(inicio + " BLOQUEADO       |     SIM    |", Vermelho);
      bloqueia();
    } else {
      // No usable answer is no verdict: the order is not marked enabled and
      // counts among those a supervisor must release.
      ++qtdeNaoConsultado;
      adicionarLinhaResultado(inicio + QString::fromUtf8(" NAO CONSULTADO  |     NÃO    |"), Preto);
    }
  }
  adicionarLinhaResultado(Borda, Preto);
}
