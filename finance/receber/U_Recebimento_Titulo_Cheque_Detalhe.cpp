/*
 * Edits the current row of the settlement screen's cheque list through controls bound to
 * DS_Cheque_Pre, so the values live in that dataset and not in the form. On show, the cheque
 * dialog's operacao decides whether the row gets a new cheque's defaults, and the workstation's
 * reader settings decide which fields can be typed in. A code from the serial port and one typed
 * into the barcode field both end in AplicaCodigo, which splits it into the bank fields. Saving
 * and moving on to the next cheque first pass Confere, whose Abort keeps the base class from
 * posting. The settlement screen must exist, with its cheque query created, before this form is
 * constructed.
 */
#include "U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"
#include "U_Recebimento_Titulo_Cheque.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {

const QString DataVencida = QStringLiteral("Data de vencimento não pode ser menor que a data atual!");

}  // namespace

// Builds the controls in code and binds them to the settlement screen's cheque source, then
// creates the reader components and attaches the handlers. F_Recebimento_Titulo is dereferenced
// here without a check, so the screen has to be alive first. BANCO, EMPENHO and DESCRICAO_ESPECIE
// are dataset fields shown by TDBText, which is why the lookups below write fields instead of
// captions.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Recebimento_Titulo_Cheque_Detalhe");
  SetCaption("Detalhe Recebimento Cheque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 600, 400);
  F_Recebimento_Titulo_Cheque_Detalhe = this;
  TDataSource *ds = F_Recebimento_Titulo->DS_Cheque_Pre;
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, this, nome, texto, x, y, w);
  };
  auto edit = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBEdit>(this, nome, ds, campo, x, y, w);
  };
  auto texto = [this, ds](const QString &nome, const char *campo, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaCampo<TDBText>(this, nome, ds, campo, x, y, w, 18);
  };
  auto data = [this, ds](const QString &nome, const char *campo, int x, int y) {
    return TF_Recebimento_Titulo::CriaCampo<TDBDateEdit>(this, nome, ds, campo, x, y, 100);
  };
  auto botao = [this](const QString &nome, const QString &caption, int x, int y, int w) {
    auto *b = CreateControl<TSpeedButton>(this, this, nome);
    b->SetCaption(caption);
    b->SetBounds(x, y, w, 22);
    return b;
  };
  rotulo("Label_CodigoBarra", "Código Barra", 8, 48, 100);
  DBEdit4 = edit("DBEdit4", "CODIGO_BARRA", 8, 66, 300);
  B_CodigoBarra = botao("B_CodigoBarra", "...", 310, 66, 22);
  B_Porta = botao("B_Porta", "Configurar", 350, 66, 90);
  ComLed1 = CreateControl<TComLed>(this, this, "ComLed1");
  ComLed1->SetBounds(446, 68, 18, 18);
  ComLed1->SetShowHint(true);
  ComLed1->SetHint("Leitor Desativado");

  rotulo("Label_Banco", "Banco", 8, 96, 60);
  DBEdit1 = edit("DBEdit1", "CODIGO_BANCO", 8, 114, 60);
  b_banco = botao("b_banco", "...", 70, 114, 22);
  DBText1 = texto("DBText1", "BANCO", 98, 117, 250);
  rotulo("Label_Agencia", "Agência", 360, 96, 60);
  DBEdit7 = edit("DBEdit7", "CODIGO_AGENCIA", 360, 114, 70);
  rotulo("Label_Conta", "Conta", 440, 96, 60);
  DBEdit2 = edit("DBEdit2", "NUMERO_CONTA", 440, 114, 80);
  rotulo("Label_Cheque", "Cheque", 8, 144, 60);
  DBEdit3 = edit("DBEdit3", "NUMERO_CHEQUE", 8, 162, 90);
  rotulo("Label_Cliente", "Cliente", 120, 144, 60);
  DBText2 = texto("DBText2", "CODIGO_CLIENTE", 120, 165, 60);
  Label11 = rotulo("Label11", "", 184, 165, 400);
  Label6 = rotulo("Label6", "Empenho", 8, 192, 110);
  DBText3 = texto("DBText3", "CODIGO_EMPENHO", 8, 210, 90);
  DBText4 = texto("DBText4", "EMPENHO", 104, 210, 300);
  rotulo("Label_VencimentoOriginal", "Vencimento Original", 8, 238, 140);
  DBDateEdit1 = data("DBDateEdit1", "VENCIMENTO_ORIGINAL", 8, 256);
  rotulo("Label_Vencimento", "Vencimento", 160, 238, 100);
  DBDateEdit2 = data("DBDateEdit2", "VENCIMENTO", 160, 256);
  rotulo("Label_Valor", "Valor", 300, 238, 60);
  DBEdit9 = edit("DBEdit9", "VALOR", 300, 256, 110);
  rotulo("Label_Portador", "Portador", 8, 286, 80);
  DBEdit5 = edit("DBEdit5", "PORTADOR", 8, 304, 300);
  rotulo("Label_Especie", "Espécie", 8, 334, 80);
  DBEdit12 = edit("DBEdit12", "CODIGO_ESPECIE", 8, 352, 60);
  B_Especie = botao("B_Especie", "...", 70, 352, 22);
  DBText15 = texto("DBText15", "DESCRICAO_ESPECIE", 98, 355, 300);

  // Starting values of the port. They stay in force until ConfiguraLeitor reads a workstation row
  // of type "S" or the clerk changes them in the setup dialog.
  ComPort = new TComPort(this);
  ComPort->SetName("ComPort");
  ComPort->SetPort("COM2");
  ComPort->SetBaudRate(br2400);
  ComPort->SetDataBits(dbSeven);
  ComPort->SetStopBits(sbOneStopBit);
  ComPort->Parity().Bits = prNone;
  ComPort->FlowControl().SetFlowControl(fcNone);
  ComLed1->SetComPort(ComPort);
  ComDataPacket1 = new TComDataPacket(this);
  ComDataPacket1->SetName("ComDataPacket1");
  ComDataPacket1->SetComPort(ComPort);
  Q_ParametroPerifericos = ConsultaNomeada(this, "Q_ParametroPerifericos",
                                           "SELECT * FROM kovra_pcp.parametro_balanca\n"
                                           " WHERE codigo_empresa = :codigo_empresa AND estacao = :estacao");

  ComPort->OnAfterOpen = [this](TComponent *) { ComLed1->SetHint("Leitor Ativado"); };
  ComPort->OnAfterClose = [this](TComponent *) { ComLed1->SetHint("Leitor Desativado"); };
  ComDataPacket1->OnPacket = [this](TComponent *s, const QString &t) { ComDataPacket1Packet(s, t); };
  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  B_CodigoBarra->OnClick = [this](TComponent *s) { B_CodigoBarraClick(s); };
  B_Porta->OnClick = [this](TComponent *s) { B_PortaClick(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  b_banco->OnClick = [this](TComponent *s) { b_bancoClick(s); };
  // F3 does what the button does. The Enabled test matters because FormShow disables b_banco while
  // a cheque reader is in use, and the key must not get round that.
  DBEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && b_banco->Enabled()) b_banco->Click();
  };
  B_Especie->OnClick = [this](TComponent *s) { B_EspecieClick(s); };
  DBEdit12->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && B_Especie->Enabled()) B_Especie->Click();
  };
  DBEdit12->OnExit = [this](TComponent *s) { DBEdit12Exit(s); };
  DBDateEdit1->OnExit = [this](TComponent *s) { DBDateEdit1Exit(s); };
  DBDateEdit2->OnExit = [this](TComponent *s) { DBDateEdit2Exit(s); };
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
  // Clears the global only when it still points here, so destroying an older instance does not
  // drop a newer one.
  if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

// True while a cheque is being added; false when one is modified or when the cheque dialog does
// not exist. The defaults, the code length and the original due date check depend on it.
bool TF_Recebimento_Titulo_Cheque_Detalhe::NovoCheque() const {
  return F_Recebimento_Titulo_Cheque && F_Recebimento_Titulo_Cheque->operacao == "N";
}

// Gives the field ready for writing: a row in browse state is put into edit first, while one being
// inserted or edited is left as it is. Code that only reads goes to MainTable directly, so that a
// check does not open an edit.
TField *TF_Recebimento_Titulo_Cheque_Detalhe::Campo(const char *Nome) {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  return MainTable->FieldByName(Nome);
}

// Locks by ReadOnly rather than by disabling, so a locked field can still take the focus. Only a
// TDBEdit gets locked; another control would merely change colour.
void TF_Recebimento_Titulo_Cheque_Detalhe::Habilita(TWinControl *Edit, bool Editavel) {
  if (auto *e = dynamic_cast<TDBEdit *>(Edit)) e->SetReadOnly(!Editavel);
  Edit->SetColor(Editavel ? clWindow : clBtnFace);
}

// Prepares the row in a fixed order: the base show, a new cheque's defaults, the looked-up names,
// the limit of one cheque for several titles, and last the reader. The limit can close the form,
// and then the reader is not touched.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  Label6->SetCaption(RetornaConfiguracao("plano_contas_unificado").toInt() != 0 ? "Conta Contábil" : "Empenho");
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  TQuery *titulos = tela->Q_Recebimento_Titulo;
  if (NovoCheque()) {
    Campo("CODIGO_CLIENTE")->SetValue(titulos->FieldByName("CODIGO_CLIENTE")->Value());
    Campo("CODIGO_EMPENHO")->SetValue(titulos->FieldByName("CODIGO_EMPENHO")->Value());
    Campo("NUMERO_COBRANCA")->SetAsFloat(0);
    if (mostra_valor) {
      // The sum walks the same query the title grid and the cheque defaults read, so the bookmark
      // puts the clerk's title back as the current one. Titles of 100.00 and 250.50 propose a
      // cheque of 350.50.
      const TBookmark atual = titulos->GetBookmark();
      double total = 0;
      for (titulos->First(); !titulos->Eof(); titulos->Next()) total += titulos->FieldByName("VALOR_LIQUIDO")->AsFloat();
      titulos->GotoBookmark(atual);
      Campo("VALOR")->SetAsFloat(total);
    }
  }
  Campo("EMPENHO")->SetValue(RetornaCampo("KOVRA_GER.Empenho", "descricao", "codigo_empenho", {},
                                          MainTable->FieldByName("CODIGO_EMPENHO")->AsString()));
  const QVariant cliente = RetornaCampo("KOVRA_FIN.Cliente", "razao_social", "codigo_cliente", {},
                                        MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
  Label11->SetCaption(cliente.isNull() ? QString() : cliente.toString());
  if (NovoCheque()) Campo("CLIENTE")->SetValue(cliente);  // the drawer the cheque list shows

  // Several titles are paid with one cheque; one title with as many as the clerk enters.
  TF_Recebimento_Titulo_Cheque *dialogo = F_Recebimento_Titulo_Cheque;
  // v_total_cheques_inserido is the row count taken just before the latest insertion. With two
  // titles the first cheque sees 0 and is accepted, while the second sees 1 and is turned away
  // below. With a single title the count does not matter.
  if (titulos->RecordCount() < 2 || tela->v_total_cheques_inserido == 0) {
    if (dialogo) dialogo->SpeedButton1->SetEnabled(true);
    B_Novo->SetEnabled(true);
  } else if (MainTable->State() == dsInsert) {
    // The inserted row is cancelled before closing, otherwise an empty cheque would stay in the
    // list. The dialog's add button is disabled as well, so the clerk is not led here again.
    MainTable->Cancel();
    if (dialogo) dialogo->SpeedButton1->SetEnabled(false);
    Close();
    return;
  } else B_Novo->SetEnabled(false);

  utiliza_leitor_cheque = RetornaConfiguracao("utiliza_leitor_cheque").toInt();
  const bool leitor = utiliza_leitor_cheque == 1;
  B_Porta->SetVisible(leitor);
  ComLed1->SetVisible(leitor);
  // With a reader these four come from the code and are locked; without one they are typed and the
  // barcode field is locked instead.
  for (TWinControl *e : std::initializer_list<TWinControl *>{DBEdit1, DBEdit7, DBEdit2, DBEdit3}) Habilita(e, !leitor);
  b_banco->SetEnabled(!leitor);
  if (!leitor) {
    Habilita(DBEdit4, false);
    B_CodigoBarra->SetEnabled(false);
    return;
  }
  try {
    ConfiguraLeitor();
    // A keyboard reader types into the barcode field, so that field stays open. For the other
    // types it is locked until the clerk presses B_CodigoBarra, which is also the way in when the
    // serial port could not be opened.
    const bool teclado = Tipo_Leitor == "L";
    Habilita(DBEdit4, teclado);
    B_CodigoBarra->SetEnabled(!teclado);
  } catch (const Exception &) {
    Habilita(DBEdit4, true);
    B_CodigoBarra->SetEnabled(false);
  }
  FocaControle(DBEdit4);
}

// Reads this workstation's reader row and, for type "S", sets up and opens the port. Tipo_Leitor
// is cleared first, so a missing row or a failed query leaves it empty and FormShow treats it as
// neither serial nor keyboard. A failure is reported here and does not stop the form from showing.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
  Tipo_Leitor.clear();
  try {
    TQuery *q = Q_ParametroPerifericos;
    q->Close();
    q->ParamByName("codigo_empresa")->SetAsFloat(RetornaEmpresa());
    q->ParamByName("estacao")->SetAsString(RetornaNomeComputador().toUpper());
    q->Open();
    if (q->IsEmpty()) return;
    Tipo_Leitor = q->FieldByName("TIPO_LEITOR")->AsString();
    if (Tipo_Leitor != "S") return;
    // This runs on each show that uses a reader, so the port may still be open from the previous
    // one; it is closed before its settings are changed.
    if (ComPort->Connected()) ComPort->Close();
    ComPort->SetPort(q->FieldByName("porta_leitor")->AsString());
    static const std::pair<int, TBaudRate> velocidades[] = {{2400, br2400},   {4800, br4800},   {9600, br9600},
                                                            {14400, br14400}, {19200, br19200}, {38400, br38400}};
    // A speed outside the table matches nothing and leaves the port's current rate.
    for (const auto &[bits, taxa] : velocidades)
      if (q->FieldByName("bits_segundos_leitor")->AsInteger() == bits) ComPort->SetBaudRate(taxa);
    const int dados = q->FieldByName("bits_dados_leitor")->AsInteger();
    // Counts up from dbFive: 7 gives dbFive + 2, which is dbSeven. Values outside 5 to 8 leave the
    // setting unchanged.
    if (dados >= 5 && dados <= 8) ComPort->SetDataBits(TDataBits(dbFive + (dados - 5)));
    const double parada = q->FieldByName("Bits_Parada_leitor")->AsFloat();
    // A value other than 1 or 1.5 means two stop bits, an empty field included. Parity below
    // likewise falls back to prSpace for an unlisted word, whereas an unlisted flow control
    // changes nothing.
    ComPort->SetStopBits(parada == 1 ? sbOneStopBit : parada == 1.5 ? sbOne5StopBits : sbTwoStopBits);
    const QString paridade = q->FieldByName("Paridade_leitor")->AsString();
    ComPort->Parity().Bits = paridade == "Nenhum" ? prNone
                             : paridade == "Par"  ? prEven
                             : paridade == "Ímpar" ? prOdd
                             : paridade == "Marca" ? prMark
                                                   : prSpace;
    const QString fluxo = q->FieldByName("Controle_Fluxo_leitor")->AsString();
    if (fluxo == "Nenhum") ComPort->FlowControl().SetFlowControl(fcNone);
    else if (fluxo == "Hardware") ComPort->FlowControl().SetFlowControl(fcHardware);
    else if (fluxo == "Software") ComPort->FlowControl().SetFlowControl(fcSoftware);
    // A packet runs from control character 2 (STX) and "<" to ":" and control character 3 (ETX).
    ComDataPacket1->SetStartString(QString(QChar(2)) + "<");
    ComDataPacket1->SetStopString(QString(":") + QChar(3));
    ComPort->Open();
  } catch (const Exception &) {
    MessageDlg("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
               "parâmetros ou no botão \"Leitor\" desta Tela!",
               mtError, {mbOK});
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(TComponent *, const QString &Str) {
  // A cheque passed through the reader while another window is active, such as a search, is
  // ignored so that it cannot overwrite this row unseen.
  if (Screen->ActiveForm() != this || !MainTable) return;
  if (AplicaCodigo(Str) && DBDateEdit1->Enabled()) FocaControle(DBDateEdit1);
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::AplicaCodigo(const QString &Codigo) {
  try {
    const QString codigo = RemoveCaracteresInvalidos(Codigo);
    // Start and length of each part, counted from 0; a length of -1 takes the whole text. From
    // 001123456780001235123456789012 come bank 001, agency 1234, cheque 000123 and account 678901.
    // Positions 7 to 10, 17 to 22 and 29 are kept only in CODIGO_BARRA.
    const std::tuple<const char *, int, int> partes[] = {{"CODIGO_BANCO", 0, 3},
                                                         {"CODIGO_AGENCIA", 3, 4},
                                                         {"NUMERO_CHEQUE", 11, 6},
                                                         {"NUMERO_CONTA", 23, 6},
                                                         {"CODIGO_BARRA", 0, -1}};
    for (const auto &[campo, inicio, tamanho] : partes) Campo(campo)->SetAsString(codigo.mid(inicio, tamanho));
    // Fields set by code fire no OnExit, so the bank name is looked up by hand; otherwise it would
    // still show the previous bank.
    DBEdit1Exit(nullptr);
    return true;
  } catch (const Exception &) {
    MessageDlg("Erro na leitura do cheque!", mtError, {mbOK});
    return false;
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TComponent *) {
  // typed (by a keyboard reader or by hand): read as the port's packet is, the focus moving on by itself
  if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly()) AplicaCodigo(MainTable->FieldByName("CODIGO_BARRA")->AsString());
  // Read again after AplicaCodigo, which has put the cleaned text back into the field, so the
  // length counts the cleaned characters. An empty code passes, since a cheque may be entered
  // without one.
  const QString codigo = MainTable->FieldByName("CODIGO_BARRA")->AsString();
  if (NovoCheque() && !codigo.isEmpty() && codigo.size() != 30) {
    MessageDlg("Quantidade de caracteres inválida para o código de barras !", mtError, {mbOK});
    FocaControle(DBEdit4);
    Abort();
  }
  // An enabled button means the field was opened only for this one entry, so it is locked again.
  if (B_CodigoBarra->Enabled()) Habilita(DBEdit4, false);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TComponent *) {
  Habilita(DBEdit4, true);
  FocaControle(DBEdit4);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(TComponent *) {
  try {
    // The dialog works on a closed port, which is then reopened with the chosen settings. Nothing
    // here stores them: the next show with a type "S" reader applies the workstation's row again.
    if (ComPort->Connected()) ComPort->Close();
    ComPort->ShowSetupDialog();
    if (!ComPort->Connected()) ComPort->Open();
  } catch (const Exception &) {
    // the lamp shows whether the reader is there
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TComponent *) {
  Campo("BANCO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "nome", "codigo_banco", {},
                                        MainTable->FieldByName("CODIGO_BANCO")->AsFloat()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(TComponent *) {
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(
      "SELECT nome \"Banco\", codigo_banco \"Código\" FROM KOVRA_FIN.Banco WHERE nome LIKE :wordsearch", 2, true);
  // A cancelled search keeps the code already entered; the name lookup and the return of focus
  // happen either way.
  if (!resultado.isNull()) Campo("CODIGO_BANCO")->SetAsString(resultado.toString());
  DBEdit1Exit(b_banco);
  FocaControle(DBEdit1);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(TComponent *) {
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(
      "SELECT Descricao \"Descrição\", Codigo_Especie \"Código\" FROM kovra_fin.especie_titulo\n"
      " WHERE Descricao LIKE :wordsearch ORDER BY Descricao",
      2, true);
  if (resultado.isNull()) return;
  Campo("CODIGO_ESPECIE")->SetAsString(resultado.toString());
  DBEdit12Exit(B_Especie);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(TComponent *) {
  // DESCRICAO_ESPECIE is for display. What gets saved is the sequence number that
  // Q_Cheque_PreBeforePost finds from CODIGO_ESPECIE.
  Campo("DESCRICAO_ESPECIE")->SetValue(RetornaCampo("kovra_fin.especie_titulo", "Descricao", "Codigo_Especie", {},
                                                    MainTable->FieldByName("CODIGO_ESPECIE")->AsString()));
}

// A cheque that fell due is no post-dated cheque: the date goes back to the clerk, and the
// cheque is not saved with it.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TComponent *) {
  if (!NovoCheque()) return;
  TField *original = MainTable->FieldByName("VENCIMENTO_ORIGINAL");
  if (original->IsNull()) return;
  // Only the day is compared, so a cheque due today passes and one due yesterday is refused.
  if (original->AsDateTime().date() < CurrentDate()) {
    MessageDlg(DataVencida, mtError, {mbOK});
    FocaControle(DBDateEdit1);
    Abort();
  }
  // Leaving the original date overwrites VENCIMENTO, so a different due date has to be entered
  // after it.
  Campo("VENCIMENTO")->SetValue(original->Value());
}

// Unlike the original date, this one is checked for modified cheques too. An empty date passes.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TComponent *) {
  TField *vencimento = MainTable->FieldByName("VENCIMENTO");
  if (!vencimento->IsNull() && vencimento->AsDateTime().date() < CurrentDate()) {
    MessageDlg(DataVencida, mtError, {mbOK});
    FocaControle(DBDateEdit2);
    Abort();
  }
}

// Abort raises a silent exception, so a refused cheque leaves B_GravaClick or B_NovoClick before
// the base class is reached.
void TF_Recebimento_Titulo_Cheque_Detalhe::Confere() {
  ExecutaOnExit();
  const QString codigo = MainTable->FieldByName("CODIGO_BARRA")->AsString();
  if (NovoCheque() && !codigo.isEmpty() && codigo.size() != 30) {
    MessageDlg("Quantidade de caracteres inválida para o código de barras !", mtError, {mbOK});
    // The field may be locked at this point; it is opened so the clerk can correct the code.
    Habilita(DBEdit4, true);
    FocaControle(DBEdit4);
    Abort();
  }
  DBDateEdit2Exit(DBDateEdit2);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TComponent *Sender) {
  Confere();
  TF_DetailGrid2::B_GravaClick(Sender);
  // Label11 is a plain label not bound to the dataset, so the client's name would stay on screen
  // after the save.
  Label11->SetCaption({});
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TComponent *Sender) {
  // The current cheque is checked while operacao still describes it: one being modified keeps the
  // looser rules, and a refusal leaves operacao unchanged.
  Confere();
  // The next cheque is a new one from the start: its show gives it the new cheque's defaults.
  if (F_Recebimento_Titulo_Cheque) F_Recebimento_Titulo_Cheque->operacao = "N";
  // The whole amount is proposed only for the first cheque. If a title of 300.00 got a first
  // cheque of 100.00, the next one would otherwise propose 300.00 again.
  mostra_valor = false;
  TF_DetailGrid2::B_NovoClick(Sender);
  Label11->SetCaption({});
}
