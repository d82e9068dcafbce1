/*
 * Builds a modal window around a report viewer and turns buttons, menu items, keys and the zoom
 * list into calls on that viewer. VisualizaRelatorio creates the form, Execute attaches the report
 * and blocks until the window closes, and then the form is freed. Navigation handlers only command
 * the viewer; the page box is refreshed by the viewer's page-change event, so it follows the page
 * however it was reached. The viewer's status text reaches the bottom label the same way. Menu
 * items click the matching button or move the focus, which keeps each action in one place.
 */
#include "U_Preview.h"

#include <Dialogs.h>
#include <Printers.h>

#include <QScrollBar>

// Set only while VisualizaRelatorio is running; null before and after.
TF_Preview *F_Preview = nullptr;

TF_Preview::TF_Preview(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 900, 680);
  SetWindowState(wsMaximized);

  auto *topo = CreateControl<TPanel>(this, this, "Panel_ToolBar");
  topo->SetAlign(alTop);
  topo->SetHeight(58);
  topo->SetBevelOuter(bvNone);
  topo->SetColor(clWhite);
  ToolBar1 = CreateControl<TToolBar>(this, topo, "ToolBar1");
  ToolBar1->SetAlign(alClient);
  ToolBar1->SetButtonHeight(50);
  ToolBar1->SetColor(clWhite);
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", FamiliaNova);
  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", FamiliaNova);
  B_Salva = CriaBotao(this, ToolBar1, "B_Salva", "S&alva", "Salvar o relatório em PDF", FamiliaNova);
  CriaDivisor(this, ToolBar1, "ToolButton1");

  GroupBox_Paginacao = CreateControl<TGroupBox>(this, ToolBar1, "GroupBox_Paginacao");
  GroupBox_Paginacao->SetCaption("Paginação");
  GroupBox_Paginacao->SetWidth(224);  // the tool bar places it after the buttons
  GroupBox_Paginacao->SetHeight(50);
  // Needs GroupBox_Paginacao to exist already, as it is the parent of each button. The buttons are
  // 28 wide, so the one at 6 ends at 34 and the next starts at 36; the page box takes 68 to 152
  // and the last button ends at 214, inside the group's 224.
  auto navegacao = [this](const QString &nome, const QString &caption, const QString &hint, int left) {
    auto *botao = CreateControl<TSpeedButton>(this, GroupBox_Paginacao, nome);
    botao->SetCaption(caption);
    botao->SetHint(hint);
    botao->SetShowHint(true);
    botao->SetFlat(true);
    botao->SetBounds(left, 18, 28, 26);
    return botao;
  };
  SpeedButton3 = navegacao("SpeedButton3", "|◀", "Primeira página", 6);
  SpeedButton4 = navegacao("SpeedButton4", "◀", "Página anterior", 36);
  NumEdit1 = CreateControl<TNumEdit>(this, GroupBox_Paginacao, "NumEdit1");
  NumEdit1->SetBounds(68, 20, 84, 23);
  NumEdit1->SetDecimals(0);
  NumEdit1->SetAlignment(taCenter);
  NumEdit1->SetValue(1);
  NumEdit1->SetHint("Ir para a página ...");
  NumEdit1->SetShowHint(true);
  SpeedButton5 = navegacao("SpeedButton5", "▶", "Próxima página", 156);
  SpeedButton6 = navegacao("SpeedButton6", "▶|", "Última página", 186);

  GroupBox_Zoom = CreateControl<TGroupBox>(this, ToolBar1, "GroupBox_Zoom");
  GroupBox_Zoom->SetCaption("Zoom");
  GroupBox_Zoom->SetWidth(172);
  GroupBox_Zoom->SetHeight(50);
  ZoruzoComboBox1 = CreateControl<TComboBox>(this, GroupBox_Zoom, "ZoruzoComboBox1");
  ZoruzoComboBox1->SetBounds(8, 20, 154, 23);
  ZoruzoComboBox1->SetStyle(csDropDownList);
  ZoruzoComboBox1->SetHint("Zoom");
  // FormShow selects index 0, so page width must stay first. ZoruzoComboBox1Change compares these
  // texts literally: renaming one of the first three here means renaming it there too, while
  // further percentages need no other change.
  ZoruzoComboBox1->Items()->Assign({"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%",
                                     "75%", "100%", "150%"});

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(15);
  Panel1->SetBevelOuter(bvNone);
  L_Status = CreateControl<TLabel>(this, Panel1, "L_Status");
  L_Status->SetCaption("...");
  L_Status->Font()->SetStyle(fsBold);
  L_Status->SetLeft(4);

  ppViewer1 = new TppViewer(this);
  ppViewer1->SetName("ppViewer1");
  ppViewer1->SetZoomSetting(zsPageWidth);
  // Wraps the viewer's own widget in a control, so that it can be parented and aligned like the
  // rest of the form. With alClient it takes the space left between the top tool bar and the
  // bottom status panel.
  ppViewer1Area = new TWinControl(this, ppViewer1->Widget());
  ppViewer1Area->SetName("ppViewer1Area");
  ppViewer1Area->SetParent(this);
  ppViewer1Area->SetAlign(alClient);
  ppViewer1->Widget()->setBackgroundRole(QPalette::Dark);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "Imprime", "Ctrl+P");
  N1 = CriaItem(this, PopupMenu1, "N1", "-");
  Irparapgina1 = CriaItem(this, PopupMenu1, "Irparapgina1", "Ir para página ...", "Ctrl+G");
  Zoom1 = CriaItem(this, PopupMenu1, "Zoom1", "Zoom", "Ctrl+Z");
  N2 = CriaItem(this, PopupMenu1, "N2", "-");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "Sair", "Esc");
  SetPopupMenu(PopupMenu1);

  // Handlers are connected after the controls have their initial values, so the setup above cannot
  // run them. They are in place before Execute attaches a report, so page and status events raised
  // from then on reach the form.
  OnShow = [this](TComponent *s) { FormShow(s); };
  ppViewer1->OnPageChange = [this](TComponent *s) { ppViewer1PageChange(s); };
  ppViewer1->OnStatusChange = [this](TComponent *s) { ppViewer1StatusChange(s); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TComponent *s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TComponent *s) { SpeedButton5Click(s); };
  SpeedButton6->OnClick = [this](TComponent *s) { SpeedButton6Click(s); };
  NumEdit1->OnEnter = [this](TComponent *s) { NumEdit1Enter(s); };
  NumEdit1->OnExit = [this](TComponent *s) { NumEdit1Exit(s); };
  NumEdit1->OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
  ZoruzoComboBox1->OnChange = [this](TComponent *s) { ZoruzoComboBox1Change(s); };
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
  B_Salva->OnClick = [this](TComponent *s) { B_SalvaClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Imprime1->OnClick = [this](TComponent *s) { Imprime1Click(s); };
  Irparapgina1->OnClick = [this](TComponent *s) { Irparapgina1Click(s); };
  Zoom1->OnClick = [this](TComponent *s) { Zoom1Click(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
}

void VisualizaRelatorio(TCustomReport *Report) {
  F_Preview = CreateForm<TF_Preview>(Application);
  // The destructor frees the form on every way out, including an exception thrown by Execute, and
  // clears the global so that it does not keep pointing at a deleted form. It is declared after
  // the creation, so there is already a form to free.
  struct Libera {
    ~Libera() {
      F_Preview->Free();
      F_Preview = nullptr;
    }
  } libera;
  F_Preview->Execute(Report);
}

void TF_Preview::Execute(TCustomReport *Report) {
  // Attached before the modal loop starts, so the report is already in the viewer when FormShow
  // runs.
  ppViewer1->SetReport(Report);
  ShowModal();
}

void TF_Preview::FormShow(TComponent *) {
  Executed = false;
  ZoruzoComboBox1->SetItemIndex(0);  // the viewer already starts at page width
}

void TF_Preview::ppViewer1PageChange(TComponent *) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(TComponent *) { L_Status->SetCaption(ppViewer1->Status()); }

void TF_Preview::SpeedButton3Click(TComponent *) { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click(TComponent *) { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click(TComponent *) { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click(TComponent *) { ppViewer1->LastPage(); }

void TF_Preview::NumEdit1Enter(TComponent *) {
  if (Executed) return;
  // The engine lays every page out when the report is attached: each is reachable now.
  Executed = true;
}

// Reached on leaving the box and also from the Return key, which jumps to the page without moving
// the focus. Any fraction in the value is cut off by the conversion to int.
void TF_Preview::NumEdit1Exit(TComponent *) { ppViewer1->GotoPage(int(NumEdit1->Value())); }

void TF_Preview::NumEdit1KeyDown(TComponent *Sender, int &Key, TShiftState Shift) {
  QScrollBar *vertical = ppViewer1->Widget()->verticalScrollBar();
  QScrollBar *horizontal = ppViewer1->Widget()->horizontalScrollBar();
  // Compares the whole shift state, so Ctrl must be the only modifier: Ctrl+End goes to the last
  // page, but Ctrl+Shift+End only scrolls to the bottom of the current one.
  const bool soCtrl = Shift == ssCtrl;
  switch (Key) {
    case VK_RETURN: NumEdit1Exit(Sender); break;
    case VK_PRIOR:
      if (vertical->value() != vertical->minimum()) {
        // The scroll bar clamps to its range, so no check is needed here. With a step of 20, a
        // minimum of 0 and a value of 150, the target of -50 becomes 0, and the next press turns
        // the page.
        vertical->setValue(vertical->value() - 10 * vertical->singleStep());
      } else {
        ppViewer1->PriorPage();
        // Continues from the bottom of the earlier page, so that reading backwards is continuous;
        // VK_NEXT mirrors this by starting the next page at the top.
        vertical->setValue(vertical->maximum());
      }
      break;
    case VK_NEXT:
      if (vertical->value() != vertical->maximum()) {
        vertical->setValue(vertical->value() + 10 * vertical->singleStep());
      } else {
        ppViewer1->NextPage();
        vertical->setValue(0);
      }
      break;
    case VK_END:
      if (soCtrl) ppViewer1->LastPage();
      else vertical->setValue(vertical->maximum());
      break;
    case VK_HOME:
      if (soCtrl) ppViewer1->FirstPage();
      else vertical->setValue(0);
      break;
    case VK_LEFT: horizontal->setValue(horizontal->value() - horizontal->singleStep()); break;
    case VK_RIGHT: horizontal->setValue(horizontal->value() + horizontal->singleStep()); break;
    case VK_UP: vertical->setValue(vertical->value() - vertical->singleStep()); break;
    case VK_DOWN: vertical->setValue(vertical->value() + vertical->singleStep()); break;
    default: break;
  }
}

void TF_Preview::ZoruzoComboBox1Change(TComponent *) {
  const QString zoom = ZoruzoComboBox1->Text();
  if (zoom == "Largura da Página")
    ppViewer1->SetZoomSetting(zsPageWidth);
  else if (zoom == "Página Inteira")
    ppViewer1->SetZoomSetting(zsWholePage);
  else if (zoom == "Tamanho Normal")
    ppViewer1->SetZoomSetting(zs100Percent);
  else
    ppViewer1->SetZoomPercentage(QString(zoom).remove(u'%').toInt());
  // Gives the focus back to the page box, whose key handler does the scrolling; otherwise the
  // arrow keys would go on changing the zoom selection.
  SetActiveControl(NumEdit1);
}

void TF_Preview::B_ImprimeClick(TComponent *) {
  ppViewer1->Print();
  // Replaces the viewer's last status text and stays until the next status change.
  L_Status->SetCaption("Enviado para " + printers::LastDestination());
}

void TF_Preview::B_SalvaClick(TComponent *) {
  TSaveDialog dialogo(this);
  dialogo.SetTitle("Salvar relatório");
  dialogo.SetFilter("Documentos PDF (*.pdf)|*.pdf");
  dialogo.SetDefaultExt("pdf");
  dialogo.SetOptions(ofOverwritePrompt);
  // Without a report, or with an untitled one, the suggested name is "relatorio.pdf"; a report
  // titled "Vendas" suggests "Vendas.pdf".
  const QString titulo = ppViewer1->Report() ? ppViewer1->Report()->ReportTitle() : QString();
  dialogo.SetFileName((titulo.isEmpty() ? QString("relatorio") : titulo) + ".pdf");
  // Cancelling writes no file and leaves the status text as it was.
  if (!dialogo.Execute()) return;
  ppViewer1->SaveAs(dialogo.FileName());
  L_Status->SetCaption("Salvo em " + dialogo.FileName());
}
void TF_Preview::B_SairClick(TComponent *) { Close(); }
void TF_Preview::Imprime1Click(TComponent *) { B_Imprime->Click(); }
void TF_Preview::Irparapgina1Click(TComponent *) { SetActiveControl(NumEdit1); }
void TF_Preview::Zoom1Click(TComponent *) { SetActiveControl(ZoruzoComboBox1); }
void TF_Preview::Sair1Click(TComponent *) { B_Sair->Click(); }
